#pragma once

#include "bookmarkstore.h"

#include <QByteArray>
#include <QStringList>

// The bookmarks' exchange file: UTF-8 text in comma-separated values, a header
// line "book,chapter,verse,version,note,colour,date", then a line per bookmark
// (its version and note; the colour empty) and per highlighted verse (its
// colour; the version and note empty). The book is its full name, the verse a
// number or a range "16-18", the colour one of the highlight colours, the date
// in ISO 8601 (empty: the time of the import). A field with a comma, a quote or
// a line break is quoted, its quotes doubled.
QByteArray writeExchangeFile(const QList<Bookmark>& bookmarks, const QList<Highlight>& highlights);

// A line of a file left out, and why.
struct SkippedLine {
    int line = 0;
    QString reason;
};

// What a file holds, each item with the line it was read from, and the lines left out.
struct ExchangeContents {
    QList<Bookmark> bookmarks;
    QList<int> bookmarkLines;
    QList<Highlight> highlights;
    QList<int> highlightLines;
    QList<SkippedLine> skipped;
};
ExchangeContents readExchangeFile(const QByteArray& file);
