// Reading on: Next Chapter from the keypress to the new chapter laid out, Psalm
// 118 to 119 (the longest), and the caret tracker's cost per tick over ten open
// readers.

#include "application.h"
#include "benchsupport.h"
#include "richtextview.h"
#include "tformbook.h"
#include "widgetdriver.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

namespace {

QList<double> nextChapterFromKeypress(TFormBook& book, int runs)
{
    RichTextView* text = child<RichTextView>(&book, "RxRichEdit1");
    const auto atEndOfPsalm118 = [&book, text] {
        pick(child<QComboBox>(&book, "ComboBoxBook"), 18);
        pick(child<QComboBox>(&book, "ComboBoxChapter"), 117);
        text->setCaretOffset(text->textLength());
    };
    return timeRuns(
        runs,
        [text] {
            QTest::keyClick(text, Qt::Key_PageDown);
            text->lineCount(); // every line laid out
        },
        atEndOfPsalm118);
}

QList<double> trackerTicks(const QList<TFormBook*>& books, int runs)
{
    int run = 0;
    // Each reader moved a little, so every tick has work to do.
    const auto moveCarets = [&books, &run] {
        for (TFormBook* book : books)
            child<RichTextView>(book, "RxRichEdit1")->setCaretOffset(verseLineEnd(book, 1 + run++ % 20));
    };
    return timeRuns(
        runs,
        [&books] {
            for (TFormBook* book : books)
                tick(child<QTimer>(book, "Timer1"));
        },
        moveCarets);
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchContext windows;
    QMdiArea& area = bench.area();

    TFormBook* reader = openReader(windows.context, area, {QStringLiteral("kjv"), 19, 118, 1});
    child<QTimer>(reader, "Timer1")->stop();
    nextChapterFromKeypress(*reader, 10); // warm-up
    report(QStringLiteral("next chapter, Psalm 118 to 119"), nextChapterFromKeypress(*reader, 100));

    QList<TFormBook*> books{reader};
    for (int n = 1; n < 10; ++n) {
        books << openReader(windows.context, area, {QStringLiteral("kjv"), 19, 110 + n, 1});
        child<QTimer>(books.last(), "Timer1")->stop();
    }
    trackerTicks(books, 20);
    report(QStringLiteral("caret tracker, one tick of ten readers"), trackerTicks(books, 500));
    return 0;
}
