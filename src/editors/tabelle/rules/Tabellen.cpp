/*
 * Exports the data set's players, clubs, stadiums, coaches, managers and referees as tables, and
 * takes an edited table back into the records. Each kind of table has a Definition, built once on
 * first use. It holds the key columns, one Spalte per field with its read, set, text and normalise
 * functions, and a plaetze function that lists every record with its key cells and the way to read
 * and write it back. Export walks the places in order and fills one row per record. Import maps
 * the header onto the definition, finds each row's record by its keys, and applies only the cells
 * that differ from what the export would write. It checks the shown-only cells and the cross-field
 * rules, then writes every staged record at once, and only when nothing was refused and more than
 * a check was asked for.
 */
#include "editors/tabelle/rules/Tabellen.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/personal/rules/PersonalRules.h"
#include "editors/spieler/rules/PlayerPages.h"
#include "editors/verein/rules/StadionEditor.h"
#include "editors/verein/rules/VereinsEditor.h"
#include "platform/Text1252.h"
#include "records/Datum.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/PersonDates.h"
#include "records/PersonalFelder.h"
#include "records/SpielerFelder.h"
#include "records/StadionFelder.h"
#include "records/VereinFelder.h"
#include "records/SpielerTexte.h"
#include "records/TrimWhite.h"
#include "records/Verein.h"

