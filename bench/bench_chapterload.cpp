// Chapter load in a reader window, offscreen, layout included: Psalm 119 (176
// verses) and John 3, each the median of many loads.

#include "application.h"
#include "benchsupport.h"
#include "richtextview.h"
#include "tformbook.h"
#include "widgetdriver.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QMdiArea>

namespace {

QList<double> timeLoads(TFormBook& book, int bookIndex, int chapterIndex, int runs)
{
    pick(child<QComboBox>(&book, "ComboBoxBook"), bookIndex);
    return timeRuns(runs, [&book, chapterIndex] {
        pick(child<QComboBox>(&book, "ComboBoxChapter"), chapterIndex);
        child<RichTextView>(&book, "RxRichEdit1")->lineCount(); // every line laid out
    });
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchContext windows;
    TFormBook* book = openReader(windows.context, bench.area(), {QStringLiteral("kjv"), 1, 1, 1});
    timeLoads(*book, 0, 0, 20); // warm-up
    report(QStringLiteral("chapter load, Psalm 119"), timeLoads(*book, 18, 118, 200));
    report(QStringLiteral("chapter load, John 3"), timeLoads(*book, 42, 2, 200));
    return 0;
}
