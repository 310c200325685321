/*
 * Tests the club selection, the club editor, single-club files and the name lists against a small
 * document built in a temporary installation. The Welt fixture fills Daten() with two countries
 * whose clubs, squads and league places come from Klub descriptions, and wires in a scripted user
 * interface whose messages the tests read back. Selection tests first call LandWechsel to fill the
 * list, then sort, edit crests and end with Uebernehmen or Abbrechen, checking what reached the
 * document. The Editor fixture opens a CVereinsEditor on one club of a fresh selection, and
 * Zurueck stands in for the selection taking the editor's copy on OK.
 */
#include "editors/verein/rules/Vereinsauswahl.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TestUtil.h"
#include "base/Layout.h"
#include "dataset/DefaultWappen.h"
#include "editors/verein/rules/VereinsEditor.h"
#include "editors/verein/rules/VereinsNamen.h"
#include "platform/Text1252.h"
#include "records/AmateurVerein.h"
#include "records/Ausruester.h"
#include "records/Land.h"
#include "records/Liga.h"
#include "records/Nation.h"
#include "records/V3File.h"

using namespace v3;
namespace fs = std::filesystem;

namespace {

// Description of one test club; the fixture gives clubs their numbers from 1 in the order the
// descriptions are listed.
struct Klub {
    const char* name;
    // Each entry becomes one player with that strength; the list line shows the mean, so {9, 10}
    // is expected as 9.50.
    std::vector<int> staerken;
    int liga;  // -1: in no league
};

// A small world: countries 0 and 1 with clubs in leagues, crests in the
// data directory of a temporary installation.
struct Welt : ::testing::Test {
    ScopedAppState app;
    // Collects every shown message in ui.messages and hands out the answers queued with Answer.
    ScriptedUserInterface ui;
    // Root of the temporary installation; crests live under DATA.V3/Wappen inside it.
    v3test::TempDir dir;

    // The interface and install directory are set before the countries are built, so everything
    // the tests later do sees both.
    void SetUp() override {
        app->SetUserInterface(&ui);
        app->installDir = dir.path();
        // The crest folder must exist before tests write originals or the selection stages copies
        // there.
        fs::create_directories(dir.path() / "DATA.V3" / "Wappen");
        // Country 0 gets Alpha #1 and Alpha #3 in league index 0, Beta #2 in index 1, Gamma #4 in
        // none, Delta #5 in index 2 and Epsilon #6 in index 3; the duplicate name tests sort
        // stability and the lower leagues the amateur rules.
        Land(0, {{"Alpha", {9, 10}, 0},
                 {"Beta", {12}, 1},
                 {"Alpha", {11}, 0},
                 {"Gamma", {5}, -1},
                 {"Delta", {4}, 2},
                 {"Epsilon", {3}, 3}});
        // Country 1 has only Zeta #1 in league index 0 and Eta #2 in index 1.
        Land(1, {{"Zeta", {7}, 0}, {"Eta", {8}, 1}});
    }

    // Builds a country with four leagues named "Liga 1" to "Liga 4", one club per description, and
    // puts it into Daten().AlleLaender at the given index. AktuellesLand points at the country
    // while it is built and is set back to 0, so every test starts with country 0 current.
    void Land(int index, const std::vector<Klub>& klubs) {
        app->AktuellesLand = index;
        // The league count matches the four leagues created below.
        app->LigaAnzahl[size_t(index)] = 4;
        auto land = std::make_unique<CLand>();
        land->CountryIndex(index);
        for (int l = 0; l < 4; ++l) {
            auto liga = std::make_unique<CLiga>();
            liga->Name("Liga " + std::to_string(l + 1));
            land->Ligen().push_back(std::move(liga));
        }
        // Clubs placed so far per league: each placement grows the league by one and writes the
        // club number into the next slot, so for league index 0 Alpha #1 gives Size(1), slot 0 =
        // 1, then Alpha #3 gives Size(2), slot 1 = 3.
        std::vector<int> groesse(4, 0);
        int nummer = 0;
        for (const Klub& k : klubs) {
            // Pre-increment makes the first club number 1.
            auto v = std::make_unique<CVerein>(++nummer);
            v->Name(k.name);
            v->LandNr(index);
            // Every club gets a stadium; the import test expects one to be present after reading a
            // file.
            v->Stadion(std::make_unique<CStadion>());
            for (int s : k.staerken) {
                auto sp = std::make_unique<CSpieler>();
                sp->Staerke(s);
                v->SpielerListe().push_back(std::move(sp));
            }
            // A league of -1 skips placement, so Gamma appears in no league table.
            if (k.liga >= 0) {
                CLiga& liga = *land->Ligen()[size_t(k.liga)];
                liga.Size(groesse[size_t(k.liga)] + 1);
                liga.ClubNumber(groesse[size_t(k.liga)]++, nummer);
            }
            land->VereinsListe().push_back(std::move(v));
        }
        auto& laender = Daten().AlleLaender;
        // The list only grows when the index lies beyond it, so building country 1 after country 0
        // appends one slot.
        if (laender.size() <= size_t(index)) laender.resize(size_t(index) + 1);
        laender[size_t(index)] = std::move(land);
        app->AktuellesLand = 0;
    }

