/*
 * Checks moving a reader between chapters and within one. Rows open a chapter, then press a speed
 * button, trigger an action or send a key. They compare the caret offset, title, chapter list and
 * the enabled state of the previous and next buttons across book edges and the fixture's gaps.
 * Scrolling tests tick the caret tracker's timer by hand and check that it moves the caret, title
 * and verse list but never a selection. Layout tests set the toolbar height directly or by
 * dragging the splitter, then check the button geometry and the height kept in the shared
 * settings, which later readers open with.
 */
#include "readerworkbench.h"
#include "richtextview.h"
#include "speedbutton.h"
#include "splitterbar.h"
#include "testmain.h"
#include "tformbook.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <memory>

class TestNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void boundaryCrossing_data();
    void boundaryCrossing();
    void genesisPickedFromRevelation();
    void pagingKeys_data();
    void pagingKeys();
    void scrollingMovesCaretAndCaption();
    void selectionIsNeverDisturbed();
    void toolbarLayout_data();
    void toolbarLayout();
    void splitterDragSetsToolbarHeightForNewReaders();

private:
    TFormBook* openAt(int book, int chapter, int verse)
    {
        return m_bench->openAt({QStringLiteral("kjv"), book, chapter, verse});
    }
    static void scrollToBlock(RichTextView* view, int blockNumber);
    // The chapter's end is its text length, where the caret stands after a move to the previous
    // chapter.
    static int chapterEnd(const TFormBook* reader) { return child<RichTextView>(reader, "RxRichEdit1")->textLength(); }

    std::unique_ptr<ReaderWorkbench> m_bench;
};

void TestNavigation::init()
{
    scriptedPrompt().clear();
    m_bench = std::make_unique<ReaderWorkbench>();
}

void TestNavigation::cleanup()
{
    m_bench.reset();
    verifyNoWindowLeft();
}

void TestNavigation::scrollToBlock(RichTextView* view, int blockNumber)
{
    const QTextBlock block = view->document()->findBlockByNumber(blockNumber);
    const QRectF bounds = view->document()->documentLayout()->blockBoundingRect(block);
    // The block's top goes to the top of the view; the tracker notices only on its next tick.
    view->verticalScrollBar()->setValue(int(bounds.top()));
}

void TestNavigation::boundaryCrossing_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("Genesis 1 opened") << 1 << 1 << QString() << QStringLiteral("Passage: Genesis 1:1 kjv") << false
                                      << false << true;
    QTest::newRow("John 3 opened") << 43 << 3 << QString() << QStringLiteral("Passage: John 3:1 kjv") << false << true
                                   << true;
    QTest::newRow("Revelation 22 opened")
        << 66 << 22 << QString() << QStringLiteral("Passage: Revelation 22:1 kjv") << false << true << false;
    // Next goes to the top of the following chapter. Previous goes to the end of the chapter
    // before, so the title names its last verse, 50:2 in the fixture's Genesis 50.
    QTest::newRow("Genesis 50, next: Exodus 1 at the top")
        << 1 << 50 << QStringLiteral("RxSpeedButtonNext") << QStringLiteral("Passage: Exodus 1:1 kjv") << false << true
        << true;
    QTest::newRow("Exodus 1, previous: Genesis 50 at its end")
        << 2 << 1 << QStringLiteral("RxSpeedButtonPrev") << QStringLiteral("Passage: Genesis 50:2 kjv") << true << true
        << true;
    QTest::newRow("Ruth 2, Ctrl+R: Ruth 1 at its end")
        << 8 << 2 << QStringLiteral("PreviousChapter") << QStringLiteral("Passage: Ruth 1:22 kjv") << true << true
        << true;
    // A chapter the fixture lacks still opens, with no verse in the title.
    QTest::newRow("Genesis 1, next: Genesis 2, which the fixture lacks")
        << 1 << 1 << QStringLiteral("NextChapter") << QStringLiteral("Passage: Genesis 2: kjv") << false << true
        << true;
    // At either end of the Bible the command does nothing, and the button on that side is
    // disabled.
    QTest::newRow("Revelation 22, Ctrl+N: unchanged")
        << 66 << 22 << QStringLiteral("NextChapter") << QStringLiteral("Passage: Revelation 22:1 kjv") << false << true
        << false;
    QTest::newRow("Genesis 1, Ctrl+R: unchanged")
        << 1 << 1 << QStringLiteral("PreviousChapter") << QStringLiteral("Passage: Genesis 1:1 kjv") << false << false
        << true;
}

