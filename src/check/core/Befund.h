#pragma once
// One broken rule of the data set, as the data-set check reports it: what is
// broken and where, in German (UTF-8), plus where an editor can show it.
#include <string>
#include <vector>

namespace v3 {

struct Befund {
    // The rule's short name, stable for tables and tests ("Feldbereich",
    // "Kadergroesse", ...).
    std::string regel;
    // Where it is broken, from the outside in: "England, FC Beispiel, Spieler Max Muster".
    std::string ort;
    // What is broken: "Stärke 14 liegt außerhalb von 1 bis 12."
    std::string text;
    // The menu entry (handler name) whose editor shows the place, empty when none
    // does, and the place within it (-1 where it does not apply).
    std::string handler;
    int land = -1;
    int verein = -1;
    int eintrag = -1;
    // For findings in the files themselves: the stored file name and its line (1-based).
    std::string datei;
    int zeile = 0;
};

using Befunde = std::vector<Befund>;

}  // namespace v3
