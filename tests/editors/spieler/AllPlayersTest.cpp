// The all-players editor's rules: the entry table, its sorts, the commands on
// the selected line's club and the collected OK.
#include <gtest/gtest.h>

#include <memory>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/spieler/rules/AllPlayers.h"
#include "records/Land.h"

using namespace v3;

namespace {

// Each test gets its own app state with the scripted user interface installed, plus two empty
// countries, so country indexes 0 and 1 both exist before MakeClubs fills one.
class AllPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->SetUserInterface(&ui);
        for (int l = 0; l < 2; ++l) Daten().AlleLaender.push_back(std::make_unique<CLand>());
    }
    // Clubs of country `land` with the given squad sizes; player i of a club
    // is "N<i>", strength 1 + i % 12, position 1 + i % 10, number i + 1.
    void MakeClubs(int land, std::vector<int> sizes) {
        // Clubs are numbered from the list's current length, so the sizes {2, 1} make "Club 1"
        // with two players and "Club 2" with one, and a later call continues the numbering.
        auto& list = Daten().AlleLaender[size_t(land)]->VereinsListe();
        for (int s : sizes) {
            const int nr = int(list.size()) + 1;
            auto v = std::make_unique<CVerein>(nr);
            v->Name("Club " + std::to_string(nr));
            v->VereinsNummer(nr);
            // The pattern repeats: in a 34-player club, player 13 has strength 1 + 13 % 12 = 2,
            // position 1 + 13 % 10 = 4 and number 14, and clubs of equal size share all names.
            for (int i = 0; i < s; ++i) {
                auto p = std::make_unique<CSpieler>();
                p->Nachname("N" + std::to_string(i));
                p->Vorname("V");
                p->Staerke(1 + i % 12);
                p->Hauptposition(1 + i % 10);
                p->RueckenNummer(i + 1);
                p->Nationalitaet(App().NationNummer[size_t(land)]);
                v->SpielerListe().push_back(std::move(p));
            }
            list.push_back(std::move(v));
        }
    }
    std::vector<std::string> Lines(const AllPlayersRules& r) const {
        std::vector<std::string> out;
        for (size_t i = 0; i < r.Rows().size(); ++i) out.push_back(r.Line(int(i)));
        return out;
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
};

TEST_F(AllPlayersTest, OpensWithEveryClubsPlayersThenTrainerAndManager) {
    MakeClubs(1, {2, 1});
    AllPlayersRules r(1);
    // Each club gives its players plus a trainer and a manager row, so (2 + 2) + (1 + 2) = 7 rows,
    // while the entry table keeps its fixed kEntries slots whatever the row count.
    ASSERT_EQ(r.Rows().size(), 7u);
    EXPECT_EQ(r.Entries().size(), AllPlayersRules::kEntries);
    const auto lines = Lines(r);
    // A line is tab-separated: the position shown for position 1, the last name with the first
    // name's initial, the shirt number, then the club.
    EXPECT_EQ(lines[0].substr(0, 17), "T\tN0, V.\t1\tClub 1");
    EXPECT_EQ(lines[2].substr(0, 4), "TRA\t");
    EXPECT_EQ(lines[3].substr(0, 3), "MA\t");
    EXPECT_EQ(lines[4].substr(0, 17), "T\tN0, V.\t1\tClub 2");
    EXPECT_EQ(ui.progressTitles, std::vector<std::string>{"Bitte einen Moment Geduld..."});
}

TEST_F(AllPlayersTest, SortByStrengthThenNameKeepsEqualNamesInStrengthOrder) {
    MakeClubs(1, {12, 12});
    auto& b = Daten().AlleLaender[1]->VereinsListe()[1]->SpielerListe();
    // Club 2's player i gets 13 - (1 + i % 12) = 12 - i % 12, so N0 has strength 1 in club 1 and
    // 12 in club 2, and every name occurs once in each club.
    for (auto& p : b) p->Staerke(13 - p->Staerke());  // club 2 stronger where club 1 is weaker
    AllPlayersRules r(1);
    r.Sort(AllSort::Staerke);
    // The later sort becomes the main key and the earlier one the tie-breaker, as SortKeys shows
    // at the end.
    r.Sort(AllSort::Name);
    std::string previous;
    int previousStrength = 99;
    for (size_t i = 0; i < r.Rows().size(); ++i) {
        const auto& e = r.RowEntry(int(i));
        if (e.kind != 0) continue;
        const std::string name = e.player->Nachname() + e.player->Vorname();
        ASSERT_LE(previous, name);
        if (name == previous) {
            EXPECT_GE(previousStrength, e.player->Staerke()) << name;
        }
        previous = name;
        previousStrength = e.player->Staerke();
    }
    EXPECT_EQ(r.SortKeys(), (std::vector<AllSort>{AllSort::Name, AllSort::Staerke}));
}

