// Two copies of the real program in one fixture program directory: the second
// hands its passage to the first through the hand-off file and ends.

#include "biblefixture.h"
#include "testmain.h"
#include "verseref.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Starts one copy of the program, m_first, for the whole test case and keeps it running while each
// slot starts second copies from the same program directory with the same environment. The slots
// share the hand-off file in m_dir, so each waits until the running copy has taken its line before
// it returns.
class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void secondCopyWithoutPassageChangesNothing();
    void secondCopyHandsItsPassageOver_data();
    void secondCopyHandsItsPassageOver();
    void quickSecondCopiesArriveInOrder();
    void secondCopyNeedsNoWindowSystem_data();
    void secondCopyNeedsNoWindowSystem();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void badDataFilesAreNamedWithoutACrash_data();
    void badDataFilesAreNamedWithoutACrash();
    // Last: it ends the running copy.
    void manySecondStartsEachOpenOnceInOrder();

private:
    // Returns the second copy's exit code, or -1 when it ran longer than ten seconds or crashed,
    // so neither can compare equal to 0.
    int runSecondCopy(const QStringList& arguments);
    QString handOff(const QString& name) const { return m_dir.filePath(name); }
    // Reads ~param.txt, where the lines taken by the running copy are found, or returns an empty
    // array when there is none.
    QByteArray takenLines() const;

    BibleFixture m_dir;
    // Serves as XDG_RUNTIME_DIR and holds the config home, so the lock file and settings of these
    // runs are kept apart from the user's own.
    QTemporaryDir m_runtime;
    // Copied into every process started here, the first copy and each second copy alike.
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_first;
};

void TestSingleInstance::initTestCase()
{
    // The binary runs from the fixture directory, so its hand-off file is the one handOff names.
    QVERIFY(QFile::copy(QStringLiteral(VELLAMOR_BINARY), m_dir.filePath(QStringLiteral("vellamor"))));
    // The copy gets read and execute permission for its owner only.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("vellamor")), QFile::ReadOwner | QFile::ExeOwner);
    // The offscreen platform lets the first copy run without a display.
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("config")));
    m_first.setProcessEnvironment(m_environment);
    m_first.start(m_dir.filePath(QStringLiteral("vellamor")), {});
    QVERIFY(m_first.waitForStarted());
    // Waits up to ten seconds for a Vellamor-*.lock file in the runtime directory: once it exists,
    // a copy started later hands over instead of becoming the first.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_runtime.path()).entryList({QStringLiteral("Vellamor-*.lock")}).isEmpty(), 10000);
}

void TestSingleInstance::cleanupTestCase()
{
    // Kills the running copy in case the last slot failed before ending it; waitForFinished then
    // waits until it has ended.
    m_first.kill();
    m_first.waitForFinished();
}

