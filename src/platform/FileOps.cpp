/*
 * Provides whole-file reads and atomic writes: data goes to a temporary in the target's folder, is
 * flushed and fsynced, and is then renamed over the target. It also gives German texts for system
 * errors and a per-thread transaction. While a FileTransaction is active, AtomicFile::Commit and
 * DeleteFile only stage their rename or delete. The transaction's Commit first makes a journal of
 * the staged steps durable, then carries them out and removes the journal. RecoverFileTransaction
 * replays a leftover journal and deletes temporaries no journal finished. Test hooks are called
 * before each operation that changes the file system.
 */
#include "platform/FileOps.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace v3 {
namespace {

// It always returns false, so callers can write return Fail(...). A null error pointer is allowed.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// The marker is followed by mkstemp's six random characters, which is the shape IsAtomicTemporary
// checks for.
constexpr const char* kTempMarker = ".~v3-";
constexpr const char* kJournalHead = "V3-JOURNAL 1";

// Each thread has its own active transaction, which is null when none is open.
thread_local FileTransaction* tAktiv = nullptr;

std::function<void(size_t)>& RenameHook() {
    static std::function<void(size_t)> hook;
    return hook;
}

std::function<void()>& FileOpHook() {
    static std::function<void()> hook;
    return hook;
}

// Makes the names in a folder (created, renamed, removed) durable.
bool SyncFolder(const fs::path& folder) {
    // An empty folder means a bare file name, so the current directory is synced. Syncing the
    // directory is what makes a rename or delete survive a crash.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Journal paths are relative to the journal's folder where they can be, so a
// moved installation still recovers.
std::string ImJournal(const fs::path& p, const fs::path& basis) {
    // This is purely textual. Example: with basis /data, /data/save/a.dat becomes "save/a.dat",
    // while /tmp/x gives "../tmp/x" and is stored as given.
    fs::path rel = p.lexically_relative(basis);
    return (rel.empty() || *rel.begin() == "..") ? p.string() : rel.string();
}

fs::path AusJournal(const std::string& s, const fs::path& basis) {
    fs::path p(s);
    return p.is_absolute() ? p : basis / p;
}

struct Journal {
    std::vector<std::pair<fs::path, fs::path>> renames;
    std::vector<fs::path> deletes;
};

// Expects the header line, then "R\ttemp\ttarget" and "D\tpath" lines, then "ENDE\t<count>". For
// example, two renames and one delete end with "ENDE\t3".
bool LiesJournal(const fs::path& datei, Journal& j, std::string* error) {
    std::string text;
    if (!ReadWholeFile(datei, text, error)) return false;
    const fs::path basis = datei.parent_path();
    size_t pos = 0, eintraege = 0;
    bool kopf = false, ende = false;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string zeile = text.substr(pos, eol - pos);
        pos = eol + 1;
        std::vector<std::string> teile;
        for (size_t a = 0;;) {
            size_t b = zeile.find('\t', a);
            // With npos, substr takes the rest of the line, which yields the last field.
            teile.push_back(zeile.substr(a, b == std::string::npos ? b : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        if (!kopf) {
            kopf = zeile == kJournalHead;
            if (!kopf) break;
        } else if (teile.size() == 3 && teile[0] == "R") {
            j.renames.emplace_back(AusJournal(teile[1], basis), AusJournal(teile[2], basis));
            ++eintraege;
        } else if (teile.size() == 2 && teile[0] == "D") {
            j.deletes.push_back(AusJournal(teile[1], basis));
            ++eintraege;
        } else if (teile.size() == 2 && teile[0] == "ENDE") {
            // Anything unexpected stops reading. The journal is accepted only if the end marker
            // was reached and its count matches, so a file cut off mid-write counts as damaged.
            ende = teile[1] == std::to_string(eintraege);
            break;
        } else {
            break;
        }
    }
    return ende ? true : Fail(error, "Journal " + datei.string() + " ist beschädigt");
}

// Renames and deletes of a journal, in its order; the folders they touched are
// synced. A rename whose temporary is gone was done before.
bool FuehreAus(const Journal& j, std::string* error) {
    std::vector<fs::path> ordner;
    auto merke = [&](const fs::path& p) {
        fs::path o = p.parent_path();
        if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) ordner.push_back(o);
    };
    std::string fehler;
    size_t n = 0;
    for (const auto& [temp, ziel] : j.renames) {
        std::error_code ec;
        // symlink_status lets a dangling link count as present. A missing temporary means the
        // rename was done by an earlier run, so replaying the journal twice is harmless.
        if (fs::exists(fs::symlink_status(temp, ec))) {
            NotiereDateiOperation();
            fs::rename(temp, ziel, ec);
            // Only the first error is kept, but the remaining entries still run, so as much of the
            // journal as possible is completed.
            if (ec && fehler.empty()) fehler = ziel.string() + ": " + ReasonText(ec);
        }
        merke(ziel);
        // The hook gets the number of rename entries handled so far, skipped ones included.
        if (RenameHook()) RenameHook()(++n);
    }
    for (const auto& p : j.deletes) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(p, ec))) {
            NotiereDateiOperation();
            MakeWritable(p);
        }
        // Removing a path that is already gone is not an error, so a delete done earlier replays
        // without failing.
        fs::remove(p, ec);
        if (ec && fehler.empty()) fehler = p.string() + ": " + ReasonText(ec);
        merke(p);
    }
    for (const auto& o : ordner)
        if (!SyncFolder(o) && fehler.empty()) fehler = o.string() + ": " + SystemReason();
    return fehler.empty() ? true : Fail(error, fehler);
}

}  // namespace

