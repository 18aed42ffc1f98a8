#pragma once

#include "programdirectory.h"
#include "verseref.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

// A program directory of a test's own, in a temporary folder that goes with it.
class FixtureDirectory {
public:
    FixtureDirectory();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relativeName) const { return m_dir.filePath(relativeName); }
    ProgramDirectory programDirectory() const { return ProgramDirectory(path()); }

    // Writes a .db file holding one table, named after the file, with the columns
    // given as SQL ("Book INTEGER, Chapter INTEGER") and the rows in that order.
    // Further statements (an index, say) run after the table is made.
    void createTable(const QString& fileName, const QString& columns, const QList<QVariantList>& rows = {},
                     const QStringList& statements = {});

    void writeFile(const QString& relativeName, const QByteArray& contents = QByteArray());

    // The passages of the saved window list (settings.db), in its order.
    QList<VerseRef> savedPassages() const;

private:
    QTemporaryDir m_dir;
};
