#pragma once

#include <QTextCursor>
#include <QTextEdit>
#include <QVector>

#include <memory>

class QTextCharFormat;

// A read-mostly rich-text view addressed by text offsets (each line break counts
// as one character) and by displayed lines: a paragraph that wraps is several
// lines. Lines are counted from 0; an empty last line is not counted.
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextView(QWidget* parent = nullptr);

    // Appends a line and its line break at the end; the caret follows it. The text
    // takes the character format of what precedes it.
    void addLine(const QString& text);
    // Gives the empty last line a text, with no line break after it.
    void replaceLastLine(const QString& text);
    int textLength() const;

    // The caret offset is where the selection starts. Setting it clears the
    // selection and scrolls the caret just into view.
    int caretOffset() const;
    void setCaretOffset(int offset);
    int selectionLength() const;
    void select(int start, int length);

    // Also the format of the lines that begin inside the selection, which an
    // empty line shows in its height.
    void setSelectionFormat(const QTextCharFormat& format);
    // Of the paragraph at the caret; later paragraphs inherit them.
    void setParagraphAlignment(Qt::Alignment alignment);
    void setParagraphIndents(qreal leftPoints, qreal rightPoints);

    // Edits made while one lives are laid out and drawn once, when it ends; an
    // error that cuts the edits short still leaves the view drawing again.
    class BulkUpdate {
    public:
        explicit BulkUpdate(RichTextView& view);
        ~BulkUpdate();
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;
        void end();

    private:
        RichTextView* m_view;
    };

    // The text from start to end as the view shows it, in a document of its own:
    // the view's font and text colour written into the characters that take them
    // from the view, and the first line's alignment and indents kept.
    std::unique_ptr<QTextDocument> shownText(int start, int end) const;

    int lineCount() const;
    int lineOfOffset(int offset) const;
    int lineStart(int line) const;
    int firstVisibleLine() const;
    int offsetAt(const QPoint& viewportPoint) const;

protected:
    // The selection as plain text, HTML and RTF.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void beginBulkUpdate();
    void endBulkUpdate();
    QTextCursor& caret();
    const QTextCursor& caret() const;
    void applyCaret();
    // Entry n is the first displayed line of paragraph n; the last entry is the total.
    const QVector<int>& lineStarts() const;
    static void writeTextColour(QTextDocument& text, const QColor& colour);

    QTextCursor m_caret;
    bool m_bulk = false;
    mutable QVector<int> m_lineStarts;
    mutable bool m_linesValid = false;
    mutable qreal m_linesWidth = -1;
};
