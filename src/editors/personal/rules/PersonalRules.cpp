/*
 * Holds the checks and conversions behind the people editors, without widgets: messages go out
 * through App().ui. Each list class copies the country's records on construction, formats them as
 * tab-separated list lines, lets Aendern validate one dialog's input and write it into one copy,
 * and on Uebernehmen copies the copies back over the country's records. Aendern finishes every
 * check before writing anything, so a refused input leaves the copy as it was. The president and
 * media editors instead write straight into the country's records once all checks pass. Sponsor
 * fonts are translated between stored font fields and the point-based choice of a font dialog.
 */
#include "editors/personal/rules/PersonalRules.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/PersonDates.h"
#include "records/TrimWhite.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Zeige tells the captions apart by address, so callers must pass these constants themselves; an
// equal literal from elsewhere would not get the stop icon.
constexpr const char* kFehler = "Fehler!";
constexpr const char* kAchtung = "Achtung!";

// "Fehler!" boxes carry the stop sign, "Achtung!" boxes the warning sign.
void Zeige(const std::string& text, const char* caption) {
    App().ui->MessageBox(text, caption, MsgButtons::Ok, caption == kFehler ? MsgIcon::Stop : MsgIcon::Warning);
}

template <class T>
Kopien<T> KopienVon(const Kopien<T>& liste) {
    Kopien<T> out;
    out.reserve(liste.size());
    // A deep copy through T's copy construction: the editor changes these copies, and the
    // country's records stay untouched until Uebernehmen.
    for (const auto& r : liste) out.push_back(std::make_unique<T>(*r));
    return out;
}

// Destroys the records of `ziel` one by one in list order and puts the copies
// in their places.
template <class T>
void Ersetzen(Kopien<T>& ziel, Kopien<T>& kopien) {
    for (auto& r : ziel) r.reset();
    ziel.clear();
    // Copies again instead of moving, so the editor's copies stay whole after the replacement.
    for (auto& k : kopien) ziel.push_back(std::make_unique<T>(*k));
}

std::string Zahl(int v) { return std::to_string(v); }

}  // namespace

// ---------------------------------------------------------------- common pieces

std::string NameZeile(const std::string& nachname, const std::string& vorname) {
    return nachname + ", " + vorname;
}

bool NamePruefen(const std::string& text, int maxLen, const std::string& gespeichert) {
    // Trimming comes first, so a name of only spaces counts as empty and surrounding spaces do not
    // count toward the limit.
    const std::string t = TrimWhite(text);
    if (t.empty()) {
        Zeige("Der Name muß mindestens ein Zeichen lang sein!", kFehler);
        return false;
    }
    // A long text passes when it equals the trimmed stored text; e.g. with maxLen 20 an unchanged
    // 25-character stored name is accepted, while any edit of it is refused.
    if (int(t.size()) > maxLen && t != TrimWhite(gespeichert)) {
        Zeige("Der Name darf höchstens " + Zahl(maxLen) + " Zeichen lang sein!", kFehler);
        return false;
    }
    return true;
}

JahrBereich GeburtsjahrBereich(int saisonJahr, int gespeichertesJahr) {
    // For season year Y the spinners span Y - kJahreVorSaisonMax to Y - kJahreVorSaisonMin; a
    // stored year before that start lowers von to it, and one after the end raises bis.
    JahrBereich b{saisonJahr - personalfeld::kJahreVorSaisonMax, saisonJahr - personalfeld::kJahreVorSaisonMin};
    b.von = std::min(b.von, gespeichertesJahr);
    b.bis = std::max(b.bis, gespeichertesJahr);
    return b;
}

CDatum GeburtsDatumAus(int tag, int monat, int jahr) {
    CDatum d;
    d.Init(tag, monat, jahr, 0, 0, 0);
    return d;
}

int AlterAus(int tag, int monat, int jahr, int saisonJahr) {
    // Uses the same date conversion that the records store, so the age label matches what Aendern
    // writes.
    return AgeInSeason(GeburtsDatumAus(tag, monat, jahr), saisonJahr);
}

// ---------------------------------------------------------------- staff pools

const std::array<const char*, CTrainerUndCo::kRufAnzahl> kTrainerTypen = {
    "Kumpeltyp", "lustiger Geselle", "Motivationskünstler", "PR-Mann", "Schleifer", "Wissenschaftler", "keiner"};

