// The field check over whole data sets: the demo keeps every declared field
// and rule, and a broken field is named with its place and its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "CheckTestSupport.h"
#include "DemoFixture.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "check/core/FeldRegeln.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/tabelle/rules/Tabellen.h"
#include "platform/UserInterface.h"
#include "records/EigenerFangesang.h"
#include "records/EuroWM.h"
#include "records/Fangesang.h"
#include "records/HalbzeitAnsprache.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Kritiker.h"
#include "records/Liga.h"
#include "records/Manager.h"
#include "records/Nation.h"
#include "records/Promi.h"
#include "records/Reporter.h"
#include "records/Sponsor.h"
#include "records/UebrigeFelder.h"
#include "records/VerbandsPraesident.h"
#include "records/NSchiri.h"
#include "records/PersonalFelder.h"
#include "records/StadionFelder.h"
#include "records/TWTrainer.h"
#include "records/TrainerUndCo.h"
#include "records/V3File.h"
#include "records/VereinFelder.h"

using namespace v3;

namespace {

// Per rule the number of findings and the first three.
std::string Liste(const Befunde& befunde) {
    std::map<std::string, std::pair<size_t, std::string>> je;
    for (const Befund& b : befunde) {
        auto& [n, text] = je[b.regel];
        if (++n <= 3) text += "  " + b.ort + ": " + b.text + "\n";
    }
    std::string s;
    for (const auto& [regel, e] : je) s += regel + " (" + std::to_string(e.first) + ")\n" + e.second;
    return s;
}

class FeldRegelnDemo : public ::testing::Test {
protected:
    void SetUp() override {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
    }
    Befunde Lade() {
        CEDITORDoc doc;
        EXPECT_TRUE(doc.LadenV3Localized()) << doc.LadeFehler();
        Befunde out;
        PruefeFelder(Daten(), out);
        return out;
    }
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
};

TEST_F(FeldRegelnDemo, TheDemoAndItsDeliveredCopyKeepEveryFieldRule) {
    const Befunde v3 = Lade();
    EXPECT_TRUE(v3.empty()) << v3.size() << " Befunde:\n" << Liste(v3);
    namespace fs = std::filesystem;
    fs::remove_all(demo.path() / "DATA.V3");
    fs::copy(demo.path() / "DATA.ORG", demo.path() / "DATA.V3", fs::copy_options::recursive);
    const Befunde org = Lade();
    EXPECT_TRUE(org.empty()) << org.size() << " Befunde:\n" << Liste(org);
}

}  // namespace

// ---- one declaration, four readers ----
//
// For every declared field of every record kind with a setter: the values
// just inside its range (or length) are taken and the ones just outside are
// refused alike by the record's setter, by `apply` of the table that shows
// the field, and by the check (on a record that holds the value because its
// file said so).