// Reads errno, so it must be called right after the failing call, before anything else (fclose,
// for example) can change errno.
std::string SystemReason() {
    return ReasonText(errno);
}

// Any number not listed gives "Systemfehler <n>".
std::string ReasonText(int errnum) {
    // The reasons a file operation of the editor meets; the C library's own
    // texts follow the locale, which is English where none is set up.
    switch (errnum) {
        case ENOENT:
            return "Datei oder Verzeichnis nicht gefunden";
        case EACCES:
        case EPERM:
            return "Keine Berechtigung";
        case EEXIST:
            return "Die Datei gibt es schon";
        case ENOTDIR:
            return "Kein Verzeichnis";
        case EISDIR:
            return "Ist ein Verzeichnis";
        case ENOTEMPTY:
            return "Das Verzeichnis ist nicht leer";
        case ENOSPC:
            return "Kein Platz mehr auf dem Datentr\xC3\xA4ger";
        case EDQUOT:
            return "Der Speicherplatz des Benutzers ist ersch\xC3\xB6pft";
        case EROFS:
            return "Das Dateisystem ist schreibgesch\xC3\xBCtzt";
        case EIO:
            return "Ein-/Ausgabefehler";
        case EBUSY:
            return "Die Datei oder das Ger\xC3\xA4t ist belegt";
        case ETXTBSY:
            return "Die Datei ist belegt";
        case ENAMETOOLONG:
            return "Der Dateiname ist zu lang";
        case ELOOP:
            return "Zu viele Ebenen symbolischer Verkn\xC3\xBCpfungen";
        case EMFILE:
        case ENFILE:
            return "Zu viele offene Dateien";
        case EFBIG:
            return "Die Datei ist zu gro\xC3\x9F";
        case EXDEV:
            return "Verschieben \xC3\xBC"
                   "ber Dateisystemgrenzen nicht m\xC3\xB6glich";
        case ENOMEM:
            return "Nicht gen\xC3\xBCgend Speicher";
        case EINVAL:
            return "Ung\xC3\xBCltiges Argument";
        case EINTR:
            return "Unterbrochen";
        case ENXIO:
        case ENODEV:
            return "Das Ger\xC3\xA4t ist nicht vorhanden";
        case ESTALE:
            return "Die Netzwerkdatei ist nicht mehr g\xC3\xBCltig";
        default:
            return "Systemfehler " + std::to_string(errnum);
    }
}

std::string ReasonText(const std::error_code& ec) {
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return ReasonText(ec.value());
    // Error codes from other categories are not errno values, so only the number is shown.
    return "Fehler " + std::to_string(ec.value());
}

void NotiereDateiOperation() {
    if (FileOpHook()) FileOpHook()();
}

bool MakeWritable(const fs::path& p, std::string* error) {
    std::error_code ec;
    // Only the owner's write bit is added; the other bits stay as they are.
    fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
    return ec ? Fail(error, ReasonText(ec)) : true;
}

bool CopyReplacing(const fs::path& from, const fs::path& to, std::string* error) {
    std::string bytes;
    // The source is read into memory whole. The write goes through WriteWholeFile, so inside a
    // transaction the target is only staged.
    if (!ReadWholeFile(from, bytes, error)) return false;
    std::error_code ec;
    if (fs::exists(to, ec)) MakeWritable(to);
    return WriteWholeFile(to, bytes, error);
}

bool DeleteFile(const fs::path& p, std::string* error) {
    // Inside a transaction the file stays until the transaction commits, and the result is always
    // true.
    if (FileTransaction* tx = FileTransaction::Active()) {
        tx->StageDelete(p);
        return true;
    }
    std::error_code ec;
    // is_symlink makes a dangling link count too. A missing file ends as success, because
    // fs::remove reports no error for it.
    if (fs::is_symlink(p, ec) || fs::exists(p, ec)) {
        NotiereDateiOperation();
        MakeWritable(p);
    }
    fs::remove(p, ec);
    return ec ? Fail(error, ReasonText(ec)) : true;
}

