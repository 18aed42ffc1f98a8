/*
 * Checks FileLock, a cross-process lock held on a file: lock(timeout) reports Taken, Held or
 * Failed, and errorString() gives the reason for a failure. oneHolderAtATime,
 * goesWithAKilledHolder and takingItLeavesTheDirectoryAlone share the lock path in m_dir. The
 * data-driven tests make a fresh directory for each row, so one row's file never meets the next.
 * goesWithAKilledHolder uses flock(1) as the outside holder, so it passes only when FileLock's
 * lock conflicts with that tool's lock.
 */
#include "filelock.h"
#include "fixturedirectory.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <chrono>
#include <sys/stat.h>

using namespace std::chrono_literals;

class TestFileLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneHolderAtATime();
    void leftoverLockFileBlocksNothing_data();
    void leftoverLockFileBlocksNothing();
    void goesWithAKilledHolder();
    void onlyARegularFileLocks_data();
    void onlyARegularFileLocks();
    void takingItLeavesTheDirectoryAlone();

private:
    FixtureDirectory m_dir;
    QString lockPath() const { return m_dir.filePath(QStringLiteral("param.txt.lock")); }
};

void TestFileLock::oneHolderAtATime()
{
    FileLock first(lockPath());
    FileLock second(lockPath());
    QCOMPARE(first.lock(0ms), FileLock::Outcome::Taken);
    QCOMPARE(second.lock(20ms), FileLock::Outcome::Held);
    first.unlock();
    QCOMPARE(second.lock(0ms), FileLock::Outcome::Taken);
    // The lock file must be readable by neither group nor others; masking both read bits and
    // comparing with an empty set checks the two at once.
    QCOMPARE(QFileInfo(lockPath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// Each row leaves a lock file with different contents, one of them naming this host. The test
// expects the lock to be taken at once whatever the file holds.
void TestFileLock::leftoverLockFileBlocksNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("a copy on another host") << QByteArray("4242\nvellamor\nanother-host\n");
    QTest::newRow("a copy that crashed here")
        << QByteArray("999999\nvellamor\n") + QSysInfo::machineHostName().toUtf8();
    QTest::newRow("anything at all") << QByteArray("\x01\x02 not a lock");
}

void TestFileLock::leftoverLockFileBlocksNothing()
{
    QFETCH(QByteArray, contents);
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("param.txt.lock"), contents);
    FileLock lock(dir.filePath(QStringLiteral("param.txt.lock")));
    QCOMPARE(lock.lock(0ms), FileLock::Outcome::Taken);
}

void TestFileLock::goesWithAKilledHolder()
{
    QProcess holder;
    // "-o": the lock stays with the holder alone, not with the command it runs.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), lockPath(), QStringLiteral("cat")});
    QVERIFY(holder.waitForStarted());
    // flock may not have taken its lock yet when waitForStarted returns, so QTRY_VERIFY retries
    // until a fresh FileLock sees it as Held.
    QTRY_VERIFY(FileLock(lockPath()).lock(0ms) == FileLock::Outcome::Held);
    // The kill ends the hold without any unlock; the 2s wait below gives the release time to be
    // seen.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    FileLock lock(lockPath());
    QCOMPARE(lock.lock(2s), FileLock::Outcome::Taken);
}

void TestFileLock::onlyARegularFileLocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link") << QStringLiteral("link") << QStringLiteral("it is a symbolic link");
    QTest::newRow("a named pipe") << QStringLiteral("pipe") << QStringLiteral("it is not a regular file");
    QTest::newRow("a directory") << QStringLiteral("directory") << QStringLiteral("Is a directory");
}

// Refused at once with the reason, never waited on: waiting would not help.
void TestFileLock::onlyARegularFileLocks()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    FixtureDirectory dir;
    const QString path = dir.filePath(QStringLiteral("param.txt.lock"));
    if (kind == QLatin1String("link")) {
        dir.writeFile(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), path));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    FileLock lock(path);
    QCOMPARE(lock.lock(10s), FileLock::Outcome::Failed);
    QCOMPARE(lock.errorString(), QStringLiteral("Cannot lock %1: %2").arg(path, reason));
}

// A directory watch sees nothing of the hand-off lock once its file is there:
// only the hand-off file itself wakes the poll.
void TestFileLock::takingItLeavesTheDirectoryAlone()
{
    // A directory's modification time changes when an entry is added, removed or renamed in it. An
    // unchanged time after twenty take-and-release turns shows that taking the lock neither
    // creates nor deletes the file.
    const auto changed = [this] {
        struct stat status {};
        stat(QFile::encodeName(m_dir.path()).constData(), &status);
        return std::pair(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    // Creates the lock file before the time is recorded. The temporary FileLock is destroyed at
    // the end of this statement, so each turn below makes its own.
    FileLock(lockPath()).lock(0ms);
    const auto before = changed();
    for (int turn = 0; turn < 20; ++turn) {
        FileLock lock(lockPath());
        QCOMPARE(lock.lock(0ms), FileLock::Outcome::Taken);
    }
    QCOMPARE(changed(), before);
}

VELLAMOR_TEST_MAIN(TestFileLock)
#include "tst_filelock.moc"
