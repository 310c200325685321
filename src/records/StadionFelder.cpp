/*
 * Builds the checking table for a stadium record. It holds numeric entries for the six per-stand
 * fields of each of the four stands, plus score board, home stand and away stand; entries for name
 * and town; and two rules that look across fields. Each entry pairs a field descriptor with a
 * getter and a setter on CStadion. StadionFelder hands out the one table built from these arrays.
 */
#include "records/StadionFelder.h"

#include "records/Stadion.h"

namespace v3 {
namespace stadionfeld {
namespace {

using R = CStadion;

// The fields of stand T, in the tables' order.
template <int T>
constexpr ZahlZugriff<R> kTribuene[] = {
    {&Stehplaetze, [](const R& r) { return int(r.Stehplaetze(T)); },
     [](R& r, int v) { return r.Stehplaetze(T, v); }},
    {&Sitzplaetze, [](const R& r) { return int(r.Sitzplaetze(T)); },
     [](R& r, int v) { return r.Sitzplaetze(T, v); }},
    {&Logen, [](const R& r) { return int(r.Logen(T)); }, [](R& r, int v) { return r.Logen(T, v); }},
    {&Dach, [](const R& r) { return int(r.Dach(T)); }, [](R& r, int v) { return r.Dach(T, v); }},
    {&WaermeStrahler, [](const R& r) { return int(r.WaermeStrahler(T)); },
     [](R& r, int v) { return r.WaermeStrahler(T, v); }},
    {&Zustand, [](const R& r) { return int(r.Zustand(T)); }, [](R& r, int v) { return r.Zustand(T, v); }},
};

// Makes an entry for a whole-stadium field whose getter, setter and descriptor share one name.
#define V3_STADION_FELD(F)                                                            \
    {                                                                                 \
        &F, [](const R& r) { return int(r.F()); }, [](R& r, int v) { return r.F(v); } \
    }
// Stand T's six fields sit at indexes 6*T to 6*T+5, in the order standing places, seats, boxes,
// roof, heaters, condition; for example, the roof of stand 2 is entry 15.
constexpr ZahlZugriff<R> kZahlen[] = {
    kTribuene<0>[0],
    kTribuene<0>[1],
    kTribuene<0>[2],
    kTribuene<0>[3],
    kTribuene<0>[4],
    kTribuene<0>[5],
    kTribuene<1>[0],
    kTribuene<1>[1],
    kTribuene<1>[2],
    kTribuene<1>[3],
    kTribuene<1>[4],
    kTribuene<1>[5],
    kTribuene<2>[0],
    kTribuene<2>[1],
    kTribuene<2>[2],
    kTribuene<2>[3],
    kTribuene<2>[4],
    kTribuene<2>[5],
    kTribuene<3>[0],
    kTribuene<3>[1],
    kTribuene<3>[2],
    kTribuene<3>[3],
    kTribuene<3>[4],
    kTribuene<3>[5],
    V3_STADION_FELD(Anzeigetafel),
    V3_STADION_FELD(HeimTribuene),
    V3_STADION_FELD(GaesteTribuene),
};
#undef V3_STADION_FELD

constexpr TextZugriff<R> kTexte[] = {
    {&Name, [](const R& r) { return r.Name(); }, [](R& r, const std::string& t) { return r.Name(t); }},
    {&Ort, [](const R& r) { return r.Ort(); }, [](R& r, const std::string& t) { return r.Ort(t); }},
};

// Checks the stands in order and reports only the first failure, numbering stands from 1. Units
// are computed in 64 bits: 10000 standing places, 10001 seats and 5000 boxes give 10000 + 15001 +
// 15000 = 40001 units, which fails.
std::optional<std::string> Tribuenen(const R& r) {
    for (int t = 0; t < CStadion::kTribuenen; ++t) {
        const int64_t steh = r.Stehplaetze(t), sitz = r.Sitzplaetze(t), logen = r.Logen(t);
        const std::string welche = "Trib\xC3\xBCne " + std::to_string(t + 1);
        if (Einheiten(steh, sitz, logen) > kHoechstEinheiten)
            return welche + " hat zu viele Pl\xC3\xA4tze (" + std::to_string(Einheiten(steh, sitz, logen)) +
                   " Einheiten, h\xC3\xB6\x63hstens " + std::to_string(kHoechstEinheiten) + ").";
        // A stand with 100 + 200 + 150 = 450 places is refused here even though its units are
        // within the limit.
        if (steh + sitz + logen < kMindestPlaetze)
            return welche + " hat " + std::to_string(steh + sitz + logen) + " Pl\xC3\xA4tze, mindestens " +
                   std::to_string(kMindestPlaetze) + " sind verlangt.";
    }
    return std::nullopt;
}

// Home and away stands face each other: 1 and 2, or 3 and 4.
std::optional<std::string> HeimGegenGast(const R& r) {
    // XOR 1 pairs stand 0 with 1 and stand 2 with 3, so home stand 2 needs away stand 3, and home
    // stand 1 needs away stand 0.
    if (r.GaesteTribuene() == (r.HeimTribuene() ^ 1)) return std::nullopt;
    return "Heimtrib\xC3\xBCne " + std::to_string(r.HeimTribuene() + 1) + " und G\xC3\xA4stetrib\xC3\xBCne " +
           std::to_string(r.GaesteTribuene() + 1) +
           " liegen einander nicht gegen\xC3\xBC"
           "ber.";
}

constexpr Querregel<R> kRegeln[] = {{"Tribuene", "Stehplaetze1", Tribuenen},
                                    {"HeimGastTribuene", "GaesteTribuene", HeimGegenGast}};

}  // namespace
}  // namespace stadionfeld

const Felder<CStadion>& StadionFelder() {
    // Built once on the first call and shared afterwards.
    static const Felder<CStadion> f{stadionfeld::kZahlen, stadionfeld::kTexte, stadionfeld::kRegeln};
    return f;
}

}  // namespace v3
