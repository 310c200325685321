/*
 * Checks a data set against the editors' rules and collects each broken rule as a Befund.
 * PruefeDatensatz runs the field checks first, then Pruefung::Run, which walks the read
 * deviations, every country's clubs (squad, references, kits, stadium, crest file, youth players,
 * leagues and fixtures), people who appear in more than one place, national kits, cup and
 * tournament groups, and tournament hosts. All findings are appended to one vector in that order.
 * While an editor rule runs, Meldungen stands in for the user interface and keeps the message-box
 * texts, which Saetze splits into one finding per sentence. NeueBefunde, BefundeCsv and
 * SpeichernTrotzBefunden work on the finished list.
 */
#include "check/core/DatensatzPruefung.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string_view>
#include <unordered_map>

#include "base/AppState.h"
#include "base/Layout.h"
#include "check/core/FeldRegeln.h"
#include "dataset/DataSet.h"
#include "editors/liga/rules/Ligazusammensetzung.h"
#include "editors/spieler/rules/SquadEditor.h"
#include "editors/spielplan/rules/Spielplan.h"
#include "editors/tabelle/rules/Csv.h"
#include "editors/verein/rules/StadionEditor.h"
#include "editors/verein/rules/Trikots.h"
#include "editors/wettbewerb/rules/Gruppen.h"
#include "editors/wettbewerb/rules/Wettbewerbe.h"
#include "platform/Text1252.h"
#include "records/AmateurJugendSpieler.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/V3File.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Collects what an editor's rule would show in message boxes, while it runs,
// in place of showing it.
class Meldungen : public IUserInterface {
public:
    // Installs itself as the application's interface and remembers the one it replaced. The
    // destructor puts that one back, so an instance must live in a scope that ends before other
    // code shows messages again.
    Meldungen() : vorher_(App().ui) { App().SetUserInterface(this); }
    ~Meldungen() override { App().SetUserInterface(vorher_); }
    // A copy would put the old interface back a second time, so copying is forbidden.
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;

    // Keeps the text instead of showing it. It answers No to yes/no questions and Cancel to
    // anything else, so a rule that asks never gets a Yes.
    MsgResult MessageBox(const std::string& text, const std::string&, MsgButtons buttons, MsgIcon) override {
        texte.push_back(text);
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::No
                                                                                  : MsgResult::Cancel;
    }
    // Progress calls from a rule are dropped.
    void ProgressOpen(const std::string&, int, int) override {}
    void ProgressSetStep(int) override {}
    void ProgressSetPos(int) override {}
    void ProgressStepIt() override {}
    void ProgressSetText(const std::string&) override {}
    void ProgressClose() override {}

    std::vector<std::string> texte;

private:
    IUserInterface* vorher_;
};

// The lines of an editor's message, without empty ones; line breaks inside one
// sentence ("mindestens\n16 Spieler") become blanks.
std::vector<std::string> Saetze(const std::string& text) {
    // Example: "Der Kader hat\nmindestens 16 Spieler.\nZweiter Satz!" gives "Der Kader hat
    // mindestens 16 Spieler." and "Zweiter Satz!". A line break that follows no text adds nothing,
    // which drops empty lines.
    std::vector<std::string> out;
    std::string satz;
    for (char c : text) {
        if (c != '\n') {
            satz += c;
            continue;
        }
        // A sentence ends only at a break whose line ends in '!', '.' or '?'; any other break
        // joins the lines with a blank.
        if (!satz.empty() && (satz.back() == '!' || satz.back() == '.' || satz.back() == '?')) {
            out.push_back(satz);
            satz.clear();
        } else if (!satz.empty()) {
            satz += ' ';
        }
    }
    // Trailing text with no final break or end mark still becomes a sentence.
    if (!satz.empty()) out.push_back(satz);
    return out;
}

