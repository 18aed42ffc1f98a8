#pragma once

#include "displaystyle.h"
#include "optionshost.h"
#include "programdirectory.h"
#include "readerhost.h"
#include "searchhost.h"
#include "settingsstore.h"
#include "table.h"
#include "verseref.h"

#include <QMainWindow>

class Prompt;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class TFormAbout;
class TFormBook;
class TFormOptions;

// The main window: the frame of every reader window, the start-up sequence, the
// hand-off poll and the saved window list.
class TFormMain : public QMainWindow, public ReaderHost, public SearchHost, public OptionsHost {
    Q_OBJECT

public:
    TFormMain(const ProgramDirectory& directory, Prompt& prompt, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Opens a reader window at PendingRef.
    void OpenReaderAt();
    // Shows a document of the program directory in the viewer, or says it is missing.
    void OpenDocument(const QString& name);
    // Writes the saved window list from the reader windows and closes them.
    void SaveandCloseBooks();
    void TimerStartupTimer();
    void TimerParameterFileTimer();
    void TimerOpenBookTimer();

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
    void EastonsBibleDictionary1Click();
    void AbouttheKingJamesVersion1Click();
    void MathewHenrysConciseCommentary1Click();
    void JamiesonFaussetBrownCommentary1Click();
    void HowtoHaveEternalLife1Click();
    void HelpwiththisProgram1Click();
    void About1Click();
    void Cascade1Click();
    void Vertical1Click();
    void Horizonal1Click();

    ProgramDirectory programDirectory() const override { return m_directory; }
    Prompt& prompt() override { return m_prompt; }
    QString viewerProgram() const override { return edithtmlviewer; }
    VerseRef& pendingRef() override { return PendingRef; }
    const DisplayStyle& displayStyle() const override { return m_displayStyle; }
    int readerToolbarHeight() const override { return Labelbooktoolbarheight; }
    void setReaderToolbarHeight(int height) override { Labelbooktoolbarheight = height; }
    void setPrintChapterEnabled(bool enabled) override;
    void requestOpenBook() override { OpenBookRequested = true; }
    void applyOptions(const DisplayStyle& style, const QString& viewer) override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    VerseRef PendingRef{defaultVersion(), 1, 1, 1};
    bool OpenBookRequested = false;
    QString edithtmlviewer = QStringLiteral("iexplore.exe");
    QString EditFirstTime = QStringLiteral("True");
    int Labelbooktoolbarheight = 51;
    QTimer* TimerStartup = nullptr;
    QTimer* TimerParameterFile = nullptr;
    QTimer* TimerOpenBook = nullptr;
    QAction* Print1 = nullptr;
    QMenu* Window1 = nullptr;
    QToolBar* SpeedBar1 = nullptr;
    // Made with the main window, hidden, and kept for the whole run.
    TFormOptions* FormOptions = nullptr;
    TFormAbout* FormAbout = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreSettings();
    void saveSettings();
    void restorePlacement(SettingsStore& store);
    QString speedBarAlign() const;
    void createMenus();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, void (TFormMain::*handler)(),
                        const QKeySequence& shortcut = QKeySequence());
    void createSpeedBar();
    void createTimers();
    void fillWindowMenu();
    QMdiSubWindow* activeChild() const;
    TFormBook* activeReader() const;
    TFormBook* activeChildUnlessSearchOrDictionary() const;
    void tile(Qt::Orientation direction);
    void FormCreate();
    void FormClose();
    void restoreSavedWindows();
    void openAtPending(const VerseRef& passage);
    bool openSettingsTable();
    int bookOfAbbreviation(const QString& abbreviation);

    ProgramDirectory m_directory;
    Prompt& m_prompt;
    DisplayStyle m_displayStyle;
    QMdiArea* m_mdiArea = nullptr;
    Table TableChapters;
    Table TableSettings;
    bool m_settingsFailureReported = false;
    bool m_settingsRestored = false;
};
