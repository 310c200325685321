/*
 * Records undo steps by taking in-memory images of the data set: the record files as a save would
 * write them, the staged crest files, and the three lists of staged and removed files. Vorher must
 * run before a command and Nachher after it; Nachher compares the two images and keeps only what
 * differs. Gehe and Anwenden undo or redo a step by taking a fresh image, swapping the step's
 * files into it and loading it back with SetzeAbbild. States are numbered, so DatenGeaendert
 * follows from comparing the current number with the one last saved.
 */
#include "dataset/UndoHistory.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/BonusLand.h"
#include "dataset/DataSet.h"
#include "platform/FileOps.h"

namespace v3 {
namespace {

std::filesystem::path WappenOrdner() {
    return HostPath(std::string(".") + kDirDataV3 + kDirWappen);
}

// rfind with position 0 matches only at the start, so only names beginning with "Temp" or "Bemp"
// count as staged.
bool Gestaged(const std::string& name) {
    return name.rfind("Temp", 0) == 0 || name.rfind("Bemp", 0) == 0;
}

// The staged crests of the crest folder by file name.
std::map<std::string, std::string> LeseGestagteWappen() {
    std::map<std::string, std::string> wappen;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries, giving an empty map; files
    // that cannot be read are left out.
    for (const auto& e : std::filesystem::directory_iterator(WappenOrdner(), ec)) {
        const std::string name = e.path().filename().string();
        if (!Gestaged(name) || !e.is_regular_file(ec)) continue;
        if (std::string bytes; ReadWholeFile(e.path(), bytes)) wappen.emplace(name, std::move(bytes));
    }
    return wappen;
}

// Makes the staged crest `name` hold `bytes`, or removes it.
void SchreibeWappen(const std::string& name, const std::optional<std::string>& bytes) {
    const auto pfad = WappenOrdner() / name;
    if (bytes)
        WriteWholeFile(pfad, *bytes);
    else
        DeleteFile(pfad);
}

// The entries of `a` that `b` lacks or holds otherwise, with a's version
// (none where a lacks the entry).
std::map<std::string, std::optional<std::string>> Unterschiede(const std::map<std::string, std::string>& a,
                                                               const std::map<std::string, std::string>& b) {
    // Example: a = {x:"1", y:"2"} and b = {y:"3", z:"4"} give {x:"1", y:"2", z:none}; writing the
    // result over b turns it into a.
    std::map<std::string, std::optional<std::string>> out;
    for (const auto& [name, bytes] : a)
        if (auto it = b.find(name); it == b.end() || it->second != bytes) out.emplace(name, bytes);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) out.emplace(name, std::nullopt);
    return out;
}

// Puts the step's version of each entry into the map and the map's old one into the step.
void Tausche(std::map<std::string, std::optional<std::string>>& schritt,
             std::map<std::string, std::string>& bild) {
    // The swap can be reversed by calling it again, so one step's map serves both undo and redo.
    for (auto& [name, version] : schritt) {
        std::optional<std::string> jetzt;
        if (auto it = bild.find(name); it != bild.end()) {
            jetzt = std::move(it->second);
            bild.erase(it);
        }
        if (version) bild.emplace(name, std::move(*version));
        version = std::move(jetzt);
    }
}

}  // namespace

bool NimmAbbild(DataImage& bild) {
    bild = {};
    if (!SchreibeRecordDateien(bild.dateien)) return false;
    const DataSet& d = Daten();
    bild.wappen = LeseGestagteWappen();
    bild.geaenderteWappen = d.GeaenderteWappen;
    bild.geaenderteBonusWappen = d.GeaenderteBonusWappen;
    bild.entfernteBonusDateien = d.EntfernteBonusDateien;
    return true;
}

bool SetzeAbbild(DataImage& bild, std::string& fehler) {
    DataSet& d = Daten();
    // A bonus country that the image lacks may have reached the disk with a
    // save: the next save deletes its files, as after its removal.
    std::vector<std::string> bonusDateien;
    // A bonus country exists only when AlleLaender holds more than the fixed countries; its files
    // are noted before the load replaces the list.
    if (d.AlleLaender.size() > size_t(kFesteLaender)) {
        MerkeBonusDateien(d.AlleLaender[size_t(kBonusLandIndex)].get());
        bonusDateien = d.EntfernteBonusDateien;
    }
    const bool ok = LadeRecordDateien(bild.dateien, fehler);
    d.GeaenderteWappen = bild.geaenderteWappen;
    d.GeaenderteBonusWappen = bild.geaenderteBonusWappen;
    d.EntfernteBonusDateien = bild.entfernteBonusDateien;
    // The noted files are added, without duplicates, only when the loaded image has no bonus
    // country.
    if (d.AlleLaender.size() <= size_t(kFesteLaender))
        for (auto& pfad : bonusDateien)
            if (std::find(d.EntfernteBonusDateien.begin(), d.EntfernteBonusDateien.end(), pfad) ==
                d.EntfernteBonusDateien.end())
                d.EntfernteBonusDateien.push_back(std::move(pfad));
    const auto jetzt = LeseGestagteWappen();
    // Only staged crests that differ from the image are written or deleted. This runs even when
    // the load failed.
    for (const auto& [name, version] : Unterschiede(bild.wappen, jetzt)) SchreibeWappen(name, version);
    return ok;
}

