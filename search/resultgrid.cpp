#include "resultgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent)
{
    // A click on the header would select a whole column, and with it a row the user never picked.
    horizontalHeader()->setSectionsClickable(false);
}

void ResultGrid::setColumnWidthFor(int column, int width, const QString& sample)
{
    m_columnWidths.insert(column, {width, sample});
    applySizes();
}

void ResultGrid::setRowHeight(int height)
{
    m_rowHeight = height;
    applySizes();
}

void ResultGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applySizes();
}

// A cell's text is drawn inside a margin on either side and cut off with "..."
// where it does not fit between them.
void ResultGrid::applySizes()
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    for (auto column = m_columnWidths.cbegin(); column != m_columnWidths.cend(); ++column) {
        const int needed = fontMetrics().horizontalAdvance(column->sample) + 2 * margin;
        setColumnWidth(column.key(), std::max(column->width, needed));
    }
    const int textHeight = fontMetrics().height();
    verticalHeader()->setMinimumSectionSize(std::min(m_rowHeight, textHeight));
    verticalHeader()->setDefaultSectionSize(std::max(m_rowHeight, textHeight));
}

void ResultGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !m_takingFocus)
        Q_EMIT cellSelected(current.row() + 1);
}

void ResultGrid::focusInEvent(QFocusEvent* event)
{
    m_takingFocus = true;
    QTableView::focusInEvent(event);
    m_takingFocus = false;
}
