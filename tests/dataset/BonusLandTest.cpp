// The bonus country on a small world built in memory: the nations offered,
// the dialog's checks, creation with and without a lending country (quotas and
// attribute distribution with a fixed seed), the crests, replacing and
// removing, the tournament block, its storage in "Bonus1.sav" and the refused
// bonus counts. The full installation is in BonusDemoTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "TestUtil.h"
#include "base/AppState.h"
#include "dataset/BonusLand.h"
#include "dataset/DataSet.h"
#include "dataset/DefaultWappen.h"
#include "dataset/EditorDoc.h"
#include "base/Layout.h"
#include "platform/Text1252.h"
#include "platform/Bmp.h"
#include "records/ChampionsLeagueGruppe.h"
#include "records/EigenerFangesang.h"
#include "records/Fangesang.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/ParticipantLookup.h"
#include "records/Stadion.h"
#include "records/TurnierGruppe.h"
#include "records/V3File.h"
#include "records/Verein.h"

namespace fs = std::filesystem;
using namespace v3;
using v3test::ReadBytes;
using v3test::WriteBytes;

namespace {

// The classic generator with a fixed seed; seeding from the clock is ignored
// so that every run draws the same numbers.
class FixedRandom : public IRandom {
public:
    // Shifting the 32-bit Mersenne Twister output right by 17 keeps its top 15 bits, so every
    // value lies in 0..32767.
    int Rand() override { return int(gen_() >> 17); }
    void Seed(uint32_t) override {}

private:
    // Each fixture builds its own generator with this seed, so each test draws the same sequence
    // from its start. The quota and attribute counts checked below depend on that.
    std::mt19937 gen_{4711};
};

// Answers participant checks from the live data set. Nations come from NationenListe and club
// counts come from the country in AlleLaender. SetTeilnehmer in the group tests uses it to accept
// or refuse a participant.
class Teilnehmer : public ParticipantLookup {
public:
    int NationCount() const override { return int(Daten().NationenListe.size()); }
    // Indexes NationenListe directly, so nr must lie in 0..NationCount()-1.
    const CNation* Nation(int nr) const override { return Daten().NationenListe[size_t(nr)].get(); }
    int ClubCount(int land) const override {
        // A country past the end of AlleLaender counts as having no clubs. A negative land
        // converts to a huge size_t, so land -1 also gives 0.
        return size_t(land) < Daten().AlleLaender.size() ? int(Daten().AlleLaender[size_t(land)]->VereinsListe().size())
                                                           : 0;
    }
};

constexpr int kBelgien = 6;   // the national team of country 11
constexpr int kUSA = 71;      // predefined bonus nation 1, outside Europe
constexpr int kKanada = 74;   // outside Europe, not predefined, not tournament-free
constexpr int kAlbanien = 2;  // European, no country of its own: not offered
// The number of clubs built for country 11. A bonus country that borrows Belgium copies these
// first and fills the rest with new clubs, so 8 copied plus 18 new gives 26.
constexpr int kBelgienVereine = 8;

// The dialog's messages, compared by their exact text. PruefeBonusLandAuswahl returns them as a
// list in the order of its checks.
const std::string kMeldungLand = "Bitte zuerst ein Land aus der Liste wählen!";
const std::string kMeldungWappen = "Bitte zuerst eine Datei für das Standardwappen des Landes auswählen!";
const std::string kMeldungKarte = "Bitte zuerst eine Datei für die Karte des Landes auswählen!";
const std::string kMeldungGroesse = "Bitte wählen Sie eine Ligagröße!";
const std::string kMeldungGelb = "Bitte wählen Sie eine Gelbsperre aus!";
const std::string kMeldungVordefWappen =
    "Die vordefinierten Wappen können nur für ein vordefiniertes Bonusland ausgewählt werden!";
const std::string kMeldungVordefKarten =
    "Die vordefinierten Karten können nur für ein vordefiniertes Bonusland ausgewählt werden!";
const std::string kMeldungPassend = "Die ausgewählten Wappen/Flaggen müssen übereinstimmen!";
const std::string kMeldungHaar = "Bitte wählen Sie zuerst eine vorherrschende Haarfarbe aus der Liste!";
const std::string kMeldungHaut = "Bitte wählen Sie zuerst eine vorherrschende Hautfarbe aus der Liste!";
const std::string kMeldungPokal = "Bitte wählen sie einen Modus für den Pokalwettbewerb aus der Liste!";

class BonusLandTest : public ::testing::Test {
protected:
    // The scripted UI and the fixed generator are handed to the state before BaueWelt and before
    // any bonus code runs. Messages are collected in ui and never shown, and random draws stay
    // reproducible.
    void SetUp() override {
        state->SetUserInterface(&ui);
        state->SetRandom(&rng);
        state->installDir = dir.path();
        // Crest copying and staging write into DATA.V3/Wappen below the temporary installation, so
        // the folder must exist first.
        fs::create_directories(dir.path() / "DATA.V3" / "Wappen");
        BaueWelt();
    }

    // 117 nations, 37 countries with a first league of their clubs: Belgium
    // 8 clubs of 20 players, every other country 2 clubs.
    void BaueWelt() {
        DataSet& d = Daten();
        // Nations are numbered by their position in NationenListe, so Nr(nr) and the index always
        // agree.
        for (int nr = 0; nr < kAnzahlNationen; ++nr) {
            auto n = std::make_unique<CNation>();
            n->Name("Nation" + std::to_string(nr));
            n->Nr(nr);
            d.NationenListe.push_back(std::move(n));
        }
        d.NationenListe[kBelgien]->Name("Belgien");
        d.NationenListe[kUSA]->Name("USA");
        // Only the USA and Canada get NationWertA 2. The offered-list test counts them as the two
        // entries beyond the further countries' nations (26 + 2 + 1).
        d.NationenListe[kUSA]->NationWertA(2);
        d.NationenListe[kKanada]->Name("Kanada");
        d.NationenListe[kKanada]->NationWertA(2);
        for (int l = 0; l < kFesteLaender; ++l) {
            // Each country's records are built while AktuellesLand points at that country. It is
            // set back to 0 once all 37 exist.
            state->AktuellesLand = l;
            auto land = std::make_unique<CLand>();
            land->CountryIndex(l);
            const int vereine = l == 11 ? kBelgienVereine : 2;
            auto liga = std::make_unique<CLiga>();
            for (int k = 1; k <= vereine; ++k) {
                // Club numbers start at 1 while league slots start at 0. ClubNumber(k - 1, k) puts
                // club 1 into slot 0, and so on.
                auto v = std::make_unique<CVerein>(k);
                v->Name((l == 11 ? "Belgier " : "Verein ") + std::to_string(k));
                v->LandNr(l);
                v->Stadion(std::make_unique<CStadion>());
                CVerein::Kader kader;
                for (int s = 0; s < 20; ++s) {
                    auto sp = std::make_unique<CSpieler>();
                    // Players take the nation mapped to their country. For country 11 that is
                    // kBelgien, which the lending tests compare against.
                    sp->Nationalitaet(state->NationNummer[size_t(l)]);
                    // Geladen 1 is the value every player carries after
                    // SpielerEigenschaftenVerteilen has run, as MorePlayersThanQuotasStillEnds
                    // checks.
                    sp->Geladen(1);
                    kader.push_back(std::move(sp));
                }
                v->SpielerListe(std::move(kader));
                land->VereinsListe().push_back(std::move(v));
                liga->ClubNumber(k - 1, k);
            }
            // The first league holds all of the country's clubs, and a second, empty league
            // follows. Every country therefore has two leagues, like the bonus country gets.
            liga->Size(vereine);
            land->Ligen().push_back(std::move(liga));
            land->Ligen().push_back(std::make_unique<CLiga>());
            // Each country stores its own index here. The lending test can then see that the bonus
            // country's value 11 was copied from Belgium.
            land->LandReserve1(l);
            d.AlleLaender.push_back(std::move(land));
        }
        state->AktuellesLand = 0;
    }

