#pragma once
// The declaration of a record field that a user can change: its name (as the
// tables name the column), its German label (UTF-8, as the editors and the
// check name it), and what it may hold: a range of whole numbers, with the
// German words of its values where the editors show words, or a text with its
// length limits. Every reader takes the limits from here: the record's setter,
// the editors' widgets and rules, the spreadsheet tables and the data-set
// check; so a limit is changed in one place.
//
// A record kind lists its fields with the way to read and set each
// (ZahlZugriff, TextZugriff) and the rules that span several of its fields
// (Querregel): the check walks these lists.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/RecordText.h"
#include "records/TrimWhite.h"

namespace v3 {

// A whole-number field: allowed are lo..hi.
struct ZahlFeld {
    std::string_view name;
    std::string_view label;  // UTF-8
    int lo = 0;
    int hi = 0;
    // Words of the values from `erstesWort` on (code page 1252), as the
    // editors' combos and lists show them; empty where numbers are shown.
    std::span<const std::string_view> woerter{};
    int erstesWort = 0;
    // The value names a record (a club or nation number): beyond the range,
    // that record must exist, which the rules of the whole data set check.
    bool verweis = false;

    constexpr bool Erlaubt(long long v) const { return v >= lo && v <= hi; }
    // The word of v; empty when the field has none for it.
    constexpr std::string_view Wort(int v) const {
        return v >= erstesWort && v - erstesWort < int(woerter.size()) ? woerter[size_t(v - erstesWort)]
                                                                       : std::string_view{};
    }
};

// A text field (code page 1252): at most maxLen characters, at least minLen
// (minLen > 0: the editors demand a text). With `getrimmt` the length is
// that of the text without blanks at both ends, which is what the file keeps.
struct TextFeld {
    std::string_view name;
    std::string_view label;  // UTF-8
    size_t minLen = 0;
    size_t maxLen = 0;
    bool getrimmt = true;
    // Whether the record's setter refuses a text below minLen too. Players
    // and staff are made with their names still to be typed (a new squad
    // place, a pool's new person): their setters hold only the upper limit,
    // and the editors and the check demand the rest.
    bool setterMitMin = true;

    size_t Laenge(std::string_view text) const { return getrimmt ? TrimWhite(text).size() : text.size(); }
    // Within the lengths, and a text a record line can hold (no line break).
    bool Erlaubt(std::string_view text) const {
        const size_t n = Laenge(text);
        return n >= minLen && n <= maxLen && IsRecordText(text);
    }
    // What the record's setter takes.
    bool Speicherbar(std::string_view text) const {
        const size_t n = Laenge(text);
        return (!setterMitMin || n >= minLen) && n <= maxLen && IsRecordText(text);
    }
};

// The range rule of the records' number setters: a value the declaration
// refuses is refused and the field keeps its old value.
template <typename T>
bool SetIn(T& field, int v, const ZahlFeld& feld) {
    if (!feld.Erlaubt(v)) return false;
    field = T(v);
    return true;
}

// The same for texts: the text is stored as given (the file trims it).
inline bool SetIn(std::string& field, const std::string& text, const TextFeld& feld) {
    if (!feld.Speicherbar(text)) return false;
    field = text;
    return true;
}

// How the check and the tests reach a declared field of a record R.
template <class R>
struct ZahlZugriff {
    const ZahlFeld* feld;
    int (*lesen)(const R&);
    bool (*setzen)(R&, int);
};

template <class R>
struct TextZugriff {
    const TextFeld* feld;
    std::string (*lesen)(const R&);
    bool (*setzen)(R&, const std::string&);
};

// A rule over several fields of one record: its short name (the check's
// `regel`) and the test, which gives the German sentence when the record
// breaks it.
template <class R>
struct Querregel {
    std::string_view regel;
    // The field (its name) that a table points at when the rule is broken.
    std::string_view feld;
    std::optional<std::string> (*pruefen)(const R&);
};

// Every declared field and rule of a record kind.
template <class R>
struct Felder {
    std::span<const ZahlZugriff<R>> zahlen;
    std::span<const TextZugriff<R>> texte;
    std::span<const Querregel<R>> regeln;
};

// The check's sentences (UTF-8; `label` and the text as given).
std::string BereichsText(const ZahlFeld& feld, long long wert);
std::string LaengenText(const TextFeld& feld, std::string_view textUtf8, size_t laenge);
// "Vorname enthält einen Zeilenumbruch."
std::string ZeilenumbruchText(const TextFeld& feld);
std::string TextUtf8(std::string_view cp1252);

// One broken declaration of a record: the rule's short name ("Feldbereich",
// "Feldlaenge", "Feldleer", "Feldtext" or a rule across fields) and the
// German sentence.
struct Verstoss {
    std::string_view regel;
    std::string text;
};

// Every declared field and rule that `r` breaks, in declaration order.
template <class R>
std::vector<Verstoss> Verstoesse(const R& r, const Felder<R>& felder) {
    std::vector<Verstoss> out;
    for (const ZahlZugriff<R>& z : felder.zahlen) {
        const int v = z.lesen(r);
        if (!z.feld->Erlaubt(v)) out.push_back({"Feldbereich", BereichsText(*z.feld, v)});
    }
    for (const TextZugriff<R>& t : felder.texte) {
        const std::string text = t.lesen(r);
        if (t.feld->Erlaubt(text)) continue;
        const size_t n = t.feld->Laenge(text);
        if (n >= t.feld->minLen && n <= t.feld->maxLen)
            out.push_back({"Feldtext", ZeilenumbruchText(*t.feld)});
        else
            out.push_back({n == 0 ? "Feldleer" : "Feldlaenge", LaengenText(*t.feld, TextUtf8(text), n)});
    }
    for (const Querregel<R>& q : felder.regeln)
        if (auto text = q.pruefen(r)) out.push_back({q.regel, std::move(*text)});
    return out;
}

}  // namespace v3
