/*
 * Keeps one stadium record: name and town, per-stand arrays for stands 0..3, and whole-stadium
 * values. The setters check the stand index and the limits declared in stadionfeld, and they
 * return false without storing when either check fails. Saving writes a "STADION" section in a
 * fixed order, and loading reads it back in the same order. Roof, running-track and heater flags
 * are packed into one integer each.
 */
#include "records/Stadion.h"

#include "records/RecordText.h"
#include "records/StadionFelder.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/V3Object.h"
#include "records/ValueReader.h"

namespace v3 {
namespace {

// Sets bit s for each nonzero flag s, so {1, 0, 3, 0} gives 1 | 4 = 5. Any nonzero flag becomes a
// single bit, so a stored 3 reads back as 1.
template <size_t N>
int32_t ToBits(const std::array<int32_t, N>& flags) {
    int32_t bits = 0;
    for (size_t s = 0; s < N; ++s)
        if (flags[s] != 0) bits |= int32_t(1) << s;
    return bits;
}

}  // namespace

CStadion::CStadion() {
    name_ = Platzhalter("SN");
    ort_ = Platzhalter("ON");
    // Roofs, running tracks and heaters are not filled here and keep the zeros from their member
    // initialisers.
    stehplaetze_.fill(500);
    sitzplaetze_.fill(500);
    logen_.fill(250);
    zustand_.fill(kZustandNeu);
}

bool CStadion::Name(const std::string& v) {
    return SetIn(name_, v, stadionfeld::Name);
}

bool CStadion::Ort(const std::string& v) {
    return SetIn(ort_, v, stadionfeld::Ort);
}

int32_t CStadion::Stehplaetze(int s) const { return ValidStand(s) ? stehplaetze_[s] : 0; }
int32_t CStadion::Sitzplaetze(int s) const { return ValidStand(s) ? sitzplaetze_[s] : 0; }
int32_t CStadion::Logen(int s) const { return ValidStand(s) ? logen_[s] : 0; }
int32_t CStadion::Dach(int s) const { return ValidStand(s) ? dach_[s] : 0; }
int32_t CStadion::LaufBahn(int i) const { return ValidStand(i) ? laufBahn_[i] : 0; }
int32_t CStadion::Zustand(int s) const { return ValidStand(s) ? zustand_[s] : 0; }
uint8_t CStadion::WaermeStrahler(int s) const { return ValidStand(s) ? waermeStrahler_[s] : 0; }

bool CStadion::Stehplaetze(int s, int32_t v) {
    if (!ValidStand(s) || !stadionfeld::Stehplaetze.Erlaubt(v)) return false;
    stehplaetze_[s] = v;
    return true;
}

bool CStadion::Sitzplaetze(int s, int32_t v) {
    if (!ValidStand(s) || !stadionfeld::Sitzplaetze.Erlaubt(v)) return false;
    sitzplaetze_[s] = v;
    return true;
}

bool CStadion::Logen(int s, int32_t v) {
    if (!ValidStand(s) || !stadionfeld::Logen.Erlaubt(v)) return false;
    logen_[s] = v;
    return true;
}

bool CStadion::Dach(int s, int32_t v) {
    if (!ValidStand(s) || !stadionfeld::Dach.Erlaubt(v)) return false;
    dach_[s] = v;
    return true;
}

// Only the index is checked, so any value is stored. Because the flags travel as bits, a save and
// load turns every nonzero value into 1.
bool CStadion::LaufBahn(int i, int32_t v) {
    if (!ValidStand(i)) return false;
    laufBahn_[i] = v;
    return true;
}

bool CStadion::Zustand(int s, int32_t v) {
    if (!ValidStand(s) || !stadionfeld::Zustand.Erlaubt(v)) return false;
    zustand_[s] = v;
    return true;
}

bool CStadion::WaermeStrahler(int s, int v) {
    if (!ValidStand(s) || !stadionfeld::WaermeStrahler.Erlaubt(v)) return false;
    waermeStrahler_[s] = uint8_t(v);
    return true;
}

bool CStadion::Anzeigetafel(int32_t v) {
    if (!stadionfeld::Anzeigetafel.Erlaubt(v)) return false;
    anzeigetafel_ = v;
    return true;
}

bool CStadion::HeimTribuene(int32_t v) {
    if (!stadionfeld::HeimTribuene.Erlaubt(v)) return false;
    heimTribuene_ = v;
    return true;
}

bool CStadion::GaesteTribuene(int32_t v) {
    if (!stadionfeld::GaesteTribuene.Erlaubt(v)) return false;
    gaesteTribuene_ = v;
    return true;
}

bool CStadion::SpeichernV3Localized(CV3File& file, int) {
    // Trimming writes back into the record, so saving also changes the name and town held by the
    // object itself.
    name_ = TrimWhite(name_);
    ort_ = TrimWhite(ort_);
    // ToBits takes an array of int32_t, so the byte-sized heater flags are copied into one before
    // packing.
    std::array<int32_t, kTribuenen> heaters{};
    for (int s = 0; s < kTribuenen; ++s) heaters[s] = waermeStrahler_[s];

    if (!file.NewSection("STADION")) return false;
    // With &=, every later value is still written after one put fails, and the result is false if
    // any put failed.
    bool ok = true;
    ok &= file.PutStr(name_);
    ok &= file.PutStr(ort_);
    ok &= file.PutInt(anzeigetafel_);
    ok &= file.PutInt(rasenheizung_);
    ok &= file.PutInt(0);  // heaters on every stand: the per-stand bit set below says it all
    ok &= file.PutInt(0);
    ok &= file.PutInt(flutlicht_);
    ok &= file.PutInt(heimTribuene_);
    ok &= file.PutInt(gaesteTribuene_);
    ok &= file.PutInt(cityNaehe_);
    ok &= file.PutInt(vereinsEigentum_);
    ok &= file.PutInt(autoBahn_);
    ok &= file.PutInt(fernsehTurm_);
    // Four values are written per stand, stand 0 first, and the loader reads them in the same
    // order.
    for (int s = 0; s < kTribuenen; ++s) {
        ok &= file.PutInt(stehplaetze_[s]);
        ok &= file.PutInt(sitzplaetze_[s]);
        ok &= file.PutInt(logen_[s]);
        ok &= file.PutInt(zustand_[s]);
    }
    ok &= file.PutInt(ToBits(dach_));
    ok &= file.PutInt(ToBits(laufBahn_));
    ok &= file.PutInt(ToBits(heaters));
    ok &= file.PutInt(luxusKabinen_);
    ok &= file.PutInt(sitzKissen_);
    ok &= file.PutInt(beheizbareSitze_);
    ok &= file.PutInt(ausfahrSpielfeld_);
    ok &= file.PutInt(berge_);
    ok &= file.PutInt(burg_);
    ok &= file.PutInt(schloss_);
    ok &= file.EndSection(1);
    return ok;
}

bool CStadion::LadenV3Localized(CV3File& file, int) {
    if (!file.FindSection("STADION")) return false;
    ValueReader r(file);
    r.Str(name_);
    r.Str(ort_);
    r.Int(anzeigetafel_);
    r.Int(rasenheizung_);
    uint8_t allHeaters = 0;  // older files: one flag for heaters on every stand
    r.Byte(allHeaters);
    int32_t unused = 0;
    // Read into a throwaway so that the values after it stay aligned with the second zero the
    // writer puts out.
    r.Int(unused);
    r.Int(flutlicht_);
    r.Int(heimTribuene_);
    r.Int(gaesteTribuene_);
    r.Int(cityNaehe_);
    r.Int(vereinsEigentum_);
    r.Int(autoBahn_);
    r.Int(fernsehTurm_);
    for (int s = 0; s < kTribuenen; ++s) {
        r.Int(stehplaetze_[s]);
        r.Int(sitzplaetze_[s]);
        r.Int(logen_[s]);
        r.Int(zustand_[s]);
    }
    int32_t bits = 0;
    // The bits are applied only when the read reports a value; otherwise the roofs keep what they
    // had. For example, bits = 5 gives roofs {1, 0, 1, 0}.
    if (r.Int(bits))
        for (int s = 0; s < kTribuenen; ++s) dach_[s] = (bits >> s) & 1;
    if (r.Int(bits))
        for (int s = 0; s < kTribuenen; ++s) laufBahn_[s] = (bits >> s) & 1;
    bool haveHeaterBits = r.Int(bits);
    // A nonzero all-stands flag turns every heater on; otherwise the bits decide per stand, so
    // allHeaters 0 with bits 2 turns on stand 1 only. With neither present, the heaters stay
    // unchanged.
    if (haveHeaterBits || allHeaters != 0)
        for (int s = 0; s < kTribuenen; ++s)
            waermeStrahler_[s] = ((haveHeaterBits && ((bits >> s) & 1)) || allHeaters != 0) ? 1 : 0;
    r.Int(luxusKabinen_);
    r.Int(sitzKissen_);
    r.Int(beheizbareSitze_);
    r.Int(ausfahrSpielfeld_);
    r.Int(berge_);
    r.Int(burg_);
    r.Int(schloss_);
    file.EndSection(1);
    // The answer comes from the reads made through r; the result of EndSection does not affect it.
    return r.Ok();
}

}  // namespace v3
