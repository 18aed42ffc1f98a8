/*
 * Checks SavedWindowList, the settings.db table of reader windows. A list must be opened first.
 * open throws DataError when another list holds the file, or when the file is missing and
 * WhenMissing::Fail was given. read hands each saved passage to a callback in Order, and write
 * replaces the whole list; write is refused when this run has not read a list it once failed to
 * open. init makes a fresh fixture directory with an empty settings.db before every test.
 */
#include "dataerror.h"
#include "fixturedirectory.h"
#include "savedwindowlist.h"
#include "table.h"
#include "testmain.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <future>
#include <thread>

namespace QTest {
// Prints a VerseRef when a comparison fails; QTest frees the string with delete[], so it is copied
// with qstrdup.
template <> char* toString(const VerseRef& passage)
{
    return qstrdup(qPrintable(
        QStringLiteral("%1 %2 %3:%4").arg(passage.version).arg(passage.book).arg(passage.chapter).arg(passage.verse)));
}
} // namespace QTest

class TestSavedWindowList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_dir.reset(); }

    void writtenListReadsBackInOrder();
    void blankVersionAndBadNumbers();
    void heldByTheRunningCopy();
    void briefHoldByAnotherProcessIsWaitedOut();
    void listThisRunCouldNotReadIsNeverReplaced();
    void madeEmptyInTheUsersOwnDirectory();
    void killedWhileWritingKeepsAWholeList();

private:
    void createList(const QList<QVariantList>& rows = {});
    QList<VerseRef> readAll(SavedWindowList& list);

    std::unique_ptr<FixtureDirectory> m_dir;
};

void TestSavedWindowList::init()
{
    m_dir = std::make_unique<FixtureDirectory>();
    createList();
}

void TestSavedWindowList::createList(const QList<QVariantList>& rows)
{
    // The old file is removed first, so the given rows make up the whole table rather than being
    // added to the previous one.
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    m_dir->createTable(QStringLiteral("settings.db"),
                       QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER, chapter INTEGER, verse INTEGER, "
                                      "top INTEGER, \"left\" INTEGER, height INTEGER, width INTEGER"),
                       rows);
}

QList<VerseRef> TestSavedWindowList::readAll(SavedWindowList& list)
{
    QList<VerseRef> passages;
    list.read([&passages](const VerseRef& passage) { passages << passage; });
    return passages;
}

void TestSavedWindowList::writtenListReadsBackInOrder()
{
    const QList<SavedReader> readers{{{QStringLiteral("kjv"), 43, 3, 16}, QRect(10, 20, 300, 200)},
                                     {{QStringLiteral("web"), 19, 119, 176}, QRect(0, 0, 591, 416)}};
    {
        SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
        list.open();
        QVERIFY(list.isEmpty());
        list.write(readers);
        list.write(readers); // replaced, not added to
    }
    {
        SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
        list.open();
        QCOMPARE(readAll(list), (QList<VerseRef>{readers.at(0).passage, readers.at(1).passage}));
    }
    // Reads the first row by Order straight from the table to check the stored columns; QRect
    // takes left, top, width and height in that order.
    Table table(m_dir->programDirectory());
    table.setTableName(QStringLiteral("settings.db"));
    table.setIndexFieldNames(QStringLiteral("Order"));
    table.open();
    table.first();
    QCOMPARE(QRect(table.field(QStringLiteral("left")).asInteger(), table.field(QStringLiteral("top")).asInteger(),
                   table.field(QStringLiteral("width")).asInteger(), table.field(QStringLiteral("height")).asInteger()),
             readers.at(0).bounds);
}

void TestSavedWindowList::blankVersionAndBadNumbers()
{
    // Row 0's blank version reads back as KJV. Row 2 has text for its book, so read throws there
    // after delivering rows 0 and 1, and row 3 is never reached.
    createList({{0, QStringLiteral(""), 43, 3, 16, 0, 0, 100, 100},
                {1, QStringLiteral("kjv"), 8, 2, 5, 0, 0, 100, 100},
                {2, QStringLiteral("kjv"), QStringLiteral("x"), 1, 1, 0, 0, 100, 100},
                {3, QStringLiteral("kjv"), 1, 1, 1, 0, 0, 100, 100}});
    SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
    list.open();
    QList<VerseRef> passages;
    QVERIFY_THROWS_EXCEPTION(DataError, list.read([&passages](const VerseRef& passage) { passages << passage; }));
    QCOMPARE(passages, (QList<VerseRef>{{QStringLiteral("KJV"), 43, 3, 16}, {QStringLiteral("kjv"), 8, 2, 5}}));
}

