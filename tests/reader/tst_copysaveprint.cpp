/*
 * Exercises a reader's copy, copy with reference, select all, save and print. Each test function
 * gets a fresh ReaderWorkbench, opens a TFormBook at a passage and drives it. The scripted prompt
 * answers the reader's file and print dialogs and records each request shown. Results are checked
 * in three places: the clipboard's MIME data, the saved file's bytes, and output read back by
 * running unrtf, pdftotext and pdfinfo as separate processes.
 */
#include "dataerror.h"
#include "filesizelimit.h"
#include "readerworkbench.h"
#include "richtextview.h"
#include "testmain.h"
#include "tformbook.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/resource.h>

class TestCopySavePrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void copyPutsPlainTextHtmlAndRtf();
    void copyWithReference_data();
    void copyWithReference();
    void selectAllSelectsTheWholeChapter();
    void formatFollowsTheExtension_data();
    void formatFollowsTheExtension();
    void plainTextByteForByte();
    void rtfReadsBackWithItsStyles();
    void cancelledDialogsChangeNothing();
    void failedWriteIsReported();
    void fullDiskKeepsTheEarlierFile_data();
    void fullDiskKeepsTheEarlierFile();
    void printHasEveryVerseLine();
    void printHonoursThePageRange();

private:
    TFormBook* openAt(int book, int chapter, int verse)
    {
        return m_bench->openAt({QStringLiteral("kjv"), book, chapter, verse});
    }
    QByteArray saveAs(TFormBook* reader, const QString& name);
    static QString run(const QString& program, const QStringList& arguments);

    std::unique_ptr<ReaderWorkbench> m_bench;
};

void TestCopySavePrint::init()
{
    // Cleared before the workbench is made, so answers and records left by the previous test
    // function cannot reach this one's dialogs.
    scriptedPrompt().clear();
    m_bench = std::make_unique<ReaderWorkbench>();
    // A text colour of the user's own, which every copy must carry.
    m_bench->context.settings().style.PanelSampleText.color = QColor(0x00, 0x80, 0x80);
}

void TestCopySavePrint::cleanup()
{
    m_bench.reset();
    verifyNoWindowLeft();
}

QByteArray TestCopySavePrint::saveAs(TFormBook* reader, const QString& name)
{
    // The name is resolved inside the fixture directory and queued as the dialog's answer before
    // save asks for it.
    const QString path = m_bench->fixture.filePath(name);
    scriptedPrompt().answerFileName(path);
    reader->save();
    QFile file(path);
    // A save that wrote nothing yields an empty array, which fails the caller's comparison instead
    // of stopping the test here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestCopySavePrint::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // A missing program or a failed run just leaves the output empty; waitForFinished gives up
    // after Qt's default 30 seconds.
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestCopySavePrint::copyPutsPlainTextHtmlAndRtf()
{
    TFormBook* reader = openAt(43, 3, 16);
    const int start = verseLineEnd(reader, 15);
    // The selection runs from the start of verse 16's line up to, but not including, its line
    // break.
    child<RichTextView>(reader, "RxRichEdit1")->select(start, verseLineEnd(reader, 16) - start - 1);
    // Clearing first means the formats checked below can only have come from this copy.
    QGuiApplication::clipboard()->clear();
    reader->copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    for (const QString& format :
         {QStringLiteral("text/plain"), QStringLiteral("text/html"), QStringLiteral("text/rtf")})
        QVERIFY2(data->formats().contains(format), qPrintable(format)); // offered, not only given when asked
    // The plain text keeps the verse number and its three following spaces.
    QCOMPARE(data->text(), QStringLiteral("16   ") + BibleFixture::verseText(43, 3, 16));
    // The verse text's own font and colour, and its paragraph's indents.
    const QString html = data->html();
    QVERIFY(html.contains(QStringLiteral("<body style=\" font-family:'MS Sans Serif'; font-size:10pt;")));
    QVERIFY(html.contains(QStringLiteral("margin-left:6.66667px; margin-right:6.66667px;")));
    QVERIFY(html.contains(QStringLiteral("<span style=\" color:#008080;\">   For God so loved the world")));
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("For God so loved the world"));
}

