/*
 * Backs a list of every player, trainer and manager of one country's clubs, editable through the
 * squad editor's commands. The constructor fills a fixed table of kEntries slots: each club's
 * players, then one trainer and one manager line. rows_ maps visible lines to slot indices and is
 * rebuilt after sorting. Command runs a squad command on the row's club through SquadEditorRules
 * and then brings the slots, lines and promised squad sizes in line with the changed squad. Ok
 * checks every club as the transfers will leave it, then applies the transfers and commits the
 * working set.
 */
#include "editors/spieler/rules/AllPlayers.h"

#include <algorithm>

#include "base/AppState.h"
#include "base/Layout.h"
#include "platform/Text1252.h"
#include "records/SpielerTexte.h"

namespace v3 {
namespace {

// Shows the text in a warning box with only an OK button.
void AllWarn(const std::string& text) {
    App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
}

// Gives the initial for the "Nachname, V." form, or '-' when there is no first name.
char AllInitial(const std::string& vorname) { return vorname.empty() ? '-' : vorname[0]; }

// Byte-wise comparison of a.first + a.second with b.first + b.second, without
// building the joined texts.
int CompareJoined(const std::string& a1, const std::string& a2, const std::string& b1, const std::string& b2) {
    // For example, "ab"+"c" against "abc"+"" compares equal at all three positions, and with equal
    // lengths the result is 0.
    const size_t na = a1.size() + a2.size(), nb = b1.size() + b2.size();
    for (size_t i = 0; i < na && i < nb; ++i) {
        // Bytes are compared as unsigned, so characters above 127 sort after all ASCII characters.
        const auto ca = static_cast<unsigned char>(i < a1.size() ? a1[i] : a2[i - a1.size()]);
        const auto cb = static_cast<unsigned char>(i < b1.size() ? b1[i] : b2[i - b1.size()]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one joined text is a prefix of the other, the shorter sorts first: "ab" against "abc"
    // gives -1.
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

}  // namespace

AllPlayersRules::AllPlayersRules(int land) : land_(land), set_(SquadWorkingSet::FromDataSet(land)) {
    // Line, Title and BindingFor index laender[land_], so the country slot must exist even when
    // the data set has fewer countries.
    if (size_t(land_) >= set_.laender.size()) set_.laender.resize(size_t(land_) + 1);
    entries_.resize(kEntries);
    auto& clubs = Clubs();
    App().ui->ProgressOpen("Bitte einen Moment Geduld...", 0, int(clubs.size()));
    App().ui->ProgressSetStep(1);
    size_t e = 0;
    // Once all kEntries slots are used, further players, trainers and managers are silently left
    // out of the list.
    auto add = [&](int kind, int club, CSpieler* p) {
        if (e < kEntries) entries_[e++] = Entry{kind, club, p};
    };
    for (size_t c = 0; c < clubs.size(); ++c) {
        CVerein& v = *clubs[c];
        // Seeds the working set's squad sizes with each club's current player count, keyed by
        // country and club number.
        set_.groessen.Set(land_, v.VereinsNummer(), int(v.SpielerListe().size()));
        if (v.Amateurabteilung() != 0) ++amateurLinks_;
        for (auto& p : v.SpielerListe()) add(int(LineKind::Spieler), int(c), p.get());
        // Trainer and manager lines carry no player pointer. Their club index is the club's
        // position in Clubs().
        add(int(LineKind::Trainer), int(c), nullptr);
        add(int(LineKind::Manager), int(c), nullptr);
        App().ui->ProgressStepIt();
    }
    App().ui->ProgressClose();
    RebuildRows();
}

// Lists the used slots in slot order, so the lines follow whatever order Sort gave the slots.
void AllPlayersRules::RebuildRows() {
    rows_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind >= 0) rows_.push_back(int(i));
}

// Returns the first slot with a negative kind, or -1 when the table is full.
int AllPlayersRules::FreeEntry() const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind < 0) return int(i);
    return -1;
}

std::string AllPlayersRules::Line(int row) const {
    const Entry& e = RowEntry(row);
    const CVerein& v = *set_.laender[size_t(land_)].vereine[size_t(e.club)];
    if (e.kind == int(LineKind::Spieler)) {
        const CSpieler& p = *e.player;
        // Player line: position, "Nachname, I.", strength, club and nation abbreviation, separated
        // by tabs.
        return std::string(PositionShortText(p.Hauptposition())) + '\t' + p.Nachname() + ", " + AllInitial(p.Vorname()) +
               ".\t" + std::to_string(p.Staerke()) + '\t' + v.Name() + '\t' + NationKuerzel(p.NationNumber());
    }
    const bool trainer = e.kind == int(LineKind::Trainer);
    // Trainer and manager lines have a "TRA" or "MA" tag and the competence in the strength
    // column. They have no nation column.
    return std::string(trainer ? "TRA" : "MA") + '\t' + (trainer ? v.Trainername() : v.Managername()) + ", " +
           AllInitial(trainer ? v.TrainerVorname() : v.ManagerVorname()) + ".\t" +
           std::to_string(trainer ? v.KompTrainer() : v.KompManager()) + '\t' + v.Name();
}

std::string AllPlayersRules::Title(int row) const {
    const Entry& e = RowEntry(row);
    const CVerein& v = *set_.laender[size_t(land_)].vereine[size_t(e.club)];
    std::string t = "Verein - " + v.Name() + "    ";
    if (e.kind == int(LineKind::Spieler)) return t + "Spieler - " + e.player->Vorname() + " " + e.player->Nachname();
    if (e.kind == int(LineKind::Trainer)) return t + "Trainer - " + v.TrainerVorname() + " " + v.Trainername();
    return t + "Manager - " + v.ManagerVorname() + " " + v.Managername();
}

void AllPlayersRules::Sort(AllSort key) {
    // The clicked key moves to the front, and at most three keys are kept. For example, [Name,
    // Verein] plus a click on Staerke gives [Staerke, Name, Verein]. A later click on Name gives
    // [Name, Staerke, Verein].
    keys_.erase(std::remove(keys_.begin(), keys_.end(), key), keys_.end());
    keys_.insert(keys_.begin(), key);
    if (keys_.size() > 3) keys_.resize(3);

    const auto& clubs = Clubs();
    auto compare = [&](const Entry& a, const Entry& b, AllSort k) -> int {
        const CVerein& va = *clubs[size_t(a.club)];
        const CVerein& vb = *clubs[size_t(b.club)];
        switch (k) {
        case AllSort::Position: {
            // Trainers (kind 1) rank as position 11, and managers rank as 10 plus their kind.
            const int pa = a.kind == 0 ? a.player->Hauptposition() : 10 + a.kind;
            const int pb = b.kind == 0 ? b.player->Hauptposition() : 10 + b.kind;
            return pa < pb ? -1 : (pa > pb ? 1 : 0);
        }
        case AllSort::Name: {
            const std::string& na = a.kind == 0 ? a.player->Nachname() : a.kind == 1 ? va.Trainername() : va.Managername();
            const std::string& fa = a.kind == 0 ? a.player->Vorname() : a.kind == 1 ? va.TrainerVorname() : va.ManagerVorname();
            const std::string& nb = b.kind == 0 ? b.player->Nachname() : b.kind == 1 ? vb.Trainername() : vb.Managername();
            const std::string& fb = b.kind == 0 ? b.player->Vorname() : b.kind == 1 ? vb.TrainerVorname() : vb.ManagerVorname();
            return CompareJoined(na, fa, nb, fb);
        }
        case AllSort::Staerke: {  // descending
            const int sa = a.kind == 0 ? a.player->Staerke() : a.kind == 1 ? va.KompTrainer() : va.KompManager();
            const int sb = b.kind == 0 ? b.player->Staerke() : b.kind == 1 ? vb.KompTrainer() : vb.KompManager();
            // A higher value returns -1, so the stronger line comes first.
            return sa > sb ? -1 : (sa < sb ? 1 : 0);
        }
        case AllSort::Verein:
            // Club names are compared byte by byte with std::string.
            return va.Name().compare(vb.Name()) < 0 ? -1 : (va.Name() == vb.Name() ? 0 : 1);
        }
        return 0;
    };
    // Free entries last; then the clicked key; ties by the key chosen before,
    // and ties of both by the oldest key kept.
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
        // A used slot always sorts before a free one, and two free slots are equal.
        if ((a.kind < 0) != (b.kind < 0)) return b.kind < 0;
        if (a.kind < 0) return false;
        // The first key on which the two lines differ decides.
        for (AllSort k : keys_)
            if (const int c = compare(a, b, k)) return c < 0;
        return false;
    });
    RebuildRows();
}

