/*
 * Tests the search layer against a BibleFixture database. caseForms and isUsedKeyword are checked
 * as plain functions over data rows. keywordSearch is checked by running the SQL lines and named
 * bindings it returns through a Query on the fixture directory and listing the verses found.
 * VerseText is checked for two things: a version whose file is replaced under the same code is
 * read again, and an unreadable file raises DataError on every read until a good file takes its
 * place.
 */
#include "biblefixture.h"
#include "dataerror.h"
#include "keywordsearch.h"
#include "query.h"
#include "testmain.h"
#include "versetext.h"

#include <QDateTime>
#include <QFile>

class TestKeywordSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caseForms_data();
    void caseForms();
    void usedKeywords_data();
    void usedKeywords();
    void statementFindsVerses_data();
    void statementFindsVerses();
    void noUsedKeywordSearchesNothing();
    void quoteInAVersionCodeIsRefused();
    void versionAddedAgainIsReadAgain();
    void unreadableVersionIsReported_data();
    void unreadableVersionIsReported();
};

void TestKeywordSearch::caseForms_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("forms");

    // The four forms come in this order: all upper, all lower, first character upper with the rest
    // lower, and the keyword as typed. For example, "lORd" gives LORD, lord, Lord, lORd.
    QTest::newRow("word") << QStringLiteral("lORd")
                          << QStringList{QStringLiteral("LORD"), QStringLiteral("lord"), QStringLiteral("Lord"),
                                         QStringLiteral("lORd")};
    // Four entries are kept even when forms repeat. For " in ", the third form stays " in "
    // because its first character is a blank.
    QTest::newRow("one letter") << QStringLiteral("a")
                                << QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("A"),
                                               QStringLiteral("a")};
    QTest::newRow("blanks kept") << QStringLiteral(" in ")
                                 << QStringList{QStringLiteral(" IN "), QStringLiteral(" in "), QStringLiteral(" in "),
                                                QStringLiteral(" in ")};
    // The expected forms change only the plain letter: "élÉ" becomes "éLÉ" in upper case, and its
    // lower and capitalised forms are left as typed.
    QTest::newRow("accents unchanged") << QStringLiteral("\u00e9l\u00c9")
                                       << QStringList{QStringLiteral("\u00e9L\u00c9"), QStringLiteral("\u00e9l\u00c9"),
                                                      QStringLiteral("\u00e9l\u00c9"), QStringLiteral("\u00e9l\u00c9")};
    QTest::newRow("phrase with a capital inside, kept as typed")
        << QStringLiteral("the LORD")
        << QStringList{QStringLiteral("THE LORD"), QStringLiteral("the lord"), QStringLiteral("The lord"),
                       QStringLiteral("the LORD")};
}

void TestKeywordSearch::caseForms()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, forms);
    QCOMPARE(::caseForms(keyword), forms);
}

void TestKeywordSearch::usedKeywords_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("used");

    // An empty keyword and a single blank are unused, yet two blanks count as used, so trimming is
    // not the rule these rows expect.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one blank") << QStringLiteral(" ") << false;
    QTest::newRow("two blanks") << QStringLiteral("  ") << true;
    QTest::newRow("word") << QStringLiteral("love") << true;
}

void TestKeywordSearch::usedKeywords()
{
    QFETCH(QString, keyword);
    QFETCH(bool, used);
    QCOMPARE(isUsedKeyword(keyword), used);
}

void TestKeywordSearch::statementFindsVerses_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("found"); // "chapter:verse" of John 3 and Ruth, in table order

    QTest::newRow("one word, its capitalised form")
        << QStringList{QStringLiteral("LOVED")} << true << QStringList{QStringLiteral("3:16")};
    QTest::newRow("all: every keyword in the verse")
        << QStringList{QStringLiteral("loved"), QString(), QStringLiteral("everlasting")} << true
        << QStringList{QStringLiteral("3:16")};
    QTest::newRow("all: one keyword missing")
        << QStringList{QStringLiteral("loved"), QStringLiteral("Ruth")} << true << QStringList{};
    QTest::newRow("any: either keyword") << QStringList{QStringLiteral("bridegroom's"), QStringLiteral("loved")}
                                         << false << QStringList{QStringLiteral("3:16"), QStringLiteral("3:29")};
    // The quote and the "--" must stay part of the bound keyword text, so the search finds nothing
    // rather than every verse.
    QTest::newRow("a quote is only a character") << QStringList{QStringLiteral("' or 1=1 --")} << true << QStringList{};
    QTest::newRow("a phrase as it stands in the verse")
        << QStringList{QStringLiteral("For God so loved the world")} << true << QStringList{QStringLiteral("3:16")};
    QTest::newRow("unused keywords left out of an any search")
        << QStringList{QString(), QStringLiteral(" "), QStringLiteral("loved")} << false
        << QStringList{QStringLiteral("3:16")};
}