namespace v3 {
// The helpers live in a namespace of their own: in a unity batch they meet
// other files' helpers of the same names.
namespace tabelle {
namespace {

// ------------------------------------------------------------ cells

std::string Utf8(std::string_view cp1252) {
    // Records hold code page 1252 text while cells are UTF-8; every name and text that goes into a
    // cell passes through here.
    return Cp1252ToUtf8(cp1252);
}


// A whole number, blanks around it allowed; none for anything else.
std::optional<int64_t> LiesGanzzahl(std::string_view cell) {
    // Blanks at both ends are dropped first, so " 42 " reads as 42. Anything after the digits (for
    // example "4 2" or "12a") makes from_chars stop early, and the end check refuses it.
    const std::string t = TrimWhite(cell);
    std::string_view s = t;
    // from_chars takes no plus sign, so one leading '+' is skipped by hand: "+7" reads as 7.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    // At most 18 characters (a sign counts), so every accepted value fits in int64_t; an empty or
    // blank cell is no number.
    if (s.empty() || s.size() > 18) return std::nullopt;
    int64_t v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Brings a number cell to the form lesen writes: "+007" becomes "7", so it compares equal to an
// exported "7" and counts as unchanged. A cell that is no number stays as it is, so that setzen
// refuses it with its own message; the exported cell is not needed here.
std::string ZahlNormal(const std::string& cell, const std::string&) {
    const auto v = LiesGanzzahl(cell);
    return v ? std::to_string(*v) : cell;
}

// m must be 1..12, as it indexes the table; LiesDatum checks the month before it calls this.
// February has 29 days when CDatum::schaltjahr holds for the year j.
int TageImMonat(int m, int j) {
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && CDatum::schaltjahr(j) ? 29 : tage[m - 1];
}

struct Tag {
    int tag = 0, monat = 0, jahr = 0;
};

// "TT.MM.JJJJ" (one-digit day and month allowed) or "JJJJ-MM-TT", as a date
// the calendar holds.
std::optional<Tag> LiesDatum(const std::string& cell) {
    // The separator is whichever of '.' and '-' comes first, and the second separator must be the
    // same character, so "1.3-1980" is refused.
    const std::string t = TrimWhite(cell);
    Tag d;
    auto teil = [](std::string_view s, int& out) {
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && p == s.data() + s.size();
    };
    // With no separator at all, p1 and p2 are both npos; the ternary keeps t[p1] from being read
    // in that case.
    const auto p1 = t.find_first_of(".-");
    const auto p2 = p1 == std::string::npos ? p1 : t.find(t[p1], p1 + 1);
    if (p2 == std::string::npos) return std::nullopt;
    const std::string_view a(t.data(), p1), b(t.data() + p1 + 1, p2 - p1 - 1),
        c(t.data() + p2 + 1, t.size() - p2 - 1);
    // '-' means ISO order: "1980-03-05" gives year 1980, month 3, day 5; "5.3.1980" gives the same
    // date in German order.
    const bool iso = t[p1] == '-';
    if (!(iso ? teil(a, d.jahr) && teil(b, d.monat) && teil(c, d.tag)
              : teil(a, d.tag) && teil(b, d.monat) && teil(c, d.jahr)))
        return std::nullopt;
    // The year must have exactly four digits in either form, so "18.11.72" is refused here and
    // left to DatumNormal. The day is checked against the month: "29.02.2023" fails, "29.02.2024"
    // passes when 2024 is a leap year.
    if ((iso ? a : c).size() != 4 || d.monat < 1 || d.monat > 12 || d.tag < 1 ||
        d.tag > TageImMonat(d.monat, d.jahr))
        return std::nullopt;
    return d;
}

// A date as a cell: ISO 8601, which spreadsheets keep as it stands in any
// locale (they write other date cells back in the locale's own form).
std::string DatumText(int tag, int monat, int jahr) {
    // The fast path covers every value that fits its digits: day 5, month 3, year 1980 gives
    // "1980-03-05", and an all-zero date gives "0000-00-00". Values outside these bounds go
    // through snprintf.
    if (jahr >= 0 && jahr <= 9999 && monat >= 0 && monat <= 99 && tag >= 0 && tag <= 99) {
        // "%04d-%02d-%02d" without the formatter: one per player of a table.
        std::string t = "0000-00-00";
        // The year's four digits are written from the last one backwards, each digit being j % 10
        // before j is divided by 10.
        for (int i = 3, j = jahr; i >= 0; --i, j /= 10) t[size_t(i)] = char('0' + j % 10);
        t[5] = char('0' + monat / 10), t[6] = char('0' + monat % 10);
        t[8] = char('0' + tag / 10), t[9] = char('0' + tag % 10);
        return t;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", jahr, monat, tag);
    return text;
}

// A date cell as the export writes it. A spreadsheet may also write a date
// back with a two-digit year ("18.11.72", or "11/18/72" in an English locale):
// that stands for the exported date when day, month and the year's last two
// digits agree; any other such date is left to be refused.
std::string DatumNormal(const std::string& cell, const std::string& alt) {
    // A full date in either accepted form is rewritten as ISO, so "18.11.1972" compares equal to
    // the exported "1972-11-18".
    if (const auto d = LiesDatum(cell)) return DatumText(d->tag, d->monat, d->jahr);
    // The two-digit forms are only matched against the exported date; with no readable exported
    // date there is nothing to match them against.
    const auto a = LiesDatum(alt);
    if (!a) return cell;
    const std::string t = TrimWhite(cell);
    int x = 0, y = 0, jahr = 0;
    char rest = 0;
    // The trailing %c only counts when characters follow the year, so a count of exactly 3 means
    // nothing trails. Example: exported 1972-11-18, cell "18.11.72" gives x=18, y=11, jahr=72.
    const bool deutsch =
        std::sscanf(t.c_str(), "%d.%d.%d%c", &x, &y, &jahr, &rest) == 3 && x == a->tag && y == a->monat;
    // The English form puts the month first: "11/18/72" must have x equal to the month and y equal
    // to the day.
    const bool englisch = !deutsch && std::sscanf(t.c_str(), "%d/%d/%d%c", &x, &y, &jahr, &rest) == 3 &&
                          x == a->monat && y == a->tag;
    // The short year must equal the exported year's last two digits (72 == 1972 % 100). Then the
    // exported cell itself is returned, so the column counts as unchanged. "18.11.73" stays as it
    // is and is refused later.
    if ((deutsch || englisch) && jahr >= 0 && jahr < 100 && jahr == a->jahr % 100) return alt;
    return cell;
}

// Value and text as the change list shows them: "5" with "gut" gives "5 (gut)"; an empty text
// leaves the value alone.
std::string MitText(std::string wert, const std::string& text) {
    if (!text.empty()) wert.append(" (").append(text).append(")");
    return wert;
}

// ------------------------------------------------------------ the column model

// What a record's cells may need beyond the record: the nations' names, the
// country and the club it belongs to.
struct Umfeld {
    // Set for every place this file makes; a nation column's setter reads the nations' names
    // through it.
    const DataSet* daten = nullptr;
    // The country whose club list bounds the club-number columns.
    const CLand* land = nullptr;
    // Null for records that belong to no club (pool members, the national coach); the shirt-number
    // check groups players by this pointer.
    const CVerein* verein = nullptr;
};

// Without a country there are no clubs, so a club-number column then allows only 0.
int VereinsAnzahl(const Umfeld& u) {
    return u.land ? int(u.land->VereinsListe().size()) : 0;
}

// Club numbers are 1-based: 1 is the first club of the list. 0 or a number past the last club
// gives an empty text.
std::string VereinsNameText(const Umfeld& u, int nummer) {
    if (!u.land || nummer < 1 || nummer > VereinsAnzahl(u)) return {};
    return Utf8(u.land->VereinsListe()[size_t(nummer - 1)]->Name());
}

// A null entry still yields an (empty) name, so position n of the list stays nation number n.
std::vector<std::string> NationenNamen(const DataSet& d) {
    std::vector<std::string> namen;
    for (const auto& n : d.NationenListe) namen.push_back(n ? n->Name() : std::string());
    return namen;
}

// The nation number is the position in NationenListe; out of range or a null entry gives an empty
// text.
std::string NationText(const Umfeld& u, int nummer) {
    if (!u.daten || nummer < 0 || nummer >= int(u.daten->NationenListe.size())) return {};
    const auto& n = u.daten->NationenListe[size_t(nummer)];
    return n ? Utf8(n->Name()) : std::string();
}

template <class R>
struct Spalte {
    std::string name;
    // The cell as the export writes it (UTF-8); import compares cells against it.
    std::function<std::string(const R&, const Umfeld&)> lesen;
    // Sets the cell's value: empty, or the German reason it is refused. Null
    // for a column that is shown only (it follows from other fields).
    std::function<std::string(R&, const std::string&, const Umfeld&)> setzen;
    // The value's German text for the "(Text)" column beside it; null for none.
    std::function<std::string(const R&, const Umfeld&)> text;
    // Brings a cell to the form lesen gives (numbers, dates), knowing the
    // exported cell `alt`; null keeps it.
    std::string (*normal)(const std::string& cell, const std::string& alt) = nullptr;
};

// A record's place in the data set: its key cells (with their texts), how it
// is read and written back, and where it is in German.
template <class R>
struct Platz {
    // The key cells as decimal text. Import rebuilds its lookup keys with std::to_string of the
    // parsed cells, so a key cell "007" finds the record whose key is "7".
    std::vector<std::string> schluessel;
    // One entry per key-text column of the definition, so that the row length matches the header.
    std::vector<std::string> schluesselTexte;
    // Returns a copy of the record; import edits the copy and writes it back only through ablegen.
    std::function<R()> holen;
    // Replaces the whole record with the given one.
    std::function<void(const R&)> ablegen;
    // The record itself where the data set owns it directly: read in place.
    const R* direkt = nullptr;
    // Passed to every column's functions for this record.
    Umfeld umfeld;
    // Made only where asked for (mitOrt): the export does not show it.
    std::string ort;
};

// Calls f with the record of p, read in place where it can be.
template <class R, class F>
void MitRecord(const Platz<R>& p, F&& f) {
    // A record the data set owns is read where it lies; otherwise holen's copy lives for the call.
    if (p.direkt) {
        f(*p.direkt);
    } else {
        const R r = p.holen();
        f(r);
    }
}

// A refusal of a whole record by a rule over several of its fields.
struct Einwand {
    // The header name of the column the refusal is shown under; import looks up the row's cell by
    // this name.
    std::string spalte;
    std::string grund;
};

template <class R>
struct Definition {
    // Which table this is; it also names the table in messages.
    Tabellenart art;
    std::vector<std::string> schluessel;       // key columns
    std::vector<std::string> schluesselTexte;  // their text columns (names)
    std::vector<Spalte<R>> spalten;
    // Every record of the table in export order; land -1 means every country, otherwise one
    // country index. mitOrt asks for the German place texts.
    std::function<std::vector<Platz<R>>(DataSet&, int land, bool mitOrt)> plaetze;
    // A rule over a changed record that the change breaks; nullopt when it holds.
    std::function<std::optional<Einwand>(const R& alt, const R& neu)> pruefen;
};

// Messages a cell's refusal shows to the user, in German like all of them.
const std::string kKeineZahl = "Das ist keine ganze Zahl.";
const std::string kNichtAngenommen = "Der Wert wird nicht angenommen.";

// Example: Bereich(0, 20) gives "Der Wert muss zwischen 0 und 20 liegen."
std::string Bereich(int64_t lo, int64_t hi) {
    return "Der Wert muss zwischen " + std::to_string(lo) + " und " + std::to_string(hi) + " liegen.";
}

template <class R>
Spalte<R> Zahl(std::string name, int64_t lo, int64_t hi, std::function<int64_t(const R&)> get,
               std::function<bool(R&, int)> set, std::function<std::string(int)> text = nullptr) {
    // A number column: its cell is the getter's value in decimal.
    Spalte<R> s;
    s.name = std::move(name);
    s.lesen = [get](const R& r, const Umfeld&) { return std::to_string(get(r)); };
    // Parses the cell, checks the range while the value is still int64_t, and only then narrows it
    // to int for the setter. A setter that returns false gives kNichtAngenommen; an accepted value
    // gives an empty string.
    s.setzen = [lo, hi, set](R& r, const std::string& cell, const Umfeld&) -> std::string {
        const auto v = LiesGanzzahl(cell);
        if (!v) return kKeineZahl;
        if (*v < lo || *v > hi) return Bereich(lo, hi);
        return set(r, int(*v)) ? std::string() : kNichtAngenommen;
    };
    // The text column exists only when a text function is given; it describes the current value.
    if (text) s.text = [get, text](const R& r, const Umfeld&) { return text(int(get(r))); };
    s.normal = ZahlNormal;
    return s;
}

// A declared number field: its name, range and words come from the declaration.
template <class R>
Spalte<R> Zahl(const ZahlFeld& feld, std::function<int64_t(const R&)> get, std::function<bool(R&, int)> set) {
    std::function<std::string(int)> text;
    // The lambda keeps a reference to feld, so the declaration must outlive the column.
    if (!feld.woerter.empty()) text = [&feld](int v) { return Utf8(feld.Wort(v)); };
    return Zahl<R>(std::string(feld.name), feld.lo, feld.hi, std::move(get), std::move(set), std::move(text));
}

// The first declared rule across fields that `neu` breaks and `alt` kept: a
// table refuses a change that breaks a rule, not a record already broken.
template <class R>
std::optional<Einwand> BrichtRegel(const Felder<R>& felder, const R& alt, const R& neu) {
    // Rules are tried in declaration order and the first one reported wins. A rule that neu breaks
    // but alt already broke is passed over, so an unrelated edit is not held up by an old fault.
    for (const Querregel<R>& regel : felder.regeln) {
        auto text = regel.pruefen(neu);
        if (text && !regel.pruefen(alt)) return Einwand{std::string(regel.feld), std::move(*text)};
    }
    return std::nullopt;
}

// A value shown only: it follows from other fields.
template <class R>
Spalte<R> Anzeige(std::string name, std::function<std::string(const R&, const Umfeld&)> lesen) {
    // Having no setzen, such a column is classed as shown only by OrdneKopf; import only checks
    // that its cell matches the old or the new value.
    Spalte<R> s;
    s.name = std::move(name);
    s.lesen = std::move(lesen);
    return s;
}

// A name: code page 1252, no line break, minLen..maxLen characters.
template <class R>
Spalte<R> Name(std::string name, size_t minLen, size_t maxLen, const std::string& (R::*get)() const,
               bool (R::*set)(const std::string&), bool getrimmt = false) {
    // A text column: the cell is the name converted to UTF-8.
    Spalte<R> s;
    s.name = std::move(name);
    s.lesen = [get](const R& r, const Umfeld&) { return Utf8((r.*get)()); };
    s.setzen = [minLen, maxLen, set, getrimmt](R& r, const std::string& cell, const Umfeld&) -> std::string {
        // A line break in the cell is refused before conversion, whatever the limits.
        if (cell.find_first_of("\r\n") != std::string::npos)
            return "Ein Zeilenumbruch ist in einem Namen nicht erlaubt.";
        // Conversion fails either on invalid UTF-8 (no bad character reported) or on a character
        // outside code page 1252, which the message names.
        const auto cp = Utf8ToCp1252(cell);
        if (!cp.text) {
            return cp.badCharacter.empty() ? "Der Text ist kein g\xC3\xBCltiges UTF-8."
                                           : RefusedCharacterMessage(cp.badCharacter);
        }
        // Blanks at both ends do not count where the file drops them.
        const size_t laenge = getrimmt ? TrimWhite(*cp.text).size() : cp.text->size();
        if (laenge < minLen)
            return "Der Text muss mindestens " + std::to_string(minLen) + " Zeichen lang sein.";
        if (laenge > maxLen)
            return "Der Text darf h\xC3\xB6\x63hstens " + std::to_string(maxLen) + " Zeichen lang sein.";
        return (r.*set)(*cp.text) ? std::string() : kNichtAngenommen;
    };
    return s;
}

// A declared text field: lengths as the declaration counts them.
template <class R>
Spalte<R> Name(const TextFeld& feld, const std::string& (R::*get)() const, bool (R::*set)(const std::string&)) {
    // Copies name, limits and trimming from the declaration.
    return Name<R>(std::string(feld.name), feld.minLen, feld.maxLen, get, set, feld.getrimmt);
}

// A number kept by a getter and setter pair of the record.
template <class R>
Spalte<R> Feld(std::string name, int64_t lo, int64_t hi, int (R::*get)() const, bool (R::*set)(int),
               std::function<std::string(int)> text = nullptr) {
    // Adapts member function pointers to the getter and setter functions Zahl takes.
    return Zahl<R>(
        std::move(name), lo, hi, [get](const R& r) { return (r.*get)(); },
        [set](R& r, int v) { return (r.*set)(v); }, std::move(text));
}

// A column holding a club number of the record's country (0 = none): the
// number must name one of its clubs, whose name is the column's text.
template <class R>
Spalte<R> VereinsNummer(Spalte<R> c, int (R::*get)() const) {
    // The wrapped setter still runs afterwards and does the declared range check, the conversion
    // and the set. A cell that is no number skips the club check and gets bereich's own refusal.
    auto bereich = c.setzen;
    c.setzen = [bereich](R& r, const std::string& cell, const Umfeld& u) -> std::string {
        const auto v = LiesGanzzahl(cell);
        // Example: a country with 18 clubs refuses 19 with the range 0..18, even if the declared
        // range is wider.
        if (v && (*v < 0 || *v > VereinsAnzahl(u))) return Bereich(0, VereinsAnzahl(u));
        return bereich(r, cell, u);
    };
    // The text is the named club's name, or empty for 0.
    c.text = [get](const R& r, const Umfeld& u) { return VereinsNameText(u, (r.*get)()); };
    return c;
}

template <class R>
struct FeldPaar {
    // One column of several with the same range, for the loops below: header name, getter, setter.
    const char* name;
    int (R::*get)() const;
    bool (R::*set)(int);
};

// A date "JJJJ-MM-TT" (or "TT.MM.JJJJ") with its year in loJahr..hiJahr.
template <class R>
Spalte<R> Datum(std::string name, int loJahr, int hiJahr, std::function<CDatum(const R&)> get,
                std::function<bool(R&, const Tag&)> set) {
    // A date column: exported as ISO; setzen accepts either form through LiesDatum.
    Spalte<R> s;
    s.name = std::move(name);
    s.lesen = [get](const R& r, const Umfeld&) {
        const CDatum d = get(r);
        return DatumText(d.day, d.month, d.year);
    };
    // The year range is checked after the calendar check, so an impossible day is refused before a
    // year out of range.
    s.setzen = [loJahr, hiJahr, set](R& r, const std::string& cell, const Umfeld&) -> std::string {
        const auto d = LiesDatum(cell);
        if (!d) return "Das ist kein Datum des Kalenders (JJJJ-MM-TT oder TT.MM.JJJJ, das Jahr vierstellig).";
        if (d->jahr < loJahr || d->jahr > hiJahr)
            return "Das Jahr muss zwischen " + std::to_string(loJahr) + " und " + std::to_string(hiJahr) +
                   " liegen.";
        return set(r, *d) ? std::string() : kNichtAngenommen;
    };
    // Two-digit-year forms of the exported date count as unchanged through DatumNormal.
    s.normal = DatumNormal;
    return s;
}

template <size_t N>
std::function<std::string(int)> Texte(const std::array<const char*, N>& table, int first = 0) {
    // The lambda holds a reference to the table, so the array must outlive the column. With first
    // = 1, value 1 gives table[0]; values below first or past the end give an empty text.
    return [&table, first](int v) {
        return v >= first && v - first < int(N) ? std::string(table[size_t(v - first)]) : std::string();
    };
}
template <size_t N>
std::function<std::string(int)> Texte1252(const std::array<std::string_view, N>& table, int first) {
    // TextOf gives the code page 1252 text, which is converted for the cell.
    return [&table, first](int v) { return Utf8(TextOf(table, v, first)); };
}

// The numbers of the bits 1..16 set in mask, and their names.
std::string BitNummern(uint32_t mask) {
    // Only bits 1 to 16 are listed; bit 0 and higher bits are ignored. Example: mask 0b1010 (bits
    // 1 and 3) gives "1 3"; bit 12 alone gives "12"; 0 gives "".
    std::string s;
    for (int n = 1; n <= 16; ++n) {
        if (!(mask & (1u << n))) continue;
        if (!s.empty()) s += ' ';
        if (n >= 10) s += char('0' + n / 10);
        s += char('0' + n % 10);
    }
    return s;
}
std::string BitNamen(uint32_t mask, const std::function<std::string_view(int)>& name) {
    // Same bits and order as BitNummern, names joined by ", ", so the two lists line up.
    std::string s;
    for (int n = 1; n <= 16; ++n) {
        if (!(mask & (1u << n))) continue;
        if (!s.empty()) s += ", ";
        s += Utf8(name(n));
    }
    return s;
}

// The country's name from App().Laendername by country index; empty when the index is out of
// range.
std::string LandName(int land) {
    const auto& namen = App().Laendername;
    return land >= 0 && land < int(namen.size()) ? Utf8(namen[size_t(land)]) : std::string();
}

// "Max" and "Muster" give "Max Muster"; without a first name only the last name, with no leading
// blank.
std::string PersonText(const std::string& vorname, const std::string& nachname) {
    return Utf8(vorname.empty() ? nachname : vorname + " " + nachname);
}

// Every country of the data set, or the one asked for.
template <class F>
void JedesLand(DataSet& d, int nurLand, F f) {
    // Null countries are skipped; the index passed to f is the country number used as the first
    // key cell.
    for (size_t i = 0; i < d.AlleLaender.size(); ++i) {
        if ((nurLand >= 0 && int(i) != nurLand) || !d.AlleLaender[i]) continue;
        f(int(i), *d.AlleLaender[i]);
    }
}

// A record the data set owns directly: read and written back in place.
template <class R>
void Zeiger(Platz<R>& p, R* r) {
    // Reads and writes go straight to the data set's record; holen still copies, for the import.
    p.direkt = r;
    p.holen = [r] { return *r; };
    p.ablegen = [r](const R& neu) { *r = neu; };
}

// Places of records a list owns: the list's k-th record has key k (1-based).
template <class R, class Liste>
void PoolPlaetze(std::vector<Platz<R>>& out, DataSet& d, int land, CLand& l, Liste& liste,
                 const std::string& was, bool mitVerein, bool mitOrt) {
    // A null entry is skipped but k still advances, so each record keeps its list position as key.
    for (size_t k = 0; k < liste.size(); ++k) {
        R* r = liste[k].get();
        if (!r) continue;
        Platz<R> p;
        p.schluessel = {std::to_string(land)};
        p.schluesselTexte = {LandName(land)};
        // With mitVerein the pool members get the club key "0" and an empty club text, so their
        // rows fit a table keyed Land, Verein, Pool.
        if (mitVerein) {
            p.schluessel.push_back("0");
            p.schluesselTexte.emplace_back();
        }
        // The last key is the 1-based list position: the list's third record has key 3.
        p.schluessel.push_back(std::to_string(k + 1));
        Zeiger(p, r);
        // No club, so club-number columns of pool members allow only 0 and the club text stays
        // empty.
        p.umfeld = {&d, &l, nullptr};
        if (mitOrt)
            p.ort = LandName(land) + ", " + was + " " + std::to_string(k + 1) + " (" +
                    PersonText(r->Vorname(), r->Nachname()) + ")";
        out.push_back(std::move(p));
    }
}

template <class R>
Platz<R> VereinsPlatz(DataSet& d, int land, CLand& l, size_t v, bool mitOrt) {
    // The club's part of a place: keys (country, v + 1) with the names of both. v is 0-based and
    // the club at v is dereferenced, so it must exist. The caller fills in how the record is read
    // and written.
    Platz<R> p;
    CVerein* verein = l.VereinsListe()[v].get();
    p.schluessel = {std::to_string(land), std::to_string(v + 1)};
    p.schluesselTexte = {LandName(land), Utf8(verein->Name())};
    p.umfeld = {&d, &l, verein};
    if (mitOrt) p.ort = LandName(land) + ", " + Utf8(verein->Name());
    return p;
}

// ------------------------------------------------------------ players

const Definition<CSpieler>& SpielerDefinition() {
    // Built on the first call and kept; the order of pushes below is the order of columns in the
    // export.
    static const Definition<CSpieler> def = [] {
        using R = CSpieler;
        Definition<R> d;
        d.art = Tabellenart::Spieler;
        d.schluessel = {"Land", "Verein", "Spieler"};
        d.schluesselTexte = {"Land (Text)", "Verein (Text)"};
        auto& s = d.spalten;
        s.push_back(Name<R>(spielerfeld::Nachname, &R::Nachname, &R::Nachname));
        s.push_back(Name<R>(spielerfeld::Vorname, &R::Vorname, &R::Vorname));
        s.push_back(Name<R>(spielerfeld::Kuenstlername, &R::Kuenstlername, &R::Kuenstlername));
        // The year range comes from the declared birth year field.
        s.push_back(Datum<R>(
            "Geburtsdatum", spielerfeld::Geburtsjahr.lo, spielerfeld::Geburtsjahr.hi,
            [](const R& r) { return r.GeburtsDatum(); },
            [](R& r, const Tag& t) { return r.GeburtsDatum(t.tag, t.monat, t.jahr); }));
        // The age stored in the record is shown only; changing the birth date is what changes it.
        s.push_back(
            Anzeige<R>("Alter", [](const R& r, const Umfeld&) { return std::to_string(r.StoredAlter()); }));
        s.push_back(Zahl<R>(spielerfeld::Staerke, [](const R& r) { return r.Staerke(); }, [](R& r, int v) { return r.Staerke(v); }));
        s.push_back(Zahl<R>(spielerfeld::Talent, [](const R& r) { return r.Talent(); }, [](R& r, int v) { return r.Talent(v); }));
        s.push_back(Zahl<R>(spielerfeld::Hauptposition, [](const R& r) { return r.Hauptposition(); }, [](R& r, int v) { return r.Hauptposition(v); }));
        s.push_back(Zahl<R>(spielerfeld::Nebenposition1, [](const R& r) { return r.Nebenposition1(); }, [](R& r, int v) { return r.Nebenposition1(v); }));
        s.push_back(Zahl<R>(spielerfeld::Nebenposition2, [](const R& r) { return r.Nebenposition2(); }, [](R& r, int v) { return r.Nebenposition2(v); }));
        s.push_back(Zahl<R>(spielerfeld::Fuss, [](const R& r) { return r.Fuss(); }, [](R& r, int v) { return r.Fuss(v); }));
        s.push_back(Zahl<R>(spielerfeld::Verletzung, [](const R& r) { return r.Verletzung(); }, [](R& r, int v) { return r.Verletzung(v); }));
        s.push_back(Zahl<R>(spielerfeld::Publikum, [](const R& r) { return r.Publikum(); }, [](R& r, int v) { return r.Publikum(v); }));
        s.push_back(Zahl<R>(spielerfeld::Konstanz, [](const R& r) { return r.Konstanz(); }, [](R& r, int v) { return r.Konstanz(v); }));
        {
            // The declared range is still checked by the wrapped setter; the wrapper only adds the
            // existence check.
            Spalte<R> nation = Zahl<R>(spielerfeld::Nation, [](const R& r) { return r.NationNumber(); },
                [](R& r, int v) { return r.NationNumber(v); });
            auto bereich = nation.setzen;
            nation.setzen = [bereich](R& r, const std::string& cell, const Umfeld& u) -> std::string {
                const auto v = LiesGanzzahl(cell);
                // A number 0..127 whose nation has a name shorter than two characters (an empty or
                // null slot) is refused as no nation. Other values go on to the range check.
                if (v && *v >= 0 && *v < 128 && NationText(u, int(*v)).size() < 2)
                    return "Eine Nation mit dieser Nummer gibt es nicht.";
                return bereich(r, cell, u);
            };
            nation.text = [](const R& r, const Umfeld& u) { return NationText(u, r.NationNumber()); };
            s.push_back(std::move(nation));
        }
        // Stored as a flag, shown as 0 or 1; any nonzero value within the declared range sets it.
        s.push_back(Zahl<R>(spielerfeld::Fussballinlaender, [](const R& r) { return r.Fussballinlaender() ? 1 : 0; },
            [](R& r, int v) { return r.Fussballinlaender(v != 0); }));
        {
            // The setter given here is null because setzen is replaced right below.
            Spalte<R> nation2 = Zahl<R>(spielerfeld::Nationalitaet2, [](const R& r) { return r.Nationalitaet2(); }, nullptr);
            // The range -1..127 is checked here; the record's setter receives every nation's name
            // and decides itself whether the number names one.
            nation2.setzen = [](R& r, const std::string& cell, const Umfeld& u) -> std::string {
                const auto v = LiesGanzzahl(cell);
                if (!v) return kKeineZahl;
                if (*v < -1 || *v > 127) return Bereich(-1, 127);
                const auto namen = NationenNamen(*u.daten);
                return r.Nationalitaet2(int(*v), namen) ? std::string()
                                                        : "Eine Nation mit dieser Nummer gibt es nicht.";
            };
            nation2.text = [](const R& r, const Umfeld& u) { return NationText(u, r.Nationalitaet2()); };
            s.push_back(std::move(nation2));
        }
        s.push_back(Zahl<R>(spielerfeld::NationalSpieler, [](const R& r) { return r.NationalSpieler(); }, [](R& r, int v) { return r.NationalSpieler(v); }));
        s.push_back(Zahl<R>(spielerfeld::Kapitaen, [](const R& r) { return r.Kapitaen(); }, [](R& r, int v) { return r.Kapitaen(v); }));
        s.push_back(Zahl<R>(spielerfeld::RueckenNummer, [](const R& r) { return r.RueckenNummer(); }, [](R& r, int v) { return r.RueckenNummer(v); }));
        s.push_back(Zahl<R>(spielerfeld::Hautfarbe, [](const R& r) { return r.Hautfarbe(); }, [](R& r, int v) { return r.Hautfarbe(v); }));
        s.push_back(Zahl<R>(spielerfeld::Haarfarbe, [](const R& r) { return r.Haarfarbe(); }, [](R& r, int v) { return r.Haarfarbe(v); }));
        s.push_back(Zahl<R>(spielerfeld::HaarTyp, [](const R& r) { return r.GetHaarTyp(); }, [](R& r, int v) { return r.SetHaarTyp(v); }));
        {
            // The declared words are replaced by a text built from the beard bits.
            Spalte<R> bart = Zahl<R>(spielerfeld::Bart, [](const R& r) { return r.GetBart(); },
                [](R& r, int v) { return r.SetBart(v); });
            // Bits 0 to 3 each add a beard text: a value of 5 (bits 0 and 2) gives the first and
            // third text, comma-separated.
            bart.text = [](const R& r, const Umfeld&) {
                std::string t;
                for (int b = 0; b < 4; ++b)
                    if (r.GetBart() & (1 << b)) t += (t.empty() ? "" : ", ") + Utf8(kBeardTexts[size_t(b)]);
                return t;
            };
            s.push_back(std::move(bart));
        }
        // Abilities and traits follow the pages' rules of exclusion and
        // quotas; here they are shown, their pages change them.
        auto faehigkeit = [](uint32_t mask, const R& r) {
            const bool tw = r.Hauptposition() == kKeeperPosition;
            return BitNamen(mask, [tw](int n) { return AbilityText(n, tw); });
        };
        // Shown as numbers with names: bits 3 and 7 give "3 7 (name of 3, name of 7)".
        s.push_back(Anzeige<R>("FaehigkeitPlus", [faehigkeit](const R& r, const Umfeld&) {
            return MitText(BitNummern(r.FaehigkeitPlus()), faehigkeit(r.FaehigkeitPlus(), r));
        }));
        s.push_back(Anzeige<R>("FaehigkeitMinus", [faehigkeit](const R& r, const Umfeld&) {
            return MitText(BitNummern(r.FaehigkeitMinus()), faehigkeit(r.FaehigkeitMinus(), r));
        }));
        s.push_back(Anzeige<R>("Eigenschaft", [](const R& r, const Umfeld&) {
            const uint32_t m = uint32_t(r.Eigenschaft());
            return MitText(BitNummern(m), BitNamen(m, [](int n) { return PropertyText(n); }));
        }));
        s.push_back(Anzeige<R>("Charakter", [](const R& r, const Umfeld&) {
            const uint32_t m = uint32_t(r.Charakter());
            return MitText(BitNummern(m), BitNamen(m, [](int n) { return TraitText(n); }));
        }));

        // Places in country, club, squad order; a player's keys are country, club number and squad
        // position, all as decimal text.
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            std::vector<Platz<R>> out;
            JedesLand(daten, nurLand, [&](int land, CLand& l) {
                for (size_t v = 0; v < l.VereinsListe().size(); ++v) {
                    CVerein& verein = *l.VereinsListe()[v];
                    // The club's part of every player's place, made once.
                    const Platz<R> basis = VereinsPlatz<R>(daten, land, l, v, mitOrt);
                    for (size_t k = 0; k < verein.SpielerListe().size(); ++k) {
                        R* r = verein.SpielerListe()[k].get();
                        if (!r) continue;
                        Platz<R> p = basis;
                        p.schluessel.push_back(std::to_string(k + 1));
                        Zeiger(p, r);
                        // mitOrt adds ", Spieler 4 (Max Muster)" to the club's place text.
                        if (mitOrt)
                            p.ort += ", Spieler " + std::to_string(k + 1) + " (" +
                                     PersonText(r->Vorname(), r->Nachname()) + ")";
                        out.push_back(std::move(p));
                    }
                }
            });
            return out;
        };
        // Only rules that this change breaks refuse it.
        d.pruefen = [](const R& alt, const R& neu) { return BrichtRegel(SpielerFelder(), alt, neu); };
        return d;
    }();
    return def;
}

// ------------------------------------------------------------ clubs

const Definition<CVerein>& VereinsDefinition() {
    // Built on the first call and kept; column order is export order.
    static const Definition<CVerein> def = [] {
        using R = CVerein;
        Definition<R> d;
        d.art = Tabellenart::Vereine;
        d.schluessel = {"Land", "Verein"};
        d.schluesselTexte = {"Land (Text)"};
        auto& s = d.spalten;
        s.push_back(Name<R>(vereinfeld::Name, &R::Name, &R::Name));
        s.push_back(Name<R>(vereinfeld::Kuerzel, &R::Kuerzel, &R::Kuerzel));
        s.push_back(Name<R>(vereinfeld::Fanbezeichnung, &R::Fanbezeichnung, &R::Fanbezeichnung));
        s.push_back(Name<R>(vereinfeld::Anfeuerung, &R::Anfeuerung, &R::Anfeuerung));
        // Its text column reads ArtikelTexte from value 0.
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Artikel.name), vereinfeld::Artikel.lo, vereinfeld::Artikel.hi, [](const R& r) { return r.Artikel(); }, [](R& r, int v) { return r.Artikel(v); },
            Texte(ArtikelTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::SatzBau.name), vereinfeld::SatzBau.lo, vereinfeld::SatzBau.hi, [](const R& r) { return r.SatzBau(); },
            [](R& r, int v) { return r.SatzBau(v); }));
        s.push_back(Name<R>(vereinfeld::Praesidentname, &R::Praesidentname, &R::Praesidentname));
        s.push_back(Name<R>(vereinfeld::PraesidentVorname, &R::PraesidentVorname, &R::PraesidentVorname));
        // The founding year range is the club editor's.
        s.push_back(Datum<R>(
            "GruendungsDatum", CVereinsEditor::kGruendungMin, CVereinsEditor::kGruendungMax,
            [](const R& r) { return r.GruendungsDatum(); },
            [](R& r, const Tag& t) {
                // Starts from the stored date, so only day, month and year are replaced.
                CDatum neu = r.GruendungsDatum();
                neu.day = t.tag, neu.month = t.monat, neu.year = t.jahr;
                return r.GruendungsDatum(neu);
            }));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Guthaben.name), vereinfeld::Guthaben.lo, vereinfeld::Guthaben.hi, [](const R& r) { return r.Guthaben(); }, [](R& r, int v) { return r.Guthaben(v); }));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::FinanzKraft.name), vereinfeld::FinanzKraft.lo, vereinfeld::FinanzKraft.hi, [](const R& r) { return r.FinanzKraft(); },
            [](R& r, int v) { return r.FinanzKraft(v); }, Texte(FinanzKraftTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Fanaufkommen.name), vereinfeld::Fanaufkommen.lo, vereinfeld::Fanaufkommen.hi, [](const R& r) { return r.Fanaufkommen(); },
            [](R& r, int v) { return r.Fanaufkommen(v); }, Texte(FanaufkommenTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::MaxFanAufkommen.name), vereinfeld::MaxFanAufkommen.lo, vereinfeld::MaxFanAufkommen.hi, [](const R& r) { return r.MaxFanAufkommen(); }, [](R& r, int v) { return r.MaxFanAufkommen(v); },
            Texte(FanaufkommenTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::FanArt.name), vereinfeld::FanArt.lo, vereinfeld::FanArt.hi, [](const R& r) { return r.FanArt(); },
            [](R& r, int v) { return r.FanArt(v); }, Texte(FanArtTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Hooligans.name), vereinfeld::Hooligans.lo, vereinfeld::Hooligans.hi, [](const R& r) { return r.Hooligans(); },
            [](R& r, int v) { return r.Hooligans(v); }, Texte(HooligansTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Vorstand.name), vereinfeld::Vorstand.lo, vereinfeld::Vorstand.hi, [](const R& r) { return r.Vorstand(); },
            [](R& r, int v) { return r.Vorstand(v); }, Texte(VorstandTexte)));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Opposition.name), vereinfeld::Opposition.lo, vereinfeld::Opposition.hi, [](const R& r) { return r.Opposition(); },
            [](R& r, int v) { return r.Opposition(v); }, Texte(OppositionTexte)));
        // Both columns take ErzRivale's declared range and, through VereinsNummer, must name a
        // club of the same country.
        for (const FeldPaar<R>& f : {FeldPaar<R>{"FanFreundschaft", &R::FanFreundschaft, &R::FanFreundschaft},
                                     FeldPaar<R>{"ErzRivale", &R::ErzRivale, &R::ErzRivale}}) {
            s.push_back(VereinsNummer(Feld<R>(f.name, vereinfeld::ErzRivale.lo, vereinfeld::ErzRivale.hi, f.get, f.set), f.get));
        }
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Medienstadt.name), vereinfeld::Medienstadt.lo, vereinfeld::Medienstadt.hi, [](const R& r) { return r.Medienstadt(); },
            [](R& r, int v) { return r.Medienstadt(v); }));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::Pokalmannschaft.name), vereinfeld::Pokalmannschaft.lo, vereinfeld::Pokalmannschaft.hi, [](const R& r) { return r.Pokalmannschaft(); },
            [](R& r, int v) { return r.Pokalmannschaft(v); }));
        s.push_back(Zahl<R>(
            std::string(vereinfeld::AktienGesellschaft.name), vereinfeld::AktienGesellschaft.lo, vereinfeld::AktienGesellschaft.hi, [](const R& r) { return r.AktienGesellschaft(); },
            [](R& r, int v) { return r.AktienGesellschaft(v); }));
        // Every title count shares the declared range of MeisterTitel.
        for (const FeldPaar<R>& f :
             {FeldPaar<R>{"MeisterTitel", &R::MeisterTitel, &R::MeisterTitel},
              FeldPaar<R>{"PokalSiege", &R::PokalSiege, &R::PokalSiege},
              FeldPaar<R>{"LigapokalSiege", &R::LigapokalSiege, &R::LigapokalSiege},
              FeldPaar<R>{"UEFASiege", &R::UEFASiege, &R::UEFASiege},
              FeldPaar<R>{"ChampionsLeagueSiege", &R::ChampionsLeagueSiege, &R::ChampionsLeagueSiege},
              FeldPaar<R>{"WeltpokalSiege", &R::WeltpokalSiege, &R::WeltpokalSiege}})
            s.push_back(Feld<R>(f.name, vereinfeld::MeisterTitel.lo, vereinfeld::MeisterTitel.hi, f.get, f.set));
        // Goals, games and points share the declared range of Spiele.
        for (const FeldPaar<R>& f :
             {FeldPaar<R>{"ErzielteTore", &R::ErzielteTore, &R::ErzielteTore},
              FeldPaar<R>{"KassierteTore", &R::KassierteTore, &R::KassierteTore},
              FeldPaar<R>{"Spiele", &R::Spiele, &R::Spiele}, FeldPaar<R>{"Punkte", &R::Punkte, &R::Punkte}})
            s.push_back(Feld<R>(f.name, vereinfeld::Spiele.lo, vereinfeld::Spiele.hi, f.get, f.set));
        // One place per club, keyed by country and club number.
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            std::vector<Platz<R>> out;
            JedesLand(daten, nurLand, [&](int land, CLand& l) {
                for (size_t v = 0; v < l.VereinsListe().size(); ++v) {
                    R* r = l.VereinsListe()[v].get();
                    Platz<R> p = VereinsPlatz<R>(daten, land, l, v, mitOrt);
                    // The header has only the country's text column, so the row drops the club
                    // text to match it.
                    p.schluesselTexte.pop_back();  // the club's name is a column of its own
                    Zeiger(p, r);
                    out.push_back(std::move(p));
                }
            });
            return out;
        };
        d.pruefen = [](const R& alt, const R& neu) { return BrichtRegel(VereinFelder(), alt, neu); };
        return d;
    }();
    return def;
}