namespace {

using v3test::CheckData;

// Records written at the writer's place, inside the section of the list
// that holds them; the walk gives them one.
template <class R>
constexpr bool kOhneAbschnitt =
    std::is_base_of_v<FanChant, R> || std::is_same_v<R, CHalbzeitAnsprache> || std::is_same_v<R, CEuroWM> ||
    std::is_same_v<R, CISchiri> || std::is_same_v<R, CKleinigkeiten>;

template <class R>
std::vector<std::string> Zeilen(R r, const v3test::TempDir& dir) {
    const std::string pfad = dir.File("r.sav");
    CV3File f;
    EXPECT_NE(f.Open(pfad, CV3File::modeWrite | CV3File::modeCreate), 0);
    f.PutID(kFileID);
    if constexpr (kOhneAbschnitt<R>) f.NewSection("WALK");
    r.SpeichernV3Localized(f, 0);
    if constexpr (kOhneAbschnitt<R>) f.EndSection(1);
    f.Close();
    return v3test::ReadCrLfLines(pfad);
}

template <class R>
R Gelesen(const std::vector<std::string>& zeilen, const R& vorlage, const v3test::TempDir& dir) {
    const std::string pfad = dir.File("r.sav");
    std::string bytes;
    for (const auto& z : zeilen) bytes += z + "\r\n";
    v3test::WriteBytes(pfad, bytes);
    R r = vorlage;
    CV3File f;
    EXPECT_NE(f.Open(pfad, CV3File::modeRead), 0);
    int32_t id = 0;
    f.GetID(id);
    if constexpr (kOhneAbschnitt<R>) {
        EXPECT_TRUE(f.FindSection("WALK"));
    }
    EXPECT_TRUE(r.LadenV3Localized(f, 0));
    return r;
}

// The check refuses the field when one of its findings names the field. B is
// the kind whose fields are declared (a base of R, or R itself).
template <class R, class B>
bool CheckLehntAb(const R& r, const Felder<B>& felder, std::string_view label) {
    for (const Verstoss& v : Verstoesse<B>(r, felder))
        if (v.regel.rfind("Feld", 0) == 0 && v.text.rfind(std::string(label) + " ", 0) == 0) return true;
    return false;
}

// What `apply` says to one changed cell of the table's first row: whether it
// refuses the cell for its range or length (rules across fields aside).
using Anwenden = std::function<std::optional<bool>(const std::string& spalte, const std::string& wert)>;

Anwenden Tabelle(Tabellenart art) {
    return [art](const std::string& spalte, const std::string& wert) -> std::optional<bool> {
        const Tabellenbild bild = Exportiere(Daten(), art);
        CsvTabelle csv{bild.kopf, bild.zeilen};
        auto c = std::find(csv.kopf.begin(), csv.kopf.end(), spalte);
        if (c == csv.kopf.end()) c = std::find(csv.kopf.begin(), csv.kopf.end(), spalte + "1");
        if (c == csv.kopf.end() || csv.zeilen.empty()) return std::nullopt;
        csv.zeilen[0][size_t(c - csv.kopf.begin())] = wert;
        const Uebernahme u = Uebernimm(Daten(), csv, art, true);
        EXPECT_TRUE(u.fehler.empty()) << u.fehler;
        for (const Ablehnung& a : u.abgelehnt)
            for (const char* grund : {"Der Wert muss zwischen", "Der Text muss", "Der Text darf"})
                if (a.spalte == *c && a.grund.rfind(grund, 0) == 0) return true;
        return false;
    };
}

struct Zaehler {
    int setter = 0, check = 0, apply = 0;
};

template <class R, class B>
Zaehler Walk(const Felder<B>& felder, const R& vorlage, const Anwenden& anwenden) {
    v3test::TempDir dir;
    Zaehler n;
    for (const ZahlZugriff<B>& z : felder.zahlen) {
        if (!z.setzen) continue;
        const ZahlFeld& f = *z.feld;
        SCOPED_TRACE(std::string(f.name));
        for (int v : {f.lo - 1, f.lo, f.hi, f.hi + 1}) {
            R r = vorlage;
            EXPECT_EQ(z.setzen(r, v), f.Erlaubt(v)) << "setter, " << v;
            ++n.setter;
            // A reference within the range may still name no record.
            if (f.verweis && f.Erlaubt(v)) continue;
            if (const auto abgelehnt = anwenden(std::string(f.name), std::to_string(v))) {
                EXPECT_EQ(*abgelehnt, !f.Erlaubt(v)) << "apply, " << v;
                ++n.apply;
            }
        }
        // The line of the field: the one that differs between lo and hi.
        R a = vorlage, b = vorlage;
        if (f.lo == f.hi || !z.setzen(a, f.lo) || !z.setzen(b, f.hi)) continue;
        const auto za = Zeilen(a, dir), zb = Zeilen(b, dir);
        std::vector<size_t> anders;
        for (size_t i = 0; i < za.size() && i < zb.size(); ++i)
            if (za[i] != zb[i]) anders.push_back(i);
        if (anders.size() != 1 || za[anders[0]] != std::to_string(f.lo)) continue;
        for (int v : {f.lo - 1, f.lo, f.hi, f.hi + 1}) {
            auto zeilen = za;
            zeilen[anders[0]] = std::to_string(v);
            const R r = Gelesen(zeilen, vorlage, dir);
            if (z.lesen(r) != v) continue;  // the file's value is narrower than the field
            EXPECT_EQ(CheckLehntAb(r, felder, f.label), !f.Erlaubt(v)) << "check, " << v;
            ++n.check;
        }
    }
    for (const TextZugriff<B>& t : felder.texte) {
        if (!t.setzen) continue;
        const TextFeld& f = *t.feld;
        SCOPED_TRACE(std::string(f.name));
        for (size_t laenge : {f.minLen == 0 ? size_t(0) : f.minLen - 1, f.minLen, f.maxLen, f.maxLen + 1}) {
            const std::string text(laenge, 'x');
            const bool erlaubt = laenge >= f.minLen && laenge <= f.maxLen;
            R r = vorlage;
            EXPECT_EQ(t.setzen(r, text), erlaubt || (!f.setterMitMin && laenge < f.minLen))
                << "setter, " << laenge;
            ++n.setter;
            if (const auto abgelehnt = anwenden(std::string(f.name), text)) {
                EXPECT_EQ(*abgelehnt, !erlaubt) << "apply, " << laenge;
                ++n.apply;
            }
        }
        // Blanks at both ends do not count.
        if (f.getrimmt && f.minLen > 0 && f.setterMitMin) {
            R r = vorlage;
            EXPECT_FALSE(t.setzen(r, "  " + std::string(f.minLen - 1, 'x') + "  "));
        }
        R a = vorlage, b = vorlage;
        const std::string kurz(std::max<size_t>(f.minLen, 1), 'a'), lang(f.maxLen, 'b');
        if (!t.setzen(a, kurz) || !t.setzen(b, lang)) continue;
        const auto za = Zeilen(a, dir), zb = Zeilen(b, dir);
        std::vector<size_t> anders;
        for (size_t i = 0; i < za.size() && i < zb.size(); ++i)
            if (za[i] != zb[i]) anders.push_back(i);
        if (anders.size() != 1) continue;
        for (size_t laenge : {f.minLen == 0 ? size_t(0) : f.minLen - 1, f.maxLen, f.maxLen + 1}) {
            auto zeilen = za;
            zeilen[anders[0]] = std::string(laenge, 'c');
            const R r = Gelesen(zeilen, vorlage, dir);
            EXPECT_EQ(CheckLehntAb(r, felder, f.label), laenge < f.minLen || laenge > f.maxLen)
                << "check, " << laenge;
            ++n.check;
        }
    }
    return n;
}

// Every reader was reached for the kind.
void Erreicht(const Zaehler& n, bool mitTabelle) {
    EXPECT_GT(n.setter, 0);
    EXPECT_GT(n.check, 0);
    if (mitTabelle) {
        EXPECT_GT(n.apply, 0);
    }
}

class FeldWalk : public ::testing::Test {
protected:
    FeldWalk() {
        verein = &d.Club(0, "FC Alpha");
        spieler = &CheckData::Player(*verein, "Hans", "Meier", 3, 1);
        spieler->Talent(1);
        CheckData::Person(d.Land(0).Coaches(), "Otto", "Rehm");
        CheckData::Person(d.Land(0).Managers(), "Uli", "Hoe");
        CheckData::Person(d.Land(0).Referees(), "Pit", "Pfiff");
    }
    CheckData d;
    CVerein* verein = nullptr;
    CSpieler* spieler = nullptr;
};

TEST_F(FeldWalk, SetterTableAndCheckRefuseTheSameValuesForEveryKind) {
    {
        SCOPED_TRACE("Spieler");
        Erreicht(Walk(SpielerFelder(), *spieler, Tabelle(Tabellenart::Spieler)), true);
    }
    {
        SCOPED_TRACE("Verein");
        CVerein vorlage(*verein);
        vorlage.SpielerListe().clear();
        Erreicht(Walk(VereinFelder(), vorlage, Tabelle(Tabellenart::Vereine)), true);
    }
    {
        SCOPED_TRACE("Stadion");
        Erreicht(Walk(StadionFelder(), *verein->Stadion(), Tabelle(Tabellenart::Stadien)), true);
    }
    {
        SCOPED_TRACE("Trainer");
        Erreicht(Walk(TrainerFelder(), *d.Land(0).Coaches()[0], Tabelle(Tabellenart::Trainer)), true);
    }
    {
        SCOPED_TRACE("Manager");
        Erreicht(Walk(ManagerFelder(), *d.Land(0).Managers()[0], Tabelle(Tabellenart::Manager)), true);
    }
    {
        SCOPED_TRACE("Schiedsrichter");
        Erreicht(Walk(SchiriFelder(), *d.Land(0).Referees()[0], Tabelle(Tabellenart::Schiedsrichter)), true);
    }
    // The kinds no table shows.
    const Anwenden ohneTabelle([](auto&, auto&) { return std::optional<bool>(); });
    {
        SCOPED_TRACE("Torwarttrainer");
        Erreicht(Walk(TWTrainerFelder(), CTWTrainer(), ohneTabelle), false);
    }
    const auto ohne = [&](const auto& felder, const auto& vorlage, const char* art) {
        SCOPED_TRACE(art);
        Erreicht(Walk(felder, vorlage, ohneTabelle), false);
    };
    ohne(NationFelder(), CNation(), "Nation");
    ohne(FangesangFelder(), CFangesang(), "Fangesang");
    ohne(FangesangFelder(), CEigenerFangesang(), "Audio-Fangesang");
    CHalbzeitAnsprache ansprache;
    ansprache.AnsprachenTyp(0);
    ohne(AnsprachenFelder(), ansprache, "Halbzeitansprache");
    ohne(TurnierFelder(), CEuroWM(2000, 1, 6), "Meisterschaft");
    ohne(PraesidentFelder(), CVerbandsPraesident(), "Verbandspraesident");
    ohne(ReporterFelder(), CReporter(), "Reporter");
    ohne(KritikerFelder(), CKritiker(), "Kritiker");
    ohne(PromiFelder(), CPromi(), "Prominenter");
    ohne(ISchiriFelder(), CISchiri(), "Europaeischer Schiedsrichter");
    ohne(SponsorFelder(), CSponsor(), "Sponsor");
    ohne(KleinigkeitenFelder(), CKleinigkeiten(), "Kleinigkeiten");
    {
        SCOPED_TRACE("Liga");
        // A league's record holds no table line of its own: the setters only.
        CLiga liga;
        liga.Name("Liga");
        liga.Kuerzel("LI");
        const Zaehler n = Walk(LigaFelder(), liga, ohneTabelle);
        EXPECT_GT(n.setter, 0);
    }
}

}  // namespace

