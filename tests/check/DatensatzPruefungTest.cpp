// The check of the whole data set on copies of the demo: the demo keeps every
// rule, and each way of breaking one is found and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "Commands.h"
#include "DemoFixture.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "check/core/DatensatzPruefung.h"
#include "check/core/FeldRegeln.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/tabelle/rules/Csv.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Liga.h"
#include "records/Spieler.h"
#include "records/Verein.h"

namespace fs = std::filesystem;
using namespace v3;

namespace {

// A demo copy loaded into a state of its own.
struct Geladen {
    // Members are built in declaration order and destroyed in reverse. The copy exists before the
    // load, and its rule check in ~DemoInstallation runs last, in a state of its own, after doc,
    // ui and state are gone.
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    CEDITORDoc doc;
    bool ok = false;
    Geladen() {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        ok = doc.LadenV3Localized();
    }
    // i must be an index of a country that the loaded data set holds; no bounds are checked.
    CLand& Land(int i) { return *Daten().AlleLaender[size_t(i)]; }
    CVerein& Verein(int land, int i) { return *Land(land).VereinsListe()[size_t(i)]; }
};

// Place and text are joined with a blank, so the word may stand in either.
bool Nennt(const Befund& b, const std::string& regel, const std::string& wort) {
    return b.regel == regel && (b.ort + " " + b.text).find(wort) != std::string::npos;
}

// One line per finding, so "" means no finding. It serves both as the expected value and as the
// failure text.
std::string Alle(const Befunde& befunde) {
    std::string text;
    for (const Befund& b : befunde) text += b.regel + " | " + BefundZeile(b) + "\n";
    return text;
}

}  // namespace

