#pragma once
// The demo installation the benchmarks work on: written once per benchmark
// program (seed 1) into the temporary folder, and loaded.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DemoDataSet.h"
#include "base/AppState.h"
#include "dataset/EditorDoc.h"

namespace v3bench {

// The demo written under the temporary folder as `name` on the first call.
inline const std::filesystem::path& DemoInstallation(const std::string& name) {
    static const std::filesystem::path dir = [&] {
        std::filesystem::path d = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(d);
        v3::ScopedAppState state;
        if (!v3::demo::WriteDemoInstallation(d, 1)) std::abort();
        return d;
    }();
    return dir;
}

// The demo loaded into a state of its own.
struct GeladeneDemo {
    v3::ScopedAppState state;
    v3::CEDITORDoc doc;
    explicit GeladeneDemo(const std::string& name) {
        state->installDir = DemoInstallation(name);
        if (!doc.LadenV3Localized()) std::abort();
    }
};

// The demo loaded once into a state that lives for the whole run.
inline v3::AppState& GeladenFuerDenLauf(const std::string& name) {
    static GeladeneDemo* g = new GeladeneDemo(name);
    return *g->state;
}

}  // namespace v3bench