bool CreateFolders(const fs::path& p, std::string* error) {
    std::error_code ec;
    // The hook fires only when the folder is not there yet.
    if (!fs::is_directory(p, ec)) NotiereDateiOperation();
    fs::create_directories(p, ec);
    if (ec) return Fail(error, ReasonText(ec));
    // The final check catches a path that exists but is not a folder.
    return fs::is_directory(p, ec) ? true : Fail(error, "kein Verzeichnis");
}

bool ReadWholeFile(const fs::path& p, std::string& out, std::string* error) {
    out.clear();
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return Fail(error, SystemReason());
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // On a read error, out keeps the bytes read up to that point.
    bool ok = !std::ferror(f);
    // The reason is taken before fclose can change errno.
    std::string reason = ok ? std::string() : SystemReason();
    std::fclose(f);
    return ok ? true : Fail(error, reason);
}

bool WriteWholeFile(const fs::path& p, const std::string& bytes, std::string* error) {
    // The destructor removes the temporary on every early return.
    AtomicFile f;
    if (!f.Open(p, error)) return false;
    if (!f.Write(bytes.data(), bytes.size())) return Fail(error, f.LastError());
    return f.Commit(error);
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const fs::path& target, std::string* error) {
    // Reopening discards an unfinished earlier temporary.
    Discard();
    failed_ = false;
    lastError_.clear();
    target_ = target;
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        errno = EISDIR;
        return Fail(error, lastError_ = SystemReason());
    }
    NotiereDateiOperation();
    // The temporary lies in the same folder so that the rename stays on one file system.
    std::string pattern = target.string() + kTempMarker + "XXXXXX";
    // mkstemp replaces the Xs in place, so pattern then holds the temporary's real name.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(error, lastError_ = SystemReason());
    // mkstemp creates the file 0600; give it the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    file_ = ::fdopen(fd, "wb");
    // On failure the descriptor and the empty temporary are removed, so nothing is left behind.
    if (!file_) {
        lastError_ = SystemReason();
        ::close(fd);
        ::unlink(pattern.c_str());
        return Fail(error, lastError_);
    }
    temp_ = pattern;
    return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
    // After the first failed write every later write is refused, so Commit sees the failure.
    if (!file_ || failed_) return false;
    if (size && std::fwrite(data, 1, size, file_) != size) {
        failed_ = true;
        lastError_ = SystemReason();
        return false;
    }
    return true;
}

bool AtomicFile::Commit(std::string* error) {
    if (!file_) return Fail(error, lastError_.empty() ? "Datei nicht geöffnet" : lastError_);
    if (failed_) {
        std::string reason = lastError_;
        // A failed write never reaches the target: the temporary is deleted.
        Discard();
        return Fail(error, lastError_ = reason);
    }
    NotiereDateiOperation();
    // The data is flushed and synced before the rename, so the name never points at content that
    // is not yet on disk.
    bool ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    if (!ok) lastError_ = SystemReason();
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        lastError_ = SystemReason();
    }
    file_ = nullptr;
    if (ok) {
        // Inside a transaction the temporary is handed over, and temp_ is cleared so Discard and
        // the destructor leave it alone.
        if (FileTransaction* tx = FileTransaction::Active()) {
            tx->StageRename(temp_, target_);
            temp_.clear();
            return true;
        }
        std::error_code ec;
        // The rename replaces the target whatever its permission bits; callers
        // that must respect a read-only file check that first.
        fs::rename(temp_, target_, ec);
        if (ec) {
            ok = false;
            lastError_ = ReasonText(ec);
        }
    }
    // Any failure removes the temporary and keeps the old target.
    if (!ok) ::unlink(temp_.c_str());
    temp_.clear();
    return ok ? true : Fail(error, lastError_);
}

// Calling it again does nothing, since both handles are cleared.
void AtomicFile::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool IsAtomicTemporary(const fs::path& p) {
    const std::string name = p.filename().string();
    const size_t at = name.rfind(kTempMarker);
    // The name must end with the marker plus exactly six characters. "liga.dat.~v3-a1B2c3"
    // matches; "liga.dat.~v3-abc" does not.
    if (at == std::string::npos || name.size() - at != std::strlen(kTempMarker) + 6) return false;
    return std::all_of(name.begin() + at + std::strlen(kTempMarker), name.end(),
                       [](unsigned char c) { return std::isalnum(c); });
}

FileTransaction::FileTransaction(fs::path journal) : journal_(std::move(journal)), outer_(tAktiv) {
    // One save is one transaction; a nested one would let the inner commit
    // reach the disk before the outer one is decided.
    if (outer_) throw std::logic_error("FileTransaction: geschachtelt");
    // Construction succeeds only when no transaction is active, so outer_ of a live transaction is
    // always null.
    tAktiv = this;
}