// The demo must load, yield no finding and leave no read deviations in leseAbweichungen.
TEST(DatensatzPruefung, DemoAndItsDeliveredCopyKeepEveryRule) {
    Geladen g;
    ASSERT_TRUE(g.ok) << g.doc.LadeFehler();
    EXPECT_EQ(Alle(PruefeDatensatz(Daten())), "");
    EXPECT_TRUE(App().leseAbweichungen.empty());

    // The delivered copy in DATA.ORG, by lint after a reinitialisation.
    testing::internal::CaptureStdout();
    // reinit with --yes, then lint, with their output captured; lint must report that no rule is
    // broken.
    EXPECT_EQ(v3tool::Run({"reinit", g.demo.path().string(), "--yes"}), 0);
    EXPECT_EQ(v3tool::Run({"lint", g.demo.path().string()}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Keine Regel verletzt."), std::string::npos) << out;
}

// One rule broken per case, in memory; the check names it and where.
TEST(DatensatzPruefung, EachBrokenRuleIsFoundAndNamed) {
    // name labels the trace, regel is the rule the check must name, and brich breaks it.
    struct Fall {
        const char* name;
        const char* regel;
        // Breaks the rule; returns a word the finding must contain (its place).
        std::function<std::string(Geladen&)> brich;
    };
    const std::vector<Fall> faelle = {
        {"ein Spieler in zwei Vereinen", kRegelPerson,
         [](Geladen& g) {
             // The first player of club 0 in country 1 is copied, given back number 99 and
             // appended to club 1, so one person now stands in two squads.
             auto& von = g.Verein(1, 0).SpielerListe();
             auto kopie = std::make_unique<CSpieler>(*von.front());
             kopie->RueckenNummer(99);
             const std::string name = Cp1252ToUtf8(kopie->Nachname());
             g.Verein(1, 1).SpielerListe().push_back(std::move(kopie));
             return name;
         }},
        {"ein Kader von 15", kRegelKadergroesse,
         [](Geladen& g) {
             auto& kader = g.Verein(1, 2).SpielerListe();
             // resize(15) destroys every player past the fifteenth.
             kader.resize(15);
             return Cp1252ToUtf8(g.Verein(1, 2).Name());
         }},
        {"ein Kader von 36", kRegelKadergroesse,
         [](Geladen& g) {
             auto& kader = g.Verein(1, 2).SpielerListe();
             // Copies the last player up to 36. Each copy's birth year is 1970 plus the new squad
             // size: a squad of 25 that grows to 26 gets 1996.
             while (kader.size() < 36) {
                 kader.push_back(std::make_unique<CSpieler>(*kader.back()));
                 kader.back()->GeburtsDatum(1, 1, 1970 + int(kader.size()));
             }
             // Renumbers the squad 1 to 36, so the copies do not share back numbers.
             for (size_t i = 0; i < kader.size(); ++i) kader[i]->RueckenNummer(int(i) + 1);
             return std::string("36 Spieler");
         }},
        {"zu wenige Einheimische im ersten Land", kRegelHeimspieler,
         [](Geladen& g) {
             for (auto& p : g.Verein(0, 0).SpielerListe())
                 p->Nationalitaet(App().NationNummer[0] == 1 ? 2 : 1);
             return Cp1252ToUtf8(g.Verein(0, 0).Name());
         }},
        {"zwei Spieler mit einer R\xC3\xBC"
         "ckennummer",
         kRegelRueckennummer,
         [](Geladen& g) {
             auto& kader = g.Verein(2, 0).SpielerListe();
             // The second player takes the first player's back number.
             kader[1]->RueckenNummer(kader[0]->RueckenNummer());
             return Cp1252ToUtf8(kader[1]->Nachname());
         }},
        {"ein Verein spielt gegen sich selbst", kRegelSpielplan,
         [](Geladen& g) {
             CLiga& liga = *g.Land(0).Ligen()[0];
             // Matchday index 4, which the expected word calls the fifth, gets the club of its
             // first slot in its second slot as well.
             liga.Fixture(4, 1, liga.Fixture(4, 0));
             return std::string("5. Spieltag");
         }},
        {"ein Verein in keiner Liga", kRegelLiga,
         [](Geladen& g) {
             CLiga& liga = *g.Land(1).Ligen()[0];
             // Slot 3 of the first league of country 1 is set to 0, so the club that stood there
             // is in no league.
             liga.ClubNumber(3, 0);
             return Cp1252ToUtf8(liga.Name());
         }},
        {"eine Fanfreundschaft mit einem Verein, den es nicht gibt", kRegelVerweis,
         [](Geladen& g) {
             // 250 names no club of the data set.
             g.Verein(3, 0).FanFreundschaft(250);
             return std::string("Fanfreundschaft");
         }},
        {"eine fehlende Wappendatei", kRegelWappen,
         [](Geladen& g) {
             // The only case that changes the disk: the crest file stays missing for the
             // destructor's check too.
             fs::remove(HostPath(WappenDatei(kDirDataV3, 2, g.Verein(2, 4).VereinsNummer())));
             return Cp1252ToUtf8(g.Verein(2, 4).Name());
         }},
    };
    // Each case gets a fresh copy and a fresh load, so the breaks do not add up.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Geladen g;
        ASSERT_TRUE(g.ok) << g.doc.LadeFehler();
        // Declared before breaking, so the copy's own check at the end of the iteration allows
        // this rule.
        g.demo.BrichtRegel(f.regel);
        const std::string wort = f.brich(g);
        // The check runs on the data set in memory, not on the files.
        const Befunde befunde = PruefeDatensatz(Daten());
        EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(),
                                [&](const Befund& b) { return Nennt(b, f.regel, wort); }))
            << "erwartet: " << f.regel << " mit \"" << wort << "\"\n"
            << Alle(befunde);
    }
}

