/*
 * Tracks the world's-best titles for 16 abilities and 10 main positions. The constructor fills one
 * slot array per title kind from the players' stored markers. The setters change only these slots
 * in memory and remember every player who loses a slot. Ok then writes the result back to the
 * players: it first clears the title of every remembered holder and then grants each slot's title.
 */
#include "editors/wettbewerb/rules/WeltBeste.h"

#include <algorithm>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/wettbewerb/rules/Wettbewerbe.h"
#include "platform/Text1252.h"
#include "records/ExSpieler.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/SpielerTexte.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Keeps each player at most once and ignores null, so a list can be fed both found holders and
// displaced slot contents without duplicates.
void Merke(std::vector<CSpieler*>& liste, CSpieler* p) {
    if (p && std::find(liste.begin(), liste.end(), p) == liste.end()) liste.push_back(p);
}

}  // namespace

// Countries whose BonusLand() is 1 are skipped. Former players are scanned after the club players,
// so when a former player carries the same marker as a club player, the former player overwrites
// the slot.
WeltBesteSpieler::WeltBesteSpieler() {
    auto pruefe = [this](CSpieler& p, const CVerein* v) {
        const int f = p.BesterSpieler();
        // A marker outside 1..16 (0, for example) leaves the slots alone. A player found with a
        // marker is remembered, so Ok clears that marker even if the slot later passes to someone
        // else.
        if (f >= 1 && f <= kFaehigkeiten) {
            faehigkeit_[size_t(f - 1)] = {&p, v};
            Merke(faehigkeitHalter_, &p);
        }
        const int pos = p.BesterHauptposition();
        if (pos >= 1 && pos <= kPositionen) {
            position_[size_t(pos - 1)] = {&p, v};
            Merke(positionHalter_, &p);
        }
    };
    for (const auto& land : Daten().AlleLaender) {
        if (!land || land->BonusLand() == 1) continue;
        for (const auto& v : land->VereinsListe())
            for (const auto& p : v->SpielerListe()) pruefe(*p, v.get());
    }
    for (const auto& p : Daten().ExSpielerListe)
        if (p) pruefe(*p, nullptr);
}

std::string WeltBesteName(const CSpieler& p) {
    // The list form is "Nachname, Vorname". The duplicate-title message in SetFaehigkeit uses
    // "Vorname Nachname".
    std::string name = p.Kuenstlername().empty() ? p.Nachname() + ", " + p.Vorname() : p.Kuenstlername();
    // Only the low seven bits of the nationality select the nation number. An unknown number
    // leaves the text ending in ", ".
    const CNation* n = NationByNumber(p.Nationalitaet() & 0x7F);
    return name + ", " + (n ? n->Kuerzel() : std::string());
}

namespace {

std::string VereinText(const Titelhalter& h) { return h.verein ? h.verein->Name() : "Ehemaliger Spieler"; }

}  // namespace

std::array<std::string, 2> WeltBesteSpieler::FaehigkeitText(int n) const {
    const Titelhalter& h = Faehigkeit(n);
    if (!h.spieler) return {kKeinSpieler, ""};
    return {WeltBesteName(*h.spieler), std::string(PositionShortText(h.spieler->Hauptposition())) + ", " + VereinText(h)};
}

std::array<std::string, 2> WeltBesteSpieler::PositionText(int n) const {
    const Titelhalter& h = Position(n);
    if (!h.spieler) return {kKeinSpieler, ""};
    return {WeltBesteName(*h.spieler), VereinText(h)};
}

bool WeltBesteSpieler::SetFaehigkeit(int n, Titelhalter h) {
    // The loop runs only for a real player, so clearing a slot (null) is never refused. Assigning
    // a player to the slot he already holds is allowed, because that slot is skipped.
    for (int andere = 1; h.spieler && andere <= kFaehigkeiten; ++andere) {
        if (andere == n || faehigkeit_[size_t(andere - 1)].spieler != h.spieler) continue;
        const CSpieler& p = *h.spieler;
        const std::string name =
            p.Kuenstlername().empty() ? p.Vorname() + " " + p.Nachname() : p.Kuenstlername();
        App().ui->MessageBox(
            Cp1252ToUtf8(name) + " ist schon der beste Spieler der Welt f\xC3\xBCr \"" +
                Cp1252ToUtf8(AbilityText(andere, false)) +
                "\". Ein Spieler kann nur f\xC3\xBCr eine F\xC3\xA4higkeit ausgezeichnet werden!",
            "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    // The displaced holder is remembered before being overwritten, so Ok strips his title. An
    // empty slot adds nothing.
    Merke(faehigkeitHalter_, faehigkeit_[size_t(n - 1)].spieler);
    faehigkeit_[size_t(n - 1)] = h;
    return true;
}

// Position titles are not checked for uniqueness. If one player is put in two position slots, the
// higher slot number wins in Ok.
void WeltBesteSpieler::SetPosition(int n, Titelhalter h) {
    Merke(positionHalter_, position_[size_t(n - 1)].spieler);
    position_[size_t(n - 1)] = h;
}

// All clearing happens before any granting. A player moved from ability 3 to ability 5 therefore
// ends with 5 only, and a holder kept in his slot is cleared and granted again.
void WeltBesteSpieler::Ok() {
    for (CSpieler* p : positionHalter_) p->BesterHauptposition(0);
    for (CSpieler* p : faehigkeitHalter_) p->BesterSpieler(0);
    for (int n = 1; n <= kFaehigkeiten; ++n)
        if (CSpieler* p = faehigkeit_[size_t(n - 1)].spieler) p->BesterSpieler(n);
    for (int n = 1; n <= kPositionen; ++n)
        if (CSpieler* p = position_[size_t(n - 1)].spieler) p->BesterHauptposition(n);
}

}  // namespace v3
