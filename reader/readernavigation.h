#pragma once

#include <functional>

// Where a reader stands in the Bible and where paging takes it, without any
// window: book, chapter and verse numbers counted from 1, 0 where none is
// chosen, with the book's chapter count and the chapter's verse count as the
// tables give them. A count that cannot be read raises the table's error and
// leaves the position with nothing chosen below the book.
class ReaderNavigation {
public:
    using ChapterCounter = std::function<int(int book)>;
    using VerseCounter = std::function<int(int book, int chapter)>;

    ReaderNavigation(ChapterCounter chapters, VerseCounter verses);

    int book() const { return m_book; }
    int chapter() const { return m_chapter; }
    int verse() const { return m_verse; }
    int chapterCount() const { return m_chapterCount; }
    int verseCount() const { return m_verseCount; }

    // A number outside its list chooses none. A new book starts at its first
    // chapter, a new chapter at its first verse.
    void setBook(int book);
    void setChapter(int chapter);
    void setVerse(int verse);

    // Genesis 1 has no chapter before it and the last chapter of Revelation none after it.
    bool hasPreviousChapter() const;
    bool hasNextChapter() const;
    // The chapter before, the last of the book before at a book's first; false
    // where there is none.
    bool previousChapter();
    // The chapter after, the first of the book after at a book's last; false
    // where there is none.
    bool nextChapter();

private:
    void countVerses();

    ChapterCounter m_chapters;
    VerseCounter m_verses;
    int m_book = 0;
    int m_chapter = 0;
    int m_verse = 0;
    int m_chapterCount = 0;
    int m_verseCount = 0;
};
