// The club area's pages and dialogs, headless: painting on the crest grid and
// committing, a stadium changed through its dialog and saved, and the
// national teams' kits changed, saved and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>

#include "TestUtil.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/verein/LandkarteSeite.h"
#include "editors/verein/NationalteamTrikotDlg.h"
#include "editors/verein/StadionEditorDlg.h"
#include "editors/verein/Trikotseiten.h"
#include "editors/verein/VereinsEditorDlg.h"
#include "editors/verein/WappenSeite.h"
#include "dataset/DefaultWappen.h"
#include "editors/verein/rules/Vereinsauswahl.h"
#include "ui/WidgetText.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Verein.h"
#include "platform/Text1252.h"
#include "shell/PictureCache.h"
#include "ui/PictureLoader.h"
#include "ui/QtUserInterface.h"
#include "ui/PropertySheetBM.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"
#endif

namespace v3 {
namespace {

namespace fs = std::filesystem;

// Builds the event at a widget-local position and delivers it with QApplication::sendEvent, so the
// widget has handled it before this returns and no event loop has to run. `knopf` is the button
// that changed and `gehalten` the buttons held afterwards: a release holds none, and a drag move
// changes none but holds the left button.
void Maus(QWidget* w, QEvent::Type typ, QPoint pos, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
    QMouseEvent e(typ, QPointF(pos), w->mapToGlobal(QPointF(pos)), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The middle of grid cell (x, y) of a widget with cells of `zelle` pixels.
QPoint Zelle(int x, int y, int zelle) { return {x * zelle + zelle / 2, y * zelle + zelle / 2}; }

// Splits at each CRLF and keeps only text that a CRLF ends, so a last piece without one is
// dropped: "a\r\nb\r\nc" gives {"a", "b"}, and an empty string gives no lines.
std::vector<std::string> Zeilen(const std::string& bytes) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(bytes.substr(a, e - a));
    return z;
}

// Palette clicks choose the two colours, strokes on the grid paint with them, the commit writes
// exactly those pixels into the BMP, and undo steps back through the editor's history.
TEST(VereinGui, PaintingOnTheCrestGridAndCommitting) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    v3test::TempDir dir;
    BmpImage bild = BmpImage::Blank(32, 32, 8);
    bild.palette.resize(256);
    // All 256 entries are filled, each with a different red and blue mix, so the written file
    // carries a full 256-colour table and its pixel data starts at 1078 = 14 + 40 + 256 × 4 bytes.
    for (int i = 0; i < 256; ++i) bild.palette[size_t(i)] = BmpColour{uint8_t(i), 0, uint8_t(255 - i)};
    const std::string vorher = WriteBmp(bild);
    v3test::WriteBytes(dir.path() / "crest.bmp", vorher);

    CVereinsEditorWappen seite;
    seite.Datei(dir.path() / "crest.bmp");
    seite.LoadIconToMemory();
    seite.show();
    QWidget* palette = seite.findChild<CWappenPalette*>();
    QWidget* raster = seite.Raster();
    auto* undo = seite.findChild<QPushButton*>("Rueckgaengig");
    // Stops here if any of the three widgets is missing, since every step below uses them.
    ASSERT_TRUE(palette && raster && undo);
    // Nothing has been painted yet, so there is nothing to undo.
    EXPECT_FALSE(undo->isEnabled());

    // Colour 21 (row 1, column 5) on the left button, 7 on the right.
    Maus(palette, QEvent::MouseButtonPress, Zelle(5, 1, CWappenPalette::kZelle), Qt::LeftButton, Qt::LeftButton);
    // The right button sets the second colour without changing the one the left button chose.
    Maus(palette, QEvent::MouseButtonPress, Zelle(7, 0, CWappenPalette::kZelle), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(seite.Editor().Vordergrund(), 21);
    EXPECT_EQ(seite.Editor().Hintergrund(), 7);
    // A left stroke from (2, 3) dragged to (4, 3), a right click at (10, 30).
    const int z = CWappenRaster::kZelle;
    // Press, two moves with the left button held, then release: one stroke over cells (2,3), (3,3)
    // and (4,3).
    Maus(raster, QEvent::MouseButtonPress, Zelle(2, 3, z), Qt::LeftButton, Qt::LeftButton);
    Maus(raster, QEvent::MouseMove, Zelle(3, 3, z), Qt::NoButton, Qt::LeftButton);
    Maus(raster, QEvent::MouseMove, Zelle(4, 3, z), Qt::NoButton, Qt::LeftButton);
    Maus(raster, QEvent::MouseButtonRelease, Zelle(4, 3, z), Qt::LeftButton, Qt::NoButton);
    Maus(raster, QEvent::MouseMove, Zelle(8, 3, z), Qt::NoButton, Qt::NoButton);  // no button: no paint
    Maus(raster, QEvent::MouseButtonPress, Zelle(10, 30, z), Qt::RightButton, Qt::RightButton);
    Maus(raster, QEvent::MouseButtonRelease, Zelle(10, 30, z), Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(undo->isEnabled());
    // The whole drag counts as one undo step and the right click as another, which makes two.
    EXPECT_EQ(seite.Editor().UndoStufen(), 2u);

    // Only the commit writes to the file; before it the file still holds `vorher`.
    ASSERT_TRUE(seite.CommitIconChanges());
    std::string erwartet = vorher;
    // BMP rows are stored bottom-up, so grid row y is file row 31 - y, and each row is 32 bytes at
    // 8 bits per pixel with no padding. Cell (3,3) lands at 1078 + 28 × 32 + 3 = 1977.
    for (int x : {2, 3, 4}) erwartet[1078 + (31 - 3) * 32 + size_t(x)] = char(21);
    // The right click at (10,30) falls in file row 1: 1078 + 32 + 10 = 1120, holding background
    // colour 7.
    erwartet[1078 + (31 - 30) * 32 + 10] = char(7);
    EXPECT_EQ(v3test::ReadBytes(dir.path() / "crest.bmp"), erwartet);

    // Undo takes back the right click; the grid shows the state before it.
    undo->click();
    // The blank picture's pixel comes back, while the earlier stroke stays painted.
    EXPECT_EQ(seite.Editor().Pixel(10, 30), 0);
    EXPECT_EQ(seite.Editor().Pixel(3, 3), 21);
}

// A click is taken only where the mask marks the country and only with the left button; a JPG that
// does not decode makes the page fall back to its built-in picture and oval.
TEST(VereinGui, MapPageTakesClicksInsideTheCountryAndFallsBackWhenThePictureIsDamaged) {
    ScopedAppState state;
    v3test::TempDir dir;
    state->installDir = dir.path();
    fs::create_directories(dir.path() / "SUPPORT.GFX");
    // The country: the left half of a 448 x 100 mask.
    BmpImage maske = BmpImage::Blank(448, 100, 1);
    // Index 0 (white) marks the country, so the left half, x < 224, is the area that takes clicks.
    maske.palette = {BmpColour{255, 255, 255}, BmpColour{0, 0, 0}};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 448; ++x) maske.At(x, y) = x < 224 ? 0 : 1;
    v3test::WriteBytes(dir.path() / "SUPPORT.GFX" / "k_ger.bmp", WriteBmp(maske));
    QImage bild(448, 100, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    // The map picture has the same 448 × 100 size as the mask beside it.
    ASSERT_TRUE(bild.save(QString::fromStdString((dir.path() / "SUPPORT.GFX" / "k_ger.jpg").string()), "JPG"));

    CVereinsEditorLandkarte seite;
    // The club starts at (10, 10); an XKoord still at 10 later shows that a click was refused.
    seite.Init(0, 0, -1, "FC Test", 1, 10, 10);
    seite.show();
    // Both files decoded, so the page uses them rather than its built-in picture.
    EXPECT_FALSE(seite.Karte().EingebautesBild());
    EXPECT_EQ(seite.Bild()->size(), QSize(448, 100));
    Maus(seite.Bild(), QEvent::MouseButtonPress, QPoint(300, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(seite.XKoord(), 10);  // outside the country
    Maus(seite.Bild(), QEvent::MouseButtonPress, QPoint(100, 60), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(seite.XKoord(), 10);  // the right button places nothing
    Maus(seite.Bild(), QEvent::MouseButtonPress, QPoint(100, 60), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(seite.XKoord(), 100);
    EXPECT_EQ(seite.YKoord(), 60);

    // A picture that does not decode: the built-in map and mask.
    v3test::WriteBytes(dir.path() / "SUPPORT.GFX" / "k_ger.jpg", "not a picture");
    seite.Init(0, 0, -1, "FC Test", 1, 10, 10);
    EXPECT_TRUE(seite.Karte().EingebautesBild());
    // The picture now has the built-in size instead of the 448 × 100 of the files.
    EXPECT_EQ(seite.Bild()->size(), QSize(kKarteBreite, kKarteHoehe));
    Maus(seite.Bild(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(seite.XKoord(), 10);  // outside the built-in oval
    Maus(seite.Bild(), QEvent::MouseButtonPress, QPoint(kKarteBreite / 2, kKarteHoehe / 2), Qt::LeftButton,
         Qt::LeftButton);
    EXPECT_EQ(seite.XKoord(), kKarteBreite / 2);
}

#ifdef V3_HAVE_DEMO

// The demo copy is set as the install folder before the document is created, and OnNewDocument
// then loads it; tests check App().LadenOk before using the data.
struct DemoDoc {
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    std::unique_ptr<CEDITORDoc> doc;
    DemoDoc() {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        doc = std::make_unique<CEDITORDoc>();
        doc->OnNewDocument();
    }
    // Maps each regular file under DATA.V3, keyed by its path relative to the demo folder with
    // forward slashes, to its bytes; snapshots taken before and after a save are compared.
    std::map<std::string, std::string> Dateien() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(demo.path() / "DATA.V3"))
            if (e.is_regular_file()) files[fs::relative(e.path(), demo.path()).generic_string()] = v3test::ReadBytes(e.path());
        return files;
    }
};

TEST(VereinGui, StadiumChangedThroughItsDialogChangesOnlyItsLines) {
    DemoDoc d;
    ASSERT_TRUE(App().LadenOk);
    // The third club of the first country, whose stadium gets edited.
    CVerein& verein = *Daten().AlleLaender[0]->VereinsListe()[2];
    CStadion& stadion = *verein.Stadion();
    // Snapshot of every data file before the edit, compared after saving.
    const auto vorher = d.Dateien();
    const int32_t steh = stadion.Stehplaetze(1);
    const int32_t flutlicht = stadion.Flutlicht();
    const std::string name = stadion.Name();

    {
        App().AktuellesLand = 0;
        CStadionEditorDlg dlg(stadion, nullptr);
        dlg.show();
        auto* feld = dlg.findChild<QLineEdit*>("Platz1_2");
        ASSERT_TRUE(feld);
        // The field names follow the pattern Platz<stand>_<kind>, as the checks here show: _2 is
        // standing places (Stehplaetze), _1 seats (Sitzplaetze), _0 boxes (Logen).
        EXPECT_EQ(feld->text(), QString::number(steh));
        feld->setText(QString::number(steh + 1234));
        // Toggles floodlight, which the check after the dialog expects to be flipped.
        dlg.findChild<QCheckBox*>("Flutlicht")->click();
        // The up-down beside stand 3's boxes moves them by ten, from the
        // value typed into the field.
        auto* logen = dlg.findChild<QLineEdit*>("Platz3_0");
        auto* hoch = dlg.findChild<CUpDown*>("UpDown3_0");
        ASSERT_TRUE(logen && hoch);
        logen->setText(QString::number(stadion.Logen(3) + 100));
        // The step starts from the text in the field, not from the stored value: with Logen(3) at
        // 50, typing 150 and stepping up gives 160.
        hoch->Schritt(true);
        EXPECT_EQ(logen->text(), QString::number(stadion.Logen(3) + 110));
        // A text that is not a number: the message, the old value, the dialog stays.
        auto* sitz = dlg.findChild<QLineEdit*>("Platz0_1");
        sitz->setText("12x");
        // "12x" in the seats of stand 0 makes OK refuse: the dialog is not accepted, a message is
        // shown and the field goes back to the stored value.
        dlg.findChild<QPushButton*>(kOkButton)->click();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        ASSERT_FALSE(d.ui.messages.empty());
        EXPECT_EQ(d.ui.messages.back().text, "Bitte einen gültigen Wert eintragen!\n");
        EXPECT_EQ(sitz->text(), QString::number(stadion.Sitzplaetze(0)));
        // With every field valid again, the second OK is accepted.
        dlg.findChild<QPushButton*>(kOkButton)->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        // The accepted values are copied into the club's stadium here, and the checks below read
        // them from there.
        stadion.CopyDataFrom(dlg.Stadion());
    }
    EXPECT_EQ(stadion.Stehplaetze(1), steh + 1234);
    // Floodlight has flipped: any nonzero value becomes 0, and 0 becomes 1.
    EXPECT_EQ(stadion.Flutlicht(), flutlicht ? 0 : 1);
    ASSERT_TRUE(d.doc->SpeichernV3Localized());

    const auto nachher = d.Dateien();
    // The save neither adds nor removes a file.
    ASSERT_EQ(nachher.size(), vorher.size());
    int geaenderteDateien = 0;
    for (const auto& [datei, alt] : vorher) {
        const std::string& neu = nachher.at(datei);
        if (neu == alt) continue;
        ++geaenderteDateien;
        // A changed file must keep its line count, so that lines can be compared one to one.
        const auto a = Zeilen(alt), n = Zeilen(neu);
        ASSERT_EQ(a.size(), n.size()) << datei;
        // Every changed line lies inside the club's "STADION" section.
        size_t anfang = 0, ende = 0;
        // The "%SECT%STADION" line followed by the stadium's name marks this club's stadium
        // section, and `ende` moves on to its closing marker. If no such section is found, `ende`
        // stays 0 and the ASSERT_GT below fails.
        for (size_t i = 0; i + 1 < n.size(); ++i)
            if (n[i] == "%SECT%STADION" && n[i + 1] == name) {
                anfang = ende = i;
                while (ende < n.size() && n[ende] != "%ENDSECT%STADION") ++ende;
                break;
            }
        ASSERT_GT(ende, anfang) << datei;
        int geaendert = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != n[i]) {
                ++geaendert;
                // Changed lines must lie strictly between the two markers; the printed line number
                // counts from 1.
                EXPECT_TRUE(i > anfang && i < ende) << datei << " line " << i + 1 << ": " << n[i];
            }
        // Exactly one line for each of the three values changed in the dialog.
        EXPECT_EQ(geaendert, 3);  // standing places of stand 1, floodlight, boxes of stand 3
    }
    // All changes fall in a single data file.
    EXPECT_EQ(geaenderteDateien, 1);
}

// This test uses the real Qt interface, whose message boxes are modal and block, so a timer has to
// answer them from inside their event loop.
TEST(VereinGui, StadiumTakesTheValueTypedAfterARefusedOne) {
    ScopedAppState state;
    CQtUserInterface ui;
    state->SetUserInterface(&ui);
    // Every message box is answered as soon as it is up.
    std::vector<QString> meldungen;
    QTimer antwort;
    antwort.setInterval(20);
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        // Every 20 ms the timer checks whether a message box is the active modal widget; if so it
        // records the box's text and clicks its default button.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldungen.push_back(box->text());
            box->defaultButton()->click();
        }
    });
    antwort.start();
    CStadion stadion;
    stadion.Stehplaetze(0, 1000);
    CStadionEditorDlg dlg(stadion, nullptr);
    dlg.show();
    dlg.activateWindow();
    // Waits until the dialog is active, so the clicks and keys below reach the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* steh = dlg.findChild<QLineEdit*>("Platz0_2");
    auto* gesamt = dlg.findChild<QLabel*>("Uebersicht5");
    // The most standing places stand 0 can hold, taken from a separate editor on the same stadium
    // so the value does not depend on the dialog.
    const int32_t hoechstens = CStadionEditor(stadion, false).tribuenen[0].Hoechstens(Platzart::Steh);
    // Selecting all first makes the typed text replace the old one; the 100 ms wait gives the 20
    // ms timer time to answer any box the key brought up.
    auto tippe = [&](const char* text, Qt::Key taste) {
        QTest::mouseClick(steh, Qt::LeftButton);
        steh->selectAll();
        QTest::keyClicks(steh, text);
        QTest::keyClick(steh, taste);
        QTest::qWait(100);
    };
    tippe("12x", Qt::Key_Return);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Bitte einen gültigen Wert eintragen!\n");
    // The refused text is replaced by the stored 1000.
    EXPECT_EQ(steh->text(), "1000");
    // The next value is taken when the field is left: lowered to the most that
    // fits and counted in the overview.
    tippe("99999", Qt::Key_Tab);
    // Leaving the field with a value above the maximum brings no second message; the value is
    // lowered instead.
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(steh->text(), QString::number(hoechstens));
    EXPECT_EQ(dlg.Editor().tribuenen[0].Platz(Platzart::Steh), hoechstens);
    const auto u = dlg.Editor().Uebersicht();
    // The overview label shows the editor's new total.
    EXPECT_EQ(gesamt->text(), QString::number(u.gesamt));
    dlg.findChild<QPushButton*>(kOkButton)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The accepted stadium carries the lowered value.
    EXPECT_EQ(dlg.Stadion().Stehplaetze(0), hoechstens);
}

// One editor saves its club to a file, a second editor on another club reads that file, and its
// title then names the club it read.
TEST(VereinGui, ClubReadFromAFileNamesItselfInTheTitle) {
    DemoDoc d;
    ASSERT_TRUE(App().LadenOk);
    App().AktuellesLand = 0;
    const auto vorher = d.Dateien();
    auto& vereine = Daten().AlleLaender[0]->VereinsListe();
    // A default crest is written at the path both editors use as their working crest.
    const fs::path wappen = HostPath(WappenOrdner() + WappenPrefix(false) + ".BMP");
    v3test::WriteBytes(wappen, DefaultWappen());
    const fs::path ven = d.demo.path() / "klub.ven";
    {
        CVereinsEditorDlg a(*vereine[0], vereine, 0, 0, 0, wappen, nullptr);
        // The file dialog is replaced with a fixed path, used for both saving and reading; the
        // flag is ignored.
        a.dateiWahl = [&](bool) { return QString::fromStdString(ven.string()); };
        a.findChild<QPushButton*>("VereinSpeichern")->click();
        ASSERT_TRUE(fs::exists(ven));
    }
    CVereinsEditorDlg b(*vereine[1], vereine, 0, 0, 0, wappen, nullptr);
    // Before reading, the title names the club being edited.
    EXPECT_EQ(b.windowTitle(), "Vereinseditor - " + Qt8(vereine[1]->Name()));
    b.dateiWahl = [&](bool) { return QString::fromStdString(ven.string()); };
    b.findChild<QPushButton*>("VereinEinlesen")->click();
    // The editor's copy now carries the name of the club that was read.
    EXPECT_EQ(b.Editor().Kopie().Name(), vereine[0]->Name());
    EXPECT_EQ(b.windowTitle(), "Vereinseditor - " + Qt8(vereine[0]->Name()));
    // Rejected: nothing read into the copy reaches the data set.
    b.reject();
    // Cancelled: the save (without the editor's crest file, which the club
    // selection removes) writes the data set as it was.
    fs::remove(wappen);
    fs::remove(ven);
    // Also removes the crest file that goes with the club file.
    fs::remove(VereinsdateiWappen(ven));
    ASSERT_TRUE(d.doc->SpeichernV3Localized());
    // The data set is byte-for-byte the same as before.
    EXPECT_TRUE(d.Dateien() == vorher);
}

TEST(VereinGui, StandConditionIsReachedByKeyboard) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    CStadion stadion;
    // Stand 2 starts at condition 4.
    stadion.Zustand(2, 4);
    CStadionEditorDlg dlg(stadion, nullptr);
    dlg.show();
    auto* zustand = dlg.findChild<CUpDown*>("Zustand2");
    ASSERT_TRUE(zustand);
    // The up-down takes tab focus, so it can be reached by keyboard.
    EXPECT_TRUE(zustand->focusPolicy() & Qt::TabFocus);
    // Up moves towards "neu" by lowering the value: 4 becomes 3, shown as "unmodern".
    QTest::keyClick(zustand, Qt::Key_Up);  // towards "neu"
    EXPECT_EQ(dlg.findChild<QLabel*>("ZustandText2")->text(), "unmodern");
    QTest::keyClick(zustand, Qt::Key_Down);
    // Two steps down go from 3 through 4 to 5, the value checked after OK.
    QTest::keyClick(zustand, Qt::Key_Down);
    dlg.findChild<QPushButton*>(kOkButton)->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Stadion().Zustand(2), 5);
}

TEST(VereinGui, NationalKitsAreSavedAndReadBack) {
    DemoDoc d;
    ASSERT_TRUE(App().LadenOk);
    const TRIKOTSATZ neu{9, 11, 2, 1, 10, 1};  // Lila with orange stripes, black shorts, yellow hoops
    std::array<TRIKOTSATZ, 2> sollen;
    {
        CNationalteamTrikotDlg dlg(nullptr);
        dlg.show();
        ASSERT_EQ(dlg.Liste()->count(), int(Daten().NationenListe.size()));
        dlg.Liste()->setCurrentRow(4);
        // Expected after reading back: set 0 is the new one and set 1 stays as nation 4 had it.
        sollen = {neu, Daten().NationenListe[4]->Kit(1)};
        // The return key in the list edits the nation, once.
        int geoeffnet = 0;
        QTimer treiber;
        treiber.setInterval(5);
        // Every 5 ms, once a kit dialog is modal and visible, the timer fills in the fields and
        // presses OK the first time; any later opening is rejected and counted, so a count above 1
        // shows a second opening.
        QObject::connect(&treiber, &QTimer::timeout, [&] {
            auto* kit = qobject_cast<CTrikotAuswahlDlg*>(QApplication::activeModalWidget());
            if (!kit || !kit->isVisible()) return;
            if (++geoeffnet > 1) return kit->reject();
            kit->findChild<QComboBox*>("Trikotfarbe1")->setCurrentIndex(neu.TrikotFarbe);
            kit->findChild<QRadioButton*>("Streifen1")->click();
            // Choosing stripes enables the second shirt colour.
            EXPECT_TRUE(kit->findChild<QComboBox*>("Trikotfarbe2")->isEnabled());
            kit->findChild<QComboBox*>("Trikotfarbe2")->setCurrentIndex(neu.StreifenFarbe);
            kit->findChild<QComboBox*>("Hosenfarbe")->setCurrentIndex(neu.HosenFarbe);
            kit->findChild<QComboBox*>("Stutzenfarbe")->setCurrentIndex(neu.StutzenFarbe);
            kit->findChild<QCheckBox*>("Ringelsocken")->setChecked(true);
            // The preview already shows the whole set before OK.
            EXPECT_EQ(kit->Felder()->Vorschau()->Satz(), neu);
            kit->findChild<QPushButton*>(kOkButton)->click();
        });
        treiber.start();
        dlg.Liste()->setFocus();
        QTest::keyClick(dlg.Liste(), Qt::Key_Return);
        // Lets any queued events run, so a second opening of the kit dialog would happen before
        // the count is checked.
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        treiber.stop();
        EXPECT_EQ(geoeffnet, 1);
        EXPECT_TRUE(dlg.isVisible());
        // After the edit the selection moves from row 4 to the next row.
        EXPECT_EQ(dlg.Liste()->currentRow(), 5);
        dlg.findChild<QPushButton*>(kOkButton)->click();
    }
    EXPECT_EQ(Daten().NationenListe[4]->Kit(0), neu);
    ASSERT_TRUE(d.doc->SpeichernV3Localized());
    // The data is dropped and read again from the saved files, so the checks read what was
    // written.
    d.doc->SpeicherLoeschen();
    ASSERT_TRUE(d.doc->LadenV3Localized());
    EXPECT_EQ(Daten().NationenListe[4]->Kit(0), sollen[0]);
    EXPECT_EQ(Daten().NationenListe[4]->Kit(1), sollen[1]);
}

TEST(VereinGui, KitRuleShowsTheSetItNamesAndKeepsTheDialogOpen) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    const TRIKOTSATZ weiss{0, 0, 0, 0, 0, 0};
    // Home set white, away set with shirt colour 3.
    CTrikotAuswahlDlg dlg({weiss, TRIKOTSATZ{3, 0, 0, 0, 0, 0}}, "Test", nullptr);
    dlg.show();
    // The second shirt colour is disabled for this set.
    EXPECT_FALSE(dlg.findChild<QComboBox*>("Trikotfarbe2")->isEnabled());
    // Switching to the away set shows its shirt colour, 3.
    dlg.findChild<QRadioButton*>("Auswaertstrikot")->click();
    EXPECT_EQ(dlg.findChild<QComboBox*>("Trikotfarbe1")->currentIndex(), 3);
    // Away is now white like home, which breaks the rule that the two sets need different shirts.
    dlg.findChild<QComboBox*>("Trikotfarbe1")->setCurrentIndex(0);  // white like the home set
    dlg.findChild<QPushButton*>(kOkButton)->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Bitte unterschiedliche Farben für die Trikots beider Sätze eintragen!");
    // After the refusal the dialog shows set 0, the set the rule names.
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("Heimtrikot")->isChecked());  // rule 1 names set 0
    // Home becomes 1 while away keeps the 0 set above, so OK is accepted with home 1 and away 0.
    dlg.findChild<QComboBox*>("Trikotfarbe1")->setCurrentIndex(1);
    dlg.findChild<QPushButton*>(kOkButton)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Saetze()[0].TrikotFarbe, 1);
    EXPECT_EQ(dlg.Saetze()[1].TrikotFarbe, 0);

    // Values beyond the named colours and patterns (the files can hold up to
    // 15) show no entry and come back as stored.
    const TRIKOTSATZ fremd{14, 2, 15, 12, 1, 1};
    CTrikotAuswahlDlg unberuehrt({fremd, weiss}, "Test", nullptr);
    unberuehrt.show();
    // Shirt colour 14 has no entry, so the combo box shows none.
    EXPECT_EQ(unberuehrt.findChild<QComboBox*>("Trikotfarbe1")->currentIndex(), -1);
    unberuehrt.findChild<QRadioButton*>("Auswaertstrikot")->click();
    // Switching away and back must not write the shown empty entries over the stored values.
    unberuehrt.findChild<QRadioButton*>("Heimtrikot")->click();
    unberuehrt.findChild<QPushButton*>(kOkButton)->click();
    ASSERT_EQ(unberuehrt.result(), QDialog::Accepted);
    EXPECT_EQ(unberuehrt.Saetze()[0], fremd);
    EXPECT_EQ(unberuehrt.Saetze()[1], weiss);
}

