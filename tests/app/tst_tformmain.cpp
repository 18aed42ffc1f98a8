/*
 * Tests the main window against a fresh BibleFixture for each test, with its two timers stepped by
 * hand: TimerStartup restores the saved readers or opens a first one, and TimerParameterFile takes
 * passages from the hand-off file param.txt. startMain stops both, so each test decides when they
 * fire through tick(). readers() lists readers in creation order, the order in which a saved list
 * comes back. The tests cover settings.db being locked, missing, foreign or unread, parsing the
 * hand-off file and its errors, Options reopening the readers, and the window placement. cleanup
 * destroys the fixture before checking that no window is left.
 */
#include "biblefixture.h"
#include "dataerror.h"
#include "keptwindow.h"
#include "richtextview.h"
#include "savedwindowtable.h"
#include "table.h"
#include "testmain.h"
#include "tformbook.h"
#include "tformmain.h"
#include "tformoptions.h"
#include "widgetdriver.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>

#include <memory>

class TestTFormMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyListOpensGenesisAndNoticeShowsOnce();
    void threeReadersComeBackInStackingOrder();
    void blankVersionRestoresAsKJV();
    void lockedSettingsReportedOnceAndProgramEnds();
    void listUnreadAtTheStartIsKeptAtTheClose();
    void closeBeforeTheReadersCameBackKeepsThem_data();
    void closeBeforeTheReadersCameBackKeepsThem();
    void waitingPassagesComeBackOnceAfterOptions();
    void handOffOpensEveryPassage();
    void handOffBringsTheProgramToTheFront();
    void badIntegerDropsTheRestOfTheFile();
    void pollGoesOnWhileAnErrorIsShown();
    void longHandOffFileLetsTheProgramClose();
    void keptSettingsSurviveARestart();
    void confirmedOptionsReopenTheReaders();
    void optionsWithTheSavedListGoneNameIt();
    void versionsCommandShowsItsDialog();
    void placementNeedsTheSameResolution_data();
    void placementNeedsTheSameResolution();

private:
    // Returns a shown 1000 by 800 main window whose timers are both stopped.
    std::unique_ptr<TFormMain> startMain();
    // Only subwindows holding a TFormBook, in creation order.
    static QList<TFormBook*> readers(const TFormMain& main);
    static QStringList captions(const TFormMain& main);
    static QTimer* timer(const TFormMain& main, const char* name) { return child<QTimer>(&main, name); }
    // Overwrites param.txt as a second start would have left it.
    void writeHandOff(const QByteArray& lines);

    std::unique_ptr<BibleFixture> m_dir;
};

void TestTFormMain::init()
{
    scriptedPrompt().clear();
    // Clears the user settings, so the first-run notice and saved placements of one test never
    // reach the next.
    clearUserSettings();
    m_dir = std::make_unique<BibleFixture>();
}

void TestTFormMain::cleanup()
{
    m_dir.reset();
    verifyNoWindowLeft();
}

std::unique_ptr<TFormMain> TestTFormMain::startMain()
{
    auto main = std::make_unique<TFormMain>(m_dir->programDirectory(), scriptedPrompt());
    // Driven by hand, tick by tick.
    timer(*main, "TimerStartup")->stop();
    timer(*main, "TimerParameterFile")->stop();
    // A fixed size makes the sizes of tiled and restored windows repeatable.
    main->resize(1000, 800);
    main->show();
    // Only a warning: tests that need the window exposed check it themselves.
    if (!QTest::qWaitForWindowExposed(main.get()))
        qWarning("main window not exposed");
    return main;
}

QList<TFormBook*> TestTFormMain::readers(const TFormMain& main)
{
    QList<TFormBook*> result;
    for (QMdiSubWindow* window : child<QMdiArea>(&main, "MDIArea")->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* book = qobject_cast<TFormBook*>(window->widget()))
            result << book;
    }
    return result;
}

QStringList TestTFormMain::captions(const TFormMain& main)
{
    QStringList result;
    for (const TFormBook* book : readers(main))
        result << book->windowTitle();
    return result;
}

void TestTFormMain::writeHandOff(const QByteArray& lines)
{
    m_dir->writeFile(QStringLiteral("param.txt"), lines);
}

