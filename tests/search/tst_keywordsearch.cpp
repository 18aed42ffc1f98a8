#include "dataerror.h"
#include "keywordsearch.h"
#include "testmain.h"

class TestKeywordSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caseForms_data();
    void caseForms();
    void usedKeywords_data();
    void usedKeywords();
    void statementForAll();
    void statementForAny();
    void quoteInAVersionCodeIsRefused();
};

void TestKeywordSearch::caseForms_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("forms");

    QTest::newRow("word") << QStringLiteral("lORd")
                          << QStringList{QStringLiteral("LORD"), QStringLiteral("lord"), QStringLiteral("Lord")};
    QTest::newRow("one letter") << QStringLiteral("a")
                                << QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("A")};
    QTest::newRow("blanks kept") << QStringLiteral(" in ")
                                 << QStringList{QStringLiteral(" IN "), QStringLiteral(" in "), QStringLiteral(" in ")};
    QTest::newRow("accents unchanged") << QStringLiteral("\u00e9l\u00c9")
                                       << QStringList{QStringLiteral("\u00e9L\u00c9"), QStringLiteral("\u00e9l\u00c9"),
                                                      QStringLiteral("\u00e9l\u00c9")};
    QTest::newRow("phrase") << QStringLiteral("my God")
                            << QStringList{QStringLiteral("MY GOD"), QStringLiteral("my god"),
                                           QStringLiteral("My god")};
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

void TestKeywordSearch::statementForAll()
{
    const auto search = keywordSearch(
        QStringLiteral("kjv"),
        {QStringLiteral("love"), QString(), QStringLiteral("' or 1=1 --"), QStringLiteral(" "), QString()}, true);
    QVERIFY(search);
    QCOMPARE(
        search->lines,
        (QStringList{
            QStringLiteral("select bible.*, chapters.\"bookname\" from \"kjvbible.db\" bible, chapters.db chapters"),
            QStringLiteral("where"), QStringLiteral("bible.\"book\"=chapters.\"book\""), QStringLiteral("and ("),
            QStringLiteral("(bible.\"scripture text\" like :k0f0 or"),
            QStringLiteral(" bible.\"scripture text\" like :k0f1 or"),
            QStringLiteral(" bible.\"scripture text\" like :k0f2)"), QStringLiteral("and"),
            QStringLiteral("(bible.\"scripture text\" like :k1f0 or"),
            QStringLiteral(" bible.\"scripture text\" like :k1f1 or"),
            QStringLiteral(" bible.\"scripture text\" like :k1f2)"), QStringLiteral("and"), QStringLiteral("1=1)")}));
    QCOMPARE(search->bindings.value(QStringLiteral(":k0f0")).toString(), QStringLiteral("%LOVE%"));
    QCOMPARE(search->bindings.value(QStringLiteral(":k0f2")).toString(), QStringLiteral("%Love%"));
    QCOMPARE(search->bindings.value(QStringLiteral(":k1f1")).toString(), QStringLiteral("%' or 1=1 --%"));
}

void TestKeywordSearch::statementForAny()
{
    const auto search =
        keywordSearch(QStringLiteral("web"),
                      {QString(), QStringLiteral("faith"), QString(), QStringLiteral("HOPE"), QString()}, false);
    QVERIFY(search);
    QCOMPARE(search->lines.at(7), QStringLiteral("or"));
    QCOMPARE(search->lines.last(), QStringLiteral("1=0)"));
    QCOMPARE(search->bindings.value(QStringLiteral(":k1f1")).toString(), QStringLiteral("%hope%"));
    QVERIFY(!keywordSearch(QStringLiteral("web"), {QString(), QStringLiteral(" "), QString(), QString(), QString()},
                           false));
}

void TestKeywordSearch::quoteInAVersionCodeIsRefused()
{
    QVERIFY_THROWS_EXCEPTION(DataError, keywordSearch(QStringLiteral("x\" or"), {QStringLiteral("a")}, true));
}

VELLAMOR_TEST_MAIN(TestKeywordSearch)
#include "tst_keywordsearch.moc"
