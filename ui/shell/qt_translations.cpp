#include "ui/shell/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallQtTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    // Tries the user's languages in order of preference, each with and without its country.
    const bool found = translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;  // English, or a language without Qt's translations: Qt's own texts as they are
}