TEST_F(AllPlayersTest, StaffSortsAfterPlayersByPositionAndInTheirClubsPlaceByClub) {
    MakeClubs(1, {3, 3});
    AllPlayersRules r(1);
    r.Sort(AllSort::Position);
    const auto lines = Lines(r);
    // Two clubs of 3 players and 2 staff each give 10 rows: all six players come first by
    // position, then both trainers, then the managers.
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NE(lines[i].substr(0, 3), "TRA") << i;
    EXPECT_EQ(lines[6].substr(0, 4), "TRA\t");
    EXPECT_EQ(lines[7].substr(0, 4), "TRA\t");
    EXPECT_EQ(lines[8].substr(0, 3), "MA\t");
    // By club, within the club's run the position order stays (the previous key).
    r.Sort(AllSort::Verein);
    const auto byClub = Lines(r);
    EXPECT_EQ(byClub[3].substr(0, 4), "TRA\t");
    EXPECT_NE(byClub[3].find("Club 1"), std::string::npos);
    EXPECT_EQ(byClub[4].substr(0, 3), "MA\t");
    EXPECT_NE(byClub[5].find("Club 2"), std::string::npos);
}

TEST_F(AllPlayersTest, NewPlayerJoinsTheSelectedLinesClub) {
    MakeClubs(0, {3, 4});
    Daten().AlleLaender[0]->VereinsListe()[1]->SpielerListe()[1]->RueckenNummer(60);  // 1, 60, 3, 4
    AllPlayersRules r(0);
    const int row = 6;  // club 2, second player
    ASSERT_EQ(r.RowEntry(row).club, 1);
    // The second argument marks a command that adds a player; Command hands the callback a squad
    // editor and a line, and returns the row to select, here the same row, now holding the new
    // player.
    const auto next = r.Command(row, true, [](SquadEditorRules& s, int line) { return s.Neu(line, [] { return true; }); });
    ASSERT_EQ(next, row);
    const auto& e = r.RowEntry(row);
    ASSERT_EQ(e.kind, 0);
    EXPECT_EQ(e.club, 1);
    // Club 2 holds 1, 60, 3 and 4, so the lowest free number, 2, goes to the new player, who also
    // gets the country's nation number.
    EXPECT_EQ(e.player->RueckenNummer(), 2);
    EXPECT_EQ(e.player->Nationalitaet(), App().NationNummer[0]);
    EXPECT_EQ(r.RowClub(row).SpielerListe().size(), 5u);
    // Rows grow from (3 + 2) + (4 + 2) = 11 to 12.
    EXPECT_EQ(r.Rows().size(), 12u);

    // Deleting it frees its entry again.
    const auto after = r.Command(row, false, [](SquadEditorRules& s, int line) { return s.EndgueltigLoeschen(line); });
    ASSERT_TRUE(after);
    EXPECT_EQ(r.Rows().size(), 11u);
    EXPECT_EQ(r.RowClub(row).SpielerListe().size(), 4u);
}

TEST_F(AllPlayersTest, FullTableRefusesNewPlayersWithoutAddingOne) {
    MakeClubs(1, std::vector<int>(210, 34));  // 210 * 36 = 7560 entries
    AllPlayersRules r(1);
    ASSERT_EQ(r.Rows().size(), AllPlayersRules::kEntries);
    bool ran = false;
    // A command flagged as adding is refused on a full table before its callback runs, so nothing
    // is added and the callback's result never matters.
    EXPECT_FALSE(r.Command(0, true, [&](SquadEditorRules&, int) { ran = true; return std::optional<int>(0); }));
    EXPECT_FALSE(ran);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "In der Spielerliste ist kein Platz mehr f\xC3\xBCr einen weiteren Spieler!");
    EXPECT_EQ(Daten().AlleLaender[1]->VereinsListe()[0]->SpielerListe().size(), 34u);
}

