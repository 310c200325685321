/*
 * Tests for the stadium record: its construction defaults, the ranges its setters accept, and its
 * save to and load from the record file. FullStadium builds a record with a value of its own in
 * most fields, and kFullStadiumLines holds the exact lines that record saves as. The load tests
 * patch single entries of that list, write it as CR LF text and read it back into a fresh record.
 * Each test opens a ScopedAppState first, because construction takes running numbers from it and
 * write failures and messages go through it.
 */
#include "records/Stadion.h"

#include <gtest/gtest.h>

#include <array>

#include "PeopleTestSupport.h"
#include "base/AppState.h"
#include "platform/Text1252.h"

using namespace v3;
using v3test::CheckSetters;
using v3test::SetterCase;

namespace {

// A stadium with a value of its own in every field: roofs on stands 1 and 3,
// the running track in entry 0, heaters on stands 0 and 2.
CStadion FullStadium() {
    // Built on a default record, so a field not set here keeps its constructor value. Most values
    // set here differ from the defaults checked in ConstructionDefaults, so a field lost in the
    // round trip shows up as a mismatch.
    CStadion s;
    // Name and Ort return whether the value was taken. The padded name is stored trimmed, and the
    // save then writes Waldstadion.
    EXPECT_TRUE(s.Name("  Waldstadion "));
    EXPECT_TRUE(s.Ort(Cp("Grünwald")));
    // Saved as the value 3 in entry 4 of kFullStadiumLines.
    s.Anzeigetafel(TafelGrosseLed);
    s.Rasenheizung(1);
    s.Flutlicht(1);
    s.HeimTribuene(0);
    s.GaesteTribuene(1);
    s.CityNaehe(1);
    s.VereinsEigentum(0);
    s.AutoBahn(1);
    s.FernsehTurm(1);
    // Stand t gets Stehplaetze 1000+t, Sitzplaetze 2000+t, Logen 300+t and Zustand t+2, so stand 3
    // has Zustand 5, inside the range 1..7 that SetterLimits checks.
    for (int t = 0; t < 4; ++t) {
        s.Stehplaetze(t, 1000 + t);
        s.Sitzplaetze(t, 2000 + t);
        s.Logen(t, 300 + t);
        s.Zustand(t, t + 2);
    }
    // Each per-stand flag is saved as one bit set: roofs on stands 1 and 3 give 2 + 8 = 10, the
    // track in entry 0 gives 1, and heaters on stands 0 and 2 give 1 + 4 = 5.
    s.Dach(1, 1);
    s.Dach(3, 1);
    s.LaufBahn(0, 1);
    s.WaermeStrahler(0, 1);
    s.WaermeStrahler(2, 1);
    s.LuxusKabinen(1);
    s.SitzKissen(0);
    s.BeheizbareSitze(1);
    s.AusfahrSpielfeld(1);
    s.Berge(0);
    s.Burg(1);
    s.Schloss(1);
    return s;
}

// In order: file ID, section marker, name, Ort, the single values, the four stands with four
// values each, the three bit sets, the remaining flags and the end marker. Tests index into it:
// entry 6 is the all-stands heater value, and entries 31 to 33 are the roof, track and heater bit
// sets.
const std::vector<std::string> kFullStadiumLines = {
    "17373592", "%SECT%STADION", "Waldstadion", Cp("Grünwald"),
    "3",     // Anzeigetafel
    "1",     // Rasenheizung
    "0",     // heaters on every stand: always 0
    "0",     // always 0
    "1",     // Flutlicht
    "0", "1",  // home and away stand
    "1", "0", "1", "1",  // CityNaehe, VereinsEigentum, AutoBahn, FernsehTurm
    "1000", "2000", "300", "2", "1001", "2001", "301", "3",  // stands 0 and 1
    "1002", "2002", "302", "4", "1003", "2003", "303", "5",  // stands 2 and 3
    "10",    // roofs: bits 1 and 3
    "1",     // running track: bit 0
    "5",     // heaters: bits 0 and 2
    "1", "0", "1", "1",  // LuxusKabinen, SitzKissen, BeheizbareSitze, AusfahrSpielfeld
    "0", "1", "1",       // Berge, Burg, Schloss
    "%ENDSECT%STADION"};

// With runningNumber at 41 the name becomes SN000041 and Ort ON000042, so construction takes two
// consecutive running numbers. With an empty draw sequence installed, the defaults below are fixed
// values.
TEST(Stadion, ConstructionDefaults) {
    ScopedAppState state;
    state->runningNumber = 41;
    v3test::SequenceRandom noDraws({});
    state->SetRandom(&noDraws);
    CStadion s;
    EXPECT_EQ(s.Name(), "SN000041");
    EXPECT_EQ(s.Ort(), "ON000042");
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(s.Stehplaetze(t), 500);
        EXPECT_EQ(s.Sitzplaetze(t), 500);
        EXPECT_EQ(s.Logen(t), 250);
        EXPECT_EQ(s.Zustand(t), 1);
        EXPECT_EQ(s.Dach(t), 0);
        EXPECT_EQ(s.LaufBahn(t), 0);
        EXPECT_EQ(s.WaermeStrahler(t), 0);
    }
    EXPECT_EQ(s.HeimTribuene(), 2);
    EXPECT_EQ(s.GaesteTribuene(), 3);
    // The fourteen single values whose default is 0, checked together.
    const std::array<int32_t, 14> zeros = {s.Anzeigetafel(), s.Rasenheizung(), s.Flutlicht(), s.AutoBahn(),
                                           s.CityNaehe(), s.FernsehTurm(), s.VereinsEigentum(), s.LuxusKabinen(),
                                           s.SitzKissen(), s.BeheizbareSitze(), s.AusfahrSpielfeld(), s.Berge(),
                                           s.Burg(), s.Schloss()};
    for (int32_t z : zeros) EXPECT_EQ(z, 0);
}

