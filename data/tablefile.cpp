/*
 * Reads a table file through sqlite3 directly: the constructor opens a read-only handle with a
 * busy timeout, select() builds a statement around the file's first table, and run() prepares it,
 * hands each row to the callback as a Row over the live statement, and finalizes it. Every engine
 * failure becomes a DataError carrying the engine's message.
 */
#include "tablefile.h"

#include "dataerror.h"

#include <QFileInfo>

#include <memory>
#include <sqlite3.h>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

} // namespace

int TableFile::Row::integer(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

QByteArrayView TableFile::Row::text(int column) const
{
    // A null column gives a null pointer, hence the empty view; the length is read after the text
    // so it counts the bytes just fetched.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

TableFile::TableFile(const QString& path, const QString& name)
    : m_name(name)
{
    // Checked first so a missing file is reported by the name asked for, not by the engine's
    // message.
    if (!QFileInfo::exists(path))
        throw DataError(QStringLiteral("Table does not exist. File: %1").arg(name));
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // The engine hands out a handle even when opening fails, so its message is read before the
        // handle is closed.
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        throw DataError(message);
    }
    sqlite3_busy_timeout(m_db, 3000); // a file another process holds, as the tables wait for it
}

TableFile::~TableFile()
{
    sqlite3_close(m_db);
}

void TableFile::fail() const
{
    throw DataError(QString::fromUtf8(sqlite3_errmsg(m_db)));
}

// The file's first table, as Query names a table file's table.
QString TableFile::quotedTableName() const
{
    QString name;
    run("select name from sqlite_master where type = 'table' order by rowid limit 1",
        [&](const Row& row) { name = QString::fromUtf8(row.text(0)); });
    // No row leaves the name empty.
    if (name.isEmpty())
        throw DataError(QStringLiteral("The file holds no table: %1").arg(m_name));
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void TableFile::select(const QString& columns, const QString& tail, const std::function<void(const Row&)>& row) const
{
    // Each call looks the table name up again: one extra statement per select.
    run(QStringLiteral("select %1 from %2 %3").arg(columns, quotedTableName(), tail).toUtf8(), row);
}

void TableFile::run(const QByteArray& sql, const std::function<void(const Row&)>& row) const
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        fail();
    // Finalizes the statement on every exit, including a throw from fail() or from the callback.
    const Statement statement(prepared, &sqlite3_finalize);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW)
        row(Row(prepared));
    // Anything but the end of rows, such as a file still busy past the timeout, is an error; rows
    // already handed over stay handed over.
    if (step != SQLITE_DONE)
        fail();
}
