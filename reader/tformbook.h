#pragma once

#include "table.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;
class ReaderHost;
class RichTextView;
class SpeedButton;
class SplitterBar;

// A reader window: one chapter of one version, with lists of versions, books,
// chapters and verses above the text, a toolbar, and a caret tracker that keeps
// the verse list and the caption on the verse at the top of the view.
class TFormBook : public QWidget {
    Q_OBJECT

public:
    // Creates a reader window in the area, shows it at the host's pending passage
    // and gives its text the focus. Table errors of the creation reach the caller.
    static TFormBook* open(ReaderHost& host, QMdiArea& area);

    explicit TFormBook(ReaderHost& host, QWidget* parent = nullptr);
    ~TFormBook() override;

    // The opening sequence: versions, style, position from the pending passage.
    void FormCreate();
    void FormActivate();

    void BibleLoad();
    void BuildComboChapter();
    void BuildComboVerse();
    void ComboBoxVersionChange();
    void ComboBoxBookChange();
    void ComboBoxChapterChange();
    void ComboBoxVerseChange();
    void RxSpeedButtonPrevClick();
    void RxSpeedButtonNextClick();
    void Timer1Timer();
    void PanelToolbarResize();

    // Copy, select all, save and print of the chapter.
    void CopyCtrlC1Click();
    void SelectAll();
    void SaveChapter();
    void PrintChapter();
    QString documentName() const;

    // The version's information document and the commentaries on the chapter on
    // screen, shown by the viewer program.
    void OpenBookDocument(const QString& path);
    void RxSpeedButtonAboutClick();
    void RxSpeedButtonMHCClick();
    void RxSpeedButtonMHCWClick();
    void RxSpeedButtonJFBClick();
    // A new dictionary window, owned by this one, searching the selected text.
    void LookUpWord1Click();

    QString statusText(int panel) const;
    int verseLineEnd(int verse) const { return verse < VerseLineEnds.size() ? VerseLineEnds.at(verse) : 0; }
    int chapterEndOffset() const { return ChapterEndOffset; }

    QComboBox* ComboBoxVersion = nullptr;
    QComboBox* ComboBoxBook = nullptr;
    QComboBox* ComboBoxChapter = nullptr;
    QComboBox* ComboBoxVerse = nullptr;
    QWidget* PanelToolbar = nullptr;
    SpeedButton* RxSpeedButtonPrev = nullptr;
    SpeedButton* RxSpeedButtonNext = nullptr;
    SpeedButton* RxSpeedButtonAbout = nullptr;
    SpeedButton* RxSpeedButtonEBD = nullptr;
    SpeedButton* RxSpeedButtonMHC = nullptr;
    SpeedButton* RxSpeedButtonMHCW = nullptr;
    SpeedButton* RxSpeedButtonJFB = nullptr;
    SplitterBar* RxSplitter1 = nullptr;
    RichTextView* RxRichEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* BibleInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createPanelTop();
    QWidget* createToolbar();
    SpeedButton* createToolButton(const QString& name, const QString& caption, const QString& hint,
                                  const QIcon& picture, void (TFormBook::*handler)());
    void createPopupMenu();
    QStatusBar* createStatusBar();
    void applyBaseStyle();
    void loadChapterText();
    void addVerseLines();
    void makeViewReadOnly();
    void setStatus(const QString& first, const QString& second, const QString& third);
    void updatePagingButtons();
    void positionOnSelectedVerse();
    void setVerseLineEnd(int verse, int offset);
    void followCaretWithVerseList();
    void selectVerseQuietly(int index);
    void RxRichEdit1KeyDown(int key);
    QString chapterFilter() const;
    QString commentaryPath(const QString& marker, const QString& document, const QString& fallback) const;

    ReaderHost& m_host;
    Table Tablebible;
    Table TableChapters;
    Table TableVerses;
    QLabel* m_statusPanels[3] = {};
    QList<SpeedButton*> m_buttons;
    QList<QPointer<QWidget>> m_dictionaries;

    // Entry i is the offset just after the line of verse i; entry 0 the caret
    // offset the tracker saw last. Grows with the chapter.
    QVector<int> VerseLineEnds;
    int ChapterEndOffset = 0;
    bool MoveCaretOnVerseChange = false;
    int LastTopLine = 0;
    int LastBottomLine = 0;
    int LastCaretLine = 0;
};
