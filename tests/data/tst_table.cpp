/*
 * Checks the Table cursor against SQLite fixture files built in a FixtureDirectory. initTestCase
 * writes two shared tables, KJVBible.DB and Chapters.db, for the cases that only read. Cases that
 * damage, rewrite or lock a file build a directory of their own. Rows are read back by helpers
 * that walk from first() to eof(), so each case compares a whole result list: verses encoded as
 * numbers, or version names. The cases cover the filter grammar and its errors, nearest-key
 * search, case-insensitive names, nulls, DataError messages, file damage, TableRewrite commit and
 * rollback, exclusive locking and connection sharing.
 */
#include "dataerror.h"
#include "fixturedirectory.h"
#include "query.h"
#include "tablecheck.h"
#include "table.h"
#include "tablerewrite.h"
#include "testmain.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

class TestTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void filterSelectsRows_data();
    void filterSelectsRows();
    void malformedFilterIsAnError_data();
    void malformedFilterIsAnError();
    void filterAppliesWhileOpen();

    void findNearest_data();
    void findNearest();

    void namesIgnoreLetterCase();
    void blankReadsAsNull();
    void failuresRaiseDataError_data();
    void failuresRaiseDataError();
    void tableNameOnlyWhileClosed();
    void damagedFileRaisesTheEngineErrorWhileReading();
    void tableFileProblemsAtAGlance_data();
    void tableFileProblemsAtAGlance();

    void rewriteReplacesRows();
    void rewriteFailingMidwayKeepsOldRows();
    void exclusiveTableLocksOthersOut();
    void readersOfAFileShareOneConnection();

private:
    std::unique_ptr<Table> openBible();
    QList<int> versesRead(Table& table);

    FixtureDirectory m_dir;
};

void TestTable::initTestCase()
{
    // Stored out of order on purpose: the index, not the storage, orders the rows.
    m_dir.createTable(QStringLiteral("KJVBible.DB"),
                      QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, "
                                     "\"Scripture Text\" TEXT"),
                      {{1, 1, 2, QStringLiteral("And the earth was without form")},
                       {1, 1, 1, QStringLiteral("In the beginning")},
                       {1, 2, 1, QStringLiteral("Thus the heavens")},
                       {2, 1, 1, QStringLiteral("Now these are the names")},
                       {1, 1, 3, QStringLiteral("And God said")}},
                      {QStringLiteral("CREATE INDEX IDX_Verse ON KJVBible (Book, Chapter, Verse)")});
    // Also stored out of order. Under the NOCASE index the keys run Exod, Gen, John, Matt, Rev,
    // which is the order findNearest_data relies on. Read with no index, the first row is Exod,
    // which tableNameOnlyWhileClosed expects.
    m_dir.createTable(QStringLiteral("Chapters.db"),
                      QStringLiteral("Book INTEGER, BookAbbr TEXT, ChapterCount INTEGER"),
                      {{2, QStringLiteral("Exod"), 40},
                       {1, QStringLiteral("Gen"), 50},
                       {66, QStringLiteral("Rev"), 22},
                       {40, QStringLiteral("Matt"), 28},
                       {43, QStringLiteral("John"), 21}},
                      {QStringLiteral("CREATE INDEX IDX_BookAbbr ON Chapters "
                                      "(BookAbbr COLLATE NOCASE)")});
}

// The caller owns the cursor. The name is given in lower case though the file was created as
// KJVBible.DB, so every case built on this also shows that file names ignore letter case.
std::unique_ptr<Table> TestTable::openBible()
{
    auto table = std::make_unique<Table>(m_dir.programDirectory());
    table->setTableName(QStringLiteral("kjvbible.db"));
    table->setIndexFieldNames(QStringLiteral("Book;Chapter;Verse"));
    table->setReadOnly(true);
    table->open();
    return table;
}

// Encodes each row as book*100 + chapter*10 + verse, so book 1, chapter 2, verse 1 reads as 121.
// The encoding stays unique only while chapter and verse are below 10, which the shared fixture
// keeps. The walk leaves the cursor at eof, and the lower-case field names show that column names
// ignore case.
QList<int> TestTable::versesRead(Table& table)
{
    QList<int> verses;
    for (table.first(); !table.eof(); table.next())
        verses << table.field(QStringLiteral("book")).asInteger() * 100 +
                      table.field(QStringLiteral("chapter")).asInteger() * 10 +
                      table.field(QStringLiteral("verse")).asInteger();
    return verses;
}

