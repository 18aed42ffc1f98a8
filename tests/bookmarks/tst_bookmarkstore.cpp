/*
 * Tests BookmarkStore against a real database file, checking that bookmarks survive reopening,
 * that removal and restore keep ids and dates, that highlights and notes are folded per verse,
 * that merge skips duplicates, that damaged files are set aside, that unopenable paths are
 * refused, and that a killed writer leaves a consistent file. init gives every test a fresh
 * temporary directory, so each one starts with no bookmarks.db. Most tests open the store through
 * openStore, which aborts the run if open() reports damage. The damage and unopenable tests call
 * open() themselves, because for them that outcome is the point.
 */
#include "bookmarkstore.h"
#include "dataerror.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class TestBookmarkStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replacing m_dir destroys the previous QTemporaryDir, which removes its directory, so no file
    // carries over between tests.
    void init();

    void bookmarksOutliveTheStoreNewestFirst();
    void removedBookmarksComeBackWhole();
    void highlightsAndNotesByVerse();
    void mergeLeavesOutWhatIsThere();
    // Each row names a kind of damage by number; damagedFileIsKeptAside applies it to the file.
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void unopenableFileIsLeftAlone();
    void killedWriterLeavesTheLastCommit();

private:
    std::unique_ptr<BookmarkStore> openStore();
    // The file name is the same in every temporary directory, so a second store opened on
    // filePath() sees exactly what the first one wrote.
    QString filePath() const { return m_dir->filePath(QStringLiteral("bookmarks.db")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A fixed UTC creation time for restored bookmarks, so their dates can be compared exactly instead
// of against the clock.
const QDateTime Noon = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

// A last of 0 means a single verse: john(16) gives verses 16 to 16 of book 43, chapter 3, which
// referenceText renders as "John 3:16".
VerseSpan john(int first, int last = 0)
{
    return {QStringLiteral("KJV"), 43, 3, first, last ? last : first};
}

// Keeps the list's order, so comparing the result checks the order of the bookmarks as well as
// their notes.
QStringList notes(const QList<Bookmark>& bookmarks)
{
    QStringList found;
    for (const Bookmark& bookmark : bookmarks)
        found << bookmark.note;
    return found;
}

} // namespace

void TestBookmarkStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<BookmarkStore> TestBookmarkStore::openStore()
{
    // open() returns the path a damaged file was moved to, and an empty string when the file was
    // sound or new.
    auto store = std::make_unique<BookmarkStore>(filePath());
    const QString keptAs = store->open();
    // A store taken for damaged would begin empty and mislead every later check, so the whole run
    // stops here.
    if (!keptAs.isEmpty())
        qFatal("the store was taken for damaged: %s", qPrintable(keptAs));
    return store;
}

void TestBookmarkStore::bookmarksOutliveTheStoreNewestFirst()
{
    // Holds the new bookmark's id outside the inner scope, so it can be compared after the first
    // store is destroyed.
    qint64 later = 0;
    {
        auto store = openStore();
        // The file is created unreadable to group and others as soon as the store opens it.
        QVERIFY((QFile::permissions(filePath()) & (QFile::ReadGroup | QFile::ReadOther)) == 0);
        QSignalSpy changed(store.get(), &VerseMarks::marksChanged);
        store->restore({{7, john(16), QStringLiteral("older"), Noon}});
        later = store->add({QStringLiteral("WEB"), 19, 23, 1, 6}, QStringLiteral("shepherd, \"quoted\"")).id;
        // restore and add each emit marksChanged once, giving a count of 2.
        QCOMPARE(changed.count(), 2);
    }
    // The first store was destroyed at the closing brace, so this one reads only what reached the
    // file.
    auto store = openStore();
    const QList<Bookmark> kept = store->bookmarks();
    QCOMPARE(kept.size(), 2);
    // The bookmark added last is listed first, ahead of the restored bookmark with id 7.
    QCOMPARE(kept[0].id, later);
    QCOMPARE(kept[0].passage, (VerseSpan{QStringLiteral("WEB"), 19, 23, 1, 6}));
    // The comma and quotes in the note check that the text is stored and read back unaltered.
    QCOMPARE(kept[0].note, QStringLiteral("shepherd, \"quoted\""));
    // add stamps the creation time from the clock; an hour of tolerance absorbs slow runs and
    // clock skew.
    QVERIFY(qAbs(kept[0].created.secsTo(QDateTime::currentDateTimeUtc())) < 60 * 60);
    QCOMPARE(kept[1].id, 7);
    // restore keeps the given id and creation time instead of assigning new ones.
    QCOMPARE(kept[1].created, Noon);
    QCOMPARE(referenceText(kept[0].passage), QStringLiteral("Psalms 23:1-6"));
    QCOMPARE(referenceText(kept[1].passage), QStringLiteral("John 3:16"));
}

// Undo of a delete: the same ids and dates, so the list reads as before; a new
// bookmark made meanwhile never takes a removed one's id.
void TestBookmarkStore::removedBookmarksComeBackWhole()
{
    auto store = openStore();
    const Bookmark first = store->add(john(1), QStringLiteral("one"));
    const Bookmark second = store->add(john(2), QStringLiteral("two"));
    const QList<Bookmark> before = store->bookmarks();
    // Id 999 matches nothing, and remove returns only what it actually removed, so the list holds
    // just "two".
    const QList<Bookmark> removed = store->remove({second.id, 999});
    QCOMPARE(notes(removed), QStringList{QStringLiteral("two")});
    QCOMPARE(notes(store->bookmarks()), QStringList{QStringLiteral("one")});
    const Bookmark third = store->add(john(3), QStringLiteral("three"));
    // The removed id stays reserved even while it is gone, so a later restore cannot clash with a
    // newer bookmark.
    QVERIFY(third.id != second.id);
    // Removing the third bookmark leaves just "one", so restoring "two" should rebuild exactly the
    // list held in before.
    store->remove({third.id});
    store->restore(removed);
    const QList<Bookmark> after = store->bookmarks();
    QCOMPARE(after.size(), before.size());
    // The comparison is position by position, so the order must come back the same as well as the
    // ids and dates.
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].id, before[i].id);
        QCOMPARE(after[i].created, before[i].created);
    }
    store->setNote(first.id, QStringLiteral("edited"));
    // first was added earliest, so with newest first it is listed last.
    QCOMPARE(store->bookmarks().last().note, QStringLiteral("edited"));
}

