/*
 * Helpers for benchmarks: a monotonic clock read in nanoseconds, a loop that times repeated runs
 * in milliseconds after an optional untimed set-up, a median with minimum and maximum printed to
 * standard output, and the resident memory read from the process status. OffscreenBench builds the
 * application on the offscreen platform with a prompt that answers at once. It also makes a shown
 * area, and openReader opens readers in it.
 */
#include "benchsupport.h"

#include "childwindow.h"
#include "tformbook.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <ctime>

void SilentPrompt::error(QWidget*, const QString& text)
{
    QTextStream(stderr) << "error: " << text << "\n";
}

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are scaled to nanoseconds before the fraction is added; a qint64 holds about 292
    // years of nanoseconds.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Needs at least one value. An odd count takes the middle value and an even count the mean of
    // the two middle ones: {4, 1, 3} sorts to {1, 3, 4} and gives 3, and {4, 1, 3, 2} gives (2 +
    // 3) / 2 = 2.5.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

QList<double> timeRuns(int runs, const std::function<void()>& work, const std::function<void()>& setUp)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        if (setUp)
            setUp();
        const qint64 start = monotonicNanoseconds();
        work();
        // Dividing nanoseconds by 1e6 gives milliseconds as a double, so 1 500 000 ns is 1.5 ms.
        times << (monotonicNanoseconds() - start) / 1e6;
    }
    return times;
}

void report(const QString& name, const QList<double>& milliseconds)
{
    const auto [low, high] = std::minmax_element(milliseconds.begin(), milliseconds.end());
    QTextStream(stdout) << name << ": median " << QString::number(median(milliseconds), 'f', 2) << " ms (min "
                        << QString::number(*low, 'f', 2) << ", max " << QString::number(*high, 'f', 2) << ", "
                        << milliseconds.size() << " runs)\n";
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QString builtProgramDirectory()
{
    return QStringLiteral(PROGRAM_DIR);
}

OffscreenBench::OffscreenBench(int& argc, char** argv)
{
    // The platform has to be chosen before the application object is made, because it is read when
    // that object is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<Application>(argc, argv);
    m_app->setPrompt(std::make_unique<SilentPrompt>());
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(1000, 700);
    m_area->show();
}

OffscreenBench::~OffscreenBench() = default;

TFormBook* openReader(WindowContext& context, QMdiArea& area, const VerseRef& passage)
{
    auto* reader = new TFormBook(context);
    addChildWindow(area, reader, ChildPlacement::Default);
    reader->FormCreate(passage);
    return reader;
}
