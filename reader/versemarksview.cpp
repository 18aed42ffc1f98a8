/*
 * Draws the user's highlights and note markers over a rich text view without writing them into its
 * document. setMarks and showChapter both end in refresh, which copies the chapter's marks into
 * m_shown, builds one extra selection per highlighted verse line, and emits highlightsChanged so
 * the view can draw them. An event filter on the viewport lets the view paint its text first and
 * then paints the note markers on top; tooltips and left clicks over a marker show the note or
 * emit noteClicked. Each verse line is found as the text block holding the caret tracker's
 * verseLineEnd of the verse before it.
 */
#include "versemarksview.h"

#include "carettracker.h"
#include "richtextview.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

namespace {

// Pale enough for the text on them to read as well as on the page.
const QHash<QString, QColor>& highlightColours()
{
    // Built once, on the first call, and shared by every caller afterwards.
    static const QHash<QString, QColor> colours{
        {QStringLiteral("yellow"), QColor(0xff, 0xf2, 0x8a)}, {QStringLiteral("green"), QColor(0xc4, 0xf0, 0xb8)},
        {QStringLiteral("blue"), QColor(0xbf, 0xdc, 0xff)},   {QStringLiteral("pink"), QColor(0xff, 0xcc, 0xe0)},
        {QStringLiteral("orange"), QColor(0xff, 0xd5, 0xa8)},
    };
    return colours;
}

int leadingDigits(const QString& text)
{
    int count = 0;
    // Counts the digits that open the text and stops at the first non-digit, so "12 In the" gives
    // 2 and a line with no number gives 0.
    while (count < text.size() && text.at(count).isDigit())
        ++count;
    return count;
}

} // namespace

