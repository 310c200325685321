#pragma once
// The search over every name of the data set: one index of players, staff,
// referees, officials, media people, sponsors, clubs, stadiums, leagues,
// nations, competitions and chants; a query matches whole words, prefixes or
// parts of words in any order, ignoring case and accents as a German user
// types them. Each hit knows where its record lives and which menu entry
// edits it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/CommandRunner.h"

namespace v3 {

struct DataSet;

// What a hit is.
enum class SuchArt : uint8_t {
    Spieler,          // a player of a club
    Jugendspieler,    // a youth or amateur player of a country
    Poolspieler,      // a player of an international pool
    Ehemaliger,       // a former player
    Sonstiger,        // one of the other players
    Trainer,          // a coach: of a club, of a country's pool, the national coach
    Torwarttrainer,   // a goalkeeper coach of a country's pool
    Manager,          // a manager: of a club or of a country's pool
    Schiedsrichter,   // a national referee
    ISchiedsrichter,  // an international referee
    Funktionaer,      // a club's, an association's or the world federation's president
    Prominenter,
    Reporter,
    Kritiker,
    Sponsor,
    Verein,  // a club of a country (name and short name)
    Amateurverein,
    IVerein,  // a club outside Europe
    Stadion,  // a club's stadium (name and town)
    Liga,
    Nation,
    Wettbewerb,  // a national cup or a European club competition
    Fangesang,
};
inline constexpr int kSuchArten = int(SuchArt::Fangesang) + 1;

// The German name of a kind ("Spieler", "Außereuropäischer Verein"; UTF-8).
const char* SuchArtText(SuchArt art);
// The key of a kind for the command line ("spieler", "iverein"), and back.
const char* SuchArtSchluessel(SuchArt art);
std::optional<SuchArt> SuchArtAusSchluessel(std::string_view schluessel);

// Where a record lives: the positions its editor needs to select it.
struct Fundort {
    SuchArt art = SuchArt::Spieler;
    int land = -1;    // country index, -1 when it belongs to none
    int verein = 0;   // club number (1-based) for club members, 0 otherwise
    int pool = -1;    // international pool 0..16
    int nation = -1;  // nation number (nations)
    int index = -1;   // position in its list (squad, pool, league list, ...)
};

struct Treffer {
    Fundort ort;
    std::string name;  // as the user reads it (code page 1252)
    std::string wo;    // country, club or pool in German (UTF-8), may be empty
    // 0 every query word is a whole word, 1 at least one only a word's start,
    // 2 at least one only inside a word.
    int rang = 0;
};

// Folds code page 1252 text the way a German user types it: lower case,
// accents dropped, ß as "ss", and "ae", "oe", "ue" as the vowel alone (so
// "Müller" and "Mueller" both become "muller"). Letters and digits are kept,
// everything else ends a word and becomes one space; no leading, trailing or
// double spaces.
std::string SuchFalten(std::string_view cp1252);

class SuchIndex {
public:
    // Reads every name of the data set; the country names come from the
    // current per-country tables (App().NationNummer).
    static SuchIndex Aufbauen(const DataSet& daten);

    // The hits of a query (code page 1252): every word of the query must
    // match a word of the name. Best rank first, then the closer match, then
    // the shorter name, then the data set's order; at most `hoechstens` hits.
    // An empty query has none.
    std::vector<Treffer> Suchen(std::string_view anfrage, std::optional<SuchArt> art = std::nullopt,
                                size_t hoechstens = 200) const;

    size_t Groesse() const { return eintraege_.size(); }

private:
    struct Eintrag {
        Fundort ort;
        uint32_t text = 0;    // offset of the folded words in text_
        uint32_t laenge = 0;  // their length
        std::string name;
        uint32_t wo = 0;  // index into woTexte_
    };
    void Hinzu(const Fundort& ort, std::string name, std::string_view woerter, uint32_t wo);
    uint32_t Wo(std::string text);

    std::vector<Eintrag> eintraege_;
    std::string text_;  // the folded words of every entry, one entry a line
    std::vector<std::string> woTexte_;
};

// How to open the editor of a hit's record with the record selected: the
// menu entry (its handler name) and what its opening is given in place of
// the chooser's answer.
struct SuchSprung {
    const char* handler = "";
    CommandArgs args;
};
SuchSprung SprungZu(const Fundort& ort);

}  // namespace v3
