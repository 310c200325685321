/*
 * Registers the player editors' menu commands by name with the editor registry. Each command is a
 * closure that opens the matching dialog modally and returns true only when it closed with OK. A
 * negative country or nation argument falls back to the application's current country. A negative
 * pool becomes 0, and most negative selections become 0 too.
 */
#include "editors/spieler/SpielerEditors.h"

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/spieler/SpielerDialoge.h"
#include "editors/spieler/SpielerEditorAlleDlg.h"
#include "editors/spieler/SpielerEditorDlg.h"
#include "platform/Text1252.h"
#include "records/Nation.h"
#include "shell/CountryChooser.h"
#include "ui/EditorRegistry.h"
#include "ui/WidgetText.h"

namespace v3 {

void RegisterSpielerEditors(CEditorRegistry& editors) {
    // Each closure keeps the registry by reference, so the registry must outlive the closures for
    // Parent() to stay valid.
    editors.Register("OnVereinespielerJugendundamateurspieler", [&editors](const CommandArgs& a) {
        const int land = a.land >= 0 ? a.land : App().AktuellesLand;
        // A country outside the slots gives nation -1. A nation number outside the list leaves the
        // name empty.
        const int nation = land >= 0 && land < kLaenderSlots ? App().NationNummer[size_t(land)] : -1;
        const auto& nationen = Daten().NationenListe;
        const QString name = nation >= 0 && size_t(nation) < nationen.size()
                                 ? Qt8(nationen[size_t(nation)]->Name())
                                 : QString();
        CJugendspielerAuswahlDlg dlg(YouthRules::ForCountry(land), name, editors.Parent(),
                                     std::max(0, a.auswahl));
        return dlg.exec() == QDialog::Accepted;
    });
    editors.Register("OnInternationalSpielerpools", [&editors](const CommandArgs& a) {
        const int pool = std::max(0, a.pool);
        // A pool past the name table gets an empty name, but its rules are still made.
        const QString name = pool < int(std::size(kSpielerpools)) ? QString::fromUtf8(kSpielerpools[pool]) : QString();
        CJugendspielerAuswahlDlg dlg(YouthRules::ForPool(pool), name, editors.Parent(),
                                     std::max(0, a.auswahl));
        return dlg.exec() == QDialog::Accepted;
    });
    editors.Register("OnInternationalSonstigespieler", [&editors](const CommandArgs& a) {
        // The selection is passed as is. A negative one selects the first line.
        return RunSonstigeSpieler(editors.Parent(), a.auswahl);
    });
    editors.Register("OnNationalAlphabetischespielerliste", [&editors](const CommandArgs& a) {
        CSpielerEditorAlleDlg dlg(a.land >= 0 ? a.land : App().AktuellesLand, editors.Parent());
        return dlg.exec() == QDialog::Accepted;
    });
    editors.Register("OnInternationalEhemaligespieler", [&editors](const CommandArgs& a) {
        CEhemaligeSpielerDlg dlg(editors.Parent(), std::max(0, a.auswahl));
        return dlg.exec() == QDialog::Accepted;
    });
    editors.Register("OnInternationalMitgliederdernationalmannschaft", [&editors](const CommandArgs& a) {
        // Without a nation argument, the current country, clamped into the slot range, gives the
        // nation number.
        const int nation = a.nation >= 0 ? a.nation
                                         : App().NationNummer[size_t(std::clamp(App().AktuellesLand, 0, kLaenderSlots - 1))];
        CSpielerUebersichtDlg dlg(nation, editors.Parent());
        return dlg.exec() == QDialog::Accepted;
    });
}

}  // namespace v3