void TestTable::filterSelectsRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("rows");

    // Stored as 112, 111, 121, 211, 113; the index sorts them into this order.
    QTest::newRow("no filter: every row in index order") << QString() << QList<int>{111, 112, 113, 121, 211};
    QTest::newRow("book") << QStringLiteral("[book] = 1") << QList<int>{111, 112, 113, 121};
    QTest::newRow("book and chapter") << QStringLiteral("[book] = 1 and [chapter] = 1") << QList<int>{111, 112, 113};
    QTest::newRow("column names in capitals") << QStringLiteral("[Book] = 2 and [Chapter] = 1") << QList<int>{211};
    QTest::newRow("no row matches") << QStringLiteral("[book] = 67") << QList<int>{};
    // A negative number is accepted by the grammar and simply matches no row.
    QTest::newRow("negative chapter matches nothing")
        << QStringLiteral("[book] = 1 and [chapter] = -3") << QList<int>{};
}

// Right after setFilter the cursor reports bof, and it reports eof at once exactly when no row
// matches.
void TestTable::filterSelectsRows()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, rows);

    auto table = openBible();
    table->setFilter(filter);
    QVERIFY(table->bof());
    QCOMPARE(table->eof(), rows.isEmpty());
    QCOMPARE(versesRead(*table), rows);
}

void TestTable::malformedFilterIsAnError_data()
{
    // Each filter here must be rejected. Together with the accepted filters above, these limit the
    // grammar to book alone, or book and chapter, with single blanks around =, no trailing blank,
    // and signed numbers that fit in 32 bits.
    QTest::addColumn<QString>("filter");

    QTest::newRow("no blanks around =") << QStringLiteral("[book]=1");
    QTest::newRow("another column") << QStringLiteral("[verse] = 1");
    QTest::newRow("chapter alone") << QStringLiteral("[chapter] = 1");
    QTest::newRow("or condition") << QStringLiteral("[book] = 1 or 1=1");
    QTest::newRow("trailing statement") << QStringLiteral("[book] = 1; delete from kjvbible");
    QTest::newRow("not a number") << QStringLiteral("[book] = Gen");
    QTest::newRow("beyond 32 bits") << QStringLiteral("[book] = 4294967296");
    QTest::newRow("trailing blank") << QStringLiteral("[book] = 1 ");
}

void TestTable::malformedFilterIsAnError()
{
    QFETCH(QString, filter);

    auto table = openBible();
    // A valid filter is set first so the case can show that a rejected call leaves it in place,
    // both in filter() and in the rows read.
    table->setFilter(QStringLiteral("[book] = 2"));
    QVERIFY_THROWS_EXCEPTION(DataError, table->setFilter(filter));
    // The cursor keeps its previous filter.
    QCOMPARE(table->filter(), QStringLiteral("[book] = 2"));
    QCOMPARE(versesRead(*table), QList<int>{211});
}

void TestTable::filterAppliesWhileOpen()
{
    Table table(m_dir.programDirectory());
    table.setTableName(QStringLiteral("kjvbible.db"));
    table.setIndexFieldNames(QStringLiteral("Book;Chapter;Verse"));
    // Set before open and on a writable cursor; the filter must still take effect once the table
    // opens.
    table.setFilter(QStringLiteral("[book] = 1 and [chapter] = 2"));
    table.open();
    QCOMPARE(versesRead(table), QList<int>{121});
}

void TestTable::findNearest_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("book");

    // Key order is Exod(2), Gen(1), John(43), Matt(40), Rev(66). A key between two entries lands
    // on the next one, so "Jo" and "H" both give John, 43.
    QTest::newRow("exact key") << QStringLiteral("John") << 43;
    QTest::newRow("between two keys takes the next") << QStringLiteral("Jo") << 43;
    QTest::newRow("between Gen and John") << QStringLiteral("H") << 43;
    // An empty key comes before everything and lands on Exod, 2; a key past Rev stays on the last
    // row instead of reaching eof.
    QTest::newRow("empty text takes the first") << QString() << 2;
    QTest::newRow("beyond the last takes the last") << QStringLiteral("Zeph") << 66;
    QTest::newRow("letter case ignored") << QStringLiteral("gEN") << 1;
    // A leading blank sorts before any letter, so " Gen" comes before Exod and lands on it, giving
    // 2.
    QTest::newRow("blank is a character too") << QStringLiteral(" Gen") << 2;
}

void TestTable::findNearest()
{
    QFETCH(QString, key);
    QFETCH(int, book);

    Table table(m_dir.programDirectory());
    table.setTableName(QStringLiteral("Chapters.db"));
    // Chosen by index name here, not by field names, so the NOCASE collation of IDX_BookAbbr
    // applies to the search.
    table.setIndexName(QStringLiteral("IDX_BookAbbr"));
    table.setReadOnly(true);
    table.open();
    table.findNearest(key);
    QVERIFY(!table.eof());
    QCOMPARE(table.field(QStringLiteral("Book")).asInteger(), book);
}