void TestTFormMain::emptyListOpensGenesisAndNoticeShowsOnce()
{
    auto main = startMain();
    // A first tick with no saved readers: one reader and the first-run notice.
    tick(child<QTimer>(main.get(), "TimerStartup"));
    QCOMPARE(readers(*main).size(), 1);
    // "KJV" matches no version exactly ("kjv", "ABC"): the first sorted one opens.
    QCOMPARE(captions(*main), QStringList{QStringLiteral("Passage: Genesis 1:1 ABC")});
    const QStringList notices = scriptedPrompt().messages(ScriptedPrompt::Kind::Information);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().startsWith(QStringLiteral("Your current settings will use Internet Explorer")));
    // After the notice, firstTime is stored as "False", which is what keeps it from showing again.
    QCOMPARE(main->context().settings().firstTime, QStringLiteral("False"));
    // The start-up timer stops itself after its single run.
    QVERIFY(!timer(*main, "TimerStartup")->isActive());

    child<QMdiArea>(main.get(), "MDIArea")->closeAllSubWindows();
    timer(*main, "TimerStartup")->start();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    // Closing every reader and ticking the timer again does not bring the notice back.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Information).size(), 1);
}

void TestTFormMain::threeReadersComeBackInStackingOrder()
{
    const QList<VerseRef> passages{
        {QStringLiteral("kjv"), 43, 3, 16}, {QStringLiteral("ABC"), 43, 3, 5}, {QStringLiteral("kjv"), 19, 119, 150}};
    QStringList before;
    {
        auto main = startMain();
        for (const VerseRef& passage : passages)
            main->OpenReaderAt(passage);
        // The second is activated last: it was in front, and must be again.
        QMdiSubWindow* second = child<QMdiArea>(main.get(), "MDIArea")->subWindowList(QMdiArea::CreationOrder).at(1);
        child<QMdiArea>(main.get(), "MDIArea")->setActiveSubWindow(second);
        before = captions(*main);
        main->close();
        // A close can take effect later; wait until the readers are gone, so the list has been
        // written.
        QVERIFY(readers(*main).isEmpty() || QTest::qWaitFor([&] { return readers(*main).isEmpty(); }));
    }
    {
        // Reads settings.db sorted by Order to see exactly what the close saved.
        Table saved(m_dir->programDirectory());
        saved.setTableName(QStringLiteral("settings.db"));
        saved.setIndexFieldNames(QStringLiteral("Order"));
        saved.open();
        QList<VerseRef> rows;
        for (saved.first(); !saved.eof(); saved.next()) {
            // Order runs 0, 1, 2 with no gaps, and every row keeps a positive width.
            QCOMPARE(saved.field(QStringLiteral("Order")).asInteger(), int(rows.size()));
            QVERIFY(saved.field(QStringLiteral("width")).asInteger() > 0);
            rows << VerseRef{
                saved.field(QStringLiteral("version")).asText(), saved.field(QStringLiteral("book")).asInteger(),
                saved.field(QStringLiteral("chapter")).asInteger(), saved.field(QStringLiteral("verse")).asInteger()};
        }
        // The active reader is saved last: kjv John, kjv Psalms, then ABC John, so the list runs
        // from the back of the stack to the front.
        QCOMPARE(rows, (QList<VerseRef>{passages.at(0), passages.at(2), passages.at(1)}));
    }
    auto main = startMain();
    auto* area = child<QMdiArea>(main.get(), "MDIArea");
    // The spy is attached before the tick so that it counts every activation made by the restore.
    QSignalSpy activated(area, &QMdiArea::subWindowActivated);
    tick(child<QTimer>(main.get(), "TimerStartup"));
    // Readers come back in saved order, with the second one restored last.
    QCOMPARE(captions(*main), (QStringList{before.at(0), before.at(2), before.at(1)}));
    QCOMPARE(area->activeSubWindow()->widget()->windowTitle(), before.at(1));
    // Only the one in front is activated, with its text focused: every
    // activation makes the area go over all its windows.
    QCOMPARE(activated.size(), 1);
    QVERIFY(child<RichTextView>(area->activeSubWindow()->widget(), "RxRichEdit1")->hasFocus());
}

void TestTFormMain::blankVersionRestoresAsKJV()
{
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    // A list whose single row has an empty version string.
    m_dir->createTable(QStringLiteral("settings.db"),
                       QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER, chapter INTEGER, verse INTEGER, "
                                      "top INTEGER, \"left\" INTEGER, height INTEGER, width INTEGER"),
                       {{0, QString(QLatin1String("")), 43, 3, 16, 0, 0, 100, 100}});
    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    // The blank version opens in ABC, the same version as the first-run reader.
    QCOMPARE(captions(*main), QStringList{QStringLiteral("Passage: John 3:16 ABC")});
}

