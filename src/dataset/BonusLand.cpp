/*
 * Creates, reloads and removes the bonus country, the one extra country slot after the fixed
 * countries. OnBonuslanderzeugenaendern checks the tournament lock, pre-fills a BonusLandAuswahl
 * from the current bonus country, runs the dialog, asks before a remake and hands over to
 * BonusLandUebernehmen. That call removes any old bonus country and then fills the slot's tables,
 * finds the fixed country that lends the nation, and builds the country and its crests. Removal
 * gives the nation back to the lending country, notes the bonus files for deletion, drops the
 * country's chants and hands its Champions League places to other clubs. Everything works on the
 * shared per-slot tables of App() and on Daten(), where BonusNation, BonusQuellLand and
 * BonusLandIndex are -1 while no bonus country exists.
 */
#include "dataset/BonusLand.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "base/AppState.h"
#include "base/CountryTables.h"
#include "dataset/DataSet.h"
#include "dataset/DefaultWappen.h"
#include "base/Layout.h"
#include "dataset/Reinit.h"
#include "platform/Bmp.h"
#include "platform/FileOps.h"
#include "platform/Text1252.h"
#include "records/ChampionsLeagueGruppe.h"
#include "records/EigenerFangesang.h"
#include "records/Fangesang.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/ParticipantLookup.h"
#include "records/TurnierGruppe.h"
#include "records/Verein.h"

namespace fs = std::filesystem;

