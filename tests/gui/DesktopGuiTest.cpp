// The program as a desktop user meets it: Qt's own dialogs and menus in
// German, F1 in every editor opening that editor's page of the manual, and the
// start without an installation in the working directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>

#include "GuiTestUtil.h"
#include "TestUtil.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/StartFolder.h"
#include "base/AppState.h"
#include "dataset/EditorDoc.h"
#include "editors/verein/WappenSeite.h"
#include "shell/MenuCommands.h"
#include "ui/HelpTopics.h"
#include "ui/LandAuswahlDlg.h"
#include "ui/Translations.h"

#include "EditorWalk.h"

namespace v3 {
namespace {

namespace fs = std::filesystem;
using v3test::Klick;
using v3test::WennOffen;

// Qt's German texts for the length of one test.
class GermanQt : public ::testing::Test {
protected:
    GermanQt() { loaded = InstallGermanQtTranslations(*qApp); }
    ~GermanQt() override { RemoveGermanQtTranslations(*qApp); }
    bool loaded;
};

QStringList ButtonTexts(QWidget* w) {
    QStringList texts;
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) texts << b->text();
    return texts;
}

TEST_F(GermanQt, FileAndPrintDialogsAndTextFieldMenuSpeakGerman) {
    ASSERT_TRUE(loaded) << "Qt's German translations are missing (qt6-translations-l10n)";
    // The crest page's "Laden" opens Qt's own file dialog.
    CVereinsEditorWappen seite;
    seite.show();
    QStringList knoepfe, beschriftungen;
    WennOffen<QFileDialog>([&](QFileDialog* d) {
        knoepfe = ButtonTexts(d);
        for (auto* l : d->findChildren<QLabel*>()) beschriftungen << l->text();
        d->reject();
    });
    Klick(&seite, "Laden");
    EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(", ").toStdString();
    EXPECT_TRUE(beschriftungen.contains("Suchen in:")) << beschriftungen.join(", ").toStdString();
    EXPECT_FALSE(knoepfe.contains("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::German);  // the dialog's dates and sizes

    // The print set-up ("Druckereinrichtung").
    QPrinter drucker;
    QPrintDialog druckDialog(&drucker);
    druckDialog.show();
    EXPECT_TRUE(ButtonTexts(&druckDialog).contains("Abbrechen"))
        << ButtonTexts(&druckDialog).join(", ").toStdString();
    druckDialog.reject();

    // The context menu of every text field.
    QLineEdit feld;
    std::unique_ptr<QMenu> menu(feld.createStandardContextMenu());
    QStringList eintraege;
    for (QAction* a : menu->actions()) eintraege << a->text().section('\t', 0, 0);
    EXPECT_TRUE(
        eintraege.contains("&R\xC3\xBC"
                           "ckg\xC3\xA4ngig"))
        << eintraege.join(", ").toStdString();
    EXPECT_TRUE(eintraege.contains("Alles ausw\xC3\xA4hlen")) << eintraege.join(", ").toStdString();
}

// Every page the table names exists, and so does its section.
TEST(HelpTopics, EveryPageAndSectionOfTheTableExists) {
    for (const QString& page : HelpPages()) {
        SCOPED_TRACE(page.toStdString());
        QFile f(":/help/" + page.section('#', 0, 0));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        if (page.contains('#')) {
            EXPECT_TRUE(html.contains("name=\"" + page.section('#', 1) + "\""));
        }
    }
}

#ifdef V3_HAVE_DEMO
// Opens every registered editor from its menu entry, presses F1 in it and
// records the page the manual showed over it; then cancels the editor.
TEST(HelpTopics, F1InEveryEditorOpensThatEditorsPage) {
    v3test::DemoFrame<ScriptedUserInterface> demo;
    ASSERT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
    CMainFrame& frame = *demo.frame;

    for (const std::string& handler : frame.Editors().Handlers()) {
        SCOPED_TRACE(handler);
        QString gezeigt, text, klasse;
        bool fertig = false;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible()) return;
            if (AnswerChooser(dlg, 0)) return;
            if (qobject_cast<QFileDialog*>(dlg) || qobject_cast<QMessageBox*>(dlg)) return dlg->reject();
            if (!fertig) {
                fertig = true;
                klasse = dlg->metaObject()->className();
                // The window system's activation arrives later under offscreen.
                QApplication::setActiveWindow(dlg);
                QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : dlg;
                QTest::keyClick(ziel, Qt::Key_F1);
                if (auto* help = dlg->findChild<CHelpWindow*>()) {
                    gezeigt = help->Browser()->source().toString();
                    text = help->Browser()->toPlainText();
                    EXPECT_TRUE(help->isVisible());
                    help->close();
                }
            }
            if (auto* b = dlg->findChild<QAbstractButton*>(kCancelButton))
                b->click();
            else
                dlg->reject();
        });
        timer.start();
        frame.RunCommand(handler);
        timer.stop();
        ASSERT_TRUE(fertig) << "no editor opened";
        EXPECT_TRUE(gezeigt.startsWith(kHilfePrefix))
            << klasse.toStdString() << " showed " << gezeigt.toStdString();
        EXPECT_NE(gezeigt, QString(kHilfePrefix) + "index.html") << "the editor has no page of its own";
        EXPECT_FALSE(text.isEmpty());
    }
    // The page of one editor, as the user sees it.
    EXPECT_EQ(HelpPageOf("OnBesonderesKleinigkeiten"), "spielplan.html#kleinigkeiten");
}
#endif

