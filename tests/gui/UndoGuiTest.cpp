// Undo and redo from the Bearbeiten menu: every registered editor that can
// change data is opened on the demo, one value changed through its widgets,
// OK pressed; then undo and redo are triggered from the menu, and each save
// must write DATA.V3 byte for byte as saving at that moment did.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "EditorWalk.h"
#include "shell/MenuCommands.h"
#include "ui/DialogBM.h"
#include "ui/LandAuswahlDlg.h"

namespace v3 {
namespace {

// Editors with nothing to change through a field (they only show or print).
const std::set<std::string> kOhneAenderung = {
    "OnDatencheck",           // a search over the data set
    "OnDrucken",              // prints
    "OnBesonderesStatistik",  // figures only
    "OnSuchen",               // finds; what it opens is walked here on its own
    "OnDatensatzPruefen",     // lists broken rules; what it opens is walked here on its own
};

// Editors whose change takes more than one field: what a user does.
const std::map<std::string, std::function<void(QDialog*)>> kEigeneAenderung = {
    // A bonus country made: Belgium with the first crest and map.
    {"OnBonuslanderzeugenaendern",
     [](QDialog* d) {
         auto* land = d->findChild<QComboBox*>("Land");
         land->setCurrentIndex(land->findText("Belgien"));
         d->findChild<QComboBox*>("Wappen")->setCurrentIndex(0);
         d->findChild<QComboBox*>("Karte")->setCurrentIndex(0);
         d->findChild<QComboBox*>("Ligagroesse")->setCurrentIndex(2);
         d->findChild<QComboBox*>("GelbSperre")->setCurrentIndex(1);
     }},
    // The second club of the first league one line up.
    {"OnBesonderesLigenzusammensetzung",
     [](QDialog* d) {
         auto* liga = d->findChild<QListWidget*>("ListLiga");
         liga->setCurrentRow(1);
         QTest::keyClick(liga, Qt::Key_Up, Qt::AltModifier);
     }},
    // Two nations of the first group change places (any other nation picked
    // plays twice, which OK refuses).
    {"OnInternationalEMGruppen",
     [](QDialog* d) {
         auto* a = d->findChild<QComboBox*>("Position1");
         auto* b = d->findChild<QComboBox*>("Position2");
         const int ia = a->currentIndex(), ib = b->currentIndex();
         a->setCurrentIndex(ib);
         b->setCurrentIndex(ia);
     }},
    // A new talk of type 4 from the first sound file.
    {"OnBesonderesHalbzeitansprachen",
     [](QDialog* d) {
         d->findChild<QListWidget*>("Dateien")->setCurrentRow(0);
         d->findChild<QAbstractButton*>("Typ4")->click();
         d->findChild<QMenu*>("Popup")->findChild<QAction*>("Neu")->trigger();
     }},
};

// Dialogs opened by an editor's button whose change is a button of their own.
const std::map<std::string, const char*> kUnterKnopf = {
    {"v3::CSpielplanAendernDlg", "Erstellen"},  // a new schedule made
};

// The fields one can change, in the order of the dialog's children.
std::vector<QWidget*> EingabeFelder(QDialog* dlg) {
    std::vector<QWidget*> out;
    for (auto* w : dlg->findChildren<QWidget*>()) {
        const bool feld =
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
             !qobject_cast<QComboBox*>(w->parentWidget())) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w);
        if (feld && w->isVisible() && w->isEnabled() && !w->property("readOnly").toBool()) out.push_back(w);
    }
    return out;
}

// Changes the field's value as a user would: another letter or digit at the
// end of a text, one step of a number, the next entry of a list, the box ticked
// or not.
void Aendere(QWidget* w) {
    if (auto* sb = qobject_cast<QSpinBox*>(w)) {
        sb->setValue(sb->value() < sb->maximum() ? sb->value() + 1 : sb->value() - 1);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->count() > 1) cb->setCurrentIndex((cb->currentIndex() + 1) % cb->count());
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->click();
    } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        const QString t = le->text();
        le->setFocus();
        le->end(false);
        if (t.isEmpty()) return QTest::keyClicks(le, "Neu");
        const QChar c = t.back();
        QTest::keyClick(le, Qt::Key_Backspace);
        QTest::keyClick(le, c.isDigit() ? char(c == '9' ? '8' : c.toLatin1() + 1) : c == 'a' ? 'e' : 'a');
    }
}

// The names of the files that differ between two snapshots.
std::string Unterschiede(const std::map<std::string, std::string>& a,
                         const std::map<std::string, std::string>& b) {
    std::string out;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) out += " " + name;
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) out += " +" + name;
    return out;
}

// The editor's own buttons (not OK, not cancel), which open the dialogs that
// edit one entry of its lists.
std::vector<QAbstractButton*> Knoepfe(QDialog* dlg) {
    std::vector<QAbstractButton*> out;
    for (auto* b : dlg->findChildren<QAbstractButton*>())
        if (!qobject_cast<QCheckBox*>(b) && b->objectName() != kOkButton &&
            b->objectName() != kCancelButton && b->isVisible() && b->isEnabled() && !b->isCheckable())
            out.push_back(b);
    return out;
}

