/*
 * Checks a reader window (TFormBook), hosted by a ReaderWorkbench, when its Bible version is
 * switched, when it opens linked documents, and when it asks for a dictionary look-up. init builds
 * a fresh workbench for each test and points its viewer setting at a FakeViewer, so each document
 * the reader opens can be read back as the viewer's arguments. cleanup deletes the workbench and
 * then checks that no window is left. Each test opens a passage with openAt and then acts on named
 * child widgets, actions or key sequences. It then compares titles, text, combo counts, viewer
 * arguments or emitted signals.
 */
#include "fakeviewer.h"
#include "readerworkbench.h"
#include "richtextview.h"
#include "speedbutton.h"
#include "testmain.h"
#include "tformbook.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <memory>

class TestVersionsAndLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup()
    {
        // The workbench has to go before verifyNoWindowLeft runs, so that the windows it holds are
        // already gone when windows are counted.
        m_bench.reset();
        verifyNoWindowLeft();
    }

    void versionSwitchKeepsTheVerse();
    void versionLackingTheBook();
    void documents_data();
    void documents();
    void lookUpSearchesTheSelection_data();
    void lookUpSearchesTheSelection();

private:
    // The version defaults to "kjv". In the tests below, book 43 shows as John and book 1 as
    // Genesis, so openAt(43, 3, 16) opens John 3:16.
    TFormBook* openAt(int book, int chapter, int verse, const QString& version = QStringLiteral("kjv"))
    {
        return m_bench->openAt({version, book, chapter, verse});
    }
    static void switchTo(TFormBook* reader, const QString& version);

    std::unique_ptr<ReaderWorkbench> m_bench;
    // Unlike the workbench, the fake viewer lives for the whole test object. documents() reads
    // what it was last asked to open through takeArguments.
    FakeViewer m_viewer;
};

void TestVersionsAndLinks::init()
{
    m_bench = std::make_unique<ReaderWorkbench>();
    // This has to be set before any reader opens, so that every document link in the test goes to
    // the fake viewer's program.
    m_bench->context.settings().viewer = m_viewer.program();
}

void TestVersionsAndLinks::switchTo(TFormBook* reader, const QString& version)
{
    // The version is changed through the combo box as a user would change it, so the reader reacts
    // to the new selection itself.
    pick(child<QComboBox>(reader, "ComboBoxVersion"), version);
}

void TestVersionsAndLinks::versionSwitchKeepsTheVerse()
{
    // Opens John 3:16 in kjv and switches to ABC. The title, the scroll position, the About button
    // and the BibleInfo action must all follow the new version.
    TFormBook* reader = openAt(43, 3, 16);
    switchTo(reader, QStringLiteral("ABC"));
    QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: John 3:16 ABC"));
    // The view must stay on the same passage: its first visible line is the line that holds offset
    // verseLineEnd(reader, 15).
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->firstVisibleLine(),
             child<RichTextView>(reader, "RxRichEdit1")->lineOfOffset(verseLineEnd(reader, 15)));
    QCOMPARE(child<SpeedButton>(reader, "RxSpeedButtonAbout")->text(), QStringLiteral("ABC Bible &Info"));
    QCOMPARE(reader->findChild<QAction*>(QStringLiteral("BibleInfo"))->text(), QStringLiteral("ABC Bible &Info"));
    QCOMPARE(statusText(reader, 0), QStringLiteral("Done"));
}

void TestVersionsAndLinks::versionLackingTheBook()
{
    // Genesis 1:2 opened in kjv and then switched to ABC, which the expected text shows without
    // Genesis verses: only the heading and the "***" closing line are left. The chapter and verse
    // combos still hold 50 and 3 entries, and the title still names Genesis 1:2.
    TFormBook* reader = openAt(1, 1, 2);
    switchTo(reader, QStringLiteral("ABC"));
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->document()->toPlainText(),
             QStringLiteral("\nGenesis 1\n\n***"));
    QCOMPARE(child<QComboBox>(reader, "ComboBoxChapter")->count(), 50);
    QCOMPARE(child<QComboBox>(reader, "ComboBoxVerse")->count(), 3);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: Genesis 1:2 ABC"));
}

