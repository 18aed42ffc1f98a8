/*
 * Tests TFormBook, the reader window, opened on the fixture's version files through a fresh
 * ReaderWorkbench for each test. The checks cover the chapter document built for a passage: the
 * heading, one line per verse, the closing mark and their formats. They also cover where the caret
 * and the scroll land for a verse, what shows for books and chapters out of range, and which
 * version a code selects. The rest checks gaps in a version, list and status bar sizes, a load
 * that fails part way, and construction failing without the kjv table file.
 */
#include "dataerror.h"
#include "readerworkbench.h"
#include "richtextview.h"
#include "speedbutton.h"
#include "testmain.h"
#include "tformbook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTextBlock>

#include <climits>
#include <memory>

class TestTFormBook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void chapterTextAndStyles();
    void positioning_data();
    void positioning();
    void outsideTheBooks_data();
    void outsideTheBooks();
    void versionChoice_data();
    void versionChoice();
    void versionLackingTheChapter();
    void verseLeftOutKeepsTheChapterWhole();
    void listsShowTenRowsAndPanelsTheirWholeText();
    void failedLoadStillDrawsAndStaysReadOnly();
    void missingKingJamesTableFailsCreation();

private:
    TFormBook* openAt(const VerseRef& passage) { return m_bench->openAt(passage); }
    static QTextCharFormat formatAt(const QTextDocument* document, int position);

    std::unique_ptr<ReaderWorkbench> m_bench;
};

void TestTFormBook::init()
{
    // Prompt answers queued by an earlier test are dropped before the new workbench is built.
    scriptedPrompt().clear();
    m_bench = std::make_unique<ReaderWorkbench>();
}

void TestTFormBook::cleanup()
{
    m_bench.reset();
    verifyNoWindowLeft();
}

