// The button walk: every editor registered with the menu is opened from its
// menu entry on a copy of the demo installation (its chooser answered with its
// first offer, in a second round with its last), and every enabled push
// button, tool button, tab page and context-menu entry of the editor and of
// every dialog that opens from it (to kTiefe levels) is pressed. A nested
// dialog is walked and closed with Abbrechen, then opened again and closed
// with OK; a question (the program's own or a message box of Qt's) is
// answered with each of its buttons in turn, a file or printer dialog with
// Abbrechen. After the walk the editor is closed with Abbrechen (the saved
// data set must stay byte for byte as it was) or with OK (the saved data set
// must load without a message and keep every rule of the data-set check). The walk needs nothing
// per editor; what it must not press stands in kNichtGedrueckt, with why.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "EditorWalk.h"
#include "GuiTestUtil.h"
#include "ui/DialogBM.h"
#include "ui/LandAuswahlDlg.h"

namespace v3 {
// A named namespace: the test files are compiled in unity batches.
namespace knopfgang {

// Presses the walk leaves out, by dialog class and button text (or context
// menu entry text), with the reason. Empty: a print or file dialog is
// answered with Abbrechen, a sound plays on the test's silent sound library
// and returns at once, and every other press ends within kDruckMs.
const std::map<std::string, std::string> kNichtGedrueckt = {};

constexpr int kTiefe = 3;             // dialog levels walked below the main frame
constexpr qint64 kDruckMs = 5000;     // a press that takes longer is a fault
constexpr int kZufallsDruecke = 200;  // presses per editor in the random order, nested dialogs included
constexpr int kHaengtSekunden = 30;   // no progress for this long: the walk aborts with the press

enum class Schliessen { Abbrechen, Ok };

// Gives the first question of a press the answer the walk chooses for it.
class WalkUi : public ScriptedUserInterface {
public:
    MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override {
        ++fragen;
        if (antwort >= 0) {
            const auto moegliche = Antworten(buttons);
            if (size_t(antwort) < moegliche.size()) Answer(moegliche[size_t(antwort)]);
            letzteMoeglich = int(moegliche.size());
            antwort = -1;
        }
        return ScriptedUserInterface::MessageBox(text, caption, buttons, icon);
    }
    static std::vector<MsgResult> Antworten(MsgButtons b) {
        switch (b) {
            case MsgButtons::Ok:
                return {MsgResult::Ok};
            case MsgButtons::OkCancel:
                return {MsgResult::Ok, MsgResult::Cancel};
            case MsgButtons::YesNo:
                return {MsgResult::Yes, MsgResult::No};
            case MsgButtons::YesNoCancel:
                return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
            case MsgButtons::RetryCancel:
                return {MsgResult::Retry, MsgResult::Cancel};
        }
        return {MsgResult::Ok};
    }
    int antwort = -1;        // index of the answer for the next question, -1: the default
    int letzteMoeglich = 0;  // how many answers the last answered question had
    int fragen = 0;
};

struct Zaehler {
    int abgewiesen = 0, dialoge = 0, knoepfe = 0, menue = 0, reiter = 0, fragen = 0, systemdialoge = 0,
        nachrichten = 0;
};

// One press: a button, a tab page, or a context-menu entry of a widget.
struct Aktion {
    enum Art { Knopf, Reiter, Menue } art = Knopf;
    QPointer<QWidget> w;
    int index = 0;                            // tab page / menu entry
    Schliessen kind = Schliessen::Abbrechen;  // how a dialog this press opens is closed
    bool kindGehen = true;                    // walk the buttons of that dialog
    int antwort = -1;                         // answer index for the first question
    std::string name;
};

struct DlgStand {
    QPointer<QDialog> dlg;
    int tiefe = 1;
    std::deque<Aktion> offen;
    bool unterwegs = false;  // a press of this dialog has not returned yet
    bool kindGeoeffnet = false;
    Schliessen schliessen = Schliessen::Abbrechen;
    int schliessVersuche = 0;
    size_t meldungenVorher = 0;
    QElapsedTimer schliessUhr;
    Aktion laufend;
};

std::string Klasse(const QObject* o) {
    return o->metaObject()->className();
}

std::string Text(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        std::string t = b->text().toStdString();
        if (t.empty()) t = b->toolTip().toStdString();
        if (t.empty()) t = b->objectName().toStdString();
        return t;
    }
    return w->objectName().toStdString();
}

// A button on a tab page that is not shown is reached by selecting its page.
bool Sichtbar(QDialog* dlg, QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && p != dlg; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
        }
    return w->isVisible();
}