Kompetenzklasse KlasseVon(int kompetenz) {
    // Boundaries: 5 is weak, 6 and 10 are middling, 11 is strong.
    if (kompetenz < 6) return Kompetenzklasse::Schwach;
    if (kompetenz <= 10) return Kompetenzklasse::Mittel;
    return Kompetenzklasse::Stark;
}

std::optional<Kompetenzklasse> ZuSchwachBesetzt(const std::vector<int>& kompetenzen) {
    std::array<int, 3> anzahl{};
    for (int k : kompetenzen) ++anzahl[size_t(KlasseVon(k))];
    // Integer division: 10 competences need at least 2 per class and 3 competences need 0, so a
    // pool of fewer than four never fails; an empty list gives none.
    const int mindestens = int(kompetenzen.size()) / 4;
    // Weak is tested first: with weak 1, middling 1 and strong 8 out of 10, weak is reported
    // although middling is short as well.
    for (auto klasse : {Kompetenzklasse::Schwach, Kompetenzklasse::Mittel, Kompetenzklasse::Stark})
        if (anzahl[size_t(klasse)] < mindestens) return klasse;
    return std::nullopt;
}

template <class T>
CStaffPool<T>::CStaffPool(const Kopien<T>& pool) : kopien_(KopienVon(pool)) {}

template <>
PoolArt CStaffPool<CTrainerUndCo>::Art() { return PoolArt::Trainer; }
template <>
PoolArt CStaffPool<CTWTrainer>::Art() { return PoolArt::Torwarttrainer; }
template <>
PoolArt CStaffPool<CManager>::Art() { return PoolArt::Manager; }

template <class T>
std::string CStaffPool<T>::Zeile(int i) const {
    const T& p = Kopie(i);
    std::string z = NameZeile(p.Nachname(), p.Vorname()) + "\t" + Zahl(p.Kompetenz()) + "\t" + Zahl(p.Alter());
    // Only coaches carry a type; a type out of range leaves the column empty but still adds the
    // tab, so the column count stays fixed.
    if constexpr (std::is_same_v<T, CTrainerUndCo>) {
        const int ruf = p.Ruf();
        z += "\t";
        if (ruf >= 0 && ruf < CTrainerUndCo::kRufAnzahl) z += Cp(kTrainerTypen[size_t(ruf)]);
    }
    return z;
}

template <class T>
bool CStaffPool<T>::Aendern(int i, const PersonEingabe& e, int saisonJahr) {
    T& p = *kopien_.at(size_t(i));
    // The generic name checks and the minimum length below all run before anything is written, so
    // a refusal leaves copy i as it was.
    if (!NamePruefen(e.nachname, kMaxPersonenName, p.Nachname()) ||
        !NamePruefen(e.vorname, kMaxPersonenName, p.Vorname()))
        return false;
    // Staff names are as long as the club editor's staff pages demand.
    for (const std::string* name : {&e.nachname, &e.vorname}) {
        // Both names are held to the minimum of the surname field.
        if (TrimWhite(*name).size() < personalfeld::Nachname.minLen) {
            Zeige("Bitte in dieses Feld mindestens " + Zahl(int(personalfeld::Nachname.minLen)) +
                      " Zeichen eingeben.",
                  kAchtung);
            return false;
        }
    }
    p.Nachname(TrimWhite(e.nachname));
    p.Vorname(TrimWhite(e.vorname));
    const CDatum datum = GeburtsDatumAus(e.tag, e.monat, e.jahr);
    p.GeburtsDatum(datum);
    // Competence is clamped to the type's maximum rather than refused.
    p.Kompetenz(std::clamp(e.kompetenz, 0, T::kMaxKompetenz));
    // The stored age is recomputed from the new date for the season, so it always matches the
    // birth date just written.
    p.Alter(AgeInSeason(datum, saisonJahr));
    if constexpr (std::is_same_v<T, CTrainerUndCo>) p.Ruf(std::clamp(e.ruf, 0, CTrainerUndCo::kRufAnzahl - 1));
    return true;
}

