// The squad player editor's rules (mode 1 on a club selection's working set,
// mode 2 on the other players) and the apply step of mode 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "base/AppState.h"
#include "base/Layout.h"
#include "editors/spieler/rules/SquadEditor.h"

using namespace v3;

namespace {

// A WritePage callback that always reports success. The commands call it before they change
// anything, and the test at 110 passes one that returns false.
const SquadEditorRules::WritePage kWritten = [] { return true; };

// Each test gets its own ScopedAppState, a scripted interface that records every message shown,
// and an empty working set.
class SquadEditorTest : public ::testing::Test {
protected:
    // Wiring the scripted interface into the state is what makes the rules' messages land in
    // ui.messages, which every test checks.
    void SetUp() override { state->SetUserInterface(&ui); }

    // A working set of two countries; country `land` has clubs of the given
    // squad sizes, every player of the country's nation, numbered 1, 2, ...
    void MakeSet(int land, std::vector<int> sizes) {
        // Both country slots exist after any call, so a second call for the other country (as at
        // 99) leaves the first country's clubs in place.
        set.laender.resize(2);
        auto& c = set.laender[size_t(land)];
        c.copied = true;
        // The running number is the constructor argument, the name suffix and the club number at
        // once, so Club(land, 2) finds the second entry of `sizes`.
        int nr = 1;
        for (int s : sizes) {
            auto v = std::make_unique<CVerein>(nr);
            v->Name("Verein " + std::to_string(nr));
            v->VereinsNummer(nr);
            // Player i wears i + 1, so a club of size s starts with the back numbers 1 to s and no
            // gaps.
            for (int i = 0; i < s; ++i) v->SpielerListe().push_back(Player(land, i));
            // The sizes table holds each club's size as the working set counts it. Tests read it
            // back at 223, 243 and 278 to see transfers reserve and release places.
            set.groessen.Set(land, nr, s);
            c.vereine.push_back(std::move(v));
            ++nr;
        }
    }
    // Player 3, for example, is "Name3 Vor3", wears 4, has the nation of country `land` and is not
    // marked as a national player.
    std::unique_ptr<CSpieler> Player(int land, int i) {
        auto p = std::make_unique<CSpieler>();
        p->Nachname("Name" + std::to_string(i));
        p->Vorname("Vor" + std::to_string(i));
        p->Nationalitaet(App().NationNummer[size_t(land)]);
        p->RueckenNummer(i + 1);
        p->NationalSpieler(0);
        return p;
    }
    // Dereferences without a check, so the club must have been made by MakeSet first.
    CVerein& Club(int land, int nr) { return *set.Verein(land, nr); }
    // Keeps only each message's text, in the order shown since ui.messages was last cleared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : ui.messages) out.push_back(m.text);
        return out;
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
    SquadWorkingSet set;
};

// A 35-player squad must refuse all three adding commands before any chooser runs; exSpieler holds
// one former player so Ehemalige would have something to choose.
TEST_F(SquadEditorTest, FullSquadRefusesEveryCommandThatAddsAPlayer) {
    MakeSet(0, {35});
    set.exSpieler.push_back(std::make_unique<CExSpieler>());
    SquadEditorRules r(set, 0, Club(0, 1));
    bool asked = false;
    // Each command returns the index of the new player, or nothing when it refuses.
    const std::vector<std::function<std::optional<int>()>> commands = {
        [&] { return r.Neu(0, kWritten); },
        [&] { return r.Ehemalige(0, kWritten, [&] { asked = true; return std::optional<int>(0); }); },
        [&] { return r.Holen(0, kWritten, [&] { asked = true; return std::make_unique<CExSpieler>(); }); },
    };
    for (const auto& command : commands) {
        // Cleared per command so each one must show exactly the one full-squad message.
        ui.messages.clear();
        EXPECT_FALSE(command());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Es sind bereits 35 Spieler bei diesem Verein!"});
    }
    // The choosers would set `asked`; false here shows the size check comes before any choice.
    EXPECT_FALSE(asked);
    EXPECT_EQ(r.Players().size(), 35u);
}

TEST_F(SquadEditorTest, DeletingKeepsOnePlayerAndMovesNamedOnesToTheFormer) {
    MakeSet(0, {2});
    SquadEditorRules r(set, 0, Club(0, 1));
    r.Players()[1]->Nachname("");
    r.Players()[1]->Vorname("");
    // The first goes to the former players; the other becomes current.
    EXPECT_EQ(r.LoeschenZuEhemaligen(0, kWritten), 0);
    // Deleting index 0 returns 0 as the new current index, which now holds the nameless player.
    ASSERT_EQ(r.Players().size(), 1u);
    EXPECT_EQ(r.Players()[0]->Nachname(), "");
    ASSERT_EQ(r.Former().size(), 1u);
    EXPECT_EQ(r.Former()[0]->Nachname(), "Name0");
    // The moved player remembers club 1 as his last club.
    EXPECT_EQ(r.Former()[0]->LetzterVerein(), 1);
    // The last one stays.
    EXPECT_FALSE(r.LoeschenZuEhemaligen(0, kWritten));
    // Permanent deletion refuses the last player with the same text.
    EXPECT_FALSE(r.EndgueltigLoeschen(0));
    EXPECT_EQ(Messages().back(), "Der letzte Spieler kann nicht\nmehr gel\xC3\xB6scht werden!");

    // A nameless player is asked about as such and does not become a former player.
    MakeSet(1, {3});
    // Messages are not cleared, so only the last one shown is checked from here on.
    SquadEditorRules r2(set, 1, Club(1, 1));
    r2.Players()[2]->Nachname("");
    r2.Players()[2]->Vorname("");
    // Deleting index 2 of three returns 1, the player before it. A nameless player is deleted
    // outright rather than kept as a former player.
    EXPECT_EQ(r2.LoeschenZuEhemaligen(2, kWritten), 1);
    EXPECT_EQ(Messages().back(), "Wollen Sie wirklich den Spieler\nohne Namen l\xC3\xB6schen?");
    EXPECT_TRUE(r2.Former().empty());
    // Cancel keeps him; a page that cannot be written stops before any question.
    ui.Answer(MsgResult::Cancel);
    // The scripted Cancel answers the question, so nothing is deleted and the result is empty.
    EXPECT_FALSE(r2.EndgueltigLoeschen(0));
    // Comparing the message count before and after proves a failing page write shows no question
    // at all.
    const size_t shown = ui.messages.size();
    EXPECT_FALSE(r2.LoeschenZuEhemaligen(0, [] { return false; }));
    EXPECT_EQ(ui.messages.size(), shown);
    // Three minus the nameless one deleted at 103.
    EXPECT_EQ(r2.Players().size(), 2u);
}

// Every command that takes a player out of the squad needs a chosen player and
// leaves the last one, each with its message, and asks nothing before.
TEST_F(SquadEditorTest, CommandsThatRemoveAPlayerNeedOneChosenAndKeepTheLast) {
    // Three of the four commands share this text; a transfer has its own.
    const std::string letzter = "Der letzte Spieler kann nicht\nmehr gel\xC3\xB6scht werden!";
    // The transfer target chooser always picks club 2 of country 0.
    const auto zuVerein2 = [] { return std::optional<std::pair<int, int>>({0, 2}); };
    // Each entry pairs a trace name, a call that reports whether the command went through, and the
    // text expected for the last player.
    struct Befehl {
        const char* name;
        std::function<bool(SquadEditorRules&, int)> ausfuehren;
        std::string letzterText;
    };
    // SpielerErsetzt already returns bool; the others return an optional index, turned into bool
    // with has_value.
    const std::vector<Befehl> befehle = {
        {"zu den Ehemaligen", [](SquadEditorRules& r, int l) { return r.LoeschenZuEhemaligen(l, kWritten).has_value(); },
         letzter},
        {"endg\xC3\xBCltig", [](SquadEditorRules& r, int l) { return r.EndgueltigLoeschen(l).has_value(); }, letzter},
        {"Wechsel", [&](SquadEditorRules& r, int l) { return r.Wechsel(l, kWritten, zuVerein2).has_value(); },
         "Der letzte Spieler kann nicht mehr wechseln!"},
        {"ersetzt den Trainer", [](SquadEditorRules& r, int l) { return r.SpielerErsetzt(l, LineKind::Trainer); },
         letzter},
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.name);
        MakeSet(0, {2, 1});
        SquadEditorRules zwei(set, 0, Club(0, 1));
        ui.messages.clear();
        // Both -1 and 2 lie outside the two-player squad and each gives only the no-player-chosen
        // message.
        EXPECT_FALSE(b.ausfuehren(zwei, -1));
        EXPECT_FALSE(b.ausfuehren(zwei, 2));
        EXPECT_EQ(Messages(), std::vector<std::string>(2, kKeinSpielerGewaehlt));
        // Club 2 has one player, so index 0 is valid but is the last one.
        SquadEditorRules einer(set, 0, Club(0, 2));
        ui.messages.clear();
        EXPECT_FALSE(b.ausfuehren(einer, 0));
        EXPECT_EQ(Messages(), std::vector<std::string>{b.letzterText});
        EXPECT_EQ(einer.Players().size(), 1u);
    }
}

