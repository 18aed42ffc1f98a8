/*
 * Drives a reader from a fresh ReaderWorkbench and watches its positionChanged and
 * keepInStepToggled signals with QSignalSpy. VerseRef is registered so that spies and data rows
 * can carry it. A toString overload lets failed comparisons print passages. Moves are made through
 * the reader's combo boxes, actions, history, scroll bar and caret tracker tick, and the passages
 * told are compared with each row's expected list.
 */
#include "readerworkbench.h"
#include "richtextview.h"
#include "testmain.h"
#include "tformbook.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

#include <memory>

// Needed for value<VerseRef>() in told and for QList<VerseRef> as a test column.
Q_DECLARE_METATYPE(VerseRef)

char* toString(const VerseRef& passage)
{
    // QTest calls this for failure messages; a passage prints as, for example, "kjv 19:119:16".
    return QTest::toString(
        QStringLiteral("%1 %2:%3:%4").arg(passage.version).arg(passage.book).arg(passage.chapter).arg(passage.verse));
}

// What a reader gives windows kept in step with it: each move told once it is
// whole, following another's move cheaply, and its "Keep in Step" command and mark.
class TestKeepInStep : public QObject {
    Q_OBJECT

    std::unique_ptr<ReaderWorkbench> m_bench;

    static QList<VerseRef> told(const QSignalSpy& spy)
    {
        QList<VerseRef> passages;
        // One passage per emission, in the order emitted, taken from the signal's first argument.
        for (const QList<QVariant>& signal : spy)
            passages << signal.at(0).value<VerseRef>();
        return passages;
    }
    static void scrollToVerse(TFormBook* reader, int verse)
    {
        auto* view = child<RichTextView>(reader, "RxRichEdit1");
        // Blocks 0 to 2 hold the opening blank line, heading and blank line, so verse 40's line is
        // block 42.
        const QTextBlock block = view->document()->findBlockByNumber(3 + verse - 1);
        // Putting the block's top at the top of the view and then ticking the tracker stands for a
        // user scrolling to that verse.
        view->verticalScrollBar()->setValue(int(view->document()->documentLayout()->blockBoundingRect(block).top()));
        tick(child<QTimer>(reader, "Timer1"));
    }

private Q_SLOTS:
    void init()
    {
        scriptedPrompt().clear();
        m_bench = std::make_unique<ReaderWorkbench>();
    }
    void cleanup()
    {
        m_bench.reset();
        verifyNoWindowLeft();
    }

    void eachMoveIsToldOnceWhole_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QList<VerseRef>>("expected");
        const auto at = [](int book, int chapter, int verse) {
            return QList<VerseRef>{{QStringLiteral("kjv"), book, chapter, verse}};
        };
        // The combo indexes are zero-based: 19 is verse 20 and 119 is chapter 120.
        QTest::newRow("verse list") << "verse" << at(19, 119, 20);
        QTest::newRow("chapter list") << "chapter" << at(19, 120, 1);
        QTest::newRow("next chapter") << "next" << at(19, 120, 1);
        QTest::newRow("a passage, not its chapter's first verse on the way") << "goTo" << at(8, 2, 3);
        // The reader goes to Ruth 2:3 before the spy starts, so going back one returns to the
        // opening passage, Psalms 119:16.
        QTest::newRow("back through the history") << "back" << at(19, 119, 16);
        QTest::newRow("scrolling, from the caret tracker") << "scroll" << at(19, 119, 40);
        // Changing the version or the text scale keeps the passage, and nothing is told.
        QTest::newRow("another version: the same place") << "version" << QList<VerseRef>{};
        QTest::newRow("the text scale: the same place") << "scale" << QList<VerseRef>{};
    }

    void eachMoveIsToldOnceWhole()
    {
        QFETCH(QString, move);
        QFETCH(QList<VerseRef>, expected);
        TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 19, 119, 16});
        if (move == QLatin1String("back"))
            reader->goTo({QStringLiteral("kjv"), 8, 2, 3});
        // The spy starts after opening, so only the move under test is counted.
        QSignalSpy spy(reader, &TFormBook::positionChanged);
        if (move == QLatin1String("verse"))
            pick(child<QComboBox>(reader, "ComboBoxVerse"), 19);
        else if (move == QLatin1String("chapter"))
            pick(child<QComboBox>(reader, "ComboBoxChapter"), 119);
        else if (move == QLatin1String("next"))
            child<QAction>(reader, "NextChapter")->trigger();
        else if (move == QLatin1String("goTo"))
            reader->goTo({QStringLiteral("kjv"), 8, 2, 3});
        else if (move == QLatin1String("back"))
            reader->goBack(1);
        else if (move == QLatin1String("scroll"))
            scrollToVerse(reader, 40);
        else if (move == QLatin1String("version"))
            pick(child<QComboBox>(reader, "ComboBoxVersion"), QStringLiteral("ABC"));
        else if (move == QLatin1String("scale"))
            reader->applyTextScale();
        // Exactly one passage for each move: for goTo, Ruth 2:3 alone, with no Ruth 2:1 before it.
        QCOMPARE(told(spy), expected);
    }

    // Within the chapter on screen the text stays as it is and only scrolls.
    void followingIsAVerseMoveWithinTheChapterAndALoadOtherwise()
    {
        TFormBook* reader = m_bench->openAt({QStringLiteral("ABC"), 43, 3, 16});
        auto* view = child<RichTextView>(reader, "RxRichEdit1");
        QSignalSpy told(reader, &TFormBook::positionChanged);
        const int revision = view->document()->revision();

        // Within the same chapter the document revision stays the same. The caret and the first
        // visible line go to the start of verse 8's line, verseLineEnd(7).
        reader->follow({QStringLiteral("kjv"), 43, 3, 8});
        QCOMPARE(view->document()->revision(), revision);
        QCOMPARE(view->caretOffset(), verseLineEnd(reader, 7));
        QCOMPARE(view->firstVisibleLine(), view->lineOfOffset(verseLineEnd(reader, 7)));
        // The title keeps the reader's own version, ABC, even though it followed a kjv passage.
        QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: John 3:8 ABC"));

        reader->follow({QStringLiteral("kjv"), 8, 2, 3});
        // Another chapter reloads the text, so the revision changes.
        QVERIFY(view->document()->revision() != revision);
        QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: Ruth 2:3 ABC"));

        tick(child<QTimer>(reader, "Timer1")); // the tracker finds where it followed to
        // Following is neither told nor kept in the history, even after the tracker's tick.
        QVERIFY(told.isEmpty());
        QVERIFY(reader->passagesBehind().isEmpty());
    }

    void keepInStepIsAskedForAndShownWhenGranted()
    {
        TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 43, 3, 16});
        auto* command = child<QAction>(reader, "KeepInStep");
        auto* mark = child<QLabel>(reader, "StepMark");
        QSignalSpy asked(reader, &TFormBook::keepInStepToggled);
        QVERIFY(!command->isChecked());
        QVERIFY(mark->isHidden());

        // The command only asks, by emitting keepInStepToggled(true).
        command->trigger();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toBool(), true);

        // The check and the mark follow setKeptInStep, both on and off.
        reader->setKeptInStep(true);
        QVERIFY(command->isChecked());
        QVERIFY(mark->isVisible());
        reader->setKeptInStep(false);
        QVERIFY(!command->isChecked());
        QVERIFY(mark->isHidden());
        QCOMPARE(asked.size(), 1); // granting it is no new request
    }
};

VELLAMOR_TEST_MAIN(TestKeepInStep)
#include "tst_keepinstep.moc"