void TestTFormMain::lockedSettingsReportedOnceAndProgramEnds()
{
    // A second Table holding settings.db exclusively, so the main window can neither read nor
    // write it.
    Table other(m_dir->programDirectory());
    other.setTableName(QStringLiteral("settings.db"));
    other.setExclusive(true);
    other.open();

    auto main = startMain();
    // Constructing the window already reports one error, before any tick.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1);
    timer(*main, "TimerStartup")->start();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    // The tick stops the timer without a second error, and a single reader still opens.
    QVERIFY(!timer(*main, "TimerStartup")->isActive());
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1);
    QCOMPARE(readers(*main).size(), 1);

    QVERIFY(main->close());
    QVERIFY(!main->isVisible());
    // Close reports the list that cannot be written, a second error, and still closes the window.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 2);
}

// Let go by the time the program closes: the windows of this run, which never
// saw the list, do not replace it, and the message says why.
void TestTFormMain::listUnreadAtTheStartIsKeptAtTheClose()
{
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    m_dir->createTable(QStringLiteral("settings.db"),
                       QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER, chapter INTEGER, verse INTEGER, "
                                      "top INTEGER, \"left\" INTEGER, height INTEGER, width INTEGER"),
                       {{0, QStringLiteral("kjv"), 43, 3, 16, 0, 0, 100, 100}});
    // Held by a unique_ptr so that the lock can be let go in the middle of the test.
    auto other = std::make_unique<Table>(m_dir->programDirectory());
    other->setTableName(QStringLiteral("settings.db"));
    other->setExclusive(true);
    other->open();
    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    // The lock is let go after the start-up and before the close, so the close could write the
    // list.
    other.reset();
    QVERIFY(main->close());
    const QStringList errors = scriptedPrompt().messages(ScriptedPrompt::Kind::Error);
    // One error from the start and one from the close.
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.last().contains(QStringLiteral("could not be read at the start")), qPrintable(errors.last()));
    main.reset();
    Table saved(m_dir->programDirectory());
    saved.setTableName(QStringLiteral("settings.db"));
    saved.open();
    // The saved row is unchanged: book 43 from before this run is still there.
    QCOMPARE(saved.field(QStringLiteral("book")).asInteger(), 43);
}
void TestTFormMain::closeBeforeTheReadersCameBackKeepsThem_data()
{
    QTest::addColumn<bool>("optionsAccepted");
    QTest::newRow("closed before the start-up") << false;
    QTest::newRow("closed after Options, before the readers reopen") << true;
}

// The readers closed for new options, or not yet restored at all, are only in
// the saved list: a close then (a session ending, say) keeps them there.
void TestTFormMain::closeBeforeTheReadersCameBackKeepsThem()
{
    QFETCH(bool, optionsAccepted);
    const QList<VerseRef> passages{{QStringLiteral("kjv"), 43, 3, 16}, {QStringLiteral("ABC"), 8, 2, 3}};
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    // savedWindowColumns() gives the same columns that other tests spell out by hand.
    m_dir->createTable(
        QStringLiteral("settings.db"), savedWindowColumns(),
        {{0, QStringLiteral("kjv"), 43, 3, 16, 0, 0, 100, 100}, {1, QStringLiteral("ABC"), 8, 2, 3, 0, 0, 100, 100}});
    auto main = startMain();
    if (optionsAccepted) {
        tick(child<QTimer>(main.get(), "TimerStartup"));
        auto* options = main->findChild<TFormOptions*>();
        // Emitting the signal straight away, with the current style and viewer, closes the readers
        // for reopening without changing any setting.
        emit options->optionsAccepted(main->context().settings().style, main->context().settings().viewer);
    }
    writeHandOff("kjv|Ruth+1:1\r\n");
    // The handed-over passage is taken before the close.
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    QVERIFY(main->close());
    main.reset(); // the running copy holds the list for itself
    const QList<VerseRef> handedOver{{QStringLiteral("kjv"), 8, 1, 1}};
    // The two saved readers keep their place, and Ruth 1:1 from the hand-off file, book 8, is
    // appended after them.
    QCOMPARE(m_dir->savedPassages(), passages + handedOver);
}