    // Builds a selection that passes every check. Crest and map come from the same source, and
    // gelbSperre and ligaGroesse use index 0, where league index 0 means 12 clubs. Hair, skin and
    // cup keep their defaults, which count as chosen; only kKeineWahl fails.
    static BonusLandAuswahl Gueltig(int nation, int vordefiniert) {
        BonusLandAuswahl a;
        a.nation = nation;
        a.wappen = a.karte = vordefiniert;
        a.gelbSperre = 0;
        a.ligaGroesse = 0;
        return a;
    }
    // at() throws if no country has been appended at kBonusLandIndex yet, so call this only after
    // a successful BonusLandUebernehmen.
    CLand& Bonus() { return *Daten().AlleLaender.at(size_t(kBonusLandIndex)); }
    fs::path P(const std::string& rel) const { return dir.path() / rel; }
    void Write(const std::string& rel, const std::string& bytes) {
        fs::create_directories(P(rel).parent_path());
        WriteBytes(P(rel), bytes);
    }
    // Matches a part of any collected message, so a test can ignore the surrounding wording.
    bool HasMessage(const std::string& part) const {
        for (const auto& m : ui.messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }

    v3test::TempDir dir;
    ScopedAppState state;
    ScriptedUserInterface ui;
    FixedRandom rng;
};

TEST_F(BonusLandTest, OffersTheFurtherCountriesTheMarkedNationsAndTheBonusNation) {
    // Reads the list anew on each call, because lending a team changes what BonusNationenListe
    // reports.
    auto nummern = [] {
        std::vector<int> n;
        for (const auto& e : BonusNationenListe()) n.push_back(e.nation);
        return n;
    };
    const auto liste = BonusNationenListe();
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(liste.back().nation, 0);
    EXPECT_EQ(liste.back().name, "Kein");
    const auto n = nummern();
    auto hat = [&](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    EXPECT_TRUE(hat(n, kBelgien));
    EXPECT_TRUE(hat(n, 77));  // Jugoslawien, country 36
    EXPECT_TRUE(hat(n, kUSA));
    EXPECT_TRUE(hat(n, kKanada));
    EXPECT_FALSE(hat(n, 14));  // a main country's team
    EXPECT_FALSE(hat(n, kAlbanien));
    // Nation 0 exists in the world as "Nation0". It may appear only once, as the trailing "Kein"
    // entry.
    EXPECT_EQ(std::count(n.begin(), n.end(), 0), 1);
    EXPECT_EQ(n.size(), size_t(26 + 2 + 1));

    // In the order of their names, umlauts beside their vowels; "Kein" last.
    const std::map<int, std::string> namen = {{9, "Bulgarien"},  {13, Cp("Dänemark")}, {26, "island"},
                                              {53, Cp("Rumänien")}, {54, Cp("Rußland")},  {58, "Schweden"}};
    // Umlauts are stored in code page 1252 through Cp. The lower-case "island" checks that case
    // does not decide the order.
    for (const auto& [nr, name] : namen) Daten().NationenListe[size_t(nr)]->Name(name);
    std::vector<std::string> reihe;
    for (const auto& e : BonusNationenListe())
        if (e.name.rfind("Nation", 0) != 0) reihe.push_back(e.name);
    EXPECT_EQ(reihe, (std::vector<std::string>{"Belgien", "Bulgarien", Cp("Dänemark"), "island", "Kanada",
                                               Cp("Rumänien"), Cp("Rußland"), "Schweden", "USA", "Kein"}));

    // While Belgium lends its team its own entry is -1; it stays offered as the bonus nation.
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kBelgien, 0)));
    // NationNummer[11] is -1 now, yet nation 6 is still offered, because it is the current bonus
    // nation.
    EXPECT_TRUE(hat(nummern(), kBelgien));
    // A nation that is not offered is refused and changes nothing.
    EXPECT_FALSE(BonusLandUebernehmen(Gueltig(14, 0)));
    EXPECT_EQ(state->BonusNation, kBelgien);
}

