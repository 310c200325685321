/*
 * Implements the editing rules behind the player pages and the single trainer/manager page. Each
 * rules object is filled from a record by Fill, which clamps values outside their range, lists the
 * affected fields in repaired_ and remembers the filled values. The setters apply the page's
 * coupling rules at once, and WriteBack stores into the record. A field flagged bad at Fill is
 * written only when its shown value differs from the filled one, which WriteField decides.
 * Messages go through App().ui, and ages and year ranges use App().Saisonstartjahr, so the app
 * state must be set up before Fill or any setter is called.
 */
#include "editors/spieler/rules/PlayerPages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/AppState.h"
#include "records/Manager.h"
#include "records/Spieler.h"
#include "records/TrainerUndCo.h"
#include "records/TrimWhite.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Caption for the name-length warnings of Daten 1; the other warnings pass nullptr and get
// kProgrammTitel.
constexpr const char* kPageCaption = "Achtung!";

// A null caption falls back to the program title.
void WarnOnPage(const std::string& text, const char* caption) {
    App().ui->MessageBox(text, caption ? caption : kProgrammTitel, MsgButtons::Ok, MsgIcon::Warning);
}

// Clamps v into the declared field's range; notes the field (by its label)
// when it had to.
int ClampShown(int v, const ZahlFeld& f, bool& bad, std::vector<std::string>& repaired) {
    // The flag comes from f.Erlaubt, not from the clamp, so the repaired list follows whatever
    // Erlaubt accepts.
    bad = !f.Erlaubt(v);
    if (bad) repaired.emplace_back(f.label);
    return std::clamp(v, f.lo, f.hi);
}
// For typed values: no flag or list, since user input is never reported as repaired.
int Clamp(int v, const ZahlFeld& f) { return std::clamp(v, f.lo, f.hi); }

// Counts bytes of the code-page text, so n is a byte limit.
std::string CutTo(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

int DaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must already be 1..12 to index kDays; NormaliseDate clamps it before calling here.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A field is written when the user changed it or when it was in range anyway.
bool WriteField(bool bad, int shown, int filled) { return !bad || shown != filled; }

}  // namespace

// A stored year earlier than the normal range lowers low and a later one raises high, so the
// spinner can still show the record's year.
YearRange PlayerYearRange(int startYear, int year) {
    return {std::min(startYear - spielerfeld::kJahreVorSaisonMax, year),
            std::max(startYear - spielerfeld::kJahreVorSaisonMin, year)};
}
YearRange StaffYearRange(int startYear, int year) {
    return {std::min(startYear - personalfeld::kJahreVorSaisonMax, year),
            std::max(startYear - personalfeld::kJahreVorSaisonMin, year)};
}

// Example: start 2024, born August 2000 gives |2000-2024| = 24, then 23 because August is after
// June. Because of abs, a birth year after the start year also yields a positive age.
int AgeFor(int startYear, int month, int year) {
    int a = std::abs(year - startYear);
    if (month > 6) --a;
    return a;
}

void NormaliseDate(int& day, int& month, int& year) {
    month = std::clamp(month, 1, 12);
    year = std::clamp(year, 1, 9999);
    day = std::clamp(day, 1, DaysInMonth(month, year));
}

// The step comes before the check, so `current` is looked at only on the 99th step, after all 98
// other numbers. Example: current 99 with direction +1 checks 1 first.
int NextFreeShirtNumber(const ShirtNumberTable& table, const void* self, int current, int direction) {
    const int step = direction < 0 ? -1 : 1;
    // A stored number outside 1..99, such as 0, starts the walk from the nearest end.
    int n = std::clamp(current, 1, 99);
    for (int i = 0; i < 99; ++i) {
        n += step;
        if (n > 99) n = 1;
        if (n < 1) n = 99;
        // A slot holding `self` counts as free, so the player's own number stays reachable.
        if (table[size_t(n)] == nullptr || table[size_t(n)] == self) return n;
    }
    return current;
}