// Handed over but not opened yet when the options are accepted: they are saved
// with the readers and come back with them, each once.
void TestTFormMain::waitingPassagesComeBackOnceAfterOptions()
{
    auto main = startMain();
    // One line whose verse list "1,2,3" expands to three passages.
    writeHandOff("kjv|Ruth+1:1,2,3\r\n");
    tick(child<QTimer>(main.get(), "TimerParameterFile")); // taken; they open one by one from the event loop
    auto* options = main->findChild<TFormOptions*>();
    emit options->optionsAccepted(main->context().settings().style, main->context().settings().viewer);
    // Accepting the options closes every reader, including any just opened from the hand-off.
    QVERIFY(readers(*main).isEmpty());
    tick(child<QTimer>(main.get(), "TimerStartup"));
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents(); // a passage still queued would open here
    // Each passage is back exactly once, in the order of the file.
    QCOMPARE(captions(*main),
             (QStringList{QStringLiteral("Passage: Ruth 1:1 kjv"), QStringLiteral("Passage: Ruth 1:2 kjv"),
                          QStringLiteral("Passage: Ruth 1:3 kjv")}));
}

void TestTFormMain::handOffOpensEveryPassage()
{
    auto main = startMain();
    auto* area = child<QMdiArea>(main.get(), "MDIArea");
    QSignalSpy activated(area, &QMdiArea::subWindowActivated);
    // The second line has no version and no verse; the expected reader takes kjv and verse 18 from
    // the line before it, so it opens Ruth 2:18.
    writeHandOff("kjv|John+3:16,18\r\nRuth+2:\r\n");
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    QTRY_COMPARE(captions(*main),
                 (QStringList{QStringLiteral("Passage: John 3:16 kjv"), QStringLiteral("Passage: John 3:18 kjv"),
                              QStringLiteral("Passage: Ruth 2:18 kjv")}));
    // They open a few at a time, only the last of each few activated.
    QVERIFY2(activated.size() < 3, qPrintable(QString::number(activated.size())));
    QCOMPARE(area->activeSubWindow()->widget()->windowTitle(), QStringLiteral("Passage: Ruth 2:18 kjv"));
    QVERIFY(child<RichTextView>(area->activeSubWindow()->widget(), "RxRichEdit1")->hasFocus());
    // Taking the file renames it: param.txt is gone and ~param.txt is left.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("param.txt"))));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("~param.txt"))));
    // A second tick with no param.txt must open nothing more.
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    QCoreApplication::sendPostedEvents(); // where a reader would open
    QCOMPARE(readers(*main).size(), 3);
}

// Handed over while the program is minimised and another window is in front:
// the main window comes back, active, with the new reader as its active child.
void TestTFormMain::handOffBringsTheProgramToTheFront()
{
    auto main = startMain();
    // Minimised, and with another widget active, so coming to the front can be seen.
    main->showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    writeHandOff("kjv|John+3:16\r\n");
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    // Taking a passage brings the main window back and makes it the active window.
    QTRY_COMPARE(QApplication::activeWindow(), main.get());
    QVERIFY(!main->isMinimized());
    const auto* area = child<QMdiArea>(main.get(), "MDIArea");
    QTRY_VERIFY(area->activeSubWindow());
    QCOMPARE(area->activeSubWindow()->widget()->windowTitle(), QStringLiteral("Passage: John 3:16 kjv"));
}

void TestTFormMain::badIntegerDropsTheRestOfTheFile()
{
    auto main = startMain();
    // The "x" stops the parse: only John 3:16 opens, and both 18 and the Gen line are dropped.
    writeHandOff("kjv|John+3:16,x,18\r\nGen+1:1\r\n");
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    QTRY_COMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error),
                 QStringList{QStringLiteral("'x' is not a valid integer value")});
    QTRY_COMPARE(captions(*main), QStringList{QStringLiteral("Passage: John 3:16 kjv")});
    // A later tick must not pick up the rest of the dropped file.
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    QCoreApplication::sendPostedEvents(); // where a reader would open
    QCOMPARE(readers(*main).size(), 1);
}