TEST_F(BonusLandTest, ChecksTheDialogValuesInOrder) {
    BmpImage bild = BmpImage::Blank(32, 32, 8);
    const std::string gut = WriteBmp(bild);
    Write("wappen/gut.bmp", gut);
    Write("wappen/klein.bmp", WriteBmp(BmpImage::Blank(16, 16, 8)));
    Write("wappen/bunt.bmp", WriteBmp(BmpImage::Blank(32, 32, 24)));
    std::string gepackt = gut;
    // In a BMP file, the compression field sits 30 bytes in: the 14-byte file header plus 16 bytes
    // of the info header. Setting it to 1 marks the file as packed.
    gepackt[30] = 1;  // compression
    Write("wappen/gepackt.bmp", gepackt);
    // 1000 bytes is less than the 32 * 32 = 1024 bytes the 8-bit pixels alone need, so the pixel
    // data is cut short.
    Write("wappen/kurz.bmp", gut.substr(0, 1000));
    Write("wappen/text.bmp", "Dies ist kein Bild, nur Text.............................................");
    static const char kJpeg[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xC0\x00\x11";
    // sizeof kJpeg - 1 drops the terminating NUL. The length-taking constructor also keeps the
    // embedded zero bytes, which a plain char* constructor would cut off at.
    Write("karte/gut.jpg", std::string(kJpeg, sizeof kJpeg - 1));
    Write("karte/falsch.jpg", "GIF89a");
    Write("karte/Karte_äß.jpg", std::string(kJpeg, sizeof kJpeg - 1));
    // Ω has no code page 1252 byte, while ä and ß do. Only the second path is refused.
    Write("karte/Karte_Ω.jpg", std::string(kJpeg, sizeof kJpeg - 1));

    // Canada is not predefined, so these cases check own files with kEigeneDatei for both crest
    // and map.
    auto eigene = [&](const std::string& wappen, const std::string& karte) {
        BonusLandAuswahl a = Gueltig(kKanada, kEigeneDatei);
        a.wappenDatei = P(wappen).string();
        a.karteDatei = P(karte).string();
        return a;
    };
    BonusLandAuswahl nichts;
    // A default selection with hair, skin and cup explicitly unchosen trips every check. The
    // expected eight messages give their order.
    nichts.haarfarbe = nichts.hautfarbe = nichts.pokal = kKeineWahl;
    BonusLandAuswahl kein = nichts;
    // With nation 0 ("Kein") the checks are skipped, even though every other field is unset.
    kein.nation = 0;
    BonusLandAuswahl gemischt = Gueltig(kUSA, 1);
    // The crest comes from predefined set 1 and the map from set 2, so they do not match.
    gemischt.karte = 2;
    BonusLandAuswahl eigenesWappen = Gueltig(kUSA, 1);
    eigenesWappen.wappen = kEigeneDatei;
    eigenesWappen.wappenDatei = P("wappen/gut.bmp").string();

    struct Case {
        const char* name;
        BonusLandAuswahl a;
        std::vector<std::string> meldungen;
    };
    const std::vector<Case> cases = {
        {"valid predefined", Gueltig(kUSA, 1), {}},
        {"neutral pictures for a predefined nation", Gueltig(kBelgien, 8), {}},
        {"valid own files", eigene("wappen/gut.bmp", "karte/gut.jpg"), {}},
        {"Kein skips everything", kein, {}},
        {"nothing chosen",
         nichts,
         {kMeldungLand, kMeldungWappen, kMeldungKarte, kMeldungGroesse, kMeldungGelb, kMeldungHaar, kMeldungHaut,
          kMeldungPokal}},
        {"predefined pictures for another nation", Gueltig(kKanada, 1), {kMeldungVordefWappen, kMeldungVordefKarten}},
        {"crest and map of different nations", gemischt, {kMeldungPassend}},
        {"own crest with a predefined map", eigenesWappen, {kMeldungPassend}},
        {"missing crest file", eigene("wappen/fehlt.bmp", "karte/gut.jpg"), {kMeldungWappen}},
        {"not a bitmap", eigene("wappen/text.bmp", "karte/gut.jpg"), {"Kein Bitmap-File!"}},
        {"compressed", eigene("wappen/gepackt.bmp", "karte/gut.jpg"),
         {"Der Editor kann keine gepackten Bitmap-Files laden!"}},
        {"24 bits", eigene("wappen/bunt.bmp", "karte/gut.jpg"), {"Die Grafik liegt nicht im 256 Farben-Format vor!"}},
        {"16 x 16", eigene("wappen/klein.bmp", "karte/gut.jpg"), {"Die Grafik hat eine andere Größe als 32*32 Pixel!"}},
        {"pixels missing", eigene("wappen/kurz.bmp", "karte/gut.jpg"), {"Kein Bitmap-File!"}},
        {"map not a JPEG", eigene("wappen/gut.bmp", "karte/falsch.jpg"), {kMeldungKarte}},
        {"umlauts in a path", eigene("wappen/gut.bmp", "karte/Karte_äß.jpg"), {}},
        // The data set's files hold code page 1252: a path they cannot hold is refused.
        {"a path beyond code page 1252", eigene("wappen/gut.bmp", "karte/Karte_Ω.jpg"),
         {"Das Zeichen \"Ω\" kann in den Daten nicht gespeichert werden. Bitte ersetzen Sie es."}},
    };
    // Comparing whole vectors checks both which messages appear and their order.
    for (const auto& c : cases) EXPECT_EQ(PruefeBonusLandAuswahl(c.a), c.meldungen) << c.name;

    // The dialog may decide about the map with its own picture loader.
    EXPECT_TRUE(PruefeBonusLandAuswahl(eigene("wappen/gut.bmp", "karte/falsch.jpg"), [](const std::string&) {
                    return true;
                }).empty());
}

TEST_F(BonusLandTest, BelgiumLendsItsTeamAndItsClubs) {
    const CLand& belgien = *Daten().AlleLaender[11];
    BonusLandAuswahl a = Gueltig(kBelgien, 0);
    a.ligaGroesse = 2;  // 16 clubs
    a.haarfarbe = 1;
    a.pokal = 1;
    a.absteiger = 3;
    a.superCup = 2;
    ASSERT_TRUE(BonusLandUebernehmen(a));

    ASSERT_EQ(Daten().AlleLaender.size(), 38u);
    // The lender's slot loses its national team mapping. NationNr(kBelgien) now resolves to slot
    // 37 instead.
    EXPECT_EQ(state->NationNummer[11], -1);
    EXPECT_EQ(belgien.BonusLand(), 1);
    EXPECT_EQ(state->BonusQuellLand, 11);
    EXPECT_EQ(state->BonusNation, kBelgien);
    EXPECT_EQ(state->BonusLandIndex, 37);
    EXPECT_EQ(state->NationNummer[37], kBelgien);
    EXPECT_EQ(NationNr(kBelgien), 37);
    EXPECT_EQ(state->Laendername[37], "Belgien");
    EXPECT_EQ(state->Laenderkuerzel[37], "Bel");
    EXPECT_EQ(state->LigaAnzahl[37], 1);

    CLand& b = Bonus();
    EXPECT_EQ(b.BonusLand(), 2);
    EXPECT_EQ(b.CountryIndex(), 37);
    EXPECT_EQ(b.LigaGroesse(), 16);
    // The dialog's cup index 1 is stored as 2. The prefill test reads 1 back from a stored value.
    EXPECT_EQ(b.Pokal(), 2);
    EXPECT_EQ(b.SuperCup(), 2);
    EXPECT_EQ(b.Absteiger(), 3);
    EXPECT_EQ(b.BonusPredefined(), 0);
    EXPECT_EQ(b.LandReserve1(), 11);  // copied from the lender
    // 8 clubs copied from Belgium plus 18 new ones, all renumbered 1..26 and moved to country 37.
    ASSERT_EQ(b.VereinsListe().size(), 26u);
    for (int k = 1; k <= 26; ++k) {
        const CVerein& v = *b.VereinsListe()[size_t(k - 1)];
        EXPECT_EQ(v.VereinsNummer(), k);
        EXPECT_EQ(v.LandNr(), 37);
        ASSERT_NE(v.Stadion(), nullptr);
        if (k <= kBelgienVereine) {
            // A copy of the lender's club; its players keep their attributes.
            const CVerein& q = *belgien.VereinsListe()[size_t(k - 1)];
            EXPECT_EQ(v.Name(), q.Name());
            ASSERT_EQ(v.SpielerListe().size(), q.SpielerListe().size());
            for (size_t i = 0; i < v.SpielerListe().size(); ++i) {
                const CSpieler& s = *v.SpielerListe()[i];
                EXPECT_EQ(s.Nationalitaet(), kBelgien);
                EXPECT_EQ(s.FaehigkeitPlus(), q.SpielerListe()[i]->FaehigkeitPlus());
                EXPECT_EQ(s.Hauptposition(), q.SpielerListe()[i]->Hauptposition());
            }
        } else {
            // Clubs made from scratch get full squads of 24 players, unlike the lender's copies
            // with 20.
            EXPECT_EQ(v.SpielerListe().size(), 24u);
        }
    }
    // One league of 16 clubs with its fixtures, the rest in the league of the others.
    ASSERT_EQ(b.Ligen().size(), 2u);
    EXPECT_EQ(b.Ligen()[0]->Size(), 16);
    EXPECT_EQ(b.Ligen()[0]->Name(), "1. Liga");
    EXPECT_EQ(b.Ligen()[0]->ClubNumber(15), 16);
    EXPECT_NE(b.Ligen()[0]->Fixture(0, 0), 0);
    // The 26 - 16 = 10 clubs left over go to the second league, starting with club 17.
    EXPECT_EQ(b.Ligen()[1]->Size(), 10);
    EXPECT_EQ(b.Ligen()[1]->ClubNumber(0), 17);
    EXPECT_EQ(state->leagueSizes[37][0], 16);
    EXPECT_EQ(state->leagueSizes[37][1], 10);
    // Pools of a bonus country; a lender passes its (empty) media pools.
    EXPECT_EQ(b.YouthPlayers().size(), 400u);
    EXPECT_EQ(b.Coaches().size(), 40u);
    EXPECT_EQ(b.Referees().size(), 40u);
    EXPECT_EQ(b.AmateurVereine().size(), 40u);
    EXPECT_EQ(b.Reporters().size(), 0u);
    EXPECT_EQ(b.Critics().size(), 0u);
}

TEST_F(BonusLandTest, NewPlayersFollowTheQuotas) {
    BonusLandAuswahl a = Gueltig(kUSA, 1);
    a.haarfarbe = 4;
    a.hautfarbe = 2;
    ASSERT_TRUE(BonusLandUebernehmen(a));
    CLand& b = Bonus();
    EXPECT_EQ(state->BonusQuellLand, -1);
    EXPECT_EQ(state->Laenderkuerzel[37], "");
    // 18 clubs of 24 new players give the 432 players the quota comments below refer to.
    ASSERT_EQ(b.VereinsListe().size(), 18u);  // a league of 12 clubs
    EXPECT_EQ(b.Ligen()[0]->Size(), 12);
    EXPECT_EQ(b.Ligen()[1]->Size(), 6);
    EXPECT_EQ(b.LandReserve1(), 3);
    EXPECT_EQ(b.LandReserve3(), 1);

    // Youth players by the position shares of 400.
    std::map<int, int> jugend;
    // Youth players belong to no club (VereinNr 0). Eight positions of 36 plus two of 56 make 288
    // + 112 = 400.
    for (const auto& j : b.YouthPlayers()) {
        EXPECT_EQ(j->VereinNr(), 0);
        ++jugend[j->Position()];
    }
    EXPECT_EQ(jugend, (std::map<int, int>{{0, 36}, {1, 36}, {2, 56}, {3, 36}, {4, 36}, {5, 36}, {6, 36},
                                         {7, 36}, {8, 36}, {9, 56}}));

    // Positions per squad, and the country-wide quotas of 432 players: a player
    // who drew one or more abilities, properties or traits has at least one.
    int ohneFaehigkeit = 0, ohneEigenschaft = 0, ohneCharakter = 0, andereHaare = 0, andereHaut = 0;
    int national = 0;
    for (const auto& v : b.VereinsListe()) {
        std::map<int, int> positionen;
        std::set<int> nummern;
        for (const auto& sp : v->SpielerListe()) {
            const CSpieler& s = *sp;
            EXPECT_EQ(s.Geladen(), 1);
            EXPECT_EQ(s.Nationalitaet(), kUSA);
            ++positionen[s.Hauptposition()];
            // insert(...).second is false on a duplicate, so each shirt number must be unique
            // within its squad.
            EXPECT_TRUE(nummern.insert(s.RueckenNummer()).second);
            EXPECT_GT(s.RueckenNummer(), 0);
            const uint32_t faehig = s.FaehigkeitPlus() | s.FaehigkeitMinus();
            ohneFaehigkeit += faehig == 0;
            ohneEigenschaft += s.Eigenschaft() == 0;
            ohneCharakter += s.Charakter() == 0;
            andereHaare += s.Haarfarbe() != 4;
            andereHaut += s.Hautfarbe() != 2;
            national += (s.NationalSpieler() & CSpieler::kImNationalkader) != 0;
            // Keepers (main position 1) must never get outfield abilities 10..16 or the listed
            // properties.
            if (s.Hauptposition() == 1) {
                for (int k = 10; k <= 16; ++k) EXPECT_EQ(s.Faehigkeit(k), 0) << "keeper ability " << k;
                for (int e : {6, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_FALSE(s.Eigenschaft(e)) << "keeper property " << e;
            }
        }
        // Each squad of 24 has 2 players per position except positions 3 and 10 with 4: 8 * 2 + 2
        // * 4 = 24.
        EXPECT_EQ(positionen, (std::map<int, int>{{1, 2}, {2, 2}, {3, 4}, {4, 2}, {5, 2}, {6, 2}, {7, 2},
                                                 {8, 2}, {9, 2}, {10, 4}}));
    }
    // 0.2 * 432 = 86 players without abilities, 0.3 * 432 = 129 without
    // properties and traits; the quotas hold one place more than there are
    // players, so one of them may stay unused.
    EXPECT_TRUE(ohneFaehigkeit == 86 || ohneFaehigkeit == 85) << ohneFaehigkeit;
    EXPECT_TRUE(ohneEigenschaft == 129 || ohneEigenschaft == 128) << ohneEigenschaft;
    EXPECT_TRUE(ohneCharakter == 129 || ohneCharakter == 128) << ohneCharakter;
    // About 2 in 100 look different.
    EXPECT_GT(andereHaare, 0);
    EXPECT_LT(andereHaare, 30);
    EXPECT_GT(andereHaut, 0);
    EXPECT_LT(andereHaut, 30);
    // Exactly 22 of the new players carry the national squad flag.
    EXPECT_EQ(national, 22);

    // The people a country without a lender gets.
    EXPECT_EQ(b.Reporters().size(), 3u);
    EXPECT_EQ(b.Critics().size(), 3u);
    // Referees belong to no club. Celebrities' favourite clubs are indices below the 18 clubs of
    // the new country.
    for (const auto& s : b.Referees()) EXPECT_EQ(s->SchiriVerein(), 0);
    for (const auto& p : b.Celebrities()) EXPECT_LT(p->Lieblingsverein(), 18);
}

TEST_F(BonusLandTest, MorePlayersThanQuotasStillEnds) {
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kUSA, 1)));
    CLand& b = Bonus();
    // Forty more new players in one squad than the country's quotas hold.
    for (int i = 0; i < 40; ++i) b.VereinsListe()[0]->SpielerListe().push_back(std::make_unique<CSpieler>());
    for (const auto& v : b.VereinsListe())
        for (const auto& s : v->SpielerListe()) s->Geladen(0);
    b.SpielerEigenschaftenVerteilen();
    for (const auto& v : b.VereinsListe())
        for (const auto& s : v->SpielerListe()) EXPECT_EQ(s->Geladen(), 1);
}

