/*
 * Drives the program's main window the way a user would, through menus, the speed bar, keys, mouse
 * clicks and timer ticks, and checks how each command is routed to the active MDI child window.
 * For every test, init builds a new fixture directory and a hand-driven main window, and cleanup
 * tears both down and checks that no window is left over. Readers are opened directly through
 * OpenReaderAt, while search and dictionary windows are opened through their menu actions. The
 * assertions read back the clipboard, window titles, the subwindow list and the dialogs recorded
 * by the scripted prompt. Each data-driven case pairs a _data slot, which lists the rows, with a
 * slot that fetches them.
 */
#include "biblefixture.h"
#include "fakeviewer.h"
#include "handdrivenmain.h"
#include "richtextview.h"
#include "searchresultsmodel.h"
#include "speedbutton.h"
#include "testmain.h"
#include "tformbook.h"
#include "tformebd.h"
#include "tformmain.h"
#include "tformsearch.h"
#include "widgetdriver.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

#include <memory>

// QtTest runs every private slot as a test function and calls init before each one and cleanup
// after it, so no test sees another test's windows, files or settings.
class TestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menusAndSpeedBar();
    void routingByActiveChild_data();
    void routingByActiveChild();
    void openNewWindow_data();
    void openNewWindow();
    void tiling();
    void windowMenuListsAndActivates();
    void closingTheActiveChildActivatesThePreviousOne();
    void openBookTimerWaitsForARequest();
    void printChapterEnabledByChildren();
    void copyShortcutWorksAnywhereInTheReader();
    void altKeysPressTheReadersButtons_data();
    void altKeysPressTheReadersButtons();
    void everyReaderFollowsTheVerseAtItsTop();
    void childWindowKeys();
    void newReadersLieInsideTheArea();
    void findOpensSearchWindowsThatOpenResults();
    void readersDictionariesGoWithTheReader();
    void referenceDocuments_data();
    void referenceDocuments();

private:
    TFormBook* openReader(const VerseRef& passage);
    void openOtherChild(const QString& command);
    // Helpers look children up in the main window. Commands are named by their action object
    // names, such as "Copy1" or "Find1", and trigger fires the action directly, with no key or
    // menu involved.
    QMdiArea* area() const { return child<QMdiArea>(m_main.get(), "MDIArea"); }
    int childCount() const { return int(area()->subWindowList().size()); }
    void trigger(const char* command) { child<QAction>(m_main.get(), command)->trigger(); }

    // Owned here so that cleanup can destroy the main window before the directory it was started
    // on.
    std::unique_ptr<BibleFixture> m_dir;
    std::unique_ptr<TFormMain> m_main;
};

void TestCommands::init()
{
    // The prompt's record is cleared first so that dialogs counted later come only from this test.
    scriptedPrompt().clear();
    clearUserSettings();
    m_dir = std::make_unique<BibleFixture>();
    // Started last, because it needs the fixture's program directory.
    m_main = startHandDrivenMain(m_dir->programDirectory(), scriptedPrompt());
}

void TestCommands::cleanup()
{
    // The window is reset before the directory it was started on, and verifyNoWindowLeft runs only
    // after both are gone, so any window still alive at that point outlived its owner.
    m_main.reset();
    m_dir.reset();
    verifyNoWindowLeft();
}

// The returned reader sits inside a QMdiSubWindow, which the tests reach through parentWidget to
// close, activate or measure it.
TFormBook* TestCommands::openReader(const VerseRef& passage)
{
    return m_main->OpenReaderAt(passage);
}

// A search or dictionary window, opened by its command as the active child.
void TestCommands::openOtherChild(const QString& command)
{
    child<QAction>(m_main.get(), qPrintable(command))->trigger();
}