std::string NameTooShortMessage(std::string_view field, std::string_view owner) {
    return "Der " + std::string(field) + " des " + std::string(owner) + "s ist zu kurz!";
}

// ---- Daten 1 ----

void PlayerData1Rules::Fill(const CSpieler& p) {
    // Fill resets the list, so Repaired() describes only the last record filled.
    repaired_.clear();
    // The shirt table identifies this player by this pointer; Fill must run before StepShirtNumber
    // for a player's own number to count as free.
    self_ = &p;
    // Names are shown as stored; only typed text is cut to the page's limits.
    nachname_ = filledNachname_ = p.Nachname();
    vorname_ = filledVorname_ = p.Vorname();
    kuenstlername_ = p.Kuenstlername();
    day_ = p.GeburtsDatum().day;
    month_ = p.GeburtsDatum().month;
    year_ = p.GeburtsDatum().year;
    // An impossible stored date is shown as the nearest valid one without being listed as
    // repaired.
    NormaliseDate(day_, month_, year_);
    alter_ = AgeFor(App().Saisonstartjahr, month_, year_);
    // Talent is clamped first so the sum limit below is checked against the shown talent.
    talent_ = ClampShown(p.Talent(), spielerfeld::Talent, badTalent_, repaired_);
    staerke_ = ClampShown(p.Staerke(), spielerfeld::Staerke, badStaerke_, repaired_);
    // On Fill strength gives way to talent; the field is added to the list only if the clamp had
    // not added it already.
    if (staerke_ + talent_ > spielerfeld::kMaxStaerkePlusTalent) {
        staerke_ = spielerfeld::kMaxStaerkePlusTalent - talent_;
        if (!badStaerke_) repaired_.emplace_back(spielerfeld::Staerke.label);
        badStaerke_ = true;
    }
    fuss_ = ClampShown(p.Fuss(), spielerfeld::Fuss, badFuss_, repaired_);
    bool badKonstanz = false;
    konstanz_ = ClampShown(p.Konstanz(), spielerfeld::Konstanz, badKonstanz, repaired_);
    // Konstanz has no setter, so this flag alone decides whether it is written back.
    badKonstanz_ = badKonstanz;
    nummer_ = ClampShown(p.RueckenNummer(), spielerfeld::RueckenNummerWahl, badNummer_, repaired_);
    // Filled values are taken after the sum cut, so a cut strength counts as unchanged until the
    // user edits it.
    filledStaerke_ = staerke_;
    filledTalent_ = talent_;
    filledFuss_ = fuss_;
    filledNummer_ = nummer_;
}

void PlayerData1Rules::SetNachname(const std::string& s) { nachname_ = CutTo(s, kMaxNachname); }
void PlayerData1Rules::SetVorname(const std::string& s) { vorname_ = CutTo(s, kMaxVorname); }
void PlayerData1Rules::SetKuenstlername(const std::string& s) { kuenstlername_ = CutTo(s, kMaxKuenstlername); }

// Works on the normalised copies, then recomputes the age from the stored fields.
void PlayerData1Rules::SetDate(int day, int month, int year) {
    NormaliseDate(day, month, year);
    day_ = day;
    month_ = month;
    year_ = year;
    alter_ = AgeFor(App().Saisonstartjahr, month_, year_);
}

void PlayerData1Rules::SetStaerke(int v) {
    staerke_ = Clamp(v, spielerfeld::Staerke);
    // Talent gives way when the new strength pushes the sum over the limit.
    if (staerke_ + talent_ > spielerfeld::kMaxStaerkePlusTalent) talent_ = spielerfeld::kMaxStaerkePlusTalent - staerke_;
}

void PlayerData1Rules::SetTalent(int v) {
    talent_ = Clamp(v, spielerfeld::Talent);
    if (staerke_ + talent_ > spielerfeld::kMaxStaerkePlusTalent) staerke_ = spielerfeld::kMaxStaerkePlusTalent - talent_;
}

