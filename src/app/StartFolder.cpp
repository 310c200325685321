/*
 * Finds the installation folder to start on. It tries the working directory when it holds DATA.V3,
 * then the folder remembered in the settings, and otherwise loops on a question where the user
 * picks an installation folder, has a demo written into an empty folder, or quits. Any folder
 * reached through the question is stored under kInstallationsordnerKey and synced, so the next
 * start finds it; quitting returns an empty string and stores nothing. The demo writer is passed
 * in as a function pointer, WriteDemoInto by default, which writes the demo under its own
 * ScopedAppState.
 */
#include "app/StartFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "DemoDataSet.h"
#include "base/AppState.h"
#include "platform/UserInterface.h"

namespace v3 {
namespace {

// Qt's own folder dialog, in German like the rest of the program.
QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) {
    // Returns the absolute path of the chosen folder, or an empty string when the dialog is
    // cancelled; callers treat empty as "back to the question".
    QFileDialog dlg(parent, title, start);
    dlg.setObjectName("Ordnerwahl");
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return QDir(dlg.selectedFiles().front()).absolutePath();
}

void Warn(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, kProgrammTitel, text);
}

}  // namespace

// The inner block ends the fresh state, putting the previous one back, before the warning is
// shown; ok stays false unless the writer reports success.
bool WriteDemoInto(QWidget* parent, const QString& dir) {
    std::string error;
    bool ok = false;
    {
        // The demo is written on a data set of its own; the program's state
        // is made afresh when it starts on the folder.
        ScopedAppState state;
        // Messages raised while the demo is written go to this interface, not to the one the
        // program had installed.
        StderrUserInterface ui(false);
        state->SetUserInterface(&ui);
        // The wait cursor is restored right after the write, whether or not it succeeded.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = demo::WriteDemoInstallation(dir.toStdString(), demo::kDefaultDemoSeed, &error);
        QApplication::restoreOverrideCursor();
    }
    if (!ok)
        Warn(parent, QString("Die Demo-Installation konnte nicht nach %1 geschrieben werden:\n%2")
                         .arg(QDir::toNativeSeparators(dir), QString::fromStdString(error)));
    return ok;
}

// The empty check comes first because QDir on an empty path means the current directory, which
// would otherwise be tested instead.
bool IsInstallDir(const QString& dir) {
    return !dir.isEmpty() && QDir(dir).exists("DATA.V3");
}

QString FindInstallDir(const QString& workingDir, QSettings& settings, QWidget* parent,
                       DemoWriter writeDemo) {
    // The working directory is returned as an absolute path; the remembered folder on the next
    // line is returned exactly as it was stored.
    if (IsInstallDir(workingDir)) return QDir(workingDir).absolutePath();
    const QString remembered = settings.value(kInstallationsordnerKey).toString();
    if (IsInstallDir(remembered)) return remembered;

    const QString start = QDir::homePath();
    // Each cancel, wrong folder or failed demo goes back to this question; the loop is left only
    // with a usable folder or by quitting.
    for (;;) {
        QMessageBox box(
            QMessageBox::Question, kProgrammTitel,
            QString("Im Ordner %1 gibt es keine VOLTARO 3-Installation (der Ordner DATA.V3 fehlt).\n\n"
                    "W\xC3\xA4hlen Sie den Ordner, in dem VOLTARO 3 installiert ist, oder legen Sie eine "
                    "Demo-Installation in einem Ordner Ihrer Wahl an.")
                .arg(QDir::toNativeSeparators(workingDir)),
            QMessageBox::NoButton, parent);
        box.setObjectName("Installationsfrage");
        QPushButton* waehlen =
            box.addButton("Installationsordner w\xC3\xA4hlen \xE2\x80\xA6", QMessageBox::AcceptRole);
        waehlen->setObjectName("OrdnerWaehlen");
        QPushButton* demo = box.addButton("Demo-Installation anlegen \xE2\x80\xA6", QMessageBox::ActionRole);
        demo->setObjectName("DemoAnlegen");
        QPushButton* beenden = box.addButton("Beenden", QMessageBox::RejectRole);
        beenden->setObjectName("Beenden");
        box.setDefaultButton(waehlen);
        // Escape presses the quit button, which falls to the final branch and returns an empty
        // string.
        box.setEscapeButton(beenden);
        box.exec();

        QString dir;
        if (box.clickedButton() == waehlen) {
            dir = ChooseFolder(parent, "Installationsordner w\xC3\xA4hlen", start);
            if (dir.isEmpty()) continue;
            if (!IsInstallDir(dir)) {
                Warn(parent,
                     QString("Im Ordner %1 gibt es keine VOLTARO 3-Installation: der Ordner DATA.V3 fehlt.\n"
                             "Bitte w\xC3\xA4hlen Sie den Ordner, in dem VOLTARO 3 installiert ist.")
                         .arg(QDir::toNativeSeparators(dir)));
                continue;
            }
        } else if (box.clickedButton() == demo) {
            dir = ChooseFolder(parent, "Ordner f\xC3\xBCr die Demo-Installation w\xC3\xA4hlen", start);
            if (dir.isEmpty()) continue;
            // A folder that already holds an installation is taken as it is.
            if (!IsInstallDir(dir)) {
                // Hidden entries count as content and only "." and ".." are ignored, so a folder
                // holding nothing but a dotfile is refused.
                if (!QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                    Warn(parent,
                         QString("Der Ordner %1 ist nicht leer. Die Demo-Installation wird nur in einen "
                                 "leeren Ordner geschrieben; legen Sie im Dialog einen neuen Ordner an.")
                             .arg(QDir::toNativeSeparators(dir)));
                    continue;
                }
                // A failed write has already been reported by the writer, so the loop simply asks
                // again.
                if (!writeDemo(parent, dir)) continue;
            }
        } else {
            return {};
        }
        // Reached only from the choose and demo branches with a folder that holds an installation
        // or has just had the demo written into it.
        settings.setValue(kInstallationsordnerKey, dir);
        settings.sync();
        return dir;
    }
}

}  // namespace v3
