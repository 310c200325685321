#include "shell/DocCommands.h"

#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"

namespace v3 {

void RegisterDocCommands(CommandRunner& runner, CEDITORDoc& doc) {
    runner.Register("OnLadenV3", [&doc](const CommandArgs&) {
        doc.OnLadenV3();
        return true;
    });
    runner.Register("OnFileSave", [&doc](const CommandArgs&) {
        // A data set that breaks a rule is saved only when the user says so.
        if (!Daten().Leer() && !SpeichernTrotzBefunden(Daten())) return true;
        doc.OnFileSave();
        return true;
    });
    runner.Register("OnDateiReinitialisierung", [&doc](const CommandArgs&) {
        doc.OnDateiReinitialisierung();
        return true;
    });
    runner.Register("OnDateiV2dateneinlesen", [&doc](const CommandArgs&) { return doc.OnDateiV2dateneinlesen(); });
}

}  // namespace v3