QTextCharFormat TestTFormBook::formatAt(const QTextDocument* document, int position)
{
    // QTextCursor needs a non-const document; the cursor here only reads formats.
    QTextCursor cursor(const_cast<QTextDocument*>(document));
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

void TestTFormBook::chapterTextAndStyles()
{
    TFormBook* book = openAt({QStringLiteral("kjv"), 43, 3, 16});
    const QTextDocument* text = child<RichTextView>(book, "RxRichEdit1")->document();

    QStringList lines;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        lines << block.text();
    // Three header lines (blank, heading, blank), John 3's 36 verse lines and the closing line
    // make 40 blocks.
    QCOMPARE(lines.size(), 3 + 36 + 1);
    QCOMPARE(lines.mid(0, 3), (QStringList{QString(), QStringLiteral("John 3"), QString()}));
    // Each verse line is its number, three spaces, then the fixture's text for that verse.
    QCOMPARE(lines.at(3 + 15), QStringLiteral("16   ") + BibleFixture::verseText(43, 3, 16));
    QCOMPARE(lines.last(), QStringLiteral("***"));
    // The closing line ends the text with no newline, so no empty block follows it.
    QVERIFY(!text->toPlainText().endsWith(QLatin1Char('\n')));

    // Blocks 0 to 3 are the blank line, the heading, the blank line and verse 1; only the middle
    // two are centred.
    const QList<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    for (int i = 0; i < alignments.size(); ++i)
        QCOMPARE(text->findBlockByNumber(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignments.at(i));
    QCOMPARE(text->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Both margins of the closing line are 5 points at 96 dots per inch, about 6.67 pixels,
    // checked to within 0.01.
    QVERIFY(qAbs(text->lastBlock().blockFormat().leftMargin() - 5 * 96.0 / 72) < 0.01);
    QVERIFY(qAbs(text->lastBlock().blockFormat().rightMargin() - 5 * 96.0 / 72) < 0.01);

    const DisplayStyle& style = m_bench->context.settings().style;
    const QTextCharFormat heading = formatAt(text, text->findBlockByNumber(1).position());
    QCOMPARE(heading.font().family(), style.PanelSampleBook.face);
    QCOMPARE(heading.font().pointSize(), 14);
    QVERIFY(heading.font().bold());
    QCOMPARE(heading.foreground().color(), QColor(0x80, 0, 0));
    QVERIFY(formatAt(text, 0).font().bold()); // the first line's break

    const int verseLine = text->findBlockByNumber(3 + 15).position();
    // formatAt(verseLine + 1) reads a digit of "16", and formatAt(verseLine + 6) lands past the
    // five-character prefix "16   ", inside the verse text.
    const QTextCharFormat number = formatAt(text, verseLine + 1);
    QCOMPARE(number.font().pointSize(), 12);
    QVERIFY(number.font().bold());
    QCOMPARE(number.foreground().color(), QColor(Qt::blue));
    const QTextCharFormat verseText = formatAt(text, verseLine + 6);
    QVERIFY(!verseText.font().bold());
    QVERIFY(verseText.foreground().color() != QColor(Qt::blue));

    QCOMPARE(book->windowTitle(), QStringLiteral("Passage: John 3:16 kjv"));
    QCOMPARE(statusText(book, 0), QStringLiteral("Done"));
    // The status panels read Done, then the chapter count of the book (21 for John), then the
    // verse count of the chapter.
    QCOMPARE(statusText(book, 1), QStringLiteral("Chapter Count: 21"));
    QCOMPARE(statusText(book, 2), QStringLiteral("Verse Count: 36"));
    QCOMPARE(child<QComboBox>(book, "ComboBoxVerse")->currentText(), QStringLiteral("16"));
    QVERIFY(child<RichTextView>(book, "RxRichEdit1")->isReadOnly());
}

void TestTFormBook::positioning_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");

    QTest::newRow("verse 1 shows the heading") << 43 << 3 << 1;
    QTest::newRow("John 3:16") << 43 << 3 << 16;
    QTest::newRow("deep in Psalm 119") << 19 << 119 << 150;
    QTest::newRow("past 176 verses") << 19 << 120 << 190;
    QTest::newRow("last verse, text ends before a full view") << 19 << 119 << 176;
}

void TestTFormBook::positioning()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);

    TFormBook* reader = openAt({QStringLiteral("kjv"), book, chapter, verse});
    RichTextView* view = child<RichTextView>(reader, "RxRichEdit1");
    // Verse 1 starts at the top of the document, so the heading is in view; any other verse starts
    // at the line end of the verse before.
    const int verseStart = verse == 1 ? 0 : verseLineEnd(reader, verse - 1);
    QCOMPARE(view->caretOffset(), verseStart);
    QCOMPARE(child<QComboBox>(reader, "ComboBoxVerse")->currentIndex(), verse - 1);
    const int verseLine = view->lineOfOffset(verseStart);
    // The last verse cannot scroll to the top once the text runs out, so it only has to lie
    // between the first visible line and the bottom one.
    if (verse == BibleFixture::verseCount(book, chapter)) {
        // Near the end the view stops scrolling at the last line; the verse is in view.
        QVERIFY(view->firstVisibleLine() <= verseLine);
        QVERIFY(view->lineOfOffset(view->offsetAt(QPoint(1, view->viewport()->height() - 2))) >= verseLine);
    } else {
        QCOMPARE(view->firstVisibleLine(), verseLine);
    }
    // In every row, the last verse's line end lies 3 before the text length, so only the closing
    // line follows it.
    QCOMPARE(verseLineEnd(reader, BibleFixture::verseCount(book, chapter)), view->textLength() - 3);
}

