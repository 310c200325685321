/*
 * Tests the editor search over a game data set. SuchFalten folds names into lowercase ASCII words.
 * SuchIndex::Aufbauen builds an index from Daten(), Suchen returns ranked Treffer, and SprungZu
 * turns a hit's location into an editor handler name with its arguments. The fixture constructor
 * fills the data set first, and SetUp then builds the index from it. The fixture holds at least
 * one record of each kind, so the second test can require that every SuchArt is found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../check/CheckTestSupport.h"
#include "dataset/DataSet.h"
#include "editors/suche/rules/Suche.h"
#include "platform/Text1252.h"
#include "records/AmateurVerein.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/IVerein.h"
#include "records/Kleinigkeiten.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Stadion.h"
#include "records/Verein.h"

namespace v3 {
namespace {

using v3test::CheckData;

// The table pins the folding. Umlauts lose their dots, so "Müller" and "Mueller" both give
// "muller". ß becomes "ss", and Æ, ø and Œ become single letters. Punctuation and runs of blanks
// collapse into one blank with none at either end. A string of punctuation only folds to empty.
TEST(SuchFalten, FoldsTheWayAGermanUserTypes) {
    const struct {
        const char* utf8;
        const char* gefaltet;
    } faelle[] = {
        {"Müller", "muller"},
        {"Mueller", "muller"},
        {"MÜLLER", "muller"},
        {"São Paulo", "sao paulo"},
        {"Björnsson", "bjornsson"},
        {"Straße", "strasse"},
        {"Ærø-Œuvre", "aro ouvre"},
        {"  O'Neill,  Jr. ", "o neill jr"},
        {"Šž 12", "sz 12"},
        {"", ""},
        {"-- ", ""},
    };
    // The UTF-8 input is streamed with each failure, so the report names the case that broke.
    for (const auto& f : faelle) EXPECT_EQ(SuchFalten(Cp(f.utf8)), f.gefaltet) << f.utf8;
}

// A small data set with one record of every kind the search finds.
class SucheTest : public ::testing::Test {
protected:
    // gtest runs the constructor before SetUp, so every record added here is in place when the
    // index is built.
    SucheTest() {
        d.State().Laendername[0] = Cp("Deutschland");
        d.State().Laendername[1] = Cp("Österreich");
        CLand& de = d.Land(0);
        CVerein& fc = d.Club(0, Cp("FC Straßburg"));
        fc.Kuerzel("FCS");
        fc.Stadion()->Name(Cp("Olympiastadion"));
        fc.Stadion()->Ort(Cp("München"));
        // The five players test ranking. Müller and Mueller fold to the same whole word,
        // Müllerschön starts with it, and Obermüller only contains it.
        CheckData::Player(fc, Cp("Thomas"), Cp("Müller"));
        CheckData::Player(fc, Cp("Jens"), Cp("Mueller"));
        CheckData::Player(fc, Cp("Björn"), Cp("Björnsson"));
        CheckData::Player(fc, Cp("Hans"), Cp("Müllerschön"));
        CheckData::Player(fc, Cp("Karl"), Cp("Obermüller"));
        // The case table expects this trainer at selection 5 and the manager at 6, right after the
        // five players at 0 to 4.
        CTrainerUndCo trainer;
        trainer.Vorname(Cp("Otto"));
        trainer.Nachname(Cp("Rehhagel"));
        fc.Trainer(trainer);
        CManager manager;
        manager.Vorname(Cp("Uli"));
        manager.Nachname(Cp("Hoenes"));
        fc.Manager(manager);
        fc.PraesidentVorname(Cp("Franz"));
        fc.Praesidentname(Cp("Präsidentus"));
        // With this second club, the case table expects FC Straßburg as club 1 and Werder Bremen
        // as club 2 in the jump arguments.
        d.Club(0, Cp("Werder Bremen"));

        auto liga = std::make_unique<CLiga>();
        liga->Name(Cp("Bundesliga"));
        liga->Kuerzel(Cp("BL"));
        de.Ligen().push_back(std::move(liga));
        // The list is cleared first so that SV Dorfkicker is the only amateur club and is found at
        // selection 0.
        de.AmateurVereine().clear();
        auto amateur = std::make_unique<CAmateurVerein>();
        amateur->Name(Cp("SV Dorfkicker"));
        de.AmateurVereine().push_back(std::move(amateur));
        CheckData::Person(de.YouthPlayers(), Cp("Jonas"), Cp("Jugendlich"));
        CheckData::Person(de.Coaches(), Cp("Jupp"), Cp("Heynckes"));
        CheckData::Person(de.GoalkeeperCoaches(), Cp("Sepp"), Cp("Maier"));
        CheckData::Person(de.Managers(), Cp("Rudi"), Cp("Assauer"));
        CheckData::Person(de.Referees(), Cp("Markus"), Cp("Merk"));
        CheckData::Person(de.Celebrities(), Cp("Udo"), Cp("Lindenberg"));
        CheckData::Person(de.Reporters(), Cp("Waldemar"), Cp("Hartmann"));
        CheckData::Person(de.Critics(), Cp("Marcel"), Cp("Kritikus"));
        de.VerbandsPraesident().Vorname(Cp("Egidius"));
        de.VerbandsPraesident().Nachname(Cp("Straße"));
        auto sponsor = std::make_unique<CSponsor>();
        sponsor->Name(Cp("Brauerei Zwickel"));
        de.Sponsors().push_back(std::move(sponsor));
        de.PokalName(Cp("DFB-Pokal"));

        // These records live outside any country, and the case table expects land -1 for them.
        DataSet& daten = Daten();
        auto pool = std::make_unique<CAmateurJugendSpieler>();
        pool->Vorname(Cp("Kwame"));
        pool->Nachname(Cp("Mensah"));
        // Pool 0 is expected to read as "Spielerpool Afrika" in the hit's location.
        daten.JugendPools[0].push_back(std::move(pool));
        d.FormerPlayer(Cp("Uwe"), Cp("Seeler"));
        auto sonstiger = std::make_unique<CSpieler>();
        sonstiger->Vorname(Cp("Pelé"));
        sonstiger->Nachname(Cp("Nascimento"));
        daten.SonstigeSpielerListe.push_back(std::move(sonstiger));
        for (const char* name : {"Dänemark", "Brasilien"}) {
            auto nation = std::make_unique<CNation>();
            nation->Name(Cp(name));
            daten.NationenListe.push_back(std::move(nation));
        }
        auto ischiri = std::make_unique<CISchiri>();
        ischiri->Vorname(Cp("Pierluigi"));
        ischiri->Nachname(Cp("Collina"));
        // The referee's location is expected as "Dänemark", the first entry pushed into
        // NationenListe below.
        ischiri->Nation(0);
        daten.ISchiriListe.push_back(std::move(ischiri));
        auto iverein = std::make_unique<CIVerein>();
        iverein->Name(Cp("São Paulo FC"));
        daten.IVereineListe.push_back(std::move(iverein));
        daten.kleinigkeiten = std::make_unique<CKleinigkeiten>();
        daten.kleinigkeiten->Vorname(Cp("Sepp"));
        daten.kleinigkeiten->Nachname(Cp("Weltboss"));
        daten.kleinigkeiten->CompetitionName(0, Cp("Europapokal Meister"));
        auto gesang = std::make_unique<CFangesang>();
        gesang->Text(Cp("Steht auf, wenn ihr Schalker seid"));
        // The test expects this song's location as "Brasilien", the second entry of NationenListe,
        // and not the second country name.
        gesang->Land(1);
        daten.FangesangListe.push_back(std::move(gesang));
    }

    // Returns the hit names in UTF-8 and in ranked order. The optional art restricts the search to
    // one kind.
    std::vector<std::string> Namen(const char* anfrage, std::optional<SuchArt> art = std::nullopt) const {
        std::vector<std::string> namen;
        for (const Treffer& t : index.Suchen(Cp(anfrage), art)) namen.push_back(Cp1252ToUtf8(t.name));
        return namen;
    }
    // Fails the test unless exactly one hit comes back. On zero hits it returns a default Treffer,
    // so the caller's later checks fail instead of reading an empty vector.
    Treffer Einziger(const char* anfrage) const {
        auto treffer = index.Suchen(Cp(anfrage));
        EXPECT_EQ(treffer.size(), 1u) << anfrage;
        return treffer.empty() ? Treffer{} : treffer.front();
    }

    CheckData d;
    SuchIndex index;
    // The index is rebuilt for each test from the data the constructor has just filled.
    void SetUp() override { index = SuchIndex::Aufbauen(Daten()); }
};

TEST_F(SucheTest, AccentsCaseWordOrderAndRanking) {
    // Whole words before word starts before parts of words, the shorter name
    // first; "Müller" and "Mueller" are one word.
    EXPECT_EQ(Namen("muller"), (std::vector<std::string>{"Jens Mueller", "Thomas Müller", "Hans Müllerschön",
                                                         "Karl Obermüller"}));
    // Query words may come in any order and case, and every word must match.
    EXPECT_EQ(Namen("MÜLLER thomas"), std::vector<std::string>{"Thomas Müller"});
    // Each query word can be the start of a name word.
    EXPECT_EQ(Namen("thom mül"), std::vector<std::string>{"Thomas Müller"});
    EXPECT_EQ(Namen("bjorn"), std::vector<std::string>{"Björn Björnsson"});
    EXPECT_EQ(Namen("sao"), std::vector<std::string>{"São Paulo FC"});
    EXPECT_EQ(Namen("strasse"), std::vector<std::string>{"Egidius Straße"});
    EXPECT_EQ(Namen("strassb"), std::vector<std::string>{"FC Straßburg"});
    // A stadium can be found by its town, and its hit is named "Name (Ort)".
    EXPECT_EQ(Namen("muenchen"), std::vector<std::string>{"Olympiastadion (München)"});
    // One word without a match removes every hit, even though "muller" alone matches four.
    EXPECT_TRUE(Namen("muller xyz").empty());
    // An empty query and one that folds to nothing both give no hits.
    EXPECT_TRUE(Namen("").empty());
    EXPECT_TRUE(Namen(" - ").empty());
    const auto treffer = index.Suchen(Cp("muller"));
    ASSERT_EQ(treffer.size(), 4u);
    EXPECT_EQ(treffer[0].rang, 0);
    EXPECT_EQ(treffer[2].rang, 1);
    EXPECT_EQ(treffer[3].rang, 2);
    // The kind filter and the limit.
    EXPECT_EQ(Namen("bremen", SuchArt::Stadion).size(), 0u);
    // The third argument caps the number of hits returned.
    EXPECT_EQ(index.Suchen(Cp("muller"), std::nullopt, 2).size(), 2u);
}

TEST_F(SucheTest, FindsEveryKindWithWhereItIsAndItsEditor) {
    const struct {
        const char* anfrage;
        SuchArt art;
        const char* wo;
        const char* handler;
        // In the expected arguments, -1 appears where the jump does not use that field, as with
        // land for records outside a country or pool for everything but pool players.
        int land, verein, index, pool, nation;
    } faelle[] = {
        {"thomas", SuchArt::Spieler, "Deutschland, FC Straßburg", "OnVereinespielerSpieler", 0, 1, 0, -1, -1},
        {"jugendlich", SuchArt::Jugendspieler, "Deutschland", "OnVereinespielerJugendundamateurspieler", 0, 0,
         0, -1, -1},
        {"mensah", SuchArt::Poolspieler, "Spielerpool Afrika", "OnInternationalSpielerpools", -1, 0, 0, 0,
         -1},
        {"seeler", SuchArt::Ehemaliger, "", "OnInternationalEhemaligespieler", -1, 0, 0, -1, -1},
        {"pele", SuchArt::Sonstiger, "", "OnInternationalSonstigespieler", -1, 0, 0, -1, -1},
        {"rehhagel", SuchArt::Trainer, "Deutschland, FC Straßburg", "OnVereinespielerSpieler", 0, 1, 5, -1,
         -1},
        {"heynckes", SuchArt::Trainer, "Deutschland", "OnVereinespielerTrainerundcotrainer", 0, 0, 0, -1, -1},
        {"maier", SuchArt::Torwarttrainer, "Deutschland", "OnVereinespielerTorwarttrainer", 0, 0, 0, -1, -1},
        {"hones", SuchArt::Manager, "Deutschland, FC Straßburg", "OnVereinespielerSpieler", 0, 1, 6, -1, -1},
        {"assauer", SuchArt::Manager, "Deutschland", "OnVereinespielerManager", 0, 0, 0, -1, -1},
        {"merk", SuchArt::Schiedsrichter, "Deutschland", "OnVereinespielerNationaleschiedsrichter", 0, 0, 0,
         -1, -1},
        {"collina", SuchArt::ISchiedsrichter, "Dänemark", "OnInternationalSchiedsrichter", -1, 0, 0, -1, -1},
        {"prasidentus", SuchArt::Funktionaer, "Deutschland, FC Straßburg", "OnVereinsAuswahl", 0, 1, -1, -1,
         -1},
        {"egidius", SuchArt::Funktionaer, "Deutschland, Verband", "OnVerband", 0, 0, -1, -1, -1},
        {"weltboss", SuchArt::Funktionaer, "Weltverband", "OnBesonderesKleinigkeiten", -1, 0, -1, -1, -1},
        {"lindenberg", SuchArt::Prominenter, "Deutschland", "OnBesonderesProminente", 0, 0, 0, -1, -1},
        {"hartmann", SuchArt::Reporter, "Deutschland", "OnNationalMedien", 0, 0, 0, -1, -1},
        {"kritikus", SuchArt::Kritiker, "Deutschland", "OnNationalMedien", 0, 0, 0, -1, -1},
        {"zwickel", SuchArt::Sponsor, "Deutschland", "OnBesonderesSponsoren", 0, 0, 0, -1, -1},
        {"fcs", SuchArt::Verein, "Deutschland", "OnVereinsAuswahl", 0, 1, -1, -1, -1},
        {"bremen", SuchArt::Verein, "Deutschland", "OnVereinsAuswahl", 0, 2, -1, -1, -1},
        {"dorfkicker", SuchArt::Amateurverein, "Deutschland", "OnAmateuervereineAuswahl", 0, 0, 0, -1, -1},
        {"paulo", SuchArt::IVerein, "", "OnInternationalAuereuropischevereine", -1, 0, 0, -1, -1},
        {"olympia", SuchArt::Stadion, "Deutschland, FC Straßburg", "OnVereinsAuswahl", 0, 1, -1, -1, -1},
        {"bundes", SuchArt::Liga, "Deutschland", "OnBesonderesLigenzusammensetzung", 0, 0, 0, -1, -1},
        {"daenemark", SuchArt::Nation, "", "OnInternationalMitgliederdernationalmannschaft", -1, 0, -1, -1,
         0},
        {"dfb", SuchArt::Wettbewerb, "Deutschland", "OnNationaleWettbewerbe", 0, 0, -1, -1, -1},
        {"europapokal meister", SuchArt::Wettbewerb, "Europa", "OnInternationalInternationalewettbewerbe", -1,
         0, 0, -1, -1},
        {"schalker", SuchArt::Fangesang, "Brasilien", "OnBesonderesFangesnge", -1, 0, 0, -1, -1},
    };
    // One flag per kind, set for each row, so the loop after the table can check that no kind went
    // untested.
    std::vector<bool> gesehen(kSuchArten);
    for (const auto& f : faelle) {
        const Treffer t = Einziger(f.anfrage);
        EXPECT_EQ(t.ort.art, f.art) << f.anfrage;
        EXPECT_EQ(t.wo, f.wo) << f.anfrage;
        // SprungZu is given only the hit's location, so the location alone has to carry the
        // handler and all five arguments.
        const SuchSprung s = SprungZu(t.ort);
        EXPECT_STREQ(s.handler, f.handler) << f.anfrage;
        EXPECT_EQ(s.args.land, f.land) << f.anfrage;
        EXPECT_EQ(s.args.verein, f.verein) << f.anfrage;
        EXPECT_EQ(s.args.auswahl, f.index) << f.anfrage;
        EXPECT_EQ(s.args.pool, f.pool) << f.anfrage;
        EXPECT_EQ(s.args.nation, f.nation) << f.anfrage;
        gesehen[size_t(f.art)] = true;
        // Every kind has its key for the command line.
        EXPECT_EQ(SuchArtAusSchluessel(SuchArtSchluessel(f.art)), f.art);
    }
    // Fails for any SuchArt that no row covers, and names it by its text.
    for (int a = 0; a < kSuchArten; ++a) EXPECT_TRUE(gesehen[size_t(a)]) << SuchArtText(SuchArt(a));
    // A key that belongs to no kind yields nothing.
    EXPECT_FALSE(SuchArtAusSchluessel("spielerin"));
}

}  // namespace
}  // namespace v3
