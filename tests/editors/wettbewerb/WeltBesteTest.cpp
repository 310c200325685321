// The titles of the world's best players and the chooser's candidates for them.
#include <gtest/gtest.h>

#include <memory>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/spieler/rules/PlayerGroups.h"
#include "editors/wettbewerb/rules/WeltBeste.h"
#include "records/ExSpieler.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Verein.h"

using namespace v3;

namespace {

// Fixture with 20 nations, one country holding the club Kickers with six players, and one former
// player.
class WeltBesteTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->SetUserInterface(&ui);
        // Nations are named Nation0 to Nation19 with abbreviations N0 to N19, so nationality 3
        // shows as N3 in the texts.
        for (int i = 0; i < 20; ++i) {
            auto n = std::make_unique<CNation>();
            n->Name("Nation" + std::to_string(i));
            n->Kuerzel("N" + std::to_string(i));
            Daten().NationenListe.push_back(std::move(n));
        }
        auto land = std::make_unique<CLand>();
        auto v = std::make_unique<CVerein>(1);
        v->Name("Kickers");
        CVerein::Kader k;
        // Players 0..5: keeper, striker, striker, midfielder, defender, striker.
        const int positions[] = {1, 10, 10, 9, 3, 10};
        const char* names[] = {"Zorn", "Berg", "Adler", "Mai", "Stein", "Claus"};
        for (int i = 0; i < 6; ++i) {
            auto p = std::make_unique<CSpieler>();
            p->Hauptposition(positions[i]);
            p->Nachname(names[i]);
            p->Vorname("Vor");
            // The 0x80 bit set alongside 3 still shows as N3 in the title texts below.
            p->Nationalitaet(3 | 0x80);
            // All 16 abilities start at 0, so only values a test sets make a player a candidate.
            for (int n = 1; n <= 16; ++n) p->Faehigkeit(n, 0);
            k.push_back(std::move(p));
        }
        v->SpielerListe(std::move(k));
        land->VereinsListe().push_back(std::move(v));
        Daten().AlleLaender.push_back(std::move(land));
        auto ex = std::make_unique<CExSpieler>();
        ex->Hauptposition(10);
        ex->Nachname("Ehemann");
        ex->Vorname("Ex");
        ex->Nationalitaet(4);
        Daten().ExSpielerListe.push_back(std::move(ex));
    }
    CVerein& Club() { return *Daten().AlleLaender[0]->VereinsListe()[0]; }
    CSpieler& Player(int i) { return *Club().SpielerListe()[size_t(i)]; }
    CExSpieler& Former() { return *Daten().ExSpielerListe[0]; }
    // The titles of every player, for comparing before and after.
    std::vector<std::pair<int, int>> Titles() {
        std::vector<std::pair<int, int>> t;
        for (int i = 0; i < 6; ++i) t.emplace_back(Player(i).BesterSpielerMaske(), Player(i).BesterHauptposition());
        t.emplace_back(Former().BesterSpielerMaske(), Former().BesterHauptposition());
        return t;
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
};

// For an ability, candidates are field players with a positive value, sorted by surname: the
// keeper Zorn is left out despite his value, and Mai with -1 too.
TEST_F(WeltBesteTest, ChooserOffersFieldPlayersWithTheAbilityAndPlayersOfThePosition) {
    for (int i : {0, 1, 2, 4}) Player(i).Faehigkeit(8, 1);  // the keeper too
    Player(3).Faehigkeit(8, -1);
    auto names = [](const std::vector<const CSpieler*>& v) {
        std::vector<std::string> out;
        for (const CSpieler* p : v) out.push_back(p->Nachname());
        return out;
    };
    EXPECT_EQ(names(FetchCandidates(Club(), kHolenFaehigkeit, 8)), (std::vector<std::string>{"Adler", "Berg", "Stein"}));
    // For a position, candidates are players whose main position matches it, sorted by surname.
    EXPECT_EQ(names(FetchCandidates(Club(), kHolenPosition, 10)), (std::vector<std::string>{"Adler", "Berg", "Claus"}));
    EXPECT_EQ(names(FetchCandidates(Club(), kHolenPosition, 1)), (std::vector<std::string>{"Zorn"}));
    // The squad mode offers all six players.
    EXPECT_EQ(FetchCandidates(Club(), kHolenKader, 0).size(), 6u);
}

