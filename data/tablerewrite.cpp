/*
 * Rewrites an open, writable Table through the table's own connection as one transaction: the
 * constructor begins it and deletes every row, append(), setValue() and post() build and insert
 * one row at a time, and commit() ends it and refreshes the table. m_active marks a transaction
 * begun and not committed; the destructor rolls such a one back and refreshes, so the table shows
 * its old rows again.
 */
#include "tablerewrite.h"

#include "connection.h"
#include "dataerror.h"
#include "table.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

TableRewrite::TableRewrite(Table& table)
    : m_table(table)
{
    m_table.requireOpen();
    if (m_table.m_readOnly)
        throw DataError(
            QCoreApplication::translate("DataError", "Table is read only. File: %1").arg(m_table.m_fileName));
    // A pending read would keep the rows it has not stepped over yet.
    m_table.clearResult();
    // IMMEDIATE takes the write lock at once, so no other writer comes in between the delete and
    // the inserts.
    m_table.m_connection->execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_active = true;
    m_table.m_connection->execute(QStringLiteral("DELETE FROM ") + m_table.quotedTable());
}

TableRewrite::~TableRewrite()
{
    if (!m_active)
        return;
    try {
        m_table.m_connection->execute(QStringLiteral("ROLLBACK"));
        // The constructor cleared the table's result; refreshing gives it one again.
        m_table.refresh();
    } catch (const DataError&) {
        // Nothing more can be done here; the transaction never committed.
    }
}

void TableRewrite::append()
{
    // Values set but never posted are dropped.
    m_row.clear();
}

void TableRewrite::setValue(const QString& column, const QVariant& value)
{
    const QStringList& columns = m_table.columnNames();
    const auto match = std::find_if(columns.cbegin(), columns.cend(), [&](const QString& name) {
        return name.compare(column, Qt::CaseInsensitive) == 0;
    });
    if (match == columns.cend())
        throw DataError(QCoreApplication::translate("DataError", "Field '%1' not found").arg(column));
    // The table's own spelling of the name is stored, so the statement uses it.
    m_row.append({*match, value});
}

void TableRewrite::post()
{
    QStringList names;
    QStringList placeholders;
    for (const auto& [name, value] : m_row) {
        names << QLatin1Char('"') + name + QLatin1Char('"');
        placeholders << QStringLiteral("?");
    }
    QString statement = QStringLiteral("INSERT INTO ") + m_table.quotedTable();
    // A row with no values set is inserted with the columns' defaults.
    statement += names.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                 : QStringLiteral(" (%1) VALUES (%2)")
                                       .arg(names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
    QSqlQuery insert(m_table.m_connection->database());
    if (!insert.prepare(statement))
        throw DataError(engineMessage(insert.lastError()));
    // Values are bound by position, in the order the names were listed.
    for (const auto& [name, value] : m_row)
        insert.addBindValue(value);
    if (!insert.exec())
        throw DataError(engineMessage(insert.lastError()));
    // Cleared only after success: a failed insert keeps the row for another try.
    m_row.clear();
}

void TableRewrite::commit()
{
    m_table.m_connection->execute(QStringLiteral("COMMIT"));
    // Set only after COMMIT succeeds, so a failed commit is still rolled back by the destructor.
    m_active = false;
    m_table.refresh();
}