void PlayerData1Rules::SetFuss(int v) { fuss_ = Clamp(v, spielerfeld::Fuss); }

void PlayerData1Rules::StepShirtNumber(int direction) {
    // Without a table the spinner wraps through 1..99 and ignores who holds a number: 1 stepped
    // down gives 99.
    if (context_.numbers) nummer_ = NextFreeShirtNumber(*context_.numbers, self_, nummer_, direction);
    else nummer_ = direction < 0 ? (nummer_ <= 1 ? 99 : nummer_ - 1) : (nummer_ >= 99 ? 1 : nummer_ + 1);
}

void PlayerData1Rules::SetRueckenNummer(int n) {
    // Only the range is enforced here; a number held by another player is refused in WriteBack.
    nummer_ = Clamp(n, spielerfeld::RueckenNummerWahl);
}

YearRange PlayerData1Rules::Years() const { return PlayerYearRange(App().Saisonstartjahr, year_); }

std::string PlayerData1Rules::AverageText() const {
    char buf[32];
    // Width 6 with three decimals: 12.3456 gives "12.346".
    std::snprintf(buf, sizeof buf, "%6.3f", context_.averageStrength);
    return buf;
}

// An emptied name never counts as a change.
bool PlayerData1Rules::NamesChanged() const {
    return !nachname_.empty() && !vorname_.empty() &&
           (nachname_ != filledNachname_ || vorname_ != filledVorname_);
}

// Steps run in a fixed order: names, foot, club strength, strength/talent, Konstanz, date and age,
// then the shirt number.
bool PlayerData1Rules::WriteBack(CSpieler& p) {
    bool ok = true;
    // The file keeps the names without outer blanks: so does the length check.
    nachname_ = TrimWhite(nachname_);
    vorname_ = TrimWhite(vorname_);
    kuenstlername_ = TrimWhite(kuenstlername_);
    p.Vorname(vorname_);
    p.Nachname(nachname_);
    // One byte or empty is too short. Nachname is checked first, so only one message appears, and
    // Kuenstlername is stored only when both names pass.
    if (nachname_.size() <= 1) {
        WarnOnPage(NameTooShortMessage("Nachname", "Spieler"), kPageCaption);
        ok = false;
    } else if (vorname_.size() <= 1) {
        WarnOnPage(NameTooShortMessage("Vorname", "Spieler"), kPageCaption);
        ok = false;
    } else {
        p.Kuenstlername(kuenstlername_);
    }
    if (WriteField(badFuss_, fuss_, filledFuss_)) p.Fuss(fuss_);
    // Runs whenever mode 1 has a club, independent of the name check.
    if (context_.shirtNumbers && context_.club) context_.club->Staerke(float(context_.averageStrength));
    // Strength and talent are coupled by the sum limit, so a change in either writes both.
    if (WriteField(badStaerke_, staerke_, filledStaerke_) || WriteField(badTalent_, talent_, filledTalent_)) {
        p.Staerke(staerke_);
        p.Talent(talent_);
    }
    if (!badKonstanz_) p.Konstanz(konstanz_);
    const CDatum& d = p.GeburtsDatum();
    // Date and age are stored only when the date differs from the record's.
    if (d.day != day_ || d.month != month_ || d.year != year_) {
        p.Alter(alter_);
        p.GeburtsDatum(day_, month_, year_);
    }
    // The shirt number is handled only after the names passed, in mode 1 with a table, and only
    // when the field may be written.
    if (ok && context_.shirtNumbers && context_.numbers && WriteField(badNummer_, nummer_, filledNummer_)) {
        auto& table = *context_.numbers;
        const void* holder = table[size_t(nummer_)];
        // Another holder refuses the number; the record's own slot counts as free.
        if (holder != nullptr && holder != &p) {
            WarnOnPage("Die R\xC3\xBC" "ckennummer dieses Spielers ist bereits vergeben. Bitte stellen Sie eine andere ein!",
                 nullptr);
            return false;
        }
        const int old = p.RueckenNummer();
        // The old slot is freed only if it lies in 0..99 and points to this player.
        if (old >= 0 && old < 100 && table[size_t(old)] == &p) table[size_t(old)] = nullptr;
        table[size_t(nummer_)] = &p;
        p.RueckenNummer(nummer_);
        // The refreshed filled value makes a repeated WriteBack see the number as unchanged.
        filledNummer_ = nummer_;
        badNummer_ = false;
    }
    // Refreshing the filled names makes NamesChanged false until the next edit; the early return
    // above skips this.
    if (ok) {
        filledNachname_ = nachname_;
        filledVorname_ = vorname_;
    }
    return ok;
}

