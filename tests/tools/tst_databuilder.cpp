// The data builder on the real SWORD modules: the program directory the build
// made, and the builder's own commands run into temporary directories.

#include "dataerror.h"
#include "fixturedirectory.h"
#include "query.h"
#include "table.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

// Checks the data builder's output in two ways: static helpers query the program directory the
// build already made, while the tests of commands run the builder as a separate process into fresh
// directories. Each data-driven test pairs a _data method that names rows with a method that
// fetches one row's columns and checks them.
class TestDataBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableRows_data();
    void tableRows();
    void verseText_data();
    void verseText();
    void plainTextInEveryVerse_data();
    void plainTextInEveryVerse();
    void divineNameInAddedWordsKeepsItsCapitals_data();
    void divineNameInAddedWordsKeepsItsCapitals();
    void bookNamesAsUsersWriteThem_data();
    void bookNamesAsUsersWriteThem();
    void everyChapterHasItsCommentaryAnchor();
    void commentaryReferencesOpenTheirPassages();
    void booksAndChapters();
    void dictionaryRowsMatchArticles();
    void documentsExist();
    void commentarySlotsFill();
    void rerunKeepsSettings();
    void badArgumentsFailCleanly_data();
    void badArgumentsFailCleanly();
    void killedBuilderLeavesWholeFiles_data();
    void killedBuilderLeavesWholeFiles();

private:
    static QStringList wholenessProblems(const QString& command, const QDir& dir);
    // Every call makes a new ProgramDirectory on the PROGRAM_DIR path, so each helper and test
    // opens its own handle on the built output.
    static ProgramDirectory built() { return ProgramDirectory(QStringLiteral(PROGRAM_DIR)); }
    static int count(const QString& statement);
    static QString verse(const QString& version, int book, int chapter, int verse);
    static int runBuilder(const QStringList& arguments, QString* errors = nullptr);
};

// Runs one statement against the built output and reads column "n" of the row the query stands on
// after opening, so every statement passed here must alias its single value as n; for example,
// "select count(*) as n from chapters.db" yields 66.
int TestDataBuilder::count(const QString& statement)
{
    Query query(built());
    query.sql() << statement;
    query.open();
    return query.field(QStringLiteral("n")).asInteger();
}

// Opens the version's table, named by its code plus "bible.db" (kjv gives kjvbible.db), read-only
// and filtered to one book and chapter, then walks those rows until the verse number matches. With
// no match it returns a null string, which is what the row for a verse a version leaves out
// expects.
QString TestDataBuilder::verse(const QString& version, int book, int chapter, int verse)
{
    Table table(built());
    table.setTableName(version + QStringLiteral("bible.db"));
    table.setIndexFieldNames(QStringLiteral("Book;Chapter;Verse"));
    table.setReadOnly(true);
    table.open();
    table.setFilter(QStringLiteral("[book] = %1 and [chapter] = %2").arg(book).arg(chapter));
    for (table.first(); !table.eof(); table.next()) {
        if (table.field(QStringLiteral("verse")).asInteger() == verse)
            return table.field(QStringLiteral("scripture text")).asText();
    }
    return QString();
}

// Runs the builder binary with the given arguments and waits up to two minutes. A crash or a kill
// gives -1 rather than an exit code, so callers comparing with 0 or 1 fail on any abnormal end;
// standard error is captured only when the caller asks for it.
int TestDataBuilder::runBuilder(const QStringList& arguments, QString* errors)
{
    QProcess builder;
    builder.start(QStringLiteral(DATABUILDER), arguments);
    builder.waitForFinished(120000);
    if (errors)
        *errors = QString::fromLocal8Bit(builder.readAllStandardError());
    return builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1;
}

