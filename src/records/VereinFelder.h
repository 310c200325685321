#pragma once
// The declared fields of a club (CVerein) and the rules across them. The
// club editor's word lists for the graded values hold exactly the values
// declared here.
#include "records/Feld.h"

namespace v3 {

class CVerein;

namespace vereinfeld {

// clang-format off
inline constexpr TextFeld Name{"Name", "Vereinsname", 3, 19};
// The pages demand these three when they are typed; a club read from a file
// keeps a shorter one until then (the club editor's OK only asks about an
// empty cheer or fan name), so their setters hold only the upper limit.
inline constexpr TextFeld Kuerzel{"Kuerzel", "Vereinsk\xC3\xBCrzel", 3, 3, true, false};
inline constexpr TextFeld Fanbezeichnung{"Fanbezeichnung", "Fanbezeichnung", 3, 49, true, false};
inline constexpr TextFeld Anfeuerung{"Anfeuerung", "Anfeuerung", 3, 49, true, false};
inline constexpr TextFeld Praesidentname{"Praesidentname", "Name des Vorsitzenden", 3, 28};
inline constexpr TextFeld PraesidentVorname{"PraesidentVorname", "Vorname des Vorsitzenden", 3, 28};

inline constexpr ZahlFeld Artikel{"Artikel", "Artikel", 0, 2};
inline constexpr ZahlFeld SatzBau{"SatzBau", "Satzbau", 0, 3};
inline constexpr ZahlFeld FinanzKraft{"FinanzKraft", "Finanzkraft", 0, 6};
inline constexpr ZahlFeld Fanaufkommen{"Fanaufkommen", "Fanaufkommen", 0, 6};
inline constexpr ZahlFeld MaxFanAufkommen{"MaxFanAufkommen", "H\xC3\xB6\x63hstes Fanaufkommen", 0, 6};
inline constexpr ZahlFeld FanArt{"FanArt", "Art der Fans", 0, 7};
inline constexpr ZahlFeld Hooligans{"Hooligans", "Hooligans", 0, 3};
inline constexpr ZahlFeld Vorstand{"Vorstand", "Vorstand", 0, 5};
inline constexpr ZahlFeld Opposition{"Opposition", "Opposition", 0, 6};
// Club numbers of the country (0 = none).
inline constexpr ZahlFeld FanFreundschaft{"FanFreundschaft", "Fanfreundschaft", 0, 255, {}, 0, true};
inline constexpr ZahlFeld ErzRivale{"ErzRivale", "Erzrivale", 0, 255, {}, 0, true};
inline constexpr ZahlFeld Medienstadt{"Medienstadt", "Medienstadt", 0, 1};
inline constexpr ZahlFeld Pokalmannschaft{"Pokalmannschaft", "Pokalmannschaft", 0, 1};
inline constexpr ZahlFeld AktienGesellschaft{"AktienGesellschaft", "Aktiengesellschaft", 0, 1};
// Titles won.
inline constexpr ZahlFeld MeisterTitel{"MeisterTitel", "Meistertitel", 0, 99};
inline constexpr ZahlFeld PokalSiege{"PokalSiege", "Pokalsiege", 0, 99};
inline constexpr ZahlFeld LigapokalSiege{"LigapokalSiege", "Ligapokalsiege", 0, 99};
inline constexpr ZahlFeld UEFASiege{"UEFASiege", "EP-Siege", 0, 99};
inline constexpr ZahlFeld ChampionsLeagueSiege{"ChampionsLeagueSiege", "Meisterwettbewerb-Siege", 0, 99};
inline constexpr ZahlFeld WeltpokalSiege{"WeltpokalSiege", "Weltpokalsiege", 0, 99};
// The league table of the last season.
inline constexpr ZahlFeld ErzielteTore{"ErzielteTore", "Erzielte Tore", 0, 10000};
inline constexpr ZahlFeld KassierteTore{"KassierteTore", "Kassierte Tore", 0, 10000};
inline constexpr ZahlFeld Spiele{"Spiele", "Spiele", 0, 10000};
inline constexpr ZahlFeld Punkte{"Punkte", "Punkte", 0, 10000};
// Balance in tenths of a million.
inline constexpr ZahlFeld Guthaben{"Guthaben", "Guthaben", -2000, 1000};
inline constexpr ZahlFeld Gruendungsjahr{"Gruendungsjahr", "Gr\xC3\xBCndungsjahr", 1800, 2100};
// clang-format on

}  // namespace vereinfeld

const Felder<CVerein>& VereinFelder();

}  // namespace v3