// ------------------------------------------------------------ stadiums

const Definition<CStadion>& StadionDefinition() {
    // Built on the first call and kept; column order is export order.
    static const Definition<CStadion> def = [] {
        using R = CStadion;
        Definition<R> d;
        d.art = Tabellenart::Stadien;
        d.schluessel = {"Land", "Verein"};
        d.schluesselTexte = {"Land (Text)", "Verein (Text)"};
        auto& s = d.spalten;
        s.push_back(Name<R>(stadionfeld::Name, &R::Name, &R::Name));
        s.push_back(Name<R>(stadionfeld::Ort, &R::Ort, &R::Ort));
        // Six columns per stand, numbered from 1: with kTribuenen stands the headers run
        // "Stehplaetze1" up to the last stand's number.
        for (int t = 0; t < CStadion::kTribuenen; ++t) {
            const std::string n = std::to_string(t + 1);
            s.push_back(Zahl<R>(
                "Stehplaetze" + n, stadionfeld::Stehplaetze.lo, stadionfeld::Stehplaetze.hi, [t](const R& r) { return r.Stehplaetze(t); },
                [t](R& r, int v) { return r.Stehplaetze(t, v); }));
            s.push_back(Zahl<R>(
                "Sitzplaetze" + n, stadionfeld::Sitzplaetze.lo, stadionfeld::Sitzplaetze.hi, [t](const R& r) { return r.Sitzplaetze(t); },
                [t](R& r, int v) { return r.Sitzplaetze(t, v); }));
            s.push_back(Zahl<R>(
                "Logen" + n, stadionfeld::Logen.lo, stadionfeld::Logen.hi, [t](const R& r) { return r.Logen(t); },
                [t](R& r, int v) { return r.Logen(t, v); }));
            s.push_back(Zahl<R>(
                "Dach" + n, stadionfeld::Dach.lo, stadionfeld::Dach.hi, [t](const R& r) { return r.Dach(t); },
                [t](R& r, int v) { return r.Dach(t, v); }));
            s.push_back(Zahl<R>(
                "WaermeStrahler" + n, stadionfeld::WaermeStrahler.lo, stadionfeld::WaermeStrahler.hi, [t](const R& r) { return r.WaermeStrahler(t); },
                [t](R& r, int v) { return r.WaermeStrahler(t, v); }));
            // Texte(ZustandNamen, 1): condition 1 reads the first name of the table.
            s.push_back(Zahl<R>(
                "Zustand" + n, stadionfeld::Zustand.lo, stadionfeld::Zustand.hi, [t](const R& r) { return r.Zustand(t); },
                [t](R& r, int v) { return r.Zustand(t, v); }, Texte(ZustandNamen, 1)));
        }
        s.push_back(Zahl<R>(
            std::string(stadionfeld::Anzeigetafel.name), stadionfeld::Anzeigetafel.lo, stadionfeld::Anzeigetafel.hi, [](const R& r) { return r.Anzeigetafel(); },
            [](R& r, int v) { return r.Anzeigetafel(v); }, Texte(TafelNamen)));
        s.push_back(Zahl<R>(
            std::string(stadionfeld::HeimTribuene.name), stadionfeld::HeimTribuene.lo, stadionfeld::HeimTribuene.hi, [](const R& r) { return r.HeimTribuene(); },
            [](R& r, int v) { return r.HeimTribuene(v); }, Texte(TribuenenNamen)));
        s.push_back(Zahl<R>(
            std::string(stadionfeld::GaesteTribuene.name), stadionfeld::GaesteTribuene.lo,
            stadionfeld::GaesteTribuene.hi, [](const R& r) { return r.GaesteTribuene(); },
            [](R& r, int v) { return r.GaesteTribuene(v); }, Texte(TribuenenNamen)));
        // Every flag shares the declared range of Rasenheizung.
        for (const FeldPaar<R>& f :
             {FeldPaar<R>{"Rasenheizung", &R::Rasenheizung, &R::Rasenheizung},
              FeldPaar<R>{"Flutlicht", &R::Flutlicht, &R::Flutlicht},
              FeldPaar<R>{"AutoBahn", &R::AutoBahn, &R::AutoBahn},
              FeldPaar<R>{"CityNaehe", &R::CityNaehe, &R::CityNaehe},
              FeldPaar<R>{"FernsehTurm", &R::FernsehTurm, &R::FernsehTurm},
              FeldPaar<R>{"VereinsEigentum", &R::VereinsEigentum, &R::VereinsEigentum},
              FeldPaar<R>{"LuxusKabinen", &R::LuxusKabinen, &R::LuxusKabinen},
              FeldPaar<R>{"SitzKissen", &R::SitzKissen, &R::SitzKissen},
              FeldPaar<R>{"BeheizbareSitze", &R::BeheizbareSitze, &R::BeheizbareSitze},
              FeldPaar<R>{"AusfahrSpielfeld", &R::AusfahrSpielfeld, &R::AusfahrSpielfeld},
              FeldPaar<R>{"Berge", &R::Berge, &R::Berge}, FeldPaar<R>{"Burg", &R::Burg, &R::Burg},
              FeldPaar<R>{"Schloss", &R::Schloss, &R::Schloss}})
            s.push_back(Feld<R>(f.name, stadionfeld::Rasenheizung.lo, stadionfeld::Rasenheizung.hi, f.get, f.set));
        // A stadium has its club's keys; clubs without a stadium give no row.
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            std::vector<Platz<R>> out;
            JedesLand(daten, nurLand, [&](int land, CLand& l) {
                for (size_t v = 0; v < l.VereinsListe().size(); ++v) {
                    R* r = l.VereinsListe()[v]->Stadion();
                    if (!r) continue;
                    Platz<R> p = VereinsPlatz<R>(daten, land, l, v, mitOrt);
                    Zeiger(p, r);
                    if (mitOrt) p.ort += ", Stadion";
                    out.push_back(std::move(p));
                }
            });
            return out;
        };
        // alt is not used: the new record itself must pass, so a stand already over its limit
        // refuses any change to the stadium.
        d.pruefen = [](const R&, const R& r) -> std::optional<Einwand> {
            // Each stand within the places the stadium editor allows.
            for (int t = 0; t < CStadion::kTribuenen; ++t) {
                // Stands are checked in order and the first failing one is reported under its
                // standing-places column, whichever of its numbers is at fault.
                const Kapazitaet k = PruefeTribuene(TribueneAus(r, t));
                if (k != Kapazitaet::Gueltig) return Einwand{"Stehplaetze" + std::to_string(t + 1), KapazitaetText(k)};
            }
            return std::nullopt;
        };
        return d;
    }();
    return def;
}

