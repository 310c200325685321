/*
 * Stores the fields of a chant and checks each through its declared range before taking it. The
 * writer and the reader handle the eight values in the same fixed order at the file's current
 * place, so changing either order needs the same change in the other. KorrigiereFangesang runs
 * after a chant is loaded or imported, once its values are set.
 */
#include "records/FanChant.h"

#include "base/AppState.h"
#include "base/Layout.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/ValueReader.h"

namespace v3 {

bool FanChant::SpielerName(const std::string& v) {
    if (!SetIn(spielerName_, v, uebrigfeld::GesangSpieler)) return false;
    // The player mark follows the name only once SetIn has taken it, so a refused name changes
    // neither the name nor the mark.
    isSpielerGesang_ = v.empty() ? 0 : 1;
    return true;
}

bool FanChant::Land(int32_t v) {
    return SetIn(land_, v, uebrigfeld::GesangLand);
}

bool FanChant::Verein(int32_t v) {
    // Only a lower bound is checked here: -1 ("Alle") and any number above it pass.
    if (v < -1) return false;
    verein_ = v;
    return true;
}

bool FanChant::Gegner(int32_t v) {
    if (v < -1) return false;
    gegner_ = v;
    return true;
}

bool FanChant::Art(int32_t v) {
    return SetIn(art_, v, uebrigfeld::GesangArt);
}

bool FanChant::Haeufigkeit(int32_t v) {
    return SetIn(haeufigkeit_, v, uebrigfeld::GesangHaeufigkeit);
}

bool FanChant::Write(CV3File& file, bool trimText) {
    // The stored text itself is trimmed, so after writing the record holds what the file holds.
    if (trimText) text_ = TrimWhite(text_);
    bool ok = true;
    // A failed value does not stop the ones after it from being written; the result is false if
    // any write failed.
    ok &= file.PutStr(text_);
    ok &= file.PutInt(land_);
    ok &= file.PutInt(verein_);
    ok &= file.PutInt(gegner_);
    ok &= file.PutInt(art_);
    ok &= file.PutInt(haeufigkeit_);
    ok &= file.PutInt(isSpielerGesang_);
    ok &= file.PutStr(spielerName_);
    return ok;
}

bool FanChant::LadenV3Localized(CV3File& file, int) {
    ValueReader r(file);
    r.Str(text_);
    r.Int(land_);
    r.Int(verein_);
    r.Int(gegner_);
    r.Int(art_);
    r.Int(haeufigkeit_);
    // The player mark is read as a single byte into the uint8_t field.
    r.Byte(isSpielerGesang_);
    r.Str(spielerName_);
    return r.Ok();
}

void KorrigiereFangesang(FanChant& c) {
    // Only chants whose country is the first entry of NationNummer are corrected.
    if (c.Land() != App().NationNummer[0]) return;
    // When both club and opponent are above the limit, only the club is reset to 0 and the
    // opponent keeps its number.
    if (c.Verein() > kMaxVereinsNummerLand0)
        c.Verein(0);
    else if (c.Gegner() > kMaxVereinsNummerLand0)
        c.Gegner(0);
}

}  // namespace v3
