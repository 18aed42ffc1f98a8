/*
 * Checks passageAddress, which turns an OSIS reference into a "vellamor:" address, against a table
 * of references and the addresses expected for them. Each row goes through a book lookup built
 * from a small fixed hash, so what a row expects depends on which abbreviations that hash holds.
 */
#include "passagelinks.h"
#include "testmain.h"

#include <QHash>

// The addresses a commentary's scripture references link to: what the passage
// box takes, URL-encoded after "vellamor:".
class TestPassageLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addresses_data();
    void addresses();
};

void TestPassageLinks::addresses_data()
{
    QTest::addColumn<QString>("osisRef");
    QTest::addColumn<QString>("address");

    QTest::newRow("a verse") << "John.3.16"
                             << "vellamor:John%203:16";
    QTest::newRow("a numbered book of several words") << "Song.2.1"
                                                      << "vellamor:Song%20of%20Solomon%202:1";
    QTest::newRow("a range in its chapter") << "Acts.2.25-Acts.2.31"
                                            << "vellamor:Acts%202:25-31";
    // A range that crosses into another chapter is not kept as a range: 1John.5.20-1John.6.2 gives
    // only its opening verse, 1 John 5:20.
    QTest::newRow("a range past its chapter opens at its start") << "1John.5.20-1John.6.2"
                                                                 << "vellamor:1%20John%205:20";
    QTest::newRow("a range of one verse") << "Ps.23.1-Ps.23.1"
                                          << "vellamor:Psalms%2023:1";
    QTest::newRow("a chapter") << "Ps.23"
                               << "vellamor:Psalms%2023";
    QTest::newRow("a book") << "Gen"
                            << "vellamor:Genesis";
    // A space-separated list of references gives the address of its first reference only.
    QTest::newRow("a list opens at its first") << "Rom.5.8 John.3.16"
                                               << "vellamor:Romans%205:8";
    QTest::newRow("a work and a part of a verse") << "KJV:John.3.16!a"
                                                  << "vellamor:John%203:16";
    // "Tob" is not in the hash in addresses(), so the lookup returns 0 and the expected address is
    // empty.
    QTest::newRow("a book no one knows") << "Tob.1.1"
                                         << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestPassageLinks::addresses()
{
    QFETCH(QString, osisRef);
    QFETCH(QString, address);
    // Static so that the capture-less lambda below can read it. QHash::value returns 0 for a book
    // the hash lacks, and that 0 is what marks a book as unknown.
    static const QHash<QString, int> books{{QStringLiteral("Gen"), 1},   {QStringLiteral("Ps"), 19},
                                           {QStringLiteral("Song"), 22}, {QStringLiteral("John"), 43},
                                           {QStringLiteral("Acts"), 44}, {QStringLiteral("Rom"), 45},
                                           {QStringLiteral("1John"), 62}};
    QCOMPARE(passageAddress(osisRef, [](const QString& book) { return books.value(book); }), address);
}

VELLAMOR_TEST_MAIN(TestPassageLinks)
#include "tst_passagelinks.moc"
