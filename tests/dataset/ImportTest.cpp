// The import of the predecessor's data on small data sets and fixture files:
// the country merge, the conversion's lists, the start-year check, the crest
// copy and the command's refusals.
#include "dataset/Import.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "PredecessorWriter.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "base/Layout.h"
#include "records/AmateurVerein.h"
#include "records/EigenerFangesang.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Land.h"
#include "records/Stadion.h"
#include "records/UEFA.h"
#include "records/V2LineReader.h"
#include "records/Verein.h"

namespace fs = std::filesystem;
using namespace v3;
using v3::demo::V2Writer;

namespace {

// Index by predecessor country 0..4, used to build each country's file names in SchreibeLand; for
// example, country 1 with the prefix "Land" gives "LandEngl.sav".
const std::array<const char*, 5> kSuffix = {"Deut", "Engl", "Fran", "Ital", "Span"};
// League files per country, in the same order as kSuffix. The count for a country is the first
// number of its Land file, for example 6 for country 0. Entry j is written from V2Land::ligen[j].
const std::array<std::vector<const char*>, 5> kLigen = {{
    {"Liga1Deu.sav", "Liga2Deu.sav", "LigaRLNo.sav", "LigaRLOs.sav", "LigaRLSW.sav", "LigaRLSu.sav"},
    {"Liga1Eng.sav", "Liga2Eng.sav", "Liga3Eng.sav"},
    {"Liga1Fra.sav", "Liga2Fra.sav"},
    {"Liga1Ita.sav"},
    {"Liga1Spa.sav"},
}};

// Path of a file in the predecessor's folder through DatenPfad and kDirDataVer; every file the
// tests write goes through it.
std::string Ver(const std::string& datei) { return DatenPfad(kDirDataVer, datei); }

// A club with a stadium, named as given.
std::unique_ptr<CVerein> Verein(const std::string& name, int nr = 1) {
    // The number defaults to 1, so predecessor clubs built with the default all share it. Only the
    // stadium's name is set beyond the club's name.
    auto v = std::make_unique<CVerein>(nr);
    v->Name(name);
    // SchreibeLand writes *v->Stadion() for each club into the Stad file, and the merge checks
    // this stadium's name.
    v->Stadion(std::make_unique<CStadion>());
    v->Stadion()->Name("Platz " + name);
    return v;
}

// What the predecessor's files of one country hold.
struct V2Land {
    std::vector<std::unique_ptr<CVerein>> vereine;
    std::vector<std::vector<int>> ligen;  // by league file; missing ones are empty
    // First and last names, written as two lines per youth player into the Juge file.
    std::vector<std::pair<std::string, std::string>> jugend;
    std::vector<CTrainerUndCo> trainer;
    std::vector<CNSchiri> schiris;
    std::vector<CPromi> promis;
    // Chooses the file variant handed to V2Writer for every file of the country; the default is
    // the newer one.
    bool neu = true;
};

// Members are public: the tables of cases prepare the fixture through them.
class ImportTest : public ::testing::Test {
public:
    // Each test gets its own installation folder in a temporary directory. The three folders are
    // the ones the crest copy reads from and writes to.
    void SetUp() override {
        state->SetUserInterface(&ui);
        state->SetRandom(&rng);
        state->installDir = dir.path();
        for (const char* ordner : {"DATA.VER/WAPPEN", "DATA.V3/Wappen", "SUPPORT.GFX"})
            fs::create_directories(dir.path() / ordner);
    }

    // The callback fills the file; Close must report success, and the failure names the file. With
    // mitKopfzeile set, the writer gets its header-line flag; only the Land and Juge files use it.
    void Schreibe(const std::string& datei, bool neu, const std::function<void(V2Writer&)>& inhalt,
                  bool mitKopfzeile = false) {
        V2Writer w(Ver(datei), neu, mitKopfzeile);
        inhalt(w);
        ASSERT_TRUE(w.Close()) << datei;
    }

