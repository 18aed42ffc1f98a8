#pragma once

#include "programdirectory.h"
#include "verseref.h"

// What a search window takes from the main window.
class SearchHost {
public:
    virtual ~SearchHost() = default;

    virtual ProgramDirectory programDirectory() const = 0;
    // Where the next reader window opens; a search window reads its version and
    // fills it to open a result.
    virtual VerseRef& pendingRef() = 0;
    // Asks for a reader window at the pending passage, opened at the next poll.
    virtual void requestOpenBook() = 0;
    virtual void setPrintChapterEnabled(bool enabled) = 0;
};