    // Path of a crest file in the installation's crest folder.
    fs::path Wappen(const std::string& name) const { return dir.path() / "DATA.V3" / "Wappen" / name; }

    // Name and number in the selection's current order, so the two Alphas can be told apart.
    std::vector<std::string> Namen(CVereinsauswahl& a) {
        std::vector<std::string> n;
        for (const auto& v : a.Vereine()) n.push_back(v->Name() + "#" + std::to_string(v->VereinsNummer()));
        return n;
    }
    // Text of the last message shown, or an empty string when none has come.
    std::string Meldung() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

// Rounds to two decimals: 12.999 becomes 13.00 and 10.004 becomes 10.00.
TEST(ZweiNachkommaFormat, RoundsTheHundredths) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{5.3, "5.30"}, {12.999, "13.00"}, {9.5, "9.50"}, {0.0, "0.00"}, {10.004, "10.00"}};
    for (const auto& f : faelle) EXPECT_EQ(ZweiNachkomma(f.wert), f.text) << f.wert;
}

TEST_F(Welt, OpensByStrengthAndSortsStablyByTheHeaders) {
    CVereinsauswahl a(0);
    // Both built countries are offered.
    EXPECT_EQ(a.AngeboteneLaender(), (std::vector<int>{0, 1}));
    a.LandWechsel(0);
    // Opening sorts by strength, highest first: Beta 12, Alpha #3 11, Alpha #1 9.5, Gamma 5, Delta
    // 4, Epsilon 3.
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"Beta#2", "Alpha#3", "Alpha#1", "Gamma#4", "Delta#5", "Epsilon#6"}));
    const auto vorher = Namen(a);
    // Sorting again by the key already in force reports false and leaves the order unchanged.
    EXPECT_FALSE(a.Sortiere(kSortStaerke));
    EXPECT_EQ(Namen(a), vorher);
    EXPECT_TRUE(a.Sortiere(kSortName));
    // Equal names keep the strength order.
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"Alpha#3", "Alpha#1", "Beta#2", "Delta#5", "Epsilon#6", "Gamma#4"}));
    // The previous key is kept in the high byte and the current one in the low byte.
    EXPECT_EQ(a.Sortierfolge(), kSortStaerke * 256 + kSortName);
    // By league: the club in no league comes last.
    EXPECT_TRUE(a.Sortiere(kSortLiga));
    EXPECT_EQ(a.Vereine().back()->Name(), "Gamma");
    EXPECT_EQ(a.Vereine().front()->Name(), "Alpha");
}

// A line holds the name, a tab, the strength with two decimals, a tab, and the league name or "-"
// for a club in no league.
TEST_F(Welt, ListLinesCarryStrengthAndLeague) {
    CVereinsauswahl a(0);
    a.LandWechsel(0);
    std::map<std::string, std::string> zeilen;
    for (const auto& v : a.Vereine()) zeilen[v->Name() + std::to_string(v->VereinsNummer())] = a.Zeile(*v);
    EXPECT_EQ(zeilen["Alpha1"], "Alpha\t\t9.50\tLiga 1");  // below 10: one more tab
    EXPECT_EQ(zeilen["Beta2"], "Beta\t12.00\tLiga 2");
    EXPECT_EQ(zeilen["Gamma4"], "Gamma\t\t5.00\t-");
    // With country 0 and club number 1 the squad size is expected as 2, the two players of Alpha
    // #1.
    EXPECT_EQ(a.Kadergroesse(0, 1), 2);
}

