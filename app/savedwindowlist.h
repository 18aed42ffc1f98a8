#pragma once

#include "programdirectory.h"
#include "table.h"
#include "verseref.h"

#include <QList>
#include <QRect>

#include <functional>

// A reader window as the saved window list keeps it.
struct SavedReader {
    VerseRef passage;
    QRect bounds;
};

// settings.db: the reader windows to open again at the next start, oldest
// activation first. The running copy holds the table for itself.
class SavedWindowList {
public:
    // In the user's own data directory, a missing list is made, empty, when opened.
    enum class WhenMissing { Fail, Make };
    SavedWindowList(const ProgramDirectory& directory, WhenMissing whenMissing);

    bool isOpen() const { return TableSettings.isOpen(); }
    // Raises DataError when the table cannot be opened, or another copy or
    // process holds it longer than a few seconds.
    void open();
    // Where the list is kept, for messages.
    QString path() const;

    bool isEmpty();
    // Hands each passage over in its order; a blank version stands for the
    // default one. A value that is not a whole number raises DataError, after
    // the passages before it were handed over.
    void read(const std::function<void(const VerseRef&)>& openReader);
    // Replaces the list in one transaction: on any error the old list stays.
    // A list that failed to open or to be read in this run, and was not read
    // whole since, is never replaced: DataError says so, and it stays as it was
    // for a run that can read it.
    void write(const QList<SavedReader>& readers);

private:
    // Runs a step of opening or reading; a failure marks the list unread.
    template <class Step> auto reading(Step step);

    ProgramDirectory m_directory;
    WhenMissing m_whenMissing;
    Table TableSettings;
    bool m_unread = false;
};