void TestKeywordSearch::statementFindsVerses()
{
    QFETCH(QStringList, keywords);
    QFETCH(bool, all);
    QFETCH(QStringList, found);

    BibleFixture fixture;
    // Only the statement is built here. The test runs it itself, so the bindings must name every
    // placeholder used in lines.
    const std::optional<KeywordSearch> search = keywordSearch(QStringLiteral("kjv"), keywords, all);
    QVERIFY(search);
    Query query(fixture.programDirectory());
    // The SQL text has to be set before the values are bound and before open runs the query.
    query.sql() = search->lines;
    for (auto binding = search->bindings.cbegin(); binding != search->bindings.cend(); ++binding)
        query.bindValue(binding.key(), binding.value());
    query.open();
    QStringList verses;
    // Rows are read in the order the query returns them, which the data rows call table order.
    for (query.first(); !query.eof(); query.next()) {
        verses << QStringLiteral("%1:%2")
                      .arg(query.field(QStringLiteral("Chapter")).asInteger())
                      .arg(query.field(QStringLiteral("Verse")).asInteger());
    }
    QCOMPARE(verses, found);
}

void TestKeywordSearch::noUsedKeywordSearchesNothing()
{
    // When no keyword is used, no search is built at all: keywordSearch returns an empty optional
    // rather than a statement that matches nothing.
    QVERIFY(!keywordSearch(QStringLiteral("web"), {QString(), QStringLiteral(" "), QString(), QString(), QString()},
                           false));
}

void TestKeywordSearch::quoteInAVersionCodeIsRefused()
{
    // Unlike a keyword, a version code that holds a double quote is refused with DataError before
    // any statement comes back.
    QVERIFY_THROWS_EXCEPTION(DataError, keywordSearch(QStringLiteral("x\" or"), {QStringLiteral("a")}, true));
}

// Removing a version and adding it again under its code replaces its file: a
// search reads the new words, not the ones held from before.
void TestKeywordSearch::versionAddedAgainIsReadAgain()
{
    BibleFixture fixture;
    const QString columns = QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT");
    // QVERIFY inside the lambda returns only from the lambda, so a failed time change is recorded
    // but the test goes on. The version code "added" reads the file "addedbible.db".
    const auto write = [&](const QString& words, const QDateTime& modified) {
        QFile::remove(fixture.filePath(QStringLiteral("addedbible.db")));
        fixture.createTable(QStringLiteral("addedbible.db"), columns, {{43, 3, 16, words}});
        QFile file(fixture.filePath(QStringLiteral("addedbible.db")));
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime now = QDateTime::currentDateTime();
    write(QStringLiteral("first words"), now);
    QCOMPARE(VerseText::of(fixture.programDirectory(), QStringLiteral("added"))
                 ->find({QStringLiteral("first")}, true)
                 .size(),
             1);
    // The second file gets a modification time 60 seconds later, so it differs from the first even
    // when both are written within the same second.
    write(QStringLiteral("second words"), now.addSecs(60));
    const auto again = VerseText::of(fixture.programDirectory(), QStringLiteral("added"));
    QCOMPARE(again->find({QStringLiteral("first")}, true).size(), 0);
    QCOMPARE(again->find({QStringLiteral("second")}, true).size(), 1);
}

void TestKeywordSearch::unreadableVersionIsReported_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("Table does not exist. File: brokenbible.db");
    // 4096 bytes of 'x' make a file that opens but is not a database, so the message comes from
    // the database library and not from the missing-table check.
    QTest::newRow("not a database") << QByteArray(4096, 'x') << QStringLiteral("file is not a database");
}

// Read on a thread of its own, a version's error still reaches the search, and
// the next search reads it again.
void TestKeywordSearch::unreadableVersionIsReported()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    BibleFixture fixture;
    if (!contents.isEmpty())
        fixture.writeFile(QStringLiteral("brokenbible.db"), contents);
    // load starts the read before the first call to of, so the error has to pass from that read to
    // the callers of of.
    VerseText::load(fixture.programDirectory(), QStringLiteral("broken"));
    // Two attempts check that a failed read is not kept as a success: each call throws again with
    // the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            VerseText::of(fixture.programDirectory(), QStringLiteral("broken"));
            QFAIL("the version was read");
        } catch (const DataError& error) {
            QCOMPARE(error.message(), message);
        }
    }
    fixture.createTable(QStringLiteral("mendedbible.db"),
                        QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT"),
                        {{43, 3, 16, QStringLiteral("mended")}});
    // In the missing row no broken file was written, so removing it fails and the second condition
    // accepts that case.
    QVERIFY(QFile::remove(fixture.filePath(QStringLiteral("brokenbible.db"))) || contents.isEmpty());
    QVERIFY(QFile::rename(fixture.filePath(QStringLiteral("mendedbible.db")),
                          fixture.filePath(QStringLiteral("brokenbible.db"))));
    // Once the mended table sits under the broken name, the next call to of reads it: one verse.
    QCOMPARE(VerseText::of(fixture.programDirectory(), QStringLiteral("broken"))->count(), 1);
}

VELLAMOR_TEST_MAIN(TestKeywordSearch)
#include "tst_keywordsearch.moc"