// Crest edits are staged in TempLocD1.BMP during the selection; Abbrechen drops them, Uebernehmen
// moves them to TempD1.BMP and records the crest as changed, while VW_D1.BMP stays untouched.
TEST_F(Welt, CrestEditsStayStagedUntilTheSelectionEnds) {
    const std::string orig = DefaultWappen();
    v3test::WriteBytes(Wappen("VW_D1.BMP"), orig);
    // Paints pixel `pixel` with colour `pixel` in the editor's crest file and
    // closes the editor with OK; a later edit sees the earlier ones.
    auto bearbeite = [&](CVereinsauswahl& a, int pixel, const std::vector<int>& schonDa) {
        // Index 2 in strength order is Alpha #1, whose crest files carry D1.
        const int zeile = 2;  // "Alpha" #1 in strength order
        ASSERT_EQ(a.Vereine()[zeile]->VereinsNummer(), 1);
        fs::path editor = a.BearbeitenVorbereiten(zeile);
        ASSERT_FALSE(editor.empty());
        std::string b = v3test::ReadBytes(editor);
        // The second edit finds the first edit's pixel, so each editor file is prepared from the
        // staged copy, not from the original.
        for (int p : schonDa) EXPECT_EQ(b[1078 + size_t(p)], char(p));
        b[1078 + size_t(pixel)] = char(pixel);
        v3test::WriteBytes(editor, b);
        // The editor's result is handed back as a fresh copy of the club, together with the
        // country's amateur count.
        a.Bearbeitet(zeile, std::make_unique<CVerein>(*a.Vereine()[zeile]), a.Land(0).amateure);
        // The editor's working file is removed once the edit is taken.
        EXPECT_FALSE(fs::exists(editor));
    };
    {
        CVereinsauswahl a(0);
        a.LandWechsel(0);
        bearbeite(a, 5, {});
        bearbeite(a, 1, {5});
        ASSERT_TRUE(fs::exists(Wappen("TempLocD1.BMP")));
        // The preview of the edited club shows the staged crest.
        EXPECT_EQ(a.Vorschau(2), Wappen("TempLocD1.BMP"));
        a.Abbrechen();
        EXPECT_FALSE(fs::exists(Wappen("TempLocD1.BMP")));
        EXPECT_EQ(v3test::ReadBytes(Wappen("VW_D1.BMP")), orig);
        EXPECT_EQ(v3test::ReadBytes(Wappen("TempD1.BMP")), orig);  // pending, but unchanged
    }
    {
        CVereinsauswahl a(0);
        a.LandWechsel(0);
        bearbeite(a, 5, {});
        // Taking the selection ends the staging.
        a.Uebernehmen();
        EXPECT_FALSE(fs::exists(Wappen("TempLocD1.BMP")));
        const std::string pend = v3test::ReadBytes(Wappen("TempD1.BMP"));
        EXPECT_EQ(pend[1078 + 5], char(5));
        EXPECT_EQ(v3test::ReadBytes(Wappen("VW_D1.BMP")), orig);  // reaches VW_ only with the save
        // Only the crest of club D1 is listed as changed.
        EXPECT_EQ(Daten().GeaenderteWappen, (std::vector<std::string>{"D1.BMP"}));
    }
}

// The selection works on clubs in strength order, but Uebernehmen writes them back sorted by
// number.
TEST_F(Welt, UebernehmenPutsTheClubsBackInNumberOrder) {
    CVereinsauswahl a(0);
    a.LandWechsel(0);
    // Index 0 in strength order is Beta #2, so the rename must reach position 1 of the country's
    // list.
    a.Vereine()[0]->Name("Neuer Name");  // #2, first by strength
    a.Uebernehmen();
    const auto& liste = Daten().AlleLaender[0]->VereinsListe();
    ASSERT_EQ(liste.size(), 6u);
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->VereinsNummer(), int(i) + 1);
    EXPECT_EQ(liste[1]->Name(), "Neuer Name");
}

// Only a selection built with argument 1 copies the former players; Abbrechen discards changes to
// that copy and Uebernehmen writes it back.
TEST_F(Welt, FormerPlayersFollowTheSquadModeOnly) {
    Daten().ExSpielerListe.push_back(std::make_unique<CExSpieler>());
    {
        CVereinsauswahl a(1);
        // The selection starts with a copy of the document's single former player.
        ASSERT_EQ(a.ExSpieler().size(), 1u);
        a.ExSpieler().push_back(std::make_unique<CExSpieler>());
        a.Abbrechen();
        EXPECT_EQ(Daten().ExSpielerListe.size(), 1u);
    }
    {
        CVereinsauswahl a(1);
        a.ExSpieler().push_back(std::make_unique<CExSpieler>());
        a.Uebernehmen();
        EXPECT_EQ(Daten().ExSpielerListe.size(), 2u);
    }
    {
        CVereinsauswahl a(0);  // the club mode keeps the document's former players
        a.Uebernehmen();
        EXPECT_EQ(Daten().ExSpielerListe.size(), 2u);
    }
}

