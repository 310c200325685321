/*
 * Keeps an editable picture of one stadium. The constructor copies the stadium into kopie_ and
 * unpacks its four stands and its flags into plain fields. The editing calls change only those
 * fields, and any change that would break the capacity rules is refused or taken back. Ok checks
 * the name, the town and the capacity, and only then writes every field back into kopie_. A flag
 * whose box still shows the stored state keeps its stored value.
 */
#include "editors/verein/rules/StadionEditor.h"

#include <algorithm>
#include <cstdio>

#include "base/AppState.h"
#include "records/TrimWhite.h"

namespace v3 {

const std::array<const char*, 4> TribuenenNamen = {"Haupttribüne", "Gegentribüne", "Trib. links der Haupttr.",
                                                   "Trib. rechts der Haupttr."};
const std::array<const char*, 7> ZustandNamen = {"neu",        "fast neu",  "unmodern", "angestaubt",
                                                 "baufällig", "vermodert", "verfallen"};
const std::array<const char*, 5> TafelNamen = {"keine Tafel", "Torschilder", "kleine LED-Tafel", "große LED-Tafel",
                                               "Videowand"};

namespace {

// Every refusal in this file uses this one warning box, captioned "Achtung!".
void StadionAchtung(const std::string& text) { App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning); }

// Parses a whole number of at least 0 (blanks around it allowed); a number too
// large for the field reads as the largest, which the caller lowers anyway.
bool LiesZahl(const std::string& text, int32_t& out) {
    // Only spaces and tabs are trimmed. A sign, decimal point or any other character fails, so
    // "-5" and "1.5" are refused. The running minimum keeps the int64 from overflowing:
    // "99999999999" ends at INT32_MAX.
    const auto anfang = text.find_first_not_of(" \t");
    const auto ende = text.find_last_not_of(" \t");
    // Blank text is not a number. FeldVerlassen catches that case first and treats it as "no
    // change".
    if (anfang == std::string::npos) return false;
    int64_t v = 0;
    for (size_t i = anfang; i <= ende; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
    }
    out = int32_t(v);
    return true;
}

bool NurLeerzeichen(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A flag shown as a box: a stored value that the box still shows is written
// back as stored (a flag may hold more than 0/1).
int32_t GespeicherteFlagge(bool gezeigt, int32_t gespeichert) { return gezeigt == (gespeichert != 0) ? gespeichert : int32_t(gezeigt); }

// A valid result shows nothing.
void KapazitaetMelden(Kapazitaet k) {
    if (k != Kapazitaet::Gueltig) StadionAchtung(KapazitaetText(k));
}

}  // namespace

// Counts weighted units: a standing place counts 1, a box counts 3, and a seat counts 1.5,
// truncated over all seats together. For example, 1000 standing, 101 seats and 10 boxes give 1000
// + 30 + 151 = 1181.
int64_t Tribuene::Einheiten() const {
    return int64_t(Platz(Platzart::Steh)) + 3 * int64_t(Platz(Platzart::Logen)) + (3 * int64_t(Platz(Platzart::Sitz))) / 2;
}

// Plain head count; PruefeTribuene tests it against the minimum.
int64_t Tribuene::Plaetze() const {
    return int64_t(Platz(Platzart::Steh)) + Platz(Platzart::Sitz) + Platz(Platzart::Logen);
}

// Gives the largest count of type a that keeps this stand within kTribueneHoechstEinheiten, with
// the other two types as they are. For seats with R units left, the result is (2R+1)/3: R = 10
// gives 7, and 7 seats use 10 units while 8 would use 12.
int32_t Tribuene::Hoechstens(Platzart a) const {
    const int64_t steh = Platz(Platzart::Steh), sitz = Platz(Platzart::Sitz), logen = Platz(Platzart::Logen);
    int64_t h = 0;
    switch (a) {
        case Platzart::Logen: h = (kTribueneHoechstEinheiten - (3 * sitz) / 2 - steh) / 3; break;
        // The largest count whose units, 3 x seats / 2 truncated, stay within the rest.
        case Platzart::Sitz: h = (2 * (kTribueneHoechstEinheiten - 3 * logen - steh) + 1) / 3; break;
        case Platzart::Steh: h = kTribueneHoechstEinheiten - (3 * sitz) / 2 - 3 * logen; break;
    }
    // A rest that is already used up or overdrawn gives 0, so the caller's min never goes
    // negative.
    return h < 1 ? 0 : int32_t(h);
}

// Any nonzero roof or heater value in the record becomes true here.
Tribuene TribueneAus(const CStadion& s, int stand) {
    Tribuene t;
    t.Platz(Platzart::Logen) = s.Logen(stand);
    t.Platz(Platzart::Sitz) = s.Sitzplaetze(stand);
    t.Platz(Platzart::Steh) = s.Stehplaetze(stand);
    t.dach = s.Dach(stand) != 0;
    t.heizung = s.WaermeStrahler(stand) != 0;
    t.zustand = s.Zustand(stand);
    return t;
}

Kapazitaet PruefeTribuene(const Tribuene& t) {
    // "Too many" is tested first, so a stand that breaks both rules reports ZuViele.
    if (t.Einheiten() > kTribueneHoechstEinheiten) return Kapazitaet::ZuViele;
    if (t.Plaetze() < kTribueneMindestPlaetze) return Kapazitaet::ZuWenige;
    return Kapazitaet::Gueltig;
}

// The stands are checked in order, and the first failing stand decides the message.
Kapazitaet PruefeKapazitaet(const std::array<Tribuene, 4>& tribuenen) {
    for (const auto& t : tribuenen)
        if (const Kapazitaet k = PruefeTribuene(t); k != Kapazitaet::Gueltig) return k;
    return Kapazitaet::Gueltig;
}

std::string KapazitaetText(Kapazitaet k) {
    if (k == Kapazitaet::ZuViele) return "Es sind zu viele Plätze dieses Typs eingestellt!";
    if (k == Kapazitaet::ZuWenige)
        return "Jede Tribüne muß mindestens " + std::to_string(kTribueneMindestPlaetze) + " Plätze haben!";
    // Gueltig has no text.
    return {};
}

// The track box is ticked when any of the four stands has a track.
CStadionEditor::CStadionEditor(const CStadion& s, bool heizungGesperrt) : heizungGesperrt_(heizungGesperrt) {
    kopie_.CopyDataFrom(s);
    name = s.Name();
    ort = s.Ort();
    for (int i = 0; i < CStadion::kTribuenen; ++i) {
        tribuenen[size_t(i)] = TribueneAus(s, i);
        laufbahn = laufbahn || s.LaufBahn(i) != 0;
    }
    heim = s.HeimTribuene();
    gast = s.GaesteTribuene();
    tafel = s.Anzeigetafel();
    rasenheizung = s.Rasenheizung() != 0;
    flutlicht = s.Flutlicht() != 0;
    luxuskabinen = s.LuxusKabinen() != 0;
    beheizbareSitze = s.BeheizbareSitze() != 0;
    sitzkissen = s.SitzKissen() != 0;
    ausfahrbar = s.AusfahrSpielfeld() != 0;
    citylage = s.CityNaehe() != 0;
    eigentum = s.VereinsEigentum() != 0;
    fernsehturm = s.FernsehTurm() != 0;
    autobahn = s.AutoBahn() != 0;
    berge = s.Berge() != 0;
    burg = s.Burg() != 0;
    schloss = s.Schloss() != 0;
}

// Returns false and changes nothing when heaters are locked or the stand is out of range. While
// locked, Ok does not write the heaters at all.
bool CStadionEditor::Heizung(int stand, bool an) {
    if (heizungGesperrt_ || stand < 0 || stand >= CStadion::kTribuenen) return false;
    tribuenen[size_t(stand)].heizung = an;
    return true;
}

// Blank text is accepted and leaves the count alone. Text that is not a number warns and returns
// false. A number is first lowered to Hoechstens, so this stand cannot exceed its units; the whole
// set is then checked. On failure the old count is restored, for example when a 0 drops the stand
// below the minimum number of places.
bool CStadionEditor::FeldVerlassen(int stand, Platzart art, const std::string& text) {
    if (stand < 0 || stand >= CStadion::kTribuenen) return false;
    if (NurLeerzeichen(text)) return true;
    int32_t neu = 0;
    if (!LiesZahl(text, neu)) {
        StadionAchtung("Bitte einen gültigen Wert eintragen!\n");
        return false;
    }
    Tribuene& t = tribuenen[size_t(stand)];
    const int32_t alt = t.Platz(art);
    neu = std::min(neu, t.Hoechstens(art));
    t.Platz(art) = neu;
    const Kapazitaet k = PruefeKapazitaet(tribuenen);
    if (k != Kapazitaet::Gueltig) {
        t.Platz(art) = alt;
        KapazitaetMelden(k);
        return false;
    }
    return true;
}

// Does nothing while any stand is already invalid. pos is the spin position and is compared with
// the count in steps. With five steps stored, pos 4 gives four steps, and pos 5 or more gives six.
// At pos 0, a count of one step or less drops to 0. A step that breaks the rules is undone.
void CStadionEditor::PlatzUpDown(int stand, Platzart art, int pos) {
    if (stand < 0 || stand >= CStadion::kTribuenen) return;
    if (PruefeKapazitaet(tribuenen) != Kapazitaet::Gueltig) return;
    int32_t& v = tribuenen[size_t(stand)].Platz(art);
    const int32_t alt = v;
    if (pos == 0 && v <= kPlatzSchritt)
        v = 0;
    else
        v = pos < v / kPlatzSchritt ? v - kPlatzSchritt : v + kPlatzSchritt;
    if (PruefeKapazitaet(tribuenen) != Kapazitaet::Gueltig) v = alt;
}

void CStadionEditor::ZustandSetzen(int stand, int zustand) {
    if (stand < 0 || stand >= CStadion::kTribuenen) return;
    // Out-of-range conditions are clamped to the nearest end.
    tribuenen[size_t(stand)].zustand = std::clamp(zustand, CStadion::kZustandNeu, CStadion::kZustandVerfallen);
}

// Home and guest always form a pair that differs only in the lowest bit: choosing stand 2 as home
// makes 3 the guest, and choosing 1 makes 0 the guest.
void CStadionEditor::HeimWaehlen(int stand) {
    if (stand < 0 || stand >= CStadion::kTribuenen) return;
    heim = stand;
    gast = stand ^ 1;
}

void CStadionEditor::GastWaehlen(int stand) {
    if (stand < 0 || stand >= CStadion::kTribuenen) return;
    gast = stand;
    heim = stand ^ 1;
}

// Standing places and seats are split by the stand's roof. Boxes count as VIP whatever the roof.
StadionUebersicht CStadionEditor::Uebersicht() const {
    StadionUebersicht u;
    for (const auto& t : tribuenen) {
        (t.dach ? u.stehUeberdacht : u.stehOffen) += t.Platz(Platzart::Steh);
        (t.dach ? u.sitzUeberdacht : u.sitzOffen) += t.Platz(Platzart::Sitz);
        u.vip += t.Platz(Platzart::Logen);
        u.gesamt += t.Plaetze();
    }
    return u;
}

// No field is written until every check has passed, so a refusal leaves kopie_ as it was.
bool CStadionEditor::Ok() {
    // Name and town are checked and stored as the file will hold them.
    const std::string nameGespeichert = TrimWhite(name), ortGespeichert = TrimWhite(ort);
    if (nameGespeichert.size() < size_t(kStadionTextMin) || ortGespeichert.size() < size_t(kStadionTextMin)) {
        char text[96];
        std::snprintf(text, sizeof text, "Bitte in dieses Feld mindestens %d Zeichen eingeben.", kStadionTextMin);
        StadionAchtung(text);
        return false;
    }
    // Capacity is checked again over all four stands before anything is stored.
    const Kapazitaet k = PruefeKapazitaet(tribuenen);
    if (k != Kapazitaet::Gueltig) {
        KapazitaetMelden(k);
        return false;
    }
    CStadion& s = kopie_;
    s.Name(nameGespeichert);
    s.Ort(ortGespeichert);
    s.Flutlicht(GespeicherteFlagge(flutlicht, s.Flutlicht()));
    s.Rasenheizung(GespeicherteFlagge(rasenheizung, s.Rasenheizung()));
    s.AutoBahn(GespeicherteFlagge(autobahn, s.AutoBahn()));
    s.CityNaehe(GespeicherteFlagge(citylage, s.CityNaehe()));
    s.VereinsEigentum(GespeicherteFlagge(eigentum, s.VereinsEigentum()));
    s.FernsehTurm(GespeicherteFlagge(fernsehturm, s.FernsehTurm()));
    // The one "Laufbahn" box stands for the four entries: shown ticked when any
    // is set; entries that differ stay as stored until the box is changed.
    bool laufbahnVorher = false;
    // Taken from the record as stored, which is what the box showed when the editor opened.
    for (int i = 0; i < CStadion::kTribuenen; ++i) laufbahnVorher = laufbahnVorher || s.LaufBahn(i) != 0;
    for (int i = 0; i < CStadion::kTribuenen; ++i) {
        const Tribuene& t = tribuenen[size_t(i)];
        s.Zustand(i, t.zustand);
        s.Dach(i, GespeicherteFlagge(t.dach, s.Dach(i)));
        // While heaters are locked, the stored heater values stay.
        if (!heizungGesperrt_) s.WaermeStrahler(i, t.heizung ? 1 : 0);
        s.Logen(i, t.Platz(Platzart::Logen));
        s.Sitzplaetze(i, t.Platz(Platzart::Sitz));
        s.Stehplaetze(i, t.Platz(Platzart::Steh));
        // The track is written to all four stands only when the box was changed. Stored 1,0,0,0
        // shows ticked; left ticked it stays 1,0,0,0, and unticked it becomes 0,0,0,0.
        if (laufbahn != laufbahnVorher) s.LaufBahn(i, laufbahn ? 1 : 0);
    }
    s.HeimTribuene(heim);
    s.GaesteTribuene(gast);
    s.Anzeigetafel(tafel);
    s.LuxusKabinen(GespeicherteFlagge(luxuskabinen, s.LuxusKabinen()));
    s.SitzKissen(GespeicherteFlagge(sitzkissen, s.SitzKissen()));
    s.AusfahrSpielfeld(GespeicherteFlagge(ausfahrbar, s.AusfahrSpielfeld()));
    s.BeheizbareSitze(GespeicherteFlagge(beheizbareSitze, s.BeheizbareSitze()));
    s.Berge(GespeicherteFlagge(berge, s.Berge()));
    s.Burg(GespeicherteFlagge(burg, s.Burg()));
    s.Schloss(GespeicherteFlagge(schloss, s.Schloss()));
    return true;
}

}  // namespace v3
