/*
 * Writes a demo set of predecessor-format data files under DATA.VER, derived from the loaded
 * dataset and varied with seeded random draws. WriteDemoPredecessor installs an app state with its
 * own random source and runs a Generator. Run loads the localized dataset, writes the five
 * countries' files through Land, then the small-items file (Kleinig), the person and chant lists
 * (Listen), and last the crests (Wappen). Land appends each club's kit colours and name to
 * wappen_, which Wappen reads, so Wappen must come after every country. Each step stops the run on
 * the first failed write and leaves a German message in fehler.
 */
#include "DemoPredecessor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "DemoNames.h"
#include "DemoPictures.h"
#include "PredecessorWriter.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/verein/rules/StadionEditor.h"
#include "platform/FileOps.h"
#include "records/AmateurJugendSpieler.h"
#include "records/AmateurVerein.h"
#include "records/EigenerFangesang.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Land.h"
#include "records/Stadion.h"
#include "records/UEFA.h"
#include "records/Verein.h"

namespace v3::demo {
namespace {

// Indexed by country 0..4, the same index this file uses for Daten().AlleLaender,
// App().countryCounts and App().NationNummer.
constexpr int kLaender = 5;
constexpr std::array<const char*, kLaender> kSuffix = {"Deut", "Engl", "Fran", "Ital", "Span"};
constexpr std::array<char, kLaender> kWappenbuchstabe = {'D', 'E', 'F', 'I', 'S'};
// The predecessor's club counts: four clubs more than ours in the first
// country, fewer in the others.
constexpr std::array<int, kLaender> kVereine = {112, 92, 40, 36, 40};
// A league file and how many clubs it lists; a country's leagues take consecutive club numbers
// from 1 in the order listed, so Liga2Deu.sav gets 19..36.
struct Liga {
    const char* datei;
    int groesse;
};
const std::array<std::vector<Liga>, kLaender> kLigen = {{
    {{"Liga1Deu.sav", 18}, {"Liga2Deu.sav", 18}, {"LigaRLNo.sav", 18}, {"LigaRLOs.sav", 18}, {"LigaRLSW.sav", 18},
     {"LigaRLSu.sav", 18}},
    {{"Liga1Eng.sav", 20}, {"Liga2Eng.sav", 24}, {"Liga3Eng.sav", 24}},
    {{"Liga1Fra.sav", 20}, {"Liga2Fra.sav", 20}},
    {{"Liga1Ita.sav", 18}},
    {{"Liga1Spa.sav", 20}},
}};
// How many entries each per-country pool file gets; entries past our own records are made up.
struct Pools {
    int jugend, trainer, twTrainer, manager, schiris, sponsoren, promis;
};
constexpr std::array<Pools, kLaender> kPools = {{
    {1000, 40, 20, 40, 40, 40, 20},
    {800, 40, 20, 40, 40, 40, 20},
    {600, 40, 20, 40, 40, 40, 20},
    {400, 20, 20, 20, 40, 40, 20},
    {500, 20, 20, 20, 40, 40, 20},
}};
// Amateur club names per Land file, international referees in the referee list, and the year
// written to the small-items file.
constexpr int kAmateurVereine = 40;
constexpr int kISchiris = 40;
constexpr int kStartjahr = 1999;

// Path of a file in the kDirDataVer data folder.
std::string Pfad(const std::string& datei) { return DatenPfad(kDirDataVer, datei); }

// Up to three initials of a club name (letters A..Z of its words).
std::string Initialen(const std::string& name) {
    std::string s;
    bool wortAnfang = true;
    for (char c : name) {
        if (c == ' ' || c == '-' || c == '.') {
            wortAnfang = true;
            continue;
        }
        // Only a word's first character counts, and only if it is an ASCII letter; lowercase is
        // raised by subtracting 32. "1. FC Union-Berlin" gives "FUB": the '1' is no letter, and
        // '.', ' ' and '-' each start a new word.
        if (wortAnfang && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && s.size() < 3)
            s += char(c >= 'a' ? c - 32 : c);
        wortAnfang = false;
    }
    return s;
}

// Produces the predecessor data. names_ is declared after random_ and built from it, so random_ is
// seeded before any name draw.
class Generator {
public:
    Generator(const std::filesystem::path& dir, uint32_t seed)
        : dir_(dir), seed_(seed), random_(seed * 2654435761u + 1999u), names_(random_) {}
    bool Run(std::string& fehler);

private:
    // A draw reduced modulo k, giving 0..k-1; k must be positive.
    int Rand(int k) { return random_.Rand() % k; }
    // True when a 0..99 draw is below prozent, so Chance(12) holds about 12 times in 100.
    bool Chance(int prozent) { return Rand(100) < prozent; }
    // Closes the writer and reports its result; on failure fehler names the file.
    bool Schliesse(V2Writer& w, const std::string& datei, std::string& fehler) {
        if (w.Close()) return true;
        fehler = "Die Datei " + datei + " der Vorg\xC3\xA4ngerdaten konnte nicht geschrieben werden.";
        return false;
    }
    // Gives any record with Nachname and Vorname setters a last and first name drawn for the
    // country.
    template <class T>
    void NeuePerson(T& p, int land) {
        p.Nachname(names_.LastName(land));
        p.Vorname(names_.FirstName(land));
    }
    std::unique_ptr<CSpieler> NeuerSpieler(int land, int position);
    CVerein VorgaengerVerein(const CVerein* unserer, int land, int nummer);
    bool Land(int land, std::string& fehler);
    bool Kleinig(std::string& fehler);
    bool Listen(std::string& fehler);
    bool Wappen(std::string& fehler);