// ---- Daten 2 ----

void PlayerData2Rules::Fill(const CSpieler& p, const std::vector<std::string>& nationNames) {
    // The copy is indexed by nation number for range checks and for Nationalitaet2.
    names_ = nationNames;
    repaired_.clear();
    const int count = int(names_.size());
    nation_ = p.NationNumber();
    // With an empty name list every stored nation is flagged bad and shown as 0.
    badNation_ = nation_ >= count;
    if (badNation_) {
        nation_ = 0;
        repaired_.emplace_back("Nationalit\xC3\xA4t");
    }
    inlaender_ = p.Fussballinlaender();
    nation2_ = p.Nationalitaet2();
    // -1 is accepted as a stored "none" and is shown as 0 without being flagged.
    badNation2_ = nation2_ < -1 || nation2_ >= count;
    if (badNation2_) repaired_.emplace_back("Zweite Nationalit\xC3\xA4t");
    if (nation2_ < 0 || nation2_ >= count) nation2_ = 0;
    national_ = ClampShown(p.NationalSpieler(), spielerfeld::NationalSpieler, badNational_, repaired_);
    kapitaen_ = p.Kapitaen() != 0;
    haut_ = ClampShown(p.Hautfarbe(), spielerfeld::Hautfarbe, badHaut_, repaired_);
    haar_ = ClampShown(p.Haarfarbe(), spielerfeld::Haarfarbe, badHaar_, repaired_);
    haarTyp_ = ClampShown(p.GetHaarTyp(), spielerfeld::HaarTyp, badHaarTyp_, repaired_);
    // Only the low four bits are shown, matching the bits 0..3 that SetBart accepts.
    bart_ = p.GetBart() & 0xF;
    filledNation_ = nation_;
    filledNation2_ = nation2_;
    filledNational_ = national_;
    filledHaut_ = haut_;
    filledHaar_ = haar_;
    filledHaarTyp_ = haarTyp_;
}

void PlayerData2Rules::SetNation(int n) {
    // Ignored while bit 2 of the national value is set.
    if (NationLocked()) return;
    if (n >= 0 && n < int(names_.size())) nation_ = n;
}
void PlayerData2Rules::SetNation2(int n) {
    if (n >= 0 && n < int(names_.size())) nation2_ = n;
}
// Bit 0 only; the other bits are kept. Example: 2 switched on gives 3.
void PlayerData2Rules::SetNationalspieler(bool on) { national_ = on ? (national_ | 1) : (national_ & ~1); }
void PlayerData2Rules::SetZurueckgetreten(bool on) {
    if (NationLocked()) return;
    national_ = on ? ((national_ | 2) & ~4) : (national_ & ~2);
}
void PlayerData2Rules::SetHautfarbe(int v) { haut_ = Clamp(v, spielerfeld::Hautfarbe); }
void PlayerData2Rules::SetHaarfarbe(int v) { haar_ = Clamp(v, spielerfeld::Haarfarbe); }
void PlayerData2Rules::SetHaarTyp(int v) {
    // Ignored while HairTypeEnabled is false.
    if (HairTypeEnabled()) haarTyp_ = Clamp(v, spielerfeld::HaarTyp);
}
void PlayerData2Rules::SetBart(int bit, bool on) {
    if (bit < 0 || bit > 3) return;
    bart_ = on ? (bart_ | (1 << bit)) : (bart_ & ~(1 << bit));
}
bool PlayerData2Rules::HairTypeEnabled() const { return haar_ != 5; }

