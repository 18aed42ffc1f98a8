/*
 * Checks HandOffPoll, with which a running program collects the lines other starts leave in
 * param.txt in its program directory. takeLines takes the file over by moving it to ~param.txt and
 * returns its lines without the CRLF endings, so the same lines never come back. activationToken
 * gives the token sent with the latest batch. Writers use appendHandOffLine, or hold handOffLock
 * while appending, and the poll leaves the file alone while that lock is held. A hand-off file
 * that is not a regular file raises DataError.
 */
#include "dataerror.h"
#include "fixturedirectory.h"
#include "handoffpoll.h"
#include "startup.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <sys/stat.h>

class TestHandOffPoll : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAreTakenOnce();
    void failedTakeOverNeverReadsTwice();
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

    // This line is appended with no token, so the token for this batch is empty: a token is not
    // carried over from an earlier take.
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
    // The taken-over copy stays as ~param.txt, so the next take must replace it, as the write
    // below checks.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("~param.txt"))));
    QVERIFY(poll.takeLines().isEmpty());

    dir.writeFile(QStringLiteral("param.txt"), "Gen+1:1\r\n"); // the old taken-over file is replaced
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("Gen+1:1")});
}

void TestHandOffPoll::failedTakeOverNeverReadsTwice()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    dir.writeFile(QStringLiteral("param.txt"), "kjv|John+3:16\r\n");
    // A "~param.txt" that can be neither deleted nor replaced.
    dir.writeFile(QStringLiteral("~param.txt/keep"), "kjv|Gen+1:1\r\n");
    // With no take-over the poll returns nothing, on this call and the next, rather than reading
    // param.txt and giving the same line at every poll.
    QVERIFY(poll.takeLines().isEmpty());
    QVERIFY(poll.takeLines().isEmpty());
    QVERIFY(QDir(dir.filePath(QStringLiteral("~param.txt"))).removeRecursively());
    QCOMPARE(poll.takeLines(), QStringList{QStringLiteral("kjv|John+3:16")});
}

// A second start that has opened the file but not yet written its line holds the
// lock: the file is left alone, and its line arrives whole at the next poll.
void TestHandOffPoll::lineBeingWrittenWaitsForTheNextPoll()
{
    FixtureDirectory dir;
    HandOffPoll poll(dir.programDirectory());
    const std::unique_ptr<QLockFile> writer = handOffLock(dir.programDirectory());
    QVERIFY(writer->tryLock(0));
    dir.writeFile(QStringLiteral("param.txt"), "kjv|Ruth+1:2\r\n"); // an earlier line
    // While the lock is held, even the complete earlier line is left in place; it comes later with
    // whatever is appended before unlock.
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
    // The first poll takes the file over and raises DataError without reading it; the second finds
    // nothing, and a link's target is left in place.
    QVERIFY_THROWS_EXCEPTION(DataError, poll.takeLines());
    QVERIFY(poll.takeLines().isEmpty());
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("secret.txt"))));
}

VELLAMOR_TEST_MAIN(TestHandOffPoll)
#include "tst_handoffpoll.moc"
