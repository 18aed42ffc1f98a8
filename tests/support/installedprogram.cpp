/*
 * Runs the installed program as a child process with a passage. Its config, data and runtime
 * folders sit in a temporary home, and it uses the offscreen platform. Once the program has
 * written ~param.txt into its data directory, it is asked to end, and the passages in that
 * directory's settings.db are read back. The work sits in a void helper because QTest's check
 * macros return from the function on failure; the public wrapper returns whatever was kept, which
 * is empty if a check failed.
 */
#include "installedprogram.h"

#include "programdirectory.h"
#include "table.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<VerseRef> savedPassages(const QString& directory)
{
    Table saved{ProgramDirectory(directory)};
    saved.setTableName(QStringLiteral("settings.db"));
    saved.open();
    QList<VerseRef> passages;
    for (saved.first(); !saved.eof(); saved.next())
        passages.append(
            {saved.field(QStringLiteral("version")).asText(), saved.field(QStringLiteral("book")).asInteger(),
             saved.field(QStringLiteral("chapter")).asInteger(), saved.field(QStringLiteral("verse")).asInteger()});
    return passages;
}

// The body, with QTest's checks, which return nothing on failure.
void runInstalledProgram(const QString& program, const QString& passage, QList<VerseRef>& kept)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Points each of these variables inside the temporary home, so the run never touches the
    // user's own settings or data.
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.insert(QString::fromLatin1(variable), home.filePath(QString::fromLatin1(variable)));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("XDG_RUNTIME_DIR"))));
    const QDir userData(home.filePath(QStringLiteral("XDG_DATA_HOME/Vellamor")));

    QProcess running;
    running.setProcessEnvironment(environment);
    running.start(program, {passage});
    QVERIFY(running.waitForStarted());
    // The wait also stops if the process exits early, so the next check can report its error
    // output instead of timing out after 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(userData.exists(QStringLiteral("~param.txt")) || running.state() != QProcess::Running,
                             20000);
    QVERIFY2(running.state() == QProcess::Running, running.readAllStandardError().constData());
    // Asks the process to end with a signal rather than killing it, giving it the chance to save
    // its passages.
    running.terminate();
    QVERIFY(running.waitForFinished(10000));
    kept = savedPassages(userData.path());
}

} // namespace

QList<VerseRef> passagesKeptByInstalledProgram(const QString& program, const QString& passage)
{
    QList<VerseRef> kept;
    runInstalledProgram(program, passage, kept);
    return kept;
}