// Yields 0, 1, ..., size-1; with no names it still offers {0}.
std::vector<int> PlayerData2Rules::Nation2Offers() const {
    std::vector<int> offers{0};
    for (int i = 1; i < int(names_.size()); ++i) offers.push_back(i);
    return offers;
}

bool PlayerData2Rules::WriteBack(CSpieler& p) {
    bool ok = true;
    if (WriteField(badHaar_, haar_, filledHaar_)) p.Haarfarbe(haar_);
    if (WriteField(badHaut_, haut_, filledHaut_)) p.Hautfarbe(haut_);
    // 0 is exempt, so "Keine" twice is allowed; on the message the nations and Inlaender stay
    // unwritten while the later fields still are.
    if (nation2_ != 0 && nation2_ == nation_) {
        App().ui->MessageBox("Die zweite Nationalit\xC3\xA4t des Spielers darf nicht die gleiche wie die erste sein!",
                             kProgrammTitel, MsgButtons::Ok, MsgIcon::Warning);
        ok = false;
    } else {
        if (WriteField(badNation_, nation_, filledNation_)) p.NationNumber(nation_);
        p.Fussballinlaender(inlaender_);
        // "Keine" keeps a stored -1; any other choice is stored as chosen.
        const bool same = nation2_ == filledNation2_;
        // Example: stored -1, shown 0 and not changed, so the record keeps -1.
        if (!(same && (badNation2_ || p.Nationalitaet2() == -1))) p.Nationalitaet2(nation2_, names_);
    }
    if (WriteField(badNational_, national_, filledNational_)) p.NationalSpieler(national_);
    // Only a change of yes/no writes 1 or 0, so another nonzero stored value survives while the
    // box is untouched.
    if ((p.Kapitaen() != 0) != kapitaen_) p.Kapitaen(kapitaen_ ? 1 : 0);
    if (WriteField(badHaarTyp_, haarTyp_, filledHaarTyp_)) p.SetHaarTyp(haarTyp_);
    // Compared with the full stored value, so a stored beard with bits above 3 is rewritten as its
    // low four bits.
    if (bart_ != p.GetBart()) p.SetBart(bart_);
    return ok;
}

// ---- Positionen ----

void PlayerPositionsRules::Fill(const CSpieler& p) {
    repaired_.clear();
    haupt_ = p.Hauptposition();
    // Main positions are 1..10; a bad one is shown as 6.
    badHaupt_ = haupt_ < 1 || haupt_ > 10;
    if (badHaupt_) {
        haupt_ = 6;
        repaired_.emplace_back("Hauptposition");
    }
    neben_.clear();
    badNeben_ = false;
    // Zero means no secondary position; a value outside 2..10, equal to the main position or
    // repeated is dropped and flags the list.
    for (int v : {int(p.Nebenposition1()), int(p.Nebenposition2())}) {
        if (v == 0) continue;
        if (v < 2 || v > 10 || v == haupt_ || Neben(v)) badNeben_ = true;
        else neben_.push_back(v);
    }
    if (badNeben_) repaired_.emplace_back("Nebenposition");
    filledHaupt_ = haupt_;
    filledNeben_ = neben_;
}

bool PlayerPositionsRules::Neben(int p) const { return std::find(neben_.begin(), neben_.end(), p) != neben_.end(); }

void PlayerPositionsRules::SetHauptposition(int p) {
    if (p < 1 || p > 10) return;
    haupt_ = p;
    // A new main position is removed from the secondaries.
    std::erase(neben_, p);
}

void PlayerPositionsRules::ToggleNebenposition(int p) {
    if (p < 2 || p > 10 || p == haupt_) return;
    if (Neben(p)) {
        std::erase(neben_, p);
        return;
    }
    neben_.push_back(p);
    // At most two secondaries; a third drops the earliest: [3,5] plus 7 gives [5,7].
    if (neben_.size() > 2) neben_.erase(neben_.begin());
}

