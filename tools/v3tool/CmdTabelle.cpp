// export, apply and diff: the data set as CSV tables, edited tables taken
// back, and the changes against the delivered data set.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/tabelle/rules/Csv.h"
#include "editors/tabelle/rules/Tabellen.h"
#include "platform/FileOps.h"
#include "platform/UserInterface.h"

namespace fs = std::filesystem;

namespace v3tool {
namespace {

constexpr const char* kExportUsage =
    "export DIR --table spieler|vereine|stadien|trainer|manager|schiedsrichter "
    "--csv FILE [--land N]";
constexpr const char* kApplyUsage = "apply DIR --csv FILE [--table T] [--dry-run]";
constexpr const char* kDiffUsage = "diff DIR [--gegen DIR2] [--csv FILE]";

// A folder of its own in the temporary folder, removed with everything in it.
class Huelle {
public:
    // mkdtemp replaces the X's of the pattern in place and creates the folder. If it fails, path_
    // stays empty, and callers check path().empty() before use.
    Huelle() {
        std::error_code ec;
        std::string muster = (fs::temp_directory_path(ec) / "v3diff.XXXXXX").string();
        if (::mkdtemp(muster.data())) path_ = muster;
    }
    ~Huelle() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);  // removes the link, not what it points to
    }
    // Copying is forbidden so that only one object removes the folder; CmdDiff builds it in place
    // inside a std::optional.
    Huelle(const Huelle&) = delete;
    Huelle& operator=(const Huelle&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The state a command works in: its own application state, messages on
// stderr, and the document that loads and saves.
struct Sitzung {
    // Members are built in this order and destroyed in reverse, so the state outlives ui and doc.
    // Each Sitzung is a fresh state, which lets CmdDiff load two data sets one after the other.
    v3::ScopedAppState state;
    v3::StderrUserInterface ui{false};
    v3::CEDITORDoc doc;
    Sitzung() { state->SetUserInterface(&ui); }
    bool Laden(const std::string& dir) { return LoadDataSet(dir, doc, stdout); }
};

int Usage(const char* usage) {
    std::fprintf(stderr, "Aufruf: v3tool %s\n", usage);
    return 2;
}

// The options of the three commands: DIR first, then options with a value and flags.
struct Optionen {
    std::string dir, csv, gegen, tabelle, land;
    bool probe = false;
};

// The four flags choose which options a command accepts. An option that is not accepted starts
// with '-', so it falls through to false. An option given twice keeps its last value. An option at
// the end with no value also returns false, and so does a call with no DIR.
bool LiesOptionen(const Args& args, Optionen& o, bool mitTabelle, bool mitLand, bool mitProbe,
                  bool mitGegen) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hatWert = i + 1 < args.size();
        if (a == "--csv" && hatWert) {
            o.csv = args[++i];
        } else if (a == "--table" && mitTabelle && hatWert) {
            o.tabelle = args[++i];
        } else if (a == "--land" && mitLand && hatWert) {
            o.land = args[++i];
        } else if (a == "--gegen" && mitGegen && hatWert) {
            o.gegen = args[++i];
        } else if (a == "--dry-run" && mitProbe) {
            o.probe = true;
        } else if (!a.empty() && a[0] != '-' && o.dir.empty()) {
            o.dir = a;
        } else {
            return false;
        }
    }
    return !o.dir.empty();
}

// An unknown name is reported on stderr; every caller then returns 2.
std::optional<v3::Tabellenart> Tabelle(const std::string& name) {
    const auto art = v3::TabelleMitName(name);
    if (!art)
        std::fprintf(stderr,
                     "Die Tabelle \"%s\" gibt es nicht (spieler, vereine, stadien, trainer, manager, "
                     "schiedsrichter).\n",
                     name.c_str());
    return art;
}

