/*
 * Registers "OnSuchen", which runs the search dialog modally; a jump runs another registered
 * editor by handler name and counts as OK only on CommandOutcome::Ok.
 */
#include "editors/suche/SucheEditors.h"

#include "editors/suche/SucheDlg.h"
#include "ui/EditorRegistry.h"

namespace v3 {

void RegisterSucheEditors(CEditorRegistry& editors) {
    editors.Register("OnSuchen", [&editors](const CommandArgs&) {
        CSucheDlg dlg(editors.Parent(), [&editors](const SuchSprung& sprung) {
            return editors.RunAuf(sprung.handler, sprung.args) == CommandOutcome::Ok;
        });
        return dlg.exec() == QDialog::Accepted;
    });
}

}  // namespace v3
