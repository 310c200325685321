/*
 * Holds the general settings of a data set. The constructor fills them with placeholders and draws
 * a birth date against the member's own start year, not App().Saisonstartjahr. The year's setter
 * and the reader copy an accepted or read year into App().Saisonstartjahr. Writer and reader go
 * through the same eight values in one order.
 */
#include "records/Kleinigkeiten.h"

#include <cstdio>

#include "base/AppState.h"
#include "records/PersonDates.h"
#include "records/V3File.h"
#include "records/V3Object.h"
#include "records/ValueReader.h"

namespace v3 {

CKleinigkeiten::CKleinigkeiten() {
    vorname_ = Platzhalter("NV");
    nachname_ = Platzhalter("NA");
    geburtsDatum_ = DrawBirthDate(saisonstartjahr_, 31, 20);
    for (auto& name : competitionNames_) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "WETTBEWERB%02u", unsigned(Number()));
        name = buf;
    }
}

bool CKleinigkeiten::Saisonstartjahr(int32_t v) {
    if (!SetIn(saisonstartjahr_, v, uebrigfeld::Saisonstartjahr)) return false;
    // The global copy changes only after SetIn has accepted the year.
    App().Saisonstartjahr = v;
    return true;
}

bool CKleinigkeiten::TaxRate(int v) {
    // SetIn checks the int against the declared range before narrowing it into the uint8_t field.
    return SetIn(taxRate_, v, uebrigfeld::Steuersatz);
}

bool CKleinigkeiten::FriendlySubstitutions(int32_t v) {
    return SetIn(friendlySubstitutions_, v, uebrigfeld::Auswechslungen);
}

const std::string& CKleinigkeiten::CompetitionName(int index) const {
    // A static empty string gives out-of-range indexes a reference that stays valid after the call
    // returns.
    static const std::string kNone;
    return index >= 0 && index < int(competitionNames_.size()) ? competitionNames_[index] : kNone;
}

bool CKleinigkeiten::CompetitionName(int index, const std::string& v) {
    if (index < 0 || index >= int(competitionNames_.size())) return false;
    return SetIn(competitionNames_[index], v, uebrigfeld::WettbewerbName);
}

bool CKleinigkeiten::SpeichernV3Localized(CV3File& file, int) {
    bool ok = true;
    ok &= file.PutInt(saisonstartjahr_);
    ok &= file.PutInt(taxRate_);
    // The tax rate is written as an int but read back as a byte, which its declared range must
    // fit.
    ok &= file.PutInt(friendlySubstitutions_);
    ok &= file.PutStr(vorname_);
    ok &= file.PutStr(nachname_);
    ok &= file.PutDatum(geburtsDatum_);
    for (const auto& name : competitionNames_) ok &= file.PutStr(name);
    return ok;
}

bool CKleinigkeiten::LadenV3Localized(CV3File& file, int) {
    ValueReader r(file);
    // The global year is updated only when the year was actually read; a missing year leaves both
    // the member and App().Saisonstartjahr as they were.
    if (r.Int(saisonstartjahr_)) App().Saisonstartjahr = saisonstartjahr_;
    r.Byte(taxRate_);
    r.Int(friendlySubstitutions_);
    r.Str(vorname_);
    r.Str(nachname_);
    r.Datum(geburtsDatum_);
    // Both competition names are always attempted; a missing one keeps its earlier text and makes
    // Ok() false.
    for (auto& name : competitionNames_) r.Str(name);
    return r.Ok();
}

}  // namespace v3
