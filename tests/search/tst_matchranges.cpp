/*
 * Table-driven test of keywordRanges. Each row gives a verse text and keywords, and the ranges
 * found are rendered by shown as "start+length" and compared with the expected string. The rows
 * pin down case forms, the % and _ patterns, UTF-16 positions, the merging of touching matches and
 * keywords that are left out.
 */
#include "matchranges.h"
#include "testmain.h"

// Where a verse shows the search's keywords: the search's own case forms and
// patterns, in the positions a QString counts.
class TestMatchRanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranges_data();
    void ranges();
};

namespace {

// "start+length" for each range, in order.
QString shown(const QList<TextRange>& ranges)
{
    QStringList parts;
    for (const TextRange& range : ranges)
        parts << QStringLiteral("%1+%2").arg(range.start).arg(range.length);
    return parts.join(QLatin1Char(' '));
}

} // namespace

void TestMatchRanges::ranges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("expected");

    // "LOve" is not one of the four forms of "love", so only positions 0, 8 and 14 match.
    QTest::newRow("the case forms, not a mixed one")
        << "Love is love, LOVE, LOve" << QStringList{QStringLiteral("love")} << "0+4 8+4 14+4";
    QTest::newRow("inside a longer word") << "the beloved" << QStringList{QStringLiteral("love")} << "6+4";
    QTest::newRow("a phrase as typed") << "for the LORD is good" << QStringList{QStringLiteral("the LORD")} << "4+8";
    // "grace" starts at 0 and the first "peace" after it starts at 23, so the range ends at 28.
    QTest::newRow("% takes the shortest run from the first part to the last")
        << "grace be unto you, and peace, and peace" << QStringList{QStringLiteral("grace%peace")} << "0+28";
    QTest::newRow("% finds each match after the one before")
        << "a b. a b." << QStringList{QStringLiteral("a%b")} << "0+3 5+3";
    QTest::newRow("_ is one character, an accented one too")
        << "y Jesús dijo" << QStringList{QStringLiteral("jes_s")} << "2+5";
    QTest::newRow("an accent before the match moves nothing")
        << "él amó al mundo" << QStringList{QStringLiteral("mundo")} << "10+5";
    // U+1D538 takes two UTF-16 units, and a blank follows it, so "love" starts at 3.
    QTest::newRow("a character beyond the basic plane counts as two")
        << "\U0001D538 love" << QStringList{QStringLiteral("love")} << "3+4";
    // "God" covers 4–6, "dhe" 6–8 and "head" 7–10, so together they form one range from 4 with
    // length 7.
    QTest::newRow("matches that overlap or touch are one")
        << "the Godhead" << QStringList{QStringLiteral("God"), QStringLiteral("head"), QStringLiteral("dhe")} << "4+7";
    QTest::newRow("every keyword, in text order")
        << "faith, hope, charity" << QStringList{QStringLiteral("charity"), QString(), QStringLiteral("faith")}
        << "0+5 13+7";
    QTest::newRow("a blank alone and nothing are no keywords")
        << "a b" << QStringList{QStringLiteral(" "), QString()} << "";
    // "%%grace%%%peace%" acts like "grace%peace": the runs of % at the ends add nothing to the
    // range shown.
    QTest::newRow("a run of % is one") << "grace and peace" << QStringList{QStringLiteral("%%grace%%%peace%")}
                                       << "0+15";
    QTest::newRow("% alone matches nothing to show") << "any verse" << QStringList{QStringLiteral("%%")} << "";
    QTest::newRow("_ at the end needs a character") << "love" << QStringList{QStringLiteral("love_")} << "";
    QTest::newRow("a word not there") << "love" << QStringList{QStringLiteral("hate")} << "";
}

void TestMatchRanges::ranges()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keywords);
    QFETCH(QString, expected);
    QCOMPARE(shown(keywordRanges(text, keywords)), expected);
}

VELLAMOR_TEST_MAIN(TestMatchRanges)
#include "tst_matchranges.moc"
