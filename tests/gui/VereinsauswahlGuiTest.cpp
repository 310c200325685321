// The club selection and the club editor, headless, on a copy of the demo: a
// club renamed and its crest painted in the editor, taken over and saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>

#include "TestUtil.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/verein/VereinsEditorDlg.h"
#include "editors/verein/VereinsNamenDlg.h"
#include "editors/verein/VereinsauswahlDlg.h"
#include "editors/verein/WappenSeite.h"
#include "platform/Text1252.h"
#include "records/AmateurVerein.h"
#include "records/Land.h"
#include "records/Verein.h"
#include "shell/PictureCache.h"
#include "ui/PictureLoader.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"
#endif

namespace v3 {
namespace {

namespace fs = std::filesystem;

// A rename in the amateur list is checked by the name rule, shown in the list, and written to the
// club only by OK.
TEST(VereinsauswahlGui, AmateurClubNamesRenamedInTheList) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    state->AktuellesLand = 0;
    // Adds a default country whose amateur club list must have at least two entries.
    Daten().AlleLaender.push_back(std::make_unique<CLand>());
    auto& amateure = Daten().AlleLaender[0]->AmateurVereine();
    ASSERT_GE(amateure.size(), 2u);
    CVereinsNameAendernDlg dlg(0, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Amateurvereinsauswahl - Deutschland");
    // The box is asked again after a refused name.
    std::vector<std::string> versuche = {"ab", "Neuer Amateurklub"};
    // Instead of showing an input box, this offers each candidate to `nehmen` until one is taken:
    // "ab" is refused with the 4-character message, then "Neuer Amateurklub" is taken.
    dlg.box = [&](const std::string&, const std::function<bool(const std::string&)>& nehmen) {
        for (const auto& v : versuche)
            if (nehmen(v)) return true;
        return false;
    };
    dlg.Liste()->setCurrentRow(0);
    dlg.findChild<QPushButton*>("Bearbeiten")->click();
    EXPECT_EQ(dlg.Liste()->item(0)->text(), "Neuer Amateurklub");
    // After the edit the selection moves on to the next row.
    EXPECT_EQ(dlg.Liste()->currentRow(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Der Name muß mindestens 4 Zeichen lang sein!");
    // The club itself keeps its old name until OK.
    EXPECT_NE(amateure[0]->Name(), "Neuer Amateurklub");
    dlg.findChild<QPushButton*>(kOkButton)->click();
    EXPECT_EQ(amateure[0]->Name(), "Neuer Amateurklub");
}

#ifdef V3_HAVE_DEMO

// Splits at each CRLF and drops any text after the last one; empty input gives no lines.
std::vector<std::string> CrLfZeilen(const std::string& bytes) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(bytes.substr(a, e - a));
    return z;
}

struct Demo {
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    std::unique_ptr<CEDITORDoc> doc;
    Demo() {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        doc = std::make_unique<CEDITORDoc>();
        doc->OnNewDocument();
    }
    // Keys are paths relative to DATA.V3, such as "Wappen/VW_…", so they match the names built in
    // the test below.
    std::map<std::string, std::string> Dateien() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(demo.path() / "DATA.V3"))
            if (e.is_regular_file()) files[fs::relative(e.path(), demo.path() / "DATA.V3").generic_string()] = v3test::ReadBytes(e.path());
        return files;
    }
};

TEST(VereinsauswahlGui, RenamedClubAndPaintedCrestReachTheFilesOnlyThroughTakeOverAndSave) {
    Demo d;
    ASSERT_TRUE(App().LadenOk);
    const auto vorher = d.Dateien();

    CVereinsauswahlDlg dlg(0, nullptr);
    dlg.show();
    ASSERT_GT(dlg.VereinsListe()->count(), 1);
    dlg.VereinsListe()->setCurrentRow(1);
    // The club's number is stored in the item's UserRole.
    const int nummer = dlg.VereinsListe()->currentItem()->data(Qt::UserRole).toInt();
    const std::string altName = Daten().AlleLaender[0]->VereinMitNummer(nummer)->Name();
    // `wappen` is the saved crest and `pend` the temporary file that holds the painted crest until
    // the document is saved.
    const std::string wappen = "Wappen/VW_" + WappenName(0, nummer);
    const std::string pend = "Wappen/Temp" + WappenName(0, nummer);

    dlg.vorEditor = [](CVereinsEditorDlg& ed) {
        // A zero timer runs only once the editor's own event loop is running; `ed` as the context
        // drops the call if the editor is already gone.
        QTimer::singleShot(0, &ed, [&ed] {
            ed.SeiteVereinW()->name->setText("Umbenannt");
            // Leave the page for the crest page, paint one pixel, and OK.
            ed.Tabs()->setCurrentIndex(CVereinsEditor::kWappen);
            CWappenEditor& w = ed.SeiteWappen()->Editor();
            // Colour 77 is chosen, then pixel (0,0), the top-left one, is painted with it.
            w.WaehleFarbe(77, false);
            w.Druecken(0, 0, false);
            ed.findChild<QPushButton*>(kOkButton)->click();
        });
    };
    dlg.findChild<QPushButton*>("Editieren")->click();
    // gtest builds the streamed message only on failure, so front() runs only when the list is not
    // empty.
    EXPECT_TRUE(d.ui.messages.empty()) << d.ui.messages.front().text;
    // The list shows the new name; the document does not have it yet.
    bool gezeigt = false;
    for (int i = 0; i < dlg.VereinsListe()->count(); ++i)
        gezeigt |= dlg.VereinsListe()->item(i)->text().startsWith("Umbenannt\t");
    EXPECT_TRUE(gezeigt);
    // The editor's OK changes only the selection's working copy, not the document.
    EXPECT_EQ(Daten().AlleLaender[0]->VereinMitNummer(nummer)->Name(), altName);

    dlg.findChild<QPushButton*>(kOkButton)->click();
    EXPECT_EQ(Daten().AlleLaender[0]->VereinMitNummer(nummer)->Name(), "Umbenannt");
    auto zwischen = d.Dateien();
    EXPECT_EQ(zwischen.at(wappen), vorher.at(wappen));  // staged, not saved
    ASSERT_TRUE(zwischen.count(pend));
    // The top row is stored last: 1078 + 31 × 32 is the first pixel of grid row 0.
    EXPECT_EQ(uint8_t(zwischen.at(pend)[1078 + 31 * 32]), 77);  // top-left pixel, bottom row first

    ASSERT_TRUE(d.doc->SpeichernV3Localized());
    const auto nachher = d.Dateien();
    EXPECT_EQ(uint8_t(nachher.at(wappen)[1078 + 31 * 32]), 77);
    for (const auto& [datei, alt] : vorher) {
        ASSERT_TRUE(nachher.count(datei)) << datei;
        const std::string& neu = nachher.at(datei);
        // The crest file is skipped here because it was checked above.
        if (neu == alt || datei == wappen) continue;
        // Only the country file changes, and there only the club's name.
        EXPECT_EQ(datei, LandDatei[0]);
        const auto a = CrLfZeilen(alt), n = CrLfZeilen(neu);
        ASSERT_EQ(a.size(), n.size());
        int geaendert = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != n[i]) {
                // The single changed line holds the old name and now the new one.
                EXPECT_EQ(a[i], altName);
                EXPECT_EQ(n[i], "Umbenannt");
                ++geaendert;
            }
        EXPECT_EQ(geaendert, 1);
    }
}