    // Writes every file of one predecessor country. The Land file holds the number of league
    // files, the number of clubs, three zeros, the clubs, 40 amateur names and five further
    // values. For country 0 with two clubs, it starts 6, 2, 0, 0, 0.
    void SchreibeLand(int land, const V2Land& x) {
        const std::string s = kSuffix[size_t(land)];
        Schreibe("Land" + s + ".sav", x.neu, [&](V2Writer& w) {
            w.Int(int(kLigen[size_t(land)].size()));
            w.Int(int(x.vereine.size()));
            for (int i = 0; i < 3; ++i) w.Int(0);
            for (const auto& v : x.vereine) w.Verein(*v);
            // The merge reads the 40th name back as AmateurVereine()[39].
            for (int i = 1; i <= 40; ++i) w.Str("Amateure " + std::to_string(i));
            // Of these, the merge takes "Bundes" as the national coach's last name and "11" as his
            // competence.
            for (const char* t : {"Bundes", "Trainer", "11", "2", "55"}) w.Str(t);
        }, true);
        Schreibe("Stad" + s + ".sav", x.neu, [&](V2Writer& w) {
            for (const auto& v : x.vereine) w.Stadion(*v->Stadion());
        });
        Schreibe("Juge" + s + ".sav", x.neu, [&](V2Writer& w) {
            for (const auto& [vor, nach] : x.jugend) {
                w.Str(vor);
                w.Str(nach);
            }
        }, true);
        Schreibe("Trai" + s + ".sav", x.neu, [&](V2Writer& w) {
            for (const auto& t : x.trainer) w.Trainer(t);
        });
        Schreibe("NSch" + s + ".sav", x.neu, [&](V2Writer& w) {
            for (const auto& r : x.schiris) w.Schiri(r);
        });
        Schreibe("Prom" + s + ".sav", x.neu, [&](V2Writer& w) {
            for (const auto& p : x.promis) w.Promi(p);
        });
        // These files stay empty but must exist: removing TTraDeut.sav makes the merge fail with
        // an open error.
        for (const char* p : {"TTra", "Mana", "Spon"}) Schreibe(p + s + ".sav", x.neu, [](V2Writer&) {});
        // One file per entry of kLigen, even when x.ligen is shorter. For country 0 with ligen
        // {{2}}, Liga1Deu.sav holds count 1 and number 2, and the other five files hold count 0.
        for (size_t j = 0; j < kLigen[size_t(land)].size(); ++j)
            Schreibe(kLigen[size_t(land)][j], x.neu, [&](V2Writer& w) {
                // A named empty list, so that the reference below binds to an object that outlives
                // the write.
                const std::vector<int> leer;
                const auto& nummern = j < x.ligen.size() ? x.ligen[j] : leer;
                w.Int(int(nummern.size()));
                for (int n : nummern) w.Int(n);
            });
    }

    // Countries 0..4 of the predecessor with no clubs and no pool records.
    void LeereLaender() {
        for (int land = 0; land < 5; ++land) SchreibeLand(land, V2Land{});
    }

    // The data set in memory: 37 countries without clubs, start year 1998,
    // three reporters and critics in each of the countries 0..4, 40
    // international referees, one former player and one chant.
    void DatenSatz() {
        DataSet& d = Daten();
        for (int i = 0; i < kFesteLaender; ++i) {
            state->AktuellesLand = i;
            auto l = std::make_unique<CLand>();
            l->CountryIndex(i);
            // Only the five predecessor countries get three reporters and three critics, matching
            // the 5 × 3 + 3 records of the Kleinig file that replace them.
            for (int k = 0; k < (i < 5 ? 3 : 0); ++k) {
                l->Reporters().push_back(std::make_unique<CReporter>());
                l->Critics().push_back(std::make_unique<CKritiker>());
            }
            d.AlleLaender.push_back(std::move(l));
        }
        state->AktuellesLand = 0;
        d.uefa = std::make_unique<CUEFA>();
        d.kleinigkeiten = std::make_unique<CKleinigkeiten>();
        // The file written by AlleDateien says 1999, and the conversion test expects 1999
        // afterwards in both the data set and the state.
        d.kleinigkeiten->Saisonstartjahr(1998);
        for (int i = 0; i < 40; ++i) d.ISchiriListe.push_back(std::make_unique<CISchiri>());
        // Hosts (2000,0,0), (2002,1,1) and (2004,0,2); the conversion's host handling is traced
        // from these.
        for (int j = 0; j < 3; ++j) d.EMWMListe.push_back(std::make_unique<CEuroWM>(2000 + 2 * j, j % 2, j));
        auto ex = std::make_unique<CExSpieler>();
        ex->Vorname("Max");
        ex->Nachname("Muster");
        // Max Muster and the chant "Ole" with country 14 and club 3 reappear in the predecessor's
        // files, so the conversion must not add them twice.
        d.ExSpielerListe.push_back(std::move(ex));
        auto c = std::make_unique<CFangesang>();
        c->Text("Ole");
        c->Land(14);
        c->Verein(3);
        d.FangesangListe.push_back(std::move(c));
    }

    // Writes the predecessor's small settings. The order is the UEFA record, three reporters and
    // three critics per country 0..4, the start year and 20, then, in the newer variant only, a
    // host count and two hosts. "Rep20" is the first reporter of country 2, and "Krit42" is the
    // third critic of country 4.
    void Kleinig(bool neu, int jahr) {
        Schreibe(kKleinigDatei, neu, [&](V2Writer& w) {
            CUEFA u;
            // The conversion test expects "K4" from here at index 4, while index 5 reads "KRZ".
            for (int i = 0; i < CUEFA::kKurznamen; ++i) u.ShortName(i, "K" + std::to_string(i));
            w.UEFA(u);
            for (int land = 0; land < 5; ++land) {
                for (int i = 0; i < 3; ++i) {
                    CReporter r;
                    r.Nachname("Rep" + std::to_string(land) + std::to_string(i));
                    w.Reporter(r);
                }
                for (int i = 0; i < 3; ++i) {
                    CKritiker k;
                    k.Nachname("Krit" + std::to_string(land) + std::to_string(i));
                    w.Kritiker(k);
                }
            }
            w.Int(jahr);
            // Read as the tax rate: both conversion tests expect TaxRate() 20.
            w.Int(20);
            // The older variant ends after the tax rate, so the data set's hosts stay as they are.
            if (neu) {
                w.Int(2);
                w.EuroWM(CEuroWM(2004, 0, 51));
                w.EuroWM(CEuroWM(2006, 1, 14));
            }
        });
    }

