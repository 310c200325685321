/*
 * Lets the user pick one of a country's leagues and edit its fixture list matchday by matchday.
 * The chooser copies the country's leagues, matchday editors hand back edited copies through
 * Ersetzen, and Uebernehmen moves the copies into the data set. The editor works on its own copy
 * of one league. Fields and the list of clubs without an opponent hold indices into the country's
 * club list, while the fixture holds 1-based league positions. Zeigen rebuilds the shown state
 * from the fixture, and Zurueckschreiben stores it back. OK checks in turn for unfinished
 * matchdays, invalid matchdays and repeated matches.
 */
#include "editors/spielplan/rules/Spielplan.h"

#include <algorithm>
#include <cstdio>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Null when the index is out of range; the stored pointer itself may also be null.
const CLand* LandObjekt(int land) {
    const auto& laender = Daten().AlleLaender;
    return land >= 0 && size_t(land) < laender.size() ? laender[size_t(land)].get() : nullptr;
}

// Name of the club at a league position, for the repetition messages (UTF-8).
std::string NameAnPosition(const CLiga& liga, int position, const CLand* land) {
    // Positions are 1-based, so position - 1 indexes the league's club numbers.
    if (!land || position < 1 || position > liga.Size()) return "?";
    const CVerein* v = land->VereinMitNummer(liga.ClubNumber(position - 1));
    return v ? Cp1252ToUtf8(v->Name()) : "?";
}

}  // namespace

std::string SpielplanLigaLabel(int land, int liga) {
    static const char* const kLabels[] = {"1. Liga", "2. Liga", "RL Nord", "RL Nord-Ost", "RL West-SW", "RL Süd"};
    // Country 1 names its third and fourth leagues differently. From 2000, country 0's fourth
    // league (index 3) is "RL Süd" instead of "RL Nord-Ost". Any index past the table gives an
    // empty label.
    if (land == 1 && liga == 2) return "3. Liga";
    if (land == 1 && liga == 3) return "4. Liga";
    if (land == 0 && App().Saisonstartjahr > 1999 && liga == 3) return "RL Süd";
    if (liga < 0 || liga >= int(std::size(kLabels))) return std::string();
    return kLabels[liga];
}

// ---------------------------------------------------------------- league chooser

SpielplanAuswahl::SpielplanAuswahl(int land) : land_(land) {
    // Deep copies keep edits out of the data set until Uebernehmen. An unknown country leaves the
    // list empty.
    if (const CLand* l = LandObjekt(land))
        for (const auto& liga : l->Ligen()) ligen_.push_back(std::make_unique<CLiga>(*liga));
}

int SpielplanAuswahl::Anzahl() const {
    // The playable count comes from the app's table, clamped to the copies held; for example, a
    // table value of 6 with 4 copies gives 4.
    const int spielligen = land_ >= 0 && land_ < kLaenderSlots ? App().LigaAnzahl[size_t(land_)] : 0;
    return std::clamp(spielligen, 0, int(ligen_.size()));
}

void SpielplanAuswahl::Ersetzen(int i, const CLiga& ergebnis) {
    // An index outside the list is ignored.
    if (i >= 0 && size_t(i) < ligen_.size()) ligen_[size_t(i)] = std::make_unique<CLiga>(ergebnis);
}

void SpielplanAuswahl::Uebernehmen() {
    auto& laender = Daten().AlleLaender;
    if (land_ < 0 || size_t(land_) >= laender.size() || !laender[size_t(land_)]) return;
    // Replaces the country's whole league list; the chooser holds no leagues afterwards.
    laender[size_t(land_)]->Ligen() = std::move(ligen_);
    ligen_.clear();
}

// ---------------------------------------------------------------- matchday editor

SpielplanEditor::SpielplanEditor(int land, int ligaIndex, const CLiga& liga)
    : land_(land), ligaIndex_(ligaIndex), liga_(liga), landObjekt_(LandObjekt(land)) {
    Zeigen(0);
}

std::string SpielplanEditor::Titel() const {
    std::string titel = "Spielplan  " + SpielplanLigaLabel(land_, ligaIndex_);
    if (land_ >= 0 && land_ < kLaenderSlots) titel += " - " + Cp1252ToUtf8(App().Laendername[size_t(land_)]);
    return titel;
}

