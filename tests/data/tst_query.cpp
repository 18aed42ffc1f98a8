/*
 * Tests Query, whose SQL names database files in the program directory as its tables. initTestCase
 * builds three one-table files for the tests to read. selects assembles a statement line by line,
 * binds values, opens it and reads one column through first, eof and next. The remaining tests
 * check that bound text cannot change a statement's meaning, and that failures throw DataError
 * with the engine's message and leave the query closed.
 */
#include "dataerror.h"
#include "fixturedirectory.h"
#include "query.h"
#include "testmain.h"

class TestQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void selects_data();
    void selects();
    void userTextIsOnlyData();
    void failuresRaiseDataError_data();
    void failuresRaiseDataError();

private:
    FixtureDirectory m_dir;
};

void TestQuery::initTestCase()
{
    // The column name contains a space, so every statement must quote it.
    m_dir.createTable(QStringLiteral("kjvbible.db"),
                      QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, "
                                     "\"Scripture Text\" TEXT"),
                      {{1, 1, 1, QStringLiteral("In the beginning God created")},
                       {43, 3, 16, QStringLiteral("For God so loved the world")},
                       {43, 1, 1, QStringLiteral("In the beginning was the Word")}});
    m_dir.createTable(QStringLiteral("Chapters.db"), QStringLiteral("Book INTEGER, BookName TEXT"),
                      {{1, QStringLiteral("Genesis")}, {43, QStringLiteral("John")}});
    // The file is written as EBD.DB but queried as ebd.db, which works only because file names are
    // resolved regardless of case.
    m_dir.createTable(QStringLiteral("EBD.DB"), QStringLiteral("Word TEXT, Link TEXT"),
                      {{QStringLiteral("Aaron"), QStringLiteral("a/aaron.htm")},
                       {QStringLiteral("Abba"), QStringLiteral("a/abba.htm")},
                       {QStringLiteral("Zion"), QStringLiteral("z/zion.htm")}});
}

void TestQuery::selects_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QVariantMap>("bindings");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");

    // Two files joined in one statement; only 1:1:1 and 43:1:1 contain "beginning", so ordering by
    // book gives Genesis, then John.
    QTest::newRow("join of two files with aliases and quoted columns")
        << QStringList{QStringLiteral("select b.\"Scripture Text\", c.\"BookName\""),
                       QStringLiteral("from \"kjvbible.db\" b, \"chapters.db\" c"),
                       QStringLiteral("where (b.book = c.book) and (1=1)"),
                       QStringLiteral("and (b.\"Scripture Text\" like :w0)"),
                       QStringLiteral("order by b.book, b.chapter, b.verse")}
        << QVariantMap{{QStringLiteral(":w0"), QStringLiteral("%beginning%")}} << QStringLiteral("bookname")
        << QStringList{QStringLiteral("Genesis"), QStringLiteral("John")};
    // The texts contain "God" with a capital letter, so "%god%" matches no row.
    QTest::newRow("like is case-sensitive")
        << QStringList{QStringLiteral("select * from kjvbible.db b where b.\"Scripture Text\" like :w")}
        << QVariantMap{{QStringLiteral(":w"), QStringLiteral("%god%")}} << QStringLiteral("verse") << QStringList{};
    // (1=0) is false, so rows come only from the two likes: 43:3:16 through "loved" and 1:1:1
    // through "created", which sort to books 1 and 43.
    QTest::newRow("or and constant false")
        << QStringList{QStringLiteral("select * from \"KJVBIBLE.db\" where (1=0)"),
                       QStringLiteral("or (\"Scripture Text\" like :a) or (\"Scripture Text\" like :b)"),
                       QStringLiteral("order by book")}
        << QVariantMap{{QStringLiteral(":a"), QStringLiteral("%loved%")},
                       {QStringLiteral(":b"), QStringLiteral("%created%")}}
        << QStringLiteral("Book") << QStringList{QStringLiteral("1"), QStringLiteral("43")};
    // Of the upper-cased headwords, only ABBA starts with "AB"; AARON does not.
    QTest::newRow("upper of a headword") << QStringList{QStringLiteral(
                                                "select * from ebd.db where upper(word) like :w order by word")}
                                         << QVariantMap{{QStringLiteral(":w"), QStringLiteral("AB%")}}
                                         << QStringLiteral("link") << QStringList{QStringLiteral("a/abba.htm")};
}

void TestQuery::selects()
{
    QFETCH(QStringList, lines);
    QFETCH(QVariantMap, bindings);
    QFETCH(QString, column);
    QFETCH(QStringList, expected);

    Query query(m_dir.programDirectory());
    // sql() gives access to the statement's lines, and each appended line becomes part of the text
    // that is run.
    for (const QString& line : lines)
        query.sql().append(line);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        query.bindValue(it.key(), it.value());
    query.open();
    QStringList values;
    for (query.first(); !query.eof(); query.next())
        values << query.field(column).asText();
    QCOMPARE(values, expected);
}

void TestQuery::userTextIsOnlyData()
{
    Query query(m_dir.programDirectory());
    query.sql() << QStringLiteral("select * from ebd.db where upper(word) like :w");
    // Pasted into the statement, this text would match every row; bound as a value, it is only a
    // pattern that no headword matches.
    query.bindValue(QStringLiteral(":w"), QStringLiteral("%' or 1=1 or word like '%"));
    query.open();
    QVERIFY(query.eof());
}

void TestQuery::failuresRaiseDataError_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing table file") << QStringLiteral("select * from \"rv1909bible.db\"")
                                        << QStringLiteral("Table does not exist. File: rv1909bible.db");
    QTest::newRow("missing column") << QStringLiteral("select nosuch from ebd.db")
                                    << QStringLiteral("no such column: nosuch");
    QTest::newRow("malformed statement") << QStringLiteral("select from where")
                                         << QStringLiteral("near \"from\": syntax error");
}

void TestQuery::failuresRaiseDataError()
{
    QFETCH(QString, statement);
    QFETCH(QString, message);

    Query query(m_dir.programDirectory());
    query.sql() << statement;
    try {
        query.open();
        QFAIL("no error raised");
    } catch (const DataError& error) {
        QCOMPARE(error.message(), message);
    }
    // After a failed open the query is left closed, not half-open.
    QVERIFY(!query.isOpen());
}

VELLAMOR_TEST_MAIN(TestQuery)
#include "tst_query.moc"
