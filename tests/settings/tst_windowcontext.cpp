/*
 * Checks how WindowContext handles errors raised while a command runs. A DataError thrown inside
 * runGuarded reaches the prompt only after runGuarded has returned, and the event loop keeps
 * running while that prompt is open. Any other exception type propagates to the caller.
 * showDocument raises a DataError that names the viewer and the file URL when the viewer cannot be
 * started. Each test builds its context over a temporary FixtureDirectory, and cleanup checks that
 * no top-level window is left.
 */
#include "dataerror.h"
#include "fixturedirectory.h"
#include "testmain.h"
#include "windowcontext.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

// An error box that stays open, as a person leaves it, until the timer under test
// has ticked a few more times or a second has passed.
class WaitingPrompt : public ScriptedPrompt {
public:
    // Keeps a reference to the caller's tick counter, so the counter must outlive the prompt; in
    // the test it is declared before the prompt for that reason.
    explicit WaitingPrompt(const int& ticks)
        : m_ticks(ticks)
    {}

    void error(QWidget* parent, const QString& text) override
    {
        // Recording first lets the test's QTRY_COMPARE on messages see the error while this call
        // is still waiting.
        ScriptedPrompt::error(parent, text);
        // qWaitFor spins the event loop, so the timer under test can keep firing during the wait.
        const int seen = m_ticks;
        (void)QTest::qWaitFor([&] { return m_ticks >= seen + 3; }, 1000); // the count below tells
        // For example, if the box opened at tick 1 and the timer fired three more times, m_ticks
        // is 4 and this stores 3; if the loop stood still, the wait ends after 1000 ms and this
        // stores 0.
        ticksWhileOpen = m_ticks - seen;
    }

    // -1 means error() has not returned yet; the test waits for it to become 0 or more.
    int ticksWhileOpen = -1;

private:
    const int& m_ticks;
};

} // namespace

class TestWindowContext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function, so a window left by any test fails that test.
    void cleanup() { verifyNoWindowLeft(); }
    void errorIsShownAfterTheCommandReturned();
    void timerGoesOnWhileTheErrorIsShown();
    void otherErrorsAreNotSwallowed();
    void viewerThatCannotStartIsReported();
};

void TestWindowContext::errorIsShownAfterTheCommandReturned()
{
    scriptedPrompt().clear();
    FixtureDirectory dir;
    WindowContext context(dir.programDirectory(), scriptedPrompt());
    context.runGuarded(nullptr, [] { throw DataError(QStringLiteral("Table does not exist. File: kjvbible.db")); });
    QVERIFY(scriptedPrompt().shown().isEmpty()); // not yet: the command has only just returned
    // QTRY_COMPARE processes events while it polls, which lets the deferred message be shown
    // within its timeout.
    QTRY_COMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
                 QStringList{QStringLiteral("Table does not exist. File: kjvbible.db")});
}

void TestWindowContext::timerGoesOnWhileTheErrorIsShown()
{
    // Declared before the prompt because WaitingPrompt holds a reference to it.
    int ticks = 0;
    WaitingPrompt prompt(ticks);
    FixtureDirectory dir;
    WindowContext context(dir.programDirectory(), prompt);
    QWidget window;
    QTimer timer;
    timer.setInterval(1);
    // Every tick goes through runGuarded, and only the first throws, so exactly one error is
    // expected; later ticks only count.
    connect(&timer, &QTimer::timeout, &window, [&] {
        context.runGuarded(&window, [&ticks] {
            if (++ticks == 1)
                throw DataError(QStringLiteral("'x' is not a valid integer value"));
        });
    });
    timer.start();
    QTRY_COMPARE(prompt.messages(ScriptedPrompt::Kind::Error).size(), 1);
    // Waits until error() has returned and stored its count.
    QTRY_VERIFY(prompt.ticksWhileOpen >= 0);
    QVERIFY2(prompt.ticksWhileOpen >= 3, "the timer stood still while the box was open");
}

void TestWindowContext::otherErrorsAreNotSwallowed()
{
    FixtureDirectory dir;
    WindowContext context(dir.programDirectory(), scriptedPrompt());
    // std::logic_error is not a DataError, so runGuarded has to let it through rather than showing
    // it.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             context.runGuarded(nullptr, [] { throw std::logic_error("a programming fault"); }));
}

void TestWindowContext::viewerThatCannotStartIsReported()
{
    FixtureDirectory dir;
    // The help file exists, so the only thing that can fail is starting the viewer.
    dir.writeFile(QStringLiteral("help/index.htm"));
    WindowContext context(dir.programDirectory(), scriptedPrompt());
    context.settings().viewer = dir.filePath(QStringLiteral("no-such-viewer"));
    try {
        // The name is given with a backslash, but the expected message uses the forward-slash
        // path, so the test requires the separator to be converted.
        context.showDocument(QStringLiteral("help\\index.htm"));
        QFAIL("no error raised");
    } catch (const DataError& error) {
        QCOMPARE(error.message(), QStringLiteral("The viewer program \"%1\" could not be started to show file://%2.")
                                      .arg(context.settings().viewer, dir.filePath(QStringLiteral("help/index.htm"))));
    }
}

VELLAMOR_TEST_MAIN(TestWindowContext)
#include "tst_windowcontext.moc"
