/*
 * Gathers statistics over the whole data set on players, clubs, stadiums and leagues in one pass,
 * and formats them as tab-separated text lines. BerechneStatistik walks every country's clubs and
 * players. It fills counts per strength and per position, club extremes, stadium capacities and
 * per-league totals into a Statistik. SpielerZeilen, StaerkeZeilen and PositionsZeilen only read
 * that result, so it has to be computed first. Counts are printed through MitTausenderpunkt, which
 * puts a dot before the last three digits.
 */
#include "editors/wettbewerb/rules/Statistik.h"

#include <algorithm>
#include <cstdio>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/SpielerTexte.h"
#include "records/Stadion.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Orders dates by year, then month, then day. Equal dates are not earlier, so the first of two
// equally old players is kept.
bool Frueher(const CDatum& a, const CDatum& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

int64_t StadionPlaetze(const CStadion* s) {
    if (!s) return 0;
    int64_t sum = 0;
    // Sums standing places, seats and boxes over the indices t = 0 to 3; a club without a stadium
    // counts as 0 places.
    for (int t = 0; t < 4; ++t) sum += int64_t(s->Stehplaetze(t)) + s->Sitzplaetze(t) + s->Logen(t);
    return sum;
}

// Countries from index kHauptlaender up to, but not including, kFesteLaender are counted under
// euro, not per league.
bool IstEuroLand(size_t land) { return land >= size_t(kHauptlaender) && land < size_t(kFesteLaender); }

// Right-aligned in seven characters.
std::string Sieben(int64_t n) {
    std::string t = MitTausenderpunkt(n);
    // Pads on the left only; text of seven or more characters is returned as it is. For example,
    // 12345 becomes "12.345" with one leading space.
    return t.size() < 7 ? std::string(7 - t.size(), ' ') + t : t;
}

// The count after its tab stops: one more tab for each of 1000, 100, 10 it is below.
std::string GestufteZahl(int n) {
    // For example, 5 gives four tabs, 50 three, 250 two and 4000 one.
    std::string out = "\t";
    for (int grenze : {1000, 100, 10})
        if (n < grenze) out += '\t';
    return out + MitTausenderpunkt(n);
}

}  // namespace

Statistik BerechneStatistik(const DataSet& daten) {
    Statistik s;
    const AppState& app = App();
    s.ligen.resize(daten.AlleLaender.size());
    // Any player born before 1 January 2100 replaces this start value, so the first such player
    // seen becomes the oldest.
    CDatum aeltestes;
    aeltestes.day = 1;
    aeltestes.month = 1;
    aeltestes.year = 2100;
    const CSpieler* oldie = nullptr;
    const CVerein* oldieVerein = nullptr;
    const CVerein *meiste = nullptr, *wenigste = nullptr, *staerkster = nullptr, *schwaechster = nullptr;
    const CVerein *groesstes = nullptr, *kleinstes = nullptr;
    std::vector<int> ligaVon;  // league index by club number, -1 for none

    for (size_t c = 0; c < daten.AlleLaender.size(); ++c) {
        const CLand* land = daten.AlleLaender[c].get();
        if (!land) continue;
        auto& ligen = s.ligen[c];
        const bool euro = IstEuroLand(c);
        // The first league (of the country's counted leagues) that lists each club.
        ligaVon.assign(land->VereinsListe().size() + 1, -1);
        if (!euro) {
            const size_t anzahl = c < size_t(kLaenderSlots) ? size_t(std::max(0, app.LigaAnzahl[c])) : 0;
            // Walks the counted leagues from last to first, so a club listed in several leagues
            // ends up with the lowest league index. The count is capped by the leagues actually
            // present, and is 0 for countries outside kLaenderSlots.
            for (size_t l = anzahl < land->Ligen().size() ? anzahl : land->Ligen().size(); l-- > 0;) {
                const CLiga& liga = *land->Ligen()[l];
                for (int i = 0; i < liga.Size(); ++i) {
                    const int nr = liga.ClubNumber(i);
                    if (nr > 0 && size_t(nr) < ligaVon.size()) ligaVon[size_t(nr)] = int(l);
                }
            }
        }
        for (const auto& vp : land->VereinsListe()) {
            const CVerein& v = *vp;
            int summe = 0;
            const int anzahl = int(v.SpielerListe().size());
            for (const auto& pp : v.SpielerListe()) {
                const CSpieler& p = *pp;
                const int st = p.Staerke(), pos = p.Hauptposition();
                if (spielerfeld::Staerke.Erlaubt(st)) ++s.proStaerke[size_t(st)];
                if (pos >= 1 && pos <= 10) ++s.proPosition[size_t(pos)];
                summe += st;
                if (Frueher(p.GeburtsDatum(), aeltestes)) {
                    aeltestes = p.GeburtsDatum();
                    oldie = &p;
                    oldieVerein = &v;
                }
            }
            s.spieler += anzahl;
            ++s.vereine;
            // Average strength of the club's players. A club without players counts as 0. It is
            // left out of the strongest and weakest comparison, but not out of the fewest-players
            // one.
            const double schnitt = anzahl ? double(summe) / anzahl : 0.0;
            if (anzahl) {
                if (schnitt > s.staerkster) s.staerkster = schnitt, staerkster = &v;
                if (schnitt < s.schwaechster) s.schwaechster = schnitt, schwaechster = &v;
            }
            if (anzahl > s.meiste) s.meiste = anzahl, meiste = &v;
            if (anzahl < s.wenigste) s.wenigste = anzahl, wenigste = &v;
            // The average is truncated to an integer before it is summed.
            s.summeSchnitte += int64_t(schnitt);
            const int64_t plaetze = StadionPlaetze(v.Stadion());
            if (plaetze > s.groesstes) s.groesstes = plaetze, groesstes = &v;
            // The comparisons are strict, so on a tie the first club in country and list order is
            // kept.
            if (plaetze < s.kleinstes) s.kleinstes = plaetze, kleinstes = &v;
            s.summePlaetze += plaetze;
            if (euro) {
                s.euro += anzahl;
            } else {
                const int nr = v.VereinsNummer();
                const int l = nr > 0 && size_t(nr) < ligaVon.size() ? ligaVon[size_t(nr)] : -1;
                // Only clubs in a counted league add to the league totals; summeSchnitt collects
                // the clubs' averages, not the players' strengths.
                if (l >= 0 && l < kMaxLigen) {
                    ligen[size_t(l)].spieler += anzahl;
                    ligen[size_t(l)].summeSchnitt += schnitt;
                }
            }
        }
        if (c < size_t(kHauptlaender)) {
            const size_t anzahl = size_t(std::max(0, app.LigaAnzahl[c]));
            for (size_t l = 0; l < anzahl && l < land->Ligen().size() && l < size_t(kMaxLigen); ++l) {
                const CLiga& liga = *land->Ligen()[l];
                if (liga.Size() <= 0) continue;
                // League average is the sum of club averages divided by the league's Size(); for
                // example, averages 60 and 70 in a league of size 2 give 65. Only the main
                // countries compete for the strongest league.
                const double schnitt = ligen[l].summeSchnitt / liga.Size();
                if (schnitt > s.staerksteLigaSchnitt) {
                    s.staerksteLigaSchnitt = schnitt;
                    s.staerksteLiga = app.Laendername[c] + " - " + liga.Name();
                }
            }
        }
    }

    if (oldie) {
        s.oldie = oldie->Vorname() + " " + oldie->Nachname();
        s.oldieVerein = oldieVerein->Name();
        // Age at season start, by birth year, one less for a birth after June. For example, season
        // start 2000 and a birth in September 1960 give 39.
        s.oldieAlter = app.Saisonstartjahr - aeltestes.year - (aeltestes.month > 6 ? 1 : 0);
    }
    // Empty name where no club qualified.
    auto name = [](const CVerein* v) { return v ? v->Name() : std::string(); };
    s.meisteVerein = name(meiste);
    s.wenigsteVerein = name(wenigste);
    s.staerksterVerein = name(staerkster);
    s.schwaechsterVerein = name(schwaechster);
    s.groesstesVerein = name(groesstes);
    s.kleinstesVerein = name(kleinstes);
    return s;
}

