/*
 * Accepts only the exact filter form, letters in any case and single spaces as shown: "[Book] = 40
 * and [Chapter] = 5" gives book 40 and chapter 5, while "[book] = 40" leaves chapter empty.
 */
#include "tablefilter.h"

#include "dataerror.h"
#include "integertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

TableFilter parseTableFilter(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\[book\\] = ([-+]?\\d+)(?: and \\[chapter\\] = ([-+]?\\d+))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw DataError(QCoreApplication::translate("DataError", "Error in filter expression: %1").arg(text));
    TableFilter parsed;
    parsed.book = toInteger(match.captured(1));
    if (match.hasCaptured(2))
        parsed.chapter = toInteger(match.captured(2));
    return parsed;
}
