/*
 * Drives a hand-run main window over a Bible fixture directory to check adding bookmarks, the
 * bookmarks window, highlights, note markers, export and import, and the report of a damaged
 * store. Each test starts from cleared user settings, a fresh fixture and a scripted prompt, whose
 * dialog and file-name answers are queued before the action that asks for them. Restarts reset the
 * main window, start another on the same directory and tick its start-up timer by hand, because
 * startHandDrivenMain stops that timer.
 */
#include "biblefixture.h"
#include "bookmarkkeeper.h"
#include "handdrivenmain.h"
#include "richtextview.h"
#include "testmain.h"
#include "tformbook.h"
#include "tformbookmarks.h"
#include "tformmain.h"
#include "versemarksview.h"
#include "widgetdriver.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTableView>
#include <QTextBlock>
#include <QToolTip>

#include <memory>

namespace QTest {
// Lets QCOMPARE print a mismatched span as version, book, chapter and verse range; QTest frees the
// string qstrdup returns.
template <> char* toString(const VerseSpan& span)
{
    return qstrdup(qPrintable(QStringLiteral("%1 %2 %3:%4-%5")
                                  .arg(span.version)
                                  .arg(span.book)
                                  .arg(span.chapter)
                                  .arg(span.firstVerse)
                                  .arg(span.lastVerse)));
}
template <> char* toString(const VerseRef& at)
{
    return qstrdup(
        qPrintable(QStringLiteral("%1 %2 %3:%4").arg(at.version).arg(at.book).arg(at.chapter).arg(at.verse)));
}
} // namespace QTest

// The bookmarks, highlights and notes as the main window and its readers offer them.
class TestBookmarkCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ctrlBBookmarksTheChosenVersesWithANote();
    void showBookmarksOpensOneWindowWhoseEnterOpensAReader();
    void bookmarksWindowComesBackWhereItWas();
    void highlightsShowInEveryVersionButNotInCopies();
    void noteMarkerShowsAndEditsTheNote();
    void exportThenImportIntoAnEmptyProfile();
    void damagedFileIsReportedAtStart();

private:
    void startMain();
    BookmarkStore& store();
    TFormBook* openReader(const VerseRef& passage);
    static RichTextView* textOf(TFormBook* reader) { return child<RichTextView>(reader, "RxRichEdit1"); }
    static void answerNote(const QString& note);
    QList<TFormBookmarks*> bookmarkWindows() const;

    std::unique_ptr<BibleFixture> m_dir;
    std::unique_ptr<TFormMain> m_main;
};

// The prompt and the user settings are cleared before the new fixture is made, so nothing one test
// leaves behind reaches the next.
void TestBookmarkCommands::init()
{
    scriptedPrompt().clear();
    clearUserSettings();
    m_dir = std::make_unique<BibleFixture>();
    startMain();
}

void TestBookmarkCommands::startMain()
{
    m_main = startHandDrivenMain(m_dir->programDirectory(), scriptedPrompt());
}

void TestBookmarkCommands::cleanup()
{
    m_main.reset();
    m_dir.reset();
    verifyNoWindowLeft();
}

// Opens the keeper before handing out its store, so a test can reach the store before any window
// command has opened it.
BookmarkStore& TestBookmarkCommands::store()
{
    auto* keeper = child<BookmarkKeeper>(m_main.get(), "BookmarkKeeper");
    keeper->open();
    return keeper->store();
}

TFormBook* TestBookmarkCommands::openReader(const VerseRef& passage)
{
    return m_main->OpenReaderAt(passage);
}

// Queues the answer to the next dialog: it types the note into NoteEdit and accepts. An empty note
// is still accepted.
void TestBookmarkCommands::answerNote(const QString& note)
{
    scriptedPrompt().answerDialog([note](QDialog& dialog) {
        child<QLineEdit>(&dialog, "NoteEdit")->setText(note);
        return int(QDialog::Accepted);
    });
}

// Only MDI subwindows whose widget is a bookmarks list are counted; readers are passed over.
QList<TFormBookmarks*> TestBookmarkCommands::bookmarkWindows() const
{
    QList<TFormBookmarks*> found;
    for (QMdiSubWindow* window : child<QMdiArea>(m_main.get(), "MDIArea")->subWindowList()) {
        if (auto* list = qobject_cast<TFormBookmarks*>(window->widget()))
            found << list;
    }
    return found;
}

