// The save as one transaction: a save process killed at any moment leaves,
// after the next load, the whole old or the whole new data set on disk. The
// same for the commands that write the data set as a whole: the bonus country
// made, replaced and removed (each followed by the save), the
// reinitialisation and the import of the predecessor's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "DemoFixture.h"
#include "base/AppState.h"
#include "dataset/BonusLand.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "platform/FileOps.h"
#include "platform/Random.h"

using namespace v3;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;

namespace {

// The "old" installation: the demo with every record file's lines ended by LF
// alone. It loads as the demo does, and a save writes every one of them anew
// (with CR LF). It lies in RAM where it can, like every copy of it here: the
// test writes many installations.
class OldInstallation {
public:
    OldInstallation() {
        fs::copy(v3test::DemoInstallation().path(), dir_.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& e : fs::directory_iterator(dir_.path() / "DATA.V3")) {
            if (!e.is_regular_file()) continue;
            std::string bytes = v3test::ReadBytes(e.path()), lf;
            if (bytes.rfind("17373592\r\n", 0) != 0) continue;
            for (char c : bytes)
                if (c != '\r') lf += c;
            v3test::WriteBytes(e.path(), lf);
        }
    }
    const fs::path& path() const { return dir_.path(); }

private:
    v3test::RamDir dir_;
};

void CopyInstallation(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A crest edited in the session: staged, so that the save commits a crest too.
void StageCrest(const fs::path& dir) {
    const fs::path wappen = dir / "DATA.V3" / "Wappen";
    v3test::WriteBytes(wappen / "TempD3.BMP", v3test::ReadBytes(wappen / "VW_D4.BMP"));
    Daten().GeaenderteWappen = {"D3.BMP"};
}

// The same draws in every process: the bonus country's creation seeds the
// random source with the time.
class GleicheZiehungen : public StdRandom {
public:
    void Seed(uint32_t) override {}
};

// A command on the loaded installation, run in the child; true when it
// succeeded.
using Command = std::function<bool(CEDITORDoc&)>;

bool Save(CEDITORDoc& doc) {
    StageCrest(App().installDir);
    return doc.SpeichernV3Localized();
}

// Where the child is killed: `after` that long after its command began, or
// right after that many renames of a commit, or right before that many
// operations on the disk (counted from the command's start); otherwise it
// runs to its end.
struct Kill {
    std::optional<Clock::duration> after;
    size_t afterRenames = 0;
    size_t atFileOp = 0;
};

struct ChildResult {
    int status = 0;
    double seconds = 0;
    uint64_t renames = 0;
    uint64_t fileOps = 0;
    uint64_t firstRenameOp = 0;  // the operation of the last commit's first rename
};

// Loads `dir` in a child process and runs `command` there, killed as `kill` says.
ChildResult RunInChild(const fs::path& dir, const Command& command, const Kill& kill = {}) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) throw std::runtime_error("pipe");
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        ScopedAppState state;
        ScriptedUserInterface ui;
        GleicheZiehungen random;
        state->SetUserInterface(&ui);
        state->SetRandom(&random);
        state->installDir = dir;
        state->BandenSpeichern = true;
        state->DarstellungOk = true;
        CEDITORDoc doc;
        if (!doc.LadenV3Localized()) ::_exit(2);
        uint64_t counts[3] = {0, 0, 0};
        FileTransaction::SetRenameHookForTests([&](size_t n) {
            counts[0] = n;
            if (n == 1) counts[2] = counts[1];
            if (n == kill.afterRenames) ::raise(SIGKILL);
        });
        FileTransaction::SetFileOpHookForTests([&] {
            if (++counts[1] == kill.atFileOp) ::raise(SIGKILL);
        });
        if (::write(pipefd[1], "r", 1) != 1) ::_exit(4);
        const bool ok = command(doc);
        if (::write(pipefd[1], counts, sizeof counts) != sizeof counts) ::_exit(4);
        ::_exit(ok ? 0 : 3);
    }
    ::close(pipefd[1]);
    ChildResult r;
    char ready = 0;
    const bool started = ::read(pipefd[0], &ready, 1) == 1;
    const auto start = Clock::now();
    if (started && kill.after) {
        std::this_thread::sleep_for(*kill.after);
        ::kill(pid, SIGKILL);
    }
    uint64_t counts[3] = {0, 0, 0};
    if (started && !kill.after && ::read(pipefd[0], counts, sizeof counts) == sizeof counts) {
        r.renames = counts[0];
        r.fileOps = counts[1];
        r.firstRenameOp = counts[2];
    }
    ::waitpid(pid, &r.status, 0);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(pipefd[0]);
    return r;
}