// ------------------------------------------------------------ coaches, managers, referees

// Names, birth date (the age follows) and competence of a coach or manager.
template <class R>
void PersonenSpalten(std::vector<Spalte<R>>& s) {
    // Columns shared by coaches and managers, in export order.
    s.push_back(Name<R>(personalfeld::Nachname, &R::Nachname, &R::Nachname));
    s.push_back(Name<R>(personalfeld::Vorname, &R::Vorname, &R::Vorname));
    s.push_back(Datum<R>(
        "GeburtsDatum", personalfeld::Geburtsjahr.lo, personalfeld::Geburtsjahr.hi,
        [](const R& r) { return r.GeburtsDatum(); },
        [](R& r, const Tag& t) {
            const CDatum datum = GeburtsDatumAus(t.tag, t.monat, t.jahr);
            return r.GeburtsDatum(datum) && r.Alter(AgeInSeason(datum, App().Saisonstartjahr));
        }));
    s.push_back(Anzeige<R>("Alter", [](const R& r, const Umfeld&) { return std::to_string(r.Alter()); }));
    s.push_back(Zahl<R>(
        personalfeld::Kompetenz, [](const R& r) { return r.Kompetenz(); }, [](R& r, int v) { return r.Kompetenz(v); }));
}

// The club's coach or manager, a record the club keeps inside itself.
template <class R>
std::vector<Platz<R>> PersonalPlaetze(DataSet& daten, int nurLand, bool mitOrt) {
    // One function for coaches and managers; the record type picks the club member and the pool at
    // compile time.
    constexpr bool trainer = std::is_same_v<R, CTrainerUndCo>;
    std::vector<Platz<R>> out;
    JedesLand(daten, nurLand, [&](int land, CLand& l) {
        // The national coach comes first, keyed (country, 0, 0) with an empty club text to match
        // the two key-text columns.
        if constexpr (trainer) {
            Platz<R> p;
            CTrainerUndCo* r = &l.NationalCoach();
            p.schluessel = {std::to_string(land), "0", "0"};
            p.schluesselTexte = {LandName(land), ""};
            Zeiger(p, r);
            p.umfeld = {&daten, &l, nullptr};
            if (mitOrt)
                p.ort = LandName(land) + ", Nationaltrainer (" + PersonText(r->Vorname(), r->Nachname()) + ")";
            out.push_back(std::move(p));
        }
        // The club's coach or manager is keyed (country, club number, 0). Every read copies it out
        // of the club and every write replaces it, since no pointer to it is kept.
        for (size_t v = 0; v < l.VereinsListe().size(); ++v) {
            CVerein* verein = l.VereinsListe()[v].get();
            Platz<R> p = VereinsPlatz<R>(daten, land, l, v, mitOrt);
            p.schluessel.push_back("0");
            if constexpr (trainer) {
                p.holen = [verein] { return verein->Trainer(); };
                p.ablegen = [verein](const R& neu) { verein->Trainer(neu); };
            } else {
                p.holen = [verein] { return verein->Manager(); };
                p.ablegen = [verein](const R& neu) { verein->Manager(neu); };
            }
            if (mitOrt) {
                // A copy is read only to name the person in the place text.
                const R r = p.holen();
                p.ort += std::string(trainer ? ", Trainer (" : ", Manager (") +
                         PersonText(r.Vorname(), r.Nachname()) + ")";
            }
            out.push_back(std::move(p));
        }
        // The pool members follow, keyed (country, 0, position from 1), so they never clash with
        // the club keys ending in 0.
        if constexpr (trainer)
            PoolPlaetze(out, daten, land, l, l.Coaches(), "Trainerpool", true, mitOrt);
        else
            PoolPlaetze(out, daten, land, l, l.Managers(), "Managerpool", true, mitOrt);
    });
    return out;
}

