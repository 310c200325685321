/*
 * Creates a manager with a drawn competence, placeholder names and a birth date drawn from the
 * season start year, and writes and reads the "MANAGER" section. The writer and the reader must
 * keep the same order of five values: first name, surname, competence, age, birth date.
 */
#include "records/Manager.h"

#include "base/AppState.h"
#include "records/PersonDates.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/ValueReader.h"

namespace v3 {

CManager::CManager() : CV3Object("CManager") {
    // Rand() % 15 + 1 gives 1..15, so a new manager never starts at competence 0, though the
    // setter may allow it.
    kompetenz_ = uint8_t(App().random->Rand() % 15 + 1);
    nachname_ = Platzhalter("NA");
    vorname_ = Platzhalter("VN");
    const int y = App().Saisonstartjahr;
    geburtsDatum_ = DrawBirthDate(y, 31, 20);
    // The age comes from the drawn birth date and the same start year, so the two agree on a new
    // manager.
    alter_ = uint8_t(AgeInSeason(geburtsDatum_, y));
}

bool CManager::Kompetenz(int v) {
    if (!personalfeld::Kompetenz.Erlaubt(v)) return false;
    kompetenz_ = uint8_t(v);
    return true;
}

bool CManager::Alter(int v) {
    if (v < 0 || v > 255) return false;
    alter_ = uint8_t(v);
    return true;
}

bool CManager::SpeichernV3Localized(CV3File& file, int) {
    vorname_ = TrimWhite(vorname_);
    nachname_ = TrimWhite(nachname_);
    if (!file.NewSection("MANAGER")) return false;
    bool ok = true;
    ok &= file.PutStr(vorname_);
    ok &= file.PutStr(nachname_);
    ok &= file.PutInt(kompetenz_);
    ok &= file.PutInt(alter_);
    ok &= file.PutDatum(geburtsDatum_);
    // ok gathers every failure, but writing goes on, so a section that was opened is always
    // closed.
    ok &= file.EndSection(1);
    return ok;
}

bool CManager::LadenV3Localized(CV3File& file, int) {
    if (!file.FindSection("MANAGER")) return false;
    ValueReader r(file);
    r.Str(vorname_);
    r.Str(nachname_);
    r.Byte(kompetenz_);
    r.Byte(alter_);
    r.Datum(geburtsDatum_);
    file.EndSection(1);
    return r.Ok();
}

}  // namespace v3
