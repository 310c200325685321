/*
 * Rules of the chant editors: the name tables, the country and club choices for the combo boxes,
 * the list of playable wave files, and CGesangListe, which edits owned copies of one chant list.
 * auswahl_ is an index into kopien_ or -1. Each operation that changes the selection or adds a
 * chant first calls Speichern to write the shown fields into the selected copy, and gives up when
 * that is refused. Uebernehmen finally moves the copies that have a text into the data set's list.
 */
#include "editors/fangesang/rules/FangesangRules.h"

#include <algorithm>
#include <system_error>

#include "base/AppState.h"
#include "base/Layout.h"
#include "editors/fangesang/rules/PlaySound.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/TrimWhite.h"
#include "records/Verein.h"

namespace v3 {

const char* const kGesangArten[FanChant::kArten] = {"Anfeuerung", "Jubel", "Spott", "gegen Gegner", "allgemein"};
const char* const kGesangHaeufigkeiten[FanChant::kHaeufigkeiten] = {"gering", "mittel", "hoch"};
const char* const kGesangPlatzhalter[7] = {
    "TRAINER = Name des Trainers",
    "XYZ = Vereinsk\xC3\xBCrzel der eigenen Mannschaft",
    "XYZ2 = Vereinsk\xC3\xBCrzel des Gegners",
    "BEZ = Bezeichnung der eigenen Fans",
    "BEZ2 = Bezeichnung der gegnerischen Fans",
    "ANF = Anfeuerungsruf des eigenen Team",
    "SPIELER = Name des Spielers",
};

namespace {

// The warning box every refusal of these rules uses.
void Achtung(const char* text) { App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning); }

// The country whose national team is `nation`, among those the chant editors offer.
const CLand* GesangLand(int32_t nation) {
    const int index = NationNr(nation);
    const auto& laender = Daten().AlleLaender;
    // A nation outside the country list gives null; VereinsAuswahl then offers "Alle" and, if
    // needed, the stored club only.
    if (index < 0 || std::size_t(index) >= laender.size()) return nullptr;
    return laender[std::size_t(index)].get();
}

// Orders file names as a sorted list box does: without regard to the case of A..Z.
bool VorNameOhneCase(const std::string& a, const std::string& b) {
    // Only A..Z are folded, and bytes compare unsigned, so code page 1252 letters above 127 sort
    // after all ASCII; e.g. "b.wav" comes after "A.wav" because "a" < "b".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return uint8_t(klein(x)) < uint8_t(klein(y));
    });
}

// A new chant of the chosen country, for all clubs and opponents ("Alle"; an
// own chant's record would otherwise start with club 0, which names none).
template <class T>
std::unique_ptr<T> NeuerGesang(int32_t nation) {
    auto c = std::make_unique<T>();
    c->Land(nation);
    c->Verein(-1);
    c->Gegner(-1);
    return c;
}

}  // namespace

std::vector<AuswahlEintrag> LandAuswahl(int32_t nation) {
    const AppState& s = App();
    std::vector<AuswahlEintrag> liste;
    for (int land = 0; land < kHauptlaender; ++land)
        liste.push_back({s.Laendername[std::size_t(land)], s.NationNummer[std::size_t(land)]});
    if (!s.Laendername[kBonusLandIndex].empty() && s.NationNummer[kBonusLandIndex] >= 0)
        liste.push_back({s.Laendername[kBonusLandIndex], s.NationNummer[kBonusLandIndex]});
    // Only the value is compared: a nation listed under any name counts as known.
    const bool bekannt = std::any_of(liste.begin(), liste.end(), [&](const auto& e) { return e.wert == nation; });
    if (!bekannt) {
        const auto& nationen = Daten().NationenListe;
        // E.g. nation 57 missing from the choices becomes "Nation 57", or the name of
        // NationenListe[57] when that record exists.
        std::string name = "Nation " + std::to_string(nation);
        if (nation >= 0 && std::size_t(nation) < nationen.size() && nationen[std::size_t(nation)])
            name = nationen[std::size_t(nation)]->Name();
        liste.push_back({name, nation});
    }
    return liste;
}

