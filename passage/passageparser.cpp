/*
 * Parsing runs in stages. parse picks the version: the code before a "|", then an installed code
 * as first or last word, then the one asked for. parseReference splits book, chapter and verse
 * with one expression and looks the book up in the catalog. checked measures the numbers against
 * the catalog's counts. Every failure comes back as a Result with found false and a message for
 * the user. The free functions build captions and hand-off lines, and they read link addresses
 * through the same parse.
 */
#include "passageparser.h"

#include "books.h"

#include <QRegularExpression>
#include <QUrl>

// Only a reference to the catalog is kept, so the catalog must outlive the parser.
PassageParser::PassageParser(const BookCatalog& books, const QStringList& versions)
    : m_books(books)
    , m_versions(versions)
{}

PassageParser::Result PassageParser::failure(const QString& error)
{
    // Found is false and the passage is empty; only the message matters.
    return {false, {}, error};
}

// The installed spelling of a version code, empty where none is installed.
QString PassageParser::installedVersion(const QString& code) const
{
    // The first case-insensitive match wins and comes back in its installed spelling: "KJV" gives
    // "kjv" when "kjv" is installed.
    for (const QString& version : m_versions) {
        if (version.compare(code, Qt::CaseInsensitive) == 0)
            return version;
    }
    return QString();
}

PassageParser::Result PassageParser::parse(const QString& text, const QString& asked) const
{
    const QString installed = installedVersion(asked);
    // A version that is not installed is still used as asked.
    const QString version = installed.isEmpty() ? asked : installed;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return failure(tr("Type a passage, for example John 3:16."));
    // A hand-off line: its version ends at "|".
    if (const qsizetype bar = typed.indexOf(QLatin1Char('|')); bar >= 0) {
        const QString code = typed.left(bar).trimmed();
        // "|John+3:16" takes the fallback version; a code before the bar that is not installed
        // fails with that code named.
        const QString named = code.isEmpty() ? version : installedVersion(code);
        if (named.isEmpty())
            return failure(tr("No version is called \"%1\".").arg(code));
        return parseReference(typed.mid(bar + 1), named);
    }
    const QStringList words = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A single word cannot be both a version and a reference. The first word is tried before the
    // last, so when both are codes the last one stays in the reference and usually makes it fail.
    if (words.size() > 1) {
        if (const QString first = installedVersion(words.first()); !first.isEmpty())
            return parseReference(words.mid(1).join(QLatin1Char(' ')), first);
        if (const QString last = installedVersion(words.last()); !last.isEmpty())
            return parseReference(words.mid(0, words.size() - 1).join(QLatin1Char(' ')), last);
    }
    return parseReference(typed, version);
}

// A book, which may begin with its number ("1 Cor", "1co"), then a chapter and
// a verse after ":", "." or ","; a range's end is read past. "+" stands for a
// blank, as in hand-off lines and form-encoded addresses.
PassageParser::Result PassageParser::parseReference(const QString& reference, const QString& version) const
{
    // Group 1 is the book: an optional 1 to 3, a first character that is neither digit, blank nor
    // colon, then non-digits. Group 2 is the chapter, and group 3 is the verse after ":", "." or
    // ",". Nine digits at most keeps toInt inside int. "jn3.16" gives "jn", "3" and "16", and
    // "1co13" gives "1co" and "13" with no verse. "John 3:16-18" drops the 18.
    static const QRegularExpression shape(QStringLiteral("^\\s*([1-3]?\\s*[^\\d\\s:][^\\d]*?)\\s*\\.?\\s*(?:(\\d{1,9})"
                                                         "\\s*(?:[:.,]\\s*(\\d{1,9}))?(?:\\s*-\\s*\\d{1,9})?)?\\s*$"));
    // "John+3:16" is matched as "John 3:16".
    const QRegularExpressionMatch parts = shape.match(QString(reference).replace(QLatin1Char('+'), QLatin1Char(' ')));
    if (!parts.hasMatch())
        return failure(tr("\"%1\" is not a passage; write it as John 3:16.").arg(reference.trimmed()));
    const QString bookText = parts.captured(1).trimmed();
    const BookCatalog::Match match = m_books.find(bookText);
    // Book 0 with no alternatives means an unknown name; book 0 with alternatives means a name
    // that fits several books.
    if (match.book == 0 && match.alternatives.isEmpty())
        return failure(tr("No book is called \"%1\".").arg(bookText));
    if (match.book == 0) {
        QStringList names;
        for (const int book : match.alternatives)
            names << bookNames().value(book - 1);
        return failure(tr("\"%1\" could be %2.").arg(bookText, names.join(QStringLiteral(", "))));
    }
    const auto number = [&](int part) {
        // A missing chapter or verse counts as 1: "Ps 23" is 23:1, and "Ps" alone is 1:1.
        return parts.captured(part).isEmpty() ? 1 : parts.captured(part).toInt();
    };
    return checked({version, match.book, number(2), number(3)});
}

PassageParser::Result PassageParser::checked(const VerseRef& passage) const
{
    const QString book = bookNames().value(passage.book - 1);
    const int chapters = m_books.chapterCount(passage.book);
    // The expression lets 0 through, so chapter 0 fails here like one past the end.
    if (passage.chapter < 1 || passage.chapter > chapters) {
        return failure(chapters == 1 ? tr("%1 has 1 chapter.").arg(book)
                                     : tr("%1 has %2 chapters.").arg(book).arg(chapters));
    }
    const int verses = m_books.verseCount(passage.book, passage.chapter);
    if (passage.verse < 1 || passage.verse > verses)
        return failure(tr("%1 %2 has %3 verses.").arg(book).arg(passage.chapter).arg(verses));
    return {true, passage, QString()};
}

QString passageCaption(const VerseRef& passage)
{
    // Only the caption upper-cases the version; the passage keeps it as stored.
    return QStringLiteral("%1 %2:%3 (%4)")
        .arg(bookNames().value(passage.book - 1))
        .arg(passage.chapter)
        .arg(passage.verse)
        .arg(passage.version.toUpper());
}

namespace {

const QLatin1String LinkScheme("vellamor:");

} // namespace

bool isPassageLink(const QString& argument)
{
    // The scheme is matched in any case.
    return argument.startsWith(LinkScheme, Qt::CaseInsensitive);
}

// "vellamor://John 3:16", as some programs write an address, is taken too.
PassageParser::Result parsePassageLink(const PassageParser& parser, const QString& address)
{
    // The scheme is cut off before decoding, so "%20" becomes a blank.
    QString passage = QUrl::fromPercentEncoding(address.mid(LinkScheme.size()).toUtf8());
    // All leading slashes go but only one trailing slash. The fallback version is the default, so
    // a code in the address still wins.
    while (passage.startsWith(QLatin1Char('/')))
        passage.remove(0, 1);
    if (passage.endsWith(QLatin1Char('/')))
        passage.chop(1);
    return parser.parse(passage, defaultVersion());
}

QString handOffLine(const VerseRef& passage)
{
    // "+" keeps the line free of blanks, and parseReference turns it back, so parse reads the line
    // again as the same passage.
    return QStringLiteral("%1|%2+%3:%4")
        .arg(passage.version, bookNames().value(passage.book - 1))
        .arg(passage.chapter)
        .arg(passage.verse);
}
