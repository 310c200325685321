// The shell's Qt side, headless: the main frame's menu and commands, the
// choosers, the exit box, the view's animation, the skinned dialogs, the
// progress window, the help and a second instance.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <climits>
#include <functional>

#include "app/AboutDlg.h"
#include "ui/DialogBM.h"
#include "app/EditorView.h"
#include "app/HelpWindow.h"
#include "ui/LandAuswahlDlg.h"
#include "app/MainFrame.h"
#include "ui/PictureLoader.h"
#include "ui/ProgressBarDlg.h"
#include "ui/PropertySheetBM.h"
#include "ui/QtUserInterface.h"
#include "app/QuitBox.h"
#include "app/SingleInstance.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// Runs `act` on the next modal dialog as soon as it is open.
void OnNextModal(std::function<void(QWidget*)> act) {
    // The timer has no parent and deletes itself via deleteLater; the try counter sits in a
    // shared_ptr so every copy of the lambda counts the same tries.
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
        QWidget* w = QApplication::activeModalWidget();
        // Polling every 5 ms for up to 400 tries gives up after about 2000 ms; if no modal widget
        // has appeared by then, act is never called.
        if (w || ++*tries > 400) {
            timer->stop();
            timer->deleteLater();
            if (w) act(w);
        }
    });
    timer->start();
}

class ShellGui : public ::testing::Test {
protected:
    // The scripted UI and the picture cache are installed before any frame is built, so messages
    // and pictures from construction go to them; the animation is switched on for every test.
    ShellGui() {
        state->SetUserInterface(&ui);
        state->pictures = &cache;
        state->AnimationAktiv = true;
    }
    // A frame without sound card.
    std::unique_ptr<CMainFrame> MakeFrame(bool withSound = false) {
        // The sound library is given a function that answers whether a card is present; with
        // false, creating the frame produces the no-sound-card message.
        auto f = std::make_unique<CMainFrame>(doc, false, std::make_unique<CSoundLib>([withSound] { return withSound; }));
        f->OnCreate();
        return f;
    }
    // A single empty country is enough for the data-set guard to treat a data set as loaded.
    void LoadSomething() { Daten().AlleLaender.push_back(std::make_unique<CLand>()); }

    ScopedAppState state;
    ScriptedUserInterface ui;
    CQtPictureDecoder decoder;
    CPictureCache cache{decoder};
    CEDITORDoc doc;
};

TEST_F(ShellGui, MainFrameMenuAndStart) {
    auto frame = MakeFrame();
    EXPECT_EQ(frame->windowTitle(), "VOLTARO 3 - Dateneditor");
    EXPECT_EQ(frame->size(), QSize(640, 480));
    // No audio output: the message, and the program goes on.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Keine Soundkarte gefunden bzw. Soundkarte belegt!");
    EXPECT_TRUE(App().DarstellungOk);

    QStringList menus;
    for (QAction* a : frame->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Datei", "Bearbeiten", "National", "International", "Besonderes", "?"}));
    EXPECT_EQ(frame->Action("OnSuchen")->text(), "&Suchen\u2026\tStrg+F");
    EXPECT_EQ(frame->Action("OnSuchen")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(frame->Action("OnFileSave")->text(), "&Speichern\tStrg+S");
    EXPECT_EQ(frame->Action("OnFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(frame->Action("OnHelpFinder")->text(), "&Hilfethemen\tF1");
    EXPECT_EQ(frame->Action("OnAppAbout")->text(), "Inf&o über EDITOR...");
    EXPECT_EQ(frame->Action("OnInternationalAuereuropischevereine")->text(), "Außereuropäische Vereine");

    // What works now is enabled; every editor not built yet is greyed.
    for (const auto& c : MenuCommands()) {
        std::string h(c.handler);
        bool shell = h == "OnLadenV3" || h == "OnFileSave" || h == "OnFilePrintSetup" || h == "OnAppExit" ||
                     h == "OnHelpFinder" || h == "OnAppAbout" || h == "OnDateiReinitialisierung" ||
                     h == "OnDateiV2dateneinlesen";
        // Undo and redo have nothing to take yet.
        const bool schritt = h == kRueckgaengig || h == kWiederherstellen;
        EXPECT_EQ(frame->Action(h)->isEnabled(), !schritt && (shell || frame->Runner().IsRegistered(h))) << h;
    }
}

TEST_F(ShellGui, SoundCardPresentSaysNothing) {
    auto frame = MakeFrame(true);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(frame->Sound().Aktiv());
}

// A registered editor runs from its menu entry; the guard stops it without a
// data set; the chooser's cancel still marks the data set for "yes" commands.
TEST_F(ShellGui, CommandsFromTheMenu) {
    auto frame = MakeFrame(true);
    int opened = 0;
    // The handler counts its calls, expects country 4, and returns false to report no change.
    frame->Runner().Register("OnVereinespielerManager", [&](const CommandArgs& a) {
        ++opened;
        EXPECT_EQ(a.land, 4);
        return false;
    });
    // UpdateMenu is called after Register, and the entry is then expected to be enabled.
    frame->UpdateMenu();
    ASSERT_TRUE(frame->Action("OnVereinespielerManager")->isEnabled());

    // With no country loaded, the guard shows its error and the handler is never reached; the
    // changed flag stays false.
    frame->Action("OnVereinespielerManager")->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Es ist kein VOLTARO 3-Datensatz geladen!");
    EXPECT_EQ(ui.messages[0].caption, "Fehler!");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(App().DatenGeaendert);

    LoadSomething();
    OnNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<CLandAuswahlDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->reject();
    });
    frame->Action("OnVereinespielerManager")->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(App().DatenGeaendert);
    EXPECT_TRUE(App().AnimationAktiv);

    // The flag is reset so the next run proves the accepted chooser sets it again, even though the
    // handler returns false.
    App().DatenGeaendert = false;
    OnNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<CLandAuswahlDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        // Choosing row 4 of the 11 lines hands country 4 to the handler and makes it the current
        // country.
        EXPECT_EQ(dlg->List()->count(), 11);
        dlg->List()->setCurrentRow(4);
        dlg->OkButton()->click();
    });
    frame->Action("OnVereinespielerManager")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(App().AktuellesLand, 4);
    EXPECT_TRUE(App().DatenGeaendert);
}