// Capped at the editor's maximum.
int SpielplanEditor::Spieltage() const { return std::min(liga_.GetSpielTage(), kSpielplanMaxSpieltage); }

// Two fields per match: home at 2k, away at 2k+1.
int SpielplanEditor::Felder() const { return std::min(2 * liga_.GetBegegnungenProSpielTag(), kSpielplanMaxFelder); }

// Maps a club-list index to its 1-based league position by club number. Without a country, or when
// the club is not in the league, it falls back to index + 1.
int SpielplanEditor::Position(int verein) const {
    if (!landObjekt_ || verein < 0 || size_t(verein) >= landObjekt_->VereinsListe().size()) return verein + 1;
    const int nummer = landObjekt_->VereinsListe()[size_t(verein)]->VereinsNummer();
    for (int p = 0; p < liga_.Size(); ++p)
        if (liga_.ClubNumber(p) == nummer) return p + 1;
    return verein + 1;
}

// The reverse lookup; -1 when the position is outside 1..Size or no club in the country has that
// number.
int SpielplanEditor::VereinAn(int position) const {
    if (!landObjekt_ || position < 1 || position > liga_.Size()) return -1;
    const int nummer = liga_.ClubNumber(position - 1);
    const auto& vereine = landObjekt_->VereinsListe();
    for (size_t i = 0; i < vereine.size(); ++i)
        if (vereine[i]->VereinsNummer() == nummer) return int(i);
    return -1;
}

std::string SpielplanEditor::VereinName(int verein) const {
    if (!landObjekt_ || verein < 0 || size_t(verein) >= landObjekt_->VereinsListe().size()) return std::string();
    return landObjekt_->VereinsListe()[size_t(verein)]->Name();
}

std::string SpielplanEditor::FeldName(int slot) const { return VereinName(FeldVerein(slot)); }

int SpielplanEditor::FeldVerein(int slot) const {
    return slot >= 0 && size_t(slot) < felder_.size() ? felder_[size_t(slot)] : -1;
}

void SpielplanEditor::Zeigen(int spieltag) {
    spieltag_ = spieltag;
    // Every field starts empty (-1) and is then filled from the fixture.
    felder_.assign(size_t(Felder()), -1);
    ohneGegner_.clear();
    // A position outside the league, a club that is not in the country or a
    // club already shown in an earlier field leaves its field empty.
    for (int i = 0; i < Felder(); ++i) {
        const int verein = VereinAn(liga_.Fixture(spieltag, i));
        if (verein >= 0 && std::find(felder_.begin(), felder_.end(), verein) == felder_.end())
            felder_[size_t(i)] = verein;
    }
    // Every league club not placed in a field goes into the list once.
    for (int p = 1; p <= liga_.Size(); ++p) {
        const int verein = VereinAn(p);
        if (verein >= 0 && std::find(felder_.begin(), felder_.end(), verein) == felder_.end() &&
            std::find(ohneGegner_.begin(), ohneGegner_.end(), verein) == ohneGegner_.end())
            ohneGegner_.push_back(verein);
    }
}

// Empty fields leave their fixture entry untouched, so clearing a field alone does not change the
// stored matchday.
void SpielplanEditor::Zurueckschreiben() {
    for (int i = 0; i < Felder(); ++i)
        if (felder_[size_t(i)] >= 0) liga_.Fixture(spieltag_, i, Position(felder_[size_t(i)]));
}

// Only the shown state changes here; the fixture keeps the old position until a field is filled
// again.
void SpielplanEditor::SwapVerein(int slot) {
    if (slot < 0 || slot >= Felder() || felder_[size_t(slot)] < 0) return;
    ohneGegner_.push_back(felder_[size_t(slot)]);
    felder_[size_t(slot)] = -1;
}

