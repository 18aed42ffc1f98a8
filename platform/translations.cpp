/*
 * Installs two translators for the locale: Qt's own catalogue from Qt's translations path, then
 * the program's catalogue from the given folder. Only the second result is returned. A translator
 * that fails to load or install is deleted; an installed one is owned by the application.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool installCatalogue(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool installTranslations(QCoreApplication& application, const QString& catalogueFolder, const QLocale& locale)
{
    installCatalogue(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installCatalogue(application, locale, QStringLiteral("vellamor"), catalogueFolder);
}
