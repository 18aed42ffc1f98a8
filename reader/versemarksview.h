#pragma once

#include "versemarks.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QTextEdit>

class CaretTracker;
class RichTextView;

// The user's marks on the chapter a reader shows, drawn over the text and never
// written into it, so that copying, saving and printing leave them out: each
// highlighted verse on its colour, and a small marker after the number of a
// verse with a note, which shows the note when pointed at and asks for the note
// to be edited when clicked.
class VerseMarksView : public QObject {
    Q_OBJECT

public:
    VerseMarksView(RichTextView& view, const CaretTracker& lines, QObject* parent);

    // Where the marks come from; none shows no marks.
    void setMarks(const VerseMarks* marks);
    // The chapter now on screen.
    void showChapter(int book, int chapter);

    // The verse of a text offset: the first before the first verse line, the last after the last.
    int verseAt(int offset) const;
    // The verse's note marker in the coordinates of the view's viewport; empty where it has none.
    QRect noteMarker(int verse) const;

    static QColor highlightColour(const QString& name);

    // The highlighted verses, for the view to draw under any other marks.
    QList<QTextEdit::ExtraSelection> highlights() const { return m_highlights; }

Q_SIGNALS:
    void noteClicked(int verse);
    void highlightsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    int verseCount() const;
    void paintMarkers();
    int markedVerseAt(const QPoint& viewportPoint) const;

    RichTextView& m_view;
    // Kept apart: events still reach the viewport while the view is torn down.
    QWidget* const m_viewport;
    const CaretTracker& m_lines;
    QPointer<const VerseMarks> m_marks;
    int m_book = 0;
    int m_chapter = 0;
    QHash<int, VerseMark> m_shown;
    QList<QTextEdit::ExtraSelection> m_highlights;
    bool m_painting = false;
};
