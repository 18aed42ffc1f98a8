#pragma once

#include "fixturedirectory.h"

#include <QString>

// A small program directory with the tables a reader window needs: a King James
// table holding a few chapters, the book and verse-count tables, an empty saved
// window list, and a second version "ABC" that holds John 3 only, with no text
// for verse 7.
//
// Chapters held (book:chapter, verses): Genesis 1 (3), Genesis 50 (2), Exodus 1 (2),
// Ruth 1 (22), Ruth 2 (23), Psalms 119 (176), Psalms 120 (200: longer than any real
// chapter), John 3 (36), Revelation 22 (21). Genesis has 50 chapters, Exodus 40,
// Ruth 4, Psalms 150, John 21, Revelation 22, every other book 1. Each book's
// abbreviation is its full name.
class BibleFixture : public FixtureDirectory {
public:
    BibleFixture();

    static QString verseText(int book, int chapter, int verse);
    static int verseCount(int book, int chapter);
    static int chapterCount(int book);
};
