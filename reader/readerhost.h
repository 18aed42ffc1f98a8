#pragma once

#include "dictionaryhost.h"
#include "verseref.h"

class Prompt;
struct DisplayStyle;

// What a reader window takes from the window that owns it, besides what the
// dictionary windows it opens need.
class ReaderHost : public DictionaryHost {
public:
    virtual Prompt& prompt() = 0;
    // Where the next reader window opens; a new window reads it once.
    virtual VerseRef& pendingRef() = 0;
    virtual const DisplayStyle& displayStyle() const = 0;
    // One toolbar height for every reader window.
    virtual int readerToolbarHeight() const = 0;
    virtual void setReaderToolbarHeight(int height) = 0;
};
