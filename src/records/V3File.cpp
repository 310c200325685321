#include "records/V3File.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "base/AppState.h"
#include "base/Layout.h"
#include "platform/Text1252.h"
#include "records/Datum.h"
#include "records/RecordText.h"

namespace v3 {
namespace {

constexpr std::string_view kSect = "%SECT%";
constexpr std::string_view kEndSect = "%ENDSECT%";
constexpr size_t kMaxReason = 512;
// The write buffer goes to the file whenever it holds this much.
constexpr size_t kFlushBytes = size_t(1) << 20;

// The text of a line read by the plain line functions, ending at a NUL byte
// as the line buffer of a C string would.
std::string_view CutAtNul(std::string_view line) {
    const size_t nul = line.find('\0');
    return nul == std::string_view::npos ? line : line.substr(0, nul);
}

}  // namespace

int32_t ParseLeadingInt(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int64_t v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > int64_t(INT32_MAX) + 1) v = int64_t(INT32_MAX) + 1;  // held at the limit
    }
    if (negative) return v > INT32_MAX ? INT32_MIN : int32_t(-v);
    return v > INT32_MAX ? INT32_MAX : int32_t(v);
}

CV3File::CV3File() = default;

CV3File::~CV3File() {
    if (isOpen) Close();
}

int CV3File::Open(const std::string& fileName, unsigned openFlags, FileException* error) {
    if (isOpen) Close();
    content.clear();
    content.shrink_to_fit();
    contentHasNul_ = false;
    sections_.clear();
    indexed_ = false;
    used_ = 0;
    cursor = 0;
    atEnd_ = false;
    writeFailed_ = false;
    wroteLine_ = false;
    reported_ = false;
    mendedLines_ = 0;
    memFiles_ = nullptr;
    memData_.clear();
    outOfLineNoted_ = false;
    fileName_ = fileName;
    hostPath_ = HostOrAbsolutePath(fileName);
    auto fail = [&](const std::string& reason) {
        if (error) *error = {fileName, reason};
        return 0;
    };
    switch (openFlags & 3u) {
    case modeRead: {
        readMode = true;
        std::string raw, reason;
        if (const auto* mem = App().recordFilesInMemory; mem && mem->contains(hostPath_.string()))
            raw = mem->at(hostPath_.string());
        else if (!ReadWholeFile(hostPath_, raw, &reason))
            return fail(reason);
        // Kept as read: a CR LF pair is taken as one LF where lines are taken.
        content = std::move(raw);
        contentHasNul_ = std::memchr(content.data(), '\0', content.size()) != nullptr;
        break;
    }
    case modeWrite: {
        readMode = false;
        std::string reason;
        if ((memFiles_ = App().recordFilesInMemory) != nullptr) break;
        if (!out_.Open(hostPath_, &reason)) return fail(reason);
        break;
    }
    default:
        return fail("Lesen und Schreiben zugleich wird nicht unterstützt");
    }
    isOpen = true;
    return 1;
}

bool CV3File::Close() {
    bool ok = true;
    if (isOpen && !readMode && memFiles_) {
        // The image in memory: nothing to report, nothing on disk.
        if (!sectionStack.empty()) EndSection(-1);
        FlushBuffer();
        if (!writeFailed_) (*memFiles_)[hostPath_.string()] = std::move(memData_);
        memData_ = std::string();
        memFiles_ = nullptr;
    } else if (isOpen && !readMode) {
        if (!sectionStack.empty()) EndSection(-1);
        std::string reason;
        if (!writeFailed_ && !FlushBuffer() && !reported_) {
            reported_ = true;
            ReportException(WriteFailureReason());
        }
        if (writeFailed_) {
            out_.Discard();
            ok = false;
        } else if (!out_.Commit(&reason)) {
            ReportException(reason);
            ok = false;
        } else if (mendedLines_ > 0) {
            // Saved, but not as given: the caller can tell by MendedLines, the user by this.
            App().ui->MessageBox("Werte mit Zeilenumbruch oder Nullzeichen in der Datei " +
                                     Cp1252ToUtf8(fileName_) + ": " + std::to_string(mendedLines_) +
                                     ". Diese Zeichen wurden als Leerzeichen gespeichert.",
                                 kProgrammTitel, MsgButtons::Ok, MsgIcon::Warning);
        }
    }
    content.clear();
    content.shrink_to_fit();
    contentHasNul_ = false;
    sections_.clear();
    indexed_ = false;
    std::string().swap(buffer_);
    used_ = 0;
    cursor = 0;
    atEnd_ = false;
    isOpen = false;
    return ok;
}

