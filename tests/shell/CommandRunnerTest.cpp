// The menu's command steps: guard, chooser, repaint, wait, the action and how
// DatenGeaendert and AnimationAktiv are left.
#include <gtest/gtest.h>

#include <set>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "records/ExSpieler.h"
#include "records/ISchiri.h"
#include "records/Land.h"
#include "records/Spieler.h"
#include "shell/CommandRunner.h"
#include "shell/DocCommands.h"

namespace v3 {
namespace {

// Records every host call as text in events, so tests compare the exact sequence of chooser,
// repaint, wait and editor steps; an empty answer stands for a cancelled chooser.
struct FakeHost : ICommandHost {
    std::vector<std::string> events;
    std::optional<int> countryAnswer;
    std::optional<int> poolAnswer;
    void RepaintView() override { events.push_back("repaint"); }
    void Wait(int ms) override { events.push_back("wait " + std::to_string(ms)); }
    // The mode is logged so tests see which chooser kind each command asks for.
    std::optional<int> ChooseCountry(int mode) override {
        events.push_back("country " + std::to_string(mode));
        return countryAnswer;
    }
    std::optional<int> ChoosePool() override {
        events.push_back("pool");
        return poolAnswer;
    }
};

class CommandRunnerTest : public ::testing::Test {
protected:
    // Every menu command is registered with the same fake editor: it checks that AnimationAktiv is
    // off while the editor runs, logs "open" with the handler name, keeps the arguments and
    // returns editorOk.
    CommandRunnerTest() {
        state->SetUserInterface(&ui);
        for (const auto& c : MenuCommands())
            runner.Register(c.handler, [this, h = std::string(c.handler)](const CommandArgs& a) {
                EXPECT_FALSE(App().AnimationAktiv) << h;
                host.events.push_back("open " + h);
                args = a;
                return editorOk;
            });
    }
    // Adds one country, one former player and one international referee; after this the guarded
    // commands in these tests run instead of being refused.
    void LoadSomething() {
        Daten().AlleLaender.push_back(std::make_unique<CLand>());
        Daten().ExSpielerListe.push_back(std::make_unique<CExSpieler>());
        Daten().ISchiriListe.push_back(std::make_unique<CISchiri>());
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
    FakeHost host;
    CommandRunner runner{host};
    CommandArgs args;
    // What the fake editor returns; true gives CommandOutcome::Ok and false gives NotOk.
    bool editorOk = true;
};

TEST_F(CommandRunnerTest, TableIsWellFormed) {
    std::set<std::string_view> handlers;
    for (const auto& c : MenuCommands()) {
        // insert returns false for a repeated handler, so each name must occur once, and each
        // command's menu must be one of kMenus.
        EXPECT_TRUE(handlers.insert(c.handler).second) << c.handler;
        EXPECT_NE(std::find(std::begin(kMenus), std::end(kMenus), c.menu), std::end(kMenus)) << c.menu;
    }
    // The table holds 51 distinct handlers.
    EXPECT_EQ(handlers.size(), 51u);
    EXPECT_EQ(FindMenuCommand("OnFileSave")->shortcut, "Ctrl+S");
    EXPECT_EQ(FindMenuCommand("OnHelpFinder")->shortcut, "F1");
    EXPECT_EQ(FindMenuCommand("OnFileSave")->text, "&Speichern");
}

TEST_F(CommandRunnerTest, GuardRefusesEveryGuardedCommandWithoutDataSet) {
    // Runs every command with nothing loaded and checks the outcome by its guard.
    for (const auto& c : MenuCommands()) {
        ui.messages.clear();
        host.events.clear();
        App().DatenGeaendert = false;
        CommandOutcome out = runner.Run(c.handler);
        // These three guards need a loaded data set and refuse with the same error before the host
        // is touched, without marking the data as changed.
        bool needsData = c.guard == Guard::DataSet || c.guard == Guard::DataSetAndOthers ||
                         c.guard == Guard::IntReferees;
        if (needsData) {
            EXPECT_EQ(out, CommandOutcome::Refused) << c.handler;
            ASSERT_EQ(ui.messages.size(), 1u) << c.handler;
            EXPECT_EQ(ui.messages[0].text, "Es ist kein VOLTARO 3-Datensatz geladen!");
            EXPECT_EQ(ui.messages[0].caption, "Fehler!");
            EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
            EXPECT_TRUE(host.events.empty()) << c.handler;
            EXPECT_FALSE(App().DatenGeaendert) << c.handler;
        } else if (c.guard == Guard::FormerPlayers) {
            EXPECT_EQ(out, CommandOutcome::Refused);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, "Es sind derzeit keine Spieler im Pool!");
            EXPECT_EQ(ui.messages[0].caption, "Achtung!");
        } else {
            EXPECT_NE(out, CommandOutcome::Refused) << c.handler;
        }
        // Whatever the outcome, AnimationAktiv is on again after each run.
        EXPECT_TRUE(App().AnimationAktiv) << c.handler;
    }
}

TEST_F(CommandRunnerTest, StepsRunInOrderAndChoiceReachesTheEditor) {
    LoadSomething();
    struct Case {
        const char* handler;
        std::optional<int> answer;
        std::vector<std::string> events;
        int land, mode;
    } cases[] = {
        {"OnVereinsAuswahl", {}, {"repaint", "open OnVereinsAuswahl"}, -1, 0},
        {"OnNationalAlphabetischespielerliste", 3,
         {"country -1", "repaint", "wait 1000", "open OnNationalAlphabetischespielerliste"}, 3, 0},
        {"OnVerband", 7, {"country 6", "open OnVerband"}, 7, 0},
        {"OnVereinespielerJugendundamateurspieler", 2,
         {"country 1", "open OnVereinespielerJugendundamateurspieler"}, 2, 0},
        {"OnBesonderesLigenzusammensetzung", 10, {"country 10", "open OnBesonderesLigenzusammensetzung"}, 10, 0},
        {"OnBesonderesLigenzusammensetzung", 11, {"country 10", "open OnBesonderesLigenzusammensetzung"}, 11, 1},
        {"OnDrucken", 36, {"country 12", "open OnDrucken"}, 36, 1},
    };
    // Each case gives the chooser answer, the expected host calls in order, and the land and mode
    // the editor must receive; land -1 means the command asks no country.
    for (const auto& c : cases) {
        host.events.clear();
        host.countryAnswer = c.answer;
        // The current country is reset so a change made by the chooser shows.
        App().AktuellesLand = 0;
        EXPECT_EQ(runner.Run(c.handler), CommandOutcome::Ok) << c.handler;
        EXPECT_EQ(host.events, c.events) << c.handler;
        EXPECT_EQ(args.land, c.land) << c.handler;
        EXPECT_EQ(args.mode, c.mode) << c.handler;
        // A command that asks no country leaves AktuellesLand alone, so only chosen countries are
        // checked.
        if (c.land >= 0) {
            EXPECT_EQ(App().AktuellesLand, c.land);
        }
    }
}

// A jump to one record: no chooser, the given country becomes the current one
// and the editor gets what to select; the guard and the marks stay.
TEST_F(CommandRunnerTest, RunOnARecordSkipsTheChooserAndPassesTheSelection) {
    CommandArgs ziel;
    ziel.land = 12;
    ziel.verein = 5;
    ziel.auswahl = 17;
    // With nothing loaded even a direct jump is refused by the guard.
    EXPECT_EQ(runner.RunAuf("OnBesonderesLigenzusammensetzung", ziel), CommandOutcome::Refused);
    LoadSomething();
    host.events.clear();
    App().AktuellesLand = 0;
    App().DatenGeaendert = false;
    EXPECT_EQ(runner.RunAuf("OnBesonderesLigenzusammensetzung", ziel), CommandOutcome::Ok);
    // Only the editor opens: no chooser, repaint or wait.
    EXPECT_EQ(host.events, std::vector<std::string>{"open OnBesonderesLigenzusammensetzung"});
    EXPECT_EQ(App().AktuellesLand, 12);
    EXPECT_EQ(args.land, 12);
    // Mode 1 for country 12 matches the mode the chooser path gives for answers 11 and 36 in the
    // table above.
    EXPECT_EQ(args.mode, 1);
    EXPECT_EQ(args.verein, 5);
    EXPECT_EQ(args.auswahl, 17);
    // RunAuf marks the data as changed here too, as an Ok Ligenzusammensetzung does in the table
    // below.
    EXPECT_TRUE(App().DatenGeaendert);
    // Without a country the current one stays; a pool is passed as given.
    CommandArgs pool;
    pool.pool = 3;
    pool.auswahl = 2;
    EXPECT_EQ(runner.RunAuf("OnInternationalSpielerpools", pool), CommandOutcome::Ok);
    EXPECT_EQ(App().AktuellesLand, 12);
    EXPECT_EQ(args.pool, 3);
    EXPECT_EQ(args.auswahl, 2);
    EXPECT_EQ(host.events.back(), "open OnInternationalSpielerpools");
}

TEST_F(CommandRunnerTest, NationalSquadsTakeANationAndKeepTheCountry) {
    LoadSomething();
    App().AktuellesLand = 4;
    host.countryAnswer = 91;
    // The nation chooser uses mode 11, its answer goes to args.nation, and the current country
    // stays 4.
    EXPECT_EQ(runner.Run("OnInternationalMitgliederdernationalmannschaft"), CommandOutcome::Ok);
    EXPECT_EQ(host.events.front(), "country 11");
    EXPECT_EQ(args.nation, 91);
    EXPECT_EQ(App().AktuellesLand, 4);
}

TEST_F(CommandRunnerTest, PoolsRunWithoutDataSetAndStopOnCancel) {
    host.poolAnswer = 16;
    // The pool chooser needs no data set; its answer goes to args.pool.
    EXPECT_EQ(runner.Run("OnInternationalSpielerpools"), CommandOutcome::Ok);
    EXPECT_EQ(args.pool, 16);
    host.events.clear();
    host.poolAnswer.reset();
    EXPECT_EQ(runner.Run("OnInternationalSpielerpools"), CommandOutcome::Cancelled);
    // A cancelled pool chooser ends the run after the chooser, and the editor never opens.
    EXPECT_EQ(host.events, std::vector<std::string>{"pool"});
}

// DatenGeaendert after each kind of command: "yes" marks whatever the result,
// also after a cancelled chooser; "on OK" only after OK; the others never.
TEST_F(CommandRunnerTest, DatenGeaendertFollowsTheTable) {
    LoadSomething();
    struct Case {
        const char* handler;
        std::optional<int> chooser;  // answer of the country chooser
        bool editorOk;
        CommandOutcome outcome;
        bool marked;
    } cases[] = {
        {"OnVereinsAuswahl", {}, true, CommandOutcome::Ok, true},
        {"OnVereinsAuswahl", {}, false, CommandOutcome::NotOk, true},
        {"OnVereinespielerManager", {}, true, CommandOutcome::Cancelled, true},
        {"OnVereinespielerManager", 2, false, CommandOutcome::NotOk, true},
        {"OnBesonderesSpielplne", 2, true, CommandOutcome::Ok, true},
        {"OnBesonderesSpielplne", 2, false, CommandOutcome::NotOk, false},
        {"OnBesonderesSpielplne", {}, true, CommandOutcome::Cancelled, false},
        {"OnBesonderesLigenzusammensetzung", 20, true, CommandOutcome::Ok, true},
        {"OnBesonderesLigenzusammensetzung", 20, false, CommandOutcome::NotOk, false},
        {"OnDrucken", 3, true, CommandOutcome::Ok, false},
        {"OnAppAbout", {}, true, CommandOutcome::Ok, false},
        {"OnHelpFinder", {}, true, CommandOutcome::Ok, false},
    };
    // Every case starts unmarked, so the flag afterwards comes from this run alone.
    for (const auto& c : cases) {
        App().DatenGeaendert = false;
        host.countryAnswer = c.chooser;
        editorOk = c.editorOk;
        host.events.clear();
        EXPECT_EQ(runner.Run(c.handler), c.outcome) << c.handler;
        EXPECT_EQ(App().DatenGeaendert, c.marked) << c.handler << " ok=" << c.editorOk;
        if (c.outcome == CommandOutcome::Cancelled) {
            // A cancelled chooser is the only host event, so no editor opened.
            EXPECT_EQ(host.events.size(), 1u) << "no dialog after a cancelled chooser";
        }
        EXPECT_TRUE(App().AnimationAktiv);
    }
}

TEST_F(CommandRunnerTest, OtherPlayersGetADefaultPlayerWhenEmpty) {
    LoadSomething();
    ASSERT_TRUE(Daten().SonstigeSpielerListe.empty());
    // With the list empty, the command adds one default player before the editor opens.
    EXPECT_EQ(runner.Run("OnInternationalSonstigespieler"), CommandOutcome::Ok);
    EXPECT_EQ(Daten().SonstigeSpielerListe.size(), 1u);
    // A second run finds the list filled and adds nothing.
    runner.Run("OnInternationalSonstigespieler");
    EXPECT_EQ(Daten().SonstigeSpielerListe.size(), 1u);
}

TEST_F(CommandRunnerTest, UnregisteredAndRunOnceEntriesAreDisabled) {
    // A runner with nothing registered disables every command and runs none, and unknown names are
    // disabled too.
    CommandRunner fresh(host);
    EXPECT_FALSE(fresh.IsEnabled("OnVereinsAuswahl"));
    EXPECT_EQ(fresh.Run("OnVereinsAuswahl"), CommandOutcome::Disabled);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(fresh.Run("NoSuchCommand"), CommandOutcome::Disabled);

    // The conversion stays available while it has not run through.
    bool converted = false;
    // The conversion handler returns converted: NotOk keeps it enabled, and after one Ok it is
    // disabled for good.
    fresh.Register("OnDateiV2dateneinlesen", [&](const CommandArgs&) { return converted; });
    EXPECT_EQ(fresh.Run("OnDateiV2dateneinlesen"), CommandOutcome::NotOk);
    EXPECT_TRUE(fresh.IsEnabled("OnDateiV2dateneinlesen"));
    converted = true;
    EXPECT_EQ(fresh.Run("OnDateiV2dateneinlesen"), CommandOutcome::Ok);
    EXPECT_FALSE(fresh.IsEnabled("OnDateiV2dateneinlesen"));
    EXPECT_EQ(fresh.Run("OnDateiV2dateneinlesen"), CommandOutcome::Disabled);
}

// The document's four Datei commands are registered; the save refuses an empty data set.
TEST_F(CommandRunnerTest, DocumentCommandsAreRegistered) {
    // RegisterDocCommands binds the document's commands to a fresh runner.
    CEDITORDoc doc;
    CommandRunner fresh(host);
    RegisterDocCommands(fresh, doc);
    EXPECT_TRUE(fresh.IsEnabled("OnLadenV3"));
    EXPECT_TRUE(fresh.IsEnabled("OnFileSave"));
    EXPECT_TRUE(fresh.IsRegistered("OnDateiReinitialisierung"));
    EXPECT_TRUE(fresh.IsRegistered("OnDateiV2dateneinlesen"));
    // Saving with nothing loaded is refused by the data-set guard with its error message, and
    // AnimationAktiv is on again afterwards.
    fresh.Run("OnFileSave");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Es ist kein VOLTARO 3-Datensatz geladen!");
    EXPECT_TRUE(App().AnimationAktiv);
}

}  // namespace
}  // namespace v3