std::vector<AuswahlEintrag> VereinsAuswahl(int32_t nation, int32_t gewaehlt) {
    std::vector<AuswahlEintrag> liste{{"Alle", -1}};
    // -1 is already covered by the "Alle" entry.
    bool gefunden = gewaehlt == -1;
    if (const CLand* land = GesangLand(nation)) {
        // Club numbers run from 1 to the list size; a number with no club is skipped, so the
        // entries may have gaps.
        for (int n = 1; n <= int(land->VereinsListe().size()); ++n)
            if (const CVerein* v = land->VereinMitNummer(n)) {
                liste.push_back({v->Name(), n});
                gefunden = gefunden || n == gewaehlt;
            }
    }
    // E.g. a stored club 42 that the country lacks shows as "Verein Nr. 42" and keeps its value.
    if (!gefunden) liste.push_back({"Verein Nr. " + std::to_string(gewaehlt), gewaehlt});
    return liste;
}

std::filesystem::path WavePfad(const char* verzeichnis, const std::string& name) {
    // The folder and the file name are joined without a separator, so the stored folder must end
    // with one.
    return HostPath("." + std::string(verzeichnis) + name);
}

std::vector<std::string> SpielbareWaveDateien(const char* verzeichnis) {
    std::vector<std::string> namen;
    std::error_code ec;
    const std::filesystem::path ordner = HostPath("." + std::string(verzeichnis));
    // The error_code overloads keep a missing or unreadable folder from throwing: the list just
    // ends at the first error, possibly empty.
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string host = it->path().filename().string();
        // The extension is compared without regard to case; names shorter than four characters
        // cannot have it.
        if (host.size() < 4 || !SameIgnoringAsciiCase(host.substr(host.size() - 4), ".wav")) continue;
        const auto name = Utf8ToCp1252(host).text;
        if (!name) continue;
        // A nonzero result rejects the file; this listing passes false as the last argument, while
        // DateiHinzufuegen passes true.
        if (CPlaySound::TestWaveFormat(it->path(), kWaveBits, kWaveRate, kWaveKanaele, false) != 0) continue;
        namen.push_back(*name);
    }
    std::sort(namen.begin(), namen.end(), VorNameOhneCase);
    return namen;
}

template <class T>
CGesangListe<T>::CGesangListe(Liste<T>& original) : ziel_(original) {
    // Null records are not copied, so the copies can be fewer than the original; each copy is a
    // separate object that OK later moves into the list.
    for (const auto& c : original)
        if (c) kopien_.push_back(std::make_unique<T>(*c));
    auswahl_ = kopien_.empty() ? -1 : 0;
}

template <class T>
GesangEingabe CGesangListe<T>::Zeige(int i) const {
    const T& c = Kopie(i);
    GesangEingabe e;
    e.text = c.Text();
    e.nation = c.Land();
    e.verein = c.Verein();
    e.gegner = c.Gegner();
    e.art = c.Art();
    e.haeufigkeit = c.Haeufigkeit();
    // The two player boxes are derived from the kind, and both name fields get the same stored
    // name, so switching the kind in the editor keeps the name.
    e.spott = c.IsSpielerGesang() && c.Art() == ArtSpott;
    e.tor = c.IsSpielerGesang() && c.Art() == ArtJubel;
    e.spottName = e.torName = c.SpielerName();
    return e;
}