void TestCommands::menusAndSpeedBar()
{
    const QStringList menus{QStringLiteral("&File"),      QStringLiteral("&Edit"),      QStringLiteral("&Tools"),
                            QStringLiteral("&Bookmarks"), QStringLiteral("&Reference"), QStringLiteral("&Window"),
                            QStringLiteral("&Help")};
    QStringList titles;
    for (QAction* menu : m_main->menuBar()->actions())
        titles << menu->text();
    // The comparison depends on order, so it fixes both the menu captions and their left-to-right
    // order.
    QCOMPARE(titles, menus);
    QCOMPARE(m_main->findChild<QAction*>(QStringLiteral("Horizonal1"))->text(), QStringLiteral("&Horizonal"));
    QCOMPARE(m_main->findChild<QAction*>(QStringLiteral("Open1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Vellamor"));

    QStringList captions;
    // Each speed button must have the fixed size 60x22. Joining object name and text as
    // "name=caption" checks both, in the order the buttons are found, with one comparison.
    for (const SpeedButton* button : child<QToolBar>(m_main.get(), "SpeedBar1")->findChildren<SpeedButton*>()) {
        QCOMPARE(button->size(), QSize(60, 22));
        captions << button->objectName() + QLatin1Char('=') + button->text();
    }
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Open=New"), QStringLiteral("Search=Search"), QStringLiteral("Copybtn=Copy"),
                          QStringLiteral("Printbtn=Print"), QStringLiteral("Options=Options")}));
    QVERIFY(child<QToolBar>(m_main.get(), "SpeedBar1")->isMovable());
}

void TestCommands::routingByActiveChild_data()
{
    // The command that opens the active child: empty for a reader, "none" for no child at all.
    QTest::addColumn<QString>("activeCommand");
    // Whether the reader-only commands (Copy, Save As, Print, Select All) act on the active child
    // in this row.
    QTest::addColumn<bool>("readerCommands");

    QTest::newRow("reader") << QString() << true;
    QTest::newRow("search window") << QStringLiteral("Find1") << false;
    QTest::newRow("dictionary window") << QStringLiteral("EastonsBibleDictionary1") << false;
    QTest::newRow("no child window") << QStringLiteral("none") << false;
}

void TestCommands::routingByActiveChild()
{
    QFETCH(QString, activeCommand);
    QFETCH(bool, readerCommands);

    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 16});
    child<RichTextView>(reader, "RxRichEdit1")->select(verseLineEnd(reader, 15), 5);
    if (activeCommand == QLatin1String("none"))
        reader->parentWidget()->close();
    else if (!activeCommand.isEmpty())
        openOtherChild(activeCommand);
    // Expected count: "none" gives 0, the reader alone gives 1, and a reader plus a search or
    // dictionary window gives 2. Polled because a closed subwindow may leave the list only after
    // events have run.
    QTRY_COMPARE(childCount(), activeCommand == QLatin1String("none") ? 0 : activeCommand.isEmpty() ? 1 : 2);

    // Cleared so that an empty clipboard afterwards proves Copy did nothing.
    QGuiApplication::clipboard()->clear();
    trigger("Copy1");
    QCOMPARE(QGuiApplication::clipboard()->text(), readerCommands ? QStringLiteral("16   ") : QString());
    if (!readerCommands && childCount() > 0) {
        // Nor do their keys, where the focus is in a text field of the window.
        auto* field = child<QLineEdit>(area()->currentSubWindow()->widget(), "Edit1");
        field->setText(QStringLiteral("lamb"));
        field->setFocus();
        // The main window must be active for its Ctrl+A and Ctrl+C shortcuts to be matched at all.
        // The field then having no selection and the clipboard staying empty show that neither key
        // acted on the field.
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    scriptedPrompt().clear();
    trigger("SaveAs1");
    trigger("Print1");
    m_main->findChild<SpeedButton*>(QStringLiteral("Printbtn"))->click();
    // With a reader active, Save As, Print and the Print button each show one dialog, 3 in all.
    // With any other child, or none, no dialog is shown.
    const int dialogs = readerCommands ? 3 : 0;
    QCOMPARE(scriptedPrompt().shown().size(), dialogs);

    if (readerCommands) {
        trigger("SelectAll1");
        // Select All must cover the whole text, so the selection length equals the text length.
        QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->selectionLength(),
                 child<RichTextView>(reader, "RxRichEdit1")->textLength());
    }

    const int before = childCount();
    trigger("Close1");
    // Close1 closes the active child. With no child the count stays at 0 rather than going below
    // it, hence std::max.
    QTRY_COMPARE(childCount(), std::max(0, before - 1));
}