namespace {

// Broken fields of a small data set: each finding names its rule, its place
// from the country inwards, the editor that shows it and the German sentence.
TEST(FeldRegeln, FindingsNameRulePlaceEditorAndLimits) {
    CheckData d;
    CVerein& club = d.Club(0, "FC Alpha");
    CSpieler& p = CheckData::Player(club, "X", "Meier", 3, 12);
    ASSERT_TRUE(p.Talent(5));
    CNSchiri& s = CheckData::Person(d.Land(0).Referees(), "Pit", "Pfiff");
    ASSERT_TRUE(s.SchiriEigenschaften(SchiriHeim | SchiriGast));
    Befunde out;
    PruefeFelder(Daten(), out);
    const std::string land = Cp1252ToUtf8(App().Laendername[0]);
    struct Erwartet {
        std::string regel, ort, handler, text;
        int verein, eintrag;
    };
    const std::vector<Erwartet> erwartet = {
        {"Feldlaenge", land + ", FC Alpha, Spieler X Meier", "OnVereinespielerSpieler",
         "Vorname \"X\" ist k\xC3\xBCrzer als 2 Zeichen.", 0, 0},
        {"StaerkeTalent", land + ", FC Alpha, Spieler X Meier", "OnVereinespielerSpieler",
         "St\xC3\xA4rke (12) und Talent (5) d\xC3\xBCrfen zusammen h\xC3\xB6\x63hstens 13 ergeben.", 0, 0},
        {"SchiriHeimGast", land + ", Schiedsrichter Pit Pfiff", "OnVereinespielerNationaleschiedsrichter",
         "Ein Schiedsrichter ist nicht zugleich Heim- und Gastschiedsrichter.", -1, 0},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.regel);
        const auto b = std::find_if(out.begin(), out.end(), [&](const Befund& x) { return x.regel == e.regel; });
        ASSERT_NE(b, out.end()) << Liste(out);
        EXPECT_EQ(b->ort, e.ort);
        EXPECT_EQ(b->handler, e.handler);
        EXPECT_EQ(b->text, e.text);
        EXPECT_EQ(b->land, 0);
        EXPECT_EQ(b->verein, e.verein);
        EXPECT_EQ(b->eintrag, e.eintrag);
    }
    // A strength beyond its range, as a file may hold it, names the range.
    EXPECT_EQ(BereichsText(spielerfeld::Staerke, 14), "St\xC3\xA4rke 14 liegt au\xC3\x9F" "erhalb von 1 bis 12.");
}