std::string MitTausenderpunkt(int64_t n) {
    // Only one dot is inserted, since n / 1000 is printed as it is; for example, 1234567 gives
    // "1234.567". For a negative n the remainder is made positive, so -1500 gives "-1.500".
    if (n < 1000 && n > -1000) return std::to_string(n);
    char rest[8];
    std::snprintf(rest, sizeof rest, "%03d", int(n < 0 ? -(n % 1000) : n % 1000));
    return std::to_string(n / 1000) + "." + rest;
}

std::string Zwei(double v) {
    char text[48];
    // Two decimals, at least three characters wide; for example, 7.456 gives "7.46".
    std::snprintf(text, sizeof text, "%3.2f", v);
    return text;
}

std::vector<std::string> SpielerZeilen(const Statistik& s, const DataSet& daten) {
    std::vector<std::string> out;
    const AppState& app = App();
    auto zeilen = [&](size_t c) {
        // Skips missing countries, countries whose nation is -1, and countries with no counted
        // leagues.
        if (c >= daten.AlleLaender.size() || !daten.AlleLaender[c]) return;
        const int nation = app.NationNummer[c];
        if (nation == -1 || app.LigaAnzahl[c] <= 0) return;
        const CNation* n =
            nation >= 0 && size_t(nation) < daten.NationenListe.size() ? daten.NationenListe[size_t(nation)].get() : nullptr;
        const std::string kuerzel = n ? n->Kuerzel() : std::string();
        const CLand& land = *daten.AlleLaender[c];
        // One line per counted league: the nation's abbreviation, the league name and the player
        // count, separated by tabs.
        for (size_t l = 0; l < size_t(app.LigaAnzahl[c]) && l < land.Ligen().size() && l < size_t(kMaxLigen); ++l)
            out.push_back(kuerzel + "\t" + land.Ligen()[l]->Name() + "\t" + MitTausenderpunkt(s.ligen[c][l].spieler));
    };
    // Main countries come first, then the bonus country, then fixed footer lines; the total adds
    // kAuslandSpieler to all players counted.
    for (size_t c = 0; c < size_t(kHauptlaender); ++c) zeilen(c);
    zeilen(size_t(kBonusLandIndex));
    out.push_back("Ausland" + std::string(22, ' ') + "  1.430");
    out.push_back("Euro" + std::string(27, ' ') + Sieben(s.euro));
    out.push_back("Gesamt" + std::string(21, ' ') + Sieben(int64_t(s.spieler) + kAuslandSpieler));
    return out;
}

std::vector<std::string> StaerkeZeilen(const Statistik& s) {
    std::vector<std::string> out;
    // One line for each strength from lo to hi, including strengths with a zero count.
    for (int st = spielerfeld::Staerke.lo; st <= spielerfeld::Staerke.hi; ++st)
        out.push_back(std::to_string(st) + GestufteZahl(s.proStaerke[size_t(st)]));
    return out;
}

std::vector<std::string> PositionsZeilen(const Statistik& s) {
    std::vector<std::string> out;
    // Positions 1 to 10, the same range that BerechneStatistik counts.
    for (int pos = 1; pos <= 10; ++pos)
        out.push_back(std::string(PositionShortText(pos)) + GestufteZahl(s.proPosition[size_t(pos)]));
    return out;
}

}  // namespace v3