    // An ex-player naming a club by nation and club number, the pair the conversion checks against
    // the country's club count.
    static CExSpieler Ex(const std::string& vor, const std::string& nach, int nation, int verein) {
        CExSpieler e;
        e.Vorname(vor);
        e.Nachname(nach);
        e.LetzterVereinNation(nation);
        e.LetzterVerein(verein);
        return e;
    }
    static CFangesang Gesang(const std::string& text, int land, int verein) {
        CFangesang c;
        c.Text(text);
        c.Land(land);
        c.Verein(verein);
        return c;
    }

    // Every file the conversion reads, valid.
    void AlleDateien(bool neu = true) {
        LeereLaender();
        // 1999 is the predecessor year the start-year check accepts together with the data set's
        // year.
        Kleinig(neu, 1999);
        // Written in the older variant; the 40 referees R1..R40 replace the data set's 40 referees
        // in order.
        Schreibe(kISchirisDatei, false, [](V2Writer& w) {
            for (int i = 1; i <= 40; ++i) {
                CISchiri s;
                s.Nachname("R" + std::to_string(i));
                w.ISchiri(s);
            }
        });
        Schreibe(kExSpielDatei, true, [](V2Writer& w) {
            const std::vector<CExSpieler> liste = {
                Ex("Max", "Muster", 14, 3),    // ours already
                Ex("Karl", "Klein", 14, 120),  // beyond the first country's 108 clubs
                Ex("Eric", "Eng", 16, 99),     // England's last club
                Ex("Ed", "Eng", 16, 100),      // beyond England's 99
                Ex("Paul", "Porto", 51, 27),   // beyond Portugal's 26
                Ex("Karl", "Klein", 16, 5),    // the same name again
                Ex("Bo", "Brasil", 7, 200),    // a nation without a country of ours
            };
            w.Int(int(liste.size()));
            for (const auto& e : liste) w.ExSpieler(e);
        });
        Schreibe(kFangesaDatei, true, [](V2Writer& w) {
            // "Ole" duplicates the data set's chant, and "Neu" appears twice; the conversion keeps
            // one of each.
            const std::vector<CFangesang> liste = {Gesang("Ole", 14, 3), Gesang("Hoch", 14, 120),
                                                   Gesang("Neu", 16, 5), Gesang("Neu", 16, 5)};
            w.Int(int(liste.size()));
            for (const auto& c : liste) w.Gesang(c);
        });
        // An own-chant file of the older variant: its first line is the count.
        Schreibe(kFanwavesDatei, false, [](V2Writer& w) {
            w.Int(1);
            CEigenerFangesang c;
            c.Text("jubel.wav");
            w.Gesang(c);
        });
        (void)neu;
    }

    // Only the texts, so tests can compare all messages as one list; captions are checked
    // separately where they matter.
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const auto& x : ui.messages) m.push_back(x.text);
        return m;
    }

    // Scoped application state, given this test's user interface, random source and installation
    // folder in SetUp.
    ScopedAppState state;
    ScriptedUserInterface ui;
    StdRandom rng{5};
    v3test::TempDir dir;
};

// ---------------------------------------------------------------- country merge

