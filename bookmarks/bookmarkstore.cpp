/*
 * Keeps bookmarks, per-verse highlights and named values in an SQLite file through a Connection,
 * and raises DataError where the engine fails. open makes the connection, checks the file, moves a
 * damaged one aside and starts again, and creates the tables. Every later call goes through run,
 * which throws while there is no connection. Each change runs inside inTransaction, so a throw
 * rolls back the whole step, and after a successful change marksChanged is emitted so views can
 * reload. Dates are stored as ISO text in UTC, to the second.
 */
#include "bookmarkstore.h"

#include "books.h"
#include "connection.h"
#include "dataerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The engine's codes of a file that is not a database or is damaged.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

bool isDamage(const QSqlError& error)
{
    // The low byte is the primary result code and extended codes add higher bits, so 267 (11 plus
    // 256) still counts as corrupt.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// The engine takes a null text for NULL; an empty note is an empty text.
QString storedText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString storedDate(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODate);
}

QDateTime nowToTheSecond()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Without milliseconds, the time equals what the ISO text will hold when it is read back.
    return now.addMSecs(-now.time().msec());
}

Bookmark bookmarkOfRow(const QSqlQuery& row)
{
    Bookmark bookmark;
    bookmark.id = row.value(0).toLongLong();
    bookmark.passage = {row.value(1).toString(), row.value(2).toInt(), row.value(3).toInt(), row.value(4).toInt(),
                        row.value(5).toInt()};
    bookmark.note = row.value(6).toString();
    bookmark.created = QDateTime::fromString(row.value(7).toString(), Qt::ISODate).toUTC();
    return bookmark;
}

// The column order is what bookmarkOfRow indexes by, from 0 for id to 7 for created. The trailing
// FROM lets callers append WHERE or ORDER BY.
const QString BookmarkColumns =
    QStringLiteral("id, version, book, chapter, firstVerse, lastVerse, note, created FROM bookmarks");

// Thrown inside open() only: the file is there but damaged.
struct Damaged {};

} // namespace

QString referenceText(const VerseSpan& passage)
{
    // Book 1, chapter 3, verses 16 to 18 give the first book's name followed by "3:16-18".
    const QString verses = passage.firstVerse == passage.lastVerse
                               ? QString::number(passage.firstVerse)
                               : QStringLiteral("%1-%2").arg(passage.firstVerse).arg(passage.lastVerse);
    return QStringLiteral("%1 %2:%3").arg(bookNames().value(passage.book - 1)).arg(passage.chapter).arg(verses);
}

BookmarkStore::BookmarkStore(const QString& filePath, QObject* parent)
    : VerseMarks(parent)
    , m_path(filePath)
{}

BookmarkStore::~BookmarkStore() = default;

QString BookmarkStore::open()
{
    // A store that is already open returns at once with no name.
    if (isOpen())
        return QString();
    // Whether the file was there before opening decides, below, whether its permissions are set.
    const bool existed = QFile::exists(m_path);
    QString keptAs;
    try {
        openConnection();
        // A damaged file is moved aside and an empty store is made at the path; the name it was
        // moved to is returned for the report.
        if (isDamaged())
            throw Damaged();
        createSchema();
    } catch (const Damaged&) {
        m_connection.reset();
        keptAs = moveAside();
        openConnection();
        createSchema();
    } catch (const DataError&) {
        m_connection.reset();
        throw;
    }
    if (!existed || !keptAs.isEmpty())
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    return keptAs;
}

void BookmarkStore::openConnection()
{
    // The busy timeout lets a statement wait up to 5000 ms for a lock held elsewhere before it
    // fails.
    m_connection = std::make_unique<Connection>(m_path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
}

// The engine's own check; a file it cannot read as a database at all is damaged too.
bool BookmarkStore::isDamaged() const
{
    QSqlQuery check(m_connection->database());
    // Errors that are not damage go up as DataError, and open then drops the connection.
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (isDamage(check.lastError()))
            return true;
        throw DataError(engineMessage(check.lastError()));
    }
    // A sound file answers with a single row "ok"; no row, or any other text, counts as damage.
    return !check.next() || check.value(0).toString() != QLatin1String("ok");
}

// The file and its journal go to a free name beside it, so nothing the user
// kept is lost, whatever can still be read from it.
QString BookmarkStore::moveAside()
{
    // A path p becomes p.damaged- followed by the UTC time to the second. Where that name or its
    // journal is taken, -2, -3 and so on are appended.
    const QString stem = m_path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString keptAs = stem;
    for (int n = 2; QFile::exists(keptAs) || QFile::exists(keptAs + QStringLiteral("-journal")); ++n)
        keptAs = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(m_path, keptAs))
        throw DataError(QCoreApplication::translate("BookmarkStore", "%1 is damaged and cannot be moved aside to %2")
                            .arg(m_path, keptAs));
    const QString journal = m_path + QStringLiteral("-journal");
    // Where there is a journal, it follows the file, so its pending changes stay beside the data
    // they belong to.
    if (QFile::exists(journal))
        QFile::rename(journal, keptAs + QStringLiteral("-journal"));
    return keptAs;
}