TEST_F(ShellGui, CountryChooserDialogModes) {
    for (int mode : {-1, 10, 11, 12}) {
        CLandAuswahlDlg dlg(mode);
        // The model holds the title, OK text and lines the dialog must display for each mode.
        const ChooserModel& m = dlg.Model();
        EXPECT_EQ(dlg.windowTitle().toStdString(), m.title);
        EXPECT_EQ(dlg.OkButton()->text().toStdString(), m.okText);
        ASSERT_EQ(dlg.List()->count(), int(m.lines.size()));
        // OK without a line: the warning, and the dialog stays open.
        ui.messages.clear();
        dlg.show();
        dlg.OkButton()->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Bitte wählen sie zuerst ein Land aus der Liste.");
        EXPECT_TRUE(dlg.isVisible());
        // Choice stays empty until a line has been accepted.
        EXPECT_FALSE(dlg.Choice());
        // In mode 11, every line the model marks carries an icon, and at least one line is marked.
        if (mode == 11) {
            int marked = 0;
            for (int i = 0; i < dlg.List()->count(); ++i) {
                bool marker = m.lines[size_t(i)].marker;
                marked += marker;
                if (marker) {
                    EXPECT_FALSE(dlg.List()->item(i)->icon().isNull());
                }
            }
            EXPECT_GT(marked, 0);
        }
        dlg.List()->setCurrentRow(dlg.List()->count() - 1);
        dlg.OkButton()->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(*dlg.Choice(), m.lines.back().value);
        // NationNummer holds the chosen value only in mode 11; every other mode leaves it at -1.
        EXPECT_EQ(dlg.NationNummer(), mode == 11 ? m.lines.back().value : -1);
    }
    CLandAuswahlDlg print(12);
    EXPECT_EQ(print.windowTitle(), "Vereine drucken");
    EXPECT_EQ(print.OkButton()->text(), "Weiter");
}

TEST_F(ShellGui, ClubChooserReturnsTheClub) {
    CVerein a(1), b(2), c(3);
    a.Name("Alpha FC");
    b.Name("Beta SV");
    c.Name("Gamma 04");
    std::vector<const CVerein*> clubs{&a, &b, &c};
    // Of the three clubs, only two become lines; each line starts with the club's name followed by
    // a tab.
    CLandAuswahlDlg dlg(9, &clubs, 363, &b, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Bitte Manager auswählen!");
    ASSERT_EQ(dlg.List()->count(), 2);
    EXPECT_TRUE(dlg.List()->item(1)->text().startsWith("Gamma 04\t"));
    dlg.show();
    dlg.OkButton()->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Bitte wählen Sie zuerst einen Manager aus der Liste!");
    dlg.List()->setCurrentRow(1);
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.Verein(), &c);
}

