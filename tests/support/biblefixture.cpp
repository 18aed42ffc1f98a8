/*
 * Builds the SQLite tables that a reader window needs in the fixture's program directory: one
 * verse table for each of two versions, the book and verse-count tables, a dictionary word list
 * and an empty saved-window table. A single map from book and chapter to verse count drives both
 * the verse rows and the Verses.db counts, so the two always agree. verseText gives each verse a
 * text that tests can predict and compare against.
 */
#include "biblefixture.h"

#include "books.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace {

// Function-local static, built on first call. QPair keys compare book first, then chapter, so
// iteration runs in reading order: {19,119}, then {19,120}, then {43,3}.
const QMap<QPair<int, int>, int>& chapters()
{
    static const QMap<QPair<int, int>, int> verses{{{1, 1}, 3},      {{1, 50}, 2},  {{2, 1}, 2},
                                                   {{8, 1}, 22},     {{8, 2}, 23},  {{19, 119}, 176},
                                                   {{19, 120}, 200}, {{43, 3}, 36}, {{66, 22}, 21}};
    return verses;
}

// The verse a second version leaves out, as real versions do.
constexpr int VerseLeftOut = 7;

// With onlyBook 0, every held chapter is returned with full text. Otherwise only that book's
// chapters are returned and verse VerseLeftOut is blanked; for example, verseRows(43) gives 36
// rows of John 3 with empty text at 43:3:7.
QList<QVariantList> verseRows(int onlyBook = 0)
{
    const bool leavesOut = onlyBook != 0;
    QList<QVariantList> rows;
    const auto& all = chapters();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const auto [book, chapter] = it.key();
        if (onlyBook && book != onlyBook)
            continue;
        // Verses are numbered from 1 up to the chapter's count.
        for (int verse = 1; verse <= it.value(); ++verse)
            rows.append({book, chapter, verse,
                         leavesOut && verse == VerseLeftOut ? QStringLiteral("")
                                                            : BibleFixture::verseText(book, chapter, verse)});
    }
    return rows;
}

} // namespace

BibleFixture::BibleFixture()
{
    const QString bibleColumns =
        QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT");
    // Only the King James table gets the unique index on Book, Chapter and Verse; the second
    // version is created without one.
    createTable(QStringLiteral("kjvbible.db"), bibleColumns, verseRows(),
                {QStringLiteral("CREATE UNIQUE INDEX IDX_Verse ON kjvbible (Book, Chapter, Verse)")});
    createTable(QStringLiteral("ABCbible.db"), bibleColumns, verseRows(43));

    QList<QVariantList> books;
    QList<QVariantList> verseCounts;
    // One row per book from 1 to BookCount. The full name serves as both name and abbreviation,
    // and the last column is zero-padded to two digits, so book 1 gives "MHC01" and book 43 gives
    // "MHC43".
    for (int book = 1; book <= BookCount; ++book) {
        books.append({book, chapterCount(book), QStringLiteral("B%1.htm#").arg(book),
                      QStringLiteral("J%1.htm#").arg(book), bookNames().at(book - 1), bookNames().at(book - 1),
                      QStringLiteral("MHC%1").arg(book, 2, 10, QLatin1Char('0'))});
    }
    // Uses the same ordered map as the verse rows, so counts match the verses actually stored.
    for (auto it = chapters().cbegin(); it != chapters().cend(); ++it)
        verseCounts.append({it.key().first, it.key().second, it.value()});
    // The abbreviation index is declared with NOCASE collation, so SQLite compares abbreviations
    // through it without regard to ASCII case.
    createTable(QStringLiteral("Chapters.db"),
                QStringLiteral("Book INTEGER, ChapterCount INTEGER, Mhcfile TEXT, Jfbfile TEXT, BookName TEXT, "
                               "BookAbbr TEXT, Mhcwfile TEXT"),
                books, {QStringLiteral("CREATE INDEX IDX_BookAbbr ON Chapters (BookAbbr COLLATE NOCASE)")});
    createTable(QStringLiteral("Verses.db"), QStringLiteral("Book INTEGER, Chapter INTEGER, VerseCount INTEGER"),
                verseCounts);
    // The words are not in alphabetical order; one is in mixed case and one holds an apostrophe
    // and a blank, so code that sorts and matches words meets those cases.
    createTable(QStringLiteral("ebd.db"), QStringLiteral("Word TEXT, Link TEXT"),
                {{QStringLiteral("ZION"), QStringLiteral("zion.htm")},
                 {QStringLiteral("AARON"), QStringLiteral("aaron.htm")},
                 {QStringLiteral("ABEL"), QStringLiteral("abel.htm")},
                 {QStringLiteral("BABEL"), QStringLiteral("babel.htm")},
                 {QStringLiteral("GRACE"), QStringLiteral("grace.htm")},
                 {QStringLiteral("JOHN'S DISCIPLES"), QStringLiteral("johns-disciples.htm")},
                 {QStringLiteral("NICODEMUS"), QStringLiteral("nicodemus.htm")},
                 {QStringLiteral("Abba"), QStringLiteral("abba.htm")}});
    // No rows are inserted. "Order" and "left" are quoted because both are SQL keywords.
    createTable(QStringLiteral("settings.db"),
                QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER, chapter INTEGER, verse INTEGER, "
                               "top INTEGER, \"left\" INTEGER, height INTEGER, width INTEGER"));
}

QString BibleFixture::verseText(int book, int chapter, int verse)
{
    // Only John 3:16 and 3:29 carry real text.
    if (book == 43 && chapter == 3 && verse == 16)
        return QStringLiteral("For God so loved the world, that he gave his only begotten Son, that whosoever "
                              "believeth in him should not perish, but have everlasting life.");
    if (book == 43 && chapter == 3 && verse == 29)
        return QStringLiteral("He that hath the bride is the bridegroom: but the friend of the bridegroom, which "
                              "standeth and heareth him, rejoiceth greatly because of the bridegroom's voice: this "
                              "my joy therefore is fulfilled.");
    // Every other verse names its own reference; for example, verseText(1, 1, 2) gives "Words of"
    // followed by the first book's name and "1:2". Books are numbered from 1, so book must lie
    // within bookNames().
    return QStringLiteral("Words of %1 %2:%3, long enough to wrap onto a second line in a narrow window.")
        .arg(bookNames().at(book - 1))
        .arg(chapter)
        .arg(verse);
}

int BibleFixture::verseCount(int book, int chapter)
{
    // Any chapter not held gives 0; for example, verseCount(43, 4) is 0.
    return chapters().value({book, chapter}, 0);
}

int BibleFixture::chapterCount(int book)
{
    static const QMap<int, int> counts{{1, 50}, {2, 40}, {8, 4}, {19, 150}, {43, 21}, {66, 22}};
    // Books not listed count as one chapter; for example, chapterCount(40) is 1.
    return counts.value(book, 1);
}
