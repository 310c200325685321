/*
 * Keeps one goalkeeper coach with names, competence, age, birth date and two plain values. It
 * saves and loads them as a "TWTRAINER" section, and the write order and read order must stay the
 * same.
 */
#include "records/TWTrainer.h"

#include "base/AppState.h"
#include "records/PersonDates.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/ValueReader.h"

namespace v3 {

CTWTrainer::CTWTrainer() : CV3Object("CTWTrainer") {
    // The constructor needs App() to be set up, since it reads the season start year and the
    // random source.
    const int y = App().Saisonstartjahr;
    geburtsDatum_ = DrawBirthDate(y, 31, 20);
    alter_ = uint8_t(AgeInSeason(geburtsDatum_, y));
    // Rand() % 15 gives 0..14, so the drawn competence is 1..15.
    kompetenz_ = uint8_t(App().random->Rand() % 15 + 1);
    nachname_ = Platzhalter("NA");
    vorname_ = Platzhalter("VN");
}

bool CTWTrainer::Kompetenz(int v) {
    if (!personalfeld::Kompetenz.Erlaubt(v)) return false;
    kompetenz_ = uint8_t(v);
    return true;
}

bool CTWTrainer::Alter(int v) {
    // Limits the value to what a byte holds before the cast.
    if (v < 0 || v > 255) return false;
    alter_ = uint8_t(v);
    return true;
}

bool CTWTrainer::SpeichernV3Localized(CV3File& file, int) {
    vorname_ = TrimWhite(vorname_);
    nachname_ = TrimWhite(nachname_);
    if (!file.NewSection("TWTRAINER")) return false;
    bool ok = true;
    ok &= file.PutStr(vorname_);
    ok &= file.PutStr(nachname_);
    ok &= file.PutInt(kompetenz_);
    ok &= file.PutInt(alter_);
    ok &= file.PutDatum(geburtsDatum_);
    ok &= file.PutInt(trainerWert1_);
    ok &= file.PutInt(trainerWert2_);
    ok &= file.EndSection(1);
    return ok;
}

bool CTWTrainer::LadenV3Localized(CV3File& file, int) {
    if (!file.FindSection("TWTRAINER")) return false;
    ValueReader r(file);
    r.Str(vorname_);
    r.Str(nachname_);
    r.Byte(kompetenz_);
    r.Byte(alter_);
    r.Datum(geburtsDatum_);
    r.Int(trainerWert1_);
    r.Int(trainerWert2_);
    file.EndSection(1);
    return r.Ok();
}

}  // namespace v3