// Changes the first field of a dialog that has one and presses its OK; a
// dialog still open after that is cancelled.
void AendereUndOk(QPointer<QDialog> d, QPointer<QWidget> w) {
    if (w) Aendere(w);
    // A dialog without a field offers a list: its next line.
    if (!w && d && EingabeFelder(d).empty())
        if (auto* liste = d->findChild<QListWidget*>(); liste && liste->count() > 1)
            liste->setCurrentRow((liste->currentRow() + 1) % liste->count());
    if (d && d->isVisible())
        if (auto* ok = d->findChild<QAbstractButton*>(kOkButton)) ok->click();
    if (d && d->isVisible()) d->reject();
}

// Answers the chooser with its first offer; once the editor is on top, makes
// its `versuch`-th change and presses OK: the fields of the editor first, one
// each, then its buttons, one each, whose dialog gets its first field changed
// and OK. A dialog that stays open, and any further dialog, is cancelled.
class Aenderer {
public:
    Aenderer(std::string handler, int versuch) : handler_(std::move(handler)), versuch_(versuch) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    int versuche = -1;  // fields and buttons of the editor
    std::string feldName;

private:
    void Tick() {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return void(m->close());
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) return;
        if (!editor_ && AnswerChooser(dlg, 0)) return;
        if (editor_ && dlg != editor_) {
            // The dialog of the editor's button: its first field, then OK.
            if (dlg == unter_ || unter_ || qobject_cast<QMessageBox*>(dlg)) return dlg->reject();
            unter_ = dlg;
            const auto f = EingabeFelder(dlg);
            QPointer<QDialog> d = dlg;
            QPointer<QWidget> w = f.empty() ? nullptr : f.front();
            if (auto it = kUnterKnopf.find(dlg->metaObject()->className()); it != kUnterKnopf.end())
                w = nullptr, QTimer::singleShot(0, dlg, [d, knopf = it->second] {
                    if (auto* b = d ? d->findChild<QAbstractButton*>(knopf) : nullptr) b->click();
                });
            if (w) feldName += " / " + Name(dlg, w);
            QTimer::singleShot(0, dlg, [d, w] { AendereUndOk(d, w); });
            return;
        }
        if (editor_) return;
        editor_ = dlg;
        QPointer<QDialog> d = dlg;
        if (auto it = kEigeneAenderung.find(handler_); it != kEigeneAenderung.end()) {
            versuche = 1;
            feldName = dlg->metaObject()->className();
            QTimer::singleShot(0, dlg, [d, aendere = it->second] {
                if (d) aendere(d);
                AendereUndOk(d, nullptr);
            });
            return;
        }
        // A list's first line is chosen, as the buttons act on the line chosen.
        for (auto* v : dlg->findChildren<QAbstractItemView*>())
            if (v->model() && v->model()->rowCount() > 0 && !v->currentIndex().isValid())
                v->setCurrentIndex(v->model()->index(0, 0));
        const auto f = EingabeFelder(dlg);
        const auto k = Knoepfe(dlg);
        auto* ansicht = dlg->findChild<QAbstractItemView*>();
        versuche = int(f.size() + k.size()) + (ansicht ? 1 : 0);
        if (versuch_ == int(f.size() + k.size())) {
            // Last: the list's first line opened.
            QPointer<QAbstractItemView> v = ansicht;
            feldName = Name(dlg, ansicht) + " double click";
            QTimer::singleShot(0, dlg, [this, d, v] {
                // A double click, or Enter where the list takes that.
                if (v && v->model()->rowCount() > 0) emit v->doubleClicked(v->model()->index(0, 0));
                if (v && !unter_ && v->model()->rowCount() > 0) emit v->activated(v->model()->index(0, 0));
                AendereUndOk(d, nullptr);
            });
        } else if (versuch_ < int(f.size())) {
            QPointer<QWidget> w = f[size_t(versuch_)];
            feldName = Name(dlg, w);
            QTimer::singleShot(0, dlg, [d, w] { AendereUndOk(d, w); });
        } else if (versuch_ < versuche) {
            QPointer<QAbstractButton> b = k[size_t(versuch_) - f.size()];
            feldName = Name(dlg, b) + " \"" + b->text().toStdString() + "\"";
            QTimer::singleShot(0, dlg, [d, b] {
                if (b) b->click();
                AendereUndOk(d, nullptr);
            });
        } else {
            dlg->reject();
        }
    }
    static std::string Name(QDialog* dlg, QWidget* w) {
        return std::string(dlg->metaObject()->className()) + "/" + w->metaObject()->className() + " " +
               w->objectName().toStdString();
    }

    std::string handler_;
    int versuch_;
    QTimer timer_;
    QPointer<QDialog> editor_;
    QPointer<QDialog> unter_;
};

