#pragma once
// The declared fields of the remaining records a user edits: the association
// president, reporters and critics, celebrities, international referees,
// sponsors, leagues and the general settings. Their editors and the check
// read the limits from here.
#include "base/Layout.h"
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
class CNation;
class FanChant;
class CHalbzeitAnsprache;
class CEuroWM;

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

// National teams: the name has at least three characters.
inline constexpr TextFeld NationName{"Name", "Name der Nation", 3, 30, false, true};

// Fan chants and own chants (an own chant's text is its sound file's name):
// the editor demands a text, and a chant is sung in one of the nations.
inline constexpr TextFeld GesangText{"Text", "Text des Fangesangs", 1, 200, true, false};
inline constexpr TextFeld GesangSpieler{"SpielerName", "Name des Spielers", 0, 30, true, true};
inline constexpr ZahlFeld GesangLand{"Land", "Land des Fangesangs", 0, kAnzahlNationen - 1, {}, 0, true};
inline constexpr ZahlFeld GesangArt{"Art", "Art des Fangesangs", 0, 4};
inline constexpr ZahlFeld GesangHaeufigkeit{"Haeufigkeit", "H\xC3\xA4ufigkeit des Fangesangs", 0, 2};

// Half-time talks: one of the thirteen kinds.
inline constexpr ZahlFeld AnsprachenTyp{"AnsprachenTyp", "Art der Ansprache", 0, 12};

// European and world championships: the kind (1 European, 2 world
// championship) and the host's nation number.
inline constexpr ZahlFeld TurnierArt{"Kind", "Art der Meisterschaft", 1, 2};
inline constexpr ZahlFeld TurnierGastgeber{"Nation", "Gastgeber", 0, kAnzahlNationen - 1, {}, 0, true};

// The points of a country in one season of the European five-year ranking.
inline constexpr ZahlFeld WertungsPunkte{"Punkte", "Punkte der Saison", 0, 99};

// A slot of a tournament or club competition group: a nation number, 0 for
// an empty slot.
inline constexpr ZahlFeld GruppenNation{"Nation", "Nation der Gruppe", 0, kAnzahlNationen - 1, {}, 0, true};
// clang-format on

// How many of a country's leagues carry a name a user gives (the national
// competitions editor's rows): the first two of country 0, all but the last
// elsewhere, at most four; the others are named by the program.
int GenannteLigen(int land, int ligen);

}  // namespace uebrigfeld

// Qualified, so that a file-local helper of the same name compiled in the same
// unity batch does not make the template's name ambiguous.
const v3::Felder<CVerbandsPraesident>& PraesidentFelder();
const v3::Felder<CReporter>& ReporterFelder();
const v3::Felder<CKritiker>& KritikerFelder();
const v3::Felder<CPromi>& PromiFelder();
const v3::Felder<CISchiri>& ISchiriFelder();
const v3::Felder<CSponsor>& SponsorFelder();
const v3::Felder<CLiga>& LigaFelder();
const v3::Felder<CKleinigkeiten>& KleinigkeitenFelder();
const v3::Felder<CNation>& NationFelder();
const v3::Felder<FanChant>& FangesangFelder();
const v3::Felder<CHalbzeitAnsprache>& AnsprachenFelder();
const v3::Felder<CEuroWM>& TurnierFelder();

}  // namespace v3