// Writes `text` to `pfad` whole or not at all; "-" is stdout.
bool Schreibe(const std::string& pfad, const std::string& text) {
    // For "-" the text goes to stdout raw, and a short write returns false without a message.
    if (pfad == "-") return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    std::string fehler;
    if (v3::WriteWholeFile(pfad, text, &fehler)) return true;
    std::printf("Die Datei %s konnte nicht geschrieben werden: %s\n", pfad.c_str(), fehler.c_str());
    return false;
}

// Prints the changes grouped by record: the record's place once, then its fields.
void DruckeAenderungen(std::FILE* out, const std::vector<v3::Aenderung>& aenderungen) {
    // letzterOrt points into the vector, so the place is printed only when it differs from the
    // previous element. Places A, A, B print A once and B once; the grouping relies on changes to
    // one record being adjacent.
    const std::string* letzterOrt = nullptr;
    for (const auto& a : aenderungen) {
        if (!letzterOrt || *letzterOrt != a.ort) std::fprintf(out, "%s\n", a.ort.c_str());
        letzterOrt = &a.ort;
        std::fprintf(out, "  %s: %s \xE2\x86\x92 %s\n", a.feld.c_str(), a.alt.c_str(), a.neu.c_str());
    }
}

// "1 Änderung in 1 Datensatz", "3 Änderungen in 2 Datensätzen".
std::string Umfang(size_t aenderungen, size_t datensaetze) {
    return std::to_string(aenderungen) +
           (aenderungen == 1 ? " \xC3\x84nderung in " : " \xC3\x84nderungen in ") +
           std::to_string(datensaetze) + (datensaetze == 1 ? " Datensatz" : " Datens\xC3\xA4tzen");
}

// This counts runs of equal places, comparing neighbours only. Places A, A, B, A count as 3.
size_t Datensaetze(const std::vector<v3::Aenderung>& aenderungen) {
    size_t n = 0;
    for (size_t i = 0; i < aenderungen.size(); ++i)
        if (i == 0 || aenderungen[i].ort != aenderungen[i - 1].ort) ++n;
    return n;
}

}  // namespace

// land -1 stands for every country. The end position given by stoi rejects trailing text: "3x"
// stops at 1, not 2, and gives exit 2. "-1" is refused by land < 0, and a number too large for int
// throws and is caught as wrong usage.
int CmdExport(const Args& args) {
    Optionen o;
    if (!LiesOptionen(args, o, true, true, false, false) || o.csv.empty() || o.tabelle.empty())
        return Usage(kExportUsage);
    const auto art = Tabelle(o.tabelle);
    if (!art) return 2;
    int land = -1;
    if (!o.land.empty()) {
        try {
            size_t ende = 0;
            land = std::stoi(o.land, &ende);
            if (ende != o.land.size() || land < 0) return Usage(kExportUsage);
        } catch (const std::exception&) {
            return Usage(kExportUsage);
        }
    }
    Sitzung sitzung;
    if (!sitzung.Laden(o.dir)) return 1;
    const size_t laender = v3::Daten().AlleLaender.size();
    // A country number must be inside AlleLaender and its slot must not be null. This can only be
    // checked after the load, so it returns 1, not 2.
    if (land >= 0 && (size_t(land) >= laender || !v3::Daten().AlleLaender[size_t(land)])) {
        std::printf("Das Land %d gibt es im Datensatz nicht (0 bis %zu).\n", land, laender - 1);
        return 1;
    }
    size_t zeilen = 0;
    // ExportiereCsv reports the number of rows written through zeilen.
    if (!Schreibe(o.csv, v3::ExportiereCsv(v3::Daten(), *art, land, &zeilen))) return 1;
    // With "-" the CSV itself is on stdout, so the confirmation line is left out to keep it from
    // landing inside the table.
    if (o.csv != "-")
        std::printf("Geschrieben: %s (Tabelle %s, %zu Zeilen)\n", o.csv.c_str(), v3::TabellenName(*art),
                    zeilen);
    return 0;
}