class CountryMergeTest : public ImportTest {
protected:
    // Country 0 with three clubs and a few pool records.
    std::unique_ptr<CLand> Land0() {
        // Country 0 is current while the country is built, as DatenSatz does for each country.
        state->AktuellesLand = 0;
        auto land = std::make_unique<CLand>();
        land->CountryIndex(0);
        for (int i = 1; i <= 3; ++i) land->VereinsListe().push_back(Verein("Unser " + std::to_string(i), i));
        // The departments and the cup team are set to non-zero values so the merge's reset to 0
        // shows for every club.
        land->VereinsListe()[2]->Amateurabteilung(1, 3);
        land->VereinsListe()[0]->Profiabteilung(3, 3);
        land->VereinsListe()[0]->Pokalmannschaft(1);
        for (int i = 0; i < 2; ++i) land->YouthPlayers().push_back(std::make_unique<CAmateurJugendSpieler>());
        land->Coaches().push_back(std::make_unique<CTrainerUndCo>());
        land->Referees().push_back(std::make_unique<CNSchiri>());
        land->Celebrities().push_back(std::make_unique<CPromi>());
        return land;
    }
    static std::vector<std::string> Namen(const CLand& l) {
        std::vector<std::string> n;
        for (const auto& v : l.VereinsListe()) n.push_back(v->Name());
        return n;
    }
    // The predecessor's pools: three youth names (we have two youth players;
    // the rest of the file is not read), a coach, a referee and a celebrity
    // naming the given clubs.
    static void Pools(V2Land& x, int schiriVerein, int promiVerein) {
        // Only two pairs are read, one for each youth player. A Juge file cut after "Tim" lacks
        // the second last name and counts as a data error.
        x.jugend = {{"Jan", "Jung"}, {"Tim", "Teen"}, {"Uwe", "Rest"}};
        x.trainer.emplace_back().Nachname("Altcoach");
        // The referee's and the celebrity's club numbers let the tests see how the merge renumbers
        // them through the club map.
        x.schiris.emplace_back().SchiriVerein(schiriVerein);
        x.promis.emplace_back().Lieblingsverein(promiVerein);
    }
};