void TestBookmarkCommands::ctrlBBookmarksTheChosenVersesWithANote()
{
    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 16});
    answerNote(QStringLiteral("love"));
    // With no selection, Ctrl+B in the text bookmarks the verse the reader was opened at: John
    // 3:16 becomes the span 43 3:16-16.
    QTest::keyClick(textOf(reader), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog), QStringList{QStringLiteral("Add Bookmark")});
    QCOMPARE(store().bookmarks().size(), 1);
    QCOMPARE(store().bookmarks().first().passage, (VerseSpan{QStringLiteral("kjv"), 43, 3, 16, 16}));
    QCOMPARE(store().bookmarks().first().note, QStringLiteral("love"));

    // The menu's command: the verses a selection from verse 2 into verse 4 touches.
    RichTextView* text = textOf(reader);
    // Block n+2 holds verse n, as block 18 does verse 16 below. The selection starts 5 characters
    // into verse 2 and ends 3 characters into verse 4, so its length is (verse4 + 3) - (verse2 +
    // 5) and it touches verses 2 to 4.
    const int verse2 = text->document()->findBlockByNumber(4).position();
    const int verse4 = text->document()->findBlockByNumber(6).position();
    text->select(verse2 + 5, verse4 + 3 - (verse2 + 5));
    answerNote(QString());
    child<QAction>(m_main.get(), "AddBookmark1")->trigger();
    QCOMPARE(store().bookmarks().first().passage, (VerseSpan{QStringLiteral("kjv"), 43, 3, 2, 4}));
    QCOMPARE(store().bookmarks().first().note, QString());

    // A cancelled dialog keeps nothing.
    child<QAction>(reader, "AddBookmark")->trigger();
    QCOMPARE(store().bookmarks().size(), 2);
}

