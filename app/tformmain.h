#pragma once

#include "childwindow.h"
#include "handoffpoll.h"
#include "linkstore.h"
#include "savedwindowlist.h"
#include "table.h"
#include "verseref.h"
#include "windowcontext.h"

#include <QMainWindow>
#include <QQueue>

class BookmarkKeeper;
class DataError;
class Prompt;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class ReaderLinks;
class PassageBar;
class TFormAbout;
class TFormBook;
class TFormOptions;

// The main window: the frame of every child window, its commands, the start-up
// sequence, the hand-off poll and the saved window list.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    TFormMain(const ProgramDirectory& directory, Prompt& prompt, QWidget* parent = nullptr);
    ~TFormMain() override;

    // What every window of the program shares, the kept settings among it.
    WindowContext& context() { return m_context; }

    // The one way to open a reader window: at the passage, shown and focused;
    // or shown on top without the activation, one of many opened at once.
    TFormBook* OpenReaderAt(const VerseRef& passage, ChildActivation activation = ChildActivation::Active);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The timers' work: the first readers, the hand-off poll, a reader a search
    // window asked for.
    void TimerStartupTimer();
    void TimerParameterFileTimer();
    void TimerOpenBookTimer();

    void createMenus();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, void (TFormMain::*handler)(),
                        const QKeySequence& shortcut = QKeySequence());
    void createWindowKeys();
    void createSpeedBar();
    void createPassageBar();
    // The passage bar follows the active reader: its version and its history.
    void showReaderInPassageBar();
    void goToPassage(const VerseRef& passage, bool newReader);
    void createTimers();
    void watchForHandOffs();
    void updateActions(QMdiSubWindow* activated);
    void fillWindowMenu();

    QMdiSubWindow* activeChild() const;
    TFormBook* activeReader() const;
    // Makes the reader's window the active one, if there is a reader.
    void activateReader(TFormBook* reader);
    bool isInOtherChild(const QObject* object) const;
    void lookUpFor(const TFormBook* reader, const QString& text);

    // Commands of the menus and the speed bar, acting on the active child window.
    void Open1Click();
    void Close1Click();
    void SaveAs1Click();
    void Print1Click();
    void Exit1Click();
    void Copy1Click();
    void SelectAll1Click();
    void Find1Click();
    void Options1Click();
    void Versions1Click();
    void refreshVersionLists();
    void EastonsBibleDictionary1Click();
    void AbouttheKingJamesVersion1Click();
    void MathewHenrysConciseCommentary1Click();
    void JamiesonFaussetBrownCommentary1Click();
    void HowtoHaveEternalLife1Click();
    void HelpwiththisProgram1Click();
    void About1Click();
    void Cascade1Click();
    void AddBookmark1Click();
    void ShowBookmarks1Click();
    void ExportBookmarks1Click();
    void ImportBookmarks1Click();
    void connectMarks(TFormBook* reader);
    QMdiSubWindow* bookmarksWindow() const;
    void reopenBookmarksWindow();
    void rememberBookmarksWindow();
    void Vertical1Click();
    void Horizonal1Click();
    // Readers kept in step: the active reader's passage in every installed
    // version, side by side and linked; a reader's own "Keep in Step".
    void CompareVersions1Click();
    void connectSteps(TFormBook* reader);
    void linkReader(TFormBook* reader, int group);
    void keepInStep(TFormBook* reader, bool keep);
    int groupToJoin(const TFormBook* reader) const;
    void restoreLinks(const QList<TFormBook*>& readers);
    void saveLinks(const QList<QMdiSubWindow*>& windows);
    // Shows a document of the program directory in the viewer, or says it is missing.
    void OpenDocument(const QString& name);
    void applyOptions(const DisplayStyle& style, const QString& viewer);
    void requestReaderAt(const VerseRef& passage, const QStringList& keywords);
    QUrl homePage() const;

    void FormCreate();
    bool openSavedWindowList();
    QString unreadableSavedWindows(const DataError& error) const;
    void restoreSavedWindows();
    // Writes the saved window list from the reader windows and closes them.
    void SaveandCloseBooks();
    QList<SavedReader> savedReadersNotYetBack();
    void FormClose();
    int bookOfAbbreviation(const QString& abbreviation);
    void openNextHandedOver();

    WindowContext m_context;
    // Where the saved window list and the hand-off file are kept.
    ProgramDirectory m_writable;
    SavedWindowList m_savedWindows;
    HandOffPoll m_handOff;
    Table TableChapters;
    // Where the open-book timer opens the reader a search window asked for.
    VerseRef PendingRef{defaultVersion(), 1, 1, 1};
    bool OpenBookRequested = false;
    // The keywords whose places that reader shows.
    QStringList m_pendingKeywords;
    // The passages of a hand-off file still to open.
    QQueue<VerseRef> m_handedOver;
    // The saved list holds readers that are not open now: before the start-up
    // restores them, and between closing the readers and reopening them.
    bool m_savedReadersPending = true;

    QMdiArea* m_mdiArea = nullptr;
    QTimer* TimerStartup = nullptr;
    QTimer* TimerParameterFile = nullptr;
    QTimer* TimerOpenBook = nullptr;
    QAction* Print1 = nullptr;
    QMenu* Window1 = nullptr;
    QToolBar* SpeedBar1 = nullptr;
    PassageBar* m_passageBar = nullptr;
    // Made with the main window, hidden, and kept for the whole run.
    TFormOptions* FormOptions = nullptr;
    TFormAbout* FormAbout = nullptr;
    // The user's bookmarks, highlights and notes, kept in a file of their own.
    BookmarkKeeper* m_bookmarks = nullptr;
    // Which readers keep in step, and where that is kept beside the saved window list.
    ReaderLinks* m_links = nullptr;
    LinkStore m_linkStore;
    bool m_settingsFailureReported = false;
    bool m_settingsRestored = false;
};