void TestTFormBook::outsideTheBooks_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("chapterCount");

    // A book outside 1 to 66, INT_MIN included, leaves an empty book name and a chapter count of
    // 0; a bad chapter keeps Genesis and its 50 chapters.
    QTest::newRow("book 0") << 0 << 1 << QStringLiteral("Passage:  : kjv") << QStringLiteral("Chapter Count: 0");
    QTest::newRow("book 67") << 67 << 1 << QStringLiteral("Passage:  : kjv") << QStringLiteral("Chapter Count: 0");
    QTest::newRow("smallest book") << int(INT_MIN) << 1 << QStringLiteral("Passage:  : kjv")
                                   << QStringLiteral("Chapter Count: 0");
    QTest::newRow("smallest chapter") << 1 << int(INT_MIN) << QStringLiteral("Passage: Genesis : kjv")
                                      << QStringLiteral("Chapter Count: 50");
    QTest::newRow("chapter beyond the book")
        << 1 << 51 << QStringLiteral("Passage: Genesis : kjv") << QStringLiteral("Chapter Count: 50");
}

void TestTFormBook::outsideTheBooks()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(QString, caption);
    QFETCH(QString, chapterCount);

    TFormBook* reader = openAt({QStringLiteral("kjv"), book, chapter, 1});
    // Nothing is drawn for these passages, yet the load still ends with Done and a verse count of
    // 0.
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->textLength(), 0);
    QCOMPARE(statusText(reader, 0), QStringLiteral("Done"));
    QCOMPARE(statusText(reader, 1), chapterCount);
    QCOMPARE(statusText(reader, 2), QStringLiteral("Verse Count: 0"));
    QCOMPARE(reader->windowTitle(), caption);
}

void TestTFormBook::versionChoice_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");

    QTest::newRow("exact code") << QStringLiteral("kjv") << QStringLiteral("kjv");
    QTest::newRow("second version") << QStringLiteral("ABC") << QStringLiteral("ABC");
    // Version codes match with case; a code with no match falls back to the first version in
    // sorted order.
    QTest::newRow("KJV is not kjv: first in sorted order") << QStringLiteral("KJV") << QStringLiteral(".hidden");
    QTest::newRow("unknown code") << QStringLiteral("web") << QStringLiteral(".hidden");
}

void TestTFormBook::versionChoice()
{
    QFETCH(QString, asked);
    QFETCH(QString, shown);

    // The extra file adds a version named .hidden, which sorts before ABC and kjv because '.'
    // comes before the letters.
    m_bench->fixture.writeFile(QStringLiteral(".hiddenbible.db"));
    TFormBook* reader = openAt({asked, 43, 3, 16});
    QStringList versions;
    for (int i = 0; i < child<QComboBox>(reader, "ComboBoxVersion")->count(); ++i)
        versions << child<QComboBox>(reader, "ComboBoxVersion")->itemText(i);
    QCOMPARE(versions, (QStringList{QStringLiteral(".hidden"), QStringLiteral("ABC"), QStringLiteral("kjv")}));
    QCOMPARE(child<QComboBox>(reader, "ComboBoxVersion")->currentText(), shown);
}

void TestTFormBook::versionLackingTheChapter()
{
    // ABC has no Genesis 1 text, so only the heading lines and the closing mark appear, while the
    // status bar still reports 3 verses.
    TFormBook* reader = openAt({QStringLiteral("ABC"), 1, 1, 1});
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->document()->toPlainText(),
             QStringLiteral("\nGenesis 1\n\n***"));
    QCOMPARE(statusText(reader, 2), QStringLiteral("Verse Count: 3"));
    // The about button's text and tool tip both name the version shown.
    QCOMPARE(child<SpeedButton>(reader, "RxSpeedButtonAbout")->text(), QStringLiteral("ABC Bible &Info"));
    QCOMPARE(child<SpeedButton>(reader, "RxSpeedButtonAbout")->toolTip(),
             QStringLiteral("More Information about the ABC Bible"));
}

