#include "resultgrid.h"

#include <QHeaderView>

ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent)
{
    // A click on the header would select a whole column, and with it a row the user never picked.
    horizontalHeader()->setSectionsClickable(false);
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
