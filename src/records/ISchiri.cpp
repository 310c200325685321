/*
 * Holds an international referee. The constructor gives placeholder names and draws competence and
 * hardness at random. Each setter refuses a value outside its range and leaves the field as it
 * was. The writer and the reader move the same six values in one order at the file's current
 * place.
 */
#include "records/ISchiri.h"

#include "base/AppState.h"
#include "base/Layout.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/V3Object.h"
#include "records/ValueReader.h"

namespace v3 {

CISchiri::CISchiri() {
    nachname_ = Platzhalter("NA");
    vorname_ = Platzhalter("NA");
    // The modulo yields 0..kMaxKompetenz inclusive; for example, a maximum of 10 gives 11 possible
    // values.
    kompetenz_ = App().random->Rand() % (kMaxKompetenz + 1);
    haerte_ = App().random->Rand() % (kMaxHaerte + 1);
}

bool CISchiri::Kompetenz(int32_t v) {
    return SetIn(kompetenz_, v, uebrigfeld::SchiriKompetenz);
}

bool CISchiri::Haerte(int32_t v) {
    return SetIn(haerte_, v, uebrigfeld::Haerte);
}

bool CISchiri::Nation(int32_t v) {
    // The nation number must be 0..kAnzahlNationen-1.
    if (v < 0 || v >= kAnzahlNationen) return false;
    nation_ = v;
    return true;
}

bool CISchiri::SchiriEigenschaften(int32_t v) {
    // The value is refused if any bit outside SchiriAlleEigenschaften is set; 0, meaning no
    // properties, is accepted.
    if ((v & ~int32_t(SchiriAlleEigenschaften)) != 0) return false;
    schiriEigenschaften_ = v;
    return true;
}

bool CISchiri::SpeichernV3Localized(CV3File& file, int) {
    // The names are trimmed in place, so the record keeps the form the file receives.
    nachname_ = TrimWhite(nachname_);
    vorname_ = TrimWhite(vorname_);
    bool ok = true;
    ok &= file.PutStr(nachname_);
    ok &= file.PutStr(vorname_);
    ok &= file.PutInt(kompetenz_);
    ok &= file.PutInt(haerte_);
    ok &= file.PutInt(nation_);
    ok &= file.PutInt(schiriEigenschaften_);
    return ok;
}

bool CISchiri::LadenV3Localized(CV3File& file, int) {
    ValueReader r(file);
    // The values must be read in the order the writer puts them.
    r.Str(nachname_);
    r.Str(vorname_);
    r.Int(kompetenz_);
    r.Int(haerte_);
    r.Int(nation_);
    r.Int(schiriEigenschaften_);
    return r.Ok();
}

}  // namespace v3
