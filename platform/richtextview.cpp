/*
 * Implements the view's addressing by text offsets and displayed lines, its bulk-edit mode and the
 * export of a selection as plain text, HTML and RTF. Every editing method reads the cursor through
 * caret() and writes it back through applyCaret(). Outside a bulk update both follow the widget's
 * own cursor; inside one they work only on m_caret, which sits inside one edit block while drawing
 * is off. endBulkUpdate hands m_caret back to the widget. Displayed-line numbers come from a
 * cached table of each paragraph's first line. Any change to the content or the layout size drops
 * the table, and the next line query rebuilds it.
 */
#include "richtextview.h"

#include "rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>

namespace {

qreal pointsToPixels(qreal points)
{
    // Takes 96 pixels per inch against 72 points per inch, so 9 points gives 12 pixels.
    return points * 96.0 / 72.0;
}

// Makes sure the block has its lines; layout is lazy.
QTextLayout* laidOut(const QTextBlock& block)
{
    // The rectangle is thrown away; asking for it makes the document layout lay the block out, so
    // block.layout() then has its lines.
    block.document()->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

int displayedLines(const QTextBlock& block)
{
    const QTextLayout* layout = laidOut(block);
    // A block with no layout or no lines still takes one displayed line, so an empty paragraph
    // counts as one.
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

RichTextView::RichTextView(QWidget* parent)
    : QTextEdit(parent)
    , m_caret(document())
{
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setAutoFormatting(QTextEdit::AutoNone);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays visible when the view loses the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
    // A change to the text or to the laid-out size marks the line table stale; lineStarts() also
    // checks the wrap width on its own.
    const auto forgetLines = [this] {
        m_linesValid = false;
    };
    connect(document(), &QTextDocument::contentsChanged, this, forgetLines);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, forgetLines);
}

QTextCursor& RichTextView::caret()
{
    // Outside a bulk update the widget's cursor is read again each time, since the user may have
    // moved it. Inside one, m_caret holds edits not yet handed to the widget.
    if (!m_bulk)
        m_caret = textCursor();
    return m_caret;
}

const QTextCursor& RichTextView::caret() const
{
    // The const overload casts away const only so that m_caret can be refreshed from the widget.
    return const_cast<RichTextView*>(this)->caret();
}

void RichTextView::applyCaret()
{
    // During a bulk update the cursor is handed over once, in endBulkUpdate.
    if (!m_bulk)
        setTextCursor(m_caret);
}

void RichTextView::addLine(const QString& text)
{
    QTextCursor& cursor = caret();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // The empty block after the text becomes the last line, which replaceLastLine later fills.
    cursor.insertBlock();
    applyCaret();
}

void RichTextView::replaceLastLine(const QString& text)
{
    QTextCursor& cursor = caret();
    cursor.movePosition(QTextCursor::End);
    // Selects from the end back to the start of the last block, so the insert replaces only that
    // block's text.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    applyCaret();
}

int RichTextView::textLength() const
{
    // characterCount includes the closing paragraph separator that the document always keeps, so
    // an empty document has length 0.
    return document()->characterCount() - 1;
}

int RichTextView::caretOffset() const
{
    return caret().selectionStart();
}

void RichTextView::setCaretOffset(int offset)
{
    QTextCursor& cursor = caret();
    // Offsets outside the text are clamped to 0..textLength(), so setCaretOffset(-5) puts the
    // caret at the start.
    cursor.setPosition(qBound(0, offset, textLength()));
    applyCaret();
}

int RichTextView::selectionLength() const
{
    const QTextCursor& cursor = caret();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextView::select(int start, int length)
{
    QTextCursor& cursor = caret();
    cursor.setPosition(qBound(0, start, textLength()));
    // The anchor stays at start. With a negative length the selection runs backwards: select(10,
    // -3) selects 7 to 10, and caretOffset() then gives 7.
    cursor.setPosition(qBound(0, start + length, textLength()), QTextCursor::KeepAnchor);
    applyCaret();
}

void RichTextView::setSelectionFormat(const QTextCharFormat& format)
{
    caret().mergeCharFormat(format);
    caret().mergeBlockCharFormat(format);
}

void RichTextView::setParagraphAlignment(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // mergeBlockFormat keeps the paragraph's other block properties, such as its indents.
    caret().mergeBlockFormat(format);
}

void RichTextView::setParagraphIndents(qreal leftPoints, qreal rightPoints)
{
    QTextBlockFormat format;
    // Indents are stored in pixels. The RTF writer turns them into twips at 15 per pixel, so 72
    // points becomes 96 pixels and then 1440 twips.
    format.setLeftMargin(pointsToPixels(leftPoints));
    format.setRightMargin(pointsToPixels(rightPoints));
    caret().mergeBlockFormat(format);
}

RichTextView::BulkUpdate::BulkUpdate(RichTextView& view)
    : m_view(&view)
{
    m_view->beginBulkUpdate();
}

RichTextView::BulkUpdate::~BulkUpdate()
{
    // Ends the update even when end() was never called, for example when an exception unwinds past
    // the edits.
    end();
}

void RichTextView::BulkUpdate::end()
{
    if (m_view)
        m_view->endBulkUpdate();
    // Clearing the pointer means a second end() call does nothing, and neither does the destructor
    // after an explicit end().
    m_view = nullptr;
}

void RichTextView::beginBulkUpdate()
{
    // Takes the widget's cursor before m_bulk is set, because once it is set caret() stops reading
    // the widget.
    m_caret = textCursor();
    m_bulk = true;
    setUpdatesEnabled(false);
    // The edit block groups every edit made through m_caret into one change of the document.
    m_caret.beginEditBlock();
}

void RichTextView::endBulkUpdate()
{
    m_caret.endEditBlock();
    m_bulk = false;
    // The accumulated cursor goes back to the widget before drawing is turned on again.
    setTextCursor(m_caret);
    setUpdatesEnabled(true);
}

const QVector<int>& RichTextView::lineStarts() const
{
    // The width check catches a rewrap at a new text width, even if no signal has cleared
    // m_linesValid.
    if (m_linesValid && m_linesWidth == document()->textWidth())
        return m_lineStarts;
    m_lineStarts.clear();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        m_lineStarts.append(lines);
        // Each entry is the running total of the lines before it. Paragraphs of 2, 1 and 3 lines
        // give 0, 2, 3 and then a total of 6.
        lines += displayedLines(block);
    }
    m_lineStarts.append(lines);
    m_linesValid = true;
    m_linesWidth = document()->textWidth();
    return m_lineStarts;
}

int RichTextView::lineCount() const
{
    // An empty last block (length 1 holds only its separator) is the line after the final break
    // and is not counted. For the text a, break, b, break, the table ends in 3 and lineCount is 2.
    const bool emptyLast = document()->lastBlock().length() <= 1;
    return lineStarts().last() - (emptyLast ? 1 : 0);
}

int RichTextView::lineOfOffset(int offset) const
{
    const QTextBlock block = document()->findBlock(qBound(0, offset, textLength()));
    const int first = lineStarts().at(block.blockNumber());
    const QTextLayout* layout = laidOut(block);
    // The position within the block picks the wrapped line; a position the layout cannot place
    // counts as the block's first line.
    const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    return first + (line.isValid() ? line.lineNumber() : 0);
}

int RichTextView::lineStart(int line) const
{
    const QVector<int>& starts = lineStarts();
    // Lines before the first map to offset 0, and lines past the total map to the end of the text.
    if (line < 0 || line >= starts.last())
        return line < 0 ? 0 : textLength();
    const int blockNumber = int(std::upper_bound(starts.cbegin(), starts.cend(), line) - starts.cbegin()) - 1;
    const QTextBlock block = document()->findBlockByNumber(blockNumber);
    const QTextLine textLine = laidOut(block)->lineAt(line - starts.at(blockNumber));
    return block.position() + (textLine.isValid() ? textLine.textStart() : 0);
}

int RichTextView::firstVisibleLine() const
{
    // The point (1, 1) lies just inside the viewport's top-left corner, so its offset falls on the
    // topmost line shown.
    return lineOfOffset(offsetAt(QPoint(1, 1)));
}

int RichTextView::offsetAt(const QPoint& viewportPoint) const
{
    return cursorForPosition(viewportPoint).position();
}

// Every format listed in what the clipboard offers, so that other programs see
// the rich text too.
QMimeData* RichTextView::createMimeDataFromSelection() const
{
    // Reads the widget's own cursor, not m_caret. The caller takes ownership of the new QMimeData.
    const QTextCursor selection = textCursor();
    const std::unique_ptr<QTextDocument> shown = shownText(selection.selectionStart(), selection.selectionEnd());
    auto* data = new QMimeData;
    data->setText(shown->toPlainText());
    data->setHtml(shown->toHtml());
    data->setData(QStringLiteral("text/rtf"), toRtf(*shown));
    return data;
}

std::unique_ptr<QTextDocument> RichTextView::shownText(int start, int end) const
{
    QTextCursor source(document());
    source.setPosition(start);
    source.setPosition(end, QTextCursor::KeepAnchor);
    const QTextBlock first = document()->findBlock(start);

    auto shown = std::make_unique<QTextDocument>();
    // Characters with no font of their own fall back to the document's default, so the copy uses
    // the view's font.
    shown->setDefaultFont(document()->defaultFont());
    QTextCursor target(shown.get());
    target.insertFragment(source.selection());
    target.movePosition(QTextCursor::Start);
    // The copy's first line keeps the alignment, indents and empty-line format of the paragraph
    // that contains start, even when start lies inside that paragraph.
    target.setBlockFormat(first.blockFormat());
    target.setBlockCharFormat(first.charFormat());
    writeTextColour(*shown, palette().color(QPalette::Text));
    return shown;
}

// The colour goes where the text takes it from the view, never over a colour of its own.
void RichTextView::writeTextColour(QTextDocument& text, const QColor& colour)
{
    QTextCharFormat coloured;
    coloured.setForeground(colour);
    // Found first, coloured after: a change of format can merge the fragments.
    QList<QPair<int, int>> uncoloured;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no fragments, so its block character format is what carries the
        // colour; blocks with a colour of their own keep it.
        if (!block.charFormat().hasProperty(QTextFormat::ForegroundBrush))
            QTextCursor(block).mergeBlockCharFormat(coloured);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                uncoloured.append({fragment.position(), fragment.position() + fragment.length()});
        }
    }
    QTextCursor cursor(&text);
    for (const auto& [start, end] : std::as_const(uncoloured)) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // mergeCharFormat adds only the foreground and leaves the font and every other property as
        // it was.
        cursor.mergeCharFormat(coloured);
    }
}