// Drives the modal windows while one menu entry runs.
class Walker {
public:
    // With a seed, the editor's presses are drawn at random (kZufallsDruecke of
    // them) and a nested dialog's presses shuffled.
    Walker(WalkUi& ui, Zaehler& z, Schliessen editorSchliessen, int angebot, std::optional<unsigned> seed)
        : ui_(ui),
          z_(z),
          editorSchliessen_(editorSchliessen),
          angebot_(angebot),
          seed_(seed),
          zufall_(seed.value_or(0)) {
        // Every pass of the event loop: the walk's next step follows at once,
        // not after a timer period (thousands of presses, each a wake-up).
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
        wache_ = std::thread([this] { Wache(); });
    }
    ~Walker() {
        ende_ = true;
        wache_.join();
    }
    std::vector<std::string> probleme;
    std::vector<std::string> protokoll;  // the presses, in order
    int editoren = 0;
    int waehler = 0;  // choosers answered

private:
    void Tick() {
        ++puls_;
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return MenueWaehlen(m);
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        if (AnswerChooser(dlg, angebot_)) return void(++waehler);
        if (qobject_cast<QFileDialog*>(dlg) || qobject_cast<QPrintDialog*>(dlg)) {
            ++z_.systemdialoge;
            return dlg->reject();
        }
        if (auto* box = qobject_cast<QMessageBox*>(dlg)) return BoxBeantworten(box);
        while (!stapel_.empty() && (!stapel_.back()->dlg || !stapel_.back()->dlg->isVisible()))
            stapel_.pop_back();
        if (stapel_.empty() || stapel_.back()->dlg != dlg) Neu(dlg);
        DlgStand& s = *stapel_.back();
        if (s.unterwegs) {
            if (uhr_.elapsed() > kDruckMs && !s.kindGeoeffnet && !gemeldet_) {
                gemeldet_ = true;
                probleme.push_back(Klasse(dlg) + ": " + s.laufend.name + " returned after more than " +
                                   std::to_string(kDruckMs) + " ms");
            }
            return;
        }
        if (seed_ && druecke_ >= kZufallsDruecke) s.offen.clear();  // the random walk's budget is spent
        while (!s.offen.empty()) {
            Aktion a = s.offen.front();
            s.offen.pop_front();
            if (!a.w || !a.w->isEnabled()) continue;
            if (a.art == Aktion::Knopf && !Sichtbar(dlg, a.w)) continue;
            return Druecken(s, a);
        }
        // Everything pressed: close the dialog. OK refused with a message (a
        // check of the dialog's input) is the dialog's right: then Abbrechen.
        if (s.schliessVersuche > 0 && s.schliessen == Schliessen::Ok &&
            ui_.messages.size() > s.meldungenVorher) {
            ++z_.abgewiesen;
            s.schliessen = Schliessen::Abbrechen;
            s.schliessVersuche = 0;
        }
        if (s.schliessVersuche == 0) {
            s.meldungenVorher = ui_.messages.size();
            s.schliessUhr.start();
        } else if (s.schliessUhr.elapsed() < 200 * s.schliessVersuche) {
            return;  // a dialog may close once its worker has stopped
        }
        if (++s.schliessVersuche > 5) {
            probleme.push_back(
                Klasse(dlg) + " did not close with " + (s.schliessen == Schliessen::Ok ? "OK" : "Abbrechen") +
                " within 2 s" +
                (ui_.messages.empty() ? "" : " (last message: " + ui_.messages.back().text + ")"));
            return dlg->reject();
        }
        const char* knopf = s.schliessen == Schliessen::Ok ? kOkButton : kCancelButton;
        if (auto* b = dlg->findChild<QAbstractButton*>(knopf); b && b->isEnabled()) {
            protokoll.push_back(Klasse(dlg) + "/" + knopf);
            QTimer::singleShot(0, b, [b] { b->click(); });
        } else {
            dlg->reject();
        }
    }

    // A message box opened by the press: the first one of the press is answered
    // with the press's answer (the walk presses again for each further
    // button), any later one with its first button.
    void BoxBeantworten(QMessageBox* box) {
        ++z_.nachrichten;
        ++ui_.fragen;
        const auto knoepfe = box->buttons();
        ui_.letzteMoeglich = int(knoepfe.size());
        const int i = std::clamp(boxAntwort_, 0, int(knoepfe.size()) - 1);
        boxAntwort_ = -1;
        if (knoepfe.isEmpty()) return box->reject();
        protokoll.push_back("QMessageBox " + box->text().toStdString() + ": " +
                            knoepfe[i]->text().toStdString());
        knoepfe[i]->click();
    }

