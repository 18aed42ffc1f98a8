/*
 * Wraps a QSqlQuery as a cursor with bof and eof flags. setResult steps onto the first row at
 * once, so eof already tells whether the result is empty. Rewinding executes the query again
 * instead of seeking back. Every step checks the engine's error, so a failed read raises DataError
 * instead of passing for the end of the rows.
 */
#include "cursor.h"

#include "connection.h"
#include "dataerror.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

Cursor::Cursor() = default;
Cursor::~Cursor() = default;

void Cursor::requireResult() const
{
    if (!m_query)
        throw DataError(QCoreApplication::translate("DataError", "Cannot perform this operation on a closed dataset"));
}

bool Cursor::step()
{
    if (m_query->next())
        return true;
    // next() returns false both at the end and on failure; only lastError tells the two apart.
    if (m_query->lastError().isValid())
        throw DataError(engineMessage(m_query->lastError()));
    return false;
}

void Cursor::first()
{
    requireResult();
    // Still on the first row, or an empty result never read on: nothing to go back to.
    const bool unmoved = m_query->at() == 0 || (m_bof && m_eof);
    m_bof = true;
    if (unmoved)
        return;
    // A forward-only result cannot go back: it is run again.
    if (!m_query->exec())
        throw DataError(engineMessage(m_query->lastError()));
    // After exec the query stands before the first row, and one step lands on it.
    m_eof = !step();
}

void Cursor::next()
{
    requireResult();
    // Once past the end, further calls keep eof and do nothing.
    if (m_eof)
        return;
    m_eof = !step();
    m_bof = false;
}

FieldValue Cursor::field(const QString& name) const
{
    requireResult();
    for (int index = 0; index < m_columns.size(); ++index) {
        if (m_columns.at(index).compare(name, Qt::CaseInsensitive) == 0)
            return FieldValue(name, m_eof ? QVariant() : m_query->value(index));
    }
    throw DataError(QCoreApplication::translate("DataError", "Field '%1' not found").arg(name));
}

void Cursor::setResult(std::unique_ptr<QSqlQuery> query)
{
    m_query = std::move(query);
    // Column names are copied once, so field() can search them without asking the query.
    const QSqlRecord record = m_query->record();
    m_columns.clear();
    for (int index = 0; index < record.count(); ++index)
        m_columns << record.fieldName(index);
    m_bof = true;
    m_eof = !step();
}

void Cursor::clearResult()
{
    m_query.reset();
    m_columns.clear();
    m_bof = true;
    m_eof = true;
}
