#pragma once
// The declared fields of a player (CSpieler) and the rules across them. The
// record's setters, the player pages, the players' table and the data-set
// check all take their limits from here.
#include <array>
#include <utility>

#include "records/Feld.h"
#include "records/SpielerTexte.h"

namespace v3 {

class CSpieler;

namespace spielerfeld {

// clang-format off
inline constexpr TextFeld Nachname{"Nachname", "Nachname", 2, 15, true, false};
inline constexpr TextFeld Vorname{"Vorname", "Vorname", 2, 12, true, false};
inline constexpr TextFeld Kuenstlername{"Kuenstlername", "K\xC3\xBCnstlername", 0, 24};

inline constexpr ZahlFeld Staerke{"Staerke", "St\xC3\xA4rke", 1, 12};
inline constexpr ZahlFeld Talent{"Talent", "Talent", 1, 5, kTalentTexts, 1};
inline constexpr ZahlFeld Fuss{"Fuss", "Starker Fu\xC3\x9F", 1, 3, kFootTexts, 1};
inline constexpr ZahlFeld Konstanz{"Konstanz", "Konstanz", 0, 10};
// 0 = none (a squad being renumbered, a player without a number).
inline constexpr ZahlFeld RueckenNummer{"RueckenNummer", "R\xC3\xBC" "ckennummer", 0, 99};
// The numbers a page offers: 0 is never chosen, only given by renumbering.
inline constexpr ZahlFeld RueckenNummerWahl{RueckenNummer.name, RueckenNummer.label, 1, RueckenNummer.hi};
inline constexpr ZahlFeld Verletzung{"Verletzung", "Gesundheitszustand", 1, 7, kInjuryTexts, 1};
inline constexpr ZahlFeld Publikum{"Publikum", "Publikum", 1, 3, kCrowdTexts, 1};
inline constexpr ZahlFeld Hauptposition{"Hauptposition", "Hauptposition", 1, kPositionCount, kPositionTexts, 1};
// 0 = none; never the goalkeeper (a rule across fields).
inline constexpr ZahlFeld Nebenposition1{"Nebenposition1", "Erste Nebenposition", 0, kPositionCount, kPositionTexts, 1};
inline constexpr ZahlFeld Nebenposition2{"Nebenposition2", "Zweite Nebenposition", 0, kPositionCount, kPositionTexts, 1};
inline constexpr ZahlFeld Hautfarbe{"Hautfarbe", "Hautfarbe", 0, 3, kSkinColourTexts, 0};
inline constexpr ZahlFeld Haarfarbe{"Haarfarbe", "Haarfarbe", 0, 6, kHairColourTexts, 0};
inline constexpr ZahlFeld HaarTyp{"HaarTyp", "Haartyp", 0, 3, kHairStyleTexts, 0};
// Beard bits 0..3.
inline constexpr ZahlFeld Bart{"Bart", "Bart", 0, 15};
// Bits: 1 national player, 2 retired from the national team, 4 in the
// current national squad.
inline constexpr ZahlFeld NationalSpieler{"NationalSpieler", "Nationalspieler", 0, 7};
inline constexpr ZahlFeld Kapitaen{"Kapitaen", "Als Kapit\xC3\xA4n zur\xC3\xBC" "ckgetreten", 0, 1};
inline constexpr ZahlFeld Nation{"Nation", "Nationalit\xC3\xA4t", 0, 127, {}, 0, true};
inline constexpr ZahlFeld Fussballinlaender{"Fussballinlaender", "Fu\xC3\x9F" "ballinl\xC3\xA4nder", 0, 1};
// -1 = none.
inline constexpr ZahlFeld Nationalitaet2{"Nationalitaet2", "Zweite Nationalit\xC3\xA4t", -1, 127, {}, 0, true};
inline constexpr ZahlFeld Geburtsjahr{"Geburtsjahr", "Geburtsjahr", 1800, 2100};
// clang-format on

// Strength and talent together: at most this.
inline constexpr int kMaxStaerkePlusTalent = 13;
// Marked abilities (strengths and weaknesses together), traits per group.
inline constexpr int kMaxFaehigkeiten = 3;
inline constexpr int kMaxEigenschaften = 2;
// Pairs of properties (group 0) and character traits (group 1) a player
// never has together.
inline constexpr std::pair<int, int> kAusschliessendePaare[2][4] = {{{2, 3}, {4, 5}, {8, 9}, {8, 10}},
                                                                    {{2, 6}, {4, 5}, {9, 10}, {0, 0}}};
// The only properties a goalkeeper can have.
inline constexpr std::array<int, 7> kTorwartEigenschaften = {1, 2, 3, 4, 5, 7, 16};
// The years before the season start in which the birth-year spinner starts
// and ends (it widens to hold a stored year outside).
inline constexpr int kJahreVorSaisonMin = 14, kJahreVorSaisonMax = 45;

bool TorwartEigenschaft(int n);

// Makes a player drawn at random keep the rules across his fields: marked
// abilities beyond the allowed number, properties a keeper cannot have, the
// second of two traits that exclude each other and traits beyond the allowed
// number are cleared. Draws no random number.
void HalteRegelnEin(CSpieler& s);

}  // namespace spielerfeld

const Felder<CSpieler>& SpielerFelder();

}  // namespace v3