int TestSingleInstance::runSecondCopy(const QStringList& arguments)
{
    QProcess second;
    second.setProcessEnvironment(m_environment);
    second.start(m_dir.filePath(QStringLiteral("vellamor")), arguments);
    if (!second.waitForFinished(10000))
        return -1;
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

QByteArray TestSingleInstance::takenLines() const
{
    QFile file(handOff(QStringLiteral("~param.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSingleInstance::secondCopyWithoutPassageChangesNothing()
{
    QCOMPARE(runSecondCopy({}), 0);
    // With no passage there is nothing to hand over, and no param.txt is written.
    QVERIFY(!QFile::exists(handOff(QStringLiteral("param.txt"))));
    QCOMPARE(m_first.state(), QProcess::Running);
}

void TestSingleInstance::secondCopyHandsItsPassageOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");

    // The expected line is the argument followed by CRLF.
    QTest::newRow("a passage") << QStringList{QStringLiteral("kjv|John+3:16")} << QByteArray("kjv|John+3:16\r\n");
    // The first argument is the user's, even where the toolkit has an option of that name.
    QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")} << QByteArray("-reverse\r\n");
    // Only the first argument is handed over: "fusion" is dropped, and the line is "-style".
    QTest::newRow("-style and its value")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} << QByteArray("-style\r\n");
}

void TestSingleInstance::secondCopyHandsItsPassageOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QCOMPARE(runSecondCopy(arguments), 0);
    // param.txt disappearing within 2 s shows that the running copy took it; its lines are then
    // read from ~param.txt.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(handOff(QStringLiteral("param.txt"))), 2000);
    QCOMPARE(takenLines(), line);
    QCOMPARE(m_first.state(), QProcess::Running);
}

void TestSingleInstance::quickSecondCopiesArriveInOrder()
{
    // Only the first argument counts; "ignored" is never handed over.
    QCOMPARE(runSecondCopy({QStringLiteral("kjv|Ruth+1:2"), QStringLiteral("ignored")}), 0);
    QCOMPARE(runSecondCopy({QStringLiteral("kjv|Ruth+2:3")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(handOff(QStringLiteral("param.txt"))), 2000);
    // Both lines in one file, or the second taken at a later poll.
    const QByteArray taken = takenLines();
    // On failure, QVERIFY2 prints what was taken.
    QVERIFY2(taken == "kjv|Ruth+1:2\r\nkjv|Ruth+2:3\r\n" || taken == "kjv|Ruth+2:3\r\n", taken.constData());
}

void TestSingleInstance::secondCopyNeedsNoWindowSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a passage") << QStringList{QStringLiteral("kjv|Ruth+1:3")} << QByteArray("kjv|Ruth+1:3\r\n");
    // An address is turned into a passage line, with kjv added: "vellamor:Ruth%202:4" becomes
    // "kjv|Ruth+2:4".
    QTest::newRow("an address") << QStringList{QStringLiteral("vellamor:Ruth%202:4")} << QByteArray("kjv|Ruth+2:4\r\n");
    // An empty expected line means that nothing is handed over and nothing is waited for.
    QTest::newRow("no passage") << QStringList{} << QByteArray();
}

// A platform that does not exist would end any GUI application at once: the
// second copy hands over and ends before it would make one.
void TestSingleInstance::secondCopyNeedsNoWindowSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QProcessEnvironment bare = m_environment;
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"})
        bare.remove(QString::fromLatin1(display));
    // Once the display variables are removed, the platform name is the only one the program could
    // use.
    bare.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    QProcess second;
    second.setProcessEnvironment(bare);
    second.start(m_dir.filePath(QStringLiteral("vellamor")), arguments);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    if (!line.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(handOff(QStringLiteral("param.txt"))), 2000);
        QCOMPARE(takenLines(), line);
    }
    QCOMPARE(m_first.state(), QProcess::Running);
}

void TestSingleInstance::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printedStart");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: vellamor [PASSAGE]\n");
    QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("Usage: vellamor [PASSAGE]\n");
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Vellamor 2.01\n");
}

void TestSingleInstance::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, printedStart);
    QProcessEnvironment bare = m_environment;
    // QT_QPA_PLATFORM is removed as well, so neither the offscreen platform nor a display is at
    // hand.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        bare.remove(QString::fromLatin1(display));
    QProcess info;
    info.setProcessEnvironment(bare);
    info.start(m_dir.filePath(QStringLiteral("vellamor")), {option});
    QVERIFY(info.waitForFinished(10000));
    QCOMPARE(info.exitCode(), 0);
    // The standard error text is shown when the output does not start as expected.
    QVERIFY2(QString::fromLocal8Bit(info.readAllStandardOutput()).startsWith(printedStart),
             info.readAllStandardError().constData());
    // Help and version write no hand-off file.
    QVERIFY(!QFile::exists(handOff(QStringLiteral("param.txt"))));
}

void TestSingleInstance::badDataFilesAreNamedWithoutACrash_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");

    // The damage column holds an action and a file name separated by a space, split apart in the
    // test.
    QTest::newRow("zero-byte kjvbible.db")
        << QStringLiteral("empty kjvbible.db") << QStringLiteral("kjvbible.db is empty in ");
    QTest::newRow("kjvbible.db cut short")
        << QStringLiteral("truncate kjvbible.db") << QStringLiteral("kjvbible.db is cut short in ");
    QTest::newRow("Chapters.db missing") << QStringLiteral("remove Chapters.db")
                                         << QStringLiteral("Chapters.db is missing from ");
    QTest::newRow("Verses.db missing") << QStringLiteral("remove Verses.db")
                                       << QStringLiteral("Verses.db is missing from ");
    QTest::newRow("settings.db of another program")
        << QStringLiteral("foreign settings.db") << QStringLiteral("The saved windows cannot be read from ");
}

