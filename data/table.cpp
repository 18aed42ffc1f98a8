/*
 * Opens one .db file of the program directory through a Connection, learns its first table and
 * columns, fixes the row order from a named index or a list of columns, and keeps a forward-only
 * SELECT as the Cursor's result. The table name and index are taken only while closed; the filter
 * may change at any time and reselects at once when open. open() reads schema, then index, then
 * rows; close() drops all three, so the next open() reads them afresh. refresh() and findNearest()
 * both go through select(), which joins the filter with any extra condition.
 */
#include "table.h"

#include "connection.h"
#include "dataerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString quoted(const QString& identifier)
{
    // Inner quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void execOrThrow(QSqlQuery& query)
{
    if (!query.exec())
        throw DataError(engineMessage(query.lastError()));
}

} // namespace

Table::Table(const ProgramDirectory& directory)
    : m_directory(directory)
{}

Table::~Table()
{
    close();
}

void Table::setTableName(const QString& fileName)
{
    requireClosed("change the table name of");
    m_fileName = fileName;
}

void Table::setIndexFieldNames(const QString& fieldNames)
{
    requireClosed("change the index of");
    m_indexFieldNames = fieldNames;
    // Field names and index name exclude each other: the last one set wins, and both empty give
    // rowid order.
    m_indexName.clear();
}

void Table::setIndexName(const QString& indexName)
{
    requireClosed("change the index of");
    m_indexName = indexName;
    m_indexFieldNames.clear();
}

bool Table::isOpen() const
{
    return m_connection != nullptr;
}

void Table::open()
{
    // Opening an open table does nothing, so settings changed meanwhile are not applied.
    if (isOpen())
        return;
    const QString path = m_directory.resolve(m_fileName);
    // Resolved before the empty check, but a missing file and an empty name both give the same
    // error, naming the name as set.
    if (m_fileName.isEmpty() || !QFileInfo::exists(path))
        throw DataError(QCoreApplication::translate("DataError", "Table does not exist. File: %1").arg(m_fileName));

    QString options = waitWhileBusyOption();
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    // Readers of a file share one connection; a writer or a lock holder has its own.
    m_connection = m_readOnly && !m_exclusive ? Connection::sharedReadOnly(path, options)
                                              : std::make_shared<Connection>(path, options);
    try {
        // In exclusive locking mode the lock an exclusive transaction takes stays held after it
        // commits, so this empty transaction takes the file and keeps it until the connection
        // closes.
        if (m_exclusive) {
            m_connection->execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            m_connection->execute(QStringLiteral("BEGIN EXCLUSIVE"));
            m_connection->execute(QStringLiteral("COMMIT"));
        }
        // Order matters: readIndex checks field names against the columns readSchema found, and
        // refresh needs both the table and the order.
        readSchema();
        readIndex();
        refresh();
    } catch (...) {
        // A failure in any step leaves the table closed.
        close();
        throw;
    }
}

void Table::close()
{
    clearResult();
    m_connection.reset();
    // Clearing the order matters: readIndex appends to it, so a reopen would otherwise double it.
    m_sqlTable.clear();
    m_columns.clear();
    m_order.clear();
}

void Table::setFilter(const QString& filter)
{
    // Parsed before anything is stored, so a bad filter raises DataError and leaves the old filter
    // in force.
    std::optional<TableFilter> parsed;
    if (!filter.isEmpty())
        parsed = parseTableFilter(filter);
    m_filter = filter;
    m_parsedFilter = parsed;
    if (isOpen())
        refresh();
}

void Table::findNearest(const QString& key)
{
    requireOpen();
    if (m_order.isEmpty())
        throw DataError(QCoreApplication::translate("DataError", "No index is active on table %1").arg(m_fileName));
    // Only the order's first column is compared: with an order over Name then Verse, only Name
    // meets the key, under that column's collation when the index gives one.
    const OrderColumn& keyColumn = m_order.first();
    QString condition = quoted(keyColumn.name);
    if (!keyColumn.collation.isEmpty())
        condition += QStringLiteral(" COLLATE ") + keyColumn.collation;
    condition += QStringLiteral(" >= :key");

    // An empty text is the smallest key, not a null that compares with nothing.
    setResult(select(condition, key.isNull() ? QStringLiteral("") : key));
    // The filter still applies here, so the last row is the last of the filtered rows.
    if (eof()) // no key is that great: the last row
        setResult(select(QString(), QVariant(), Order::Descending));
}