template <class T>
bool CStaffPool<T>::Uebernehmen(Kopien<T>& ziel) {
    // Goalkeeper coaches skip the distribution rule and are taken over as they are.
    if (Art() != PoolArt::Torwarttrainer) {
        std::vector<int> kompetenzen;
        for (const auto& p : kopien_) kompetenzen.push_back(p->Kompetenz());
        if (auto klasse = ZuSchwachBesetzt(kompetenzen)) {
            // Indexed by the enum value, which follows the test order weak, middling, strong.
            static constexpr const char* kKlasse[] = {"schwächere", "mittelmäßige", "starke"};
            const char* wer = Art() == PoolArt::Manager ? "Manager" : "Trainer";
            Zeige(std::string("Sie haben zur Zeit zu wenige\n") + kKlasse[size_t(*klasse)] + " " + wer + "!", kFehler);
            return false;
        }
    }
    Ersetzen(ziel, kopien_);
    return true;
}

template <class T>
std::optional<int> CStaffPool<T>::Auswahl(int zeile) const {
    // Covers the -1 of a list with no selection as well as any index past the end.
    if (zeile < 0 || zeile >= Anzahl()) {
        Zeige(Art() == PoolArt::Manager ? "Bitte wählen Sie zuerst einen Manager aus der Liste!"
                                        : "Bitte wählen Sie zuerst einen Trainer aus der Liste!",
              kAchtung);
        return std::nullopt;
    }
    return zeile;
}

// The member functions are defined only in this file, so these three are the types the pool can be
// used with.
template class CStaffPool<CTrainerUndCo>;
template class CStaffPool<CTWTrainer>;
template class CStaffPool<CManager>;

// ---------------------------------------------------------------- referees

SchiriKaestchen KaestchenAus(int32_t e) {
    // Each box is one flag bit of the stored properties.
    return {(e & SchiriHeim) != 0, (e & SchiriGast) != 0, (e & SchiriHasstZeitspiel) != 0,
            (e & SchiriHasstMeckern) != 0, (e & SchiriHasstCoaching) != 0};
}

int32_t EigenschaftenAus(const SchiriKaestchen& k) {
    // Built from the five flags alone; KaestchenAus of the result gives back k unchanged.
    return (k.heim ? SchiriHeim : 0) | (k.gast ? SchiriGast : 0) | (k.meckern ? SchiriHasstMeckern : 0) |
           (k.zeitspiel ? SchiriHasstZeitspiel : 0) | (k.coaching ? SchiriHasstCoaching : 0);
}

void HeimAnklicken(SchiriKaestchen& k, bool an) {
    k.heim = an;
    // Unticking home leaves guest as it is; only ticking forces the other box off, so these calls
    // never leave both on.
    if (an) k.gast = false;
}

void GastAnklicken(SchiriKaestchen& k, bool an) {
    k.gast = an;
    if (an) k.heim = false;
}

std::string VereinsName(const CLand& land, int32_t nummer) {
    // Numbers of 0 or below skip the lookup, and a number without a club also yields "Keiner".
    if (const CVerein* v = nummer > 0 ? land.VereinMitNummer(nummer) : nullptr) return v->Name();
    return "Keiner";
}

std::string NationsName(int32_t nation) {
    const auto& liste = Daten().NationenListe;
    // A negative or too large number, or an empty slot, yields an empty name instead of an
    // out-of-range access.
    if (nation < 0 || size_t(nation) >= liste.size() || !liste[size_t(nation)]) return {};
    return liste[size_t(nation)]->Name();
}

namespace {

template <class S>
bool SchiriSchreiben(S& s, const SchiriEingabe& e) {
    // Both names are checked before any field is written, so a refused input leaves the referee
    // copy untouched; competence and hardness are clamped, not refused.
    if (!NamePruefen(e.nachname, kMaxSchiriNachname, s.Nachname()) ||
        !NamePruefen(e.vorname, kMaxSchiriVorname, s.Vorname()))
        return false;
    s.Nachname(TrimWhite(e.nachname));
    s.Vorname(TrimWhite(e.vorname));
    s.Kompetenz(std::clamp(e.kompetenz, 0, S::kMaxKompetenz));
    s.Haerte(std::clamp(e.haerte, 0, S::kMaxHaerte));
    s.SchiriEigenschaften(EigenschaftenAus(e.kaestchen));
    return true;
}

}  // namespace

// land_ is kept for the club names in Zeile, so the country must outlive this list.
CSchiriListe::CSchiriListe(const CLand& land) : land_(land), kopien_(KopienVon(land.Referees())) {}

