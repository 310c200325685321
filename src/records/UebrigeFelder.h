#pragma once
// The declared fields of the remaining records a user edits: the association
// president, reporters and critics, celebrities, international referees,
// sponsors, leagues and the general settings. Their editors and the check
// read the limits from here.
#include "records/Feld.h"

namespace v3 {

class CVerbandsPraesident;
class CReporter;
class CKritiker;
class CPromi;
class CISchiri;
class CSponsor;
class CLiga;
class CKleinigkeiten;

namespace uebrigfeld {

// clang-format off
// Persons named in the media, celebrity and president editors: not empty, at
// most 20 characters.
inline constexpr TextFeld Nachname{"Nachname", "Nachname", 1, 20, true, false};
inline constexpr TextFeld Vorname{"Vorname", "Vorname", 1, 20, true, false};
inline constexpr TextFeld Sender{"Sender", "Sender", 1, 30, true, false};
inline constexpr ZahlFeld Einstellung{"Einstellung", "Einstellung", 0, 10};

// International referees: as the national ones.
inline constexpr TextFeld SchiriNachname{"Nachname", "Nachname", 1, 15, true, false};
inline constexpr TextFeld SchiriVorname{"Vorname", "Vorname", 1, 9, true, false};
inline constexpr ZahlFeld SchiriKompetenz{"Kompetenz", "Kompetenz", 0, 10};
inline constexpr ZahlFeld Haerte{"Haerte", "H\xC3\xA4rte", 0, 10};
inline constexpr ZahlFeld SchiriEigenschaften{"SchiriEigenschaften", "Eigenschaften", 0, 0x1F};

inline constexpr TextFeld SponsorName{"Name", "Firmenname", 1, 30, true, false};
inline constexpr ZahlFeld Unternehmensgroesse{"Unternehmensgroesse", "Unternehmensgr\xC3\xB6\xC3\x9F" "e", 0, 2};
inline constexpr ZahlFeld BandenVorlage{"BandenVorlage", "Bandenvorlage", 0, 35};

inline constexpr TextFeld LigaName{"Name", "Name der Liga", 2, 14, true, false};
inline constexpr TextFeld LigaKuerzel{"Kuerzel", "K\xC3\xBCrzel der Liga", 2, 14, true, false};
inline constexpr TextFeld PokalName{"PokalName", "Name des Pokals", 2, 20, true, false};

inline constexpr ZahlFeld Saisonstartjahr{"Saisonstartjahr", "Saisonstartjahr", 1900, 2100};
inline constexpr ZahlFeld Steuersatz{"TaxRate", "Steuersatz", 0, 80};
inline constexpr ZahlFeld Auswechslungen{"FriendlySubstitutions", "Auswechslungen in Freundschaftsspielen", 3, 7};
inline constexpr TextFeld WettbewerbName{"CompetitionName", "Name des Wettbewerbs", 2, 20, true, false};
// clang-format on

// How many of a country's leagues carry a name a user gives (the national
// competitions editor's rows): the first two of country 0, all but the last
// elsewhere, at most four; the others are named by the program.
int GenannteLigen(int land, int ligen);

}  // namespace uebrigfeld

const Felder<CVerbandsPraesident>& PraesidentFelder();
const Felder<CReporter>& ReporterFelder();
const Felder<CKritiker>& KritikerFelder();
const Felder<CPromi>& PromiFelder();
const Felder<CISchiri>& ISchiriFelder();
const Felder<CSponsor>& SponsorFelder();
const Felder<CLiga>& LigaFelder();
const Felder<CKleinigkeiten>& KleinigkeitenFelder();

}  // namespace v3
