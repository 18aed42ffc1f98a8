/*
 * Drives a main window by hand over a fresh BibleFixture for each test and checks linked readers
 * only through what a user sees: window titles, the StepMark label and the KeepInStep action,
 * which marked() requires together. readers() orders the subwindows by their x position, so the
 * columns tiled by Compare Versions come out left to right and can be checked by index. cleanup
 * destroys the fixture before checking that no window is left, and init clears the user settings,
 * so links saved by one test never reach the next.
 */
#include "biblefixture.h"
#include "handdrivenmain.h"
#include "testmain.h"
#include "tformbook.h"
#include "tformmain.h"
#include "widgetdriver.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

// Readers kept in step in the main window: Compare Versions, each reader's
// "Keep in Step", and the links kept between runs.
class tst_StepWiring : public QObject {
    Q_OBJECT

    std::unique_ptr<BibleFixture> m_dir;

    std::unique_ptr<TFormMain> startMain() { return startHandDrivenMain(m_dir->programDirectory(), scriptedPrompt()); }
    // Left to right, then top to bottom.
    static QList<TFormBook*> readers(const TFormMain& main)
    {
        QList<QMdiSubWindow*> windows = child<QMdiArea>(&main, "MDIArea")->subWindowList();
        // A stable sort keeps the area's own order for windows that share an x position.
        std::stable_sort(windows.begin(), windows.end(),
                         [](const QMdiSubWindow* a, const QMdiSubWindow* b) { return a->x() < b->x(); });
        QList<TFormBook*> found;
        for (QMdiSubWindow* window : windows) {
            if (auto* reader = qobject_cast<TFormBook*>(window->widget()))
                found << reader;
        }
        return found;
    }
    static QStringList captions(const QList<TFormBook*>& readers)
    {
        QStringList texts;
        for (const TFormBook* reader : readers)
            texts << reader->windowTitle();
        return texts;
    }
    static bool marked(const TFormBook* reader)
    {
        // A reader counts as linked only when the mark is shown and the action is checked; either
        // alone fails.
        return child<QLabel>(reader, "StepMark")->isVisible() && child<QAction>(reader, "KeepInStep")->isChecked();
    }

private Q_SLOTS:
    void init()
    {
        scriptedPrompt().clear();
        clearUserSettings();
        m_dir = std::make_unique<BibleFixture>();
    }
    void cleanup()
    {
        m_dir.reset();
        verifyNoWindowLeft();
    }

    void compareVersionsTilesEveryVersionLinked()
    {
        auto main = startMain();
        TFormBook* original = main->OpenReaderAt({QStringLiteral("kjv"), 43, 3, 16});
        // The fixture has two versions, kjv and ABC, so comparing John 3:16 kjv adds a single ABC
        // reader, and the two become linked columns.
        child<QAction>(main.get(), "CompareVersions1")->trigger();

        const QList<TFormBook*> columns = readers(*main);
        QCOMPARE(captions(columns),
                 (QStringList{QStringLiteral("Passage: John 3:16 ABC"), QStringLiteral("Passage: John 3:16 kjv")}));
        // The original kjv reader ends up in the right-hand column, and it stays the same object
        // instead of being reopened.
        QCOMPARE(columns.at(1), original);
        const QRect area = child<QMdiArea>(main.get(), "MDIArea")->viewport()->rect();
        for (const TFormBook* reader : columns) {
            QVERIFY(marked(reader));
            QCOMPARE(reader->parentWidget()->height(), area.height());
            // Two columns fill the viewport: each is its full height and half its width, for
            // example 500 pixels each in a viewport 1000 pixels wide.
            QCOMPARE(reader->parentWidget()->width(), area.width() / 2);
        }
        QCOMPARE(child<QMdiArea>(main.get(), "MDIArea")->activeSubWindow()->widget(), original);
        for (const TFormBook* reader : columns) { // narrower, wrapped anew: the verse still at the top
            const auto* view = child<RichTextView>(reader, "RxRichEdit1");
            QCOMPARE(view->firstVisibleLine(), view->lineOfOffset(verseLineEnd(reader, 15)));
        }

        // pick selects by index, so index 19 is verse 20; moving the original to John 3:20 must
        // move the ABC column too.
        pick(child<QComboBox>(original, "ComboBoxVerse"), 19);
        QCOMPARE(columns.at(0)->windowTitle(), QStringLiteral("Passage: John 3:20 ABC"));
        child<QAction>(columns.at(0), "NextChapter")->trigger();
        // The link works in both directions: Next Chapter in the ABC column takes the original
        // from chapter 3 to chapter 4.
        QCOMPARE(original->passage().chapter, 4);

        // Closing one leaves the others linked.
        TFormBook* left = main->OpenReaderAt({QStringLiteral("kjv"), 8, 1, 1});
        // A second Compare Versions on Ruth 1:1 kjv makes a second group of two, so four readers
        // stand before one is closed.
        child<QAction>(main.get(), "CompareVersions1")->trigger();
        for (TFormBook* reader : readers(*main)) {
            if (reader->windowTitle() == QLatin1String("Passage: Ruth 1:1 ABC"))
                reader->parentWidget()->close();
        }
        // QTRY_COMPARE allows for a close that takes effect later; three readers stay: the two
        // John columns and Ruth 1:1 kjv.
        QTRY_COMPARE(readers(*main).size(), 3);
        QVERIFY(marked(left));
        // Moving the John group to chapter 3 must not move the Ruth reader, which belongs to
        // another group.
        pick(child<QComboBox>(original, "ComboBoxChapter"), 2); // another group: stays
        QCOMPARE(left->windowTitle(), QStringLiteral("Passage: Ruth 1:1 kjv"));
    }

