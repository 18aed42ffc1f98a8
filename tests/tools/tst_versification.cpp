// The data builder on modules of other versifications, made by osis2mod: each
// verse lands on its King James place, and what has none is told of.

#include "programdirectory.h"
#include "query.h"
#include "swordfixture.h"
#include "table.h"
#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>

// Runs the data builder as a separate process on two modules of other versifications and reads the
// tables it writes. initTestCase must run first: it makes the modules and builds both into
// m_program, which the table-reading tests then share.
class TestVersification : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void placedOnKingJames_data();
    void placedOnKingJames();
    void unplacedVersesAreTold();
    void unreadableModuleIsNamed();
    void leftOutVersesAreEmptyText();

private:
    // When exitCode is null, the exit status is not reported and only the output text is returned.
    static QString runBuilder(const QStringList& arguments, int* exitCode = nullptr);
    QString verse(const QString& code, int book, int chapter, int verse) const;

    // m_program is the directory that both builds in initTestCase write to and that verse() and
    // leftOutVersesAreEmptyText read from; QTemporaryDir removes it when the test object goes.
    SwordFixture m_sword;
    QTemporaryDir m_program;
};

void TestVersification::initTestCase()
{
    // The keys are in Vulgate numbering. The rows of placedOnKingJames_data give their King James
    // places, so Ps.9.22 is read back as book 19, chapter 10, verse 1.
    QVERIFY(m_sword.addBible(QStringLiteral("TestVulg"), QStringLiteral("Vulg"),
                             {{QStringLiteral("Gen.1.1"), QStringLiteral("In principio creavit Deus.")},
                              {QStringLiteral("Ps.9.1"), QStringLiteral("In finem psalmus David.")},
                              {QStringLiteral("Ps.9.2"), QStringLiteral("Confitebor tibi Domine.")},
                              {QStringLiteral("Ps.9.22"), QStringLiteral("Ut quid Domine recessisti longe.")},
                              {QStringLiteral("Ps.22.1"), QStringLiteral("Dominus regit me.")},
                              {QStringLiteral("Tob.1.1"), QStringLiteral("Tobias ex tribu.")},
                              {QStringLiteral("Mal.4.1"), QStringLiteral("Ecce enim dies veniet.")}}));
    // This module holds a Ps.151.1, which the builder reports as moved to Ps.150.6 and appends
    // there.
    QVERIFY(m_sword.addBible(QStringLiteral("TestSynodal"), QStringLiteral("Synodal"),
                             {{QStringLiteral("Ps.3.1"), QStringLiteral("A Psalm of David.")},
                              {QStringLiteral("Ps.3.2"), QStringLiteral("Lord, how are they increased.")},
                              {QStringLiteral("Ps.10.1"), QStringLiteral("In the Lord put I my trust.")},
                              {QStringLiteral("Ps.22.2"), QStringLiteral("He maketh me to lie down.")},
                              {QStringLiteral("Ps.150.6"), QStringLiteral("Let everything praise.")},
                              {QStringLiteral("Ps.151.1"), QStringLiteral("I was small among my brothers.")},
                              {QStringLiteral("Joel.3.1"), QStringLiteral("I will pour out my spirit.")},
                              {QStringLiteral("John.3.16"), QStringLiteral("For God so loved the world.")}}));
    // Used only by unreadableModuleIsNamed.
    m_sword.addUnreadableBible(QStringLiteral("Unreadable"));
    for (const QString& module : {QStringLiteral("TestVulg"), QStringLiteral("TestSynodal")}) {
        int exitCode = -1;
        // Arguments are "version", the code that names the table (the lower-cased module, so
        // TestVulg gives testvulgbible.db), the module and the output directory. Both builds must
        // exit with 0, or the table tests have nothing to read.
        runBuilder({QStringLiteral("version"), module.toLower(), module, m_program.path()}, &exitCode);
        QCOMPARE(exitCode, 0);
    }
}

// Starts DATABUILDER and waits up to two minutes. It returns standard output followed by standard
// error as one string. A crash or timeout reports -1 as the exit code, since QProcess's exitCode
// is only meaningful after a normal exit.
QString TestVersification::runBuilder(const QStringList& arguments, int* exitCode)
{
    QProcess builder;
    builder.start(QStringLiteral(DATABUILDER), arguments);
    builder.waitForFinished(120000);
    if (exitCode)
        *exitCode = builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1;
    return QString::fromUtf8(builder.readAllStandardOutput() + builder.readAllStandardError());
}

QString TestVersification::verse(const QString& code, int book, int chapter, int verse) const
{
    // Opens the built table read-only, filters to one chapter and scans it for the verse. The "(no
    // row)" result tells a missing row apart from a row with empty text.
    Table table{ProgramDirectory(m_program.path())};
    table.setTableName(code + QStringLiteral("bible.db"));
    table.setReadOnly(true);
    table.open();
    table.setFilter(QStringLiteral("[book] = %1 and [chapter] = %2").arg(book).arg(chapter));
    for (table.first(); !table.eof(); table.next()) {
        if (table.field(QStringLiteral("verse")).asInteger() == verse)
            return table.field(QStringLiteral("scripture text")).asText();
    }
    return QStringLiteral("(no row)");
}

