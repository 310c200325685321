#pragma once
// What the menu walk and the button walk share: the program's main frame on a
// fresh copy of the demo installation, and saving the data set it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "app/MainFrame.h"
#include "base/AppState.h"
#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "ui/PictureLoader.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"

namespace v3test {

// The walks' oracle for a data set an editor changed, saved and loaded again:
// every rule of the data-set check must still hold. Each broken rule as one
// line "place: text".
inline std::vector<std::string> DatensatzRegelVerstoesse() {
    const v3::Befunde befunde = v3::PruefeDatensatz(v3::Daten());
    std::vector<std::string> out;
    for (const auto& b : befunde) out.push_back(b.regel + " " + b.ort + ": " + b.text);
    return out;
}

// The main frame over a loaded copy of the demo; `ui` answers its questions.
template <class Ui>
struct DemoFrame {
    DemoFrame() : decoder(), cache(decoder) {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        state->pictures = &cache;
        frame = std::make_unique<v3::CMainFrame>(doc, false,
                                                 std::make_unique<v3::CSoundLib>([] { return false; }));
        frame->OnCreate();
        doc.OnNewDocument();
    }
    std::filesystem::path Daten() const { return demo.path() / "DATA.V3"; }

    // Saves the data set as the menu does (no new board pictures); false with
    // the last message when the save did not go through.
    bool Speichern(std::string* fehler = nullptr) {
        ui.messages.clear();
        v3::App().DatenGeaendert = true;
        ui.Answer(v3::MsgResult::No);
        const bool ok =
            frame->RunCommand("OnFileSave") == v3::CommandOutcome::Ok && !v3::App().DatenGeaendert;
        if (!ok && fehler) *fehler = ui.messages.empty() ? "" : ui.messages.back().text;
        return ok;
    }

    DemoInstallation demo;
    v3::ScopedAppState state;
    Ui ui;
    v3::CQtPictureDecoder decoder;
    v3::CPictureCache cache;
    v3::CEDITORDoc doc;
    std::unique_ptr<v3::CMainFrame> frame;
};

}  // namespace v3test
#endif
