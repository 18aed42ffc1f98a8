#pragma once

#include <QString>
#include <QVariant>

// One column of the current row. A blank text reads as null.
class FieldValue {
public:
    FieldValue(const QString& name, const QVariant& value);

    bool isNull() const;
    // Both raise DataError for a null value; asInteger also for a text that is
    // not a whole number.
    int asInteger() const;
    QString asText() const;

private:
    [[noreturn]] void throwNull(const QString& type) const;

    QString m_name;
    QVariant m_value;
};