void SpielplanEditor::OnSelchangeListe(int eintrag) {
    if (eintrag < 0 || size_t(eintrag) >= ohneGegner_.size()) return;
    // The chosen club fills the first empty field and is written into the fixture at once.
    const auto frei = std::find(felder_.begin(), felder_.end(), -1);
    if (frei == felder_.end()) return;
    *frei = ohneGegner_[size_t(eintrag)];
    ohneGegner_.erase(ohneGegner_.begin() + eintrag);
    liga_.Fixture(spieltag_, int(frei - felder_.begin()), Position(*frei));
}

void SpielplanEditor::OnLoeschen() {
    for (int i = 0; i < Felder(); ++i) SwapVerein(i);
}

// While any club lacks an opponent, the switch is refused. Because gewarnt_ toggles, the warning
// shows on the first, third, fifth refusal and so on.
bool SpielplanEditor::OnRadioSpieltag(int spieltag) {
    if (spieltag < 0 || spieltag >= Spieltage()) return false;
    if (!ohneGegner_.empty()) {
        if (!gewarnt_) App().ui->MessageBox(kPaarungenFestlegen, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        gewarnt_ = !gewarnt_;
        return false;
    }
    // The shown matchday is stored before the new one is loaded.
    Zurueckschreiben();
    Zeigen(spieltag);
    return true;
}

void SpielplanEditor::OnRueck() {
    // A league of n clubs has n - 1 first-half matchdays; with 18 clubs, days 0..16 are the first
    // half and 17..33 the second.
    const int haelfte = liga_.Size() - 1;
    const bool vorrunde = spieltag_ < haelfte;
    if (vorrunde && !ohneGegner_.empty()) {
        App().ui->MessageBox(kPaarungenFestlegen, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    if (App().ui->MessageBox("Wollen Sie wirklich eventuelle Änderungen der Rückrunde verwerfen?", "Achtung!",
                             MsgButtons::OkCancel, MsgIcon::Warning) != MsgResult::Ok)
        return;
    // From the first half, the shown matchday must be in the copy before it is mirrored. From the
    // second half, the shown day is reloaded afterwards to show the overwritten pairings.
    if (vorrunde) Zurueckschreiben();
    const int paarungen = liga_.GetBegegnungenProSpielTag();
    // Second-half day i + haelfte gets first-half day i's matches with home and away swapped,
    // stopping at kMaxSpieltage.
    for (int i = 0; i < haelfte && i + haelfte < kMaxSpieltage; ++i)
        for (int k = 0; k < paarungen; ++k) {
            liga_.Fixture(i + haelfte, 2 * k, liga_.Fixture(i, 2 * k + 1));
            liga_.Fixture(i + haelfte, 2 * k + 1, liga_.Fixture(i, 2 * k));
        }
    if (!vorrunde) Zeigen(spieltag_);
}

void SpielplanEditor::OnDefaultSpielplan() {
    if (App().ui->MessageBox(
            "Wollen Sie wirklich alle Änderungen verwerfen und den Standardspielplan für diese Liga laden?",
            "Achtung!", MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    liga_.CreateDefaultSpielplan();
    // A fresh default plan restarts the warning toggle.
    gewarnt_ = false;
    Zeigen(0);
}

int SpielplanEditor::UngueltigerSpieltag() const {
    const std::vector<int> falsch = UngueltigeSpieltage(liga_, Spieltage(), Felder(), landObjekt_);
    return falsch.empty() ? -1 : falsch.front();
}

// Lists every matchday with a field whose position is outside 1..n, used twice, or belongs to a
// club the country lacks. The first bad field ends that day's check. Without a country, every
// position counts as unknown.
std::vector<int> UngueltigeSpieltage(const CLiga& liga, int spieltage, int felder, const CLand* land) {
    std::vector<int> out;
    const int n = liga.Size();
    // Size n + 1 so 1-based positions index the vector directly.
    std::vector<bool> bekannt(size_t(n) + 1, false);  // positions whose club the country has
    for (int p = 1; p <= n && land; ++p)
        bekannt[size_t(p)] = land->VereinMitNummer(liga.ClubNumber(p - 1)) != nullptr;
    std::vector<bool> gesehen;
    for (int d = 0; d < spieltage; ++d) {
        gesehen.assign(size_t(n) + 1, false);
        for (int i = 0; i < felder; ++i) {
            const int p = liga.Fixture(d, i);
            if (p < 1 || p > n || gesehen[size_t(p)] || !bekannt[size_t(p)]) {
                out.push_back(d);
                break;
            }
            gesehen[size_t(p)] = true;
        }
    }
    return out;
}

bool SpielplanEditor::OnOK() {
    if (!ohneGegner_.empty()) {
        App().ui->MessageBox(kPaarungenFestlegen, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    Zurueckschreiben();
    // A matchday never shown may still hold what a damaged file gave it.
    if (const int falsch = UngueltigerSpieltag(); falsch >= 0) {
        // The bad matchday is loaded first; the anzeigen callback, if set, lets the view refresh
        // before the message.
        Zeigen(falsch);
        if (anzeigen) anzeigen();
        App().ui->MessageBox(kPaarungenFestlegen, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const Wiederholungen w = PruefeWiederholungen(liga_, Spieltage(), landObjekt_);
    if (w.zeilen.empty()) return true;
    // Up to kSpielplanMaxMeldungszeilen lines appear without asking; beyond that the user chooses,
    // and the lines then come in boxes of that many each.
    const bool zeigen =
        w.zeilen.size() <= size_t(kSpielplanMaxMeldungszeilen) ||
        App().ui->MessageBox("Es sind mehr ungültige Partien im Spielplan als auf einem Bildschirm angezeigt werden "
                             "könnten. Wollen Sie alle Partien anzeigen lassen? (Es können unter Umständen sehr viele "
                             "Meldungen sein!)",
                             "Achtung!", MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes;
    if (zeigen)
        for (size_t von = 0; von < w.zeilen.size(); von += kSpielplanMaxMeldungszeilen) {
            std::string text;
            for (size_t i = von; i < std::min(w.zeilen.size(), von + kSpielplanMaxMeldungszeilen); ++i)
                text += w.zeilen[i];
            App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        }
    // OK still fails; the editor jumps to the earliest matchday of a reported repeat.
    Zeigen(w.ersterSpieltag);
    return false;
}

// Reports each pair of matchdays that hold the same home/away match, in matchday order. For
// example, A-B on days 3, 10 and 20 gives the pairs 4/11, 4/21 and 11/21 (1-based).
Wiederholungen PruefeWiederholungen(const CLiga& liga, int spieltage, const CLand* land) {
    Wiederholungen w;
    const int paarungen = liga.GetBegegnungenProSpielTag();
    // Every match once, sorted by home, away, matchday and place: the later
    // matchdays with the same match stand right behind each match.
    struct Partie {
        int heim, gast, tag, k;
        auto operator<=>(const Partie&) const = default;
    };
    std::vector<Partie> partien;
    partien.reserve(size_t(std::max(spieltage, 0)) * size_t(std::max(paarungen, 0)));
    for (int a = 0; a < spieltage; ++a)
        for (int k = 0; k < paarungen; ++k)
            partien.push_back({liga.Fixture(a, 2 * k), liga.Fixture(a, 2 * k + 1), a, k});
    std::vector<Partie> sortiert = partien;
    std::sort(sortiert.begin(), sortiert.end());
    // In the order of the matchdays and matches, each later matchday that repeats the match.
    for (const Partie& p : partien) {
        // (heim, gast, tag + 1, 0) is the smallest key for the same match on a later day, so every
        // entry from here on with the same teams is a repeat.
        auto it = std::lower_bound(sortiert.begin(), sortiert.end(), Partie{p.heim, p.gast, p.tag + 1, 0});
        for (; it != sortiert.end() && it->heim == p.heim && it->gast == p.gast; ++it) {
            char zeile[512];
            std::snprintf(
                zeile, sizeof zeile,
                "Folgende Partie ist sowohl am %d. als auch am %d. Spieltag vorhanden: %s  -  %s!\n",
                p.tag + 1, it->tag + 1, NameAnPosition(liga, p.heim, land).c_str(),
                NameAnPosition(liga, p.gast, land).c_str());
            w.zeilen.emplace_back(zeile);
            // The earlier matchday of the first reported repeat.
            if (w.ersterSpieltag < 0) w.ersterSpieltag = p.tag;
        }
    }
    return w;
}

}  // namespace v3