bool PlayerPositionsRules::WriteBack(CSpieler& p) {
    // Secondaries are written unless the list was repaired and left as filled.
    if (!badNeben_ || neben_ != filledNeben_) {
        p.Nebenposition1(neben_.size() > 0 ? neben_[0] : 0);
        p.Nebenposition2(neben_.size() > 1 ? neben_[1] : 0);
    }
    // A repaired main position left untouched keeps the record's value; the secondaries above are
    // already written.
    if (badHaupt_ && haupt_ == filledHaupt_) return true;
    const int old = p.Hauptposition();
    if (old != haupt_) {
        p.Hauptposition(haupt_);
        // Any change of main position resets this field to 0.
        p.BesterHauptposition(0);
        // Becoming keeper clears every property a keeper cannot have.
        if (haupt_ == 1) {
            // A keeper keeps only the properties a keeper can have.
            for (int n = 1; n <= kPropertyCount; ++n)
                if (!spielerfeld::TorwartEigenschaft(n)) p.Eigenschaft(n, 0);
        }
        // Leaving the keeper position clears all 16 abilities.
        if (old == 1)
            for (int n = 1; n <= 16; ++n) p.Faehigkeit(n, 0);
    }
    filledHaupt_ = haupt_;
    badHaupt_ = false;
    return true;
}

// ---- Fähigkeiten ----

void PlayerAbilitiesRules::Fill(const CSpieler& p) {
    repaired_.clear();
    // keeper_ decides Count(): 9 abilities for a keeper, 16 otherwise.
    keeper_ = p.Hauptposition() == 1;
    value_.fill(0);
    order_.clear();
    changed_ = bad_ = false;
    // value_ is indexed 1..16; slot 0 stays unused.
    for (int n = 1; n <= 16; ++n) {
        const int v = p.Faehigkeit(n);
        if (v == 0) continue;
        // Abilities beyond the shown column or beyond kMaxMarked are dropped and flag the list.
        if (n > Count() || int(order_.size()) >= kMaxMarked) {
            bad_ = true;
            continue;
        }
        value_[size_t(n)] = v;
        order_.push_back(n);
    }
    if (bad_) repaired_.emplace_back("F\xC3\xA4higkeiten");
}

// Numbers outside 1..16 read as 0.
int PlayerAbilitiesRules::Value(int n) const { return n >= 1 && n <= 16 ? value_[size_t(n)] : 0; }

void PlayerAbilitiesRules::Toggle(int n, int v) {
    if (n < 1 || n > Count() || (v != 1 && v != -1)) return;
    changed_ = true;
    // Clicking the same box clears it; the other box of a marked ability only flips the value and
    // keeps its place in order_.
    if (value_[size_t(n)] == v) {
        value_[size_t(n)] = 0;
        std::erase(order_, n);
        return;
    }
    if (value_[size_t(n)] == 0) {
        order_.push_back(n);
        // order_ is first in, first out: going over kMaxMarked clears the earliest mark.
        if (int(order_.size()) > kMaxMarked) {
            value_[size_t(order_.front())] = 0;
            order_.erase(order_.begin());
        }
    }
    value_[size_t(n)] = v;
}

bool PlayerAbilitiesRules::WriteBack(CSpieler& p) {
    // A repaired list the user never touched leaves the record's abilities as they are.
    if (bad_ && !changed_) return true;
    // All 16 are cleared first, so abilities beyond Count() end up 0.
    for (int n = 1; n <= 16; ++n) p.Faehigkeit(n, 0);
    for (int n = 1; n <= Count(); ++n) p.Faehigkeit(n, value_[size_t(n)]);
    bad_ = false;
    return true;
}

// ---- Eig. 1 ----

