#pragma once
// The declared fields of the staff a country and its clubs keep: coaches
// (CTrainerUndCo), goalkeeper coaches (CTWTrainer), managers (CManager) and
// national referees (CNSchiri).
#include <array>
#include <string_view>

#include "records/Feld.h"

namespace v3 {

class CTrainerUndCo;
class CTWTrainer;
class CManager;
class CNSchiri;

namespace personalfeld {

// clang-format off
// Coach types 0..6 (code page 1252).
inline constexpr std::array<std::string_view, 7> kRufTexte = {
    "Kumpeltyp", "lustiger Geselle", "Motivationsk\xFCnstler", "PR-Mann", "Schleifer", "Wissenschaftler", "keiner"};

// Coaches, goalkeeper coaches and managers.
inline constexpr TextFeld Nachname{"Nachname", "Nachname", 2, 20, true, false};
inline constexpr TextFeld Vorname{"Vorname", "Vorname", 2, 20, true, false};
inline constexpr ZahlFeld Kompetenz{"Kompetenz", "Kompetenz", 0, 15};
inline constexpr ZahlFeld Ruf{"Ruf", "Ruf", 0, int(kRufTexte.size()) - 1, kRufTexte, 0};
inline constexpr ZahlFeld Geburtsjahr{"Geburtsjahr", "Geburtsjahr", 1800, 2100};

// National referees.
inline constexpr TextFeld SchiriNachname{"Nachname", "Nachname", 1, 15, true, false};
inline constexpr TextFeld SchiriVorname{"Vorname", "Vorname", 1, 9, true, false};
inline constexpr ZahlFeld SchiriKompetenz{"Kompetenz", "Kompetenz", 0, 10};
inline constexpr ZahlFeld Haerte{"Haerte", "H\xC3\xA4rte", 0, 10};
// Bits 0..4: home referee, away referee, hates moaning, time-wasting, coaching.
inline constexpr ZahlFeld SchiriEigenschaften{"SchiriEigenschaften", "Eigenschaften", 0, 0x1F};
// clang-format on

// The years before the season start in which the birth-year spinners of
// staff start and end (they widen to hold a stored year outside); the general
// settings move staff birth years into this span when the start year changes.
inline constexpr int kJahreVorSaisonMin = 31, kJahreVorSaisonMax = 70;

// A referee is either a home or an away referee, never both: the sentence
// when the property bits say both.
std::optional<std::string> SchiriHeimUndGast(int eigenschaften);

}  // namespace personalfeld

const Felder<CTrainerUndCo>& TrainerFelder();
const Felder<CTWTrainer>& TWTrainerFelder();
const Felder<CManager>& ManagerFelder();
const Felder<CNSchiri>& SchiriFelder();

}  // namespace v3
