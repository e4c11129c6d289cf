#include "comune/TraduzioneQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ModuloTrevon {

bool CaricaTraduzioneQt()
{
    // Qt's dialogs name months and days in Italian; the program reads and writes its numbers
    // with its own functions, whatever the default locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traduttore);
        return true;
    }
    delete traduttore;
    return false;
}

}  // namespace ModuloTrevon
