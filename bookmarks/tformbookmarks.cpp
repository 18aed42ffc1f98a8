/*
 * Shows the store's bookmarks through BookmarkListModel, wrapped in a QSortFilterProxyModel that
 * the filter box narrows as the user types. The view only ever holds proxy rows, so every handler
 * maps them to source rows before asking the model for a bookmark. A Delete removes through the
 * store and pushes the bookmarks it returns onto m_deleted; Undo pops the latest batch, restores
 * it and selects it again. updateButtons runs after every row or selection change, so Open, Delete
 * and Undo Delete follow what is chosen and what can be undone.
 */
#include "tformbookmarks.h"

#include "bookmarklistmodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

TFormBookmarks::TFormBookmarks(BookmarkStore& store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(new BookmarkListModel(store, this))
    , m_filtered(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("TFormBookmarks"));
    setWindowTitle(tr("Bookmarks"));
    m_filtered->setSourceModel(m_model);
    // Matching reads each row's FilterRole data and ignores letter case.
    m_filtered->setFilterRole(BookmarkListModel::FilterRole);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("FilterEdit"));
    m_filter->setPlaceholderText(tr("reference or note"));
    m_filter->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    layout->addLayout(filterRow);
    // The list sits under the filter row; createButtons appends its row to this same layout, so
    // the buttons end up below the list.
    createList();
    layout->addWidget(m_list, 1);
    createButtons();
    // Focus given to the form goes on to the list.
    setFocusProxy(m_list);

    // A fixed string is matched literally, so characters such as * or ? typed in the box are not
    // wildcards.
    connect(m_filter, &QLineEdit::textChanged, m_filtered, &QSortFilterProxyModel::setFilterFixedString);
    // Enter in the filter box opens the bookmark the list shows chosen.
    connect(m_filter, &QLineEdit::returnPressed, this, &TFormBookmarks::openCurrent);
    // A reset, reorder, insert or remove can end the current row or the selection, so each of them
    // recomputes the buttons.
    connect(m_filtered, &QAbstractItemModel::modelReset, this, &TFormBookmarks::updateButtons);
    connect(m_filtered, &QAbstractItemModel::layoutChanged, this, &TFormBookmarks::updateButtons);
    connect(m_filtered, &QAbstractItemModel::rowsInserted, this, &TFormBookmarks::updateButtons);
    connect(m_filtered, &QAbstractItemModel::rowsRemoved, this, &TFormBookmarks::updateButtons);
    // Sets the first enabled states, now that the list and every button exist.
    updateButtons();
}

void TFormBookmarks::createList()
{
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("BookmarkList"));
    m_list->setAccessibleName(tr("Bookmarks"));
    m_list->setModel(m_filtered);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // F2 or a click on an already chosen cell edits it; a double-click is not an edit trigger,
    // which leaves it to activated and so to opening the bookmark.
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab leaves the list instead of moving from cell to cell, so keyboard users reach the
    // buttons.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    // The note column takes whatever width the fixed columns below leave.
    m_list->horizontalHeader()->setSectionResizeMode(BookmarkListModel::Note, QHeaderView::Stretch);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->setColumnWidth(BookmarkListModel::Reference, 150);
    m_list->setColumnWidth(BookmarkListModel::Version, 60);
    m_list->setColumnWidth(BookmarkListModel::Date, 120);
    connect(m_list, &QAbstractItemView::activated, this, &TFormBookmarks::openCurrent);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFormBookmarks::updateButtons);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFormBookmarks::updateButtons);

    auto* remove = new QAction(tr("Delete"), m_list);
    remove->setObjectName(QStringLiteral("DeleteBookmarks"));
    remove->setShortcut(QKeySequence::Delete);
    // Delete acts only while the list itself has focus, so Delete pressed in the filter box still
    // edits its text.
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &TFormBookmarks::deleteChosen);
    m_list->addAction(remove);
    auto* undo = new QAction(tr("Undo"), this);
    undo->setObjectName(QStringLiteral("UndoDelete"));
    undo->setShortcut(QKeySequence::Undo);
    // Undo answers while focus is anywhere inside the form, not only in the list.
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, this, &TFormBookmarks::undoDelete);
    addAction(undo);
}

