/*
 * Highlights search results in a reader view as extra selections. It marks every word the finder
 * reports within each verse's own text, and the found verse's whole line, which fades out on a
 * timer. show() starts a search display and showChapter() marks it again or clears it as chapters
 * change. Every change ends with selectionsChanged. Verse positions come from the CaretTracker, so
 * the chapter must already be written.
 */
#include "searchwordsview.h"

#include "carettracker.h"
#include "richtextview.h"

#include <QTextBlock>
#include <QTimer>

namespace {

// Strong enough to find on the page and on every highlight colour.
const QColor WordColour(0xff, 0xb0, 0x20);
const QColor FoundVerseColour(0x5a, 0x9b, 0xe6);
// The verse found shows a second at full strength, then fades for half a second.
constexpr int FadeInterval = 50;
constexpr int FullSteps = 20;
constexpr int FadingSteps = 10;

QTextEdit::ExtraSelection marked(const QTextCursor& cursor, const QColor& colour)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = cursor;
    selection.format.setBackground(colour);
    return selection;
}

} // namespace

SearchWordsView::SearchWordsView(RichTextView& view, const CaretTracker& lines, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_lines(lines)
    , m_fade(new QTimer(this))
{
    setObjectName(QStringLiteral("SearchWords"));
    m_fade->setObjectName(QStringLiteral("FoundVerseFade"));
    m_fade->setInterval(FadeInterval);
    connect(m_fade, &QTimer::timeout, this, &SearchWordsView::fadeFoundVerse);
}

void SearchWordsView::show(int book, int chapter, int verse, WordFinder finder)
{
    m_book = book;
    m_chapter = chapter;
    m_verse = verse;
    m_finder = std::move(finder);
    // 30 steps, one every 50 ms: 20 at full strength, then 10 paler ones.
    m_fadeSteps = FullSteps + FadingSteps;
    m_fade->start();
    markWords();
    showFoundVerse();
}

void SearchWordsView::showChapter(int book, int chapter)
{
    if (book == m_book && chapter == m_chapter)
        markWords();
    else if (isShowing())
        clear();
}

void SearchWordsView::clear()
{
    m_finder = nullptr;
    m_book = m_chapter = m_verse = 0;
    m_fade->stop();
    m_words.clear();
    m_foundVerse.clear();
    Q_EMIT selectionsChanged();
}

// A verse's whole line, its number included.
QTextCursor SearchWordsView::verseLine(int verse) const
{
    // verseLineEnd(verse - 1) is where this verse's line starts, so findBlock gives its paragraph.
    // The selection runs to the block's end without the paragraph separator.
    const QTextBlock block = m_view.document()->findBlock(m_lines.verseLineEnd(verse - 1));
    QTextCursor line(m_view.document());
    line.setPosition(block.position());
    line.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    return line;
}

void SearchWordsView::markWords()
{
    m_words.clear();
    if (!m_finder)
        return;
    // Verses are walked until the first zero end, which endChapter() leaves after the last verse.
    for (int verse = 1; m_lines.verseLineEnd(verse) > 0; ++verse) {
        const QTextBlock block = m_view.document()->findBlock(m_lines.verseLineEnd(verse - 1));
        // The verse's own text follows its number and the blanks after it.
        const QString line = block.text();
        int start = 0;
        // Skips the digits and up to three blanks: in "12   In the..." the text starts at 5. The
        // finder's ranges, counted within that text, are therefore shifted by the block position
        // plus 5.
        while (start < line.size() && line.at(start).isDigit())
            ++start;
        for (int blanks = 0; blanks < 3 && start < line.size() && line.at(start) == QLatin1Char(' '); ++blanks)
            ++start;
        for (const TextRange& range : m_finder(line.mid(start))) {
            QTextCursor word(m_view.document());
            word.setPosition(block.position() + start + range.start);
            word.setPosition(block.position() + start + range.end(), QTextCursor::KeepAnchor);
            m_words.append(marked(word, WordColour));
        }
    }
    Q_EMIT selectionsChanged();
}

// A tick of the fading: the found verse's mark a step paler, at the end gone.
void SearchWordsView::fadeFoundVerse()
{
    // The timer stops as the count reaches 0, and that last call then clears the mark.
    if (--m_fadeSteps <= 0)
        m_fade->stop();
    showFoundVerse();
}

void SearchWordsView::showFoundVerse()
{
    m_foundVerse.clear();
    // Shows nothing once faded out, when there is no found verse, or when that verse has no line
    // in the chapter written.
    if (m_fadeSteps > 0 && m_verse > 0 && m_lines.verseLineEnd(m_verse) > 0) {
        QColor colour = FoundVerseColour;
        // The alpha stays at 0.45 while more than 10 steps remain, then drops by a tenth of that
        // on each tick: 5 steps left give 0.225.
        colour.setAlphaF(0.45f * float(std::min(m_fadeSteps, FadingSteps)) / FadingSteps);
        m_foundVerse.append(marked(verseLine(m_verse), colour));
    }
    Q_EMIT selectionsChanged();
}
