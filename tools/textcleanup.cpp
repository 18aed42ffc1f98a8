#include "textcleanup.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The nearest character beside position, stepping over markup tags.
QChar visibleNeighbour(const QString& text, qsizetype position, int step)
{
    bool inTag = false;
    for (qsizetype i = position; i >= 0 && i < text.size(); i += step) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(step > 0 ? '<' : '>'))
            inTag = true;
        else if (c == QLatin1Char(step > 0 ? '>' : '<'))
            inTag = false;
        else if (!inTag)
            return c;
    }
    return QLatin1Char(' ');
}

QString decodeEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QRegularExpressionMatch match;
    while ((match = numeric.match(text)).hasMatch()) {
        const uint code = match.captured(2).toUInt(nullptr, match.captured(1).isEmpty() ? 10 : 16);
        text.replace(match.capturedStart(), match.capturedLength(),
                     QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
    }
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

QString dropNotesAndTitles(const QString& osis)
{
    static const QRegularExpression note(QStringLiteral("<(note|title)\\b[^>]*/>|<(note|title)\\b.*?</\\2>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : note.globalMatch(osis)) {
        result += osis.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QChar before = visibleNeighbour(osis, match.capturedStart() - 1, -1);
        const QChar after = visibleNeighbour(osis, copied, 1);
        if (!before.isSpace() && after.isLetterOrNumber())
            result += QLatin1Char(' ');
    }
    return result + osis.mid(copied);
}

QString plainVerse(const QString& rendered)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = decodeEntities(QString(rendered).remove(tags));
    text.remove(QChar(0x00B6)); // the paragraph sign some editions mark verses with
    return text.simplified();
}

QString cleanHtml(const QString& xhtml)
{
    static const QRegularExpression dropped(QStringLiteral("</?(?:a|div|span|font|milestone)\\b[^>]*>"));
    static const QRegularExpression heading(QStringLiteral("<h([1-6])\\b[^>]*>"));
    static const QRegularExpression breaks(QStringLiteral("\\s*(?:<br\\s*/?>\\s*)+"));
    static const QRegularExpression blocks(QStringLiteral("(<h[1-6]>.*?</h[1-6]>|<table>.*?</table>)"),
                                           QRegularExpression::DotMatchesEverythingOption);

    QString html = xhtml;
    html.remove(dropped);
    html.replace(heading, QStringLiteral("<h\\1>"));
    html.replace(blocks, QStringLiteral("\n\n\\1\n\n"));
    html.replace(breaks, QStringLiteral("\n\n"));

    QStringList paragraphs;
    for (const QString& part : html.split(QStringLiteral("\n\n"))) {
        const QString block = part.simplified();
        if (block.isEmpty())
            continue;
        const bool isBlock = block.startsWith(QLatin1String("<h")) || block.startsWith(QLatin1String("<table"));
        paragraphs << (isBlock ? block : QStringLiteral("<p>") + block + QStringLiteral("</p>"));
    }
    return paragraphs.join(QLatin1Char('\n'));
}
