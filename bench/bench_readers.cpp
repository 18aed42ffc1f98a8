// Many readers: the resident memory each further reader costs from 1 to 100
// open readers, and the time a hundred readers take to open, the last ten
// beside the first ten (a cost that grows with the window count shows there);
// each beside a bare reader (the same chapter in a plain text box) in the same run.

#include "application.h"
#include "benchsupport.h"
#include "childwindow.h"
#include "tformbook.h"
#include "widgetdriver.h"

#include <QFile>
#include <QMdiArea>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The readers' growth: each window's opening time, and the memory each further
// window holds from 1 to 100 windows.
struct Growth {
    QList<double> openTimes;
    double residentPerWindow = 0;
    double heapPerWindow = 0;
};

Growth openHundred(const std::function<void(int)>& open)
{
    Growth growth;
    double residentAfterFirst = 0;
    double heapAfterFirst = 0;
    for (int n = 0; n < 100; ++n) {
        const qint64 start = monotonicNanoseconds();
        open(n);
        QCoreApplication::processEvents();
        growth.openTimes << (monotonicNanoseconds() - start) / 1e6;
        if (n == 0) {
            residentAfterFirst = residentMiB();
            heapAfterFirst = heapMiB();
        }
    }
    growth.residentPerWindow = (residentMiB() - residentAfterFirst) / 99;
    growth.heapPerWindow = (heapMiB() - heapAfterFirst) / 99;
    return growth;
}

void reportGrowth(const QString& what, const Growth& growth)
{
    report(QStringLiteral("%1 opened, first ten of 100").arg(what), growth.openTimes.mid(0, 10));
    report(QStringLiteral("%1 opened, last ten of 100").arg(what), growth.openTimes.mid(90, 10));
    QTextStream(stdout) << what << ": resident memory per further window, 1 to 100 windows: "
                        << QString::number(growth.residentPerWindow, 'f', 3) << " MiB, of it heap in use "
                        << QString::number(growth.heapPerWindow, 'f', 3) << " MiB\n";
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchContext windows;
    QStringList chapters;
    const Growth readers = openHundred([&](int n) {
        TFormBook* reader = openReader(windows.context, bench.area(), {QStringLiteral("kjv"), 1 + n % 66, 1, 1});
        child<QTimer>(reader, "Timer1")->stop();
        chapters << reader->findChild<QTextEdit*>()->toPlainText();
    });
    // The reference: a bare reader, the same chapter in a read-only text box in
    // an area of its own.
    QMdiArea bareArea;
    bareArea.resize(bench.area().size());
    bareArea.show();
    const Growth bare = openHundred([&](int n) {
        auto* text = new QTextEdit;
        text->setReadOnly(true);
        text->setPlainText(chapters.at(n));
        showChildWindow(bareArea, text, {400, 300}, ChildPlacement::Default);
    });
    reportGrowth(QStringLiteral("reader"), readers);
    reportGrowth(QStringLiteral("bare reader"), bare);
    QTextStream(stdout) << "  ratio of the memory per window "
                        << QString::number(readers.residentPerWindow / bare.residentPerWindow, 'f', 2)
                        << ", of the last ten openings "
                        << QString::number(median(readers.openTimes.mid(90)) / median(bare.openTimes.mid(90)), 'f', 2)
                        << "\n";
    return 0;
}
