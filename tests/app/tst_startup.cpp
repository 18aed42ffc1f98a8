/*
 * Unit tests that call the start-up helpers directly, with no window shown: appending lines to the
 * hand-off file, refusing a link or an unwritable path, the lock path for each program directory,
 * the message for missing data files, and the desktop identity of the windows. Each test builds
 * its own fixture directory and reports through scriptedPrompt(). init empties that record before
 * every test, so each count of shown messages starts at zero.
 */
#include "biblefixture.h"
#include "startup.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { scriptedPrompt().clear(); }
    void handOffLinesAreAppended();
    void unwritableHandOffFileIsReported();
    void oneRunningCopyPerHandOffFile();
    void linkedHandOffFileIsRefused();
    void missingTablesAreNamedWithTheirRemedy();
    void windowsAreTiedToTheirDesktopEntry();
};

// Docks and task bars find the entry of a window by its Wayland app id (the
// desktop file name) or by its X11 window class (Qt's is the application name).
void TestStartup::windowsAreTiedToTheirDesktopEntry()
{
    declareDesktopIdentity();
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    // MultilineOption lets ^ and $ match at every line, so the StartupWMClass key is found
    // wherever it stands in the entry.
    const QRegularExpressionMatch windowClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()));
    QVERIFY(windowClass.hasMatch());
    QCOMPARE(windowClass.captured(1), QGuiApplication::applicationName());
    // The desktop file name must be the entry's file name without its suffix, since that is the
    // app id a Wayland dock looks up.
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(entry).completeBaseName());
}

void TestStartup::handOffLinesAreAppended()
{
    FixtureDirectory dir;
    // Each call appends one line ending in CRLF, and the second call keeps the first line, so the
    // file holds both in the order they were written.
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("rv1909|Juan+3:16"), scriptedPrompt()));
    QFile file(dir.filePath(QStringLiteral("param.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kjv|John+3:16\r\nrv1909|Juan+3:16\r\n"));
    // A successful append shows nothing through the prompt.
    QVERIFY(scriptedPrompt().shown().isEmpty());
}

void TestStartup::unwritableHandOffFileIsReported()
{
    FixtureDirectory dir;
    // Writing param.txt/keep makes param.txt a directory, so the append cannot open it as a file
    // and has to fail.
    dir.writeFile(QStringLiteral("param.txt/keep"));
    QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    const QStringList errors = scriptedPrompt().messages(ScriptedPrompt::Kind::Error);
    QCOMPARE(errors.size(), 1);
    // The single error names the full path of the hand-off file, so the user can find it.
    QVERIFY(errors.first().contains(dir.filePath(QStringLiteral("param.txt"))));
}

// A hand-off file that is a link writes nowhere else: the line is refused.
void TestStartup::linkedHandOffFileIsRefused()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("secret.txt"), "keep me\n");
    // param.txt becomes a link to secret.txt; following it would write the passage into that file.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.txt")), dir.filePath(QStringLiteral("param.txt"))));
    QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
             QStringList{QStringLiteral("The hand-off file %1 is a symbolic link; it was left alone.")
                             .arg(dir.filePath(QStringLiteral("param.txt")))});
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::ReadOnly));
    // The target of the link still holds only its own content: nothing was appended through the
    // link.
    QCOMPARE(secret.readAll(), QByteArray("keep me\n"));
}

void TestStartup::oneRunningCopyPerHandOffFile()
{
    FixtureDirectory first;
    FixtureDirectory second;
    // "dir/." names the same directory as "dir", and both must give the same lock path, so two
    // spellings of one directory cannot run two first copies.
    QCOMPARE(instanceLockPath(first.programDirectory()), instanceLockPath(ProgramDirectory(first.path() + "/.")));
    // Distinct program directories get distinct locks, so each directory has its own running copy.
    QVERIFY(instanceLockPath(first.programDirectory()) != instanceLockPath(second.programDirectory()));
}

void TestStartup::missingTablesAreNamedWithTheirRemedy()
{
    BibleFixture dir;
    // An empty string means that every data file is present.
    QCOMPARE(missingDataMessage(dir.programDirectory()), QString());
    QFile::remove(dir.filePath(QStringLiteral("kjvbible.db")));
    QFile::remove(dir.filePath(QStringLiteral("Chapters.db")));
    // Each missing file gets its own sentence naming the directory and the remedy, joined by a
    // newline, kjvbible.db before Chapters.db.
    QCOMPARE(missingDataMessage(dir.programDirectory()),
             QStringLiteral("kjvbible.db is missing from %1. Reinstall Vellamor, or run \"vellamor-databuilder all "
                            "%1\".\nChapters.db is missing from %1. Reinstall Vellamor, or run \"vellamor-databuilder "
                            "all %1\".")
                 .arg(dir.path()));
}

VELLAMOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