void TestVersionsAndLinks::documents_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("document");

    // book and chapter go to openAt, always at verse 1. command is a SpeedButton name, a QAction
    // name or a key sequence. marker is a file written into the fixture first (none when empty).
    // document is the fixture-relative path the viewer must receive.
    QTest::newRow("version information") << 43 << 3 << QStringLiteral("BibleInfo") << QString()
                                         << QStringLiteral("kjvbible.htm");
    QTest::newRow("version information, button")
        << 43 << 3 << QStringLiteral("RxSpeedButtonAbout") << QString() << QStringLiteral("kjvbible.htm");
    QTest::newRow("concise commentary: stem and chapter")
        << 43 << 3 << QStringLiteral("MHCCommentary") << QString() << QStringLiteral("mhc/B43.htm#3");
    // Without the MHCW/MHC00000.HTM marker, the whole commentary link leads to GETMHCW.HTM. With
    // the marker, the file name pads book to two digits and chapter to three: book 1 chapter 50
    // gives MHC01050, and book 19 chapter 119 gives MHC19119.
    QTest::newRow("whole commentary missing")
        << 43 << 3 << QStringLiteral("MHWCommentary") << QString() << QStringLiteral("MHCW/GETMHCW.HTM");
    QTest::newRow("whole commentary, chapter 003")
        << 43 << 3 << QStringLiteral("MHWCommentary") << QStringLiteral("MHCW/MHC00000.HTM")
        << QStringLiteral("MHCW/MHC43003.htm");
    QTest::newRow("whole commentary, chapter 050")
        << 1 << 50 << QStringLiteral("RxSpeedButtonMHCW") << QStringLiteral("MHCW/MHC00000.HTM")
        << QStringLiteral("MHCW/MHC01050.htm");
    QTest::newRow("whole commentary, chapter 119")
        << 19 << 119 << QStringLiteral("MHWCommentary") << QStringLiteral("MHCW/MHC00000.HTM")
        << QStringLiteral("MHCW/MHC19119.htm");
    QTest::newRow("third commentary missing")
        << 19 << 119 << QStringLiteral("JFBCommentary") << QString() << QStringLiteral("jfb/getjfb.htm");
    // Ctrl+W is routed to the text view here. The row expects it to open the whole commentary and
    // not to close the child window.
    QTest::newRow("whole commentary by Ctrl+W, the child window's Close key no more")
        << 43 << 3 << QStringLiteral("Ctrl+W") << QStringLiteral("MHCW/MHC00000.HTM")
        << QStringLiteral("MHCW/MHC43003.htm");
    QTest::newRow("concise commentary by Ctrl+H")
        << 1 << 1 << QStringLiteral("Ctrl+H") << QString() << QStringLiteral("mhc/B1.htm#1");
    QTest::newRow("third commentary installed") << 43 << 3 << QStringLiteral("RxSpeedButtonJFB")
                                                << QStringLiteral("jfb/jfb00.htm") << QStringLiteral("jfb/J43.htm#3");
}

void TestVersionsAndLinks::documents()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(QString, command);
    QFETCH(QString, marker);
    QFETCH(QString, document);

    // The marker makes the commentary count as installed; without it the rows expect the "get"
    // page.
    if (!marker.isEmpty())
        m_bench->fixture.writeFile(marker);
    TFormBook* reader = openAt(book, chapter, 1);
    // The command is resolved in this order: a SpeedButton of that name, then a QAction, and
    // otherwise the string is parsed as a QKeySequence and typed into the text view. "Ctrl+W" and
    // "Ctrl+H" reach the key path only because no child has those names.
    if (auto* button = reader->findChild<SpeedButton*>(command))
        button->click();
    else if (auto* action = reader->findChild<QAction*>(command))
        action->trigger();
    else
        QTest::keySequence(child<RichTextView>(reader, "RxRichEdit1"), QKeySequence(command));
    QCOMPARE(m_viewer.takeArguments(), QStringList{QStringLiteral("file://") + m_bench->fixture.filePath(document)});
}

void TestVersionsAndLinks::lookUpSearchesTheSelection_data()
{
    QTest::addColumn<QString>("selected"); // empty: the caret alone, in a verse
    QTest::addColumn<QString>("search");

    QTest::newRow("a word of a verse") << QStringLiteral("God so") << QStringLiteral("God so");
    QTest::newRow("the book name in the heading") << QStringLiteral("John") << QStringLiteral("John");
    QTest::newRow("a word on the last verse's line") << QStringLiteral("narrow") << QStringLiteral("narrow");
    // The "***" closing line and a bare caret both give an empty search text, while the heading's
    // book name and verse words are passed as they stand.
    QTest::newRow("the closing line") << QStringLiteral("***") << QString();
    QTest::newRow("nothing selected") << QString() << QString();
}

void TestVersionsAndLinks::lookUpSearchesTheSelection()
{
    QFETCH(QString, selected);
    QFETCH(QString, search);

    TFormBook* reader = openAt(43, 3, 1);
    const QString text = child<RichTextView>(reader, "RxRichEdit1")->document()->toPlainText();
    // "narrow" is taken from the last verse's line, the rest where they first stand.
    const int start =
        selected == QLatin1String("narrow") ? int(text.lastIndexOf(selected)) : int(text.indexOf(selected));
    // With nothing selected, the caret is placed 3 characters past verseLineEnd(reader, 5), inside
    // a verse, and the look-up must still carry no text.
    if (selected.isEmpty())
        child<RichTextView>(reader, "RxRichEdit1")->setCaretOffset(verseLineEnd(reader, 5) + 3);
    else
        child<RichTextView>(reader, "RxRichEdit1")->select(start, int(selected.size()));
    // The spy is attached before both triggers. The menu action and the EBD button must each emit
    // lookUpRequested once, with the same text.
    QSignalSpy requests(reader, &TFormBook::lookUpRequested);
    reader->findChild<QAction*>(QStringLiteral("EastonsBibleDictionaryLookup1"))->trigger();
    child<SpeedButton>(reader, "RxSpeedButtonEBD")->click();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).at(0).toString(), search);
    QCOMPARE(requests.at(1).at(0).toString(), search);
}

VELLAMOR_TEST_MAIN(TestVersionsAndLinks)
#include "tst_versionsandlinks.moc"
