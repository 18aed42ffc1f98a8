#pragma once

#include "verseref.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

// Groups of windows kept in step: when one moves to another verse, every other
// window of its group follows it there, each in its own version. A window is in
// one group at most and leaves it when it is destroyed. Windows are known only
// as objects, so any kind of window can take part.
class ReaderLinks : public QObject {
    Q_OBJECT

public:
    // Takes the window to the book, chapter and verse of the passage; the
    // version is the mover's, which the follower does not take.
    using Follow = std::function<void(const VerseRef& passage)>;

    explicit ReaderLinks(QObject* parent = nullptr);

    // The number of a new, empty group; never 0.
    int newGroup();
    // Puts the window into the group, out of any other.
    void link(QObject* window, int group, Follow follow);
    void unlink(QObject* window);
    // 0 where the window is in no group.
    int groupOf(const QObject* window) const;
    // In the order they joined.
    QList<QObject*> membersOf(int group) const;

    // The window moved: the others of its group follow. The moves that following
    // makes go no further, so two windows never push each other back and forth.
    void moved(const QObject* window, const VerseRef& passage);

private:
    struct Member {
        QObject* window = nullptr;
        int group = 0;
        Follow follow;
    };

    QList<Member> m_members;
    int m_lastGroup = 0;
    bool m_following = false;
};