FileTransaction::~FileTransaction() {
    if (tAktiv == this) tAktiv = outer_;
    // An uncommitted or failed-before-journal transaction deletes its staged temporaries and
    // leaves the targets alone.
    if (!done_) DiscardStaged();
}

FileTransaction* FileTransaction::Active() { return tAktiv; }

void FileTransaction::SetRenameHookForTests(std::function<void(size_t)> hook) { RenameHook() = std::move(hook); }

void FileTransaction::SetFileOpHookForTests(std::function<void()> hook) { FileOpHook() = std::move(hook); }

void FileTransaction::StageRename(const fs::path& temp, const fs::path& target) {
    // A second write to the same target deletes the older temporary and takes its place, so the
    // last write wins and each target is renamed once.
    for (auto& [t, z] : renames_)
        if (z == target) {
            ::unlink(t.c_str());
            t = temp;
            return;
        }
    renames_.emplace_back(temp, target);
}

bool FileTransaction::Schreibt(const fs::path& target) const {
    return std::any_of(renames_.begin(), renames_.end(), [&](const auto& r) { return r.second == target; });
}

void FileTransaction::StageDelete(const fs::path& p) {
    // Repeated deletes of one path are staged once.
    if (std::find(deletes_.begin(), deletes_.end(), p) == deletes_.end()) deletes_.push_back(p);
}

void FileTransaction::DiscardStaged() {
    // Only the temporaries are removed. Targets and files staged for deletion stay untouched.
    for (const auto& r : renames_) ::unlink(r.first.c_str());
    renames_.clear();
    deletes_.clear();
}

bool FileTransaction::Commit(std::string* error) {
    // From here on the files it writes (the journal) go straight to disk.
    if (tAktiv == this) tAktiv = outer_;
    if (done_) return Fail(error, "Transaktion bereits abgeschlossen");
    if (Empty()) return done_ = true;

    const fs::path basis = journal_.parent_path();
    std::string text = std::string(kJournalHead) + "\n";
    // A tab, newline or carriage return in a path would break the line format that LiesJournal
    // parses.
    auto gueltig = [](const std::string& s) { return s.find_first_of("\t\n\r") == std::string::npos; };
    for (const auto& [temp, ziel] : renames_) {
        std::string t = ImJournal(temp, basis), z = ImJournal(ziel, basis);
        // Refusing here happens before any journal exists. done_ stays false, so the destructor
        // discards the staged temporaries.
        if (!gueltig(t) || !gueltig(z)) return Fail(error, "Ungültiger Dateiname: " + ziel.string());
        text += "R\t" + t + "\t" + z + "\n";
    }
    for (const auto& p : deletes_) {
        std::string d = ImJournal(p, basis);
        if (!gueltig(d)) return Fail(error, "Ungültiger Dateiname: " + p.string());
        text += "D\t" + d + "\n";
    }
    // The entry count lets LiesJournal tell a complete journal from a truncated one.
    text += "ENDE\t" + std::to_string(renames_.size() + deletes_.size()) + "\n";
    if (!WriteWholeFile(journal_, text, error)) return false;
    if (!SyncFolder(basis)) return Fail(error, basis.string() + ": " + SystemReason());

    // The journal is durable: from here the new state is decided, and a
    // process that dies now is completed by the next recovery.
    done_ = true;
    // The staged lists are moved out so the destructor cannot delete temporaries the journal still
    // names.
    Journal j{std::move(renames_), std::move(deletes_)};
    renames_.clear();
    deletes_.clear();
    // On failure the journal stays, and RecoverFileTransaction finishes the remaining steps later.
    if (!FuehreAus(j, error)) return false;
    std::error_code ec;
    NotiereDateiOperation();
    fs::remove(journal_, ec);
    // The result of this sync is not checked; the transaction has already succeeded.
    SyncFolder(basis);
    return true;
}

// A damaged or failing journal returns false before any temporary is removed, which keeps the
// files the journal names for a later attempt.
bool RecoverFileTransaction(const fs::path& journal, const std::vector<fs::path>& folders, std::string* error) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(journal, ec))) {
        Journal j;
        if (!LiesJournal(journal, j, error) || !FuehreAus(j, error)) return false;
        NotiereDateiOperation();
        fs::remove(journal, ec);
        SyncFolder(journal.parent_path());
    }
    // Temporaries no journal names are writes that never became the file.
    std::vector<fs::path> reste;
    for (const auto& folder : folders) {
        if (!fs::is_directory(folder, ec)) continue;
        // The scan stops at its first error, and errors do not change the result, which is true
        // once any journal was handled.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (IsAtomicTemporary(it->path()) && !it->is_directory(ec)) reste.push_back(it->path());
    }
    for (const auto& p : reste) {
        NotiereDateiOperation();
        fs::remove(p, ec);
    }
    return true;
}

}  // namespace v3
