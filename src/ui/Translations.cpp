#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace v3 {
namespace {

QTranslator& Catalogue() {
    static QTranslator translator;
    return translator;
}

}  // namespace

bool InstallGermanQtTranslations(QCoreApplication& app) {
    QTranslator& t = Catalogue();
    // Dates and sizes in the file dialogs are German too, whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // qt_de is the catalogue that pulls in the German texts of every Qt module.
    if (t.isEmpty() && !t.load("qt_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return app.installTranslator(&t);
}

void RemoveGermanQtTranslations(QCoreApplication& app) {
    app.removeTranslator(&Catalogue());
    QLocale::setDefault(QLocale::system());
}

}  // namespace v3