TEST(Stadion, WritesTheSectionValueForValueAndReadsItBack) {
    ScopedAppState state;
    v3test::TempDir dir;
    // The save trims the name in the record itself, as the check after the write shows.
    CStadion original = FullStadium();
    auto lines = v3test::WriteRecordFile(dir.File("s.sav"), nullptr,
                                         [&](CV3File& f) { return original.SpeichernV3Localized(f, 0); });
    EXPECT_EQ(lines, kFullStadiumLines);
    EXPECT_EQ(original.Name(), "Waldstadion");  // the record keeps the trimmed name

    CStadion back;
    CV3File f;
    v3test::OpenForReading(f, dir.File("s.sav"), nullptr);
    // Loading into a default record: == compares the whole record with the original, so every
    // field has to come from the file.
    EXPECT_TRUE(back.LadenV3Localized(f, 0));
    EXPECT_TRUE(back == original);

    CStadion copy;
    // CopyDataFrom has to carry every field as well, the trimmed name and the per-stand flags
    // included.
    copy.CopyDataFrom(original);
    EXPECT_TRUE(copy == original);
}

// value5 and value32 are the fifth and thirty-second values after the section marker, at entries 6
// and 33. If the low byte of value 5 is nonzero, all four stands are heated. Otherwise bit t of
// value 32 heats stand t: 5 sets bits 0 and 2, which gives 1,0,1,0.
TEST(Stadion, HeaterFlagsComeFromTheBitSetOrTheAllStandsValue) {
    struct Case {
        const char* value5;
        const char* value32;
        std::array<int, 4> heaters;
    } cases[] = {
        {"0", "5", {1, 0, 1, 0}},
        {"1", "0", {1, 1, 1, 1}},  // value 5 wins whatever value 32 says
        {"1", "2", {1, 1, 1, 1}},
        {"0", "15", {1, 1, 1, 1}},
        {"0", "0", {0, 0, 0, 0}},
        {"256", "0", {0, 0, 0, 0}},  // value 5 is a byte: 256 has no low bits
        {"0", "16", {0, 0, 0, 0}},   // bit 4 names no stand
    };
    ScopedAppState state;
    v3test::TempDir dir;
    for (const auto& c : cases) {
        // Each case starts from the full stadium's lines, so only the two patched entries differ
        // between cases.
        auto lines = kFullStadiumLines;
        lines[6] = c.value5;
        lines[33] = c.value32;
        v3test::WriteBytes(dir.path() / "h.sav", v3test::CrLfText(lines));
        CStadion s;
        CV3File f;
        v3test::OpenForReading(f, dir.File("h.sav"), nullptr);
        // Every case loads successfully: values here that set no stand are dropped, not refused.
        EXPECT_TRUE(s.LadenV3Localized(f, 0));
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(s.WaermeStrahler(t), c.heaters[t]) << c.value5 << "/" << c.value32 << " stand " << t;
    }
}