bool Succeeded(const ChildResult& r) { return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0; }

// Loads the installation as the program does; the load completes or removes
// what a killed save left.
bool Load(const fs::path& dir) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    state->installDir = dir;
    CEDITORDoc doc;
    const bool ok = doc.LadenV3Localized();
    for (const auto& m : ui.messages) ADD_FAILURE() << m.text;
    return ok;
}

// The names of the files in which `now` differs from `expected`.
std::string Differences(const Files& now, const Files& expected) {
    std::string out;
    for (const auto& [name, bytes] : now)
        if (!expected.count(name) || expected.at(name) != bytes) out += " " + name;
    for (const auto& [name, bytes] : expected)
        if (!now.count(name)) out += " -" + name;
    return out;
}

// Runs `command` from the installation `old` killed at each of `kills`, and
// finds after each kill and the next load either the old files or the files
// of a run to the end (`newFiles`), every file below the installation
// counted. Returns the number of old and of new outcomes.
std::pair<int, int> KillAndCompare(const fs::path& old, const Command& command, const std::vector<Kill>& kills,
                                   const Files& newFiles, const std::string& what) {
    const Files oldFiles = v3test::Snapshot(old);
    int alt = 0, neu = 0;
    for (const Kill& kill : kills) {
        v3test::RamDir dir;
        CopyInstallation(old, dir.path());
        const ChildResult r = RunInChild(dir.path(), command, kill);
        EXPECT_TRUE(WIFSIGNALED(r.status) || Succeeded(r)) << what << ": " << r.status;
        EXPECT_TRUE(Load(dir.path())) << what;
        const Files now = v3test::Snapshot(dir.path());
        if (now == oldFiles)
            ++alt;
        else if (now == newFiles)
            ++neu;
        else
            ADD_FAILURE() << what << ": mixed after a kill (" << kill.afterRenames << " renames, file operation "
                          << kill.atFileOp << "): differs from old in" << Differences(now, oldFiles).substr(0, 300)
                          << "; from new in" << Differences(now, newFiles).substr(0, 300);
    }
    return {alt, neu};
}

// The files of `old` after `command` ran to its end, and how many disk
// operations it took.
Files RunToTheEnd(const fs::path& old, const Command& command, const fs::path& into, ChildResult* result) {
    CopyInstallation(old, into);
    const ChildResult full = RunInChild(into, command);
    EXPECT_TRUE(Succeeded(full)) << full.status;
    EXPECT_TRUE(Load(into));
    *result = full;
    return v3test::Snapshot(into);
}

TEST(SaveTransaction, AKilledSaveLeavesTheWholeOldOrTheWholeNewDataSet) {
    const OldInstallation old;

    // The new state: what a save that runs to its end writes.
    v3test::RamDir reference;
    ChildResult full;
    const Files newFiles = RunToTheEnd(old.path(), Save, reference.path(), &full);
    ASSERT_GT(full.renames, 40u);  // every file of the data set is rewritten
    ASSERT_FALSE(newFiles.count("DATA.V3/Wappen/TempD3.BMP"));

    // Kills spread over the save's duration, and kills inside its commit.
    std::vector<Kill> kills;
    constexpr int kZeitpunkte = 8;
    for (int i = 0; i < kZeitpunkte; ++i)
        kills.push_back({std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(full.seconds * i / kZeitpunkte)),
                         0});
    for (size_t k : {size_t(1), size_t(full.renames / 2), size_t(full.renames)}) kills.push_back({std::nullopt, k});

    const auto [alt, neu] = KillAndCompare(old.path(), Save, kills, newFiles, "Speichern");
    EXPECT_GE(neu, 3);  // the kills inside the commit
    RecordProperty("old", alt);
    RecordProperty("new", neu);
}

