#pragma once

#include "programdirectory.h"

#include <QIODevice>
#include <QStringList>

#include <memory>

class QFile;
class QLockFile;

// The running copy's side of the hand-off: the lines that second starts wrote to
// "param.txt" in the program directory, taken over by renaming the file to
// "~param.txt" before they are read, so that a start writing meanwhile makes a
// new file.
// The lock a second start holds while it appends its line, and the running copy
// while it takes the file over: a line is never written into a file already
// taken over, where nobody would read it. A lock left by a copy that crashed is
// taken over.
std::unique_ptr<QLockFile> handOffLock(const ProgramDirectory& directory);

// Opens a hand-off file to read it, or to append to it (made when missing), never
// through a symbolic link and only when it is a regular file: whoever can make
// the link must not steer the program's writes or reads elsewhere. Raises
// DataError, naming the file, otherwise.
void openHandOffFile(QFile& file, QIODevice::OpenMode mode);

// The desktop's activation token of the latest second start, which replaces the
// file's earlier one, written with its line under the hand-off lock: with it the
// running copy may come to the front as that start's own window would.
void writeActivationToken(const ProgramDirectory& directory, const QString& token);

class HandOffPoll {
public:
    explicit HandOffPoll(const ProgramDirectory& directory);

    // The lines written since the last call, in the system's 8-bit encoding. None
    // when there is no file, or when it cannot be taken over: then it stays for
    // the next call, and an older taken-over file is never read twice. A second
    // start still writing its line leaves the file to the next call too. A file
    // that is not a regular one is taken over but not read: DataError says so.
    // The activation token written with them is taken over too.
    QStringList takeLines();

    // The activation token of the lines taken last; empty where none came with them.
    QString activationToken() const { return m_activationToken; }

private:
    QString takeActivationToken() const;

    ProgramDirectory m_directory;
    QString m_activationToken;
};