void TestCommands::openNewWindow_data()
{
    QTest::addColumn<QString>("active");
    // The caption of the reader that Open1 makes active. A reader opens its own passage, while a
    // search window or no child falls back to book 1, chapter 1, verse 1 in the version used last,
    // here ABC.
    QTest::addColumn<QString>("caption");

    QTest::newRow("reader active: its passage") << QStringLiteral("reader") << QStringLiteral("Passage: John 3:16 ABC");
    QTest::newRow("search active: 1:1:1 in the last version")
        << QStringLiteral("Find1") << QStringLiteral("Passage: Genesis 1:1 ABC");
    QTest::newRow("no child: 1:1:1 in the last version")
        << QStringLiteral("none") << QStringLiteral("Passage: Genesis 1:1 ABC");
}

void TestCommands::openNewWindow()
{
    QFETCH(QString, active);
    QFETCH(QString, caption);

    TFormBook* reader = openReader({QStringLiteral("ABC"), 43, 3, 16});
    if (active == QLatin1String("none"))
        reader->parentWidget()->close();
    else if (active != QLatin1String("reader"))
        openOtherChild(active);
    // Expected count: "none" gives 0, "reader" gives 1, and a reader plus the opened search window
    // gives 2.
    QTRY_COMPARE(childCount(), active == QLatin1String("none") ? 0 : active == QLatin1String("reader") ? 1 : 2);

    trigger("Open1");
    QCOMPARE(area()->currentSubWindow()->widget()->windowTitle(), caption);
}

void TestCommands::tiling()
{
    openReader({QStringLiteral("kjv"), 43, 3, 16});
    openReader({QStringLiteral("kjv"), 1, 1, 1});
    const QRect room = area()->viewport()->rect();
    // Taken in creation order once, so index 0 is the John reader in both layouts.
    const QList<QMdiSubWindow*> windows = area()->subWindowList(QMdiArea::CreationOrder);

    // Side by side: both windows use the full viewport height from the same top, their widths add
    // up to the viewport width, and they do not overlap.
    trigger("Vertical1");
    QCOMPARE(windows.at(0)->geometry().height(), room.height());
    QCOMPARE(windows.at(0)->geometry().top(), windows.at(1)->geometry().top());
    QCOMPARE(windows.at(0)->width() + windows.at(1)->width(), room.width());
    QVERIFY(!windows.at(0)->geometry().intersects(windows.at(1)->geometry()));

    // Stacked: both windows use the full width from the same left edge, and their heights add up
    // to the viewport height.
    trigger("Horizonal1");
    QCOMPARE(windows.at(0)->geometry().width(), room.width());
    QCOMPARE(windows.at(0)->geometry().left(), windows.at(1)->geometry().left());
    QCOMPARE(windows.at(0)->height() + windows.at(1)->height(), room.height());
    QVERIFY(!windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
}

void TestCommands::windowMenuListsAndActivates()
{
    openReader({QStringLiteral("kjv"), 43, 3, 16});
    openReader({QStringLiteral("kjv"), 1, 1, 1});
    auto* menu = child<QMenu>(m_main.get(), "Window1");
    // Emitted by hand to run the menu's rebuild without showing the menu.
    Q_EMIT menu->aboutToShow();
    const qsizetype actionCount = menu->findChildren<QAction*>().size();
    Q_EMIT menu->aboutToShow(); // rebuilt, not appended to, and the old entries freed
    QCOMPARE(menu->findChildren<QAction*>().size(), actionCount);
    QStringList entries;
    QAction* johnEntry = nullptr;
    for (QAction* action : child<QMenu>(m_main.get(), "Window1")->actions()) {
        // Only window entries count here. They start with an accelerator number and carry a reader
        // caption, numbered in the order the readers were opened.
        if (action->text().startsWith(QLatin1Char('&')) && action->text().contains(QStringLiteral("Passage"))) {
            entries << action->text();
            if (action->text().contains(QStringLiteral("John")))
                johnEntry = action;
        }
    }
    QCOMPARE(entries,
             (QStringList{QStringLiteral("&1 Passage: John 3:16 kjv"), QStringLiteral("&2 Passage: Genesis 1:1 kjv")}));
    // Triggering an entry must make its reader the current subwindow.
    johnEntry->trigger();
    QCOMPARE(area()->currentSubWindow()->widget()->windowTitle(), QStringLiteral("Passage: John 3:16 kjv"));
}

void TestCommands::closingTheActiveChildActivatesThePreviousOne()
{
    TFormBook* ruth = openReader({QStringLiteral("kjv"), 8, 1, 1});
    openReader({QStringLiteral("kjv"), 43, 3, 16});
    openReader({QStringLiteral("kjv"), 1, 1, 1});
    // Ruth was created first but is activated again here, so the expected order tells activation
    // order apart from creation order.
    area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(ruth->parentWidget()));
    openReader({QStringLiteral("kjv"), 19, 119, 1});
    // Activated last: Psalms, Ruth, Genesis, John.
    const QStringList expected{QStringLiteral("Passage: Ruth 1:1 kjv"), QStringLiteral("Passage: Genesis 1:1 kjv"),
                               QStringLiteral("Passage: John 3:16 kjv")};
    // Each Close1 closes the active child, and the one activated just before it must become
    // active.
    for (const QString& caption : expected) {
        trigger("Close1");
        QTRY_COMPARE(area()->activeSubWindow()->widget()->windowTitle(), caption);
    }
}

