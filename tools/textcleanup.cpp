#include "textcleanup.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

#include <functional>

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

// The entry up to the end of its chapter or book: some modules append the
// book's glossary or other back matter to its last verse.
QString beforeChapterEnd(const QString& osis)
{
    static const QRegularExpression end(
        QStringLiteral("<chapter\\b[^>]*\\beID=|<div\\b(?=[^>]*\\beID=)(?=[^>]*\\btype=\"book\")"));
    const QRegularExpressionMatch match = end.match(osis);
    return match.hasMatch() ? osis.left(match.capturedStart()) : osis;
}

bool isClosingPunctuation(QChar c)
{
    return QStringLiteral(",.;:?!)]\u2019\u201D").contains(c);
}

bool isOpeningPunctuation(QChar c)
{
    return QStringLiteral("([\u2018\u201C\u00BF\u00A1").contains(c);
}

// The text with each match of the pattern replaced by what the function makes of it.
QString replaceEach(const QString& text, const QRegularExpression& pattern,
                    const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + replacement(match);
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

// Removes every match of pattern. Where a match stood between two words with no
// blank beside it, the words are kept apart by one blank.
QString removeKeepingWordsApart(const QString& osis, const QRegularExpression& pattern)
{
    return replaceEach(osis, pattern, [&osis](const QRegularExpressionMatch& match) {
        const QChar before = visibleNeighbour(osis, match.capturedStart() - 1, -1);
        const QChar after = visibleNeighbour(osis, match.capturedEnd(), 1);
        const bool between =
            !before.isSpace() && !after.isSpace() && !isOpeningPunctuation(before) && !isClosingPunctuation(after);
        return between ? QStringLiteral(" ") : QString();
    });
}

// Markup leaves blanks before closing punctuation that the printed text does not
// have ("walk\u2019</q> ?"): the edge of a quotation or a note is no word gap.
QString withoutBlanksAtMarkupBeforePunctuation(const QString& osis)
{
    static const QRegularExpression markupBeforePunctuation(QStringLiteral("\\s*(?:<[^>]*>\\s*)+(?=[,.;:?!])"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return replaceEach(osis, markupBeforePunctuation, [](const QRegularExpressionMatch& match) {
        QString markup;
        for (const QRegularExpressionMatch& each : tag.globalMatch(match.captured()))
            markup += each.captured();
        return markup;
    });
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The divine name in capitals wherever the module marks it, also where its text
// has small letters ("the Lord" in added words); a possessive ending keeps its
// case ("LORD's").
QString withDivineNamesInCapitals(const QString& osis)
{
    static const QRegularExpression divineName(QStringLiteral("(<divineName\\b[^>]*>)(.*?)(</divineName>)"));
    return replaceEach(osis, divineName, [](const QRegularExpressionMatch& match) {
        QString name = match.captured(2);
        bool inMarkup = false; // a tag or an entity
        bool afterApostrophe = false;
        for (QChar& c : name) {
            if (c == QLatin1Char('<') || c == QLatin1Char('&'))
                inMarkup = true;
            else if (c == QLatin1Char('>') || c == QLatin1Char(';'))
                inMarkup = false;
            else if (!inMarkup && isApostrophe(c))
                afterApostrophe = true;
            else if (!inMarkup && !afterApostrophe)
                c = c.toUpper();
        }
        return match.captured(1) + name + match.captured(3);
    });
}

QString asciiQuotes(QString text)
{
    return text.replace(QChar(0x2018), QLatin1Char('\''))
        .replace(QChar(0x2019), QLatin1Char('\''))
        .replace(QChar(0x201C), QLatin1Char('"'))
        .replace(QChar(0x201D), QLatin1Char('"'));
}

} // namespace

QString verseWords(const QString& osis)
{
    // Notes, titles and speakers' labels go with their content; lines, paragraphs
    // and divisions separate words; every other tag (words, divine names,
    // quotations, added words) keeps its text.
    static const QRegularExpression asides(
        QStringLiteral("<(note|title|speaker)\\b[^>]*/>|<(note|title|speaker)\\b.*?</\\2>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression dividers(
        QStringLiteral("</?(?:lb|l|lg|p|div|milestone|chapter|verse|list|item|table|row|cell)\\b[^>]*>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Character styles of the module's USFM source left in its OSIS text, as "\nd " before a divine name.
    static const QRegularExpression usfmMarkers(QStringLiteral("\\\\\\+?[A-Za-z]+[0-9]*\\*? ?"));

    QString text = withDivineNamesInCapitals(removeKeepingWordsApart(beforeChapterEnd(osis), asides));
    text = removeKeepingWordsApart(withoutBlanksAtMarkupBeforePunctuation(text), dividers);
    text.remove(tags).remove(usfmMarkers);
    text = decodeEntities(text);
    text.remove(QChar(0x00B6)); // the paragraph sign some editions mark verses with
    return asciiQuotes(text).simplified();
}

namespace {

// The OSIS reference a link of SWORD's rendering opens, where it opens one:
// "passagestudy.jsp?action=showRef&type=scripRef&value=John.3.16&module=".
QString scriptureReference(const QString& attributes)
{
    static const QRegularExpression href(QStringLiteral("\\bhref=\"[^\"?]*\\?([^\"]*)\""));
    const QRegularExpressionMatch match = href.match(attributes);
    if (!match.hasMatch())
        return QString();
    const QUrlQuery query(QString(match.captured(1)).replace(QLatin1String("&amp;"), QLatin1String("&")));
    if (query.queryItemValue(QStringLiteral("type")) != QLatin1String("scripRef"))
        return QString();
    // SWORD writes a blank in the value as "+".
    return query.queryItemValue(QStringLiteral("value"), QUrl::FullyDecoded)
        .replace(QLatin1Char('+'), QLatin1Char(' '));
}

// A scripture reference links to what the linker makes of it; any other link,
// or one the linker has no address for, leaves its text alone.
QString withScriptureLinks(const QString& xhtml, const PassageLinker& link)
{
    static const QRegularExpression anchor(QStringLiteral("<a\\b([^>]*?)(?<!/)>(.*?)</a>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return replaceEach(xhtml, anchor, [&link](const QRegularExpressionMatch& match) {
        const QString reference = link ? scriptureReference(match.captured(1)) : QString();
        const QString address = reference.isEmpty() ? QString() : link(reference);
        if (address.isEmpty())
            return match.captured(2);
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), match.captured(2));
    });
}

} // namespace

QString cleanHtml(const QString& xhtml, const PassageLinker& link)
{
    static const QRegularExpression dropped(QStringLiteral("<a\\b[^>]*/>|</?(?:div|span|font|milestone)\\b[^>]*>"));
    static const QRegularExpression heading(QStringLiteral("<h([1-6])\\b[^>]*>"));
    static const QRegularExpression breaks(QStringLiteral("\\s*(?:<br\\s*/?>\\s*)+"));
    static const QRegularExpression blocks(QStringLiteral("(<h[1-6]>.*?</h[1-6]>|<table>.*?</table>)"),
                                           QRegularExpression::DotMatchesEverythingOption);

    QString html = withScriptureLinks(xhtml, link);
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
