#pragma once

#include "bookcatalog.h"
#include "passageparser.h"
#include "verseref.h"

#include <QStyle>
#include <QToolBar>

class QAction;
class QCompleter;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The passage toolbar: Back and Forward for the active reader, each with a list
// of its recent passages, and the passage box, which takes a passage as people
// type it. Enter goes there, Shift+Enter opens it in a new reader; what cannot
// be found is said in words beside the box.
class PassageBar : public QToolBar {
    Q_OBJECT

public:
    PassageBar(BookCatalog books, const QStringList& versions, QWidget* parent);

    // Ctrl+L: shows the bar and puts the focus in the box. Its owner adds it to
    // its window, so that it also acts while the bar is hidden.
    QAction* focusAction() const { return m_focusAction; }

    // Where a passage that names no version goes.
    void setVersion(const QString& version) { m_version = version; }

    // The passages behind and ahead of the active reader, nearest first.
    void setHistory(const QStringList& back, const QStringList& forward);

Q_SIGNALS:
    void passageChosen(const VerseRef& passage, bool newReader);
    void backRequested(int steps);
    void forwardRequested(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addHistoryButton(const QString& name, const QString& caption, const QString& hint,
                                  QStyle::StandardPixmap picture, void (PassageBar::*request)(int));
    static void fillHistoryMenu(QToolButton& button, const QStringList& passages);
    void focusBox();
    void go(bool newReader);

    BookCatalog m_books;
    PassageParser m_parser;
    QString m_version = defaultVersion();
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QLineEdit* m_box = nullptr;
    QLabel* m_error = nullptr;
    QAction* m_focusAction = nullptr;
};