void TestCommands::openBookTimerWaitsForARequest()
{
    // A tick with no pending request must open nothing.
    tick(child<QTimer>(m_main.get(), "TimerOpenBook"));
    QCOMPARE(childCount(), 0);
    QCOMPARE(child<QTimer>(m_main.get(), "TimerOpenBook")->interval(), 200);
}

void TestCommands::printChapterEnabledByChildren()
{
    // Print chapter is enabled with no child open at all, disabled while a search window is
    // active, and enabled again once a reader is active.
    QVERIFY(child<QAction>(m_main.get(), "Print1")->isEnabled());
    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 16});
    openOtherChild(QStringLiteral("Find1"));
    QVERIFY(!child<QAction>(m_main.get(), "Print1")->isEnabled());
    area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(reader->parentWidget()));
    QVERIFY(child<QAction>(m_main.get(), "Print1")->isEnabled());
}

void TestCommands::copyShortcutWorksAnywhereInTheReader()
{
    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 16});
    m_main->activateWindow();
    child<RichTextView>(reader, "RxRichEdit1")->select(verseLineEnd(reader, 15), 2);
    // Ctrl+C must copy the reader's two-character selection, "16", whether the focus is in the
    // text view or in the book list.
    for (QWidget* focus : {static_cast<QWidget*>(child<RichTextView>(reader, "RxRichEdit1")),
                           static_cast<QWidget*>(child<QComboBox>(reader, "ComboBoxBook"))}) {
        focus->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16"));
    }
}