    void keepInStepJoinsTheGroupAndLeavesIt()
    {
        auto main = startMain();
        TFormBook* first = main->OpenReaderAt({QStringLiteral("kjv"), 8, 1, 5});
        TFormBook* second = main->OpenReaderAt({QStringLiteral("ABC"), 43, 3, 16});
        // Keep in Step on a reader that stands alone marks it, and the other reader stays where it
        // was.
        child<QAction>(first, "KeepInStep")->trigger(); // alone, waiting for others
        QVERIFY(marked(first));
        QCOMPARE(second->windowTitle(), QStringLiteral("Passage: John 3:16 ABC"));

        // Joining takes the second reader to the group's passage, Ruth 1:5, keeping its own
        // version, ABC.
        child<QAction>(second, "KeepInStep")->trigger(); // goes where the group is
        QVERIFY(marked(second));
        QCOMPARE(second->windowTitle(), QStringLiteral("Passage: Ruth 1:5 ABC"));
        // Index 9 is verse 10, and the first reader follows to Ruth 1:10.
        pick(child<QComboBox>(second, "ComboBoxVerse"), 9);
        QCOMPARE(first->windowTitle(), QStringLiteral("Passage: Ruth 1:10 kjv"));

        // Triggering the action again unchecks it and takes the reader out of the group.
        child<QAction>(first, "KeepInStep")->trigger();
        QVERIFY(!marked(first));
        pick(child<QComboBox>(second, "ComboBoxVerse"), 2);
        // After leaving, the first reader stays at verse 10 while the second moves to verse 3.
        QCOMPARE(first->windowTitle(), QStringLiteral("Passage: Ruth 1:10 kjv"));
    }

    void linkedReadersComeBackLinked_data()
    {
        QTest::addColumn<bool>("closedBeforeTheyCameBack");
        QTest::newRow("at the next start") << false;
        QTest::newRow("after a run closed before they came back") << true;
    }
    void linkedReadersComeBackLinked()
    {
        QFETCH(bool, closedBeforeTheyCameBack);
        {
            auto main = startMain();
            main->OpenReaderAt({QStringLiteral("kjv"), 43, 3, 16});
            child<QAction>(main.get(), "CompareVersions1")->trigger();
            // This reader is not in the group and must come back unmarked.
            main->OpenReaderAt({QStringLiteral("kjv"), 8, 2, 3}); // not linked
            QVERIFY(main->close());
        }
        if (closedBeforeTheyCameBack)
            QVERIFY(startMain()->close());
        auto main = startMain();
        // The start-up timer's tick is where the saved readers come back.
        tick(child<QTimer>(main.get(), "TimerStartup"));
        const QList<TFormBook*> restored = readers(*main);
        // All three readers return, the unlinked Ruth reader among them.
        QCOMPARE(restored.size(), 3);
        QList<TFormBook*> linked;
        for (TFormBook* reader : restored) {
            if (marked(reader))
                linked << reader;
        }
        QCOMPARE(captions(linked).size(), 2);
        QVERIFY(captions(linked).contains(QStringLiteral("Passage: John 3:16 ABC")));
        QVERIFY(captions(linked).contains(QStringLiteral("Passage: John 3:16 kjv")));
        // Index 6 is verse 7: the second linked reader must follow the first, so the restored link
        // really works.
        pick(child<QComboBox>(linked.at(0), "ComboBoxVerse"), 6);
        QCOMPARE(linked.at(1)->passage().verse, 7);
        // Restoring the links shows no error.
        QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error), QStringList());
    }
};

VELLAMOR_TEST_MAIN(tst_StepWiring)
#include "tst_stepwiring.moc"
