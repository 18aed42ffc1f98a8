/*
 * Tests the exchange file format for bookmarks and highlights. writeExchangeFile turns both lists
 * into CSV bytes that begin with a fixed header, and readExchangeFile parses such bytes into an
 * ExchangeContents. That result holds the bookmarks and highlights it read, the source line of
 * each, and the skipped lines with their reasons. The tests check that a written file reads back
 * the same, and that a bad line is skipped without losing the good lines before it.
 */
#include "bookmarkexchange.h"
#include "testmain.h"

class TestBookmarkExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenFileReadsBackTheSame();
    void headerAndQuoting();
    void badLinesAreNamedWithTheirReason_data();
    void badLinesAreNamedWithTheirReason();
    void notABookmarksFileReadsNothing();
};

namespace {

// The time carries seconds, and the written form keeps them, so the round trip compares creation
// times exactly.
const QDateTime Noon = QDateTime(QDate(2026, 5, 1), QTime(12, 0, 5), Qt::UTC);
const QByteArray Header = "book,chapter,verse,version,note,colour,date\n";

} // namespace

void TestBookmarkExchange::writtenFileReadsBackTheSame()
{
    const QList<Bookmark> bookmarks{
        {1, {QStringLiteral("KJV"), 43, 3, 16, 16}, QStringLiteral("love"), Noon},
        {2, {QStringLiteral("web"), 62, 4, 7, 12}, QStringLiteral("a, \"b\"\nsecond line"), Noon.addDays(-3)},
        {3, {QStringLiteral("RV1909"), 22, 1, 1, 1}, QString(), Noon.addYears(-2)},
    };
    const QList<Highlight> highlights{{1, 1, 1, QStringLiteral("yellow")}, {66, 22, 21, QStringLiteral("orange")}};
    const ExchangeContents read = readExchangeFile(writeExchangeFile(bookmarks, highlights));
    // On failure this prints the first skip reason, or an empty text when nothing was skipped.
    QVERIFY2(read.skipped.isEmpty(), qPrintable(read.skipped.value(0).reason));
    QCOMPARE(read.bookmarks.size(), bookmarks.size());
    for (int i = 0; i < bookmarks.size(); ++i) {
        QCOMPARE(read.bookmarks[i].passage, bookmarks[i].passage);
        QCOMPARE(read.bookmarks[i].note, bookmarks[i].note);
        QCOMPARE(read.bookmarks[i].created, bookmarks[i].created);
    }
    QCOMPARE(read.highlights, highlights);
    QCOMPARE(read.bookmarkLines, (QList<int>{2, 3, 5}));
    QCOMPARE(read.highlightLines, (QList<int>{6, 7}));
}

void TestBookmarkExchange::headerAndQuoting()
{
    const QByteArray file =
        writeExchangeFile({{1, {QStringLiteral("KJV"), 62, 4, 7, 8}, QStringLiteral("say \"hi\", all"), Noon}},
                          {{19, 23, 1, QStringLiteral("green")}});
    // Book 62 is written by name, and verses 7 to 8 as "7-8". Quotes inside the note are doubled
    // and the note is wrapped because it holds a comma. A highlight line leaves version, note and
    // date empty.
    QCOMPARE(file, Header + "1 John,4,7-8,KJV,\"say \"\"hi\"\", all\",,2026-05-01T12:00:05Z\n"
                            "Psalms,23,1,,,green,\n");
}

void TestBookmarkExchange::badLinesAreNamedWithTheirReason_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown book") << QByteArray("Jhn,3,16,KJV,,,") << "no book is named \"Jhn\"";
    QTest::newRow("too few fields") << QByteArray("John,3,16,KJV") << "4 fields where 7 belong";
    QTest::newRow("chapter zero") << QByteArray("John,0,16,KJV,,,") << "\"0\" is not a chapter";
    QTest::newRow("range backwards") << QByteArray("John,3,18-16,KJV,,,")
                                     << "\"18-16\" is not a verse or a range of verses";
    QTest::newRow("three-part range") << QByteArray("John,3,1-2-3,KJV,,,")
                                      << "\"1-2-3\" is not a verse or a range of verses";
    QTest::newRow("version with a quote") << QByteArray("John,3,16,\"K'J\",,,") << "\"K'J\" is not a version code";
    QTest::newRow("unknown colour") << QByteArray("John,3,16,,,purple,") << "\"purple\" is not a highlight colour";
    QTest::newRow("nothing to keep") << QByteArray("John,3,16,,,,") << "neither a version nor a colour";
    QTest::newRow("note without version") << QByteArray("John,3,16,,love,pink,") << "a note needs a version";
    QTest::newRow("bad date") << QByteArray("John,3,16,KJV,,,yesterday") << "\"yesterday\" is not a date";
    QTest::newRow("open quote") << QByteArray("John,3,16,KJV,\"love,,") << "a quoted field is not closed";
}

// The good lines before a bad one are read; the bad one is named by its line.
void TestBookmarkExchange::badLinesAreNamedWithTheirReason()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    const ExchangeContents read =
        readExchangeFile("\xef\xbb\xbf" + Header + "genesis,1,1,KJV,,,\r\n\r\nRuth,1,16-17,,,Blue,\n" + line + "\n");
    QCOMPARE(read.skipped.size(), 1);
    QCOMPARE(read.skipped[0].reason, reason);
    QCOMPARE(read.skipped[0].line, 5);
    QCOMPARE(read.bookmarks.size(), 1);
    QCOMPARE(read.bookmarks[0].passage, (VerseSpan{QStringLiteral("KJV"), 1, 1, 1, 1}));
    QVERIFY(read.bookmarks[0].created.isValid());
    // A range with a colour and no version becomes one highlight per verse, here Ruth (book 8)
    // 1:16 and 1:17, with the colour lowercased.
    QCOMPARE(read.highlights,
             (QList<Highlight>{{8, 1, 16, QStringLiteral("blue")}, {8, 1, 17, QStringLiteral("blue")}}));
}

void TestBookmarkExchange::notABookmarksFileReadsNothing()
{
    const ExchangeContents read = readExchangeFile("name,chapter\nJohn,3,16,KJV,,,\n");
    QVERIFY(read.bookmarks.isEmpty());
    QCOMPARE(read.skipped.size(), 1);
    QCOMPARE(read.skipped[0].line, 1);
    QVERIFY(read.skipped[0].reason.startsWith(QLatin1String("not a bookmarks file")));
}

VELLAMOR_TEST_MAIN(TestBookmarkExchange)
#include "tst_bookmarkexchange.moc"