template <class T>
bool CGesangListe<T>::Speichern(const GesangEingabe& felder) {
    // Without a valid selection nothing is stored, and true lets the caller go on.
    if (auswahl_ < 0 || auswahl_ >= Anzahl()) return true;
    // The player box of another kind of chant is not there to tick.
    std::string spieler;
    const bool spott = felder.spott && SpottMoeglich(felder.art);
    // A box ticked for a kind that has no such box is ignored, which leaves spieler empty and
    // clears the stored name; e.g. kind Anfeuerung with "Spott" ticked stores no player.
    const bool tor = felder.tor && TorMoeglich(felder.art);
    if (spott || tor) {
        spieler = TrimWhite(spott ? felder.spottName : felder.torName);
        if (spieler.empty()) {
            Achtung(kBitteNamen);
            return false;
        }
    }
    // Checked on a copy, so a refused value leaves the chant as it was.
    T neu = Kopie(auswahl_);
    // Both setters report refusal; a failure on either keeps the stored chant untouched because
    // only the copy was changed.
    if (!neu.Text(felder.text) || !neu.SpielerName(spieler)) {
        App().ui->MessageBox(kKeinZeilenumbruch, "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    neu.Land(felder.nation);
    neu.Verein(felder.verein);
    neu.Gegner(felder.gegner);
    neu.Art(felder.art);
    neu.Haeufigkeit(felder.haeufigkeit);
    *kopien_[std::size_t(auswahl_)] = neu;
    return true;
}

template <class T>
bool CGesangListe<T>::Waehle(int i, const GesangEingabe& felder) {
    // Reselecting the current chant stores nothing.
    if (i == auswahl_) return true;
    if (!Speichern(felder)) return false;
    // An index outside the list clears the selection, after the old one was stored.
    auswahl_ = i >= 0 && i < Anzahl() ? i : -1;
    return true;
}

template <class T>
bool CGesangListe<T>::Neu(const GesangEingabe& felder) {
    if (!Speichern(felder)) return false;
    auto c = NeuerGesang<T>(felder.nation);
    kopien_.push_back(std::move(c));
    // The new chant is last, so its index is the new size minus one.
    auswahl_ = Anzahl() - 1;
    return true;
}

template <class T>
bool CGesangListe<T>::Duplizieren(const GesangEingabe& felder) {
    // Checked before storing, so nothing is written when there is nothing to copy.
    if (auswahl_ < 0) {
        Achtung(kBitteSelektieren);
        return false;
    }
    if (!Speichern(felder)) return false;
    kopien_.push_back(std::make_unique<T>(Kopie(auswahl_)));
    auswahl_ = Anzahl() - 1;
    return true;
}

template <class T>
bool CGesangListe<T>::Loeschen() {
    // The count check comes first: a single chant is refused even when selected.
    if (Anzahl() < 2) {
        Achtung(kLetzterFangesang);
        return false;
    }
    if (auswahl_ < 0) {
        Achtung(kBitteSelektieren);
        return false;
    }
    if (App().ui->MessageBox(kWirklichLoeschen, "Achtung!", MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok)
        return false;
    kopien_.erase(kopien_.begin() + auswahl_);
    // E.g. with five chants, deleting index 4 leaves four and moves the selection to 3; deleting
    // index 2 keeps it at 2.
    auswahl_ = std::min(auswahl_, Anzahl() - 1);
    return true;
}

template <class T>
bool CGesangListe<T>::DateiHinzufuegen(const std::string& name, const GesangEingabe& felder) {
    // An empty name is what GewaehlteDatei gives when no file is selected.
    if (name.empty()) {
        Achtung(kBitteDatei);
        return false;
    }
    // The file is tested before the fields are stored, so a rejected file changes nothing.
    if (CPlaySound::TestWaveFormat(WavePfad(kDirFanWaves, name), kWaveBits, kWaveRate, kWaveKanaele, true) != 0)
        return false;
    if (!Speichern(felder)) return false;
    auto c = NeuerGesang<T>(felder.nation);
    if (!c->Text(name)) return false;
    const auto nach = std::find_if(kopien_.begin(), kopien_.end(),
                                   [&](const auto& k) { return VorNameOhneCase(name, k->Text()); });
    // The index is taken before the insertion, which invalidates the iterator; it is the new
    // chant's place.
    auswahl_ = int(nach - kopien_.begin());
    kopien_.insert(nach, std::move(c));
    return true;
}

template <class T>
bool CGesangListe<T>::Uebernehmen(const GesangEingabe& felder) {
    if (!Speichern(felder)) return false;
    Liste<T> neu;
    for (auto& c : kopien_) {
        const std::string text = TrimWhite(c->Text());
        // Chants whose text is empty or white space only are dropped here.
        if (text.empty()) continue;
        c->Text(text);
        neu.push_back(std::move(c));
    }
    // Clears out the moved-from pointers: afterwards the editor holds no chants and no selection.
    kopien_.clear();
    auswahl_ = -1;
    ziel_ = std::move(neu);
    return true;
}

// The two instantiations the header declares extern.
template class CGesangListe<CFangesang>;
template class CGesangListe<CEigenerFangesang>;

}  // namespace v3
