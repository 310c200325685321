/*
 * Gives each test a private copy of one demo installation. Template finds or writes the template
 * once per test binary, the constructor copies it, and the destructor loads the copy again and
 * fails the test for each rule it breaks that the test did not declare.
 */
#include "DemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DemoDataSet.h"
#include "base/AppState.h"
#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"

namespace fs = std::filesystem;

namespace v3test {
namespace {

// CTest writes the installation once for the whole run (into V3_TEST_DEMO_DIR);
// a test binary run without it writes its own.
const fs::path& Template() {
    static const fs::path sharedDir = V3_TEST_DEMO_DIR;
    // The shared folder is used only once it holds DATA.V3.
    if (fs::is_directory(sharedDir / "DATA.V3")) return sharedDir;
    static TempDir dir;
    // Static locals: the installation is written at most once per binary, on the first call, and
    // later calls reuse the folder.
    static const bool written = [] {
        v3::ScopedAppState state;
        return v3::demo::WriteDemoInstallation(dir.path(), 1);
    }();
    // A failed write fails every test that asks for a copy.
    if (!written) ADD_FAILURE() << "the demo installation could not be written";
    return dir.path();
}

}  // namespace

DemoInstallation::DemoInstallation() {
    fs::copy(Template(), dir_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

DemoInstallation::~DemoInstallation() {
    if (pruefen_) ErwarteKeinenBefund(dir_.path(), gebrochen_);
}

void ErwarteKeinenBefund(const fs::path& dir, const std::vector<std::string>& gebrochen) {
    std::error_code ec;
    if (!fs::is_directory(dir / "DATA.V3", ec)) return;
    v3::ScopedAppState state;
    v3::ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    state->installDir = dir;
    v3::CEDITORDoc doc;
    if (!doc.LadenV3Localized()) return;
    // A finding passes only when its rule is named in gebrochen.
    for (const v3::Befund& b : v3::PruefeDatensatz(v3::Daten()))
        if (std::find(gebrochen.begin(), gebrochen.end(), b.regel) == gebrochen.end())
            ADD_FAILURE() << "Der Datensatz in " << dir.string() << " verletzt eine Regel (" << b.regel
                          << "): " << v3::BefundZeile(b);
}

}  // namespace v3test
