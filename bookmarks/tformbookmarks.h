#pragma once

#include "bookmarkstore.h"
#include "verseref.h"

#include <QWidget>

class BookmarkListModel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The bookmarks window: every bookmark, newest first, narrowed by the filter
// box as the user types. Enter or a double-click asks for a reader at the
// bookmark; Delete removes the chosen ones, Undo brings them back; the note is
// edited in place (F2, or a click on a chosen note).
class TFormBookmarks : public QWidget {
    Q_OBJECT

public:
    explicit TFormBookmarks(BookmarkStore& store, QWidget* parent = nullptr);

    static QSize frameSize() { return {600, 340}; }

Q_SIGNALS:
    void openRequested(const VerseRef& passage);

private:
    void createList();
    void createButtons();
    void openCurrent();
    void deleteChosen();
    void undoDelete();
    void updateButtons();

    BookmarkStore& m_store;
    BookmarkListModel* m_model = nullptr;
    QSortFilterProxyModel* m_filtered = nullptr;
    QLineEdit* m_filter = nullptr;
    QTableView* m_list = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_undo = nullptr;
    // Each Delete's bookmarks, the latest last.
    QList<QList<Bookmark>> m_deleted;
};
