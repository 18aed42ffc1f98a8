#include "passagelinks.h"

#include "books.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// One end of a reference: its book, chapter and verse, the last two optional.
struct OsisPlace {
    int book = 0;
    QString chapter;
    QString verse;
};

OsisPlace placeOf(const QString& osisId, const OsisBooks& books)
{
    // A work ("KJV:") before the place and a part of a verse ("!a") after it say nothing of the passage.
    static const QRegularExpression shape(QStringLiteral("^(?:[^:]*:)?([^.!]+)(?:\\.(\\d+)(?:\\.(\\d+))?)?(?:!.*)?$"));
    const QRegularExpressionMatch parts = shape.match(osisId);
    if (!parts.hasMatch())
        return {};
    return {books(parts.captured(1)), parts.captured(2), parts.captured(3)};
}

QString passageText(const OsisPlace& start, const OsisPlace& end)
{
    QString text = bookNames().at(start.book - 1);
    if (start.chapter.isEmpty())
        return text;
    text += QLatin1Char(' ') + start.chapter;
    if (start.verse.isEmpty())
        return text;
    text += QLatin1Char(':') + start.verse;
    const bool sameChapter = end.book == start.book && end.chapter == start.chapter;
    if (sameChapter && !end.verse.isEmpty() && end.verse != start.verse)
        text += QLatin1Char('-') + end.verse;
    return text;
}

} // namespace

QString passageAddress(const QString& osisRef, const OsisBooks& books)
{
    const QString first = osisRef.trimmed().section(QLatin1Char(' '), 0, 0);
    const OsisPlace start = placeOf(first.section(QLatin1Char('-'), 0, 0), books);
    if (start.book < 1 || start.book > BookCount)
        return QString();
    const OsisPlace end = placeOf(first.section(QLatin1Char('-'), 1, 1), books);
    return QStringLiteral("vellamor:") + QString::fromLatin1(QUrl::toPercentEncoding(passageText(start, end), ":"));
}
