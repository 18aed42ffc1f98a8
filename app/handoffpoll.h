#pragma once

#include "programdirectory.h"

#include <QStringList>

// The running copy's side of the hand-off: the lines that second starts wrote to
// "param.txt" in the program directory, taken over by renaming the file to
// "~param.txt" before they are read, so that a start writing meanwhile makes a
// new file.
class HandOffPoll {
public:
    explicit HandOffPoll(const ProgramDirectory& directory);

    // The lines written since the last call, in the system's 8-bit encoding. None
    // when there is no file, or when it cannot be taken over: then it stays for
    // the next call, and an older taken-over file is never read twice.
    QStringList takeLines() const;

private:
    ProgramDirectory m_directory;
};