TEST(VereinsauswahlGui, SquadModeOpensTheSquadEditorOnTheWorkingClub) {
    Demo d;
    ASSERT_TRUE(App().LadenOk);
    CVereinsauswahlDlg dlg(1, nullptr);
    dlg.show();
    ASSERT_GT(dlg.VereinsListe()->count(), 0);
    const CVerein* verein = dlg.Auswahl().Vereine()[0].get();
    QString geoeffnet;
    // With no context object, this zero timer fires inside the editor's modal loop; it records the
    // class name of the dialog that opened and cancels it.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        geoeffnet = editor->metaObject()->className();
        editor->findChild<QPushButton*>(kCancelButton)->click();
    });
    dlg.findChild<QPushButton*>("Editieren")->click();
    EXPECT_EQ(geoeffnet, "v3::CSpielerEditorDlg");
    // Cancelled, so the same club object stays in the working list.
    EXPECT_EQ(dlg.Auswahl().Vereine()[0].get(), verein);  // cancelled: the working club stays
    dlg.findChild<QPushButton*>(kCancelButton)->click();
}

TEST(VereinsauswahlGui, ReturnOrDoubleClickInTheClubListOpensTheEditorOnce) {
    Demo d;
    ASSERT_TRUE(App().LadenOk);
    const auto vorher = d.Dateien();
    for (int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        CVereinsauswahlDlg dlg(modus, nullptr);
        dlg.show();
        ASSERT_GT(dlg.VereinsListe()->count(), 2);
        dlg.VereinsListe()->setCurrentRow(1);
        std::vector<const CVerein*> geoeffnet;
        // In mode 0 the editor is counted and rejected at once; in mode 1 the squad editor hook
        // records its club and reports false.
        dlg.vorEditor = [&](CVereinsEditorDlg& ed) {
            geoeffnet.push_back(nullptr);
            QTimer::singleShot(0, &ed, [&ed] { ed.reject(); });
        };
        dlg.kaderEditor = [&](CVereinsauswahl&, int, CVerein& verein, QWidget*) {
            geoeffnet.push_back(&verein);
            return false;
        };
        dlg.VereinsListe()->setFocus();
        QTest::keyClick(dlg.VereinsListe(), Qt::Key_Return);
        // Lets queued events run, so a second opening would be counted before the check.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        EXPECT_EQ(geoeffnet.size(), 1u);
        // A double-click on a club opens it, once as well.
        QListWidget* liste = dlg.VereinsListe();
        const QPoint mitte = liste->visualItemRect(liste->item(2)).center();
        // The first click selects item 2, so the double-click opens that club.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        EXPECT_EQ(geoeffnet.size(), 2u);
        if (modus == 1 && geoeffnet.size() == 2u) {
            EXPECT_EQ(geoeffnet[1], dlg.Auswahl().Vereine()[2].get());
        }
        // The sort headers are reached by keyboard too: the space key on
        // "Name" sorts by name.
        auto* kopf = dlg.findChild<QPushButton*>("KopfName");
        EXPECT_TRUE(kopf->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(kopf, Qt::Key_Space);
        const auto& liste2 = dlg.Auswahl().Vereine();
        // Names are compared as unsigned bytes, so Windows-1252 letters above 127 sort after
        // ASCII: "Ä" (0xC4) comes after "Z".
        EXPECT_TRUE(std::is_sorted(liste2.begin(), liste2.end(),
                                   [](const auto& a, const auto& b) {
                                       const std::string &x = a->Name(), &y = b->Name();
                                       return std::lexicographical_compare(
                                           x.begin(), x.end(), y.begin(), y.end(),
                                           [](char p, char q) { return uint8_t(p) < uint8_t(q); });
                                   }));
        dlg.findChild<QPushButton*>(kCancelButton)->click();
    }
    // Every editor was cancelled: the save writes the data set as it was.
    ASSERT_TRUE(d.doc->SpeichernV3Localized());
    // Every editor was cancelled, so the saved files match the snapshot.
    EXPECT_TRUE(d.Dateien() == vorher);
}

// The pictures of the manual page: written only when V3_HANDBUCH_BILDER names
// a folder (scripts/handbuch-vereine.sh).
TEST(VereinsauswahlGui, HandbuchBilder) {
    const QString ziel = qEnvironmentVariable("V3_HANDBUCH_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "V3_HANDBUCH_BILDER not set";
    Demo d;
    ASSERT_TRUE(App().LadenOk);
    CQtPictureDecoder decoder;
    CPictureCache cache(decoder);
    App().pictures = &cache;
    auto speichere = [&](QWidget& w, const char* name) {
        w.show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(ziel + "/" + name)) << name;
    };
    CVereinsauswahlDlg dlg(0, nullptr);
    speichere(dlg, "vereinsauswahl.png");
    dlg.vorEditor = [&](CVereinsEditorDlg& ed) {
        // Captures each of the six tabs in turn, then rejects the editor.
        QTimer::singleShot(0, &ed, [&] {
            const char* namen[6] = {"verein_verein.png", "verein_allgemein.png", "verein_trikots.png",
                                    "verein_wappen.png", "verein_landkarte.png", "verein_vorsitzender.png"};
            for (int i = 0; i < 6; ++i) {
                ed.Tabs()->setCurrentIndex(i);
                speichere(ed, namen[i]);
            }
            ed.reject();
        });
    };
    dlg.findChild<QPushButton*>("Editieren")->click();
    dlg.reject();
    // The amateur dialog's title uses the current country, which is set to 0 here.
    App().AktuellesLand = 0;
    CVereinsNameAendernDlg amateure(0, nullptr);
    speichere(amateure, "amateurvereine.png");
    App().pictures = nullptr;
}

#endif

}  // namespace
}  // namespace v3
