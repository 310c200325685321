// Undo and redo of the menu's commands on the full demo: what a save writes
// after undo and redo, the change mark, the step names, the staged crests, the
// limit of kept steps and what clears the history.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "DemoFixture.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"
#include "shell/CommandRunner.h"
#include "shell/DocCommands.h"

namespace v3 {
namespace {

namespace fs = std::filesystem;

// Every file below a folder with its bytes, by path relative to it.
std::map<std::string, std::string> Dateien(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = v3test::ReadBytes(e.path());
    return out;
}

struct Host : ICommandHost {
    std::optional<int> land;
    void RepaintView() override {}
    void Wait(int) override {}
    std::optional<int> ChooseCountry(int) override { return land; }
    std::optional<int> ChoosePool() override { return std::nullopt; }
};

class UndoHistoryTest : public ::testing::Test {
protected:
    UndoHistoryTest() {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        doc.OnNewDocument();
        RegisterDocCommands(runner, doc);
        // "Vereine" renames the first club of the first country to `name`.
        runner.Register("OnVereinsAuswahl", [this](const CommandArgs&) {
            if (!name.empty()) Verein().Name(name);
            return true;
        });
    }
    CVerein& Verein() { return *Daten().AlleLaender[0]->VereinsListe()[0]; }
    void Umbenennen(const std::string& neu) {
        name = neu;
        ASSERT_EQ(runner.Run("OnVereinsAuswahl"), CommandOutcome::Ok);
    }
    // Saves as the menu does; the bytes of DATA.V3 after it.
    std::map<std::string, std::string> Speichern() {
        ui.Answer(MsgResult::No);  // no board pictures
        EXPECT_EQ(runner.Run("OnFileSave"), CommandOutcome::Ok);
        EXPECT_FALSE(App().DatenGeaendert);
        return Dateien(demo.path() / "DATA.V3");
    }
    bool Undo() { return runner.Run(kRueckgaengig) == CommandOutcome::Ok; }
    bool Redo() { return runner.Run(kWiederherstellen) == CommandOutcome::Ok; }

    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    CEDITORDoc doc;
    Host host;
    CommandRunner runner{host};
    std::string name;
};

TEST_F(UndoHistoryTest, SaveAfterUndoAndRedoWritesTheBytesOfThatMoment) {
    const auto geladen = Dateien(demo.path() / "DATA.V3");
    EXPECT_FALSE(runner.IsEnabled(kRueckgaengig));
    EXPECT_FALSE(runner.IsEnabled(kWiederherstellen));
    EXPECT_EQ(runner.Caption(kRueckgaengig),
              "&R\xC3\xBC"
              "ckg\xC3\xA4"
              "ngig");

    Umbenennen("Umbenannt");
    EXPECT_TRUE(App().DatenGeaendert);
    EXPECT_EQ(runner.Caption(kRueckgaengig),
              "&R\xC3\xBC"
              "ckg\xC3\xA4"
              "ngig: Vereine");
    // Undoing every step after the last save (here: the load) clears the mark.
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(App().DatenGeaendert);
    EXPECT_NE(Verein().Name(), "Umbenannt");
    EXPECT_EQ(runner.Caption(kWiederherstellen), "&Wiederherstellen: Vereine");
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(App().DatenGeaendert);
    EXPECT_EQ(Verein().Name(), "Umbenannt");

    const auto geaendert = Speichern();
    ASSERT_NE(geaendert, geladen);
    // A save keeps the history; the step undone leaves the data set changed.
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(App().DatenGeaendert);
    EXPECT_EQ(Speichern(), geladen);
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(App().DatenGeaendert);
    EXPECT_EQ(Speichern(), geaendert);
    for (const auto& m : ui.messages) EXPECT_EQ(m.icon, MsgIcon::Question) << m.text;
}

TEST_F(UndoHistoryTest, SixtyStepsKeepTheLastFiftyUndoneInOrder) {
    for (int i = 1; i <= 60; ++i) Umbenennen("Verein " + std::to_string(i));
    EXPECT_EQ(runner.History().Schritte(), 50u);
    for (int i = 59; i >= 10; --i) {
        ASSERT_TRUE(Undo()) << i;
        EXPECT_EQ(Verein().Name(), "Verein " + std::to_string(i));
    }
    EXPECT_FALSE(runner.IsEnabled(kRueckgaengig));
    EXPECT_EQ(runner.History().WiederherstellbareSchritte(), 50u);
    // The oldest step left is the eleventh: the data set stays changed.
    EXPECT_TRUE(App().DatenGeaendert);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Verein().Name(), "Verein 11");
    // A new step after an undo drops what could be redone.
    Umbenennen("Neu");
    EXPECT_FALSE(runner.IsEnabled(kWiederherstellen));
}

TEST_F(UndoHistoryTest, StepsAreNamedByEntryAndCountryAndOnlyChangesCount) {
    // A command that changed nothing is no step.
    name.clear();
    ASSERT_EQ(runner.Run("OnVereinsAuswahl"), CommandOutcome::Ok);
    EXPECT_FALSE(runner.IsEnabled(kRueckgaengig));

    host.land = 1;
    runner.Register("OnNationalAlphabetischespielerliste", [this](const CommandArgs& a) {
        return Daten().AlleLaender[size_t(a.land)]->VereinsListe()[0]->Name("Andersrum");
    });
    ASSERT_EQ(runner.Run("OnNationalAlphabetischespielerliste"), CommandOutcome::Ok);
    EXPECT_EQ(runner.History().RueckgaengigName(),
              "Spielerliste gesamt \xE2\x80\x93 " + Cp1252ToUtf8(App().Laendername[1]));
}

TEST_F(UndoHistoryTest, StagedCrestsBelongToTheStep) {
    const fs::path ordner = demo.path() / "DATA.V3" / "Wappen";
    const fs::path temp = ordner / "TempTest.bmp";
    runner.Register("OnVereinsAuswahl", [&](const CommandArgs&) {
        v3test::WriteBytes(temp, "neues Wappen");
        Daten().GeaenderteWappen.push_back("Test.bmp");
        return true;
    });
    ASSERT_EQ(runner.Run("OnVereinsAuswahl"), CommandOutcome::Ok);
    ASSERT_TRUE(Undo());
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(Daten().GeaenderteWappen.empty());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(v3test::ReadBytes(temp), "neues Wappen");
    EXPECT_EQ(Daten().GeaenderteWappen, std::vector<std::string>{"Test.bmp"});
}

TEST_F(UndoHistoryTest, ReloadAndReinitialisationClearTheHistory) {
    for (auto [befehl, ja] :
         {std::pair{"OnLadenV3", MsgResult::Yes}, {"OnDateiReinitialisierung", MsgResult::Ok}}) {
        Umbenennen("Umbenannt");
        ASSERT_TRUE(runner.IsEnabled(kRueckgaengig));
        ui.Answer(ja);
        runner.Run(befehl);
        EXPECT_FALSE(runner.IsEnabled(kRueckgaengig)) << befehl;
        EXPECT_FALSE(runner.IsEnabled(kWiederherstellen)) << befehl;
    }
}

}  // namespace
}  // namespace v3
