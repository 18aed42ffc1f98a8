#pragma once

#include <QTableView>

// The search window's grid of results. It tells when the user moves to a cell,
// by mouse or keys; the cell a view makes current by itself when it gets the
// focus is no choice of the user's.
class ResultGrid : public QTableView {
    Q_OBJECT

public:
    explicit ResultGrid(QWidget* parent = nullptr);

Q_SIGNALS:
    // The grid row of the cell, the header being row 0.
    void cellSelected(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_takingFocus = false;
};