int CmdApply(const Args& args) {
    Optionen o;
    // "--table" is optional; without it art stays empty and Uebernimm receives no table kind.
    if (!LiesOptionen(args, o, true, false, true, false) || o.csv.empty()) return Usage(kApplyUsage);
    std::optional<v3::Tabellenart> art;
    if (!o.tabelle.empty()) {
        art = Tabelle(o.tabelle);
        if (!art) return 2;
    }
    // The table is read before the data set: a file that cannot be taken costs no load.
    const v3::CsvErgebnis csv = v3::ReadCsvFile(o.csv);
    if (!csv.fehler.empty()) {
        std::printf("%s\nNichts ge\xC3\xA4ndert.\n", csv.fehler.c_str());
        return 1;
    }
    Sitzung sitzung;
    if (!sitzung.Laden(o.dir)) return 1;

    // What the data set breaks already does not stop the table; what the table adds does.
    const v3::Befunde vorher = v3::PruefeDatensatz(v3::Daten());
    // Uebernimm works on the loaded data in memory. Every return before SpeichernV3Localized
    // leaves the files as they were, which is why each failure path prints "nothing changed".
    const v3::Uebernahme u = v3::Uebernimm(v3::Daten(), csv.tabelle, art, o.probe);
    if (!u.fehler.empty()) {
        std::printf("%s: %s\nNichts ge\xC3\xA4ndert.\n", o.csv.c_str(), u.fehler.c_str());
        return 1;
    }
    // A single rejected value stops the whole file: each one is listed with its row (and column
    // and value, when known), then exit 1.
    if (!u.abgelehnt.empty()) {
        for (const auto& a : u.abgelehnt) {
            if (a.spalte.empty())
                std::printf("Zeile %zu: %s\n", a.zeile, a.grund.c_str());
            else
                std::printf("Zeile %zu, Spalte \"%s\", Wert \"%s\": %s\n", a.zeile, a.spalte.c_str(),
                            a.wert.c_str(), a.grund.c_str());
        }
        std::printf("Nichts ge\xC3\xA4ndert: %zu %s abgelehnt.\n", u.abgelehnt.size(),
                    u.abgelehnt.size() == 1 ? "Wert" : "Werte");
        return 1;
    }
    DruckeAenderungen(stdout, u.aenderungen);
    // NeueBefunde keeps only the findings that are not in vorher. A rule the data set already
    // broke does not block the change; a rule the changes newly break does.
    if (const v3::Befunde neu = v3::NeueBefunde(vorher, v3::PruefeDatensatz(v3::Daten())); !neu.empty()) {
        for (const v3::Befund& b : neu) std::printf("%s\n", v3::BefundZeile(b).c_str());
        std::printf(
            "Nichts gespeichert: die \xC3\x84nderungen verletzen %zu %s, die der Datensatz vorher "
            "einhielt.\n",
            neu.size(), neu.size() == 1 ? "Regel" : "Regeln");
        return 1;
    }
    // Records missing from the file are only reported; they are neither removed nor counted as
    // changes.
    if (u.nichtGenannt > 0)
        std::printf(
            "Hinweis: %zu Datens\xC3\xA4tze der Tabelle %s stehen nicht in der Datei und bleiben, wie sie "
            "sind (entfernt wird nichts).\n",
            u.nichtGenannt, v3::TabellenName(*u.art));
    const size_t datensaetze = Datensaetze(u.aenderungen);
    // With no changes, exit is 0 and nothing is written, also in a dry run.
    if (u.aenderungen.empty()) {
        std::printf("Keine \xC3\x84nderungen; nichts gespeichert.\n");
        return 0;
    }
    // A dry run stops here, after every check has passed, so it reports the same outcome a real
    // run would have before saving.
    if (o.probe) {
        std::printf("Probelauf: %s; nichts gespeichert.\n",
                    Umfang(u.aenderungen.size(), datensaetze).c_str());
        return 0;
    }
    sitzung.state->BandenSpeichern = false;
    if (!sitzung.doc.SpeichernV3Localized()) {
        std::printf(
            "Der Datensatz in %s konnte nicht gespeichert werden; die Dateien sind unver\xC3\xA4ndert.\n",
            o.dir.c_str());
        return 1;
    }
    std::printf("Gespeichert: %s, %s\n", Umfang(u.aenderungen.size(), datensaetze).c_str(), o.dir.c_str());
    return 0;
}