std::string CSchiriListe::Zeile(int i) const {
    const CNSchiri& s = Kopie(i);
    return NameZeile(s.Nachname(), s.Vorname()) + "\t" + Zahl(s.Kompetenz()) + "\t" + Zahl(s.Haerte()) + "\t" +
           VereinsName(land_, s.SchiriVerein());
}

bool CSchiriListe::Aendern(int i, const SchiriEingabe& e) {
    CNSchiri& s = *kopien_.at(size_t(i));
    if (!SchiriSchreiben(s, e)) return false;
    // A negative club number is stored as 0, the "Keiner" entry.
    s.SchiriVerein(std::max(0, e.zuordnung));
    return true;
}

void CSchiriListe::Uebernehmen(CLand& land) { Ersetzen(land.Referees(), kopien_); }

CISchiriListe::CISchiriListe(const std::vector<std::unique_ptr<CISchiri>>& liste) : kopien_(KopienVon(liste)) {}

std::string CISchiriListe::Zeile(int i) const {
    const CISchiri& s = Kopie(i);
    return NameZeile(s.Nachname(), s.Vorname()) + "\t" + Zahl(s.Kompetenz()) + "\t" + Zahl(s.Haerte()) + "\t" +
           NationsName(s.Nation());
}

bool CISchiriListe::Aendern(int i, const SchiriEingabe& e) {
    CISchiri& s = *kopien_.at(size_t(i));
    if (!SchiriSchreiben(s, e)) return false;
    // The nation number is stored as given; NationsName shows an unknown number as an empty
    // column.
    s.Nation(e.zuordnung);
    return true;
}

void CISchiriListe::Uebernehmen(std::vector<std::unique_ptr<CISchiri>>& liste) { Ersetzen(liste, kopien_); }

// ---------------------------------------------------------------- president

bool PraesidentSpeichern(CVerbandsPraesident& p, const PraesidentEingabe& e) {
    // Unlike the lists, this writes into the country's record itself, which stays unchanged on
    // refusal only because both checks come first.
    if (!NamePruefen(e.nachname, kMaxPersonenName, p.Nachname()) ||
        !NamePruefen(e.vorname, kMaxPersonenName, p.Vorname()))
        return false;
    p.Nachname(TrimWhite(e.nachname));
    p.Vorname(TrimWhite(e.vorname));
    p.GeburtsDatum(GeburtsDatumAus(e.tag, e.monat, e.jahr));
    return true;
}

// ---------------------------------------------------------------- celebrities

CPromiListe::CPromiListe(const CLand& land) : land_(land), kopien_(KopienVon(land.Celebrities())) {}

std::string CPromiListe::Zeile(int i) const {
    const CPromi& p = Kopie(i);
    return NameZeile(p.Nachname(), p.Vorname()) + "\t" + VereinsName(land_, p.Lieblingsverein());
}

bool CPromiListe::Aendern(int i, const std::string& nachname, const std::string& vorname, int32_t lieblingsverein) {
    CPromi& p = *kopien_.at(size_t(i));
    if (!NamePruefen(nachname, kMaxPersonenName, p.Nachname()) || !NamePruefen(vorname, kMaxPersonenName, p.Vorname()))
        return false;
    // Duplicates are found by comparing trimmed name lines byte for byte with every other copy,
    // e.g. " Meier" and "Hans" collide with a stored "Meier" and "Hans"; line i itself is skipped,
    // so unchanged names pass.
    const std::string zeile = NameZeile(TrimWhite(nachname), TrimWhite(vorname));
    for (int j = 0; j < Anzahl(); ++j) {
        if (j == i) continue;
        if (NameZeile(TrimWhite(Kopie(j).Nachname()), TrimWhite(Kopie(j).Vorname())) == zeile) {
            Zeige("Der Name existiert bereits!", kFehler);
            return false;
        }
    }
    p.Nachname(TrimWhite(nachname));
    p.Vorname(TrimWhite(vorname));
    p.Lieblingsverein(std::max(0, lieblingsverein));
    return true;
}

void CPromiListe::Uebernehmen(CLand& land) { Ersetzen(land.Celebrities(), kopien_); }

// ---------------------------------------------------------------- media

