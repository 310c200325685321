/*
 * Implements the rules of a club squad editor and the steps that write its edits back.
 * SquadWorkingSet holds copies of the clubs, coaches and managers of selected countries, plus the
 * former-player pool and the squad sizes. SquadEditorRules edits through pointers that Bind aims
 * at its own SquadEditorResult, or, in the Binding constructor, at lists shared with the caller.
 * Deletions into the pool, transfers out (Wechsel), fetches (Holen) and staff replacements or
 * swaps collect in that result. Ok validates the squad, TakeResult hands the result out, and
 * SpielerEditorAnwenden writes it into the working set, where ApplyTransfers moves transferred
 * players between clubs. Uebernehmen then moves every copied country back into the global data.
 */
#include "editors/spieler/rules/SquadEditor.h"

#include <algorithm>
#include <array>

#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/SpielerTexte.h"

namespace v3 {
namespace {

constexpr const char* kSquadCaption = "Achtung!";
constexpr const char* kLetzterGeloescht = "Der letzte Spieler kann nicht\nmehr gel\xC3\xB6scht werden!";

// Every warning uses the shared caption, a single Ok button and the warning icon.
void SquadWarn(const std::string& text) {
    App().ui->MessageBox(text, kSquadCaption, MsgButtons::Ok, MsgIcon::Warning);
}

// Both Ok and Yes count as consent, so one helper serves OkCancel and YesNo dialogs alike.
bool SquadAsk(const std::string& text, MsgButtons buttons) {
    const MsgResult r = App().ui->MessageBox(text, kSquadCaption, buttons, MsgIcon::Question);
    return r == MsgResult::Ok || r == MsgResult::Yes;
}

// Player and staff names are held in Windows-1252 and are converted to UTF-8 before they go into
// dialog text.
std::string SquadText(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// A land outside 0..kLaenderSlots-1 yields nation 0 instead of indexing NationNummer out of range.
int NationOfLand(int land) {
    return land >= 0 && land < kLaenderSlots ? App().NationNummer[size_t(land)] : 0;
}

std::string FullMessage(size_t n) {
    return "Es sind bereits " + std::to_string(n) + " Spieler bei diesem Verein!";
}

// The club of `clubs` with number `nr` (its position + 1 when none says so).
CVerein* ClubByNumber(const OwnedList<CVerein>& clubs, int nr) {
    // The first club whose own number matches wins, even when a club at that position has a
    // different number.
    for (auto& v : clubs)
        if (v && v->VereinsNummer() == nr) return v.get();
    // Positional fallback: with no club numbered 3, nr 3 gives clubs[2]; nr 0, a negative nr or
    // one past the list size gives nullptr.
    if (nr >= 1 && size_t(nr) <= clubs.size()) return clubs[size_t(nr - 1)].get();
    return nullptr;
}

// Whether `a` goes before `b` under one key of the squad sorts.
bool SquadBefore(const CSpieler& a, const CSpieler& b, SquadSort key) {
    // Position and name sort ascending, strength descending so stronger players come first; equal
    // keys return false, which the stable sort needs to keep tied players in their previous order.
    switch (key) {
    case SquadSort::Position:
        return a.Hauptposition() < b.Hauptposition();
    case SquadSort::Staerke:
        return a.Staerke() > b.Staerke();
    case SquadSort::Name:
        return a.Nachname() < b.Nachname();
    }
    return false;
}

// A swap with club `partner` whose working copy has `theirs`: this club takes
// the partner's current one (what an earlier swap promised it, else its
// own), and the partner is promised the one this club has now.
template <class Person>
void SwapPending(Person& mine, std::vector<std::pair<int, Person>>& promised, int partner,
                 const Person& theirs) {
    // Looks for an earlier pending swap with the same partner. Trace: own trainer A, partner's B.
    // The first swap gives mine=B and promises (partner, A). A second swap finds that entry, so
    // mine=A and the promise becomes B, undoing the first swap.
    auto it = std::find_if(promised.begin(), promised.end(),
                           [partner](const auto& e) { return e.first == partner; });
    Person next = it != promised.end() ? it->second : theirs;
    if (it != promised.end())
        it->second = mine;
    else
        promised.emplace_back(partner, mine);
    mine = std::move(next);
}

}  // namespace

// ---- working set ----

SquadWorkingSet SquadWorkingSet::FromDataSet() {
    // FromDataSet(-1) copies no country, only the pool and sizes; the loop then copies every
    // country, and the copied check skips any that is already filled.
    SquadWorkingSet s = FromDataSet(-1);
    auto& laender = Daten().AlleLaender;
    for (size_t l = 0; l < laender.size(); ++l) {
        if (s.laender[l].copied) continue;
        SelectionCountry& c = s.laender[l];
        c.copied = true;
        for (const auto& v : laender[l]->VereinsListe()) c.vereine.push_back(std::make_unique<CVerein>(*v));
        for (const auto& t : laender[l]->Coaches()) c.trainer.push_back(std::make_unique<CTrainerUndCo>(*t));
        for (const auto& m : laender[l]->Managers()) c.manager.push_back(std::make_unique<CManager>(*m));
    }
    return s;
}

// Only the given country is copied; the others stay uncopied, so ClubsOfCountry reads their live
// data and Uebernehmen leaves them untouched.
SquadWorkingSet SquadWorkingSet::FromDataSet(int land) {
    SquadWorkingSet s;
    auto& d = Daten();
    s.laender.resize(d.AlleLaender.size());
    if (land >= 0 && size_t(land) < d.AlleLaender.size()) {
        const CLand& l = *d.AlleLaender[size_t(land)];
        SelectionCountry& c = s.laender[size_t(land)];
        c.copied = true;
        c.vereine.reserve(l.VereinsListe().size());
        for (const auto& v : l.VereinsListe()) c.vereine.push_back(std::make_unique<CVerein>(*v));
        for (const auto& t : l.Coaches()) c.trainer.push_back(std::make_unique<CTrainerUndCo>(*t));
        for (const auto& m : l.Managers()) c.manager.push_back(std::make_unique<CManager>(*m));
    }
    // The former-player pool is always copied in full, whatever land is passed.
    for (const auto& p : d.ExSpielerListe) s.exSpieler.push_back(std::make_unique<CExSpieler>(*p));
    s.groessen = SquadSizes::FromDataSet();
    return s;
}

// An out-of-range land gives nullptr; an uncopied country has an empty club list, so the lookup
// also gives nullptr.
CVerein* SquadWorkingSet::Verein(int land, int vereinsNummer) {
    if (land < 0 || size_t(land) >= laender.size()) return nullptr;
    return ClubByNumber(laender[size_t(land)].vereine, vereinsNummer);
}

// Moves the working lists into the data rather than copying them, and resets each copied country
// to an empty, uncopied entry, so a second call leaves those countries alone.
void SquadWorkingSet::Uebernehmen() {
    auto& d = Daten();
    for (size_t l = 0; l < laender.size() && l < d.AlleLaender.size(); ++l) {
        SelectionCountry& c = laender[l];
        if (!c.copied) continue;
        CLand& land = *d.AlleLaender[l];
        land.VereinsListe(std::move(c.vereine));
        land.Coaches() = std::move(c.trainer);
        land.Managers() = std::move(c.manager);
        c = SelectionCountry{};
    }
    // The global pool is replaced even when no country was copied; the clear afterwards gives the
    // moved-from list a defined empty state.
    d.ExSpielerListe = std::move(exSpieler);
    exSpieler.clear();
}

// ---- apply step ----

OwnedList<CVerein>* ClubsOfCountry(SquadWorkingSet& set, int land) {
    // The working copy wins when its country was copied; otherwise the live global list is
    // returned, so transfers into uncopied countries change the global data directly.
    if (land >= 0 && size_t(land) < set.laender.size() && set.laender[size_t(land)].copied)
        return &set.laender[size_t(land)].vereine;
    auto& laender = Daten().AlleLaender;
    if (land >= 0 && size_t(land) < laender.size()) return &laender[size_t(land)]->VereinsListe();
    return nullptr;
}

// Refuses when the target club is missing or already holds kMaxSpieler players. Only the CSpieler
// part of the record is copied, and it is given a free shirt number in its new club.
bool GiveAwayInto(OwnedList<CVerein>& clubs, const CExSpieler& record) {
    CVerein* club = ClubByNumber(clubs, record.LetzterVerein());
    if (!club || int(club->SpielerListe().size()) >= CVerein::kMaxSpieler) return false;
    auto p = std::make_unique<CSpieler>(static_cast<const CSpieler&>(record));
    p->RueckenNummer(club->SucheFreieRueckenNummer());
    club->SpielerListe().push_back(std::move(p));
    return true;
}

// Removes the first player of the source club whose surname and first name both match; returns
// false when the club or the player is not found.
bool RemoveFetched(OwnedList<CVerein>& clubs, const CExSpieler& record) {
    CVerein* club = ClubByNumber(clubs, record.LetzterVerein());
    if (!club) return false;
    auto& list = club->SpielerListe();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) {
        return p && p->Nachname() == record.Nachname() && p->Vorname() == record.Vorname();
    });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Starts from the whole squad and, for each fetched record pointing at this country and club
// number, drops one name match. A club of 18 with two such records, both matching, yields 16.
std::vector<const CSpieler*> StayingPlayers(const CVerein& club, int land,
                                            const OwnedList<CExSpieler>& fetched) {
    std::vector<const CSpieler*> out;
    for (const auto& p : club.SpielerListe()) out.push_back(p.get());
    for (const auto& r : fetched) {
        if (NationNr(r->LetzterVereinNation()) != land || r->LetzterVerein() != club.VereinsNummer())
            continue;
        const auto it = std::find_if(out.begin(), out.end(), [&](const CSpieler* p) {
            return p->Nachname() == r->Nachname() && p->Vorname() == r->Vorname();
        });
        if (it != out.end()) out.erase(it);
    }
    return out;
}

// The best-position value is cleared when a best-player mask is set and the main position differs
// from it; a BesterSpieler value of 1..16 is cleared when that ability is 0 or below.
void CorrectBest(CSpieler& p) {
    if (p.BesterSpielerMaske() != 0 && p.Hauptposition() != p.BesterHauptposition()) p.BesterHauptposition(0);
    const int n = p.BesterSpieler();
    if (n >= 1 && n <= 16 && p.Faehigkeit(n) <= 0) p.BesterSpieler(0);
}

// Given-away players are placed first, then fetched ones are removed; each change stores the
// club's actual list size in groessen.
void ApplyTransfers(SquadWorkingSet& set, OwnedList<CExSpieler>& abgegeben, OwnedList<CExSpieler>& geholt) {
    for (auto& r : abgegeben) {
        const int ziel = NationNr(r->LetzterVereinNation());
        OwnedList<CVerein>* clubs = ClubsOfCountry(set, ziel);
        if (clubs && GiveAwayInto(*clubs, *r)) {
            set.groessen.Set(ziel, r->LetzterVerein(),
                             int(ClubByNumber(*clubs, r->LetzterVerein())->SpielerListe().size()));
        } else {
            // A target that cannot take him (gone or full) leaves him among
            // the former players rather than losing him.
            set.exSpieler.insert(set.exSpieler.begin(), std::move(r));
        }
    }
    // The loop moved every record out, leaving null entries, so the list is cleared.
    abgegeben.clear();
    // A fetched record is kept in set.geholt even when its source club or the player could not be
    // found.
    for (auto& r : geholt) {
        const int quelle = NationNr(r->LetzterVereinNation());
        OwnedList<CVerein>* clubs = ClubsOfCountry(set, quelle);
        if (clubs && RemoveFetched(*clubs, *r))
            set.groessen.Set(quelle, r->LetzterVerein(),
                             int(ClubByNumber(*clubs, r->LetzterVerein())->SpielerListe().size()));
        set.geholt.push_back(std::move(r));
    }
    geholt.clear();
}

// Order matters: the squad and pool are replaced first, then pending staff swaps reach the partner
// clubs of this land, then transfers run, and the club's own staff and size are set last.
void SpielerEditorAnwenden(SquadWorkingSet& set, int land, CVerein& club, SquadEditorResult result) {
    club.SpielerListe(std::move(result.spieler));
    set.exSpieler = std::move(result.exSpieler);
    if (land >= 0 && size_t(land) < set.laender.size()) {
        set.laender[size_t(land)].trainer = std::move(result.freieTrainer);
        set.laender[size_t(land)].manager = std::move(result.freieManager);
    }
    for (const auto& [nr, t] : result.trainerTausch)
        if (CVerein* p = set.Verein(land, nr)) p->Trainer(t);
    for (const auto& [nr, m] : result.managerTausch)
        if (CVerein* p = set.Verein(land, nr)) p->Manager(m);

    ApplyTransfers(set, result.abgegeben, result.geholt);
    club.Trainer(result.trainer);
    club.Manager(result.manager);
    // Set after ApplyTransfers so the stored size is the list the club ends with.
    set.groessen.Set(land, club.VereinsNummer(), int(club.SpielerListe().size()));
}

// ---- list lines and sorting ----

std::string NationKuerzel(int n) {
    // Nation numbers outside 0..117 fall back to 0; a list too short for the number gives an empty
    // code.
    if (n < 0 || n > 117) n = 0;
    const auto& list = Daten().NationenListe;
    return size_t(n) < list.size() ? list[size_t(n)]->Kuerzel() : std::string();
}

// Tab-separated columns: position, name, strength, nation code and, optionally, the shirt number.
std::string SquadPlayerLine(const CSpieler& p, bool withNumber) {
    std::string line(PositionShortText(p.Hauptposition()));
    line += '\t';
    line += p.Nachname() + ", ";
    // The full first name is shown only while "surname, firstname" stays under 28 characters; a
    // 20-letter surname with an 8-letter first name totals 30, so only the initial and a dot
    // appear, or "-." when the first name is empty.
    if (p.Nachname().size() + 2 + p.Vorname().size() < 28) {
        line += p.Vorname();
    } else {
        line += p.Vorname().empty() ? '-' : p.Vorname()[0];
        line += '.';
    }
    line += '\t' + std::to_string(p.Staerke()) + '\t' + NationKuerzel(p.NationNumber()) + '\t';
    if (withNumber) line += std::to_string(p.RueckenNummer());
    return line;
}

// Staff lines fill the position column with "TRA" or "MA" and the strength column with competence.
std::string SquadStaffLine(LineKind kind, const std::string& nachname, const std::string& vorname, int kompetenz) {
    return std::string(kind == LineKind::Trainer ? "TRA" : "MA") + '\t' + nachname + ", " + vorname + '\t' +
           std::to_string(kompetenz);
}

// stable_sort is required: each later pass must keep the order of earlier passes among its ties.
void SortPass(OwnedList<CSpieler>& list, SquadSort key) {
    std::stable_sort(list.begin(), list.end(),
                     [key](const auto& a, const auto& b) { return SquadBefore(*a, *b, key); });
}

// The last pass becomes the primary key. Header 0 sorts by name, then strength, then position,
// leaving position first, strength second and name last. header must be 0..2, since it indexes
// kPasses directly.
void SortSquad(OwnedList<CSpieler>& list, SquadSort header) {
    static constexpr std::array<std::array<SquadSort, 3>, 3> kPasses = {{
        {SquadSort::Name, SquadSort::Staerke, SquadSort::Position},  // "Pos."
        {SquadSort::Position, SquadSort::Staerke, SquadSort::Name},  // "Spieler"
        {SquadSort::Name, SquadSort::Position, SquadSort::Staerke},  // "Stärke"
    }};
    for (SquadSort k : kPasses[size_t(header)]) SortPass(list, k);
}

// Each player is compared only with earlier ones and stops at the first clash, so three players
// sharing number 7 produce two lines.
std::string DuplicateNumberLines(const std::vector<const CSpieler*>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (list[j]->RueckenNummer() == list[i]->RueckenNummer()) {
                out += "Der Spieler " + SquadText(list[i]->Nachname()) + " " + SquadText(list[i]->Vorname()) +
                       " hat die gleiche R\xC3\xBC" "ckennummer wie " + SquadText(list[j]->Nachname()) + " " +
                       SquadText(list[j]->Vorname()) + "!\n";
                break;
            }
    return out;
}

// A player adds one for having the given nation and one more for the Fussballinlaender flag, so
// meeting both adds 2.
int HomePlayers(const std::vector<const CSpieler*>& list, int nation) {
    int n = 0;
    for (const CSpieler* p : list) {
        if (p->NationNumber() == nation) ++n;
        if (p->Fussballinlaender()) ++n;
    }
    return n;
}

namespace {
// A non-owning pointer view, so the overloads below can reuse the pointer-based checks.
std::vector<const CSpieler*> SquadView(const OwnedList<CSpieler>& list) {
    std::vector<const CSpieler*> out;
    for (const auto& p : list) out.push_back(p.get());
    return out;
}
}  // namespace

std::string DuplicateNumberLines(const OwnedList<CSpieler>& list) {
    return DuplicateNumberLines(SquadView(list));
}
int HomePlayers(const OwnedList<CSpieler>& list, int nation) {
    return HomePlayers(SquadView(list), nation);
}

// The home-player check applies only to land 0 and uses that land's nation number; duplicates and
// size limits are checked for every land.
KaderBefund PruefeKader(const OwnedList<CSpieler>& list, int land) {
    KaderBefund k;
    k.doppelteNummern = DuplicateNumberLines(list);
    k.zuKlein = int(list.size()) < kMinKader;
    k.zuGross = int(list.size()) > kMaxKader;
    k.zuWenigHeimspieler = land == 0 && HomePlayers(list, NationOfLand(land)) < kMinHeimspieler;
    return k;
}

// ---- the editor's rules ----

SquadEditorRules::SquadEditorRules(SquadWorkingSet& set, int land, CVerein& club) : mode_(1), land_(land), club_(&club) {
    for (const auto& p : club.SpielerListe()) own_.spieler.push_back(std::make_unique<CSpieler>(*p));
    for (const auto& p : set.exSpieler) own_.exSpieler.push_back(std::make_unique<CExSpieler>(*p));
    if (land >= 0 && size_t(land) < set.laender.size()) {
        for (const auto& t : set.laender[size_t(land)].trainer)
            own_.freieTrainer.push_back(std::make_unique<CTrainerUndCo>(*t));
        for (const auto& m : set.laender[size_t(land)].manager)
            own_.freieManager.push_back(std::make_unique<CManager>(*m));
        vereine_ = &set.laender[size_t(land)].vereine;
    }
    own_.trainer = club.Trainer();
    own_.manager = club.Manager();
    groessen_ = &set.groessen;
    set_ = &set;
    // Bind runs last: vereine_ is already set here, and only stays null when land is out of range.
    Bind();
}

// Mode 2 edits a copy of the other-players list, with private sizes and the current country from
// the app state.
SquadEditorRules::SquadEditorRules(const OwnedList<CSpieler>& others) : mode_(2), land_(App().AktuellesLand) {
    for (const auto& p : others) own_.spieler.push_back(std::make_unique<CSpieler>(*p));
    groessen_ = &ownSizes_;
    Bind();
}

// Bind runs first to set every pointer to a default, then the lists are aimed at the binding's
// shared ones; trainer_ and manager_ stay on own_, which StoreStaff copies to the club.
SquadEditorRules::SquadEditorRules(const Binding& b) : mode_(1), bound_(true), land_(b.land), club_(b.club) {
    Bind();
    spieler_ = &b.club->SpielerListe();
    exSpieler_ = b.exSpieler;
    geholt_ = b.geholt;
    abgegeben_ = b.abgegeben;
    freieTrainer_ = b.freieTrainer;
    freieManager_ = b.freieManager;
    vereine_ = b.vereine;
    groessen_ = b.groessen;
    set_ = b.set;
    own_.trainer = b.club->Trainer();
    own_.manager = b.club->Manager();
}

// Must run again whenever own_ is replaced (see TakeResult), since the pointers would otherwise
// aim at moved-from lists.
void SquadEditorRules::Bind() {
    spieler_ = &own_.spieler;
    exSpieler_ = &own_.exSpieler;
    geholt_ = &own_.geholt;
    abgegeben_ = &own_.abgegeben;
    freieTrainer_ = &own_.freieTrainer;
    freieManager_ = &own_.freieManager;
    trainer_ = &own_.trainer;
    manager_ = &own_.manager;
    // An empty list keeps vereine_ non-null, so callers can iterate it without checking.
    if (!vereine_) vereine_ = &noClubs_;
}

// Only bound editors write staff to the club at once; the others hand staff over through the
// result.
void SquadEditorRules::StoreStaff() {
    if (!bound_) return;
    club_->Trainer(*trainer_);
    club_->Manager(*manager_);
}

int SquadEditorRules::Nation() const { return NationOfLand(land_); }

// Own country uses vereine_ when it holds real clubs; else the working set decides; with no set,
// the global data is used.
const OwnedList<CVerein>* SquadEditorRules::ClubsFor(int land) const {
    if (land == land_ && vereine_ != &noClubs_) return vereine_;
    if (set_) return ClubsOfCountry(*set_, land);
    auto& laender = Daten().AlleLaender;
    return land >= 0 && size_t(land) < laender.size() ? &laender[size_t(land)]->VereinsListe() : nullptr;
}

std::vector<const CVerein*> SquadEditorRules::FetchClubs(int land) const {
    std::vector<const CVerein*> out;
    if (const OwnedList<CVerein>* clubs = ClubsFor(land))
        for (const auto& v : *clubs) out.push_back(v.get());
    return out;
}

// The players listed for fetching exclude those already fetched in this session.
std::vector<const CSpieler*> SquadEditorRules::FetchPlayers(int land, const CVerein& club) const {
    return StayingPlayers(club, land, *geholt_);
}

LineKind SquadEditorRules::Kind(size_t line) const {
    if (line < spieler_->size()) return LineKind::Spieler;
    return line == spieler_->size() ? LineKind::Trainer : LineKind::Manager;
}

std::string SquadEditorRules::Line(size_t line) const {
    switch (Kind(line)) {
    case LineKind::Spieler:
        // Shirt numbers appear only in club mode.
        return SquadPlayerLine(*(*spieler_)[line], mode_ == 1);
    case LineKind::Trainer:
        return SquadStaffLine(LineKind::Trainer, trainer_->Nachname(), trainer_->Vorname(), trainer_->Kompetenz());
    case LineKind::Manager:
        return SquadStaffLine(LineKind::Manager, manager_->Nachname(), manager_->Vorname(), manager_->Kompetenz());
    }
    return {};
}

// A line at or beyond LineCount gives just the mode prefix.
std::string SquadEditorRules::Title(size_t line) const {
    std::string t = mode_ == 1 ? "Verein - " + (club_ ? club_->Name() : std::string()) + "    " : "Sonstige Spieler - ";
    if (line >= LineCount()) return t;
    switch (Kind(line)) {
    case LineKind::Spieler:
        return t + "Spieler - " + (*spieler_)[line]->Vorname() + " " + (*spieler_)[line]->Nachname();
    case LineKind::Trainer:
        return t + "Trainer - " + trainer_->Vorname() + " " + trainer_->Nachname();
    case LineKind::Manager:
        return t + "Manager - " + manager_->Vorname() + " " + manager_->Nachname();
    }
    return t;
}

// Index is the shirt number 0..99; the first player holding a number keeps the slot, and numbers
// outside that range are left out.
ShirtNumberTable SquadEditorRules::Numbers() const {
    ShirtNumberTable table{};
    for (const auto& p : *spieler_)
        if (p->RueckenNummer() >= 0 && p->RueckenNummer() < 100 && !table[size_t(p->RueckenNummer())])
            table[size_t(p->RueckenNummer())] = p.get();
    return table;
}

// An empty squad gives 0.0 instead of dividing by zero.
double SquadEditorRules::AverageStrength() const {
    if (spieler_->empty()) return 0.0;
    double sum = 0;
    for (const auto& p : *spieler_) sum += p->Staerke();
    return sum / double(spieler_->size());
}

// Only club mode has a limit; a squad of kMaxKader or more refuses and shows the current count.
bool SquadEditorRules::RefuseFull() const {
    if (mode_ != 1 || int(spieler_->size()) < kMaxKader) return false;
    SquadWarn(FullMessage(spieler_->size()));
    return true;
}

// Players flagged kImNationalkader cannot be removed; the warning names them.
bool SquadEditorRules::RefuseNational(const CSpieler& p) const {
    if ((p.NationalSpieler() & CSpieler::kImNationalkader) == 0) return false;
    SquadWarn("Sie k\xC3\xB6nnen den Spieler " + SquadText(p.Vorname()) + " " + SquadText(p.Nachname()) +
              " nicht l\xC3\xB6schen, da er in der Nationalmannschaft spielt!\n");
    return true;
}

// Club mode gives the lowest free number from 1 upward, e.g. 3 when 1, 2 and 4 are taken; the
// search stops at 99, which is used even if taken. The second argument is ignored; the player is
// always appended and the new index returned.
std::optional<int> SquadEditorRules::Insert(std::unique_ptr<CSpieler> p, int) {
    if (mode_ == 1) {
        std::array<bool, 100> used{};
        for (const auto& s : *spieler_)
            if (s->RueckenNummer() >= 0 && s->RueckenNummer() < 100) used[size_t(s->RueckenNummer())] = true;
        int n = 1;
        while (n < 99 && used[size_t(n)]) ++n;
        p->RueckenNummer(n);
    }
    spieler_->push_back(std::move(p));
    return int(spieler_->size()) - 1;
}

std::optional<int> SquadEditorRules::Remove(size_t index) {
    spieler_->erase(spieler_->begin() + std::ptrdiff_t(index));
    if (spieler_->empty()) return LineCount() > 0 ? std::optional<int>(0) : std::optional<int>(-1);
    return int(std::min(index, spieler_->size() - 1));
}

// The full check comes before write(), and a false from write() aborts. Club mode gives the new
// player the club's nation; mode 2 copies the nation of the selected player when one is selected.
std::optional<int> SquadEditorRules::Neu(int line, const WritePage& write) {
    if (RefuseFull()) return std::nullopt;
    if (!write()) return std::nullopt;
    auto p = std::make_unique<CSpieler>();
    if (mode_ == 1) {
        p->Nationalitaet(Nation());
    } else if (line >= 0 && size_t(line) < spieler_->size()) {
        p->Nationalitaet((*spieler_)[size_t(line)]->NationNumber());
    }
    p->Nachname("");
    p->Vorname("");
    p->Kuenstlername("");
    p->Publikum(1);
    p->Verletzung(1);
    return Insert(std::move(p), line);
}

// Refuses an invalid line and a squad of fewer than two players, showing the caller's own message
// for the latter.
const CSpieler* SquadEditorRules::SpielerZumEntfernen(int line, const char* letzter) const {
    if (line < 0 || size_t(line) >= spieler_->size()) {
        SquadWarn(kKeinSpielerGewaehlt);
        return nullptr;
    }
    if (spieler_->size() < 2) {
        SquadWarn(letzter);
        return nullptr;
    }
    return (*spieler_)[size_t(line)].get();
}

// The question treats a player with either name as named, but only a player with both names is
// kept in the pool; any other is dropped for good.
std::optional<int> SquadEditorRules::LoeschenZuEhemaligen(int line, const WritePage& write) {
    if (!write()) return std::nullopt;
    const CSpieler* gewaehlt = SpielerZumEntfernen(line, kLetzterGeloescht);
    if (!gewaehlt || RefuseNational(*gewaehlt)) return std::nullopt;
    const CSpieler& p = *gewaehlt;
    const bool named = !p.Vorname().empty() || !p.Nachname().empty();
    const std::string q = named ? "Wollen Sie wirklich den Spieler\n" + SquadText(p.Vorname()) + " " + SquadText(p.Nachname()) + " l\xC3\xB6schen?"
                                : "Wollen Sie wirklich den Spieler\nohne Namen l\xC3\xB6schen?";
    if (!SquadAsk(q, MsgButtons::OkCancel)) return std::nullopt;
    if (!p.Vorname().empty() && !p.Nachname().empty()) {
        auto ex = std::make_unique<CExSpieler>();
        // The record is placed at the front of the pool, carrying the club's nation and number, or
        // 0 without a club.
        ex->CopyDataFrom(p, Nation(), club_ ? club_->VereinsNummer() : 0);
        exSpieler_->insert(exSpieler_->begin(), std::move(ex));
    }
    return Remove(size_t(line));
}

// Unlike the pool deletion, no write() is done and nothing is kept.
std::optional<int> SquadEditorRules::EndgueltigLoeschen(int line) {
    const CSpieler* gewaehlt = SpielerZumEntfernen(line, kLetzterGeloescht);
    if (!gewaehlt || RefuseNational(*gewaehlt)) return std::nullopt;
    const CSpieler& p = *gewaehlt;
    const bool named = !p.Vorname().empty() || !p.Nachname().empty();
    const std::string q =
        named ? "Wollen Sie den Spieler " + SquadText(p.Vorname()) + " " + SquadText(p.Nachname()) +
                    " wirklich endg\xC3\xBCltig l\xC3\xB6schen? (Wenn sie die Daten gespeichert haben, kann diese Aktion "
                    "nicht mehr r\xC3\xBC" "ckg\xC3\xA4ngig gemacht werden!)"
              : "Wollen Sie wirklich den Spieler\nohne Namen l\xC3\xB6schen?";
    if (!SquadAsk(q, MsgButtons::OkCancel)) return std::nullopt;
    return Remove(size_t(line));
}

// The empty-pool check comes before write() so nothing is written when there is nothing to choose.
std::optional<int> SquadEditorRules::Ehemalige(int line, const WritePage& write,
                                               const std::function<std::optional<int>()>& choose) {
    if (RefuseFull()) return std::nullopt;
    if (exSpieler_->empty()) {
        SquadWarn("Es sind derzeit keine Spieler im Pool!");
        return std::nullopt;
    }
    if (!write()) return std::nullopt;
    const std::optional<int> i = choose();
    // An index outside the pool, or no choice, aborts without change.
    if (!i || *i < 0 || size_t(*i) >= exSpieler_->size()) return std::nullopt;
    auto p = std::make_unique<CSpieler>(static_cast<const CSpieler&>(*(*exSpieler_)[size_t(*i)]));
    exSpieler_->erase(exSpieler_->begin() + *i);
    // Only the CSpieler part is kept; in club mode Insert replaces the shirt number.
    return Insert(std::move(p), line);
}

// The last player cannot leave, and write() runs only after a valid selection.
std::optional<int> SquadEditorRules::Wechsel(int line, const WritePage& write,
                                             const std::function<std::optional<std::pair<int, int>>()>& choose) {
    const CSpieler* gewaehlt = SpielerZumEntfernen(line, "Der letzte Spieler kann nicht mehr wechseln!");
    if (!gewaehlt || !write()) return std::nullopt;
    const auto target = choose();
    if (!target) return std::nullopt;
    const CSpieler& p = *gewaehlt;
    if (!SquadAsk("Soll der Spieler " + SquadText(p.Vorname()) + " " + SquadText(p.Nachname()) + "\nwirklich wechseln?",
                  MsgButtons::OkCancel))
        return std::nullopt;
    auto r = std::make_unique<CExSpieler>();
    // The record carries the chosen target's nation and club number, which ApplyTransfers later
    // uses to place him.
    r->CopyDataFrom(p, NationOfLand(target->first), target->second);
    abgegeben_->insert(abgegeben_->begin(), std::move(r));
    // The target's size is raised now so later full checks see him; Cancel lowers it again.
    groessen_->Raise(target->first, target->second);
    return Remove(size_t(line));
}

// A negative line is refused before write().
std::optional<int> SquadEditorRules::Holen(int line, const WritePage& write,
                                           const std::function<std::unique_ptr<CExSpieler>()>& choose) {
    if (RefuseFull()) return std::nullopt;
    if (line < 0 || !write()) return std::nullopt;
    std::unique_ptr<CExSpieler> r = choose();
    if (!r) return std::nullopt;
    // The source club as the working lists hold it must still have him and
    // keep 16 players.
    const int quelle = NationNr(r->LetzterVereinNation());
    const OwnedList<CVerein>* clubs = ClubsFor(quelle);
    const CVerein* source = clubs ? ClubByNumber(*clubs, r->LetzterVerein()) : nullptr;
    const auto staying = source ? FetchPlayers(quelle, *source) : std::vector<const CSpieler*>{};
    if (std::none_of(staying.begin(), staying.end(), [&](const CSpieler* p) {
            return p->Nachname() == r->Nachname() && p->Vorname() == r->Vorname();
        })) {
        SquadWarn("Dieser Spieler wurde bereits geholt!");
        return std::nullopt;
    }
    // FetchAllowed decides with the number still at the source club after earlier fetches are left
    // out.
    if (!FetchAllowed(int(staying.size()))) return std::nullopt;
    auto p = std::make_unique<CSpieler>(static_cast<const CSpieler&>(*r));
    // The record is kept so ApplyTransfers can remove him from the source club.
    geholt_->push_back(std::move(r));
    return Insert(std::move(p), line);
}

// The player takes the place of the trainer or manager: names, birth date and age are copied, and
// strength becomes competence. He leaves the squad without entering the pool; a bound editor
// stores the staff at once.
bool SquadEditorRules::SpielerErsetzt(int line, LineKind staff) {
    const CSpieler* gewaehlt = SpielerZumEntfernen(line, kLetzterGeloescht);
    if (!gewaehlt || RefuseNational(*gewaehlt)) return false;
    const CSpieler& p = *gewaehlt;
    const bool trainer = staff == LineKind::Trainer;
    const std::string q = std::string("Wollen Sie den ") + (trainer ? "Trainer" : "Manager") +
                          " des Vereins wirklich durch den Spieler " + SquadText(p.Vorname()) + " " + SquadText(p.Nachname()) +
                          " ersetzen?";
    if (!SquadAsk(q, MsgButtons::YesNo)) return false;
    auto uebernimm = [&p](auto& person) {
        person.Nachname(p.Nachname());
        person.Vorname(p.Vorname());
        person.GeburtsDatum(p.GeburtsDatum());
        person.Kompetenz(p.Staerke());
        person.Alter(p.StoredAlter());
    };
    if (trainer)
        uebernimm(*trainer_);
    else
        uebernimm(*manager_);
    spieler_->erase(spieler_->begin() + line);
    StoreStaff();
    return true;
}

// Replacement needs at least one free person of that kind.
bool SquadEditorRules::CanReplace(LineKind staff) const {
    return staff == LineKind::Trainer ? !freieTrainer_->empty() : !freieManager_->empty();
}

bool SquadEditorRules::Ersetzen(LineKind staff, const std::function<std::optional<int>()>& choose) {
    if (!CanReplace(staff)) return false;
    const std::optional<int> i = choose();
    if (!i || *i < 0) return false;
    if (staff == LineKind::Trainer) {
        if (size_t(*i) >= freieTrainer_->size()) return false;
        CTrainerUndCo& neu = *(*freieTrainer_)[size_t(*i)];
        if (!SquadAsk("Wollen Sie wirklich den Trainer dieses Vereins durch den Trainer " + SquadText(neu.Nachname()) + " " +
                          SquadText(neu.Vorname()) + " ersetzen?",
                      MsgButtons::YesNo))
            return false;
        // The swap puts the club's former trainer into the free list at the chosen slot, so nobody
        // is lost.
        std::swap(neu, *trainer_);
    } else {
        if (size_t(*i) >= freieManager_->size()) return false;
        CManager& neu = *(*freieManager_)[size_t(*i)];
        if (!SquadAsk("Wollen Sie wirklich den Manager dieses Vereins durch den Manager " + SquadText(neu.Nachname()) + " " +
                          SquadText(neu.Vorname()) + " ersetzen?",
                      MsgButtons::YesNo))
            return false;
        // Same exchange for managers: the old manager takes the chosen free slot.
        std::swap(neu, *manager_);
    }
    StoreStaff();
    return true;
}

// The partner must be a different club found in vereine_; pointer identity decides, not the club
// number.
bool SquadEditorRules::Tauschen(LineKind staff, const CVerein* partner) {
    if (!partner || partner == club_) return false;
    CVerein* other = nullptr;
    for (const auto& v : *vereine_)
        if (v.get() == partner) other = v.get();
    if (!other) return false;
    // Bound editors swap with the partner's working copy at once and store their own staff.
    if (bound_) {
        // Both clubs are working copies of the same editor: swap at once.
        if (staff == LineKind::Trainer) {
            const CTrainerUndCo mine = *trainer_;
            *trainer_ = other->Trainer();
            other->Trainer(mine);
        } else {
            const CManager mine = *manager_;
            *manager_ = other->Manager();
            other->Manager(mine);
        }
        StoreStaff();
        return true;
    }
    // Unbound editors leave the partner unchanged and queue the swap; SpielerEditorAnwenden
    // applies it later.
    if (staff == LineKind::Trainer)
        SwapPending(*trainer_, own_.trainerTausch, other->VereinsNummer(), other->Trainer());
    else
        SwapPending(*manager_, own_.managerTausch, other->VereinsNummer(), other->Manager());
    return true;
}

bool SquadEditorRules::Renumber(const WritePage& write) {
    if (!write()) return false;
    if (!SquadAsk("Wollen Sie wirklich die R\xC3\xBC" "ckennummern komplett neu vergeben? Auch vorhandene Spieler erhalten "
                  "dann evtl. eine neue R\xC3\xBC" "ckennummer!",
                  MsgButtons::YesNo))
        return false;
    // Every number is cleared before RueckenNrEinstellen runs on the list, so existing numbers are
    // not kept.
    for (auto& p : *spieler_) p->RueckenNummer(0);
    CVerein::RueckenNrEinstellen(*spieler_);
    return true;
}

// In mode 2 only the write() result counts. In club mode duplicate numbers are reported even when
// write() failed; the size and home-player checks follow only while all is still fine, and too
// large a squad is not checked here.
bool SquadEditorRules::Ok(const WritePage& write) {
    bool r = write();
    if (mode_ != 1) return r;
    const KaderBefund kader = PruefeKader(*spieler_, land_);
    if (!kader.doppelteNummern.empty()) {
        SquadWarn(kader.doppelteNummern);
        r = false;
    }
    if (r && kader.zuKlein) {
        SquadWarn(kKaderZuKlein);
        r = false;
    }
    if (r && kader.zuWenigHeimspieler) {
        SquadWarn(kKaderZuWenigHeimspieler);
        r = false;
    }
    if (!r) return false;
    // The best-player corrections run only after every check passed, over all four lists that hold
    // player data.
    for (auto& p : *spieler_) CorrectBest(*p);
    for (auto& p : *exSpieler_) CorrectBest(*p);
    for (auto& p : *abgegeben_) CorrectBest(*p);
    for (auto& p : *geholt_) CorrectBest(*p);
    return true;
}

// own_ is moved out and reset, and Bind aims the pointers at the fresh lists again.
SquadEditorResult SquadEditorRules::TakeResult() {
    SquadEditorResult r = std::move(own_);
    own_ = SquadEditorResult{};
    Bind();
    return r;
}

// Mode 2 hands its list straight to the global data instead of going through a working set.
void SquadEditorRules::ApplyOthers() {
    Daten().SonstigeSpielerListe = std::move(own_.spieler);
    own_.spieler.clear();
}

// Undoes the Raise done by Wechsel for each pending transfer by setting the target's size one
// lower.
void SquadEditorRules::Cancel() {
    for (const auto& r : *abgegeben_) {
        const int ziel = NationNr(r->LetzterVereinNation());
        groessen_->Set(ziel, r->LetzterVerein(), groessen_->Size(ziel, r->LetzterVerein()) - 1);
    }
}

}  // namespace v3