void BookmarkStore::createSchema()
{
    // A transaction counts once it is on the disk.
    run(QStringLiteral("PRAGMA synchronous = FULL"));
    inTransaction([this] {
        // Each table and the index are made only where missing, so opening an existing store
        // leaves its rows as they are.
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS bookmarks (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "version TEXT NOT NULL, book INTEGER NOT NULL, chapter INTEGER NOT NULL, "
                           "firstVerse INTEGER NOT NULL, lastVerse INTEGER NOT NULL, note TEXT NOT NULL, "
                           "created TEXT NOT NULL)"));
        // The key on book, chapter and verse keeps at most one colour for each verse.
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS highlights (book INTEGER NOT NULL, chapter INTEGER NOT NULL, "
                           "verse INTEGER NOT NULL, colour TEXT NOT NULL, PRIMARY KEY (book, chapter, verse))"));
        run(QStringLiteral("CREATE TABLE IF NOT EXISTS kept (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        // Serves the lookups by book, chapter and first verse in notedAt and chapterMarks.
        run(QStringLiteral("CREATE INDEX IF NOT EXISTS bookmarksByVerse ON bookmarks (book, chapter, firstVerse)"));
    });
}

QSqlQuery BookmarkStore::run(const QString& statement, const QVariantList& values) const
{
    if (!m_connection)
        throw DataError(QCoreApplication::translate("BookmarkStore", "The bookmarks file %1 is not open").arg(m_path));
    QSqlQuery query(m_connection->database());
    // Forward-only suits callers that read each row once with next.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DataError(engineMessage(query.lastError()));
    // Values are bound in order to the statement's ? marks.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DataError(engineMessage(query.lastError()));
    return query;
}

void BookmarkStore::inTransaction(const std::function<void()>& change)
{
    QSqlDatabase db = m_connection->database();
    if (!db.transaction())
        throw DataError(engineMessage(db.lastError()));
    try {
        change();
        if (!db.commit())
            throw DataError(engineMessage(db.lastError()));
    } catch (...) {
        db.rollback();
        throw;
    }
}

QList<Bookmark> BookmarkStore::bookmarks() const
{
    QSqlQuery rows =
        run(QStringLiteral("SELECT ") + BookmarkColumns + QStringLiteral(" ORDER BY created DESC, id DESC"));
    QList<Bookmark> found;
    while (rows.next())
        found.append(bookmarkOfRow(rows));
    return found;
}

void BookmarkStore::insert(const Bookmark& bookmark, bool keepId)
{
    const VerseSpan& at = bookmark.passage;
    QVariantList values{at.version,
                        at.book,
                        at.chapter,
                        at.firstVerse,
                        at.lastVerse,
                        storedText(bookmark.note),
                        storedDate(bookmark.created)};
    if (keepId)
        values.prepend(bookmark.id);
    // With keepId the text gains "id, " and "?, ", so the prepended id binds first; restore uses
    // this to put removed bookmarks back under their own ids.
    run(QStringLiteral("INSERT INTO bookmarks (%1version, book, chapter, firstVerse, lastVerse, note, created) "
                       "VALUES (%2?, ?, ?, ?, ?, ?, ?)")
            .arg(keepId ? QStringLiteral("id, ") : QString(), keepId ? QStringLiteral("?, ") : QString()),
        values);
}

Bookmark BookmarkStore::add(const VerseSpan& passage, const QString& note)
{
    Bookmark added{0, passage, note, nowToTheSecond()};
    inTransaction([&] {
        insert(added, false);
        QSqlQuery id = run(QStringLiteral("SELECT last_insert_rowid()"));
        // Read inside the same transaction, on the same connection, so it is the id this insert
        // made.
        added.id = id.next() ? id.value(0).toLongLong() : 0;
    });
    Q_EMIT marksChanged();
    return added;
}

void BookmarkStore::setNote(qint64 id, const QString& note)
{
    inTransaction([&] { run(QStringLiteral("UPDATE bookmarks SET note = ? WHERE id = ?"), {storedText(note), id}); });
    Q_EMIT marksChanged();
}

QList<Bookmark> BookmarkStore::remove(const QList<qint64>& ids)
{
    QList<Bookmark> removed;
    inTransaction([&] {
        for (const qint64 id : ids) {
            // Each bookmark is read before it is deleted, so the caller gets back what went and
            // can pass it to restore; ids not found are passed over.
            QSqlQuery row = run(QStringLiteral("SELECT ") + BookmarkColumns + QStringLiteral(" WHERE id = ?"), {id});
            if (!row.next())
                continue;
            removed.append(bookmarkOfRow(row));
            run(QStringLiteral("DELETE FROM bookmarks WHERE id = ?"), {id});
        }
    });
    Q_EMIT marksChanged();
    return removed;
}

void BookmarkStore::restore(const QList<Bookmark>& bookmarks)
{
    inTransaction([&] {
        for (const Bookmark& bookmark : bookmarks)
            insert(bookmark, true);
    });
    Q_EMIT marksChanged();
}

