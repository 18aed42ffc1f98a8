/*
 * Writes bookmarks and highlights as comma-separated text and reads such text back. Writing turns
 * each item into a row under the fixed header and quotes fields where needed. Reading strips a
 * leading byte-order mark, splits the text into records with the lines they start on, and checks
 * the first record against the header. It then validates each remaining record into bookmarks and
 * per-verse highlights, and gives every rejected line a translated reason. Each item read has its
 * line in a parallel list at the same index, so a caller can later report on it.
 */
#include "bookmarkexchange.h"

#include "books.h"
#include "integertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The column order here is the field order of every row written and read; readRecord indexes
// fields 0 to 6 by it.
const QStringList Header{QStringLiteral("book"),    QStringLiteral("chapter"), QStringLiteral("verse"),
                         QStringLiteral("version"), QStringLiteral("note"),    QStringLiteral("colour"),
                         QStringLiteral("date")};

// Sanity bounds: no book has more chapters, no chapter more verses.
constexpr int MostChapters = 150;
constexpr int MostVerses = 176;

QString quoted(const QString& field)
{
    // A field is quoted only when it holds a comma, a quote, a carriage return or a line feed, and
    // each quote inside is doubled: a"b is written as "a""b".
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!field.contains(needsQuotes))
        return field;
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList quotedFields;
    for (const QString& field : fields)
        quotedFields << quoted(field);
    return quotedFields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString verseText(int first, int last)
{
    // A single verse is written as its number and a range as first-last, so 16 and 18 give
    // "16-18"; readRecord splits on the dash to read it back.
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// One record of the file and the line it starts on; a quoted field may hold line breaks.
struct Record {
    int line = 0;
    QStringList fields;
    // Set only on the last record, when the text ends inside quotes.
    bool unclosedQuote = false;
};

QList<Record> splitRecords(const QString& text)
{
    QList<Record> records;
    Record record;
    QString field;
    bool inQuotes = false;
    int line = 1;
    record.line = line;
    // A record that holds one empty field is a blank line and is dropped; its line has still been
    // counted.
    const auto endRecord = [&] {
        record.fields << field;
        if (!(record.fields.size() == 1 && record.fields.first().isEmpty()))
            records.append(record);
        record = Record{};
        field.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            // A doubled quote inside quotes is one literal quote, and the index steps past the
            // second quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                field += c;
            // Line breaks inside a quoted field still advance the count, so later records keep
            // their true line numbers.
            line += c == QLatin1Char('\n');
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            record.fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            endRecord();
            // The next record starts on the following line.
            record.line = ++line;
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    record.unclosedQuote = inQuotes;
    // Text without a final line break has its last record closed here.
    endRecord();
    return records;
}

std::optional<int> numberIn(const QString& text, int most)
{
    const std::optional<int> number = parseInteger(text.trimmed());
    // Accepts only a whole number from 1 to most; anything else gives no value.
    return number && *number >= 1 && *number <= most ? number : std::nullopt;
}

// Reads one record into the contents, or says why it cannot.
QString readRecord(const Record& record, ExchangeContents& contents)
{
    if (record.unclosedQuote)
        return QCoreApplication::translate("BookmarkExchange", "a quoted field is not closed");
    if (record.fields.size() != Header.size())
        return QCoreApplication::translate("BookmarkExchange", "%1 fields where %2 belong")
            .arg(record.fields.size())
            .arg(Header.size());
    const QStringList& f = record.fields;
    // The book is found by a case-insensitive match against the whole name, with the field's text
    // escaped. indexOf gives -1 where no name matches, which becomes 0 and is refused below.
    const int book = int(bookNames().indexOf(
                         QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(f[0].trimmed())),
                                            QRegularExpression::CaseInsensitiveOption))) +
                     1;
    if (book < 1)
        return QCoreApplication::translate("BookmarkExchange", "no book is named \"%1\"").arg(f[0]);
    const std::optional<int> chapter = numberIn(f[1], MostChapters);
    if (!chapter)
        return QCoreApplication::translate("BookmarkExchange", "\"%1\" is not a chapter").arg(f[1]);
    const QStringList verses = f[2].split(QLatin1Char('-'));
    // A field with more than one dash is no verse. "16-18" gives first 16 and last 18, and "16"
    // gives 16 for both. A range that runs backwards is refused.
    const std::optional<int> first = verses.size() <= 2 ? numberIn(verses.first(), MostVerses) : std::nullopt;
    const std::optional<int> last = first ? numberIn(verses.last(), MostVerses) : std::nullopt;
    if (!first || !last || *last < *first)
        return QCoreApplication::translate("BookmarkExchange", "\"%1\" is not a verse or a range of verses").arg(f[2]);
    const QString version = f[3].trimmed();
    static const QRegularExpression versionCode(QStringLiteral("^[A-Za-z0-9]*$"));
    if (!versionCode.match(version).hasMatch())
        return QCoreApplication::translate("BookmarkExchange", "\"%1\" is not a version code").arg(f[3]);
    // The colour is compared lower-cased, so one written in capitals matches its lower-case name.
    const QString colour = f[5].trimmed().toLower();
    if (!colour.isEmpty() && !highlightColourNames().contains(colour))
        return QCoreApplication::translate("BookmarkExchange", "\"%1\" is not a highlight colour").arg(f[5]);
    // A record must give a bookmark, highlights or both; one with both a version and a colour
    // gives both.
    if (version.isEmpty() && colour.isEmpty())
        return QCoreApplication::translate("BookmarkExchange", "neither a version nor a colour");
    if (version.isEmpty() && !f[4].isEmpty())
        return QCoreApplication::translate("BookmarkExchange", "a note needs a version");
    // An empty date means the time of the import.
    QDateTime date =
        f[6].trimmed().isEmpty() ? QDateTime::currentDateTimeUtc() : QDateTime::fromString(f[6].trimmed(), Qt::ISODate);
    if (!date.isValid())
        return QCoreApplication::translate("BookmarkExchange", "\"%1\" is not a date").arg(f[6]);
    date = date.toUTC();
    // The date is moved to UTC and its milliseconds are dropped, to match the whole seconds the
    // store writes.
    date = date.addMSecs(-date.time().msec());
    if (!version.isEmpty()) {
        contents.bookmarks.append({0, {version, book, *chapter, *first, *last}, f[4], date});
        contents.bookmarkLines.append(record.line);
    }
    // Each verse of the range becomes its own highlight: verses 16-18 in one colour give three
    // highlights, each carrying this record's line.
    for (int verse = *first; !colour.isEmpty() && verse <= *last; ++verse) {
        contents.highlights.append({book, *chapter, verse, colour});
        contents.highlightLines.append(record.line);
    }
    return QString();
}

} // namespace