// Kill points among a command's disk operations: the first, one halfway
// through those before its commit (the staged crests, the files of the save),
// the journal's own, the first rename after it, one among the renames and
// deletes, and the last. Each run loads and writes the whole installation;
// the sanitizer build, which looks for memory faults rather than files left
// behind, kills only at the two operations around the decision.
std::vector<Kill> AtFileOps(const ChildResult& full) {
    const size_t r = full.firstRenameOp;
    std::vector<size_t> ops = {r - 1, r};
#if !defined(__SANITIZE_ADDRESS__)
    const size_t n = full.fileOps;
    for (size_t k : {size_t(1), r / 2, (r + n) / 2, n}) ops.push_back(k);
#endif
    std::sort(ops.begin(), ops.end());
    ops.erase(std::unique(ops.begin(), ops.end()), ops.end());
    std::vector<Kill> kills;
    for (size_t op : ops) {
        Kill k;
        k.atFileOp = op;
        kills.push_back(k);
    }
    return kills;
}

BonusLandAuswahl Bonusland(int nation, int wappen) {
    BonusLandAuswahl a;
    a.nation = nation;
    a.wappen = a.karte = wappen;
    a.gelbSperre = 0;
    a.ligaGroesse = 0;
    return a;
}

// The bonus country as the command makes it: its values, then the save
// (board pictures included).
Command BonusBefehl(const std::string& name) {
    return [name](CEDITORDoc& doc) {
        int nation = 0;
        if (!name.empty())
            for (const auto& e : BonusNationenListe())
                if (e.name == name) nation = e.nation;
        if (!name.empty() && nation == 0) return false;
        const int wappen = nation ? VordefinierteBonusNationVon(nation) : kKeineWahl;
        if (!BonusLandUebernehmen(Bonusland(nation, wappen))) return false;
        return doc.SpeichernV3Localized();
    };
}

