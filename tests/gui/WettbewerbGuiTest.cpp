// The competition editors, the statistics and the world's best players
// headless on a copy of the demo: each driven through its widgets, closed with
// OK and, where it changes the data set, saved and read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <set>

#include "GuiTestUtil.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/spieler/SpielerDialoge.h"
#include "editors/wettbewerb/StatistikDialoge.h"
#include "editors/wettbewerb/WettbewerbDialoge.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Land.h"
#include "records/TurnierGruppe.h"
#include "records/UEFA.h"
#include "records/Verein.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"
#endif

namespace v3 {
namespace {

#ifdef V3_HAVE_DEMO

// Each test gets its own copy of the demo installation and its own application state, so edits and
// saves never reach another test. Members are built in declaration order and destroyed in reverse,
// so `doc` goes before the scripted interface, the state and the demo copy it was loaded from.
class WettbewerbGui : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted interface is installed before loading, so any message raised while the demo
        // loads is recorded instead of shown.
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        // OnNewDocument reads the demo from installDir; if the load fails, the assertion prints
        // the document's load error text.
        doc.OnNewDocument();
        ASSERT_TRUE(App().LadenOk) << doc.LadeFehler();
    }
    // Saves, then loads the saved data set into a fresh state for `pruefe`.
    void SaveAndReload(const std::function<void()>& pruefe) {
        // Marks the data as changed; the assertion after the save shows that OnFileSave ran
        // through by clearing the mark again.
        App().DatenGeaendert = true;
        ui.Answer(MsgResult::No);  // no board pictures
        doc.OnFileSave();
        ASSERT_FALSE(App().DatenGeaendert);
        // The checks in `pruefe` run while `fresh` and `neu` are alive, so App() and Daten() there
        // refer to the set just read back from the saved demo copy.
        ScopedAppState fresh;
        ScriptedUserInterface stumm;
        fresh->SetUserInterface(&stumm);
        fresh->installDir = demo.path();
        CEDITORDoc neu;
        ASSERT_TRUE(neu.LadenV3Localized());
        pruefe();
    }

    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    CEDITORDoc doc;
};

// Whether a line edit shows its whole text.
bool GanzSichtbar(QLineEdit* feld) {
    // Asks the widget's style for the rectangle its text is drawn in, so frame and padding are
    // left out of the width compared.
    QStyleOptionFrame option;
    option.initFrom(feld);
    const QRect innen = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld);
    // Four spare pixels are required: text 100 pixels wide fits only into contents at least 104
    // pixels wide.
    return feld->fontMetrics().horizontalAdvance(feld->text()) + 4 <= innen.width();
}

