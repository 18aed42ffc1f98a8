// Many readers: the resident memory each further reader costs from 1 to 100
// open readers, and the time a hundred readers take to open, the last ten
// beside the first ten (a cost that grows with the window count shows there).

#include "application.h"
#include "benchsupport.h"
#include "tformbook.h"
#include "widgetdriver.h"

#include <QFile>
#include <QMdiArea>
#include <QTextStream>
#include <QTimer>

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

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    BenchContext windows;
    QMdiArea& area = bench.area();

    QList<double> openTimes;
    double afterFirst = 0;
    double heapAfterFirst = 0;
    for (int n = 0; n < 100; ++n) {
        const qint64 start = monotonicNanoseconds();
        TFormBook* reader = openReader(windows.context, area, {QStringLiteral("kjv"), 1 + n % 66, 1, 1});
        QCoreApplication::processEvents();
        openTimes << (monotonicNanoseconds() - start) / 1e6;
        child<QTimer>(reader, "Timer1")->stop();
        if (n == 0) {
            afterFirst = residentMiB();
            heapAfterFirst = heapMiB();
        }
    }
    const double afterHundred = residentMiB();
    report(QStringLiteral("reader opened, first ten of 100"), openTimes.mid(0, 10));
    report(QStringLiteral("reader opened, last ten of 100"), openTimes.mid(90, 10));
    QTextStream(stdout) << "resident memory per further reader, 1 to 100 readers: "
                        << QString::number((afterHundred - afterFirst) / 99, 'f', 3) << " MiB (" << afterFirst << " to "
                        << afterHundred << " MiB), of it heap in use "
                        << QString::number((heapMiB() - heapAfterFirst) / 99, 'f', 3) << " MiB\n";
    return 0;
}