VerseMarksView::VerseMarksView(RichTextView& view, const CaretTracker& lines, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_viewport(view.viewport())
    , m_lines(lines)
{
    setObjectName(QStringLiteral("VerseMarks"));
    // Paint, tooltip and mouse events of a scrolling text view go to its viewport, not to the view
    // itself.
    m_viewport->installEventFilter(this);
}

QColor VerseMarksView::highlightColour(const QString& name)
{
    // A name not in the table gives a default, invalid QColor.
    return highlightColours().value(name);
}

void VerseMarksView::setMarks(const VerseMarks* marks)
{
    // Disconnecting the old source keeps its marksChanged from refreshing this view. m_marks is a
    // QPointer, so it reads as null once its source is destroyed.
    if (m_marks)
        disconnect(m_marks, nullptr, this, nullptr);
    m_marks = marks;
    if (m_marks)
        connect(m_marks, &VerseMarks::marksChanged, this, &VerseMarksView::refresh);
    refresh();
}

void VerseMarksView::showChapter(int book, int chapter)
{
    m_book = book;
    m_chapter = chapter;
    refresh();
}

// The verse lines written: verse n ends where the tracker says, none after the last.
int VerseMarksView::verseCount() const
{
    int count = 0;
    // Counting stops at the first verse whose line end is not positive. With three verses written,
    // ends 1 to 3 are positive and end 4 is not, giving 3.
    while (m_lines.verseLineEnd(count + 1) > 0)
        ++count;
    return count;
}

int VerseMarksView::verseAt(int offset) const
{
    const int count = verseCount();
    int verse = 1;
    // A linear walk. An offset inside verse 1's line gives 1, and any offset past the last end
    // stops at count. With no verses written, the result is 1.
    while (verse < count && m_lines.verseLineEnd(verse) <= offset)
        ++verse;
    return verse;
}

void VerseMarksView::refresh()
{
    // Having no source, or a book of 0, leaves the hash empty, which clears every highlight and
    // marker.
    m_shown = m_marks && m_book > 0 ? m_marks->chapterMarks(m_book, m_chapter) : QHash<int, VerseMark>();
    const int count = verseCount();
    QList<QTextEdit::ExtraSelection> highlights;
    for (auto mark = m_shown.cbegin(); mark != m_shown.cend(); ++mark) {
        // Marks without a colour, such as note-only marks, and verse numbers outside the lines
        // written are skipped.
        if (mark->colour.isEmpty() || mark.key() < 1 || mark.key() > count)
            continue;
        const QTextBlock block = m_view.document()->findBlock(m_lines.verseLineEnd(mark.key() - 1));
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = QTextCursor(m_view.document());
        highlight.cursor.setPosition(block.position());
        // Leaving out the last character of the block's length keeps the block separator out, so
        // only the line's text takes the colour.
        highlight.cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        highlight.format.setBackground(highlightColour(mark->colour));
        highlights.append(highlight);
    }
    m_highlights = highlights;
    Q_EMIT highlightsChanged();
    // The update also repaints the note markers, which the event filter draws on top.
    m_view.viewport()->update();
}

// In the blanks between the verse's number and its text.
QRect VerseMarksView::noteMarker(int verse) const
{
    const auto mark = m_shown.constFind(verse);
    if (mark == m_shown.cend() || mark->note.isEmpty() || verse < 1 || verse > verseCount())
        return QRect();
    const QTextBlock block = m_view.document()->findBlock(m_lines.verseLineEnd(verse - 1));
    QTextCursor afterNumber(m_view.document());
    // The caret goes just after the verse number; for "12 ..." that is block position + 2.
    afterNumber.setPosition(block.position() + leadingDigits(block.text()));
    const QRect caret = m_view.cursorRect(afterNumber);
    // The side is two fifths of the caret height, but at least 6. A caret 20 px high gives 8, and
    // one 10 px high gives 4, raised to 6.
    const int size = std::max(6, caret.height() * 2 / 5);
    return QRect(caret.left() + 3, caret.center().y() - size / 2, size, size);
}

int VerseMarksView::markedVerseAt(const QPoint& viewportPoint) const
{
    for (auto mark = m_shown.cbegin(); mark != m_shown.cend(); ++mark) {
        // The hit area reaches 2 px beyond the marker on every side. The first hit in hash order
        // wins, and 0 means no marker.
        if (noteMarker(mark.key()).adjusted(-2, -2, 2, 2).contains(viewportPoint))
            return mark.key();
    }
    return 0;
}

void VerseMarksView::paintMarkers()
{
    QPainter painter(m_view.viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto mark = m_shown.cbegin(); mark != m_shown.cend(); ++mark) {
        const QRect marker = noteMarker(mark.key());
        // Verses without a note give an empty rectangle. Markers outside the visible viewport are
        // not drawn.
        if (marker.isEmpty() || !marker.intersects(m_view.viewport()->rect()))
            continue;
        painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
        painter.setBrush(QColor(0xf5, 0xb8, 0x2e));
        painter.drawRoundedRect(QRectF(marker).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    }
}

// The view draws its text first; the markers go on top of it.
bool VerseMarksView::eventFilter(QObject* watched, QEvent* event)
{
    // While the paint event is resent below, m_painting makes the filter let it through to the
    // viewport instead of catching it again.
    if (watched != m_viewport || m_painting)
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        m_painting = true;
        // Resending the event draws the text before the markers. Returning true keeps the original
        // delivery from painting the text a second time.
        QCoreApplication::sendEvent(watched, event);
        m_painting = false;
        paintMarkers();
        return true;
    }
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int verse = markedVerseAt(help->pos());
        // Not over a marker, so returning false lets the view show its own tooltip.
        if (!verse)
            return false;
        QToolTip::showText(help->globalPos(), m_shown.value(verse).note, m_view.viewport(), noteMarker(verse));
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Only a left press on a marker is consumed; every other press reaches the view.
        const int verse = press->button() == Qt::LeftButton ? markedVerseAt(press->position().toPoint()) : 0;
        if (!verse)
            return false;
        Q_EMIT noteClicked(verse);
        return true;
    }
    default:
        return false;
    }
}