void TestBookmarkStore::highlightsAndNotesByVerse()
{
    auto store = openStore();
    // Yellow over verses 14 to 18; the next two calls then override single verses inside that
    // range.
    store->setHighlight(43, 3, 14, 18, QStringLiteral("yellow"));
    store->setHighlight(43, 3, 16, 16, QStringLiteral("green"));
    // An empty colour clears verse 18's highlight.
    store->setHighlight(43, 3, 18, 18, QString());
    // Chapter 4, so this highlight must not appear among chapter 3's marks.
    store->setHighlight(43, 4, 1, 1, QStringLiteral("blue"));
    store->restore({{0, john(16), QStringLiteral("older note"), Noon}});
    // A span in another version; chapterMarks takes no version, so notes from every version land
    // on verses 16 and 17.
    store->add({QStringLiteral("WEB"), 43, 3, 16, 17}, QStringLiteral("newer note"));
    // A bookmark with an empty note contributes no note text to verse 15.
    store->add(john(15), QString());

    const QHash<int, VerseMark> marks = store->chapterMarks(43, 3);
    // Four keys, for verses 14 to 17: verse 18 was cleared and 4:1 belongs to another chapter.
    QCOMPARE(marks.keys().size(), 4);
    QCOMPARE(marks[14].colour, QStringLiteral("yellow"));
    QCOMPARE(marks[15].colour, QStringLiteral("yellow"));
    QCOMPARE(marks[15].note, QString());
    QCOMPARE(marks[16].colour, QStringLiteral("green"));
    // Notes on one verse are joined newest first, with a blank line between them.
    QCOMPARE(marks[16].note, QStringLiteral("newer note\n\nolder note"));
    QCOMPARE(marks[17].colour, QStringLiteral("yellow"));
    QCOMPARE(store->notedAt(43, 3, 16)->note, QStringLiteral("newer note"));
    // Verse 15's only bookmark has an empty note, so notedAt finds nothing there.
    QVERIFY(!store->notedAt(43, 3, 15));
    // Five highlights, one per verse (14 to 17 of chapter 3 plus 4:1), not one per setHighlight
    // call.
    QCOMPARE(store->highlights().size(), 5);
}

