#pragma once

#include "bookmarkstore.h"
#include "prompt.h"

#include <QObject>
#include <QRect>

class Prompt;
class QWidget;

// The commands on the user's bookmarks, highlights and notes, asking what they
// need through the prompt: the main window's way to its store.
class BookmarkKeeper : public QObject {
    Q_OBJECT

public:
    BookmarkKeeper(const QString& filePath, Prompt& prompt, QWidget* window);

    BookmarkStore& store() { return m_store; }

    // Opens the store the first time it is called. A damaged file is reported
    // with the name it was kept under; one that cannot be opened is reported and
    // the program goes on without bookmarks, each command raising DataError.
    void open();

    // Bookmarks the passage with the note typed in the note dialog; nothing where
    // the dialog is cancelled.
    void addBookmark(const VerseSpan& passage);
    // Edits the note of the newest bookmark with a note that starts at the verse.
    void editNote(int book, int chapter, int verse);
    void highlight(const VerseSpan& passage, const QString& colour);

    // Writes every bookmark and highlight to a file the user names; reads one
    // into the store, merged, and reports what it left out and why.
    void exportFile();
    void importFile();

    // Where the bookmarks window was when the program ended, to reopen it there;
    // an empty rectangle where it was not open.
    void rememberWindow(const QRect& frame);
    QRect rememberedWindow();

private:
    void ensureOpen();
    FileRequest exchangeRequest(const QString& caption) const;

    BookmarkStore m_store;
    Prompt& m_prompt;
    QWidget* m_window;
    bool m_openTried = false;
};