void TestCopySavePrint::copyWithReference_data()
{
    QTest::addColumn<int>("from"); // offsets into the chapter: verse n's line starts at verseLineEnd(n - 1)
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");

    const auto verse = [](int n) {
        return BibleFixture::verseText(43, 3, n);
    };
    // An end of 0 gives an empty selection, and the whole of the caret's verse is copied with its
    // reference.
    QTest::newRow("the caret's verse") << 16 << 0 << verse(16) + QStringLiteral(" John 3:16 (KJV)");
    QTest::newRow("words of one verse") << 16 << 5 << verse(16) + QStringLiteral(" John 3:16 (KJV)");
    // With -18 the end is verseLineEnd(18), so verses 16 to 18 go out, each numbered, under one
    // range reference.
    QTest::newRow("three verses, numbered")
        << 16 << -18 << QStringLiteral("16 %1 17 %2 18 %3 John 3:16-18 (KJV)").arg(verse(16), verse(17), verse(18));
    // verseLineEnd(17) is also where verse 18's line starts, and reaching that offset does not
    // bring verse 18 in.
    QTest::newRow("up to the next line's start: that verse is not touched")
        << 16 << -17 << QStringLiteral("16 %1 17 %2 John 3:16-17 (KJV)").arg(verse(16), verse(17));
}

// A negative end selects up to the end of that verse's line, its line break included.
void TestCopySavePrint::copyWithReference()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    TFormBook* reader = openAt(43, 3, 1);
    auto* view = child<RichTextView>(reader, "RxRichEdit1");
    // Verse from's line starts at verseLineEnd(from - 1). Adding 2 steps past a two-digit number
    // such as 16, and the copy still reports whole verses, numbered.
    const int start = verseLineEnd(reader, from - 1) + 2;
    const int end = to < 0 ? verseLineEnd(reader, -to) : start + to;
    view->select(start, end - start);
    QGuiApplication::clipboard()->clear();
    // The keyboard shortcut is sent to the view, so the command's key binding is checked as well
    // as the copy itself.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), text);
    // The HTML carries the reference in italics along with the verse text.
    QVERIFY(data->html().contains(QStringLiteral("<i>John 3:")));
    QVERIFY(data->html().contains(BibleFixture::verseText(43, 3, 16).left(20)));
}

void TestCopySavePrint::selectAllSelectsTheWholeChapter()
{
    TFormBook* reader = openAt(43, 3, 16);
    reader->selectAll();
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->selectionLength(),
             child<RichTextView>(reader, "RxRichEdit1")->textLength());
    // Selecting all leaves the caret at offset 0, with the selection reaching the end of the text.
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->caretOffset(), 0);
    // The tracker leaves the selection alone and follows its start: verse 1.
    tick(child<QTimer>(reader, "Timer1"));
    QCOMPARE(child<RichTextView>(reader, "RxRichEdit1")->selectionLength(),
             child<RichTextView>(reader, "RxRichEdit1")->textLength());
    QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: John 3:1 kjv"));
}

void TestCopySavePrint::formatFollowsTheExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("txt") << QStringLiteral("John 3.txt") << true;
    QTest::newRow("TXT") << QStringLiteral("John 3.TXT") << true;
    QTest::newRow("RTF") << QStringLiteral("John 3.RTF") << false;
    QTest::newRow("doc is rich text") << QStringLiteral("John 3.doc") << false;
    // Only the final extension counts, compared without regard to case; anything but txt, doc
    // included, is saved as RTF.
    QTest::newRow("txt only as the final extension") << QStringLiteral("John 3.txt.rtf") << false;
}