// A club editor on a club of its own, without a data set.
struct KleinerEditor {
    v3test::TempDir dir;
    CVerein verein{1};
    Liste<CVerein> vereine;
    std::unique_ptr<CVereinsEditorDlg> dlg;
    KleinerEditor() {
        verein.Name("Kickers");
        // The working crest file lies in the editor's own temporary folder.
        dlg = std::make_unique<CVereinsEditorDlg>(verein, vereine, 0, 0, 0, dir.path() / "Temp.BMP", nullptr);
        dlg->show();
    }
    // A click on tab i, as the user changes the page.
    void KlickeTab(int i) {
        // Clicks the centre of tab i on the tab bar so the change goes through the same path as a
        // user's click, not through setCurrentIndex.
        QTabBar* bar = dlg->Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    }
};

// A refused page change shows its message over the page that refused.
TEST(VereinGui, RefusedPageChangeShowsItsMessageOverThePageLeft) {
    ScopedAppState state;
    struct SeitenUI : ScriptedUserInterface {
        std::function<int()> seite;
        std::vector<int> seiten;
        MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                             MsgIcon icon) override {
            // Records the current tab at the moment each box is shown, that is, the page the box
            // appears over.
            seiten.push_back(seite());
            return ScriptedUserInterface::MessageBox(text, caption, buttons, icon);
        }
    } ui;
    state->SetUserInterface(&ui);
    KleinerEditor k;
    CVereinsEditorDlg& dlg = *k.dlg;
    ui.seite = [&] { return dlg.Tabs()->currentIndex(); };
    auto klickeTab = [&](int i) { k.KlickeTab(i); };
    // "X" is refused when page kVerein is left: one message over that page, and the tab stays.
    dlg.SeiteVereinW()->name->setText("X");
    klickeTab(CVereinsEditor::kAllgemein);
    ASSERT_EQ(ui.seiten.size(), 1u);
    EXPECT_EQ(ui.seiten[0], CVereinsEditor::kVerein);
    EXPECT_EQ(dlg.Tabs()->currentIndex(), CVereinsEditor::kVerein);
    // With a valid name back, the next page change goes through.
    dlg.SeiteVereinW()->name->setText("Kickers");
    klickeTab(CVereinsEditor::kTrikots);
    ASSERT_EQ(dlg.Tabs()->currentIndex(), CVereinsEditor::kTrikots);
    // Both kit sets alike: the kit rule refuses, over the kit page.
    auto* felder = dlg.SeiteTrikots()->Felder();
    // Two identical kit sets, which the kit rule refuses when the page is left.
    felder->InitWerte({TRIKOTSATZ{0, 0, 0, 0, 0, 0}, TRIKOTSATZ{0, 0, 0, 0, 0, 0}});
    klickeTab(CVereinsEditor::kWappen);
    ASSERT_EQ(ui.seiten.size(), 2u);
    EXPECT_EQ(ui.seiten[1], CVereinsEditor::kTrikots);
    EXPECT_EQ(dlg.Tabs()->currentIndex(), CVereinsEditor::kTrikots);
    dlg.reject();
}

