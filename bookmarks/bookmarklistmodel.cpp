/*
 * Presents the store's bookmarks as a four-column table for views and keeps a copy of the list,
 * reloaded with a model reset on each marksChanged. Only the note column can be edited. setData
 * changes the row in the copy, writes the note to the store and signals that one cell. While it
 * does so, a flag makes the reload started by the store's signal do nothing.
 */
#include "bookmarklistmodel.h"

#include <QScopeGuard>

BookmarkListModel::BookmarkListModel(BookmarkStore& store, QObject* parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{
    connect(&m_store, &VerseMarks::marksChanged, this, &BookmarkListModel::reload);
    reload();
}

// A store that is not open shows no bookmarks.
void BookmarkListModel::reload()
{
    // True only while setData is inside the store's setNote call.
    if (m_editing)
        return;
    beginResetModel();
    m_bookmarks = m_store.isOpen() ? m_store.bookmarks() : QList<Bookmark>();
    endResetModel();
}

int BookmarkListModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist only at the top level; a valid parent has no children.
    return parent.isValid() ? 0 : int(m_bookmarks.size());
}

int BookmarkListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BookmarkListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Bookmark& shown = m_bookmarks.at(index.row());
    if (role == FilterRole)
        return referenceText(shown.passage) + QLatin1Char('\n') + shown.note;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Reference:
        return referenceText(shown.passage);
    case Version:
        return shown.passage.version;
    case Note:
        return shown.note;
    case Date:
        // Kept in UTC and shown in local time to the minute.
        return shown.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return {};
}

QVariant BookmarkListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString captions[] = {tr("Reference"), tr("Version"), tr("Note"), tr("Date")};
    return section >= 0 && section < ColumnCount ? captions[section] : QVariant();
}

Qt::ItemFlags BookmarkListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == Note ? flags | Qt::ItemIsEditable : flags;
}

bool BookmarkListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != Note || role != Qt::EditRole)
        return false;
    // The row changes here, not by a reset of the whole table under the open editor.
    Bookmark& edited = m_bookmarks[index.row()];
    // The note is trimmed before it is stored, so the row shows the same text the store holds.
    edited.note = value.toString().trimmed();
    m_editing = true;
    // The guard clears the flag even when setNote throws.
    const auto done = qScopeGuard([this] { m_editing = false; });
    m_store.setNote(edited.id, edited.note);
    Q_EMIT dataChanged(index, index);
    return true;
}

int BookmarkListModel::rowOf(qint64 id) const
{
    for (int row = 0; row < m_bookmarks.size(); ++row) {
        if (m_bookmarks.at(row).id == id)
            return row;
    }
    // -1 where no row has the id.
    return -1;
}
