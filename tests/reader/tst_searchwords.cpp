#include "readerworkbench.h"
#include "versemarks.h"
#include "versemarksview.h"

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>

// A reader opened from a search result: the words searched for marked in the
// chapter, the verse found marked for a moment; the marks go with the chapter,
// or on Esc, and sit over the user's own highlights.
class TestSearchWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyPlaceInTheChapterIsMarked();
    void foundVerseFadesOut();
    void marksStayWithTheChapter_data();
    void marksStayWithTheChapter();
    void escapeClearsThem();
    void highlightsStayUnderneath();

private:
    // A reader at John 3:16 with the places of "John 3:" and "loved" marked.
    TFormBook* openMarked();
    static RichTextView* textOf(TFormBook* reader) { return child<RichTextView>(reader, "RxRichEdit1"); }
    // The marked text of each extra selection with the colour, in order.
    static QStringList marked(TFormBook* reader, const QColor& colour);
    static QColor wordColour() { return QColor(0xff, 0xb0, 0x20); }
    static bool foundVerseShown(TFormBook* reader, int verse);

    std::unique_ptr<ReaderWorkbench> m_bench;
};

namespace {

// Each place of the words in the text, as a search would give them.
SearchWordsView::WordFinder finderOf(const QStringList& words)
{
    return [words](const QString& text) {
        QList<TextRange> places;
        for (const QString& word : words) {
            for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
                places.append({int(at), int(word.size())});
        }
        return places;
    };
}

// One highlighted verse in every chapter.
class OneHighlight : public VerseMarks {
public:
    explicit OneHighlight(int verse)
        : m_verse(verse)
    {}
    QHash<int, VerseMark> chapterMarks(int, int) const override { return {{m_verse, {QStringLiteral("green"), {}}}}; }

private:
    int m_verse;
};

} // namespace

void TestSearchWords::init()
{
    scriptedPrompt().clear();
    m_bench = std::make_unique<ReaderWorkbench>();
}

void TestSearchWords::cleanup()
{
    m_bench.reset();
    verifyNoWindowLeft();
}

TFormBook* TestSearchWords::openMarked()
{
    TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 43, 3, 16});
    reader->markSearchWords(finderOf({QStringLiteral("John 3:"), QStringLiteral("loved")}));
    return reader;
}

QStringList TestSearchWords::marked(TFormBook* reader, const QColor& colour)
{
    QStringList texts;
    for (const QTextEdit::ExtraSelection& selection : textOf(reader)->extraSelections()) {
        if (selection.format.background().color() == colour)
            texts << selection.cursor.selectedText();
    }
    return texts;
}

// The verse's whole line on a background that is not a word's.
bool TestSearchWords::foundVerseShown(TFormBook* reader, int verse)
{
    const QString line = textOf(reader)->document()->findBlock(verseLineEnd(reader, verse - 1)).text();
    for (const QTextEdit::ExtraSelection& selection : textOf(reader)->extraSelections()) {
        if (selection.cursor.selectedText() == line && selection.format.background().color().alpha() > 0)
            return true;
    }
    return false;
}

void TestSearchWords::everyPlaceInTheChapterIsMarked()
{
    TFormBook* reader = openMarked();
    const QStringList words = marked(reader, wordColour());
    // Every verse of the fixture's John 3 names its place, but 16 and 29; 16 holds "loved".
    QCOMPARE(words.size(), 34 + 1);
    QCOMPARE(words.count(QStringLiteral("loved")), 1);
    QCOMPARE(words.count(QStringLiteral("John 3:")), 34);
    // The marks stand on the verse's own text, not on its number.
    const QTextDocument* document = textOf(reader)->document();
    for (const QTextEdit::ExtraSelection& selection : textOf(reader)->extraSelections()) {
        if (selection.cursor.selectedText() == QLatin1String("loved")) {
            const QTextBlock line = document->findBlock(selection.cursor.selectionStart());
            QCOMPARE(selection.cursor.selectionStart() - line.position(),
                     int(QStringLiteral("16   For God so ").size()));
        }
    }
}

void TestSearchWords::foundVerseFadesOut()
{
    TFormBook* reader = openMarked();
    QVERIFY(foundVerseShown(reader, 16));
    QVERIFY(!foundVerseShown(reader, 15));
    auto* fade = child<QTimer>(reader, "FoundVerseFade");
    QVERIFY(fade->isActive());
    int ticks = 0;
    for (; fade->isActive() && ticks < 1000; ++ticks)
        tick(fade);
    QVERIFY(ticks > 1); // a fading, not a switch
    QVERIFY(!foundVerseShown(reader, 16));
    QCOMPARE(marked(reader, wordColour()).size(), 35); // the words stay
}

void TestSearchWords::marksStayWithTheChapter_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("words");

    QTest::newRow("next chapter") << "NextChapter" << 0;
    QTest::newRow("larger text, the same chapter") << "TextLarger" << 35;
    QTest::newRow("another version of the chapter") << "ABC" << 34; // its verse 7 has no text
    QTest::newRow("another verse of the chapter") << "verse 3" << 35;
}

void TestSearchWords::marksStayWithTheChapter()
{
    QFETCH(QString, move);
    QFETCH(int, words);
    TFormBook* reader = openMarked();
    if (move == QLatin1String("ABC")) {
        pick(child<QComboBox>(reader, "ComboBoxVersion"), move);
    } else if (move == QLatin1String("verse 3")) {
        pick(child<QComboBox>(reader, "ComboBoxVerse"), 2);
    } else if (move == QLatin1String("TextLarger")) {
        child<QAction>(reader, "TextLarger")->trigger();
        reader->applyTextScale(); // as the main window has every reader do
    } else {
        child<QAction>(reader, qPrintable(move))->trigger();
    }
    QCOMPARE(marked(reader, wordColour()).size(), words);
    QCOMPARE(child<QAction>(reader, "ClearSearchMarks")->isVisible(), words > 0);
}

void TestSearchWords::escapeClearsThem()
{
    TFormBook* reader = openMarked();
    QTest::keyClick(textOf(reader), Qt::Key_Escape);
    QVERIFY(textOf(reader)->extraSelections().isEmpty());
    QVERIFY(!child<QAction>(reader, "ClearSearchMarks")->isVisible());
    QVERIFY(!child<QTimer>(reader, "FoundVerseFade")->isActive());
    pick(child<QComboBox>(reader, "ComboBoxVersion"), QStringLiteral("ABC")); // nothing comes back
    QVERIFY(textOf(reader)->extraSelections().isEmpty());
}

void TestSearchWords::highlightsStayUnderneath()
{
    OneHighlight highlight(16);
    TFormBook* reader = openMarked();
    reader->setVerseMarks(&highlight);
    const QList<QTextEdit::ExtraSelection> shown = textOf(reader)->extraSelections();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first().format.background().color(), VerseMarksView::highlightColour(QStringLiteral("green")));
    QCOMPARE(marked(reader, wordColour()).size(), 35);
    QTest::keyClick(textOf(reader), Qt::Key_Escape);
    QCOMPARE(textOf(reader)->extraSelections().size(), 1);
    reader->setVerseMarks(nullptr);
}

VELLAMOR_TEST_MAIN(TestSearchWords)
#include "tst_searchwords.moc"
