/*
 * Keeps a browser-style back and forward list of passages, capped at Limit entries. m_current is
 * the index of the passage shown, or -1 while the list is empty. visit() drops the forward part
 * and appends. goBack() and goForward() clamp their steps and move the index through moveTo().
 * behind() and ahead() take the slices on either side of the index.
 */
#include "readerhistory.h"

#include <algorithm>

void ReaderHistory::visit(const VerseRef& passage)
{
    if (m_current >= 0 && m_entries.at(m_current) == passage)
        return;
    // The index first: an empty list's begin() must not step back to -1.
    m_entries.erase(m_entries.begin() + (m_current + 1), m_entries.end());
    m_entries.append(passage);
    // The 51st entry pushes out the oldest, and the current index then stays at the new last
    // entry, 49.
    if (m_entries.size() > Limit)
        m_entries.removeFirst();
    m_current = int(m_entries.size()) - 1;
}

void ReaderHistory::updateCurrent(const VerseRef& passage)
{
    if (m_current >= 0)
        m_entries[m_current] = passage;
}

VerseRef ReaderHistory::goBack(int steps)
{
    // A negative step count counts as 0; going back 5 from index 2 stops at 0.
    return moveTo(std::max(0, m_current - std::max(steps, 0)));
}

VerseRef ReaderHistory::goForward(int steps)
{
    return moveTo(std::min(int(m_entries.size()) - 1, m_current + std::max(steps, 0)));
}

VerseRef ReaderHistory::moveTo(int index)
{
    // On an empty list the index stays -1 and a default VerseRef is returned.
    if (m_entries.isEmpty())
        return {};
    m_current = index;
    return m_entries.value(index);
}

QList<VerseRef> ReaderHistory::behind() const
{
    // With m_current at -1, the max keeps the range empty.
    QList<VerseRef> passages(m_entries.begin(), m_entries.begin() + std::max(m_current, 0));
    std::reverse(passages.begin(), passages.end());
    return passages;
}

QList<VerseRef> ReaderHistory::ahead() const
{
    return QList<VerseRef>(m_entries.begin() + (m_current + 1), m_entries.end());
}