// A folder in place of the staging file makes the write fail; preparation then returns an empty
// path, reports the failure and leaves the original crest alone.
TEST_F(Welt, CrestStagingThatCannotBeWrittenIsReported) {
    v3test::WriteBytes(Wappen("VW_D1.BMP"), DefaultWappen());
    fs::create_directories(Wappen("TempLocD1.BMP"));  // a folder where the file should go
    CVereinsauswahl a(0);
    a.LandWechsel(0);
    EXPECT_TRUE(a.BearbeitenVorbereiten(2).empty());
    EXPECT_NE(Meldung().find("konnte nicht geschrieben werden"), std::string::npos);
    EXPECT_EQ(v3test::ReadBytes(Wappen("VW_D1.BMP")), DefaultWappen());
}

// ---- the club editor

struct Editor : Welt {
    // The selection whose club copies the editor works on; each Oeffne replaces it.
    std::unique_ptr<CVereinsauswahl> auswahl;
    // Editor on one club of auswahl; tests also replace it directly to pass other amateur counts.
    std::unique_ptr<CVereinsEditor> ed;
    // Opens a club-mode selection on the country and an editor on the club with the given number,
    // passing the whole club list, the country's amateur and bonus counts and the country index.
    void Oeffne(int land, int nummer) {
        auswahl = std::make_unique<CVereinsauswahl>(0);
        auswahl->LandWechsel(land);
        for (auto& v : auswahl->Vereine())
            if (v->VereinsNummer() == nummer)
                ed = std::make_unique<CVereinsEditor>(*v, auswahl->Vereine(), auswahl->Land(land).amateure,
                                                      auswahl->Land(land).bonus, land);
        ASSERT_TRUE(ed);
    }
    // The editor's OK as the selection takes it: the copy replaces the club.
    void Zurueck() {
        // The editor's finished copy, swapped into the list by club number.
        auto kopie = ed->GetVerein();
        for (auto& v : auswahl->Vereine())
            if (v->VereinsNummer() == kopie->VereinsNummer()) {
                v = std::move(kopie);
                break;
            }
    }
    // Looks a club up by number in the current selection; a missing number throws, failing the
    // test.
    CVerein& Klub(int nummer) {
        for (auto& v : auswahl->Vereine())
            if (v->VereinsNummer() == nummer) return *v;
        throw std::runtime_error("no club");
    }
};

// Each case optionally loads an abbreviation from a file, optionally types one on the general
// page, then presses OK with that page's result.
TEST_F(Editor, AbbreviationChecks) {
    const struct {
        const char* gelesen;  // "" keeps the record's own
        const char* getippt;  // nullptr: the page is not left
        bool seiteOk, ok;
    } faelle[] = {
        {"AB", nullptr, true, true},      // 2 characters from a file pass OK
        {"ABCDE", nullptr, true, false},  // 5 fail it
        {"", "AB", false, false},         // typing fewer than 3 fails the page
        {"", "ABC", true, true},
    };
    for (const auto& f : faelle) {
        ui.messages.clear();
        Oeffne(0, 1);
        // Writes the copy to a save file, overwrites three characters after the line break before
        // "KRZ" with the case's text and loads it back, so the copy holds a length the setter
        // would refuse, as the ASSERT below checks.
        if (*f.gelesen) {
            // A file's text as read, beyond the setter's limit.
            CV3File out;
            ASSERT_TRUE(out.Open(dir.File("k.sav"), CV3File::modeCreate | CV3File::modeWrite));
            CVerein v = ed->Kopie();
            v.SpeichernV3Localized(out, 0);
            out.Close();
            std::string bytes = v3test::ReadBytes(dir.File("k.sav"));
            const size_t pos = bytes.find("\r\nKRZ\r\n");
            ASSERT_NE(pos, std::string::npos);
            bytes.replace(pos + 2, 3, f.gelesen);
            v3test::WriteBytes(dir.File("k.sav"), bytes);
            CV3File in;
            ASSERT_TRUE(in.Open(dir.File("k.sav"), CV3File::modeRead));
            ASSERT_TRUE(ed->Kopie().LadenV3Localized(in, 0));
            ASSERT_EQ(ed->Kopie().Kuerzel(), f.gelesen);
        }
        // Stays true when no page is left, so OK is tried as after an accepted page.
        bool seite = true;
        if (f.getippt) {
            SeiteAllgemein s = ed->LadeAllgemein();
            s.kuerzel = f.getippt;
            seite = ed->SpeichereAllgemein(s);
            EXPECT_EQ(seite, f.seiteOk) << f.getippt;
            if (!seite) {
                EXPECT_EQ(Meldung(), "Bitte in dieses Feld mindestens 3 Zeichen eingeben.");
            }
        }
        EXPECT_EQ(ed->Ok(seite), f.ok) << f.gelesen << (f.getippt ? f.getippt : "");
        // A loaded abbreviation outside 3 to 4 characters is refused on OK with its own message.
        if (*f.gelesen && !f.ok) {
            EXPECT_EQ(Meldung(), "Ein Vereinskürzel darf\nzwischen 3 und 4 Zeichen umfassen!");
        }
    }
}

