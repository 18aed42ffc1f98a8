#pragma once

#include <QHash>
#include <QTableView>

// The search window's grid of results. It tells when the user moves to a cell,
// by mouse or keys; the cell a view makes current by itself when it gets the
// focus is no choice of the user's.
class ResultGrid : public QTableView {
    Q_OBJECT

public:
    explicit ResultGrid(QWidget* parent = nullptr);

    // The column at the width, or wider where the sample text needs more to show
    // whole in the grid's font; set again when the font changes.
    void setColumnWidthFor(int column, int width, const QString& sample);
    // Rows of the height, or as high as the grid's font needs where that is more.
    void setRowHeight(int height);

Q_SIGNALS:
    // The grid row of the cell, the header being row 0.
    void cellSelected(int row);

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct ColumnWidth {
        int width;
        QString sample;
    };
    void applySizes();

    bool m_takingFocus = false;
    QHash<int, ColumnWidth> m_columnWidths;
    int m_rowHeight = 0;
};
