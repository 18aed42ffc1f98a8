#include "cursor.h"

#include "dataerror.h"

#include <QSqlQuery>
#include <QSqlRecord>

Cursor::Cursor() = default;
Cursor::~Cursor() = default;

void Cursor::first()
{
    if (!m_query)
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    m_eof = !m_query->first();
    m_bof = true;
}

void Cursor::next()
{
    if (!m_query)
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (m_eof)
        return;
    if (m_query->next()) {
        m_bof = false;
    } else {
        m_query->last();
        m_eof = true;
    }
}

FieldValue Cursor::field(const QString& name) const
{
    if (!m_query)
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    const int index = m_query->record().indexOf(name);
    if (index < 0)
        throw DataError(QStringLiteral("Field '%1' not found").arg(name));
    return FieldValue(name, m_query->isValid() ? m_query->value(index) : QVariant());
}

void Cursor::setResult(std::unique_ptr<QSqlQuery> query)
{
    m_query = std::move(query);
    first();
}

void Cursor::goToLast()
{
    m_query->last();
    m_bof = !m_query->isValid();
    m_eof = m_bof;
}

void Cursor::clearResult()
{
    m_query.reset();
    m_bof = true;
    m_eof = true;
}