// Setting the arch rival to the fan friend's number is taken as a page save but keeps the earlier
// rival 3.
TEST_F(Editor, ArchRivalEqualToFanFriendKeepsThePreviousRival) {
    Oeffne(0, 1);
    SeiteAllgemein s = ed->LadeAllgemein();
    s.fanFreund = 2;
    s.erzRivale = 3;
    ASSERT_TRUE(ed->SpeichereAllgemein(s));
    s.erzRivale = 2;
    ASSERT_TRUE(ed->SpeichereAllgemein(s));
    EXPECT_EQ(ed->Kopie().FanFreundschaft(), 2);
    EXPECT_EQ(ed->Kopie().ErzRivale(), 3);
}

TEST_F(Editor, VereinPageWritesNamesAndPhrases) {
    Oeffne(0, 1);
    SeiteVerein s = ed->LadeVerein();
    s.name = "Kickers";
    s.fanbezeichnung = "Die Fans";
    s.satzBau = 1;
    // Points are stored as typed along with the names and the sentence structure.
    s.punkte = 77;
    ASSERT_TRUE(ed->SpeichereVerein(s));
    EXPECT_EQ(ed->Kopie().Name(), "Kickers");
    EXPECT_EQ(ed->Kopie().SatzBau(), 1);
    EXPECT_EQ(ed->Kopie().Punkte(), 77);
    // SatzBauPhrasen builds the sample phrases a sentence structure gives for a club name.
    EXPECT_EQ(SatzBauPhrasen(1, "Kickers")[0], Cp("...können die Kickers..."));
    EXPECT_EQ(SatzBauPhrasen(3, "Kickers")[1], "...von der Kickers kam...");
    // Two characters are too short; the page is refused and the stored name stays.
    s.name = "Ki";
    EXPECT_FALSE(ed->SpeichereVerein(s));
    EXPECT_EQ(ed->Kopie().Name(), "Kickers");
}