// Each in a program directory of its own: the message names the file, and the
// program shows it instead of crashing.
void TestSingleInstance::badDataFilesAreNamedWithoutACrash()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);

    // A program directory of its own gives this copy its own lock, so it starts as a first copy
    // instead of handing over to m_first.
    BibleFixture dir;
    QVERIFY(QFile::copy(QStringLiteral(VELLAMOR_BINARY), dir.filePath(QStringLiteral("vellamor"))));
    QFile::setPermissions(dir.filePath(QStringLiteral("vellamor")), QFile::ReadOwner | QFile::ExeOwner);
    // "truncate kjvbible.db" splits into the action "truncate" and the file "kjvbible.db";
    // section(' ', 1) keeps the rest of the string.
    const auto [action, file] = std::pair(damage.section(QLatin1Char(' '), 0, 0), damage.section(QLatin1Char(' '), 1));
    QFile target(dir.filePath(file));
    if (action == QLatin1String("empty"))
        QVERIFY(target.resize(0));
    else if (action == QLatin1String("truncate"))
        QVERIFY(target.resize(target.size() / 2));
    else if (action == QLatin1String("remove"))
        QVERIFY(target.remove());
    else {
        QVERIFY(target.remove());
        // In place of the settings list, a table with other columns, name and value, holding a
        // single row.
        dir.createTable(file, QStringLiteral("name TEXT, value TEXT"), {{QStringLiteral("a"), QStringLiteral("b")}});
    }

    QProcess program;
    program.setProcessEnvironment(m_environment);
    program.start(dir.filePath(QStringLiteral("vellamor")), {});
    QByteArray told;
    // Standard error is added up over each poll, because readAllStandardError empties the buffer;
    // the program has up to ten seconds to print the message.
    QTRY_VERIFY_WITH_TIMEOUT((told += program.readAllStandardError()).contains(message.toUtf8()), 10000);
    // The message also names the program directory.
    QVERIFY2(told.contains(dir.path().toUtf8()), told.constData());
    // The program is either still running, showing the message, or ended normally; a crash fails.
    QVERIFY(program.state() == QProcess::Running || program.exitStatus() == QProcess::NormalExit);
    program.kill();
    program.waitForFinished();
}

// Fifty second starts one after the other, then ten at once, each with a passage
// of its own: every passage opens exactly once, the fifty in the order they came.
void TestSingleInstance::manySecondStartsEachOpenOnceInOrder()
{
    QList<VerseRef> inTurn;
    for (int verse = 1; verse <= 50; ++verse) {
        // Book 19 is Psalms, as the argument string shows; verses 1 to 50 of chapter 119.
        inTurn.append({QStringLiteral("kjv"), 19, 119, verse});
        // Each start finishes before the next one begins, so the order of the fifty is fixed.
        QCOMPARE(runSecondCopy({QStringLiteral("kjv|Psalms+119:%1").arg(verse)}), 0);
    }
    QList<VerseRef> atOnce;
    // unique_ptr because a QProcess can be neither copied nor moved into a growing vector.
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int verse = 1; verse <= 10; ++verse) {
        atOnce.append({QStringLiteral("kjv"), 19, 120, verse});
        auto& second = starts.emplace_back(std::make_unique<QProcess>());
        second->setProcessEnvironment(m_environment);
        // Started without waiting, so all ten run at the same time.
        second->start(m_dir.filePath(QStringLiteral("vellamor")), {QStringLiteral("kjv|Psalms+120:%1").arg(verse)});
    }
    for (const auto& second : starts) {
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
    }
    // All the hand-offs must be taken within 5 s before the running copy is ended.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(handOff(QStringLiteral("param.txt"))), 5000);

    // Ended as the desktop ends it at logout: the windows are saved.
    m_first.terminate();
    QVERIFY(m_first.waitForFinished(10000));
    // The list saved in settings.db of the fixture directory.
    const QList<VerseRef> saved = m_dir.savedPassages();
    QList<VerseRef> savedInTurn;
    // Keeps only the fifty, in saved order, so readers opened by earlier slots do not count.
    for (const VerseRef& passage : saved) {
        if (inTurn.contains(passage))
            savedInTurn.append(passage);
    }
    // The fifty are saved exactly once each, and in the order they were started.
    QCOMPARE(savedInTurn, inTurn);
    // Each of the ten is saved once; their order is not checked, since they started together.
    for (const VerseRef& passage : std::as_const(atOnce))
        QCOMPARE(saved.count(passage), 1);
}

VELLAMOR_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
