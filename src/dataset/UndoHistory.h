#pragma once
// The undo history of the data set: every step is one command that changed the
// data set, kept as the versions of the files it changed. Undo puts the data
// set back to what it was before the step, redo to what it was after it, by
// loading the data set again from its image in memory.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace v3 {

// The data set as a save would write it, in memory: the record files by host
// path, the crests staged in the crest folder ("Temp"/"Bemp" + name) by file
// name, and the data set's lists of staged and removed files.
struct DataImage {
    std::map<std::string, std::string> dateien;
    std::map<std::string, std::string> wappen;
    std::vector<std::string> geaenderteWappen;
    std::vector<std::string> geaenderteBonusWappen;
    std::vector<std::string> entfernteBonusDateien;
};

// Takes the image of Daten(); false for an empty data set or when a record
// could not be written (the save's message has been shown).
bool NimmAbbild(DataImage& bild);
// Makes Daten() and the staged crests what the image holds; false with the
// load's report when the image could not be read.
bool SetzeAbbild(DataImage& bild, std::string& fehler);

// The save and load of the record files into and out of the map (defined
// beside the load and save, dataset/EditorDoc.cpp).
bool SchreibeRecordDateien(std::map<std::string, std::string>& dateien);
bool LadeRecordDateien(std::map<std::string, std::string>& dateien, std::string& fehler);

class UndoHistory {
public:
    static constexpr size_t kMaxSchritte = 50;

    // Before a command that may change the data set: takes its image (or the
    // one known from the last command).
    void Vorher();
    // Something else may have changed the data set: the image known from the
    // last command is no longer taken for the next.
    void Vergiss() { bild_.reset(); }
    // After that command: a step of this name when anything changed. True when
    // a step was recorded.
    bool Nachher(const std::string& name);

    bool KannRueckgaengig() const { return !undo_.empty(); }
    bool KannWiederherstellen() const { return !redo_.empty(); }
    // The name of the step that undo or redo would take ("" when none).
    std::string RueckgaengigName() const { return undo_.empty() ? "" : undo_.back().name; }
    std::string WiederherstellenName() const { return redo_.empty() ? "" : redo_.back().name; }

    // Undoes or redoes one step; DatenGeaendert then says whether the data set
    // differs from the last save. False (with a message) when it failed; the
    // history is then empty.
    bool Rueckgaengig() { return Gehe(true); }
    bool Wiederherstellen() { return Gehe(false); }

    // Forgets every step (a reload); `gespeichert`: the data set in memory is
    // what the data directory holds.
    void Leeren(bool gespeichert);
    // The data set in memory is what was last saved.
    void Gespeichert() { gespeichert_ = zustand_; }

    size_t Schritte() const { return undo_.size(); }
    // The number of the state in memory; every step, undo and redo gives another.
    uint64_t Zustand() const { return zustand_; }
    size_t WiederherstellbareSchritte() const { return redo_.size(); }
    // Bytes of file contents the steps hold.
    size_t Bytes() const;

private:
    // The staged crests and the lists of staged and removed files on one side of a step.
    struct Gestaged {
        std::map<std::string, std::optional<std::string>> wappen;  // only those the step changed
        std::vector<std::string> geaenderteWappen;
        std::vector<std::string> geaenderteBonusWappen;
        std::vector<std::string> entfernteBonusDateien;
    };
    struct Schritt {
        std::string name;
        // The other version of every record file the step changed: before the
        // step while it can be undone, after it while it can be redone; none
        // for a file that did not exist then.
        std::map<std::string, std::optional<std::string>> dateien;
        // The staged files before and after the step: a save in between may
        // have committed them, so they are set, not swapped.
        Gestaged vorherGestaged, nachherGestaged;
        uint64_t vorher = 0;   // state before the step
        uint64_t nachher = 0;  // state after it
    };
    // Swaps the step's record files with those of the data set now, takes the
    // staged files of the side `ziel` and loads the result.
    bool Anwenden(Schritt& s, const Gestaged& ziel);
    // Undo (zurueck) or redo of one step.
    bool Gehe(bool zurueck);

    std::optional<DataImage> vorherBild_;
    // The image of the data set in memory, while it is known (after a command).
    std::optional<DataImage> bild_;
    std::deque<Schritt> undo_;
    std::deque<Schritt> redo_;
    // States are numbered; zustand_ is the one in memory, gespeichert_ the
    // one last saved (0 = unknown after a reload that left the data changed).
    uint64_t zustand_ = 1;
    uint64_t gespeichert_ = 1;
    uint64_t naechster_ = 2;
};

}  // namespace v3
