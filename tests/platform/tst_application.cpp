/*
 * Checks what happens to exceptions that escape Qt event handlers, using the scripted prompt,
 * which records the messages that would have been shown. An exception thrown from a timer slot or
 * a click handler must be reported once as an error while the event loop keeps running. Also
 * checks that visibleText keeps a message with a NUL whole and that MDI child windows share their
 * icon data.
 */
#include "dataerror.h"
#include "qtprompt.h"
#include "testmain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

class TestApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Cleared so messages left by an earlier test are not counted.
    void init() { scriptedPrompt().clear(); }
    void cleanup() { verifyNoWindowLeft(); }
    void uncaughtErrorInTimerIsShownAndLoopGoesOn();
    void uncaughtErrorInHandlerStopsOnlyThatAction();
    void messageWithANulIsShownWhole();
    void childWindowsShareTheirIcons();
};

void TestApplication::uncaughtErrorInTimerIsShownAndLoopGoesOn()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&ticks] {
        // Only the first tick throws; the later ticks show the loop kept running.
        if (++ticks == 1)
            throw DataError(QStringLiteral("Table does not exist. File: kjvbible.db"));
    });
    timer.start();
    // Waits for two more ticks after the throwing one.
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
             QStringList{QStringLiteral("Table does not exist. File: kjvbible.db")});
}

void TestApplication::uncaughtErrorInHandlerStopsOnlyThatAction()
{
    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&clicks] {
        if (++clicks == 1)
            throw std::runtime_error("'x' is not a valid integer value");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    // Shown once the event is done, never while it is being delivered.
    QVERIFY(scriptedPrompt().shown().isEmpty());
    QTRY_COMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
                 QStringList{QStringLiteral("'x' is not a valid integer value")});
    // The program goes on: the next click is handled as usual.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    // Still one message, so the earlier error is not reported again.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1);
}

void TestApplication::messageWithANulIsShownWhole()
{
    const QString message = QStringLiteral("'x") + QChar(0) + QStringLiteral("y' is not a valid integer value");
    // The NUL becomes U+2400, the visible symbol for null, so the text after it is not cut off.
    QCOMPARE(visibleText(message), QStringLiteral("'x\u2400y' is not a valid integer value"));
}

// Each child window asks the style for its title-bar and menu icons; the
// application's style makes each icon once.
void TestApplication::childWindowsShareTheirIcons()
{
    QMdiArea area;
    const QMdiSubWindow* first = area.addSubWindow(new QWidget);
    const QMdiSubWindow* second = area.addSubWindow(new QWidget);
    const QList<QAction*> firstItems = first->systemMenu()->actions();
    const QList<QAction*> secondItems = second->systemMenu()->actions();
    QCOMPARE(firstItems.size(), secondItems.size());
    int icons = 0;
    for (qsizetype i = 0; i < firstItems.size(); ++i) {
        if (firstItems.at(i)->icon().isNull())
            continue;
        ++icons;
        // Equal cache keys mean the two windows hold the same icon data, not just icons that look
        // alike.
        QCOMPARE(firstItems.at(i)->icon().cacheKey(), secondItems.at(i)->icon().cacheKey());
    }
    // Without at least one icon the loop would have compared nothing.
    QVERIFY(icons > 0);
}

VELLAMOR_TEST_MAIN(TestApplication)
#include "tst_application.moc"
