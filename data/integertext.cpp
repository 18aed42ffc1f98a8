/*
 * Parses text to an int digit by digit in 64-bit arithmetic, rejecting it as soon as the magnitude
 * passes the int range.
 */
#include "integertext.h"

#include "dataerror.h"

#include <QCoreApplication>

#include <limits>

std::optional<int> parseInteger(const QString& text)
{
    int pos = 0;
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    // Empty text, blanks only, or a lone sign have no digits and fail.
    if (pos == text.size())
        return std::nullopt;

    // Negatives get a bound one larger: 2147483648 is accepted only after a '-', giving the int
    // minimum.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : qint64(std::numeric_limits<int>::max());
    qint64 value = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        // Any other character, a trailing blank included, rejects the whole text.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Checking after each digit keeps the value at most about ten times the limit, so the
        // qint64 cannot overflow however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

QString invalidIntegerMessage(const QString& text)
{
    return QCoreApplication::translate("DataError", "'%1' is not a valid integer value").arg(text);
}

int toInteger(const QString& text)
{
    const std::optional<int> value = parseInteger(text);
    if (!value)
        throw DataError(invalidIntegerMessage(text));
    return *value;
}
