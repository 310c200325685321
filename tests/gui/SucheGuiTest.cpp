// The search window on the demo: a typed name, Enter (or "Öffnen", or a
// double-click) and the editor of the hit open with it selected; cancelling
// that editor comes back to the search with the query kept.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "EditorWalk.h"
#include "GuiTestUtil.h"
#include "editors/liga/LigazusammensetzungDlg.h"
#include "editors/personal/PersonalWidgets.h"
#include "editors/spieler/SpielerEditorDlg.h"
#include "editors/suche/SucheDlg.h"
#include "editors/verein/VereinsEditorDlg.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace v3 {
namespace {

using v3test::Klick;
using v3test::WennOffen;

#ifdef V3_HAVE_DEMO

// The first of `namen` (code page 1252) whose search lists the record at
// `ort` first: the name the user types to find it.
std::string NameFuer(const std::vector<std::pair<std::string, Fundort>>& namen) {
    const SuchIndex index = SuchIndex::Aufbauen(Daten());
    for (const auto& [name, ort] : namen) {
        const auto treffer = index.Suchen(name, ort.art, 2);
        if (treffer.size() == 1 && treffer[0].ort.land == ort.land && treffer[0].ort.verein == ort.verein &&
            treffer[0].ort.index == ort.index)
            return name;
    }
    ADD_FAILURE() << "no name in the demo that only one record has";
    return {};
}

// Types `text` key by key, as a user does (also the letters QTest cannot type).
void Tippe(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &los);
    }
}

Fundort Ort(SuchArt art, int land, int verein, int index) {
    return {.art = art, .land = land, .verein = verein, .index = index};
}

class SucheGui : public ::testing::Test {
protected:
    // Opens the search from its menu entry, types `text`, runs `oeffnen` (which
    // opens the hit) while `imEditor` acts on the editor of class T, then checks
    // that the query stayed and closes the search.
    template <class T>
    void Springe(const std::string& text, std::function<void(CSucheDlg*)> vorher,
                 std::function<void(CSucheDlg*)> oeffnen, std::function<void(T*)> imEditor) {
        bool gesehen = false;
        const auto vorher_ = v3test::Snapshot(demo.Daten());
        WennOffen<CSucheDlg>([&](CSucheDlg* such) {
            Tippe(such->Feld(), Qt8(text));
            if (vorher) vorher(such);
            EXPECT_GT(such->Liste()->topLevelItemCount(), 0) << such->Anzahl()->text().toStdString();
            WennOffen<T>([&](T* editor) {
                gesehen = true;
                imEditor(editor);
                Klick(editor, kCancelButton);
            });
            oeffnen(such);
            EXPECT_TRUE(gesehen);
            EXPECT_EQ(such->Feld()->text(), Qt8(text));
            EXPECT_TRUE(such->isVisible());
            Klick(such, kOkButton);
        });
        EXPECT_EQ(demo.frame->RunCommand("OnSuchen"), CommandOutcome::Ok);
        EXPECT_TRUE(gesehen);
        // Nothing was changed: what is saved is the demo as it was.
        std::string fehler;
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        const auto nachher = v3test::Snapshot(demo.Daten());
        EXPECT_EQ(nachher.size(), vorher_.size());
        for (const auto& [datei, bytes] : vorher_)
            EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == bytes) << datei;
    }
    static void Enter(CSucheDlg* such) { QTest::keyClick(such->Feld(), Qt::Key_Return); }

    v3test::DemoFrame<ScriptedUserInterface> demo;
};

TEST_F(SucheGui, EnterOnAPlayerOpensTheSquadEditorOnHim) {
    const CLand& land = *Daten().AlleLaender[1];
    const CVerein& verein = *land.VereinsListe()[3];
    std::vector<std::pair<std::string, Fundort>> namen;
    const auto& kader = verein.SpielerListe();
    for (size_t i = kader.size(); i-- > 0;)
        namen.push_back({kader[i]->Vorname() + " " + kader[i]->Nachname(),
                         Ort(SuchArt::Spieler, 1, verein.VereinsNummer(), int(i))});
    const std::string name = NameFuer(namen);
    ASSERT_FALSE(name.empty());
    Springe<CSpielerEditorDlg>(name, nullptr, Enter, [&](CSpielerEditorDlg* ed) {
        // The title names the club and the player of the selected line.
        const std::string titel = *Utf8ToCp1252(ed->windowTitle().toStdString()).text;
        EXPECT_NE(titel.find(verein.Name()), std::string::npos) << titel;
        EXPECT_NE(titel.find(name), std::string::npos) << titel;
        EXPECT_EQ(App().AktuellesLand, 1);
    });
}