TEST_F(BonusLandTest, CrestsComeFromTheLenderThenTheDefaultThenTheBuiltInCrest) {
    state->NationNummer[37] = kBelgien;
    state->Laenderkuerzel[37] = "Bel";
    Write("DATA.V3/Wappen/VW_bel1.BMP", "L1");
    Write("DATA.V3/Wappen/VW_bel3.BMP", "L3");
    Write("SUPPORT.GFX/bel.bmp", "DEF");
    const std::string v3dir = ".\\DATA.V3\\";
    auto bw = [&](int n) { return ReadBytes(P("DATA.V3/Wappen/BW_Bel" + std::to_string(n) + ".BMP")); };
    // quelle is the lending country (-1 for none), 37 the target slot, 4 the club count and
    // erzwingen forces overwriting. A zero club count in the last block makes nothing.
    auto kopiere = [&](int quelle, const std::string& standard, int erzwingen = 0) {
        return CopyLaenderWappen(quelle, -1, 37, -1, 4, v3dir, v3dir, standard, erzwingen);
    };

    // The lender has crests only for clubs 1 and 3, so clubs 2 and 4 take the default file.
    // Sources are found under the lower-case "bel" while targets use the abbreviation "Bel".
    ASSERT_TRUE(kopiere(11, ".\\SUPPORT.GFX\\bel.bmp"));
    EXPECT_EQ(bw(1), "L1");
    EXPECT_EQ(bw(2), "DEF");
    EXPECT_EQ(bw(3), "L3");
    EXPECT_EQ(bw(4), "DEF");

    // An existing crest stays when its source is older, unless forced.
    const auto jetzt = fs::file_time_type::clock::now();
    // The default source is made one hour old while BW_Bel2 is brand new, so the copy keeps the
    // edited crest.
    fs::last_write_time(P("SUPPORT.GFX/bel.bmp"), jetzt - std::chrono::hours(1));
    WriteBytes(P("DATA.V3/Wappen/BW_Bel2.BMP"), "EDITED");
    ASSERT_TRUE(kopiere(-1, ".\\SUPPORT.GFX\\bel.bmp"));
    EXPECT_EQ(bw(2), "EDITED");
    // Forcing overwrites every crest, including club 1's lender crest from the first copy.
    ASSERT_TRUE(kopiere(-1, ".\\SUPPORT.GFX\\bel.bmp", 1));
    EXPECT_EQ(bw(2), "DEF");
    EXPECT_EQ(bw(1), "DEF");
    // A newer source replaces it.
    WriteBytes(P("DATA.V3/Wappen/BW_Bel2.BMP"), "EDITED");
    // Now the target is two hours old and the source one hour, so the source counts as newer and
    // replaces it.
    fs::last_write_time(P("DATA.V3/Wappen/BW_Bel2.BMP"), jetzt - std::chrono::hours(2));
    ASSERT_TRUE(kopiere(-1, ".\\SUPPORT.GFX\\bel.bmp"));
    EXPECT_EQ(bw(2), "DEF");

    // Without the default file the built-in crest is written where none is.
    fs::remove(P("DATA.V3/Wappen/BW_Bel4.BMP"));
    // The default file is missing, so the built-in crest fills only the removed club 4. Club 1
    // keeps its "DEF" because the built-in crest counts as older.
    ASSERT_TRUE(kopiere(-1, ".\\SUPPORT.GFX\\fehlt.bmp"));
    EXPECT_EQ(bw(4), DefaultWappen());
    EXPECT_EQ(bw(1), "DEF");  // kept: the built-in crest counts as older
    EXPECT_TRUE(ui.messages.empty());

    // A folder in a crest's place ends the copying with the message.
    fs::remove(P("DATA.V3/Wappen/BW_Bel1.BMP"));
    // A folder at BW_Bel1.BMP makes the write fail. The copy returns false and reports through the
    // UI.
    fs::create_directories(P("DATA.V3/Wappen/BW_Bel1.BMP"));
    EXPECT_FALSE(kopiere(-1, ".\\SUPPORT.GFX\\bel.bmp"));
    EXPECT_TRUE(HasMessage("Fehler beim Speichern der Wappen!"));

    // Without a bonus nation, clubs or a default crest nothing is made.
    fs::remove_all(P("DATA.V3/Wappen"));
    // Zero clubs, an empty default path and a slot without nation (-1) each refuse. No crest is
    // written, as the missing BW_Bel2 shows.
    EXPECT_FALSE(CopyLaenderWappen(-1, -1, 37, -1, 0, v3dir, v3dir, ".\\SUPPORT.GFX\\bel.bmp", 0));
    EXPECT_FALSE(CopyLaenderWappen(-1, -1, 37, -1, 4, v3dir, v3dir, "", 0));
    state->NationNummer[37] = -1;
    EXPECT_FALSE(CopyLaenderWappen(-1, -1, 37, -1, 4, v3dir, v3dir, ".\\SUPPORT.GFX\\bel.bmp", 0));
    EXPECT_FALSE(fs::exists(P("DATA.V3/Wappen/BW_Bel2.BMP")));
}

