#pragma once

#include "verseref.h"

#include <QList>

// The passages a reader showed, oldest first, and where it stands among them.
// A new passage drops those ahead of the current one, as a web browser does.
class ReaderHistory {
public:
    static constexpr int Limit = 50;

    // The passage shown now; the same as the current one adds nothing.
    void visit(const VerseRef& passage);
    // The reader moved within its passage (the verse it reads): the current
    // entry follows, so that coming back lands there.
    void updateCurrent(const VerseRef& passage);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_entries.size(); }
    // Moves that many steps, as far as there are entries, and gives the passage there.
    VerseRef goBack(int steps);
    VerseRef goForward(int steps);

    // The passages behind and ahead, nearest first.
    QList<VerseRef> behind() const;
    QList<VerseRef> ahead() const;

private:
    VerseRef moveTo(int index);

    QList<VerseRef> m_entries;
    int m_current = -1;
};
