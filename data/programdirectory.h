#pragma once

#include <QString>

// The directory that holds the program and everything installed beside it:
// tables, documents and the hand-off file. Relative names are looked up
// ignoring letter case, and backslashes in them separate directories.
class ProgramDirectory {
public:
    // Where the running executable finds its data: see locate().
    static ProgramDirectory ofApplication();

    // Beside the program where its tables are, as in a build tree or a copy;
    // otherwise the installed data directory where that exists (an installed
    // program keeps its data, the same on every architecture, under share/);
    // otherwise beside the program still, so that a missing table is named there.
    static ProgramDirectory locate(const QString& programDirectory, const QString& installedDataDirectory);

    explicit ProgramDirectory(const QString& path);
    // With the directory of the program's own files given, as a test gives it,
    // in place of the one chosen as writableFiles() says.
    ProgramDirectory(const QString& path, const QString& writablePath);

    // The data directory of an installed program: it belongs to the package, so
    // the program never writes in it, even where it could.
    bool isInstalled() const { return m_installed; }

    QString path() const { return m_path; }

    // The absolute path of a relative name. Each part is taken as it stands when it
    // exists, otherwise from an entry that differs only in letter case; a part that
    // matches nothing is kept as given, so the result names where the file would be.
    // A name found only in the writable files directory (a version the user added
    // to a read-only installation) resolves there.
    QString resolve(const QString& relativeName) const;

    bool exists(const QString& relativeName) const;

    // Where the program writes files of its own (the saved window list, the
    // hand-off file): this directory where the user may write in it, as a build
    // tree or a copy in the user's own folder; otherwise, as for a program
    // installed read-only, the user's data directory, made when missing and
    // kept private.
    ProgramDirectory writableFiles() const;
    // Its path, the directory not made.
    QString writablePath() const;

    // The choice: the program directory when writable, else the user's data
    // directory, else (no user directory to be had) the program directory still.
    static QString writableLocation(const QString& programDirectory, bool programDirectoryWritable,
                                    const QString& userDataDirectory);

private:
    QString m_path;
    QString m_writablePath; // empty: chosen when asked
    bool m_installed = false;
};

// Makes the directory where missing, open to its owner alone: what it holds
// tells which passages the user read.
void makePrivateDirectory(const QString& path);