QByteArray writeExchangeFile(const QList<Bookmark>& bookmarks, const QList<Highlight>& highlights)
{
    QString text = csvLine(Header);
    for (const Bookmark& bookmark : bookmarks) {
        const VerseSpan& at = bookmark.passage;
        // Book numbers start at 1, so book 1 is the first name; value gives an empty name for a
        // number out of range.
        text += csvLine({bookNames().value(at.book - 1), QString::number(at.chapter),
                         verseText(at.firstVerse, at.lastVerse), at.version, bookmark.note, QString(),
                         bookmark.created.toUTC().toString(Qt::ISODate)});
    }
    for (const Highlight& highlight : highlights)
        text += csvLine({bookNames().value(highlight.book - 1), QString::number(highlight.chapter),
                         QString::number(highlight.verse), QString(), QString(), highlight.colour, QString()});
    return text.toUtf8();
}

ExchangeContents readExchangeFile(const QByteArray& file)
{
    ExchangeContents contents;
    QString text = QString::fromUtf8(file);
    if (text.startsWith(QChar(0xfeff))) // the mark some spreadsheets write first
        text.remove(0, 1);
    QList<Record> records = splitRecords(text);
    // The first record is joined with commas, trimmed and lower-cased before the comparison, so a
    // header written in capitals still passes.
    if (records.isEmpty() ||
        records.first().fields.join(QLatin1Char(',')).trimmed().toLower() != Header.join(QLatin1Char(','))) {
        contents.skipped.append(
            {1, QCoreApplication::translate("BookmarkExchange", "not a bookmarks file, whose first line is \"%1\"")
                    .arg(Header.join(QLatin1Char(',')))});
        return contents;
    }
    records.removeFirst();
    // readRecord appends only after every check has passed, so a refused record leaves no partial
    // item behind, only its skipped line.
    for (const Record& record : std::as_const(records)) {
        const QString reason = readRecord(record, contents);
        if (!reason.isEmpty())
            contents.skipped.append({record.line, reason});
    }
    return contents;
}
