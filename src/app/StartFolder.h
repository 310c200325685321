#pragma once
// The installation folder when the program starts without --dir: the working
// directory when it holds an installation, else the folder chosen at an
// earlier start; failing both, the user is asked for it and may have a demo
// installation written into a folder of their choice.
#include <QString>

class QSettings;
class QWidget;

namespace v3 {

// The key under which the chosen folder is remembered per user.
inline constexpr const char* kInstallationsordnerKey = "installationsordner";

// True when `dir` holds an installation (its data set folder DATA.V3).
bool IsInstallDir(const QString& dir);

// Writes the demo installation into the empty folder `dir`; false, with the
// reason shown to the user, when it could not be written.
bool WriteDemoInto(QWidget* parent, const QString& dir);
using DemoWriter = bool (*)(QWidget* parent, const QString& dir);

// The folder to start on; empty when the user ends the program instead. A
// folder the user chose (or had the demo written into by `writeDemo`) is
// remembered in `settings`.
QString FindInstallDir(const QString& workingDir, QSettings& settings, QWidget* parent = nullptr,
                       DemoWriter writeDemo = WriteDemoInto);

}  // namespace v3
