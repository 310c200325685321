/*
 * Loads the European club competition groups and the European or world championship groups from
 * the data set into working copies, checks them, and writes them back. Each editor's constructor
 * copies the data set's group records. The static and const helpers supply the countries, clubs
 * and nations offered, and their labels. Leave, Repetitions and Luecken build error texts. Ok
 * shows any errors in a single box through GruppenFehler, and writes the slots back only when
 * there are none, appending missing group records first. DataSetParticipants is the lookup the
 * group records use to check a participant against the current data set.
 */
#include "editors/wettbewerb/rules/Gruppen.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "editors/wettbewerb/rules/Wettbewerbe.h"
#include "records/ChampionsLeagueGruppe.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/TurnierGruppe.h"
#include "records/Verein.h"
#include "shell/CountryChooser.h"

namespace v3 {

int DataSetParticipants::NationCount() const { return int(Daten().NationenListe.size()); }
const CNation* DataSetParticipants::Nation(int nr) const { return NationByNumber(nr); }
int DataSetParticipants::ClubCount(int land) const {
    const auto& l = Daten().AlleLaender;
    // Returns 0 for an index outside AlleLaender or for an empty slot, so a bad country index
    // counts as a country without clubs.
    return land >= 0 && size_t(land) < l.size() && l[size_t(land)] ? int(l[size_t(land)]->VereinsListe().size()) : 0;
}

namespace {

const CLand* GruppenLand(int land) {
    const auto& l = Daten().AlleLaender;
    // Null for a negative or too large index; the slot itself may also be null, so every caller
    // checks the result.
    return land >= 0 && size_t(land) < l.size() ? l[size_t(land)].get() : nullptr;
}

// Maps a country index to its nation number through the app's table; an index outside the
// kLaenderSlots slots gives -1.
int GruppenNation(int land) { return land >= 0 && land < kLaenderSlots ? App().NationNummer[size_t(land)] : -1; }

void GruppenFehler(const std::string& text) {
    // Every check that fails in this file is reported through this modal box with a single OK
    // button.
    App().ui->MessageBox(text, "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
}

}  // namespace

// ---------------------------------------------------------------- European club competition

CLeagueGruppen::CLeagueGruppen() {
    const auto& liste = Daten().CLeagueListe;
    // Reads at most kGruppen records with kTeilnehmer entries each; a missing or null record
    // leaves the default participants (land -1, verein 0).
    for (size_t g = 0; g < liste.size() && g < size_t(kGruppen); ++g) {
        if (!liste[g]) continue;
        for (int i = 0; i < kTeilnehmer && i < liste[g]->GetCount(); ++i) {
            Teilnehmer& t = gruppen_[g][size_t(i)];
            // The stored nation number goes through NationNr; a negative result keeps verein at 0,
            // so Complete() is false for this participant.
            t.land = NationNr(liste[g]->NationNr(i));
            t.verein = t.land >= 0 ? liste[g]->TeamNr(i) : 0;
        }
    }
}

std::vector<int> CLeagueGruppen::Countries() {
    std::vector<int> out;
    const auto& laender = Daten().AlleLaender;
    for (size_t land = 0; land < laender.size(); ++land) {
        const CLand* l = laender[land].get();
        // A BonusLand() value of 1 excludes the country; a value of 2 still passes and is labelled
        // by CountryLine.
        if (!l || l->BonusLand() == 1) continue;
        const CNation* n = NationByNumber(GruppenNation(int(land)));
        // Countries whose nation number is unknown, or whose nation has a nonzero NationWertA, are
        // not offered.
        if (!n || n->NationWertA() != 0) continue;
        out.push_back(int(land));
    }
    return out;
}

std::string CLeagueGruppen::CountryLine(int land) {
    const CLand* l = GruppenLand(land);
    const std::string name = NationNameOf(GruppenNation(land));
    // Only BonusLand() == 2 gets the prefix; an unknown country still yields the bare nation name.
    return l && l->BonusLand() == 2 ? "Bonusland: " + name : name;
}

std::vector<int> CLeagueGruppen::Clubs(int land, int current) {
    std::vector<int> out;
    const CLand* l = GruppenLand(land);
    if (!l) return out;
    // Uses the first league's clubs in league order and keeps only numbers that resolve to a club
    // of this country; a country with no league, or with an empty first league, offers all its
    // clubs instead.
    if (!l->Ligen().empty() && l->Ligen()[0]->Size() > 0) {
        const CLiga& liga = *l->Ligen()[0];
        for (int i = 0; i < liga.Size(); ++i)
            if (l->VereinMitNummer(liga.ClubNumber(i))) out.push_back(liga.ClubNumber(i));
    } else {
        for (const auto& v : l->VereinsListe()) out.push_back(v->VereinsNummer());
    }
    // Appends the current selection when it is a real club of this country but not yet listed, so
    // a stored choice from outside the first league stays selectable; current 0 adds nothing.
    if (current > 0 && l->VereinMitNummer(current) && std::find(out.begin(), out.end(), current) == out.end())
        out.push_back(current);
    return out;
}

std::string CLeagueGruppen::ClubName(int land, int verein) {
    const CLand* l = GruppenLand(land);
    const CVerein* v = l ? l->VereinMitNummer(verein) : nullptr;
    // Empty for an unknown country or club number.
    return v ? v->Name() : std::string();
}

bool CLeagueGruppen::Leave(int gruppe) const {
    // Stops at the first incomplete participant, so only one message appears, with the participant
    // numbered from 1.
    for (int i = 0; i < kTeilnehmer; ++i)
        if (!At(gruppe)[size_t(i)].Complete()) {
            char text[96];
            std::snprintf(text, sizeof text, "Bitte w\xC3\xA4hlen Sie ein Land und einen Verein f\xC3\xBCr Teilnehmer %d aus!",
                          i + 1);
            GruppenFehler(text);
            return false;
        }
    return true;
}

std::string CLeagueGruppen::Repetitions() const {
    std::string out;
    // Treats all groups as one flat list: index a maps to group a / kTeilnehmer and slot a %
    // kTeilnehmer. For example, a = 13 is group 3, slot 1 (zero-based), printed as group 4,
    // participant 2.
    constexpr int kAlle = kGruppen * kTeilnehmer;
    for (int a = 0; a < kAlle; ++a)
        for (int b = a + 1; b < kAlle; ++b) {
            const Teilnehmer& x = gruppen_[size_t(a / kTeilnehmer)][size_t(a % kTeilnehmer)];
            const Teilnehmer& y = gruppen_[size_t(b / kTeilnehmer)][size_t(b % kTeilnehmer)];
            // Each unordered pair is checked once (b > a). Incomplete participants are never
            // reported, so two empty slots are not duplicates. Three equal entries give three
            // lines.
            if (!x.Complete() || !(x == y)) continue;
            char line[160];
            std::snprintf(line, sizeof line, "Der Teilnehmer %d in Gruppe %d ist schon in Gruppe %d als Teilnehmer %d vorhanden!\n",
                          a % kTeilnehmer + 1, a / kTeilnehmer + 1, b / kTeilnehmer + 1, b % kTeilnehmer + 1);
            out += line;
        }
    return out;
}

bool CLeagueGruppen::Ok(int shown) {
    // Only the shown group is checked for completeness; incomplete participants in other groups
    // pass and are skipped when writing.
    if (!Leave(shown)) return false;
    const std::string rep = Repetitions();
    if (!rep.empty()) {
        GruppenFehler(rep);
        return false;
    }
    auto& liste = Daten().CLeagueListe;
    while (liste.size() < size_t(kGruppen)) liste.push_back(std::make_unique<CChampionsLeagueGruppe>(int(liste.size())));
    const DataSetParticipants lookup;
    for (size_t g = 0; g < size_t(kGruppen); ++g)
        for (int i = 0; i < kTeilnehmer; ++i) {
            const Teilnehmer& t = gruppen_[g][size_t(i)];
            // Writes the country's nation number, not the country index the editor works with;
            // incomplete slots leave the record's entry as it was.
            if (t.Complete()) liste[g]->SetTeilnehmer(i, GruppenNation(t.land), t.verein, lookup);
        }
    return true;
}

// ---------------------------------------------------------------- championship groups

TurnierGruppen::TurnierGruppen(int mode) : mode_(mode == 1 ? 1 : 2) {
    // Any mode other than 1 becomes 2, so GroupCount is 4 or 8. Both arrays are sized, and filled
    // with zeros, before the records are read.
    gruppen_.resize(size_t(GroupCount()));
    teams_.resize(size_t(GroupCount()));
    const auto& liste = mode_ == 1 ? Daten().EMGruppenListe : Daten().WMGruppenListe;
    for (size_t g = 0; g < liste.size() && g < gruppen_.size(); ++g)
        for (int p = 0; liste[g] && p < kPositionen && p < liste[g]->GetCount(); ++p) {
            gruppen_[g][size_t(p)] = liste[g]->NationNr(p);
            teams_[g][size_t(p)] = liste[g]->TeamNr(p);
        }
}

std::vector<int> TurnierGruppen::Nations(int current) const {
    std::vector<int> out;
    auto offer = [&](int nr) {
        const CNation* n = NationByNumber(nr);
        // Skips unknown or non-positive numbers and, in mode 1, nations with a nonzero
        // NationWertA. Duplicates are dropped, so the list keeps first-seen order.
        if (!n || nr <= 0 || (mode_ == 1 && n->NationWertA() != 0)) return;
        if (std::find(out.begin(), out.end(), nr) == out.end()) out.push_back(nr);
    };
    for (int land = 0; land < kFesteLaender; ++land) offer(App().NationNummer[size_t(land)]);
    // Nations from kWeitereNationen are offered only when NationNr maps them to -1.
    for (int nr : kWeitereNationen)
        if (NationNr(nr) == -1) offer(nr);
    // The current nation is appended even if the filter above rejected it, as long as it exists,
    // so a stored choice stays visible.
    if (current > 0 && NationByNumber(current) && std::find(out.begin(), out.end(), current) == out.end())
        out.push_back(current);
    return out;
}

std::string TurnierGruppen::Repetitions() const {
    std::string out;
    const int alle = GroupCount() * kPositionen;
    for (int a = 0; a < alle; ++a)
        for (int b = a + 1; b < alle; ++b) {
            const int x = gruppen_[size_t(a / kPositionen)][size_t(a % kPositionen)];
            const int y = gruppen_[size_t(b / kPositionen)][size_t(b % kPositionen)];
            // Empty positions (<= 0) never count as repeats.
            if (x <= 0 || x != y) continue;
            out += "Die Nation " + NationNameOf(x) + " spielt sowohl auf Position " + std::to_string(a % kPositionen + 1) +
                   " in Gruppe " + std::to_string(a / kPositionen + 1) + " als auch auf Position " +
                   std::to_string(b % kPositionen + 1) + " in Gruppe " + std::to_string(b / kPositionen + 1) +
                   ". Jede Nation darf aber nur einmal am Wettbewerb teilnehmen!\n";
        }
    return out;
}

std::string TurnierGruppen::Luecken() const {
    std::string out;
    // Lists every empty position, not just the first; for example, group 2 with positions 1 and 3
    // empty gives two lines.
    for (int g = 0; g < GroupCount(); ++g)
        for (int p = 0; p < kPositionen; ++p)
            if (gruppen_[size_t(g)][size_t(p)] <= 0)
                out += "Bitte w\xC3\xA4hlen Sie eine Nation f\xC3\xBCr Position " + std::to_string(p + 1) +
                       " in Gruppe " + std::to_string(g + 1) + " aus!\n";
    return out;
}

int TurnierGruppen::ErsteLuecke() const {
    for (int g = 0; g < GroupCount(); ++g)
        for (int nation : gruppen_[size_t(g)])
            if (nation <= 0) return g;
    return -1;
}

bool TurnierGruppen::Ok() {
    // Missing positions come before repetitions in the single message, and nothing is written if
    // either text is non-empty.
    const std::string fehler = Luecken() + Repetitions();
    if (!fehler.empty()) {
        GruppenFehler(fehler);
        return false;
    }
    auto& liste = mode_ == 1 ? Daten().EMGruppenListe : Daten().WMGruppenListe;
    while (liste.size() < gruppen_.size())
        liste.push_back(std::make_unique<CTurnierGruppe>(kPositionen, int(liste.size())));
    const DataSetParticipants lookup;
    for (size_t g = 0; g < gruppen_.size(); ++g) {
        CTurnierGruppe& rec = *liste[g];
        // Grows a short record to kPositionen so that every position can be set; a longer record
        // keeps its size.
        if (rec.GetCount() < kPositionen) rec.Resize(kPositionen);
        for (int p = 0; p < kPositionen; ++p) {
            const int nation = gruppen_[g][size_t(p)];
            // The team number read from the data set is kept only while the record still holds the
            // same nation at this position; a changed nation gets team 0.
            const int team = rec.NationNr(p) == nation ? teams_[g][size_t(p)] : 0;
            // A refused participant stops this group's remaining positions, but the later groups
            // are still written and Ok still returns true.
            if (!rec.SetTeilnehmer(p, nation, team, lookup)) break;
        }
    }
    return true;
}

}  // namespace v3
