/*
 * Keeps a flat list of members, each holding a window, its group number and its follow callback; a
 * window's group is found by scanning that list. link first removes any earlier membership and
 * drops the window when it is destroyed. moved calls the follow callback of every other current
 * member of the mover's group.
 */
#include "readerlinks.h"

#include <QScopedValueRollback>

#include <algorithm>

ReaderLinks::ReaderLinks(QObject* parent)
    : QObject(parent)
{}

int ReaderLinks::newGroup()
{
    return ++m_lastGroup;
}

void ReaderLinks::link(QObject* window, int group, Follow follow)
{
    unlink(window);
    m_members.append({window, group, std::move(follow)});
    // This keeps newGroup above any group number given directly, such as a restored one: linking
    // into group 5 makes the next newGroup return at least 6.
    m_lastGroup = std::max(m_lastGroup, group);
    connect(window, &QObject::destroyed, this, [this, window] { unlink(window); });
}

void ReaderLinks::unlink(QObject* window)
{
    m_members.removeIf([window](const Member& member) { return member.window == window; });
    // Disconnecting here means that linking the same window again does not stack extra destroyed
    // handlers.
    disconnect(window, &QObject::destroyed, this, nullptr);
}

int ReaderLinks::groupOf(const QObject* window) const
{
    for (const Member& member : m_members) {
        if (member.window == window)
            return member.group;
    }
    return 0;
}

QList<QObject*> ReaderLinks::membersOf(int group) const
{
    QList<QObject*> windows;
    for (const Member& member : m_members) {
        if (member.group == group)
            windows << member.window;
    }
    return windows;
}

void ReaderLinks::moved(const QObject* window, const VerseRef& passage)
{
    const int group = groupOf(window);
    // While followers are being moved, their own calls to moved return here at once.
    if (m_following || group == 0)
        return;
    const QScopedValueRollback<bool> following(m_following, true);
    // A follower may close a window of the group, which leaves this list.
    const QList<Member> members = m_members;
    for (const Member& member : members) {
        // Rechecking the group skips members that an earlier follow unlinked or moved to another
        // group.
        if (member.group == group && member.window != window && groupOf(member.window) == group)
            member.follow(passage);
    }
}