TEST_F(AllPlayersTest, OkNamesEveryClubWithAProblemAndAppliesOnlyWhenNone) {
    MakeClubs(1, {16, 15, 16});
    {
        AllPlayersRules r(1);
        // OK checks every club and names each one below 16 players in its message; here only club
        // 2, with 15, fails.
        EXPECT_FALSE(r.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Club 2: Jeder Verein mu\xC3\x9F mindestens\n16 Spieler haben!\n");
    }
    // The 16th player goes straight into the data set with number 40, clear of the existing 1 to
    // 15, and fresh rules are built to see it.
    Daten().AlleLaender[1]->VereinsListe()[1]->SpielerListe().push_back(std::make_unique<CSpieler>());
    Daten().AlleLaender[1]->VereinsListe()[1]->SpielerListe().back()->RueckenNummer(40);
    AllPlayersRules r(1);
    // Kept to show that the applied OK puts a new club object in place rather than editing this
    // one.
    const CVerein* before = Daten().AlleLaender[1]->VereinsListe()[0].get();
    // Club 1 gives player 0 to club 3.
    ASSERT_TRUE(r.Command(0, false, [](SquadEditorRules& s, int line) {
        // The chooser's answer sends the player to club 3, as club 3's size below confirms.
        return s.Wechsel(line, [] { return true; }, [] { return std::optional<std::pair<int, int>>({1, 3}); });
    }));
    ui.messages.clear();
    // Club 1 now has 15: refused, then the squad is topped up again.
    EXPECT_FALSE(r.Ok());
    // Row 0 still belongs to club 1, so "Neu" restores its 16.
    ASSERT_TRUE(r.Command(0, true, [](SquadEditorRules& s, int line) { return s.Neu(line, [] { return true; }); }));
    ASSERT_TRUE(r.Ok());
    const auto& clubs = Daten().AlleLaender[1]->VereinsListe();
    EXPECT_NE(clubs[0].get(), before);
    EXPECT_EQ(clubs[0]->SpielerListe().size(), 16u);
    EXPECT_EQ(clubs[2]->SpielerListe().size(), 17u);
    EXPECT_EQ(clubs[2]->SpielerListe().back()->Nachname(), "N0");
    // Club 3 already uses numbers 1 to 16, so the transferred player, who had 1, receives 17.
    EXPECT_EQ(clubs[2]->SpielerListe().back()->RueckenNummer(), 17);
}

// The squad sizes the transfer chooser counts follow the commands: a club filled
// to 35 with "Neu" is no longer offered, and is again after a deletion.
TEST_F(AllPlayersTest, SquadSizesFollowNewAndDeletedPlayers) {
    MakeClubs(1, {34, 20});
    AllPlayersRules r(1);
    // The club names the transfer chooser offers in country 1, counted from the rules' live squad
    // sizes rather than from the data set.
    const auto angeboten = [&] {
        std::vector<std::string> names;
        for (const CVerein* v : TransferClubs(1, "", r.Set().groessen)) names.push_back(v->Name());
        return names;
    };
    ASSERT_EQ(angeboten(), (std::vector<std::string>{"Club 1", "Club 2"}));
    ASSERT_TRUE(
        r.Command(0, true, [](SquadEditorRules& s, int line) { return s.Neu(line, [] { return true; }); }));
    // Size takes the country and the 1-based club number; club 1 goes from 34 to 35, the size that
    // removes it from the offer.
    EXPECT_EQ(r.Set().groessen.Size(1, 1), 35);
    EXPECT_EQ(angeboten(), std::vector<std::string>{"Club 2"});
    ui.Answer(MsgResult::Ok);
    ASSERT_TRUE(
        r.Command(0, false, [](SquadEditorRules& s, int line) { return s.EndgueltigLoeschen(line); }));
    EXPECT_EQ(r.Set().groessen.Size(1, 1), 34);
}

// OK counts the squads as the transfers will leave them: a club that gave one
// player to a fetch and then lost another is refused at 15.
TEST_F(AllPlayersTest, OkCountsTheSquadsAfterThePendingTransfers) {
    MakeClubs(1, {16, 17});
    AllPlayersRules r(1);
    const int club2 = 18;  // the first line of club 2
    ASSERT_EQ(r.RowEntry(club2).club, 1);
    CExSpieler geholt;
    // The fetched record is copied from club 2's second player, so the pending fetch counts
    // against club 2's squad.
    geholt.CopyDataFrom(*r.RowEntry(club2 + 1).player, App().NationNummer[1], 2);
    ASSERT_TRUE(r.Command(0, true, [&](SquadEditorRules& s, int line) {
        return s.Holen(
            line, [] { return true; }, [&] { return std::make_unique<CExSpieler>(geholt); });
    }));
    // The fetched player adds a row to club 1, so club 2 now starts at row 19, and row club2 + 1
    // is its first line.
    ASSERT_EQ(r.RowEntry(club2 + 1).club, 1);
    ui.Answer(MsgResult::Ok);
    ASSERT_TRUE(r.Command(club2 + 1, false,
                          [](SquadEditorRules& s, int line) { return s.EndgueltigLoeschen(line); }));
    ui.messages.clear();
    // 17 minus the fetched player minus the deleted one leaves club 2 at 15, so OK refuses.
    EXPECT_FALSE(r.Ok());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Club 2: Jeder Verein mu\xC3\x9F mindestens\n16 Spieler haben!\n");
    // Refused, so the data set keeps club 2's 17 players.
    EXPECT_EQ(Daten().AlleLaender[1]->VereinsListe()[1]->SpielerListe().size(), 17u);
}

}  // namespace
