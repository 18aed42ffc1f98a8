#include "biblefixture.h"
#include "filesizelimit.h"
#include "startup.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { scriptedPrompt().clear(); }
    void handOffLinesAreAppended();
    void unwritableHandOffFileIsReported();
    void fullDiskIsNamedWithItsReason();
    void anotherHostsLockBlocksNothing();
    void oneRunningCopyPerHandOffFile();
    void withoutARuntimeDirectoryTheLockIsTheUsers();
    void linkedHandOffFileIsRefused();
    void missingTablesAreNamedWithTheirRemedy();
    void linksBecomeHandOffLines();
    void windowsAreTiedToTheirDesktopEntry();
};

// A second start's "vellamor:" address reaches the running copy as the hand-off
// line of its passage; one that names none is said and handed nowhere.
void TestStartup::linksBecomeHandOffLines()
{
    BibleFixture dir;
    const ProgramDirectory where = dir.programDirectory();
    QCOMPARE(handOffLineOf(where, QStringLiteral("vellamor:John%203:16"), scriptedPrompt()),
             QStringLiteral("kjv|John+3:16"));
    QCOMPARE(handOffLineOf(where, QStringLiteral("web|Ps+23"), scriptedPrompt()), QStringLiteral("web|Ps+23"));
    QVERIFY(scriptedPrompt().shown().isEmpty());
    QCOMPARE(handOffLineOf(where, QStringLiteral("vellamor:John%2030"), scriptedPrompt()), std::nullopt);
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
             QStringList{QStringLiteral("vellamor:John%2030 names no passage: John has 21 chapters.")});
}

// Docks and task bars find the entry of a window by its Wayland app id (the
// desktop file name) or by its X11 window class (Qt's is the application name).
void TestStartup::windowsAreTiedToTheirDesktopEntry()
{
    declareDesktopIdentity();
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch windowClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()));
    QVERIFY(windowClass.hasMatch());
    QCOMPARE(windowClass.captured(1), QGuiApplication::applicationName());
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(entry).completeBaseName());
}

void TestStartup::handOffLinesAreAppended()
{
    FixtureDirectory dir;
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("rv1909|Juan+3:16"), scriptedPrompt()));
    QFile file(dir.filePath(QStringLiteral("param.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kjv|John+3:16\r\nrv1909|Juan+3:16\r\n"));
    QVERIFY(scriptedPrompt().shown().isEmpty());
    // Which passages a user opens is nobody else's business.
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

// A lock file as a copy on another host (or one that crashed before the host
// name changed) leaves it: it is no lock.
void TestStartup::anotherHostsLockBlocksNothing()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("param.txt.lock"), "4242\nvellamor\nanother-host\n");
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QVERIFY(scriptedPrompt().shown().isEmpty());
}

void TestStartup::unwritableHandOffFileIsReported()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("param.txt/keep"));
    QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    const QStringList errors = scriptedPrompt().messages(ScriptedPrompt::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains(dir.filePath(QStringLiteral("param.txt"))));
}

// No room for the line (a file size limit stands in for a full disk): the
// second start says where and why, rather than leaving a passage nobody reads.
void TestStartup::fullDiskIsNamedWithItsReason()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("param.txt"), "kjv|Ruth+1:1\r\n");
    {
        const FileSizeLimit full(20);
        QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    }
    QCOMPARE(
        scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
        QStringList{QStringLiteral("Cannot write %1: File too large").arg(dir.filePath(QStringLiteral("param.txt")))});
    QFile file(dir.filePath(QStringLiteral("param.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kjv|Ruth+1:1\r\n")); // no half line
}

// A hand-off file that is a link writes nowhere else: the line is refused.
void TestStartup::linkedHandOffFileIsRefused()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("secret.txt"), "keep me\n");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.txt")), dir.filePath(QStringLiteral("param.txt"))));
    QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
             QStringList{QStringLiteral("The hand-off file %1 is a symbolic link; it was left alone.")
                             .arg(dir.filePath(QStringLiteral("param.txt")))});
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QCOMPARE(secret.readAll(), QByteArray("keep me\n"));
}

void TestStartup::oneRunningCopyPerHandOffFile()
{
    FixtureDirectory first;
    FixtureDirectory second;
    QCOMPARE(instanceLockPath(first.programDirectory()), instanceLockPath(ProgramDirectory(first.path() + "/.")));
    QVERIFY(instanceLockPath(first.programDirectory()) != instanceLockPath(second.programDirectory()));
}

// No XDG_RUNTIME_DIR, and its stand-in in the temporary folder is not a
// directory of the user's: the lock goes to the user's own data directory, never
// to the root of the file system.
void TestStartup::withoutARuntimeDirectoryTheLockIsTheUsers()
{
    QTemporaryDir temporary;
    const QByteArray user = getpwuid(geteuid())->pw_name;
    QFile standIn(temporary.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user)));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.close();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    FixtureDirectory dir;
    const QString lock = instanceLockPath(dir.programDirectory());
    qputenv("XDG_RUNTIME_DIR", runtime);
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);

    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(QFileInfo(lock).path(), userData);
    QCOMPARE(QFileInfo(userData).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
}

void TestStartup::missingTablesAreNamedWithTheirRemedy()
{
    BibleFixture dir;
    QCOMPARE(missingDataMessage(dir.programDirectory()), QString());
    QFile::remove(dir.filePath(QStringLiteral("kjvbible.db")));
    QFile::remove(dir.filePath(QStringLiteral("Chapters.db")));
    QCOMPARE(missingDataMessage(dir.programDirectory()),
             QStringLiteral("kjvbible.db is missing from %1. Reinstall Vellamor, or run \"vellamor-databuilder all "
                            "%1\".\nChapters.db is missing from %1. Reinstall Vellamor, or run \"vellamor-databuilder "
                            "all %1\".")
                 .arg(dir.path()));
}

VELLAMOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
