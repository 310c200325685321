// v3tool check, search, find and print on the full demo installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "Commands.h"
#include "DemoDataSet.h"
#include "PdfText.h"
#include "TestUtil.h"
#include "check/core/ClubSheet.h"
#include "base/AppState.h"
#include "dataset/EditorDoc.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace fs = std::filesystem;
using namespace v3;
using Lines = std::vector<std::string>;

namespace {

// Splits at '\n' only. A final newline adds no empty line, but an inner blank line gives "", so
// "a\n\nb\n" yields {"a", "", "b"}.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The text after the last ", " of a result line: the name the line is about.
std::string NamePart(const std::string& line) { return line.substr(line.rfind(", ") + 2); }

// One installation serves the whole suite. The tests run commands on it and write their PDFs
// beside it in dir_.
class CheckTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // In RAM where the system has it: the installation is thousands of files.
        std::error_code ec;
        // Uses /dev/shm when it exists, and the system temp folder otherwise. The error_code keeps
        // is_directory from throwing.
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "v3check.XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the string's own buffer, so afterwards pattern names
        // the created folder. A failed ASSERT here only leaves this function, and ok_ stays false.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        std::string error;
        // The result and its message are kept in statics, so SetUp can fail every test with the
        // error.
        ok_ = demo::WriteDemoInstallation(install(), demo::kDefaultDemoSeed, &error);
        error_ = error;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void SetUp() override { ASSERT_TRUE(ok_) << error_; }

    // The installation lives in the subfolder inst, so the PDFs written into dir_ stay outside it.
    static fs::path install() { return dir_ / "inst"; }

    // Runs a command; its standard output goes into *out.
    static int Run(const Lines& argv, std::string* out = nullptr) {
        // The exit code is what the tests check. As they expect it: 0 for success, 1 for no hit or
        // a missing folder or club, 2 for a wrong command line.
        testing::internal::CaptureStdout();
        const int rc = v3tool::Run(argv);
        const std::string text = testing::internal::GetCapturedStdout();
        if (out) *out = text;
        return rc;
    }

    static inline fs::path dir_;
    static inline bool ok_ = false;
    static inline std::string error_;
};

// check prints each pair as three lines: two lines ending in the same name after their last ", ",
// then a blank line. A size divisible by 3 rules out a stray line.
TEST_F(CheckTool, CheckPrintsEveryPairFollowedByABlankLine) {
    std::string out;
    ASSERT_EQ(Run({"check", install().string()}, &out), 0);
    const Lines lines = SplitLines(out);
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines.size() % 3, 0u);
    for (size_t i = 0; i < lines.size(); i += 3) {
        EXPECT_FALSE(lines[i].empty());
        EXPECT_EQ(NamePart(lines[i]), NamePart(lines[i + 1])) << lines[i] << " / " << lines[i + 1];
        EXPECT_EQ(lines[i + 2], "");
    }
    // With no folder the exit code is 2; with a folder that does not exist it is 1.
    EXPECT_EQ(Run({"check"}), 2);
    EXPECT_EQ(Run({"check", (dir_ / "nowhere").string()}), 1);
}

TEST_F(CheckTool, SearchFindsBothOfAPairByTheirNames) {
    std::string out;
    ASSERT_EQ(Run({"check", install().string()}, &out), 0);
    const Lines pairs = SplitLines(out);
    // A pair of persons with one first and one last name.
    size_t i = 0;
    // Steps pair by pair until the name part of a pair's first line holds exactly one blank. "...,
    // Hans Meier" qualifies; "..., Karl Heinz Meier" does not.
    while (i < pairs.size() && std::count(pairs[i].begin() + long(pairs[i].rfind(", ")) + 2, pairs[i].end(), ' ') != 1)
        i += 3;
    ASSERT_LT(i, pairs.size());
    const std::string name = NamePart(pairs[i]);
    // Splits at the last blank: "Hans Meier" gives vorname "Hans" and nachname "Meier".
    const std::string vorname = name.substr(0, name.rfind(' ')), nachname = name.substr(name.rfind(' ') + 1);

    // The last name goes in with two leading blanks, and both lines of the pair must still be
    // found.
    ASSERT_EQ(Run({"search", install().string(), "--vorname", vorname, "--nachname", "  " + nachname}, &out), 0);
    const Lines hits = SplitLines(out);
    ASSERT_GE(hits.size(), 2u);
    for (const std::string& hit : hits) EXPECT_EQ(NamePart(hit), name);
    // With both names the country leads each line; the pair's lines follow it.
    for (size_t k : {i, i + 1})
        EXPECT_TRUE(std::any_of(hits.begin(), hits.end(),
                                [&](const std::string& h) { return h.ends_with(", " + pairs[k]); }))
            << pairs[k];

    // The last name alone must match at least as many lines as both names together.
    ASSERT_EQ(Run({"search", install().string(), "--nachname", nachname}, &out), 0);
    EXPECT_GE(SplitLines(out).size(), hits.size());
    // No hit gives exit 1 and no output at all. A search without names, or an option without its
    // value, gives 2.
    EXPECT_EQ(Run({"search", install().string(), "--nachname", "Niemandsname"}, &out), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Run({"search", install().string()}), 2);
    EXPECT_EQ(Run({"search", install().string(), "--vorname"}), 2);
}