TEST_F(SucheGui, OeffnenOnAClubOpensTheClubEditor) {
    const CVerein& verein = *Daten().AlleLaender[2]->VereinsListe()[4];
    std::vector<std::pair<std::string, Fundort>> namen{
        {verein.Name(), Ort(SuchArt::Verein, 2, verein.VereinsNummer(), -1)}};
    const std::string name = NameFuer(namen);
    ASSERT_FALSE(name.empty());
    Springe<CVereinsEditorDlg>(
        name, nullptr, [](CSucheDlg* such) { Klick(such, "Oeffnen"); },
        [&](CVereinsEditorDlg* ed) {
            EXPECT_EQ(ed->windowTitle(), "Vereinseditor - " + Qt8(verein.Name()));
        });
}

TEST_F(SucheGui, EnterOnARefereeOpensTheRefereeListOnHim) {
    const CLand& land = *Daten().AlleLaender[0];
    std::vector<std::pair<std::string, Fundort>> namen;
    const auto& schiris = land.Referees();
    for (size_t i = schiris.size(); i-- > 1;)
        namen.push_back({schiris[i]->Nachname() + " " + schiris[i]->Vorname(),
                         Ort(SuchArt::Schiedsrichter, 0, 0, int(i))});
    const std::string name = NameFuer(namen);
    ASSERT_FALSE(name.empty());
    int index = -1;
    for (size_t i = 0; i < schiris.size(); ++i)
        if (schiris[i]->Nachname() + " " + schiris[i]->Vorname() == name) index = int(i);
    Springe<CPersonenListeDlg>(
        name,
        [](CSucheDlg* such) {
            // Only referees: the kind chooser narrows the list.
            such->Arten()->setCurrentIndex(such->Arten()->findText("Schiedsrichter"));
            for (int i = 0; i < such->Liste()->topLevelItemCount(); ++i)
                EXPECT_EQ(such->Liste()->topLevelItem(i)->text(1), "Schiedsrichter");
        },
        Enter,
        [&](CPersonenListeDlg* dlg) {
            EXPECT_EQ(dlg->Gewaehlt(), index);
            EXPECT_TRUE(dlg->windowTitle().contains("Schiedsrichter"));
        });
}

TEST_F(SucheGui, DoubleClickOnALeagueOpensItsComposition) {
    const CLand& land = *Daten().AlleLaender[0];
    ASSERT_GT(land.Ligen().size(), 2u);
    const CLiga& liga = *land.Ligen()[1];
    std::vector<std::pair<std::string, Fundort>> namen{{liga.Name(), Ort(SuchArt::Liga, 0, 0, 1)}};
    const std::string name = NameFuer(namen);
    ASSERT_FALSE(name.empty());
    Springe<CLigazusammensetzungDlg>(
        name,
        [](CSucheDlg* such) {
            // The arrow keys in the field move through the hits.
            const int zeilen = such->Liste()->topLevelItemCount();
            QTest::keyClick(such->Feld(), Qt::Key_Down);
            EXPECT_EQ(such->Liste()->indexOfTopLevelItem(such->Liste()->currentItem()),
                      std::min(1, zeilen - 1));
            QTest::keyClick(such->Feld(), Qt::Key_Up);
            EXPECT_EQ(such->Liste()->indexOfTopLevelItem(such->Liste()->currentItem()), 0);
        },
        [](CSucheDlg* such) {
            QTreeWidgetItem* item = such->Liste()->topLevelItem(0);
            emit such->Liste()->itemDoubleClicked(item, 0);
        },
        [&](CLigazusammensetzungDlg* dlg) {
            EXPECT_EQ(dlg->Regeln().Gezeigt(), 1);
            EXPECT_TRUE(dlg->LigaKnopf(1)->isChecked());
        });
}

TEST_F(SucheGui, ACharacterNoNameCanHoldFindsNothingAndSaysWhy) {
    demo.ui.messages.clear();
    WennOffen<CSucheDlg>([&](CSucheDlg* such) {
        such->Feld()->setText(QString::fromUtf8("M\xC3\xBCller \xE2\x82\xAC\xE4\xB8\x80"));
        EXPECT_EQ(such->Liste()->topLevelItemCount(), 0);
        EXPECT_FALSE(such->Anzahl()->text().isEmpty());
        Klick(such, "Oeffnen");  // nothing to open: the window stays
        EXPECT_TRUE(such->isVisible());
        such->reject();
    });
    EXPECT_EQ(demo.frame->RunCommand("OnSuchen"), CommandOutcome::NotOk);
    // No message box while typing.
    for (const auto& m : demo.ui.messages) ADD_FAILURE() << m.text;
}

// The manual's picture: the search window from the menu, a query typed.
TEST_F(SucheGui, HandbuchBild) {
    const QString ziel = qEnvironmentVariable("V3_HANDBUCH_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "V3_HANDBUCH_BILDER not set";
    bool gespeichert = false;
    WennOffen<CSucheDlg>([&](CSucheDlg* such) {
        Tippe(such->Feld(), QString::fromUtf8("m\xC3\xBCller"));
        QTest::keyClick(such->Feld(), Qt::Key_Down);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        gespeichert = such->grab().save(ziel + "/suchen.png");
        such->reject();
    });
    demo.frame->RunCommand("OnSuchen");
    EXPECT_TRUE(gespeichert);
}

#endif

}  // namespace
}  // namespace v3
