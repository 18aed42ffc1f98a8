/*
 * Tests the parts the versions window is built from, with no builder process: making a version
 * code from a module name, parsing the builder's list of Bibles, reading its output stream through
 * BuilderOutput, reading a version's title and module from its page, and keeping added versions'
 * modules across instances of AddedVersions. Each slot calls the function under test directly on
 * literal input.
 */
#include "fixturedirectory.h"
#include "testmain.h"
#include "versioncatalogue.h"

class TestVersionCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionCode_data();
    void versionCode();
    void bibleListSkipsShortLines();
    void progressAcrossPieces();
    void placementSummary_data();
    void placementSummary();
    void factsFromThePage();
    void addedVersionsKeepTheirModules();
};

void TestVersionCatalogue::versionCode_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("code");

    QTest::newRow("letters and digits, small") << "engNGU2011" << QStringList() << "engngu2011";
    // Dots, slash, blank and underscore all go, so "../My Bible_1.0" gives "mybible10".
    QTest::newRow("no separators or path parts") << "../My Bible_1.0" << QStringList() << "mybible10";
    QTest::newRow("letters beyond ASCII dropped") << "GerSchl\u00e4chter" << QStringList() << "gerschlchter";
    // With no ASCII letter or digit left, the code falls back to "version".
    QTest::newRow("nothing left") << "\u00e9\u00e9" << QStringList() << "version";
    // Taken codes are compared without regard to case: "Kjv" takes kjv and kjv2 is also taken, so
    // the next free code is kjv3.
    QTest::newRow("taken in another case gets a number") << "KJV" << QStringList{"Kjv", "kjv2"} << "kjv3";
}

void TestVersionCatalogue::versionCode()
{
    QFETCH(QString, module);
    QFETCH(QStringList, taken);
    QFETCH(QString, code);
    QCOMPARE(versionCodeFor(module, taken), code);
}

void TestVersionCatalogue::bibleListSkipsShortLines()
{
    // The middle line has fewer than four tab-separated fields and is skipped. The last line's \r
    // does not end up in its versification, and a description may hold commas.
    const QList<SwordBible> bibles = parseBibleList(
        QStringLiteral("KJV\ten\tKing James Version\tKJV\nbroken line\nRST\tru\tSynodal, with tabs\tSynodal\r\n"));
    QCOMPARE(bibles.size(), 2);
    QCOMPARE(bibles.at(1).name, QStringLiteral("RST"));
    QCOMPARE(bibles.at(1).description, QStringLiteral("Synodal, with tabs"));
    QCOMPARE(bibles.at(1).versification, QStringLiteral("Synodal"));
}

// Output comes in pieces that need not end at a line's end.
void TestVersionCatalogue::progressAcrossPieces()
{
    BuilderOutput output;
    // take returns true only once a complete progress line has been read. This piece lacks its
    // newline, so the next piece completes it as progress 1 of 73 before reading progress 2 of 73.
    QVERIFY(!output.take("progress\t1\t7"));
    QVERIFY(output.take("3\nprogress\t2\t73\nprog"));
    QCOMPARE(output.booksDone(), 2);
    QCOMPARE(output.bookCount(), 73);
    // A progress line with a non-number and any other line are ignored and leave the counts as
    // they were.
    QVERIFY(!output.take("ress\tx\n"));
    QVERIFY(!output.take("webbible.db: 31,102 verses\n"));
    QCOMPARE(output.booksDone(), 2);
}

void TestVersionCatalogue::placementSummary_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("summary");

    // With nothing moved or omitted, the summary is a null string.
    QTest::newRow("every verse placed") << QByteArray("progress\t66\t66\n") << QString();
    // The total is 1 + 240 + 339 = 580. Omitted books are listed by name, Jdt before Tob, although
    // Tob came first.
    QTest::newRow("joined and left out")
        << QByteArray("moved\tPs.151.1\tPs.150.6\nomitted\tTob\t240\nomitted\tJdt\t339\n")
        << QStringLiteral("580 verses had no place in the King James versification. Joined to the verse before "
                          "them: Ps.151.1 \u2192 Ps.150.6. Left out, in books the King James Version lacks: "
                          "Jdt (339), Tob (240).");
    QByteArray many;
    for (int verse = 1; verse <= 12; ++verse)
        many += "moved\tDan.3." + QByteArray::number(verse) + "\tDan.2.49\n";
    // Only the first ten moves are named; the other two are counted as "2 more".
    QTest::newRow("a long list is cut short")
        << many
        << QStringLiteral("12 verses had no place in the King James versification. Joined to the verse "
                          "before them: Dan.3.1 \u2192 Dan.2.49, Dan.3.2 \u2192 Dan.2.49, Dan.3.3 \u2192 Dan.2.49, "
                          "Dan.3.4 \u2192 Dan.2.49, Dan.3.5 \u2192 Dan.2.49, Dan.3.6 \u2192 Dan.2.49, Dan.3.7 \u2192 "
                          "Dan.2.49, Dan.3.8 \u2192 Dan.2.49, Dan.3.9 \u2192 Dan.2.49, Dan.3.10 \u2192 Dan.2.49, 2 "
                          "more.");
}

void TestVersionCatalogue::placementSummary()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, summary);
    BuilderOutput output;
    // All lines are given in a single piece.
    output.take(lines);
    QCOMPARE(output.placementSummary(), summary);
}

void TestVersionCatalogue::factsFromThePage()
{
    FixtureDirectory program;
    program.writeFile(QStringLiteral("NGUbible.htm"),
                      "<html><head><title>Neue &amp; Gute</title></head><body><table>"
                      "<tr><td><b>SWORD module</b></td><td>GerNGU</td></tr></table></body></html>");
    // The page is named NGUbible.htm while the code is "ngu", and the title's &amp; is decoded. A
    // code with no page gives a null description.
    const VersionFacts facts = readVersionFacts(program.programDirectory(), QStringLiteral("ngu"));
    QCOMPARE(facts.description, QStringLiteral("Neue & Gute"));
    QCOMPARE(facts.module, QStringLiteral("GerNGU"));
    QCOMPARE(readVersionFacts(program.programDirectory(), QStringLiteral("none")).description, QString());
}

void TestVersionCatalogue::addedVersionsKeepTheirModules()
{
    FixtureDirectory user;
    AddedVersions added(user.programDirectory());
    added.add(QStringLiteral("ngu"), QStringLiteral("GerNGU"));
    added.add(QStringLiteral("rst"), QStringLiteral("RST"));
    added.remove(QStringLiteral("ngu"));
    // A second instance reading the same directory shows that add and remove were kept on disk.
    const AddedVersions again(user.programDirectory());
    QCOMPARE(again.modulesByCode(), (QMap<QString, QString>{{QStringLiteral("rst"), QStringLiteral("RST")}}));
    QCOMPARE(again.codeOf(QStringLiteral("RST")), QStringLiteral("rst"));
    // A removed module has no code, so a null string comes back.
    QCOMPARE(again.codeOf(QStringLiteral("GerNGU")), QString());
}

VELLAMOR_TEST_MAIN(TestVersionCatalogue)
#include "tst_versioncatalogue.moc"
