/*
 * Drives the passage toolbar through its widgets the way a user would: typing into the box and
 * pressing Return, pressing Ctrl+L, and picking from the back button's menu. Each test gets a
 * fresh main window holding the bar over a small two-book catalog, and checks what the bar emits,
 * through QSignalSpy, and what its error label shows. The child widgets are found by object name,
 * so those names are part of what the tests rely on.
 */
#include "passagebar.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

// The passage toolbar in a window of its own, over a Bible of two books.
class tst_PassageBar : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> m_window;
    PassageBar* m_bar = nullptr;

    QLineEdit* box() const { return m_bar->findChild<QLineEdit*>(QStringLiteral("PassageBox")); }
    // Assumes the label exists; a missing "PassageError" label would crash here rather than fail a
    // check.
    QString error() const { return m_bar->findChild<QLabel*>(QStringLiteral("PassageError"))->text(); }
    // The text is set in one go, so the only key event the box gets is Return with the given
    // modifiers.
    void type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        box()->setText(text);
        QTest::keyClick(box(), Qt::Key_Return, modifiers);
    }

private Q_SLOTS:
    void init()
    {
        // Two names for Genesis and two for John, one of them Spanish, so the lower-case "juan"
        // typed below resolves to book 43.
        const BookCatalog books({{QStringLiteral("Genesis"), 1, true},
                                 {QStringLiteral("Gen"), 1, false},
                                 {QStringLiteral("John"), 43, true},
                                 {QStringLiteral("Juan"), 43, true}},
                                {{1, 50}, {43, 21}}, {{{1, 1}, 31}, {{43, 3}, 36}});
        m_window = std::make_unique<QMainWindow>();
        m_bar = new PassageBar(books, {QStringLiteral("kjv"), QStringLiteral("web")}, m_window.get());
        m_window->addToolBar(m_bar);
        // The focus action is added to the window as well, so its shortcut can still fire while
        // the bar is hidden, as the Ctrl+L test needs.
        m_window->addAction(m_bar->focusAction());
        m_window->show();
        // Key clicks and focus checks need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Deleting the window also deletes the bar it parents, before verifyNoWindowLeft checks
        // that nothing is left open.
        m_window.reset();
        verifyNoWindowLeft();
    }

    void enterGoesShiftEnterOpensNew_data()
    {
        // Modifiers are kept as an int and turned back into Qt::KeyboardModifiers when typed.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("newReader");
        QTest::newRow("Enter: the active reader") << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Enter: a new reader") << int(Qt::ShiftModifier) << true;
    }
    void enterGoesShiftEnterOpensNew()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, newReader);
        m_bar->setVersion(QStringLiteral("web"));
        QSignalSpy chosen(m_bar, &PassageBar::passageChosen);
        // The version comes from setVersion, not from the text, so the expected passage is web 43
        // 3 16; the signal's second argument says whether a new reader is wanted.
        type(QStringLiteral("juan 3:16"), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).value<VerseRef>(), (VerseRef{QStringLiteral("web"), 43, 3, 16}));
        QCOMPARE(chosen.at(0).at(1).toBool(), newReader);
        QCOMPARE(error(), QString());
    }

    void anErrorIsShownAndGoesWhenTypingOn()
    {
        QSignalSpy chosen(m_bar, &PassageBar::passageChosen);
        type(QStringLiteral("Hezekiah 1"));
        QCOMPARE(error(), QStringLiteral("No book is called \"Hezekiah\"."));
        QCOMPARE(chosen.size(), 0);
        // Any edit of the box, even one Backspace, clears the error.
        QTest::keyClick(box(), Qt::Key_Backspace);
        QCOMPARE(error(), QString());
    }

    void ctrlLShowsTheBarAndFocusesTheBox()
    {
        m_bar->hide();
        box()->setText(QStringLiteral("John 3"));
        m_window->activateWindow();
        // The key goes to the window, not to the hidden bar.
        QTest::keyClick(m_window.get(), Qt::Key_L, Qt::ControlModifier);
        // Waits, as the bar may show and take focus only once events have been processed.
        QTRY_VERIFY(m_bar->isVisible());
        QTRY_VERIFY(box()->hasFocus());
        // The text already in the box comes back selected whole, so typing replaces it.
        QCOMPARE(box()->selectedText(), QStringLiteral("John 3"));
    }

    void historyListsStepAway()
    {
        auto* back = m_bar->findChild<QToolButton*>(QStringLiteral("PassageBack"));
        auto* forward = m_bar->findChild<QToolButton*>(QStringLiteral("PassageForward"));
        QVERIFY(!back->isEnabled());
        // Two entries to go back to and none forward, so only the back button turns on.
        m_bar->setHistory({QStringLiteral("John 3:16 KJV"), QStringLiteral("Genesis 1:1 KJV")}, {});
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        QSignalSpy steps(m_bar, &PassageBar::backRequested);
        // The menu's second entry asks for two steps back; a plain click on the button asks for
        // one.
        back->menu()->actions().at(1)->trigger();
        back->click();
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps.at(0).at(0).toInt(), 2);
        QCOMPARE(steps.at(1).at(0).toInt(), 1);
    }
};

VELLAMOR_TEST_MAIN(tst_PassageBar)
#include "tst_passagebar.moc"
