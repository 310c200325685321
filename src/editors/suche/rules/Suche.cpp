/*
 * Builds and queries a search index over the named records of a data set. Each record's searchable
 * words are folded by SuchFalten into lower-case letters and digits with single spaces between
 * them, then appended to one text buffer. An Eintrag holds each record's offset, length, shown
 * name, place text and Fundort. A query is folded the same way and split into words. Its longest
 * word is scanned through the whole buffer once, and each entry it lands in is ranked by how all
 * the words fit. SprungZu turns a hit's Fundort into the editor command and arguments taken from
 * kArten.
 */
#include "editors/suche/rules/Suche.h"

#include <algorithm>
#include <array>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "records/AmateurVerein.h"
#include "records/ExSpieler.h"
#include "records/FanChant.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/IVerein.h"
#include "records/Kleinigkeiten.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Stadion.h"
#include "records/Verein.h"
#include "shell/CountryChooser.h"

namespace v3 {
namespace {

// One row per search kind: the UTF-8 label shown in the dialog, the key that SuchArtAusSchluessel
// accepts, and the handler that opens such a record.
struct ArtZeile {
    const char* text;
    const char* schluessel;
    const char* handler;  // the editor of the kind's records (see SprungZu for the exceptions)
};

// In the order of SuchArt.
constexpr std::array<ArtZeile, kSuchArten> kArten{{
    {"Spieler", "spieler", "OnVereinespielerSpieler"},
    {"Jugendspieler", "jugend", "OnVereinespielerJugendundamateurspieler"},
    {"Poolspieler", "pool", "OnInternationalSpielerpools"},
    {"Ehemaliger Spieler", "ehemalige", "OnInternationalEhemaligespieler"},
    {"Sonstiger Spieler", "sonstige", "OnInternationalSonstigespieler"},
    {"Trainer", "trainer", "OnVereinespielerTrainerundcotrainer"},
    {"Torwarttrainer", "torwarttrainer", "OnVereinespielerTorwarttrainer"},
    {"Manager", "manager", "OnVereinespielerManager"},
    {"Schiedsrichter", "schiri", "OnVereinespielerNationaleschiedsrichter"},
    {"Europ\xC3\xA4ischer Schiedsrichter", "ischiri", "OnInternationalSchiedsrichter"},
    {"Funktion\xC3\xA4r", "funktionaer", "OnVerband"},
    {"Prominenter", "promi", "OnBesonderesProminente"},
    {"Reporter", "reporter", "OnNationalMedien"},
    {"Kritiker", "kritiker", "OnNationalMedien"},
    {"Sponsor", "sponsor", "OnBesonderesSponsoren"},
    {"Verein", "verein", "OnVereinsAuswahl"},
    {"Amateurverein", "amateurverein", "OnAmateuervereineAuswahl"},
    {"Au\xC3\x9F"
     "ereurop\xC3\xA4ischer Verein",
     "iverein", "OnInternationalAuereuropischevereine"},
    {"Stadion", "stadion", "OnVereinsAuswahl"},
    {"Liga", "liga", "OnBesonderesLigenzusammensetzung"},
    {"Nation", "nation", "OnInternationalMitgliederdernationalmannschaft"},
    {"Wettbewerb", "wettbewerb", "OnNationaleWettbewerbe"},
    {"Fangesang", "fangesang", "OnBesonderesFangesnge"},
}};

// The folded form of one code page 1252 byte: letters in lower case without
// their accents, digits as they are, everything else empty (a word's end).
constexpr std::array<const char*, 256> FaltTabelle() {
    // Zero-initialised, so every byte that gets no entry below stays null and folds to a word
    // separator.
    std::array<const char*, 256> t{};
    constexpr const char* kKlein[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    constexpr const char* kZiffern[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Each upper-case letter shares the lower-case letter's string, so case never matters.
    for (int c = 0; c < 26; ++c) t[size_t('a' + c)] = t[size_t('A' + c)] = kKlein[c];
    for (int c = 0; c < 10; ++c) t[size_t('0' + c)] = kZiffern[c];
    // Folded text for some code page 1252 bytes above the ASCII range; bytes that are not listed
    // stay separators.
    const struct {
        unsigned char byte;
        const char* text;
    } kAkzente[] = {
        {0x8A, "s"},  {0x9A, "s"},  {0x8C, "oe"}, {0x9C, "oe"}, {0x8E, "z"},  {0x9E, "z"}, {0x9F, "y"},
        {0xC0, "a"},  {0xC1, "a"},  {0xC2, "a"},  {0xC3, "a"},  {0xC4, "ae"}, {0xC5, "a"}, {0xC6, "ae"},
        {0xC7, "c"},  {0xC8, "e"},  {0xC9, "e"},  {0xCA, "e"},  {0xCB, "e"},  {0xCC, "i"}, {0xCD, "i"},
        {0xCE, "i"},  {0xCF, "i"},  {0xD0, "d"},  {0xD1, "n"},  {0xD2, "o"},  {0xD3, "o"}, {0xD4, "o"},
        {0xD5, "o"},  {0xD6, "oe"}, {0xD8, "o"},  {0xD9, "u"},  {0xDA, "u"},  {0xDB, "u"}, {0xDC, "ue"},
        {0xDD, "y"},  {0xDE, "th"}, {0xDF, "ss"}, {0xE0, "a"},  {0xE1, "a"},  {0xE2, "a"}, {0xE3, "a"},
        {0xE4, "ae"}, {0xE5, "a"},  {0xE6, "ae"}, {0xE7, "c"},  {0xE8, "e"},  {0xE9, "e"}, {0xEA, "e"},
        {0xEB, "e"},  {0xEC, "i"},  {0xED, "i"},  {0xEE, "i"},  {0xEF, "i"},  {0xF0, "d"}, {0xF1, "n"},
        {0xF2, "o"},  {0xF3, "o"},  {0xF4, "o"},  {0xF5, "o"},  {0xF6, "oe"}, {0xF8, "o"}, {0xF9, "u"},
        {0xFA, "u"},  {0xFB, "u"},  {0xFC, "ue"}, {0xFD, "y"},  {0xFE, "th"}, {0xFF, "y"},
    };
    // Every listed byte is 0x8A or above, so this never overwrites the ASCII letters and digits
    // set earlier.
    for (const auto& a : kAkzente) t[a.byte] = a.text;
    return t;
}
// The table is computed at compile time, and SuchFalten only reads it.
constexpr auto kFalten = FaltTabelle();

std::string Land1252(int land) {
    // An index outside the country slots yields an empty name, so the place texts built from it
    // begin with ", ".
    if (land < 0 || land >= kLaenderSlots) return {};
    return App().Laendername[size_t(land)];
}

std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// A name with both parts empty stays empty, and Hinzu then drops the entry.
std::string Person(const std::string& vorname, const std::string& nachname) {
    if (vorname.empty()) return nachname;
    if (nachname.empty()) return vorname;
    return vorname + " " + nachname;
}

// How well the folded query word `w` matches the folded words `t`: 0 a whole
// word, 1 a word's start, 2 inside a word, 3 not at all.
int Passung(std::string_view t, std::string_view w) {
    // `t` has single spaces between its words and none at either end, so a word starts at 0 or
    // after a space. Each occurrence is tried, and the first whole-word one returns 0 at once. For
    // example, "anna" in "annabell anna" gives 1 at position 0 and then 0 at position 9; "nna"
    // gives 2.
    int beste = 3;
    for (size_t p = t.find(w); p != std::string_view::npos; p = t.find(w, p + 1)) {
        const bool anfang = p == 0 || t[p - 1] == ' ';
        if (!anfang) {
            beste = std::min(beste, 2);
            continue;
        }
        const size_t ende = p + w.size();
        if (ende == t.size() || t[ende] == ' ') return 0;
        beste = 1;
    }
    return beste;
}

// Splits on spaces and skips empty runs: "  ab  c " gives "ab" and "c". A word is therefore never
// empty, which Passung and the scan rely on.
std::vector<std::string> Woerter(std::string_view gefaltet) {
    std::vector<std::string> woerter;
    size_t a = 0;
    while (a < gefaltet.size()) {
        size_t e = gefaltet.find(' ', a);
        if (e == std::string_view::npos) e = gefaltet.size();
        if (e > a) woerter.emplace_back(gefaltet.substr(a, e - a));
        a = e + 1;
    }
    return woerter;
}

}  // namespace

// Indexes kArten by the enum value, which holds only because kArten is written in SuchArt order.
const char* SuchArtText(SuchArt art) {
    return kArten[size_t(art)].text;
}
const char* SuchArtSchluessel(SuchArt art) {
    return kArten[size_t(art)].schluessel;
}

// The handler comes from the kind's row, and the switch below overrides it for the records that
// another editor shows.
SuchSprung SprungZu(const Fundort& ort) {
    SuchSprung s;
    s.handler = kArten[size_t(ort.art)].handler;
    s.args.land = ort.land;
    s.args.pool = ort.pool;
    s.args.nation = ort.nation;
    s.args.verein = ort.verein;
    s.args.auswahl = ort.index;
    switch (ort.art) {
        // A coach or manager with a club (verein > 0) is a line of that club's squad editor. One
        // without a club comes from a country pool and keeps the kind's own editor.
        case SuchArt::Trainer:
        case SuchArt::Manager:
            // A club's coach and manager are lines of its squad editor.
            if (ort.verein > 0) s.handler = "OnVereinespielerSpieler";
            break;
        case SuchArt::Funktionaer:
            // A club's president opens the club chooser. One with no club and no country is the
            // world federation's and opens Kleinigkeiten. Any other is a country federation's and
            // keeps OnVerband.
            if (ort.verein > 0)
                s.handler = "OnVereinsAuswahl";
            else if (ort.land < 0)
                s.handler = "OnBesonderesKleinigkeiten";
            break;
        case SuchArt::Wettbewerb:
            // A country's cup keeps the national handler; a competition without a country is one
            // of the two from Kleinigkeiten.
            if (ort.land < 0) s.handler = "OnInternationalInternationalewettbewerbe";
            break;
        default:
            break;
    }
    return s;
}

// Linear search over the keys; a key that matches no row gives no kind.
std::optional<SuchArt> SuchArtAusSchluessel(std::string_view schluessel) {
    for (size_t i = 0; i < kArten.size(); ++i)
        if (schluessel == kArten[i].schluessel) return SuchArt(i);
    return std::nullopt;
}

std::string SuchFalten(std::string_view cp1252) {
    // Extra room is reserved because a single byte can fold to two letters.
    std::string roh;
    roh.reserve(cp1252.size() + 4);
    for (unsigned char c : cp1252) {
        const char* f = kFalten[c];
        if (f) {
            roh += f;
        } else if (!roh.empty() && roh.back() != ' ') {
            roh += ' ';
        }
    }
    // Removes the space a trailing separator left, so the text has no space at either end.
    if (!roh.empty() && roh.back() == ' ') roh.pop_back();
    // "ae", "oe", "ue" are how a German keyboard without umlauts writes ä, ö, ü.
    std::string aus;
    aus.reserve(roh.size());
    for (size_t i = 0; i < roh.size(); ++i) {
        // Each 'e' after a, o or u is dropped, so "mueller" and "muller" both fold to "muller",
        // and "joe" becomes "jo". Queries pass through the same function, so both sides agree. The
        // test reads `roh`, so in "aee" only the first 'e' goes.
        if (roh[i] == 'e' && i > 0 && (roh[i - 1] == 'a' || roh[i - 1] == 'o' || roh[i - 1] == 'u')) continue;
        aus += roh[i];
    }
    return aus;
}

uint32_t SuchIndex::Wo(std::string text) {
    // Only a text equal to the last one stored is shared. That covers consecutive entries of the
    // same club or country, not repeats further apart.
    if (!woTexte_.empty() && woTexte_.back() == text) return uint32_t(woTexte_.size() - 1);
    woTexte_.push_back(std::move(text));
    return uint32_t(woTexte_.size() - 1);
}

void SuchIndex::Hinzu(const Fundort& ort, std::string name, std::string_view woerter, uint32_t wo) {
    const std::string gefaltet = SuchFalten(woerter);
    // An entry whose words fold to nothing, such as a person with no name, is never added and
    // cannot be found.
    if (gefaltet.empty()) return;
    // A line break between entries: no query word matches across two of them.
    if (!text_.empty()) text_ += '\n';
    // The offset is taken after the separator, so [text, text + laenge) covers exactly the entry's
    // folded words. Offsets rise with each entry, which the scan in Suchen relies on.
    Eintrag e{ort, uint32_t(text_.size()), uint32_t(gefaltet.size()), std::move(name), wo};
    text_ += gefaltet;
    eintraege_.push_back(std::move(e));
}

SuchIndex SuchIndex::Aufbauen(const DataSet& daten) {
    SuchIndex ix;
    // Place text 0 is empty and stands for `nirgends`, the entries shown with no place.
    ix.woTexte_.emplace_back();
    const uint32_t nirgends = 0;
    // The defaults mean no country (-1), no club (0) and no position (-1). SprungZu reads these to
    // choose the editor.
    auto ort = [](SuchArt art, int land = -1, int verein = 0, int index = -1) {
        return Fundort{.art = art, .land = land, .verein = verein, .index = index};
    };
    auto person = [&ix](const Fundort& f, const std::string& vorname, const std::string& nachname,
                        uint32_t wo) {
        std::string name = Person(vorname, nachname);
        ix.Hinzu(f, name, name, wo);
    };
    const auto& nationen = daten.NationenListe;
    auto nationName = [&nationen](int n) -> std::string {
        // An index out of range or an empty nation slot gives an empty name, so the place becomes
        // an empty text.
        return n >= 0 && size_t(n) < nationen.size() && nationen[size_t(n)] ? nationen[size_t(n)]->Name()
                                                                            : std::string();
    };

    for (size_t li = 0; li < daten.AlleLaender.size(); ++li) {
        const CLand* land = daten.AlleLaender[li].get();
        if (!land) continue;
        const int l = int(li);
        const std::string landName = Land1252(l);
        const uint32_t woLand = ix.Wo(Utf8(landName));
        for (const auto& v : land->VereinsListe()) {
            const int nr = v->VereinsNummer();
            // A club is found by its name or by its Kuerzel, but only the name is shown.
            ix.Hinzu(ort(SuchArt::Verein, l, nr), v->Name(), v->Name() + " " + v->Kuerzel(), woLand);
            const uint32_t woVerein = ix.Wo(Utf8(landName + ", " + v->Name()));
            if (const CStadion* s = v->Stadion()) {
                // The shown name adds the town in brackets only when there is one; both are
                // searchable.
                std::string name = s->Ort().empty() ? s->Name() : s->Name() + " (" + s->Ort() + ")";
                ix.Hinzu(ort(SuchArt::Stadion, l, nr), std::move(name), s->Name() + " " + s->Ort(), woVerein);
            }
            const auto& kader = v->SpielerListe();
            for (size_t i = 0; i < kader.size(); ++i) {
                const CSpieler& p = *kader[i];
                std::string name = Person(p.Vorname(), p.Nachname());
                // Players are also found by their Kuenstlername. Their index is their line in the
                // squad.
                ix.Hinzu(ort(SuchArt::Spieler, l, nr, int(i)), name, name + " " + p.Kuenstlername(),
                         woVerein);
            }
            // The coach's and the manager's lines follow the players in the squad editor.
            person(ort(SuchArt::Trainer, l, nr, int(kader.size())), v->TrainerVorname(), v->Trainername(),
                   woVerein);
            person(ort(SuchArt::Manager, l, nr, int(kader.size()) + 1), v->ManagerVorname(), v->Managername(),
                   woVerein);
            person(ort(SuchArt::Funktionaer, l, nr), v->PraesidentVorname(), v->Praesidentname(), woVerein);
        }
        const auto& ligen = land->Ligen();
        // Leagues with no name are skipped, but each kept league holds its own list index `i`.
        for (size_t i = 0; i < ligen.size(); ++i)
            if (ligen[i] && !ligen[i]->Name().empty())
                ix.Hinzu(ort(SuchArt::Liga, l, 0, int(i)), ligen[i]->Name(),
                         ligen[i]->Name() + " " + ligen[i]->Kuerzel(), woLand);
        const auto& amateure = land->AmateurVereine();
        for (size_t i = 0; i < amateure.size(); ++i)
            ix.Hinzu(ort(SuchArt::Amateurverein, l, 0, int(i)), amateure[i]->Name(), amateure[i]->Name(),
                     woLand);
        // The country's pools of persons: each person at his position.
        auto personen = [&](SuchArt art, const auto& liste) {
            for (size_t i = 0; i < liste.size(); ++i)
                person(ort(art, l, 0, int(i)), liste[i]->Vorname(), liste[i]->Nachname(), woLand);
        };
        personen(SuchArt::Jugendspieler, land->YouthPlayers());
        personen(SuchArt::Trainer, land->Coaches());
        personen(SuchArt::Torwarttrainer, land->GoalkeeperCoaches());
        personen(SuchArt::Manager, land->Managers());
        personen(SuchArt::Schiedsrichter, land->Referees());
        personen(SuchArt::Prominenter, land->Celebrities());
        personen(SuchArt::Reporter, land->Reporters());
        personen(SuchArt::Kritiker, land->Critics());
        // The country's federation president has a country but no club, and so opens OnVerband.
        person(ort(SuchArt::Funktionaer, l), land->VerbandsPraesident().Vorname(),
               land->VerbandsPraesident().Nachname(), ix.Wo(Utf8(landName + ", Verband")));
        const auto& sponsoren = land->Sponsors();
        for (size_t i = 0; i < sponsoren.size(); ++i)
            ix.Hinzu(ort(SuchArt::Sponsor, l, 0, int(i)), sponsoren[i]->Name(), sponsoren[i]->Name(), woLand);
        // The cup carries the country and index -1, so it keeps the national competitions editor.
        ix.Hinzu(ort(SuchArt::Wettbewerb, l), land->PokalName(), land->PokalName(), woLand);
    }

    for (size_t pool = 0; pool < daten.JugendPools.size(); ++pool) {
        const auto& liste = daten.JugendPools[pool];
        // Empty pools are skipped, so they add no place text either.
        if (liste.empty()) continue;
        const uint32_t wo =
            ix.Wo(pool < std::size(kSpielerpools) ? std::string("Spielerpool ") + kSpielerpools[pool]
                                                  : "Spielerpool " + std::to_string(pool + 1));
        for (size_t i = 0; i < liste.size(); ++i) {
            Fundort f = ort(SuchArt::Poolspieler, -1, 0, int(i));
            // The pool has no parameter in `ort` and is set on its own, as the nation is further
            // down.
            f.pool = int(pool);
            person(f, liste[i]->Vorname(), liste[i]->Nachname(), wo);
        }
    }
    for (size_t i = 0; i < daten.ExSpielerListe.size(); ++i) {
        const CSpieler& p = *daten.ExSpielerListe[i];
        std::string name = Person(p.Vorname(), p.Nachname());
        // Former and other players have no place text; their index is their position in the data
        // set's list.
        ix.Hinzu(ort(SuchArt::Ehemaliger, -1, 0, int(i)), name, name + " " + p.Kuenstlername(), nirgends);
    }
    for (size_t i = 0; i < daten.SonstigeSpielerListe.size(); ++i) {
        const CSpieler& p = *daten.SonstigeSpielerListe[i];
        std::string name = Person(p.Vorname(), p.Nachname());
        ix.Hinzu(ort(SuchArt::Sonstiger, -1, 0, int(i)), name, name + " " + p.Kuenstlername(), nirgends);
    }
    for (size_t i = 0; i < daten.ISchiriListe.size(); ++i) {
        const CISchiri& s = *daten.ISchiriListe[i];
        person(ort(SuchArt::ISchiedsrichter, -1, 0, int(i)), s.Vorname(), s.Nachname(),
               ix.Wo(Utf8(nationName(s.Nation()))));
    }
    for (size_t i = 0; i < daten.IVereineListe.size(); ++i)
        ix.Hinzu(ort(SuchArt::IVerein, -1, 0, int(i)), daten.IVereineListe[i]->Name(),
                 daten.IVereineListe[i]->Name(), nirgends);
    for (size_t n = 0; n < nationen.size(); ++n) {
        if (!nationen[n]) continue;
        Fundort f = ort(SuchArt::Nation);
        f.nation = int(n);
        ix.Hinzu(f, nationen[n]->Name(), nationen[n]->Name() + " " + nationen[n]->Kuerzel(), nirgends);
    }
    if (const CKleinigkeiten* k = daten.kleinigkeiten.get()) {
        // The world federation's president has neither country nor club, which makes SprungZu
        // choose Kleinigkeiten.
        Fundort f = ort(SuchArt::Funktionaer);
        person(f, k->Vorname(), k->Nachname(), ix.Wo("Weltverband"));
        const uint32_t europa = ix.Wo("Europa");
        // Exactly two competitions, at index 0 and 1, both placed under "Europa".
        for (int i = 0; i < 2; ++i)
            ix.Hinzu(ort(SuchArt::Wettbewerb, -1, 0, i), k->CompetitionName(i), k->CompetitionName(i),
                     europa);
    }
    for (size_t i = 0; i < daten.FangesangListe.size(); ++i) {
        const CFangesang& g = *daten.FangesangListe[i];
        // A fan chant is found by its text or by the player name it names; its place is the nation
        // of its Land().
        ix.Hinzu(ort(SuchArt::Fangesang, -1, 0, int(i)), g.Text(), g.Text() + " " + g.SpielerName(),
                 ix.Wo(Utf8(nationName(g.Land()))));
    }
    return ix;
}

std::vector<Treffer> SuchIndex::Suchen(std::string_view anfrage, std::optional<SuchArt> art,
                                       size_t hoechstens) const {
    const std::vector<std::string> woerter = Woerter(SuchFalten(anfrage));
    std::vector<Treffer> treffer;
    // A query that folds to no words, or a limit of zero, gives no hits.
    if (woerter.empty() || hoechstens == 0) return treffer;
    // The longest word rules out most entries first.
    std::vector<std::string_view> reihe(woerter.begin(), woerter.end());
    // A stable sort by falling length, so words of equal length keep their query order.
    std::stable_sort(reihe.begin(), reihe.end(), [](auto a, auto b) { return a.size() > b.size(); });

    // `rang` is the worst fit of any query word (0 to 2), and `summe` is the total of all fits. An
    // entry that misses a word is dropped.
    struct Kandidat {
        uint32_t eintrag;
        int rang;
        int summe;
    };
    std::vector<Kandidat> kandidaten;
    const std::string_view alle(text_);
    // One scan of all folded text for the longest word; only the entries it
    // meets are looked at more closely, each once.
    const std::string_view erstes = reihe.front();
    size_t i = 0;
    // `i` only moves forward because hit positions rise. The next search starts at the end of the
    // current entry, so each entry is looked at once, even when the longest word occurs in it
    // several times.
    for (size_t p = alle.find(erstes); p != std::string_view::npos; ++i) {
        // The hits come in text order: the entry of this one is at i or after it.
        while (i + 1 < eintraege_.size() && eintraege_[i + 1].text <= p) ++i;
        const Eintrag& e = eintraege_[i];
        p = alle.find(erstes, e.text + e.laenge);
        // The kind filter comes after `p` has moved on, so a filtered entry is also passed only
        // once.
        if (art && e.ort.art != *art) continue;
        const std::string_view t = alle.substr(e.text, e.laenge);
        int rang = 0, summe = 0;
        for (std::string_view w : reihe) {
            const int passt = Passung(t, w);
            // Every query word must occur somewhere in the entry. For "tho mul" against "thomas
            // muller", each word starts a word without ending it: rang 1, summe 2.
            if (passt == 3) {
                rang = 3;
                break;
            }
            rang = std::max(rang, passt);
            summe += passt;
        }
        if (rang < 3) kandidaten.push_back({uint32_t(i), rang, summe});
    }
    // Orders by worst fit, then total fit, then shorter folded text, then entry order. The
    // ordering is total, so the same query always gives the same list, and equal hits follow the
    // order Aufbauen added them.
    auto vor = [this](const Kandidat& a, const Kandidat& b) {
        if (a.rang != b.rang) return a.rang < b.rang;
        if (a.summe != b.summe) return a.summe < b.summe;
        const Eintrag& x = eintraege_[a.eintrag];
        const Eintrag& y = eintraege_[b.eintrag];
        if (x.laenge != y.laenge) return x.laenge < y.laenge;
        return a.eintrag < b.eintrag;
    };
    const size_t n = std::min(hoechstens, kandidaten.size());
    // Only the first `n` candidates are fully sorted; the rest stay unordered.
    std::partial_sort(kandidaten.begin(), kandidaten.begin() + std::ptrdiff_t(n), kandidaten.end(), vor);
    treffer.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Eintrag& e = eintraege_[kandidaten[i].eintrag];
        // The hit carries its Fundort for SprungZu, its shown name, its place text and its rank.
        treffer.push_back({e.ort, e.name, woTexte_[e.wo], kandidaten[i].rang});
    }
    return treffer;
}

}  // namespace v3
