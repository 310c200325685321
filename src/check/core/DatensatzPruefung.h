#pragma once
// The check of the whole loaded data set: every field (PruefeFelder), then the
// rules that span records: squads, persons in one place only, league
// composition and fixtures, competition groups and hosts, references to
// nations, clubs and crest files, and the files' own line structure as the
// last load found it. Where an editor refuses something on OK, the check asks
// that editor's rule code, so both refuse the same.
//
// The check reads the data set and the application state (country tables,
// what the load found); it changes neither.
#include <string>

#include "check/core/Befund.h"

namespace v3 {

struct DataSet;

// Every finding, fields first, then the other rules in data-set order.
Befunde PruefeDatensatz(const DataSet& ds);

// The rules beyond single fields (what PruefeDatensatz adds to PruefeFelder).
void PruefeRegeln(const DataSet& ds, Befunde& out);

// One line of a finding: "ort: text" (UTF-8), with file and line for
// findings in the files themselves.
std::string BefundZeile(const Befund& b);

// "Der Datensatz verletzt N Regeln." style summary (UTF-8): "Keine Regel
// verletzt." for none.
std::string BefundSumme(size_t anzahl);

// The findings of `nachher` that `vorher` does not hold (compared by their
// lines, each line as often as it stands there), in the order of `nachher`.
Befunde NeueBefunde(const Befunde& vorher, const Befunde& nachher);

// Before a save: checks the data set and, when it breaks a rule, asks
// "Der Datensatz verletzt N Regeln. Trotzdem speichern?" with the findings'
// lines as details. True when the save may go on (nothing found, or "Ja").
bool SpeichernTrotzBefunden(const DataSet& ds);

// The findings as a CSV table (UTF-8): Regel, Ort, Datei, Zeile, Text.
std::string BefundeCsv(const Befunde& befunde);

// The short names of the rules (Befund::regel).
inline constexpr const char* kRegelDateiaufbau = "Dateiaufbau";
inline constexpr const char* kRegelKadergroesse = "Kadergroesse";
inline constexpr const char* kRegelHeimspieler = "Heimspieler";
inline constexpr const char* kRegelRueckennummer = "Rueckennummer";
inline constexpr const char* kRegelPerson = "Person";
inline constexpr const char* kRegelLiga = "Liga";
inline constexpr const char* kRegelSpielplan = "Spielplan";
inline constexpr const char* kRegelGruppe = "Gruppe";
inline constexpr const char* kRegelGastgeber = "Gastgeber";
inline constexpr const char* kRegelVerweis = "Verweis";
inline constexpr const char* kRegelWappen = "Wappen";
inline constexpr const char* kRegelTrikot = "Trikot";
inline constexpr const char* kRegelStadion = "Stadion";

}  // namespace v3