// The row counts cross-check each other: every version holds 31,102 verses in one versification,
// and chapters.db has one row per book whose ChapterCount values sum to 1,189. verses.db has one
// row per chapter whose VerseCount values sum to 31,102, and Psalm 119 is counted both ways at
// 176.
void TestDataBuilder::tableRows_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("rows");

    QTest::newRow("KJV verses") << QStringLiteral("select count(*) as n from kjvbible.db") << 31102;
    QTest::newRow("WEB in KJV versification") << QStringLiteral("select count(*) as n from webbible.db") << 31102;
    QTest::newRow("RV 1909") << QStringLiteral("select count(*) as n from rv1909bible.db") << 31102;
    QTest::newRow("books") << QStringLiteral("select count(*) as n from chapters.db") << 66;
    QTest::newRow("chapters") << QStringLiteral("select count(*) as n from verses.db") << 1189;
    QTest::newRow("chapters by count") << QStringLiteral("select sum(ChapterCount) as n from chapters.db") << 1189;
    QTest::newRow("verses by count") << QStringLiteral("select sum(VerseCount) as n from verses.db") << 31102;
    QTest::newRow("Psalm 119") << QStringLiteral(
                                      "select count(*) as n from kjvbible.db where Book = 19 and Chapter = 119")
                               << 176;
    QTest::newRow("Psalm 119 verse count")
        << QStringLiteral("select VerseCount as n from verses.db where Book = 19 and Chapter = 119") << 176;
    // Any verse stored with empty text would fail here, even though the total row count is right.
    QTest::newRow("empty KJV verses") << QStringLiteral(
                                             "select count(*) as n from kjvbible.db where \"Scripture Text\" = ''")
                                      << 0;
}

void TestDataBuilder::tableRows()
{
    QFETCH(QString, statement);
    QFETCH(int, rows);
    QCOMPARE(count(statement), rows);
}

// Each row names a version code, a book, chapter and verse by number in King James order (43 is
// John, 19 is Psalms) and the exact text expected. Any markup, spacing or note left in a verse
// therefore fails the comparison.
void TestDataBuilder::verseText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("text");

    QTest::newRow("KJV John 3:16")
        << QStringLiteral("kjv") << 43 << 3 << 16
        << QStringLiteral("For God so loved the world, that he gave his only begotten Son, that whosoever "
                          "believeth in him should not perish, but have everlasting life.");
    QTest::newRow("WEB John 3:16, its note dropped")
        << QStringLiteral("web") << 43 << 3 << 16
        << QStringLiteral("For God so loved the world, that he gave his only born Son, that whoever "
                          "believes in him should not perish, but have eternal life.");
    QTest::newRow("RV 1909 John 3:16")
        << QStringLiteral("rv1909") << 43 << 3 << 16
        << QStringLiteral("Porque de tal manera amó Dios al mundo, que ha dado á su Hijo unigénito, para que "
                          "todo aquel que en él cree, no se pierda, mas tenga vida eterna.");
    QTest::newRow("KJV Genesis 1:1") << QStringLiteral("kjv") << 1 << 1 << 1
                                     << QStringLiteral("In the beginning God created the heaven and the earth.");
    // Psalm 3:1 must hold only the verse, with the psalm's title kept out of it.
    QTest::newRow("psalm title is not verse text")
        << QStringLiteral("kjv") << 19 << 3 << 1
        << QStringLiteral("LORD, how are they increased that trouble me! many are they that rise "
                          "up against me.");
    // The verse is asked for by its King James number, 39 4:1, so this text must be stored under
    // that number whatever the version's own numbering is.
    QTest::newRow("WEB mapped from another versification")
        << QStringLiteral("web") << 39 << 4 << 1
        << QStringLiteral("\"For behold, the day comes, burning like a furnace, when all the proud and all who "
                          "work wickedness will be stubble. The day that comes will burn them up,\" says "
                          "Yahweh "
                          "of Armies, \"so that it will leave them neither root nor branch.");
    QTest::newRow("a divine name without its USFM marker")
        << QStringLiteral("kjv") << 2 << 6 << 3
        << QStringLiteral("And I appeared unto Abraham, unto Isaac, and unto Jacob, by the name of God Almighty, "
                          "but by my name JEHOVAH was I not known to them.");
    // The last verse of Revelation must stop at its own text, with nothing of the module's back
    // matter joined on.
    QTest::newRow("the last verse without the glossary after it")
        << QStringLiteral("web") << 66 << 22 << 21
        << QStringLiteral("The grace of the Lord Jesus Christ be with all the saints. Amen.");
    // A tag carrying two numbers must be removed without leaving a doubled or stray blank in the
    // verse.
    QTest::newRow("no blank left by a Strong's tag of two numbers")
        << QStringLiteral("rv1909") << 43 << 3 << 2
        << QStringLiteral("Este vino á Jesús de noche, y díjole: Rabbí, sabemos que has venido de Dios por "
                          "maestro; porque nadie puede hacer estas señales que tú haces, si no fuere Dios con él.");
    // An empty expected text matches both a missing row and a row with empty text, because verse()
    // returns an empty string in either case.
    QTest::newRow("a verse the version leaves out") << QStringLiteral("web") << 44 << 8 << 37 << QString();
}

