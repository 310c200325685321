/*
 * Keeps a table of kPlaetze places, each with a nation and kSaisons points values, plus two blocks
 * of integer pairs, two setting bytes and kKurznamen short names. Indexed accessors check every
 * index with In and return 0, an empty string or false when an index is out of range. The "UEFA"
 * section holds the same values in the order the save and load loops walk them.
 */
#include "records/UEFA.h"

#include "base/AppState.h"
#include "records/RecordText.h"
#include "records/UebrigeFelder.h"
#include "records/V3File.h"

namespace v3 {
namespace {
// A half-open range check: In(v, n) holds for 0 through n - 1.
bool In(int v, int n) { return v >= 0 && v < n; }
}  // namespace

CUEFA::CUEFA() : CV3Object("CUEFA") {
    const AppState& app = App();
    for (int i = 0; i < kPlaetze; ++i) {
        nation_[i] = app.NationNummer[i];
        // Every season of place i starts with i points, so place 3 holds 3 in each season.
        points_[i].fill(i);
    }
    // Only the second block is seeded, each entry pairing a nation number with 1; the first block
    // stays zero.
    for (int i = 0; i < kBlockEintraege; ++i) secondBlock_[i] = {app.NationNummer[i], 1};
    shortNames_.fill("KRZ");
}

int CUEFA::Nation(int place) const { return In(place, kPlaetze) ? nation_[place] : 0; }
bool CUEFA::Nation(int place, int nation) {
    if (!In(place, kPlaetze)) return false;
    nation_[place] = nation;
    return true;
}

int CUEFA::Points(int place, int season) const {
    return In(place, kPlaetze) && In(season, kSaisons) ? points_[place][season] : 0;
}
bool CUEFA::Points(int place, int season, int v) {
    if (!In(place, kPlaetze) || !In(season, kSaisons)) return false;
    return SetIn(points_[place][season], v, uebrigfeld::WertungsPunkte);
}

int CUEFA::FirstBlock(int index, int part) const {
    return In(index, kBlockEintraege) && In(part, 2) ? firstBlock_[index][part] : 0;
}
bool CUEFA::FirstBlock(int index, int part, int v) {
    if (!In(index, kBlockEintraege) || !In(part, 2)) return false;
    firstBlock_[index][part] = v;
    return true;
}

int CUEFA::SecondBlock(int index, int part) const {
    return In(index, kBlockEintraege) && In(part, 2) ? secondBlock_[index][part] : 0;
}
bool CUEFA::SecondBlock(int index, int part, int v) {
    if (!In(index, kBlockEintraege) || !In(part, 2)) return false;
    secondBlock_[index][part] = v;
    return true;
}

int CUEFA::Setting(int index) const { return In(index, 2) ? settings_[index] : 0; }
bool CUEFA::Setting(int index, uint8_t v) {
    if (!In(index, 2)) return false;
    settings_[index] = v;
    return true;
}

const std::string& CUEFA::ShortName(int index) const {
    // A static empty string keeps the returned reference valid when the index is out of range.
    static const std::string kNone;
    return In(index, kKurznamen) ? shortNames_[index] : kNone;
}
bool CUEFA::ShortName(int index, const std::string& text) {
    if (!In(index, kKurznamen)) return false;
    return SetRecordText(shortNames_[index], text);
}

bool CUEFA::SpeichernV3Localized(CV3File& file, int) {
    if (!file.NewSection("UEFA")) return false;
    bool ok = true;
    for (int i = 0; i < kPlaetze; ++i) {
        // The put comes before && ok, so it still runs after an earlier failure.
        ok = file.PutInt(nation_[i]) && ok;
        for (int32_t p : points_[i]) ok = file.PutInt(p) && ok;
    }
    for (const auto* block : {&firstBlock_, &secondBlock_})
        for (const Pair& p : *block)
            for (int32_t v : p) ok = file.PutInt(v) && ok;
    for (uint8_t s : settings_) ok = file.PutInt(s) && ok;
    for (const std::string& s : shortNames_) ok = file.PutStr(s) && ok;
    // EndSection runs even when a put failed, for the same reason.
    return file.EndSection(1) && ok;
}

bool CUEFA::LadenV3Localized(CV3File& file, int) {
    if (!file.FindSection("UEFA")) return false;
    for (int i = 0; i < kPlaetze; ++i) {
        file.GetInt(nation_[i]);
        for (int32_t& p : points_[i]) file.GetInt(p);
    }
    for (auto* block : {&firstBlock_, &secondBlock_})
        for (Pair& p : *block)
            for (int32_t& v : p) file.GetInt(v);
    for (uint8_t& s : settings_) file.GetByte(s);
    for (std::string& s : shortNames_) file.GetStr(s);
    file.EndSection(1);
    // Only a missing section yields false; the results of the single reads are not checked.
    return true;
}

bool CUEFA::operator==(const CUEFA& o) const {
    return nation_ == o.nation_ && points_ == o.points_ && firstBlock_ == o.firstBlock_ &&
           secondBlock_ == o.secondBlock_ && settings_ == o.settings_ && shortNames_ == o.shortNames_;
}

}  // namespace v3
