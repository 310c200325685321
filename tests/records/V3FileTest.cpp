/*
 * Tests for the record file, a line format with CR LF line ends in which values are grouped in
 * named sections between %SECT%name and %ENDSECT%name lines. When writing, every value except the
 * file ID needs an open section, and Close writes the end markers still open. When reading,
 * FindSection opens a section, each Get call consumes one line, and EndSection leaves the section.
 * The fixture gives each test a scoped application state, a scripted user interface that collects
 * messages, and a temporary folder. PlainReader restates the reading rules the straightforward
 * way, and a randomized test compares the record file against it.
 */
#include "records/V3File.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "TestUtil.h"
#include "base/AppState.h"
#include "records/Datum.h"

using namespace v3;
using v3test::ReadBytes;
using v3test::TempDir;
using v3test::WriteBytes;

namespace {

// By declaration order, state is built first and destroyed last. SetUp hands it ui, so every
// message a test causes is collected there.
class V3FileTest : public ::testing::Test {
protected:
    void SetUp() override { state->SetUserInterface(&ui); }

    // Opens a file with the given bytes for reading.
    void OpenWith(CV3File& f, const std::string& bytes) {
        // The bytes are written raw, so LF-only, lone CR or damaged line ends reach the reader
        // exactly as given.
        WriteBytes(dir.path() / "in.sav", bytes);
        ASSERT_NE(f.Open(dir.File("in.sav"), CV3File::modeRead), 0);
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
    TempDir dir;
};

// Covers each kind of value: the file ID written outside any section, two nested sections with the
// same name, a negative int, a large long, an empty string, a padded string with a non-ASCII byte,
// and a date.
TEST_F(V3FileTest, WritesExactBytesAndReadsThemBack) {
    CDatum date;
    date.Init(7, 3, 1975, 0, 0, 0);
    {
        CV3File f;
        ASSERT_NE(f.Open(dir.File("a.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
        f.SeekToBegin();
        EXPECT_TRUE(f.PutID(kFileID));
        EXPECT_TRUE(f.NewSection("NATION"));
        EXPECT_TRUE(f.NewSection("NATION"));
        EXPECT_TRUE(f.PutInt(-5));
        EXPECT_TRUE(f.PutLng(2000000000));
        EXPECT_TRUE(f.PutStr(""));
        EXPECT_TRUE(f.PutStr("  M\xFCller  "));
        EXPECT_TRUE(f.PutDatum(date));
        EXPECT_TRUE(f.EndSection(1));
        EXPECT_TRUE(f.EndSection(1));
        EXPECT_TRUE(f.Close());
    }
    // Every line ends in CR LF, strings are written unchanged with their blanks, and the date is
    // written as dd.mm.yyyy.
    EXPECT_EQ(ReadBytes(dir.path() / "a.sav"),
              "17373592\r\n%SECT%NATION\r\n%SECT%NATION\r\n-5\r\n2000000000\r\n\r\n  M\xFCller  \r\n"
              "07.03.1975\r\n%ENDSECT%NATION\r\n%ENDSECT%NATION\r\n");

    CV3File f;
    ASSERT_NE(f.Open(dir.File("a.sav"), CV3File::modeRead), 0);
    int32_t id = 0;
    EXPECT_EQ(f.GetID(id), kFileID);
    // The two finds open the two NATION markers in file order, because each search starts at the
    // current reading position.
    EXPECT_TRUE(f.FindSection("NATION"));
    EXPECT_TRUE(f.FindSection("NATION"));
    int i = 0;
    uint32_t big = 0;
    std::string empty = "x", name;
    CDatum read;
    EXPECT_TRUE(f.GetInt(i));
    // The value written with PutLng is read back through GetULng; 2000000000 fits both types.
    EXPECT_TRUE(f.GetULng(big));
    EXPECT_TRUE(f.GetStr(empty));
    EXPECT_TRUE(f.GetStr(name));
    EXPECT_TRUE(f.GetDatum(read));
    EXPECT_EQ(i, -5);
    EXPECT_EQ(big, 2000000000u);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(name, "  M\xFCller  ");
    EXPECT_EQ(read.Text(), "07.03.1975");
    // Each EndSection consumes one end marker line; after both, the section stack is empty and no
    // message was shown.
    EXPECT_TRUE(f.EndSection(1));
    EXPECT_TRUE(f.EndSection(1));
    EXPECT_EQ(f.SectionStack().size(), 0u);
    EXPECT_TRUE(ui.messages.empty());
}

// Without an open section, PutInt, PutLng, PutStr and EndSection fail and write nothing. Only
// PutID goes through, so the file holds just 5.
TEST_F(V3FileTest, ValuesNeedAnOpenSection) {
    CV3File w;
    ASSERT_NE(w.Open(dir.File("b.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
    EXPECT_FALSE(w.PutInt(1));
    EXPECT_FALSE(w.PutLng(1));
    EXPECT_FALSE(w.PutStr("x"));
    EXPECT_FALSE(w.EndSection(1));
    EXPECT_TRUE(w.PutID(5));
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(ReadBytes(dir.path() / "b.sav"), "5\r\n");

    CV3File r;
    OpenWith(r, "1\n2\n");
    int i = 42;
    std::string s = "old";
    char arr[4] = "abc";
    // Refused reads leave different results: GetInt keeps 42, while both forms of GetStr clear
    // their target.
    EXPECT_FALSE(r.GetInt(i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(r.GetStr(s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(r.GetStr(arr, 3));
    EXPECT_STREQ(arr, "");
    int32_t id = 0;
    EXPECT_EQ(r.GetID(id), 1);  // nothing was consumed by the refused reads
}

// Close writes a %ENDSECT% line for each section still open, innermost first, and still reports
// success.
TEST_F(V3FileTest, CloseWritesEndMarkersInnermostFirst) {
    {
        CV3File f;
        ASSERT_NE(f.Open(dir.File("c.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
        f.NewSection("OUTER");
        f.NewSection("INNER");
        f.PutInt(1);
        EXPECT_TRUE(f.Close());
    }
    EXPECT_EQ(ReadBytes(dir.path() / "c.sav"),
              "%SECT%OUTER\r\n%SECT%INNER\r\n1\r\n%ENDSECT%INNER\r\n%ENDSECT%OUTER\r\n");
}

// The search runs from the reading position to the end, then once more from the start. A marker
// must equal %SECT% plus the name exactly, so lowercase nation and NATIONEN are passed over.
TEST_F(V3FileTest, FindSectionWrapsOnceAndMatchesExactNames) {
    CV3File f;
    OpenWith(f, "17373592\n%SECT%nation\n1\n%SECT%NATIONEN\n2\n%ENDSECT%NATIONEN\n%SECT%NATION\n3\n"
                "%ENDSECT%NATION\n%SECT%LATE\n4\n%ENDSECT%LATE\n");
    int v = 0;
    EXPECT_TRUE(f.FindSection("LATE"));
    EXPECT_TRUE(f.GetInt(v));
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(f.EndSection(1));
    // NATION stands before the reading position: found after wrapping, and
    // neither "nation" nor "NATIONEN" matches it.
    EXPECT_TRUE(f.FindSection("NATION"));
    EXPECT_TRUE(f.GetInt(v));
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(f.EndSection(1));

    // A failed search leaves no section open.
    EXPECT_FALSE(f.FindSection("ABSENT"));
    EXPECT_TRUE(f.SectionStack().empty());
    int32_t id = 0;
    EXPECT_EQ(f.GetID(id), kFileID);  // the reading position is back at the start
}

// Section A holds three values but the reader takes only one. EndSection then consumes the value 2
// instead of the end marker, and FindSection, scanning forward from there, still reaches B.
TEST_F(V3FileTest, ShortReaderIsBroughtBackInStepByNextFindSection) {
    CV3File f;
    OpenWith(f, "%SECT%A\n1\n2\n3\n%ENDSECT%A\n%SECT%B\n9\n%ENDSECT%B\n");
    int v = 0;
    ASSERT_TRUE(f.FindSection("A"));
    f.GetInt(v);
    EXPECT_TRUE(f.EndSection(1));  // consumes the value 2, not the marker
    ASSERT_TRUE(f.FindSection("B"));
    EXPECT_TRUE(f.GetInt(v));
    EXPECT_EQ(v, 9);
}

// The reading rules spelled out the plain way: the whole file converted as a
// text-mode read does (CR LF to LF), every section sought line by line from
// the reading position, then once more from the start. The record file finds
// its lines differently (an index of marker lines, the bytes as read); both
// must agree on every result.
class PlainReader {
public:
    // Drops each CR that is directly followed by LF and keeps any other CR. So CR CR LF becomes CR
    // LF, and a marker line ending that way keeps a CR and no longer matches.
    explicit PlainReader(const std::string& raw) {
        for (size_t i = 0; i < raw.size(); ++i)
            if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text_ += raw[i];
    }
    // Works like fgets: copies at most size - 1 bytes, stops after an LF, ends the text with a
    // NUL, and returns null once the text is used up. With size 1 it returns an empty string and
    // does not move.
    char* ReadString(char* buf, unsigned size) {
        buf[0] = '\0';
        // atEnd_ stays set until a seek or a search resets it, so every read after the last line
        // fails.
        if (atEnd_ || cursor_ >= text_.size()) return atEnd_ = true, nullptr;
        size_t n = 0;
        while (n + 1 < size && cursor_ < text_.size()) {
            buf[n++] = text_[cursor_];
            if (text_[cursor_++] == '\n') break;
        }
        buf[n] = '\0';
        if (cursor_ >= text_.size()) atEnd_ = true;
        return buf;
    }
    // The next line with its LF, or false at the end.
    bool Line(std::string& line) {
        if (atEnd_ || cursor_ >= text_.size()) return atEnd_ = true, false;
        const size_t lf = text_.find('\n', cursor_);
        // A last line without an LF runs to the end of the text.
        const size_t end = lf == std::string::npos ? text_.size() : lf + 1;
        line = text_.substr(cursor_, end - cursor_);
        cursor_ = end;
        if (cursor_ >= text_.size()) atEnd_ = true;
        return true;
    }
    // Makes at most two passes, and a search that fails ends with the position back at the start.
    // The LF is stripped before the compare but a CR in front of it is not, so %SECT%A ending in
    // CR CR LF does not match A.
    bool FindSection(const std::string& name) {
        for (int pass = 0; pass < 2; ++pass) {
            std::string line;
            while (Line(line)) {
                if (!line.empty() && line.back() == '\n') line.pop_back();
                if (line == "%SECT%" + name) return stack_.push_back(name), true;
            }
            cursor_ = 0, atEnd_ = false;
        }
        return false;
    }
    bool GetStr(std::string& value) {
        value.clear();
        std::string line;
        if (stack_.empty() || !Line(line)) return false;
        // Compared before the LF is stripped, so only a bare marker on the last line, with no line
        // end, closes the section and fails the read. The same marker followed by an LF is read as
        // an ordinary value.
        if (line == "%SECT%" || line == "%ENDSECT%") return EndSection(), false;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // The value ends at the first NUL, and the rest of its line is dropped.
        value = line.substr(0, line.find('\0'));
        return true;
    }
    // Leaves a section by consuming exactly one line, whatever that line holds.
    bool EndSection() {
        if (stack_.empty()) return false;
        stack_.pop_back();
        std::string ignored;
        Line(ignored);
        return true;
    }
    void SeekToBegin() { cursor_ = 0, atEnd_ = false; }
    size_t Depth() const { return stack_.size(); }

private:
    std::string text_;
    size_t cursor_ = 0;
    bool atEnd_ = false;
    std::vector<std::string> stack_;
};

TEST_F(V3FileTest, FindsSectionsAndLinesAsReadingLineByLine) {
    const std::string longLine(700, 'y');  // longer than the record file reads ahead
    const std::vector<std::string> lines = {"%SECT%A", "%SECT%B", "%SECT%AB", "%ENDSECT%A", "%SECT%",
                                            "%ENDSECT%", "12", "x%SECT%A", std::string("v\0w", 3), longLine};
    const std::vector<std::string> ends = {"\n", "\r\n", "\r\r\n", "\r"};
    const std::vector<std::string> names = {"A", "B", "AB", "C"};
    std::mt19937 rng(7);
    auto pick = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
    // Each round builds a file of 0 to 39 lines drawn from lines. Two lines in three end in LF,
    // the rest take any of the four ends, and one round in three adds a last line without an end.
    // The fixed seed makes every failure repeat.
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const size_t count = pick(40);
        for (size_t i = 0; i < count; ++i) bytes += lines[pick(lines.size())] + ends[pick(3) == 0 ? pick(4) : 0];
        if (pick(3) == 0) bytes += lines[pick(lines.size())];  // a last line without its end
        CV3File f;
        OpenWith(f, bytes);
        PlainReader plain(bytes);
        // After each random step, both readers must give the same result, the same text and the
        // same section depth. The default branch seeks both back to the start one time in four.
        for (int step = 0; step < 60; ++step) {
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            switch (pick(5)) {
                case 0: {
                    const std::string& name = names[pick(names.size())];
                    ASSERT_EQ(f.FindSection(name), plain.FindSection(name)) << where;
                    break;
                }
                case 1: {
                    std::string a = "-", b = "-";
                    ASSERT_EQ(f.GetStr(a), plain.GetStr(b)) << where;
                    ASSERT_EQ(a, b) << where;
                    break;
                }
                case 2: {
                    // A size of 1 to 6 stays inside both 8-byte buffers.
                    const unsigned size = unsigned(1 + pick(6));
                    char a[8], b[8];
                    const bool gotA = f.ReadString(a, size) != nullptr, gotB = plain.ReadString(b, size) != nullptr;
                    ASSERT_EQ(gotA, gotB) << where;
                    ASSERT_STREQ(a, b) << where;
                    break;
                }
                case 3:
                    ASSERT_EQ(f.EndSection(1), plain.EndSection()) << where;
                    break;
                default:
                    if (pick(4) == 0) f.SeekToBegin(), plain.SeekToBegin();
                    break;
            }
            ASSERT_EQ(f.SectionStack().size(), plain.Depth()) << where;
        }
    }
}

// Each line is written three times because every read consumes one line. GetInt takes optional
// blanks and a sign, then digits up to the first other character, and clamps to the int32 limits:
// 99999999999 gives 2147483647 and - 5 gives 0. GetByte keeps the low 8 bits of that int (300
// gives 44, -5 gives 251), and GetULng takes its bits as unsigned (-5 gives 4294967291).
TEST_F(V3FileTest, NumberConversions) {
    struct Case {
        const char* line;
        int asInt;
        uint8_t asByte;
        uint32_t asULng;
    };
    const Case cases[] = {
        {"12abc", 12, 12, 12},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
        {"-5", -5, 251, 4294967291u},
        {"  +7", 7, 7, 7},
        {"\t-0", 0, 0, 0},
        {"300", 300, 44, 300},
        {"-1", -1, 255, 4294967295u},
        {"99999999999", 2147483647, 255, 2147483647u},
        {"-99999999999", -2147483647 - 1, 0, 2147483648u},
        {"- 5", 0, 0, 0},
    };
    std::string text = "%SECT%N\n";
    for (const auto& c : cases) text += std::string(c.line) + "\n" + c.line + "\n" + c.line + "\n";
    CV3File f;
    OpenWith(f, text);
    ASSERT_TRUE(f.FindSection("N"));
    for (const auto& c : cases) {
        int i = 77;
        uint8_t b = 77;
        uint32_t u = 77;
        EXPECT_TRUE(f.GetInt(i));
        EXPECT_TRUE(f.GetByte(b));
        EXPECT_TRUE(f.GetULng(u));
        EXPECT_EQ(i, c.asInt) << c.line;
        EXPECT_EQ(b, c.asByte) << c.line;
        EXPECT_EQ(u, c.asULng) << c.line;
    }
}

// A length n copies at most n characters and writes NUL at index n, padding with NULs when the
// text is shorter. A length of 0 gives an empty string, and -1 copies as much as the array holds,
// keeping one byte for the NUL.
TEST_F(V3FileTest, CharacterArrayTargetFollowsTheLengthRule) {
    CV3File f;
    OpenWith(f, "%SECT%S\nBorussia\nBorussia\nBorussia\nab\n");
    ASSERT_TRUE(f.FindSection("S"));
    char five[6];
    std::memset(five, 'x', sizeof five);
    EXPECT_TRUE(f.GetStr(five, 5));
    EXPECT_EQ(std::string(five, 6), std::string("Borus\0", 6));

    char none[4] = "old";
    EXPECT_TRUE(f.GetStr(none, 0));
    EXPECT_STREQ(none, "");

    char small[5];
    EXPECT_TRUE(f.GetStr(small, -1));  // whole text, as far as the array holds it
    EXPECT_STREQ(small, "Boru");

    char padded[8];
    std::memset(padded, 'x', sizeof padded);
    EXPECT_TRUE(f.GetStr(padded, 6));
    EXPECT_EQ(std::string(padded, 7), std::string("ab\0\0\0\0\0", 7));
    EXPECT_EQ(padded[7], 'x');  // nothing beyond index length is touched
}

// EndSection consumes the first line after the marker even though it is a value. The second
// FindSection wraps back to A, so that value is read again.
TEST_F(V3FileTest, EndSectionWhileReadingConsumesExactlyOneLine) {
    CV3File f;
    OpenWith(f, "%SECT%A\nnot a marker\n5\n");
    ASSERT_TRUE(f.FindSection("A"));
    EXPECT_TRUE(f.EndSection(1));
    EXPECT_FALSE(f.EndSection(1));  // stack empty now
    ASSERT_TRUE(f.FindSection("A"));
    std::string s;
    ASSERT_TRUE(f.GetStr(s));
    EXPECT_EQ(s, "not a marker");
}

TEST_F(V3FileTest, LineEndsAndDamagedContent) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> values;  // read with GetStr after FindSection("S") until false
    };
    const std::string longLine(5000, 'L');
    // A lone CR stays in the value. A NUL ends the value and drops the rest of its line. A
    // 5000-byte line comes back whole, and the next line is still read in step.
    const Case cases[] = {
        {"LF only", "%SECT%S\na\nb\n", {"a", "b"}},
        {"CR LF", "%SECT%S\r\na\r\nb\r\n", {"a", "b"}},
        {"lone CR kept", "%SECT%S\r\na\rb\r\n", {"a\rb"}},
        {"no final line end", "%SECT%S\na\nlast", {"a", "last"}},
        {"value ends at NUL", std::string("%SECT%S\nab\0cd\nz\n", 16), {"ab", "z"}},
        {"long line kept whole, reader stays in step", "%SECT%S\n" + longLine + "\nz\n", {longLine, "z"}},
        {"bare end marker as last line", "%SECT%S\na\n%ENDSECT%", {"a"}},
        {"bare open marker as last line", "%SECT%S\na\n%SECT%", {"a"}},
    };
    for (const auto& c : cases) {
        CV3File f;
        OpenWith(f, c.bytes);
        ASSERT_TRUE(f.FindSection("S")) << c.name;
        std::vector<std::string> got;
        std::string s;
        while (f.GetStr(s)) got.push_back(s);
        EXPECT_EQ(got, c.values) << c.name;
        // The final failing GetStr leaves s empty.
        EXPECT_EQ(s, "") << c.name;
    }
}

// The bare end marker is the last line: GetInt fails without touching v and closes S.
TEST_F(V3FileTest, BareMarkerAsLastLineClosesTheSection) {
    CV3File f;
    OpenWith(f, "%SECT%S\n%ENDSECT%");
    ASSERT_TRUE(f.FindSection("S"));
    int v = 3;
    EXPECT_FALSE(f.GetInt(v));
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(f.SectionStack().empty());
}

// On an empty file, GetID returns 0 and leaves id at 9, the string form of ReadString returns 0
// and clears its target, and the buffer form returns null.
TEST_F(V3FileTest, EmptyFileAndEndOfData) {
    CV3File f;
    OpenWith(f, "");
    int32_t id = 9;
    EXPECT_EQ(f.GetID(id), 0);
    EXPECT_EQ(id, 9);
    EXPECT_FALSE(f.FindSection("S"));
    std::string line = "x";
    EXPECT_EQ(f.ReadString(line), 0);
    EXPECT_EQ(line, "");
    char buf[8];
    EXPECT_EQ(f.ReadString(buf, sizeof buf), nullptr);
    CDatum d;
    EXPECT_TRUE(f.GetDatum(d));  // a date line is never rejected: the empty line gives 0.1.1700
    EXPECT_EQ(d.Text(), "00.01.1700");
}

// Follows fgets: size 4 gives at most 3 bytes plus NUL and leaves buf[4] alone, and the LF stays
// in the text. Size 0 returns null without consuming anything, so xy is read next.
TEST_F(V3FileTest, ReadStringIntoBufferStaysInside) {
    CV3File f;
    OpenWith(f, "abcdefgh\nxy\n");
    char buf[5];
    std::memset(buf, 'x', sizeof buf);
    ASSERT_NE(f.ReadString(buf, 4), nullptr);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(buf[4], 'x');
    ASSERT_NE(f.ReadString(buf, 5), nullptr);
    EXPECT_STREQ(buf, "defg");
    ASSERT_NE(f.ReadString(buf, 5), nullptr);
    EXPECT_STREQ(buf, "h\n");
    EXPECT_EQ(f.ReadString(buf, 0), nullptr);
    ASSERT_NE(f.ReadString(buf, 5), nullptr);
    EXPECT_STREQ(buf, "xy\n");
    EXPECT_EQ(f.ReadString(buf, 5), nullptr);
}

// A failed open returns 0, fills e.reason when e is given, and leaves the file closed.
// modeReadWrite is refused and the file's contents stay as they were; a path into a missing folder
// fails too.
TEST_F(V3FileTest, OpenFailures) {
    CV3File f;
    FileException e;
    EXPECT_EQ(f.Open(dir.File("missing.sav"), CV3File::modeRead, &e), 0);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(e.reason.empty());
    WriteBytes(dir.path() / "rw.sav", "keep");
    EXPECT_EQ(f.Open(dir.File("rw.sav"), CV3File::modeReadWrite), 0);
    EXPECT_EQ(ReadBytes(dir.path() / "rw.sav"), "keep");
    EXPECT_EQ(f.Open(dir.File("nofolder/x.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
}

// Every write to old.sav fails, so each later call returns false. At Close the user gets one Stop
// message with the file name and reason, and old.sav keeps its bytes with no other file left in
// the folder.
TEST_F(V3FileTest, FailedWriteIsReportedOnceAndKeepsTheOldFile) {
    WriteBytes(dir.path() / "old.sav", "old contents\r\n");
    state->failWritesTo = [](const std::filesystem::path& p) { return p.filename() == "old.sav"; };
    CV3File f;
    ASSERT_NE(f.Open(dir.File("old.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
    EXPECT_FALSE(f.PutID(kFileID));
    EXPECT_FALSE(f.NewSection("A"));
    EXPECT_TRUE(f.SectionStack().empty());  // a failed marker is not pushed
    EXPECT_FALSE(f.Close());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Exception aufgetreten. Datei: " + dir.File("old.sav") + " Grund: ", 0), 0u)
        << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Stop);
    EXPECT_EQ(ReadBytes(dir.path() / "old.sav"), "old contents\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

// Each CR, LF or NUL inside a value is written as a blank: a\rb\nc\0d becomes a b c d, and x\r\n
// becomes x followed by two blanks. MendedLines counts values, not bytes, so it is 2 for four
// replaced bytes. The warning comes once, only at Close, with that count.
TEST_F(V3FileTest, LineEndOrNulInsideAValueIsWrittenAsABlankAndReported) {
    {
        CV3File w;
        ASSERT_NE(w.Open(dir.File("m.sav"), CV3File::modeWrite | CV3File::modeCreate), 0);
        EXPECT_TRUE(w.NewSection("S"));
        EXPECT_TRUE(w.PutStr(std::string("a\rb\nc\0d", 7)));
        EXPECT_TRUE(w.PutInt(42));
        EXPECT_EQ(PutStr(w, "x\r\n"), 1);  // the plain line writer as well
        EXPECT_TRUE(w.PutStr("after"));
        EXPECT_EQ(w.MendedLines(), 2);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(w.Close());
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Werte mit Zeilenumbruch oder Nullzeichen in der Datei " +
                                       dir.File("m.sav") +
                                       ": 2. Diese Zeichen wurden als Leerzeichen gespeichert.");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ReadBytes(dir.path() / "m.sav"), "%SECT%S\r\na b c d\r\n42\r\nx  \r\nafter\r\n%ENDSECT%S\r\n");

    CV3File r;
    ASSERT_NE(r.Open(dir.File("m.sav"), CV3File::modeRead), 0);
    ASSERT_TRUE(r.FindSection("S"));
    std::string mended, plain, after;
    int number = 0;
    EXPECT_TRUE(r.GetStr(mended));
    EXPECT_TRUE(r.GetInt(number));
    EXPECT_TRUE(r.GetStr(plain));
    EXPECT_TRUE(r.GetStr(after));
    EXPECT_EQ(mended, "a b c d");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(plain, "x  ");
    EXPECT_EQ(after, "after");
    EXPECT_TRUE(r.EndSection(1));
    // Each mended value took a single line, so EndSection consumed the end marker itself.
    EXPECT_FALSE(r.GetStr(after));  // nothing left over
}

// A stored path .\\DATA.V3\\name is taken relative to installDir with backslashes as separators.
// Its folder is matched to the existing data.v3 even though the case differs.
TEST_F(V3FileTest, StoredPathsAreMappedOntoTheInstallation) {
    state->installDir = dir.path();
    std::filesystem::create_directories(dir.path() / "data.v3");
    CV3File w;
    ASSERT_NE(w.Open(".\\DATA.V3\\Kleinig.sav", CV3File::modeWrite | CV3File::modeCreate), 0);
    w.PutID(kFileID);
    EXPECT_TRUE(w.Close());
    EXPECT_EQ(ReadBytes(dir.path() / "data.v3" / "Kleinig.sav"), "17373592\r\n");
}

// These free functions need no section. PutStr returns 1 for each line written, GetInt and GetLng
// parse the leading number (77x gives 77), and GetStr returns the line. At the end, GetStr(r, s)
// returns 0 and clears s.
TEST_F(V3FileTest, PlainLineFunctions) {
    {
        CV3File w;
        ASSERT_NE(w.Open(dir.File("plain.txt"), CV3File::modeWrite | CV3File::modeCreate), 0);
        EXPECT_EQ(PutStr(w, "-12"), 1);
        EXPECT_EQ(PutStr(w, "Name"), 1);
        EXPECT_EQ(PutStr(w, "77x"), 1);
        EXPECT_TRUE(w.Close());
    }
    CV3File r;
    ASSERT_NE(r.Open(dir.File("plain.txt"), CV3File::modeRead), 0);
    EXPECT_EQ(GetInt(r), -12);
    EXPECT_EQ(GetStr(r), "Name");
    EXPECT_EQ(GetLng(r), 77);
    std::string s = "x";
    EXPECT_EQ(GetStr(r, s), 0);
    EXPECT_EQ(s, "");

    // Unlike the record writer, a failed plain PutStr returns 0 and reports at once with its own
    // message, before any Close.
    state->failWritesTo = [](const std::filesystem::path&) { return true; };
    CV3File bad;
    ASSERT_NE(bad.Open(dir.File("bad.txt"), CV3File::modeWrite | CV3File::modeCreate), 0);
    EXPECT_EQ(PutStr(bad, "x"), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Eine FileException ist beim Schreiben der Datei " + dir.File("bad.txt") +
                                       " aufgetreten! Auf die Datei konnte nicht zugegriffen werden.");
}

}  // namespace