void TestCopySavePrint::formatFollowsTheExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);

    TFormBook* reader = openAt(43, 3, 16);
    const QByteArray saved = saveAs(reader, name);
    // Every RTF file begins with "{\rtf1", so the prefix tells the two formats apart.
    QCOMPARE(saved.startsWith("{\\rtf1"), !plain);
    const QList<ScriptedPrompt::Shown> shown = scriptedPrompt().shown();
    QCOMPARE(shown.size(), 1);
    // Whatever name is chosen, the request shown is the same: the chapter's name, RTF as default
    // suffix, rich text listed first, and overwrite confirmation on.
    QCOMPARE(shown.first().request.proposedName, QStringLiteral("John 3"));
    QCOMPARE(shown.first().request.defaultSuffix, QStringLiteral("RTF"));
    QCOMPARE(shown.first().request.filter, QStringLiteral("Rich Text Files (*.RTF);;Text Files (*.TXT)"));
    QVERIFY(shown.first().request.confirmOverwrite);
}

void TestCopySavePrint::plainTextByteForByte()
{
    TFormBook* reader = openAt(1, 1, 1);
    // Genesis 1 is laid out as a blank line, the heading and a blank line, then each verse as
    // number, three spaces, text and newline, and finally "***" with no newline after it.
    QByteArray expected = "\nGenesis 1\n\n";
    for (int verse = 1; verse <= 3; ++verse)
        expected += QByteArray::number(verse) + "   " + BibleFixture::verseText(1, 1, verse).toUtf8() + "\n";
    expected += "***";
    QCOMPARE(saveAs(reader, QStringLiteral("Genesis 1.txt")), expected);
}

void TestCopySavePrint::rtfReadsBackWithItsStyles()
{
    TFormBook* reader = openAt(43, 3, 16);
    saveAs(reader, QStringLiteral("John 3.rtf"));
    // unrtf renders the saved RTF back as HTML, so fonts, sizes and colours can be checked for
    // each run of text.
    const QString html = run(QStringLiteral("unrtf"),
                             {QStringLiteral("--html"), m_bench->fixture.filePath(QStringLiteral("John 3.rtf"))});
    QVERIFY2(html.contains(QStringLiteral(
                 "<center><font face=\"Times New Roman\"><font size=\"4\"><b><font color=\"#800000\">John 3</font>")),
             qPrintable(html.left(2000)));
    // Verse numbers are bold and blue.
    QVERIFY(html.contains(QStringLiteral("<b><font color=\"#0000ff\">16</font></b>")));
    // The verse text and the closing line in the view's colour; the first blank line in the heading's font.
    QVERIFY(html.contains(QStringLiteral("<font color=\"#008080\"> For God so loved the world")));
    QVERIFY(html.contains(
        QStringLiteral("<center><font face=\"MS Sans Serif\"><font size=\"2\"><font color=\"#008080\">***</font>")));
    QVERIFY(html.contains(
        QStringLiteral("<body><font face=\"Times New Roman\"><font size=\"4\"><b><font color=\"#800000\"></font>")));
    // The text reader folds blanks; the verse lines are there, in order.
    const QString text = run(QStringLiteral("unrtf"),
                             {QStringLiteral("--text"), m_bench->fixture.filePath(QStringLiteral("John 3.rtf"))});
    // Each search starts where the last verse was found, so a verse out of order is not found. The
    // leading newline keeps, for example, verse 6 from matching the tail of "16 ".
    qsizetype at = 0;
    for (int verse = 1; verse <= 36; ++verse) {
        at = text.indexOf(QStringLiteral("\n%1 ").arg(verse) + BibleFixture::verseText(43, 3, verse).left(20), at);
        QVERIFY2(at > 0, qPrintable(QString::number(verse)));
    }
}

void TestCopySavePrint::cancelledDialogsChangeNothing()
{
    TFormBook* reader = openAt(43, 3, 16);
    // No answers are queued, so both dialogs come back unanswered: neither writes a file, and each
    // was shown once.
    reader->save();
    reader->print();
    QCOMPARE(QDir(m_bench->fixture.path()).entryList({QStringLiteral("John*")}), QStringList{});
    QCOMPARE(scriptedPrompt().shown().size(), 2);
}