void TestBookmarkCommands::showBookmarksOpensOneWindowWhoseEnterOpensAReader()
{
    store().add({QStringLiteral("kjv"), 43, 3, 16, 16}, QStringLiteral("love"));
    auto* show = child<QAction>(m_main.get(), "ShowBookmarks1");
    QCOMPARE(show->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    // Triggering a second time, with a reader opened in between, must bring the one list forward
    // rather than add another.
    show->trigger();
    openReader({QStringLiteral("kjv"), 1, 1, 1});
    show->trigger();
    QCOMPARE(bookmarkWindows().size(), 1);
    TFormBookmarks* list = bookmarkWindows().first();
    QCOMPARE(child<QMdiArea>(m_main.get(), "MDIArea")->activeSubWindow()->widget(), list);

    auto* rows = child<QTableView>(list, "BookmarkList");
    rows->setCurrentIndex(rows->model()->index(0, 0));
    // Return on the first row opens a reader at the bookmark's verse and makes that reader the
    // active subwindow.
    QTest::keyClick(rows, Qt::Key_Return);
    auto* reader = qobject_cast<TFormBook*>(child<QMdiArea>(m_main.get(), "MDIArea")->activeSubWindow()->widget());
    QVERIFY(reader);
    QCOMPARE(reader->passage(), (VerseRef{QStringLiteral("kjv"), 43, 3, 16}));
}

void TestBookmarkCommands::bookmarksWindowComesBackWhereItWas()
{
    child<QAction>(m_main.get(), "ShowBookmarks1")->trigger();
    QMdiSubWindow* window = child<QMdiArea>(m_main.get(), "MDIArea")->activeSubWindow();
    // The geometry is set on the subwindow frame, which is what the next start must restore when
    // the main window closes with the list still open.
    window->setGeometry(40, 30, 500, 260);
    m_main->close();
    m_main.reset();

    startMain();
    tick(child<QTimer>(m_main.get(), "TimerStartup"));
    QCOMPARE(bookmarkWindows().size(), 1);
    QCOMPARE(bookmarkWindows().first()->parentWidget()->geometry(), QRect(40, 30, 500, 260));
    // Closing the list before the main window means the next start restores no list.
    bookmarkWindows().first()->parentWidget()->close();
    m_main->close();
    m_main.reset();

    startMain();
    tick(child<QTimer>(m_main.get(), "TimerStartup"));
    QVERIFY(bookmarkWindows().isEmpty());
}

// Drawn over the text, so copies, saved and printed chapters go without them.
void TestBookmarkCommands::highlightsShowInEveryVersionButNotInCopies()
{
    TFormBook* kjv = openReader({QStringLiteral("kjv"), 43, 3, 1});
    TFormBook* abc = openReader({QStringLiteral("ABC"), 43, 3, 1});
    RichTextView* text = textOf(kjv);
    // Block 18 is verse 16, whose text starts with its number and blanks. The selection runs from
    // 8 characters in for the block's length plus 4, past the block separator into verse 17, so
    // both verses are highlighted.
    const QTextBlock verse16 = text->document()->findBlockByNumber(18);
    QVERIFY(verse16.text().startsWith(QLatin1String("16   ")));
    text->select(verse16.position() + 8, verse16.length() + 4);
    child<QAction>(kjv, "Highlight_green")->trigger();

    for (TFormBook* reader : {kjv, abc}) {
        QStringList marked;
        // Highlights are extra selections, not character formats; the first space-separated part
        // of each one's text is its verse number.
        for (const QTextEdit::ExtraSelection& shown : textOf(reader)->extraSelections()) {
            QCOMPARE(shown.format.background().color(), VerseMarksView::highlightColour(QStringLiteral("green")));
            marked << shown.cursor.selectedText().section(QLatin1Char(' '), 0, 0);
        }
        marked.sort();
        QCOMPARE(marked, (QStringList{QStringLiteral("16"), QStringLiteral("17")}));
    }
    QCOMPARE(store().highlights().size(), 2);

    // Neither the copied HTML nor the shown text of the whole chapter may carry the highlight
    // colour or any background brush.
    text->select(0, text->textLength());
    kjv->copy();
    const QString copied = QApplication::clipboard()->mimeData()->html();
    QVERIFY(copied.contains(QLatin1String("16")));
    QVERIFY(!copied.contains(VerseMarksView::highlightColour(QStringLiteral("green")).name(), Qt::CaseInsensitive));
    const auto saved = text->shownText(0, text->textLength());
    for (QTextBlock block = saved->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            QCOMPARE(fragment.fragment().charFormat().background().style(), Qt::NoBrush);
    }

    // Clearing block 18, verse 16, in the ABC reader also clears it in the kjv reader, leaving
    // only verse 17 marked there.
    textOf(abc)->select(textOf(abc)->document()->findBlockByNumber(18).position(), 1);
    child<QAction>(abc, "Highlight_none")->trigger();
    QVERIFY(text->extraSelections().size() == 1);
    QCOMPARE(text->extraSelections().first().cursor.selectedText().section(QLatin1Char(' '), 0, 0),
             QStringLiteral("17"));
}

void TestBookmarkCommands::noteMarkerShowsAndEditsTheNote()
{
    // The note is kept under WEB but its marker shows in a kjv reader, and only on verse 16.
    store().add({QStringLiteral("WEB"), 43, 3, 16, 16}, QStringLiteral("love"));
    TFormBook* reader = openReader({QStringLiteral("kjv"), 43, 3, 14});
    auto* marks = child<VerseMarksView>(reader, "VerseMarks");
    QWidget* viewport = textOf(reader)->viewport();
    const QRect marker = marks->noteMarker(16);
    QVERIFY(!marker.isEmpty());
    QVERIFY(marks->noteMarker(15).isEmpty());
    QVERIFY(viewport->rect().contains(marker));
    // In the blanks after the number, before the text.
    const int textStart = textOf(reader)->offsetAt(marker.center());
    QCOMPARE(textOf(reader)->document()->characterAt(textStart - 1), QLatin1Char(' '));

    QHelpEvent pointed(QEvent::ToolTip, marker.center(), viewport->mapToGlobal(marker.center()));
    QApplication::sendEvent(viewport, &pointed);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("love"));
    QToolTip::hideText();

    answerNote(QStringLiteral("God so loved"));
    // The click opens Edit Note, answered by the queued text, which replaces the note both in the
    // bookmark list and in what chapterMarks reports for verse 16.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, marker.center());
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog), QStringList{QStringLiteral("Edit Note")});
    QCOMPARE(store().bookmarks().first().note, QStringLiteral("God so loved"));
    QCOMPARE(store().chapterMarks(43, 3).value(16).note, QStringLiteral("God so loved"));
}