// A message as one line: its line breaks become blanks.
std::string EineZeile(std::string text) {
    // Example: "Zu klein\n" becomes "Zu klein " and then, after trimming, "Zu klein".
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Upper-cases only ASCII a to z; code-page letters such as umlauts stay as they are, on both sides
// of the crest-file comparison.
std::string Gross(std::string s) {
    for (char& c : s) c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
}

std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

std::string LandName(int land) {
    // Out-of-range numbers and empty names both become "Land n", e.g. "Land 40".
    const std::string name =
        land >= 0 && land < kLaenderSlots ? Utf8(App().Laendername[size_t(land)]) : std::string();
    return name.empty() ? "Land " + std::to_string(land) : name;
}

std::string Person(const char* rolle, const std::string& vorname, const std::string& nachname) {
    // With an empty first name no extra blank is added: ("Spieler", "", "Muster") gives "Spieler
    // Muster"; with "Max" it gives "Spieler Max Muster".
    return std::string(rolle) + " " + Utf8(vorname) + (vorname.empty() ? "" : " ") + Utf8(nachname);
}

class Pruefung {
public:
    Pruefung(const DataSet& ds, Befunde& out) : ds_(ds), out_(out) {}

    // The order of these calls is the order of the findings in out_.
    void Run() {
        Dateien();
        for (size_t land = 0; land < ds_.AlleLaender.size(); ++land)
            if (ds_.AlleLaender[land]) Land(int(land), *ds_.AlleLaender[land]);
        Personen();
        Nationaltrikots();
        Gruppen();
        Gastgeber();
    }

private:
    // The returned reference stays valid only until the next Neu, because push_back may reallocate
    // out_; callers fill it in at once.
    Befund& Neu(const char* regel, std::string ort, std::string text, const char* handler = "", int land = -1,
                int verein = -1, int eintrag = -1) {
        Befund b;
        b.regel = regel;
        b.ort = std::move(ort);
        b.text = std::move(text);
        b.handler = handler;
        b.land = land;
        b.verein = verein;
        b.eintrag = eintrag;
        out_.push_back(std::move(b));
        return out_.back();
    }

    void Dateien() {
        // Each deviation found while reading the files keeps its stored file name and line, so
        // BefundZeile appends ", Zeile n".
        for (const LeseAbweichung& a : App().leseAbweichungen) {
            Befund& b = Neu(kRegelDateiaufbau, Utf8(a.datei), AbweichungsText(a));
            b.datei = a.datei;
            b.zeile = a.zeile;
        }
    }

    std::string VereinsOrt(int land, const CVerein& v) const {
        return LandName(land) + ", " + Utf8(v.Name());
    }

    void Land(int land, const CLand& l) {
        // Findings carry the club's index in this list, counting null slots too, so the club
        // editor opens the right entry.
        const auto& vereine = l.VereinsListe();
        for (size_t i = 0; i < vereine.size(); ++i) {
            if (!vereine[i]) continue;
            const CVerein& v = *vereine[i];
            Kader(land, int(i), v);
            Verweise(land, int(i), v, l);
            // The club editor's kit page and stadium editor.
            if (const auto fehler = PruefeTrikots({v.TrikotSatz(0), v.TrikotSatz(1)}))
                Neu(kRegelTrikot, VereinsOrt(land, v),
                    std::string(fehler->satz == 0 ? "Heimtrikot: " : "Ausw\xC3\xA4rtstrikot: ") +
                        EineZeile(fehler->text),
                    "OnVereinsAuswahl", land, int(i));
            // The stadium's four stands are rebuilt the way the stadium editor holds them, so its
            // capacity rule can judge them.
            if (const CStadion* st = v.Stadion()) {
                std::array<Tribuene, 4> tribuenen;
                for (int t = 0; t < 4; ++t) tribuenen[size_t(t)] = TribueneAus(*st, t);
                if (const Kapazitaet k = PruefeKapazitaet(tribuenen); k != Kapazitaet::Gueltig)
                    Neu(kRegelStadion, VereinsOrt(land, v) + ", Stadion " + Utf8(st->Name()),
                        EineZeile(KapazitaetText(k)), "OnVereinsAuswahl", land, int(i));
            }
            const std::string name = WappenName(land, v.VereinsNummer());
            // A crest changed in this session counts as present even before it is written. The
            // bonus country keeps its own list of those.
            const auto& staged = land == kBonusLandIndex ? ds_.GeaenderteBonusWappen : ds_.GeaenderteWappen;
            const std::string pfad = WappenDatei("", land, v.VereinsNummer());
            // With no backslash, rfind gives npos and npos + 1 wraps to 0, so the whole path is
            // taken as the file name.
            const std::string datei = pfad.substr(pfad.rfind('\\') + 1);
            // The crest is missing only if it is neither staged nor, upper-cased, among the
            // folder's files.
            if (std::find(staged.begin(), staged.end(), name) == staged.end() &&
                !Wappen().count(Gross(datei)))
                Neu(kRegelWappen, VereinsOrt(land, v), "Die Wappendatei " + Utf8(datei) + " fehlt.",
                    "OnVereinsAuswahl", land, int(i));
        }
        for (size_t j = 0; j < l.YouthPlayers().size(); ++j) {
            const CAmateurJugendSpieler* p = l.YouthPlayers()[j].get();
            // A club number of 0 or less means no club. Only a positive number that no club of
            // this country carries is reported.
            if (p && p->VereinNr() > 0 && !l.VereinMitNummer(p->VereinNr()))
                Neu(kRegelVerweis,
                    LandName(land) + ", " + Person("Jugendspieler", p->Vorname(), p->Nachname()),
                    "Der Verein Nummer " + std::to_string(p->VereinNr()) + " existiert nicht.",
                    "OnVereinespielerJugendundamateurspieler", land, -1, int(j));
        }
        Ligen(land, l);
    }

    // The crest files of the data set's folder, upper case (the host's case may differ).
    const std::set<std::string>& Wappen() {
        // The folder is listed once per run, on first use. After an error the loop stops with what
        // it has read, possibly nothing, and then every crest that is not staged is reported
        // missing.
        if (!wappenGelesen_) {
            wappenGelesen_ = true;
            std::error_code ec;
            const std::filesystem::path dir = HostPath(DatenPfad(kDirDataV3, "Wappen"));
            for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                alleWappen_.insert(Gross(it->path().filename().string()));
        }
        return alleWappen_;
    }

    // index is the club's position in the country's list, passed on for the editor.
    void Kader(int land, int index, const CVerein& v) {
        const auto& kader = v.SpielerListe();
        // Clubs without a squad of their own (the countries kept in short form) have none to check.
        if (kader.empty() && land >= kHauptlaender && land != kBonusLandIndex) return;
        // With no finding at all, the early return below skips building the place text.
        const KaderBefund k = PruefeKader(kader, land);
        if (!k.zuKlein && !k.zuGross && !k.zuWenigHeimspieler && k.doppelteNummern.empty()) return;
        const std::string ort = VereinsOrt(land, v);
        if (k.zuKlein)
            Neu(kRegelKadergroesse, ort,
                "Der Kader hat " + std::to_string(kader.size()) + " Spieler, mindestens " +
                    std::to_string(kMinKader) + " m\xC3\xBCssen es sein.",
                "OnVereinsAuswahl", land, index);
        if (k.zuGross)
            Neu(kRegelKadergroesse, ort,
                "Der Kader hat " + std::to_string(kader.size()) +
                    " Spieler, h\xC3\xB6"
                    "chstens " +
                    std::to_string(kMaxKader) + " d\xC3\xBCrfen es sein.",
                "OnVereinsAuswahl", land, index);
        if (k.zuWenigHeimspieler)
            Neu(kRegelHeimspieler, ort, Saetze(kKaderZuWenigHeimspieler).front(), "OnVereinsAuswahl", land,
                index);
        // The duplicate-number text may hold several sentences; each becomes its own finding.
        for (const std::string& s : Saetze(k.doppelteNummern))
            Neu(kRegelRueckennummer, ort, s, "OnVereinsAuswahl", land, index);
    }

    // Each reference is a club number in the same country; 0 or less means none is set.
    void Verweise(int land, int index, const CVerein& v, const CLand& l) {
        const struct {
            const char* feld;
            int nummer;
        } verweise[] = {{"Fanfreundschaft", v.FanFreundschaft()},
                        {"Erzrivale", v.ErzRivale()},
                        {"Amateurabteilung", v.Amateurabteilung()},
                        {"Profiabteilung", v.Profiabteilung()}};
        for (const auto& r : verweise)
            if (r.nummer > 0 && !l.VereinMitNummer(r.nummer))
                Neu(kRegelVerweis, VereinsOrt(land, v),
                    std::string(r.feld) + ": der Verein Nummer " + std::to_string(r.nummer) +
                        " existiert nicht.",
                    "OnVereinsAuswahl", land, index);
    }

    void Ligen(int land, const CLand& l) {
        // Only main countries whose league system has playing leagues are checked.
        if (land >= kHauptlaender || LigaSystemVon(land).spielLigen <= 0) return;
        {
            // The composition editor's OK, on its own copies.
            CLigazusammensetzung zs(const_cast<CLand&>(l), 0);
            // The block ends zs's lifetime before the fixtures are checked.
            for (const std::string& s : Saetze(zs.Probleme()))
                Neu(kRegelLiga, LandName(land), s, "OnBesonderesLigenzusammensetzung", land);
        }
        // The stored league count is clamped to the leagues present, so m never indexes past
        // Ligen().
        const int spielLigen = std::clamp(App().LigaAnzahl[size_t(land)], 0, int(l.Ligen().size()));
        for (int m = 0; m < spielLigen; ++m) {
            const CLiga& liga = *l.Ligen()[size_t(m)];
            const std::string ort = LandName(land) + ", " + Utf8(liga.Name());
            auto neu = [&](std::string text) {
                Neu(kRegelSpielplan, ort, std::move(text), "OnBesonderesSpielplne", land, -1, m);
            };
            const int n = liga.Size();
            // Example: 17 clubs, or more than kSpielplanMaxFelder, cannot form a fixture list, so
            // this league's days are not checked.
            if (n % 2 != 0 || n > kSpielplanMaxFelder) {
                neu("Die Liga hat " + std::to_string(n) +
                    " Vereine; ein Spielplan hat Platz f\xC3\xBCr eine gerade Zahl von h\xC3\xB6"
                    "chstens " +
                    std::to_string(kSpielplanMaxFelder) + ".");
                continue;
            }
            const int tage = liga.GetSpielTage();
            const std::vector<int> falsch = UngueltigeSpieltage(liga, tage, n, &l);
            for (int d : falsch)
                neu(std::to_string(d + 1) +
                    ". Spieltag: nicht jeder Verein spielt genau einmal (oder ein Verein "
                    "spielt gegen sich selbst).");
            for (const std::string& s : PruefeWiederholungen(liga, tage, &l).zeilen) neu(Saetze(s).front());
            // Home counts mean something only when every day pairs each club exactly once.
            if (!falsch.empty()) continue;
            // As the fixture generator makes them: every club n - 1 times at home.
            std::vector<int> heim(size_t(n) + 1, 0);
            for (int d = 0; d < tage; ++d)
                for (int k = 0; k < n / 2; ++k) ++heim[size_t(liga.Fixture(d, 2 * k))];
            // Example: with 18 clubs and 34 days, each position must be at home 17 times; 16 gives
            // "16-mal zu Hause und 18-mal auswärts".
            for (int p = 1; p <= n; ++p)
                if (heim[size_t(p)] != n - 1) {
                    // The position is mapped to its club number; if no club has that number, the
                    // position itself is named.
                    const CVerein* v = l.VereinMitNummer(liga.ClubNumber(p - 1));
                    neu("Der Verein " + (v ? Utf8(v->Name()) : std::to_string(p)) + " spielt " +
                        std::to_string(heim[size_t(p)]) + "-mal zu Hause und " +
                        std::to_string(tage - heim[size_t(p)]) + "-mal ausw\xC3\xA4rts, beides sollte " +
                        std::to_string(n - 1) + "-mal sein.");
                }
        }
    }

    // A person (same names and birth date) in more than one place. The places
    // are kept as references; their texts are made only for the findings.
    struct Ort {
        const char* rolle;
        const std::string* vorname;
        const std::string* nachname;
        const char* handler;
        int land, verein, eintrag;
    };
    // The persons in an open-addressing table of their first places: one
    // hash per person, no allocation per entry.
    static uint64_t PersonHash(const std::string& nachname, const std::string& vorname,
                               const CDatum& geboren) {
        // 64-bit FNV-1a. The 0xFF byte after each name keeps ("Ab", "c") apart from ("A", "bc").
        uint64_t h = 1469598103934665603ull;
        auto mische = [&h](std::string_view t) {
            for (unsigned char c : t) h = (h ^ c) * 1099511628211ull;
            h = (h ^ 0xFFu) * 1099511628211ull;
        };
        mische(nachname);
        mische(vorname);
        // The date is folded in as year*400 + month*32 + day; e.g. 17.5.1990 gives 796177.
        return (h ^ uint64_t(geboren.year * 400 + geboren.month * 32 + geboren.day)) * 1099511628211ull;
    }
    // Hashes can collide, so a match needs equal names and an equal date.
    static bool Gleich(const Ort& a, const Ort& b, const CDatum& da, const CDatum& db) {
        return *a.nachname == *b.nachname && *a.vorname == *b.vorname && da.day == db.day &&
               da.month == db.month && da.year == db.year;
    }
    // The table keeps pointers to the names and the date, so they must outlive the run; that is
    // why copied staff are kept in trainer_ and manager_.
    void Merke(const std::string& nachname, const std::string& vorname, const CDatum& geboren, Ort ort) {
        // A person with neither name is never compared.
        if (nachname.empty() && vorname.empty()) return;
        ort.vorname = &vorname;
        ort.nachname = &nachname;
        // The first call sets up 65536 slots; the size stays a power of two so the mask below
        // works.
        if (slots_.empty()) slots_.assign(size_t(1) << 16, Slot{});
        // The table doubles before it would pass half full. Example: at 32768 people, adding one
        // more gives (32768 + 1) * 2 = 65538 > 65536, so it grows to 131072. This keeps a free
        // slot for every probe.
        if ((personen_.size() + 1) * 2 > slots_.size()) Wachse();
        const uint64_t h = PersonHash(nachname, vorname, geboren);
        const size_t maske = slots_.size() - 1;
        // Linear probing from the hash's low bits, wrapping at the end.
        for (size_t i = size_t(h) & maske;; i = (i + 1) & maske) {
            Slot& slot = slots_[i];
            // A free slot means a new person: its first place is stored and the slot records its
            // position plus 1.
            if (slot.index == 0) {
                personen_.push_back({ort, &geboren, -1});
                slot = {h, uint32_t(personen_.size())};
                return;
            }
            if (slot.hash != h) continue;
            Erster& erster = personen_[slot.index - 1];
            if (!Gleich(erster.ort, ort, *erster.geboren, geboren)) continue;
            // The first repeat opens a group that starts with the person's first place.
            if (erster.mehrfach < 0) {
                erster.mehrfach = int(mehrfach_.size());
                mehrfach_.push_back({erster.ort});
            }
            mehrfach_[size_t(erster.mehrfach)].push_back(ort);
            return;
        }
    }
    // The swap leaves slots_ as the new, empty, doubled table. Entries are placed again from their
    // stored hash, and personen_ is unchanged.
    void Wachse() {
        std::vector<Slot> alt(slots_.size() * 2);
        alt.swap(slots_);
        const size_t maske = slots_.size() - 1;
        for (const Slot& s : alt)
            if (s.index != 0)
                for (size_t i = size_t(s.hash) & maske;; i = (i + 1) & maske)
                    if (slots_[i].index == 0) {
                        slots_[i] = s;
                        break;
                    }
    }
    // Example: land 0, club index 3 gives "England, FC Beispiel, Spieler Max Muster".
    // International lists have land -1 and get no country part.
    std::string OrtText(const Ort& o) const {
        std::string text;
        if (o.land >= 0) text = LandName(o.land) + ", ";
        if (o.verein >= 0)
            text += Utf8(ds_.AlleLaender[size_t(o.land)]->VereinsListe()[size_t(o.verein)]->Name()) + ", ";
        return text + Person(o.rolle, *o.vorname, *o.nachname);
    }

    void Personen() {
        // 32768 people fill the first 65536 slots to half before any growth.
        personen_.reserve(32768);
        for (size_t land = 0; land < ds_.AlleLaender.size(); ++land) {
            const CLand* l = ds_.AlleLaender[land].get();
            // A country that lends its team to the bonus country keeps the
            // originals of the bonus country's copies while it is lent.
            if (!l || l->BonusLand() == 1) continue;
            const int li = int(land);
            for (size_t i = 0; i < l->VereinsListe().size(); ++i) {
                const CVerein* v = l->VereinsListe()[i].get();
                if (!v) continue;
                for (const auto& p : v->SpielerListe())
                    Merke(p->Nachname(), p->Vorname(), p->GeburtsDatum(),
                          {"Spieler", nullptr, nullptr, "OnVereinsAuswahl", li, int(i), -1});
                // The club hands out copies of its staff: they stay here while the names are in use.
                const CTrainerUndCo& t = trainer_.emplace_back(v->Trainer());
                Merke(t.Nachname(), t.Vorname(), t.GeburtsDatum(),
                      {"Trainer", nullptr, nullptr, "OnVereinsAuswahl", li, int(i), -1});
                const CManager& m = manager_.emplace_back(v->Manager());
                Merke(m.Nachname(), m.Vorname(), m.GeburtsDatum(),
                      {"Manager", nullptr, nullptr, "OnVereinsAuswahl", li, int(i), -1});
            }
            for (size_t j = 0; j < l->Coaches().size(); ++j) {
                const auto& t = *l->Coaches()[j];
                Merke(t.Nachname(), t.Vorname(), t.GeburtsDatum(),
                      {"freier Trainer", nullptr, nullptr, "OnVereinespielerTrainerundcotrainer", li, -1,
                       int(j)});
            }
            for (size_t j = 0; j < l->Managers().size(); ++j) {
                const auto& t = *l->Managers()[j];
                Merke(t.Nachname(), t.Vorname(), t.GeburtsDatum(),
                      {"freier Manager", nullptr, nullptr, "OnVereinespielerManager", li, -1, int(j)});
            }
            for (size_t j = 0; j < l->GoalkeeperCoaches().size(); ++j) {
                const auto& t = *l->GoalkeeperCoaches()[j];
                Merke(t.Nachname(), t.Vorname(), t.GeburtsDatum(),
                      {"Torwarttrainer", nullptr, nullptr, "OnVereinespielerTorwarttrainer", li, -1, int(j)});
            }
        }
        for (size_t j = 0; j < ds_.ExSpielerListe.size(); ++j) {
            const auto& p = *ds_.ExSpielerListe[j];
            Merke(
                p.Nachname(), p.Vorname(), p.GeburtsDatum(),
                {"Ehemaliger Spieler", nullptr, nullptr, "OnInternationalEhemaligespieler", -1, -1, int(j)});
        }
        for (size_t j = 0; j < ds_.SonstigeSpielerListe.size(); ++j) {
            const auto& p = *ds_.SonstigeSpielerListe[j];
            Merke(p.Nachname(), p.Vorname(), p.GeburtsDatum(),
                  {"Sonstiger Spieler", nullptr, nullptr, "OnInternationalSonstigespieler", -1, -1, int(j)});
        }
        // In the order of each person's first place, every further place a finding.
        for (const auto& orte : mehrfach_) {
            // The first place's text is built once per group and quoted in each further finding.
            const std::string erster = OrtText(orte.front());
            for (size_t i = 1; i < orte.size(); ++i) {
                const Ort& o = orte[i];
                Neu(kRegelPerson, OrtText(o),
                    "Dieselbe Person (Name und Geburtsdatum) steht schon hier: " + erster + ".", o.handler,
                    o.land, o.verein, o.eintrag);
            }
        }
    }

    void Gruppen() {
        {
            // m collects the messages of the cup-group checks below. It goes out of scope before
            // the EM and WM groups, so the old interface returns.
            Meldungen m;
            const CLeagueGruppen g;
            // Leave runs the group editor's leave-time checks for every group; whatever they would
            // show lands in m.texte.
            for (int i = 0; i < CLeagueGruppen::kGruppen; ++i) g.Leave(i);
            for (const std::string& s : m.texte)
                Neu(kRegelGruppe, "Europapokal-Gruppen", s, "OnInternationalCleaguegruppen");
            for (const std::string& s : Saetze(g.Repetitions()))
                Neu(kRegelGruppe, "Europapokal-Gruppen", s, "OnInternationalCleaguegruppen");
            for (int i = 0; i < CLeagueGruppen::kGruppen; ++i)
                for (int t = 0; t < CLeagueGruppen::kTeilnehmer; ++t) {
                    const auto& te = g.At(i)[size_t(t)];
                    // A completely filled entry whose club name comes back empty names a club that
                    // does not exist in that country.
                    if (te.Complete() && CLeagueGruppen::ClubName(te.land, te.verein).empty())
                        Neu(kRegelGruppe, "Europapokal-Gruppen",
                            "Gruppe " + std::to_string(i + 1) + ", Teilnehmer " + std::to_string(t + 1) +
                                ": den Verein Nummer " + std::to_string(te.verein) + " gibt es in " +
                                LandName(te.land) + " nicht.",
                            "OnInternationalCleaguegruppen");
                }
        }
        // Mode 1 is the EM groups and mode 2 the WM groups, matching their handlers.
        for (int mode : {1, 2}) {
            const TurnierGruppen g(mode);
            const char* handler = mode == 1 ? "OnInternationalEMGruppen" : "OnInternationalWMGruppen";
            // Gaps and repetitions are joined and then split, one finding per sentence.
            for (const std::string& s : Saetze(g.Luecken() + g.Repetitions()))
                Neu(kRegelGruppe, g.Title(), s, handler);
            for (int i = 0; i < g.GroupCount(); ++i)
                for (int nation : g.At(i))
                    if (nation > 0 && !NationByNumber(nation))
                        Neu(kRegelGruppe, g.Title(),
                            "Gruppe " + std::to_string(i + 1) + ": die Nation Nummer " +
                                std::to_string(nation) + " gibt es nicht.",
                            handler);
        }
    }

    void Nationaltrikots() {
        for (size_t n = 0; n < ds_.NationenListe.size(); ++n) {
            const CNation* nation = ds_.NationenListe[n].get();
            if (!nation) continue;
            if (const auto fehler = PruefeTrikots({nation->Kit(0), nation->Kit(1)}))
                Neu(kRegelTrikot, "Nationalmannschaft " + Utf8(nation->Name()),
                    std::string(fehler->satz == 0 ? "Heimtrikot: " : "Ausw\xC3\xA4rtstrikot: ") +
                        EineZeile(fehler->text),
                    "OnInternationalTeam");
        }
    }

    void Gastgeber() {
        for (size_t i = 0; i < ds_.EMWMListe.size(); ++i)
            if (ds_.EMWMListe[i] && !NationByNumber(ds_.EMWMListe[i]->Nation()))
                Neu(kRegelGastgeber, "Europa- und Weltmeisterschaften",
                    "Turnier " + std::to_string(i + 1) + ": den Gastgeber Nation Nummer " +
                        std::to_string(ds_.EMWMListe[i]->Nation()) + " gibt es nicht.",
                    "OnInternationalWMEM");
    }

    const DataSet& ds_;
    Befunde& out_;
    bool wappenGelesen_ = false;
    std::set<std::string> alleWappen_;
    // An open-addressing slot. The full hash is kept so Wachse can re-place entries without
    // hashing again.
    struct Slot {
        uint64_t hash = 0;
        // Storing the index plus 1 lets 0 mean a free slot.
        uint32_t index = 0;  // into personen_ + 1; 0 for a free slot
    };
    struct Erster {
        // The person's first place, which opens the group if the person turns up again.
        Ort ort;
        const CDatum* geboren;
        int mehrfach;  // index into mehrfach_, -1 while the person stands in one place
    };
    std::vector<Slot> slots_;
    std::vector<Erster> personen_;
    // One group per repeated person, in the order each group was opened; the first Ort is the
    // first place.
    std::vector<std::vector<Ort>> mehrfach_;
    std::deque<CTrainerUndCo> trainer_;
    std::deque<CManager> manager_;
};

}  // namespace