TEST(SaveTransaction, TheBonusCountryReinitialisationAndImportKilledAnywhereLeaveTheOldOrTheNewInstallation) {
    const OldInstallation old;
    // Made, then replaced by one that borrows Belgium's clubs, then removed:
    // each state is the old one of the next command.
    v3test::RamDir mitBonus, ersetzt, entfernt, reinit, importiert;
    ChildResult ops[5];
    const Files nachErzeugen = RunToTheEnd(old.path(), BonusBefehl("USA"), mitBonus.path(), &ops[0]);
    ASSERT_TRUE(nachErzeugen.count("DATA.V3/liga1bon.sav"));
    const Files nachErsetzen = RunToTheEnd(mitBonus.path(), BonusBefehl("Belgien"), ersetzt.path(), &ops[1]);
    const Files nachEntfernen = RunToTheEnd(ersetzt.path(), BonusBefehl(""), entfernt.path(), &ops[2]);
    // Nothing of a removed bonus country stays behind: its league file, its
    // crests, the board pictures of its sponsors.
    ASSERT_TRUE(nachErsetzen.count("BANDEN/kom441.bmp") && nachErsetzen.count("BANDEN/kom480.bmp"));
    // A replacement keeps what the new bonus country writes under the old names.
    EXPECT_TRUE(nachErsetzen.count("DATA.V3/liga1bon.sav"));
    EXPECT_TRUE(nachErsetzen.count("DATA.V3/Wappen/BW_Bel1.BMP"));
    EXPECT_FALSE(nachErsetzen.count("DATA.V3/Wappen/BW_1.BMP"));
    for (const auto& [name, bytes] : nachEntfernen) {
        EXPECT_EQ(name.find("BW_"), std::string::npos) << name;
        EXPECT_EQ(name.find("bon.sav"), std::string::npos) << name;
        const int bild = name.rfind("BANDEN/kom", 0) == 0 ? std::atoi(name.c_str() + 10) : 0;
        EXPECT_FALSE(bild >= 441 && bild <= 480) << name;
    }
    const Command reinitialisiere = [](CEDITORDoc& doc) {
        doc.OnDateiReinitialisierung();
        return !doc.BeendenAngefordert() && App().LadenOk;
    };
    const Files nachReinit = RunToTheEnd(ersetzt.path(), reinitialisiere, reinit.path(), &ops[3]);
    const Command importiere = [](CEDITORDoc& doc) { return doc.OnDateiV2dateneinlesen() && !App().DatenGeaendert; };
    const Files nachImport = RunToTheEnd(old.path(), importiere, importiert.path(), &ops[4]);

    struct Fall {
        const char* what;
        const fs::path& old;
        Command command;
        const Files& newFiles;
        const ChildResult& full;
    };
    const Fall faelle[] = {
        {"Bonusland erzeugen", old.path(), BonusBefehl("USA"), nachErzeugen, ops[0]},
        {"Bonusland ersetzen", mitBonus.path(), BonusBefehl("Belgien"), nachErsetzen, ops[1]},
        {"Bonusland entfernen", ersetzt.path(), BonusBefehl(""), nachEntfernen, ops[2]},
        {"Reinitialisierung", ersetzt.path(), reinitialisiere, nachReinit, ops[3]},
        {"V2-Daten konvertieren", old.path(), importiere, nachImport, ops[4]},
    };
    for (const Fall& f : faelle) {
        ASSERT_GT(f.full.firstRenameOp, 10u) << f.what;
        ASSERT_NE(v3test::Snapshot(f.old), f.newFiles) << f.what;
        const auto [alt, neu] = KillAndCompare(f.old, f.command, AtFileOps(f.full), f.newFiles, f.what);
        // Up to the journal the old state, from the first rename the new one.
        EXPECT_GE(alt, 1) << f.what;
        EXPECT_GE(neu, 1) << f.what;
        RecordProperty(std::string(f.what) + ": operations", int(f.full.fileOps));
    }
}

TEST(SaveTransaction, AFileThatCannotBeWrittenLeavesTheDataSetUnchanged) {
    // One file fails as a full disk would; a directory stands where a file
    // goes. Either way the save is reported as failed and nothing on disk
    // has changed, the staged crest included.
    const std::function<void(const fs::path&, AppState&)> faults[] = {
        [](const fs::path&, AppState& s) {
            s.failWritesTo = [](const fs::path& p) { return p.filename() == "LandItal.sav"; };
        },
        [](const fs::path& dir, AppState&) {
            fs::remove(dir / "DATA.V3" / "Quiz.sav");
            fs::create_directory(dir / "DATA.V3" / "Quiz.sav");
        },
    };
    for (const auto& fault : faults) {
        const OldInstallation old;
        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        state->installDir = old.path();
        state->BandenSpeichern = true;
        CEDITORDoc doc;
        ASSERT_TRUE(doc.LadenV3Localized());
        StageCrest(old.path());
        fault(old.path(), *state);
        const Files before = v3test::Snapshot(old.path());
        EXPECT_FALSE(doc.SpeichernV3Localized());
        EXPECT_EQ(Differences(v3test::Snapshot(old.path()), before), "");
        EXPECT_EQ(Daten().GeaenderteWappen, std::vector<std::string>{"D3.BMP"});  // still staged
        EXPECT_FALSE(ui.messages.empty());
    }
}

}  // namespace