TEST_F(BonusLandTest, CreationStagesTheCrestsFromThePredefinedFlagForTheSave) {
    Write("SUPPORT.GFX/usa.bmp", "STARS");
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kUSA, 1)));
    // One staged name per club, "1.BMP".."18.BMP". The staged files carry the "Bemp" prefix and
    // the predefined flag's bytes.
    ASSERT_EQ(Daten().GeaenderteBonusWappen.size(), 18u);
    for (int n = 1; n <= 18; ++n) {
        const std::string name = std::to_string(n) + ".BMP";
        EXPECT_EQ(Daten().GeaenderteBonusWappen[size_t(n - 1)], name);
        EXPECT_EQ(ReadBytes(P("DATA.V3/Wappen/Bemp" + name)), "STARS");
        // Nothing of the data set on disk changes before the save.
        EXPECT_FALSE(fs::exists(P("DATA.V3/Wappen/BW_" + name))) << n;
    }
    // Closing without saving leaves no crest of it behind.
    CEDITORDoc().OnCloseDocument();
    EXPECT_TRUE(Daten().GeaenderteBonusWappen.empty());
    for (const auto& e : fs::directory_iterator(P("DATA.V3/Wappen"))) ADD_FAILURE() << e.path();
}

TEST_F(BonusLandTest, ReplacingAndRemovingGiveTheLenderItsTeamBackAndDropTheBonusNationsEntries) {
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kBelgien, 0)));
    DataSet& d = Daten();
    auto gesang = [](int nation) {
        auto c = std::make_unique<CFangesang>();
        c->Land(nation);
        return c;
    };
    // Chants and own chants for Belgium must disappear when the bonus nation changes; entries of
    // other nations stay.
    d.FangesangListe.push_back(gesang(kBelgien));
    d.FangesangListe.push_back(gesang(14));
    d.FangesangListe.push_back(gesang(kBelgien));
    d.EigeneFangesangListe.push_back(std::make_unique<CEigenerFangesang>());
    d.EigeneFangesangListe.back()->Land(kBelgien);
    d.EigeneFangesangListe.push_back(std::make_unique<CEigenerFangesang>());
    d.EigeneFangesangListe.back()->Land(16);
    const Teilnehmer lookup;
    auto gruppe = std::make_unique<CChampionsLeagueGruppe>(1);
    // Club 15 exists only in the 26-club bonus country. Club 3 also exists among the lender's 8,
    // so only slot 0 should need a new club after the swap.
    ASSERT_TRUE(gruppe->SetTeilnehmer(0, kBelgien, 15, lookup));  // a club the lender does not have
    ASSERT_TRUE(gruppe->SetTeilnehmer(1, kBelgien, 3, lookup));   // a number the lender's club has
    ASSERT_TRUE(gruppe->SetTeilnehmer(2, 14, 1, lookup));
    ASSERT_TRUE(gruppe->SetTeilnehmer(3, 16, 2, lookup));
    d.CLeagueListe.push_back(std::move(gruppe));

    // Replacing Belgium by the USA.
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kUSA, 1)));
    EXPECT_EQ(state->NationNummer[11], kBelgien);
    EXPECT_EQ(d.AlleLaender[11]->BonusLand(), 0);
    EXPECT_EQ(state->BonusQuellLand, -1);
    EXPECT_EQ(state->BonusNation, kUSA);
    EXPECT_EQ(d.AlleLaender.size(), 38u);
    ASSERT_EQ(d.FangesangListe.size(), 1u);
    EXPECT_EQ(d.FangesangListe[0]->Land(), 14);
    ASSERT_EQ(d.EigeneFangesangListe.size(), 1u);
    EXPECT_EQ(d.EigeneFangesangListe[0]->Land(), 16);
    const CChampionsLeagueGruppe& g = *d.CLeagueListe[0];
    EXPECT_EQ(g.NationNr(1), kBelgien);
    EXPECT_EQ(g.TeamNr(1), 3);
    EXPECT_EQ(g.NationNr(2), 14);
    EXPECT_EQ(g.NationNr(3), 16);
    // The drawn club plays in the first league of one of the 37 countries and in no other place.
    const int land = NationNr(g.NationNr(0));
    ASSERT_GE(land, 0);
    ASSERT_LT(land, 37);
    const CLiga& erste = *d.AlleLaender[size_t(land)]->Ligen()[0];
    bool inLiga = false;
    for (int i = 0; i < erste.Size(); ++i) inLiga = inLiga || erste.ClubNumber(i) == g.TeamNr(0);
    EXPECT_TRUE(inLiga);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(g.NationNr(i) == g.NationNr(0) && g.TeamNr(i) == g.TeamNr(0));

    // "Kein" removes it and resets the slot; a second "Kein" only resets.
    for (int runde = 0; runde < 2; ++runde) {
        BonusLandAuswahl kein;
        kein.nation = 0;
        ASSERT_TRUE(BonusLandUebernehmen(kein));
        EXPECT_EQ(d.AlleLaender.size(), 37u);
        EXPECT_EQ(state->NationNummer[37], -1);
        EXPECT_EQ(state->BonusNation, -1);
        EXPECT_EQ(state->BonusLandIndex, -1);
        EXPECT_EQ(state->LigaAnzahl[37], 0);
        // "Fehler!" is the name an empty slot 37 carries after the reset.
        EXPECT_EQ(state->Laendername[37], "Fehler!");
        EXPECT_EQ(state->Laenderkuerzel[37], "");
        EXPECT_EQ(state->countryCounts[37], FixedCountryCounts(37));
        EXPECT_EQ(state->NationNummer[11], kBelgien);
    }
}