void TestBookmarkStore::mergeLeavesOutWhatIsThere()
{
    auto store = openStore();
    store->add(john(16), QStringLiteral("love"));
    store->setHighlight(43, 3, 16, 16, QStringLiteral("pink"));
    // A bookmark matches an existing one on version, span and note; the id and creation time are
    // ignored, as the first entry shows.
    const QList<Bookmark> incoming{{0, john(16), QStringLiteral("love"), Noon},
                                   {0, john(16), QStringLiteral("other note"), Noon},
                                   {0, john(16), QStringLiteral("other note"), Noon},
                                   {0, {QStringLiteral("WEB"), 43, 3, 16, 16}, QStringLiteral("love"), Noon}};
    const QList<Highlight> colours{{43, 3, 16, QStringLiteral("blue")}, {43, 3, 17, QStringLiteral("blue")}};
    const BookmarkStore::Merged merged = store->merge(incoming, colours);
    // One flag per incoming entry, telling whether it was added: the first matches the stored
    // bookmark, the third repeats the second within the same batch, and the fourth differs only in
    // version.
    QCOMPARE(merged.bookmarks, (QVector<bool>{false, true, false, true}));
    // Verse 16 already has a colour and is left out; verse 17 is new.
    QCOMPARE(merged.highlights, (QVector<bool>{false, true}));
    QCOMPARE(store->bookmarks().size(), 3);
    // The existing pink is not overwritten by the incoming blue.
    QCOMPARE(store->chapterMarks(43, 3)[16].colour, QStringLiteral("pink"));
}

void TestBookmarkStore::damagedFileIsKeptAside_data()
{
    QTest::addColumn<int>("damage");
    // 0 replaces the whole file with text, 1 cuts it to half its size, and 2 overwrites 8192 bytes
    // starting at offset 4096.
    QTest::newRow("not a database") << 0;
    QTest::newRow("cut short") << 1;
    QTest::newRow("pages overwritten") << 2;
}

