/*
 * Tracks the book, chapter and verse numbers and pages through chapters across book boundaries.
 * setBook() leads into setChapter(), which counts the verses through the counters given to the
 * constructor. Each setter zeroes the lower levels before calling a counter, so a counter that
 * throws leaves those levels empty.
 */
#include "readernavigation.h"

#include "books.h"

namespace {

int numberWithin(int number, int count)
{
    // A number outside 1 to count gives 0, and so does any number when count is 0.
    return number >= 1 && number <= count ? number : 0;
}

int firstOf(int count)
{
    return count > 0 ? 1 : 0;
}

} // namespace

ReaderNavigation::ReaderNavigation(ChapterCounter chapters, VerseCounter verses)
    : m_chapters(std::move(chapters))
    , m_verses(std::move(verses))
{}

void ReaderNavigation::setBook(int book)
{
    m_book = numberWithin(book, BookCount);
    m_chapter = m_verse = m_chapterCount = m_verseCount = 0;
    if (m_book == 0)
        return;
    m_chapterCount = m_chapters(m_book);
    setChapter(firstOf(m_chapterCount));
}

void ReaderNavigation::setChapter(int chapter)
{
    m_chapter = numberWithin(chapter, m_chapterCount);
    m_verse = m_verseCount = 0;
    countVerses();
}

void ReaderNavigation::countVerses()
{
    if (m_chapter == 0)
        return;
    m_verseCount = m_verses(m_book, m_chapter);
    m_verse = firstOf(m_verseCount);
}

void ReaderNavigation::setVerse(int verse)
{
    m_verse = numberWithin(verse, m_verseCount);
}

bool ReaderNavigation::hasPreviousChapter() const
{
    // This is also true while no book is chosen (book 0).
    return !(m_book == 1 && m_chapter == 1);
}

bool ReaderNavigation::hasNextChapter() const
{
    // This stays true until a chapter of the last book is chosen.
    return !(m_book == BookCount && m_chapter > 0 && m_chapter == m_chapterCount);
}

bool ReaderNavigation::previousChapter()
{
    if (m_chapter > 1) {
        setChapter(m_chapter - 1);
        return true;
    }
    if (m_book <= 1)
        return false;
    setBook(m_book - 1);
    // setBook() has already gone to chapter 1; this moves on to the book's last chapter, so a book
    // with 50 chapters lands on chapter 50.
    setChapter(m_chapterCount);
    return true;
}

bool ReaderNavigation::nextChapter()
{
    if (m_chapter < m_chapterCount) {
        setChapter(m_chapter + 1);
        return true;
    }
    // Past the last chapter of the last book there is nowhere to go. Otherwise setBook() opens the
    // next book at its first chapter.
    if (m_book >= BookCount)
        return false;
    setBook(m_book + 1);
    return true;
}
