/*
 * Table-driven tests for parseInteger and toInteger. The rows of parse_data set out what counts as
 * an integer: optional leading spaces, an optional sign, ASCII digits filling the rest of the
 * text, and a value that fits in an int. parse checks that parseInteger returns the value or
 * nothing. invalidTextRaisesItsMessage checks that toInteger throws a DataError quoting the text
 * it rejected.
 */
#include "dataerror.h"
#include "integertext.h"
#include "testmain.h"

class TestIntegerText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void invalidTextRaisesItsMessage();
};

void TestIntegerText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << QStringLiteral("16") << true << 16;
    QTest::newRow("leading blanks skipped") << QStringLiteral("   7") << true << 7;
    QTest::newRow("plus sign") << QStringLiteral("+3") << true << 3;
    QTest::newRow("minus sign") << QStringLiteral("-12") << true << -12;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true << 7;
    QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
    // Written as -2147483648 alone, the literal would be 2147483648 negated, which does not fit an
    // int; the LL suffix and cast give the int minimum exactly.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << true << int(-2147483648LL);
    // Values one past either end are rejected rather than wrapped around.
    QTest::newRow("one past largest") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("one past smallest") << QStringLiteral("-2147483649") << false << 0;
    QTest::newRow("very long") << QStringLiteral("99999999999999999999999") << false << 0;
    // Blanks are skipped before the number, not after it.
    QTest::newRow("trailing blank") << QStringLiteral("16 ") << false << 0;
    QTest::newRow("blank after sign") << QStringLiteral("- 1") << false << 0;
    QTest::newRow("sign alone") << QStringLiteral("-") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("blanks only") << QStringLiteral("  ") << false << 0;
    QTest::newRow("letters") << QStringLiteral("3a") << false << 0;
    QTest::newRow("hexadecimal") << QStringLiteral("$10") << false << 0;
    // Only the space character counts as a blank; a tab makes the text invalid.
    QTest::newRow("tab is no blank") << QStringLiteral("\t5") << false << 0;
    // Digits from other scripts are rejected, even though Unicode classes them as digits.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0663") << false << 0;
}

void TestIntegerText::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    const std::optional<int> parsed = parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // The value column is read only for valid rows; invalid rows carry 0 as filler.
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestIntegerText::invalidTextRaisesItsMessage()
{
    try {
        // The trailing blank makes the text invalid, so toInteger must throw here.
        toInteger(QStringLiteral("3 "));
        QFAIL("no error raised");
    } catch (const DataError& error) {
        QCOMPARE(error.message(), QStringLiteral("'3 ' is not a valid integer value"));
    }
}

VELLAMOR_TEST_MAIN(TestIntegerText)
#include "tst_integertext.moc"
