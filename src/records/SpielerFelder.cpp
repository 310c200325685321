/*
 * Binds each declared player field to its getter and setter on CSpieler and lists the rules that
 * span several fields. Each check inspects one record and returns a German message for the first
 * broken rule it finds, or nullopt when the rule is kept. SpielerFelder builds the Felder object
 * from the number, text and rule tables. HalteRegelnEin repairs a record instead of reporting on
 * it: it clears entries, using the same limits and exclusive pairs as the checks.
 */
#include "records/SpielerFelder.h"

#include <algorithm>

#include "records/Spieler.h"
#include "records/SpielerTexte.h"

namespace v3 {
namespace spielerfeld {

// The steps run in a fixed order: keeper properties are cleared before the pair and count checks,
// so a cleared property is not counted.
void HalteRegelnEin(CSpieler& s) {
    int markiert = 0;
    for (int n = 1; n <= kAbilityCount; ++n)
        if (s.Faehigkeit(n) != 0 && ++markiert > kMaxFaehigkeiten) s.Faehigkeit(n, 0);
    if (s.Hauptposition() == kKeeperPosition)
        for (int n = 1; n <= kPropertyCount; ++n)
            if (!TorwartEigenschaft(n)) s.Eigenschaft(n, 0);
    // Group 0 works on properties and group 1 on character traits. The two lambdas route reads and
    // clears to the matching accessor.
    for (int g = 0; g < 2; ++g) {
        auto gesetzt = [&](int n) { return g == 0 ? s.Eigenschaft(n) : s.Charakter(n); };
        auto loesche = [&](int n) { g == 0 ? s.Eigenschaft(n, 0) : s.Charakter(n, 0); };
        // The {0, 0} entry that fills group 1 is skipped by the a != 0 test. Of a pair that is
        // fully set, the second member is the one dropped.
        for (auto [a, b] : kAusschliessendePaare[g])
            if (a != 0 && gesetzt(a) && gesetzt(b)) loesche(b);
        // Counting runs after the pair clearing, so a trait removed there does not use up a place.
        // With traits 2, 3 and 7 set, pair {2, 3} clears 3, and 2 and 7 stay.
        int anzahl = 0;
        for (int n = 1; n <= kTraitCount; ++n)
            if (gesetzt(n) && ++anzahl > kMaxEigenschaften) loesche(n);
    }
}


// Linear search over the seven allowed keeper properties.
bool TorwartEigenschaft(int n) {
    return std::find(kTorwartEigenschaften.begin(), kTorwartEigenschaften.end(), n) !=
           kTorwartEigenschaften.end();
}

namespace {

using R = CSpieler;

std::string Zahl(int v) {
    return std::to_string(v);
}

// For example, Staerke 10 and Talent 4 sum to 14, which exceeds 13 and yields the message.
std::optional<std::string> StaerkeUndTalent(const R& r) {
    if (r.Staerke() + r.Talent() <= kMaxStaerkePlusTalent) return std::nullopt;
    return "St\xC3\xA4rke (" + Zahl(r.Staerke()) + ") und Talent (" + Zahl(r.Talent()) +
           ") d\xC3\xBCrfen zusammen h\xC3\xB6\x63hstens " + Zahl(kMaxStaerkePlusTalent) + " ergeben.";
}

std::optional<std::string> Nebenpositionen(const R& r) {
    // Nebenposition1 is checked before Nebenposition2, and the keeper test comes before the
    // equality test, so only the first fault found is reported.
    for (int n : {r.Nebenposition1(), r.Nebenposition2()}) {
        if (n == kKeeperPosition) return std::string("Torwart ist keine Nebenposition.");
        if (n != 0 && n == r.Hauptposition())
            return "Die Nebenposition " + Zahl(n) + " ist die Hauptposition.";
    }
    // The nonzero test stops two empty secondary positions (0 = none) from counting as equal.
    if (r.Nebenposition1() != 0 && r.Nebenposition1() == r.Nebenposition2())
        return "Beide Nebenpositionen sind " + Zahl(r.Nebenposition1()) + ".";
    return std::nullopt;
}

std::optional<std::string> Faehigkeiten(const R& r) {
    const bool torwart = r.Hauptposition() == kKeeperPosition;
    const int anzahl = torwart ? kKeeperAbilityCount : kAbilityCount;
    // Sets bits 1..anzahl and leaves bit 0 clear. With anzahl 16, (1 << 17) - 1 is 0x1FFFF, and
    // masking out bit 0 gives 0x1FFFE.
    const uint32_t erlaubt = ((1u << (anzahl + 1)) - 1) & ~1u;
    // The overlap, range and count checks run in that order, and the first one that fails decides
    // the message.
    if ((r.FaehigkeitPlus() & r.FaehigkeitMinus()) != 0)
        return std::string("Eine F\xC3\xA4higkeit ist zugleich St\xC3\xA4rke und Schw\xC3\xA4\x63he.");
    const uint32_t alle = r.FaehigkeitPlus() | r.FaehigkeitMinus();
    if ((alle & ~erlaubt) != 0)
        return torwart ? std::string("Ein Torwart hat nur die F\xC3\xA4higkeiten 1 bis 9.")
                       : std::string("Es gibt nur die F\xC3\xA4higkeiten 1 bis 16.");
    int markiert = 0;
    // Each step clears the lowest set bit, so the loop runs once per marked ability.
    for (uint32_t m = alle; m; m &= m - 1) ++markiert;
    if (markiert > kMaxFaehigkeiten)
        return Zahl(markiert) + " F\xC3\xA4higkeiten sind markiert, h\xC3\xB6\x63hstens " +
               Zahl(kMaxFaehigkeiten) + " sind erlaubt.";
    return std::nullopt;
}

std::optional<std::string> Eigenschaften(const R& r) {
    const uint32_t masken[2] = {uint32_t(r.Eigenschaft()), uint32_t(r.Charakter())};
    const char* namen[2] = {"Eigenschaften", "Charakterz\xC3\xBCge"};
    for (int g = 0; g < 2; ++g) {
        const uint32_t m = masken[g];
        // 0x1FFFE allows only bits 1 to 16. Bit 0 or any higher bit is refused.
        if ((m & ~0x1FFFEu) != 0) return std::string("Es gibt nur die ") + namen[g] + " 1 bis 16.";
        int anzahl = 0;
        for (uint32_t x = m; x; x &= x - 1) ++anzahl;
        if (anzahl > kMaxEigenschaften)
            return Zahl(anzahl) + " " + namen[g] + " sind gesetzt, h\xC3\xB6\x63hstens " +
                   Zahl(kMaxEigenschaften) + " sind erlaubt.";
        // Each pair is tested on bit positions a and b of the group mask. Group 0 is fully checked
        // before group 1 is looked at.
        for (auto [a, b] : kAusschliessendePaare[g])
            if (a != 0 && (m & (1u << a)) && (m & (1u << b)))
                return std::string(namen[g]) + " " + Zahl(a) + " und " + Zahl(b) +
                       " schlie\xC3\x9F"
                       "en sich aus.";
    }
    // The keeper test runs only after both groups pass their range, count and pair checks.
    if (r.Hauptposition() == kKeeperPosition)
        for (int n = 1; n <= kPropertyCount; ++n)
            if ((masken[0] & (1u << n)) && !TorwartEigenschaft(n))
                return "Ein Torwart hat die Eigenschaft " + Zahl(n) + " nicht.";
    return std::nullopt;
}

std::optional<std::string> ZweiteNation(const R& r) {
    // The > 0 test skips -1 (none) and 0.
    if (r.Nationalitaet2() > 0 && r.Nationalitaet2() == r.NationNumber())
        return std::string("Die zweite Nationalit\xC3\xA4t ist die erste.");
    return std::nullopt;
}

std::optional<std::string> Weltbester(const R& r) {
    const uint32_t m = uint32_t(r.BesterSpielerMaske());
    // m & (m - 1) is nonzero when more than one bit is set. For example, 0b100 passes that test,
    // and then the player must have ability BesterSpieler as a strength (value 1).
    if (m != 0 && ((m & (m - 1)) != 0 || r.Faehigkeit(r.BesterSpieler()) != 1))
        return std::string("Der Weltbeste in einer F\xC3\xA4higkeit hat sie nicht als St\xC3\xA4rke.");
    // 0 means the player is best on no position.
    if (r.BesterHauptposition() != 0 && r.BesterHauptposition() != r.Hauptposition())
        return std::string("Der Weltbeste auf einer Position spielt nicht auf ihr.");
    return std::nullopt;
}

// clang-format off
constexpr ZahlZugriff<R> kZahlen[] = {
    {&Staerke, [](const R& r) { return r.Staerke(); }, [](R& r, int v) { return r.Staerke(v); }},
    {&Talent, [](const R& r) { return r.Talent(); }, [](R& r, int v) { return r.Talent(v); }},
    {&Hauptposition, [](const R& r) { return r.Hauptposition(); }, [](R& r, int v) { return r.Hauptposition(v); }},
    {&Nebenposition1, [](const R& r) { return r.Nebenposition1(); }, [](R& r, int v) { return r.Nebenposition1(v); }},
    {&Nebenposition2, [](const R& r) { return r.Nebenposition2(); }, [](R& r, int v) { return r.Nebenposition2(v); }},
    {&Fuss, [](const R& r) { return r.Fuss(); }, [](R& r, int v) { return r.Fuss(v); }},
    {&Verletzung, [](const R& r) { return r.Verletzung(); }, [](R& r, int v) { return r.Verletzung(v); }},
    {&Publikum, [](const R& r) { return r.Publikum(); }, [](R& r, int v) { return r.Publikum(v); }},
    {&Konstanz, [](const R& r) { return r.Konstanz(); }, [](R& r, int v) { return r.Konstanz(v); }},
    {&Nation, [](const R& r) { return r.NationNumber(); }, [](R& r, int v) { return r.NationNumber(v); }},
    {&Fussballinlaender, [](const R& r) { return r.Fussballinlaender() ? 1 : 0; },
     [](R& r, int v) { return Fussballinlaender.Erlaubt(v) && r.Fussballinlaender(v != 0); }},
    {&Nationalitaet2, [](const R& r) { return r.Nationalitaet2(); }, nullptr},
    {&NationalSpieler, [](const R& r) { return r.NationalSpieler(); }, [](R& r, int v) { return r.NationalSpieler(v); }},
    {&Kapitaen, [](const R& r) { return r.Kapitaen(); }, [](R& r, int v) { return r.Kapitaen(v); }},
    {&RueckenNummer, [](const R& r) { return r.RueckenNummer(); }, [](R& r, int v) { return r.RueckenNummer(v); }},
    {&Hautfarbe, [](const R& r) { return r.Hautfarbe(); }, [](R& r, int v) { return r.Hautfarbe(v); }},
    {&Haarfarbe, [](const R& r) { return r.Haarfarbe(); }, [](R& r, int v) { return r.Haarfarbe(v); }},
    {&HaarTyp, [](const R& r) { return r.GetHaarTyp(); }, [](R& r, int v) { return r.SetHaarTyp(v); }},
    {&Bart, [](const R& r) { return r.GetBart(); }, [](R& r, int v) { return r.SetBart(v); }},
    {&Geburtsjahr, [](const R& r) { return r.GeburtsDatum().year; },
     [](R& r, int v) { return Geburtsjahr.Erlaubt(v) && r.GeburtsDatum(r.GeburtsDatum().day, r.GeburtsDatum().month, v); }},
};
// The text fields, each with a getter and a setter that returns whether the record took the text.
constexpr TextZugriff<R> kTexte[] = {
    {&Nachname, [](const R& r) { return r.Nachname(); }, [](R& r, const std::string& t) { return r.Nachname(t); }},
    {&Vorname, [](const R& r) { return r.Vorname(); }, [](R& r, const std::string& t) { return r.Vorname(t); }},
    {&Kuenstlername, [](const R& r) { return r.Kuenstlername(); },
     [](R& r, const std::string& t) { return r.Kuenstlername(t); }},
};
// Each rule pairs a name, the name of one declared field, and a check function from above.
constexpr Querregel<R> kRegeln[] = {
    {"StaerkeTalent", "Talent", StaerkeUndTalent},
    {"Nebenposition", "Nebenposition1", Nebenpositionen},
    {"Faehigkeiten", "FaehigkeitPlus", Faehigkeiten},
    {"Eigenschaften", "Eigenschaft", Eigenschaften},
    {"ZweiteNation", "Nationalitaet2", ZweiteNation},
    {"Weltbester", "Hauptposition", Weltbester},
};
// clang-format on

}  // namespace
}  // namespace spielerfeld

const Felder<CSpieler>& SpielerFelder() {
    // A function-local static is built once, on the first call. Every later call returns the same
    // object.
    static const Felder<CSpieler> felder{spielerfeld::kZahlen, spielerfeld::kTexte, spielerfeld::kRegeln};
    return felder;
}

}  // namespace v3
