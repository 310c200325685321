/*
 * Registers the three check commands with the editor registry. Each registered handler asks the
 * registry for its parent widget and printer at call time and returns whether its dialog was
 * accepted. The data-set check gets a callback that opens a finding's editor through the same
 * registry. Because the handlers capture the registry by reference, it must outlive them.
 */
#include "check/CheckDialogs.h"

#include "base/AppState.h"
#include "check/DatenCheckDlg.h"
#include "check/DatensatzPruefenDlg.h"
#include "check/VereineDrucken.h"
#include "ui/EditorRegistry.h"

namespace v3 {

bool RunDatenCheckDialog(QWidget* parent, QPrinter* printer) {
    CDatenCheckDlg dlg(parent, {}, printer);
    return dlg.exec() == QDialog::Accepted;
}

bool RunVereineDruckenDialog(QWidget* parent, int land, QPrinter* printer) {
    // Any negative land keeps the current country; otherwise the country becomes current before
    // the printout dialog reads it.
    if (land >= 0) App().AktuellesLand = land;
    CVereineDrucken dlg(parent, printer);
    return dlg.exec() == QDialog::Accepted;
}

void RegisterCheckEditors(CEditorRegistry& editors) {
    editors.Register("OnDatencheck",
                     [&editors](const CommandArgs&) { return RunDatenCheckDialog(editors.Parent(), editors.Printer()); });
    editors.Register("OnDatensatzPruefen", [&editors](const CommandArgs&) {
        // A finding opens the editor named by its handler, for its country.
        return RunDatensatzPruefenDialog(editors.Parent(),
                                         [&editors](const Befund& b) { editors.Open(b.handler, b.land); });
    });
    editors.Register("OnDrucken", [&editors](const CommandArgs& a) {
        return RunVereineDruckenDialog(editors.Parent(), a.land, editors.Printer());
    });
}

}  // namespace v3
