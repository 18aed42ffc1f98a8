#pragma once

#include <QString>

// The directory that holds the program and everything installed beside it:
// tables, documents and the hand-off file. Relative names are looked up
// ignoring letter case, and backslashes in them separate directories.
class ProgramDirectory {
public:
    // The directory of the running executable.
    static ProgramDirectory ofApplication();

    explicit ProgramDirectory(const QString& path);

    QString path() const { return m_path; }

    // The absolute path of a relative name. Each part is taken as it stands when it
    // exists, otherwise from an entry that differs only in letter case; a part that
    // matches nothing is kept as given, so the result names where the file would be.
    QString resolve(const QString& relativeName) const;

    bool exists(const QString& relativeName) const;

private:
    QString m_path;
};