void TestCommands::altKeysPressTheReadersButtons_data()
{
    QTest::addColumn<bool>("maximised");
    // Object name of the control in the reader that gets the focus before the key is pressed.
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");

    // Alt+R, Alt+W and Alt+H are also the access keys of the main menus.
    const QString text = QStringLiteral("RxRichEdit1");
    // The reader starts at Ruth 2:1, so Alt+R goes to chapter 1 and Alt+N to chapter 3. The
    // expected captions come from the fixture's text.
    QTest::newRow("Alt+R: previous chapter")
        << false << text << int(Qt::Key_R) << QStringLiteral("Passage: Ruth 1:22 kjv");
    QTest::newRow("Alt+N: next chapter") << false << text << int(Qt::Key_N) << QStringLiteral("Passage: Ruth 3: kjv");
    QTest::newRow("Alt+R, reader maximised")
        << true << text << int(Qt::Key_R) << QStringLiteral("Passage: Ruth 1:22 kjv");
    // The lists would take the letter for their own search (N: Nehemiah).
    QTest::newRow("Alt+N in the book list")
        << false << QStringLiteral("ComboBoxBook") << int(Qt::Key_N) << QStringLiteral("Passage: Ruth 3: kjv");
    QTest::newRow("Alt+R in the verse list")
        << false << QStringLiteral("ComboBoxVerse") << int(Qt::Key_R) << QStringLiteral("Passage: Ruth 1:22 kjv");
    QTest::newRow("Alt+N in the version list")
        << false << QStringLiteral("ComboBoxVersion") << int(Qt::Key_N) << QStringLiteral("Passage: Ruth 3: kjv");
}

void TestCommands::altKeysPressTheReadersButtons()
{
    QFETCH(bool, maximised);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, caption);

    TFormBook* reader = openReader({QStringLiteral("kjv"), 8, 2, 1});
    if (maximised)
        reader->parentWidget()->showMaximized();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QWidget* control = child<QWidget>(reader, qPrintable(focus));
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key), Qt::AltModifier);
    // The caption is checked only after a tick of the reader's own timer.
    tick(child<QTimer>(reader, "Timer1"));
    QCOMPARE(reader->windowTitle(), caption);
    // A non-null active action would mean the Alt key opened a main menu.
    QVERIFY(!m_main->menuBar()->activeAction()); // no menu opened instead
}

// The reader in front follows its verse all the time; one behind it follows as
// soon as its view moves, and rests again when its caret does.
void TestCommands::everyReaderFollowsTheVerseAtItsTop()
{
    TFormBook* psalm = openReader({QStringLiteral("kjv"), 19, 119, 1});
    TFormBook* john = openReader({QStringLiteral("kjv"), 43, 3, 1});
    // After a second reader opens, the Psalms reader behind it stops its timer, while the front
    // reader's timer keeps running.
    QTRY_VERIFY(!child<QTimer>(psalm, "Timer1")->isActive());
    QVERIFY(child<QTimer>(john, "Timer1")->isActive());

    auto* view = child<RichTextView>(psalm, "RxRichEdit1");
    // Block number 3 + 16 is the block that holds verse 17 in this view.
    const QTextBlock verse17 = view->document()->findBlockByNumber(3 + 16);
    // Moving the scroll bar so that this block's top is at the top of the viewport moves the view
    // without moving the caret.
    view->verticalScrollBar()->setValue(int(view->document()->documentLayout()->blockBoundingRect(verse17).top()));
    QTRY_COMPARE(psalm->windowTitle(), QStringLiteral("Passage: Psalms 119:17 kjv"));
    QCOMPARE(psalm->passage().verse, 17); // what the saved window list keeps
    QTRY_VERIFY(!child<QTimer>(psalm, "Timer1")->isActive());
    // Scrolling the reader behind must not make it the active child.
    QCOMPARE(area()->activeSubWindow()->widget(), john);
}

void TestCommands::childWindowKeys()
{
    openReader({QStringLiteral("kjv"), 8, 1, 1});
    openReader({QStringLiteral("kjv"), 43, 3, 16});
    openReader({QStringLiteral("kjv"), 1, 1, 1});
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // Each key goes to whatever widget has the focus now, as a user's key press would.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };

    QMdiSubWindow* before = area()->activeSubWindow();
    // Ctrl+F6 and then Ctrl+Tab must each move activation to another child.
    press(Qt::Key_F6);
    QVERIFY(area()->activeSubWindow() != before);
    before = area()->activeSubWindow();
    press(Qt::Key_Tab);
    QVERIFY(area()->activeSubWindow() != before);

    QMdiSubWindow* closing = area()->activeSubWindow();
    // Ctrl+F4 closes the active child, leaving two of the three readers, and the closed one must
    // be gone from the list.
    press(Qt::Key_F4);
    QTRY_COMPARE(childCount(), 2);
    QVERIFY(!area()->subWindowList().contains(closing));
}