// find: one hit a line (kind, name, where), a kind filter, and the refusals.
TEST_F(CheckTool, FindListsTheHitsOfEveryKindOrOne) {
    std::string out;
    // Each hit line is "Verein\t<name>\t<where>": two tabs, three fields.
    ASSERT_EQ(Run({"find", install().string(), "e", "--art", "verein"}, &out), 0);
    const Lines vereine = SplitLines(out);
    ASSERT_GE(vereine.size(), 2u);
    for (const std::string& l : vereine) {
        EXPECT_TRUE(l.starts_with("Verein\t")) << l;
        EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 2) << l;
    }
    // The club found again by its name typed in capitals and its words reversed.
    const std::string name = vereine[0].substr(7, vereine[0].find('\t', 7) - 7);
    std::string gesucht;
    for (size_t a = 0, e; a < name.size(); a = e + 1) {
        e = std::min(name.find(' ', a), name.size());
        gesucht = name.substr(a, e - a) + " " + gesucht;
    }
    // The cast to unsigned char keeps bytes above 127 valid for toupper.
    std::transform(gesucht.begin(), gesucht.end(), gesucht.begin(),
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    ASSERT_EQ(Run({"find", install().string(), gesucht}, &out), 0) << gesucht;
    // The first club's line must come back whole.
    EXPECT_NE(out.find(vereine[0] + "\n"), std::string::npos) << gesucht << "\n" << out;

    EXPECT_EQ(Run({"find", install().string(), "qqqxz"}, &out), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Run({"find", install().string(), "M\xC3\xBCller \xE4\xB8\x80"}, &out), 1);
    // An unknown kind or a missing query gives 2; a missing folder gives 1.
    EXPECT_EQ(Run({"find", install().string(), "a", "--art", "spielerin"}), 2);
    EXPECT_EQ(Run({"find", install().string()}), 2);
    EXPECT_EQ(Run({"find", (dir_ / "nowhere").string(), "a"}), 1);
}

TEST_F(CheckTool, PrintWritesOneClubSheetAPage) {
    // The clubs of country 0 as the installation holds them.
    Lines clubs;
    {
        // The block ends this state before print runs, so the command loads the installation on
        // its own.
        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        state->installDir = install();
        CEDITORDoc doc;
        doc.ClearBonusLandGlobals();
        ASSERT_TRUE(doc.LadenV3Localized());
        for (const auto& v : Daten().AlleLaender[0]->VereinsListe()) clubs.push_back(v->Name());
    }
    ASSERT_GE(clubs.size(), 3u);
    const fs::path pdf = dir_ / "alle.pdf";
    ASSERT_EQ(Run({"print", install().string(), "--land", "0", "--pdf", pdf.string()}), 0);
    const auto pages = v3test::PdfPages(v3test::ReadBytes(pdf));
    // One page per club of country 0.
    ASSERT_EQ(pages.size(), clubs.size());
    // The first page is the first club's sheet: its name in the title font at
    // the title's place, the block headings, and a squad.
    const auto& first = pages[0];
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].text, clubs[0]);
    EXPECT_EQ(first[0].font, "F2");
    // The conversion treats kSheetLeft as 254 units to the inch, with 72 points to the inch. For
    // example, 127 units would be 36 points.
    EXPECT_NEAR(first[0].x, kSheetLeft * 72.0 / 254.0, 0.01);
    Lines texts;
    for (const auto& t : first) texts.push_back(t.text);
    for (const char* heading : {"Allgemeine Daten", "Trainer", "Manager", "Stadion", "Spieler", "Rnr."})
        EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with(" Millionen"); }),
              texts.end());

    // Named clubs print in the country's order, whatever the order named.
    const fs::path two = dir_ / "zwei.pdf";
    // The club names are held in code page 1252 and are converted to UTF-8 for the command line.
    ASSERT_EQ(Run({"print", install().string(), "--land", "0", "--verein", Cp1252ToUtf8(clubs[2]), "--verein",
                   Cp1252ToUtf8(clubs[0]), "--pdf", two.string()}),
              0);
    const auto named = v3test::PdfPages(v3test::ReadBytes(two));
    ASSERT_EQ(named.size(), 2u);
    // The clubs are named in the order 2, 0, but they are printed in the order 0, 2.
    EXPECT_EQ(named[0][0].text, clubs[0]);
    EXPECT_EQ(named[1][0].text, clubs[2]);

    // An unknown club gives 1. Country 38 and a missing --pdf give 2.
    EXPECT_EQ(Run({"print", install().string(), "--land", "0", "--verein", "Kein Verein", "--pdf", two.string()}), 1);
    EXPECT_EQ(Run({"print", install().string(), "--land", "38", "--pdf", two.string()}), 2);
    EXPECT_EQ(Run({"print", install().string(), "--land", "0"}), 2);
}

}  // namespace
