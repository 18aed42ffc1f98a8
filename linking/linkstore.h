#pragma once

#include "verseref.h"

#include <QHash>
#include <QList>
#include <QString>

// A window of the saved window list that was kept in step with others: its place
// in that list, the passage it was saved at, and its group.
struct SavedLink {
    int order = 0;
    VerseRef passage;
    int group = 0;

    friend bool operator==(const SavedLink& a, const SavedLink& b)
    {
        return a.order == b.order && a.passage == b.passage && a.group == b.group;
    }
};

// The groups of the saved windows, in a file of their own beside the saved
// window list, which stays as it is. Each write replaces the file's rows in one
// transaction. Errors of the engine raise DataError.
class LinkStore {
public:
    explicit LinkStore(const QString& filePath);

    QString path() const { return m_path; }

    // None where there is no file yet.
    QList<SavedLink> read() const;
    // Makes the file, readable by its owner only, where there is none.
    void write(const QList<SavedLink>& links) const;

private:
    QString m_path;
};

// The group of each restored window, by its place in the saved window list. A
// link counts only where the window at its place shows the passage it was saved
// at: a list written since by a copy that keeps no links leaves its old links
// unused.
QHash<int, int> groupsOfRestored(const QList<SavedLink>& links, const QList<VerseRef>& restored);