// One load of the demo for the editors that change the data set: each driven
// through its widgets and closed with OK, then one save and read-back.
TEST_F(WettbewerbGui, EditorsChangeTheDataSetThroughTheirWidgets) {
    // A holder of an ability title in the demo.
    CSpieler* halter = nullptr;
    // `n` is the holder's ability number; the loops keep the first player whose BesterSpieler is
    // above zero and pass over later ones.
    int n = 0;
    {
        for (const auto& land : Daten().AlleLaender)
            for (const auto& v : land->VereinsListe())
                for (const auto& p : v->SpielerListe())
                    if (!halter && p->BesterSpieler() > 0) halter = p.get(), n = p->BesterSpieler();
        ASSERT_NE(halter, nullptr) << "the demo names world's best players";

        // The chooser in its ability mode: "Kein Spieler" first, never a keeper.
        {
            CSpielerholenDlg chooser(kHolenFaehigkeit, std::string(), nullptr, n);
            ASSERT_GT(chooser.Players()->count(), 0);
            EXPECT_EQ(chooser.Players()->item(0)->text(), "Kein Spieler");
            // Only every seventh country row is selected, which changes the player list several
            // times without walking all countries; row 0 of the players is left out of the check
            // because it is the "Kein Spieler" entry.
            for (int c = 0; c < chooser.Countries()->count(); c += 7) {
                chooser.Countries()->setCurrentRow(c);
                for (int i = 1; i < chooser.Players()->count(); ++i)
                    EXPECT_FALSE(chooser.Players()->item(i)->text().startsWith("T\t"));
            }
            // Row 0 is the entry for no player, so accepting it returns a null player.
            chooser.Players()->setCurrentRow(0);
            chooser.accept();
            EXPECT_EQ(chooser.result(), QDialog::Accepted);
            EXPECT_EQ(chooser.ChosenPlayer(), nullptr);
        }

        CWeltBesteSpielerDlg dlg;
        // Before any edit, the slot for `n` shows the holder, not the empty text.
        EXPECT_NE(dlg.FaehigkeitText(n)->text(), "Kein Spieler\n");
        // The holder of ability n for a second ability: refused, the slot unchanged.
        {
            // `m` is an ability other than `n`: 2 when `n` is 1, otherwise 1.
            const int m = n == 1 ? 2 : 1;
            const QString vorher = dlg.FaehigkeitText(m)->text();
            // Replacing `waehle` answers the button without opening the chooser; here it hands
            // back the player who already holds ability `n`.
            dlg.waehle = [&](int, int) -> std::optional<Titelhalter> { return Titelhalter{halter, nullptr}; };
            dlg.FaehigkeitKnopf(m)->click();
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].caption, "Fehler!");
            EXPECT_EQ(dlg.FaehigkeitText(m)->text(), vorher);
            // Messages are cleared so that the exact message counts later in the test start from
            // zero.
            ui.messages.clear();
        }
        // An empty Titelhalter stands for no player; the expectation confirms that the dialog asks
        // in ability mode.
        dlg.waehle = [](int mode, int) -> std::optional<Titelhalter> {
            EXPECT_EQ(mode, kHolenFaehigkeit);
            return Titelhalter{};
        };
        dlg.FaehigkeitKnopf(n)->click();
        EXPECT_EQ(dlg.FaehigkeitText(n)->text(), "Kein Spieler\n");
        EXPECT_EQ(halter->BesterSpieler(), n) << "nothing changes before OK";
        v3test::Klick(&dlg, kOkButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // After OK, the holder's ability number is 0, the value the search above treats as holding
        // no title.
        EXPECT_EQ(halter->BesterSpieler(), 0);
    }
    {
        // The current country and the dialog's argument are both 1, the same index as
        // Daten().AlleLaender[1], which is checked after the reload.
        App().AktuellesLand = 1;
        CNationaleWettbewerbeDlg dlg(1);
        ASSERT_NE(dlg.Name(0), nullptr);
        dlg.Name(0)->setText("Oberliga");
        dlg.Pokal()->setText("P");  // too short: refused, the dialog stays open on the field named
        // Focus is put on the league name first, so the check below proves that the refusal itself
        // moved focus to the cup field.
        dlg.Name(0)->setFocus();
        v3test::Klick(&dlg, kOkButton);
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  "Bitte in das Feld \xE2\x80\x9EName des Pokals\xE2\x80\x9C mindestens 2 Zeichen eingeben.");
        EXPECT_EQ(dlg.focusWidget(), dlg.Pokal());
        // The short text is selected as well, so typing replaces it.
        EXPECT_EQ(dlg.Pokal()->selectedText(), "P");
        ui.messages.clear();
        dlg.Pokal()->setText("Landespokal");
        v3test::Klick(&dlg, kOkButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        CInternationaleWettbewerbeDlg dlg;
        // Showing the dialog lays it out, which gives the fields the real widths that GanzSichtbar
        // measures.
        dlg.show();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(GanzSichtbar(dlg.Feld(i))) << dlg.Feld(i)->text().toStdString();
    }
    CWMEMDlg hosts;
    ASSERT_EQ(hosts.List()->count(), 50);
    hosts.List()->setCurrentRow(1);
    int gewaehlt = 0;
    // WennOffen makes the lambda act on the host-change dialog once OnEditieren opens it: the
    // lambda picks row 0 and remembers the nation behind that row before accepting.
    v3test::WennOffen<CWMEMAendernDlg>([&](CWMEMAendernDlg* d) {
        d->List()->setCurrentRow(0);
        gewaehlt = d->Chosen();
        d->accept();
    });
    hosts.OnEditieren();
    // After the edit, the selection moves on by one row, from 1 to 2.
    EXPECT_EQ(hosts.List()->currentRow(), 2);
    EXPECT_EQ(hosts.Rules().HostOf(1), gewaehlt);
    v3test::Klick(&hosts, kOkButton);

    CUEFAWertungDlg ranking;
    ASSERT_EQ(ranking.List()->topLevelItemCount(), CUEFA::kPlaetze);
    const int letzte = CUEFA::kPlaetze - 1;
    // The nation in the last place is remembered; the checks after the reload expect it at place
    // 0.
    const int nation = ranking.Rules().Zeilen()[letzte].nation;
    v3test::WennOffen<CUEFAWertungAendernDlg>([](CUEFAWertungAendernDlg* d) {
        for (int s = 0; s < 6; ++s) d->Wert(s)->setValue(99);
        d->accept();
    });
    ranking.OnDblclk(letzte);
    EXPECT_EQ(ranking.List()->topLevelItem(0)->text(1).isEmpty(), false);
    // With all six values of the edited row set to 99, the top row's total reads 495, which is 5 ×
    // 99.
    EXPECT_EQ(ranking.List()->topLevelItem(0)->text(2), "495");
    v3test::Klick(&ranking, kOkButton);

    // Only data read back from the saved file is checked here: no player holds ability `n`, the
    // country keeps both new names, the host list keeps its 50 entries with the chosen nation, and
    // the former last nation of the ranking leads with 99 as its sixth value.
    SaveAndReload([&] {
        for (const auto& land : Daten().AlleLaender)
            for (const auto& v : land->VereinsListe())
                for (const auto& p : v->SpielerListe()) EXPECT_NE(p->BesterSpieler(), n);

        EXPECT_EQ(Daten().AlleLaender[1]->Ligen()[0]->Name(), "Oberliga");
        EXPECT_EQ(Daten().AlleLaender[1]->PokalName(), "Landespokal");

        EXPECT_EQ(Daten().EMWMListe.size(), 50u);
        bool found = false;
        for (const auto& e : Daten().EMWMListe) found |= e->Nation() == gewaehlt;
        EXPECT_TRUE(found);
        EXPECT_EQ(Daten().uefa->Nation(0), nation);
        EXPECT_EQ(Daten().uefa->Points(0, 5), 99);
    });
}

