#pragma once

#include "carettracker.h"
#include "table.h"
#include "verseref.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class ReaderToolbar;
class RichTextView;
class SpeedButton;
class WindowContext;

// A reader window: one chapter of one version, with lists of versions, books,
// chapters and verses above the text, a toolbar, and a caret tracker that keeps
// the verse list and the caption on the verse at the top of the view.
class TFormBook : public QWidget {
    Q_OBJECT

public:
    // Creates a reader window in the area, shows it at the passage and gives its
    // text the focus. Table errors of the creation reach the caller.
    static TFormBook* open(WindowContext& context, QMdiArea& area, const VerseRef& passage);

    ~TFormBook() override;

    // The version, book, chapter and verse the window shows.
    VerseRef passage() const;

    // Copy, select all, save and print of the chapter.
    void copy();
    void selectAll();
    // Asks for a file name and saves the chapter as rich or plain text; a file
    // that cannot be written raises DataError.
    void save();
    void print();

    QString statusText(int panel) const;
    int verseLineEnd(int verse) const { return m_lines.verseLineEnd(verse); }

    // The caret tracker's tick, every 200 ms.
    void Timer1Timer();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit TFormBook(WindowContext& context);

    void trackCaret(bool active);
    void createPanelTop();
    void createToolbar();
    SpeedButton* addToolButton(const QString& name, const QString& caption, const QString& hint, const QIcon& picture,
                               void (TFormBook::*handler)());
    void createPopupMenu();
    void createStatusBar();
    void openTables();

    // The opening sequence: versions, style, position from the passage.
    void FormCreate(const VerseRef& passage);
    void applyBaseStyle();
    void BibleLoad();
    void BuildComboChapter();
    void BuildComboVerse();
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
    QString chapterFilter() const;
    QString documentName() const;

    // The version's information document and the commentaries on the chapter on
    // screen, shown by the viewer program.
    void OpenBookDocument(const QString& path);
    void RxSpeedButtonAboutClick();
    void RxSpeedButtonMHCClick();
    void RxSpeedButtonMHCWClick();
    void RxSpeedButtonJFBClick();
    QString commentaryPath(const QString& marker, const QString& document, const QString& fallback) const;
    // A new dictionary window, owned by this one, searching the selected text.
    void LookUpWord1Click();

    WindowContext& m_context;
    Table Tablebible;
    Table TableChapters;
    Table TableVerses;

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
    QList<QPointer<QWidget>> m_dictionaries;
};
