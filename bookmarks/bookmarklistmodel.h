#pragma once

#include "bookmarkstore.h"

#include <QAbstractTableModel>

// The store's bookmarks as a table, newest first: reference, version, note and
// date. The note is edited in place; the table follows every change of the store.
class BookmarkListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Reference, Version, Note, Date, ColumnCount };
    // The text the filter box narrows by: the reference and the note.
    static constexpr int FilterRole = Qt::UserRole;

    explicit BookmarkListModel(BookmarkStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const Bookmark& bookmark(int row) const { return m_bookmarks.at(row); }
    int rowOf(qint64 id) const;

private:
    void reload();

    BookmarkStore& m_store;
    QList<Bookmark> m_bookmarks;
    bool m_editing = false;
};