    void Neu(QDialog* dlg) {
        auto s = std::make_shared<DlgStand>();
        s->dlg = dlg;
        s->tiefe = int(stapel_.size()) + 1;
        ++z_.dialoge;
        bool gehen = true;
        if (stapel_.empty()) {
            ++editoren;
            s->schliessen = editorSchliessen_;
        } else {
            DlgStand& eltern = *stapel_.back();
            eltern.kindGeoeffnet = true;
            s->schliessen = eltern.laufend.kind;
            gehen = eltern.laufend.kindGehen;
        }
        if (gehen && s->tiefe <= kTiefe) Sammeln(dlg, *s);
        stapel_.push_back(s);
    }

    // The presses a dialog offers: tab pages, then buttons, then context menus.
    void Sammeln(QDialog* dlg, DlgStand& s) {
        for (auto* tabs : dlg->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                s.offen.push_back({Aktion::Reiter, tabs, i, Schliessen::Abbrechen, true, -1,
                                   "Reiter " + tabs->tabText(i).toStdString()});
        for (auto* b : dlg->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
            if (b->objectName() == kOkButton || b->objectName() == kCancelButton) continue;
            if (b->parentWidget() && Klasse(b->parentWidget()) == "QTabBar")
                continue;  // a tab bar's scroll arrows
            const std::string name = Klasse(dlg) + "/" + Text(b);
            if (kNichtGedrueckt.count(name)) continue;
            s.offen.push_back({Aktion::Knopf, b, 0, Schliessen::Abbrechen, true, -1, name});
        }
        for (auto* w : dlg->findChildren<QWidget*>())
            if (w->contextMenuPolicy() == Qt::CustomContextMenu)
                s.offen.push_back({Aktion::Menue, w, 0, Schliessen::Abbrechen, true, -1,
                                   Klasse(dlg) + "/Kontextmenü " + w->objectName().toStdString()});
        if (!seed_ || s.offen.empty()) return;
        std::vector<Aktion> alle(s.offen.begin(), s.offen.end());
        s.offen.clear();
        if (s.tiefe > 1) {
            std::shuffle(alle.begin(), alle.end(), zufall_);
            s.offen.assign(alle.begin(), alle.end());
            return;
        }
        for (int i = 0; i < kZufallsDruecke; ++i) {
            Aktion a = alle[std::uniform_int_distribution<size_t>(0, alle.size() - 1)(zufall_)];
            if (a.art == Aktion::Menue) a.index = int(zufall_() % 4);
            a.antwort = int(zufall_() % 3) - 1;
            a.kindGehen = zufall_() % 2 == 0;
            a.kind = zufall_() % 2 == 0 ? Schliessen::Ok : Schliessen::Abbrechen;
            s.offen.push_back(a);
        }
    }

    void Druecken(DlgStand& s, const Aktion& a) {
        ++druecke_;
        s.laufend = a;
        s.unterwegs = true;
        s.kindGeoeffnet = false;
        gemeldet_ = false;
        protokoll.push_back(a.name + (a.art == Aktion::Menue ? " #" + std::to_string(a.index) : "") +
                            (a.antwort >= 0 ? " Antwort " + std::to_string(a.antwort) : "") +
                            (a.kind == Schliessen::Ok ? " (OK)" : ""));
        std::weak_ptr<DlgStand> stand = stapel_.back();
        QTimer::singleShot(0, [this, stand, a] {
            const int fragenVorher = ui_.fragen;
            ui_.antwort = a.antwort >= 0 ? a.antwort : -1;
            boxAntwort_ = ui_.antwort;
            ui_.letzteMoeglich = 0;
            menueEintraege_ = -1;
            menueAktion_ = a;
            uhr_.start();
            if (a.w) {
                switch (a.art) {
                    case Aktion::Knopf:
                        ++z_.knoepfe;
                        static_cast<QAbstractButton*>(a.w.data())->click();
                        break;
                    case Aktion::Reiter:
                        ++z_.reiter;
                        static_cast<QTabWidget*>(a.w.data())->setCurrentIndex(a.index);
                        break;
                    case Aktion::Menue: {
                        QPoint wo = a.w->rect().center();
                        if (auto* view = qobject_cast<QAbstractItemView*>(a.w.data());
                            view && view->currentIndex().isValid())
                            wo = view->visualRect(view->currentIndex()).center();
                        emit a.w->customContextMenuRequested(wo);
                        break;
                    }
                }
            }
            const int eintraege = menueEintraege_;
            const bool gefragt = ui_.fragen > fragenVorher;
            z_.fragen += ui_.fragen - fragenVorher;
            const int moeglich = ui_.letzteMoeglich;
            ui_.antwort = -1;
            auto s = stand.lock();
            if (!s) return;
            s->unterwegs = false;
            ++puls_;
            // Press again: for the other entries of a context menu, for the
            // other answers of a question, and to close an opened dialog with OK.
            if (!seed_ && a.art == Aktion::Menue && a.index == 0 && a.antwort < 0)
                for (int i = eintraege - 1; i >= 1; --i) {
                    Aktion b = a;
                    b.index = i;
                    s->offen.push_front(b);
                }
            if (!seed_ && gefragt && a.antwort + 1 < moeglich && a.art != Aktion::Reiter) {
                Aktion b = a;
                b.antwort = std::max(a.antwort, 0) + 1;
                s->offen.push_front(b);
            }
            if (!seed_ && s->kindGeoeffnet && a.kind == Schliessen::Abbrechen) {
                Aktion b = a;
                b.kind = Schliessen::Ok;
                b.kindGehen = false;
                b.antwort = -1;
                s->offen.push_front(b);
            }
        });
    }

    void MenueWaehlen(QMenu* m) {
        std::vector<QAction*> eintraege;
        for (QAction* a : m->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu()) eintraege.push_back(a);
        menueEintraege_ = int(eintraege.size());
        const int i = menueAktion_.index;
        if (i >= int(eintraege.size())) return void(m->close());
        std::string name = menueAktion_.name + ": " + eintraege[size_t(i)]->text().toStdString();
        if (kNichtGedrueckt.count(name)) return void(m->close());
        ++z_.menue;
        protokoll.push_back(name);
        m->setActiveAction(eintraege[size_t(i)]);
        QTest::keyClick(m, Qt::Key_Return);
    }

    // A press that never returns stops the event loop: the guard thread names
    // the press and aborts the test program.
    void Wache() {
        unsigned zuletzt = puls_;
        auto seit = std::chrono::steady_clock::now();
        while (!ende_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (puls_ != zuletzt) {
                zuletzt = puls_;
                seit = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - seit > std::chrono::seconds(kHaengtSekunden)) {
                std::fprintf(stderr, "button walk hangs after: %s\n",
                             protokoll.empty() ? "(nothing)" : protokoll.back().c_str());
                std::abort();
            }
        }
    }

    WalkUi& ui_;
    Zaehler& z_;
    Schliessen editorSchliessen_;
    int angebot_;
    std::optional<unsigned> seed_;
    int druecke_ = 0;
    std::mt19937 zufall_;
    QTimer timer_;
    std::vector<std::shared_ptr<DlgStand>> stapel_;
    QElapsedTimer uhr_;
    bool gemeldet_ = false;
    int menueEintraege_ = -1;
    int boxAntwort_ = -1;
    Aktion menueAktion_;
    std::atomic<unsigned> puls_{0};
    std::atomic<bool> ende_{false};
    std::thread wache_;
};

// Walks every editor, closed with Abbrechen and with OK, chooser on its first
// and its last offer; in random order with a seed.
void Gang(std::optional<unsigned> seed) {
#ifndef V3_HAVE_DEMO
    GTEST_SKIP() << "the demo installation is not part of this build";
#else
    v3test::DemoFrame<WalkUi> demo;
    ASSERT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
    auto& ui = demo.ui;
    auto& frame = *demo.frame;
    Zaehler z;
    const auto& editoren = frame.Editors().Handlers();
    ASSERT_FALSE(editoren.empty());
    // The files as saved last: each round starts from them.
    std::string fehler;
    ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
    std::set<std::string> mitWaehler;
    for (Schliessen wie : {Schliessen::Abbrechen, Schliessen::Ok}) {
        for (int angebot : {0, INT_MAX}) {
            for (const std::string& handler : editoren) {
                const std::string art = std::string(wie == Schliessen::Ok ? "OK" : "Abbrechen") +
                                        (angebot == 0 ? ", first offer" : ", last offer");
                if (angebot != 0 && !mitWaehler.count(handler)) continue;  // no chooser: walked once
                SCOPED_TRACE(handler + " closed with " + art);
                const auto vorher = v3test::Snapshot(demo.Daten());
                ui.messages.clear();
                std::vector<std::string> probleme, protokoll;
                QElapsedTimer dauer;
                dauer.start();
                {
                    Walker walker(ui, z, wie, angebot, seed);
                    frame.RunCommand(handler);
                    probleme = walker.probleme;
                    protokoll = walker.protokoll;
                    EXPECT_GE(walker.editoren, 1);
                    if (walker.waehler > 0) mitWaehler.insert(handler);
                }
                if (std::getenv("V3_WALK_ZEIT"))
                    std::fprintf(stderr, "%s %lld ms\n", handler.c_str(), dauer.elapsed());
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                for (const auto& p : probleme) ADD_FAILURE() << p;
                ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
                if (wie == Schliessen::Abbrechen) {
                    const auto jetzt = v3test::Snapshot(demo.Daten());
                    EXPECT_EQ(jetzt.size(), vorher.size());
                    for (const auto& [name, bytes] : vorher)
                        EXPECT_TRUE(jetzt.count(name) && jetzt.at(name) == bytes)
                            << name << " changed though the editor was cancelled";
                } else {
                    ui.messages.clear();
                    ui.Answer(MsgResult::Yes);  // reload
                    frame.RunCommand("OnLadenV3");
                    EXPECT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
                    for (const auto& m : ui.messages)
                        if (m.icon != MsgIcon::Question) ADD_FAILURE() << "message on loading: " << m.text;
                    for (const auto& v : v3test::DatensatzRegelVerstoesse())
                        ADD_FAILURE() << "rule of the data-set check broken: " << v;
                }
                if (::testing::Test::HasFailure()) {
                    std::string liste;
                    for (const auto& p : protokoll) liste += "  " + p + "\n";
                    ADD_FAILURE() << (seed ? "seed " + std::to_string(*seed) + ", " : std::string())
                                  << "presses of " << handler << ":\n"
                                  << liste
                                  << (seed ? "replay: V3_WALK_SEEDS=" + std::to_string(*seed) +
                                                 " v3guitests --gtest_filter=ButtonWalk.RandomOrder*"
                                           : std::string());
                    return;
                }
            }
        }
    }
    std::printf(
        "button walk%s: %zu editors, %d dialogs, %d buttons, %d menu entries, %d tab pages, %d questions "
        "answered (%d of them message boxes), %d file/printer dialogs cancelled, %d OKs refused with a "
        "message\n",
        seed ? (" seed " + std::to_string(*seed)).c_str() : "", editoren.size(), z.dialoge, z.knoepfe,
        z.menue, z.reiter, z.fragen, z.nachrichten, z.systemdialoge, z.abgewiesen);
#endif
}

TEST(ButtonWalk, EveryButtonOfEveryEditorPressed) {
    Gang(std::nullopt);
}

// Off by default: V3_WALK_SEEDS=1,2,3 walks in random order with each seed
// (the test command runs a fixed list, each seed as a test ButtonWalk.SeedN).
// A failure prints its seed and presses; the seed alone replays it.
TEST(ButtonWalk, RandomOrderWithTheSeedsOfV3WalkSeeds) {
    const char* liste = std::getenv("V3_WALK_SEEDS");
    if (!liste || !*liste) GTEST_SKIP() << "V3_WALK_SEEDS not set";
    std::stringstream in(liste);
    std::string seed;
    while (std::getline(in, seed, ',')) {
        SCOPED_TRACE("seed " + seed);
        Gang(unsigned(std::stoul(seed)));
        if (HasFailure()) return;
    }
}

// Typed input: one case typed into one field of the editor, then OK. The
// editor either refuses with a message and stays open, or closes; after all
// cases of an editor the saved data set must load without a message.
struct Tippfall {
    const char* name;
    QString text;
};

std::vector<Tippfall> Tippfaelle() {
    return {{"empty", ""},
            {"blanks", "   "},
            {"300 characters", QString(300, QChar('x'))},
            {"not in code page 1252", QString::fromUtf8("\xC5\x81\xC3\xB3"
                                                        "d\xC5\xBA")},
            {"negative", "-7"},
            {"far beyond the range", "99999999999"}};
}

// Types `text` key by key as a keyboard would (a character without a key of
// its own as the text of a key event).
void Tippen(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

// Answers the editor's chooser and, once the editor is on top, types the
// cases from `ab` on into its `feld`-th field, each followed by OK, for as
// long as the editor refuses; a dialog still open at the end is cancelled.
class Tipper {
public:
    Tipper(WalkUi& ui, int feld, size_t ab) : ui_(ui), feld_(feld), ab_(ab) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    int felder = -1;  // fields of the editor
    std::string feldName;
    size_t naechster = 0;  // the first case not typed
    int getippt = 0, abgewiesen = 0;
    std::vector<std::string> probleme;

private:
    void Tick() {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return void(m->close());
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        if (AnswerChooser(dlg, 0)) return;
        if (editor_ && dlg != editor_) return dlg->reject();  // a dialog opened by OK or by typing
        if (editor_) return;
        editor_ = dlg;
        naechster = ab_;
        std::vector<QWidget*> f;
        for (auto* w : dlg->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                 !qobject_cast<QComboBox*>(w->parentWidget())) ||
                qobject_cast<QAbstractSpinBox*>(w))
                f.push_back(w);
        felder = int(f.size());
        QPointer<QWidget> w = feld_ < felder ? f[size_t(feld_)] : nullptr;
        if (!w || !w->isEnabled() || w->property("readOnly").toBool() ||
            (Sichtbar(dlg, w), !w->isVisible())) {
            naechster = Tippfaelle().size();
            return dlg->reject();
        }
        feldName = Klasse(dlg) + "/" + Klasse(w) + " " + w->objectName().toStdString();
        QPointer<QDialog> d = dlg;
        QTimer::singleShot(0, dlg, [this, d, w] {
            const auto faelle = Tippfaelle();
            while (naechster < faelle.size() && d && d->isVisible() && w) {
                const Tippfall& fall = faelle[naechster++];
                ++getippt;
                if (auto* le = qobject_cast<QLineEdit*>(w)) le->clear();
                if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) sb->clear();
                Tippen(w, fall.text);
                if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) sb->interpretText();
                const size_t meldungen = ui_.messages.size();
                if (auto* ok = d->findChild<QAbstractButton*>(kOkButton)) ok->click();
                if (d && d->isVisible()) {
                    ++abgewiesen;
                    if (ui_.messages.size() == meldungen)
                        probleme.push_back(feldName + ", " + fall.name +
                                           ": OK neither closed the editor nor said why");
                    for (size_t i = meldungen; i < ui_.messages.size(); ++i)
                        if (ui_.messages[i].text.empty()) probleme.push_back(feldName + ": an empty message");
                }
            }
            if (d && d->isVisible()) d->reject();
        });
    }

    WalkUi& ui_;
    int feld_;
    size_t ab_;
    QTimer timer_;
    QPointer<QDialog> editor_;
};

