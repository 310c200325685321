/*
 * Implements the rules behind the competition editors. Each class copies its part of the data set
 * (Daten()) into public fields or a working list when it is constructed. Ok, Change or Apply then
 * checks the edits and writes them back. NameLengthOk is the shared length check, and it tells the
 * user about a failure itself. The championship and ranking classes keep indices into their
 * working lists, so those lists are built once and only appended to or re-sorted as a whole.
 */
#include "editors/wettbewerb/rules/Wettbewerbe.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "records/Kleinigkeiten.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/UEFA.h"

namespace v3 {

// The number is a plain index into NationenListe. Negative or too-large numbers give null, and so
// does an empty list slot.
const CNation* NationByNumber(int nr) {
    const auto& liste = Daten().NationenListe;
    if (nr < 0 || size_t(nr) >= liste.size()) return nullptr;
    return liste[size_t(nr)].get();
}

std::string NationNameOf(int nr) {
    const CNation* n = NationByNumber(nr);
    return n ? n->Name() : std::string();
}

// Lengths are byte counts of the stored text. For example, minLen 3 and "AB" show "mindestens 3
// Zeichen". The field label is wrapped in German quotation marks.
bool NameLengthOk(const std::string& text, int minLen, int maxLen, const std::string& feld) {
    const std::string anfang = "Bitte in das Feld \xE2\x80\x9E" + feld + "\xE2\x80\x9C ";
    if (text.size() < size_t(minLen))
        App().ui->MessageBox(anfang + "mindestens " + std::to_string(minLen) + " Zeichen eingeben.",
                             "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
    else if (text.size() > size_t(maxLen))
        App().ui->MessageBox(anfang +
                                 "h\xC3\xB6"
                                 "chstens " +
                                 std::to_string(maxLen) + " Zeichen eingeben.",
                             "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
    else
        return true;
    return false;
}

// ---------------------------------------------------------------- national competitions

NationaleWettbewerbe::NationaleWettbewerbe(int land) : land_(land) {
    const auto& laender = Daten().AlleLaender;
    // For an unknown country, zeilen and pokal stay empty.
    if (land < 0 || size_t(land) >= laender.size() || !laender[size_t(land)]) return;
    const CLand& l = *laender[size_t(land)];
    const int ligen = int(l.Ligen().size());
    // The row count is capped at kMaxZeilen because RowLabel has only four labels.
    const int rows = std::min(uebrigfeld::GenannteLigen(land, ligen), kMaxZeilen);
    for (int i = 0; i < rows; ++i) zeilen.push_back({l.Ligen()[size_t(i)]->Name(), l.Ligen()[size_t(i)]->Kuerzel()});
    pokal = l.PokalName();
}

const char* NationaleWettbewerbe::RowLabel(int row) {
    static constexpr const char* kLabels[kMaxZeilen] = {"Name der ersten Liga", "Name der zweiten Liga",
                                                        "Name der dritten Liga", "Name der vierten Liga"};
    // An out-of-range row gets an empty label instead of reading past the table.
    return row >= 0 && row < kMaxZeilen ? kLabels[row] : "";
}

bool NationaleWettbewerbe::Ok() {
    fehlerfeld_ = -1;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // "Name der ersten Liga" and "Kuerzel der ersten Liga".
        const std::string label = RowLabel(int(i));
        // substr(4) drops "Name" from the label, so "Name der ersten Liga" becomes "Kuerzel der
        // ersten Liga" for the short-name field. Example: if row 1's short name fails, the error
        // field is 3.
        if (!NameLengthOk(zeilen[i].name, kMinName, kMaxLigaName, label))
            fehlerfeld_ = int(2 * i);
        else if (!NameLengthOk(zeilen[i].kuerzel, kMinName, kMaxLigaName, "Kuerzel" + label.substr(4)))
            fehlerfeld_ = int(2 * i + 1);
        // The first failing field stops the check, so the user sees one message at a time and
        // nothing is stored.
        if (fehlerfeld_ >= 0) return false;
    }
    // The cup's field number follows the rows: with three rows it is 6.
    if (!NameLengthOk(pokal, kMinName, kMaxPokalName, "Name des Pokals")) {
        fehlerfeld_ = int(2 * zeilen.size());
        return false;
    }
    auto& laender = Daten().AlleLaender;
    // If the country vanished since opening, the checked names are kept only here, and the result
    // is still true.
    if (land_ < 0 || size_t(land_) >= laender.size() || !laender[size_t(land_)]) return true;
    CLand& l = *laender[size_t(land_)];
    // The loop is also bounded by the league count in case the country's list shrank.
    for (size_t i = 0; i < zeilen.size() && i < l.Ligen().size(); ++i) {
        l.Ligen()[i]->Name(zeilen[i].name);
        l.Ligen()[i]->Kuerzel(zeilen[i].kuerzel);
    }
    l.PokalName(pokal);
    return true;
}

// ---------------------------------------------------------------- international competitions

InternationaleWettbewerbe::InternationaleWettbewerbe() {
    // Without the record both names stay empty. Ok then refuses them if the minimum length is
    // above zero.
    if (const auto& k = Daten().kleinigkeiten)
        for (int i = 0; i < 2; ++i) namen[size_t(i)] = k->CompetitionName(i);
}

const char* InternationaleWettbewerbe::Label(int i) {
    return i == 0 ? "Meisterwettbewerb" : "Pokal des europ\xC3\xA4ischen Verbandes";
}

bool InternationaleWettbewerbe::Ok() {
    fehlerfeld_ = -1;
    for (int i = 0; i < 2; ++i)
        if (!NameLengthOk(namen[size_t(i)], kMinName, kMaxName, Label(i))) {
            fehlerfeld_ = i;
            return false;
        }
    // Validation runs even without a record, but nothing is written then.
    if (auto& k = Daten().kleinigkeiten)
        for (int i = 0; i < 2; ++i) k->CompetitionName(i, namen[size_t(i)]);
    return true;
}

// ---------------------------------------------------------------- championship hosts

WMEMRules::WMEMRules() {
    // Null entries of the data set's list are skipped.
    for (const auto& e : Daten().EMWMListe)
        if (e) hosts_.push_back(*e);
    Build(App().Saisonstartjahr);
}

WMEMRules::WMEMRules(std::vector<CEuroWM> hosts, int startYear) : hosts_(std::move(hosts)) { Build(startYear); }

// The result is always 1 or 2 years after s. Example: 2003 gives 2004, 2001 gives 2002, and 2000
// gives 2002.
int WMEMRules::FirstYear(int s) {
    const int r = s % 4;
    return r <= 1 ? s - r + 2 : s - r + 4;
}

void WMEMRules::Build(int startYear) {
    // Lines without a host get the next default of their kind, in line order:
    // the European candidates from the first, the world candidates from the 16th.
    int nextEM = 0, nextWM = kEMKandidaten;
    const int first = FirstYear(startYear);
    for (int i = 0; i < kTurniere; ++i) {
        Zeile z;
        // There are 50 lines, two years apart. A year divisible by 4 is a European championship,
        // so the kinds alternate.
        z.jahr = first + 2 * i;
        z.em = z.jahr % 4 == 0;
        // An existing host entry for the year is reused (the first one in the list). Entries for
        // years outside the 50 lines stay in hosts_ untouched.
        auto found = std::find_if(hosts_.begin(), hosts_.end(), [&](const CEuroWM& e) { return e.Year() == z.jahr; });
        if (found != hosts_.end()) {
            z.host = int(found - hosts_.begin());
        } else {
            int nation;
            // These three years get fixed nations instead of the rotating defaults.
            if (z.jahr == 1998) nation = 20;
            else if (z.jahr == 2000) nation = 24;
            else if (z.jahr == 2002) nation = 30;
            else if (z.em) nation = kGastgeber[nextEM++ % kEMKandidaten];
            else nation = kGastgeber[nextWM++ % 20];
            // The line stores an index, not a pointer, because emplace_back may reallocate hosts_.
            hosts_.emplace_back(z.jahr, z.em ? kKindEM : kKindWM, nation);
            z.host = int(hosts_.size()) - 1;
        }
        zeilen_.push_back(z);
    }
}

std::string WMEMRules::LineText(int line) const {
    const Zeile& z = zeilen_[size_t(line)];
    // The tabs separate the list's columns. The host is read from the working list, so a SetHost
    // shows at once.
    return std::string(z.em ? "EM" : "WM") + "\t" + std::to_string(z.jahr) + "\t" + NationNameOf(HostOf(line));
}

std::string WMEMRules::ChangeText(int line) const {
    const Zeile& z = zeilen_[size_t(line)];
    return std::string(z.em ? "Europameisterschaft" : "Weltmeisterschaft") + " " + std::to_string(z.jahr) + " in";
}

std::vector<int> WMEMRules::Candidates(int line) const {
    const int current = HostOf(line);
    // A European line offers the first 15 candidates, and a world line offers all 20.
    const int count = zeilen_[size_t(line)].em ? kEMKandidaten : 20;
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (kGastgeber[i] != current) out.push_back(kGastgeber[i]);
    // The current host always comes last, even when it is not one of the candidates.
    out.push_back(current);
    return out;
}

int WMEMRules::SetHost(int line, int nation) {
    hosts_[size_t(zeilen_[size_t(line)].host)].Nation(nation);
    return line + 1 < int(zeilen_.size()) ? line + 1 : 0;
}

void WMEMRules::Apply() const {
    auto& liste = Daten().EMWMListe;
    // The data set's list is replaced whole, including the untouched entries kept from other
    // years.
    liste.clear();
    for (const CEuroWM& e : hosts_) liste.push_back(std::make_unique<CEuroWM>(e));
}

// ---------------------------------------------------------------- five-year ranking

int UEFAWertung::Zeile::Punkte() const {
    int sum = 0;
    // Only the first five seasons count, and the last season is shown separately. Example:
    // {10,20,30,40,50,60} gives 150.
    for (int s = 0; s < kSaisons - 1; ++s) sum += werte[size_t(s)];
    return sum;
}

UEFAWertung::UEFAWertung() {
    // Without a ranking record the list stays empty.
    if (Daten().uefa) *this = UEFAWertung(*Daten().uefa);
}

UEFAWertung::UEFAWertung(const CUEFA& record) {
    for (int p = 0; p < CUEFA::kPlaetze; ++p) {
        Zeile z;
        z.nation = record.Nation(p);
        for (int s = 0; s < kSaisons; ++s) z.werte[size_t(s)] = record.Points(p, s);
        zeilen_.push_back(z);
    }
    // The snapshot is taken after sorting, so ApplyTo compares against the order the user saw.
    Sort();
    geoeffnet_ = zeilen_;
}

void UEFAWertung::Sort() {
    // Highest points first; of equal points the line listed earlier stays first.
    std::stable_sort(zeilen_.begin(), zeilen_.end(),
                     [](const Zeile& a, const Zeile& b) { return a.Punkte() > b.Punkte(); });
}

std::string UEFAWertung::LineText(int i) const {
    const Zeile& z = zeilen_[size_t(i)];
    return std::to_string(i + 1) + "\t" + NationNameOf(z.nation) + "\t" + std::to_string(z.Punkte()) + "\t" +
           std::to_string(z.werte[kSaisons - 1]);
}

int UEFAWertung::Change(int i, const std::array<int, kSaisons>& werte) {
    if (i < 0 || size_t(i) >= zeilen_.size()) return -1;
    // Values are checked before anything is written, so a refused change leaves the line as it
    // was.
    for (int w : werte)
        if (w < 0 || w > kMaxWert) return -1;
    zeilen_[size_t(i)].werte = werte;
    // Sort positions, not lines, to see where line i goes (nations may repeat).
    std::vector<size_t> order(zeilen_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    // A stable sort keeps tied lines in their previous order. A line raised exactly to a
    // neighbour's points does not jump past it.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return zeilen_[a].Punkte() > zeilen_[b].Punkte(); });
    std::vector<Zeile> sorted;
    int moved = -1;
    for (size_t k = 0; k < order.size(); ++k) {
        if (order[k] == size_t(i)) moved = int(k);
        sorted.push_back(zeilen_[order[k]]);
    }
    zeilen_ = std::move(sorted);
    return moved;
}

void UEFAWertung::ApplyTo(CUEFA& record) const {
    // Nothing changed: a record stored in another order than the points give keeps its bytes.
    if (zeilen_ == geoeffnet_) return;
    // Place p receives line p, so the record is rewritten in sorted order. Lines beyond kPlaetze
    // are not written.
    for (size_t p = 0; p < zeilen_.size() && p < size_t(CUEFA::kPlaetze); ++p) {
        record.Nation(int(p), zeilen_[p].nation);
        for (int s = 0; s < kSaisons; ++s) record.Points(int(p), s, zeilen_[p].werte[size_t(s)]);
    }
}

void UEFAWertung::Apply() const {
    if (Daten().uefa) ApplyTo(*Daten().uefa);
}

}  // namespace v3