// Opens the editor again and again, changing one field after the other,
// until one change made a step; the field's name, empty when none did.
std::string AendereEinenWert(CMainFrame& frame, const std::string& handler) {
    const uint64_t zustand = frame.Runner().History().Zustand();
    auto neu = [&] { return frame.Runner().History().Zustand() != zustand; };
    for (int versuch = 0, versuche = 1; versuch < versuche; ++versuch) {
        Aenderer a(handler, versuch);
        frame.RunCommand(handler);
        versuche = a.versuche;
        if (neu()) return a.feldName;
    }
    return {};
}

TEST(UndoGui, EveryEditorsChangeUndoneAndRedoneFromTheMenu) {
#ifndef V3_HAVE_DEMO
    GTEST_SKIP() << "the demo installation is not part of this build";
#else
    v3test::DemoFrame<ScriptedUserInterface> demo;
    ASSERT_TRUE(App().LadenOk) << demo.doc.LadeFehler();
    auto& frame = *demo.frame;
    QAction* undo = frame.Action("ID_EDIT_UNDO");
    QAction* redo = frame.Action("ID_EDIT_REDO");
    ASSERT_TRUE(undo && redo);
    const auto* bearbeiten = frame.menuBar()->findChild<QMenu*>("Bearbeiten");
    ASSERT_NE(bearbeiten, nullptr);
    EXPECT_EQ(bearbeiten->title(), "Bearbeiten");
    EXPECT_EQ(frame.menuBar()->actions().at(1), bearbeiten->menuAction());
    EXPECT_EQ(undo->shortcuts(), QKeySequence::listFromString("Ctrl+Z"));
    EXPECT_EQ(redo->shortcuts(), QKeySequence::listFromString("Ctrl+Y; Ctrl+Shift+Z"));
    const auto& history = frame.Runner().History();
    int geaendert = 0;

    for (const std::string& handler : frame.Editors().Handlers()) {
        if (kOhneAenderung.contains(handler)) continue;
        SCOPED_TRACE(handler);
        std::string fehler;
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        const auto vorher = v3test::Snapshot(demo.Daten());
        const std::string feldName = AendereEinenWert(frame, handler);
        if (feldName.empty()) {
            std::string gezeigt;
            for (const auto& m : demo.ui.messages) gezeigt += "\n" + m.text;
            ADD_FAILURE() << "no field of the editor changed the data set; messages:" << gezeigt;
            continue;
        }
        EXPECT_FALSE(history.KannWiederherstellen());
        ++geaendert;
        frame.UpdateMenu();
        ASSERT_TRUE(undo->isEnabled()) << feldName;
        EXPECT_TRUE(
            undo->text().startsWith(QString::fromUtf8("&R\xC3\xBC"
                                                      "ckg\xC3\xA4"
                                                      "ngig: ")))
            << feldName;
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        const auto nachher = v3test::Snapshot(demo.Daten());

        undo->trigger();
        EXPECT_TRUE(App().DatenGeaendert);
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        EXPECT_EQ(Unterschiede(vorher, v3test::Snapshot(demo.Daten())), "") << "undo of " << feldName;
        frame.UpdateMenu();
        ASSERT_TRUE(redo->isEnabled());
        redo->trigger();
        ASSERT_TRUE(demo.Speichern(&fehler)) << fehler;
        EXPECT_EQ(Unterschiede(nachher, v3test::Snapshot(demo.Daten())), "") << "redo of " << feldName;
        for (const auto& m : demo.ui.messages) EXPECT_NE(m.icon, MsgIcon::Stop) << m.text;
    }
    std::printf("undo and redo of %d editors' changes\n", geaendert);
#endif
}

// The manual's picture of the Bearbeiten menu after two steps, one undone
// (written into the folder V3_HANDBUCH_BILDER names).
TEST(UndoGui, HandbuchBild) {
#ifndef V3_HAVE_DEMO
    GTEST_SKIP() << "the demo installation is not part of this build";
#else
    const QString ziel = qEnvironmentVariable("V3_HANDBUCH_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "V3_HANDBUCH_BILDER not set";
    v3test::DemoFrame<ScriptedUserInterface> demo;
    auto& frame = *demo.frame;
    ASSERT_FALSE(AendereEinenWert(frame, "OnVereinsAuswahl").empty());
    ASSERT_FALSE(AendereEinenWert(frame, "OnNationalAlphabetischespielerliste").empty());
    frame.Action("ID_EDIT_UNDO")->trigger();
    frame.show();
    auto* menu = frame.menuBar()->findChild<QMenu*>("Bearbeiten");
    ASSERT_NE(menu, nullptr);
    frame.menuBar()->setActiveAction(menu->menuAction());
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    // The menu is a window of its own: it is painted onto the frame's picture
    // where it shows.
    QImage bild = frame.grab().toImage();
    QPainter maler(&bild);
    maler.drawPixmap(menu->pos() - frame.mapToGlobal(QPoint(0, 0)), menu->grab());
    maler.end();
    menu->close();
    EXPECT_TRUE(bild.save(ziel + "/bearbeiten.png"));
#endif
}

}  // namespace
}  // namespace v3
