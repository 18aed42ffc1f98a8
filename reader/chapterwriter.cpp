/*
 * Fills a RichTextView with one chapter and tells the CaretTracker where each verse line ends as
 * it writes. writeChapter() lays out the heading and the closing mark around the verses.
 * addVerseLines() walks the table rows, writing each verse line and giving its number the
 * verse-number format. Offsets are read from the caret, which sits at the end of the text after
 * each added line, so the order of adding and recording matters.
 */
#include "chapterwriter.h"

#include "carettracker.h"
#include "displaystyle.h"
#include "richtextview.h"
#include "table.h"

namespace {

int addVerseLines(RichTextView& view, const DisplayStyle& style, Table& verses, CaretTracker& lines)
{
    const QTextCharFormat verseNumber = style.PanelSampleVerse.charFormat();
    int written = 0;
    for (; !verses.eof(); verses.next()) {
        const QString number = QString::number(verses.field(QStringLiteral("verse")).asInteger());
        view.addLine(number + QStringLiteral("   ") + verses.field(QStringLiteral("scripture text")).asText());
        ++written;
        // After addLine, the caret stands at this line's end, which is recorded as verse
        // `written`'s end. The previous slot holds the line's start, so the number is selected
        // from there: verse 12 starting at offset 80 selects 80 to 82.
        lines.setVerseLineEnd(written, view.caretOffset());
        view.select(lines.verseLineEnd(written - 1), int(number.size()));
        view.setSelectionFormat(verseNumber);
    }
    return written;
}

} // namespace

void writeChapter(RichTextView& view, const DisplayStyle& style, const QString& heading, Table& verses,
                  CaretTracker& lines)
{
    // The view must accept edits while the chapter is written; nothing here sets it read-only
    // again.
    view.setReadOnly(false);
    view.clear();
    RichTextView::BulkUpdate bulk(view);
    view.setParagraphIndents(5, 5);

    view.addLine(QString());
    view.setParagraphAlignment(Qt::AlignHCenter);
    view.addLine(heading);
    // The selection runs from offset 0 over the blank first line's newline and the heading, hence
    // the heading length plus 1.
    view.select(0, int(heading.size()) + 1);
    view.setSelectionFormat(style.PanelSampleBook.charFormat());

    view.addLine(QString());
    view.setParagraphAlignment(Qt::AlignLeft);
    // Slot 0 holds the start of the first verse line, the place after the second blank line.
    lines.setVerseLineEnd(0, view.caretOffset());
    const int written = addVerseLines(view, style, verses, lines);

    view.replaceLastLine(QStringLiteral("***"));
    view.setParagraphAlignment(Qt::AlignHCenter);
    bulk.end();
    // The chapter end is taken after the closing line, so showVerse() can scroll past the last
    // verse.
    lines.endChapter(written, view.caretOffset());
}