void TestTable::namesIgnoreLetterCase()
{
    auto table = openBible(); // the file is KJVBible.DB
    table->setFilter(QStringLiteral("[book] = 1 and [chapter] = 1"));
    // No first() is called: setFilter itself leaves the cursor on the first matching row, 111,
    // which is stored second.
    QCOMPARE(table->field(QStringLiteral("scripture TEXT")).asText(), QStringLiteral("In the beginning"));
}

void TestTable::blankReadsAsNull()
{
    FixtureDirectory dir;
    // The first two rows hold an empty string and a real null; both must read back the same way.
    // "Order" is quoted because ORDER is an SQL keyword.
    dir.createTable(QStringLiteral("settings.db"), QStringLiteral("\"Order\" INTEGER, version TEXT"),
                    {{0, QString(QLatin1String(""))}, {1, QVariant()}, {2, QStringLiteral("WEB")}});
    Table table(dir.programDirectory());
    table.setTableName(QStringLiteral("settings.db"));
    table.setIndexFieldNames(QStringLiteral("Order"));
    table.open();
    // The row counter and next() advance together, and open() is relied on to start at the first
    // row. After the loop the cursor sits on row 2, WEB.
    for (int row = 0; row < 2; ++row, table.next()) {
        const FieldValue version = table.field(QStringLiteral("version"));
        QVERIFY(version.isNull());
        QCOMPARE(version.asText(), QString());
        QVERIFY_THROWS_EXCEPTION(DataError, version.asInteger());
    }
    QCOMPARE(table.field(QStringLiteral("VERSION")).asText(), QStringLiteral("WEB"));
    // Text that is not a number cannot be read as an integer either.
    QVERIFY_THROWS_EXCEPTION(DataError, table.field(QStringLiteral("version")).asInteger());
}

void TestTable::failuresRaiseDataError_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("indexName");
    QTest::addColumn<QString>("column");
    // Matched as a prefix of the error message. An empty column marks the rows where open() itself
    // must fail.
    QTest::addColumn<QString>("message");

    // The message must carry the file name as it was given.
    QTest::newRow("missing file") << QStringLiteral("webbible.db") << QString() << QString()
                                  << QStringLiteral("Table does not exist. File: webbible.db");
    QTest::newRow("missing index") << QStringLiteral("chapters.db") << QStringLiteral("IDX_Nope") << QString()
                                   << QStringLiteral("Index does not exist");
    QTest::newRow("missing column") << QStringLiteral("chapters.db") << QString() << QStringLiteral("Mhcfile")
                                    << QStringLiteral("Field 'Mhcfile' not found");
}

void TestTable::failuresRaiseDataError()
{
    QFETCH(QString, fileName);
    QFETCH(QString, indexName);
    QFETCH(QString, column);
    QFETCH(QString, message);

    Table table(m_dir.programDirectory());
    table.setTableName(fileName);
    // An empty index name leaves the default choice alone rather than setting a blank one.
    if (!indexName.isEmpty())
        table.setIndexName(indexName);
    try {
        table.open();
        table.field(column);
        QFAIL("no error raised");
    } catch (const DataError& error) {
        QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
    }
    // For a missing file or index, open() throws, so field() never runs and the table stays
    // closed. For a missing column the table opened first. So the table is open exactly when a
    // column was given.
    QVERIFY(column.isEmpty() != table.isOpen());
}

void TestTable::tableNameOnlyWhileClosed()
{
    auto table = openBible();
    // The file may only be changed while the table is closed.
    QVERIFY_THROWS_EXCEPTION(DataError, table->setTableName(QStringLiteral("webbible.db")));
    table->close();
    table->setTableName(QStringLiteral("chapters.db"));
    // Book;Chapter;Verse does not exist in Chapters.db, so the index names must be cleared before
    // reopening.
    table->setIndexFieldNames(QString());
    table->open();
    QCOMPARE(table->field(QStringLiteral("BookAbbr")).asText(), QStringLiteral("Exod"));
}

