/*
 * Paints the text column's cells with the model's matched-word ranges in bold, and leaves cells
 * without ranges to the ordinary delegate. The style first draws the cell's background, selection
 * and focus with the text taken out. A one-line QTextLayout with bold format ranges then draws the
 * text inside the style's text rectangle, less a margin on each side. Where that line is wider
 * than the area, the text is cut at the character that still fits beside an ellipsis, and it is
 * laid out again.
 */
#include "matchedwordsdelegate.h"

#include "searchresultsmodel.h"
#include "textrange.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace {

// The single ellipsis character added to the end of text that is cut off.
const QChar Ellipsis(0x2026);

// The text laid out on one line, the ranges in bold.
struct BoldLayout {
    BoldLayout(const QString& text, const QFont& font, const QList<TextRange>& ranges)
        : layout(text, font)
    {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QList<QTextLayout::FormatRange> formats;
        for (const TextRange& range : ranges) {
            // Ranges that start at or past the text's end are dropped, and the others are clipped
            // to it. This matters after a cut: a range at 40 with length 10 on a text of 45
            // characters becomes length min(10, 5) = 5.
            if (range.start < text.size())
                formats.append({range.start, std::min(range.length, int(text.size()) - range.start), bold});
        }
        layout.setFormats(formats);
        layout.beginLayout();
        line = layout.createLine();
        // The very wide line keeps all of the text on one line, so its natural width can be
        // compared with the cell's width.
        line.setLineWidth(1e6);
        layout.endLayout();
    }

    QTextLayout layout;
    QTextLine line;
};

} // namespace

void MatchedWordsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto ranges = index.data(SearchResultsModel::MatchedWordsRole).value<QList<TextRange>>();
    if (ranges.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The copy is filled by initStyleOption with the cell's text, font, palette and state, and the
    // caller's option is left unchanged.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // This is the same margin that ResultGrid::applySizes allows when it sizes columns, so text
    // that fits there fits here too.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    QString text = item.text;
    item.text.clear(); // the background, the selection and the focus as any cell has them
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // The layout is built again after a cut rather than changed in place, so it is held by pointer
    // and replaced.
    auto shown = std::make_unique<BoldLayout>(text, item.font, ranges);
    if (shown->line.naturalTextWidth() > area.width()) {
        const qreal room = area.width() - QFontMetricsF(item.font).horizontalAdvance(Ellipsis);
        // xToCursor gives the index of the character at the room's x, and left() keeps the
        // characters before it. The room is clamped to 0, so a cell narrower than the ellipsis
        // keeps only the ellipsis.
        text = text.left(shown->line.xToCursor(std::max<qreal>(0, room), QTextLine::CursorOnCharacter)) + Ellipsis;
        shown = std::make_unique<BoldLayout>(text, item.font, ranges);
    }
    const QPalette::ColorGroup group = !item.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : item.state.testFlag(QStyle::State_Active) ? QPalette::Normal
                                                                                   : QPalette::Inactive;
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setClipRect(area);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal top = area.top() + (area.height() - shown->line.height()) / 2;
    shown->layout.draw(painter, QPointF(area.left(), top));
    painter->restore();
}