TEST_F(BonusLandTest, ATournamentOfTheBonusNationBlocksChanges) {
    BonusLandAuswahl kanada = Gueltig(kKanada, kEigeneDatei);
    ASSERT_TRUE(BonusLandUebernehmen(kanada));
    DataSet& d = Daten();
    const Teilnehmer lookup;
    d.EMGruppenListe.push_back(std::make_unique<CTurnierGruppe>(4));
    // Canada is not tournament-free, so its EM entry blocks changes. The text names the tournament
    // it plays in.
    ASSERT_TRUE(d.EMGruppenListe[0]->SetTeilnehmer(0, kKanada, 0, lookup));
    EXPECT_NE(BonusLandTurnierSperre().find("bei der EM mitspielt!"), std::string::npos);
    d.WMGruppenListe.push_back(std::make_unique<CTurnierGruppe>(4));
    ASSERT_TRUE(d.WMGruppenListe[0]->SetTeilnehmer(2, kKanada, 0, lookup));
    EXPECT_EQ(BonusLandTurnierSperre(),
              "Sie können das Bonusland nicht ändern oder löschen, solange seine Nationalmannschaft bei der WM "
              "mitspielt!");

    state->DatenGeaendert = false;
    bool gefragt = false;
    // The block is reported before the dialog opens, so the callback is never called. The test
    // still expects DatenGeaendert and AnimationAktiv to be set.
    EXPECT_FALSE(OnBonuslanderzeugenaendern([&](BonusLandAuswahl&) { return gefragt = true; }));
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(HasMessage("bei der WM mitspielt!"));
    EXPECT_TRUE(state->DatenGeaendert);
    EXPECT_TRUE(state->AnimationAktiv);
    EXPECT_EQ(state->BonusNation, kKanada);

    // A tournament-free nation and a lent team are never blocked.
    ASSERT_TRUE(d.WMGruppenListe[0]->SetTeilnehmer(1, kUSA, 0, lookup));
    ASSERT_TRUE(d.WMGruppenListe[0]->SetTeilnehmer(3, kBelgien, 1, lookup));
    // The USA are tournament-free and Belgium's team is lent, so their tournament entries must not
    // block.
    for (int nation : {kUSA, kBelgien}) {
        ASSERT_TRUE(BonusLandUebernehmen(Gueltig(nation, nation == kUSA ? 1 : 0)));
        EXPECT_EQ(BonusLandTurnierSperre(), "") << nation;
    }
}