void TestSavedWindowList::heldByTheRunningCopy()
{
    SavedWindowList running(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
    running.open();
    SavedWindowList second(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
    // A second list on the same file cannot open while the first holds it, and it stays closed
    // after the failure.
    QVERIFY_THROWS_EXCEPTION(DataError, second.open());
    QVERIFY(!second.isOpen());
}

// A backup or a query run by hand holds the file a moment: the start waits for it.
void TestSavedWindowList::briefHoldByAnotherProcessIsWaitedOut()
{
    createList({{0, QStringLiteral("kjv"), 43, 3, 16, 0, 0, 100, 100}});
    std::promise<void> held;
    // The promise is set only after BEGIN EXCLUSIVE, so the open below always starts while the
    // hold is in place; the hold then lasts about 300 ms.
    std::thread holder([path = m_dir->filePath(QStringLiteral("settings.db")), &held] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery hold(db);
            hold.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            held.set_value();
            QThread::msleep(300); // the other process's work
            hold.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    held.get_future().wait();
    SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
    // The error is caught into a string so that holder.join runs before any QCOMPARE can return.
    // Destroying a std::thread that is still joinable calls std::terminate.
    const auto opened = [&list] {
        try {
            list.open();
            return QString();
        } catch (const DataError& error) {
            return error.message();
        }
    }();
    holder.join();
    QCOMPARE(opened, QString());
    QCOMPARE(readAll(list), (QList<VerseRef>{{QStringLiteral("kjv"), 43, 3, 16}}));
}

// Held all through the start: the run goes on without it, and at its end the
// list is kept for a run that can read it, not replaced by this run's windows.
void TestSavedWindowList::listThisRunCouldNotReadIsNeverReplaced()
{
    createList(
        {{0, QStringLiteral("kjv"), 43, 3, 16, 0, 0, 100, 100}, {1, QStringLiteral("web"), 1, 1, 1, 0, 0, 9, 9}});
    SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
    {
        SavedWindowList other(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
        other.open();
        // While other holds the file, this run cannot open the list.
        QVERIFY_THROWS_EXCEPTION(DataError, list.open());
    }
    list.open(); // let go by the time the run ends
    // The list is open now but this run has not read it, so writing must throw rather than replace
    // it.
    try {
        list.write({{{QStringLiteral("kjv"), 1, 1, 1}, QRect(0, 0, 10, 10)}});
        QFAIL("replaced");
    } catch (const DataError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("could not be read")), qPrintable(error.message()));
    }
    QCOMPARE(readAll(list), (QList<VerseRef>{{QStringLiteral("kjv"), 43, 3, 16}, {QStringLiteral("web"), 1, 1, 1}}));
    // readAll has read the list, so the same write is now allowed.
    list.write({{{QStringLiteral("kjv"), 1, 1, 1}, QRect(0, 0, 10, 10)}}); // read now: it may be replaced
}

void TestSavedWindowList::madeEmptyInTheUsersOwnDirectory()
{
    FixtureDirectory userData;
    SavedWindowList missing(userData.programDirectory(), SavedWindowList::WhenMissing::Fail);
    QVERIFY_THROWS_EXCEPTION(DataError, missing.open());

    SavedWindowList made(userData.programDirectory(), SavedWindowList::WhenMissing::Make);
    made.open();
    QVERIFY(made.isEmpty());
    // A list made for the user must be readable by neither group nor others.
    QCOMPARE(QFileInfo(made.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    made.write({{{QStringLiteral("kjv"), 1, 1, 1}, QRect(0, 0, 10, 10)}});
    QCOMPARE(readAll(made), (QList<VerseRef>{{QStringLiteral("kjv"), 1, 1, 1}}));
}

// Killed at random moments of its writes, many times: the file always passes the
// engine's integrity check and holds one of the lists whole.
void TestSavedWindowList::killedWhileWritingKeepsAWholeList()
{
    const QList<QList<VerseRef>> whole{
        {},
        {{QStringLiteral("kjv"), 43, 3, 16}, {QStringLiteral("web"), 1, 1, 1}},
        {{QStringLiteral("rv1909"), 19, 119, 105},
         {QStringLiteral("kjv"), 8, 1, 16},
         {QStringLiteral("kjv"), 66, 22, 21}},
    };
    // 100 trials. Each waits for the writer's first output, then kills it after 0 to 14 ms, so the
    // kills land at different points in its writes.
    QRandomGenerator random = seededRandom();
    for (int trial = 0; trial < 100; ++trial) {
        QProcess writer;
        writer.start(QStringLiteral(SAVED_LIST_WRITER), {m_dir->path()});
        QVERIFY(writer.waitForReadyRead(10000));
        QThread::msleep(random.bounded(15));
        writer.kill();
        writer.waitForFinished();

        const QString connection = QStringLiteral("check");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("settings.db")));
            QVERIFY(db.open()); // and rolls back what the killed writer left half-done
            QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), db);
            QVERIFY(check.next());
            QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        }
        // Removed after the block, once db and check are destroyed; the same connection name is
        // used again in every trial.
        QSqlDatabase::removeDatabase(connection);
        SavedWindowList list(m_dir->programDirectory(), SavedWindowList::WhenMissing::Fail);
        list.open();
        const QList<VerseRef> kept = readAll(list);
        // What is read back must equal one of the whole lists: the empty one, the two-passage one
        // or the three-passage one.
        QVERIFY2(whole.contains(kept), qPrintable(QStringLiteral("trial %1: %2 rows").arg(trial).arg(kept.size())));
    }
}

VELLAMOR_TEST_MAIN(TestSavedWindowList)
#include "tst_savedwindowlist.moc"