// U+0100 has no place in Windows-1252, so the name field refuses it.
TEST(VereinGui, ACharacterThatCannotBeHeldIsRefusedOnceWhenTheFieldIsLeft) {
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    KleinerEditor k;
    CVereinsEditorDlg& dlg = *k.dlg;
    QLineEdit* name = dlg.SeiteVereinW()->name;
    name->setText(QString::fromUtf8("Kick\u0100ers"));
    // Emitting editingFinished stands for leaving the field.
    emit name->editingFinished();  // the field is left
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, RefusedCharacterMessage("\u0100"));
    EXPECT_EQ(ui.messages[0].caption, "Fehler!");
    // Only the refused character is removed; the rest of the name stays.
    EXPECT_EQ(name->text(), "Kickers");
    // The page change that follows takes the name without another box.
    k.KlickeTab(CVereinsEditor::kAllgemein);
    // The name is already valid, so the tab change shows no second message.
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(dlg.Tabs()->currentIndex(), CVereinsEditor::kAllgemein);
    dlg.reject();
}

// The pictures of the manual page: written only when V3_HANDBUCH_BILDER names
// a folder (scripts/handbuch-verein.sh), from the pages on the demo as the
// club editor shows them.
TEST(VereinGui, HandbuchBilder) {
    const QString ziel = qEnvironmentVariable("V3_HANDBUCH_BILDER");
    // Skipped unless the variable names a target folder.
    if (ziel.isEmpty()) GTEST_SKIP() << "V3_HANDBUCH_BILDER not set";
    DemoDoc d;
    ASSERT_TRUE(App().LadenOk);
    CQtPictureDecoder decoder;
    CPictureCache cache(decoder);
    // The cache is a local variable, so the pointer is cleared again at the end of the test.
    App().pictures = &cache;
    App().AktuellesLand = 0;
    CVerein& verein = *Daten().AlleLaender[0]->VereinsListe()[0];
    auto speichere = [&](QWidget& w, const char* name) {
        w.show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        // grab() renders the widget, and the file extension selects PNG.
        EXPECT_TRUE(w.grab().save(ziel + "/" + name)) << name;
    };

    CPropertySheetBM sheet("Vereinseditor - " + QString::fromStdString(Cp1252ToUtf8(verein.Name())), nullptr);
    auto* trikots = new CVereinsEditorTrikotsaetze;
    trikots->InitWerte({verein.TrikotSatz(0), verein.TrikotSatz(1)});
    auto* wappen = new CVereinsEditorWappen;
    wappen->Datei(HostPath(WappenDatei(App().DatenVerzeichnis, 0, 1)));
    wappen->LoadIconToMemory();
    auto* karte = new CVereinsEditorLandkarte;
    karte->Init(0, 0, -1, verein.Name(), 1, verein.XKoord(), verein.YKoord());
    sheet.AddPage(trikots);
    sheet.AddPage(wappen);
    sheet.AddPage(karte);
    // Each page is made current before its grab, since the picture shows the current tab.
    sheet.Tabs()->setCurrentWidget(trikots);
    speichere(sheet, "trikotsaetze.png");
    sheet.Tabs()->setCurrentWidget(wappen);
    speichere(sheet, "wappen.png");
    sheet.Tabs()->setCurrentWidget(karte);
    speichere(sheet, "landkarte.png");
    sheet.hide();

    CStadionEditorDlg stadion(*verein.Stadion(), nullptr);
    speichere(stadion, "stadion.png");
    stadion.hide();

    CNationalteamTrikotDlg national(nullptr);
    speichere(national, "nationaltrikots.png");
    // Cleared before the local cache is destroyed.
    App().pictures = nullptr;
}

#endif

}  // namespace
}  // namespace v3
