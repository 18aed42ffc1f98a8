#pragma once

#include "programdirectory.h"

#include <QString>

// What a dictionary window takes from the window that owns the program's settings.
class DictionaryHost {
public:
    virtual ~DictionaryHost() = default;

    virtual ProgramDirectory programDirectory() const = 0;
    // The program that shows the HTML documents.
    virtual QString viewerProgram() const = 0;
    // The main window's "Print Chapter" command, which an active reader enables
    // and any other child window disables.
    virtual void setPrintChapterEnabled(bool enabled) = 0;
};