// Two predecessor clubs against three of ours: clubs 1 and 2 take "Alt 1" and "Alt 2", and club 3
// keeps its own name. The map becomes {1, 2, 0, ...}. "Alt 2" is in league file 0, so its league
// is 0. The rival 1 still points to the first club.
TEST_F(CountryMergeTest, FewerPredecessorClubsTakeTheFirstClubsInBothVariants) {
    for (bool neu : {true, false}) {
        SCOPED_TRACE(neu ? "newer variant" : "older variant");
        auto land = Land0();
        V2Land x;
        x.neu = neu;
        x.vereine.push_back(Verein("Alt 1"));
        x.vereine.push_back(Verein("Alt 2"));
        x.vereine[1]->ErzRivale(1);
        // The first league file lists only predecessor club 2; the other five files are empty.
        x.ligen = {{2}};
        // Both clubs 2 and 1 survive the merge, so the referee and the celebrity keep their
        // numbers.
        Pools(x, 2, 1);
        SchreibeLand(0, x);

        // One entry per club of the first country; the merge writes, per club of ours, the
        // predecessor club it took, with 0 for none.
        std::vector<uint8_t> karte(108, 0);
        // The first message, if any, shows why the merge failed.
        ASSERT_TRUE(land->MergeV2Daten(karte)) << (ui.messages.empty() ? "" : ui.messages[0].text);
        EXPECT_EQ(Namen(*land), (std::vector<std::string>{"Alt 1", "Alt 2", "Unser 3"}));
        EXPECT_EQ(land->VereinsListe()[0]->Stadion()->Name(), "Platz Alt 1");
        EXPECT_EQ(std::vector<uint8_t>(karte.begin(), karte.begin() + 4), (std::vector<uint8_t>{1, 2, 0, 0}));
        EXPECT_EQ(land->VereinsListe()[1]->Liga(), 0);
        EXPECT_EQ(land->VereinsListe()[0]->Liga(), state->LigaAnzahl[0]);  // in none of the leagues
        EXPECT_EQ(land->VereinsListe()[1]->ErzRivale(), 1);
        for (const auto& v : land->VereinsListe()) {
            EXPECT_EQ(v->Amateurabteilung(), 0);
            EXPECT_EQ(v->Profiabteilung(), 0);
            EXPECT_EQ(v->Pokalmannschaft(), 0);
        }
        EXPECT_EQ(land->ClubCount(), 3);
        EXPECT_EQ(land->AmateurVereine()[39]->Name(), "Amateure 40");
        EXPECT_EQ(land->TrainerNachname(), "Bundes");
        EXPECT_EQ(land->NationalCoach().Kompetenz(), 11);
        EXPECT_EQ(land->YouthPlayers()[1]->Nachname(), "Teen");
        EXPECT_EQ(land->Coaches()[0]->Nachname(), "Altcoach");
        EXPECT_EQ(land->Referees()[0]->SchiriVerein(), 2);
        EXPECT_EQ(land->Celebrities()[0]->Lieblingsverein(), 1);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Four predecessor clubs against our three: only clubs listed in league files are taken, in
// predecessor order. Clubs 1, 3 and 4 are kept, "Alt 2" is dropped, and the map is {1, 3, 4}.
TEST_F(CountryMergeTest, MorePredecessorClubsTakeTheClubsInLeaguesAndLinksFollowThem) {
    auto land = Land0();
    V2Land x;
    for (int i = 1; i <= 4; ++i) x.vereine.push_back(Verein("Alt " + std::to_string(i)));
    x.vereine[0]->ErzRivale(3);       // becomes our club 2
    x.vereine[0]->FanFreundschaft(2);  // dropped: in no league
    x.vereine[3]->ErzRivale(9);       // no club of the predecessor
    // Club 4 is in the second league file, so its league becomes 1.
    x.ligen = {{1, 3}, {4}};
    // Referee club 4 becomes our club 3. Celebrity club 2 was dropped, so it becomes 0.
    Pools(x, 4, 2);
    SchreibeLand(0, x);

    std::vector<uint8_t> karte(108, 0);
    ASSERT_TRUE(land->MergeV2Daten(karte));
    EXPECT_EQ(Namen(*land), (std::vector<std::string>{"Alt 1", "Alt 3", "Alt 4"}));
    EXPECT_EQ(std::vector<uint8_t>(karte.begin(), karte.begin() + 3), (std::vector<uint8_t>{1, 3, 4}));
    EXPECT_EQ(land->VereinsListe()[0]->ErzRivale(), 2);
    EXPECT_EQ(land->VereinsListe()[0]->FanFreundschaft(), 0);
    EXPECT_EQ(land->VereinsListe()[2]->ErzRivale(), 0);
    EXPECT_EQ(land->VereinsListe()[2]->Liga(), 1);
    EXPECT_EQ(land->Referees()[0]->SchiriVerein(), 3);
    EXPECT_EQ(land->Celebrities()[0]->Lieblingsverein(), 0);
    // The file was read to its end: the national coach follows the dropped club.
    EXPECT_EQ(land->TrainerNachname(), "Bundes");
}

// Each case writes a valid country 0, spoils one file, and expects the merge to fail with exactly
// one message captioned "Fehler!". A removed file gives an open error; content that does not fit
// gives a data error.
TEST_F(CountryMergeTest, MissingOrDamagedFilesAreNamed) {
    struct Fall {
        std::function<void(const fs::path&)> verderben;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {[](const fs::path& v) { fs::remove(v / "TTraDeut.sav"); },
         "Kann Datei .\\DATA.VER\\TTraDeut.sav nicht öffnen!"},
        {[](const fs::path& v) { fs::remove(v / "LigaRLSu.sav"); },
         "Kann Datei .\\DATA.VER\\LigaRLSu.sav nicht öffnen!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "StadDeut.sav", "842610482\r\nNur ein Name\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\StadDeut.sav!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "Liga2Deu.sav", "842610482\r\n1\r\nzwei\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\Liga2Deu.sav!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "LandDeut.sav", "842610482\r\n6\r\n300\r\n0\r\n0\r\n0\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\LandDeut.sav!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "JugeDeut.sav", "842610482\r\nJan\r\nJung\r\nTim\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\JugeDeut.sav!"},
    };
    for (const Fall& fall : faelle) {
        // Cleared per case, since each case expects exactly one message.
        ui.messages.clear();
        auto land = Land0();
        V2Land x;
        x.vereine.push_back(Verein("Alt 1"));
        Pools(x, 0, 0);
        SchreibeLand(0, x);
        fall.verderben(dir.path() / "DATA.VER");
        std::vector<uint8_t> karte(108, 0);
        EXPECT_FALSE(land->MergeV2Daten(karte));
        ASSERT_EQ(ui.messages.size(), 1u) << fall.meldung;
        EXPECT_EQ(ui.messages[0].text, fall.meldung);
        EXPECT_EQ(ui.messages[0].caption, "Fehler!");
    }
}

// Country 5 has no predecessor files; the merge succeeds without a message and changes nothing.
// The map has Portugal's 26 entries.
TEST_F(CountryMergeTest, CountriesThePredecessorDidNotKnowStayAsTheyAre) {
    state->AktuellesLand = 5;
    CLand land;
    land.VereinsListe().push_back(Verein("Porto"));
    std::vector<uint8_t> karte(26, 0);
    EXPECT_TRUE(land.MergeV2Daten(karte));  // no file of it exists
    EXPECT_EQ(land.VereinsListe()[0]->Name(), "Porto");
    EXPECT_TRUE(ui.messages.empty());
}

// ---------------------------------------------------------------- conversion

TEST_F(ImportTest, ConversionMergesTheListsWithoutDuplicates) {
    DatenSatz();
    AlleDateien();
    WappenKarten karten;
    // 1 means success here; the failure test expects 0.
    ASSERT_EQ(LadenV3Convert(karten), 1) << (ui.messages.empty() ? "" : ui.messages[0].text);
    const DataSet& d = Daten();
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(d.uefa->ShortName(4), "K4");
    EXPECT_EQ(d.uefa->ShortName(5), "KRZ");
    // The reporters and critics of countries 0..4 are replaced by those of the Kleinig file, in
    // file order.
    ASSERT_EQ(d.AlleLaender[2]->Reporters().size(), 3u);
    EXPECT_EQ(d.AlleLaender[2]->Reporters()[0]->Nachname(), "Rep20");
    EXPECT_EQ(d.AlleLaender[4]->Critics()[2]->Nachname(), "Krit42");
    EXPECT_EQ(d.kleinigkeiten->Saisonstartjahr(), 1999);
    EXPECT_EQ(state->Saisonstartjahr, 1999);
    EXPECT_EQ(d.kleinigkeiten->TaxRate(), 20);
    // Each host read replaces the first and goes to the end.
    ASSERT_EQ(d.EMWMListe.size(), 3u);
    // Two reads: (2004,0,51) replaces (2000,0,0) and goes to the end. Then (2006,1,14) replaces
    // (2002,1,1), leaving (2004,0,2), (2004,0,51), (2006,1,14).
    EXPECT_EQ(*d.EMWMListe[0], CEuroWM(2004, 0, 2));
    EXPECT_EQ(*d.EMWMListe[2], CEuroWM(2006, 1, 14));
    ASSERT_EQ(d.ISchiriListe.size(), 40u);
    EXPECT_EQ(d.ISchiriListe[0]->Nachname(), "R1");
    EXPECT_EQ(d.ISchiriListe[39]->Nachname(), "R40");

    std::vector<std::string> ex;
    for (const auto& e : d.ExSpielerListe)
        ex.push_back(e->Vorname() + " " + e->Nachname() + " " + std::to_string(e->LetzterVerein()));
    // Ours stays as it was, so Max Muster keeps club 0. A club beyond its country's count becomes
    // 1: Karl Klein 120, Ed Eng 100 and Paul Porto 27. The second Karl Klein is dropped by name.
    // Bo Brasil keeps 200, since nation 7 has no country of ours.
    EXPECT_EQ(ex, (std::vector<std::string>{"Max Muster 0", "Karl Klein 1", "Eric Eng 99", "Ed Eng 1",
                                            "Paul Porto 1", "Bo Brasil 200"}));
    // The entry taken from the predecessor's file is flagged.
    EXPECT_TRUE(d.ExSpielerListe[1]->FromOldFormat());

    std::vector<std::string> gesaenge;
    for (const auto& c : d.FangesangListe) gesaenge.push_back(c->Text() + " " + std::to_string(c->Verein()));
    // Unlike ex-players, a chant with a club beyond the count gets 0 ("Hoch" 120 → 0), and the
    // second "Neu" is dropped.
    EXPECT_EQ(gesaenge, (std::vector<std::string>{"Ole 3", "Hoch 0", "Neu 5"}));
    ASSERT_EQ(d.EigeneFangesangListe.size(), 1u);
    EXPECT_EQ(d.EigeneFangesangListe[0]->Text(), "jubel.wav");
    // The own chants keep the number of their file's first line.
    EXPECT_EQ(state->GeleseneFileID, 1);
}

// The older Kleinig file overwrites the newer one. The reporters and the tax rate still come from
// it, but the host list keeps DatenSatz's first host.
TEST_F(ImportTest, OlderSmallSettingsHoldNoTournamentHosts) {
    DatenSatz();
    AlleDateien();
    Kleinig(false, 1999);
    WappenKarten karten;
    ASSERT_EQ(LadenV3Convert(karten), 1);
    EXPECT_EQ(*Daten().EMWMListe[0], CEuroWM(2000, 0, 0));
    EXPECT_EQ(Daten().AlleLaender[0]->Reporters()[0]->Nachname(), "Rep00");
    EXPECT_EQ(Daten().kleinigkeiten->TaxRate(), 20);
}

// Each case rebuilds the data set and the files, spoils one file, and expects result 0 with only
// that file's message. Progress still ends at 100.
TEST_F(ImportTest, ConversionFailuresNameTheirFileOnce) {
    struct Fall {
        std::function<void(const fs::path&)> verderben;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {[](const fs::path& v) { fs::remove(v / "ISchiris.sav"); },
         "Kann Datei .\\DATA.VER\\ISchiris.sav nicht öffnen!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "ExSpiel.sav", "842610482\r\n5\r\nNur\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\ExSpiel.sav!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "Fangesa.sav", "842610482\r\n-1\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\Fangesa.sav!"},
        {[](const fs::path& v) { v3test::WriteBytes(v / "Kleinig.sav", "842610482\r\n14\r\n"); },
         "Datenfehler in der Datei .\\DATA.VER\\Kleinig.sav!"},
        // A country shows its own message; the conversion adds none.
        {[](const fs::path& v) { fs::remove(v / "LandEngl.sav"); },
         "Kann Datei .\\DATA.VER\\LandEngl.sav nicht öffnen!"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        // Clears the data set so that DatenSatz rebuilds it from nothing rather than adding to the
        // last case's lists.
        Daten().SpeicherLoeschen();
        ui.messages.clear();
        DatenSatz();
        AlleDateien();
        fall.verderben(dir.path() / "DATA.VER");
        WappenKarten karten;
        EXPECT_EQ(LadenV3Convert(karten), 0);
        ASSERT_EQ(Meldungen(), std::vector<std::string>{fall.meldung});
        EXPECT_EQ(ui.progressPositions.back(), 100);
        // Nothing after the failure was read.
        EXPECT_EQ(Daten().EigeneFangesangListe.size(), 0u);
    }
}

// ---------------------------------------------------------------- start year

TEST_F(ImportTest, StartYearCheck) {
    struct Fall {
        const char* was;
        std::function<void(ImportTest&)> vorbereiten;
        int ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"no data set", [](ImportTest& t) { t.Kleinig(true, 1999); }, -1},
        {"ours from 2000", [](ImportTest& t) {
             t.DatenSatz();
             Daten().kleinigkeiten->Saisonstartjahr(2000);
             t.Kleinig(true, 1999);
         }, 0},
        {"no Kleinig.sav", [](ImportTest& t) { t.DatenSatz(); }, -1},
        {"predecessor 1998", [](ImportTest& t) { t.DatenSatz(); t.Kleinig(true, 1998); }, 0},
        {"predecessor 2000", [](ImportTest& t) { t.DatenSatz(); t.Kleinig(true, 2000); }, 0},
        {"predecessor 1999", [](ImportTest& t) { t.DatenSatz(); t.Kleinig(true, 1999); }, 1},
        {"older predecessor 1999", [](ImportTest& t) { t.DatenSatz(); t.Kleinig(false, 1999); }, 1},
        {"cut among the critics", [](ImportTest& t) {
             t.DatenSatz();
             t.Kleinig(true, 1999);
             const fs::path p = t.dir.path() / "DATA.VER" / "Kleinig.sav";
             std::string b = v3test::ReadBytes(p);
             // A Kleinig file that exists but was cut gives 0, not the -1 of a missing file.
             v3test::WriteBytes(p, b.substr(0, b.size() - 60));
         }, 0},
    };
    for (const Fall& fall : faelle) {
        // Each case starts without a data set and without a Kleinig file, so nothing from an
        // earlier case is seen.
        Daten().SpeicherLoeschen();
        fs::remove(dir.path() / "DATA.VER" / "Kleinig.sav");
        fall.vorbereiten(*this);
        EXPECT_EQ(CheckStartJahr(), fall.ergebnis) << fall.was;
    }
}

// Four ways the command stops: a wrong start year, no DATA.VER folder, the question answered No,
// and DarstellungOk false, which stops silently. Each time no progress starts, and the data set
// keeps its one ex-player and its tax rate.
TEST_F(ImportTest, TheCommandStopsBeforeAnythingChanges) {
    const std::string startjahr =
        "Das Startjahr sowohl des Voltaro 2-Datensatzes als auch des Voltaro 3-Datensatzes muß 1999 sein!";
    const std::string fehler =
        "Es ist ein Fehler beim Konvertieren der V2-Daten aufgetreten. Bitte überprüfen Sie, ob das DATA.VER "
        "Verzeichnis vorhanden ist!";
    const std::string frage = "Wollen sie wirklich den aktuellen Datensatz mit Ihren Voltaro 2-Daten ersetzen?";
    struct Fall {
        std::function<void(ImportTest&)> vorbereiten;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {[](ImportTest& t) {
             t.AlleDateien();
             // Our year 2001 against the file's 1999 triggers the start-year message.
             Daten().kleinigkeiten->Saisonstartjahr(2001);
         }, {startjahr}},
        {[](ImportTest& t) { fs::remove_all(t.dir.path() / "DATA.VER"); }, {fehler}},
        {[](ImportTest& t) {
             t.AlleDateien();
             t.ui.Answer(MsgResult::No);
         }, {frage}},
        {[](ImportTest& t) {
             t.AlleDateien();
             t.state->DarstellungOk = false;
         }, {}},
    };
    for (const Fall& fall : faelle) {
        Daten().SpeicherLoeschen();
        ui.messages.clear();
        ui.progressTitles.clear();
        state->DarstellungOk = true;
        // Recreated for every case because one case removes the whole folder.
        fs::create_directories(dir.path() / "DATA.VER");
        DatenSatz();
        fall.vorbereiten(*this);
        CEDITORDoc doc;
        EXPECT_FALSE(doc.OnDateiV2dateneinlesen());
        EXPECT_EQ(Meldungen(), fall.meldungen);
        EXPECT_TRUE(ui.progressTitles.empty());
        EXPECT_EQ(Daten().ExSpielerListe.size(), 1u);
        // 16 instead of the files' 20 shows the settings were not read in.
        EXPECT_EQ(Daten().kleinigkeiten->TaxRate(), 16);
    }
}

// ---------------------------------------------------------------- crests

TEST_F(ImportTest, CrestCopyPrecedence) {
    // Ten clubs in all (3 + 2 + 0 + 1 + 2 + 2); the progress gets one step per club.
    DatenSatz();
    const std::array<int, 6> vereine = {3, 2, 0, 1, 2, 2};  // countries 0..5
    for (int land = 0; land < 6; ++land)
        for (int n = 1; n <= vereine[size_t(land)]; ++n)
            Daten().AlleLaender[size_t(land)]->VereinsListe().push_back(Verein("V" + std::to_string(n), n));
    const fs::path v3 = dir.path() / "DATA.V3" / "Wappen";
    const fs::path alt = dir.path() / "DATA.VER" / "WAPPEN";
    const fs::path gfx = dir.path() / "SUPPORT.GFX";
    // Our crests, each holding its own name; Portugal's club 2 has none.
    for (int land = 0; land < 6; ++land)
        for (int n = 1; n <= vereine[size_t(land)]; ++n)
            if (!(land == 5 && n == 2)) v3test::WriteBytes(v3 / ("VW_" + WappenName(land, n)), "unser " + WappenName(land, n));
    for (const char* name : {"VW_D5.BMP", "VW_E3.BMP", "VW_E76.BMP", "VW_I25.BMP", "VW_S26.BMP", "VW_S27.BMP",
                             "I0_00.BMP", "S0_00.BMP"})
        v3test::WriteBytes(alt / name, std::string("alt ") + name);
    v3test::WriteBytes(gfx / "eng.bmp", "Flagge eng");
    v3test::WriteBytes(gfx / "por.bmp", "Flagge por");

    WappenKarten karten;
    // Entry i of a country names the predecessor crest for club i + 1. For example, D1 gets
    // VW_D5.BMP, while D2 with 0 keeps its own crest.
    karten[0] = {5, 0, 9};  // VW_D9.BMP is missing
    karten[1] = {76, 3};
    karten[3] = {25};
    karten[4] = {27, 26};
    // A crest the user has staged stays the user's.
    v3test::WriteBytes(v3 / "TempD3.BMP", "bearbeitet");
    Daten().GeaenderteWappen = {"D3.BMP"};
    // The disk state before the copy, to show that no VW_ file is overwritten.
    const auto vorher = v3test::Snapshot(v3);
    WappenKopieren(karten);

    // Staged for the save, as edited crests are: the crests on disk stay
    // until the save commits them with the merged data.
    for (const auto& [name, bytes] : vorher) {
        if (name.rfind("VW_", 0) == 0) {
            EXPECT_EQ(v3test::ReadBytes(v3 / name), bytes) << name;
        }
    }
    // Reads a crest as the next save would commit it: "VW_D3.BMP" gives the name "D3.BMP", which
    // is staged, so "TempD3.BMP" is read; otherwise the VW_ file itself is read.
    auto wappen = [&](const std::string& datei) {
        const std::string name = datei.substr(3);
        const auto& staged = Daten().GeaenderteWappen;
        const bool gestaged = std::find(staged.begin(), staged.end(), name) != staged.end();
        return v3test::ReadBytes(v3 / (gestaged ? "Temp" + name : datei));
    };
    // Beyond the numbered copies: Eng1 gets England's flag despite map entry 76, Ita1 and Esp1 get
    // I0_00 and S0_00, and Portugal's club 2, lacking a crest of its own, gets Portugal's flag.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"VW_D1.BMP", "alt VW_D5.BMP"},   {"VW_D2.BMP", "unser D2.BMP"},  {"VW_D3.BMP", "bearbeitet"},
        {"VW_Eng1.BMP", "Flagge eng"},    {"VW_Eng2.BMP", "alt VW_E3.BMP"}, {"VW_Ita1.BMP", "alt I0_00.BMP"},
        {"VW_Esp1.BMP", "alt S0_00.BMP"}, {"VW_Esp2.BMP", "alt VW_S26.BMP"}, {"VW_Por1.BMP", "unser Por1.BMP"},
        {"VW_Por2.BMP", "Flagge por"},
    };
    for (const auto& [datei, inhalt] : erwartet) EXPECT_EQ(wappen(datei), inhalt) << datei;
    EXPECT_EQ(ui.progressPositions.size(), 10u);  // one step per club
}

// ---------------------------------------------------------------- command line

TEST_F(ImportTest, CommandLineWantsAFolderAndTheConfirmation) {
    // Exit code 2 for wrong arguments: no folder, no --yes, or an extra argument. Exit code 1 when
    // the folder is absent or holds no data set.
    EXPECT_EQ(v3tool::Run({"import"}), 2);
    EXPECT_EQ(v3tool::Run({"import", dir.path().string()}), 2);  // without --yes nothing is asked or done
    EXPECT_EQ(v3tool::Run({"import", dir.path().string(), "--yes", "--mehr"}), 2);
    EXPECT_EQ(v3tool::Run({"import", (dir.path() / "fehlt").string(), "--yes"}), 1);
    // A folder without a data set: the load fails and nothing is imported.
    EXPECT_EQ(v3tool::Run({"import", dir.path().string(), "--yes"}), 1);
    // The failed load leaves DATA.V3 without a written Kleinig.sav.
    EXPECT_FALSE(fs::exists(dir.path() / "DATA.V3" / "Kleinig.sav"));
}

}  // namespace
