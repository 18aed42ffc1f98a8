#pragma once

#include "displaystyle.h"
#include "programdirectory.h"
#include "readerhost.h"
#include "table.h"
#include "verseref.h"

#include <QMainWindow>

class Prompt;
class QAction;
class QMdiArea;
class QTimer;

// The main window: the frame of every reader window, the start-up sequence, the
// hand-off poll and the saved window list.
class TFormMain : public QMainWindow, public ReaderHost {
    Q_OBJECT

public:
    TFormMain(const ProgramDirectory& directory, Prompt& prompt, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Opens a reader window at PendingRef.
    void OpenReaderAt();
    // Writes the saved window list from the reader windows and closes them.
    void SaveandCloseBooks();
    void TimerStartupTimer();
    void TimerParameterFileTimer();

    ProgramDirectory programDirectory() const override { return m_directory; }
    VerseRef& pendingRef() override { return PendingRef; }
    const DisplayStyle& displayStyle() const override { return m_displayStyle; }
    int readerToolbarHeight() const override { return Labelbooktoolbarheight; }
    void setReaderToolbarHeight(int height) override { Labelbooktoolbarheight = height; }
    void setPrintChapterEnabled(bool enabled) override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    VerseRef PendingRef{defaultVersion(), 1, 1, 1};
    bool OpenBookRequested = false;
    QString edithtmlviewer = QStringLiteral("iexplore.exe");
    QString EditFirstTime = QStringLiteral("True");
    int Labelbooktoolbarheight = 51;
    QTimer* TimerStartup = nullptr;
    QTimer* TimerParameterFile = nullptr;
    QAction* Print1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
};
