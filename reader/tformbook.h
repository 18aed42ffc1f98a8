#pragma once

#include "carettracker.h"
#include "readernavigation.h"
#include "table.h"
#include "versemarks.h"
#include "verseref.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class ReaderToolbar;
class RichTextView;
class SpeedButton;
class VerseMarksView;
class WindowContext;

// A reader window: one chapter of one version, with lists of versions, books,
// chapters and verses above the text, a toolbar, and a caret tracker that keeps
// the verse list and the caption on the verse at the top of the view.
class TFormBook : public QWidget {
    Q_OBJECT

public:
    // Opens the tables; a table that cannot be opened raises DataError.
    explicit TFormBook(WindowContext& context);

    // The outer size a new reader window takes.
    static QSize frameSize() { return {591, 416}; }

    // Positions a shown window at the passage and gives its text the focus. Table
    // errors of the book reach the caller.
    void FormCreate(const VerseRef& passage);

    // The version, book, chapter and verse the window shows.
    VerseRef passage() const;

    // Copy, select all, save and print of the chapter.
    void copy();
    void selectAll();
    // Asks for a file name and saves the chapter as rich or plain text; a file
    // that cannot be written raises DataError.
    void save();
    void print();

    // The caret tracker ticks for the active reader only: a thousand open readers cost no more than one.
    void trackCaret(bool active);

    // The user's highlights and notes the window shows by the verses.
    void setVerseMarks(const VerseMarks* marks);
    // The verses the selection touches, or the verse at the caret.
    VerseSpan chosenVerses() const;

Q_SIGNALS:
    // The dictionary is wanted for the text, empty for none.
    void lookUpRequested(const QString& text);
    // The user asks to bookmark the chosen verses, to mark them in a colour
    // (empty: to clear them), to edit the note on a verse.
    void bookmarkRequested(const VerseSpan& passage);
    void highlightRequested(const VerseSpan& passage, const QString& colour);
    void noteEditRequested(const VerseRef& verse);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The caret tracker's tick, every 200 ms.
    void Timer1Timer();
    void createPanelTop();
    void createCommands();
    void createPopupMenu();
    void createStatusBar();
    void openTables();

    void applyBaseStyle();
    void BibleLoad();
    int chapterCount(int book);
    int verseCount(int book, int chapter);
    static QString chapterFilter(int book, int chapter);
    void showPosition();
    // Makes a move of the navigation and loads the chapter it leads to; false
    // where nothing moved.
    bool moveAndLoad(const std::function<bool()>& move);
    void loadChapter();
    void showVerse(int verse);
    void ComboBoxVersionChange();
    void ComboBoxBookChange();
    void ComboBoxChapterChange();
    void ComboBoxVerseChange();
    void RxSpeedButtonPrevClick();
    void RxSpeedButtonNextClick();
    void RxRichEdit1KeyDown(int key);
    void loadChapterText();
    void makeViewReadOnly();
    void setStatus(const QString& first, const QString& second, const QString& third);
    void updatePagingButtons();
    void updateCaption();
    void selectVerseQuietly(int index);
    QString documentName() const;

    // The version's information document and the commentaries on the chapter on
    // screen, shown by the viewer program.
    void OpenBookDocument(const QString& path);
    void RxSpeedButtonAboutClick();
    void RxSpeedButtonMHCClick();
    void RxSpeedButtonMHCWClick();
    void RxSpeedButtonJFBClick();
    QString commentaryPath(const QString& marker, const QString& document, const QString& fallback) const;
    // Asks for a dictionary window searching the selected text.
    void LookUpWord1Click();
    void AddBookmarkClick();
    void createMarkCommands();

    WindowContext& m_context;
    Table Tablebible;
    Table TableChapters;
    Table TableVerses;
    ReaderNavigation m_navigation;

    QComboBox* ComboBoxVersion = nullptr;
    QComboBox* ComboBoxBook = nullptr;
    QComboBox* ComboBoxChapter = nullptr;
    QComboBox* ComboBoxVerse = nullptr;
    ReaderToolbar* PanelToolbar = nullptr;
    SpeedButton* RxSpeedButtonPrev = nullptr;
    SpeedButton* RxSpeedButtonNext = nullptr;
    SpeedButton* RxSpeedButtonAbout = nullptr;
    RichTextView* RxRichEdit1 = nullptr;
    QLabel* m_statusPanels[3] = {};
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* BibleInfo = nullptr;

    CaretTracker m_lines;
    VerseMarksView* m_marks = nullptr;
};
