// The passage box's parser on anything a user may type or a link may carry. It
// either finds a passage inside the catalogue's counts or says why not; a found
// passage read back from its hand-off line is the same passage. Any other
// outcome aborts with the input shown.

#include "bookcatalog.h"
#include "books.h"
#include "passageparser.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Every book by its full name, a few abbreviations in both languages, and small
// counts, so that chapters and verses out of range are easy to reach.
BookCatalog catalogue()
{
    QList<BookCatalog::Name> names;
    QHash<int, int> chapters;
    QHash<QPair<int, int>, int> verses;
    for (int book = 1; book <= BookCount; ++book) {
        names.append({bookNames().at(book - 1), book, true});
        chapters.insert(book, book % 7 + 1);
        for (int chapter = 1; chapter <= book % 7 + 1; ++chapter)
            verses.insert({book, chapter}, (book + chapter) % 30 + 1);
    }
    const QList<BookCatalog::Name> shortNames{
        {QStringLiteral("Jn"), 43, false},         {QStringLiteral("Ps"), 19, false},
        {QStringLiteral("1Co"), 46, false},        {QStringLiteral("Juan"), 43, true},
        {QStringLiteral("Éxodo"), 2, true},        {QStringLiteral("Sal"), 19, false},
        {QStringLiteral("1 Corintios"), 46, true},
    };
    return BookCatalog(names + shortNames, chapters, verses);
}

[[noreturn]] void fail(const char* what, const QString& input)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, qUtf8Printable(input));
    std::abort();
}

void check(const BookCatalog& books, const PassageParser& parser, const PassageParser::Result& result,
           const QString& input)
{
    if (result.found != result.error.isEmpty())
        fail("a passage and a reason at once, or neither", input);
    if (!result.found)
        return;
    const VerseRef& found = result.passage;
    if (found.book < 1 || found.book > BookCount || found.chapter < 1 ||
        found.chapter > books.chapterCount(found.book) || found.verse < 1 ||
        found.verse > books.verseCount(found.book, found.chapter))
        fail("a passage outside the counts", input);
    const PassageParser::Result again = parser.parse(handOffLine(found), QStringLiteral("kjv"));
    if (!again.found || !(again.passage == found))
        fail("its hand-off line reads as another passage", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const BookCatalog books = catalogue();
    static const PassageParser parser(books, {QStringLiteral("kjv"), QStringLiteral("web"), QStringLiteral("rv1909")});
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    check(books, parser, parser.parse(input, QStringLiteral("kjv")), input);
    const QString link = QStringLiteral("vellamor:") + QString::fromLatin1(QUrl::toPercentEncoding(input));
    check(books, parser, parsePassageLink(parser, link), input);
    return 0;
}
