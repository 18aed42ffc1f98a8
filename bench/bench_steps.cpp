// Readers kept in step: one of three linked readers scrolled by a verse, from
// its caret tracker's tick to the other two at the same verse, beside the same
// scroll of one reader alone.

#include "benchsupport.h"
#include "readerlinks.h"
#include "richtextview.h"
#include "tformbook.h"
#include "widgetdriver.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextStream>
#include <QTimer>

namespace {

// Scrolls the verse to the top of the view, then runs the tick that notices it.
void scrollToVerse(TFormBook& reader, int verse)
{
    auto* view = child<RichTextView>(&reader, "RxRichEdit1");
    const QTextBlock block = view->document()->findBlockByNumber(3 + verse - 1);
    view->verticalScrollBar()->setValue(int(view->document()->documentLayout()->blockBoundingRect(block).top()));
    tick(child<QTimer>(&reader, "Timer1"));
}

// Down by a verse from one of the first hundred verses of the chapter, placed
// there first: the caret follows the text when the scrolling leaves it behind.
QList<double> scrollsByAVerse(TFormBook& reader, int runs)
{
    int verse = 1;
    return timeRuns(
        runs, [&] { scrollToVerse(reader, verse + 1); },
        [&] {
            verse = 1 + (verse + 7) % 100;
            scrollToVerse(reader, verse);
        });
}

// As the main window links them.
void linkInStep(ReaderLinks& links, const QList<TFormBook*>& readers)
{
    const int group = links.newGroup();
    for (TFormBook* reader : readers) {
        links.link(reader, group, [reader](const VerseRef& passage) { reader->follow(passage); });
        QObject::connect(reader, &TFormBook::positionChanged, &links,
                         [&links, reader](const VerseRef& passage) { links.moved(reader, passage); });
    }
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchContext windows;
    QMdiArea& area = bench.area();

    TFormBook* alone = openReader(windows.context, area, {QStringLiteral("kjv"), 19, 119, 1});
    QList<TFormBook*> linked;
    for (const char* version : {"kjv", "web", "rv1909"})
        linked << openReader(windows.context, area, {QLatin1String(version), 19, 119, 1});
    for (TFormBook* reader : linked + QList<TFormBook*>{alone})
        child<QTimer>(reader, "Timer1")->stop();
    ReaderLinks links;
    linkInStep(links, linked);

    scrollsByAVerse(*alone, 20); // warm-up
    const QList<double> reference = scrollsByAVerse(*alone, 400);
    scrollsByAVerse(*linked.first(), 20);
    const QList<double> inStep = scrollsByAVerse(*linked.first(), 400);
    report(QStringLiteral("one reader scrolled by a verse (reference)"), reference);
    report(QStringLiteral("three linked readers, one scrolled by a verse"), inStep);
    QTextStream(stdout) << "  ratio " << QString::number(median(inStep) / median(reference), 'f', 2)
                        << " (target: three linked readers within 5 ms)\n";
    const VerseRef last = linked.last()->passage();
    QTextStream(stdout) << "  followers at Psalm 119:" << last.verse
                        << " with the leader at Psalm 119:" << linked.first()->passage().verse << "\n";
    return 0;
}