void TestNavigation::boundaryCrossing()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(bool, atEnd);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);

    TFormBook* reader = openAt(book, chapter, 1);
    // A command names a speed button or, when no button has that name, an action; an empty command
    // only opens the chapter.
    if (auto* button = command.isEmpty() ? nullptr : reader->findChild<SpeedButton*>(command))
        button->click();
    else if (!command.isEmpty())
        reader->findChild<QAction*>(command)->trigger();
    // The caret is checked before the tick, so the move itself placed it; the tick then brings the
    // title up to date.
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->caretOffset(), atEnd ? chapterEnd(reader) : 0);
    tick(child<QTimer>(reader, "Timer1"));
    QCOMPARE(reader->windowTitle(), caption);
    QCOMPARE(child<SpeedButton>(reader, "RxSpeedButtonPrev")->isEnabled(), previousEnabled);
    QCOMPARE(child<SpeedButton>(reader, "RxSpeedButtonNext")->isEnabled(), nextEnabled);
    // After any move, focus is back in the text.
    QVERIFY(child<RichTextView>(reader, "RxRichEdit1")->hasFocus());
}

void TestNavigation::genesisPickedFromRevelation()
{
    TFormBook* reader = openAt(66, 22, 1);
    // Index 0 of the book list is Genesis, and picking it from Revelation 22 opens at chapter 1,
    // verse 1.
    pick(child<QComboBox>(reader, "ComboBoxBook"), 0);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: Genesis 1:1 kjv"));
    QVERIFY(!child<SpeedButton>(reader, "RxSpeedButtonPrev")->isEnabled());
    QVERIFY(child<SpeedButton>(reader, "RxSpeedButtonNext")->isEnabled());
}

void TestNavigation::pagingKeys_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chapterAfter");

    // Ruth 1 and 2: a key past the chapter's last or first line moves to the next or previous
    // chapter, while Page Down inside a chapter just pages.
    QTest::newRow("Page Down on the *** line") << 1 << true << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Down on the *** line") << 1 << true << int(Qt::Key_Down) << 2;
    QTest::newRow("Page Up on the first line") << 2 << false << int(Qt::Key_PageUp) << 1;
    QTest::newRow("Up on the first line") << 2 << false << int(Qt::Key_Up) << 1;
    QTest::newRow("Page Down inside the chapter") << 1 << false << int(Qt::Key_PageDown) << 1;
}

void TestNavigation::pagingKeys()
{
    QFETCH(int, chapter);
    QFETCH(bool, fromEnd);
    QFETCH(int, key);
    QFETCH(int, chapterAfter);

    TFormBook* reader = openAt(8, chapter, 1);
    RichTextView* view = child<RichTextView>(reader, "RxRichEdit1");
    view->setFocus();
    // From the end means on the "***" line, at the text's end.
    view->setCaretOffset(fromEnd ? chapterEnd(reader) : 0);
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(child<QComboBox>(reader, "ComboBoxChapter")->currentText().toInt(), chapterAfter);
    const int caretLine = view->lineOfOffset(view->caretOffset());
    if (chapterAfter == chapter) {
        QVERIFY(caretLine > 1); // an ordinary page down
    } else if (chapterAfter > chapter) {
        // The key went on to move down from the top of the new chapter: a line, or a page.
        if (key == Qt::Key_Down)
            QCOMPARE(caretLine, 1);
        else
            QVERIFY(caretLine > 5 && caretLine < view->lineCount() - 1);
    } else {
        // ... or up from its end.
        QVERIFY(caretLine < view->lineCount() - 1);
        QVERIFY(caretLine > 1);
    }
}

void TestNavigation::scrollingMovesCaretAndCaption()
{
    TFormBook* reader = openAt(19, 119, 1);
    // The first tick settles the tracker on the opening position before the scroll.
    tick(child<QTimer>(reader, "Timer1"));
    // Block 3 + 39 holds verse 40's line, after the three opening lines.
    scrollToBlock(child<RichTextView>(reader, "RxRichEdit1"), 3 + 39);
    tick(child<QTimer>(reader, "Timer1"));
    // The tracker puts the caret at the start of verse 40's line, verseLineEnd(39), and the verse
    // list's index 39 is verse 40.
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->caretOffset(), verseLineEnd(reader, 39));
    QVERIFY(reader->windowTitle().endsWith(QStringLiteral(":40 kjv")));
    QCOMPARE(child<QComboBox>(reader, "ComboBoxVerse")->currentIndex(), 39);
    tick(child<QTimer>(reader, "Timer1")); // nothing changed: nothing moves
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->caretOffset(), verseLineEnd(reader, 39));
}

