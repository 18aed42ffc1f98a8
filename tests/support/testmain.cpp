/*
 * Helpers shared by the test programs. They fix the environment and widget style, reach the
 * application's prompt as a ScriptedPrompt, clear stored user settings, provide a reproducible
 * random source and check that a test left no window open.
 */
#include "testmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

void pinTestEnvironment()
{
    // Static, so the temporary home lasts until the process ends and the variables set below keep
    // pointing at a folder that exists.
    static QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // The C locale makes number and text formatting the same on every machine.
    QLocale::setDefault(QLocale::c());
}

void pinTestStyle()
{
    Application::useStyle(QStringLiteral("Fusion"));
}

ScriptedPrompt& scriptedPrompt()
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    // The cast holds only when the running Application was given a ScriptedPrompt.
    return static_cast<ScriptedPrompt&>(app->prompt());
}

void clearUserSettings()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope,
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
        .clear();
}

QRandomGenerator seededRandom()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariableIntValue("VELLAMOR_TEST_SEED", &given);
    // A given seed repeats a run; the printed seed lets a failing random run be repeated.
    const quint32 used = given ? seed : QRandomGenerator::system()->generate();
    qInfo("Random trials with VELLAMOR_TEST_SEED=%u", used);
    return QRandomGenerator(used);
}

void verifyNoWindowLeft()
{
    // Windows already marked for deferred deletion are deleted first, so they are not reported as
    // left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QWidget* window : QApplication::topLevelWidgets())
        left << QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + window->objectName();
    if (!left.isEmpty())
        QFAIL(qPrintable(QStringLiteral("Windows left over: ") + left.join(QStringLiteral(", "))));
}