void PlayerTraitsRules::Fill(const CSpieler& p) {
    repaired_.clear();
    keeper_ = p.Hauptposition() == 1;
    // The raw masks are kept so WriteBack can tell whether Fill dropped anything.
    raw_ = {int(p.Eigenschaft()), int(p.Charakter())};
    for (int g = 0; g < 2; ++g) {
        order_[size_t(g)].clear();
        // Any bit outside 1..16 makes the mask bad.
        bool bad = (raw_[size_t(g)] & ~0x1FFFE) != 0;
        for (int n = 1; n <= 16; ++n) {
            if (!(raw_[size_t(g)] & (1 << n))) continue;
            if (order_[size_t(g)].size() >= size_t(kMaxPerGroup)) bad = true;
            else order_[size_t(g)].push_back(n);
        }
        if (bad) repaired_.emplace_back(g == 0 ? "Eigenschaften" : "Charakter");
        // The filled mask is the one after dropping, so it may differ from raw_.
        filled_[size_t(g)] = Mask(Group(g));
    }
}

bool PlayerTraitsRules::Checked(Group g, int n) const {
    const auto& o = order_[size_t(g)];
    return std::find(o.begin(), o.end(), n) != o.end();
}

bool PlayerTraitsRules::Enabled(Group g, int n) const {
    if (n < 1 || n > 16) return false;
    // Character traits are never restricted; properties are restricted only for keepers.
    if (g == Charakter || !keeper_) return true;
    return spielerfeld::TorwartEigenschaft(n);
}

int PlayerTraitsRules::Mask(Group g) const {
    int m = 0;
    // Trait n is bit n, matching the bits Fill reads.
    for (int n : order_[size_t(g)]) m |= 1 << n;
    return m;
}

void PlayerTraitsRules::Toggle(Group g, int n) {
    if (!Enabled(g, n)) return;
    auto& o = order_[size_t(g)];
    if (Checked(g, n)) {
        std::erase(o, n);
        return;
    }
    // Checking a trait unchecks any trait paired with it in that group's exclusion list.
    for (auto [a, b] : spielerfeld::kAusschliessendePaare[g]) {
        if (a == n) std::erase(o, b);
        if (b == n) std::erase(o, a);
    }
    o.push_back(n);
    // Going over kMaxPerGroup drops the earliest checked trait.
    if (o.size() > size_t(kMaxPerGroup)) o.erase(o.begin());
}

bool PlayerTraitsRules::WriteBack(CSpieler& p) {
    const int e = Mask(Eigenschaften), c = Mask(Charakter);
    // Written when the user changed the mask, or when it equals the raw value so nothing was
    // dropped; a repaired, untouched mask leaves the record alone.
    if (e != filled_[0] || raw_[0] == e) p.EigenschaftAll(e);
    if (c != filled_[1] || raw_[1] == c) p.CharakterAll(c);
    return true;
}

// ---- Eig. 2 ----

void PlayerHealthRules::Fill(const CSpieler& p) {
    repaired_.clear();
    // Shown and filled values are the clamped ones, so only a user's edit counts as a change.
    verletzung_ = filledVerletzung_ = ClampShown(p.Verletzung(), spielerfeld::Verletzung, badVerletzung_, repaired_);
    publikum_ = filledPublikum_ = ClampShown(p.Publikum(), spielerfeld::Publikum, badPublikum_, repaired_);
}
void PlayerHealthRules::SetVerletzung(int v) { verletzung_ = Clamp(v, spielerfeld::Verletzung); }
void PlayerHealthRules::SetPublikum(int v) { publikum_ = Clamp(v, spielerfeld::Publikum); }
bool PlayerHealthRules::WriteBack(CSpieler& p) {
    if (WriteField(badPublikum_, publikum_, filledPublikum_)) p.Publikum(publikum_);
    if (WriteField(badVerletzung_, verletzung_, filledVerletzung_)) p.Verletzung(verletzung_);
    return true;
}

// ---- Trainer / Manager ----