std::optional<Bookmark> BookmarkStore::notedAt(int book, int chapter, int verse) const
{
    QSqlQuery row = run(QStringLiteral("SELECT ") + BookmarkColumns +
                            QStringLiteral(" WHERE book = ? AND chapter = ? AND firstVerse = ? AND note <> '' "
                                           "ORDER BY created DESC, id DESC LIMIT 1"),
                        {book, chapter, verse});
    if (!row.next())
        return std::nullopt;
    return bookmarkOfRow(row);
}

void BookmarkStore::setHighlight(int book, int chapter, int firstVerse, int lastVerse, const QString& colour)
{
    inTransaction([&] {
        // The range is cleared first and then filled verse by verse, so a new colour replaces the
        // old one and an empty colour only clears.
        run(QStringLiteral("DELETE FROM highlights WHERE book = ? AND chapter = ? AND verse BETWEEN ? AND ?"),
            {book, chapter, firstVerse, lastVerse});
        if (colour.isEmpty())
            return;
        for (int verse = firstVerse; verse <= lastVerse; ++verse)
            run(QStringLiteral("INSERT INTO highlights (book, chapter, verse, colour) VALUES (?, ?, ?, ?)"),
                {book, chapter, verse, colour});
    });
    Q_EMIT marksChanged();
}

QList<Highlight> BookmarkStore::highlights() const
{
    QSqlQuery rows =
        run(QStringLiteral("SELECT book, chapter, verse, colour FROM highlights ORDER BY book, chapter, verse"));
    QList<Highlight> found;
    while (rows.next())
        found.append({rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toInt(), rows.value(3).toString()});
    return found;
}

bool BookmarkStore::hasBookmark(const Bookmark& bookmark) const
{
    const VerseSpan& at = bookmark.passage;
    // A bookmark is there already only when its version, passage and note all match; the date and
    // the id do not count.
    return run(QStringLiteral("SELECT 1 FROM bookmarks WHERE version = ? AND book = ? AND chapter = ? AND "
                              "firstVerse = ? AND lastVerse = ? AND note = ?"),
               {at.version, at.book, at.chapter, at.firstVerse, at.lastVerse, storedText(bookmark.note)})
        .next();
}

bool BookmarkStore::hasHighlight(const Highlight& highlight) const
{
    // Any colour on the verse counts, so a merge never changes the colour a verse already has.
    return run(QStringLiteral("SELECT 1 FROM highlights WHERE book = ? AND chapter = ? AND verse = ?"),
               {highlight.book, highlight.chapter, highlight.verse})
        .next();
}

BookmarkStore::Merged BookmarkStore::merge(const QList<Bookmark>& bookmarks, const QList<Highlight>& highlights)
{
    Merged merged;
    inTransaction([&] {
        merged = {};
        for (const Bookmark& bookmark : bookmarks) {
            const bool added = !hasBookmark(bookmark);
            if (added)
                insert(bookmark, false);
            // One flag per item, in input order: true where the item was inserted.
            merged.bookmarks.append(added);
        }
        for (const Highlight& highlight : highlights) {
            const bool added = !hasHighlight(highlight);
            if (added)
                run(QStringLiteral("INSERT INTO highlights (book, chapter, verse, colour) VALUES (?, ?, ?, ?)"),
                    {highlight.book, highlight.chapter, highlight.verse, highlight.colour});
            merged.highlights.append(added);
        }
    });
    Q_EMIT marksChanged();
    return merged;
}

// Notes of a verse: every bookmark's that starts there, newest first. A store
// that could not be opened has no marks to show.
QHash<int, VerseMark> BookmarkStore::chapterMarks(int book, int chapter) const
{
    QHash<int, VerseMark> marks;
    if (!isOpen())
        return marks;
    QSqlQuery colours =
        run(QStringLiteral("SELECT verse, colour FROM highlights WHERE book = ? AND chapter = ?"), {book, chapter});
    while (colours.next())
        marks[colours.value(0).toInt()].colour = colours.value(1).toString();
    QSqlQuery notes = run(QStringLiteral("SELECT firstVerse, note FROM bookmarks WHERE book = ? AND chapter = ? AND "
                                         "note <> '' ORDER BY created DESC, id DESC"),
                          {book, chapter});
    while (notes.next()) {
        QString& note = marks[notes.value(0).toInt()].note;
        // Notes are joined newest first with a blank line between them, so two notes on verse 16
        // read as the newer note, an empty line, then the older note.
        note += (note.isEmpty() ? QString() : QStringLiteral("\n\n")) + notes.value(1).toString();
    }
    return marks;
}

QString BookmarkStore::value(const QString& name) const
{
    QSqlQuery row = run(QStringLiteral("SELECT value FROM kept WHERE name = ?"), {name});
    // A name that was never set gives a null text.
    return row.next() ? row.value(0).toString() : QString();
}

void BookmarkStore::setValue(const QString& name, const QString& value)
{
    inTransaction([&] {
        // Replaces any earlier value under the same name.
        run(QStringLiteral("INSERT OR REPLACE INTO kept (name, value) VALUES (?, ?)"), {name, storedText(value)});
    });
}