// 6 is 2 + 4, roofs on stands 1 and 2. 24 is 8 + 16: bit 3 sets track entry 3, and bit 4 is
// dropped without failing the load.
TEST(Stadion, RoofAndTrackBitSetsReadBackAsFlags) {
    ScopedAppState state;
    v3test::TempDir dir;
    auto lines = kFullStadiumLines;
    lines[31] = "6";   // roofs on stands 1 and 2
    lines[32] = "24";  // bits 3 and 4: only entry 3 exists
    v3test::WriteBytes(dir.path() / "b.sav", v3test::CrLfText(lines));
    CStadion s;
    CV3File f;
    v3test::OpenForReading(f, dir.File("b.sav"), nullptr);
    EXPECT_TRUE(s.LadenV3Localized(f, 0));
    EXPECT_EQ((std::array<int, 4>{s.Dach(0), s.Dach(1), s.Dach(2), s.Dach(3)}), (std::array<int, 4>{0, 1, 1, 0}));
    EXPECT_EQ((std::array<int, 4>{s.LaufBahn(0), s.LaufBahn(1), s.LaufBahn(2), s.LaufBahn(3)}),
              (std::array<int, 4>{0, 0, 0, 1}));
}

TEST(Stadion, MissingOrTruncatedSectionKeepsWhatIsNotThere) {
    ScopedAppState state;
    v3test::TempDir dir;
    // No STADION section, but an enclosing section is open: nothing may be consumed.
    v3test::WriteBytes(dir.path() / "m.sav", v3test::CrLfText({"17373592", "%SECT%VEREIN", "7", "8", "%ENDSECT%VEREIN"}));
    {
        // before is a copy of the default record, so == shows that the failed load changed
        // nothing.
        CStadion s, before = s;
        CV3File f;
        v3test::OpenForReading(f, dir.File("m.sav"), "VEREIN");
        EXPECT_FALSE(s.LadenV3Localized(f, 0));
        EXPECT_TRUE(s == before);
        int v = 0;
        // GetInt can read here only because the VEREIN section opened for reading is still open.
        EXPECT_TRUE(f.GetInt(v));
        EXPECT_EQ(v, 17373592);  // a failed search leaves the reading position at the start
    }
    // The file ends after stand 0's values: the rest keeps its values.
    std::vector<std::string> cut(kFullStadiumLines.begin(), kFullStadiumLines.begin() + 19);
    // The 19 lines end after entry 18, stand 0's Zustand. The name, Ort, every single value and
    // stand 0 are read; stands 1 to 3 and the bit sets keep their defaults.
    v3test::WriteBytes(dir.path() / "t.sav", v3test::CrLfText(cut));
    CStadion s, before = s;
    CV3File f;
    v3test::OpenForReading(f, dir.File("t.sav"), nullptr);
    // The load reports failure but keeps what it read: HeimTribuene and GaesteTribuene hold the
    // file's 0 and 1, not the defaults 2 and 3.
    EXPECT_FALSE(s.LadenV3Localized(f, 0));
    EXPECT_EQ(s.Name(), "Waldstadion");
    EXPECT_EQ(s.Stehplaetze(0), 1000);
    EXPECT_EQ(s.Zustand(0), 2);
    EXPECT_EQ(s.Stehplaetze(1), 500);
    EXPECT_EQ(s.Zustand(1), 1);
    EXPECT_EQ(s.Dach(1), 0);
    EXPECT_EQ(s.HeimTribuene(), 0);
    EXPECT_EQ(s.GaesteTribuene(), 1);
}

