#pragma once

#include <QStyledItemDelegate>

// Draws a result's text with the words the search matched in bold, cut off with
// "…" where it does not fit, as the grid's other cells are.
class MatchedWordsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
