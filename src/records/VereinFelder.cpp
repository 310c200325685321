/*
 * Builds the table of the club's declared fields. Each numeric and text field is paired with a
 * getter lambda and a setter lambda that call CVerein's accessors of the same name, so every
 * setter keeps its own checks. Two rules check combinations of values that a single setter does
 * not see. VereinFelder returns one static instance that holds the three tables.
 */
#include "records/VereinFelder.h"

#include "records/Verein.h"

namespace v3 {
namespace vereinfeld {
namespace {

using R = CVerein;

// F is used three times: for the address of its field descriptor, for the getter (whose result is
// cast to int) and for the setter. Each setter returns the accessor's bool.
#define V3_VEREIN_FELD(F)                                                             \
    {                                                                                 \
        &F, [](const R& r) { return int(r.F()); }, [](R& r, int v) { return r.F(v); } \
    }
// Same pattern as for numbers, but the text getter returns the accessor's result unconverted.
#define V3_VEREIN_TEXT(F)                                                                       \
    {                                                                                           \
        &F, [](const R& r) { return r.F(); }, [](R& r, const std::string& t) { return r.F(t); } \
    }
// Gruendungsjahr has no setter (nullptr). Its value can only be read, taken from the year of the
// founding date.
constexpr ZahlZugriff<R> kZahlen[] = {
    V3_VEREIN_FELD(Artikel),
    V3_VEREIN_FELD(SatzBau),
    V3_VEREIN_FELD(Guthaben),
    V3_VEREIN_FELD(FinanzKraft),
    V3_VEREIN_FELD(Fanaufkommen),
    V3_VEREIN_FELD(MaxFanAufkommen),
    V3_VEREIN_FELD(FanArt),
    V3_VEREIN_FELD(Hooligans),
    V3_VEREIN_FELD(Vorstand),
    V3_VEREIN_FELD(Opposition),
    V3_VEREIN_FELD(FanFreundschaft),
    V3_VEREIN_FELD(ErzRivale),
    V3_VEREIN_FELD(Medienstadt),
    V3_VEREIN_FELD(Pokalmannschaft),
    V3_VEREIN_FELD(AktienGesellschaft),
    V3_VEREIN_FELD(MeisterTitel),
    V3_VEREIN_FELD(PokalSiege),
    V3_VEREIN_FELD(LigapokalSiege),
    V3_VEREIN_FELD(UEFASiege),
    V3_VEREIN_FELD(ChampionsLeagueSiege),
    V3_VEREIN_FELD(WeltpokalSiege),
    V3_VEREIN_FELD(ErzielteTore),
    V3_VEREIN_FELD(KassierteTore),
    V3_VEREIN_FELD(Spiele),
    V3_VEREIN_FELD(Punkte),
    {&Gruendungsjahr, [](const R& r) { return r.GruendungsDatum().year; }, nullptr},
};
constexpr TextZugriff<R> kTexte[] = {
    V3_VEREIN_TEXT(Name),       V3_VEREIN_TEXT(Kuerzel),        V3_VEREIN_TEXT(Fanbezeichnung),
    V3_VEREIN_TEXT(Anfeuerung), V3_VEREIN_TEXT(Praesidentname), V3_VEREIN_TEXT(PraesidentVorname),
};
#undef V3_VEREIN_FELD
#undef V3_VEREIN_TEXT

// A club with an amateur department is no public company.
std::optional<std::string> AktienGesellschaftMitAmateuren(const R& r) {
    // Gives a message only when both values are nonzero.
    if (r.AktienGesellschaft() == 0 || r.Amateurabteilung() == 0) return std::nullopt;
    return std::string("Ein Verein mit Amateurabteilung ist keine Aktiengesellschaft.");
}

// The fans' friend is never the arch rival.
std::optional<std::string> FreundIstRivale(const R& r) {
    // 0 means no club, so when both values are 0 nothing is reported.
    if (r.FanFreundschaft() == 0 || r.FanFreundschaft() != r.ErzRivale()) return std::nullopt;
    return "Verein " + std::to_string(r.ErzRivale()) + " ist zugleich Fanfreund und Erzrivale.";
}

constexpr Querregel<R> kRegeln[] = {
    {"AktienGesellschaft", "AktienGesellschaft", AktienGesellschaftMitAmateuren},
    {"FreundRivale", "ErzRivale", FreundIstRivale}};

}  // namespace
}  // namespace vereinfeld

const Felder<CVerein>& VereinFelder() {
    // A function-local static, built once on the first call. C++ makes that first initialisation
    // thread-safe.
    static const Felder<CVerein> f{vereinfeld::kZahlen, vereinfeld::kTexte, vereinfeld::kRegeln};
    return f;
}

}  // namespace v3