void TestVersification::placedOnKingJames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("text");

    QTest::newRow("Vulgate Genesis 1:1 stays") << "testvulg" << 1 << 1 << 1 << "In principio creavit Deus.";
    // Vulgate Ps.9.1, a title, and Ps.9.2 both land on 19/9/1, joined by a blank.
    QTest::newRow("Vulgate psalm title joins the first verse")
        << "testvulg" << 19 << 9 << 1 << "In finem psalmus David. Confitebor tibi Domine.";
    QTest::newRow("Vulgate Psalm 9:22 is Psalm 10:1")
        << "testvulg" << 19 << 10 << 1 << "Ut quid Domine recessisti longe.";
    QTest::newRow("Vulgate Psalm 22 is Psalm 23") << "testvulg" << 19 << 23 << 1 << "Dominus regit me.";
    QTest::newRow("Vulgate Malachi 4:1 stays") << "testvulg" << 39 << 4 << 1 << "Ecce enim dies veniet.";
    // The row for 19/9/2 exists with empty text; it is not "(no row)", because no source verse
    // fills it.
    QTest::newRow("a verse the module lacks is empty") << "testvulg" << 19 << 9 << 2 << "";
    QTest::newRow("Synodal psalm title numbered as a verse joins the first")
        << "testsynodal" << 19 << 3 << 1 << "A Psalm of David. Lord, how are they increased.";
    QTest::newRow("Synodal Psalm 10 is Psalm 11") << "testsynodal" << 19 << 11 << 1 << "In the Lord put I my trust.";
    QTest::newRow("Synodal Psalm 22 is Psalm 23") << "testsynodal" << 19 << 23 << 2 << "He maketh me to lie down.";
    QTest::newRow("Synodal Joel 3:1 stays") << "testsynodal" << 29 << 3 << 1 << "I will pour out my spirit.";
    // Ps.151.1 has no King James place, so its text follows 150:6 after a blank.
    QTest::newRow("Synodal Psalm 151 joins Psalm 150:6")
        << "testsynodal" << 19 << 150 << 6 << "Let everything praise. I was small among my brothers.";
    QTest::newRow("Synodal John 3:16 stays") << "testsynodal" << 43 << 3 << 16 << "For God so loved the world.";
}

void TestVersification::placedOnKingJames()
{
    QFETCH(QString, code);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, text);
    QCOMPARE(TestVersification::verse(code, book, chapter, verse), text);
}

void TestVersification::unplacedVersesAreTold()
{
    QTemporaryDir out;
    int exitCode = -1;
    // Builds into a fresh directory so that the shared m_program is untouched; --progress asks for
    // the tab-separated lines parsed below.
    const QStringList lines = runBuilder({QStringLiteral("version"), QStringLiteral("v"), QStringLiteral("TestVulg"),
                                          out.path(), QStringLiteral("--progress")},
                                         &exitCode)
                                  .split(QLatin1Char('\n'));
    QCOMPARE(exitCode, 0);
    // Tob, which has no King James place, is reported as an omitted line with its book and verse
    // count.
    QVERIFY(lines.contains(QStringLiteral("omitted\tTob\t1")));
    // One line per book of the module's versification, the last of all of them.
    const QStringList progress = lines.filter(QRegularExpression(QStringLiteral("^progress\t")));
    // The size check needs the module's versification to have more than 66 books. The last line's
    // two numbers both equal the count of progress lines, for example progress\t73\t73 after 73
    // lines.
    QVERIFY(progress.size() > 66);
    QCOMPARE(progress.last(), QStringLiteral("progress\t%1\t%1").arg(progress.size()));

    const QStringList synodal = runBuilder({QStringLiteral("version"), QStringLiteral("s"),
                                            QStringLiteral("TestSynodal"), out.path(), QStringLiteral("--progress")})
                                    .split(QLatin1Char('\n'));
    // A moved line gives the source verse and then the King James verse it joined.
    QVERIFY(synodal.contains(QStringLiteral("moved\tPs.151.1\tPs.150.6")));
    // Without --progress, only the line for people.
    QVERIFY(!runBuilder({QStringLiteral("version"), QStringLiteral("s"), QStringLiteral("TestSynodal"), out.path()})
                 .contains(QLatin1String("moved")));
}

// Expects exit code 1, the module's name somewhere in the output, and no file at all, hidden ones
// included, left in the output directory.
void TestVersification::unreadableModuleIsNamed()
{
    QTemporaryDir out;
    int exitCode = 0;
    const QString output = runBuilder(
        {QStringLiteral("version"), QStringLiteral("u"), QStringLiteral("Unreadable"), out.path()}, &exitCode);
    QCOMPARE(exitCode, 1);
    QVERIFY2(output.contains(QLatin1String("Unreadable")), qPrintable(output));
    QVERIFY(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A search for any text finds every verse: none is NULL.
void TestVersification::leftOutVersesAreEmptyText()
{
    Query query{ProgramDirectory(m_program.path())};
    // The table is named as its file, testvulgbible.db from initTestCase's build; the column name
    // is quoted because it holds a blank.
    query.sql() << QStringLiteral("select count(*) as n from testvulgbible.db where \"Scripture Text\" is null");
    query.open();
    QCOMPARE(query.field(QStringLiteral("n")).asInteger(), 0);
}

VELLAMOR_TEST_MAIN(TestVersification)
#include "tst_versification.moc"