void CV3File::Discard() {
    if (isOpen && !readMode) {
        used_ = 0;
        out_.Discard();
        writeFailed_ = true;  // nothing may be committed any more
        sectionStack.clear();
    }
    Close();
}

void CV3File::SeekToBegin() {
    cursor = 0;
    atEnd_ = false;
}

bool CV3File::AtStart() const { return readMode ? cursor == 0 && !atEnd_ : !wroteLine_; }

bool CV3File::NextLine(std::string_view& text, bool& hadEnd) {
    const size_t n = content.size();
    if (!isOpen || !readMode || atEnd_ || cursor >= n) {
        atEnd_ = true;
        return false;
    }
    const char* d = content.data();
    const void* lf = std::memchr(d + cursor, '\n', n - cursor);
    if (lf) {
        size_t end = size_t(static_cast<const char*>(lf) - d);
        hadEnd = true;
        const size_t next = end + 1;
        if (end > cursor && d[end - 1] == '\r') --end;  // CR LF is one line end
        text = std::string_view(d + cursor, end - cursor);
        cursor = next;
    } else {
        hadEnd = false;
        text = std::string_view(d + cursor, n - cursor);
        cursor = n;
    }
    if (cursor >= n) atEnd_ = true;
    return true;
}

char* CV3File::ReadString(char* buf, unsigned size) {
    if (size == 0 || !buf) return nullptr;
    buf[0] = '\0';
    if (!isOpen || !readMode || atEnd_ || cursor >= content.size()) {
        atEnd_ = true;
        return nullptr;
    }
    size_t n = 0;
    const size_t total = content.size();
    while (n + 1 < size && cursor < total) {
        char c = content[cursor++];
        if (c == '\r' && cursor < total && content[cursor] == '\n') c = content[cursor++];  // CR LF arrives as LF
        buf[n++] = c;
        if (c == '\n') break;
    }
    buf[n] = '\0';
    if (cursor >= content.size()) atEnd_ = true;
    return buf;
}

int CV3File::ReadString(std::string& line) {
    line.clear();
    std::string_view text;
    bool hadEnd = false;
    if (!NextLine(text, hadEnd)) return 0;
    line.assign(text);
    return 1;
}

void CV3File::NoteOutOfLine(std::string_view name, size_t lineStart, bool zuWenig) {
    if (outOfLineNoted_) return;
    outOfLineNoted_ = true;
    const size_t upTo = std::min(lineStart, content.size());
    LeseAbweichung a;
    a.datei = fileName_;
    a.zeile = int(std::count(content.begin(), content.begin() + std::ptrdiff_t(upTo), '\n')) + 1;
    a.abschnitt = std::string(name);
    a.zuWenig = zuWenig;
    App().leseAbweichungen.push_back(std::move(a));
}

std::string AbweichungsText(const LeseAbweichung& a) {
    return "Im Abschnitt " + Cp1252ToUtf8(a.abschnitt) +
           (a.zuWenig ? " fehlt eine Zeile" : " steht eine Zeile zu viel") + " (bemerkt in Zeile " +
           std::to_string(a.zeile) + ").";
}

void CV3File::ReportException(const std::string& reason) const {
    std::string r = reason.size() > kMaxReason ? reason.substr(0, kMaxReason) : reason;
    App().ui->MessageBox("Exception aufgetreten. Datei: " + Cp1252ToUtf8(fileName_) + " Grund: " + r,
                         kProgrammTitel, MsgButtons::Ok, MsgIcon::Stop);
}

