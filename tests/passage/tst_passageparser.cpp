/*
 * Checks how PassageParser reads typed text and vellamor: addresses into a VerseRef, against the
 * real book catalog loaded once from the built program directory. Each parse gets the versions
 * kjv, rv1909 and web and a default written "KJV"; a result either has found set and an empty
 * error, or found clear and a message for the user. Link addresses pass through isPassageLink and
 * parsePassageLink and are compared as the hand-off line handOffLine writes for them, which in
 * these rows names the book by its English full name.
 */
#include "bookcatalog.h"
#include "passageparser.h"
#include "testmain.h"

// The passage box's reading of what people type, over the book names and counts
// of the built program directory.
class tst_PassageParser : public QObject {
    Q_OBJECT

    BookCatalog m_books;

private Q_SLOTS:
    // Loaded once for all tests; PROGRAM_DIR is a macro the build supplies.
    void initTestCase() { m_books = BookCatalog::load(ProgramDirectory(QStringLiteral(PROGRAM_DIR))); }

    void passages_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<VerseRef>("passage");

        // The default is passed as "KJV" but results carry "kjv", as versions are matched without
        // regard to case ("RV1909" gives "rv1909" below).
        const QString kjv = QStringLiteral("kjv"); // the default "KJV" as it is installed
        QTest::newRow("full name") << "John 3:16" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("abbreviation") << "Jn 3:16" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("small letters, no blank, dot") << "jn3.16" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("capitals") << "JOHN 3:16" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("numbered book") << "1 Cor 13:4" << VerseRef{kjv, 46, 13, 4};
        // Number, book and chapter run together with no verse: the passage starts at verse 1.
        QTest::newRow("numbered book run together") << "1co13" << VerseRef{kjv, 46, 13, 1};
        QTest::newRow("chapter alone") << "Ps 23" << VerseRef{kjv, 19, 23, 1};
        QTest::newRow("singular Psalm") << "Psalm 119:105" << VerseRef{kjv, 19, 119, 105};
        QTest::newRow("Song") << "Song 2:1" << VerseRef{kjv, 22, 2, 1};
        QTest::newRow("last book") << "Rev 22" << VerseRef{kjv, 66, 22, 1};
        QTest::newRow("John 3 is its first verse") << "John 3" << VerseRef{kjv, 43, 3, 1};
        QTest::newRow("book alone") << "Genesis" << VerseRef{kjv, 1, 1, 1};
        QTest::newRow("three words") << "Song of Solomon 8:6" << VerseRef{kjv, 22, 8, 6};
        // A start of a name is accepted when just one book has it; compare "Ph" among the errors.
        QTest::newRow("a unique start of a name") << "Deuteron 6:4" << VerseRef{kjv, 5, 6, 4};
        // Only the start of a range is kept.
        QTest::newRow("a range goes to its first verse") << "John 3:16-18" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("Spanish name") << "Juan 3:16" << VerseRef{kjv, 43, 3, 16};
        QTest::newRow("Spanish abbreviation") << "Sal 23" << VerseRef{kjv, 19, 23, 1};
        QTest::newRow("Spanish numbered book") << "1 Corintios 13" << VerseRef{kjv, 46, 13, 1};
        QTest::newRow("Spanish accents left out") << "Exodo 20:3" << VerseRef{kjv, 2, 20, 3};
        // The accented and unaccented spellings reach the same book 2.
        QTest::newRow("Spanish accents typed") << "Éxodo 20:3" << VerseRef{kjv, 2, 20, 3};
        QTest::newRow("Spanish Apocalipsis") << "apocalipsis 1:8" << VerseRef{kjv, 66, 1, 8};
        QTest::newRow("version before") << "web John 3:16" << VerseRef{QStringLiteral("web"), 43, 3, 16};
        QTest::newRow("version after, any case") << "Juan 3:16 RV1909" << VerseRef{QStringLiteral("rv1909"), 43, 3, 16};
        // The hand-off line form: version, a bar, the book with + for a blank, then chapter:verse,
        // the same form handOffLine writes in links().
        QTest::newRow("hand-off line") << "kjv|John+3:16" << VerseRef{QStringLiteral("kjv"), 43, 3, 16};
        // Blanks at both ends and around the colon are ignored; "1 john" is book 62, not John.
        QTest::newRow("blanks around") << "  1 john 1 : 9  " << VerseRef{kjv, 62, 1, 9};
    }

    void passages()
    {
        QFETCH(QString, typed);
        QFETCH(VerseRef, passage);
        // A parser is built for each row from the catalog and versions().
        const PassageParser::Result result = PassageParser(m_books, versions()).parse(typed, QStringLiteral("KJV"));
        QCOMPARE(result.error, QString());
        QVERIFY(result.found);
        QCOMPARE(result.passage, passage);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown book") << "Hezekiah 3:1"
                                      << "No book is called \"Hezekiah\".";
        QTest::newRow("chapter past the end") << "John 22"
                                              << "John has 21 chapters.";
        // Chapter 0 gets the same message as a chapter past the end.
        QTest::newRow("chapter 0") << "John 0:1"
                                   << "John has 21 chapters.";
        QTest::newRow("one-chapter book") << "Jude 2"
                                          << "Jude has 1 chapter.";
        // The message names the book in English although "Juan" was typed.
        QTest::newRow("verse past the end") << "Juan 3:37"
                                            << "John 3 has 36 verses.";
        // A start several books share lists each of them instead of picking one.
        QTest::newRow("a start several books share") << "Ph 1"
                                                     << "\"Ph\" could be Philippians, Philemon.";
        QTest::newRow("unknown version of a hand-off line") << "xyz|John+3:16"
                                                            << "No version is called \"xyz\".";
        QTest::newRow("nothing typed") << "   "
                                       << "Type a passage, for example John 3:16.";
        QTest::newRow("numbers only") << "3:16"
                                      << "\"3:16\" is not a passage; write it as John 3:16.";
        // A number too big to read is treated as text that is not a passage, not as a chapter past
        // the end.
        QTest::newRow("a number too big") << "John 99999999999"
                                          << "\"John 99999999999\" is not a passage; write it as John 3:16.";
    }

    void errors()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        const PassageParser::Result result = PassageParser(m_books, versions()).parse(typed, QStringLiteral("KJV"));
        QVERIFY(!result.found);
        QCOMPARE(result.error, error);
    }

    void links_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("line"); // the hand-off line, empty for none

        QTest::newRow("encoded blank") << "vellamor:John%203:16"
                                       << "kjv|John+3:16";
        QTest::newRow("abbreviation") << "vellamor:Jn%203:16"
                                      << "kjv|John+3:16";
        // The scheme is matched without regard to case, and + decodes to a blank.
        QTest::newRow("form-encoded blank, scheme in capitals") << "VELLAMOR:John+3:16"
                                                                << "kjv|John+3:16";
        // The slashes after the scheme and the trailing slash are dropped; blanks inside the book
        // name stay in the hand-off line.
        QTest::newRow("slashes as some programs write them") << "vellamor://Song%20of%20Solomon%202:1/"
                                                             << "kjv|Song of Solomon+2:1";
        QTest::newRow("version and Spanish name") << "vellamor:web%20Juan%203:16"
                                                  << "web|John+3:16";
        // %7C decodes to a bar, so the address carries a whole hand-off line, and "Ps" comes out
        // as "Psalms".
        QTest::newRow("a hand-off line inside") << "vellamor:rv1909%7CPs+23:1"
                                                << "rv1909|Psalms+23:1";
        // isPassageLink still holds here, so the scheme alone decides it; only the parse fails.
        QTest::newRow("names no passage") << "vellamor:Hezekiah"
                                          << "";
    }

    void links()
    {
        QFETCH(QString, address);
        QFETCH(QString, line);
        QVERIFY(isPassageLink(address));
        const PassageParser::Result result = parsePassageLink(PassageParser(m_books, versions()), address);
        // A result that found nothing compares as an empty line.
        QCOMPARE(result.found ? handOffLine(result.passage) : QString(), line);
    }

    void completionOffersBothLanguages()
    {
        const QStringList names = m_books.fullNames();
        // The completion list holds English and Spanish full names side by side.
        for (const char* name : {"1 Corinthians", "Revelation", "1 Corintios", "Apocalipsis", "Salmos"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

private:
    // Lower case; "KJV" and "RV1909" in the rows match these regardless of case.
    static QStringList versions() { return {QStringLiteral("kjv"), QStringLiteral("rv1909"), QStringLiteral("web")}; }
};

VELLAMOR_TEST_MAIN(tst_PassageParser)
#include "tst_passageparser.moc"
