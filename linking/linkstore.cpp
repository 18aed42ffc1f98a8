/*
 * Keeps the groups of reader windows in a ReaderLinks table inside a database file of their own.
 * read returns the rows ordered by "Order" and never creates the file. write creates the file with
 * owner-only permissions when it is missing, then replaces every row in one transaction.
 * groupsOfRestored keeps only the links whose position in the restored window list still shows the
 * passage saved with them.
 */
#include "linkstore.h"

#include "connection.h"
#include "dataerror.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// "Order" is quoted because ORDER is an SQL keyword. As the primary key it lets no two rows share
// a position, so a list holding a duplicate order fails its insert, and the write rolls back.
const QString CreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS ReaderLinks (\"Order\" INTEGER PRIMARY KEY, version TEXT NOT NULL, "
    "book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL, LinkGroup INTEGER NOT NULL)");

void run(QSqlQuery& query)
{
    if (!query.exec())
        throw DataError(engineMessage(query.lastError()));
}

void makePrivateFile(const QString& path)
{
    QFile file(path);
    // The file is created only when it does not exist yet; NewOnly refuses to open an existing
    // file. An existing file keeps its permissions.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw DataError(QStringLiteral("Cannot make %1: %2").arg(path, file.errorString()));
}

void insert(const Connection& connection, const SavedLink& link)
{
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("INSERT INTO ReaderLinks (\"Order\", version, book, chapter, verse, LinkGroup) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    // The values are bound in the same order as the column list in the INSERT.
    for (const QVariant& value : {QVariant(link.order), QVariant(link.passage.version), QVariant(link.passage.book),
                                  QVariant(link.passage.chapter), QVariant(link.passage.verse), QVariant(link.group)})
        query.addBindValue(value);
    run(query);
}

} // namespace

LinkStore::LinkStore(const QString& filePath)
    : m_path(filePath)
{}

QList<SavedLink> LinkStore::read() const
{
    // No file means no links, and the file is not created just for reading.
    if (!QFile::exists(m_path))
        return {};
    const Connection connection(m_path, waitWhileBusyOption());
    // Creating the table when it is missing lets a file without one read as empty instead of
    // raising an error.
    connection.execute(CreateTable);
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT \"Order\", version, book, chapter, verse, LinkGroup FROM ReaderLinks "
                                 "ORDER BY \"Order\""));
    run(query);
    QList<SavedLink> links;
    while (query.next()) {
        links.append(
            {query.value(0).toInt(),
             {query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt(), query.value(4).toInt()},
             query.value(5).toInt()});
    }
    return links;
}

void LinkStore::write(const QList<SavedLink>& links) const
{
    makePrivateFile(m_path);
    const Connection connection(m_path, waitWhileBusyOption());
    // FULL synchronous mode makes the engine sync the file to disk more strictly when the
    // transaction commits.
    connection.execute(QStringLiteral("PRAGMA synchronous = FULL"));
    connection.execute(CreateTable);
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        throw DataError(engineMessage(db.lastError()));
    // The DELETE and the inserts share one transaction, so a failed insert rolls back and leaves
    // the rows that were there before.
    try {
        connection.execute(QStringLiteral("DELETE FROM ReaderLinks"));
        for (const SavedLink& link : links)
            insert(connection, link);
    } catch (const DataError&) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DataError(engineMessage(db.lastError()));
}

QHash<int, int> groupsOfRestored(const QList<SavedLink>& links, const QList<VerseRef>& restored)
{
    QHash<int, int> groups;
    for (const SavedLink& link : links) {
        // The bounds check drops positions the restored list no longer has. For example, order 2
        // with two restored windows is ignored. The passage comparison includes the version.
        if (link.order >= 0 && link.order < restored.size() && restored.at(link.order) == link.passage)
            groups.insert(link.order, link.group);
    }
    return groups;
}