namespace v3 {


namespace {

// A slot of the bonus country: the pool sizes every bonus country has.
constexpr CountryCounts kBonusPools = {0, 40, 400, 40, 20, 20, 40, 40, 20, 3, 3};
constexpr int kVereineKleineLiga = 18;  // with a league of 12 clubs
constexpr int kVereine = 26;            // with any larger league
// Attempts at drawing a free Champions League place before the place is left as it is.
constexpr int kMaxZiehungen = 100000;

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool IstDatei(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// symlink_status counts a dangling link as existing, so a target that is such a link is reported
// by CopyLaenderWappen rather than overwritten.
bool Existiert(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Null for a number outside the nation list or an empty entry.
const CNation* NationOf(int nation) {
    const auto& liste = Daten().NationenListe;
    if (nation < 0 || size_t(nation) >= liste.size()) return nullptr;
    return liste[size_t(nation)].get();
}

// A bonus country exists exactly when the country list is longer than the fixed countries:
// BonusLandUebernehmen pushes one, EntferneBonusLand resizes back to kFesteLaender.
bool BonusLandDa() { return Daten().AlleLaender.size() > size_t(kFesteLaender); }

// The data set as the participant rules of the competition groups see it.
class DatenTeilnehmer : public ParticipantLookup {
public:
    // Passed to CTurnierGruppe::SetTeilnehmer so the group rules can look up nations and club
    // counts in the current data.
    int NationCount() const override { return int(Daten().NationenListe.size()); }
    const CNation* Nation(int nr) const override { return NationOf(nr); }
    int ClubCount(int land) const override {
        const auto& l = Daten().AlleLaender;
        // A missing country counts as having no clubs.
        return land >= 0 && size_t(land) < l.size() && l[size_t(land)] ? int(l[size_t(land)]->VereinsListe().size())
                                                                         : 0;
    }
};

// True when any slot of any non-null group holds the nation.
bool SpieltMit(const Liste<CTurnierGruppe>& gruppen, int nation) {
    for (const auto& g : gruppen)
        for (int i = 0; g && i < g->GetCount(); ++i)
            if (g->NationNr(i) == nation) return true;
    return false;
}

// True when any Champions League group already has this nation and club number.
bool InCLeague(int nation, int team) {
    for (const auto& g : Daten().CLeagueListe)
        if (g && g->IstVorhanden(nation, team)) return true;
    return false;
}

// Gives every Champions League place of a club of `nation` to a club drawn
// from the first league of a country 0..36. Places of the club numbers
// 1..behalten stay: they name the lending country's own clubs again.
void VerteileCLeaguePlaetze(int nation, int behalten) {
    DataSet& d = Daten();
    const DatenTeilnehmer lookup;
    for (auto& g : d.CLeagueListe) {
        if (!g) continue;
        for (int i = 0; i < g->GetCount(); ++i) {
            // Slots of other nations, empty slots (club 0) and the lending country's own clubs
            // keep their entry; e.g. with behalten 18, club 19 of the nation is redrawn while club
            // 18 stays.
            if (g->NationNr(i) != nation || g->TeamNr(i) == 0 || g->TeamNr(i) <= behalten) continue;
            for (int versuch = 0; versuch < kMaxZiehungen; ++versuch) {
                // Only fixed countries with a first league that has clubs can give the new club.
                const int land = App().random->Rand() % kFesteLaender;
                if (size_t(land) >= d.AlleLaender.size() || !d.AlleLaender[size_t(land)]) continue;
                const CLand& l = *d.AlleLaender[size_t(land)];
                if (l.Ligen().empty() || !l.Ligen()[0] || l.Ligen()[0]->Size() <= 0) continue;
                const CLiga& liga = *l.Ligen()[0];
                // The club is drawn from the first league by position and turned into its club
                // number.
                const int team = liga.ClubNumber(App().random->Rand() % liga.Size());
                const int neueNation = App().NationNummer[size_t(land)];
                // A club that already stands in any group is not drawn twice.
                if (InCLeague(neueNation, team)) continue;
                // SetTeilnehmer may refuse the club, and the draw then goes on; after
                // kMaxZiehungen failed tries the slot keeps its old entry.
                if (g->SetTeilnehmer(i, neueNation, team, lookup)) break;
            }
        }
    }
}

template <class T>
void LoescheGesaenge(Liste<T>& liste, int nation) {
    // Null entries are kept; only chants of the given nation are erased.
    std::erase_if(liste, [nation](const std::unique_ptr<T>& c) { return c && c->Land() == nation; });
}

// The checks of a crest file chosen by the user; empty when it is a 32 x 32
// bitmap of 256 colours without compression.
std::string PruefeWappenDatei(const std::string& pfad) {
    std::string bytes;
    // An empty path and an unreadable file give the same message as choosing no crest at all.
    if (pfad.empty() || !ReadWholeFile(HostOrAbsolutePath(pfad), bytes))
        return "Bitte zuerst eine Datei f\xC3\xBCr das Standardwappen des Landes ausw\xC3\xA4hlen!";
    const char* keinBitmap = "Kein Bitmap-File!";
    // The two-byte BM signature and a complete file header are needed before any header field is
    // read.
    if (bytes.size() < kBmpFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return keinBitmap;
    if (bytes.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize) return keinBitmap;
    BmpHeader h;
    const BmpError e = ParseBmpHeader(bytes, h);
    // Only the one info header size is accepted, so other header variants are refused as not a
    // bitmap.
    if (h.infoSize != kBmpInfoHeaderSize) return keinBitmap;
    if (h.compression != 0) return "Der Editor kann keine gepackten Bitmap-Files laden!";
    if (h.bitCount != 8) return "Die Grafik liegt nicht im 256 Farben-Format vor!";
    if (h.width != 32 || h.height != 32) return "Die Grafik hat eine andere Gr\xC3\xB6\xC3\x9F" "e als 32*32 Pixel!";
    // The crest is copied byte for byte for the game: it must hold its palette and pixels.
    BmpImage bild;
    // The header fields are checked first so that each has its own message; the parse result and
    // the full image read decide last.
    if (e != BmpError::None || ReadBmp(bytes, bild) != BmpError::None) return keinBitmap;
    return {};
}

// A JPEG file at least begins with the start-of-image marker and holds a frame header.
bool SiehtAusWieJpeg(const std::string& pfad) {
    std::string bytes;
    if (pfad.empty() || !ReadWholeFile(HostOrAbsolutePath(pfad), bytes)) return false;
    if (bytes.size() < 4 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xD8) return false;
    // Scans for a marker byte 0xFF followed by C0 to CF; C4, C8 and CC are left out because in
    // JPEG those codes are not frame headers.
    for (size_t i = 2; i + 1 < bytes.size(); ++i) {
        const uint8_t m = uint8_t(bytes[i + 1]);
        if (uint8_t(bytes[i]) == 0xFF && m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return true;
    }
    return false;
}

// A nation's name (code page 1252) as a sorted list orders it: without regard
// to case, an umlaut beside its vowel, ß as ss.
std::string Sortierschluessel(const std::string& name) {
    // Only ASCII capitals are lowered and the umlauts and ß folded; every other byte is kept, so
    // other accented letters keep their code page 1252 value and sort after plain ASCII.
    std::string k;
    for (char c : name) {
        switch (uint8_t(c)) {
            case 0xC4: case 0xE4: k += 'a'; break;
            case 0xD6: case 0xF6: k += 'o'; break;
            case 0xDC: case 0xFC: k += 'u'; break;
            case 0xDF: k += "ss"; break;
            default: k += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
    }
    return k;
}

}  // namespace

std::string NationsKuerzel(int nation) {
    // The nations of the fixed country table; the code is the country's code
    // with a capital first letter.
    static const std::map<int, const char*> kKuerzel = {
        {14, "D"},    {16, "Eng"}, {20, "Fra"}, {28, "Ita"}, {63, "Esp"}, {51, "Por"}, {24, "Nl"},
        {67, "Trk"},  {47, "A"},   {57, "SCO"}, {59, "Ch"},  {6, "Bel"},  {54, "Rus"}, {53, "Rum"},
        {23, "Gri"},  {13, "Dan"}, {58, "Swe"}, {50, "Pol"}, {9, "Bul"},  {69, "Hun"}, {19, "Fin"},
        {27, "Isr"},  {26, "Isl"}, {46, "Nor"}, {34, "Kro"}, {75, "Zyp"}, {68, "Ukr"}, {45, "Noi"},
        {39, "M"},    {25, "Irl"}, {38, "Lux"}, {61, "Slo"}, {62, "Slw"}, {65, "Tch"}, {73, "Wal"},
        {76, "Bhz"},  {77, "Jug"},
    };
    // An unknown nation gives an empty code, which BonusSlotBelegen then stores as the slot's
    // short name.
    auto it = kKuerzel.find(nation);
    return it == kKuerzel.end() ? std::string() : std::string(it->second);
}

int VordefinierteBonusNationVon(int nation) {
    const CNation* n = NationOf(nation);
    // Nation 0 and unknown numbers are never predefined; otherwise the match is by exact name
    // against the predefined bonus nations.
    if (!n || nation == 0) return -1;
    for (int i = 0; i < kVordefinierteBonusNationen; ++i)
        if (n->Name() == VordefinierteBonusNationen[size_t(i)].name) return i;
    return -1;
}

// Index 0 is skipped. Nations of the main countries are never offered; nations of the other fixed
// countries, the current bonus nation and nations with a nonzero NationWertA are. The stable sort
// keeps list order for equal keys, and "Kein" with nation 0 is appended after sorting so it always
// stands last.
std::vector<BonusNationEintrag> BonusNationenListe() {
    const AppState& app = App();
    std::vector<BonusNationEintrag> liste;
    const auto& nationen = Daten().NationenListe;
    for (size_t nr = 1; nr < nationen.size(); ++nr) {
        const CNation* n = nationen[nr].get();
        if (!n) continue;
        const int nation = int(nr);
        bool hauptland = false, europa = false;
        for (int l = 0; l < kFesteLaender; ++l)
            if (app.NationNummer[size_t(l)] == nation) (l < kHauptlaender ? hauptland : europa) = true;
        if (hauptland) continue;
        if (europa || (app.BonusNation > 0 && nation == app.BonusNation) || n->NationWertA() != 0)
            liste.push_back({nation, n->Name()});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const BonusNationEintrag& a, const BonusNationEintrag& b) {
        return Sortierschluessel(a.name) < Sortierschluessel(b.name);
    });
    liste.push_back({0, "Kein"});
    return liste;
}

// Chooses the singular for one game: 1 gives "1 Spiel", 2 gives "2 Spiele".
std::string SuperCupText(int spiele) { return std::to_string(spiele) + (spiele == 1 ? " Spiel" : " Spiele"); }

std::vector<std::string> PruefeBonusLandAuswahl(const BonusLandAuswahl& a,
                                                const std::function<bool(const std::string&)>& istJpeg) {
    std::vector<std::string> m;
    // Removing the bonus country (nation 0) needs no other choice, so no message is given; an
    // empty result means the choice may be taken.
    if (a.nation == 0) return m;
    // Messages are collected, not returned at the first one, so the user sees every missing choice
    // at once.
    if (a.nation == kKeineWahl) m.push_back("Bitte zuerst ein Land aus der Liste w\xC3\xA4hlen!");

    const char* wappenFehlt = "Bitte zuerst eine Datei f\xC3\xBCr das Standardwappen des Landes ausw\xC3\xA4hlen!";
    const char* karteFehlt = "Bitte zuerst eine Datei f\xC3\xBCr die Karte des Landes ausw\xC3\xA4hlen!";
    // Indices below kEigeneDatei name a predefined crest or map, kEigeneDatei a file of the user's
    // own; anything else counts as not chosen.
    const bool wappenGewaehlt = a.wappen >= 0 && a.wappen <= kEigeneDatei;
    const bool karteGewaehlt = a.karte >= 0 && a.karte <= kEigeneDatei;
    if (!wappenGewaehlt) m.push_back(wappenFehlt);
    if (!karteGewaehlt) m.push_back(karteFehlt);
    if (a.ligaGroesse < 0 || a.ligaGroesse >= kLigaGroessen) m.push_back("Bitte w\xC3\xA4hlen Sie eine Ligagr\xC3\xB6\xC3\x9F" "e!");
    if (a.gelbSperre < 0) m.push_back("Bitte w\xC3\xA4hlen Sie eine Gelbsperre aus!");

    // A nation that is not a predefined bonus nation may only use its own crest and map files.
    if (a.nation > 0 && VordefinierteBonusNationVon(a.nation) < 0) {
        if (wappenGewaehlt && a.wappen != kEigeneDatei)
            m.push_back("Die vordefinierten Wappen k\xC3\xB6nnen nur f\xC3\xBCr ein vordefiniertes Bonusland "
                        "ausgew\xC3\xA4hlt werden!");
        if (karteGewaehlt && a.karte != kEigeneDatei)
            m.push_back("Die vordefinierten Karten k\xC3\xB6nnen nur f\xC3\xBCr ein vordefiniertes Bonusland "
                        "ausgew\xC3\xA4hlt werden!");
    }

    if (a.wappen == kEigeneDatei) {
        const std::string f = PruefeWappenDatei(a.wappenDatei);
        if (!f.empty()) m.push_back(f);
    }
    // istJpeg can be given by the caller; when it is empty the file is checked by SiehtAusWieJpeg.
    if (a.karte == kEigeneDatei && !(istJpeg ? istJpeg(a.karteDatei) : SiehtAusWieJpeg(a.karteDatei)))
        m.push_back(karteFehlt);

    // The paths are stored in code page 1252.
    for (const std::string* pfad : {a.wappen == kEigeneDatei ? &a.wappenDatei : nullptr,
                                    a.karte == kEigeneDatei ? &a.karteDatei : nullptr})
        if (pfad && !pfad->empty() && (*pfad)[0] == '/')
            if (auto r = Utf8ToCp1252(*pfad); !r.text) m.push_back(RefusedCharacterMessage(r.badCharacter));

    // Crest and map must both be the same predefined index or both own files, e.g. crest 2 with
    // map own file is refused.
    if (wappenGewaehlt && karteGewaehlt && a.wappen != a.karte)
        m.push_back("Die ausgew\xC3\xA4hlten Wappen/Flaggen m\xC3\xBCssen \xC3\xBC" "bereinstimmen!");

    if (a.haarfarbe != 0 && a.haarfarbe != 1 && a.haarfarbe != 4)
        m.push_back("Bitte w\xC3\xA4hlen Sie zuerst eine vorherrschende Haarfarbe aus der Liste!");
    // Hair colour allows only 0, 1 and 4, skin colour 0 to 2 and the cup mode 0 or 1.
    if (a.hautfarbe < 0 || a.hautfarbe > 2)
        m.push_back("Bitte w\xC3\xA4hlen Sie zuerst eine vorherrschende Hautfarbe aus der Liste!");
    if (a.pokal < 0 || a.pokal > 1) m.push_back("Bitte w\xC3\xA4hlen sie einen Modus f\xC3\xBCr den Pokalwettbewerb aus der Liste!");
    return m;
}

// Without a bonus country the selection only has nation 0 and its other defaults; with one, a
// field is overwritten only when the stored value lies in its range.
BonusLandAuswahl BonusLandVorbelegung() {
    BonusLandAuswahl a;
    a.nation = 0;
    if (!BonusLandDa() || !Daten().AlleLaender[size_t(kBonusLandIndex)]) return a;
    const CLand& bonus = *Daten().AlleLaender[size_t(kBonusLandIndex)];
    a.nation = App().BonusNation;
    a.ligaGroesse = LigaGroesseIndex(bonus.LigaGroesse());
    a.gelbSperre = bonus.GelbSperre();
    if (bonus.Absteiger() >= 2 && bonus.Absteiger() <= 4) a.absteiger = bonus.Absteiger();
    if (bonus.SuperCup() >= 1 && bonus.SuperCup() <= 2) a.superCup = bonus.SuperCup();
    // The cup mode is stored as 1 or 2 but chosen as 0 or 1; BonusLandUebernehmen adds the 1 back.
    if (bonus.Pokal() >= 1 && bonus.Pokal() <= 2) a.pokal = bonus.Pokal() - 1;
    // A stored predefined index sets both crest and map to it; any other value means own files,
    // whose paths come from the application state.
    const int p = bonus.BonusPredefined();
    if (p >= 0 && p < kVordefinierteBonusNationen) {
        a.wappen = a.karte = p;
    } else {
        a.wappen = a.karte = kEigeneDatei;
        a.wappenDatei = App().BonusWappenDatei;
        a.karteDatei = App().BonusKarteDatei;
    }
    return a;
}

std::string BonusLandTurnierSperre() {
    const AppState& app = App();
    if (!BonusLandDa()) return {};
    const int nation = app.BonusNation;
    // A bonus country lent from a fixed country, and nations in the free list, are never locked;
    // otherwise the World Cup groups are checked before the European ones.
    if (app.BonusQuellLand >= 0 ||
        std::find(kBonusTurnierFreieNationen.begin(), kBonusTurnierFreieNationen.end(), nation) !=
            kBonusTurnierFreieNationen.end())
        return {};
    const char* turnier = SpieltMit(Daten().WMGruppenListe, nation)   ? "WM"
                          : SpieltMit(Daten().EMGruppenListe, nation) ? "EM"
                                                                      : nullptr;
    if (!turnier) return {};
    return std::string("Sie k\xC3\xB6nnen das Bonusland nicht \xC3\xA4ndern oder l\xC3\xB6schen, solange seine "
                       "Nationalmannschaft bei der ") +
           turnier + " mitspielt!";
}

// Fills the slot's tables: one league of the given size, the bonus pool sizes and a club count of
// 18 for a league of 12, else 26; e.g. size 18 gives 26 clubs. A nation not found leaves an empty
// name.
void BonusSlotBelegen(int nation, int ligaGroesse) {
    AppState& app = App();
    const size_t s = size_t(kBonusLandIndex);
    app.LigaAnzahl[s] = 1;
    app.leagueSizes[s] = {};
    app.leagueSizes[s][0] = ligaGroesse;
    app.countryCounts[s] = kBonusPools;
    app.countryCounts[s].clubs = ligaGroesse == 12 ? kVereineKleineLiga : kVereine;
    const CNation* n = NationOf(nation);
    app.Laendername[s] = n ? n->Name() : std::string();
    app.Laenderkuerzel[s] = NationsKuerzel(nation);
    app.AktuellesLand = kBonusLandIndex;
}

// The first fixed country whose nation number equals the nation becomes the lending country: the
// bonus slot takes its reporter and critic counts and it is marked with BonusLand(1). Its nation
// number is left as it is; callers set it to -1. Nation 0 or below, or no match, gives -1.
int BonusQuellLandSetzen(int nation) {
    AppState& app = App();
    if (nation <= 0) return -1;
    for (int l = 0; l < kFesteLaender; ++l) {
        if (app.NationNummer[size_t(l)] != nation) continue;
        // A lending country keeps no media people of its own; the bonus country
        // takes its counts, as a further country's table has none.
        const CountryCounts& eigene = app.countryCounts[size_t(l)];
        app.countryCounts[size_t(kBonusLandIndex)].reporters = eigene.reporters;
        app.countryCounts[size_t(kBonusLandIndex)].critics = eigene.critics;
        auto& laender = Daten().AlleLaender;
        if (size_t(l) < laender.size() && laender[size_t(l)]) laender[size_t(l)]->BonusLand(1);
        app.BonusQuellLand = l;
        return l;
    }
    return -1;
}

void BonusSlotNachLaden(int nation, int ligaGroesse) {
    AppState& app = App();
    BonusSlotBelegen(nation, ligaGroesse);
    // The lending country must be looked up before its nation number is set to -1 below, or it
    // would no longer be found.
    const int quelle = BonusQuellLandSetzen(nation);
    if (quelle >= 0) app.NationNummer[size_t(quelle)] = -1;
    app.NationNummer[size_t(kBonusLandIndex)] = nation;
    app.BonusNation = nation;
    app.BonusLandIndex = kBonusLandIndex;
}

// Gives the nation back to the lending country and clears its mark only when it is 1, then resets
// the slot to the fixed tables with the name "Fehler!" and forgets the file choices.
void BonusSlotZuruecksetzen() {
    AppState& app = App();
    const int quelle = app.BonusQuellLand;
    if (quelle >= 0 && quelle < kFesteLaender) {
        if (app.BonusNation >= 0) app.NationNummer[size_t(quelle)] = app.BonusNation;
        auto& laender = Daten().AlleLaender;
        if (size_t(quelle) < laender.size() && laender[size_t(quelle)] && laender[size_t(quelle)]->BonusLand() == 1)
            laender[size_t(quelle)]->BonusLand(0);
    }
    app.BonusNation = -1;
    app.BonusLandIndex = -1;
    app.BonusQuellLand = -1;
    const size_t s = size_t(kBonusLandIndex);
    app.NationNummer[s] = -1;
    app.LigaAnzahl[s] = 0;
    app.Laendername[s] = "Fehler!";
    app.Laenderkuerzel[s] = "";
    app.countryCounts[s] = FixedCountryCounts(kBonusLandIndex);
    app.leagueSizes[s] = {};
    app.BonusKarteDatei.clear();
    app.BonusWappenDatei.clear();
}

// The files of the bonus country on disk: its league files, the crests of its
// clubs and the board pictures of its sponsors. The next save deletes them
// unless it writes them anew. Its staged crests are dropped at once: they are
// no one's now.
void MerkeBonusDateien(const CLand* bonus) {
    const AppState& app = App();
    DataSet& d = Daten();
    // A path is noted once, however often it is reached.
    auto merke = [&d](const std::string& pfad) {
        if (std::find(d.EntfernteBonusDateien.begin(), d.EntfernteBonusDateien.end(), pfad) ==
            d.EntfernteBonusDateien.end())
            d.EntfernteBonusDateien.push_back(pfad);
    };
    const size_t s = size_t(kBonusLandIndex);
    // The last row of league file names belongs to the bonus slot; "nilliga.sav" and empty names
    // are not noted.
    for (const char* liga : LigaDatei.back())
        if (std::string(liga) != "nilliga.sav" && *liga) merke(DatenPfad(app.DatenVerzeichnis, liga));
    // The larger of the table's club count and the real club list is used, so crest files of
    // either are noted; crests are numbered from 1, sponsor boards from 0.
    const int vereine = std::max(app.countryCounts[s].clubs, bonus ? int(bonus->VereinsListe().size()) : 0);
    for (int n = 1; n <= vereine; ++n) merke(WappenDatei(app.DatenVerzeichnis, kBonusLandIndex, n));
    const int sponsoren = std::max(app.countryCounts[s].sponsors, bonus ? int(bonus->Sponsors().size()) : 0);
    for (int p = 0; p < sponsoren; ++p)
        merke(".\\BANDEN\\kom" + std::to_string(SponsorPictureNumber(kBonusLandIndex, p)) + ".bmp");
    const std::string ordner = "." + app.DatenVerzeichnis + kDirWappen;
    // Staged crests have no saved copy to protect, so they are deleted at once and the list is
    // emptied.
    for (const auto& name : d.GeaenderteBonusWappen) DeleteFile(HostPath(ordner + "Bemp" + name));
    d.GeaenderteBonusWappen.clear();
}

void EntferneBonusLand() {
    AppState& app = App();
    DataSet& d = Daten();
    if (!BonusLandDa()) return;
    // The files are noted while the country object still exists; the resize below destroys it.
    MerkeBonusDateien(d.AlleLaender[size_t(kBonusLandIndex)].get());
    // Falls back to the slot's nation number when BonusNation is not set, e.g. right after a load.
    const int nation = app.BonusNation >= 0 ? app.BonusNation : app.NationNummer[size_t(kBonusLandIndex)];
    const int quelle = app.BonusQuellLand;
    int leihVereine = 0;
    if (quelle >= 0 && quelle < kFesteLaender) {
        app.NationNummer[size_t(quelle)] = nation;
        if (size_t(quelle) < d.AlleLaender.size() && d.AlleLaender[size_t(quelle)]) {
            d.AlleLaender[size_t(quelle)]->BonusLand(0);
            // The lending country's club count decides which Champions League places stay: clubs 1
            // to that count are its own clubs again.
            leihVereine = int(d.AlleLaender[size_t(quelle)]->VereinsListe().size());
        }
        app.BonusQuellLand = -1;
    }
    LoescheGesaenge(d.FangesangListe, nation);
    LoescheGesaenge(d.EigeneFangesangListe, nation);
    // Only a real nation has places to hand on; the slot tables are not reset here, that is
    // BonusSlotZuruecksetzen's part.
    if (nation > 0) VerteileCLeaguePlaetze(nation, leihVereine);
    d.AlleLaender.resize(size_t(kFesteLaender));
    app.NationNummer[size_t(kBonusLandIndex)] = -1;
    app.BonusLandIndex = -1;
    app.BonusNation = -1;
}

bool BonusLandUebernehmen(const BonusLandAuswahl& a) {
    AppState& app = App();
    DataSet& d = Daten();
    // Without the fixed countries or any nation nothing is changed and false is returned.
    if (d.AlleLaender.size() < size_t(kFesteLaender) || d.NationenListe.empty()) return false;

    if (a.nation == 0) {
        EntferneBonusLand();
        BonusSlotZuruecksetzen();
        return true;
    }
    // Only the nations the dialog offers can become a bonus country.
    const auto angeboten = BonusNationenListe();
    // A nation the dialog would not offer is refused without any change.
    if (std::none_of(angeboten.begin(), angeboten.end(), [&](const auto& e) { return e.nation == a.nation; }))
        return false;

    // The old bonus country goes first, so a nation it lent goes back to its fixed country before
    // the new lending country is searched.
    EntferneBonusLand();
    // The league size index is clamped into the table, so an out-of-range choice uses the nearest
    // size.
    const int groesse = LigaGroesseAusIndex(std::clamp(a.ligaGroesse, 0, kLigaGroessen - 1));
    BonusSlotBelegen(a.nation, groesse);
    const int quelle = BonusQuellLandSetzen(a.nation);
    CLand* leiher = quelle >= 0 && size_t(quelle) < d.AlleLaender.size() ? d.AlleLaender[size_t(quelle)].get() : nullptr;

    app.AktuellesLand = kBonusLandIndex;
    auto land = std::make_unique<CLand>();
    // The slot's nation number must be set before the crests are made: CopyLaenderWappen does
    // nothing while it is -1.
    app.NationNummer[size_t(kBonusLandIndex)] = a.nation;
    app.BonusNation = a.nation;
    app.BonusLandIndex = kBonusLandIndex;
    const bool eigene = a.wappen == kEigeneDatei;
    app.BonusWappenDatei = eigene ? a.wappenDatei : std::string();
    app.BonusKarteDatei = a.karte == kEigeneDatei ? a.karteDatei : std::string();

    // The cup mode is passed as 1 or 2; -1 for the crest means the user's own file.
    land->CreateBonusLandFrom(leiher, kBonusLandIndex, a.nation, a.haarfarbe, a.hautfarbe, a.gelbSperre, groesse,
                              a.superCup, a.pokal + 1, a.absteiger, eigene ? -1 : a.wappen);
    // The crests come after the country so its club count is known; the lending country's own
    // crests are copied where they exist.
    CreateBonusWappen(leiher, land->ClubCount(), kBonusLandIndex, eigene ? -1 : a.wappen);
    // The lending country's nation number is cleared only after country and crests are made, so
    // while they are made the nation stands at both slots.
    if (quelle >= 0) app.NationNummer[size_t(quelle)] = -1;
    // After EntferneBonusLand the list ends at the fixed countries, so the new country lands at
    // the bonus slot.
    d.AlleLaender.push_back(std::move(land));
    return true;
}

bool OnBonuslanderzeugenaendern(const std::function<bool(BonusLandAuswahl&)>& dialog) {
    AppState& app = App();
    // Animation is off while the dialog and the build run; the data set is marked changed whatever
    // the outcome.
    app.AnimationAktiv = false;
    bool uebernommen = false;
    if (Daten().AlleLaender.empty()) {
        app.ui->MessageBox("Es ist kein VOLTARO 3-Datensatz geladen!", "Fehler!", MsgButtons::Ok, MsgIcon::None);
    } else if (std::string sperre = BonusLandTurnierSperre(); !sperre.empty()) {
        app.ui->MessageBox(sperre, kProgrammTitel, MsgButtons::Ok, MsgIcon::None);
    } else {
        BonusLandAuswahl a = BonusLandVorbelegung();
        const BonusLandAuswahl vorher = a;
        // Making it anew throws away every edit of its clubs, players and people.
        auto neuErzeugen = [&] {
            // A first bonus country is made without asking, an unchanged selection does nothing,
            // and removal goes on without a question; any other change needs a Yes.
            if (!BonusLandDa()) return true;
            if (a == vorher) return false;
            return a.nation == 0 || app.ui->MessageBox(kBonusNeuFrage, "Achtung!", MsgButtons::YesNo,
                                                       MsgIcon::Question) == MsgResult::Yes;
        };
        // The dialog must return true (OK); it edits the pre-filled selection in place.
        if (dialog && dialog(a) && neuErzeugen()) {
            // Making the clubs, squads, people and crests takes a moment.
            app.ui->ProgressOpen(a.nation > 0 ? "Erzeuge Bonusland..." : "Entferne Bonusland...", 10, 100);
            app.ui->ProgressSetPos(10);
            uebernommen = BonusLandUebernehmen(a);
            app.ui->ProgressSetPos(100);
            app.ui->ProgressClose();
        }
    }
    app.AnimationAktiv = true;
    app.DatenGeaendert = true;
    return uebernommen;
}

bool CreateBonusWappen(const CLand* leiher, int vereine, int land, int wappenWahl) {
    const AppState& app = App();
    std::string standard;
    // A predefined index uses its flag file, -1 the user's file; any other value leaves the
    // default empty, and CopyLaenderWappen then returns false.
    if (wappenWahl >= 0 && wappenWahl < kVordefinierteBonusNationen)
        standard = BonusFlaggenDatei(wappenWahl);
    else if (wappenWahl == -1)
        standard = app.BonusWappenDatei;
    // Source and target are the same data directory; forcing (1) overwrites newer crests, and the
    // names land in the staged list the save commits.
    const std::string verzeichnis = "." + app.DatenVerzeichnis;
    // Staged as every edited crest is: the save commits them with the data.
    return CopyLaenderWappen(leiher ? leiher->CountryIndex() : -1, -1, land, -1, vereine, verzeichnis, verzeichnis,
                             standard, 1, &Daten().GeaenderteBonusWappen);
}

bool CopyLaenderWappen(int quellLand, int quellVerein, int zielLand, int zielVerein, int vereine,
                       const std::string& quellVerzeichnis, const std::string& zielVerzeichnis,
                       const std::string& standardWappen, int erzwingen, std::vector<std::string>* gestaged) {
    const AppState& app = App();
    // Nothing is copied without a bonus nation, clubs, a target directory or a default crest.
    if (app.NationNummer[size_t(kBonusLandIndex)] == -1 || vereine <= 0 || zielVerzeichnis.empty() ||
        standardWappen.empty())
        return false;
    const fs::path standard = HostOrAbsolutePath(standardWappen);
    // When the default crest file is not a regular file, the built-in crest is written instead.
    const bool eingebaut = !IstDatei(standard);
    // Crest files of the bonus slot and beyond use BW_, fixed countries VW_; staged copies use
    // Bemp or Temp instead.
    auto prefix = [](int land) { return land >= kBonusLandIndex ? "BW_" : "VW_"; };
    auto zielPrefix = [&](int land) {
        if (!gestaged) return prefix(land);
        return land >= kBonusLandIndex ? "Bemp" : "Temp";
    };
    auto fehler = [] {
        App().ui->MessageBox("Fehler beim Speichern der Wappen!", kProgrammTitel, MsgButtons::Ok, MsgIcon::Stop);
        return false;
    };
    CreateRecurseDir(zielVerzeichnis + kDirWappen);

    // A target club above 0 copies only that one crest, otherwise crests 1 to vereine.
    const int erster = zielVerein > 0 ? zielVerein : 1;
    const int letzter = zielVerein > 0 ? zielVerein : vereine;
    for (int n = erster; n <= letzter; ++n) {
        const std::string name = WappenName(zielLand, n);
        const fs::path ziel = HostOrAbsolutePath(zielVerzeichnis + kDirWappen + zielPrefix(zielLand) + name);
        // The source country's own crest first, then the default crest file,
        // and the built-in crest when that file is missing.
        fs::path quelle;
        bool ausEingebautem = false;
        const fs::path eigen =
            quellLand >= 0 ? HostOrAbsolutePath(quellVerzeichnis + kDirWappen + prefix(quellLand) +
                                    WappenName(quellLand, quellVerein > 0 ? quellVerein : n))
                           : fs::path();
        if (quellLand >= 0 && Existiert(eigen))
            quelle = eigen;
        else if (!eingebaut)
            quelle = standard;
        else
            ausEingebautem = true;
        // A source that is not a regular file, or a target that exists but is not one, stops the
        // whole copy with an error box.
        if ((!ausEingebautem && !IstDatei(quelle)) || (Existiert(ziel) && !IstDatei(ziel))) return fehler();
        if (Existiert(ziel)) {
            std::error_code e1, e2;
            // The target is kept when it is newer than the source, when the built-in crest would
            // be written, or when a time cannot be read; e.g. a source older than the target is
            // skipped unless forced.
            const bool aelter =
                ausEingebautem || fs::last_write_time(quelle, e1) < fs::last_write_time(ziel, e2) || e1 || e2;
            if (!erzwingen && aelter) continue;
            MakeWritable(ziel);
        }
        const bool ok = ausEingebautem ? WriteWholeFile(ziel, DefaultWappen()) : CopyReplacing(quelle, ziel);
        if (!ok) return fehler();
        // Each crest name is recorded in the staged list once.
        if (gestaged && std::find(gestaged->begin(), gestaged->end(), name) == gestaged->end())
            gestaged->push_back(name);
    }
    return true;
}

}  // namespace v3