// The coaches' table: the shared person columns and the reputation column; it has no cross-field
// rule.
const Definition<CTrainerUndCo>& TrainerDefinition() {
    static const Definition<CTrainerUndCo> def = [] {
        using R = CTrainerUndCo;
        Definition<R> d;
        d.art = Tabellenart::Trainer;
        d.schluessel = {"Land", "Verein", "Pool"};
        d.schluesselTexte = {"Land (Text)", "Verein (Text)"};
        PersonenSpalten(d.spalten);
        d.spalten.push_back(Zahl<R>(
            personalfeld::Ruf, [](const R& r) { return r.Ruf(); }, [](R& r, int v) { return r.Ruf(v); }));
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            return PersonalPlaetze<R>(daten, nurLand, mitOrt);
        };
        return d;
    }();
    return def;
}

// The managers' table: only the shared person columns and no cross-field rule.
const Definition<CManager>& ManagerDefinition() {
    static const Definition<CManager> def = [] {
        using R = CManager;
        Definition<R> d;
        d.art = Tabellenart::Manager;
        d.schluessel = {"Land", "Verein", "Pool"};
        d.schluesselTexte = {"Land (Text)", "Verein (Text)"};
        PersonenSpalten(d.spalten);
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            return PersonalPlaetze<R>(daten, nurLand, mitOrt);
        };
        return d;
    }();
    return def;
}