    std::filesystem::path dir_;
    uint32_t seed_;
    StdRandom random_;
    DemoNames names_;
    // Kit colours and name of each predecessor club, for its crest.
    struct WappenInfo {
        int land, nummer, farbe1, farbe2;
        std::string name;
    };
    std::vector<WappenInfo> wappen_;
};

std::unique_ptr<CSpieler> Generator::NeuerSpieler(int land, int position) {
    auto s = std::make_unique<CSpieler>();
    NeuePerson(*s, land);
    s->Hauptposition(position);
    return s;
}

// With our club for this number, copies it and moves it back one season; without one, builds a new
// club with drawn names, staff, kit, stadium and a 22-player squad.
CVerein Generator::VorgaengerVerein(const CVerein* unserer, int land, int nummer) {
    if (unserer) {
        // The same club a season earlier.
        CVerein v(*unserer);
        // About one club in eight had another name and short code then.
        if (Chance(12)) {
            const ClubName c = names_.Club(land);
            v.Name(c.name);
            v.Kuerzel(c.shortCode);
        }
        // Credit drops by 0..399; titles and cups drop by 0 or 1 but not below 0; games drop by
        // one season's 34 but not below 0.
        v.Guthaben(v.Guthaben() - Rand(400));
        v.MeisterTitel(std::max(0, v.MeisterTitel() - Rand(2)));
        v.PokalSiege(std::max(0, v.PokalSiege() - Rand(2)));
        v.Spiele(std::max(0, v.Spiele() - 34));
        if (Chance(40)) {
            CTrainerUndCo t = v.Trainer();
            NeuePerson(t, land);
            v.Trainer(t);
        }
        // Each player stays with 88% chance and loses 0 or 1 strength, keeping at least 1.
        CVerein::Kader kader;
        for (const auto& s : v.SpielerListe()) {
            if (Chance(12)) continue;  // joined us later
            auto p = std::make_unique<CSpieler>(*s);
            p->Staerke(std::max(1, p->Staerke() - Rand(2)));
            kader.push_back(std::move(p));
        }
        // Then 0..2 new players are added with positions 1..10, only while the squad is below
        // kMaxSpieler.
        for (int i = Rand(3); i > 0 && kader.size() < size_t(CVerein::kMaxSpieler); --i)
            kader.push_back(NeuerSpieler(land, 1 + Rand(10)));  // has left us since
        v.SpielerListe(std::move(kader));
        // Land writes *v.Stadion() unchecked, so a club without a stadium gets an empty one.
        if (!v.Stadion()) v.Stadion(std::make_unique<CStadion>());
        if (CStadion* st = v.Stadion())
            for (int t = 0; t < CStadion::kTribuenen; ++t) {
                // Fewer seats back then, but no stand below what the stadium editor takes.
                const int32_t rest = st->Stehplaetze(t) + st->Logen(t);
                // Seats become 9/10 with integer division (1005 becomes 904), but are raised to
                // kTribueneMindestPlaetze minus standing places and boxes when that is larger.
                st->Sitzplaetze(
                    t, std::max<int32_t>(st->Sitzplaetze(t) * 9 / 10, kTribueneMindestPlaetze - rest));
            }
        return v;
    }
    // A club that is not ours any more.
    CVerein v(nummer);
    const ClubName c = names_.Club(land);
    v.Name(c.name);
    v.Kuerzel(c.shortCode);
    v.Fanbezeichnung(names_.FanGroup(land, c));
    v.Anfeuerung("Vorw\xE4rts " + c.shortCode + "!");
    v.Praesidentname(names_.LastName(land));
    v.PraesidentVorname(names_.FirstName(land));
    CTrainerUndCo t = v.Trainer();
    NeuePerson(t, land);
    v.Trainer(t);
    CManager m = v.Manager();
    NeuePerson(m, land);
    v.Manager(m);
    // Shirt and shorts colours are drawn from 0..12, socks match the shorts, and the same kit is
    // both set 0 and set 1.
    TRIKOTSATZ kit;
    kit.TrikotFarbe = Rand(13);
    kit.HosenFarbe = Rand(13);
    kit.StutzenFarbe = kit.HosenFarbe;
    v.TrikotSatz(0, kit);
    v.TrikotSatz(1, kit);
    auto stadion = std::make_unique<CStadion>();
    // The stadium name is cut to 28 characters; a town shorter than 2 characters becomes "Ort".
    stadion->Name(names_.Stadium(land, c.town).substr(0, 28));
    stadion->Ort(c.town.size() >= 2 ? c.town : "Ort");
    v.Stadion(std::move(stadion));
    // Three players at position 1, one each at 2 and 11, two each at 3..9 and four at 10, 22 in
    // all.
    static constexpr std::array<int, 22> kPositionen = {1, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 10};
    CVerein::Kader kader;
    for (int position : kPositionen) kader.push_back(NeuerSpieler(land, position));
    v.SpielerListe(std::move(kader));
    return v;
}

// Writes one country's Land, Stad, league, youth and pool files. The first three countries pass
// neu true to every writer, the others false.
bool Generator::Land(int land, std::string& fehler) {
    AppState& app = App();
    app.AktuellesLand = land;
    const CLand& l = *Daten().AlleLaender[size_t(land)];
    const bool neu = land < 3;
    const std::string suffix = kSuffix[size_t(land)];
    const int n = kVereine[size_t(land)];

    V2Writer lw(Pfad("Land" + suffix + ".sav"), neu, true);
    V2Writer sw(Pfad("Stad" + suffix + ".sav"), neu);
    // Header: league count, club count, then three zeros.
    lw.Int(int(kLigen[size_t(land)].size()));
    lw.Int(n);
    for (int i = 0; i < 3; ++i) lw.Int(0);
    // Clubs are numbered 1..n; numbers without a club of ours get a freshly built one.
    for (int k = 1; k <= n; ++k) {
        const CVerein* unserer = l.VereinMitNummer(k);
        CVerein v = VorgaengerVerein(unserer, land, k);
        lw.Verein(v);
        // Stadiums go to their own file in the same club order.
        sw.Stadion(*v.Stadion());
        const TRIKOTSATZ& kit = v.TrikotSatz(0);
        // Crest colours: shirt colour, then the stripe colour when the kit has stripes, otherwise
        // the shorts colour.
        wappen_.push_back({land, k, kit.TrikotFarbe, kit.Streifen != 0 ? kit.StreifenFarbe : kit.HosenFarbe, v.Name()});
    }
    // 40 amateur names: ours at the same index is kept with 80% chance, otherwise and past our
    // list "SC " plus a drawn town.
    for (int i = 0; i < kAmateurVereine; ++i) {
        const auto& a = l.AmateurVereine();
        if (size_t(i) < a.size() && !Chance(20))
            lw.Str(a[size_t(i)]->Name());
        else
            lw.Str("SC " + names_.Town(land));
    }
    // The national coach gets a new name half the time; competence drops by 1 to at least 1, age
    // by 1 to at least 0.
    CTrainerUndCo nt = l.NationalCoach();
    if (Chance(50)) NeuePerson(nt, land);
    lw.Str(nt.Nachname());
    lw.Str(nt.Vorname());
    lw.Int(std::max(1, nt.Kompetenz() - 1));
    lw.Int(nt.Ruf());
    lw.Int(std::max(0, nt.Alter() - 1));
    // The Land file closes before the stadium file; the first failure returns.
    if (!Schliesse(lw, "Land" + suffix + ".sav", fehler) || !Schliesse(sw, "Stad" + suffix + ".sav", fehler))
        return false;

    // Writes each league's size and then its club numbers; for Germany Liga1Deu.sav lists 1..18
    // and LigaRLSu.sav 91..108.
    int erster = 1;
    for (const Liga& liga : kLigen[size_t(land)]) {
        V2Writer w(Pfad(liga.datei), neu);
        w.Int(liga.groesse);
        for (int i = 0; i < liga.groesse; ++i) w.Int(erster + i);
        erster += liga.groesse;
        if (!Schliesse(w, liga.datei, fehler)) return false;
    }

    const Pools& p = kPools[size_t(land)];
    // p.jugend youth names, first name before last name; ours are kept with 80% chance, the rest
    // are drawn.
    V2Writer jw(Pfad("Juge" + suffix + ".sav"), neu, true);
    for (int i = 0; i < p.jugend; ++i) {
        const auto& j = l.YouthPlayers();
        if (size_t(i) < j.size() && !Chance(20)) {
            jw.Str(j[size_t(i)]->Vorname());
            jw.Str(j[size_t(i)]->Nachname());
        } else {
            jw.Str(names_.FirstName(land));
            jw.Str(names_.LastName(land));
        }
    }
    if (!Schliesse(jw, "Juge" + suffix + ".sav", fehler)) return false;

    // Each pool: our records, some of them other persons then.
    auto pool = [&](const char* praefix, const auto& liste, int anzahl, auto&& schreibe) {
        V2Writer w(Pfad(praefix + suffix + ".sav"), neu);
        for (int i = 0; i < anzahl; ++i) {
            using T = std::decay_t<decltype(*liste.front())>;
            // T is the record type the list's pointers point to.
            T r = size_t(i) < liste.size() ? *liste[size_t(i)] : T();
            if (size_t(i) >= liste.size()) {
                // More than we keep: a person of the country (never a placeholder name).
                if constexpr (requires { r.Vorname(std::string()); })
                    NeuePerson(r, land);
                else
                    r.Name(names_.Company(land));
            }
            schreibe(w, r);
        }
        return Schliesse(w, praefix + suffix + ".sav", fehler);
    };
    // The && chain stops at the first pool whose file fails, in the order Trai, TTra, Mana, NSch,
    // Spon, Prom.
    return pool("Trai", l.Coaches(), p.trainer,
                [&](V2Writer& w, CTrainerUndCo& t) {
                    if (Chance(30)) NeuePerson(t, land);
                    w.Trainer(t);
                }) &&
           pool("TTra", l.GoalkeeperCoaches(), p.twTrainer,
                [&](V2Writer& w, CTWTrainer& t) {
                    if (Chance(30)) NeuePerson(t, land);
                    w.TWTrainer(t);
                }) &&
           pool("Mana", l.Managers(), p.manager,
                [&](V2Writer& w, CManager& m) {
                    if (Chance(30)) NeuePerson(m, land);
                    w.Manager(m);
                }) &&
           pool("NSch", l.Referees(), p.schiris,
                [&](V2Writer& w, CNSchiri& s) {
                    if (Chance(30)) NeuePerson(s, land);
                    w.Schiri(s);
                }) &&
           pool("Spon", l.Sponsors(), p.sponsoren,
                [&](V2Writer& w, CSponsor& s) {
                    if (Chance(20)) s.Name(names_.Company(land));
                    // Sponsor value drops to 9/10 with integer division, 1000 becoming 900.
                    s.SponsorWert(s.SponsorWert() * 9 / 10);
                    w.Sponsor(s);
                }) &&
           pool("Prom", l.Celebrities(), p.promis, [&](V2Writer& w, CPromi& c) {
               if (Chance(30)) NeuePerson(c, land);
               w.Promi(c);
           });
}

// Writes the UEFA record (a default one when the dataset has none), each country's reporters and
// critics, the start year, the tax rate and the European and World Championship list.
bool Generator::Kleinig(std::string& fehler) {
    DataSet& d = Daten();
    V2Writer w(Pfad(kKleinigDatei), true);
    w.UEFA(d.uefa ? *d.uefa : CUEFA());
    for (int land = 0; land < kLaender; ++land) {
        const CLand& l = *d.AlleLaender[size_t(land)];
        const CountryCounts& counts = App().countryCounts[size_t(land)];
        // Counts come from App().countryCounts; reporters past ours get a drawn broadcaster and
        // name, ours are renamed half the time.
        for (int i = 0; i < counts.reporters; ++i) {
            const bool da = size_t(i) < l.Reporters().size();
            CReporter r = da ? *l.Reporters()[size_t(i)] : CReporter();
            if (!da) r.Sender(names_.Broadcaster(land));
            if (!da || Chance(50)) NeuePerson(r, land);
            w.Reporter(r);
        }
        for (int i = 0; i < counts.critics; ++i) {
            const bool da = size_t(i) < l.Critics().size();
            CKritiker k = da ? *l.Critics()[size_t(i)] : CKritiker();
            if (!da || Chance(50)) NeuePerson(k, land);
            w.Kritiker(k);
        }
    }
    w.Int(kStartjahr);
    // The tax rate is 16 when the dataset has no small-items record.
    w.Int(d.kleinigkeiten ? d.kleinigkeiten->TaxRate() : 16);
    w.Int(int(d.EMWMListe.size()));
    for (const auto& e : d.EMWMListe) w.EuroWM(*e);
    return Schliesse(w, kKleinigDatei, fehler);
}

// Writes the international referee, former player, chant and own-chant files, in that order.
bool Generator::Listen(std::string& fehler) {
    DataSet& d = Daten();
    AppState& app = App();
    {
        V2Writer w(Pfad(kISchirisDatei), false);
        for (int i = 0; i < kISchiris; ++i) {
            const bool da = size_t(i) < d.ISchiriListe.size();
            CISchiri s = da ? *d.ISchiriListe[size_t(i)] : CISchiri();
            // Made-up referees take their names from countries 0..4 in turn by i % 5.
            if (!da) NeuePerson(s, i % kLaender);
            // Competence drops by 0 or 1, keeping at least 0.
            s.Kompetenz(std::max(0, s.Kompetenz() - Rand(2)));
            w.ISchiri(s);
        }
        if (!Schliesse(w, kISchirisDatei, fehler)) return false;
    }
    {
        // Every second of our former players, and players who ended their
        // careers before our data begins.
        std::vector<std::unique_ptr<CExSpieler>> liste;
        // Takes indices 0, 2, 4 and so on of our former players.
        for (size_t i = 0; i < d.ExSpielerListe.size(); i += 2)
            liste.push_back(std::make_unique<CExSpieler>(*d.ExSpielerListe[i]));
        // 24 invented players, countries taken in turn; AktuellesLand is switched to each player's
        // country before its record is created.
        for (int i = 0; i < 24; ++i) {
            const int land = i % kLaender;
            app.AktuellesLand = land;
            auto p = std::make_unique<CExSpieler>();
            NeuePerson(*p, land);
            p->Staerke(1 + Rand(12));
            p->Hauptposition(1 + Rand(10));
            p->LetzterVereinNation(app.NationNummer[size_t(land)]);
            // One of them names a club beyond the first country's clubs.
            p->LetzterVerein(i == 0 ? 120 : 1 + Rand(std::max(1, kVereine[size_t(land)])));
            liste.push_back(std::move(p));
        }
        V2Writer w(Pfad(kExSpielDatei), true);
        w.Int(int(liste.size()));
        for (const auto& p : liste) w.ExSpieler(*p);
        if (!Schliesse(w, kExSpielDatei, fehler)) return false;
    }
    {
        std::vector<CFangesang> liste;
        // Every second chant of ours, then up to 10 cheers for a random club, one per country in
        // turn; countries without clubs are skipped.
        for (size_t i = 0; i < d.FangesangListe.size(); i += 2) liste.push_back(*d.FangesangListe[i]);
        for (int i = 0; i < 10; ++i) {
            const int land = i % kLaender;
            const CLand& l = *d.AlleLaender[size_t(land)];
            if (l.VereinsListe().empty()) continue;
            const CVerein& v = *l.VereinsListe()[size_t(Rand(int(l.VereinsListe().size())))];
            CFangesang c;
            c.Text("Ole, ole, " + v.Name() + "!");
            c.Land(app.NationNummer[size_t(land)]);
            c.Verein(v.VereinsNummer());
            c.Art(ArtJubel);
            c.Haeufigkeit(1);
            liste.push_back(c);
        }
        V2Writer w(Pfad(kFangesaDatei), true);
        w.Int(int(liste.size()));
        for (const auto& c : liste) w.Gesang(c);
        if (!Schliesse(w, kFangesaDatei, fehler)) return false;
    }
    // Our own chants are written unchanged.
    V2Writer w(Pfad(kFanwavesDatei), false);
    w.Int(int(d.EigeneFangesangListe.size()));
    for (const auto& c : d.EigeneFangesangListe) w.Gesang(*c);
    return Schliesse(w, kFanwavesDatei, fehler);
}

// Creates DATA.VER/WAPPEN and writes a BMP crest per recorded club, then two general crests; an
// empty picture counts as a failure.
bool Generator::Wappen(std::string& fehler) {
    const std::filesystem::path ordner = dir_ / "DATA.VER" / "WAPPEN";
    if (!CreateFolders(ordner, &fehler)) return false;
    for (const WappenInfo& w : wappen_) {
        // A design of its own, so that a copied crest shows.
        const uint32_t s = seed_ * 104729u + uint32_t(w.land) * 7919u + uint32_t(w.nummer) + 17u;
        const std::string bild = MakeCrest(s, w.farbe1, w.farbe2, Initialen(w.name));
        // Country 1, club 7 gives VW_E7.BMP.
        const std::string name = "VW_" + std::string(1, kWappenbuchstabe[size_t(w.land)]) + std::to_string(w.nummer) + ".BMP";
        if (bild.empty() || !WriteWholeFile(ordner / name, bild, &fehler)) return false;
    }
    const std::array<std::pair<const char*, int>, 2> allgemein = {{{"I0_00.BMP", 3}, {"S0_00.BMP", 4}}};
    for (auto [name, land] : allgemein) {
        // General crests for countries 3 and 4, with colours 0 and 11 and the country letter.
        const std::string bild = MakeCrest(seed_ + uint32_t(land), 0, 11, std::string(1, kWappenbuchstabe[size_t(land)]));
        if (bild.empty() || !WriteWholeFile(ordner / name, bild, &fehler)) return false;
    }
    return true;
}

// Clears the bonus-country globals before loading; needs at least five countries and creates
// DATA.VER before any country is written.
bool Generator::Run(std::string& fehler) {
    CEDITORDoc doc;
    doc.ClearBonusLandGlobals();
    if (!doc.LadenV3Localized() || Daten().AlleLaender.size() < size_t(kLaender)) {
        fehler = "Der Datensatz in " + dir_.string() + " konnte nicht geladen werden.";
        return false;
    }
    if (!CreateFolders(dir_ / "DATA.VER", &fehler)) return false;
    for (int land = 0; land < kLaender; ++land)
        if (!Land(land, fehler)) return false;
    return Kleinig(fehler) && Listen(fehler) && Wappen(fehler);
}

}  // namespace

// error may be null; it is only written on failure.
bool WriteDemoPredecessor(const std::filesystem::path& dir, uint32_t seed, std::string* error) {
    // The records' own construction draws come from a source of the seed too.
    StdRandom rng(seed ^ 0x9E3779B9u);
    // rng is declared before state and g, so it outlives the run that reaches it through
    // SetRandom.
    ScopedAppState state;
    state->installDir = dir;
    state->SetRandom(&rng);
    Generator g(dir, seed);
    std::string fehler;
    const bool ok = g.Run(fehler);
    if (!ok && error) *error = fehler;
    return ok;
}

}  // namespace v3::demo