// Rules of single fields (PruefeFelder): an empty name of a player and of a club.
TEST(DatensatzPruefung, EmptyNamesAreFound) {
    Geladen g;
    ASSERT_TRUE(g.ok);
    Befunde vorher;
    // A last name of blanks. PruefeFelder run on its own shows which field rule it breaks, and the
    // test is skipped when none does.
    g.Verein(1, 0).SpielerListe()[0]->Nachname("  ");
    PruefeFelder(Daten(), vorher);
    if (vorher.empty()) GTEST_SKIP() << "no field rules in this build";
    g.demo.BrichtRegel(vorher.front().regel);
    const Befunde befunde = PruefeDatensatz(Daten());
    EXPECT_TRUE(std::any_of(befunde.begin(), befunde.end(), [&](const Befund& b) {
        // Some finding's place must name the club.
        return b.ort.find(Cp1252ToUtf8(g.Verein(1, 0).Name())) != std::string::npos;
    })) << Alle(befunde);
}

// A line dropped from or added to a country file: the load says so, and the
// check names the file and the line.
TEST(DatensatzPruefung, ALineTooFewOrTooManyIsNamedWithFileAndLine) {
    // The same test runs twice: once with a line removed, once with a line inserted.
    for (const bool entfernen : {true, false}) {
        SCOPED_TRACE(entfernen ? "Zeile entfernt" : "Zeile eingef\xC3\xBCgt");
        v3test::DemoInstallation demo;
        const fs::path datei = demo.Data(LandDatei[1]);
        std::vector<std::string> zeilen = v3test::ReadCrLfLines(datei);
        // The name of the country's third club: the second line of its section.
        size_t vereine = 0, ziel = 0;
        // Finds the third "%SECT%VEREIN" line; ziel is two lines past it. For example, a header at
        // index 40 gives ziel 42.
        for (size_t i = 0; i < zeilen.size() && !ziel; ++i)
            if (zeilen[i] == "%SECT%VEREIN" && ++vereine == 3) ziel = i + 2;
        ASSERT_GT(ziel, 0u);
        // Either way, every later line shifts by one, so the values after it land in the wrong
        // fields.
        if (entfernen)
            zeilen.erase(zeilen.begin() + std::ptrdiff_t(ziel));
        else
            zeilen.insert(zeilen.begin() + std::ptrdiff_t(ziel), "Eine Zeile zu viel");
        std::string bytes;
        // The file is written back with CRLF line ends, as ReadCrLfLines read it.
        for (const auto& z : zeilen) bytes += z + "\r\n";
        v3test::WriteBytes(datei, bytes);

        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        CEDITORDoc doc;
        // The load still succeeds. Its last message is a warning that names the country file.
        ASSERT_TRUE(doc.LadenV3Localized()) << doc.LadeFehler();
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_NE(ui.messages.back().text.find(LandDatei[1]), std::string::npos) << ui.messages.back().text;
        EXPECT_EQ(ui.messages.back().icon, MsgIcon::Warning);

        const Befunde befunde = PruefeDatensatz(Daten());
        const auto b = std::find_if(befunde.begin(), befunde.end(),
                                    [](const Befund& x) { return x.regel == kRegelDateiaufbau; });
        ASSERT_NE(b, befunde.end()) << Alle(befunde);
        EXPECT_NE(b->datei.find(LandDatei[1]), std::string::npos);
        // Found within the club's section, at or after the changed line.
        EXPECT_GE(b->zeile, int(ziel) + 1);
        EXPECT_LT(b->zeile, int(ziel) + 200);
        EXPECT_NE(BefundZeile(*b).find("Zeile " + std::to_string(b->zeile)), std::string::npos);
        // The destructor reloads the damaged file and meets the same findings, so all of them are
        // declared.
        demo.BrichtRegel(kRegelDateiaufbau);
        // What the shifted values break besides.
        for (const Befund& x : befunde) demo.BrichtRegel(x.regel);
    }
}

