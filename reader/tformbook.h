#pragma once

#include "carettracker.h"
#include "displaystyle.h"
#include "readerhistory.h"
#include "readernavigation.h"
#include "searchwordsview.h"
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

    // Moves to the passage, remembered in the window's history; the version
    // changes where it names another installed one.
    void goTo(const VerseRef& passage);
    // Walks the history that many passages back or forward.
    void goBack(int steps);
    void goForward(int steps);
    // The passages behind and ahead in the history, nearest first.
    QList<VerseRef> passagesBehind() const { return m_history.behind(); }
    QList<VerseRef> passagesAhead() const { return m_history.ahead(); }

    // Copies the verses the selection touches (the caret's verse without one),
    // as plain text and HTML, ending with their reference and the version.
    void copyWithReference();

    // Shows the text at the kept text scale, the verse at the top staying there.
    void applyTextScale();

    // The caret tracker ticks all the time for the active reader; any other reader
    // ticks only from a move of its view until its caret rests, so that a thousand
    // idle readers cost no more than one.
    void trackCaret(bool active);

    // Takes the book, chapter and verse of the passage in this window's own
    // version, as a window kept in step with another does: a verse move within
    // the chapter on screen, a chapter load otherwise. Neither is remembered in
    // the history nor told on as positionChanged.
    void follow(const VerseRef& passage);
    // Checks "Keep in Step" and shows the window's mark of it.
    void setKeptInStep(bool kept);

    // The user's highlights and notes the window shows by the verses.
    void setVerseMarks(const VerseMarks* marks);
    // Marks where the finder shows words in each verse of the chapter on screen,
    // and briefly the verse at the top; the marks go when the window leaves the
    // chapter, or on Esc.
    void markSearchWords(SearchWordsView::WordFinder finder);
    // The verses the selection touches, or the verse at the caret.
    VerseSpan chosenVerses() const;

Q_SIGNALS:
    // The dictionary is wanted for the text, empty for none.
    void lookUpRequested(const QString& text);
    // The history changed: a passage was added, or the reader walked it.
    void historyChanged();
    // The user changed the kept text scale, which every reader shows.
    void textScaleChanged();
    // The user asks to bookmark the chosen verses, to mark them in a colour
    // (empty: to clear them), to edit the note on a verse.
    void bookmarkRequested(const VerseSpan& passage);
    void highlightRequested(const VerseSpan& passage, const QString& colour);
    void noteEditRequested(const VerseRef& verse);
    // The book, chapter or verse on screen changed, once a move is whole: by the
    // lists, paging, scrolling, the history or goTo(); not by following.
    void positionChanged(const VerseRef& passage);
    // The user checked or unchecked "Keep in Step".
    void keepInStepToggled(bool keep);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The caret tracker's tick, every 200 ms.
    void Timer1Timer();
    void viewMoved();
    void createPanelTop();
    void createCommands();
    void createPopupMenu();
    void createStatusBar();
    void openTables();

    void applyBaseStyle();
    // The display style at the kept text scale.
    DisplayStyle shownStyle() const;
    void setTextScale(double scale);
    void TextLargerClick();
    void TextSmallerClick();
    void TextNormalClick();
    void BibleLoad();
    int chapterCount(int book);
    int verseCount(int book, int chapter);
    static QString chapterFilter(int book, int chapter);
    void showPosition();
    // Shows the passage without remembering it.
    void showPassage(const VerseRef& passage);
    void walkHistory(const VerseRef& passage);
    void remember();
    void BackClick() { goBack(1); }
    void ForwardClick() { goForward(1); }
    bool walkedByMouse(const QEvent& event);
    int verseAtOffset(int offset) const;
    QString verseTextOf(int verse) const;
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
    void createSearchWordsCommand();
    void showMarks();
    void createStepCommand();
    // Runs the steps of a move, told as one positionChanged at its end.
    void moveWhole(const std::function<void()>& steps);
    void announcePosition();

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
    bool m_active = false;
    QMenu* PopupMenu1 = nullptr;
    QAction* BibleInfo = nullptr;

    CaretTracker m_lines;
    ReaderHistory m_history;
    // While the history is walked, moves are not remembered again.
    bool m_walkingHistory = false;
    VerseMarksView* m_marks = nullptr;
    SearchWordsView* m_searchWords = nullptr;

    QAction* KeepInStep = nullptr;
    QLabel* m_stepMark = nullptr;
    // The place last told as positionChanged; moves are told only when whole
    // (no nested move runs) and never while following.
    VerseRef m_announced;
    int m_quietMoves = 0;
};