void TestDataBuilder::verseText()
{
    QFETCH(QString, version);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, text);
    QCOMPARE(TestDataBuilder::verse(version, book, chapter, verse), text);
}

// Each condition is pasted after "Scripture Text" in a count query, so it begins with the operator
// that completes that first comparison and repeats the column name in every further branch.
// Conditions that test something else start with like '%', which every text matches. Three
// versions times nine faults give 27 rows, named like "kjv: markup".
void TestDataBuilder::plainTextInEveryVerse_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("condition");

    // The longest real verse, Esther 8:9, has about 530 characters in the King
    // James Version and under 700 in the others; 1,000 leaves room for any
    // version's wording, while back matter that is not the verse runs to thousands.
    const QList<QPair<const char*, QString>> faults{
        {"markup", QStringLiteral("like '%<%' or \"Scripture Text\" like '%>%'")},
        {"entity", QStringLiteral("like '%&%;%'")},
        {"backslash", QStringLiteral("like '%\\%'")},
        {"paragraph sign", QStringLiteral("like '%\u00B6%'")},
        {"blank at an end", QStringLiteral("like '% ' or \"Scripture Text\" like ' %'")},
        {"typographic quote", QStringLiteral("like '%\u2018%' or \"Scripture Text\" like '%\u2019%' or "
                                             "\"Scripture Text\" like '%\u201C%' or \"Scripture Text\" like "
                                             "'%\u201D%'")},
        {"blank before punctuation",
         QStringLiteral("like '% ,%' or \"Scripture Text\" like '% ;%' or \"Scripture Text\" like '% :%' or "
                        "\"Scripture Text\" like '% .%' or \"Scripture Text\" like '% ?%' or "
                        "\"Scripture Text\" like '% !%'")},
        {"longer than any real verse", QStringLiteral("like '%' and length(\"Scripture Text\") > 1000")},
        // The labels of who speaks in the Song of Solomon, as the World English Bible marks them.
        {"a speaker's label run into the text",
         QStringLiteral("like '%' and \"Book\" = 22 and (\"Scripture Text\" like 'Beloved %' or \"Scripture "
                        "Text\" like 'Lover %' or \"Scripture Text\" like 'Friends %' or \"Scripture Text\" like "
                        "'Brothers %' or \"Scripture Text\" like '%. Friends Eat%')")},
    };
    for (const QString& version : {QStringLiteral("kjv"), QStringLiteral("web"), QStringLiteral("rv1909")}) {
        for (const auto& [fault, condition] : faults)
            QTest::addRow("%s: %s", qPrintable(version), fault) << version << condition;
    }
}

// A row passes when no verse of the version meets the condition; "web: entity", for example,
// counts webbible.db rows where "Scripture Text" like '%&%;%' and expects 0.
void TestDataBuilder::plainTextInEveryVerse()
{
    QFETCH(QString, version);
    QFETCH(QString, condition);
    QCOMPARE(
        count(
            QStringLiteral("select count(*) as n from %1bible.db where \"Scripture Text\" %2").arg(version, condition)),
        0);
}

// Only the King James module marks the divine name; in these verses its text
// has small letters, inside words the translators added.
void TestDataBuilder::divineNameInAddedWordsKeepsItsCapitals_data()
{
    // The listed verses are checked in the King James table only, by book, chapter and verse
    // number.
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    const int verses[][3] = {{4, 23, 15},  {5, 16, 10},  {5, 33, 12}, {9, 3, 17},  {9, 16, 7},
                             {11, 13, 22}, {12, 23, 19}, {14, 3, 1},  {14, 17, 4}, {14, 18, 21}};
    for (const auto& [book, chapter, verse] : verses)
        QTest::addRow("%d %d:%d", book, chapter, verse) << book << chapter << verse;
}