// The editors that only check or show: statistics and the group editors.
TEST_F(WettbewerbGui, StatisticsAndGroupEditors) {
    {
        CStatistikDlg dlg;
        const Statistik& s = dlg.Figures();
        // The demo has more than 10000 players; the last row of the player list is the total.
        EXPECT_GT(s.spieler, 10000);
        ASSERT_GE(dlg.Spieler()->count(), 3);
        EXPECT_EQ(dlg.Spieler()->item(dlg.Spieler()->count() - 1)->text().toStdString().substr(0, 6), "Gesamt");
        EXPECT_EQ(dlg.Staerken()->count(), 12);
        EXPECT_EQ(dlg.Positionen()->count(), 10);
        // The field is looked up by object name, so renaming it in the dialog breaks this check.
        auto* meiste = dlg.findChild<QLineEdit*>("MeisteSpieler");
        ASSERT_NE(meiste, nullptr);
        EXPECT_TRUE(meiste->isReadOnly());
        EXPECT_FALSE(meiste->text().isEmpty());
        // The oldest player and his club are shown whole.
        dlg.show();
        for (const char* name : {"Oldie", "OldieVerein"}) {
            auto* feld = dlg.findChild<QLineEdit*>(name);
            ASSERT_NE(feld, nullptr) << name;
            EXPECT_FALSE(feld->text().isEmpty()) << name;
            EXPECT_TRUE(GanzSichtbar(feld)) << name << ": " << feld->text().toStdString();
        }
        // The statistics dialog only shows data and has no Cancel button.
        EXPECT_EQ(dlg.findChild<QAbstractButton*>(kCancelButton), nullptr);
    }
    // Both nation tournaments use the same dialog: type 1 shows four of the eight group buttons,
    // type 2 shows all eight.
    CLaenderTurnierEditorDlg em(1);
    int sichtbar = 0;
    for (int g = 0; g < 8; ++g) sichtbar += em.GroupButton(g)->isHidden() ? 0 : 1;
    EXPECT_EQ(sichtbar, 4);
    // The same nation twice: refused with the message, the dialog stays open.
    em.Position(1)->setCurrentIndex(em.Position(1)->findData(em.Position(0)->currentData()));
    v3test::Klick(&em, kOkButton);
    EXPECT_NE(em.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("Jede Nation darf aber nur einmal"), std::string::npos);

    CLaenderTurnierEditorDlg wm(2);
    sichtbar = 0;
    for (int g = 0; g < 8; ++g) sichtbar += wm.GroupButton(g)->isHidden() ? 0 : 1;
    EXPECT_EQ(sichtbar, 8);
    // In group 3 the empty entry and a nation that plays in no group: OK
    // names the empty position and shows its group; filled, both are stored.
    int neu = 0;
    QVariant vorher;
    {
        // `spielen` gathers every nation placed in any World Cup group.
        std::set<int> spielen;
        for (const auto& g : Daten().WMGruppenListe)
            for (int p = 0; p < g->GetCount(); ++p) spielen.insert(g->NationNr(p));
        wm.GroupButton(2)->click();
        // `vorher` is the nation at position 0 of group 3, which is put back later.
        vorher = wm.Position(0)->currentData();
        // The search starts at index 1, skipping the empty entry at index 0, and stops at the
        // first nation that plays in no group.
        for (int i = 1; i < wm.Position(2)->count() && !neu; ++i)
            if (!spielen.count(wm.Position(2)->itemData(i).toInt()))
                neu = wm.Position(2)->itemData(i).toInt();
        ASSERT_GT(neu, 0);
        // Index 0 is the empty entry, which leaves position 0 unset.
        wm.Position(0)->setCurrentIndex(0);
        wm.Position(2)->setCurrentIndex(wm.Position(2)->findData(neu));
        // Group 1 is shown before OK, so the checks below prove that OK switched back to group 3,
        // where the empty position is.
        wm.GroupButton(0)->click();
        ui.messages.clear();
        v3test::Klick(&wm, kOkButton);
        // The message counts from 1: index 0 in group index 2 is named as Position 1 in Gruppe 3.
        EXPECT_NE(wm.result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  "Bitte w\xC3\xA4hlen Sie eine Nation f\xC3\xBCr Position 1 in Gruppe 3 aus!\n");
        EXPECT_TRUE(wm.GroupButton(2)->isChecked());
        EXPECT_EQ(wm.Position(2)->currentData().toInt(), neu);
        // Refilling the empty position lets OK pass; on accept, the dialog writes both positions
        // into Daten().
        wm.Position(0)->setCurrentIndex(wm.Position(0)->findData(vorher));
        v3test::Klick(&wm, kOkButton);
        EXPECT_EQ(wm.result(), QDialog::Accepted);
        EXPECT_EQ(Daten().WMGruppenListe[2]->NationNr(0), vorher.toInt());
        EXPECT_EQ(Daten().WMGruppenListe[2]->NationNr(2), neu);
    }

    // The club competition: a participant without club keeps the group shown;
    // a club twice is refused on OK.
    ui.messages.clear();
    CChampionsLeagueGruppenDlg cl;
    // `verein` is the club of participant 0; it is put back after the check with the empty entry.
    const int verein = cl.Verein(0)->currentData().toInt();
    cl.Verein(0)->setCurrentIndex(0);
    cl.GroupButton(4)->click();
    // With a participant left without a club, clicking group 5 keeps the view on group 1 (Shown 0)
    // and raises one message.
    EXPECT_EQ(cl.Shown(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    cl.Verein(0)->setCurrentIndex(cl.Verein(0)->findData(verein));
    const int land = cl.Land(0)->currentData().toInt();
    cl.GroupButton(4)->click();
    EXPECT_EQ(cl.Shown(), 4);
    // Participant 2 of group 5 gets the same country and club as participant 0 of group 1; `land`
    // is read after the club is put back.
    cl.Land(2)->setCurrentIndex(cl.Land(2)->findData(land));
    cl.Verein(2)->setCurrentIndex(cl.Verein(2)->findData(verein));
    v3test::Klick(&cl, kOkButton);
    EXPECT_NE(cl.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 2u);
    // The message counts from 1: index 0 of group index 0 and index 2 of group index 4 become
    // Teilnehmer 1 in Gruppe 1 and Teilnehmer 3 in Gruppe 5.
    EXPECT_EQ(ui.messages[1].text, "Der Teilnehmer 1 in Gruppe 1 ist schon in Gruppe 5 als Teilnehmer 3 vorhanden!\n");

    // Of this test's editors, only the World Cup group editor was accepted, so the reload checks
    // the two positions it stored.
    SaveAndReload([&] {
        ASSERT_GE(Daten().WMGruppenListe.size(), 3u);
        EXPECT_EQ(Daten().WMGruppenListe[2]->NationNr(0), vorher.toInt());
        EXPECT_EQ(Daten().WMGruppenListe[2]->NationNr(2), neu);
    });
}

#endif

}  // namespace
}  // namespace v3
