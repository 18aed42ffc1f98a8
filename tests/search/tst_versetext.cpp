// The verse search in memory, held to the search statement run by the engine,
// row for row, on a fixture and on the real versions the build made.

#include "biblefixture.h"
#include "keywordsearch.h"
#include "query.h"
#include "testmain.h"
#include "versetext.h"

// Each data row runs both searches on the same program directory and version; the test passes only
// when the two lists of formatted verses are equal item for item, in the same order.
class TestVerseText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameVersesAsTheStatement_data();
    void sameVersesAsTheStatement();

private:
    static QStringList byStatement(const ProgramDirectory& directory, const QString& version,
                                   const QStringList& keywords, bool all);
    static QStringList inMemory(const ProgramDirectory& directory, const QString& version, const QStringList& keywords,
                                bool all);

    // Supplies the program directory for rows whose where column is "fixture"; rows marked "built"
    // read PROGRAM_DIR instead.
    BibleFixture m_fixture;
};

// Runs the statement that keywordSearch builds for the keywords: its text replaces the query's
// SQL, each named binding is set before open, and rows are read in the order the statement returns
// them.
QStringList TestVerseText::byStatement(const ProgramDirectory& directory, const QString& version,
                                       const QStringList& keywords, bool all)
{
    const std::optional<KeywordSearch> search = keywordSearch(version, keywords, all);
    Query query(directory);
    query.sql() = search->lines;
    for (auto binding = search->bindings.cbegin(); binding != search->bindings.cend(); ++binding)
        query.bindValue(binding.key(), binding.value());
    query.open();
    QStringList verses;
    for (; !query.eof(); query.next()) {
        // Both helpers use the same format: book, then chapter, then verse:text. A row of book
        // Ruth, chapter 1, verse 16 reads "Ruth 1 16:" followed by its text, and a difference in
        // any of the four parts makes the strings differ.
        verses << QStringLiteral("%1 %2 %3:%4")
                      .arg(query.field(QStringLiteral("BookName")).asText())
                      .arg(query.field(QStringLiteral("Chapter")).asInteger())
                      .arg(query.field(QStringLiteral("Verse")).asInteger())
                      .arg(query.field(QStringLiteral("Scripture Text")).asText());
    }
    return verses;
}

// Searches the version's text held in memory: find returns verse indexes, and each index gives the
// book, chapter and verse through verse() and the text through text(), in the order find yields
// them.
QStringList TestVerseText::inMemory(const ProgramDirectory& directory, const QString& version,
                                    const QStringList& keywords, bool all)
{
    const std::shared_ptr<const VerseText> text = VerseText::of(directory, version);
    QStringList verses;
    for (const int index : text->find(keywords, all)) {
        const VerseText::Verse& verse = text->verse(index);
        verses << QStringLiteral("%1 %2 %3:%4")
                      .arg(text->bookName(verse.book))
                      .arg(verse.chapter)
                      .arg(verse.verse)
                      .arg(text->text(index));
    }
    return verses;
}