void TestNavigation::selectionIsNeverDisturbed()
{
    TFormBook* reader = openAt(19, 119, 1);
    RichTextView* view = child<RichTextView>(reader, "RxRichEdit1");
    const int start = verseLineEnd(reader, 2);
    // Twelve characters from the start of verse 3's line.
    view->select(start, 12);
    tick(child<QTimer>(reader, "Timer1"));
    const QString caption = reader->windowTitle();
    // Block 103 is verse 101's line, well away from the selection.
    scrollToBlock(view, 3 + 100);
    tick(child<QTimer>(reader, "Timer1"));
    QCOMPARE(view->selectionLength(), 12);
    QCOMPARE(view->textCursor().selectionStart(), start);
    // While there is a selection, scrolling moves neither the selection nor the title.
    QCOMPARE(reader->windowTitle(), caption);
}

void TestNavigation::toolbarLayout_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("buttonSize");

    // Button sizes for each toolbar height: by height 51 the buttons reach 50 by 80 and grow no
    // further.
    QTest::newRow("1: buttons 1 high, widths kept") << 1 << QSize(80, 1);
    QTest::newRow("30: 29 by 59") << 30 << QSize(59, 29);
    QTest::newRow("51: 50 by 80") << 51 << QSize(80, 50);
    QTest::newRow("80: stays 50 by 80") << 80 << QSize(80, 50);
}

void TestNavigation::toolbarLayout()
{
    QFETCH(int, height);
    QFETCH(QSize, buttonSize);

    TFormBook* reader = openAt(43, 3, 1);
    child<QWidget>(reader, "PanelToolbar")->setFixedHeight(height);
    // QTRY_COMPARE waits for the layout to settle at the new height.
    QTRY_COMPARE(child<QWidget>(reader, "PanelToolbar")->height(), height);
    const QStringList order{QStringLiteral("RxSpeedButtonPrev"),  QStringLiteral("RxSpeedButtonNext"),
                            QStringLiteral("RxSpeedButtonAbout"), QStringLiteral("RxSpeedButtonEBD"),
                            QStringLiteral("RxSpeedButtonMHC"),   QStringLiteral("RxSpeedButtonMHCW"),
                            QStringLiteral("RxSpeedButtonJFB")};
    for (int k = 0; k < order.size(); ++k) {
        const auto* button = reader->findChild<SpeedButton*>(order.at(k));
        QCOMPARE(button->size(), buttonSize);
        // The seven buttons sit in this order from left to right with no gap, each at k times the
        // button width.
        QCOMPARE(button->pos(), QPoint(k * buttonSize.width(), 0));
    }
    // The height set on the panel is kept in the shared settings.
    QCOMPARE(m_bench->context.settings().toolbarHeight, height);
}

void TestNavigation::splitterDragSetsToolbarHeightForNewReaders()
{
    TFormBook* first = openAt(43, 3, 1);
    SplitterBar* bar = child<SplitterBar>(first, "RxSplitter1");
    // The press lands 1 pixel below the bar's top. Moving to y -20 drags the bar 21 pixels up, so
    // the toolbar goes from 51 to 30.
    const QPointF inside(5, 1);
    QMouseEvent press(QEvent::MouseButtonPress, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    const QPointF up(5, -20);
    QMouseEvent move(QEvent::MouseMove, up, bar->mapToGlobal(up), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTRY_COMPARE(child<QWidget>(first, "PanelToolbar")->height(), 51 - 21);
    // The dragged height goes to the shared settings.
    QCOMPARE(m_bench->context.settings().toolbarHeight, 30);

    // The second reader opens with the stored height.
    TFormBook* second = openAt(1, 1, 1);
    QTRY_COMPARE(child<QWidget>(second, "PanelToolbar")->height(), 30);
    // At height 30 the buttons are 59 by 29, as in toolbarLayout, so the seventh, JFB, starts at 6
    // times 59.
    QCOMPARE(child<SpeedButton>(second, "RxSpeedButtonJFB")->geometry(), QRect(6 * 59, 0, 59, 29));
}

VELLAMOR_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