void UndoHistory::Vorher() {
    // The image left by the last command is reused rather than taken again; Vergiss drops it when
    // something else changed the data.
    if (bild_) {
        vorherBild_ = std::move(bild_);
        bild_.reset();
        return;
    }
    vorherBild_.emplace();
    // An image that could not be taken leaves vorherBild_ empty, so the following Nachher records
    // nothing.
    if (!NimmAbbild(*vorherBild_)) vorherBild_.reset();
}

bool UndoHistory::Nachher(const std::string& name) {
    if (!vorherBild_) return false;
    DataImage vorher = std::move(*vorherBild_);
    vorherBild_.reset();
    DataImage nachher;
    if (!NimmAbbild(nachher)) return false;
    // Kept so the next Vorher can reuse it.
    bild_ = nachher;
    Schritt s;
    s.name = name;
    s.dateien = Unterschiede(vorher.dateien, nachher.dateien);
    auto gestaged = [](const DataImage& bild, const DataImage& andere) {
        return Gestaged{Unterschiede(bild.wappen, andere.wappen), bild.geaenderteWappen,
                        bild.geaenderteBonusWappen, bild.entfernteBonusDateien};
    };
    s.vorherGestaged = gestaged(vorher, nachher);
    s.nachherGestaged = gestaged(nachher, vorher);
    const Gestaged &v = s.vorherGestaged, &n = s.nachherGestaged;
    // Unterschiede is empty only for equal maps, so an empty v.wappen means the crests are equal
    // on both sides.
    if (s.dateien.empty() && v.wappen.empty() && v.geaenderteWappen == n.geaenderteWappen &&
        v.geaenderteBonusWappen == n.geaenderteBonusWappen &&
        v.entfernteBonusDateien == n.entfernteBonusDateien)
        return false;
    s.vorher = zustand_;
    // Example: zustand_ 1 and naechster_ 2 give a step from 1 to 2, leaving zustand_ 2 and
    // naechster_ 3.
    s.nachher = zustand_ = naechster_++;
    undo_.push_back(std::move(s));
    redo_.clear();
    while (undo_.size() > kMaxSchritte) undo_.pop_front();
    return true;
}

bool UndoHistory::Anwenden(Schritt& s, const Gestaged& ziel) {
    // The data set is about to change, so the known image no longer holds.
    bild_.reset();
    DataImage bild;
    std::string fehler;
    if (NimmAbbild(bild)) {
        DataImage jetzt = bild;
        // The step now holds the versions it replaced, ready for the opposite move.
        Tausche(s.dateien, bild.dateien);
        for (const auto& [name, version] : ziel.wappen) {
            bild.wappen.erase(name);
            if (version) bild.wappen.emplace(name, *version);
        }
        bild.geaenderteWappen = ziel.geaenderteWappen;
        bild.geaenderteBonusWappen = ziel.geaenderteBonusWappen;
        bild.entfernteBonusDateien = ziel.entfernteBonusDateien;
        if (SetzeAbbild(bild, fehler)) return true;
        // The step's files could not be read: the data set goes back to what
        // it was a moment ago.
        std::string nochmal;
        // The untouched copy is loaded back; any error from that load is not shown.
        SetzeAbbild(jetzt, nochmal);
    }
    std::string text = "Der Schritt konnte nicht ausgef\xC3\xBChrt werden; die Daten bleiben, wie sie sind.";
    if (!fehler.empty()) text += "\n" + fehler;
    App().ui->MessageBox(text, kProgrammTitel, MsgButtons::Ok, MsgIcon::Stop);
    // gespeichert_ becomes 0, which no state number equals.
    Leeren(false);
    return false;
}

bool UndoHistory::Gehe(bool zurueck) {
    auto& von = zurueck ? undo_ : redo_;
    auto& nach = zurueck ? redo_ : undo_;
    if (von.empty()) return false;
    Schritt s = std::move(von.back());
    von.pop_back();
    // The step is not put back: Anwenden has already emptied the history.
    if (!Anwenden(s, zurueck ? s.vorherGestaged : s.nachherGestaged)) return false;
    zustand_ = zurueck ? s.vorher : s.nachher;
    nach.push_back(std::move(s));
    // Example: after a save at state 2, undo to 1 sets DatenGeaendert; redo back to 2 clears it.
    App().DatenGeaendert = zustand_ != gespeichert_;
    return true;
}

void UndoHistory::Leeren(bool gespeichert) {
    undo_.clear();
    redo_.clear();
    vorherBild_.reset();
    bild_.reset();
    // A fresh number means no state left over from earlier steps matches it.
    zustand_ = naechster_++;
    gespeichert_ = gespeichert ? zustand_ : 0;
}

size_t UndoHistory::Bytes() const {
    size_t n = 0;
    auto zaehle = [&n](const Schritt& s) {
        // Counts names and contents in the file map and both crest maps, but not the lists.
        for (const auto* m : {&s.dateien, &s.vorherGestaged.wappen, &s.nachherGestaged.wappen})
            for (const auto& [name, version] : *m) n += name.size() + (version ? version->size() : 0);
    };
    for (const auto& s : undo_) zaehle(s);
    for (const auto& s : redo_) zaehle(s);
    return n;
}

}  // namespace v3
