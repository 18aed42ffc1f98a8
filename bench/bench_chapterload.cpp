// Chapter load in a reader window, offscreen, layout included: Psalm 119 (176
// verses) and John 3, each the median of many loads.

#include "application.h"
#include "benchsupport.h"
#include "richtextview.h"
#include "tformbook.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QMdiArea>

namespace {

QList<double> timeLoads(TFormBook& book, int bookIndex, int chapterIndex, int runs)
{
    book.ComboBoxBook->setCurrentIndex(bookIndex);
    book.BuildComboChapter();
    return timeRuns(runs, [&book, chapterIndex] {
        book.ComboBoxChapter->setCurrentIndex(chapterIndex);
        book.ComboBoxChapterChange();
        book.RxRichEdit1->lineCount(); // every line laid out
    });
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchHost host;
    QMdiArea& area = bench.area();
    TFormBook* book = TFormBook::open(host, area);
    timeLoads(*book, 0, 0, 20); // warm-up
    report(QStringLiteral("chapter load, Psalm 119"), timeLoads(*book, 18, 118, 200));
    report(QStringLiteral("chapter load, John 3"), timeLoads(*book, 42, 2, 200));
    return 0;
}