// Referees are keyed by country and their 1-based position in the country's referee list; their
// table has no club key.
const Definition<CNSchiri>& SchiriDefinition() {
    static const Definition<CNSchiri> def = [] {
        using R = CNSchiri;
        Definition<R> d;
        d.art = Tabellenart::Schiedsrichter;
        d.schluessel = {"Land", "Pool"};
        d.schluesselTexte = {"Land (Text)"};
        auto& s = d.spalten;
        s.push_back(Name<R>(personalfeld::SchiriNachname, &R::Nachname, &R::Nachname));
        s.push_back(Name<R>(personalfeld::SchiriVorname, &R::Vorname, &R::Vorname));
        s.push_back(Zahl<R>(
            personalfeld::SchiriKompetenz, [](const R& r) { return r.Kompetenz(); },
            [](R& r, int v) { return r.Kompetenz(v); }));
        s.push_back(Zahl<R>(
            personalfeld::Haerte, [](const R& r) { return r.Haerte(); }, [](R& r, int v) { return r.Haerte(v); }));
        // The club column is bounded by 0..255 and by the country's club count, whichever is
        // tighter.
        s.push_back(VereinsNummer(Feld<R>("SchiriVerein", 0, 255, &R::SchiriVerein, &R::SchiriVerein),
                                  &R::SchiriVerein));
        s.push_back(Zahl<R>(
            personalfeld::SchiriEigenschaften, [](const R& r) { return r.SchiriEigenschaften(); },
            [](R& r, int v) { return r.SchiriEigenschaften(v); }));
        d.plaetze = [](DataSet& daten, int nurLand, bool mitOrt) {
            std::vector<Platz<R>> out;
            JedesLand(daten, nurLand, [&](int land, CLand& l) {
                PoolPlaetze(out, daten, land, l, l.Referees(), "Schiedsrichter", false, mitOrt);
            });
            return out;
        };
        d.pruefen = [](const R& alt, const R& neu) { return BrichtRegel(SchiriFelder(), alt, neu); };
        return d;
    }();
    return def;
}

// ------------------------------------------------------------ export

template <class R>
CsvZeile Kopf(const Definition<R>& def) {
    // Keys, then key texts, then each column followed directly by its text column (its name plus
    // kTextSuffix). ZeileAnhaengen fills the cells in this same order.
    CsvZeile kopf = def.schluessel;
    kopf.insert(kopf.end(), def.schluesselTexte.begin(), def.schluesselTexte.end());
    for (const auto& s : def.spalten) {
        kopf.push_back(s.name);
        if (s.text) kopf.push_back(s.name + std::string(kTextSuffix));
    }
    return kopf;
}

// The row of one record. The cells of `zeile` are assigned in place, so that
// a row written over the previous one keeps its cells' storage.
template <class R>
void ZeileAnhaengen(const Definition<R>& def, const Platz<R>& p, const R& r, CsvZeile& zeile) {
    // The cell count is worked out first, so the row ends with exactly its cells and reuses
    // whatever storage it had.
    size_t n = p.schluessel.size() + p.schluesselTexte.size();
    for (const auto& s : def.spalten) n += s.text ? 2 : 1;
    zeile.resize(n);
    size_t i = 0;
    for (const auto& k : p.schluessel) zeile[i++] = k;
    for (const auto& k : p.schluesselTexte) zeile[i++] = k;
    for (const auto& s : def.spalten) {
        zeile[i++] = s.lesen(r, p.umfeld);
        if (s.text) zeile[i++] = s.text(r, p.umfeld);
    }
}

template <class R>
Tabellenbild ExportiereTyp(const Definition<R>& def, DataSet& daten, int land) {
    // Orte are made here (mitOrt) and stand parallel to the rows, so Vergleiche can name each
    // record.
    Tabellenbild bild;
    bild.art = def.art;
    bild.kopf = Kopf(def);
    bild.schluesselSpalten = def.schluessel.size();
    const auto plaetze = def.plaetze(daten, land, true);
    bild.zeilen.resize(plaetze.size());
    bild.orte.reserve(plaetze.size());
    for (size_t i = 0; i < plaetze.size(); ++i) {
        MitRecord(plaetze[i], [&](const R& r) { ZeileAnhaengen(def, plaetze[i], r, bild.zeilen[i]); });
        bild.orte.push_back(plaetze[i].ort);
    }
    return bild;
}

template <class R>
std::string ExportiereCsvTyp(const Definition<R>& def, DataSet& daten, int land, size_t& zeilen) {
    // The place texts are not asked for, since the CSV has no column for them; one row is reused
    // for every record.
    std::string text;
    AppendCsvRow(text, Kopf(def));
    const auto plaetze = def.plaetze(daten, land, false);
    CsvZeile zeile;
    for (const auto& p : plaetze) {
        MitRecord(p, [&](const R& r) { ZeileAnhaengen(def, p, r, zeile); });
        AppendCsvRow(text, zeile);
        // Room for the whole table at once, guessed from its first row.
        if (&p == &plaetze.front()) text.reserve(text.size() * (plaetze.size() + 1) * 5 / 4);
    }
    zeilen = plaetze.size();
    return text;
}

// Calls f with the definition of the table `art`.
template <class F>
decltype(auto) MitDefinition(Tabellenart art, F&& f) {
    // Every call of f must give the same type for each definition, as the returns share one
    // deduced type. Tabellenart::Spieler, and any value outside the listed cases, falls to the
    // players' table.
    switch (art) {
        case Tabellenart::Vereine:
            return f(VereinsDefinition());
        case Tabellenart::Stadien:
            return f(StadionDefinition());
        case Tabellenart::Trainer:
            return f(TrainerDefinition());
        case Tabellenart::Manager:
            return f(ManagerDefinition());
        case Tabellenart::Schiedsrichter:
            return f(SchiriDefinition());
        case Tabellenart::Spieler:
            break;
    }
    return f(SpielerDefinition());
}

// ------------------------------------------------------------ apply

std::string Schluessel(const std::vector<std::string>& teile) {
    // Each part is followed by the unit separator, so {"1", "12"} and {"11", "2"} give different
    // keys.
    std::string k;
    for (const auto& t : teile) k += t + '\x1F';
    return k;
}

// What a header cell of the table is.
struct Kopfspalte {
    // Schluessel: a key column, index into the keys. Feld: a settable column, index into the
    // columns. FeldText: a column's text, index of that column. Anzeige: a key text or a
    // shown-only column.
    enum Art { Schluessel, Feld, FeldText, Anzeige } art = Anzeige;
    size_t index = 0;  // key or field index
};

