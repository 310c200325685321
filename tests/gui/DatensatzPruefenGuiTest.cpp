// "Datensatz prüfen…" and the question before saving a data set that breaks
// a rule, driven through the main frame on a copy of the demo.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "EditorWalk.h"
#include "GuiTestUtil.h"
#include "check/DatensatzPruefenDlg.h"
#include "check/core/DatensatzPruefung.h"
#include "editors/verein/VereinsauswahlDlg.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"
#include "ui/DialogBM.h"
#include "ui/QtUserInterface.h"

#ifdef V3_HAVE_DEMO
namespace v3 {
namespace {

using v3test::Klick;
using v3test::WennOffen;

// Country 1's third club keeps 15 players: one rule broken.
void KaderVon15() {
    Daten().AlleLaender[1]->VereinsListe()[2]->SpielerListe().resize(15);
}

// Clicks only the first button whose text matches exactly and returns. If no button matches, it
// records a non-fatal failure and the test goes on.
void KlickText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return b->click();
    ADD_FAILURE() << "no button " << text.toStdString();
}

TEST(DatensatzPruefenGui, ListsTheFindingsAndOpensTheEditorOfTheirPlace) {
    v3test::DemoFrame<ScriptedUserInterface> d;
    ASSERT_TRUE(App().LadenOk);
    KaderVon15();
    // zeilen starts at -1, so if the check dialog never opens, the later comparison with 1 fails
    // instead of passing by chance.
    int zeilen = -1, editoren = 0;
    QString ort, summe;
    bool oeffnenAn = false;
    WennOffen<CDatensatzPruefenDlg>([&](CDatensatzPruefenDlg* dlg) {
        zeilen = dlg->Liste()->topLevelItemCount();
        // A failed ASSERT here leaves only the lambda, not the test, so the checks after
        // RunCommand still report.
        ASSERT_GT(zeilen, 0);
        ort = dlg->Liste()->topLevelItem(0)->text(0);
        summe = dlg->Summe()->text();
        oeffnenAn = dlg->OeffnenButton()->isEnabled();
        // "Öffnen", then a double click: each opens the club selection.
        WennOffen<CVereinsauswahlDlg>([&](CVereinsauswahlDlg* v) {
            ++editoren;
            Klick(v, kCancelButton);
        });
        Klick(dlg, "IDC_OEFFNEN");
        WennOffen<CVereinsauswahlDlg>([&](CVereinsauswahlDlg* v) {
            ++editoren;
            Klick(v, kCancelButton);
        });
        // Emits the signal directly for the first row and column 1, as a double click there would.
        emit dlg->Liste()->itemDoubleClicked(dlg->Liste()->topLevelItem(0), 1);
        // Closing the check dialog with Ok lets RunCommand return.
        Klick(dlg, kOkButton);
    });
    EXPECT_EQ(d.frame->RunCommand("OnDatensatzPruefen"), CommandOutcome::Ok);
    EXPECT_EQ(zeilen, 1);
    // Club names are stored in Cp1252, so the name is converted to UTF-8 before it is compared
    // with the Qt text.
    EXPECT_TRUE(
        ort.contains(QString::fromStdString(Cp1252ToUtf8(Daten().AlleLaender[1]->VereinsListe()[2]->Name()))))
        << ort.toStdString();
    EXPECT_EQ(summe, "Der Datensatz verletzt 1 Regel.");
    EXPECT_TRUE(oeffnenAn);
    EXPECT_EQ(editoren, 2);
}

TEST(DatensatzPruefenGui, SavingABrokenDataSetAsksFirstWithTheListAtHand) {
    CQtUserInterface qt;
    v3test::DemoFrame<ScriptedUserInterface> d;
    ASSERT_TRUE(App().LadenOk);
    // The questions as the program asks them.
    App().SetUserInterface(&qt);
    d.demo.BrichtRegel(kRegelKadergroesse);
    KaderVon15();
    const auto vorher = v3test::Snapshot(d.Daten());

    // "Nein" after unfolding the details: nothing is saved.
    QString frage, details;
    bool detailsGezeigt = false;
    WennOffen<QMessageBox>([&](QMessageBox* box) {
        frage = box->text();
        details = box->detailedText();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole) {
                b->click();
                detailsGezeigt = true;
            }
        KlickText(box, "Nein");
    });
    d.frame->RunCommand("OnFileSave");
    EXPECT_EQ(frage, "Der Datensatz verletzt 1 Regel. Trotzdem speichern?");
    EXPECT_TRUE(details.contains("Der Kader hat 15 Spieler")) << details.toStdString();
    EXPECT_TRUE(detailsGezeigt);
    // After "Nein" the data folder must be byte-for-byte unchanged.
    EXPECT_TRUE(v3test::Snapshot(d.Daten()) == vorher);

    // "Ja", then no board pictures: saved as it is.
    WennOffen<QMessageBox>([&](QMessageBox* box) {
        // This handler is registered before "Ja" is clicked, because the board-picture question
        // only opens after that answer.
        WennOffen<QMessageBox>([](QMessageBox* banden) { KlickText(banden, "Nein"); });
        KlickText(box, "Ja");
    });
    // The changed mark is set so that its clearing at the next check shows the save actually ran.
    App().DatenGeaendert = true;
    d.frame->RunCommand("OnFileSave");
    EXPECT_FALSE(App().DatenGeaendert);
    EXPECT_FALSE(v3test::Snapshot(d.Daten()) == vorher);
}

}  // namespace
}  // namespace v3
#endif
