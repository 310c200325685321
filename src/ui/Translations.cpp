#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    // qt_de is the catalogue that pulls in the German texts of every Qt module.
    if (t.isEmpty() && !t.load("qt_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return app.installTranslator(&t);
}

void RemoveGermanQtTranslations(QCoreApplication& app) {
    app.removeTranslator(&Catalogue());
}

}  // namespace v3
