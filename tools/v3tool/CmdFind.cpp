// find: every name of the data set that matches a query, one hit per line.
#include <cstdio>
#include <limits>
#include <string>

#include "Commands.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/suche/rules/Suche.h"
#include "platform/Text1252.h"
#include "platform/UserInterface.h"

namespace v3tool {

namespace {
constexpr const char* kFindUsage = "find DIR TEXT [--art ART]";
}

// Arguments are read in one pass. The first word not starting with '-' is DIR, and the next word
// after DIR is TEXT even if it starts with '-'. "--art" takes the following word once. For
// example, "find D --art" has no value after "--art", so "--art" becomes TEXT. Any word beyond
// these gives exit 2.
int CmdFind(const Args& args) {
    std::string dir, text, art;
    bool mitText = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--art" && i + 1 < args.size() && art.empty()) {
            art = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-' && dir.empty()) {
            dir = args[i];
        } else if (!dir.empty() && !mitText) {
            text = args[i];
            mitText = true;
        } else {
            std::fprintf(stderr, "Aufruf: v3tool %s\n", kFindUsage);
            return 2;
        }
    }
    if (dir.empty() || !mitText) {
        std::fprintf(stderr, "Aufruf: v3tool %s\n", kFindUsage);
        return 2;
    }
    // When this stays empty, the search covers every kind.
    std::optional<v3::SuchArt> nurArt;
    if (!art.empty()) {
        nurArt = v3::SuchArtAusSchluessel(art);
        if (!nurArt) {
            std::fprintf(stderr, "Unbekannte Art \"%s\". Erlaubt sind:", art.c_str());
            // The message lists each key from 0 to kSuchArten - 1, so the valid choices are named
            // in the same run.
            for (int a = 0; a < v3::kSuchArten; ++a)
                std::fprintf(stderr, " %s", v3::SuchArtSchluessel(v3::SuchArt(a)));
            std::fprintf(stderr, "\n");
            return 2;
        }
    }
    // The query is turned into CP1252, the encoding the names are compared in; hits are converted
    // back with Cp1252ToUtf8. A character with no CP1252 form ends the command with 1, not 2,
    // because the call itself was well formed.
    const auto anfrage = v3::Utf8ToCp1252(text);
    if (!anfrage.text) {
        std::fprintf(stderr, "%s\n", v3::RefusedCharacterMessage(anfrage.badCharacter).c_str());
        return 1;
    }
    v3::ScopedAppState state;
    v3::StderrUserInterface ui{false};
    state->SetUserInterface(&ui);
    v3::CEDITORDoc doc;
    if (!LoadDataSet(dir, doc, stderr)) return 1;
    // The index is built from Daten() only after LoadDataSet has filled the state. Passing the
    // largest size_t as the limit means no hit is cut off.
    const auto index = v3::SuchIndex::Aufbauen(v3::Daten());
    const auto treffer = index.Suchen(*anfrage.text, nurArt, std::numeric_limits<size_t>::max());
    for (const auto& t : treffer)
        std::printf("%s\t%s\t%s\n", v3::SuchArtText(t.ort.art), v3::Cp1252ToUtf8(t.name).c_str(),
                    t.wo.c_str());
    // With no hits nothing is printed on stdout, and the note goes to stderr, so exit 1 alone
    // tells a script the search came back empty.
    if (treffer.empty()) {
        std::fprintf(stderr, "Keine Treffer.\n");
        return 1;
    }
    return 0;
}

}  // namespace v3tool