void StaffPageRules::Fill(const CTrainerUndCo& t) {
    repaired_.clear();
    nachname_ = t.Nachname();
    vorname_ = t.Vorname();
    // Goes through SetDate so the stored date is normalised and the age computed.
    SetDate(t.GeburtsDatum().day, t.GeburtsDatum().month, t.GeburtsDatum().year);
    kompetenz_ = filledKompetenz_ = ClampShown(t.Kompetenz(), personalfeld::Kompetenz, badKompetenz_, repaired_);
    ruf_ = filledRuf_ = ClampShown(t.Ruf(), personalfeld::Ruf, badRuf_, repaired_);
}

void StaffPageRules::Fill(const CManager& m) {
    repaired_.clear();
    nachname_ = m.Nachname();
    vorname_ = m.Vorname();
    SetDate(m.GeburtsDatum().day, m.GeburtsDatum().month, m.GeburtsDatum().year);
    kompetenz_ = filledKompetenz_ = ClampShown(m.Kompetenz(), personalfeld::Kompetenz, badKompetenz_, repaired_);
    // A manager has no reputation; the flag is cleared and WriteBack(CManager&) never writes it.
    ruf_ = filledRuf_ = 0;
    badRuf_ = false;
}

void StaffPageRules::SetNachname(const std::string& s) { nachname_ = CutTo(s, kMaxName); }
void StaffPageRules::SetVorname(const std::string& s) { vorname_ = CutTo(s, kMaxName); }
void StaffPageRules::SetDate(int day, int month, int year) {
    NormaliseDate(day, month, year);
    day_ = day;
    month_ = month;
    year_ = year;
    alter_ = AgeFor(App().Saisonstartjahr, month_, year_);
}
void StaffPageRules::SetKompetenz(int v) { kompetenz_ = Clamp(v, personalfeld::Kompetenz); }
void StaffPageRules::SetRuf(int v) { ruf_ = Clamp(v, personalfeld::Ruf); }
YearRange StaffPageRules::Years() const { return StaffYearRange(App().Saisonstartjahr, year_); }

// Names are trimmed before measuring, and the trimmed names are what gets stored.
bool StaffPageRules::CheckNames() {
    nachname_ = TrimWhite(nachname_);
    vorname_ = TrimWhite(vorname_);
    // One message covers both names.
    if (nachname_.size() < kMinName || vorname_.size() < kMinName) {
        WarnOnPage("Bitte in dieses Feld mindestens " + std::to_string(kMinName) + " Zeichen eingeben.", nullptr);
        return false;
    }
    return true;
}

bool StaffPageRules::WriteBack(CTrainerUndCo& t) {
    if (!CheckNames()) return false;
    t.Vorname(vorname_);
    t.Nachname(nachname_);
    if (WriteField(badKompetenz_, kompetenz_, filledKompetenz_)) t.Kompetenz(kompetenz_);
    if (WriteField(badRuf_, ruf_, filledRuf_)) t.Ruf(ruf_);
    // The stored date is copied and reinitialised with a zero time of day before being set.
    CDatum d = t.GeburtsDatum();
    if (d.day != day_ || d.month != month_ || d.year != year_) {
        t.Alter(alter_);
        d.Init(day_, month_, year_, 0, 0, 0);
        t.GeburtsDatum(d);
    }
    return true;
}

bool StaffPageRules::WriteBack(CManager& m) {
    if (!CheckNames()) return false;
    m.Nachname(nachname_);
    m.Vorname(vorname_);
    CDatum d = m.GeburtsDatum();
    // Date and age are written only when the date differs from the record's.
    if (d.day != day_ || d.month != month_ || d.year != year_) {
        d.Init(day_, month_, year_, 0, 0, 0);
        m.GeburtsDatum(d);
        m.Alter(alter_);
    }
    // Competence follows the same rule as for trainers: written unless repaired and unchanged.
    if (WriteField(badKompetenz_, kompetenz_, filledKompetenz_)) m.Kompetenz(kompetenz_);
    return true;
}

}  // namespace v3
