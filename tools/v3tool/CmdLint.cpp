// lint: loads the data set of an installation and checks every rule of the
// whole data set; one line per broken rule, then a summary.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "base/AppState.h"
#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "platform/FileOps.h"

namespace v3tool {
namespace {

constexpr const char* kLintUsage = "lint DIR [--csv FILE]";

}  // namespace

// Only DIR and "--csv FILE" are accepted. A second plain word, an unknown flag or a repeated
// "--csv" gives exit 2. Load errors go to stdout because LoadDataSet is given stdout.
int CmdLint(const Args& args) {
    std::string dir, csv;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--csv" && i + 1 < args.size() && csv.empty()) {
            csv = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-' && dir.empty()) {
            dir = args[i];
        } else {
            std::fprintf(stderr, "Aufruf: v3tool %s\n", kLintUsage);
            return 2;
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "Aufruf: v3tool %s\n", kLintUsage);
        return 2;
    }
    v3::ScopedAppState state;
    v3::StderrUserInterface ui(false);
    state->SetUserInterface(&ui);
    v3::CEDITORDoc doc;
    if (!LoadDataSet(dir, doc, stdout)) return 1;
    const v3::Befunde befunde = v3::PruefeDatensatz(v3::Daten());
    std::string text;
    // Each finding becomes one line and the summary comes last. The whole report is built in one
    // string and written with a single fwrite.
    for (const v3::Befund& b : befunde) (text += v3::BefundZeile(b)) += '\n';
    text += v3::BefundSumme(befunde.size()) + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The CSV is written after the report has been printed, so the report shows even when the file
    // cannot be written; that failure returns 1 whatever the findings.
    if (!csv.empty()) {
        std::string fehler;
        if (!v3::WriteWholeFile(csv, v3::BefundeCsv(befunde), &fehler)) {
            std::printf("Die Datei %s konnte nicht geschrieben werden: %s\n", csv.c_str(), fehler.c_str());
            return 1;
        }
    }
    // Any broken rule gives exit 1, so a script can test the data set by the status alone.
    return befunde.empty() ? 0 : 1;
}

}  // namespace v3tool