void TestCopySavePrint::failedWriteIsReported()
{
    TFormBook* reader = openAt(43, 3, 16);
    // Writing a file inside "John 3.rtf" makes that name a directory, so the save cannot write
    // there.
    m_bench->fixture.writeFile(QStringLiteral("John 3.rtf/keep"), "x");
    scriptedPrompt().answerFileName(m_bench->fixture.filePath(QStringLiteral("John 3.rtf")));
    // The failure comes as a DataError, and the directory and its one file are left as they were.
    QVERIFY_THROWS_EXCEPTION(DataError, reader->save());
    QCOMPARE(QDir(m_bench->fixture.filePath(QStringLiteral("John 3.rtf"))).entryList(QDir::Files),
             QStringList{QStringLiteral("keep")});
}

void TestCopySavePrint::fullDiskKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rich text") << QStringLiteral("John 3.rtf");
    QTest::newRow("plain text") << QStringLiteral("John 3.txt");
}

// No room for more than a few bytes (a file size limit stands in for a full
// disk): the message names the file and the reason, the complete file saved
// before stays as it was, and nothing half-written is left beside it.
void TestCopySavePrint::fullDiskKeepsTheEarlierFile()
{
    QFETCH(QString, name);
    TFormBook* reader = openAt(43, 3, 16);
    m_bench->fixture.writeFile(name, "an earlier, complete chapter");
    const QStringList before = QDir(m_bench->fixture.path()).entryList(QDir::Files);
    const QString path = m_bench->fixture.filePath(name);
    scriptedPrompt().answerFileName(path);

    QString message;
    try {
        // The limit lasts only for the save: leaving the try block, normally or by the throw, ends
        // it before anything is checked.
        const FileSizeLimit full(64);
        reader->save();
    } catch (const DataError& error) {
        message = error.message();
    }

    // The message must match exactly, with the full path and the system's reason.
    QCOMPARE(message, QStringLiteral("Cannot write %1: File too large").arg(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier, complete chapter"));
    // An unchanged listing shows that no temporary or partial file was left beside the original.
    QCOMPARE(QDir(m_bench->fixture.path()).entryList(QDir::Files), before);
}

void TestCopySavePrint::printHasEveryVerseLine()
{
    TFormBook* reader = openAt(8, 1, 1);
    const QString pdf = m_bench->fixture.filePath(QStringLiteral("Ruth 1.pdf"));
    // The answer accepts the print dialog and sends the output to a PDF in the fixture directory.
    scriptedPrompt().answerPrint(true, [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    reader->print();
    // -raw keeps the text in content order, and "-" sends it to standard output.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Ruth 1")));
    // The fixture's Ruth 1 verses read "Words of Ruth 1:n,", so each of the 22 lines is found by
    // its number.
    for (int verse = 1; verse <= 22; ++verse)
        QVERIFY2(text.contains(QStringLiteral("%1 Words of Ruth 1:%1,").arg(verse)),
                 qPrintable(QString::number(verse)));
    QVERIFY(text.contains(QStringLiteral("***")));
    // The PDF's title is the chapter's name.
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Title:\\s+Ruth 1\n"))));
}

void TestCopySavePrint::printHonoursThePageRange()
{
    TFormBook* reader = openAt(19, 119, 1);
    const QString pdf = m_bench->fixture.filePath(QStringLiteral("Psalms 119.pdf"));
    scriptedPrompt().answerPrint(true, [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    });
    reader->print();
    // Pages 2 and 3 only, so the PDF has two pages.
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n"))));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // The pattern is anchored to a whole line, so verse lines beginning "Words of Psalms 119:"
    // cannot satisfy the heading check.
    const QRegularExpression heading(QStringLiteral("^Psalms 119$"), QRegularExpression::MultilineOption);
    QVERIFY(!text.contains(heading));               // the heading is on page 1
    QVERIFY(!text.contains(QStringLiteral("***"))); // and the end on the last
    // Verse text from the middle pages is still there.
    QVERIFY(text.contains(QStringLiteral("Words of Psalms 119:")));
}

VELLAMOR_TEST_MAIN(TestCopySavePrint)
#include "tst_copysaveprint.moc"
