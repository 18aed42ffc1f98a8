/*
 * Holds a column's name and raw value. Both null and empty text count as null. Reading an integer
 * trusts a stored integer type first and falls back to parsing the value's text.
 */
#include "fieldvalue.h"

#include "dataerror.h"
#include "integertext.h"

#include <QCoreApplication>

FieldValue::FieldValue(const QString& name, const QVariant& value)
    : m_name(name)
    , m_value(value)
{}

bool FieldValue::isNull() const
{
    return m_value.isNull() || m_value.toString().isEmpty();
}

int FieldValue::asInteger() const
{
    if (isNull())
        throw DataError(
            QCoreApplication::translate("DataError", "Field '%1' is blank and cannot be read as Integer").arg(m_name));
    if (m_value.typeId() == QMetaType::LongLong || m_value.typeId() == QMetaType::Int) {
        bool ok = false;
        const int value = m_value.toInt(&ok);
        // A 64-bit value is returned only when it fits an int unchanged; 3000000000 fails this
        // test and toInteger then rejects it as out of range.
        if (ok && value == m_value.toLongLong())
            return value;
    }
    return toInteger(m_value.toString());
}

QString FieldValue::asText() const
{
    // A version may leave a verse out: its blank text is normal data, read as empty.
    return m_value.toString();
}