TEST_F(Editor, TextsAreCheckedAsTheyWillBeStored) {
    // Blanks around a text are not stored; a text that is too short without
    // them is refused like a short one, and nothing of the page is written.
    const std::string kurz3 = "Bitte in dieses Feld mindestens 3 Zeichen eingeben.";
    const struct {
        const char* was;
        std::function<bool(CVereinsEditor&)> seite;
    } faelle[] = {
        {"name",
         [](CVereinsEditor& e) {
             auto s = e.LadeVerein();
             s.name = "  X  ";
             return e.SpeichereVerein(s);
         }},
        {"fans",
         [](CVereinsEditor& e) {
             auto s = e.LadeVerein();
             s.fanbezeichnung = "   ";
             return e.SpeichereVerein(s);
         }},
        {"kuerzel",
         [](CVereinsEditor& e) {
             auto s = e.LadeAllgemein();
             s.kuerzel = "A  ";
             return e.SpeichereAllgemein(s);
         }},
        {"anfeuerung",
         [](CVereinsEditor& e) {
             auto s = e.LadeAllgemein();
             s.anfeuerung = "   ";
             return e.SpeichereAllgemein(s);
         }},
        {"praesident",
         [](CVereinsEditor& e) {
             auto s = e.LadeVorsitzender();
             s.name = " Ab ";
             return e.SpeichereVorsitzender(s);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ui.messages.clear();
        Oeffne(0, 1);
        const CVerein vorher = ed->Kopie();
        // Every case is refused with the three-character message, and the copy compares equal to
        // its state before, so no field of the page was written.
        EXPECT_FALSE(f.seite(*ed));
        EXPECT_EQ(Meldung(), kurz3);
        EXPECT_EQ(ed->Kopie(), vorher);
    }
    // Accepted texts are kept as they will be stored.
    Oeffne(0, 1);
    SeiteVerein s = ed->LadeVerein();
    s.name = "  Kickers ";
    ASSERT_TRUE(ed->SpeichereVerein(s));
    EXPECT_EQ(ed->Kopie().Name(), "Kickers");
    // A text of blanks read from a file counts as empty on OK: the question comes.
    ui.messages.clear();
    // Set on the copy directly, so the blanks pass no page trim; OK then treats the text as empty
    // and asks, and Cancel keeps the editor open.
    ed->Kopie().Anfeuerung("   ");
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(ed->Ok(true));
    EXPECT_EQ(Meldung(), "Es ist derzeit kein\nAnfeuerungstext eingetragen!");
}

// The amateur choice is enabled for club 5 of country 0 in league index 2, but not for club 2 in
// league index 1, nor in country 1.
TEST_F(Editor, AmateurComboOnlyInCountriesZeroAndFour) {
    const struct {
        int land, nummer;
        bool aktiv;
    } faelle[] = {{0, 5, true}, {0, 2, false}, {1, 2, false}};  // country 0: leagues from the third on
    for (const auto& f : faelle) {
        Oeffne(f.land, f.nummer);
        EXPECT_EQ(ed->AmateurComboAktiv(), f.aktiv) << f.land << "/" << f.nummer;
    }
    Oeffne(1, 2);
    // Country 1 allows no amateur departments at all.
    EXPECT_EQ(ed->MaxAmateurAbteilungen(), 0);
}

TEST_F(Editor, AmateurLinkRules) {
    // A fifteenth department in country 0 is refused with the maximum 14.
    Oeffne(0, 5);
    // With 14 departments in the country, a further link is refused.
    auswahl->Land(0).amateure = 14;
    ed = std::make_unique<CVereinsEditor>(Klub(5), auswahl->Vereine(), 14, 0, 0);
    EXPECT_EQ(ed->AmateurWahl(1), 0);
    EXPECT_EQ(Meldung(), "Es dürfen nur maximal 14 Vereine Amateurabteilungen anderer Vereine sein! Bitte löschen Sie "
                         "zunächst die Abteilung eines anderen Vereins.");

    // Club 5 (third league) under club 1 (first league): two levels apart.
    ed = std::make_unique<CVereinsEditor>(Klub(5), auswahl->Vereine(), 0, 0, 0);
    EXPECT_EQ(ed->AmateurWahl(1), 1);
    EXPECT_EQ(ed->Amateure(), 1);
    // OK makes the parent's side of the link; Zurueck then brings the child's copy into the list.
    ASSERT_TRUE(ed->Ok(true));
    Zurueck();
    EXPECT_EQ(Klub(5).Amateurabteilung(), 1);
    EXPECT_EQ(Klub(1).Profiabteilung(), 5);

    // Club 6 (fourth league) under club 2 (second league) is fine by distance;
    // under club 5 (a league at the same level) it is refused and no link is made.
    ui.messages.clear();
    // The country now counts the one department made above.
    ed = std::make_unique<CVereinsEditor>(Klub(6), auswahl->Vereine(), 1, 0, 0);
    // Club 5 is already an amateur department, so it cannot become a parent.
    EXPECT_EQ(ed->AmateurWahl(5), 0);
    EXPECT_EQ(Meldung(), "Der als Profiabteilung ausgewählte Verein ist selbst Amateurabteilung eines anderen Vereins!");
    // A club cannot be its own parent.
    EXPECT_EQ(ed->AmateurWahl(6), 0);
    EXPECT_EQ(Meldung(), "Der Profiverein ist mit dem Amateurverein identisch!");
    // Club 1 has an amateur department already: No keeps everything.
    ui.Answer(MsgResult::No);
    EXPECT_EQ(ed->AmateurWahl(1), 0);
    EXPECT_EQ(ed->Amateure(), 1);
    // Yes moves the department from club 5 to club 6.
    ui.Answer(MsgResult::Yes);
    EXPECT_EQ(ed->AmateurWahl(1), 1);
    EXPECT_EQ(ed->Amateure(), 1);
    ASSERT_TRUE(ed->Ok(true));
    Zurueck();
    EXPECT_EQ(Klub(6).Amateurabteilung(), 1);
    EXPECT_EQ(Klub(5).Amateurabteilung(), 0);
    EXPECT_EQ(Klub(1).Profiabteilung(), 6);
}

TEST_F(Editor, LeagueDistanceRefusalLeavesNoHalfLink) {
    Oeffne(0, 2);  // second league: too close under club 1
    // Moves club 2 to league index 1, one level below club 1.
    Klub(2).Liga(1);
    ed = std::make_unique<CVereinsEditor>(Klub(2), auswahl->Vereine(), 0, 0, 0);
    // One league apart is refused; the count stays 0 and OK leaves club 1 without a link.
    EXPECT_EQ(ed->AmateurWahl(1), 0);
    EXPECT_EQ(Meldung(), "Ein Amateurverein muß mindestens 2 Ligen unter seiner Profiabteilung spielen!");
    EXPECT_EQ(ed->Amateure(), 0);
    ASSERT_TRUE(ed->Ok(true));
    EXPECT_EQ(Klub(1).Profiabteilung(), 0);
}

TEST_F(Editor, CancelledEditorLeavesOtherClubsAlone) {
    Oeffne(0, 5);
    EXPECT_EQ(ed->AmateurWahl(1), 1);
    // Destroying the editor without OK must not touch the parent club.
    ed.reset();  // cancelled: the parent's link is not made
    EXPECT_EQ(Klub(1).Profiabteilung(), 0);
}

// ---- single-club files

TEST_F(Editor, SingleClubFileKeepsThePlaceOfTheClubItIsReadInto) {
    Oeffne(0, 1);
    // The editor's working crest, written beside the club file on export.
    v3test::WriteBytes(Wappen("Temp.BMP"), DefaultWappen());
    SeiteVerein s = ed->LadeVerein();
    s.name = "Exportklub";
    ASSERT_TRUE(ed->SpeichereVerein(s));
    // Set so the import can show that a fan friendship from the file is not taken over.
    ed->Kopie().FanFreundschaft(3);
    const fs::path ven = dir.path() / "k.ven";
    // VereinsdateiWappen gives the crest path beside the club file, k.bmp here.
    ASSERT_TRUE(ed->VereinSpeichern(ven, VereinsdateiWappen(ven)));
    EXPECT_TRUE(fs::exists(dir.path() / "k.bmp"));
    // The file starts with its identification line.
    EXPECT_EQ(v3test::ReadBytes(ven).substr(0, 10), "17373592\r\n");

    Oeffne(0, 2);
    // A status on the target club, to see that the import keeps it.
    Klub(2).Status(7);
    ed = std::make_unique<CVereinsEditor>(Klub(2), auswahl->Vereine(), 0, 0, 0);
    std::string bunt = DefaultWappen();
    // A changed crest beside the file shows that the import copies that crest into Temp.BMP.
    bunt[1078] = char(9);
    v3test::WriteBytes(dir.path() / "k.bmp", bunt);
    ASSERT_TRUE(ed->VereinEinlesen(ven, VereinsdateiWappen(ven)));
    const CVerein& v = ed->Kopie();
    EXPECT_EQ(v.Name(), "Exportklub");
    // Number, status and league stay the target club's; fan friendship is reset, while players and
    // stadium come from the file, so the strength is Alpha #1's 9.50.
    EXPECT_EQ(v.VereinsNummer(), 2);
    EXPECT_EQ(v.Status(), 7);
    EXPECT_EQ(v.Liga(), 1);
    EXPECT_EQ(v.FanFreundschaft(), 0);
    EXPECT_EQ(v.SpielerListe().size(), 2u);
    ASSERT_NE(v.Stadion(), nullptr);
    EXPECT_EQ(ed->StaerkeText(), "9.50");
    EXPECT_EQ(v3test::ReadBytes(Wappen("Temp.BMP")), bunt);
}

TEST_F(Editor, BadSingleClubFilesAreRefused) {
    Oeffne(0, 1);
    v3test::WriteBytes(Wappen("Temp.BMP"), DefaultWappen());
    const fs::path ven = dir.path() / "k.ven";
    ASSERT_TRUE(ed->VereinSpeichern(ven, VereinsdateiWappen(ven)));
    const std::string gut = v3test::ReadBytes(ven);
    std::string vielSpieler = gut;
    {
        // The squad count line follows the last reserved value; make it absurd.
        const size_t spieler = vielSpieler.find("%SECT%SPIELER");
        // Start of the line break before the count line; the replacement covers from after it up
        // to the line break before the section marker.
        const size_t zeile = vielSpieler.rfind("\r\n", spieler - 3);
        vielSpieler.replace(zeile + 2, spieler - 2 - (zeile + 2), "5000");
    }
    const struct {
        const char* was;
        std::string bytes;
        const char* meldung;
    } faelle[] = {
        {"other identification", "17373593" + gut.substr(8), "VOLTARO 3-FileID nicht gefunden. Datei "},
        {"not a club file", "just text\r\n", "VOLTARO 3-FileID nicht gefunden. Datei "},
        {"truncated", gut.substr(0, gut.size() / 2), "Fehler beim Laden des Vereins!"},
        {"absurd squad", vielSpieler, "Fehler beim Laden des Vereins!"},
    };
    // Every refused file must leave the copy exactly as it is now.
    const CVerein vorher = ed->Kopie();
    for (const auto& f : faelle) {
        v3test::WriteBytes(ven, f.bytes);
        EXPECT_FALSE(ed->VereinEinlesen(ven, VereinsdateiWappen(ven))) << f.was;
        // The message must begin with the case's text; the identification message goes on past the
        // quoted prefix.
        EXPECT_EQ(Meldung().rfind(f.meldung, 0), 0u) << f.was << ": " << Meldung();
        // An error: caption and icon say so alike.
        EXPECT_EQ(ui.messages.back().caption, "Fehler!") << f.was;
        EXPECT_EQ(ui.messages.back().icon, MsgIcon::Stop) << f.was;
        EXPECT_TRUE(ed->Kopie() == vorher) << f.was;
    }
    // A missing crest beside a good file: the message, the old crest stays.
    v3test::WriteBytes(ven, gut);
    fs::remove(dir.path() / "k.bmp");
    EXPECT_TRUE(ed->VereinEinlesen(ven, VereinsdateiWappen(ven)));
    EXPECT_EQ(Meldung(), "Fehler beim Kopieren des Vereinswappens, es wird das Wappen des editierten Vereins verwendet!");
    EXPECT_EQ(ui.messages.back().caption, "Achtung!");
    EXPECT_EQ(ui.messages.back().icon, MsgIcon::Warning);
    EXPECT_EQ(v3test::ReadBytes(Wappen("Temp.BMP")), DefaultWappen());
}

// Only the last extension is replaced with .bmp, and a path without one gets .bmp added.
TEST(Vereinsdatei, CrestBesideIt) {
    EXPECT_EQ(VereinsdateiWappen("/a/klub.ven"), fs::path("/a/klub.bmp"));
    EXPECT_EQ(VereinsdateiWappen("/a/x.ven.ven"), fs::path("/a/x.ven.bmp"));
    EXPECT_EQ(VereinsdateiWappen("/a/klub"), fs::path("/a/klub.bmp"));
}

// ---- name lists

TEST_F(Welt, NameListRenamesWithTrimAndRefusesShortAndDuplicateNames) {
    auto& amateure = Daten().AlleLaender[0]->AmateurVereine();
    ASSERT_GE(amateure.size(), 2u);
    amateure[0]->Name("Erster");
    amateure[1]->Name("Zweiter");
    CVereinsNamenListe liste(0);
    // The name is trimmed before the check, leaving "Abc", which is shorter than four characters.
    EXPECT_FALSE(liste.Umbenennen(0, "  Abc "));
    EXPECT_EQ(Meldung(), "Der Name muß mindestens 4 Zeichen lang sein!");
    // A name already used by another entry is refused.
    EXPECT_FALSE(liste.Umbenennen(0, "Zweiter"));
    EXPECT_EQ(Meldung(), "Der Name existiert bereits!");
    EXPECT_TRUE(liste.Umbenennen(0, "  Neuer Klub  "));
    // Naechste wraps from the last entry back to 0.
    EXPECT_EQ(liste.Naechste(amateure.size() - 1), 0u);
    EXPECT_EQ(amateure[0]->Name(), "Erster");  // only OK writes back
    liste.Ok();
    EXPECT_EQ(amateure[0]->Name(), "Neuer Klub");
}

TEST_F(Welt, NonEuropeanClubsGroupedByNationAndRenamedOnlyOnOk) {
    // Nations 0 and 1, referred to by the clubs' Kennzahl below.
    for (const char* name : {"Brasilien", "Japan"}) {
        Daten().NationenListe.push_back(std::make_unique<CNation>());
        Daten().NationenListe.back()->Name(name);
    }
    for (auto [name, nation] : {std::pair{"Santos", 0}, {"Flamengo", 0}, {"Urawa", 1}}) {
        Daten().IVereineListe.push_back(std::make_unique<CIVerein>());
        Daten().IVereineListe.back()->Name(name);
        Daten().IVereineListe.back()->Kennzahl(nation);
    }
    CIVereineListe liste;
    // The first club of a nation carries the nation's name; the following ones of the same nation
    // start with a tab only.
    EXPECT_EQ(liste.Zeile(0), "Brasilien :\tSantos");
    EXPECT_EQ(liste.Zeile(1), "\tFlamengo");
    EXPECT_EQ(liste.Zeile(2), "Japan :\tUrawa");
    // Three characters are refused as too short.
    EXPECT_FALSE(liste.Umbenennen(1, "Fla"));
    EXPECT_TRUE(liste.Umbenennen(1, " Santos "));  // no duplicate check here
    EXPECT_EQ(Daten().IVereineListe[1]->Name(), "Flamengo");
    liste.Ok();
    EXPECT_EQ(Daten().IVereineListe[1]->Name(), "Santos");
}

}  // namespace