void TestTFormBook::listsShowTenRowsAndPanelsTheirWholeText()
{
    // Psalm 119 fills all three lists, so each popup must show exactly 10 rows, measured as the
    // viewport height over one row's height.
    TFormBook* reader = openAt({QStringLiteral("kjv"), 19, 119, 1});
    for (const char* name : {"ComboBoxBook", "ComboBoxChapter", "ComboBoxVerse"}) {
        auto* list = child<QComboBox>(reader, name);
        list->showPopup();
        const QAbstractItemView* rows = list->view();
        // QTRY_VERIFY waits, since the popup may only become visible after events are processed.
        QTRY_VERIFY(rows->isVisible());
        QCOMPARE(rows->viewport()->height() / rows->sizeHintForRow(0), 10);
        list->hidePopup();
    }
    QCOMPARE(statusText(reader, 2), QStringLiteral("Verse Count: 176"));
    reader->setKeptInStep(true);       // its mark too
    QCoreApplication::processEvents(); // the status bar lays the mark out
    // No status bar label may be narrower than its size hint; a failing check names the label by
    // its text.
    for (const QLabel* panel : child<QStatusBar>(reader, "StatusBar1")->findChildren<QLabel*>())
        QVERIFY2(panel->width() >= panel->sizeHint().width(), qPrintable(panel->text()));
}

void TestTFormBook::verseLeftOutKeepsTheChapterWhole()
{
    // ABC lacks the text of John 3:7, yet the chapter keeps all 36 verse lines, and verse 7 shows
    // only its number and spaces.
    TFormBook* reader = openAt({QStringLiteral("ABC"), 43, 3, 36});
    const QTextDocument* text = child<RichTextView>(reader, "RxRichEdit1")->document();
    QCOMPARE(text->blockCount(), 3 + 36 + 1);
    QCOMPARE(text->findBlockByNumber(3 + 6).text(), QStringLiteral("7   "));
    QCOMPARE(text->findBlockByNumber(3 + 35).text(), QStringLiteral("36   ") + BibleFixture::verseText(43, 3, 36));
    QCOMPARE(text->lastBlock().text(), QStringLiteral("***"));
    QCOMPARE(statusText(reader, 0), QStringLiteral("Done"));
    QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: John 3:36 ABC"));
}

void TestTFormBook::failedLoadStillDrawsAndStaysReadOnly()
{
    // The third row holds text in the Verse column, which cannot be read as a verse number.
    m_bench->fixture.createTable(
        QStringLiteral("BADbible.db"),
        QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT"),
        {{43, 3, 1, QStringLiteral("In the first verse")},
         {43, 3, 2, QStringLiteral("Second")},
         {43, 3, QStringLiteral("three"), QStringLiteral("A verse number that is no number")}});
    TFormBook* reader = openAt({QStringLiteral("BAD"), 43, 3, 1});
    // The failed load stops at "Loading..." with no chapter count, yet the verses read before the
    // bad row are shown in a view that still updates and stays read-only.
    QCOMPARE(statusText(reader, 0), QStringLiteral("Loading..."));
    QCOMPARE(statusText(reader, 1), QString());
    QVERIFY(child<RichTextView>(reader, "RxRichEdit1")->updatesEnabled());
    QVERIFY(child<RichTextView>(reader, "RxRichEdit1")->isReadOnly());
    QVERIFY(child<RichTextView>(reader, "RxRichEdit1")->document()->toPlainText().contains(QStringLiteral("Second")));

    // The next chapter loads as usual.
    pick(child<QComboBox>(reader, "ComboBoxVersion"), QStringLiteral("kjv"));

    // Switching to kjv reloads the chapter in full, all 40 blocks.
    QCOMPARE(statusText(reader, 0), QStringLiteral("Done"));
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->document()->blockCount(), 3 + 36 + 1);
}

void TestTFormBook::missingKingJamesTableFailsCreation()
{
    // With the kjv table file gone, building a reader throws DataError.
    QFile::remove(m_bench->fixture.filePath(QStringLiteral("kjvbible.db")));
    QVERIFY_THROWS_EXCEPTION(DataError, TFormBook{m_bench->context});
}

VELLAMOR_TEST_MAIN(TestTFormBook)
#include "tst_tformbook.moc"