TEST_F(SquadEditorTest, NewPlayerTakesTheLowestFreeNumberAndTheCountrysNation) {
    MakeSet(1, {5});
    // Numbers become 1, 2, 9, 4, 5, leaving 3 as the lowest free one.
    Club(1, 1).SpielerListe()[2]->RueckenNummer(9);  // 1, 2, 9, 4, 5
    SquadEditorRules r(set, 1, Club(1, 1));
    // New players are appended, so the sixth player is index 5.
    ASSERT_EQ(r.Neu(0, kWritten), 5);
    const CSpieler& neu = *r.Players()[5];
    EXPECT_EQ(neu.RueckenNummer(), 3);
    EXPECT_EQ(neu.Nationalitaet(), App().NationNummer[1]);
    EXPECT_EQ(neu.Nachname(), "");
    // A new player starts with Publikum and Verletzung both at 1.
    EXPECT_EQ(neu.Publikum(), 1);
    EXPECT_EQ(neu.Verletzung(), 1);
    // With 1, 2, 3, 4, 5 and 9 taken, the next lowest free number is 6.
    ASSERT_EQ(r.Neu(0, kWritten), 6);
    EXPECT_EQ(r.Players()[6]->RueckenNummer(), 6);
}

TEST_F(SquadEditorTest, RenumberingGivesKeepersTheirPreferredNumbersStrongestFirst) {
    MakeSet(0, {4});
    SquadEditorRules r(set, 0, Club(0, 1));
    // All four are keepers; by strength the order is index 1 (11), 3 (9), 2 (8), 0 (5).
    const int staerke[] = {5, 11, 8, 9};
    for (size_t i = 0; i < 4; ++i) {
        r.Players()[i]->Hauptposition(1);
        r.Players()[i]->Staerke(staerke[i]);
    }
    // The three strongest keepers get 1, 21 and 30 in that order; the weakest is only checked to
    // be at least 1 and not 21 or 30.
    ASSERT_TRUE(r.Renumber(kWritten));
    EXPECT_EQ(r.Players()[1]->RueckenNummer(), 1);
    EXPECT_EQ(r.Players()[3]->RueckenNummer(), 21);
    EXPECT_EQ(r.Players()[2]->RueckenNummer(), 30);
    const int vierter = r.Players()[0]->RueckenNummer();
    EXPECT_TRUE(vierter >= 1 && vierter != 21 && vierter != 30) << vierter;
}

