#pragma once
// The declared fields of a stadium (CStadion) and the rules across them.
#include <cstdint>

#include "records/Feld.h"

namespace v3 {

class CStadion;

namespace stadionfeld {

// clang-format off
inline constexpr TextFeld Name{"Name", "Stadionname", 2, 27};
inline constexpr TextFeld Ort{"Ort", "Ort", 2, 20};
// Places of one kind on one stand.
inline constexpr ZahlFeld Stehplaetze{"Stehplaetze", "Stehpl\xC3\xA4tze", 0, 40000};
inline constexpr ZahlFeld Sitzplaetze{"Sitzplaetze", "Sitzpl\xC3\xA4tze", 0, 40000};
inline constexpr ZahlFeld Logen{"Logen", "Logen", 0, 40000};
inline constexpr ZahlFeld Dach{"Dach", "Dach", 0, 1};
inline constexpr ZahlFeld WaermeStrahler{"WaermeStrahler", "W\xC3\xA4rmestrahler", 0, 1};
inline constexpr ZahlFeld Zustand{"Zustand", "Zustand", 1, 7};
inline constexpr ZahlFeld Anzeigetafel{"Anzeigetafel", "Anzeigetafel", 0, 4};
inline constexpr ZahlFeld HeimTribuene{"HeimTribuene", "Heimtrib\xC3\xBCne", 0, 3};
inline constexpr ZahlFeld GaesteTribuene{"GaesteTribuene", "G\xC3\xA4stetrib\xC3\xBCne", 0, 3};
// The comfort and surroundings flags: the tables take 0 or 1; the record and
// the stadium editor keep any other stored value (a ticked box), so the
// check leaves them alone.
inline constexpr ZahlFeld Rasenheizung{"Rasenheizung", "Rasenheizung", 0, 1};
inline constexpr ZahlFeld Flutlicht{"Flutlicht", "Flutlicht", 0, 1};
inline constexpr ZahlFeld AutoBahn{"AutoBahn", "Autobahn", 0, 1};
inline constexpr ZahlFeld CityNaehe{"CityNaehe", "City-N\xC3\xA4he", 0, 1};
inline constexpr ZahlFeld FernsehTurm{"FernsehTurm", "Fernsehturm", 0, 1};
inline constexpr ZahlFeld VereinsEigentum{"VereinsEigentum", "Vereinseigentum", 0, 1};
inline constexpr ZahlFeld LuxusKabinen{"LuxusKabinen", "Luxuskabinen", 0, 1};
inline constexpr ZahlFeld SitzKissen{"SitzKissen", "Sitzkissen", 0, 1};
inline constexpr ZahlFeld BeheizbareSitze{"BeheizbareSitze", "Beheizbare Sitze", 0, 1};
inline constexpr ZahlFeld AusfahrSpielfeld{"AusfahrSpielfeld", "Ausfahrbares Spielfeld", 0, 1};
inline constexpr ZahlFeld Berge{"Berge", "Berge", 0, 1};
inline constexpr ZahlFeld Burg{"Burg", "Burg", 0, 1};
inline constexpr ZahlFeld Schloss{"Schloss", "Schloss", 0, 1};
// clang-format on

// A stand holds at most this many units (standing places + 3 x boxes +
// 3/2 x seats) and at least this many places.
inline constexpr int32_t kHoechstEinheiten = 40000;
inline constexpr int32_t kMindestPlaetze = 500;
inline constexpr int64_t Einheiten(int64_t steh, int64_t sitz, int64_t logen) {
    return steh + 3 * logen + (3 * sitz) / 2;
}

}  // namespace stadionfeld

const Felder<CStadion>& StadionFelder();

}  // namespace v3
