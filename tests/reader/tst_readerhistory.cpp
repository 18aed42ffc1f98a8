/*
 * Tests ReaderHistory on its own and through readers opened on a fresh ReaderWorkbench for each
 * test. The model cases set the walking rules: a visit pushes the current passage behind and drops
 * what is ahead, an identical visit adds nothing, steps stop at the entries there are, and only
 * the newest Limit entries are kept. The reader cases check that goTo, the chapter actions,
 * Alt+arrow keys and the mouse back and forward buttons all walk the same history and emit
 * historyChanged.
 */
#include "readerhistory.h"
#include "readerworkbench.h"

#include <QAction>
#include <QSignalSpy>

// The passages a reader remembers: the model alone, then a reader walking it
// by keys, mouse buttons and calls.
class tst_ReaderHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<ReaderWorkbench> m_bench;

    static VerseRef at(int book, int chapter, int verse) { return {QStringLiteral("kjv"), book, chapter, verse}; }
    // Keeps the list order, so a behind() list reads newest first, for example {3, 2, 1}.
    static QList<int> chapters(const QList<VerseRef>& passages)
    {
        QList<int> numbers;
        for (const VerseRef& passage : passages)
            numbers << passage.chapter;
        return numbers;
    }
    static void press(TFormBook* reader, Qt::MouseButton button)
    {
        QWidget* viewport = child<RichTextView>(reader, "RxRichEdit1")->viewport();
        QTest::mousePress(viewport, button, {}, QPoint(20, 20));
        QTest::mouseRelease(viewport, button, {}, QPoint(20, 20));
    }

private Q_SLOTS:
    void init() { m_bench = std::make_unique<ReaderWorkbench>(); }
    void cleanup()
    {
        // The workbench is dropped before verifyNoWindowLeft, so that check can see whether any
        // window outlived it.
        m_bench.reset();
        verifyNoWindowLeft();
    }

    void modelWalksAndForgetsWhatIsAhead()
    {
        ReaderHistory history;
        QVERIFY(!history.canGoBack());
        QCOMPARE(history.goBack(1), VerseRef()); // nothing to walk: no entry made up
        for (int chapter = 1; chapter <= 4; ++chapter)
            history.visit(at(1, chapter, 1));
        history.visit(at(1, 4, 1)); // the same passage again adds nothing
        QCOMPARE(chapters(history.behind()), (QList<int>{3, 2, 1}));
        // Two steps back from chapter 4 lands on 2, and the skipped 3 and the left 4 move ahead in
        // reading order.
        QCOMPARE(history.goBack(2), at(1, 2, 1));
        QCOMPARE(chapters(history.ahead()), (QList<int>{3, 4}));
        QCOMPARE(history.goBack(9), at(1, 1, 1)); // as far as there are entries
        QCOMPARE(history.goForward(1), at(1, 2, 1));
        // updateCurrent rewrites the current entry in place without adding one, so the next visit
        // puts 1:2:7 behind, not 1:2:1.
        history.updateCurrent(at(1, 2, 7));
        history.visit(at(5, 1, 1));
        QVERIFY(!history.canGoForward());
        QCOMPARE(history.behind().first(), at(1, 2, 7));
    }

    void modelKeepsTheNewestWithinItsLimit()
    {
        ReaderHistory history;
        // Limit + 5 visits: the five oldest are dropped, leaving the current entry plus Limit - 1
        // behind, the oldest being chapter 6.
        for (int chapter = 1; chapter <= ReaderHistory::Limit + 5; ++chapter)
            history.visit(at(19, chapter, 1));
        QCOMPARE(history.behind().size(), ReaderHistory::Limit - 1);
        QCOMPARE(history.behind().last().chapter, 6);
    }

    void pagingAndJumpsAreRememberedWithTheVerseRead()
    {
        TFormBook* reader = m_bench->openAt(at(8, 1, 5)); // Ruth 1:5
        // One historyChanged for each of goTo, the previous-chapter action and goBack(2), which
        // makes three in all.
        QSignalSpy changed(reader, &TFormBook::historyChanged);
        reader->goTo(at(43, 3, 16));
        child<QAction>(reader, "PreviousChapter")->trigger(); // John 2, which the fixture leaves empty
        QCOMPARE(changed.size(), 2);
        // Newest first: John 3:16, left by paging back, then Ruth 1:5, left by goTo; John 2 is
        // current.
        QCOMPARE(reader->passagesBehind(), (QList<VerseRef>{at(43, 3, 16), at(8, 1, 5)}));
        reader->goBack(2);
        QCOMPARE(reader->passage(), at(8, 1, 5));
        QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: Ruth 1:5 kjv"));
        QCOMPARE(reader->passagesAhead().first(), at(43, 3, 16));
        QCOMPARE(changed.size(), 3);
    }

    void keysAndMouseButtonsWalk_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Alt+Left, Alt+Right") << false;
        QTest::newRow("mouse back and forward buttons") << true;
    }
    void keysAndMouseButtonsWalk()
    {
        QFETCH(bool, byMouse);
        TFormBook* reader = m_bench->openAt(at(8, 1, 1));
        child<QAction>(reader, "NextChapter")->trigger();
        QCOMPARE(reader->passage(), at(8, 2, 1));
        QWidget* text = child<RichTextView>(reader, "RxRichEdit1");
        // One step by whichever input the row picks: the key goes to the text view, the mouse
        // button to its viewport.
        const auto walk = [&](bool back) {
            if (byMouse)
                press(reader, back ? Qt::BackButton : Qt::ForwardButton);
            else
                QTest::keyClick(text, back ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
        };
        walk(true);
        QCOMPARE(reader->passage(), at(8, 1, 1));
        walk(true); // nothing further back: it stays
        QCOMPARE(reader->passage(), at(8, 1, 1));
        walk(false);
        QCOMPARE(reader->passage(), at(8, 2, 1));
    }

    void aNewVersionComesWithItsPassage()
    {
        TFormBook* reader = m_bench->openAt(at(43, 3, 1));
        // A new version of the same chapter is remembered like any other passage, so one step back
        // returns to kjv at verse 1.
        reader->goTo({QStringLiteral("ABC"), 43, 3, 16});
        QCOMPARE(reader->passage(), (VerseRef{QStringLiteral("ABC"), 43, 3, 16}));
        reader->goBack(1);
        QCOMPARE(reader->passage(), at(43, 3, 1));
    }
};

VELLAMOR_TEST_MAIN(tst_ReaderHistory)
#include "tst_readerhistory.moc"