void TFormBookmarks::createButtons()
{
    auto* row = new QHBoxLayout;
    // Makes one button in the row, named for lookup and wired to handler; autoDefault is off so no
    // button becomes a default that Enter would press.
    const auto button = [&](const char* name, const QString& caption, void (TFormBookmarks::*handler)()) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, handler);
        row->addWidget(made);
        return made;
    };
    m_open = button("OpenButton", tr("&Open"), &TFormBookmarks::openCurrent);
    m_delete = button("DeleteButton", tr("&Delete"), &TFormBookmarks::deleteChosen);
    m_undo = button("UndoButton", tr("&Undo Delete"), &TFormBookmarks::undoDelete);
    row->addStretch();
    // The cast depends on the constructor having set a QVBoxLayout on the form before
    // createButtons is called.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

void TFormBookmarks::updateButtons()
{
    const bool chosen = m_list->selectionModel()->hasSelection();
    // Open needs a current row or a selection, Delete needs a selection, and Undo Delete needs at
    // least one kept batch.
    m_open->setEnabled(m_list->currentIndex().isValid() || chosen);
    m_delete->setEnabled(chosen);
    m_undo->setEnabled(!m_deleted.isEmpty());
}

// The current row, or the first one the filter leaves.
void TFormBookmarks::openCurrent()
{
    QModelIndex current = m_list->currentIndex();
    // With no current row, the top row the filter leaves is used, so Enter in the filter box opens
    // the first match; when nothing matches the index is invalid and nothing is asked.
    if (!current.isValid())
        current = m_filtered->index(0, 0);
    if (!current.isValid())
        return;
    // Filtering shifts rows, so the proxy row is mapped back first: if the filter leaves source
    // rows 3 and 7, proxy row 1 is source row 7.
    const VerseSpan& at = m_model->bookmark(m_filtered->mapToSource(current).row()).passage;
    // Only the first verse of the passage is asked for, together with its version, book and
    // chapter.
    Q_EMIT openRequested({at.version, at.book, at.chapter, at.firstVerse});
}

// The row after the removed ones becomes the current one, so Delete can go on.
void TFormBookmarks::deleteChosen()
{
    const QModelIndexList chosen = m_list->selectionModel()->selectedRows();
    if (chosen.isEmpty())
        return;
    QList<qint64> ids;
    // selectedRows can come in the order the rows were chosen, so the smallest proxy row is
    // tracked instead of taking the first.
    int firstRow = chosen.first().row();
    for (const QModelIndex& row : chosen) {
        ids.append(m_model->bookmark(m_filtered->mapToSource(row).row()).id);
        firstRow = std::min(firstRow, row.row());
    }
    // The whole removal is kept as one batch, so a single Undo brings back everything this Delete
    // took.
    m_deleted.append(m_store.remove(ids));
    // The row that followed the deleted ones now sits at firstRow; the min clamps to the new last
    // row. Deleting rows 4 and 5 of six leaves four, so min(4, 3) makes row 3 current. An emptied
    // list gives -1, an invalid index, and no row is current.
    m_list->setCurrentIndex(m_filtered->index(std::min(firstRow, m_filtered->rowCount() - 1), 0));
    updateButtons();
}

void TFormBookmarks::undoDelete()
{
    if (m_deleted.isEmpty())
        return;
    // The most recent Delete is undone first; earlier batches stay for further Undos.
    const QList<Bookmark> restored = m_deleted.takeLast();
    m_store.restore(restored);
    m_list->clearSelection();
    for (const Bookmark& bookmark : restored) {
        // Each restored bookmark is found by id in the source model and then mapped into the
        // proxy; one that the filter hides maps to an invalid index.
        const QModelIndex row = m_filtered->mapFromSource(m_model->index(m_model->rowOf(bookmark.id), 0));
        m_list->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection built so far, so the last
        // restored bookmark ends up current.
        m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    }
    updateButtons();
}
