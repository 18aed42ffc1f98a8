#include "dataerror.h"
#include "filelock.h"
#include "filesizelimit.h"
#include "fixturedirectory.h"
#include "handoffpoll.h"
#include "startup.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <sys/stat.h>

class TestHandOffPoll : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAreTakenOnce();
    void whatStandsInTheWayIsSetAside();
    void lockThatCannotBeHadIsSaidOnce();
    void fullDiskStillTakesTheLines();
    void lineBeingWrittenWaitsForTheNextPoll();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void activationTokenComesWithItsLines();
};

// The latest second start's token comes with the lines, once.
void TestHandOffPoll::activationTokenComesWithItsLines()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("Ruth+1:2"), scriptedPrompt(),
                              QStringLiteral("first_TIME100")));
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("Ruth+2:3"), scriptedPrompt(),
                              QStringLiteral("second_TIME200")));
    QCOMPARE(poll.takeLines(), (QStringList{QStringLiteral("Ruth+1:2"), QStringLiteral("Ruth+2:3")}));
    QCOMPARE(poll.activationToken(), QStringLiteral("second_TIME200"));

    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("Gen+1:1"), scriptedPrompt()));
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("Gen+1:1")});
    QCOMPARE(poll.activationToken(), QString());
}

void TestHandOffPoll::linesAreTakenOnce()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    QVERIFY(poll.takeLines().isEmpty());

    dir.writeFile(QStringLiteral("param.txt"), "kjv|John+3:16,18\r\nRuth+2:\r\n");
    QCOMPARE(poll.takeLines(), (QStringList{QStringLiteral("kjv|John+3:16,18"), QStringLiteral("Ruth+2:")}));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("param.txt"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("~param.txt"))));
    QVERIFY(poll.takeLines().isEmpty());

    dir.writeFile(QStringLiteral("param.txt"), "Gen+1:1\r\n"); // the old taken-over file is replaced
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("Gen+1:1")});
}

// A "~param.txt" that can be neither deleted nor replaced (a directory) is kept
// under another name and said; its contents are never read, and the passages
// handed over meanwhile come at the next poll.
void TestHandOffPoll::whatStandsInTheWayIsSetAside()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    dir.writeFile(QStringLiteral("param.txt"), "kjv|John+3:16\r\n");
    dir.writeFile(QStringLiteral("~param.txt/keep"), "kjv|Gen+1:1\r\n");
    try {
        poll.takeLines();
        QFAIL("nothing said");
    } catch (const DataError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("it was set aside as ")), qPrintable(error.message()));
    }
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("kjv|John+3:16")});
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("~param.txt.aside-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(QFile::exists(dir.filePath(aside.first() + QStringLiteral("/keep"))));
}

// Said at the first poll that meets it, not at every one; the lines wait in
// their file and come once the lock can be had.
void TestHandOffPoll::lockThatCannotBeHadIsSaidOnce()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    dir.writeFile(QStringLiteral("param.txt"), "kjv|John+3:16\r\n");
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("param.txt.lock"))));
    QVERIFY_THROWS_EXCEPTION(DataError, poll.takeLines());
    QVERIFY(poll.takeLines().isEmpty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("param.txt"))));
    QVERIFY(QDir().rmdir(dir.filePath(QStringLiteral("param.txt.lock"))));
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("kjv|John+3:16")});
}

// Not a byte can be written (a file size limit stands in for a full disk): the
// lock needs none, so the lines handed over before are still taken.
void TestHandOffPoll::fullDiskStillTakesTheLines()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    dir.writeFile(QStringLiteral("param.txt"), "kjv|John+3:16\r\n");
    const FileSizeLimit full(0);
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("kjv|John+3:16")});
}

// A second start that has opened the file but not yet written its line holds the
// lock: the file is left alone, and its line arrives whole at the next poll.
void TestHandOffPoll::lineBeingWrittenWaitsForTheNextPoll()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    const std::unique_ptr<FileLock> writer = handOffLock(dir.programDirectory());
    QCOMPARE(writer->lock(std::chrono::milliseconds(0)), FileLock::Outcome::Taken);
    dir.writeFile(QStringLiteral("param.txt"), "kjv|Ruth+1:2\r\n"); // an earlier line
    QVERIFY(poll.takeLines().isEmpty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("param.txt"))));
    QFile file(dir.filePath(QStringLiteral("param.txt")));
    QVERIFY(file.open(QIODevice::Append));
    file.write("kjv|John+3:16\r\n");
    file.close();
    writer->unlock();
    QCOMPARE(poll.takeLines(), (QStringList{QStringLiteral("kjv|Ruth+1:2"), QStringLiteral("kjv|John+3:16")}));
}

void TestHandOffPoll::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another file") << QStringLiteral("link");
    QTest::newRow("a named pipe, which would block a read") << QStringLiteral("pipe");
}

// Taken over, so that it is not met again at every poll, but never read.
void TestHandOffPoll::onlyARegularFileIsRead()
{
    QFETCH(QString, kind);
    FixtureDirectory dir;
    const QString handOff = dir.filePath(QStringLiteral("param.txt"));
    if (kind == QLatin1String("link")) {
        dir.writeFile(QStringLiteral("secret.txt"), "kjv|John+3:16\r\n");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("secret.txt")), handOff));
    } else {
        QVERIFY(mkfifo(QFile::encodeName(handOff).constData(), 0600) == 0);
    }
    HandOffPoll poll(dir.programDirectory());
    QVERIFY_THROWS_EXCEPTION(DataError, poll.takeLines());
    QVERIFY(poll.takeLines().isEmpty());
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("secret.txt"))));
}

VELLAMOR_TEST_MAIN(TestHandOffPoll)
#include "tst_handoffpoll.moc"