TEST_F(BonusLandTest, TheCommandPrefillsTheDialogFromTheBonusCountry) {
    BonusLandAuswahl a = Gueltig(kBelgien, 0);
    a.ligaGroesse = 3;
    a.gelbSperre = 2;
    a.absteiger = 4;
    a.superCup = 2;
    a.pokal = 1;
    ASSERT_TRUE(BonusLandUebernehmen(a));
    BonusLandAuswahl gesehen;
    // Copies the prefilled values and returns false, as pressing cancel would.
    EXPECT_TRUE(OnBonuslanderzeugenaendern([&](BonusLandAuswahl& v) {
        gesehen = v;
        return false;  // "Abbrechen"
    }) == false);
    EXPECT_EQ(gesehen.nation, kBelgien);
    EXPECT_EQ(gesehen.ligaGroesse, 3);
    EXPECT_EQ(gesehen.gelbSperre, 2);
    EXPECT_EQ(gesehen.absteiger, 4);
    EXPECT_EQ(gesehen.superCup, 2);
    EXPECT_EQ(gesehen.pokal, 1);
    EXPECT_EQ(gesehen.wappen, 0);
    EXPECT_EQ(gesehen.karte, 0);
    EXPECT_EQ(state->BonusNation, kBelgien);  // cancelled: unchanged

    // OK on the prefilled values keeps the bonus country and its edits
    // without a question; other values ask first, and "Nein" keeps it too.
    Bonus().VereinsListe()[0]->Name("Bearbeitet");
    auto name = [&] { return Bonus().VereinsListe()[0]->Name(); };
    // Returning true with the values unchanged asks nothing, keeps the edited club, and reports no
    // change.
    EXPECT_FALSE(OnBonuslanderzeugenaendern([](BonusLandAuswahl&) { return true; }));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(name(), "Bearbeitet");
    auto andereLiga = [](BonusLandAuswahl& v) {
        v.ligaGroesse = 0;
        return true;
    };
    // Queues the answer to the next yes/no question. "Nein" keeps the bonus country at 18 clubs
    // per league (index 3).
    ui.Answer(MsgResult::No);
    EXPECT_FALSE(OnBonuslanderzeugenaendern(andereLiga));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Das Bonusland wird neu erzeugt; alle Änderungen an seinen Vereinen und Spielern "
                                   "gehen verloren. Fortfahren?");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(name(), "Bearbeitet");
    EXPECT_EQ(Bonus().LigaGroesse(), 18);
    ui.Answer(MsgResult::Yes);
    // "Ja" rebuilds the country from index 0. League size 12 replaces the edited club name.
    EXPECT_TRUE(OnBonuslanderzeugenaendern(andereLiga));
    EXPECT_NE(name(), "Bearbeitet");
    EXPECT_EQ(Bonus().LigaGroesse(), 12);

    EXPECT_EQ(SuperCupText(1), "1 Spiel");
    EXPECT_EQ(SuperCupText(2), "2 Spiele");
    EXPECT_EQ(LigaGroesseAusIndex(2), 16);
    // The shown pairs fit size = 12 + 2 * index: index 2 gives 16, and 24 gives (24 - 12) / 2 = 6.
    EXPECT_EQ(LigaGroesseIndex(24), 6);
    EXPECT_EQ(LigaGroesseIndex(12), 0);
}

// Writes the bonus country as the save does and reads it back as the load does.
class BonusSpeicherTest : public BonusLandTest {
protected:
    // Writes the file ID and the bonus section with AktuellesLand on slot 37, as the save does.
    // The returned bytes include liga1bon.sav, because the section writes that file too.
    std::string Schreibe(CLand& land, const std::string& datei) {
        CV3File f;
        EXPECT_NE(f.Open(".\\DATA.V3\\" + datei, CV3File::modeWrite | CV3File::modeCreate), 0);
        f.PutID(kFileID);
        state->AktuellesLand = 37;
        EXPECT_TRUE(land.SpeichernV3LocalizedBonus(f, 0, "\\DATA.V3\\"));
        EXPECT_TRUE(f.Close());
        return ReadBytes(P("DATA.V3/" + datei)) + ReadBytes(P("DATA.V3/liga1bon.sav"));
    }
    // The data set as a fresh load finds it before the bonus country.
    std::unique_ptr<CLand> Lies(const std::string& datei, bool& ok) {
        // Drops the bonus country, clears all lender marks and resets slot 37. The load then
        // starts from the state a fresh read has before the bonus section.
        Daten().AlleLaender.resize(37);
        for (auto& l : Daten().AlleLaender) l->BonusLand(0);
        BonusSlotZuruecksetzen();
        state->AktuellesLand = 37;
        auto land = std::make_unique<CLand>();
        CV3File f;
        EXPECT_NE(f.Open(".\\DATA.V3\\" + datei, CV3File::modeRead), 0);
        int32_t id = 0;
        // The file ID is read only to move past it; its value is not checked here.
        f.GetID(id);
        // BonusSlotNachLaden lets the load fill slot 37 and the lender marks from the stored
        // section.
        ok = land->LadenV3LocalizedBonus(f, 0, "\\DATA.V3\\", BonusSlotNachLaden);
        return land;
    }
};