TEST_F(SquadEditorTest, OkChecksNumbersSquadSizeAndHomePlayers) {
    // `home` is how many leading players keep the country's nation; `duplicateOf7` is how many
    // leading players are given number 7.
    struct Case {
        int land, players, home, duplicateOf7;
        std::string message;  // empty: accepted
    };
    const std::string zehn = "Jeder Verein mu\xC3\x9F mindestens zehn Spieler\naus dem eigenen Land haben!";
    // Nine home players are refused in country 0 but accepted in country 1; 15 players fail the
    // size rule; two players sharing 7 are named later one first.
    const std::vector<Case> cases = {
        {0, 16, 9, 0, zehn},
        {1, 16, 9, 0, ""},
        {0, 16, 10, 0, ""},
        {1, 15, 15, 0, "Jeder Verein mu\xC3\x9F mindestens\n16 Spieler haben!"},
        {1, 16, 16, 2, "Der Spieler Name1 Vor1 hat die gleiche R\xC3\xBC" "ckennummer wie Name0 Vor0!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh working set per case, so the clubs of earlier cases do not remain.
        set = SquadWorkingSet{};
        ui.messages.clear();
        MakeSet(c.land, {c.players});
        auto& kader = Club(c.land, 1).SpielerListe();
        // Players from index `home` on get the other country's nation (1 - land).
        for (int i = c.home; i < c.players; ++i) kader[size_t(i)]->Nationalitaet(App().NationNummer[1 - c.land]);
        // Moving the original 7 to 40 means only the players set by the loop below share 7.
        if (c.duplicateOf7) kader[6]->RueckenNummer(40);  // the seventh wears 7
        for (int i = 0; i < c.duplicateOf7; ++i) kader[size_t(i)]->RueckenNummer(7);
        SquadEditorRules r(set, c.land, Club(c.land, 1));
        // Ok succeeds only when no message is expected, and then nothing at all may be shown.
        EXPECT_EQ(r.Ok(kWritten), c.message.empty());
        EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

TEST_F(SquadEditorTest, DomesticMarkCountsAsHomePlayer) {
    OwnedList<CSpieler> list;
    for (int i = 0; i < 3; ++i) list.push_back(Player(0, i));
    // Home nation plus the domestic mark gives 2, the foreign player with the bit gives 1, and the
    // plain home player 1, for 4.
    list[0]->Fussballinlaender(true);  // counts twice
    list[1]->Nationalitaet(App().NationNummer[1] | CSpieler::kFussballinlaenderBit);
    EXPECT_EQ(HomePlayers(list, App().NationNummer[0]), 4);
}

TEST_F(SquadEditorTest, AppliedTransfersReachTargetAndLeaveSource) {
    MakeSet(0, {17, 17, 17});
    // Club 2 now holds 40 and 2 to 17.
    Club(0, 2).SpielerListe()[0]->RueckenNummer(40);  // club 2 has 2..17: lowest free is 1
    SquadEditorRules r(set, 0, Club(0, 1));
    // Player 3 of club 1 goes to club 2.
    ASSERT_EQ(r.Wechsel(3, kWritten, [] { return std::optional<std::pair<int, int>>({0, 2}); }), 3);
    // The target's size is raised to 18 at transfer time, before anything is applied.
    EXPECT_EQ(set.groessen.Size(0, 2), 18);
    // Player "Name5" of club 3 is fetched; a second time he is refused.
    CExSpieler fetched;
    // The record copies club 3's sixth player, with country 0's nation and source club 3.
    fetched.CopyDataFrom(*Club(0, 3).SpielerListe()[5], App().NationNummer[0], 3);
    // Returns a fresh copy on each call, so the same record can be offered twice.
    const auto name5 = [&] { return std::make_unique<CExSpieler>(fetched); };
    // After the transfer 16 players remain (indices 0 to 15), so the fetched one lands at 16.
    ASSERT_EQ(r.Holen(0, kWritten, name5), 16);
    EXPECT_FALSE(r.Holen(0, kWritten, name5));
    EXPECT_EQ(Messages().back(), "Dieser Spieler wurde bereits geholt!");
    // Player 3 wore 4, which the transfer freed and the fetch takes as lowest free.
    EXPECT_EQ(r.Players()[16]->RueckenNummer(), 4);  // the one freed by the transfer
    ASSERT_TRUE(r.Ok(kWritten));
    // The result moves out of the rules object; only after this do the clubs' lists change.
    SpielerEditorAnwenden(set, 0, Club(0, 1), r.TakeResult());

    // Seventeen minus the transferred player plus the fetched one.
    EXPECT_EQ(Club(0, 1).SpielerListe().size(), 17u);
    auto& ziel = Club(0, 2).SpielerListe();
    ASSERT_EQ(ziel.size(), 18u);
    EXPECT_EQ(ziel.back()->Nachname(), "Name3");
    // In the target the lowest free number is 1, not the 4 he wore before.
    EXPECT_EQ(ziel.back()->RueckenNummer(), 1);
    auto& quelle = Club(0, 3).SpielerListe();
    EXPECT_EQ(quelle.size(), 16u);
    for (const auto& p : quelle) EXPECT_NE(p->Nachname(), "Name5");
    EXPECT_EQ(set.groessen.Size(0, 3), 16);
    // The fetch is recorded once in the working set; that record is what refuses him to club 2 at
    // 247.
    EXPECT_EQ(set.geholt.size(), 1u);
    // While the selection is open, another club cannot fetch him again.
    SquadEditorRules r2(set, 0, Club(0, 2));
    EXPECT_FALSE(r2.Holen(0, kWritten, name5));
}

// The fetched player must still be in his source club as the working set
// holds it, and that club must keep 16 players.
TEST_F(SquadEditorTest, FetchTakesOnlyWhatTheWorkingSourceClubStillHas) {
    MakeSet(0, {17, 17, 18});
    // The record is copied when `record` runs, so it still names players removed from the lists
    // afterwards.
    const auto record = [&](int nr, size_t i) {
        CExSpieler r;
        r.CopyDataFrom(*Club(0, nr).SpielerListe()[i], App().NationNummer[0], nr);
        return [r] { return std::make_unique<CExSpieler>(r); };
    };
    const auto ausKlein = record(2, 0);
    const auto geloescht = record(3, 0);
    // Club 2 drops to 16 players and may not lose another.
    Club(0, 2).SpielerListe().pop_back();                                // 16 left
    // Club 3 keeps 17 players but no longer holds this one.
    Club(0, 3).SpielerListe().erase(Club(0, 3).SpielerListe().begin());  // deleted there
    SquadEditorRules r(set, 0, Club(0, 1));
    EXPECT_FALSE(r.Holen(0, kWritten, ausKlein));
    EXPECT_EQ(Messages().back(),
              "Dieser Verein hat weniger als 17 Spieler.\nSie k\xC3\xB6nnen deshalb von dort keinen Spieler "
              "mehr holen!");
    // A record whose player is gone from his working source club gets the already-fetched message.
    EXPECT_FALSE(r.Holen(0, kWritten, geloescht));
    EXPECT_EQ(Messages().back(), "Dieser Spieler wurde bereits geholt!");
    // Both refusals leave the squad at 17.
    EXPECT_EQ(r.Players().size(), 17u);
}

TEST_F(SquadEditorTest, CancelTakesBackThePromisedSquadSize) {
    MakeSet(0, {17, 17});
    SquadEditorRules r(set, 0, Club(0, 1));
    // The transfer reserves a place in club 2, raising its size to 18.
    ASSERT_TRUE(r.Wechsel(0, kWritten, [] { return std::optional<std::pair<int, int>>({0, 2}); }));
    // Cancel releases that reservation; nothing reached the clubs, so club 1 still has 17.
    r.Cancel();
    EXPECT_EQ(set.groessen.Size(0, 2), 17);
    EXPECT_EQ(Club(0, 1).SpielerListe().size(), 17u);
}

TEST_F(SquadEditorTest, StaffSwapsAndReplacementsReachTheClubsOnApply) {
    MakeSet(1, {16, 16});
    // Staff are changed by copy, edit and store back, as the setters take whole objects.
    CTrainerUndCo t1 = Club(1, 1).Trainer(), t2 = Club(1, 2).Trainer();
    t1.Nachname("Erster");
    t2.Nachname("Zweiter");
    Club(1, 1).Trainer(t1);
    Club(1, 2).Trainer(t2);
    auto frei = std::make_unique<CManager>();
    frei->Nachname("Frei");
    // One free manager, "Frei", waits in country 1's list.
    set.laender[1].manager.push_back(std::move(frei));
    const std::string alterManager = Club(1, 1).Managername();

    SquadEditorRules r(set, 1, Club(1, 1));
    ASSERT_TRUE(r.Tauschen(LineKind::Trainer, &Club(1, 2)));
    // Staff lines follow the players, the trainer being second to last, so after the swap it shows
    // club 2's trainer.
    EXPECT_EQ(r.Line(r.LineCount() - 2).substr(0, 12), "TRA\tZweiter,");
    // The chooser picks the first free manager.
    ASSERT_TRUE(r.Ersetzen(LineKind::Manager, [] { return std::optional<int>(0); }));
    ASSERT_TRUE(r.Ok(kWritten));
    SpielerEditorAnwenden(set, 1, Club(1, 1), r.TakeResult());

    EXPECT_EQ(Club(1, 1).Trainername(), "Zweiter");
    EXPECT_EQ(Club(1, 2).Trainername(), "Erster");
    EXPECT_EQ(Club(1, 1).Managername(), "Frei");
    ASSERT_EQ(set.laender[1].manager.size(), 1u);
    // The replaced manager takes the free one's place in the list, so the list stays at one entry.
    EXPECT_EQ(set.laender[1].manager[0]->Nachname(), alterManager);
}

// A swap gives the partner the trainer (manager) this club had just before it,
// whatever replaced the one it opened with.
TEST_F(SquadEditorTest, SwapAfterAReplacementGivesThePartnerTheCurrentOne) {
    struct Case {
        const char* name;
        LineKind staff;
        std::function<bool(SquadEditorRules&)> before;  // run before the swap(s)
        int swaps;
        std::string club1, club2, free;  // last names after apply; free: the free list joined
    };
    // Builds a step that replaces the given staff member with the first free one.
    const auto ersetzen = [](LineKind k) {
        return [k](SquadEditorRules& r) { return r.Ersetzen(k, [] { return std::optional<int>(0); }); };
    };
    // After a replacement a swap hands club 2 the newcomer and sends "Eins" to the free list;
    // after a player takes the trainer job club 2 gets "Name0"; two swaps bring "Frei" back to
    // club 1.
    const std::vector<Case> cases = {
        {"Trainer ersetzen", LineKind::Trainer, ersetzen(LineKind::Trainer), 1, "Zwei", "Frei", "Eins"},
        {"Manager ersetzen", LineKind::Manager, ersetzen(LineKind::Manager), 1, "Zwei", "Frei", "Eins"},
        {"Spieler ersetzt Trainer", LineKind::Trainer,
         [](SquadEditorRules& r) { return r.SpielerErsetzt(0, LineKind::Trainer); }, 1, "Zwei", "Name0",
         "Frei"},
        {"zweimal getauscht", LineKind::Trainer, ersetzen(LineKind::Trainer), 2, "Frei", "Zwei", "Eins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set = SquadWorkingSet{};
        MakeSet(1, {17, 16});
        const bool trainer = c.staff == LineKind::Trainer;
        // Both helpers pick the trainer or the manager by the case's staff kind.
        const auto name = [&](CVerein& v) { return trainer ? v.Trainername() : v.Managername(); };
        const auto setName = [&](CVerein& v, const std::string& n) {
            if (trainer) {
                CTrainerUndCo t = v.Trainer();
                t.Nachname(n);
                v.Trainer(t);
            } else {
                CManager m = v.Manager();
                m.Nachname(n);
                v.Manager(m);
            }
        };
        setName(Club(1, 1), "Eins");
        setName(Club(1, 2), "Zwei");
        if (trainer) {
            set.laender[1].trainer.push_back(std::make_unique<CTrainerUndCo>());
            set.laender[1].trainer[0]->Nachname("Frei");
        } else {
            set.laender[1].manager.push_back(std::make_unique<CManager>());
            set.laender[1].manager[0]->Nachname("Frei");
        }
        SquadEditorRules r(set, 1, Club(1, 1));
        ASSERT_TRUE(c.before(r));
        for (int i = 0; i < c.swaps; ++i) ASSERT_TRUE(r.Tauschen(c.staff, &Club(1, 2)));
        ASSERT_TRUE(r.Ok(kWritten));
        SpielerEditorAnwenden(set, 1, Club(1, 1), r.TakeResult());
        EXPECT_EQ(name(Club(1, 1)), c.club1);
        EXPECT_EQ(name(Club(1, 2)), c.club2);
        // Joining the free list's last names checks its order and its length at once.
        std::string frei;
        if (trainer)
            for (const auto& t : set.laender[1].trainer) frei += t->Nachname();
        else
            for (const auto& m : set.laender[1].manager) frei += m->Nachname();
        EXPECT_EQ(frei, c.free);
    }
}

TEST_F(SquadEditorTest, PlayerReplacesTrainer) {
    MakeSet(0, {3});
    Club(0, 1).SpielerListe()[1]->Staerke(9);
    SquadEditorRules r(set, 0, Club(0, 1));
    // A player in the national squad may not become trainer.
    r.Players()[0]->NationalSpieler(CSpieler::kImNationalkader);
    EXPECT_FALSE(r.SpielerErsetzt(0, LineKind::Trainer));
    // The trainer's competence is taken from his strength of 9, and he leaves the squad.
    ASSERT_TRUE(r.SpielerErsetzt(1, LineKind::Trainer));
    EXPECT_EQ(r.Trainer().Nachname(), "Name1");
    EXPECT_EQ(r.Trainer().Kompetenz(), 9);
    EXPECT_EQ(r.Players().size(), 2u);
}

TEST_F(SquadEditorTest, LinesTitlesAndSorts) {
    MakeSet(0, {3});
    auto& k = Club(0, 1).SpielerListe();
    k[0]->Nachname("Brandt");
    k[0]->Vorname("Heinz");
    k[0]->Hauptposition(10);
    k[0]->Staerke(7);
    k[1]->Nachname("Abendroth-Meier");
    k[1]->Vorname("Maximilian");  // 15 + 2 + 10 = 27: the whole first name
    k[1]->Hauptposition(1);
    k[1]->Staerke(7);
    k[2]->Nachname("Abendroth-Meier");
    k[2]->Vorname("Maximiliane");  // 28: the initial
    k[2]->Hauptposition(10);
    k[2]->Staerke(9);
    SquadEditorRules r(set, 0, Club(0, 1));
    // Three player lines plus one trainer and one manager line.
    ASSERT_EQ(r.LineCount(), 5u);
    const std::string kz = NationKuerzel(App().NationNummer[0]);
    // A line holds the position letter (S for 10, T for 1), "last, first", strength, nation code
    // and back number, tab-separated.
    EXPECT_EQ(r.Line(0), "S\tBrandt, Heinz\t7\t" + kz + "\t1");
    EXPECT_EQ(r.Line(1), "T\tAbendroth-Meier, Maximilian\t7\t" + kz + "\t2");
    EXPECT_EQ(r.Line(2), "S\tAbendroth-Meier, M.\t9\t" + kz + "\t3");
    EXPECT_EQ(r.Kind(3), LineKind::Trainer);
    EXPECT_EQ(r.Kind(4), LineKind::Manager);
    EXPECT_EQ(r.Title(0), "Verein - Verein 1    Spieler - Heinz Brandt");

    // One entry per player in current order: first initial and main position.
    auto names = [&] {
        std::string s;
        for (const auto& p : r.Players()) s += p->Vorname().substr(0, 1) + std::to_string(p->Hauptposition()) + " ";
        return s;
    };
    // Among the position-10 players the stronger (9) comes before the weaker (7).
    r.Sort(SquadSort::Position);  // position, then strength, then name
    EXPECT_EQ(names(), "M1 M10 H10 ");
    // The two Abendroth-Meier players tie on name, so the stronger one comes first.
    r.Sort(SquadSort::Name);  // name, then strength, then position
    EXPECT_EQ(names(), "M10 M1 H10 ");
    // The two players of strength 7 tie, and position 1 comes before 10.
    r.Sort(SquadSort::Staerke);  // strength, then position, then name
    EXPECT_EQ(names(), "M10 M1 H10 ");

    // Mode 2: no number, no staff lines.
    SquadEditorRules andere(Club(0, 1).SpielerListe());
    // Built on a plain list, the rules show only player lines.
    EXPECT_EQ(andere.LineCount(), 3u);
    // The back-number column stays empty in this mode.
    EXPECT_EQ(andere.Line(0), "S\tBrandt, Heinz\t7\t" + kz + "\t");
    EXPECT_EQ(andere.Title(0), "Sonstige Spieler - Spieler - Heinz Brandt");
}

TEST_F(SquadEditorTest, OkCorrectsWorldsBestMarks) {
    MakeSet(1, {16});
    auto& p = *Club(1, 1).SpielerListe()[0];
    // Position 9 with ability 3 set first makes both best marks valid.
    p.Hauptposition(9);
    p.Faehigkeit(3, 1);
    ASSERT_TRUE(p.BesterSpieler(3));
    ASSERT_TRUE(p.BesterHauptposition(9));
    SquadEditorRules r(set, 1, Club(1, 1));
    // The edits take away position 9 and ability 3, and Ok clears both marks to 0.
    r.Players()[0]->Hauptposition(10);
    r.Players()[0]->Faehigkeit(3, 0);
    ASSERT_TRUE(r.Ok(kWritten));
    EXPECT_EQ(r.Players()[0]->BesterHauptposition(), 0);
    EXPECT_EQ(r.Players()[0]->BesterSpieler(), 0);
}

}  // namespace