// The frame as small as it first opens: a reader opened from a search result or
// a hand-off does not reach past the area's edges, however many there are.
void TestCommands::newReadersLieInsideTheArea()
{
    // Polled because the new size may be applied only after events have run.
    m_main->resize(640, 374);
    QTRY_COMPARE(m_main->size(), QSize(640, 374));
    const QRect room = area()->viewport()->rect();
    // Four readers on the same passage, so any placement offset that grows with each new window
    // would soon push one past the viewport. The failure message prints the geometry that did not
    // fit.
    for (int reader = 0; reader < 4; ++reader) {
        const QMdiSubWindow* window =
            qobject_cast<QMdiSubWindow*>(openReader({QStringLiteral("kjv"), 43, 3, 16})->parentWidget());
        QVERIFY2(room.contains(window->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(window->x())
                                                                   .arg(window->y())
                                                                   .arg(window->width())
                                                                   .arg(window->height())));
    }
}

void TestCommands::findOpensSearchWindowsThatOpenResults()
{
    openReader({QStringLiteral("ABC"), 43, 3, 16});
    trigger("Find1");
    auto* search = qobject_cast<TFormSearch*>(area()->currentSubWindow()->widget());
    QVERIFY(search);
    // A search opened while an ABC reader is active starts on that version.
    QCOMPARE(child<QComboBox>(search, "ComboBoxVersion")->currentText(), QStringLiteral("ABC"));
    QVERIFY(!child<QAction>(m_main.get(), "Print1")->isEnabled());
    // The speed bar's Search button opens a second search window, for three children in all.
    m_main->findChild<SpeedButton*>(QStringLiteral("Search"))->click();
    QCOMPARE(childCount(), 3);

    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("loved"));
    child<QPushButton>(search, "BtnSearch")->click();
    auto* grid = child<QTableView>(search, "StringGridResults");
    // The first result row is made current, and the double-click lands at the centre of its cell.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    doubleClick(grid->viewport(), grid->visualRect(grid->currentIndex()).center());
    QCOMPARE(childCount(), 3); // not while the double-click is delivered
    // At once after it: the open-book timer is stopped here.
    QTRY_COMPARE(area()->currentSubWindow()->widget()->windowTitle(), QStringLiteral("Passage: John 3:16 ABC"));
    QStringList marked; // where the search's keyword stands
    for (const auto& selection :
         child<RichTextView>(area()->currentSubWindow()->widget(), "RxRichEdit1")->extraSelections())
        marked << selection.cursor.selectedText();
    QVERIFY(marked.contains(QStringLiteral("loved")));
    // Another tick after the reader has opened must not open a second copy, so the count stays at
    // four: one reader, two searches and the opened result.
    tick(child<QTimer>(m_main.get(), "TimerOpenBook")); // served once only
    QCOMPARE(childCount(), 4);
}

// A reader's dictionary windows look up its selection and close with it; the
// main window's own stays.
void TestCommands::readersDictionariesGoWithTheReader()
{
    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 16});
    // Selects "16", which the reader's dictionary button passes to the new window's Edit1 field.
    child<RichTextView>(reader, "RxRichEdit1")->select(verseLineEnd(reader, 15), 2);
    child<SpeedButton>(reader, "RxSpeedButtonEBD")->click();
    QCOMPARE(child<QLineEdit>(area()->currentSubWindow()->widget(), "Edit1")->text(), QStringLiteral("16"));
    reader->findChild<QAction*>(QStringLiteral("EastonsBibleDictionaryLookup1"))->trigger();
    openOtherChild(QStringLiteral("EastonsBibleDictionary1"));
    // The reader, its two dictionary windows (one from the button, one from the lookup action) and
    // the main window's own dictionary window.
    QCOMPARE(childCount(), 4);
    reader->parentWidget()->close();
    // Closing the reader also closes both of its dictionary windows, leaving only the main
    // window's one, checked by its type.
    QTRY_COMPARE(childCount(), 1);
    QVERIFY(qobject_cast<TFormebd*>(area()->subWindowList().constFirst()->widget()));
}

