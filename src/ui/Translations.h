#pragma once
// Qt's own texts in German: the standard dialogs (file, folder and print
// dialogs), the context menus of text fields and Qt's message boxes take their
// captions from Qt's German translations, installed with the system's Qt.
class QCoreApplication;

namespace v3 {

// Loads Qt's German catalogue from the system's Qt translations folder and
// installs it into the application; German becomes the default locale (dates
// and sizes in Qt's dialogs). False when the catalogue is not there
// (the package of Qt's translations is missing): Qt's texts stay English.
bool InstallGermanQtTranslations(QCoreApplication& app);
// Takes the catalogue out again and goes back to the system's locale (the
// tests that install it for a while).
void RemoveGermanQtTranslations(QCoreApplication& app);

}  // namespace v3
