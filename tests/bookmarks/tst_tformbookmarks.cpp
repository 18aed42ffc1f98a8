/*
 * Drives the TFormBookmarks window against a real BookmarkStore, as a user would, with key presses
 * and clicks. init restores three bookmarks with fixed ids and creation times one day apart, then
 * shows and activates the window and focuses the BookmarkList table. Tests read rows through
 * shownColumn, which queries the view's own model and therefore sees the filtered list. The checks
 * cover ordering, filtering, opening a verse, delete with undo, editing a note in place, and
 * picking up changes made directly in the store. cleanup destroys the window before the store,
 * then checks that no window is left.
 */
#include "bookmarklistmodel.h"
#include "testmain.h"
#include "tformbookmarks.h"
#include "widgetdriver.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

class TestTFormBookmarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newestFirstAndTheFilterNarrows();
    void enterAndDoubleClickAskForAReader();
    void deleteThenUndoGivesTheListBack();
    void noteEditedInPlace();
    void changesElsewhereShowAtOnce();

private:
    QStringList shownColumn(int column) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookmarkStore> m_store;
    // TFormBookmarks is built on *m_store, so the store must outlive the window.
    std::unique_ptr<TFormBookmarks> m_window;
    // Owned by the window; it is looked up by object name in init.
    QTableView* m_list = nullptr;
};

namespace {

const QDateTime Noon = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

} // namespace

void TestTFormBookmarks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<BookmarkStore>(m_dir->filePath(QStringLiteral("bookmarks.db")));
    m_store->open();
    // Created at Noon, a day later and a day earlier, so newest first gives ids 2, 1, 3: Psalms,
    // John, Genesis.
    m_store->restore({{1, {QStringLiteral("KJV"), 43, 3, 16, 16}, QStringLiteral("love"), Noon},
                      {2, {QStringLiteral("WEB"), 19, 23, 1, 6}, QStringLiteral("shepherd"), Noon.addDays(1)},
                      {3, {QStringLiteral("KJV"), 1, 1, 1, 1}, QString(), Noon.addDays(-1)}});
    m_window = std::make_unique<TFormBookmarks>(*m_store);
    m_window->resize(TFormBookmarks::frameSize());
    m_window->show();
    m_window->activateWindow(); // Delete and Undo act in the active window only
    // Until the window is active, the key presses below would not reach it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_list = child<QTableView>(m_window.get(), "BookmarkList");
    // Keys sent to m_list act on the current or selected rows, which the tests set up explicitly.
    m_list->setFocus();
}

void TestTFormBookmarks::cleanup()
{
    // The window goes first because it refers to the store.
    m_window.reset();
    m_store.reset();
    verifyNoWindowLeft();
}

QStringList TestTFormBookmarks::shownColumn(int column) const
{
    QStringList texts;
    // Reads the view's model, not the store, so the rows come in the shown order and only those
    // the filter leaves.
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        texts << m_list->model()->index(row, column).data().toString();
    return texts;
}

void TestTFormBookmarks::newestFirstAndTheFilterNarrows()
{
    QCOMPARE(
        shownColumn(BookmarkListModel::Reference),
        (QStringList{QStringLiteral("Psalms 23:1-6"), QStringLiteral("John 3:16"), QStringLiteral("Genesis 1:1")}));
    QCOMPARE(shownColumn(BookmarkListModel::Version),
             (QStringList{QStringLiteral("WEB"), QStringLiteral("KJV"), QStringLiteral("KJV")}));
    QCOMPARE(shownColumn(BookmarkListModel::Note).at(1), QStringLiteral("love"));
    // The date column shows the creation time in local time, to the minute.
    QCOMPARE(shownColumn(BookmarkListModel::Date).at(1),
             Noon.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));

    auto* filter = child<QLineEdit>(m_window.get(), "FilterEdit");
    // The filter ignores case and matches note text: "LOV" finds the bookmark noted "love".
    QTest::keyClicks(filter, QStringLiteral("LOV"));
    QCOMPARE(shownColumn(BookmarkListModel::Reference), QStringList{QStringLiteral("John 3:16")});
    filter->clear();
    // The filter also matches the reference text shown in the list.
    QTest::keyClicks(filter, QStringLiteral("psalms 23"));
    QCOMPARE(shownColumn(BookmarkListModel::Reference), QStringList{QStringLiteral("Psalms 23:1-6")});
    // Typing "x" makes the filter "psalms 23x", which matches nothing.
    QTest::keyClicks(filter, QStringLiteral("x"));
    QCOMPARE(m_list->model()->rowCount(), 0);
    filter->clear();
    QCOMPARE(m_list->model()->rowCount(), 3);
}

