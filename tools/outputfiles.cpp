/*
 * Puts build outputs in place only once they are whole: each is written under its final name plus
 * ".part" and moved onto that name by commit(). TableFile builds a one-table SQLite file through
 * its own named connection, adding rows through one prepared insert inside a single transaction
 * that commit() ends before closing and renaming the file. StagedDirectory does the same for a
 * folder of documents, trading places with the old folder. Both destructors delete staging that
 * was never committed, so an exception unwinding through them leaves the earlier files as they
 * were.
 */
#include "outputfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

void replaceFile(const QString& from, const QString& to)
{
    // rename() replaces an existing target in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw BuildError(QStringLiteral("Cannot write %1").arg(to));
}

// Staging may be a file or a folder, so this handles both.
void removeRecursively(const QString& path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

TableFile::TableFile(const QString& path, const QString& columns)
    : m_path(path)
    , m_partPath(path + QStringLiteral(".part"))
    , m_connection(QStringLiteral("build:") + path)
    , m_table(QFileInfo(path).completeBaseName())
{
    // A .part left by an earlier run would already hold the table and make CREATE TABLE fail, so
    // it goes first.
    QFile::remove(m_partPath);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_partPath);
    if (!db.open())
        throw BuildError(QStringLiteral("Cannot write %1: %2").arg(m_partPath, db.lastError().text()));
    execute(QStringLiteral("CREATE TABLE \"%1\" (") + columns + QLatin1Char(')'));
    // All rows go into one transaction, which commit() ends; without it each insert would be
    // written on its own.
    db.transaction();
    QStringList marks;
    // One placeholder per column, counted from the commas: "book, chapter, text" has two commas,
    // so the loop runs for 2, 1 and 0 and yields "?,?,?".
    for (qsizetype i = columns.count(QLatin1Char(',')); i >= 0; --i)
        marks << QStringLiteral("?");
    m_insert = std::make_unique<QSqlQuery>(db);
    m_insert->prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(m_table, marks.join(QLatin1Char(','))));
}

TableFile::~TableFile()
{
    // The query is released and the connection closed before removeDatabase, which expects nothing
    // still using the connection.
    m_insert.reset();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    // Uncommitted means a failure came first, so the half-written file is dropped and the earlier
    // table stays.
    if (!m_committed)
        QFile::remove(m_partPath);
}

void TableFile::execute(const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(statement.arg(m_table)))
        throw BuildError(QStringLiteral("%1: %2").arg(m_path, query.lastError().text()));
}

void TableFile::append(const QVariantList& row)
{
    // Values bind by position, so a row lists its values in the order of the columns given to the
    // constructor.
    for (int i = 0; i < row.size(); ++i)
        m_insert->bindValue(i, row.at(i));
    if (!m_insert->exec())
        throw BuildError(QStringLiteral("%1: %2").arg(m_path, m_insert->lastError().text()));
}

void TableFile::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    m_insert.reset();
    if (!db.commit())
        throw BuildError(QStringLiteral("%1: %2").arg(m_path, db.lastError().text()));
    db.close();
    // If the rename throws, m_committed stays false and the destructor deletes the .part.
    replaceFile(m_partPath, m_path);
    m_committed = true;
}

StagedDirectory::StagedDirectory(const QString& path)
    : m_path(path)
    , m_stagingPath(path + QStringLiteral(".part"))
{
    removeRecursively(m_stagingPath);
    if (!QDir().mkpath(m_stagingPath))
        throw BuildError(QStringLiteral("Cannot create %1").arg(m_stagingPath));
}

StagedDirectory::~StagedDirectory()
{
    if (!m_committed)
        removeRecursively(m_stagingPath);
}

// Where the system can swap two names in one step, the old folder and the new
// one change places at once: there is no moment without the folder. Elsewhere
// the old one steps aside first.
void StagedDirectory::commit()
{
    const QByteArray staging = QFile::encodeName(m_stagingPath);
    const QByteArray final = QFile::encodeName(m_path);
#ifdef RENAME_EXCHANGE
    // The swap needs an existing folder to trade places with; on a first build, or when the call
    // fails, the two-rename path below is used instead.
    if (QFileInfo(m_path).isDir() &&
        renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, final.constData(), RENAME_EXCHANGE) == 0) {
        removeRecursively(m_stagingPath); // now the old folder
        m_committed = true;
        return;
    }
#endif
    const QString old = m_path + QStringLiteral(".old");
    removeRecursively(old);
    if (QFileInfo::exists(m_path))
        replaceFile(m_path, old);
    replaceFile(m_stagingPath, m_path);
    removeRecursively(old);
    m_committed = true;
}

void StagedDirectory::keepEarlierFiles()
{
    const QDir earlier(m_path);
    const QDir staged(m_stagingPath);
    // Only plain files at the top of the earlier folder are carried over, and none that the new
    // build already wrote.
    for (const QString& name : earlier.entryList(QDir::Files)) {
        if (!staged.exists(name))
            QFile::copy(earlier.filePath(name), staged.filePath(name));
    }
}

void removeStaleStaging(const QDir& directory)
{
    for (const QString& name : directory.entryList({QStringLiteral("*.part"), QStringLiteral("*.old")},
                                                   QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        removeRecursively(directory.filePath(name));
    }
}

void writeTextFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes a temporary file and puts it at the path only on commit(), so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw BuildError(QStringLiteral("Cannot write %1").arg(path));
}
