/*
 * Registers six command names in the editor registry. Each handler opens one of the club dialogs,
 * with the registry's parent widget as owner. The two club-selection commands can jump straight
 * into one club's editor when the command carries a club number.
 */
#include "editors/verein/VereinDialogs.h"

#include <algorithm>
#include <optional>

#include "editors/verein/NationalteamTrikotDlg.h"
#include "editors/verein/VereinsNamenDlg.h"
#include "editors/verein/VereinsauswahlDlg.h"
#include "ui/EditorRegistry.h"

namespace v3 {

void RegisterVereinEditors(CEditorRegistry& editors) {
    // Each handler holds a reference to editors, so it needs the registry to outlive the handlers.
    editors.Register("OnInternationalTeam",
                     [&editors](const CommandArgs&) { return RunNationalteamTrikotDialog(editors.Parent()); });
    // A jump (a club number given) opens that club's editor at once.
    auto sprung = [](const CommandArgs& a) {
        // A club number of 0 or less gives no jump, and the selection opens as usual.
        return a.verein > 0 ? std::optional(VereinsSprung{a.land, a.verein, a.auswahl}) : std::nullopt;
    };
    editors.Register("OnVereinsAuswahl", [&editors, sprung](const CommandArgs& a) {
        return RunVereinsauswahl(0, editors.Parent(), sprung(a));
    });
    editors.Register("OnVereinespielerSpieler", [&editors, sprung](const CommandArgs& a) {
        return RunVereinsauswahl(1, editors.Parent(), sprung(a));
    });
    editors.Register("OnAmateuervereineAuswahl",
                     [&editors](const CommandArgs&) { return RunVereinsNameAendernDlg(0, editors.Parent()); });
    editors.Register("OnInternationalAusruester",
                     [&editors](const CommandArgs&) { return RunVereinsNameAendernDlg(1, editors.Parent()); });
    editors.Register("OnInternationalAuereuropischevereine", [&editors](const CommandArgs& a) {
        // A negative selection is raised to 0.
        return RunVereinsAuswahlInterDlg(editors.Parent(), std::max(0, a.auswahl));
    });
}

}  // namespace v3
