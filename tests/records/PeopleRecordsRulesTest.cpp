// Construction, defaults and setter limits of the people, media and fan records.
#include <gtest/gtest.h>

#include <functional>

#include "PeopleTestSupport.h"
#include "base/AppState.h"
#include "records/Ausruester.h"
#include "records/EigenerFangesang.h"
#include "records/Fangesang.h"
#include "records/HalbzeitAnsprache.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Kritiker.h"
#include "records/Manager.h"
#include "records/NSchiri.h"
#include "records/Promi.h"
#include "records/QuizFrage.h"
#include "records/Reporter.h"
#include "records/Sponsor.h"
#include "records/TWTrainer.h"
#include "records/TrainerUndCo.h"
#include "records/VerbandsPraesident.h"

using namespace v3;
using v3test::AddLengthRange;
using v3test::AddMinimum;
using v3test::AddRange;
using v3test::CheckSetters;
using v3test::SetterCase;

namespace {

// One row of the construction table: the label shown by SCOPED_TRACE, the season year and scripted
// draws installed before check runs, and the lambda that builds the records and asserts on them.
// The loop below gives every row a fresh application state, so placeholder numbers restart at
// 000000 in each row.
struct ConstructionCase {
    const char* what;
    int seasonYear;          // App().Saisonstartjahr while constructing
    std::vector<int> draws;  // exactly the random values the constructor takes, in order
    std::function<void()> check;
};

// The expectations follow one pattern: the birth year lies 31 plus a draw below the season (1998 −
// 31 − 5 = 1962). The next two draws give month and day counted from zero (6 → July, 30 → 31st). A
// day past the month's end is clamped. Which draw feeds which field differs by class, so moving a
// draw inside a constructor breaks a row here.
TEST(PeopleRecords, ConstructionDrawsInOrderAndNumbersThePlaceholders) {
    const ConstructionCase cases[] = {
        {"coach born in July", 1998, {5, 6, 30, 16},
         [] {
             CTrainerUndCo t;
             EXPECT_EQ(t.GetClassNameA(), "CTrainerUndCo");
             EXPECT_EQ(t.GeburtsDatum().Text(), "31.07.1962");
             EXPECT_EQ(t.Kompetenz(), 2);
             EXPECT_EQ(t.Alter(), 35);  // July: one year younger than 1998 - 1962
             EXPECT_EQ(t.Nachname(), "NA000000");
             EXPECT_EQ(t.Vorname(), "VN000001");
             EXPECT_EQ(t.Ruf(), 0);
             EXPECT_EQ(t.TrainerWert1(), 0);
             EXPECT_EQ(t.TrainerWert2(), 0);
         }},
        {"coach born in June", 1998, {5, 5, 29, 14},
         [] {
             CTrainerUndCo t;
             EXPECT_EQ(t.GeburtsDatum().Text(), "30.06.1962");
             EXPECT_EQ(t.Kompetenz(), 15);
             // June is not past the sixth month, so no year is taken off: 1998 − 1962 = 36, one
             // more than the July coach born the same year.
             EXPECT_EQ(t.Alter(), 36);
         }},
        {"coach in a later season, day clamped to February", 2005, {19, 1, 30, 0},
         [] {
             CTrainerUndCo t;
             // Draws 1 and 30 give 31 February, clamped to the 28th because 1955 is no leap year;
             // the year is 2005 − 31 − 19.
             EXPECT_EQ(t.GeburtsDatum().Text(), "28.02.1955");
             EXPECT_EQ(t.Kompetenz(), 1);
             // 2005 − 1955 = 50 with no deduction for February, the top of the allowed age range.
             EXPECT_EQ(t.Alter(), 50);
         }},
        {"goalkeeper coach", 1998, {0, 11, 0, 29},
         [] {
             CTWTrainer t;
             EXPECT_EQ(t.GetClassNameA(), "CTWTrainer");
             EXPECT_EQ(t.GeburtsDatum().Text(), "01.12.1967");
             EXPECT_EQ(t.Kompetenz(), 15);
             // December birth: 1998 − 1967 − 1 = 30, the youngest age the range test allows.
             EXPECT_EQ(t.Alter(), 30);
             EXPECT_EQ(t.Nachname(), "NA000000");
             EXPECT_EQ(t.Vorname(), "VN000001");
             EXPECT_EQ(t.TrainerWert1(), 0);
             EXPECT_EQ(t.TrainerWert2(), 0);
         }},
        {"manager: competence first, birth date last", 1998, {3, 19, 11, 0},
         [] {
             // Same number of draws as the coaches, but competence takes the first one (3 → 4) and
             // the birth date the last three: 1998 − 31 − 19 = 1948 in December, so the age is
             // 1998 − 1948 − 1 = 49.
             CManager m;
             EXPECT_EQ(m.GetClassNameA(), "CManager");
             EXPECT_EQ(m.Kompetenz(), 4);
             EXPECT_EQ(m.Nachname(), "NA000000");
             EXPECT_EQ(m.Vorname(), "VN000001");
             EXPECT_EQ(m.GeburtsDatum().Text(), "01.12.1948");
             EXPECT_EQ(m.Alter(), 49);
         }},
        {"national referee", 1998, {9},
         [] {
             // A national referee takes a single draw, for competence, and numbers the first name
             // before the surname, the reverse of the coaches.
             CNSchiri s;
             EXPECT_EQ(s.GetClassNameA(), "CNSchiri");
             EXPECT_EQ(s.Vorname(), "VN000000");
             EXPECT_EQ(s.Nachname(), "NA000001");
             EXPECT_EQ(s.Kompetenz(), 10);
             EXPECT_EQ(s.Haerte(), 0);
             EXPECT_EQ(s.SchiriVerein(), 0);
             EXPECT_EQ(s.SchiriEigenschaften(), 0);
         }},
        {"international referee", 1998, {10, 21},
         [] {
             // Two draws, one for competence and one for hardness; both expectations sit at 10,
             // the top of their 0..10 range.
             CISchiri s;
             EXPECT_EQ(s.Nachname(), "NA000000");
             EXPECT_EQ(s.Vorname(), "NA000001");
             EXPECT_EQ(s.Kompetenz(), 10);
             EXPECT_EQ(s.Haerte(), 10);
             EXPECT_EQ(s.Nation(), 0);
             EXPECT_EQ(s.SchiriEigenschaften(), 0);
         }},
        {"association president", 1998, {9, 11, 0},
         [] {
             // The president's birth year has a narrower range (season − 40 to season − 31, see
             // the range test), so its draw cannot be read with the coaches' 1998 − 31 − draw
             // rule.
             CVerbandsPraesident p;
             EXPECT_EQ(p.Nachname(), "NA000000");
             EXPECT_EQ(p.Vorname(), "VN000001");
             EXPECT_EQ(p.GeburtsDatum().Text(), "01.12.1967");
         }},
        {"small settings draw against their own year", 2005, {2, 1, 28},
         [] {
             // The record starts with its own season year 1998 and dates the birth against it:
             // 1998 − 31 − 2 = 1965, not 2005 − 31 − 2. Month draw 1 gives February, and the day
             // ends on the 28th since 1965 has no 29 February.
             CKleinigkeiten k;
             EXPECT_EQ(k.Saisonstartjahr(), 1998);
             EXPECT_EQ(k.TaxRate(), 16);
             // Three is also the lowest value the FriendlySubstitutions setter accepts.
             EXPECT_EQ(k.FriendlySubstitutions(), 3);
             EXPECT_EQ(k.Vorname(), "NV000000");
             EXPECT_EQ(k.Nachname(), "NA000001");
             EXPECT_EQ(k.GeburtsDatum().Text(), "28.02.1965");
             // The competition names continue the running number after the two name placeholders,
             // so they end in 02 and 03.
             EXPECT_EQ(k.CompetitionName(0), "WETTBEWERB02");
             EXPECT_EQ(k.CompetitionName(1), "WETTBEWERB03");
             EXPECT_EQ(App().Saisonstartjahr, 2005);  // construction leaves the application's year alone
         }},
        {"sponsor", 1998, {},
         [] {
             // A sponsor takes no draw but still numbers one placeholder, its name.
             CSponsor s;
             EXPECT_EQ(s.GetClassNameA(), "CSponsor");
             EXPECT_EQ(s.Name(), "NA000000");
             EXPECT_EQ(s.BandenVorlage(), 0);
             EXPECT_EQ(s.SponsorWert(), 0u);
             EXPECT_EQ(s.HintergrundFarbe(), 0);
             EXPECT_EQ(s.TextFarbe(), 0);
             EXPECT_TRUE(s.Font() == SponsorFont{});
             EXPECT_EQ(s.FontFace(), "");
             EXPECT_EQ(s.Unternehmensgroesse(), 0);
         }},
        {"celebrity", 1998, {},
         [] {
             CPromi p;
             EXPECT_EQ(p.GetClassNameA(), "CPromi");
             EXPECT_EQ(p.Nachname(), "NA000000");
             EXPECT_EQ(p.Vorname(), "VN000001");
             EXPECT_EQ(p.Lieblingsverein(), 0);
         }},
        {"reporter", 1998, {},
         [] {
             // Three placeholders are numbered in the order station, surname, first name.
             CReporter r;
             EXPECT_EQ(r.GetClassNameA(), "CReporter");
             EXPECT_EQ(r.Sender(), "SE000000");
             EXPECT_EQ(r.Nachname(), "NA000001");
             EXPECT_EQ(r.Vorname(), "VN000002");
             EXPECT_EQ(r.Einstellung(), 0);
         }},
        {"critic", 1998, {},
         [] {
             CKritiker k;
             EXPECT_EQ(k.GetClassNameA(), "CKritiker");
             EXPECT_EQ(k.Nachname(), "NA000000");
             EXPECT_EQ(k.Vorname(), "VN000001");
         }},
        {"kit supplier", 1998, {},
         [] {
             CAusruester a;
             EXPECT_EQ(a.GetClassNameA(), "Ausruester");
             EXPECT_EQ(a.Name(), "NA000000");
         }},
        {"quiz question", 1998, {},
         [] {
             CQuizFrage q;
             EXPECT_EQ(q.GetClassNameA(), "QuizFrage");
             EXPECT_EQ(q.Frage(), "FR000000");
             // The question takes number 0, so answer i carries i + 1; the concatenation only
             // matches while that number stays one digit.
             for (int i = 0; i < 4; ++i) EXPECT_EQ(q.Antwort(i), "AN00000" + std::to_string(i + 1));
         }},
        {"chants and talks take no numbers", 1998, {},
         [] {
             // No placeholder text here; the runningNumber check at the end shows that none of the
             // three constructors advanced the counter.
             CFangesang c;
             EXPECT_EQ(c.Text(), "");
             EXPECT_EQ(c.SpielerName(), "");
             EXPECT_EQ(c.IsSpielerGesang(), 0);
             EXPECT_EQ(c.Land(), 0);
             // −1 is also the lowest value the Verein and Gegner setters accept; the own-chant
             // variant defaults both to 0 instead.
             EXPECT_EQ(c.Verein(), -1);
             EXPECT_EQ(c.Gegner(), -1);
             EXPECT_EQ(c.Art(), 0);
             EXPECT_EQ(c.Haeufigkeit(), 0);
             CEigenerFangesang e;
             EXPECT_EQ(e.Verein(), 0);
             EXPECT_EQ(e.Gegner(), 0);
             EXPECT_EQ(e.Text(), "");
             CHalbzeitAnsprache h;
             EXPECT_EQ(h.GetClassNameA(), "CHalbzeitAnsprache");
             EXPECT_EQ(h.AnsprachenFileName(), "");
             EXPECT_EQ(h.AnsprachenTyp(), -1);
             EXPECT_EQ(App().runningNumber, 0u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state per row resets the running number and the season year, so the rows do not
        // depend on each other's order.
        ScopedAppState state;
        state->Saisonstartjahr = c.seasonYear;
        v3test::SequenceRandom rng(c.draws);
        // SetRandom gets the address of this local rng, which stays alive until check has
        // constructed everything.
        state->SetRandom(&rng);
        c.check();
        // Catches a constructor taking fewer draws than the row scripts, for example after a draw
        // was dropped or reordered.
        EXPECT_TRUE(rng.AllUsed()) << "fewer random draws than expected";
    }
}

// Ages and ranges over many draws of a seeded generator.
TEST(PeopleRecords, DrawnValuesStayInTheirRanges) {
    // Two seasons far apart show that the ranges follow App().Saisonstartjahr, not a fixed year.
    for (int year : {1998, 2010}) {
        ScopedAppState state;
        state->Saisonstartjahr = year;
        // The fixed seed keeps the 300 rounds reproducible while covering far more draw values
        // than the scripted rows.
        StdRandom rng(42);
        state->SetRandom(&rng);
        auto checkPerson = [year](const CDatum& birth, int age, int kompetenz) {
            // TimeTFromCDatum gets a copy, so the checks below see the date exactly as the
            // constructor left it; −1.0 marks a date that could not be converted.
            CDatum d = birth;
            EXPECT_NE(CDatum::TimeTFromCDatum(d), -1.0) << birth.Text();
            EXPECT_GE(birth.year, year - 50);
            EXPECT_LE(birth.year, year - 31);
            // Age rule: a birth after June counts one year less; July 1962 in 1998 gives 1998 −
            // 1962 − 1 = 35.
            EXPECT_EQ(age, year - birth.year - (birth.month > 6 ? 1 : 0)) << birth.Text();
            // Follows from the birth-year bounds: season − 31 in December gives 30, season − 50 in
            // January gives 50.
            EXPECT_GE(age, 30);
            EXPECT_LE(age, 50);
            EXPECT_GE(kompetenz, 1);
            EXPECT_LE(kompetenz, 15);
        };
        for (int i = 0; i < 300; ++i) {
            CTrainerUndCo t;
            checkPerson(t.GeburtsDatum(), t.Alter(), t.Kompetenz());
            CTWTrainer tw;
            checkPerson(tw.GeburtsDatum(), tw.Alter(), tw.Kompetenz());
            CManager m;
            checkPerson(m.GeburtsDatum(), m.Alter(), m.Kompetenz());
            CNSchiri n;
            EXPECT_GE(n.Kompetenz(), 1);
            EXPECT_LE(n.Kompetenz(), 10);
            CISchiri is;
            // Unlike the national referee, the international referee's competence may be 0.
            EXPECT_GE(is.Kompetenz(), 0);
            EXPECT_LE(is.Kompetenz(), 10);
            EXPECT_GE(is.Haerte(), 0);
            EXPECT_LE(is.Haerte(), 10);
            CVerbandsPraesident p;
            // The president's birth year spans only ten years; the youngest is again season − 31.
            EXPECT_GE(p.GeburtsDatum().year, year - 40);
            EXPECT_LE(p.GeburtsDatum().year, year - 31);
        }
    }
}

// Shared by the stock chant and the club's own chant, so both classes are held to identical setter
// limits.
template <class R>
void AddFanChantCases(std::vector<SetterCase<R>>& cases) {
    // Land allows 0..116, the same bound as the international referee's Nation setter.
    AddRange(cases, "Land", [](R& r, int v) { return r.Land(v); }, [](const R& r) { return r.Land(); }, 0, 116);
    AddMinimum(cases, "Verein", [](R& r, int v) { return r.Verein(v); }, [](const R& r) { return r.Verein(); }, -1);
    AddMinimum(cases, "Gegner", [](R& r, int v) { return r.Gegner(v); }, [](const R& r) { return r.Gegner(); }, -1);
    AddRange(cases, "Art", [](R& r, int v) { return r.Art(v); }, [](const R& r) { return r.Art(); }, 0, 4);
    AddRange(cases, "Haeufigkeit", [](R& r, int v) { return r.Haeufigkeit(v); },
             [](const R& r) { return r.Haeufigkeit(); }, 0, 2);
}

// Each block collects the cases for one record type and runs them against a default-constructed
// record. A SetterCase holds the name, the setter call, whether it must be accepted and a
// read-back check, as the hand-built answer and competition-name cases show.
TEST(PeopleRecords, SetterLimits) {
    // Constructing records draws random values and the season-year setter writes App(), so the
    // whole test runs inside one scoped state.
    ScopedAppState state;
    {
        std::vector<SetterCase<CTrainerUndCo>> c;
        using R = CTrainerUndCo;
        AddRange(c, "Kompetenz", [](R& r, int v) { return r.Kompetenz(v); }, [](const R& r) { return r.Kompetenz(); }, 0, 15);
        AddRange(c, "Ruf", [](R& r, int v) { return r.Ruf(v); }, [](const R& r) { return r.Ruf(); }, 0, 6);
        // The setter accepts ages 0..255, far wider than the 30..50 the constructor produces.
        AddRange(c, "Alter", [](R& r, int v) { return r.Alter(v); }, [](const R& r) { return r.Alter(); }, 0, 255);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CTWTrainer>> c;
        using R = CTWTrainer;
        AddRange(c, "Kompetenz", [](R& r, int v) { return r.Kompetenz(v); }, [](const R& r) { return r.Kompetenz(); }, 0, 15);
        AddRange(c, "Alter", [](R& r, int v) { return r.Alter(v); }, [](const R& r) { return r.Alter(); }, 0, 255);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CManager>> c;
        using R = CManager;
        AddRange(c, "Kompetenz", [](R& r, int v) { return r.Kompetenz(v); }, [](const R& r) { return r.Kompetenz(); }, 0, 15);
        AddRange(c, "Alter", [](R& r, int v) { return r.Alter(v); }, [](const R& r) { return r.Alter(); }, 0, 255);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CNSchiri>> c;
        using R = CNSchiri;
        AddRange(c, "Kompetenz", [](R& r, int v) { return r.Kompetenz(v); }, [](const R& r) { return r.Kompetenz(); }, 0, 10);
        AddRange(c, "Haerte", [](R& r, int v) { return r.Haerte(v); }, [](const R& r) { return r.Haerte(); }, 0, 10);
        // Only a lower bound: any club index from 0 up is accepted.
        AddMinimum(c, "SchiriVerein", [](R& r, int v) { return r.SchiriVerein(v); },
                   [](const R& r) { return r.SchiriVerein(); }, 0);
        // 31 covers any mix of the five lowest bits, matching how the predecessor test ORs referee
        // flags together.
        AddRange(c, "SchiriEigenschaften", [](R& r, int v) { return r.SchiriEigenschaften(v); },
                 [](const R& r) { return r.SchiriEigenschaften(); }, 0, 31);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CISchiri>> c;
        using R = CISchiri;
        AddRange(c, "Kompetenz", [](R& r, int v) { return r.Kompetenz(v); }, [](const R& r) { return r.Kompetenz(); }, 0, 10);
        AddRange(c, "Haerte", [](R& r, int v) { return r.Haerte(v); }, [](const R& r) { return r.Haerte(); }, 0, 10);
        AddRange(c, "Nation", [](R& r, int v) { return r.Nation(v); }, [](const R& r) { return r.Nation(); }, 0, 116);
        AddRange(c, "SchiriEigenschaften", [](R& r, int v) { return r.SchiriEigenschaften(v); },
                 [](const R& r) { return r.SchiriEigenschaften(); }, 0, 31);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CSponsor>> c;
        using R = CSponsor;
        AddRange(c, "BandenVorlage", [](R& r, int v) { return r.BandenVorlage(v); },
                 [](const R& r) { return r.BandenVorlage(); }, 0, 35);
        AddRange(c, "HintergrundFarbe", [](R& r, int v) { return r.HintergrundFarbe(v); },
                 [](const R& r) { return r.HintergrundFarbe(); }, 0, 255);
        AddRange(c, "TextFarbe", [](R& r, int v) { return r.TextFarbe(v); }, [](const R& r) { return r.TextFarbe(); },
                 0, 255);
        AddRange(c, "Unternehmensgroesse", [](R& r, int v) { return r.Unternehmensgroesse(v); },
                 [](const R& r) { return r.Unternehmensgroesse(); }, 0, 2);
        // The Font setter takes a whole SponsorFont. Its height is fixed at −20, so only the face
        // name's length, 0..31 characters, decides acceptance; the result is read back through
        // FontFace.
        AddLengthRange(
            c, "Font face",
            [](R& r, const std::string& face) {
                SponsorFont f;
                f.faceName = face;
                f.height = -20;
                return r.Font(f);
            },
            [](const R& r) { return r.FontFace(); }, 0, 31);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CPromi>> c;
        using R = CPromi;
        AddMinimum(c, "Lieblingsverein", [](R& r, int v) { return r.Lieblingsverein(v); },
                   [](const R& r) { return r.Lieblingsverein(); }, 0);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CAusruester>> c;
        using R = CAusruester;
        // Unlike the sponsor's font face, an empty supplier name is refused: lengths 1..20.
        AddLengthRange(c, "Name", [](R& r, const std::string& v) { return r.Name(v); },
                       [](const R& r) { return r.Name(); }, 1, 20);
        CheckSetters(R(), c);
    }
    {
        std::vector<SetterCase<CFangesang>> c;
        AddFanChantCases(c);
        CheckSetters(CFangesang(), c);
        std::vector<SetterCase<CEigenerFangesang>> e;
        AddFanChantCases(e);
        CheckSetters(CEigenerFangesang(), e);
    }
    {
        std::vector<SetterCase<CQuizFrage>> c;
        using R = CQuizFrage;
        // Indices −1 and 4 lie just outside the four answers and 0 and 3 are the edges; only the
        // latter two may be accepted.
        for (int i : {-1, 0, 3, 4}) {
            bool ok = i >= 0 && i <= 3;
            c.push_back({"Antwort[" + std::to_string(i) + "]", [i](R& r) { return r.Antwort(i, "Ja"); }, ok,
                         [i](const R& r) { return r.Antwort(i) == "Ja"; }});
        }
        CheckSetters(R(), c);
        // Reading an index past the last answer yields an empty string instead of failing.
        EXPECT_EQ(R().Antwort(4), "");
    }
    {
        std::vector<SetterCase<CKleinigkeiten>> c;
        using R = CKleinigkeiten;
        // This setter also writes App().Saisonstartjahr (see the next test), which is one reason
        // the test holds a ScopedAppState.
        AddRange(c, "Saisonstartjahr", [](R& r, int v) { return r.Saisonstartjahr(v); },
                 [](const R& r) { return r.Saisonstartjahr(); }, 1900, 2100);
        AddRange(c, "TaxRate", [](R& r, int v) { return r.TaxRate(v); }, [](const R& r) { return r.TaxRate(); }, 0, 80);
        AddRange(c, "FriendlySubstitutions", [](R& r, int v) { return r.FriendlySubstitutions(v); },
                 [](const R& r) { return r.FriendlySubstitutions(); }, 3, 7);
        // Two name slots, 0 and 1; −1 and 2 must be refused.
        for (int i : {-1, 0, 1, 2}) {
            bool ok = i >= 0 && i <= 1;
            c.push_back({"CompetitionName[" + std::to_string(i) + "]", [i](R& r) { return r.CompetitionName(i, "X"); },
                         ok, [i](const R& r) { return r.CompetitionName(i) == "X"; }});
        }
        CheckSetters(R(), c);
    }
}

// Unlike construction, which leaves the application's year alone, an accepted value here reaches
// App(). A refused one (1899, below 1900) changes neither the record nor App().
TEST(PeopleRecords, TheSeasonYearSetterKeepsTheApplicationInStep) {
    ScopedAppState state;
    CKleinigkeiten k;
    EXPECT_TRUE(k.Saisonstartjahr(2010));
    EXPECT_EQ(App().Saisonstartjahr, 2010);
    EXPECT_FALSE(k.Saisonstartjahr(1899));
    EXPECT_EQ(App().Saisonstartjahr, 2010);
    EXPECT_EQ(k.Saisonstartjahr(), 2010);
}

// The generic lambda takes the chant by value, so each type starts from a freshly constructed
// record. Any non-empty name, even a single space, marks a player chant. An empty name clears the
// mark again, as the last entry shows after Effenberg.
TEST(PeopleRecords, PlayerNameMarksAPlayerChant) {
    auto check = [](auto chant) {
        const char* names[] = {"Kahn", "", " ", "Effenberg", ""};
        const int flags[] = {1, 0, 1, 1, 0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(chant.SpielerName(names[i]));
            EXPECT_EQ(chant.SpielerName(), names[i]);
            EXPECT_EQ(chant.IsSpielerGesang(), flags[i]) << '"' << names[i] << '"';
        }
    };
    check(CFangesang());
    check(CEigenerFangesang());
}

TEST(PeopleRecords, TalkFileMustExistInTheTalkFolder) {
    ScopedAppState state;
    // The installation directory is a temporary folder holding the talk folder, a subfolder in it,
    // one talk file inside and one file outside.
    v3test::TempDir install;
    state->installDir = install.path();
    std::filesystem::create_directories(install.path() / "ANSPRACHEN" / "sub");
    v3test::WriteBytes(install.path() / "ANSPRACHEN" / "Rede.wav", "RIFF");
    v3test::WriteBytes(install.path() / "elsewhere.wav", "RIFF");

    CHalbzeitAnsprache h;
    EXPECT_TRUE(h.AnsprachenFileName("Rede.wav"));  // the folder is found whatever its case
    EXPECT_EQ(h.AnsprachenFileName(), "Rede.wav");
    // Refused in turn are a missing file, an empty name, the subfolder, a file that exists only
    // outside the talk folder, and a relative path climbing out of it. Each refusal must keep the
    // name accepted before.
    for (const char* refused : {"fehlt.wav", "", "sub", "elsewhere.wav", "..\\elsewhere.wav"}) {
        EXPECT_FALSE(h.AnsprachenFileName(refused)) << refused;
        EXPECT_EQ(h.AnsprachenFileName(), "Rede.wav") << refused;
    }
    // Only the kinds the talk editor offers are stored.
    EXPECT_TRUE(h.AnsprachenTyp(12));
    // A refused kind leaves the stored 12 in place.
    EXPECT_FALSE(h.AnsprachenTyp(99));
    EXPECT_EQ(h.AnsprachenTyp(), 12);
}

}  // namespace
