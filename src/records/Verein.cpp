/*
 * Implements the club record. A new club gets placeholder texts and random dates; copies are deep,
 * cloning the owned stadium and every player. Setters check values against the declared limits in
 * VereinFelder.h. Every change of the squad goes through ReplaceSquad, which reports null entries
 * before the old players are destroyed. SpeichernV3Localized writes the "VEREIN" section in a
 * fixed order, and LadenV3Localized must read it back in exactly that order, followed by the
 * players. Shirt numbers are handed out by preferred number per position and then by random
 * search.
 */
#include "records/Verein.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/AppState.h"
#include "platform/Text1252.h"
#include "records/RecordText.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"
#include "records/ValueRange.h"
#include "records/ValueReader.h"
#include "records/VereinFelder.h"

namespace v3 {

namespace {

// A random date in the given year, month and day drawn after the year.
CDatum DrawDate(int yearBase, int yearSpan) {
    // The three values are drawn one after another from the shared random source, so a fixed seed
    // repeats the same dates. Day 31 is drawn for every month.
    const int a = RandomBelow(yearSpan);
    const int m = RandomBelow(12) + 1;
    const int d = RandomBelow(31) + 1;
    CDatum date;
    date.Init(d, m, yearBase + a, 0, 0, 0);
    return date;
}

// Only what the file keeps of a date: day, month and year.
bool SameDay(const CDatum& a, const CDatum& b) {
    // Hours, minutes and seconds are left out, so a date loaded back from the file compares equal
    // to the one that was saved.
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Preferred shirt numbers of positions 1..10, tried in this order.
constexpr int kWunschNummern[10][3] = {
    {1, 21, 30}, {5, 22, 23}, {4, 6, 14}, {2, 13, 15}, {3, 12, 16},
    {8, 18, 25}, {7, 17, 24}, {19, 28, 29}, {10, 26, 20}, {9, 11, 27},
};
// The size of the used-number table in RueckenNrEinstellen, indexed directly by shirt number.
constexpr int kNummern = 100;  // shirt numbers 0..99

}  // namespace

// Each Platzhalter call uses up one running number, so a new club's five texts get increasing
// numbers in the order they are assigned here.
CVerein::CVerein(int vereinsNummer) : CV3Object("CVerein") {
    // Coach and manager have drawn their values as members already.
    const AppState& app = App();
    w_.name = Platzhalter("VE");
    w_.fanbezeichnung = Platzhalter("NA");
    w_.anfeuerung = Platzhalter("NA");
    // Only the low byte is kept, so 256 is stored as 0.
    w_.vereinsNummer = uint8_t(vereinsNummer);
    w_.landNr = uint8_t(app.AktuellesLand);
    // With RandomBelow(40), the president's year lies 70 to 31 years before the season start. For
    // a season start of 2000, that is 1930 to 1969.
    w_.praesidentDatum = DrawDate(app.Saisonstartjahr - 70, 40);
    w_.praesidentname = Platzhalter("NA");
    w_.praesidentVorname = Platzhalter("NA");
    // The founding year lies in 1801 to 1999.
    w_.gruendungsDatum = DrawDate(1801, 199);
}

// A deep copy. Null squad entries stay null at the same positions, so the copy has the same list
// size and order.
CVerein::CVerein(const CVerein& other) : CV3Object(other), w_(other.w_) {
    if (other.stadion_) stadion_ = std::make_unique<CStadion>(*other.stadion_);
    spielerListe_.reserve(other.spielerListe_.size());
    for (const auto& s : other.spielerListe_)
        spielerListe_.push_back(s ? std::make_unique<CSpieler>(*s) : nullptr);
}

// Self-assignment does nothing, because CopyDataFrom returns early when the other club is this
// one.
CVerein& CVerein::operator=(const CVerein& other) {
    CopyDataFrom(other);
    return *this;
}

// Handing over an empty squad destroys the players through ReplaceSquad. Any null entry is
// reported once more on the way.
CVerein::~CVerein() { ReplaceSquad({}); }

// Shows one message box for each null entry, and each box states the size of the list before the
// swap. Moving the new list in destroys the old players.
void CVerein::ReplaceSquad(Kader neu) {
    const size_t count = spielerListe_.size();
    for (const auto& s : spielerListe_) {
        if (s) continue;
        App().ui->MessageBox("Verein " + Cp1252ToUtf8(w_.name) + " Null Spieler. ListCount = " +
                                 std::to_string(count) + " !",
                             "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
    }
    spielerListe_ = std::move(neu);
}

void CVerein::CopyDataFrom(const CVerein& other) {
    if (&other == this) return;
    // Built completely before anything of this club changes.
    CVerein copy(other);
    // Copies the base part, which is the class name.
    CV3Object::operator=(copy);
    w_ = copy.w_;
    stadion_ = std::move(copy.stadion_);
    // Goes through ReplaceSquad, so null entries in the squad being dropped are reported before it
    // is destroyed.
    ReplaceSquad(std::move(copy.spielerListe_));
}

// Dates are compared by day, month and year only. The copies a and b are then given identical
// dates, so that Werte's own operator== decides all remaining fields. The stadium must be absent
// in both clubs or equal in both. The squads must match entry by entry, with a null entry equal
// only to a null entry.
bool CVerein::operator==(const CVerein& o) const {
    if (!SameDay(w_.praesidentDatum, o.w_.praesidentDatum) || !SameDay(w_.gruendungsDatum, o.w_.gruendungsDatum))
        return false;
    Werte a = w_, b = o.w_;
    a.praesidentDatum = b.praesidentDatum;
    a.gruendungsDatum = b.gruendungsDatum;
    if (!(a == b)) return false;
    if (bool(stadion_) != bool(o.stadion_) || (stadion_ && !(*stadion_ == *o.stadion_))) return false;
    return std::equal(spielerListe_.begin(), spielerListe_.end(), o.spielerListe_.begin(), o.spielerListe_.end(),
                      [](const auto& x, const auto& y) { return x && y ? *x == *y : !x && !y; });
}

// SetIn checks the text against the declared field (Name: 3 to 19 characters).
bool CVerein::Name(const std::string& text) { return SetIn(w_.name, text, vereinfeld::Name); }
bool CVerein::Fanbezeichnung(const std::string& text) {
    return SetIn(w_.fanbezeichnung, text, vereinfeld::Fanbezeichnung);
}
bool CVerein::Anfeuerung(const std::string& text) { return SetIn(w_.anfeuerung, text, vereinfeld::Anfeuerung); }
bool CVerein::Kuerzel(const std::string& text) { return SetIn(w_.kuerzel, text, vereinfeld::Kuerzel); }

// Of the text setters, only the two president setters record an error text with SetError when
// SetIn refuses the value.
bool CVerein::Praesidentname(const std::string& text) {
    if (SetIn(w_.praesidentname, text, vereinfeld::Praesidentname)) return true;
    SetError("Die Länge des Namens des Vereinspräsidenten ist nicht korrekt!");
    return false;
}

bool CVerein::PraesidentVorname(const std::string& text) {
    if (SetIn(w_.praesidentVorname, text, vereinfeld::PraesidentVorname)) return true;
    SetError("Die Länge des Vornamens des Vereinspräsidenten ist nicht korrekt!");
    return false;
}

bool CVerein::Artikel(int v) { return SetIn(w_.artikel, v, vereinfeld::Artikel); }
bool CVerein::SatzBau(int v) { return SetIn(w_.satzBau, v, vereinfeld::SatzBau); }

bool CVerein::Trainer(const CTrainerUndCo& record) {
    w_.trainer = record;
    return true;
}

bool CVerein::Manager(const CManager& record) {
    w_.manager = record;
    return true;
}

// Only set 0 or set 1 is accepted; the bonus club code uses 0 as home and 1 as away. A kit that is
// not Packable is refused, and the stored kit stays as it was.
bool CVerein::TrikotSatz(int set, const TRIKOTSATZ& kit) {
    if (!InRange(set, 0, 1) || !kit.Packable()) return false;
    w_.kits[size_t(set)] = kit;
    return true;
}

bool CVerein::Guthaben(int32_t v) { return SetIn(w_.guthaben, v, vereinfeld::Guthaben); }
bool CVerein::Fanaufkommen(int v) { return SetIn(w_.fanaufkommen, v, vereinfeld::Fanaufkommen); }
bool CVerein::FanArt(int v) { return SetIn(w_.fanArt, v, vereinfeld::FanArt); }
bool CVerein::FanFreundschaft(int v) { return SetIn(w_.fanFreundschaft, v, vereinfeld::FanFreundschaft); }
bool CVerein::ErzRivale(int v) { return SetIn(w_.erzRivale, v, vereinfeld::ErzRivale); }
bool CVerein::Vorstand(int v) { return SetIn(w_.vorstand, v, vereinfeld::Vorstand); }
bool CVerein::Pokalmannschaft(int v) { return SetIn(w_.pokalmannschaft, v, vereinfeld::Pokalmannschaft); }

// These setters accept any value and always return true. Liga and Mark keep only the low byte.
bool CVerein::Status(int32_t v) { return w_.status = v, true; }
bool CVerein::XKoord(int32_t v) { return w_.xKoord = v, true; }
bool CVerein::YKoord(int32_t v) { return w_.yKoord = v, true; }
bool CVerein::Liga(int v) { return w_.liga = uint8_t(v), true; }
bool CVerein::Staerke(float v) { return w_.staerke = v, true; }
bool CVerein::Mark(int v) { return w_.mark = uint8_t(v), true; }

bool CVerein::Reserviert5(int32_t v) { return w_.reserviert5 = v, true; }

// An index outside the block reads as 0. The setter below refuses such an index and returns false.
int32_t CVerein::ReserviertBlock(int i) const {
    return InRange(i, 0, kReserviertBlockAnzahl - 1) ? w_.reserviertBlock[size_t(i)] : 0;
}

bool CVerein::ReserviertBlock(int i, int32_t v) {
    if (!InRange(i, 0, kReserviertBlockAnzahl - 1)) return false;
    w_.reserviertBlock[size_t(i)] = v;
    return true;
}

bool CVerein::Opposition(int v) { return SetIn(w_.opposition, v, vereinfeld::Opposition); }

bool CVerein::Amateurabteilung(int n, int vereinsAnzahl) {
    // 0 removes the link; it is never taken for the club's own number, which
    // is 0 only for a club that has no number yet.
    if (n != 0 && n == w_.vereinsNummer) {
        SetError("Der Profiverein ist mit dem Amateurverein identisch!");
        return false;
    }
    // The range includes vereinsAnzahl itself, as InRange includes both ends.
    if (!InRange(n, 0, vereinsAnzahl)) {
        SetError("Falsches Argument. Entwicklungsabteilung kontakten.");
        return false;
    }
    w_.amateurabteilung = n;
    // Linking an amateur department clears the public-company flag. The AktienGesellschaft setter
    // and the rule AktienGesellschaftMitAmateuren keep the same condition.
    if (n != 0) w_.aktienGesellschaft = 0;
    return true;
}

// Unlike Amateurabteilung, this setter does not compare n with the club's own number.
bool CVerein::Profiabteilung(int n, int vereinsAnzahl) { return SetIn(w_.profiabteilung, n, 0, vereinsAnzahl); }

bool CVerein::FinanzKraft(int v) { return SetIn(w_.finanzKraft, v, vereinfeld::FinanzKraft); }
bool CVerein::MaxFanAufkommen(int v) { return SetIn(w_.maxFanAufkommen, v, vereinfeld::MaxFanAufkommen); }
bool CVerein::Hooligans(int v) { return SetIn(w_.hooligans, v, vereinfeld::Hooligans); }
bool CVerein::Medienstadt(int v) { return SetIn(w_.medienstadt, v, vereinfeld::Medienstadt); }

bool CVerein::ErzielteTore(int32_t v) { return SetIn(w_.erzielteTore, v, vereinfeld::ErzielteTore); }
bool CVerein::KassierteTore(int32_t v) { return SetIn(w_.kassierteTore, v, vereinfeld::KassierteTore); }
bool CVerein::Spiele(int32_t v) { return SetIn(w_.spiele, v, vereinfeld::Spiele); }
bool CVerein::Punkte(int32_t v) { return SetIn(w_.punkte, v, vereinfeld::Punkte); }

// Stored as given. GruendungsDatum below instead rebuilds the date from day, month and year with
// the time set to zero, and refuses it when Init returns a negative value.
bool CVerein::PraesidentDatum(const CDatum& date) {
    w_.praesidentDatum = date;
    return true;
}

bool CVerein::GruendungsDatum(const CDatum& date) {
    CDatum rebuilt;
    if (rebuilt.Init(date.day, date.month, date.year, 0, 0, 0) < 0) return false;
    w_.gruendungsDatum = rebuilt;
    return true;
}

// The flag can always be cleared. Setting it is refused while an amateur department is linked.
bool CVerein::AktienGesellschaft(int v) {
    if (v != 0 && w_.amateurabteilung != 0) return false;
    return SetIn(w_.aktienGesellschaft, v, vereinfeld::AktienGesellschaft);
}

bool CVerein::MeisterTitel(int v) { return SetIn(w_.meisterTitel, v, vereinfeld::MeisterTitel); }
bool CVerein::PokalSiege(int v) { return SetIn(w_.pokalSiege, v, vereinfeld::PokalSiege); }
bool CVerein::LigapokalSiege(int v) { return SetIn(w_.ligapokalSiege, v, vereinfeld::LigapokalSiege); }
bool CVerein::UEFASiege(int v) { return SetIn(w_.uefaSiege, v, vereinfeld::UEFASiege); }
bool CVerein::ChampionsLeagueSiege(int v) { return SetIn(w_.championsLeagueSiege, v, vereinfeld::ChampionsLeagueSiege); }
bool CVerein::WeltpokalSiege(int v) { return SetIn(w_.weltpokalSiege, v, vereinfeld::WeltpokalSiege); }

// Only the values 2 and 5 are accepted.
bool CVerein::RegionalLiga(int v) {
    if (v != 2 && v != 5) return false;
    w_.regionalLiga = v;
    return true;
}

bool CVerein::LandNr(int v) { return SetIn(w_.landNr, v, 0, 255); }
bool CVerein::VereinsNummer(int v) { return SetIn(w_.vereinsNummer, v, 0, 255); }

bool CVerein::Stadion(std::unique_ptr<CStadion> stadion) {
    stadion_ = std::move(stadion);
    return true;
}

bool CVerein::SpielerListe(Kader liste) {
    ReplaceSquad(std::move(liste));
    return true;
}

// Finds the lowest number from 1 that no player wears. Numbers outside 0..98 are not marked. If
// 1..98 are all taken, the result is 99.
int CVerein::SucheFreieRueckenNummer() const {
    std::array<bool, 99> used{};
    for (const auto& s : spielerListe_)
        if (s && InRange(s->RueckenNummer(), 0, 98)) used[size_t(s->RueckenNummer())] = true;
    int n = 1;
    while (n < 99 && used[size_t(n)]) ++n;
    return n;
}

// The players stay owned by liste; the span only borrows raw pointers to them.
void CVerein::RueckenNrEinstellen(Kader& liste) {
    std::vector<CSpieler*> spieler;
    spieler.reserve(liste.size());
    for (const auto& s : liste) spieler.push_back(s.get());
    RueckenNrEinstellen(std::span<CSpieler* const>(spieler));
}

void CVerein::RueckenNrEinstellen(std::span<CSpieler* const> liste) {
    // Reseeds the shared random source with the current time. This overwrites any earlier seed, so
    // the random starting points differ between runs.
    App().random->Seed(uint32_t(std::time(nullptr)));
    std::array<bool, kNummern> used{};

    // Numbers already worn stay with their first wearer in position order;
    // each position's group is then ordered strongest first.
    std::vector<CSpieler*> folge;
    // Only players whose main position is 1..10 enter folge. Anyone else keeps their number
    // untouched.
    for (int p = 1; p <= 10; ++p) {
        const size_t begin = folge.size();
        for (CSpieler* s : liste) {
            if (!s || s->Hauptposition() != p) continue;
            const int nr = s->RueckenNummer();
            // A number outside the table (possible only in a damaged file) counts as taken.
            if (nr != 0 && (!InRange(nr, 1, kNummern - 1) || used[size_t(nr)]))
                s->RueckenNummer(0);
            else if (nr != 0)
                used[size_t(nr)] = true;
            folge.push_back(s);
        }
        for (size_t i = begin; i < folge.size(); ++i)
            for (size_t j = i + 1; j < folge.size(); ++j)
                if (folge[i]->Staerke() < folge[j]->Staerke()) std::swap(folge[i], folge[j]);
    }

    // The preferred numbers of each position, from where the previous player stopped.
    int position = 0;
    // k is the next index into the position's three preferred numbers, and it is not reset between
    // players of one position. For example, with 22 already taken for position 2, the first
    // unnumbered player gets 5, the next skips 22 and gets 23. A third player finds k = 3 and is
    // left to the random pass.
    int k = 0;
    for (CSpieler* s : folge) {
        // folge is grouped by position, so k resets once per group.
        if (s->Hauptposition() != position) {
            position = s->Hauptposition();
            k = 0;
        }
        // A player who kept a number does not move k forward.
        if (s->RueckenNummer() != 0) continue;
        while (k < 3) {
            const int nr = kWunschNummern[position - 1][k++];
            if (used[size_t(nr)]) continue;
            s->RueckenNummer(nr);
            used[size_t(nr)] = true;
            break;
        }
    }

    // Everybody else: the first free number from a random start in 1..40,
    // going on from 1 after 99 (a squad of more than 99 keeps the rest at 0).
    for (CSpieler* s : folge) {
        if (s->RueckenNummer() != 0) continue;
        // A worked case: a start of 38 with 38 to 40 taken gives 41. After 99 the search wraps to
        // 1. At most 98 steps are taken, which covers every number from 1 to 99.
        int z = RandomBelow(40) + 1;
        int tried = 0;
        while (used[size_t(z)] && tried < kNummern - 1) {
            z = z == kNummern - 1 ? 1 : z + 1;
            ++tried;
        }
        // All of 1..99 are taken, so this player keeps 0.
        if (used[size_t(z)]) continue;
        s->RueckenNummer(z);
        used[size_t(z)] = true;
    }
}

// Saving changes the club in memory as well: the four texts are trimmed, and the company flag is
// cleared when an amateur department is linked.
bool CVerein::SpeichernV3Localized(CV3File& file, int sprache) {
    w_.name = TrimWhite(w_.name);
    w_.kuerzel = TrimWhite(w_.kuerzel);
    w_.anfeuerung = TrimWhite(w_.anfeuerung);
    w_.fanbezeichnung = TrimWhite(w_.fanbezeichnung);
    if (w_.amateurabteilung != 0) w_.aktienGesellschaft = 0;

    // Returns false only when the section cannot be opened. After that every value is still
    // attempted, and ok records whether any write failed.
    if (!file.NewSection("VEREIN")) return false;
    const int land = App().AktuellesLand;
    // Writes the nation number of the currently active country from App(), not the club's own
    // landNr. A country index outside the slots writes 0.
    bool ok = file.PutInt(InRange(land, 0, kLaenderSlots - 1) ? App().NationNummer[size_t(land)] : 0);
    ok = file.PutStr(w_.name) && ok;
    ok = file.PutStr(w_.kuerzel) && ok;
    ok = file.PutStr(w_.anfeuerung) && ok;
    ok = file.PutStr(w_.fanbezeichnung) && ok;
    ok = w_.trainer.SpeichernV3Localized(file, sprache) && ok;
    ok = w_.manager.SpeichernV3Localized(file, sprache) && ok;
    ok = WriteKit(file, w_.kits[0]) && ok;
    ok = WriteKit(file, w_.kits[1]) && ok;
    // The byte fields are widened to int for writing. LadenV3Localized reads them back with Byte
    // in this same position, so the order here and there must stay in step.
    for (int32_t v : {w_.guthaben, w_.artikel, int32_t(w_.fanaufkommen), int32_t(w_.fanArt),
                      int32_t(w_.fanFreundschaft), int32_t(w_.erzRivale), int32_t(w_.vorstand), w_.pokalmannschaft,
                      w_.satzBau, w_.status, w_.xKoord, w_.yKoord, w_.reserviert5, w_.opposition,
                      w_.amateurabteilung, w_.profiabteilung, w_.finanzKraft, w_.maxFanAufkommen, w_.hooligans,
                      int32_t(w_.medienstadt), w_.erzielteTore, w_.kassierteTore, w_.spiele, w_.punkte})
        ok = file.PutInt(v) && ok;
    ok = file.PutStr(w_.praesidentname) && ok;
    ok = file.PutStr(w_.praesidentVorname) && ok;
    ok = file.PutDatum(w_.praesidentDatum) && ok;
    for (int32_t v : {w_.aktienGesellschaft, w_.meisterTitel, w_.pokalSiege, w_.ligapokalSiege, w_.uefaSiege,
                      w_.championsLeagueSiege, w_.weltpokalSiege, w_.regionalLiga})
        ok = file.PutInt(v) && ok;
    ok = file.PutDatum(w_.gruendungsDatum) && ok;
    for (int32_t v : w_.reserviertBlock) ok = file.PutInt(v) && ok;

    // Empty list entries hold no player and are left out of count and file alike.
    const auto count = std::count_if(spielerListe_.begin(), spielerListe_.end(), [](const auto& s) { return s != nullptr; });
    // The count must equal the number of player sections that follow, so null entries are skipped
    // in both places.
    ok = file.PutInt(int(count)) && ok;
    for (const auto& s : spielerListe_)
        if (s) ok = s->SpeichernV3Localized(file, sprache) && ok;
    return file.EndSection(1) && ok;
}

// ValueReader leaves a field unchanged when its value cannot be read. Once the section is found,
// the method returns true even if values are missing.
bool CVerein::LadenV3Localized(CV3File& file, int sprache) {
    if (!file.FindSection("VEREIN")) return false;
    ValueReader r(file);
    // The value read here is discarded.
    int32_t nation = 0;  // the caller sets LandNr and VereinsNummer
    r.Int(nation);
    r.Str(w_.name);
    r.Str(w_.kuerzel);
    r.Str(w_.anfeuerung);
    r.Str(w_.fanbezeichnung);
    w_.trainer.LadenV3Localized(file, sprache);
    w_.manager.LadenV3Localized(file, sprache);
    ReadKit(file, w_.kits[0]);
    ReadKit(file, w_.kits[1]);
    RepairHoopedSocks(w_.kits[0]);
    RepairHoopedSocks(w_.kits[1]);
    r.Int(w_.guthaben);
    r.Int(w_.artikel);
    r.Byte(w_.fanaufkommen);
    r.Byte(w_.fanArt);
    r.Byte(w_.fanFreundschaft);
    r.Byte(w_.erzRivale);
    r.Byte(w_.vorstand);
    r.Int(w_.pokalmannschaft);
    r.Int(w_.satzBau);
    r.Int(w_.status);
    r.Int(w_.xKoord);
    r.Int(w_.yKoord);
    r.Int(w_.reserviert5);
    r.Int(w_.opposition);
    r.Int(w_.amateurabteilung);
    r.Int(w_.profiabteilung);
    r.Int(w_.finanzKraft);
    r.Int(w_.maxFanAufkommen);
    r.Int(w_.hooligans);
    r.Byte(w_.medienstadt);
    r.Int(w_.erzielteTore);
    r.Int(w_.kassierteTore);
    r.Int(w_.spiele);
    r.Int(w_.punkte);
    r.Str(w_.praesidentname);
    r.Str(w_.praesidentVorname);
    r.Datum(w_.praesidentDatum);
    r.Int(w_.aktienGesellschaft);
    // Cleared right after reading, so a file cannot load a public company that has an amateur
    // department.
    if (w_.amateurabteilung != 0) w_.aktienGesellschaft = 0;
    r.Int(w_.meisterTitel);
    r.Int(w_.pokalSiege);
    r.Int(w_.ligapokalSiege);
    r.Int(w_.uefaSiege);
    r.Int(w_.championsLeagueSiege);
    r.Int(w_.weltpokalSiege);
    r.Int(w_.regionalLiga);
    r.Datum(w_.gruendungsDatum);
    for (int32_t& v : w_.reserviertBlock) r.Int(v);

    int32_t count = 0;
    r.Int(count);
    Kader kader;
    // Too many players: the club ends up with an empty squad and no player section is read. A
    // count of zero or less also gives an empty squad.
    if (count > kMaxSpieler) {
        App().ui->MessageBox("Es sind zu viele Spieler im Verein!", "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
    } else {
        for (int32_t i = 0; i < count; ++i) {
            auto spieler = std::make_unique<CSpieler>();
            // A player whose section is missing ends the squad.
            if (!spieler->LadenV3Localized(file, sprache)) break;
            kader.push_back(std::move(spieler));
        }
    }
    // The previous squad is destroyed only now, after all players have been read.
    ReplaceSquad(std::move(kader));
    file.EndSection(1);
    return true;
}

}  // namespace v3