TEST_F(BonusSpeicherTest, TheBonusCountryComesBackWithItsSlot) {
    for (int nation : {kBelgien, kKanada}) {
        SCOPED_TRACE(nation);
        BonusLandAuswahl a = Gueltig(nation, nation == kBelgien ? 0 : kEigeneDatei);
        // Both paths are stored for every nation. Only a country with own files keeps them after
        // loading, as the Belgium branch shows.
        a.wappenDatei = "/pfad/zum/wappen.bmp";
        a.karteDatei = "/pfad/zur/Karte_äß.jpg";
        a.ligaGroesse = 1;
        ASSERT_TRUE(BonusLandUebernehmen(a));
        const std::string vorher = Schreibe(Bonus(), "Bonus1.sav");
        // The marker must appear in the written bytes before they are read back.
        EXPECT_NE(vorher.find("%SECT%BONUSLAND"), std::string::npos);

        bool ok = false;
        auto land = Lies("Bonus1.sav", ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(land->BonusLand(), 2);
        EXPECT_EQ(land->VereinsListe().size(), 26u);
        EXPECT_EQ(land->Ligen().size(), 2u);
        EXPECT_EQ(state->BonusNation, nation);
        EXPECT_EQ(state->BonusLandIndex, 37);
        EXPECT_EQ(state->NationNummer[37], nation);
        EXPECT_EQ(state->LigaAnzahl[37], 1);
        EXPECT_EQ(state->Laendername[37], Daten().NationenListe[size_t(nation)]->Name());
        if (nation == kBelgien) {
            EXPECT_EQ(state->BonusQuellLand, 11);
            EXPECT_EQ(state->NationNummer[11], -1);
            EXPECT_EQ(Daten().AlleLaender[11]->BonusLand(), 1);
            EXPECT_EQ(state->BonusWappenDatei, "");  // predefined: the stored paths are not kept
        } else {
            EXPECT_EQ(state->BonusQuellLand, -1);
            EXPECT_EQ(state->BonusWappenDatei, "/pfad/zum/wappen.bmp");
            EXPECT_EQ(state->BonusKarteDatei, "/pfad/zur/Karte_äß.jpg");
            // The file holds code page 1252, as every text of the data set.
            EXPECT_NE(vorher.find("/pfad/zur/Karte_\xE4\xDF.jpg\r\n"), std::string::npos);
            EXPECT_EQ(vorher.find("Karte_\xC3"), std::string::npos);
        }
        // Written again it gives the same bytes.
        EXPECT_EQ(Schreibe(*land, "Bonus2.sav"), vorher);
        // The loaded country is put back so that "Kein" can remove it and reset the slot for the
        // next nation.
        Daten().AlleLaender.push_back(std::move(land));
        BonusLandAuswahl kein;
        kein.nation = 0;
        ASSERT_TRUE(BonusLandUebernehmen(kein));
    }
}

TEST_F(BonusSpeicherTest, ADamagedBonusSectionIsRefused) {
    ASSERT_TRUE(BonusLandUebernehmen(Gueltig(kUSA, 1)));
    Schreibe(Bonus(), "Bonus1.sav");
    const std::string bytes = ReadBytes(P("DATA.V3/Bonus1.sav"));
    // The section header exactly as written. Each case replaces it with one field changed: the
    // slot, the nation or the section name.
    const std::string kopf = "%SECT%BONUSLAND\r\n0\r\n12\r\n2\r\n65537\r\n37\r\n71\r\n";
    ASSERT_NE(bytes.find(kopf), std::string::npos);
    struct Case {
        const char* name;
        std::string ersatz;
    };
    const Case cases[] = {
        {"another slot", "%SECT%BONUSLAND\r\n0\r\n12\r\n2\r\n65537\r\n36\r\n71\r\n"},
        {"no nation", "%SECT%BONUSLAND\r\n0\r\n12\r\n2\r\n65537\r\n37\r\n0\r\n"},
        {"nation out of range", "%SECT%BONUSLAND\r\n0\r\n12\r\n2\r\n65537\r\n37\r\n117\r\n"},
        {"no section", "%SECT%SONSTWAS\r\n0\r\n12\r\n2\r\n65537\r\n37\r\n71\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string kaputt = bytes;
        // Only the first occurrence is replaced, and the rest of the file stays as written.
        kaputt.replace(kaputt.find(kopf), kopf.size(), c.ersatz);
        WriteBytes(P("DATA.V3/Kaputt.sav"), kaputt);
        ui.messages.clear();
        bool ok = true;
        // Every damaged header must fail the load and end with a message captioned "Lesefehler".
        Lies("Kaputt.sav", ok);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().caption, "Lesefehler");
    }
}

TEST(BonusLadenTest, ABonusCountOtherThanZeroOrOneIsRefused) {
    // Only 0 or 1 bonus countries are accepted. 2, -1 and 38 each must be refused with the count
    // in the error.
    for (int anzahl : {2, -1, 38}) {
        SCOPED_TRACE(anzahl);
        v3test::TempDir dir;
        ScopedAppState state;
        ScriptedUserInterface ui;
        state->SetUserInterface(&ui);
        state->installDir = dir.path();
        fs::create_directories(dir.path() / "DATA.V3");
        WriteBytes(dir.path() / "DATA.V3" / "Internat.sav", "17373592\r\n");
        // Bonus1.sav holds nothing but the file ID and a BONUS section with the count, so the
        // count alone decides the refusal.
        WriteBytes(dir.path() / "DATA.V3" / "Bonus1.sav",
                   "17373592\r\n%SECT%BONUS\r\n" + std::to_string(anzahl) + "\r\n%ENDSECT%BONUS\r\n");
        CEDITORDoc doc;
        EXPECT_FALSE(doc.LadenV3Localized());
        EXPECT_NE(doc.LadeFehler().find("Die Anzahl der Bonusländer (" + std::to_string(anzahl) + ")"),
                  std::string::npos)
            << doc.LadeFehler();
        // A refused load leaves no country in the data set.
        EXPECT_TRUE(Daten().AlleLaender.empty());
    }
}

}  // namespace