bool CV3File::FlushBuffer() {
    if (used_ == 0) return true;
    if (memFiles_) {
        memData_.append(buffer_.data(), used_);
        used_ = 0;
        return true;
    }
    const bool ok = out_.Write(buffer_.data(), used_);
    used_ = 0;
    if (!ok) writeFailed_ = true;
    return ok;
}

bool CV3File::WriteLineQuiet(std::string_view text) { return WriteParts(text, {}); }

bool CV3File::WriteParts(std::string_view first, std::string_view second) {
    if (!isOpen || readMode || writeFailed_) return false;
    const auto& fault = App().failWritesTo;
    if (fault && !memFiles_ && fault(hostPath_)) {
        writeFailed_ = true;
        return false;
    }
    const size_t length = first.size() + second.size();
    if (buffer_.size() - used_ < length + 2) buffer_.resize(std::max(buffer_.size() * 2, used_ + length + 2));
    char* out = buffer_.data() + used_;
    // A line end or NUL inside the value would end its line early and shift
    // every later value of the file: such a character is written as a blank.
    bool mended = false;
    for (const std::string_view part : {first, second}) {
        for (char c : part) {
            if (c == '\r' || c == '\n' || c == '\0') {
                c = ' ';
                mended = true;
            }
            *out++ = c;
        }
    }
    *out++ = '\r';
    *out = '\n';
    used_ += length + 2;
    if (mended) ++mendedLines_;
    if (used_ >= kFlushBytes && !FlushBuffer()) return false;
    wroteLine_ = true;
    return true;
}

std::string CV3File::WriteFailureReason() const {
    return !isOpen ? "Datei nicht geöffnet"
           : readMode ? "Datei nur zum Lesen geöffnet"
           : !out_.LastError().empty() ? out_.LastError()
                                       : "Schreibfehler (Datenträger voll?)";
}

bool CV3File::WriteLine(std::string_view text) { return WriteLineOf(text, {}); }

bool CV3File::WriteLineOf(std::string_view first, std::string_view second) {
    if (WriteParts(first, second)) return true;
    // A file that failed once is reported once, not for every following line.
    if (reported_) return false;
    reported_ = true;
    ReportException(WriteFailureReason());
    return false;
}

bool CV3File::NewSection(const std::string& name) {
    if (!WriteLineOf(kSect, name)) return false;
    sectionStack.push_back(name);
    return true;
}

bool CV3File::EndSection(int count) {
    if (sectionStack.empty() && count != -1) return false;
    bool ok = true;
    for (int closed = 0; !sectionStack.empty() && (count == -1 || closed < count); ++closed) {
        std::string name = std::move(sectionStack.back());
        sectionStack.pop_back();
        if (readMode) {
            std::string_view line;
            bool hadEnd = false;
            const size_t start = cursor;
            // Taken to be the end marker whatever it holds; a line that is not
            // this section's end marker shows a section with a line too many.
            if (NextLine(line, hadEnd) &&
                (line.substr(0, kEndSect.size()) != kEndSect || line.substr(kEndSect.size()) != name))
                NoteOutOfLine(name, start, false);
        } else if (!WriteLineOf(kEndSect, name)) {
            ok = false;
        }
    }
    return ok;
}

void CV3File::IndexSections() {
    indexed_ = true;
    sections_.clear();
    // '%' is rare in values: only the places where it starts a line are looked at.
    const char* d = content.data();
    const size_t n = content.size();
    size_t pos = 0;
    while (pos < n) {
        const void* hit = std::memchr(d + pos, '%', n - pos);
        if (!hit) break;
        const size_t at = size_t(static_cast<const char*>(hit) - d);
        pos = at + 1;
        if ((at > 0 && d[at - 1] != '\n') || std::string_view(d + at, n - at).substr(0, kSect.size()) != kSect)
            continue;
        const void* lf = std::memchr(d + at, '\n', n - at);
        size_t end = lf ? size_t(static_cast<const char*>(lf) - d) : n;
        pos = lf ? end + 1 : n;
        const size_t nameAt = at + kSect.size();
        if (lf && end > nameAt && d[end - 1] == '\r') --end;
        sections_.push_back({std::string_view(d + nameAt, end - nameAt), at, pos});
    }
    // Marks of one name keep their file order.
    std::stable_sort(sections_.begin(), sections_.end(),
                     [](const SectionMark& a, const SectionMark& b) { return a.name < b.name; });
}