template <class R>
std::optional<std::vector<Kopfspalte>> OrdneKopf(const Definition<R>& def, const CsvZeile& kopf,
                                                 std::string* fehler) {
    // Every header name the table knows, with what it is.
    std::map<std::string, Kopfspalte> bekannt;
    for (size_t i = 0; i < def.schluessel.size(); ++i)
        bekannt[def.schluessel[i]] = {Kopfspalte::Schluessel, i};
    for (const auto& t : def.schluesselTexte) bekannt[t] = {Kopfspalte::Anzeige, 0};
    for (size_t i = 0; i < def.spalten.size(); ++i) {
        bekannt[def.spalten[i].name] = {def.spalten[i].setzen ? Kopfspalte::Feld : Kopfspalte::Anzeige, i};
        if (def.spalten[i].text)
            bekannt[def.spalten[i].name + std::string(kTextSuffix)] = {Kopfspalte::FeldText, i};
    }
    std::vector<Kopfspalte> ordnung;
    std::map<std::string, size_t> gesehen;
    // Header cells are matched after trimming; columns may come in any order and any may be left
    // out, except the keys.
    for (size_t c = 0; c < kopf.size(); ++c) {
        const std::string name = TrimWhite(kopf[c]);
        const auto it = bekannt.find(name);
        if (it == bekannt.end()) {
            // fehler may be null, as when only testing whether a header fits; the column is given
            // 1-based.
            if (fehler)
                *fehler = "Die Spalte " + std::to_string(c + 1) + " \"" + WertKurz(kopf[c]) +
                          "\" gibt es in der Tabelle " + TabellenName(def.art) + " nicht.";
            return std::nullopt;
        }
        // A name seen twice is refused, with both columns given 1-based.
        if (const auto g = gesehen.find(name); g != gesehen.end()) {
            if (fehler)
                *fehler = "Die Spalte \"" + name + "\" steht zweimal in der Kopfzeile (Spalten " +
                          std::to_string(g->second + 1) + " und " + std::to_string(c + 1) + ").";
            return std::nullopt;
        }
        gesehen[name] = c;
        ordnung.push_back(it->second);
    }
    for (const auto& k : def.schluessel) {
        if (!gesehen.count(k)) {
            if (fehler)
                *fehler =
                    "Die Schl\xC3\xBCsselspalte \"" + k + "\" fehlt; ohne sie ist kein Datensatz zu finden.";
            return std::nullopt;
        }
    }
    return ordnung;
}

template <class R>
struct Gestaged {
    // The record's index in the places list.
    size_t platz = 0;
    size_t zeile = 0;  // as a spreadsheet counts
    R alt;
    R neu;
};

// After every row: shirt numbers unique in each squad. A number is refused in
// the row that gave it when another player of the squad wears it afterwards.
void PruefeRueckennummern(const std::vector<Platz<CSpieler>>& plaetze,
                          const std::vector<Gestaged<CSpieler>>& staged,
                          const std::vector<Kopfspalte>& ordnung, const CsvTabelle& csv, Uebernahme& u) {
    // Nothing to check when the file has no settable shirt-number column.
    const size_t keine = ordnung.size();
    size_t nummerSpalte = keine;
    for (size_t c = 0; c < ordnung.size(); ++c)
        if (ordnung[c].art == Kopfspalte::Feld &&
            SpielerDefinition().spalten[ordnung[c].index].name == "RueckenNummer")
            nummerSpalte = c;
    if (nummerSpalte == keine) return;
    // Only squads in which some staged row changed a number are checked.
    std::unordered_map<const CVerein*, std::vector<const Gestaged<CSpieler>*>> geaendert;
    for (const auto& g : staged) {
        if (g.neu.RueckenNummer() == g.alt.RueckenNummer()) continue;
        geaendert[plaetze[g.platz].umfeld.verein].push_back(&g);
    }
    if (geaendert.empty()) return;
    // The players of each squad with their numbers after the change.
    std::unordered_map<const CVerein*, std::map<int, std::vector<std::pair<std::string, size_t>>>> traeger;
    std::unordered_map<size_t, const Gestaged<CSpieler>*> nachPlatz;
    for (const auto& g : staged) nachPlatz[g.platz] = &g;
    for (size_t i = 0; i < plaetze.size(); ++i) {
        const CVerein* v = plaetze[i].umfeld.verein;
        if (!geaendert.count(v)) continue;
        const auto it = nachPlatz.find(i);
        // The number after the import: the staged value when the row changed the record, else the
        // current one. 0 means no number and takes part in no clash.
        const CSpieler r = it != nachPlatz.end() ? it->second->neu : plaetze[i].holen();
        if (r.RueckenNummer() == 0) continue;
        traeger[v][r.RueckenNummer()].emplace_back(PersonText(r.Vorname(), r.Nachname()), i);
    }
    for (const auto& [verein, liste] : geaendert) {
        for (const auto* g : liste) {
            const int nummer = g->neu.RueckenNummer();
            if (nummer == 0) continue;
            // Example: one row gives player A number 10 while player B keeps 10, so A's row is
            // refused. Had B's row moved B to 7, A's 10 would be free; two rows both taking 9 are
            // both refused.
            for (const auto& [name, platz] : traeger[verein][nummer]) {
                if (platz == g->platz) continue;
                // zeile - 2 turns the line number back into the row index to quote the cell.
                u.abgelehnt.push_back({g->zeile, "RueckenNummer", csv.zeilen[g->zeile - 2][nummerSpalte],
                                       "Die R\xC3\xBC\x63kennummer " + std::to_string(nummer) +
                                           " tr\xC3\xA4gt im Verein schon " + name + "."});
                break;
            }
        }
    }
}

// Rows are checked one by one and only collected; the data set is written at the end, all or
// nothing.
template <class R>
Uebernahme UebernimmTyp(const Definition<R>& def, DataSet& daten, const CsvTabelle& csv, bool nurPruefen) {
    Uebernahme u;
    u.art = def.art;
    const auto ordnung = OrdneKopf(def, csv.kopf, &u.fehler);
    // With a header that does not fit, the result carries only the message.
    if (!ordnung) return u;

    // Where each header column stands in an exported row.
    const CsvZeile kopf = Kopf(def);
    // Every name OrdneKopf accepted is a cell of Kopf(def), so each position is found.
    std::vector<size_t> exportPos(ordnung->size());
    for (size_t c = 0; c < ordnung->size(); ++c)
        exportPos[c] = size_t(std::find(kopf.begin(), kopf.end(), TrimWhite(csv.kopf[c])) - kopf.begin());

    // Every country's places with their place texts, which the change list names.
    const auto plaetze = def.plaetze(daten, -1, true);
    std::unordered_map<std::string, size_t> nachSchluessel;
    for (size_t i = 0; i < plaetze.size(); ++i) nachSchluessel[Schluessel(plaetze[i].schluessel)] = i;

    std::vector<Gestaged<R>> staged;
    std::unordered_map<size_t, size_t> zeileVonPlatz;
    for (size_t z = 0; z < csv.zeilen.size(); ++z) {
        const CsvZeile& zeile = csv.zeilen[z];
        const size_t nr = z + 2;
        // A line read as one empty cell is a blank line, unless the header itself has a single
        // column, where it is a row with an empty cell.
        if (zeile.size() == 1 && zeile[0].empty() && csv.kopf.size() != 1) continue;  // an empty line
        // A row of the wrong length is refused as a whole, without key names, as its cells cannot
        // be matched to columns.
        if (zeile.size() != csv.kopf.size()) {
            u.abgelehnt.push_back({nr, "", "",
                                   "Die Zeile hat " + std::to_string(zeile.size()) +
                                       " Zellen, die Kopfzeile " + std::to_string(csv.kopf.size()) + "."});
            continue;
        }
        auto ablehnen = [&](size_t c, std::string grund) {
            u.abgelehnt.push_back({nr, TrimWhite(csv.kopf[c]), WertKurz(zeile[c]), std::move(grund)});
        };
        // Find the record.
        std::vector<std::string> schluessel(def.schluessel.size()), zellen(def.schluessel.size());
        bool schluesselOk = true;
        for (size_t c = 0; c < ordnung->size(); ++c) {
            if ((*ordnung)[c].art != Kopfspalte::Schluessel) continue;
            const size_t k = (*ordnung)[c].index;
            zellen[k] = zeile[c];
            const auto v = LiesGanzzahl(zeile[c]);
            if (!v) {
                ablehnen(c, kKeineZahl);
                schluesselOk = false;
            } else {
                // The parsed key is written back in decimal, matching the form the places' keys
                // are made in.
                schluessel[k] = std::to_string(*v);
            }
        }
        if (!schluesselOk) continue;
        // A refusal of the whole row names every key.
        auto ablehnenZeile = [&](std::string grund) {
            std::string namen, werte;
            for (size_t k = 0; k < zellen.size(); ++k) {
                namen += (k ? ", " : "") + def.schluessel[k];
                werte += (k ? ", " : "") + WertKurz(zellen[k]);
            }
            u.abgelehnt.push_back({nr, namen, werte, std::move(grund)});
        };
        const auto gefunden = nachSchluessel.find(Schluessel(schluessel));
        if (gefunden == nachSchluessel.end()) {
            ablehnenZeile(
                "Diesen Datensatz gibt es nicht. Neue Datens\xC3\xA4tze legt die Tabelle nicht an und "
                "entfernt keine.");
            continue;
        }
        const size_t platzIndex = gefunden->second;
        // A second row for the same record is refused; the first row keeps it.
        if (const auto doppelt = zeileVonPlatz.find(platzIndex); doppelt != zeileVonPlatz.end()) {
            ablehnenZeile("Derselbe Datensatz steht schon in Zeile " + std::to_string(doppelt->second) + ".");
            continue;
        }
        zeileVonPlatz[platzIndex] = nr;
        const Platz<R>& platz = plaetze[platzIndex];

        // Apply the cells that differ from the export, in the order of the columns.
        R alt = platz.holen();
        R neu = alt;
        CsvZeile altZeile, neuZeile;
        // The row the export would write for alt, the reference every cell is compared against.
        ZeileAnhaengen(def, platz, alt, altZeile);
        std::vector<std::pair<size_t, size_t>> geaenderteSpalten;  // field, its export position
        bool zeileOk = true;
        for (size_t c = 0; c < ordnung->size(); ++c) {
            const Kopfspalte k = (*ordnung)[c];
            if (k.art != Kopfspalte::Feld) continue;
            const Spalte<R>& s = def.spalten[k.index];
            // A cell whose normalised form equals the exported cell is unchanged and never reaches
            // its setter; setzen still gets the cell as typed.
            const std::string wert = s.normal ? s.normal(zeile[c], altZeile[exportPos[c]]) : zeile[c];
            if (wert == altZeile[exportPos[c]]) continue;
            std::string grund = s.setzen(neu, zeile[c], platz.umfeld);
            // After a set, the column must read back as the normalised cell; otherwise the cell is
            // refused, quoting how the value would be stored.
            if (grund.empty() && s.lesen(neu, platz.umfeld) != wert)
                grund = "Der Wert w\xC3\xBCrde als \"" + s.lesen(neu, platz.umfeld) + "\" gespeichert.";
            // A refused cell does not stop the loop, so every refused cell of the row is reported.
            if (!grund.empty()) {
                ablehnen(c, std::move(grund));
                zeileOk = false;
                continue;
            }
            geaenderteSpalten.emplace_back(k.index, exportPos[c]);
        }
        if (geaenderteSpalten.empty()) {
            neuZeile = altZeile;
        } else {
            ZeileAnhaengen(def, platz, neu, neuZeile);
        }
        // Columns that are shown only (texts, keys' texts, values that follow
        // from others) must still show the old or the new value.
        for (size_t c = 0; c < ordnung->size(); ++c) {
            const Kopfspalte k = (*ordnung)[c];
            if (k.art == Kopfspalte::Feld || k.art == Kopfspalte::Schluessel) continue;
            const std::string& alterText = altZeile[exportPos[c]];
            const std::string& neuerText = neuZeile[exportPos[c]];
            if (zeile[c] == alterText || zeile[c] == neuerText) continue;
            if (k.art == Kopfspalte::FeldText)
                ablehnen(c, "Der Text passt nicht zum Wert; ge\xC3\xA4ndert wird die Zahl in der Spalte \"" +
                                def.spalten[k.index].name + "\".");
            else
                ablehnen(c, "Diese Spalte wird nur angezeigt; sie folgt aus den anderen Werten (jetzt: \"" +
                                WertKurz(neuerText) + "\").");
            zeileOk = false;
        }
        // Rows with a refusal or without any change are not staged.
        if (!zeileOk || geaenderteSpalten.empty()) continue;
        // The cell quoted with the refusal is looked up by the rule's column name; if the file has
        // no such column it is empty.
        if (def.pruefen) {
            if (auto einwand = def.pruefen(alt, neu)) {
                const auto it = std::find_if(csv.kopf.begin(), csv.kopf.end(), [&](const std::string& h) {
                    return TrimWhite(h) == einwand->spalte;
                });
                const std::string wert =
                    it == csv.kopf.end() ? std::string() : zeile[size_t(it - csv.kopf.begin())];
                u.abgelehnt.push_back({nr, einwand->spalte, WertKurz(wert), einwand->grund});
                continue;
            }
        }
        // Each changed field goes into the change list with old and new value; its text, when it
        // has one, is the next cell of the exported row.
        for (const auto& [feld, pos] : geaenderteSpalten) {
            const bool mitText = def.spalten[feld].text != nullptr;
            u.aenderungen.push_back({platz.ort, def.spalten[feld].name,
                                     MitText(altZeile[pos], mitText ? altZeile[pos + 1] : ""),
                                     MitText(neuZeile[pos], mitText ? neuZeile[pos + 1] : "")});
        }
        staged.push_back({platzIndex, nr, std::move(alt), std::move(neu)});
    }
    // Records the file has no row for stay as they are.
    u.nichtGenannt = plaetze.size() - zeileVonPlatz.size();
    if constexpr (std::is_same_v<R, CSpieler>) PruefeRueckennummern(plaetze, staged, *ordnung, csv, u);

    // Ordered by line only; std::sort keeps no order among refusals of the same line.
    std::sort(u.abgelehnt.begin(), u.abgelehnt.end(),
              [](const Ablehnung& a, const Ablehnung& b) { return a.zeile < b.zeile; });
    // Nothing is written when u.Ok() fails or only a check was asked for; otherwise every staged
    // record goes back through its place's ablegen.
    if (!u.Ok() || nurPruefen) return u;
    for (const auto& g : staged) plaetze[g.platz].ablegen(g.neu);
    return u;
}