// Points the squad editor at the row's club and at this object's working lists. The rules
// therefore edit the working set and the transfer lists held here.
SquadEditorRules::Binding AllPlayersRules::BindingFor(int row) {
    SquadEditorRules::Binding b;
    b.land = land_;
    b.club = &RowClub(row);
    b.vereine = &Clubs();
    b.exSpieler = &set_.exSpieler;
    b.geholt = &geholt_;
    b.abgegeben = &abgegeben_;
    b.freieTrainer = &set_.laender[size_t(land_)].trainer;
    b.freieManager = &set_.laender[size_t(land_)].manager;
    b.groessen = &set_.groessen;
    b.set = &set_;
    return b;
}

std::optional<int> AllPlayersRules::Command(int row, bool adds, const SquadCommand& command) {
    if (row < 0 || size_t(row) >= rows_.size()) {
        AllWarn(kKeinSpielerGewaehlt);
        return std::nullopt;
    }
    // The entry is copied because the loops below may overwrite slots.
    const Entry e = RowEntry(row);
    CVerein& club = RowClub(row);
    auto& kader = club.SpielerListe();
    int line = -1;
    // Gives the player's index in his club's squad. It stays -1 for trainer and manager lines.
    if (e.kind == int(LineKind::Spieler))
        for (size_t i = 0; i < kader.size(); ++i)
            if (kader[i].get() == e.player) line = int(i);
    if (adds && int(kader.size()) < kMaxKader && FreeEntry() < 0) {
        AllWarn("In der Spielerliste ist kein Platz mehr f\xC3\xBCr einen weiteren Spieler!");
        RebuildRows();
        return std::nullopt;
    }
    // Snapshot of the squad before the command, compared with the squad afterwards to find who
    // left and who joined.
    const std::vector<CSpieler*> before = [&] {
        std::vector<CSpieler*> v;
        for (auto& p : kader) v.push_back(p.get());
        return v;
    }();
    SquadEditorRules rules(BindingFor(row));
    // The command returns false when nothing changed, so nullopt leaves the list as it is.
    if (!command(rules, line)) return std::nullopt;
    // The transfer chooser counts the club as it stands now, with the players
    // already promised to it.
    int arriving = 0;
    // Counts the transfer records whose last club is this club of this country.
    for (const auto& r : abgegeben_)
        if (NationNr(r->LetzterVereinNation()) == land_ && r->LetzterVerein() == club.VereinsNummer())
            ++arriving;
    // For example, 20 players and 2 promised arrivals record a size of 22.
    set_.groessen.Set(land_, club.VereinsNummer(), int(kader.size()) + arriving);

    // Players that left the club lose their entries and lines.
    std::vector<CSpieler*> now;
    for (auto& p : kader) now.push_back(p.get());
    int select = row;
    for (CSpieler* p : before) {
        if (std::find(now.begin(), now.end(), p) != now.end()) continue;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].player == p) {
                // Marks the slot as free and drops its line, so Line never reaches a player who
                // left.
                entries_[i] = Entry{};
                const auto it = std::find(rows_.begin(), rows_.end(), int(i));
                if (it != rows_.end()) rows_.erase(it);
            }
    }
    // A player who joined takes the first free entry and a line at `row`.
    for (CSpieler* p : now) {
        if (std::find(before.begin(), before.end(), p) != before.end()) continue;
        const int free = FreeEntry();
        if (free < 0) break;
        entries_[size_t(free)] = Entry{int(LineKind::Spieler), e.club, p};
        // Each joining player is inserted at the same position, so later ones end up above earlier
        // ones. With A and then B joining at row 5, B is at 5 and A at 6.
        select = std::min(row, int(rows_.size()));
        rows_.insert(rows_.begin() + select, free);
    }
    // Returns -1 for an empty list, otherwise the selection limited to the last line.
    if (rows_.empty()) return -1;
    return std::min(select, int(rows_.size()) - 1);
}