namespace {

bool IsMarkerOf(std::string_view line, std::string_view name) {
    return line.size() == kSect.size() + name.size() && line.substr(0, kSect.size()) == kSect &&
           line.substr(kSect.size()) == name;
}

// How far FindSection reads ahead line by line before it asks the index: a
// reader in step finds its section on the next line or close to it.
constexpr size_t kNearbyBytes = 512;

}  // namespace

int CV3File::FindSectionNearby(std::string_view name) {
    const size_t n = content.size();
    if (atEnd_ || cursor >= n) return -1;
    const char* d = content.data();
    size_t pos = cursor;
    const size_t limit = std::min(n, cursor + kNearbyBytes);
    while (pos < limit) {
        const void* lf = std::memchr(d + pos, '\n', limit - pos);
        if (!lf && limit < n) return -1;  // the line goes on beyond what is looked at here
        size_t end = lf ? size_t(static_cast<const char*>(lf) - d) : n;
        const size_t next = lf ? end + 1 : n;
        if (lf && end > pos && d[end - 1] == '\r') --end;
        if (IsMarkerOf(std::string_view(d + pos, end - pos), name)) {
            cursor = next;
            atEnd_ = cursor >= n;
            sectionStack.emplace_back(name);
            return 1;
        }
        pos = next;
    }
    return pos >= n ? 0 : -1;
}

// Finds the first line "%SECT%" + name from the read position on, else from
// the start of the file, as reading line by line would. Beyond the next few
// lines it asks the index of marker lines, so that a file is looked at once
// however many sections are sought in it, present or not.
bool CV3File::FindSection(const std::string& name) {
    if (!isOpen || !readMode) {
        SeekToBegin();
        return false;
    }
    const std::string_view wanted(name);
    const size_t size = content.size();
    size_t from = cursor;
    bool fromHere = !atEnd_ && cursor < size;
    if (fromHere && cursor > 0 && content[cursor - 1] != '\n') {
        // A short ReadString left the position inside a line: its rest is read as a line.
        const size_t lf = content.find('\n', cursor);
        size_t end = lf == std::string::npos ? size : lf;
        from = lf == std::string::npos ? size : lf + 1;
        if (lf != std::string::npos && end > cursor && content[end - 1] == '\r') --end;
        if (IsMarkerOf(std::string_view(content.data() + cursor, end - cursor), wanted)) {
            cursor = from;
            atEnd_ = cursor >= size;
            sectionStack.push_back(name);
            return true;
        }
        cursor = from;
        atEnd_ = cursor >= size;
        fromHere = !atEnd_;
    }
    // Inside an open section the next section of a record stands on the next
    // line; lines skipped to reach it are lines its section has too many.
    const size_t start = cursor;
    const bool nested = !sectionStack.empty() && fromHere;
    auto inStep = [&] {
        if (nested) {
            const size_t marker = cursor >= 2 ? content.rfind('\n', cursor - 2) : std::string::npos;
            const size_t begin = marker == std::string::npos ? 0 : marker + 1;
            if (begin != start) NoteOutOfLine(sectionStack[sectionStack.size() - 2], start, false);
        }
        return true;
    };
    if (fromHere && FindSectionNearby(wanted) == 1) return inStep();

    if (!indexed_) IndexSections();
    auto enter = [&](size_t next) {
        cursor = next;
        atEnd_ = cursor >= size;
        sectionStack.push_back(name);
        return inStep();
    };
    const auto [first, last] =
        std::equal_range(sections_.begin(), sections_.end(), SectionMark{wanted},
                         [](const SectionMark& a, const SectionMark& b) { return a.name < b.name; });
    if (fromHere) {
        const auto it = std::lower_bound(first, last, from,
                                         [](const SectionMark& m, size_t at) { return m.begin < at; });
        if (it != last) return enter(it->next);
    }
    if (first != last) return enter(first->next);
    SeekToBegin();
    return false;
}

