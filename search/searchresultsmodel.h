#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The rows of a search: version, book name, chapter, verse and text, under a
// header row. Filled in one go, so tens of thousands of rows show at once.
class SearchResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SearchResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRows(QVector<QStringList> rows);
    // One empty row under the header, as before any result.
    void clear();
    // The text of a cell, with row 1 the first result; empty outside the rows.
    QString cell(int column, int row) const;

private:
    QVector<QStringList> m_rows;
};
