/*
 * Edits one club on a private copy, kopie_, page by page. Each page's Lade call fills the page and
 * its Speichere call checks the input and writes it to the copy. Amateur and professional links of
 * other clubs are only collected in amateurNeu_ and profiNeu_ while editing. Ok writes those links
 * into the shared list vereine_ and then empties the maps. VereinSpeichern and VereinEinlesen
 * write or read a single-club file together with its crest bitmap. A read club replaces the copy
 * only after the whole file has loaded.
 */
#include "editors/verein/rules/VereinsEditor.h"

#include <cstdio>

#include "base/AppState.h"
#include "base/Layout.h"
#include "editors/verein/rules/Vereinsauswahl.h"
#include "platform/FileOps.h"
#include "platform/Text1252.h"
#include "records/Datum.h"
#include "records/Stadion.h"
#include "records/TrimWhite.h"
#include "records/V3File.h"

namespace v3 {

namespace fs = std::filesystem;

const std::array<const char*, 7> FanaufkommenTexte = {"wahre Horden", "sehr hoch", "hoch",  "durchschnittlich",
                                                       "bescheiden",   "ärmlich",   "Fans?"};
const std::array<const char*, 8> FanArtTexte = {"normal", "lautstark",       "verwöhnt",   "anspruchsvoll",
                                                "treu",   "erfolgshungrig", "frustriert", "euphorisch"};
const std::array<const char*, 4> HooligansTexte = {"nicht vorhanden", "wenige und feige", "ein paar - aber kräftige",
                                                   "viele und schlimme"};
const std::array<const char*, 7> FinanzKraftTexte = {"minimal", "schlecht", "wenig", "solide", "gut", "reich", "gesegnet"};
const std::array<const char*, 6> VorstandTexte = {"Pulverfaß", "Schleudersitz", "nervös", "normal", "souverän", "treu"};
const std::array<const char*, 7> OppositionTexte = {"nicht vorhanden",    "nur Stümper",     "formiert sich",
                                                    "durchaus vorhanden", "konkurrenzfähig", "sehr stark",
                                                    "mächtig und kompetent"};
const std::array<const char*, 3> ArtikelTexte = {" - ", "der", "die"};

// A grammar index outside 0..3 falls back to 0. The name is placed between a lead-in and an ending
// for each of the two sentence forms.
std::array<std::string, 2> SatzBauPhrasen(int satzBau, const std::string& name) {
    static const char* const vor1[4] = {"...kann der ", "...können die ", "...kann ", "...kann die "};
    static const char* const vor2[4] = {"...vom ", "...von den ", "...von ", "...von der "};
    const int i = (satzBau >= 0 && satzBau <= 3) ? satzBau : 0;
    return {Cp(vor1[i]) + name + "...", vor2[i] + name + " kam..."};
}

// Replaces the last ".ven" found anywhere in the path; the search is case-sensitive. A path
// without it gets ".bmp" appended: "a/Club.ven" becomes "a/Club.bmp", and "Club.VEN" becomes
// "Club.VEN.bmp".
fs::path VereinsdateiWappen(const fs::path& ven) {
    std::string s = ven.string();
    const size_t pos = s.rfind(".ven");
    if (pos == std::string::npos) return s + ".bmp";
    return s.substr(0, pos) + ".bmp";
}

namespace {

// kKuerzelLaenge is the short name's maximum length. SpeichereAllgemein uses it as the minimum, so
// the trimmed short name must fill the field there.
constexpr int kNameMin = int(vereinfeld::Name.minLen), kTextMin = int(vereinfeld::Fanbezeichnung.minLen),
              kKuerzelLaenge = int(vereinfeld::Kuerzel.maxLen), kPraesidentMin = int(vereinfeld::Praesidentname.minLen);

// The word lists of the graded values hold exactly the declared values.
static_assert(FanaufkommenTexte.size() == size_t(vereinfeld::Fanaufkommen.hi + 1));
// The catchment uses the same word list as the current fan volume.
static_assert(FanaufkommenTexte.size() == size_t(vereinfeld::MaxFanAufkommen.hi + 1));
static_assert(FanArtTexte.size() == size_t(vereinfeld::FanArt.hi + 1));
static_assert(HooligansTexte.size() == size_t(vereinfeld::Hooligans.hi + 1));
static_assert(FinanzKraftTexte.size() == size_t(vereinfeld::FinanzKraft.hi + 1));
static_assert(VorstandTexte.size() == size_t(vereinfeld::Vorstand.hi + 1));
static_assert(OppositionTexte.size() == size_t(vereinfeld::Opposition.hi + 1));
static_assert(ArtikelTexte.size() == size_t(vereinfeld::Artikel.hi + 1));

// The texts are checked as they will be stored: without blanks around them.
bool ZuKurz(const std::string& text, int minimum) {
    // True means the trimmed text is too short and the message has already been shown.
    if (int(TrimWhite(text).size()) >= minimum) return false;
    char meldung[96];
    std::snprintf(meldung, sizeof meldung, "Bitte in dieses Feld mindestens %d Zeichen eingeben.", minimum);
    App().ui->MessageBox(meldung, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
    return true;
}

// Caption and icon agree: a refusal is an error ("Fehler!", stop), a note
// after which the step goes on is a warning ("Achtung!").
void Fehler(const std::string& text) { App().ui->MessageBox(text, "Fehler!", MsgButtons::Ok, MsgIcon::Stop); }
void Warnung(const std::string& text) { App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning); }

// Records whether any message came while a record was read, and keeps it
// from the user: the caller shows its own message for the whole file.
class MeldungsFaenger : public SilentUserInterface {
public:
    // Marks that something was reported and passes the call to the silent base, so the user sees
    // nothing.
    MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override {
        gemeldet = true;
        return SilentUserInterface::MessageBox(text, caption, buttons, icon);
    }
    bool gemeldet = false;
};

}  // namespace

// vereine_ refers to the shared club list and does not own it. amateure_ counts the clubs that are
// already amateur departments, and AmateurWahl keeps it current.
CVereinsEditor::CVereinsEditor(const CVerein& verein, Liste<CVerein>& vereine, int amateure, int bonus, int land)
    : kopie_(std::make_unique<CVerein>(verein)), vereine_(vereine), amateure_(amateure), bonus_(bonus), land_(land) {
    StaerkeBerechnen();
}

// Squad strength of the copy, shown with two decimals.
void CVereinsEditor::StaerkeBerechnen() { staerkeText_ = ZweiNachkomma(KaderStaerke(*kopie_)); }

// Country 0 allows 14 amateur departments and country 4 allows 4. Every other country allows 0, so
// any new link there is refused.
int CVereinsEditor::MaxAmateurAbteilungen() const { return land_ == 0 ? 14 : land_ == 4 ? 4 : 0; }

// ---- "Verein"

SeiteVerein CVereinsEditor::LadeVerein() const {
    const CVerein& v = *kopie_;
    return {v.Name(), v.Fanbezeichnung(), v.Punkte(), v.Spiele(), v.ErzielteTore(), v.KassierteTore(), v.SatzBau()};
}

bool CVereinsEditor::SpeichereVerein(const SeiteVerein& s) {
    // Both texts are checked before anything is written, so a refusal leaves the copy untouched.
    if (ZuKurz(s.name, kNameMin) || ZuKurz(s.fanbezeichnung, kTextMin)) return false;
    CVerein& v = *kopie_;
    v.ErzielteTore(s.tore);
    v.KassierteTore(s.gegentore);
    v.Punkte(s.punkte);
    v.Spiele(s.spiele);
    v.Name(TrimWhite(s.name));
    // A disallowed grammar value, or a fan name longer than the field, is dropped without a
    // message and the stored value stays.
    if (vereinfeld::SatzBau.Erlaubt(s.satzBau)) v.SatzBau(s.satzBau);
    if (const std::string fans = TrimWhite(s.fanbezeichnung); fans.size() <= vereinfeld::Fanbezeichnung.maxLen)
        v.Fanbezeichnung(fans);
    return true;
}

// ---- "Allgemein"

SeiteAllgemein CVereinsEditor::LadeAllgemein() const {
    const CVerein& v = *kopie_;
    SeiteAllgemein s;
    s.kuerzel = v.Kuerzel();
    s.anfeuerung = v.Anfeuerung();
    s.artikel = v.Artikel();
    s.pokal = v.Pokalmannschaft() != 0;
    s.medien = v.Medienstadt() != 0;
    // An amateur department is never shown as a public company.
    s.ag = v.AktienGesellschaft() != 0 && v.Amateurabteilung() == 0;
    s.fanFreund = v.FanFreundschaft();
    s.erzRivale = v.ErzRivale();
    s.fanaufkommen = v.Fanaufkommen();
    s.maxFan = v.MaxFanAufkommen();
    s.fanArt = v.FanArt();
    s.hooligans = v.Hooligans();
    s.finanz = v.FinanzKraft();
    s.guthaben = v.Guthaben();
    s.titel = {v.MeisterTitel(),    v.PokalSiege(),           v.LigapokalSiege(),
               v.UEFASiege(),       v.ChampionsLeagueSiege(), v.WeltpokalSiege()};
    s.gruendung = v.GruendungsDatum().year;
    // Any stored value other than 5 is shown as 2.
    s.regional = v.RegionalLiga() == 5 ? 5 : 2;
    return s;
}

bool CVereinsEditor::SpeichereAllgemein(const SeiteAllgemein& eingabe) {
    if (ZuKurz(eingabe.kuerzel, kKuerzelLaenge) || ZuKurz(eingabe.anfeuerung, kTextMin)) return false;
    SeiteAllgemein s = eingabe;
    // The current fan volume never exceeds the catchment (a lower value means more fans).
    if (s.fanaufkommen < s.maxFan) s.fanaufkommen = s.maxFan;
    CVerein& v = *kopie_;
    if (vereinfeld::FinanzKraft.Erlaubt(s.finanz)) v.FinanzKraft(s.finanz);
    if (vereinfeld::Artikel.Erlaubt(s.artikel)) v.Artikel(s.artikel);
    if (vereinfeld::FanArt.Erlaubt(s.fanArt)) v.FanArt(s.fanArt);
    if (vereinfeld::Fanaufkommen.Erlaubt(s.fanaufkommen)) v.Fanaufkommen(s.fanaufkommen);
    if (vereinfeld::MaxFanAufkommen.Erlaubt(s.maxFan)) v.MaxFanAufkommen(s.maxFan);
    // Fan friend and arch rival are never the same club; a clash keeps the old value.
    if (s.fanFreund != v.ErzRivale() || s.fanFreund == 0) v.FanFreundschaft(s.fanFreund);
    if (s.erzRivale != v.FanFreundschaft() || s.erzRivale == 0) v.ErzRivale(s.erzRivale);
    v.Guthaben(s.guthaben);
    if (const std::string anfeuerung = TrimWhite(s.anfeuerung); anfeuerung.size() <= vereinfeld::Anfeuerung.maxLen)
        v.Anfeuerung(anfeuerung);
    if (const std::string kuerzel = TrimWhite(s.kuerzel); kuerzel.size() <= vereinfeld::Kuerzel.maxLen) v.Kuerzel(kuerzel);
    v.Medienstadt(s.medien ? 1 : 0);
    v.Pokalmannschaft(s.pokal ? 1 : 0);
    if (vereinfeld::Hooligans.Erlaubt(s.hooligans)) v.Hooligans(s.hooligans);
    v.MeisterTitel(s.titel[0]);
    v.PokalSiege(s.titel[1]);
    v.LigapokalSiege(s.titel[2]);
    v.UEFASiege(s.titel[3]);
    v.ChampionsLeagueSiege(s.titel[4]);
    v.WeltpokalSiege(s.titel[5]);
    // The regional league exists only for country 0.
    if (land_ == 0) v.RegionalLiga(s.regional == 5 ? 5 : 2);
    // The year changes only inside kGruendungMin..kGruendungMax; day and month keep their stored
    // values.
    if (s.gruendung >= kGruendungMin && s.gruendung <= kGruendungMax && s.gruendung != v.GruendungsDatum().year) {
        CDatum d = v.GruendungsDatum();
        d.year = s.gruendung;
        v.GruendungsDatum(d);
    }
    // Becoming a public company is allowed only for a club that is not an amateur department.
    v.AktienGesellschaft(s.ag && v.Amateurabteilung() == 0 ? 1 : 0);
    return true;
}

// Lists the candidates for fan friend and arch rival: every club in the list except empty slots,
// unnamed clubs and this club itself.
std::vector<VereinsEintrag> CVereinsEditor::AndereVereine() const {
    std::vector<VereinsEintrag> result;
    for (const auto& v : vereine_) {
        if (!v || v->VereinsNummer() == kopie_->VereinsNummer() || v->Name().empty()) continue;
        result.push_back({v->VereinsNummer(), v->Name()});
    }
    return result;
}

// ---- "Vorsitzender"

int CVereinsEditor::JahrMin() const { return App().Saisonstartjahr - 70; }
// The chairman's birth year lies 31 to 70 years before the season start. A start of 2000 allows
// 1930..1969.
int CVereinsEditor::JahrMax() const { return App().Saisonstartjahr - 31; }

SeiteVorsitzender CVereinsEditor::LadeVorsitzender() const {
    const CVerein& v = *kopie_;
    const CDatum& d = v.PraesidentDatum();
    return {v.Praesidentname(), v.PraesidentVorname(), d.day, d.month, d.year, v.Vorstand(), v.Opposition()};
}

// Takes back the day, month and year as CDatum::Init leaves them. When Init refuses the date, the
// page's values stay as they are.
void CVereinsEditor::DatumNormalisieren(SeiteVorsitzender& s) {
    CDatum d;
    if (d.Init(s.tag, s.monat, s.jahr, 0, 0, 0) < 0) return;
    s.tag = d.day;
    s.monat = d.month;
    s.jahr = d.year;
}

bool CVereinsEditor::SpeichereVorsitzender(const SeiteVorsitzender& s) {
    if (ZuKurz(s.name, kPraesidentMin) || ZuKurz(s.vorname, kPraesidentMin)) return false;
    CVerein& v = *kopie_;
    // The setters themselves can refuse a name; the warning then shows App().lastError, or a
    // default text when that is empty.
    if (!v.PraesidentVorname(TrimWhite(s.vorname)) || !v.Praesidentname(TrimWhite(s.name))) {
        Warnung(App().lastError.empty() ? "Der Name des Vorsitzenden ist ungültig." : App().lastError);
        return false;
    }
    CDatum d = v.PraesidentDatum();
    // A date that Init refuses is dropped, and the stored date stays.
    if (d.Init(s.tag, s.monat, s.jahr, 0, 0, 0) >= 0) v.PraesidentDatum(d);
    v.Vorstand(s.vorstand);
    v.Opposition(s.opposition);
    return true;
}

// ---- the amateur link

const CVerein* CVereinsEditor::Verein(int nummer) const {
    // The club's own number resolves to the copy, so its unsaved edits count.
    if (nummer == kopie_->VereinsNummer()) return kopie_.get();
    for (const auto& v : vereine_)
        if (v && v->VereinsNummer() == nummer) return v.get();
    return nullptr;
}

int CVereinsEditor::Amateur(int nummer) const {
    // A pending change wins, except for the club itself, whose current value is on the copy.
    if (auto it = amateurNeu_.find(nummer); it != amateurNeu_.end() && nummer != kopie_->VereinsNummer())
        return it->second;
    const CVerein* v = Verein(nummer);
    return v ? v->Amateurabteilung() : 0;
}

int CVereinsEditor::Profi(int nummer) const {
    if (auto it = profiNeu_.find(nummer); it != profiNeu_.end() && nummer != kopie_->VereinsNummer())
        return it->second;
    const CVerein* v = Verein(nummer);
    return v ? v->Profiabteilung() : 0;
}

// Returns -1 for an unknown club, for no league, or for a league beyond this country's count. In
// country 0, every league from 2 on counts as step 3: league 4 gives 3, and league 1 gives 1.
int CVereinsEditor::LigaStufe(int nummer) const {
    const CVerein* v = Verein(nummer);
    if (!v) return -1;
    const int liga = v->Liga();
    if (liga >= kLigaKeine || liga >= App().LigaAnzahl[size_t(land_)]) return -1;
    return (land_ == 0 && liga > 1) ? 3 : liga;
}

bool CVereinsEditor::IstProfiabteilung() const { return kopie_->Profiabteilung() != 0; }

// Only a club that is not itself a professional department may pick one: in country 0 from league
// 2 on, in country 4 from league 1 on.
bool CVereinsEditor::AmateurComboAktiv() const {
    if (IstProfiabteilung()) return false;
    const int liga = kopie_->Liga();
    if (land_ == 0) return liga >= 2;
    if (land_ == 4) return liga >= 1;
    return false;
}

std::string CVereinsEditor::AmateurLabel() const {
    if (IstProfiabteilung()) return land_ == 4 ? "A-Team von" : "Profiabteilung von";
    return land_ == 4 ? "B-Team von" : "Amateurabteilung von";
}

// Returns the value the choice should now show; every refusal returns the old link unchanged. The
// checks run in order: limit, self, a target that is itself an amateur department, league gap, and
// finally the question.
int CVereinsEditor::AmateurWahl(int neu) {
    CVerein& v = *kopie_;
    const int alt = v.Amateurabteilung();
    const int selbst = v.VereinsNummer();
    if (neu == alt || IstProfiabteilung()) return alt;
    // The limit applies only when a link is added; replacing one link with another keeps the
    // count.
    if (alt == 0 && neu != 0 && amateure_ >= MaxAmateurAbteilungen()) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Es dürfen nur maximal %d Vereine Amateurabteilungen anderer Vereine sein! Bitte löschen Sie "
                      "zunächst die Abteilung eines anderen Vereins.",
                      MaxAmateurAbteilungen());
        App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
        return alt;
    }
    int verdraengt = 0;  // the parent's present amateur department, cleared on Yes
    if (neu != 0) {
        if (neu == selbst) {
            App().ui->MessageBox("Der Profiverein ist mit dem Amateurverein identisch!", "Achtung!", MsgButtons::Ok,
                                 MsgIcon::Warning);
            return alt;
        }
        if (Amateur(neu) != 0) {
            App().ui->MessageBox(
                "Der als Profiabteilung ausgewählte Verein ist selbst Amateurabteilung eines anderen Vereins!",
                "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
            return alt;
        }
        const int stufeProfi = LigaStufe(neu), stufeAmateur = LigaStufe(selbst);
        // A missing league step refuses without a message.
        if (stufeProfi < 0 || stufeAmateur < 0) return alt;
        const int abstand = land_ == 0 ? 2 : 1;
        // In country 0, a professional club in league 1 (step 1) with an amateur at step 3 passes
        // (3 - 1 = 2). A professional club at step 3 with an amateur at step 3 is refused.
        if (stufeAmateur - stufeProfi < abstand) {
            char text[160];
            std::snprintf(text, sizeof text, "Ein Amateurverein muß mindestens %d %s unter seiner Profiabteilung spielen!",
                          abstand, abstand == 1 ? "Liga" : "Ligen");
            App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
            return alt;
        }
        // Asked last, so that a Yes is never followed by a refusal.
        if (Profi(neu) != 0) {
            if (App().ui->MessageBox("Diese Profiabteilung hat bereits eine andere Amateurabteilung, wollen Sie diese "
                                     "löschen?",
                                     "Achtung!", MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
                return alt;
            // The target's present amateur department, which loses its link.
            verdraengt = Profi(neu);
        }
    }
    // Every check passed: the links change together.
    if (alt != 0) profiNeu_[alt] = 0;
    if (verdraengt != 0) {
        amateurNeu_[verdraengt] = 0;
        --amateure_;
    }
    if (alt == 0 && neu != 0) ++amateure_;
    if (alt != 0 && neu == 0) --amateure_;
    // Returns what the copy now holds, which may differ from neu if the setter keeps the old
    // value.
    v.Amateurabteilung(neu, int(vereine_.size()));
    if (neu != 0) {
        profiNeu_[neu] = selbst;
        // An amateur department cannot stay a public company.
        v.AktienGesellschaft(0);
    }
    return v.Amateurabteilung();
}

// ---- OK

bool CVereinsEditor::Ok(bool seiteOk) {
    // A page that failed its own check stops here, before any link is written.
    if (!seiteOk) return false;
    const CVerein& v = *kopie_;
    // Texts read from a file count as they will be stored.
    const size_t kuerzel = TrimWhite(v.Kuerzel()).size();
    // A trimmed short name of 2 to 4 characters passes.
    if (kuerzel < 2 || kuerzel > 4) {
        Fehler("Ein Vereinskürzel darf\nzwischen 3 und 4 Zeichen umfassen!");
        return false;
    }
    if (TrimWhite(v.Name()).size() < vereinfeld::Name.minLen) {
        Fehler("Der Vereinsname muß zwischen\n4 und 19 Zeichen lang sein!");
        return false;
    }
    // An empty chant or fan name only asks: OK goes on, and Cancel stops before the links are
    // written.
    if (TrimWhite(v.Anfeuerung()).empty() &&
        App().ui->MessageBox("Es ist derzeit kein\nAnfeuerungstext eingetragen!", "Achtung!",
                             MsgButtons::OkCancel, MsgIcon::Warning) == MsgResult::Cancel)
        return false;
    if (TrimWhite(v.Fanbezeichnung()).empty() &&
        App().ui->MessageBox("Es ist derzeit kein Text\nfür die Fanbezeichnung eingetragen!", "Achtung!",
                             MsgButtons::OkCancel, MsgIcon::Warning) == MsgResult::Cancel)
        return false;
    const int anzahl = int(vereine_.size());
    // Pending links go into the other clubs in the list; this club is skipped because the copy
    // already holds its links.
    for (auto& w : vereine_) {
        if (!w || w->VereinsNummer() == v.VereinsNummer()) continue;
        if (auto it = amateurNeu_.find(w->VereinsNummer()); it != amateurNeu_.end())
            w->Amateurabteilung(it->second, anzahl);
        if (auto it = profiNeu_.find(w->VereinsNummer()); it != profiNeu_.end()) w->Profiabteilung(it->second, anzahl);
    }
    // The maps are emptied so that a second Ok does not write the links again.
    amateurNeu_.clear();
    profiNeu_.clear();
    return true;
}

// ---- single-club file

bool CVereinsEditor::VereinSpeichern(const fs::path& ven, const fs::path& wappen) {
    MakeWritable(ven);
    MakeWritable(wappen);
    const fs::path quelle = HostPath(WappenOrdner() + WappenPrefix(bonus_ == 2) + ".BMP");
    CV3File file;
    FileException fehler;
    if (!file.Open(fs::absolute(ven).string(), CV3File::modeCreate | CV3File::modeWrite | CV3File::typeText, &fehler)) {
        Fehler("Die Datei " + ven.string() + " konnte nicht angelegt werden: " + fehler.reason);
        return false;
    }
    std::string grund;
    if (!CopyReplacing(quelle, wappen, &grund)) {
        file.Discard();
        Fehler("Das Vereinswappen konnte nicht nach " + wappen.string() + " kopiert werden: " + grund);
        return false;
    }
    file.PutID(kVereinsdateiID);
    bool ok = kopie_->SpeichernV3Localized(file, 0);
    if (kopie_->Stadion()) ok = kopie_->Stadion()->SpeichernV3Localized(file, 0) && ok;
    if (!ok) {
        file.Discard();
        return false;
    }
    return file.Close();
}

bool CVereinsEditor::VereinEinlesen(const fs::path& ven, const fs::path& wappen) {
    MakeWritable(ven);
    MakeWritable(wappen);
    CV3File file;
    const std::string pfad = fs::absolute(ven).string();
    if (!file.Open(pfad, CV3File::modeRead | CV3File::typeText)) {
        Fehler("VOLTARO 3-FileID nicht gefunden. Datei " + pfad + ".");
        return false;
    }
    int32_t id = 0;
    file.GetID(id);
    if (id != kVereinsdateiID) {
        Fehler("VOLTARO 3-FileID nicht gefunden. Datei " + pfad + ".");
        return false;
    }
    // Read first, so that a damaged file leaves the club and its crest alone.
    auto neu = std::make_unique<CVerein>(kopie_->VereinsNummer());
    auto stadion = std::make_unique<CStadion>();
    MeldungsFaenger faenger;
    IUserInterface* ui = App().ui;
    // While reading, messages are only counted, not shown. The old interface is restored before
    // this method shows its own message.
    App().SetUserInterface(&faenger);
    bool ok = neu->LadenV3Localized(file, 0);
    // A load counts only when there was no message and the squad is not empty. The stadium is read
    // only if the club loaded cleanly.
    ok = ok && !faenger.gemeldet && !neu->SpielerListe().empty() && stadion->LadenV3Localized(file, 0);
    App().SetUserInterface(ui);
    if (!ok) {
        Fehler("Fehler beim Laden des Vereins!");
        return false;
    }
    const fs::path editorWappen = HostPath(WappenOrdner() + WappenPrefix(bonus_ == 2) + ".BMP");
    std::string bild;
    // The crest must start with the bitmap signature "BM" and is written over the editor's crest.
    // A failure only warns, and the import goes on.
    if (!ReadWholeFile(wappen, bild) || bild.size() < 2 || bild.compare(0, 2, "BM") != 0 ||
        !WriteWholeFile(editorWappen, bild))
        Warnung("Fehler beim Kopieren des Vereinswappens, es wird das Wappen des editierten Vereins verwendet!");
    const CVerein& alt = *kopie_;
    const int anzahl = int(vereine_.size());
    // The new club takes the old club's place: country, number, status and league come from the
    // old club. The friend and rival from the file are dropped.
    neu->Stadion(std::move(stadion));
    neu->LandNr(land_);
    neu->VereinsNummer(alt.VereinsNummer());
    neu->Status(alt.Status());
    neu->Liga(alt.Liga());
    // The links belong to the place: set without the setters' checks against the own number.
    neu->Amateurabteilung(0, anzahl);
    neu->Profiabteilung(alt.Profiabteilung(), anzahl);
    neu->Amateurabteilung(alt.Amateurabteilung(), anzahl);
    neu->FanFreundschaft(0);
    neu->ErzRivale(0);
    // The old copy is freed here. The strength is stored on the club and the text is rebuilt from
    // the new squad.
    kopie_ = std::move(neu);
    kopie_->Staerke(KaderStaerke(*kopie_));
    StaerkeBerechnen();
    return true;
}

}  // namespace v3
