/*
 * Holds a sponsor record whose setters refuse out-of-range values, and reads and writes it as the
 * "SPONSOR" section of a V3 file. The writer and the reader handle the fields in the same order
 * and must be kept in step.
 */
#include "records/Sponsor.h"

#include "records/RecordText.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/ValueReader.h"

// The board picture (ErzeugeBitmapPtr, SpeichereAlsBitmap) lives in SponsorBitmap.cpp.

namespace v3 {

CSponsor::CSponsor() : CV3Object("CSponsor"), name_(Platzhalter("NA")) {}

bool CSponsor::Name(const std::string& v) {
    return SetIn(name_, v, uebrigfeld::SponsorName);
}

bool CSponsor::BandenVorlage(int32_t v) {
    return SetIn(bandenVorlage_, v, uebrigfeld::BandenVorlage);
}

// Every value is accepted.
bool CSponsor::SponsorWert(uint32_t v) {
    sponsorWert_ = v;
    return true;
}

bool CSponsor::HintergrundFarbe(int v) {
    if (v < 0 || v > 255) return false;
    hintergrundFarbe_ = uint16_t(v);
    return true;
}

bool CSponsor::TextFarbe(int v) {
    if (v < 0 || v > 255) return false;
    textFarbe_ = v;
    return true;
}

// The face name must leave room for the NUL in the 32-byte stored field, so 31 bytes is the most
// allowed.
bool CSponsor::Font(const SponsorFont& v) {
    if (v.faceName.size() >= SponsorFont::kFaceNameSize || !IsRecordText(v.faceName)) return false;
    font_ = v;
    return true;
}

bool CSponsor::Unternehmensgroesse(int v) {
    return SetIn(unternehmensgroesse_, v, uebrigfeld::Unternehmensgroesse);
}

// The name is trimmed inside the record itself before it is written. Because of ok &=, every put
// is still tried after a failure, and the result is false if any put failed.
bool CSponsor::SpeichernV3Localized(CV3File& file, int) {
    name_ = TrimWhite(name_);
    if (!file.NewSection("SPONSOR")) return false;
    bool ok = true;
    ok &= file.PutStr(name_);
    ok &= file.PutInt(bandenVorlage_);
    ok &= file.PutLng(font_.height);
    ok &= file.PutLng(font_.width);
    ok &= file.PutLng(font_.escapement);
    ok &= file.PutLng(font_.orientation);
    ok &= file.PutLng(font_.weight);
    for (uint8_t b : {font_.italic, font_.underline, font_.strikeOut, font_.charSet, font_.outPrecision,
                      font_.clipPrecision, font_.quality, font_.pitchAndFamily})
        ok &= file.PutInt(b);
    ok &= file.PutLng(int32_t(sponsorWert_));
    ok &= file.PutStr(font_.faceName);
    // Company size in the high and background colour in the low 16 bits of one value.
    ok &= file.PutLng(int32_t((uint32_t(unternehmensgroesse_) << 16) | hintergrundFarbe_));
    ok &= file.PutInt(textFarbe_);
    ok &= file.EndSection(1);
    return ok;
}

bool CSponsor::LadenV3Localized(CV3File& file, int) {
    if (!file.FindSection("SPONSOR")) return false;
    ValueReader r(file);
    r.Str(name_);
    r.Int(bandenVorlage_);
    // Values are read unsigned and cast back, so a stored height of -12 (0xFFFFFFF4) returns as
    // -12. A field is changed only when its read succeeds.
    for (int32_t* v : {&font_.height, &font_.width, &font_.escapement, &font_.orientation, &font_.weight}) {
        uint32_t u = uint32_t(*v);
        if (r.ULng(u)) *v = int32_t(u);
    }
    for (uint8_t* b : {&font_.italic, &font_.underline, &font_.strikeOut, &font_.charSet, &font_.outPrecision,
                       &font_.clipPrecision, &font_.quality, &font_.pitchAndFamily})
        r.Byte(*b);
    r.ULng(sponsorWert_);
    r.Str(font_.faceName, SponsorFont::kFaceNameSize);
    uint32_t sizeAndColour = 0;
    // Splits the combined value written by SpeichernV3Localized. For example, 0x00020011 gives
    // company size 2 and background 17.
    if (r.ULng(sizeAndColour)) {
        unternehmensgroesse_ = uint16_t(sizeAndColour >> 16);
        hintergrundFarbe_ = uint16_t(sizeAndColour & 0xFFFFu);
    }
    r.Int(textFarbe_);
    file.EndSection(1);
    // The success of EndSection does not affect the result. Only the reader's state is returned.
    return r.Ok();
}

}  // namespace v3
