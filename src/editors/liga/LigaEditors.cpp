/*
 * Registers the league-composition command; a negative selection in the arguments opens the first
 * league.
 */
#include "editors/liga/LigaEditors.h"

#include <algorithm>

#include "editors/liga/LigazusammensetzungDlg.h"
#include "ui/EditorRegistry.h"

namespace v3 {

void RegisterLigaEditors(CEditorRegistry& editors) {
    editors.Register("OnBesonderesLigenzusammensetzung", [&editors](const CommandArgs& args) {
        return RunLigazusammensetzungDialog(editors.Parent(), args.mode, std::max(0, args.auswahl));
    });
}

}  // namespace v3
