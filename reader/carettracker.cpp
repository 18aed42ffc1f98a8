/*
 * Keeps a reader's verse list in step with the caret in a RichTextView. The chapter writer records
 * where each verse line ends; endChapter() then clears the slots left from a longer chapter and
 * notes where the chapter ends. showVerse() scrolls a verse to the top. Each tick() first pulls
 * the caret back into view if the user scrolled it away, then reports the verse the caret is in,
 * or Unmoved.
 */
#include "carettracker.h"

#include "richtextview.h"

#include <algorithm>

namespace {

// Room for the longest chapter, Psalm 119, and its heading; a longer one grows it.
constexpr int MinimumVerseSlots = 177;

} // namespace

CaretTracker::CaretTracker(RichTextView& view)
    : m_view(view)
    , m_lineEnds(MinimumVerseSlots, 0)
{}

void CaretTracker::setVerseLineEnd(int verse, int offset)
{
    if (verse >= m_lineEnds.size())
        m_lineEnds.resize(verse + 1, 0);
    m_lineEnds[verse] = offset;
}

void CaretTracker::endChapter(int verses, int chapterEnd)
{
    // Slots past the new chapter's last verse go back to 0: with 3 verses, slots 4 onward are
    // zeroed. Loops that stop at the first zero end, such as SearchWordsView::markWords, therefore
    // end there.
    std::fill(m_lineEnds.begin() + std::min<qsizetype>(verses + 1, m_lineEnds.size()), m_lineEnds.end(), 0);
    m_chapterEnd = chapterEnd;
}

// Moving to the end first and then back brings the verse line to the top of the view.
void CaretTracker::showVerse(int index)
{
    if (index == 0) {
        // List position i is verse i + 1, whose line starts at the end of verse i. Position 0 goes
        // to the very top instead, so the heading shows too.
        m_view.setCaretOffset(0);
    } else {
        m_view.setCaretOffset(m_chapterEnd);
        m_view.setCaretOffset(verseLineEnd(index));
    }
    // Recorded so that the next tick does not report this move as one the user made.
    m_lastCaret = m_view.caretOffset();
}

int CaretTracker::tick(int verseCount)
{
    followScrolling();
    const int caret = m_view.caretOffset();
    if (caret == m_lastCaret)
        return Unmoved;
    m_lastCaret = caret;
    return verseAtCaret(caret, verseCount);
}

void CaretTracker::followScrolling()
{
    const int top = m_view.firstVisibleLine();
    // The bottom line is the line under a point 2 pixels above the viewport's lower edge.
    const int bottom = m_view.lineOfOffset(m_view.offsetAt(QPoint(1, m_view.viewport()->height() - 2)));
    const int caretLine = m_view.lineOfOffset(m_view.caretOffset());
    // Nothing changes while text is selected, or when neither the visible lines nor the caret line
    // have changed since the last call.
    if (m_view.selectionLength() > 0 ||
        (top == m_lastTopLine && bottom == m_lastBottomLine && caretLine == m_lastCaretLine)) {
        return;
    }
    // A caret scrolled out of view moves to the start of the top visible line.
    if (caretLine > bottom || caretLine < top)
        m_view.setCaretOffset(m_view.lineStart(top));
    m_lastCaretLine = caretLine;
    m_lastBottomLine = bottom;
    m_lastTopLine = top;
}

int CaretTracker::verseAtCaret(int caret, int verseCount) const
{
    // The first verse whose line end lies past the caret gives list position verse - 1. With ends
    // 10, 40 and 70 and the caret at 25, verse 2 matches and 1 is returned.
    for (int verse = 1; verse <= verseCount; ++verse) {
        if (caret < verseLineEnd(verse))
            return verse - 1;
    }
    // A caret at or past the last verse's end, on the closing line, counts as the last verse. With
    // no verses, a caret at or past verseLineEnd(0) gives -1, and a caret before it gives Unmoved.
    return verseLineEnd(verseCount) <= caret ? verseCount - 1 : Unmoved;
}
