#pragma once

#include <QString>
#include <QVariant>

// One column of the current row. A blank text reads as null.
class FieldValue {
public:
    FieldValue(const QString& name, const QVariant& value);

    bool isNull() const;
    // Raises DataError for a null value and for a text that is not a whole number.
    int asInteger() const;
    // A null value reads as the empty text.
    QString asText() const;

private:
    QString m_name;
    QVariant m_value;
};
