#pragma once

#include "table.h"

#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;
class QToolButton;
class ReaderHost;
class RichTextView;

// A reader window: one chapter of one version, with lists of versions, books,
// chapters and verses above the text.
class TFormBook : public QWidget {
    Q_OBJECT

public:
    // Creates a reader window in the area, shows it at the host's pending passage
    // and gives its text the focus. Table errors of the creation reach the caller.
    static TFormBook* open(ReaderHost& host, QMdiArea& area);

    explicit TFormBook(ReaderHost& host, QWidget* parent = nullptr);

    // The opening sequence: versions, style, position from the pending passage.
    void FormCreate();

    void BibleLoad();
    void BuildComboChapter();
    void BuildComboVerse();
    void ComboBoxChapterChange();
    void ComboBoxVerseChange();

    QString statusText(int panel) const;
    int verseLineEnd(int verse) const {
        return verse < VerseLineEnds.size() ? VerseLineEnds.at(verse) : 0;
    }
    int chapterEndOffset() const { return ChapterEndOffset; }

    QComboBox* ComboBoxVersion = nullptr;
    QComboBox* ComboBoxBook = nullptr;
    QComboBox* ComboBoxChapter = nullptr;
    QComboBox* ComboBoxVerse = nullptr;
    QWidget* PanelToolbar = nullptr;
    QToolButton* RxSpeedButtonPrev = nullptr;
    QToolButton* RxSpeedButtonNext = nullptr;
    QToolButton* RxSpeedButtonAbout = nullptr;
    QToolButton* RxSpeedButtonEBD = nullptr;
    QToolButton* RxSpeedButtonMHC = nullptr;
    QToolButton* RxSpeedButtonMHCW = nullptr;
    QToolButton* RxSpeedButtonJFB = nullptr;
    RichTextView* RxRichEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

private:
    QWidget* createPanelTop();
    QWidget* createToolbar();
    QToolButton* createToolButton(const QString& name, const QString& caption, const QString& hint);
    QStatusBar* createStatusBar();
    QStringList installedVersions() const;
    void applyBaseStyle();
    void loadChapterText();
    void addVerseLines();
    void setStatus(const QString& first, const QString& second, const QString& third);
    void updatePagingButtons();
    void positionOnSelectedVerse();
    void setVerseLineEnd(int verse, int offset);
    QString chapterFilter() const;

    ReaderHost& m_host;
    Table Tablebible;
    Table TableChapters;
    Table TableVerses;
    QLabel* m_statusPanels[3] = {};

    // Entry i is the offset just after the line of verse i; entry 0 the caret
    // offset the tracker saw last. Grows with the chapter.
    QVector<int> VerseLineEnds;
    int ChapterEndOffset = 0;
    bool MoveCaretOnVerseChange = false;
};