// The lists outside the countries: a chant without text and a talk of no
// kind are named by their list, their place in it and its editor.
TEST(FeldRegeln, ChantsAndTalksAreNamedByTheirListAndPlace) {
    CheckData d;
    Daten().FangesangListe.push_back(std::make_unique<CFangesang>());
    Daten().HalbzeitListe.push_back(std::make_unique<CHalbzeitAnsprache>());
    Befunde out;
    PruefeFelder(Daten(), out);
    ASSERT_EQ(out.size(), 2u) << Liste(out);
    EXPECT_EQ(out[0].regel, "Feldleer");
    EXPECT_EQ(out[0].ort, "Text-Fanges\xC3\xA4nge, Nr. 1");
    EXPECT_EQ(out[0].handler, "OnBesonderesFangesnge");
    EXPECT_EQ(out[0].text, "Text des Fangesangs ist leer.");
    EXPECT_EQ(out[1].regel, "Feldbereich");
    EXPECT_EQ(out[1].ort, "Halbzeitansprachen, Nr. 1");
    EXPECT_EQ(out[1].handler, "OnBesonderesHalbzeitansprachen");
    EXPECT_EQ(out[1].text,
              "Art der Ansprache -1 liegt au\xC3\x9F"
              "erhalb von 0 bis 12.");
    for (const Befund& b : out) {
        EXPECT_EQ(b.land, -1);
        EXPECT_EQ(b.eintrag, 0);
    }
}

}  // namespace
