#pragma once

#include <QDir>
#include <QString>
#include <QVariantList>

#include <memory>
#include <stdexcept>

class QSqlQuery;

// A failure of the data builder, with the message the user is shown.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

// A .db file holding one table, named after the file. It is written beside its
// final name and takes that name only on commit(), so a failed or interrupted
// build never leaves half a table where a whole one was.
class TableFile {
public:
    TableFile(const QString& path, const QString& columns);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    void execute(const QString& statement); // "%1" stands for the table's name
    void append(const QVariantList& row);
    void commit();

private:
    QString m_path;
    QString m_partPath;
    QString m_connection;
    QString m_table;
    std::unique_ptr<QSqlQuery> m_insert;
    bool m_committed = false;
};

// A directory of documents written under a staging name and swapped in whole.
class StagedDirectory {
public:
    explicit StagedDirectory(const QString& path);
    ~StagedDirectory();
    StagedDirectory(const StagedDirectory&) = delete;
    StagedDirectory& operator=(const StagedDirectory&) = delete;

    QDir dir() const { return QDir(m_stagingPath); }
    // Copies into the new folder the files of the earlier one that it lacks, so
    // that whatever still names them finds them until it is replaced too.
    void keepEarlierFiles();
    void commit();

private:
    QString m_path;
    QString m_stagingPath;
    bool m_committed = false;
};

// Removes what earlier runs, stopped half-way, left under the staging names
// (".part", ".old") in the directory.
void removeStaleStaging(const QDir& directory);

// Writes a UTF-8 text file that appears only when completely written.
void writeTextFile(const QString& path, const QString& text);