void TestTFormBookmarks::enterAndDoubleClickAskForAReader()
{
    QSignalSpy asked(m_window.get(), &TFormBookmarks::openRequested);
    // Row 1 is John 3:16 in the newest-first order.
    m_list->setCurrentIndex(m_list->model()->index(1, 0));
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(asked.count(), 1);
    // A VerseRef holds version, book, chapter and verse.
    QCOMPARE(asked.takeFirst().at(0).value<VerseRef>(), (VerseRef{QStringLiteral("KJV"), 43, 3, 16}));

    doubleClick(m_list->viewport(), m_list->visualRect(m_list->model()->index(0, 2)).center());
    QCOMPARE(asked.count(), 1);
    // Row 0 is Psalms 23:1-6, and the reader is asked for its first verse, 23:1.
    QCOMPARE(asked.takeFirst().at(0).value<VerseRef>(), (VerseRef{QStringLiteral("WEB"), 19, 23, 1}));

    // Enter in the filter box opens the first bookmark the filter leaves.
    auto* filter = child<QLineEdit>(m_window.get(), "FilterEdit");
    // With no current row, Enter in the filter box cannot fall back on a row selected earlier.
    m_list->setCurrentIndex(QModelIndex());
    QTest::keyClicks(filter, QStringLiteral("genesis"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.takeFirst().at(0).value<VerseRef>(), (VerseRef{QStringLiteral("KJV"), 1, 1, 1}));
}

void TestTFormBookmarks::deleteThenUndoGivesTheListBack()
{
    const QStringList before = shownColumn(BookmarkListModel::Reference);
    auto* undo = child<QPushButton>(m_window.get(), "UndoButton");
    QVERIFY(!undo->isEnabled());
    m_list->selectionModel()->select(m_list->model()->index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_list->selectionModel()->select(m_list->model()->index(2, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Both selected rows, which are not adjacent, are deleted by one key press and removed from
    // the store.
    QTest::keyClick(m_list, Qt::Key_Delete);
    QCOMPARE(shownColumn(BookmarkListModel::Reference), QStringList{QStringLiteral("John 3:16")});
    QCOMPARE(m_store->bookmarks().size(), 1);
    m_list->selectionModel()->select(m_list->model()->index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(m_list, Qt::Key_Delete);
    QCOMPARE(m_list->model()->rowCount(), 0);

    QVERIFY(undo->isEnabled());
    // Undo restores only the latest delete, the John bookmark, so deletes are undone one at a
    // time, newest first.
    undo->click();
    QCOMPARE(shownColumn(BookmarkListModel::Reference), QStringList{QStringLiteral("John 3:16")});
    // Ctrl+Z in the list works like the button and brings back the two rows from the first delete.
    QTest::keyClick(m_list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownColumn(BookmarkListModel::Reference), before);
    // The restored Psalms bookmark keeps its id 2 and, with it, its place at the top.
    QCOMPARE(m_store->bookmarks().first().id, 2);
    // Once nothing is left to undo, the button is disabled again.
    QVERIFY(!undo->isEnabled());
}

void TestTFormBookmarks::noteEditedInPlace()
{
    // Row 2 is the Genesis bookmark, whose note is empty.
    const QModelIndex note = m_list->model()->index(2, BookmarkListModel::Note);
    m_list->setCurrentIndex(note);
    QTest::keyClick(m_list, Qt::Key_F2);
    // The editor F2 opens is a QLineEdit created inside the view's viewport.
    auto* editor = m_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("in the beginning"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE waits until the store holds the new note; the Genesis bookmark is the oldest,
    // so it is last.
    QTRY_COMPARE(m_store->bookmarks().last().note, QStringLiteral("in the beginning"));
    QCOMPARE(note.data().toString(), QStringLiteral("in the beginning"));
    // The current cell stays on the edited note after the edit is committed.
    QCOMPARE(m_list->currentIndex(), note);
}

void TestTFormBookmarks::changesElsewhereShowAtOnce()
{
    // The bookmark goes straight into the store, bypassing the window; being newest, it should
    // show at the top without any action on the window.
    m_store->add({QStringLiteral("KJV"), 66, 22, 21, 21}, QStringLiteral("amen"));
    QCOMPARE(shownColumn(BookmarkListModel::Reference).first(), QStringLiteral("Revelation 22:21"));
}

VELLAMOR_TEST_MAIN(TestTFormBookmarks)
#include "tst_tformbookmarks.moc"
