/*
 * Registers the three chant editors under their command handler names. Each handler runs its
 * dialog modally and reports whether it ended with OK. Only the fan-chant handler passes the
 * command's auswahl on, as the row selected first.
 */
#include "editors/fangesang/FangesangEditors.h"

#include "editors/fangesang/EigenerFangesangDlg.h"
#include "editors/fangesang/FangesaengeDlg.h"
#include "editors/fangesang/HalbzeitAnsprachenDlg.h"
#include "ui/EditorRegistry.h"

namespace v3 {
namespace {

template <class Dlg>
void RegistriereDialog(CEditorRegistry& editors, const char* handler) {
    // The registry is captured by reference, so it must outlive the handlers it holds; the command
    // arguments are ignored.
    editors.Register(handler, [&editors](const CommandArgs&) {
        Dlg dlg(editors.Parent());
        return dlg.exec() == QDialog::Accepted;
    });
}

}  // namespace

void RegisterFangesangEditors(CEditorRegistry& editors) {
    editors.Register("OnBesonderesFangesnge", [&editors](const CommandArgs& a) {
        CFangesaengeDlg dlg(editors.Parent(), a.auswahl);
        return dlg.exec() == QDialog::Accepted;
    });
    RegistriereDialog<CEigenerFangesangDlg>(editors, "OnBesonderesFangesngeEigen");
    RegistriereDialog<CHalbzeitAnsprachenDlg>(editors, "OnBesonderesHalbzeitansprachen");
}

}  // namespace v3