// Passes only when the verse has the capitalised name and no mixed-case form of it anywhere; the
// failure message prints the whole verse.
void TestDataBuilder::divineNameInAddedWordsKeepsItsCapitals()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    const QString text = TestDataBuilder::verse(QStringLiteral("kjv"), book, chapter, verse);
    QVERIFY2(text.contains(QLatin1String("LORD")) && !text.contains(QLatin1String("Lord")), qPrintable(text));
}

// The rows pin how findNearest on the IDX_BookAbbr index resolves a typed name. Case does not
// matter, and abbreviations and singular forms land on their book. A prefix shared by several
// books lands on the first of them alphabetically ("Jo" gives 18), and a name past every entry
// lands on the last ("Zz" gives 36).
void TestDataBuilder::bookNamesAsUsersWriteThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("book");

    QTest::newRow("full name") << QStringLiteral("Matthew") << 40;
    QTest::newRow("full name of three words") << QStringLiteral("Song of Solomon") << 22;
    QTest::newRow("a number before the name") << QStringLiteral("1 John") << 62;
    QTest::newRow("in capitals") << QStringLiteral("REVELATION") << 66;
    QTest::newRow("short: Gen") << QStringLiteral("Gen") << 1;
    QTest::newRow("short: Matt") << QStringLiteral("Matt") << 40;
    QTest::newRow("short: Ps") << QStringLiteral("Ps") << 19;
    QTest::newRow("singular: Psalm") << QStringLiteral("Psalm") << 19;
    QTest::newRow("short: Rev") << QStringLiteral("Rev") << 66;
    QTest::newRow("shared start: the first alphabetically") << QStringLiteral("Jo") << 18;
    QTest::newRow("unknown name: the last alphabetically") << QStringLiteral("Zz") << 36;
}

// Looks the name up the way a typed name is looked up: nearest match on the abbreviation index,
// then the book number of the row it lands on.
void TestDataBuilder::bookNamesAsUsersWriteThem()
{
    QFETCH(QString, name);
    QFETCH(int, book);
    Table chapters(built());
    chapters.setTableName(QStringLiteral("chapters.db"));
    chapters.setIndexName(QStringLiteral("IDX_BookAbbr"));
    chapters.open();
    chapters.findNearest(name);
    QCOMPARE(chapters.field(QStringLiteral("Book")).asInteger(), book);
}

// Mhcfile holds a page name with a trailing character that a chapter number completes, as
// booksAndChapters shows with "John.htm#" plus "3"; chopping that character gives the file under
// mhc. Every chapter from 1 to the book's ChapterCount must then have an h2 heading with its
// number as id, and a failure names the stem and chapter.
void TestDataBuilder::everyChapterHasItsCommentaryAnchor()
{
    Table chapters(built());
    chapters.setTableName(QStringLiteral("chapters.db"));
    chapters.open();
    for (chapters.first(); !chapters.eof(); chapters.next()) {
        const QString stem = chapters.field(QStringLiteral("Mhcfile")).asText();
        QFile page(built().resolve(QStringLiteral("mhc\\") + stem.chopped(1)));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(stem));
        const QByteArray html = page.readAll();
        for (int chapter = 1, count = chapters.field(QStringLiteral("ChapterCount")).asInteger(); chapter <= count;
             ++chapter) {
            QVERIFY2(html.contains(QStringLiteral("<h2 id=\"%1\">").arg(chapter).toUtf8()),
                     qPrintable(stem + QString::number(chapter)));
        }
    }
}