// Never emptied: the damaged bytes stay whole under a new name, reported, and a
// new file takes the old one's place.
void TestBookmarkStore::damagedFileIsKeptAside()
{
    QFETCH(int, damage);
    {
        auto store = openStore();
        // Thirty-six notes of 400 characters each make the file large enough for the overwritten
        // region to fall inside it.
        for (int verse = 1; verse <= 36; ++verse)
            store->add(john(verse), QString(400, QLatin1Char('x')));
    }
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (damage == 0)
        bytes = QByteArray("These are not the bytes of a database, but a user's text.\n").repeated(40);
    else if (damage == 1)
        bytes.truncate(bytes.size() / 2);
    else
        bytes.replace(4096, 8192, QByteArray(8192, '\x5a'));
    // The damaged bytes replace the contents in place, so the store finds them under its usual
    // name.
    file.resize(0);
    file.write(bytes);
    file.close();

    BookmarkStore store(filePath());
    const QString keptAs = store.open();
    QVERIFY(!keptAs.isEmpty());
    // The damaged file is kept beside the original, under the original's name with ".damaged-"
    // appended and a suffix after that.
    QCOMPARE(QFileInfo(keptAs).dir(), QFileInfo(filePath()).dir());
    QVERIFY(keptAs.startsWith(filePath() + QStringLiteral(".damaged-")));
    QFile kept(keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept file holds the damaged bytes unchanged.
    QCOMPARE(kept.readAll(), bytes);
    // A new empty file takes the old one's place and accepts writes at once.
    QVERIFY(store.bookmarks().isEmpty());
    store.add(john(16), QStringLiteral("anew"));
    QCOMPARE(store.bookmarks().size(), 1);
}

// A file the engine cannot open at all is not damaged: it stays where it is.
void TestBookmarkStore::unopenableFileIsLeftAlone()
{
    // A directory carrying the database's name is a path the engine cannot open as a file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bookmarks.db")));
    BookmarkStore store(filePath());
    // open throws DataError here, instead of returning a set-aside path as it does for damage.
    QVERIFY_THROWS_EXCEPTION(DataError, store.open());
    QVERIFY(!store.isOpen());
    QVERIFY(QFileInfo(filePath()).isDir());
    // The directory is neither renamed nor joined by a new file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bookmarks.db")});
    // Reading from a store that failed to open gives empty results rather than an error.
    QVERIFY(store.chapterMarks(43, 3).isEmpty());
}

// Killed at random moments, many times: the file passes the engine's check, and
// holds every batch it told of as committed, each whole, and at most the one it
// committed without getting to tell of it.
void TestBookmarkStore::killedWriterLeavesTheLastCommit()
{
    // seededRandom comes from the test support code, so the kill times vary from trial to trial.
    QRandomGenerator random = seededRandom();
    for (int trial = 0; trial < 40; ++trial) {
        const QString path = m_dir->filePath(QStringLiteral("trial%1.db").arg(trial));
        QProcess writer;
        // BOOKMARK_WRITER is the helper program the build supplies; it writes batches to the given
        // path and prints a "committed N" line after each one.
        writer.start(QStringLiteral(BOOKMARK_WRITER), {path});
        // Waiting for the writer's first output makes sure it has started before the random delay
        // runs.
        QVERIFY(writer.waitForReadyRead(10000));
        // The kill lands between 0 and 59 ms later, at an unpredictable point in the writing.
        QThread::msleep(random.bounded(60));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        const QStringList told = QString::fromLatin1(writer.readAllStandardOutput()).split(QLatin1Char('\n'));
        int lastTold = -1;
        for (const QString& line : told) {
            if (line.startsWith(QLatin1String("committed ")))
                lastTold = line.mid(10).toInt();
        }

        BookmarkStore store(path);
        // An empty result means the killed writer's file is never taken for damaged.
        QCOMPARE(store.open(), QString());
        QHash<QString, int> batchSizes;
        for (const Bookmark& bookmark : store.bookmarks())
            ++batchSizes[bookmark.note];
        const int batches = int(batchSizes.size());
        const QString context =
            QStringLiteral("trial %1: %2 batches, %3 told").arg(trial).arg(batches).arg(lastTold + 1);
        // All reported batches must be present, plus at most one that committed before the writer
        // could report it.
        QVERIFY2(batches >= lastTold + 1 && batches <= lastTold + 2, qPrintable(context));
        for (int batch = 0; batch < batches; ++batch)
            QVERIFY2(batchSizes.value(QStringLiteral("batch %1").arg(batch)) == 5, qPrintable(context));
        const QList<Highlight> colours = store.highlights();
        // Highlights are either wholly absent or all five present, all in one colour, so they too
        // are never partly written.
        QVERIFY2(colours.size() == 0 || colours.size() == 5, qPrintable(context));
        for (const Highlight& highlight : colours)
            QCOMPARE(highlight.colour, colours.first().colour);
    }
}

VELLAMOR_TEST_MAIN(TestBookmarkStore)
#include "tst_bookmarkstore.moc"