void PruefeRegeln(const DataSet& ds, Befunde& out) {
    // Each call builds a fresh Pruefung, so the crest listing and the person table start empty.
    Pruefung(ds, out).Run();
}

Befunde PruefeDatensatz(const DataSet& ds) {
    Befunde out;
    // Field findings come before rule findings in the result.
    PruefeFelder(ds, out);
    PruefeRegeln(ds, out);
    return out;
}

std::string BefundZeile(const Befund& b) {
    std::string z = b.ort;
    if (!b.datei.empty() && b.zeile > 0) z += ", Zeile " + std::to_string(b.zeile);
    return z + ": " + b.text;
}

// Compares as multisets of finding lines, so place and text count, not the editor fields. Example:
// if a line appears twice before and three times after, one copy is new.
Befunde NeueBefunde(const Befunde& vorher, const Befunde& nachher) {
    std::unordered_map<std::string, int> alt;
    for (const Befund& b : vorher) ++alt[BefundZeile(b)];
    Befunde neu;
    for (const Befund& b : nachher)
        if (int& n = alt[BefundZeile(b)]; n > 0)
            --n;
        else
            neu.push_back(b);
    return neu;
}

bool SpeichernTrotzBefunden(const DataSet& ds) {
    const Befunde befunde = PruefeDatensatz(ds);
    // An empty list saves without asking.
    if (befunde.empty()) return true;
    std::string details;
    for (const Befund& b : befunde) (details += BefundZeile(b)) += '\n';
    const std::string frage = BefundSumme(befunde.size()) + " Trotzdem speichern?";
    // Saving goes ahead only on an explicit Yes; No or closing the box stops it.
    return App().ui->MessageBoxDetails(frage, details, kProgrammTitel, MsgButtons::YesNo, MsgIcon::Warning) ==
           MsgResult::Yes;
}

std::string BefundeCsv(const Befunde& befunde) {
    std::vector<CsvZeile> zeilen;
    zeilen.reserve(befunde.size());
    for (const Befund& b : befunde)
        zeilen.push_back({b.regel, b.ort, Utf8(b.datei), b.zeile > 0 ? std::to_string(b.zeile) : "", b.text});
    return WriteCsv({"Regel", "Ort", "Datei", "Zeile", "Text"}, zeilen);
}

std::string BefundSumme(size_t anzahl) {
    // Example: 1 gives "Der Datensatz verletzt 1 Regel.", 5 gives "... 5 Regeln."
    if (anzahl == 0) return "Keine Regel verletzt.";
    return anzahl == 1 ? "Der Datensatz verletzt 1 Regel."
                       : "Der Datensatz verletzt " + std::to_string(anzahl) + " Regeln.";
}

}  // namespace v3
