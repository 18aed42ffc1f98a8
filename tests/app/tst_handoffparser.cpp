/*
 * Checks HandOffParser, which turns hand-off lines into passages. It is built with a book lookup
 * and a callback, and each parseLine call hands every passage it opens to that callback in order.
 * parseAll feeds a list of lines to one parser, so the table also shows what a line takes from the
 * one before it, such as version, book and chapter. A bad integer raises DataError after any
 * passage earlier on the line has already been opened.
 */
#include "dataerror.h"
#include "handoffparser.h"
#include "testmain.h"

using Passages = QList<VerseRef>;

namespace QTest {
// QTest prints a VerseRef with this when a comparison fails; it frees the returned string with
// delete[], so the text is copied with qstrdup.
template <> char* toString(const VerseRef& passage)
{
    return qstrdup(QStringLiteral("%1 %2 %3:%4")
                       .arg(passage.version)
                       .arg(passage.book)
                       .arg(passage.chapter)
                       .arg(passage.verse)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestHandOffParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void badIntegerStopsAfterEarlierReaders();
};

namespace {

// Abbreviations in index order, as the nearest-key search sees them.
int lookUp(const QString& token)
{
    static const QList<QPair<QString, int>> index{{QStringLiteral("Exod"), 2},
                                                  {QStringLiteral("Gen"), 1},
                                                  {QStringLiteral("John"), 43},
                                                  {QStringLiteral("Rev"), 66}};
    // Returns the first entry that sorts at or after the token, ignoring case. For "Job", "Exod"
    // and "Gen" sort before it and "John" after it ('h' > 'b'), giving 43. An empty token already
    // stops at "Exod", giving 2.
    for (const auto& [abbreviation, book] : index) {
        if (abbreviation.compare(token, Qt::CaseInsensitive) >= 0)
            return book;
    }
    // A token past every entry, such as "Zech", falls back to the last book, 66.
    return index.last().second;
}

Passages parseAll(const QStringList& lines)
{
    Passages opened;
    // The callback captures opened by reference, so the list must outlive the parser; both are
    // local here.
    HandOffParser parser(lookUp, [&opened](const VerseRef& passage) { opened << passage; });
    for (const QString& line : lines)
        parser.parseLine(line);
    return opened;
}

VerseRef at(const char* version, int book, int chapter, int verse)
{
    return {QString::fromUtf8(version), book, chapter, verse};
}

} // namespace

void TestHandOffParser::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Passages>("opened");

    QTest::newRow("two verses of one chapter")
        << QStringList{QStringLiteral("KJV|John+3:16,18")} << Passages{at("KJV", 43, 3, 16), at("KJV", 43, 3, 18)};
    QTest::newRow("version and bar only") << QStringList{QStringLiteral("KJV|")} << Passages{at("KJV", 1, 1, 1)};
    // An empty line still opens one passage, KJV book 1 chapter 1 verse 1.
    QTest::newRow("empty line") << QStringList{QString()} << Passages{at("KJV", 1, 1, 1)};
    QTest::newRow("trailing comma opens twice")
        << QStringList{QStringLiteral("web|Gen+2:4,")} << Passages{at("web", 1, 2, 4), at("web", 1, 2, 4)};
    QTest::newRow("two commas open the same verse twice")
        << QStringList{QStringLiteral("Gen+1:5,,")}
        << Passages{at("KJV", 1, 1, 5), at("KJV", 1, 1, 5), at("KJV", 1, 1, 5)};
    // The parser keeps the version, book and chapter from the previous line, so a bare "20" opens
    // web John 3:20.
    QTest::newRow("second line takes what it leaves out")
        << QStringList{QStringLiteral("web|John+3:16"), QStringLiteral("20")}
        << Passages{at("web", 43, 3, 16), at("web", 43, 3, 20)};
    QTest::newRow("bar alone resets the version")
        << QStringList{QStringLiteral("web|"), QStringLiteral("|")} << Passages{at("web", 1, 1, 1), at("KJV", 1, 1, 1)};
    QTest::newRow("version kept as typed") << QStringList{QStringLiteral("kJv|")} << Passages{at("kJv", 1, 1, 1)};
    QTest::newRow("colon alone keeps the chapter") << QStringList{QStringLiteral("Exod+4:"), QStringLiteral(":9")}
                                                   << Passages{at("KJV", 2, 4, 1), at("KJV", 2, 4, 9)};
    QTest::newRow("plus alone takes the first abbreviation")
        << QStringList{QStringLiteral("+1:1")} << Passages{at("KJV", 2, 1, 1)};
    QTest::newRow("unknown abbreviation takes the next")
        << QStringList{QStringLiteral("Job+1:1")} << Passages{at("KJV", 43, 1, 1)};
    QTest::newRow("abbreviation beyond the last takes the last")
        << QStringList{QStringLiteral("Zech+1:1")} << Passages{at("KJV", 66, 1, 1)};
    QTest::newRow("leading blanks and a minus sign")
        << QStringList{QStringLiteral("Gen+ 7: 3,-2")} << Passages{at("KJV", 1, 7, 3), at("KJV", 1, 7, -2)};
    QTest::newRow("a plus sign is the book mark, never a sign")
        << QStringList{QStringLiteral("John+1:+3")} << Passages{at("KJV", 2, 1, 3)};
    QTest::newRow("blanks belong to tokens")
        << QStringList{QStringLiteral(" web |Gen+1:1")} << Passages{at(" web ", 1, 1, 1)};
    // 2147483647 is the largest 32-bit int and is still accepted; one more fails in
    // badIntegerStopsAfterEarlierReaders.
    QTest::newRow("largest integer") << QStringList{QStringLiteral("Gen+2147483647:1")}
                                     << Passages{at("KJV", 1, 2147483647, 1)};
}

void TestHandOffParser::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(Passages, opened);
    QCOMPARE(parseAll(lines), opened);
}

void TestHandOffParser::badIntegerStopsAfterEarlierReaders()
{
    // Three ways to spoil the last number: a trailing blank after 3 (leading blanks are allowed),
    // a letter, and 2147483648, one past the int range.
    const QStringList cases{QStringLiteral("Gen+1:2,3 ,4"), QStringLiteral("Gen+1:2,3,x"),
                            QStringLiteral("Gen+1:2,3,2147483648")};
    for (const QString& line : cases) {
        Passages opened;
        HandOffParser parser(lookUp, [&opened](const VerseRef& passage) { opened << passage; });
        // parseLine must throw for each line; reaching QFAIL means the bad number was accepted.
        try {
            parser.parseLine(line);
            QFAIL("no error raised");
        } catch (const DataError& error) {
            QVERIFY(error.message().endsWith(QStringLiteral("' is not a valid integer value")));
        }
        // Passages before the bad number are already delivered: 1:2 reaches the callback before
        // the throw.
        QCOMPARE(opened.first(), at("KJV", 1, 1, 2));
    }
}

VELLAMOR_TEST_MAIN(TestHandOffParser)
#include "tst_handoffparser.moc"