bool AllPlayersRules::Ok() {
    std::string lines;
    // The country's nation number, or 0 when land_ lies outside the country slots.
    const int nation = land_ >= 0 && land_ < kLaenderSlots ? App().NationNummer[size_t(land_)] : 0;
    for (const auto& v : Clubs()) {
        // Each club as the transfers will leave it: without the players fetched
        // from it, with those given to it (while it has room).
        std::vector<const CSpieler*> squad = StayingPlayers(*v, land_, geholt_);
        lines += DuplicateNumberLines(squad);
        // Arriving players are added only while the squad is below CVerein::kMaxSpieler, matching
        // what the transfer can place.
        for (const auto& r : abgegeben_)
            if (NationNr(r->LetzterVereinNation()) == land_ && r->LetzterVerein() == v->VereinsNummer() &&
                int(squad.size()) < CVerein::kMaxSpieler)
                squad.push_back(r.get());
        const std::string name = Cp1252ToUtf8(v->Name()) + kVereinTrenner;
        if (int(squad.size()) < kMinKader)
            lines += name + "Jeder Verein mu\xC3\x9F mindestens\n16 Spieler haben!\n";
        // The home-player rule is checked only for country index 0.
        if (land_ == 0 && HomePlayers(squad, nation) < kMinHeimspieler)
            lines += name + "Jeder Verein mu\xC3\x9F mindestens zehn Spieler\naus dem eigenen Land haben!\n";
    }
    // All problems of all clubs go out in one box, and nothing is committed.
    if (!lines.empty()) {
        AllWarn(lines);
        return false;
    }
    // Every player list goes through CorrectBest before ApplyTransfers moves the records.
    for (auto& v : Clubs())
        for (auto& p : v->SpielerListe()) CorrectBest(*p);
    for (auto& p : set_.exSpieler) CorrectBest(*p);
    for (auto& p : abgegeben_) CorrectBest(*p);
    for (auto& p : geholt_) CorrectBest(*p);
    ApplyTransfers(set_, abgegeben_, geholt_);
    // Slots and lines are emptied before Uebernehmen takes over the working set.
    entries_.clear();
    rows_.clear();
    set_.Uebernehmen();
    return true;
}

}  // namespace v3