// The start without --dir in a folder without an installation.
class StartFolder : public GermanQt {
protected:
    v3test::TempDir leer, einstellungenOrdner;
    QSettings einstellungen{QString::fromStdString((einstellungenOrdner.path() / "v3.conf").string()),
                            QSettings::IniFormat};
};

// Answers the question with `knopf`, then the folder dialog with `ordner`.
void WaehleOrdner(const char* knopf, const fs::path& ordner, QStringList* dialogKnoepfe = nullptr) {
    WennOffen<QMessageBox>([=](QMessageBox* frage) {
        ASSERT_EQ(frage->objectName(), "Installationsfrage");
        WennOffen<QFileDialog>([=](QFileDialog* d) {
            if (dialogKnoepfe) *dialogKnoepfe = ButtonTexts(d);
            d->setDirectory(QString::fromStdString(ordner.string()));
            static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept checks the folder
        });
        Klick(frage, knopf);
    });
}

// Answers with `knopf` and the folder `falsch`, keeps the message that
// refuses it, then answers the question asked again with `richtig`.
void ErstFalschDannRichtig(const char* knopf, const fs::path& falsch, const fs::path& richtig,
                           QString* meldung, QStringList* dialogKnoepfe = nullptr) {
    WaehleOrdner(knopf, falsch, dialogKnoepfe);
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() == "Installationsfrage") return;
        timer->stop();
        timer->deleteLater();
        *meldung = box->text();
        WaehleOrdner(knopf, richtig);
        box->accept();
    });
    timer->start();
}

TEST_F(StartFolder, AWrongFolderIsRefusedAndTheChoiceIsRemembered) {
    v3test::TempDir demo;  // an installation, as far as the start looks
    fs::create_directory(demo.path() / "DATA.V3");
    const QString arbeit = QString::fromStdString(leer.path().string());
    // First a folder without DATA.V3: a clear message, then the question again.
    QStringList knoepfe;
    QString meldung;
    ErstFalschDannRichtig("OrdnerWaehlen", leer.path(), demo.path(), &meldung, &knoepfe);
    const QString gewaehlt = FindInstallDir(arbeit, einstellungen);
    EXPECT_EQ(gewaehlt.toStdString(), demo.path().string());
    EXPECT_TRUE(meldung.contains("der Ordner DATA.V3 fehlt")) << meldung.toStdString();
    EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(", ").toStdString();

    // The next start takes the remembered folder without asking; a working
    // directory with an installation comes first.
    EXPECT_EQ(FindInstallDir(arbeit, einstellungen), gewaehlt);
    EXPECT_EQ(einstellungen.value(kInstallationsordnerKey).toString(), gewaehlt);
}

// Stands in for the demo writer (tools/demo has its own tests, and a real
// demo takes many seconds): records the folder and makes DATA.V3.
QString demoOrdner;
bool DemoAttrappe(QWidget*, const QString& dir) {
    demoOrdner = dir;
    return QDir(dir).mkdir("DATA.V3");
}

TEST_F(StartFolder, TheDemoIsWrittenIntoAnEmptyFolderOfTheUsersChoice) {
    const fs::path ziel = leer.path() / "neu";
    fs::create_directory(ziel);
    // A folder that is not empty is refused with a message, then the empty one is taken.
    fs::create_directory(leer.path() / "voll");
    v3test::WriteBytes(leer.path() / "voll" / "brief.txt", "x");
    QString meldung;
    ErstFalschDannRichtig("DemoAnlegen", leer.path() / "voll", ziel, &meldung);
    const QString gewaehlt =
        FindInstallDir(QString::fromStdString(leer.path().string()), einstellungen, nullptr, DemoAttrappe);
    EXPECT_EQ(gewaehlt.toStdString(), ziel.string());
    EXPECT_EQ(demoOrdner, gewaehlt);
    EXPECT_TRUE(IsInstallDir(gewaehlt));
    EXPECT_TRUE(meldung.contains("ist nicht leer")) << meldung.toStdString();
    EXPECT_EQ(einstellungen.value(kInstallationsordnerKey).toString(), gewaehlt);

    // Ending the program at the question leaves nothing chosen.
    QSettings andere(QString::fromStdString((einstellungenOrdner.path() / "b.conf").string()),
                     QSettings::IniFormat);
    WennOffen<QMessageBox>([](QMessageBox* frage) { Klick(frage, "Beenden"); });
    EXPECT_TRUE(FindInstallDir(QString::fromStdString((leer.path() / "x").string()), andere).isEmpty());
    EXPECT_FALSE(andere.contains(kInstallationsordnerKey));
}

}  // namespace
}  // namespace v3
