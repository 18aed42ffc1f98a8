/*
 * Checks how a CaretTracker turns the caret offset in a RichTextView into a zero-based verse
 * index. Each test starts with a shown view and a fresh tracker. writeChapter fills the view and
 * records each verse line's end offset in the tracker as the lines go in, then closes the chapter
 * with the "***" line and endChapter. Tests then move the caret and call tick with the chapter's
 * verse count. tick returns the verse index, or Unmoved when the caret has not moved since it was
 * last seen.
 */
#include "carettracker.h"
#include "richtextview.h"
#include "testmain.h"

#include <memory>

class TestCaretTracker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void verseAtTheCaret_data();
    void verseAtTheCaret();
    void unmovedCaretChangesNothing();
    void shorterChapterForgetsTheLinesAfterIt();

private:
    // A heading and five short verses, each on one line, then "***".
    void writeChapter(int verses);

    std::unique_ptr<RichTextView> m_view;
    std::unique_ptr<CaretTracker> m_lines;
};

void TestCaretTracker::init()
{
    m_view = std::make_unique<RichTextView>();
    m_view->resize(400, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_lines = std::make_unique<CaretTracker>(*m_view);
    writeChapter(5);
}

void TestCaretTracker::cleanup()
{
    m_lines.reset();
    m_view.reset();
    verifyNoWindowLeft();
}

void TestCaretTracker::writeChapter(int verses)
{
    m_view->clear();
    m_view->addLine(QString());
    m_view->addLine(QStringLiteral("Ruth 1"));
    m_view->addLine(QString());
    // Line end 0 belongs to the heading, so verse n's line starts at verseLineEnd(n - 1).
    m_lines->setVerseLineEnd(0, m_view->caretOffset());
    for (int verse = 1; verse <= verses; ++verse) {
        m_view->addLine(QStringLiteral("%1   Short verse.").arg(verse));
        m_lines->setVerseLineEnd(verse, m_view->caretOffset());
    }
    m_view->replaceLastLine(QStringLiteral("***"));
    m_lines->endChapter(verses, m_view->caretOffset());
}

void TestCaretTracker::verseAtTheCaret_data()
{
    QTest::addColumn<int>("lineEnd"); // the caret goes this many characters past where verse lineEnd ends
    QTest::addColumn<int>("within");
    QTest::addColumn<int>("index"); // the verse list's position the tracker reports

    QTest::newRow("on the heading: the first verse") << 0 << -3 << 0;
    QTest::newRow("start of verse 1") << 0 << 0 << 0;
    QTest::newRow("inside verse 3") << 2 << 6 << 2;
    QTest::newRow("end of verse 4's line") << 3 << 16 << 3;
    QTest::newRow("on the closing line: the last verse") << 5 << 1 << 4;
}

void TestCaretTracker::verseAtTheCaret()
{
    QFETCH(int, lineEnd);
    QFETCH(int, within);
    QFETCH(int, index);

    // The first tick takes in where writing the chapter left the caret, so the tick below sees
    // only the move made here.
    m_lines->tick(5);
    // Example: for "end of verse 4's line" the caret goes 16 characters past verseLineEnd(3),
    // which is the length of "4   Short verse.", and the tracker reports index 3.
    m_view->setCaretOffset(m_lines->verseLineEnd(lineEnd) + within);
    QCOMPARE(m_lines->tick(5), index);
}

void TestCaretTracker::unmovedCaretChangesNothing()
{
    // showVerse places the caret itself, so the next tick sees no move.
    m_lines->showVerse(2);
    QCOMPARE(m_view->caretOffset(), m_lines->verseLineEnd(2));
    QCOMPARE(m_lines->tick(5), CaretTracker::Unmoved);
    m_view->setCaretOffset(m_lines->verseLineEnd(3) + 2);
    QCOMPARE(m_lines->tick(5), 3);
    QCOMPARE(m_lines->tick(5), CaretTracker::Unmoved);
}

void TestCaretTracker::shorterChapterForgetsTheLinesAfterIt()
{
    writeChapter(2);
    // Verse 3's end was recorded by the five-verse chapter from init, and it reads 0 once a
    // two-verse chapter is written.
    QCOMPARE(m_lines->verseLineEnd(3), 0);
    QCOMPARE(m_lines->chapterEnd(), m_view->textLength());
    m_view->setCaretOffset(m_lines->chapterEnd());
    // At the very end, on the "***" line, the tracker reports the last verse, index 1.
    QCOMPARE(m_lines->tick(2), 1);
}

VELLAMOR_TEST_MAIN(TestCaretTracker)
#include "tst_carettracker.moc"