void TestCommands::referenceDocuments_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("installed");
    // Relative path that the viewer must be given. When this is empty, "missing" is the relative
    // path that the information message must name.
    QTest::addColumn<QString>("opened"); // empty when nothing may start
    QTest::addColumn<QString>("missing");

    const QStringList everything{QStringLiteral("KJVBIBLE.htm"), QStringLiteral("mhc/index.htm"),
                                 QStringLiteral("salvation/index.htm"), QStringLiteral("help/index.htm"),
                                 QStringLiteral("jfb/getjfb.htm")};
    QTest::newRow("translators' notes") << QStringLiteral("AbouttheKingJamesVersion1") << everything
                                        << QStringLiteral("KJVBIBLE.htm") << QString();
    QTest::newRow("concise commentary introduction") << QStringLiteral("MathewHenrysConciseCommentary1") << everything
                                                     << QStringLiteral("mhc/index.htm") << QString();
    QTest::newRow("eternal life") << QStringLiteral("HowtoHaveEternalLife1") << everything
                                  << QStringLiteral("salvation/index.htm") << QString();
    QTest::newRow("help") << QStringLiteral("HelpwiththisProgram1") << everything << QStringLiteral("help/index.htm")
                          << QString();
    QTest::newRow("help missing") << QStringLiteral("HelpwiththisProgram1") << QStringList{} << QString()
                                  << QStringLiteral("help/index.htm");
    // With no jfb00.htm installed, the commentary command falls back to getjfb.htm. Once jfb00.htm
    // exists, that file is opened instead.
    QTest::newRow("third commentary not installed") << QStringLiteral("JamiesonFaussetBrownCommentary1") << everything
                                                    << QStringLiteral("jfb/getjfb.htm") << QString();
    QTest::newRow("third commentary installed")
        << QStringLiteral("JamiesonFaussetBrownCommentary1")
        << (QStringList(everything) << QStringLiteral("jfb/jfb00.htm")) << QStringLiteral("jfb/jfb00.htm") << QString();
    // With nothing installed, the message names getjfb.htm, the fallback page, rather than
    // jfb00.htm.
    QTest::newRow("third commentary and its page missing")
        << QStringLiteral("JamiesonFaussetBrownCommentary1") << QStringList{} << QString()
        << QStringLiteral("jfb/getjfb.htm");
}

void TestCommands::referenceDocuments()
{
    QFETCH(QString, command);
    QFETCH(QStringList, installed);
    QFETCH(QString, opened);
    QFETCH(QString, missing);

    // Only the files listed for this row exist, so each command is checked with and without its
    // document.
    for (const QString& document : installed)
        m_dir->writeFile(document);
    FakeViewer viewer;
    // The viewer setting is pointed at the fake, whose received arguments the test can read back.
    m_main->context().settings().viewer = viewer.program();
    m_main->findChild<QAction*>(command)->trigger();
    if (opened.isEmpty()) {
        QCOMPARE(
            scriptedPrompt().messages(ScriptedPrompt::Kind::Information),
            QStringList{QStringLiteral("The file ") + m_dir->filePath(missing) + QStringLiteral(" does not exist.")});
    } else {
        QCOMPARE(viewer.takeArguments(), QStringList{QStringLiteral("file://") + m_dir->filePath(opened)});
        QVERIFY(scriptedPrompt().shown().isEmpty());
    }
}

VELLAMOR_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