// The concise commentary on Psalm 16 cites Acts 2:25-31; the page links it into
// Vellamor, and no link of the module's own rendering is left.
void TestDataBuilder::commentaryReferencesOpenTheirPassages()
{
    QFile page(built().resolve(QStringLiteral("mhc\\Ps.htm")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    QVERIFY(html.contains("<a href=\"vellamor:Acts%202:25-31\">Ac 2:25-31</a>"));
    // "passagestudy" must not appear anywhere in the page, so any link left as the module rendered
    // it fails the test.
    QVERIFY(!html.contains("passagestudy"));
}

void TestDataBuilder::booksAndChapters()
{
    Table chapters(built());
    chapters.setTableName(QStringLiteral("chapters.db"));
    chapters.setIndexName(QStringLiteral("IDX_BookAbbr"));
    chapters.open();
    // "john" lands on John, 43, although "Jo" alone lands on Job in bookNamesAsUsersWriteThem.
    chapters.findNearest(QStringLiteral("john"));
    QCOMPARE(chapters.field(QStringLiteral("Book")).asInteger(), 43);
    QCOMPARE(chapters.field(QStringLiteral("BookName")).asText(), QStringLiteral("John"));
    QCOMPARE(chapters.field(QStringLiteral("ChapterCount")).asInteger(), 21);
    QCOMPARE(chapters.field(QStringLiteral("Mhcfile")).asText() + QLatin1Char('3'), QStringLiteral("John.htm#3"));
    // Mhcwfile is a prefix that a three-digit chapter number completes: "MHC43" plus "003.htm"
    // names John 3.
    QCOMPARE(chapters.field(QStringLiteral("Mhcwfile")).asText() + QStringLiteral("003.htm"),
             QStringLiteral("MHC43003.htm"));
    chapters.findNearest(QStringLiteral("Rev"));
    QCOMPARE(chapters.field(QStringLiteral("Book")).asInteger(), 66);
    QVERIFY(built().exists(QStringLiteral("mhc\\") + QStringLiteral("John.htm")));
}

// Every dictionary row must have its own page. The distinct Link values must equal the row count,
// and the ebd folder must hold exactly that many files, so a page with no row also fails. AARON's
// article is then read to check that it carries its source label and no unconverted passage links.
void TestDataBuilder::dictionaryRowsMatchArticles()
{
    const int rows = count(QStringLiteral("select count(*) as n from ebd.db"));
    QVERIFY(rows > 1000);
    QCOMPARE(count(QStringLiteral("select count(distinct Link) as n from ebd.db")), rows);
    QCOMPARE(int(QDir(built().resolve(QStringLiteral("ebd"))).entryList(QDir::Files).size()), rows);
    Query query(built());
    query.sql() << QStringLiteral("select * from ebd.db where Word = 'AARON'");
    query.open();
    QFile article(built().resolve(QStringLiteral("ebd\\") + query.field(QStringLiteral("link")).asText()));
    QVERIFY(article.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(article.readAll());
    QVERIFY(text.contains(QStringLiteral("<p class=\"work\">Nave's Topical Bible</p>")));
    QVERIFY(!text.contains(QStringLiteral("passagestudy.jsp")));
}

void TestDataBuilder::documentsExist()
{
    // Both spellings of the King James page must resolve, as must each commentary, salvation and
    // help entry page and settings.db.
    for (const QString& name :
         {QStringLiteral("KJVBIBLE.htm"), QStringLiteral("kjvbible.htm"), QStringLiteral("webbible.htm"),
          QStringLiteral("rv1909bible.htm"), QStringLiteral("mhc\\index.htm"), QStringLiteral("mhc\\Gen.htm"),
          QStringLiteral("jfb\\getjfb.htm"), QStringLiteral("MHCW\\GETMHCW.HTM"),
          QStringLiteral("salvation\\index.htm"), QStringLiteral("help\\index.htm"), QStringLiteral("settings.db")}) {
        QVERIFY2(built().exists(name), qPrintable(name));
    }
    // Without a whole-Bible commentary its marker must be absent, or readers would open nothing.
    QVERIFY(!built().exists(QStringLiteral("MHCW\\MHC00000.HTM")));
    QVERIFY(!built().exists(QStringLiteral("jfb\\jfb00.htm")));
}

// The same command fills the two commentary slots from one module in a fresh directory, with the
// slot named in lower case once (mhcw) and in upper case once (JFB). Afterwards each slot has its
// marker page, which documentsExist requires to be absent from the default build. Chapter pages
// must also exist, such as MHC43003 for John 3 and MHC19150 for Psalm 150.
void TestDataBuilder::commentarySlotsFill()
{
    FixtureDirectory dir;
    QCOMPARE(runBuilder({QStringLiteral("commentary"), QStringLiteral("mhcw"), QStringLiteral("MHCC"), dir.path()}), 0);
    QCOMPARE(runBuilder({QStringLiteral("commentary"), QStringLiteral("JFB"), QStringLiteral("MHCC"), dir.path()}), 0);
    const ProgramDirectory programDir = dir.programDirectory();
    for (const QString& name :
         {QStringLiteral("MHCW\\MHC00000.HTM"), QStringLiteral("MHCW\\MHC43003.htm"),
          QStringLiteral("MHCW\\MHC19150.htm"), QStringLiteral("MHCW\\GETMHCW.HTM"), QStringLiteral("jfb\\jfb00.htm"),
          QStringLiteral("jfb\\John.htm"), QStringLiteral("jfb\\getjfb.htm")}) {
        QVERIFY2(programDir.exists(name), qPrintable(name));
    }
}

// settings.db gets one row and is read as raw bytes before the builder runs, and neither the
// settings command nor building a new version may change a byte of it. The new version's files
// take the code given, so ABC yields ABCbible.db and ABCbible.htm.
void TestDataBuilder::rerunKeepsSettings()
{
    FixtureDirectory dir;
    dir.createTable(QStringLiteral("settings.db"), QStringLiteral("\"Order\" INTEGER, version TEXT"),
                    {{0, QStringLiteral("web")}});
    const QByteArray before = [&] {
        QFile file(dir.filePath(QStringLiteral("settings.db")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QCOMPARE(runBuilder({QStringLiteral("settings"), dir.path()}), 0);
    QCOMPARE(runBuilder({QStringLiteral("version"), QStringLiteral("ABC"), QStringLiteral("engKJV2006eb"), dir.path()}),
             0);
    QFile after(dir.filePath(QStringLiteral("settings.db")));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ABCbible.db"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("ABCbible.htm"))));
}

void TestDataBuilder::badArgumentsFailCleanly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no arguments") << QStringList{} << QStringLiteral("Usage:");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("make")} << QStringLiteral("unknown command");
    QTest::newRow("too few arguments") << QStringList{QStringLiteral("version"), QStringLiteral("abc")}
                                       << QStringLiteral("version takes 3 arguments");
    QTest::newRow("code with a dash") << QStringList{QStringLiteral("version"), QStringLiteral("a-b"),
                                                     QStringLiteral("engKJV2006eb")}
                                      << QStringLiteral("letters and digits only");
    QTest::newRow("code with a path") << QStringList{QStringLiteral("version"), QStringLiteral("../x"),
                                                     QStringLiteral("engKJV2006eb")}
                                      << QStringLiteral("letters and digits only");
    QTest::newRow("module not installed")
        << QStringList{QStringLiteral("version"), QStringLiteral("abc"), QStringLiteral("NoSuchModule")}
        << QStringLiteral("NoSuchModule is not installed");
    QTest::newRow("dictionary that is a Bible")
        << QStringList{QStringLiteral("dictionary"), QStringLiteral("engKJV2006eb")}
        << QStringLiteral("is not a dictionary module");
    QTest::newRow("unknown commentary slot")
        << QStringList{QStringLiteral("commentary"), QStringLiteral("xyz"), QStringLiteral("MHCC")}
        << QStringLiteral("slot must be jfb or mhcw");
}

void TestDataBuilder::badArgumentsFailCleanly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    FixtureDirectory dir;
    // The directory is appended only when other arguments exist, so the "no arguments" row runs
    // the builder with none at all. With the directory appended, "version abc" has two arguments
    // after the command, one short of three, and must be refused.
    if (!arguments.isEmpty())
        arguments << dir.path();
    QString errors;
    // A refusal means exit code 1 and the expected message on standard error. It also means
    // nothing at all, hidden entries included, is written to the directory.
    QCOMPARE(runBuilder(arguments, &errors), 1);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

void TestDataBuilder::killedBuilderLeavesWholeFiles_data()
{
    // Each row is a command without its output directory; the test appends a temporary one.
    QTest::addColumn<QStringList>("command");
    QTest::newRow("a version's table") << QStringList{QStringLiteral("version"), QStringLiteral("kjv"),
                                                      QStringLiteral("engKJV2006eb")};
    QTest::newRow("the dictionary's table and pages")
        << QStringList{QStringLiteral("dictionary"), QStringLiteral("Nave")};
    QTest::newRow("a commentary's pages")
        << QStringList{QStringLiteral("commentary"), QStringLiteral("jfb"), QStringLiteral("MHCC")};
}

// What a builder killed half-way may never leave: a table that does not read
// whole, a folder missing, a dictionary row whose page is not there.
QStringList TestDataBuilder::wholenessProblems(const QString& command, const QDir& dir)
{
    // A commentary run is judged only by jfb/Gen.htm being there. Otherwise the command's table is
    // read to its end: kjvbible.db for the version row, ebd.db for the dictionary. A DataError
    // while opening or reading becomes a problem carrying its message, a version must have all
    // 31,102 verses, and each dictionary row must find its page under ebd.
    QStringList problems;
    if (command == QLatin1String("commentary")) {
        if (!dir.exists(QStringLiteral("jfb/Gen.htm")))
            problems << QStringLiteral("jfb/ is missing or incomplete");
        return problems;
    }
    const QString table =
        command == QLatin1String("version") ? QStringLiteral("kjvbible.db") : QStringLiteral("ebd.db");
    // Opens the temporary directory as a program directory of its own, so the check reads what the
    // killed run left rather than the build's output.
    Query query{ProgramDirectory(dir.path())};
    query.sql() << QStringLiteral("select * from %1").arg(table);
    try {
        query.open();
        int rows = 0;
        for (; !query.eof(); query.next(), ++rows) {
            if (command == QLatin1String("dictionary") &&
                !dir.exists(QStringLiteral("ebd/") + query.field(QStringLiteral("Link")).asText()))
                problems << QStringLiteral("no page for ") + query.field(QStringLiteral("Word")).asText();
        }
        if (command == QLatin1String("version") && rows != 31102)
            problems << QStringLiteral("%1 verses").arg(rows);
    } catch (const DataError& error) {
        problems << error.message();
    }
    return problems;
}

void TestDataBuilder::killedBuilderLeavesWholeFiles()
{
    QFETCH(QStringList, command);
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    // This first full run fills the directory with whole output, which every later kill must
    // either leave intact or replace whole. It also measures how long one run takes.
    QCOMPARE(runBuilder(command + QStringList{dir.path()}), 0);
    const int duration = int(timer.elapsed());

    QRandomGenerator random = seededRandom();
    for (int trial = 0; trial < 6; ++trial) {
        QProcess builder;
        builder.start(QStringLiteral(DATABUILDER), command + QStringList{dir.path()});
        QVERIFY(builder.waitForStarted());
        // Each kill waits a random time from 0 ms to the full measured duration, inclusive, so
        // kills land anywhere in a run. The +1 makes the full duration reachable and keeps the
        // bound above zero when a run took 0 ms. The seed is printed, so a failing trial can be
        // replayed.
        QThread::msleep(random.bounded(duration + 1));
        builder.kill();
        builder.waitForFinished();
        const QStringList problems = wholenessProblems(command.first(), QDir(dir.path()));
        // Only the first five problems go into the message, since a broken dictionary can yield
        // one problem per row.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 5).join(QStringLiteral("; "))));
    }
    // A run that ends takes away what the killed ones left half-made.
    QCOMPARE(runBuilder(command + QStringList{dir.path()}), 0);
    // Only entries ending in .part or .old are looked for, hidden ones included.
    QCOMPARE(QDir(dir.path())
                 .entryList({QStringLiteral("*.part"), QStringLiteral("*.old")}, QDir::AllEntries | QDir::Hidden),
             QStringList{});
}

VELLAMOR_TEST_MAIN(TestDataBuilder)
#include "tst_databuilder.moc"