int CmdDiff(const Args& args) {
    Optionen o;
    if (!LiesOptionen(args, o, false, false, false, true)) return Usage(kDiffUsage);

    // The delivered data set is loaded through an installation of its own
    // whose data folder is the delivered one.
    std::string altDir = o.gegen;
    // Without "--gegen", a temporary installation is built whose DATA.V3 is a link to the DATA.ORG
    // folder of DIR. Huelle lives until the function returns, so the link stays in place for the
    // load.
    std::optional<Huelle> huelle;
    if (altDir.empty()) {
        const fs::path org = v3::HostPath(fs::path(o.dir), std::string(".") + v3::kDirDataOrg);
        std::error_code ec;
        if (!fs::is_directory(org, ec)) {
            std::printf("In %s gibt es keine Originaldaten (DATA.ORG).\n", o.dir.c_str());
            return 1;
        }
        huelle.emplace();
        // An empty Huelle path is turned into an error code so the single branch below reports it.
        if (huelle->path().empty()) ec = std::make_error_code(std::errc::io_error);
        // The target is made absolute so the link resolves from inside the temporary folder.
        if (!ec) fs::create_directory_symlink(fs::absolute(org), huelle->path() / "DATA.V3", ec);
        if (ec) {
            std::printf("Die Originaldaten k\xC3\xB6nnen nicht geladen werden: %s\n", ec.message().c_str());
            return 1;
        }
        altDir = huelle->path().string();
    }

    std::vector<v3::Tabellenbild> alt, neu;
    // Each pass creates its own Sitzung, so the second load starts from a fresh state. The dir
    // pointer is compared with &altDir to tell whether the original data failed. Every table is
    // exported with land -1, meaning all countries.
    for (auto [dir, bilder] : {std::pair{&altDir, &alt}, std::pair{&o.dir, &neu}}) {
        Sitzung sitzung;
        if (!sitzung.Laden(*dir)) {
            if (huelle && dir == &altDir)
                std::printf("(Das waren die Originaldaten in DATA.ORG von %s.)\n", o.dir.c_str());
            return 1;
        }
        for (v3::Tabellenart art : v3::kAlleTabellen) bilder->push_back(v3::Exportiere(v3::Daten(), art, -1));
    }

    std::vector<v3::CsvZeile> zeilen;
    size_t anzahl = 0, datensaetze = 0;
    // alt[t] and neu[t] match because both were filled in kAlleTabellen order. Records are counted
    // per table, then summed.
    for (size_t t = 0; t < v3::kAlleTabellen.size(); ++t) {
        const auto aenderungen = v3::Vergleiche(alt[t], neu[t]);
        DruckeAenderungen(stdout, aenderungen);
        anzahl += aenderungen.size();
        datensaetze += Datensaetze(aenderungen);
        for (const auto& a : aenderungen)
            zeilen.push_back({v3::TabellenName(v3::kAlleTabellen[t]), a.ort, a.feld, a.alt, a.neu});
    }
    // The summary names either the folder given or DATA.ORG.
    const std::string gegen = o.gegen.empty() ? "DATA.ORG" : o.gegen;
    if (anzahl == 0)
        std::printf(
            "Keine \xC3\x84nderungen gegen\xC3\xBC"
            "ber %s.\n",
            gegen.c_str());
    else
        std::printf(
            "%s gegen\xC3\xBC"
            "ber %s.\n",
            Umfang(anzahl, datensaetze).c_str(), gegen.c_str());
    // The CSV is written only when asked for, with one row per change, including the table's name.
    if (!o.csv.empty() && !Schreibe(o.csv, v3::WriteCsv({"Tabelle", "Ort", "Feld", "Alt", "Neu"}, zeilen)))
        return 1;
    return 0;
}

}  // namespace v3tool