bool CV3File::ReadValue(std::string_view& text) {
    if (sectionStack.empty()) return false;
    bool hadEnd = false;
    const size_t start = cursor;
    if (!NextLine(text, hadEnd)) return false;
    // A marker line read as a value: the section ended before its record did.
    if (text.substr(0, kEndSect.size()) == kEndSect || text.substr(0, kSect.size()) == kSect)
        NoteOutOfLine(sectionStack.back(), start, true);
    // A bare marker without its line end can only be the file's last line.
    if (!hadEnd && (text == kSect || text == kEndSect)) {
        EndSection(1);
        return false;
    }
    // Only the line end is dropped: a last line without LF keeps its last character.
    if (contentHasNul_) text = CutAtNul(text);
    return true;
}

bool CV3File::GetInt(int& value) {
    std::string_view t;
    if (!ReadValue(t)) return false;
    value = ParseLeadingInt(t);
    return true;
}

bool CV3File::GetByte(uint8_t& value) {
    std::string_view t;
    if (!ReadValue(t)) return false;
    value = uint8_t(uint32_t(ParseLeadingInt(t)) & 0xFFu);
    return true;
}

bool CV3File::GetULng(uint32_t& value) {
    std::string_view t;
    if (!ReadValue(t)) return false;
    value = uint32_t(ParseLeadingInt(t));
    return true;
}

bool CV3File::GetStr(std::string& value) {
    value.clear();
    std::string_view t;
    if (!ReadValue(t)) return false;
    value.assign(t);
    return true;
}

bool CV3File::GetStrArray(char* target, size_t capacity, int length) {
    target[0] = '\0';
    std::string_view t;
    if (!ReadValue(t)) return false;
    if (length == 0) return true;
    if (length < 0) {
        size_t n = std::min(t.size(), capacity - 1);
        std::memcpy(target, t.data(), n);
        target[n] = '\0';
        return true;
    }
    // Like strncpy followed by a NUL at index length, kept inside the array.
    size_t limit = std::min(size_t(length), capacity - 1);
    size_t n = std::min(t.size(), limit);
    std::memcpy(target, t.data(), n);
    std::memset(target + n, 0, limit + 1 - n);
    return true;
}

bool CV3File::GetDatum(CDatum& value) { return value.Laden(*this) != 0; }

long CV3File::GetID(int32_t& value) {
    std::string_view text;
    bool hadEnd = false;
    if (!NextLine(text, hadEnd)) return 0;
    value = ParseLeadingInt(CutAtNul(text));
    return value;
}

bool CV3File::PutInt(int value) {
    if (sectionStack.empty()) return false;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return WriteLine(std::string_view(digits, size_t(end - digits)));
}

bool CV3File::PutLng(int32_t value) { return PutInt(value); }

bool CV3File::PutStr(const std::string& value) {
    if (sectionStack.empty()) return false;
    return WriteLine(value);
}

bool CV3File::PutID(int32_t value) { return WriteLine(std::to_string(value)); }

bool CV3File::PutDatum(CDatum value) { return value.Speichern(*this) != 0; }

int GetInt(CV3File& file) { return GetLng(file); }

int32_t GetLng(CV3File& file) {
    std::string line;
    file.ReadString(line);
    return ParseLeadingInt(CutAtNul(line));
}

std::string GetStr(CV3File& file) {
    std::string line;
    file.ReadString(line);
    return std::string(CutAtNul(line));
}

int GetStr(CV3File& file, std::string& line) {
    if (!file.ReadString(line)) return 0;
    line.resize(CutAtNul(line).size());
    return 1;
}

int PutStr(CV3File& file, const std::string& text) {
    if (file.WriteLineQuiet(text)) return 1;
    App().ui->MessageBox("Eine FileException ist beim Schreiben der Datei " + Cp1252ToUtf8(file.FileName()) +
                             " aufgetreten! Auf die Datei konnte nicht zugegriffen werden.",
                         kProgrammTitel, MsgButtons::Ok, MsgIcon::Stop);
    return 0;
}

}  // namespace v3