// Each row names the behaviour it covers, but the check is only that both searches agree. The
// where column picks the fixture or the built versions, and all says whether every keyword or any
// one must match.
void TestVerseText::sameVersesAsTheStatement_data()
{
    QTest::addColumn<QString>("where"); // "fixture" or "built"
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<bool>("all");

    // all defaults to true, so only rows that pass false search for any keyword.
    const auto add = [](const char* name, const char* where, const char* version, const QStringList& keywords,
                        bool all = true) {
        QTest::newRow(name) << QString::fromLatin1(where) << QString::fromLatin1(version) << keywords << all;
    };
    add("fixture: a word", "fixture", "kjv", {QStringLiteral("loved")});
    add("fixture: every verse, a left-out one too", "fixture", "ABC", {QStringLiteral("%")});
    add("fixture: an apostrophe", "fixture", "kjv", {QStringLiteral("bridegroom's")});
    // A keyword may hold a space and a colon, as "ruth 1:" does; with all false, a verse needs
    // only one of the two.
    add("fixture: any of two", "fixture", "kjv", {QStringLiteral("ruth 1:"), QStringLiteral("loved")}, false);
    add("one word", "built", "kjv", {QStringLiteral("love")});
    add("the commonest word", "built", "kjv", {QStringLiteral("the")});
    add("all of two", "built", "kjv", {QStringLiteral("faith"), QStringLiteral("hope")});
    add("any of three", "built", "kjv", {QStringLiteral("faith"), QStringLiteral("hope"), QStringLiteral("charity")},
        false);
    add("five keywords, all", "built", "kjv",
        {QStringLiteral("the"), QStringLiteral("and"), QStringLiteral("of"), QStringLiteral("lord"),
         QStringLiteral("god")});
    add("five keywords, any", "built", "kjv",
        {QStringLiteral("jesus"), QStringLiteral("moses"), QStringLiteral("abraham"), QStringLiteral("ruth"),
         QStringLiteral("zion")},
        false);
    add("mixed case matches only its forms", "built", "kjv", {QStringLiteral("lOrD")});
    add("a quote", "built", "kjv", {QStringLiteral("Lord's")});
    add("percent: any run", "built", "kjv", {QStringLiteral("lo%ve")});
    add("underscore: any one character", "built", "kjv", {QStringLiteral("l_ve")});
    add("both patterns", "built", "kjv", {QStringLiteral("g_d%love")});
    add("percent alone: every verse", "built", "web", {QStringLiteral("%")});
    // Keywords are passed to both searches exactly as written, blanks included.
    add("a keyword of one blank is no keyword", "built", "kjv", {QStringLiteral(" "), QStringLiteral("manna")});
    add("two blanks are a keyword", "built", "kjv", {QStringLiteral("  ")});
    add("accented letters", "built", "rv1909", {QStringLiteral("él")});
    add("accented letters keep their case", "built", "rv1909", {QStringLiteral("JESúS")});
    add("underscore over an accented letter", "built", "rv1909", {QStringLiteral("m_s")});
    add("underscores before and after the longest piece", "built", "rv1909", {QStringLiteral("_e_ús_")});
    add("an accented letter just before the longest piece", "built", "rv1909", {QStringLiteral("_sús")});
    add("underscores only", "built", "rv1909", {QStringLiteral("%___%")});
    add("pieces in their order only", "built", "kjv", {QStringLiteral("hate%love")});
    add("a piece found first where its pattern fails", "built", "kjv", {QStringLiteral("l_rd%g_d%_s")});
    add("five patterns, all", "built", "web",
        {QStringLiteral("l_ve"), QStringLiteral("g_d"), QStringLiteral("%the%"), QStringLiteral("f_ith"),
         QStringLiteral("h%pe")});
    add("patterns and words, any", "built", "rv1909",
        {QStringLiteral("amor"), QStringLiteral("f_"), QStringLiteral("esperanza")}, false);
    // Four phrase rows are added for each of the three versions, twelve in all, named by version
    // and case, for example "kjv: a phrase as typed". Each holds the phrase as a single keyword,
    // with all true.
    for (const char* version : {"kjv", "web", "rv1909"}) {
        const auto addPhrase = [version](const char* what, const QString& phrase) {
            QTest::addRow("%s: %s", version, what)
                << QStringLiteral("built") << QString::fromLatin1(version) << QStringList{phrase} << true;
        };
        addPhrase("a phrase as typed", QStringLiteral("For God so loved the world"));
        addPhrase("capitals inside a phrase", QStringLiteral("the LORD"));
        addPhrase("capitals inside a pattern", QStringLiteral("the LORD_s"));
        addPhrase("a capital inside a phrase", QStringLiteral("de Dios"));
    }
}

// where selects the directory: the fixture's own, or the PROGRAM_DIR path fixed at build time for
// rows that read the built versions.
void TestVerseText::sameVersesAsTheStatement()
{
    QFETCH(QString, where);
    QFETCH(QString, version);
    QFETCH(QStringList, keywords);
    QFETCH(bool, all);

    const ProgramDirectory directory = where == QLatin1String("fixture")
                                           ? m_fixture.programDirectory()
                                           : ProgramDirectory(QStringLiteral(PROGRAM_DIR));
    // On failure QCOMPARE reports where the two lists first differ, in count or in an item, with
    // the in-memory list as the actual value.
    QCOMPARE(inMemory(directory, version, keywords, all), byStatement(directory, version, keywords, all));
}

VELLAMOR_TEST_MAIN(TestVerseText)
#include "tst_versetext.moc"