void Table::requireOpen() const
{
    if (!isOpen())
        throw DataError(QCoreApplication::translate("DataError", "Cannot perform this operation on a closed dataset"));
}

void Table::requireClosed(const char* what) const
{
    if (isOpen()) {
        throw DataError(QCoreApplication::translate("DataError", "Cannot %1 an open table: %2")
                            .arg(QLatin1String(what), m_fileName));
    }
}

void Table::readSchema()
{
    // Only the first table the driver lists is used; any other table in the file is ignored.
    const QStringList tables = m_connection->database().tables(QSql::Tables);
    if (tables.isEmpty())
        throw DataError(QCoreApplication::translate("DataError", "The file holds no table: %1").arg(m_fileName));
    m_sqlTable = tables.first();
    const QSqlRecord record = m_connection->database().record(m_sqlTable);
    // Columns keep the file's spelling and order; readIndex and TableRewrite match against them
    // ignoring case.
    for (int i = 0; i < record.count(); ++i)
        m_columns.append(record.fieldName(i));
}

void Table::readIndex()
{
    if (!m_indexName.isEmpty()) {
        QSqlQuery info(m_connection->database());
        // key = 1 keeps the index's own columns and drops the rowid it carries; seqno keeps their
        // order, and coll gives each one's collation.
        info.prepare(QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(:index) "
                                    "WHERE key = 1 ORDER BY seqno"));
        info.bindValue(QStringLiteral(":index"), m_indexName);
        execOrThrow(info);
        while (info.next())
            m_order.append({info.value(0).toString(), info.value(1).toString()});
        // An unknown index yields no rows at all, hence the error.
        if (m_order.isEmpty())
            throw DataError(
                QCoreApplication::translate("DataError", "Index does not exist. Index: %1").arg(m_indexName));
        return;
    }
    // Empty parts are skipped, so "Book;;Verse" and a trailing ";" pass; names are trimmed and
    // matched ignoring case but kept as written.
    const QStringList names = m_indexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (!m_columns.contains(name.trimmed(), Qt::CaseInsensitive))
            throw DataError(QCoreApplication::translate("DataError", "Field '%1' not found").arg(name.trimmed()));
        m_order.append({name.trimmed(), QString()});
    }
}

void Table::refresh()
{
    // The whole filtered table in its order, from the first row.
    setResult(select(QString(), QVariant()));
}

std::unique_ptr<QSqlQuery> Table::select(const QString& extraCondition, const QVariant& extraValue, Order order) const
{
    // With filter book 1, chapter 2 and a key condition the clause reads WHERE "Book" = :book AND
    // "Chapter" = :chapter AND the key condition, followed by the order.
    QStringList conditions;
    if (m_parsedFilter) {
        conditions << QStringLiteral("\"Book\" = :book");
        if (m_parsedFilter->chapter)
            conditions << QStringLiteral("\"Chapter\" = :chapter");
    }
    if (!extraCondition.isEmpty())
        conditions << extraCondition;

    QString statement = QStringLiteral("SELECT * FROM ") + quotedTable();
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    statement += orderClause(order);
    // Descending is asked for only to reach the last row, so one row is enough.
    if (order == Order::Descending)
        statement += QStringLiteral(" LIMIT 1");

    auto query = std::make_unique<QSqlQuery>(m_connection->database());
    query->setForwardOnly(true);
    if (!query->prepare(statement))
        throw DataError(engineMessage(query->lastError()));
    // Each value is bound only where select added its placeholder above.
    if (m_parsedFilter) {
        query->bindValue(QStringLiteral(":book"), m_parsedFilter->book);
        if (m_parsedFilter->chapter)
            query->bindValue(QStringLiteral(":chapter"), *m_parsedFilter->chapter);
    }
    if (!extraCondition.isEmpty())
        query->bindValue(QStringLiteral(":key"), extraValue);
    execOrThrow(*query);
    return query;
}

QString Table::quotedTable() const
{
    return quoted(m_sqlTable);
}

QString Table::orderClause(Order order) const
{
    const QString direction = order == Order::Descending ? QStringLiteral(" DESC") : QString();
    // With no order set, rows come in rowid order.
    if (m_order.isEmpty())
        return QStringLiteral(" ORDER BY rowid") + direction;
    QStringList terms;
    for (const OrderColumn& column : m_order) {
        QString term = quoted(column.name);
        if (!column.collation.isEmpty())
            term += QStringLiteral(" COLLATE ") + column.collation;
        // The direction goes on every term: Book;Chapter descending gives ORDER BY "Book" DESC,
        // "Chapter" DESC.
        terms << term + direction;
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}
