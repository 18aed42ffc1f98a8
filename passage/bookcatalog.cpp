/*
 * Builds a lookup from folded name keys to book numbers and answers what a user types against it.
 * load reads the names and counts from the directory's tables and passes them to the constructor.
 * The first name with a given key wins, so the order of the names decides which book a shared key
 * means. Chapters.db names come first, then BookNames.db, with its full names before its
 * abbreviations.
 */
#include "bookcatalog.h"

#include "query.h"

#include <algorithm>
#include <functional>

BookCatalog::BookCatalog(const QList<Name>& names, const QHash<int, int>& chapterCounts,
                         const QHash<QPair<int, int>, int>& verseCounts)
    : m_chapterCounts(chapterCounts)
    , m_verseCounts(verseCounts)
{
    for (const Name& name : names) {
        const QString nameKey = key(name.name);
        // Names that fold to an empty key, such as a name of only blanks or dots, are skipped. So
        // are later duplicates, and a skipped duplicate full name is not added to the completion
        // list either.
        if (nameKey.isEmpty() || m_books.contains(nameKey))
            continue;
        m_books.insert(nameKey, name.book);
        if (name.fullName)
            m_fullNames.append(name.name);
    }
}

QString BookCatalog::key(const QString& name)
{
    QString folded;
    // NFD decomposition splits an accented letter into its base letter and a combining mark, and
    // the mark is then dropped. For example, "Éxodo" becomes "exodo" and "1 Co." becomes "1co".
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (!c.isMark() && !c.isSpace() && c != QLatin1Char('.'))
            folded += c.toCaseFolded();
    }
    return folded;
}

BookCatalog::Match BookCatalog::find(const QString& typed) const
{
    const QString wanted = key(typed);
    if (wanted.isEmpty())
        return {};
    // An exact key wins even when it is also the start of other keys.
    if (const auto exact = m_books.constFind(wanted); exact != m_books.cend())
        return {*exact, {}};
    QList<int> books;
    for (auto name = m_books.cbegin(); name != m_books.cend(); ++name) {
        // Each book is counted once whatever the number of its names. For example, "1c" matches
        // both "1co" and "1corintios", both book 46, and so returns book 46 alone.
        if (name.key().startsWith(wanted) && !books.contains(name.value()))
            books.append(name.value());
    }
    // Sorting by book number puts the alternatives in canonical order.
    std::sort(books.begin(), books.end());
    if (books.size() == 1)
        return {books.first(), {}};
    // When no key starts with the typed text, this returns book 0 and an empty list.
    return {0, books};
}

namespace {

void readRows(const ProgramDirectory& directory, const QString& statement,
              const std::function<void(const Cursor&)>& row)
{
    Query query(directory);
    query.sql() << statement;
    query.open();
    for (query.first(); !query.eof(); query.next())
        row(query);
}

int integer(const Cursor& row, const char* column)
{
    return row.field(QLatin1String(column)).asInteger();
}

} // namespace

BookCatalog BookCatalog::load(const ProgramDirectory& directory)
{
    QList<Name> names;
    QHash<int, int> chapters;
    QHash<QPair<int, int>, int> verses;
    readRows(directory, QStringLiteral("select Book, BookName, ChapterCount from Chapters.db order by Book"),
             [&](const Cursor& row) {
                 names.append({row.field(QStringLiteral("BookName")).asText(), integer(row, "Book"), true});
                 chapters.insert(integer(row, "Book"), integer(row, "ChapterCount"));
             });
    readRows(directory, QStringLiteral("select Book, Chapter, VerseCount from Verses.db"), [&](const Cursor& row) {
        verses.insert({integer(row, "Book"), integer(row, "Chapter")}, integer(row, "VerseCount"));
    });
    if (directory.exists(QStringLiteral("BookNames.db"))) {
        // "FullName desc" puts full names before abbreviations, and rowid keeps the table's own
        // order within each of those two parts.
        readRows(directory,
                 QStringLiteral("select Name, Book, FullName from BookNames.db order by FullName desc, rowid"),
                 [&](const Cursor& row) {
                     names.append({row.field(QStringLiteral("Name")).asText(), integer(row, "Book"),
                                   integer(row, "FullName") != 0});
                 });
    }
    return BookCatalog(names, chapters, verses);
}