TEST(Stadion, WriteFailureIsReported) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    // Every write fails through this hook, while the open below still succeeds.
    state->failWritesTo = [](const std::filesystem::path&) { return true; };
    v3test::TempDir dir;
    CV3File f;
    ASSERT_NE(f.Open(dir.File("w.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
    CStadion s;
    EXPECT_FALSE(s.SpeichernV3Localized(f, 0));
    EXPECT_FALSE(f.Close());
    // Both the save and Close report failure, yet the user sees only one message.
    EXPECT_EQ(ui.messages.size(), 1u);
}

// The bounds given are the accepted ranges: Name 2 to 27 characters, Ort 2 to 20, HeimTribuene and
// GaesteTribuene 0 to 3, Anzeigetafel 0 to 4, Zustand 1 to 7 and WaermeStrahler 0 to 1.
TEST(Stadion, SetterLimits) {
    ScopedAppState state;
    const CStadion start;
    std::vector<SetterCase<CStadion>> cases;
    v3test::AddLengthRange(cases, "Name", [](CStadion& s, const std::string& v) { return s.Name(v); },
                           [](const CStadion& s) { return s.Name(); }, 2, 27);
    v3test::AddLengthRange(cases, "Ort", [](CStadion& s, const std::string& v) { return s.Ort(v); },
                           [](const CStadion& s) { return s.Ort(); }, 2, 20);
    v3test::AddRange(cases, "HeimTribuene", [](CStadion& s, int v) { return s.HeimTribuene(v); },
                     [](const CStadion& s) { return s.HeimTribuene(); }, 0, 3);
    v3test::AddRange(cases, "GaesteTribuene", [](CStadion& s, int v) { return s.GaesteTribuene(v); },
                     [](const CStadion& s) { return s.GaesteTribuene(); }, 0, 3);
    v3test::AddRange(cases, "Anzeigetafel", [](CStadion& s, int v) { return s.Anzeigetafel(v); },
                     [](const CStadion& s) { return s.Anzeigetafel(); }, 0, 4);
    // The first and last stand, 0 and 3, are probed for each per-stand setter.
    for (int t : {0, 3}) {
        std::string st = "[" + std::to_string(t) + "]";
        v3test::AddRange(cases, "Zustand" + st, [t](CStadion& s, int v) { return s.Zustand(t, v); },
                         [t](const CStadion& s) { return s.Zustand(t); }, 1, 7);
        v3test::AddRange(cases, "WaermeStrahler" + st, [t](CStadion& s, int v) { return s.WaermeStrahler(t, v); },
                         [t](const CStadion& s) { return s.WaermeStrahler(t); }, 0, 1);
        // Place counts: 0..40000 of each kind (the stand's capacity is a rule across them).
        using PlaceSet = bool (CStadion::*)(int, int32_t);
        using PlaceGet = int32_t (CStadion::*)(int) const;
        const struct {
            const char* name;
            PlaceSet set;
            PlaceGet get;
        } places[] = {{"Stehplaetze", &CStadion::Stehplaetze, &CStadion::Stehplaetze},
                      {"Sitzplaetze", &CStadion::Sitzplaetze, &CStadion::Sitzplaetze},
                      {"Logen", &CStadion::Logen, &CStadion::Logen}};
        // The expected setter result is v >= 0: -1 is refused, while 0 and 40000 are taken and
        // read back unchanged.
        for (const auto& p : places)
            for (int v : {-1, 0, 40000}) {
                auto set = p.set;
                auto get = p.get;
                cases.push_back({p.name + st + "(" + std::to_string(v) + ")",
                                 [=](CStadion& s) { return (s.*set)(t, v); }, v >= 0,
                                 [=](const CStadion& s) { return (s.*get)(t) == v; }});
            }
    }
    // A stand outside 0..3 is refused by every per-stand setter.
    for (int t : {-1, 4}) {
        std::string st = "[" + std::to_string(t) + "]";
        // A refused case has no getter check (nullptr); only the false result from the setter is
        // expected.
        auto refused = [&](const std::string& what, std::function<bool(CStadion&)> set) {
            cases.push_back({what + st, set, false, nullptr});
        };
        refused("Zustand", [t](CStadion& s) { return s.Zustand(t, 1); });
        refused("WaermeStrahler", [t](CStadion& s) { return s.WaermeStrahler(t, 1); });
        refused("Stehplaetze", [t](CStadion& s) { return s.Stehplaetze(t, 10); });
        refused("Sitzplaetze", [t](CStadion& s) { return s.Sitzplaetze(t, 10); });
        refused("Logen", [t](CStadion& s) { return s.Logen(t, 10); });
        refused("Dach", [t](CStadion& s) { return s.Dach(t, 1); });
        refused("LaufBahn", [t](CStadion& s) { return s.LaufBahn(t, 1); });
    }
    CheckSetters(start, cases);

    // Getters read 0 outside the stands.
    CStadion s = FullStadium();
    for (int t : {-1, 4}) {
        EXPECT_EQ(s.WaermeStrahler(t), 0);
        EXPECT_EQ(s.Zustand(t), 0);
        EXPECT_EQ(s.Logen(t), 0);
        EXPECT_EQ(s.LaufBahn(t), 0);
        EXPECT_EQ(s.Dach(t), 0);
        EXPECT_EQ(s.Stehplaetze(t), 0);
        EXPECT_EQ(s.Sitzplaetze(t), 0);
    }
    // Flags without a range are stored as given.
    EXPECT_TRUE(s.Burg(7));
    EXPECT_EQ(s.Burg(), 7);
    EXPECT_TRUE(s.LaufBahn(2, 1));
    EXPECT_EQ(s.LaufBahn(2), 1);
}

}  // namespace
