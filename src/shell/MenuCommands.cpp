/*
 * Holds the whole main menu as one constant table, in display order and grouped by the menus of
 * kMenus, and serves two lookups: the full list for building the menu and the row for a handler
 * name. Each row is aggregate-initialised in the field order given in the comment above the table.
 * Rows that stop early leave onceOnly and separatorBefore false, so only the V2 conversion entry
 * is run-once. Texts are UTF-8 escapes split into adjacent literals, because a hex escape would
 * otherwise swallow a following letter a–f. CommandRunner reads guard, chooser, mode, repaint,
 * wait and marks from a row each time it runs a command.
 */
#include "shell/MenuCommands.h"

#include <array>

namespace v3 {
namespace {

using G = Guard;
using C = Chooser;
using M = Marks;

// menu, text, handler, shortcut, guard, chooser, mode, repaint, wait, marks, once, separator
constexpr std::array kTable{
    // Datei
    MenuCommand{"Datei", "V2-Daten konvertieren", "OnDateiV2dateneinlesen", "", G::None, C::None, 0, false, 0, M::No, true},
    MenuCommand{"Datei", "Reinitialisierung", "OnDateiReinitialisierung", "", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Datei", "Laden", "OnLadenV3", "", G::None, C::None, 0, false, 0, M::No, false, true},
    MenuCommand{"Datei", "Datencheck", "OnDatencheck", "", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Datei", "Datensatz pr\xC3\xBC" "fen\xE2\x80\xA6", "OnDatensatzPruefen", "", G::DataSet, C::None, 0, false, 0, M::No},
    MenuCommand{"Datei", "&Speichern", "OnFileSave", "Ctrl+S", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Datei", "Vereine &drucken", "OnDrucken", "Ctrl+P", G::DataSet, C::Country, 12, false, 0, M::No, false, true},
    MenuCommand{"Datei", "Druckereinrichtung", "OnFilePrintSetup", "", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Datei", "&Beenden", "OnAppExit", "", G::None, C::None, 0, false, 0, M::No, false, true},
    // Bearbeiten
    MenuCommand{"Bearbeiten", "&R\xC3\xBC" "ckg\xC3\xA4" "ngig", "ID_EDIT_UNDO", "Ctrl+Z", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Bearbeiten", "&Wiederherstellen", "ID_EDIT_REDO", "Ctrl+Y; Ctrl+Shift+Z", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"Bearbeiten", "&Suchen\xE2\x80\xA6", "OnSuchen", "Ctrl+F", G::DataSet, C::None, 0, false, 0, M::No, false, true},
    // National
    MenuCommand{"National", "Vereine", "OnVereinsAuswahl", "", G::DataSet, C::None, 0, true, 0, M::Yes},
    MenuCommand{"National", "Spieler", "OnVereinespielerSpieler", "", G::DataSet, C::None, 0, true, 0, M::Yes},
    MenuCommand{"National", "Spielerliste gesamt", "OnNationalAlphabetischespielerliste", "", G::DataSet, C::Country, -1, true, 1000, M::Yes},
    MenuCommand{"National", "Amateurvereine", "OnAmateuervereineAuswahl", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    MenuCommand{"National", "Jugend- und Amateurspieler", "OnVereinespielerJugendundamateurspieler", "", G::DataSet, C::Country, 1, false, 0, M::Yes},
    MenuCommand{"National", "Trainer und Co-Trainer", "OnVereinespielerTrainerundcotrainer", "", G::DataSet, C::Country, -1, false, 0, M::Yes, false, true},
    MenuCommand{"National", "Torwarttrainer", "OnVereinespielerTorwarttrainer", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    MenuCommand{"National", "Manager", "OnVereinespielerManager", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    MenuCommand{"National", "Schiedsrichter", "OnVereinespielerNationaleschiedsrichter", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    MenuCommand{"National", "Verband", "OnVerband", "", G::DataSet, C::Country, 6, false, 0, M::Yes},
    MenuCommand{"National", "Nationale Wettbewerbe", "OnNationaleWettbewerbe", "", G::DataSet, C::Country, -1, false, 0, M::Yes, false, true},
    MenuCommand{"National", "Medien", "OnNationalMedien", "", G::DataSet, C::Country, -1, false, 0, M::Yes, false, true},
    MenuCommand{"National", "Prominente", "OnBesonderesProminente", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    MenuCommand{"National", "Sponsoren", "OnBesonderesSponsoren", "", G::DataSet, C::Country, -1, false, 0, M::Yes},
    // International
    MenuCommand{"International", "Au\xC3\x9F" "ereurop\xC3\xA4ische Vereine", "OnInternationalAuereuropischevereine", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Spielerpools", "OnInternationalSpielerpools", "", G::None, C::Pool, 0, false, 0, M::Yes},
    MenuCommand{"International", "Sonstige Spieler", "OnInternationalSonstigespieler", "", G::DataSetAndOthers, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Ehemalige Spieler", "OnInternationalEhemaligespieler", "", G::FormerPlayers, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Europ\xC3\xA4ische Schiedsrichter", "OnInternationalSchiedsrichter", "", G::IntReferees, C::None, 0, false, 0, M::Yes, false, true},
    MenuCommand{"International", "Internationale Wettbewerbe", "OnInternationalInternationalewettbewerbe", "", G::DataSet, C::None, 0, false, 0, M::Yes, false, true},
    MenuCommand{"International", "Europapokal-Gruppen", "OnInternationalCleaguegruppen", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "EM-Gruppen", "OnInternationalEMGruppen", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "WM-Gruppen", "OnInternationalWMGruppen", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Europa- und Weltmeisterschaften", "OnInternationalWMEM", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Nationaltrikots", "OnInternationalTeam", "", G::DataSet, C::None, 0, false, 0, M::Yes, false, true},
    MenuCommand{"International", "Nationalkader", "OnInternationalMitgliederdernationalmannschaft", "", G::DataSet, C::Country, 11, false, 0, M::Yes},
    MenuCommand{"International", "Beste Spieler der Welt", "OnInternationalBestespielerderwelt", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"International", "Ausr\xC3\xBCster", "OnInternationalAusruester", "", G::DataSet, C::None, 0, false, 0, M::Yes, false, true},
    // Besonderes
    MenuCommand{"Besonderes", "Text-Fanges\xC3\xA4nge", "OnBesonderesFangesnge", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"Besonderes", "Audio-Fanges\xC3\xA4nge", "OnBesonderesFangesngeEigen", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"Besonderes", "Halbzeitansprachen", "OnBesonderesHalbzeitansprachen", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"Besonderes", "Ausgangspositionen der L\xC3\xA4nder", "OnBesonderesLigenzusammensetzung", "", G::DataSet, C::Country, 10, false, 0, M::OnOk, false, true},
    MenuCommand{"Besonderes", "Spielpl\xC3\xA4ne", "OnBesonderesSpielplne", "", G::DataSet, C::Country, -1, false, 0, M::OnOk},
    MenuCommand{"Besonderes", "EP-5-Jahres-Wertung", "OnBesonderesUefa5jahreswertung", "", G::DataSet, C::None, 0, false, 0, M::Yes, false, true},
    MenuCommand{"Besonderes", "Kleinigkeiten", "OnBesonderesKleinigkeiten", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"Besonderes", "Statistik", "OnBesonderesStatistik", "", G::DataSet, C::None, 0, false, 0, M::Yes},
    MenuCommand{"Besonderes", "Neues Bonusland erzeugen", "OnBonuslanderzeugenaendern", "", G::DataSet, C::None, 0, false, 0, M::Yes, false, true},
    // ?
    MenuCommand{"?", "&Hilfethemen", "OnHelpFinder", "F1", G::None, C::None, 0, false, 0, M::No},
    MenuCommand{"?", "Inf&o \xC3\xBC" "ber EDITOR...", "OnAppAbout", "", G::None, C::None, 0, false, 0, M::No, false, true},
};

}  // namespace

// The span views the namespace-scope constexpr array, which has static storage, so the span and
// any pointer into it stay valid for the whole run. Callers get the rows in table order, which is
// the order in which the menus and their entries are shown. A row's separatorBefore asks for a
// line above it, as on Laden, the print entry and Beenden.
std::span<const MenuCommand> MenuCommands() { return kTable; }

// A linear search by handler name that returns the first row that matches; each handler occurs
// once in the table, so that match is the only one. CommandRunner treats a null result as a
// disabled command, and RunForCountry falls back to a plain Run. A handler registered with the
// runner but absent from the table is therefore never run by Ausfuehren.
const MenuCommand* FindMenuCommand(std::string_view handler) {
    // string_view compares contents, not addresses, so a handler name built at run time, such as a
    // std::string from the registry, still finds its row; the match is exact and case-sensitive.
    for (const auto& c : kTable)
        if (c.handler == handler) return &c;
    // Undo and redo have rows of their own (ID_EDIT_UNDO, ID_EDIT_REDO), so only names absent from
    // the table end here.
    return nullptr;
}

}  // namespace v3