void TestTFormMain::pollGoesOnWhileAnErrorIsShown()
{
    // An error box that stays open while a second start hands over a passage.
    class PatientPrompt : public ScriptedPrompt {
    public:
        // Records the error, then runs whileOpen once; std::exchange empties it before the call,
        // so an error raised inside it does not run it again.
        void error(QWidget* parent, const QString& text) override
        {
            ScriptedPrompt::error(parent, text);
            if (whileOpen)
                std::exchange(whileOpen, {})();
        }
        std::function<void()> whileOpen;
    } prompt;

    // Built without startMain, so TimerParameterFile keeps running and fires by itself while the
    // error is open.
    TFormMain main(m_dir->programDirectory(), prompt);
    child<QTimer>(&main, "TimerStartup")->stop();
    bool openedMeanwhile = false;
    prompt.whileOpen = [&] {
        writeHandOff("kjv|Ruth+2:5\r\n");
        // Waits up to 2 s, while the error is open, for the passage handed over meanwhile to open.
        openedMeanwhile = QTest::qWaitFor([&] { return readers(main).size() == 1; }, 2000);
    };
    // A chapter of "x" raises the error that runs whileOpen.
    writeHandOff("kjv|Ruth+x:1\r\n");
    QTRY_COMPARE(prompt.messages(ScriptedPrompt::Kind::Error),
                 QStringList{QStringLiteral("'x' is not a valid integer value")});
    QVERIFY(openedMeanwhile);
    QCOMPARE(captions(main), QStringList{QStringLiteral("Passage: Ruth 2:5 kjv")});
}

void TestTFormMain::longHandOffFileLetsTheProgramClose()
{
    auto main = startMain();
    QByteArray passages = "kjv|Ruth+1:";
    // verse % 22 + 1 stays between 1 and 22; for example verse 21 gives 22 and verse 22 gives 1.
    // With the final "1" the line holds 501 passages.
    for (int verse = 1; verse <= 500; ++verse)
        passages += QByteArray::number(verse % 22 + 1) + ',';
    writeHandOff(passages + "1\r\n");
    tick(child<QTimer>(main.get(), "TimerParameterFile"));
    // A few readers are open and the rest are still queued when the close comes.
    QTRY_VERIFY(readers(*main).size() >= 3); // opening, one by one, while events are handled
    QVERIFY(main->close());
    QTRY_VERIFY(readers(*main).isEmpty());
    QCoreApplication::sendPostedEvents(); // where the next passage would open
    QVERIFY(readers(*main).isEmpty());    // the rest of the file is kept for the next start
    main.reset();
    Table saved(m_dir->programDirectory());
    saved.setTableName(QStringLiteral("settings.db"));
    saved.open();
    int kept = 0;
    for (saved.first(); !saved.eof(); saved.next())
        ++kept;
    // All 501 passages are saved, the readers that were open together with those never opened.
    QCOMPARE(kept, 501);
}

void TestTFormMain::keptSettingsSurviveARestart()
{
    {
        auto main = startMain();
        tick(child<QTimer>(main.get(), "TimerStartup"));
        TFormBook* reader = readers(*main).first();
        // A new toolbar height is stored in the settings as soon as it changes.
        child<QWidget>(reader, "PanelToolbar")->setFixedHeight(30);
        QTRY_COMPARE(main->context().settings().toolbarHeight, 30);
        // Moves the main toolbar to the left edge, a placement that has to survive the restart.
        main->addToolBar(Qt::LeftToolBarArea, child<QToolBar>(main.get(), "SpeedBar1"));
        QVERIFY(main->close());
    }
    // The notice came in the first run.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Information).size(), 1);

    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Information).size(), 1); // the notice came once
    QCOMPARE(main->context().settings().firstTime, QStringLiteral("False"));
    QCOMPARE(main->context().settings().toolbarHeight, 30);
    QCOMPARE(child<QWidget>(readers(*main).first(), "PanelToolbar")->height(), 30);
    QCOMPARE(main->toolBarArea(child<QToolBar>(main.get(), "SpeedBar1")), Qt::LeftToolBarArea);
}

void TestTFormMain::placementNeedsTheSameResolution_data()
{
    QTest::addColumn<int>("dpiChange");
    QTest::addColumn<QRect>("geometry");

    // The stored bounds apply only when the resolution is the same; otherwise the first-run bounds
    // are fitted onto the available screen.
    QTest::newRow("same resolution: stored bounds") << 0 << QRect(100, 90, 700, 500);
    QTest::newRow("other resolution: first-run bounds, on the screen")
        << 24 << fittedOnScreen(QRect(251, 132, 640, 374), QGuiApplication::primaryScreen()->availableGeometry());
}

