/*
 * Checks the platform layer under the records and editors. It covers conversion between UTF-8 and
 * code page 1252, and file replacement that either completes or leaves the old file. It also
 * covers copying, deleting and creating folders, German texts for system error reasons, and the
 * scripted user interface the other tests rely on. Files are written into temporary directories,
 * so no test depends on files already present.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "TestUtil.h"
#include "platform/FileOps.h"
#include "platform/Text1252.h"
#include "platform/UserInterface.h"

using namespace v3;
namespace fs = std::filesystem;

TEST(Text1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Byte 0 is left out; each of bytes 1 to 255 must come back unchanged after a trip through
    // UTF-8.
    for (int b = 1; b < 256; ++b) all += char(b);
    auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back.text.has_value());
    EXPECT_EQ(*back.text, all);
    EXPECT_EQ(Cp1252ToUtf8("\x80 M\xFCller \x9F"), "€ Müller Ÿ");
}

TEST(Text1252, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        std::string utf8;
        std::string bad;
    } cases[] = {
        {"Łódź", "Ł"},
        {"ok 😀", "😀"},
        {"\xC3", "\xEF\xBF\xBD"},            // cut sequence
        {"\xC0\xAF", "\xEF\xBF\xBD"},        // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},    // surrogate
    };
    // A refused conversion has no text and names the first character it could not convert; for
    // malformed UTF-8 it names one fixed replacement sequence rather than the raw bytes.
    for (const auto& c : cases) {
        auto r = Utf8ToCp1252(c.utf8);
        EXPECT_FALSE(r.text.has_value()) << c.utf8;
        EXPECT_EQ(r.badCharacter, c.bad) << c.utf8;
    }
    EXPECT_NE(RefusedCharacterMessage("Ł").find("Ł"), std::string::npos);
    // Cp converts a literal for use in expectations, and throws std::invalid_argument when a
    // character is refused.
    EXPECT_EQ(Cp("Türkei"), "T\xFCrkei");
    EXPECT_THROW(Cp("Łódź"), std::invalid_argument);
}

TEST(FileOps, AtomicFileReplacesWholeOrNothing) {
    v3test::TempDir dir;
    fs::path target = dir.path() / "f.sav";
    v3test::WriteBytes(target, "old");
    {
        AtomicFile f;
        ASSERT_TRUE(f.Open(target));
        ASSERT_TRUE(f.Write("new", 3));
        EXPECT_EQ(v3test::ReadBytes(target), "old");  // untouched until committed
    }  // destroyed without Commit
    EXPECT_EQ(v3test::ReadBytes(target), "old");
    // Exactly one entry remains in the folder, so the abandoned write left no temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);

    AtomicFile f;
    ASSERT_TRUE(f.Open(target));
    ASSERT_TRUE(f.Write("new", 3));
    EXPECT_TRUE(f.Commit());
    EXPECT_EQ(v3test::ReadBytes(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
    // Committing a file that was never opened fails.
    EXPECT_FALSE(AtomicFile().Commit());
}

TEST(FileOps, CopyDeleteAndFolders) {
    v3test::TempDir dir;
    fs::path a = dir.path() / "a", b = dir.path() / "b";
    v3test::WriteBytes(a, "A");
    v3test::WriteBytes(b, "B");
    // The target is made read-only, yet CopyReplacing still replaces it.
    fs::permissions(b, fs::perms::owner_read);
    EXPECT_TRUE(CopyReplacing(a, b));
    EXPECT_EQ(v3test::ReadBytes(b), "A");
    std::string error;
    // A failed copy fills the error text and leaves the target's earlier contents in place.
    EXPECT_FALSE(CopyReplacing(dir.path() / "missing", b, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(v3test::ReadBytes(b), "A");

    EXPECT_TRUE(CreateFolders(dir.path() / "x" / "y" / "z"));
    // Creating folders that already exist counts as success.
    EXPECT_TRUE(CreateFolders(dir.path() / "x" / "y"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "x" / "y" / "z"));
    EXPECT_FALSE(CreateFolders(a / "sub"));  // a is a file

    // Deleting works on a read-only file as well.
    fs::permissions(a, fs::perms::owner_read);
    EXPECT_TRUE(DeleteFile(a));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(DeleteFile(a));  // a missing file counts as deleted
}

// The system's reasons appear inside German messages: they are German too,
// whatever the locale, both from errno and from the file system's errors.
TEST(FileOps, SystemReasonsAreGerman) {
    EXPECT_EQ(ReasonText(ENOENT), "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(ReasonText(EACCES), "Keine Berechtigung");
    EXPECT_EQ(ReasonText(ENOSPC), "Kein Platz mehr auf dem Datentr\xC3\xA4ger");
    EXPECT_EQ(ReasonText(EROFS), "Das Dateisystem ist schreibgesch\xC3\xBCtzt");
    // An errno without a German text yields Systemfehler followed by the number.
    EXPECT_EQ(ReasonText(12345), "Systemfehler 12345");
    EXPECT_EQ(ReasonText(std::make_error_code(std::errc::not_a_directory)), "Kein Verzeichnis");

    v3test::TempDir dir;
    std::string error;
    std::string bytes;
    // The helpers' error text is the bare reason, with no path or surrounding wording.
    EXPECT_FALSE(ReadWholeFile(dir.path() / "fehlt", bytes, &error));
    EXPECT_EQ(error, "Datei oder Verzeichnis nicht gefunden");
    v3test::WriteBytes(dir.path() / "a", "A");
    EXPECT_FALSE(CreateFolders(dir.path() / "a" / "sub", &error));
    EXPECT_EQ(error, "Kein Verzeichnis");
}

TEST(UserInterface, ScriptedAnswersAndDefaults) {
    ScriptedUserInterface ui;
    ui.Answer(MsgResult::No);
    // A box with only OK answers Ok without taking the queued answer, which goes to the next
    // question; with nothing queued, the YesNoCancel question gets Yes.
    EXPECT_EQ(ui.MessageBox("Info", "C", MsgButtons::Ok, MsgIcon::Information), MsgResult::Ok);
    EXPECT_EQ(ui.MessageBox("Frage?", "C", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
    EXPECT_EQ(ui.MessageBox("Frage?", "C", MsgButtons::YesNoCancel, MsgIcon::Question), MsgResult::Yes);
    ASSERT_EQ(ui.messages.size(), 3u);
    // Every box is recorded together with the answer it got.
    EXPECT_EQ(ui.messages[1].answer, MsgResult::No);

    ui.ProgressOpen("Laden", 0, 20);
    ui.ProgressSetStep(8);
    ui.ProgressStepIt();
    ui.ProgressStepIt();
    ui.ProgressStepIt();  // past the end: starts over
    ui.ProgressSetPos(5);
    // With range 0 to 20 and step 8, the positions run 8, 16, then 24 passes 20 and becomes 4;
    // SetPos records 5 as given.
    EXPECT_EQ(ui.progressPositions, (std::vector<int>{8, 16, 4, 5}));
}