TEST_F(ShellGui, PoolChooser) {
    CLandauswaehlenDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Internationale Spielerpools");
    EXPECT_EQ(dlg.Pool(), 0);
    dlg.SetPool(16);
    EXPECT_EQ(dlg.Pool(), 16);
    auto radios = dlg.findChildren<QRadioButton*>();
    // There are 17 radio buttons, one for each of pools 0 to 16.
    ASSERT_EQ(radios.size(), 17);
    EXPECT_EQ(radios[12]->text(), "Rußland");
    EXPECT_EQ(radios[15]->text(), "Slowakei && Tschechien");  // shown with one "&"
}

// The walks and the screenshots answer the chooser with an offer number; one
// past the end means the last pool, as it means the last line of the country
// chooser.
TEST_F(ShellGui, PoolChooserAnsweredWithAnOfferBeyondTheEndTakesTheLastPool) {
    // The pool is first set to 3, so the result shows the answer set it: offers 17 and INT_MAX are
    // clamped to pool 16, and -3 to pool 0.
    for (auto [offer, pool] : {std::pair{0, 0}, {5, 5}, {16, 16}, {17, 16}, {INT_MAX, 16}, {-3, 0}}) {
        CLandauswaehlenDlg dlg;
        dlg.SetPool(3);
        ASSERT_TRUE(AnswerChooser(&dlg, offer));
        EXPECT_EQ(dlg.Pool(), pool) << "offer " << offer;
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

// The pause between the country chooser and the list of all players lets the
// main window paint what the chooser covered; it is no idle second.
TEST_F(ShellGui, ThePauseAfterTheChooserPaintsAndReturnsAtOnce) {
    auto frame = MakeFrame();
    bool gelaufen = false;
    // The zero-delay timer is queued before Wait; its flag being set shows that Wait processed
    // pending events, and an elapsed time under 500 ms shows it did not sit out the 1000 ms.
    QTimer::singleShot(0, [&] { gelaufen = true; });
    QElapsedTimer uhr;
    uhr.start();
    frame->Wait(1000);
    EXPECT_TRUE(gelaufen);
    EXPECT_LT(uhr.elapsed(), 500);
}

TEST_F(ShellGui, QuitBoxThreeAnswers) {
    // Each case pairs a way of closing the box with the answer Ask must return; closing it by the
    // window counts the same as Abbrechen.
    struct Case {
        std::function<void(CQuitBox&)> press;
        QuitAnswer answer;
    } cases[] = {
        {[](CQuitBox& b) { b.JaButton()->click(); }, QuitAnswer::Save},
        {[](CQuitBox& b) { b.NeinButton()->click(); }, QuitAnswer::Leave},
        {[](CQuitBox& b) { b.AbbrechenButton()->click(); }, QuitAnswer::Stay},
        {[](CQuitBox& b) { b.close(); }, QuitAnswer::Stay},
    };
    for (const auto& c : cases) {
        CQuitBox box;
        EXPECT_EQ(box.windowTitle(), "Voltaro 3 - Editor verlassen");
        // The answer is set up before Ask, which stays open until one of the buttons is pressed.
        OnNextModal([&](QWidget* w) { c.press(*qobject_cast<CQuitBox*>(w)); });
        EXPECT_EQ(box.Ask(), c.answer);
    }
}

TEST_F(ShellGui, ClosingTheFrameAsksAsTheDataSetSays) {
    // Unchanged: the plain question; Cancel keeps the window.
    auto frame = MakeFrame(true);
    frame->show();
    // Cancel is queued for the plain question, so close returns false and the window stays.
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(ui.messages.back().text, "Wollen Sie den Editor wirklich beenden?");
    EXPECT_TRUE(App().AnimationAktiv);

    // Changed: the exit box; "Abbrechen" keeps it, "Nein" closes without saving.
    App().DatenGeaendert = true;
    int boxes = 0;
    // The exit box is replaced by a function that answers Stay on its first call and Leave on its
    // second, so exactly two closes are needed.
    frame->SetQuitBox([&] { return ++boxes == 1 ? QuitAnswer::Stay : QuitAnswer::Leave; });
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(boxes, 2);
    EXPECT_FALSE(doc.SpeichernBeimSchliessen);
}

TEST_F(ShellGui, AnimationRunsAndStopsInTheView) {
    auto frame = MakeFrame(true);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    CEDITORView* view = frame->View();
    // Grabbing the view forces a paint, which builds the background and starts the timer.
    view->grab();  // painted: background built, timer started
    ASSERT_FALSE(view->Background().isNull());
    EXPECT_TRUE(view->TimerRunning());
    QSignalSpy shown(view, &CEDITORView::pictureShown);
    // Ticks 0 to 8 show pictures 0 to 8, ticks 9 to 17 keep showing picture 9, and ticks 18 and 19
    // show nothing; the 18 shown pictures are the signals from ticks 0 to 17.
    for (int tick = 0; tick < 20; ++tick) {
        view->OnTimer(kAnimTimerId);
        EXPECT_EQ(view->ShownPicture(), tick <= 8 ? tick : tick <= 17 ? 9 : -1) << tick;
    }
    EXPECT_EQ(shown.count(), 18);
    for (int tick = 0; tick < 5; ++tick) view->OnTimer(kAnimTimerId);
    // Stopped from outside: nothing is shown and the cycle starts again.
    App().AnimationAktiv = false;
    // With the animation off, a single tick clears the picture and resets the tick counter to 0,
    // so the next tick after switching back on shows picture 0.
    view->OnTimer(kAnimTimerId);
    EXPECT_EQ(view->ShownPicture(), -1);
    EXPECT_EQ(view->Animation().Tick(), 0);
    App().AnimationAktiv = true;
    view->OnTimer(kAnimTimerId);
    EXPECT_EQ(view->ShownPicture(), 0);

    // The title is drawn in white into the background, its shadow in black.
    QImage bg = view->Background().toImage();
    int white = 0, black = 0;
    // The title band from x 16 to 259 and y 19 to 45 is expected to hold more than 300 near-white
    // and more than 100 near-black pixels.
    for (int y = 19; y < 46; ++y)
        for (int x = 16; x < 260; ++x) {
            QRgb c = bg.pixel(x, y);
            white += qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
            black += qRed(c) < 10 && qGreen(c) < 10 && qBlue(c) < 10;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(black, 100);
}

// The generated pictures exist under their numbers, in the sizes the view uses.
TEST_F(ShellGui, ProgramPicturesHaveTheirSizes) {
    for (int i = 0; i < kAnimPictures; ++i) {
        auto p = LoadPicture(kAnimPictureIds[size_t(i)], "BITMAP");
        ASSERT_NE(p, nullptr) << kAnimPictureIds[size_t(i)];
        EXPECT_EQ(PixmapOf(p.get()).size(), QSize(kAnimFrames[size_t(i)].w, kAnimFrames[size_t(i)].h));
    }
    EXPECT_EQ(PixmapOf(LoadPicture(325).get()).size(), QSize(640, 480));
    for (auto [nr, type] : {std::pair{316, "JPEGS"}, {477, "JPEGS"}, {519, "BITMAP"}, {818, "BITMAP"}})
        EXPECT_FALSE(PixmapOf(LoadPicture(nr, type).get()).isNull()) << nr;
    EXPECT_EQ(LoadPicture(286, "BITMAP"), nullptr);
    // Loading pictures by number never touches the fixture's cache, whose decoded count stays at
    // zero.
    EXPECT_EQ(cache.DecodedCount(), 0u);
}

TEST_F(ShellGui, SkinnedDialogsShareTheirPicture) {
    {
        CDialogBM a(1, nullptr), b(2, nullptr);
        CPropertySheetBM sheet("Seiten", nullptr);
        auto* page = new CPropertyPageBM("Allgemein");
        sheet.AddPage(page);
        // The two dialogs, the sheet and its page give four uses of the background, decoded only
        // once.
        EXPECT_EQ(cache.UseCount(kDialogHintergrund, "JPEGS"), 4);
        EXPECT_EQ(cache.DecodedCount(), 1u);
        // The picture is painted from the top-left corner, unstretched.
        a.resize(200, 150);
        QImage shot = a.grab().toImage();
        QImage pic = PixmapOf(a.Background()).toImage();
        // Pixels near both corners of the grabbed dialog equal the picture's own pixels at the
        // same points, so it is drawn unscaled from the top left.
        EXPECT_EQ(shot.pixel(10, 10), pic.pixel(10, 10));
        EXPECT_EQ(shot.pixel(190, 140), pic.pixel(190, 140));
        EXPECT_EQ(sheet.Tabs()->count(), 1);
    }
    // Once the scope ends, every user has given the picture back.
    EXPECT_EQ(cache.UseCount(kDialogHintergrund, "JPEGS"), 0);
    EXPECT_EQ(cache.HandedOutCount(), 0u);
}

TEST_F(ShellGui, ProgressWindowFollowsTheCore) {
    CQtUserInterface qtUi;
    qtUi.ProgressOpen("Lade Daten...", 10, 100);
    ASSERT_NE(qtUi.Progress(), nullptr);
    EXPECT_TRUE(qtUi.Progress()->isVisible());
    EXPECT_EQ(qtUi.Progress()->Text(), "Lade Daten...");
    EXPECT_EQ(qtUi.Progress()->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    // The window opens at position 10; with a step of 2, two steps move it to 14.
    EXPECT_EQ(qtUi.Progress()->Pos(), 10);
    qtUi.ProgressSetStep(2);
    qtUi.ProgressStepIt();
    qtUi.ProgressStepIt();
    EXPECT_EQ(qtUi.Progress()->Pos(), 14);
    qtUi.ProgressSetPos(100);
    EXPECT_EQ(qtUi.Progress()->Bar()->value(), 100);
    qtUi.ProgressSetText("Speichere Daten...");
    EXPECT_EQ(qtUi.Progress()->Text(), "Speichere Daten...");
    // Closing the progress window leaves no window behind.
    qtUi.ProgressClose();
    EXPECT_EQ(qtUi.Progress(), nullptr);

    CProgressBarDlg fresh;
    EXPECT_EQ(fresh.Text(), "gespeichert...");
    // A fresh progress window starts with its default text and a range of 10 to 100.
    EXPECT_EQ(fresh.Bar()->minimum(), 10);
    EXPECT_EQ(fresh.Bar()->maximum(), 100);
}

TEST_F(ShellGui, MessageBoxesHaveGermanButtons) {
    CQtUserInterface qtUi;
    struct Case {
        MsgButtons buttons;
        QStringList texts;
        int press;
        MsgResult result;
    } cases[] = {
        {MsgButtons::YesNo, {"Ja", "Nein"}, 1, MsgResult::No},
        {MsgButtons::YesNoCancel, {"Ja", "Nein", "Abbrechen"}, 2, MsgResult::Cancel},
        {MsgButtons::OkCancel, {"OK", "Abbrechen"}, 0, MsgResult::Ok},
        {MsgButtons::Ok, {"OK"}, 0, MsgResult::Ok},
    };
    for (const auto& c : cases) {
        QStringList seen;
        // All button texts are collected, and the one at the case's index is pressed; both lists
        // are sorted before comparing, so button order does not matter.
        OnNextModal([&](QWidget* w) {
            auto buttons = w->findChildren<QPushButton*>();
            for (auto* b : buttons) seen << b->text();
            for (auto* b : buttons)
                if (b->text() == c.texts[c.press]) b->click();
        });
        EXPECT_EQ(qtUi.MessageBox("Frage?", "Achtung!", c.buttons, MsgIcon::Question), c.result);
        seen.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(ShellGui, HelpAndAbout) {
    auto frame = MakeFrame(true);
    frame->Action("OnHelpFinder")->trigger();
    ASSERT_NE(frame->HelpWindow(), nullptr);
    EXPECT_TRUE(frame->HelpWindow()->isVisible());
    EXPECT_EQ(frame->HelpWindow()->Browser()->source(), QUrl(kHilfeStartseite));
    EXPECT_TRUE(frame->HelpWindow()->Browser()->toPlainText().contains("Inhalt"));

    CAboutDlg about;
    about.show();
    // A mouse release anywhere on the about box closes it as accepted.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&about, &release);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(SingleInstanceTest, SecondStartBringsTheFirstForward) {
    // The process id in the key keeps concurrent test runs from sharing one instance key.
    const QString key = QString("v3guitest-%1").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<CSingleInstance>(key);
    ASSERT_TRUE(first->FirstInstance());
    QSignalSpy forward(first.get(), &CSingleInstance::activationRequested);
    {
        CSingleInstance second(key);
        EXPECT_FALSE(second.FirstInstance());
    }
    // The request to come forward may already have arrived or may come within 2 seconds.
    EXPECT_TRUE(forward.count() > 0 || forward.wait(2000));
    // Once the first has ended, a new start is the first again.
    first.reset();
    CSingleInstance again(key);
    EXPECT_TRUE(again.FirstInstance());
}

}  // namespace
}  // namespace v3