namespace {

void createSettings(FixtureDirectory& dir)
{
    // Stored with Order 1 before Order 0, so reading by the Order index gives KJV, then WEB.
    dir.createTable(QStringLiteral("settings.db"), QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER"),
                    {{1, QStringLiteral("WEB"), 43}, {0, QStringLiteral("KJV"), 1}});
}

// Writable and exclusive. The caller owns the cursor, and a second exclusive open of the same file
// throws while this one stays open.
std::unique_ptr<Table> openSettings(const FixtureDirectory& dir)
{
    auto table = std::make_unique<Table>(dir.programDirectory());
    table->setTableName(QStringLiteral("settings.db"));
    table->setIndexFieldNames(QStringLiteral("Order"));
    table->setExclusive(true);
    table->open();
    return table;
}

// Version texts in index order; like versesRead, it leaves the cursor at eof.
QStringList versions(Table& table)
{
    QStringList result;
    for (table.first(); !table.eof(); table.next())
        result << table.field(QStringLiteral("version")).asText();
    return result;
}

} // namespace

// A file whose middle pages are lost: reading on past them must fail loudly, never
// end early as if the rows were all there.
void TestTable::damagedFileRaisesTheEngineErrorWhileReading()
{
    // 3000 rows of about 190 characters each; the chapter is 1 + verse/100, so it runs from 1 to
    // 31.
    FixtureDirectory dir;
    QList<QVariantList> rows;
    for (int verse = 1; verse <= 3000; ++verse)
        rows.append({1, 1 + verse / 100, verse, QStringLiteral("a verse of love ").repeated(12)});
    dir.createTable(QStringLiteral("damagedbible.db"),
                    QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT"), rows);
    QFile file(dir.filePath(QStringLiteral("damagedbible.db")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file must reach past 120 blocks of 4096 bytes so that the zeroed span below lies wholly
    // inside it.
    QVERIFY(file.size() > 120 * 4096);
    QVERIFY(file.seek(40 * 4096));
    // Zeroes 60 blocks from byte 163840 to byte 409600, leaving intact data on both sides of the
    // hole.
    file.write(QByteArray(60 * 4096, '\0'));
    file.close();

    // Counts rows to eof. An error anywhere in the walk must come out as DataError, not as a short
    // count.
    const auto readAll = [](Cursor& cursor) {
        int read = 0;
        for (cursor.first(); !cursor.eof(); cursor.next())
            ++read;
        return read;
    };
    Query query(dir.programDirectory());
    query.sql() << QStringLiteral("select * from damagedbible.db where \"Scripture Text\" like '%love%'");
    // The SQL names the file directly as the table. Open and read are both inside the check, so
    // the error may come from either.
    QVERIFY_THROWS_EXCEPTION(DataError, query.open(); readAll(query));

    Table table(dir.programDirectory());
    table.setTableName(QStringLiteral("damagedbible.db"));
    table.setReadOnly(true);
    // No index names are set; the filter on book alone must still read into the damaged span and
    // raise.
    QVERIFY_THROWS_EXCEPTION(DataError, table.open(); table.setFilter(QStringLiteral("[book] = 1")); readAll(table));
}

void TestTable::tableFileProblemsAtAGlance_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem");

    // An empty damage keyword leaves the file whole and expects an empty problem text.
    QTest::newRow("whole") << QString() << QString();
    QTest::newRow("missing") << QStringLiteral("remove") << QStringLiteral("is missing");
    QTest::newRow("zero bytes") << QStringLiteral("empty") << QStringLiteral("is empty");
    QTest::newRow("text, not a table") << QStringLiteral("text") << QStringLiteral("is not a table file");
    QTest::newRow("cut short") << QStringLiteral("truncate") << QStringLiteral("is cut short");
}

void TestTable::tableFileProblemsAtAGlance()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);

    FixtureDirectory dir;
    QList<QVariantList> rows;
    // 500 rows of about 120 characters, so the file is big enough that cutting it in half leaves a
    // torn table file.
    for (int verse = 1; verse <= 500; ++verse)
        rows.append({1, 1, verse, QStringLiteral("words ").repeated(20)});
    dir.createTable(QStringLiteral("kjvbible.db"),
                    QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT"), rows);
    const QString path = dir.filePath(QStringLiteral("kjvbible.db"));
    QFile file(path);
    if (damage == QLatin1String("remove"))
        QVERIFY(file.remove());
    else if (damage == QLatin1String("empty"))
        QVERIFY(file.resize(0));
    else if (damage == QLatin1String("truncate"))
        QVERIFY(file.resize(file.size() / 2));
    else if (damage == QLatin1String("text"))
        dir.writeFile(QStringLiteral("kjvbible.db"), "In the beginning\n");
    // tableFileProblem only looks at the path and returns the sentence to show, or an empty string
    // for a sound file.
    QCOMPARE(tableFileProblem(path), problem);
}

void TestTable::rewriteReplacesRows()
{
    FixtureDirectory dir;
    createSettings(dir);
    auto table = openSettings(dir);
    QCOMPARE(versions(*table), (QStringList{QStringLiteral("KJV"), QStringLiteral("WEB")}));
    {
        TableRewrite rewrite(*table);
        const QStringList written{QStringLiteral("RV1909"), QStringLiteral("ABC"), QStringLiteral("WEB")};
        for (int i = 0; i < written.size(); ++i) {
            rewrite.append();
            // Orders 2, 1, 0 reverse the written list. The mixed-case names "order" and "VERSION"
            // show that rewrite columns also ignore case.
            rewrite.setValue(QStringLiteral("order"), 2 - i);
            rewrite.setValue(QStringLiteral("VERSION"), written.at(i));
            rewrite.post();
        }
        rewrite.commit();
    }
    // The same open cursor sees the new rows once the rewrite has committed.
    QCOMPARE(versions(*table), (QStringList{QStringLiteral("WEB"), QStringLiteral("ABC"), QStringLiteral("RV1909")}));
}

void TestTable::rewriteFailingMidwayKeepsOldRows()
{
    FixtureDirectory dir;
    createSettings(dir);
    auto table = openSettings(dir);
    try {
        TableRewrite rewrite(*table);
        rewrite.append();
        rewrite.setValue(QStringLiteral("version"), QStringLiteral("ABC"));
        rewrite.post();
        rewrite.append();
        // An unknown column throws. The rewrite is then destroyed during unwinding with one row
        // posted and no commit, which must keep the old rows.
        rewrite.setValue(QStringLiteral("no such column"), 1);
        QFAIL("no error raised");
    } catch (const DataError&) {
    }
    QCOMPARE(versions(*table), (QStringList{QStringLiteral("KJV"), QStringLiteral("WEB")}));
    // Drops the exclusive cursor first; otherwise the reopen below would be locked out.
    table.reset();
    // And on disk, for the next run.
    QCOMPARE(versions(*openSettings(dir)), (QStringList{QStringLiteral("KJV"), QStringLiteral("WEB")}));
}

void TestTable::exclusiveTableLocksOthersOut()
{
    FixtureDirectory dir;
    createSettings(dir);
    auto read = [&dir] {
        // A plain QSQLITE connection under its own name, apart from the connections Table keeps.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(dir.filePath(QStringLiteral("settings.db")));
        // A zero busy timeout makes a locked file fail at once instead of waiting.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        bool ok = db.open();
        {
            QSqlQuery query(db);
            ok = ok && query.exec(QStringLiteral("SELECT * FROM settings")) && query.next();
        }
        db.close();
        // The handle is dropped before removeDatabase, since Qt warns while a QSqlDatabase for the
        // connection still exists.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // True only when open, select and reading one row all succeed.
        return ok;
    };

    auto table = openSettings(dir);
    QVERIFY(!read());
    // A second exclusive open, as a second copy of the program would try, fails too.
    QVERIFY_THROWS_EXCEPTION(DataError, openSettings(dir));
    // Releasing the exclusive table must release the lock, so the plain reader then succeeds.
    table.reset();
    QVERIFY(read());
}

// Each cursor keeps its own filter and position on the shared connection; the
// connection goes with the last of its readers.
void TestTable::readersOfAFileShareOneConnection()
{
    const qsizetype before = QSqlDatabase::connectionNames().size();
    auto genesis = openBible();
    auto exodus = openBible();
    // Two read-only cursors on one file add a single connection between them.
    QCOMPARE(QSqlDatabase::connectionNames().size(), before + 1);
    genesis->setFilter(QStringLiteral("[book] = 1 and [chapter] = 1"));
    exodus->setFilter(QStringLiteral("[book] = 2"));
    genesis->first();
    // Genesis is left on its second row, 112, while exodus reads all its rows, to show the
    // positions do not interfere.
    genesis->next();
    QCOMPARE(versesRead(*exodus), QList<int>{211});
    QCOMPARE(genesis->field(QStringLiteral("verse")).asInteger(), 2);

    Table writable(m_dir.programDirectory());
    writable.setTableName(QStringLiteral("kjvbible.db"));
    writable.open();
    // A writable open of the same file gets a separate connection.
    QCOMPARE(QSqlDatabase::connectionNames().size(), before + 2);
    writable.close();

    genesis.reset();
    QCOMPARE(versesRead(*exodus), QList<int>{211});
    exodus.reset();
    // writable is still in scope here, so its connection must have gone at close(), and the shared
    // one with the last reader.
    QCOMPARE(QSqlDatabase::connectionNames().size(), before);
}

VELLAMOR_TEST_MAIN(TestTable)
#include "tst_table.moc"