bool MedienSpeichern(CLand& land, const std::vector<ReporterEingabe>& reporter,
                     const std::vector<KritikerEingabe>& kritiker) {
    // Only positions present in the input, in the country and in the dialog take part; e.g. a
    // country with two reporters has just those two checked and written even when three inputs
    // arrive.
    const size_t nr = std::min({reporter.size(), land.Reporters().size(), size_t(kMedienReporter)});
    const size_t nk = std::min({kritiker.size(), land.Critics().size(), size_t(kMedienKritiker)});
    auto leer = [](const std::string& s) { return TrimWhite(s).empty(); };
    for (size_t i = 0; i < nr; ++i)
        if (leer(reporter[i].sender)) {
            Zeige("Bitte fehlenden Sender eingeben!", kFehler);
            return false;
        }
    bool nachnameFehlt = false, vornameFehlt = false;
    // Emptiness is gathered across reporters and critics first, so one message covers every empty
    // surname, and surnames are reported before first names.
    for (size_t i = 0; i < nr; ++i) {
        nachnameFehlt |= leer(reporter[i].nachname);
        vornameFehlt |= leer(reporter[i].vorname);
    }
    for (size_t i = 0; i < nk; ++i) {
        nachnameFehlt |= leer(kritiker[i].nachname);
        vornameFehlt |= leer(kritiker[i].vorname);
    }
    if (nachnameFehlt) {
        Zeige("Bisher wurde noch kein Nachname eingegeben!", kAchtung);
        return false;
    }
    if (vornameFehlt) {
        Zeige("Bisher wurde noch kein Vorname eingegeben!", kAchtung);
        return false;
    }
    // Lengths last: a stored text longer than the limit is kept as it is.
    for (size_t i = 0; i < nr; ++i) {
        // Each length is measured against the stored text at the same position, so an over-long
        // stored text left unedited passes.
        const CReporter& r = *land.Reporters()[i];
        if (!NamePruefen(reporter[i].sender, kMaxSender, r.Sender()) ||
            !NamePruefen(reporter[i].nachname, kMaxPersonenName, r.Nachname()) ||
            !NamePruefen(reporter[i].vorname, kMaxPersonenName, r.Vorname()))
            return false;
    }
    for (size_t i = 0; i < nk; ++i) {
        const CKritiker& k = *land.Critics()[i];
        if (!NamePruefen(kritiker[i].nachname, kMaxPersonenName, k.Nachname()) ||
            !NamePruefen(kritiker[i].vorname, kMaxPersonenName, k.Vorname()))
            return false;
    }
    // Writing begins only after every check has passed, so a refusal leaves all reporters and
    // critics as they were; the attitude is written as given.
    for (size_t i = 0; i < nr; ++i) {
        CReporter& r = *land.Reporters()[i];
        r.Nachname(TrimWhite(reporter[i].nachname));
        r.Vorname(TrimWhite(reporter[i].vorname));
        r.Sender(TrimWhite(reporter[i].sender));
        r.Einstellung(reporter[i].einstellung);
    }
    for (size_t i = 0; i < nk; ++i) {
        CKritiker& k = *land.Critics()[i];
        k.Nachname(TrimWhite(kritiker[i].nachname));
        k.Vorname(TrimWhite(kritiker[i].vorname));
    }
    return true;
}

// ---------------------------------------------------------------- sponsors

const std::array<SponsorFarbe, 16> kSponsorFarben = {{
    {0, 4, 2, 2},       {40, 127, 16, 9},    {18, 32, 76, 21},    {76, 127, 130, 51},
    {58, 40, 67, 133},  {87, 185, 31, 96},   {97, 129, 106, 156}, {99, 143, 139, 142},
    {79, 109, 111, 115}, {93, 221, 30, 9},   {78, 50, 155, 103},  {127, 237, 219, 15},
    {111, 33, 170, 203}, {104, 232, 99, 27}, {125, 162, 180, 203}, {1, 255, 255, 255},
}};

SponsorFarbe AnzeigeFarbe(int index) {
    // Linear search by palette index; an unknown index falls back to the first entry.
    for (const auto& f : kSponsorFarben)
        if (f.index == index) return f;
    return kSponsorFarben[0];
}

// Converts points to pixels at 96 per inch and negates: 12 points give -lround(16.0) = -16, 10
// points give -lround(13.33) = -13.
int HoeheAusPunkten(int punkte) { return -int(std::lround(punkte * 96.0 / 72.0)); }

