#pragma once

#include "verseref.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <memory>

class VerseText;

// The rows of a search: version, book name, chapter, verse and text, under a
// header row. It holds the verses' positions in the version's text and makes a
// row's cells only when they are shown, so tens of thousands of rows fill at once.
class SearchResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The text cells also give where the search's keywords stand in them.
    static constexpr int MatchedWordsRole = Qt::UserRole + 1;

    explicit SearchResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRows(const QString& version, std::shared_ptr<const VerseText> text, QVector<int> verses,
                 const QStringList& keywords);
    // One empty row under the header, as before any result.
    void clear();
    int resultCount() const { return int(m_verses.size()); }
    // The text of a cell, with row 1 the first result; empty outside the rows.
    QString cell(int column, int row) const;
    // The passage of a result row, with row 1 the first result; only within the rows.
    VerseRef passage(int row) const;
    // The keywords the rows were found by.
    QStringList keywords() const { return m_keywords; }

private:
    QString m_version;
    std::shared_ptr<const VerseText> m_text;
    QVector<int> m_verses;
    QStringList m_keywords;
};
