#pragma once

#include "textrange.h"

#include <QList>
#include <QObject>
#include <QTextEdit>

#include <functional>

class CaretTracker;
class QTimer;
class RichTextView;

// Where a reader opened from a search result shows what was searched for: every
// place the search's keywords stand in the verses of that chapter, and, briefly,
// the verse found, fading out. Drawn over the text and never written into it;
// gone once the reader shows another chapter, or when cleared.
class SearchWordsView : public QObject {
    Q_OBJECT

public:
    // The places of the keywords in one verse's text.
    using WordFinder = std::function<QList<TextRange>(const QString& verseText)>;

    SearchWordsView(RichTextView& view, const CaretTracker& lines, QObject* parent);

    // Marks the words in the chapter on screen and the verse found in it.
    void show(int book, int chapter, int verse, WordFinder finder);
    // The chapter now written in the view: the same one is marked again (in
    // another version or size), any other ends the marks.
    void showChapter(int book, int chapter);
    void clear();

    bool isShowing() const { return bool(m_finder); }
    QList<QTextEdit::ExtraSelection> selections() const { return m_foundVerse + m_words; }

Q_SIGNALS:
    void selectionsChanged();

private:
    void markWords();
    void fadeFoundVerse();
    void showFoundVerse();
    QTextCursor verseLine(int verse) const;

    RichTextView& m_view;
    const CaretTracker& m_lines;
    WordFinder m_finder;
    int m_book = 0;
    int m_chapter = 0;
    int m_verse = 0;
    QList<QTextEdit::ExtraSelection> m_words;
    QList<QTextEdit::ExtraSelection> m_foundVerse;
    QTimer* m_fade = nullptr;
    int m_fadeSteps = 0;
};