// Typed input: the cases typed into every field of every editor, each
// followed by OK. The editor either refuses with a message and stays open, or
// closes; after all cases of an editor the saved data set must load without a
// message.
TEST(ButtonWalk, TypedInputIntoEveryFieldThenOk) {
#ifndef V3_HAVE_DEMO
    GTEST_SKIP() << "the demo installation is not part of this build";
#else
    v3test::DemoFrame<WalkUi> demo;
    ASSERT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
    auto& ui = demo.ui;
    auto& frame = *demo.frame;
    int faelle = 0, abgewiesen = 0;
    for (const std::string& handler : frame.Editors().Handlers()) {
        SCOPED_TRACE(handler);
        for (int feld = 0, felder = 1; feld < felder; ++feld) {
            for (size_t ab = 0; ab < Tippfaelle().size();) {
                ui.messages.clear();
                Tipper t(ui, feld, ab);
                frame.RunCommand(handler);
                felder = t.felder;
                faelle += t.getippt;
                abgewiesen += t.abgewiesen;
                for (const auto& p : t.probleme) ADD_FAILURE() << p;
                if (t.naechster <= ab) break;  // the editor did not open
                ab = t.naechster;
            }
        }
        std::string fehler;
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        ui.messages.clear();
        ui.Answer(MsgResult::Yes);  // reload
        frame.RunCommand("OnLadenV3");
        EXPECT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
        for (const auto& m : ui.messages)
            if (m.icon != MsgIcon::Question) ADD_FAILURE() << "message on loading after typing: " << m.text;
        for (const auto& v : v3test::DatensatzRegelVerstoesse())
            ADD_FAILURE() << "rule of the data-set check broken after typing: " << v;
        if (HasFailure()) return;
    }
    std::printf("button walk: %d typed cases, %d refused with a message\n", faelle, abgewiesen);
#endif
}

}  // namespace knopfgang
}  // namespace v3
