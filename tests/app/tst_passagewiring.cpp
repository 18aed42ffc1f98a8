/*
 * Drives the main window by hand over a Bible fixture and checks its passage bar through child
 * widgets found by object name. go() types into PassageBox and presses Return, with Shift to open
 * a new reader. captions() reads the reader titles in creation order. Each test starts with an
 * empty prompt script, cleared user settings and a fresh fixture, and must leave no window behind.
 */
#include "biblefixture.h"
#include "handdrivenmain.h"
#include "passagebar.h"
#include "testmain.h"
#include "tformbook.h"
#include "tformmain.h"
#include "widgetdriver.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

// The passage bar in the main window: it moves the active reader, opens new
// ones, walks the active reader's history and keeps whether it is shown.
class tst_PassageWiring : public QObject {
    Q_OBJECT

    std::unique_ptr<BibleFixture> m_dir;

    std::unique_ptr<TFormMain> startMain() { return startHandDrivenMain(m_dir->programDirectory(), scriptedPrompt()); }
    static QStringList captions(const TFormMain& main)
    {
        QStringList result;
        for (QMdiSubWindow* window : child<QMdiArea>(&main, "MDIArea")->subWindowList(QMdiArea::CreationOrder))
            result << window->widget()->windowTitle();
        return result;
    }
    static void go(const TFormMain& main, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto* box = child<QLineEdit>(&main, "PassageBox");
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return, modifiers);
    }

private Q_SLOTS:
    void init()
    {
        // User settings are cleared so that a bar hidden by one test does not start hidden in the
        // next.
        scriptedPrompt().clear();
        clearUserSettings();
        m_dir = std::make_unique<BibleFixture>();
    }
    void cleanup()
    {
        // The fixture is released before checking that every window has closed.
        m_dir.reset();
        verifyNoWindowLeft();
    }

    void enterMovesTheActiveReaderShiftEnterOpensOne()
    {
        auto main = startMain();
        go(*main, QStringLiteral("Ruth 2:3")); // no reader yet: one opens
        QCOMPARE(captions(*main), QStringList{QStringLiteral("Passage: Ruth 2:3 kjv")});
        go(*main, QStringLiteral("john 3:16"));
        QCOMPARE(captions(*main), QStringList{QStringLiteral("Passage: John 3:16 kjv")});
        go(*main, QStringLiteral("Psalms 119:5"), Qt::ShiftModifier);
        QCOMPARE(captions(*main),
                 (QStringList{QStringLiteral("Passage: John 3:16 kjv"), QStringLiteral("Passage: Psalms 119:5 kjv")}));
        // Ruth has 4 chapters, so "Ruth 9" is refused: the active reader keeps its passage and the
        // error label gives the count.
        go(*main, QStringLiteral("Ruth 9")); // out of range: nothing moves
        QCOMPARE(captions(*main).last(), QStringLiteral("Passage: Psalms 119:5 kjv"));
        QCOMPARE(child<QLabel>(main.get(), "PassageError")->text(), QStringLiteral("Ruth has 4 chapters."));
    }

    void backAndForwardFollowTheActiveReader()
    {
        auto main = startMain();
        go(*main, QStringLiteral("Ruth 1"));
        go(*main, QStringLiteral("Ruth 2"));
        go(*main, QStringLiteral("John 3"));
        auto* back = child<QToolButton>(main.get(), "PassageBack");
        auto* forward = child<QToolButton>(main.get(), "PassageForward");
        // Three moves leave two earlier passages, the nearest listed first. The last action
        // therefore goes back to the oldest, Ruth 1:1, which leaves nothing further back.
        QCOMPARE(back->menu()->actions().size(), 2);
        QCOMPARE(back->menu()->actions().first()->text(), QStringLiteral("Ruth 2:1 (KJV)"));
        back->menu()->actions().last()->trigger();
        QCOMPARE(captions(*main).last(), QStringLiteral("Passage: Ruth 1:1 kjv"));
        QVERIFY(!back->isEnabled());
        QCOMPARE(forward->menu()->actions().size(), 2);
        forward->click();
        QCOMPARE(captions(*main).last(), QStringLiteral("Passage: Ruth 2:1 kjv"));

        go(*main, QStringLiteral("Genesis 50"), Qt::ShiftModifier); // a new reader has no history yet
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());
    }

    void aHiddenBarStaysHiddenAtTheNextStart()
    {
        {
            auto main = startMain();
            QVERIFY(child<PassageBar>(main.get(), "PassageBar")->isVisible());
            child<PassageBar>(main.get(), "PassageBar")->hide();
            main->close();
        }
        auto main = startMain();
        QVERIFY(child<PassageBar>(main.get(), "PassageBar")->isHidden());
    }
};

VELLAMOR_TEST_MAIN(tst_PassageWiring)
#include "tst_passagewiring.moc"