// Two players hold title 8 on opening; the later one in the squad, Adler, is taken as the slot
// holder, and his artist name replaces his surname in the text.
TEST_F(WeltBesteTest, OpeningFindsTheHoldersAndTheLaterOneKeepsATitle) {
    Player(1).Faehigkeit(8, 1);
    Player(2).Faehigkeit(8, 1);
    ASSERT_TRUE(Player(1).BesterSpieler(8));
    ASSERT_TRUE(Player(2).BesterSpieler(8));
    ASSERT_TRUE(Player(4).BesterHauptposition(3));
    ASSERT_TRUE(Former().BesterHauptposition(10));
    Player(2).Kuenstlername("Adlerauge");
    WeltBesteSpieler w;
    EXPECT_EQ(w.Faehigkeit(8).spieler, &Player(2));
    EXPECT_EQ(w.FaehigkeitText(8), (std::array<std::string, 2>{"Adlerauge, N3", "S, Kickers"}));
    EXPECT_EQ(w.PositionText(3), (std::array<std::string, 2>{"Stein, Vor, N3", "Kickers"}));
    // A former player shows with that label in place of a club.
    EXPECT_EQ(w.PositionText(10), (std::array<std::string, 2>{"Ehemann, Ex, N4", "Ehemaliger Spieler"}));
    // An empty slot reads "Kein Spieler".
    EXPECT_EQ(w.FaehigkeitText(1), (std::array<std::string, 2>{"Kein Spieler", ""}));

    // OK without a change leaves only the slot holders with titles.
    w.Ok();
    // Berg held the title without holding the slot, so OK takes it from him.
    EXPECT_EQ(Player(1).BesterSpieler(), 0);
    EXPECT_EQ(Player(2).BesterSpieler(), 8);
    EXPECT_EQ(Former().BesterHauptposition(), 10);
}

// Only the last choice per slot counts on OK; earlier choices and an emptied slot leave no title
// behind.
TEST_F(WeltBesteTest, KeinSpielerTakesTheTitleAwayAndANewHolderGetsIt) {
    Player(1).Faehigkeit(8, 1);
    Player(5).Faehigkeit(8, 1);
    ASSERT_TRUE(Player(1).BesterSpieler(8));
    ASSERT_TRUE(Player(4).BesterHauptposition(3));
    WeltBesteSpieler w;
    w.SetFaehigkeit(8, {});
    w.SetPosition(10, {&Player(5), &Club()});
    w.SetPosition(10, {&Player(1), &Club()});  // changed twice: the first choice gets nothing
    w.SetFaehigkeit(8, {&Player(5), &Club()});
    w.SetFaehigkeit(8, {});
    EXPECT_EQ(w.FaehigkeitText(8)[0], "Kein Spieler");
    w.Ok();
    EXPECT_EQ(Player(1).BesterSpieler(), 0);
    EXPECT_EQ(Player(5).BesterSpieler(), 0);
    EXPECT_EQ(Player(5).BesterHauptposition(), 0);
    EXPECT_EQ(Player(1).BesterHauptposition(), 10);
    // Titles in slots never touched stay.
    EXPECT_EQ(Player(4).BesterHauptposition(), 3);
}

// Changes are applied only by Ok; destroying the rules object before it leaves every title as it
// was.
TEST_F(WeltBesteTest, DroppingTheRulesAfterChangesLeavesEveryTitle) {
    Player(1).Faehigkeit(8, 1);
    ASSERT_TRUE(Player(1).BesterSpieler(8));
    ASSERT_TRUE(Former().BesterHauptposition(10));
    const auto before = Titles();
    {
        WeltBesteSpieler w;
        w.SetFaehigkeit(8, {});
        w.SetPosition(10, {&Player(2), &Club()});
        w.SetPosition(3, {&Player(4), &Club()});
    }
    EXPECT_EQ(Titles(), before);
}

// A player holds one ability title: putting him into a second ability slot is
// refused with a message and both slots stay as they were, so OK gives him
// the title he had and leaves no slot's holder without it.
TEST_F(WeltBesteTest, APlayerInASecondAbilitySlotIsRefused) {
    Player(1).Faehigkeit(8, 1);
    Player(1).Faehigkeit(3, 1);
    Player(2).Faehigkeit(3, 1);
    ASSERT_TRUE(Player(1).BesterSpieler(8));
    ASSERT_TRUE(Player(2).BesterSpieler(3));
    WeltBesteSpieler w;
    // Berg already holds ability 8, so slot 3 is refused with one error message.
    EXPECT_FALSE(w.SetFaehigkeit(3, {&Player(1), &Club()}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Fehler!");
    EXPECT_EQ(ui.messages[0].text,
              "Vor Berg ist schon der beste Spieler der Welt f\xC3\xBCr \"Torinstinkt\". Ein Spieler kann "
              "nur f\xC3\xBCr "
              "eine F\xC3\xA4higkeit ausgezeichnet werden!");
    EXPECT_EQ(w.Faehigkeit(3).spieler, &Player(2));
    EXPECT_EQ(w.Faehigkeit(8).spieler, &Player(1));
    // The same player again for his own slot is no second title.
    EXPECT_TRUE(w.SetFaehigkeit(8, {&Player(1), &Club()}));
    w.Ok();
    EXPECT_EQ(Player(1).BesterSpieler(), 8);
    EXPECT_EQ(Player(2).BesterSpieler(), 3);

    // Once his slot is given to nobody he may take the other one.
    WeltBesteSpieler w2;
    EXPECT_TRUE(w2.SetFaehigkeit(8, {}));
    // With slot 8 emptied first, Berg may take slot 3, and OK moves the title from Adler to him.
    EXPECT_TRUE(w2.SetFaehigkeit(3, {&Player(1), &Club()}));
    w2.Ok();
    EXPECT_EQ(Player(1).BesterSpieler(), 3);
    EXPECT_EQ(Player(2).BesterSpieler(), 0);
    // The second run shows no message beyond the earlier refusal.
    EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
