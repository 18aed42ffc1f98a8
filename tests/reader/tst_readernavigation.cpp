/*
 * Tests ReaderNavigation fed with the two static count functions below, so every expected count
 * follows from simple rules. Each case builds a position with setBook, setChapter and setVerse in
 * that order. It then checks where the book, chapter and verse settle, how paging crosses book
 * boundaries and stops at the ends of the Bible, and what is left when a chapter count throws
 * DataError.
 */
#include "books.h"
#include "dataerror.h"
#include "readernavigation.h"
#include "testmain.h"

// A Bible of three-chapter books whose chapters hold their own number of verses
// times ten, Revelation of 22 chapters; book 5 cannot be read.
class tst_ReaderNavigation : public QObject {
    Q_OBJECT

    static int chapters(int book)
    {
        // Book 5 throws instead of giving a count, so any step that needs its chapters meets a
        // DataError.
        if (book == 5)
            throw DataError(QStringLiteral("damaged"));
        // Only the last book, BookCount, has 22 chapters; every other book has 3.
        return book == BookCount ? 22 : 3;
    }
    // Chapter n of any book has n * 10 verses, so chapter 3 has 30: verse 25 fits and 31 would
    // not.
    static int verses(int, int chapter) { return chapter * 10; }

    static ReaderNavigation at(int book, int chapter, int verse)
    {
        // The setters run book, then chapter, then verse, since each value is checked against
        // counts the one before it chose.
        ReaderNavigation navigation(&chapters, &verses);
        navigation.setBook(book);
        navigation.setChapter(chapter);
        navigation.setVerse(verse);
        return navigation;
    }

private Q_SLOTS:
    void positions_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QList<int>>("expected"); // book, chapter, verse, chapter count, verse count

        QTest::newRow("a verse within its chapter") << 2 << 3 << 25 << QList<int>{2, 3, 25, 3, 30};
        QTest::newRow("the last verse of a chapter") << 2 << 1 << 10 << QList<int>{2, 1, 10, 3, 10};
        // Chapter 1 has 10 verses, so verse 11 becomes 0 while the chapter and its count of 10
        // stay.
        QTest::newRow("a verse past the chapter's end chooses none") << 2 << 1 << 11 << QList<int>{2, 1, 0, 3, 10};
        QTest::newRow("verse 0 chooses none") << 2 << 1 << 0 << QList<int>{2, 1, 0, 3, 10};
        // Chapter 4 of a three-chapter book drops to 0 with its verse and verse count, while the
        // book's chapter count of 3 stays.
        QTest::newRow("a chapter past the book's end chooses none") << 2 << 4 << 1 << QList<int>{2, 0, 0, 3, 0};
        // INT_MIN ends the same way as chapter 4: chapter, verse and verse count 0, chapter count
        // 3.
        QTest::newRow("the smallest chapter number") << 2 << INT_MIN << 1 << QList<int>{2, 0, 0, 3, 0};
        // Outside books 1 to 66, every field and both counts are 0.
        QTest::newRow("a book past Revelation chooses none") << 67 << 1 << 1 << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("book 0 chooses none") << 0 << 1 << 1 << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("Revelation's last chapter") << 66 << 22 << 1 << QList<int>{66, 22, 1, 22, 220};
    }

    void positions()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(QList<int>, expected);
        const ReaderNavigation navigation = at(book, chapter, verse);
        const QList<int> actual{navigation.book(), navigation.chapter(), navigation.verse(), navigation.chapterCount(),
                                navigation.verseCount()};
        QCOMPARE(actual, expected);
    }

    void aNewBookOrChapterStartsAtItsFirst()
    {
        // From 2:3:25, chapter 2 resets the verse to 1 with 20 verses; book 3 then resets to
        // chapter 1, verse 1, with 10 verses.
        ReaderNavigation navigation = at(2, 3, 25);
        navigation.setChapter(2);
        QCOMPARE(navigation.verse(), 1);
        QCOMPARE(navigation.verseCount(), 20);
        navigation.setBook(3);
        QCOMPARE(navigation.chapter(), 1);
        QCOMPARE(navigation.verse(), 1);
        QCOMPARE(navigation.verseCount(), 10);
    }

    void paging_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("toBook");
        QTest::addColumn<int>("toChapter");

        QTest::newRow("next within a book") << 2 << 1 << true << true << 2 << 2;
        QTest::newRow("next from a book's last chapter opens the next book") << 2 << 3 << true << true << 3 << 1;
        QTest::newRow("next from Revelation's last chapter stays") << 66 << 22 << true << false << 66 << 22;
        QTest::newRow("next from Revelation 21") << 66 << 21 << true << true << 66 << 22;
        QTest::newRow("next without a book opens Genesis") << 0 << 0 << true << true << 1 << 1;
        QTest::newRow("previous within a book") << 2 << 3 << false << true << 2 << 2;
        QTest::newRow("previous from a book's first chapter opens the last of the book before")
            << 3 << 1 << false << true << 2 << 3;
        // Book 65's last chapter is 3, read from the chapter count of the book before Revelation.
        QTest::newRow("previous from Revelation 1 lands on Jude's last chapter") << 66 << 1 << false << true << 65 << 3;
        QTest::newRow("previous from Genesis 1 stays") << 1 << 1 << false << false << 1 << 1;
        QTest::newRow("previous without a book stays") << 0 << 0 << false << false << 0 << 0;
    }

    void paging()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(bool, forward);
        QFETCH(bool, moved);
        QFETCH(int, toBook);
        QFETCH(int, toChapter);
        // Verse 5 lets a move show its reset to 1; when nothing moves, the book and chapter stay
        // as given.
        ReaderNavigation navigation = at(book, chapter, 5);
        QCOMPARE(forward ? navigation.nextChapter() : navigation.previousChapter(), moved);
        QCOMPARE(navigation.book(), toBook);
        QCOMPARE(navigation.chapter(), toChapter);
        if (moved)
            QCOMPARE(navigation.verse(), 1);
    }

    void endsOfTheBible_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");

        QTest::newRow("Genesis 1") << 1 << 1 << false << true;
        QTest::newRow("Genesis 2") << 1 << 2 << true << true;
        QTest::newRow("Revelation 21") << 66 << 21 << true << true;
        QTest::newRow("Revelation 22") << 66 << 22 << true << false;
        // With no book chosen, both checks report a chapter, although previousChapter still
        // refuses to move there, as the last paging row shows.
        QTest::newRow("no book") << 0 << 0 << true << true;
    }

    void endsOfTheBible()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        const ReaderNavigation navigation = at(book, chapter, 1);
        QCOMPARE(navigation.hasPreviousChapter(), previous);
        QCOMPARE(navigation.hasNextChapter(), next);
    }

    // A book whose counts cannot be read is chosen with nothing below it.
    void anUnreadableBookKeepsNoChapter()
    {
        // Book 4's last chapter pages to book 5, whose chapter count throws; the book change has
        // already stuck when the exception leaves nextChapter.
        ReaderNavigation navigation = at(4, 3, 25);
        QVERIFY_THROWS_EXCEPTION(DataError, navigation.nextChapter());
        QCOMPARE(navigation.book(), 5);
        QCOMPARE(navigation.chapter(), 0);
        QCOMPARE(navigation.verse(), 0);
        QCOMPARE(navigation.chapterCount(), 0);
    }
};

VELLAMOR_TEST_MAIN(tst_ReaderNavigation)
#include "tst_readernavigation.moc"
