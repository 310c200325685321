#pragma once
// A goalkeeper coach of a country's goalkeeper-coach pool.
#include <cstdint>
#include <string>

#include "records/PersonalFelder.h"
#include "records/Datum.h"
#include "records/RecordText.h"
#include "records/V3Object.h"

namespace v3 {

class CV3File;

class CTWTrainer : public CV3Object {
public:
    static constexpr int kMaxKompetenz = personalfeld::Kompetenz.hi;

    // Draws the birth date (31 to 50 years before App().Saisonstartjahr) and the
    // competence 1..15, then takes the surname "NA%0.6d" and the first name "VN%0.6d".
    CTWTrainer();

    const std::string& Vorname() const { return vorname_; }
    bool Vorname(const std::string& v) { return SetIn(vorname_, v, personalfeld::Vorname); }
    const std::string& Nachname() const { return nachname_; }
    bool Nachname(const std::string& v) { return SetIn(nachname_, v, personalfeld::Nachname); }
    int Kompetenz() const { return kompetenz_; }
    bool Kompetenz(int v);  // 0..15
    int Alter() const { return alter_; }
    bool Alter(int v);  // 0..255
    const CDatum& GeburtsDatum() const { return geburtsDatum_; }
    bool GeburtsDatum(const CDatum& v) { geburtsDatum_ = v; return true; }
    int32_t TrainerWert1() const { return trainerWert1_; }
    bool TrainerWert1(int32_t v) { trainerWert1_ = v; return true; }
    int32_t TrainerWert2() const { return trainerWert2_; }
    bool TrainerWert2(int32_t v) { trainerWert2_ = v; return true; }

    // The "TWTRAINER" section; the writer trims the names first. The reader
    // returns false when the section or some of its values are missing.
    bool SpeichernV3Localized(CV3File& file, int sprache);
    bool LadenV3Localized(CV3File& file, int sprache);
    using CV3Object::LadenV3Localized;
    using CV3Object::SpeichernV3Localized;
    // Takes the predecessor's goalkeeper-coach record: names, birth date (the
    // age follows from it), competence. False, unchanged, when incomplete.
    bool MergeV2Daten(CV3File& file);

    friend bool operator==(const CTWTrainer& a, const CTWTrainer& b) {
        return a.vorname_ == b.vorname_ && a.nachname_ == b.nachname_ && a.kompetenz_ == b.kompetenz_ &&
               a.alter_ == b.alter_ && a.geburtsDatum_ == b.geburtsDatum_ &&
               a.trainerWert1_ == b.trainerWert1_ && a.trainerWert2_ == b.trainerWert2_;
    }

private:
    std::string vorname_;
    std::string nachname_;
    uint8_t kompetenz_ = 0;
    uint8_t alter_ = 0;
    CDatum geburtsDatum_;
    int32_t trainerWert1_ = 0;
    int32_t trainerWert2_ = 0;
};

}  // namespace v3