void TestTFormMain::placementNeedsTheSameResolution()
{
    QFETCH(int, dpiChange);
    QFETCH(QRect, geometry);

    // The current resolution, read from a widget made only for this purpose.
    const int dpi = QWidget().logicalDpiY();
    WindowPlacement placement;
    placement.showCmd = 1;
    placement.pixelsPerInch = dpi + dpiChange;
    placement.normal = QRect(100, 90, 700, 500);
    placement.minMax = FourIntegers{-1, -1, -1, -1};
    // The placement is saved before the window is built, so the constructor reads it.
    SettingsStore(dpi).savePlacement(placement);

    TFormMain main(m_dir->programDirectory(), scriptedPrompt());
    main.show();
    QCOMPARE(main.geometry(), geometry);
}

void TestTFormMain::confirmedOptionsReopenTheReaders()
{
    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup")); // the first start-up, with its notice
    main->OpenReaderAt({QStringLiteral("kjv"), 43, 3, 16});
    QCOMPARE(captions(*main),
             (QStringList{QStringLiteral("Passage: Genesis 1:1 ABC"), QStringLiteral("Passage: John 3:16 kjv")}));

    child<QAction>(main.get(), "Options1")->trigger();
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog), QStringList{QStringLiteral("Options")});
    auto* options = child<TFormOptions>(main.get(), "TFormOptions");
    // The book font size goes from its default to 20.
    child<QSpinBox>(options, "SpinEditFontSizeBook")->setValue(20);
    child<QPushButton>(options, "ButtonOK")->click();
    QTRY_VERIFY(readers(*main).isEmpty());
    // OK closes the readers and starts the start-up timer again to reopen them.
    QVERIFY(timer(*main, "TimerStartup")->isActive());
    tick(child<QTimer>(main.get(), "TimerStartup"));

    QCOMPARE(captions(*main),
             (QStringList{QStringLiteral("Passage: Genesis 1:1 ABC"), QStringLiteral("Passage: John 3:16 kjv")}));
    // Block 1 of the last reader's text; position + 1 falls inside it, where the new size must
    // show.
    const QTextDocument* text = child<RichTextView>(readers(*main).last(), "RxRichEdit1")->document();
    QTextCursor heading(const_cast<QTextDocument*>(text));
    heading.setPosition(text->findBlockByNumber(1).position() + 1);
    QCOMPARE(heading.charFormat().font().pointSize(), 20);
    // Reopening does not show the first-run notice again.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Information).size(), 1);
}

// OK closes the dialog; the list that cannot be written is named, and the
// readers stay open.
void TestTFormMain::optionsWithTheSavedListGoneNameIt()
{
    // With settings.db removed, the list cannot be written when the options are accepted.
    QFile::remove(m_dir->filePath(QStringLiteral("settings.db")));
    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    scriptedPrompt().clear();

    child<QAction>(main.get(), "Options1")->trigger();
    auto* options = child<TFormOptions>(main.get(), "TFormOptions");
    child<QPushButton>(options, "ButtonOK")->click();
    // OK still accepts the dialog even though saving fails.
    QCOMPARE(options->result(), int(QDialog::Accepted));
    QTRY_COMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1);
    const QString message = scriptedPrompt().messages(ScriptedPrompt::Kind::Error).constFirst();
    // The message names the file with native separators.
    QVERIFY2(message.startsWith(QStringLiteral("The open windows could not be saved in ") +
                                QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("settings.db")))),
             qPrintable(message));
    // The reader is not closed, because its window could not be saved.
    QCOMPARE(readers(*main).size(), 1);
}

// Shown through the prompt, and gone with it: nothing is left running.
void TestTFormMain::versionsCommandShowsItsDialog()
{
    auto main = startMain();
    tick(child<QTimer>(main.get(), "TimerStartup"));
    scriptedPrompt().clear();
    child<QAction>(main.get(), "Versions1")->trigger();
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog), QStringList{QStringLiteral("Versions")});
    // No dialog named FormVersions is left as a child of the main window.
    QVERIFY(main->findChildren<QDialog*>(QStringLiteral("FormVersions")).isEmpty());
    QCOMPARE(readers(*main).size(), 1);
}

VELLAMOR_TEST_MAIN(TestTFormMain)
#include "tst_tformmain.moc"