void TestBookmarkCommands::exportThenImportIntoAnEmptyProfile()
{
    QTemporaryDir exchange;
    const QString file = exchange.filePath(QStringLiteral("mine.csv"));
    // A note with a comma and quotes must come back unchanged after export and import.
    store().add({QStringLiteral("kjv"), 43, 3, 16, 16}, QStringLiteral("love, \"always\""));
    store().add({QStringLiteral("ABC"), 8, 1, 16, 17}, QString());
    // This one call accounts for the 3 highlighted verses that the import report counts below.
    store().setHighlight(19, 23, 1, 3, QStringLiteral("blue"));
    const QList<Bookmark> exported = store().bookmarks();
    scriptedPrompt().answerFileName(file);
    child<QAction>(m_main.get(), "ExportBookmarks1")->trigger();
    QVERIFY(QFile::exists(file));

    // A new fixture stands for an empty profile; the export file sits in its own temporary
    // directory, so it outlasts the first fixture.
    m_main.reset();
    m_dir = std::make_unique<BibleFixture>();
    startMain();
    scriptedPrompt().clear();
    scriptedPrompt().answerFileName(file);
    child<QAction>(m_main.get(), "ImportBookmarks1")->trigger();
    QCOMPARE(
        scriptedPrompt().messages(ScriptedPrompt::Kind::Information).value(0),
        QStringLiteral("Imported 2 bookmarks and 3 highlighted verses from %1.").arg(QDir::toNativeSeparators(file)));
    const QList<Bookmark> imported = store().bookmarks();
    QCOMPARE(imported.size(), exported.size());
    for (int i = 0; i < imported.size(); ++i) {
        QCOMPARE(imported[i].passage, exported[i].passage);
        QCOMPARE(imported[i].note, exported[i].note);
        QCOMPARE(imported[i].created, exported[i].created);
    }
    QCOMPARE(store().highlights().size(), 3);

    scriptedPrompt().clear();
    scriptedPrompt().answerFileName(file);
    child<QAction>(m_main.get(), "ImportBookmarks1")->trigger();
    const QString report = scriptedPrompt().messages(ScriptedPrompt::Kind::Information).value(0);
    QVERIFY2(report.startsWith(QStringLiteral("Imported 0 bookmarks and 0 highlighted verses")), qPrintable(report));
    QVERIFY2(report.contains(QLatin1String("line 2: the bookmark is there already\nline 3: the bookmark is there "
                                           "already\nline 4: the verse is highlighted already")),
             qPrintable(report));
    QCOMPARE(store().bookmarks().size(), 2);
}

void TestBookmarkCommands::damagedFileIsReportedAtStart()
{
    m_main.reset();
    // The main window goes first, so the store file is overwritten while nothing has it open.
    m_dir->writeFile(QStringLiteral("bookmarks.db"),
                     QByteArray("not a database, but the user's own bytes\n").repeated(50));
    startMain();
    // The damage is reported once, during start-up. The file is kept under a damaged- name that
    // the message quotes, its bytes are unchanged, and the store starts empty.
    tick(child<QTimer>(m_main.get(), "TimerStartup"));
    const QStringList errors = scriptedPrompt().messages(ScriptedPrompt::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QLatin1String("is damaged. It was kept as")), qPrintable(errors.first()));
    const QStringList kept = QDir(m_dir->path()).entryList({QStringLiteral("bookmarks.db.damaged-*")});
    QCOMPARE(kept.size(), 1);
    QVERIFY(errors.first().contains(kept.first()));
    QFile keptFile(m_dir->filePath(kept.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QVERIFY(keptFile.readAll().startsWith("not a database"));
    QVERIFY(store().bookmarks().isEmpty());
}

VELLAMOR_TEST_MAIN(TestBookmarkCommands)
#include "tst_bookmarkcommands.moc"