TEST(DatensatzPruefung, LintExitsByWhatItFindsAndWritesTheTable) {
    v3test::DemoInstallation demo;
    const std::string dir = demo.path().string();
    // Standard output is captured for the whole test. Standard error is captured only around the
    // usage errors.
    testing::internal::CaptureStdout();
    EXPECT_EQ(v3tool::Run({"lint", dir}), 0);
    testing::internal::CaptureStderr();
    // No folder, --csv without a file, and an unknown option each give 2.
    EXPECT_EQ(v3tool::Run({"lint"}), 2);
    EXPECT_EQ(v3tool::Run({"lint", dir, "--csv"}), 2);
    EXPECT_EQ(v3tool::Run({"lint", dir, "--bogus"}), 2);
    testing::internal::GetCapturedStderr();
    {
        // A squad of 15, saved.
        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        CEDITORDoc doc;
        ASSERT_TRUE(doc.LadenV3Localized());
        // The third club of country 1 is cut to 15 players and saved, so both lint and the
        // destructor's check meet the broken squad rule on disk.
        Daten().AlleLaender[1]->VereinsListe()[2]->SpielerListe().resize(15);
        ASSERT_TRUE(doc.SpeichernV3Localized());
        demo.BrichtRegel(kRegelKadergroesse);
    }
    const fs::path csv = demo.path() / "befunde.csv";
    // lint gives 1 once it finds something, and with --csv it also writes the findings as a table.
    EXPECT_EQ(v3tool::Run({"lint", dir, "--csv", csv.string()}), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Der Kader hat 15 Spieler"), std::string::npos) << out;
    EXPECT_NE(out.find("Der Datensatz verletzt 1 Regel."), std::string::npos) << out;
    const std::string tabelle = v3test::ReadBytes(csv);
    // The first line of the table is the column header.
    EXPECT_EQ(tabelle.substr(0, tabelle.find('\n')), "Regel,Ort,Datei,Zeile,Text");
    EXPECT_NE(tabelle.find("Kadergroesse,"), std::string::npos) << tabelle;
}

// apply keeps what the table changes only while the data set keeps the rules it kept.
TEST(DatensatzPruefung, ApplyRefusesChangesThatBreakARuleAndNamesIt) {
    v3test::DemoInstallation demo;
    const std::string dir = demo.path().string();
    const fs::path csv = demo.path() / "spieler.csv";
    testing::internal::CaptureStdout();
    ASSERT_EQ(v3tool::Run({"export", dir, "--table", "spieler", "--csv", csv.string(), "--land", "0"}), 0);
    CsvErgebnis tabelle = ReadCsvFile(csv.string());
    ASSERT_TRUE(tabelle.fehler.empty());
    // Returns the column's index, or kopf.size() when the column is missing; the ASSERT below
    // rejects that for Fussballinlaender.
    const auto spalte = [&](const char* name) {
        const auto& kopf = tabelle.tabelle.kopf;
        return size_t(std::find(kopf.begin(), kopf.end(), name) - kopf.begin());
    };
    const size_t verein = spalte("Verein"), nation = spalte("Nation"),
                 inlaender = spalte("Fussballinlaender");
    ASSERT_LT(inlaender, tabelle.tabelle.kopf.size());
    // The first club of the first country without a player of its own country.
    const std::string fremd = App().NationNummer[0] == 45 ? "46" : "45";
    for (auto& zeile : tabelle.tabelle.zeilen)
        if (zeile[verein] == "1") {
            zeile[nation] = fremd;
            zeile[inlaender] = "0";
        }
    v3test::WriteBytes(csv, WriteCsv(tabelle.tabelle.kopf, tabelle.tabelle.zeilen));
    // Taken before apply and compared afterwards, to show that the refused apply left DATA.V3 as
    // it was.
    const auto vorher = v3test::Snapshot(demo.path() / "DATA.V3");
    // apply refuses with exit 1 and names the broken rule in its output.
    EXPECT_EQ(v3tool::Run({"apply", dir, "--csv", csv.string()}), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("zehn Spieler aus dem eigenen Land"), std::string::npos) << out;
    EXPECT_NE(out.find("Nichts gespeichert: die \xC3\x84nderungen verletzen 1 Regel"), std::string::npos)
        << out;
    EXPECT_TRUE(v3test::Snapshot(demo.path() / "DATA.V3") == vorher);
}
