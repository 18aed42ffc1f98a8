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
    // Raises DataError when the table cannot be opened, or is held by another copy.
    void open();
    // Where the list is kept, for messages.
    QString path() const;

    bool isEmpty();
    // Hands each passage over in its order; a blank version stands for the
    // default one. A value that is not a whole number raises DataError, after
    // the passages before it were handed over.
    void read(const std::function<void(const VerseRef&)>& openReader);
    // Replaces the list in one transaction: on any error the old list stays.
    void write(const QList<SavedReader>& readers);

private:
    ProgramDirectory m_directory;
    WhenMissing m_whenMissing;
    Table TableSettings;
};
