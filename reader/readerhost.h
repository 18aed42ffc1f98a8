#pragma once

#include "programdirectory.h"
#include "verseref.h"

class Prompt;
struct DisplayStyle;

// What a reader window takes from the window that owns it.
class ReaderHost {
public:
    virtual ~ReaderHost() = default;

    virtual ProgramDirectory programDirectory() const = 0;
    virtual Prompt& prompt() = 0;
    // The program that shows the HTML documents.
    virtual QString viewerProgram() const = 0;
    // Where the next reader window opens; a new window reads it once.
    virtual VerseRef& pendingRef() = 0;
    virtual const DisplayStyle& displayStyle() const = 0;
    // One toolbar height for every reader window.
    virtual int readerToolbarHeight() const = 0;
    virtual void setReaderToolbarHeight(int height) = 0;
    // The main window's "Print Chapter" command, which an active reader enables.
    virtual void setPrintChapterEnabled(bool enabled) = 0;
};
