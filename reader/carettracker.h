#pragma once

#include <QVector>

class RichTextView;

// Where each verse line of the chapter on screen ends, and the caret tracker
// that keeps the verse list on the verse at the caret: while nothing is
// selected, the caret follows the scrolling, so that it stays on a visible line.
class CaretTracker {
public:
    explicit CaretTracker(RichTextView& view);

    // The chapter's layout. Verse 0 is the start of the first verse line, the
    // line after the heading; verse n ends where verse n + 1 begins.
    void setVerseLineEnd(int verse, int offset);
    int verseLineEnd(int verse) const { return verse >= 0 && verse < m_lineEnds.size() ? m_lineEnds.at(verse) : 0; }
    // Forgets the verse lines after the given count, as a new, shorter chapter ends.
    void endChapter(int verses, int chapterEnd);
    int chapterEnd() const { return m_chapterEnd; }

    // Puts the line of the verse at the given list position at the top of the
    // view, the caret at its start.
    void showVerse(int index);

    // One tick of the tracker: -2 when the caret has not moved since the last
    // tick, otherwise the list position of the verse the caret is in (-1 when
    // it is before every verse of an empty chapter).
    static constexpr int Unmoved = -2;
    int tick(int verseCount);

private:
    void followScrolling();
    int verseAtCaret(int caret, int verseCount) const;

    RichTextView& m_view;
    QVector<int> m_lineEnds;
    int m_chapterEnd = 0;
    int m_lastCaret = 0;
    int m_lastTopLine = 0;
    int m_lastBottomLine = 0;
    int m_lastCaretLine = 0;
};
