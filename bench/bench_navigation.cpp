// Reading on: Next Chapter from the keypress to the new chapter laid out, Psalm
// 118 to 119 (the longest), and the caret tracker's cost per tick over ten open
// readers.

#include "application.h"
#include "benchsupport.h"
#include "richtextview.h"
#include "tformbook.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

namespace {

QList<double> nextChapterFromKeypress(TFormBook& book, int runs)
{
    const auto atEndOfPsalm118 = [&book] {
        book.ComboBoxBook->setCurrentIndex(18);
        book.BuildComboChapter();
        book.ComboBoxChapter->setCurrentIndex(117);
        book.ComboBoxChapterChange();
        book.RxRichEdit1->setCaretOffset(book.chapterEndOffset());
    };
    return timeRuns(
        runs,
        [&book] {
            QTest::keyClick(book.RxRichEdit1, Qt::Key_PageDown);
            book.RxRichEdit1->lineCount(); // every line laid out
        },
        atEndOfPsalm118);
}

QList<double> trackerTicks(const QList<TFormBook*>& books, int runs)
{
    int run = 0;
    // Each reader moved a little, so every tick has work to do.
    const auto moveCarets = [&books, &run] {
        for (TFormBook* book : books)
            book->RxRichEdit1->setCaretOffset(book->verseLineEnd(1 + run++ % 20));
    };
    return timeRuns(
        runs,
        [&books] {
            for (TFormBook* book : books)
                book->Timer1Timer();
        },
        moveCarets);
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchHost host;
    QMdiArea& area = bench.area();

    host.pending = {QStringLiteral("kjv"), 19, 118, 1};
    TFormBook* reader = TFormBook::open(host, area);
    reader->Timer1->stop();
    nextChapterFromKeypress(*reader, 10); // warm-up
    report(QStringLiteral("next chapter, Psalm 118 to 119"), nextChapterFromKeypress(*reader, 100));

    QList<TFormBook*> books{reader};
    for (int n = 1; n < 10; ++n) {
        host.pending = {QStringLiteral("kjv"), 19, 110 + n, 1};
        books << TFormBook::open(host, area);
        books.last()->Timer1->stop();
    }
    trackerTicks(books, 20);
    report(QStringLiteral("caret tracker, one tick of ten readers"), trackerTicks(books, 500));
    return 0;
}