// Which kind of table a header is: the one whose key columns it holds and
// that knows every column; of several, the one whose columns it holds all of
// (a whole export); nullopt (with the message) for none or several.
template <class R>
void Passt(const Definition<R>& def, const CsvZeile& kopf, std::vector<Tabellenart>& passend,
           std::vector<Tabellenart>& ganz) {
    // A header fits when OrdneKopf accepts it. Accepted names are known and distinct, so a header
    // as long as the whole export holds every column.
    if (!OrdneKopf(def, kopf, nullptr)) return;
    passend.push_back(def.art);
    if (kopf.size() == Kopf(def).size()) ganz.push_back(def.art);
}

// Example: a header with only "Land" and "Verein" fits both vereine and stadien, neither
// completely, so the user is asked to name the table. A complete manager export also fits the
// coaches' table, but holds all of the managers' columns only, so it is taken as managers.
std::optional<Tabellenart> ErkenneTabelle(const CsvZeile& kopf, std::string& fehler) {
    std::vector<Tabellenart> passend, ganz;
    for (Tabellenart art : kAlleTabellen)
        MitDefinition(art, [&](const auto& def) { Passt(def, kopf, passend, ganz); });
    if (passend.size() > 1 && ganz.size() == 1) return ganz[0];
    if (passend.size() == 1) return passend[0];
    if (passend.empty()) {
        fehler =
            "Die Kopfzeile passt zu keiner Tabelle (spieler, vereine, stadien, trainer, manager, "
            "schiedsrichter): eine Spalte ist unbekannt oder eine Schl\xC3\xBCsselspalte fehlt.";
    } else {
        fehler = "Die Kopfzeile passt zu mehreren Tabellen (";
        for (size_t i = 0; i < passend.size(); ++i)
            fehler += (i ? ", " : "") + std::string(TabellenName(passend[i]));
        fehler += "); bitte die Tabelle angeben.";
    }
    return std::nullopt;
}

}  // namespace
}  // namespace tabelle

// The table names used on the command line; an unlisted value gives an empty name.
const char* TabellenName(Tabellenart art) {
    switch (art) {
        case Tabellenart::Spieler:
            return "spieler";
        case Tabellenart::Vereine:
            return "vereine";
        case Tabellenart::Stadien:
            return "stadien";
        case Tabellenart::Trainer:
            return "trainer";
        case Tabellenart::Manager:
            return "manager";
        case Tabellenart::Schiedsrichter:
            return "schiedsrichter";
    }
    return "";
}

// The name must match exactly, case included.
std::optional<Tabellenart> TabelleMitName(std::string_view name) {
    for (Tabellenart art : kAlleTabellen)
        if (name == TabellenName(art)) return art;
    return std::nullopt;
}

// Values of at most 60 bytes stay as they are; longer ones are cut and marked with a three-byte
// UTF-8 character.
std::string WertKurz(const std::string& wert) {
    constexpr size_t kMax = 60;
    if (wert.size() <= kMax) return wert;
    size_t ende = kMax;
    while (ende > 0 && (uint8_t(wert[ende]) & 0xC0) == 0x80) --ende;  // not inside a UTF-8 character
    return wert.substr(0, ende) + "\xE2\x80\xA6";
}

// The table as rows with place texts, for the screen and for Vergleiche.
Tabellenbild Exportiere(DataSet& daten, Tabellenart art, int land) {
    using namespace tabelle;
    return MitDefinition(art, [&](const auto& def) { return ExportiereTyp(def, daten, land); });
}

// zeilen may be null; otherwise it receives the number of records, the header not counted.
std::string ExportiereCsv(DataSet& daten, Tabellenart art, int land, size_t* zeilen) {
    using namespace tabelle;
    size_t anzahl = 0;
    std::string text =
        MitDefinition(art, [&](const auto& def) { return ExportiereCsvTyp(def, daten, land, anzahl); });
    if (zeilen) *zeilen = anzahl;
    return text;
}

// Without a given table the header picks one; if none or several fit, the result carries only the
// message.
Uebernahme Uebernimm(DataSet& daten, const CsvTabelle& csv, std::optional<Tabellenart> art, bool nurPruefen) {
    using namespace tabelle;
    if (!art) {
        std::string fehler;
        art = ErkenneTabelle(csv.kopf, fehler);
        if (!art) {
            Uebernahme u;
            u.fehler = fehler;
            return u;
        }
    }
    return MitDefinition(*art, [&](const auto& def) { return UebernimmTyp(def, daten, csv, nurPruefen); });
}

// Rows are paired by their key cells (the first schluesselSpalten cells of each row), so both
// exports must have the same keys at the front.
std::vector<Aenderung> Vergleiche(const Tabellenbild& alt, const Tabellenbild& neu) {
    using namespace tabelle;
    std::vector<Aenderung> out;
    auto schluessel = [](const Tabellenbild& b, size_t z) {
        return Schluessel(
            std::vector<std::string>(b.zeilen[z].begin(), b.zeilen[z].begin() + long(b.schluesselSpalten)));
    };
    std::unordered_map<std::string, size_t> altNach;
    for (size_t z = 0; z < alt.zeilen.size(); ++z) altNach[schluessel(alt, z)] = z;
    // Columns of `alt` by name, so that two exports with other columns still compare.
    std::unordered_map<std::string, size_t> altSpalte;
    // Columns of alt are found by name, so a column missing from alt is skipped rather than
    // compared at the wrong position.
    for (size_t c = 0; c < alt.kopf.size(); ++c) altSpalte[alt.kopf[c]] = c;
    // A name counts as a text column when it ends with kTextSuffix and is longer than it.
    auto istText = [](const std::string& name) {
        return name.size() > kTextSuffix.size() &&
               name.compare(name.size() - kTextSuffix.size(), kTextSuffix.size(), kTextSuffix) == 0;
    };
    std::vector<bool> gesehen(alt.zeilen.size(), false);
    for (size_t z = 0; z < neu.zeilen.size(); ++z) {
        const auto it = altNach.find(schluessel(neu, z));
        // A key that alt lacks is reported as a new record.
        if (it == altNach.end()) {
            out.push_back({neu.orte[z], "Datensatz", "", "neu"});
            continue;
        }
        gesehen[it->second] = true;
        const CsvZeile& a = alt.zeilen[it->second];
        const CsvZeile& n = neu.zeilen[z];
        for (size_t c = neu.schluesselSpalten; c < neu.kopf.size(); ++c) {
            const std::string& name = neu.kopf[c];
            // Text columns are not compared on their own; they go with the value before them.
            if (istText(name)) continue;
            const auto ac = altSpalte.find(name);
            if (ac == altSpalte.end() || a[ac->second] == n[c]) continue;
            std::string altText, neuText;
            // When the next column is this one's text, both texts go beside the values: "5 (gut)"
            // to "7 (stark)".
            if (c + 1 < neu.kopf.size() && neu.kopf[c + 1] == name + std::string(kTextSuffix)) {
                neuText = n[c + 1];
                if (const auto at = altSpalte.find(neu.kopf[c + 1]); at != altSpalte.end())
                    altText = a[at->second];
            }
            out.push_back({neu.orte[z], name, MitText(a[ac->second], altText), MitText(n[c], neuText)});
        }
    }
    // Rows of alt that no row of neu matched are reported as removed.
    for (size_t z = 0; z < alt.zeilen.size(); ++z)
        if (!gesehen[z]) out.push_back({alt.orte[z], "Datensatz", "vorhanden", "entfernt"});
    return out;
}

}  // namespace v3
