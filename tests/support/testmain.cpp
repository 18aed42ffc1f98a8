#include "testmain.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

void pinTestEnvironment()
{
    static QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
}

void pinTestStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

ScriptedPrompt& scriptedPrompt()
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    return static_cast<ScriptedPrompt&>(app->prompt());
}

void clearUserSettings()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope,
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
        .clear();
}