int PunkteAusHoehe(int32_t hoehe) {
    // A height of 0 reads as 12 points, and the sign is dropped, so -16 and 16 both give 12, while
    // -13 gives lround(9.75) = 10, the round trip of 10 points.
    if (hoehe == 0) return 12;
    return int(std::lround(std::abs(hoehe) * 72.0 / 96.0));
}

SchriftWahl WahlAus(const SponsorFont& f) {
    SchriftWahl w;
    w.face = f.faceName;
    // Clamped into the dialog's range, so a stored size outside it opens at the nearest limit.
    w.punkte = std::clamp(PunkteAusHoehe(f.height), kMinSchriftPunkte, kMaxSchriftPunkte);
    w.fett = f.weight >= 600;
    w.kursiv = f.italic != 0;
    w.unterstrichen = f.underline != 0;
    w.durchgestrichen = f.strikeOut != 0;
    return w;
}

SponsorFont SchriftAus(const SponsorFont& alt, const SchriftWahl& w) {
    const SchriftWahl vorher = WahlAus(alt);
    SponsorFont f = alt;
    // The face and the fields that go with it change only when the dialog reports a new face, so
    // an uninstalled face shown by a substitute keeps its stored name.
    if (w.faceGeaendert && w.face != alt.faceName) {
        f.faceName = w.face;
        // As a font dialog describes a chosen screen font.
        f.charSet = 0;
        f.outPrecision = 3;
        f.clipPrecision = 2;
        f.quality = 1;
        // The pitch-and-family value depends only on whether the chosen face is fixed-pitch.
        f.pitchAndFamily = w.festeBreite ? 0x31 : 0x22;
    }
    const int punkte = std::clamp(w.punkte, kMinSchriftPunkte, kMaxSchriftPunkte);
    // Compared after clamping with the size the stored height opens at, so an unchanged size keeps
    // a stored height that does not map exactly to points; a new size also resets the width to 0.
    if (punkte != vorher.punkte) {
        f.height = HoeheAusPunkten(punkte);
        f.width = 0;
    }
    // Weight is rewritten only when bold was toggled, which keeps stored weights such as 500 that
    // are neither 400 nor 700.
    if (w.fett != vorher.fett) f.weight = w.fett ? 700 : 400;
    // The three style flags are always rewritten, so any stored nonzero value becomes 1.
    f.italic = w.kursiv ? 1 : 0;
    f.underline = w.unterstrichen ? 1 : 0;
    f.strikeOut = w.durchgestrichen ? 1 : 0;
    return f;
}

CSponsorListe::CSponsorListe(const CLand& land) : kopien_(KopienVon(land.Sponsors())) {}

void CSponsorListe::Umbenennen(int i, const std::string& name) { kopien_.at(size_t(i))->Name(name); }

bool CSponsorListe::Schrift(int i, const SchriftWahl& w) {
    CSponsor& s = *kopien_.at(size_t(i));
    // The record's font setter returns false to refuse the font; the refusal is shown as a face
    // name that is too long and passed on.
    if (!s.Font(SchriftAus(s.Font(), w))) {
        Zeige("Der Name der Schriftart ist zu lang!", kFehler);
        return false;
    }
    return true;
}

void CSponsorListe::TextFarbe(int i, int index) { kopien_.at(size_t(i))->TextFarbe(index); }

void CSponsorListe::HintergrundFarbe(int i, int index) { kopien_.at(size_t(i))->HintergrundFarbe(index); }

// Sizes outside 0..2 are clamped, e.g. 5 is stored as 2.
void CSponsorListe::Groesse(int i, int groesse) { kopien_.at(size_t(i))->Unternehmensgroesse(std::clamp(groesse, 0, 2)); }

std::string CSponsorListe::GroessenText(int groesse) {
    // Any value other than 0 or 1, negatives included, reads as the large size.
    switch (groesse) {
    case 0: return "klein";
    case 1: return "mittel";
    default: return "groß";
    }
}

bool CSponsorListe::Uebernehmen(CLand& land) {
    // All names are checked before any record is replaced, so one empty name blocks the whole
    // takeover.
    for (const auto& s : kopien_)
        if (TrimWhite(s->Name()).empty()) {
            Zeige("Bitte Namen eingeben!", kAchtung);
            return false;
        }
    Ersetzen(land.Sponsors(), kopien_);
    return true;
}

}  // namespace v3
