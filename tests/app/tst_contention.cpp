// The real program under contention and damage: many second starts at once, a
// saved window list held by another process, a request to end while a start-up
// error is shown, and locks that cannot be had.

#include "biblefixture.h"
#include "savedwindowtable.h"
#include "startup.h"
#include "table.h"
#include "testmain.h"
#include "verseref.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

class TestContention : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hundredSecondStartsAtOnceEachOpenOnce();
    void heldListIsWaitedForThenKeptWhole();
    void instanceLockThatCannotBeHadStopsTheStart();
    void withoutARuntimeDirectoryOneCopyStillRuns();

private:
    void start(QProcess& program, const QStringList& arguments = {}) const;
    bool waitForStderr(QProcess& program, const QString& text, int timeout = 20000);

    std::unique_ptr<BibleFixture> m_dir;
    QProcessEnvironment m_environment;
    QByteArray m_told;
};

void TestContention::init()
{
    m_dir = std::make_unique<BibleFixture>();
    QVERIFY(QFile::copy(QStringLiteral(VELLAMOR_BINARY), m_dir->filePath(QStringLiteral("vellamor"))));
    QFile::setPermissions(m_dir->filePath(QStringLiteral("vellamor")), QFile::ReadOwner | QFile::ExeOwner);
    // The runtime and data directories this test process was pinned to.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_told.clear();
}

void TestContention::cleanup()
{
    m_dir.reset();
}

void TestContention::start(QProcess& program, const QStringList& arguments) const
{
    program.setProcessEnvironment(m_environment);
    program.start(m_dir->filePath(QStringLiteral("vellamor")), arguments);
}

bool TestContention::waitForStderr(QProcess& program, const QString& text, int timeout)
{
    return QTest::qWaitFor([&] { return (m_told += program.readAllStandardError()).contains(text.toUtf8()); }, timeout);
}

// A hundred second starts begun together, each with a passage of its own: every
// one hands over (none gives up on the hand-off lock), and every passage opens
// exactly once in the running copy.
void TestContention::hundredSecondStartsAtOnceEachOpenOnce()
{
    QProcess first;
    start(first);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(instanceLockPath(m_dir->programDirectory())), 20000);

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int verse = 1; verse <= 100; ++verse) {
        auto& second = starts.emplace_back(std::make_unique<QProcess>());
        second->setProcessChannelMode(QProcess::ForwardedChannels);
        start(*second, {QStringLiteral("kjv|Psalms+119:%1").arg(verse)});
    }
    const QDeadlineTimer deadline(180000);
    int handedOver = 0;
    for (const auto& second : starts) {
        QVERIFY(second->waitForFinished(int(deadline.remainingTime())));
        handedOver += second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_dir->filePath(QStringLiteral("param.txt"))), 20000);
    const qint64 elapsed = clock.elapsed();

    // Ended as the desktop ends it: passages taken but not opened yet are kept too.
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
    const QList<VerseRef> saved = m_dir->savedPassages();
    int lost = 0;
    int doubled = 0;
    for (int verse = 1; verse <= 100; ++verse) {
        const qsizetype count = saved.count(VerseRef{QStringLiteral("kjv"), 19, 119, verse});
        lost += count == 0;
        doubled += count > 1;
    }
    qInfo("100 second starts at once: %d handed over, %d lost, %d doubled, all taken in %lld ms", handedOver, lost,
          doubled, elapsed);
    QCOMPARE(handedOver, 100);
    QCOMPARE(lost, 0);
    QCOMPARE(doubled, 0);
}

// Another process (a backup, a query by hand) holds settings.db all through the
// start: the start waits a few seconds before it says so, and a request to end
// while that message is up ends the program cleanly, the ten saved windows kept.
void TestContention::heldListIsWaitedForThenKeptWhole()
{
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    QList<QVariantList> rows;
    for (int n = 0; n < 10; ++n)
        rows.append({n, QStringLiteral("kjv"), 8, 1, n + 1, 0, 0, 100, 100});
    m_dir->createTable(QStringLiteral("settings.db"), savedWindowColumns(), rows);
    auto holder = std::make_unique<Table>(m_dir->programDirectory());
    holder->setTableName(QStringLiteral("settings.db"));
    holder->setExclusive(true);
    holder->open();

    QProcess program;
    QElapsedTimer clock;
    clock.start();
    start(program);
    QVERIFY2(waitForStderr(program, QStringLiteral("The saved windows cannot be read")), m_told.constData());
    const qint64 waited = clock.elapsed();
    QVERIFY(m_told.contains("database is locked"));
    holder.reset();

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    qInfo("settings.db held at start: said after %lld ms; ended by SIGTERM with status %d, code %d", waited,
          int(program.exitStatus()), program.exitCode());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(waited >= 2500, qPrintable(QString::number(waited)));
    QCOMPARE(m_dir->savedPassages().size(), 10);
}

// Any failure of the running copy's lock but "another copy holds it" stops the
// start with a message: it never runs as a second copy beside the first.
void TestContention::instanceLockThatCannotBeHadStopsTheStart()
{
    const QString lock = instanceLockPath(m_dir->programDirectory());
    QVERIFY(QDir().mkdir(lock));
    QProcess program;
    start(program);
    QVERIFY2(waitForStderr(program, QStringLiteral("Cannot lock %1: ").arg(lock)), m_told.constData());
    program.terminate(); // closes the message box
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(QDir().rmdir(lock));
}

// No XDG_RUNTIME_DIR, and the stand-in Qt would make in the temporary folder
// taken by something else: a second start still hands its passage over.
void TestContention::withoutARuntimeDirectoryOneCopyStillRuns()
{
    QTemporaryDir temporary;
    QFile standIn(
        temporary.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name)));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.close();
    m_environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    m_environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), temporary.filePath(QStringLiteral("data")));

    QProcess first;
    start(first);
    const QString lockDirectory = temporary.filePath(QStringLiteral("data/Vellamor"));
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(lockDirectory).entryList({QStringLiteral("Vellamor-*.lock")}).isEmpty(), 20000);

    QProcess second;
    start(second, {QStringLiteral("kjv|Ruth+2:3")});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_dir->filePath(QStringLiteral("param.txt"))), 10000);
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
    QVERIFY(m_dir->savedPassages().contains(VerseRef{QStringLiteral("kjv"), 8, 2, 3}));
}

VELLAMOR_TEST_MAIN(TestContention)
#include "tst_contention.moc"
