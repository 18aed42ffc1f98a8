// Start-up and hand-off, as a user meets them:
//  - from process start to Genesis 1 shown, with an empty saved window list and
//    with ten saved windows;
//  - from a second start with a passage to its reader window shown, each second
//    start at a random moment of the running copy's poll, beside the second
//    start's own run (a reference the hand-off cannot beat);
//  - a hand-off file of 1,000 passages taken at the start: the time and the
//    resident memory of each hundred readers, the last hundred beside the first.
// The parent process starts this program again as a child (BENCH_CHILD set) that
// runs the main window and prints, on the monotonic clock, when the readers show.

#include "application.h"
#include "benchsupport.h"
#include "startup.h"
#include "table.h"
#include "tablerewrite.h"
#include "tformmain.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int Runs = 15;

void printNow(const char* what)
{
    QTextStream(stdout) << what << ' ' << monotonicNanoseconds() << Qt::endl;
}

// Counts the child windows of the area, each when it is first shown.
class ChildWindowCounter : public QObject {
public:
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished &&
            qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// Child: the main window as the program runs it; prints when every saved reader shows.
int runChild(Application& app, const QString& mode)
{
    QLockFile instance(instanceLockPath(ProgramDirectory(qEnvironmentVariable("BENCH_DIR"))));
    instance.tryLock(0);
    TFormMain main(ProgramDirectory(qEnvironmentVariable("BENCH_DIR")), app.prompt());
    main.context().settings().firstTime = QStringLiteral("False");
    main.show();
    const int expected = qEnvironmentVariableIntValue("BENCH_WINDOWS");
    const auto* area = main.findChild<QMdiArea*>(QStringLiteral("MDIArea"));
    // Counted as they show, which costs the same at the thousandth reader as at
    // the first, where asking the area for its list would not.
    ChildWindowCounter opened;
    area->viewport()->installEventFilter(&opened);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (opened.count() < std::max(1, expected) || !main.windowHandle()->isExposed())
            return;
        poll.stop();
        printNow("shown");
        if (mode == QLatin1String("startup"))
            app.quit();
    });
    poll.start(0);
    // Every hundred readers of a long hand-off file: when, and the memory held.
    int reported = 0;
    QTimer hundreds;
    QObject::connect(&hundreds, &QTimer::timeout, &app, [&] {
        const int readers = opened.count();
        if (readers / 100 <= reported)
            return;
        reported = readers / 100;
        QTextStream(stdout) << "hundred " << monotonicNanoseconds() << ' ' << residentKilobytes() << Qt::endl;
    });
    if (mode == QLatin1String("batch"))
        hundreds.start(0);
    QObject::connect(area, &QMdiArea::subWindowActivated, &app, [&](QMdiSubWindow* window) {
        if (window && !poll.isActive())
            QTimer::singleShot(0, &app, [] { printNow("reader"); });
    });
    return app.exec();
}

void writeSavedWindows(const QString& dir, int count)
{
    Table settings{ProgramDirectory(dir)};
    settings.setTableName(QStringLiteral("settings.db"));
    settings.open();
    TableRewrite rewrite(settings);
    for (int n = 0; n < count; ++n) {
        rewrite.append();
        rewrite.setValue(QStringLiteral("Order"), n);
        rewrite.setValue(QStringLiteral("version"), QStringLiteral("kjv"));
        rewrite.setValue(QStringLiteral("book"), 19);
        rewrite.setValue(QStringLiteral("chapter"), 100 + n);
        rewrite.setValue(QStringLiteral("verse"), 1);
        rewrite.post();
    }
    rewrite.commit();
}

QProcessEnvironment childEnvironment(const QString& dir, const QString& runtime, const QString& mode, int windows)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime + QStringLiteral("/config"));
    environment.insert(QStringLiteral("BENCH_DIR"), dir);
    environment.insert(QStringLiteral("BENCH_CHILD"), mode);
    environment.insert(QStringLiteral("BENCH_WINDOWS"), QString::number(windows));
    return environment;
}

qint64 readStamp(QProcess& process, const QByteArray& what)
{
    while (process.waitForReadyRead(10000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            if (words.size() == 2 && words.first() == what)
                return words.last().toLongLong();
        }
    }
    return -1;
}

QList<double> startUps(const QString& dir, const QString& runtime, int windows)
{
    writeSavedWindows(dir, windows);
    QList<double> times;
    for (int run = 0; run < Runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(childEnvironment(dir, runtime, QStringLiteral("startup"), windows));
        const qint64 start = monotonicNanoseconds();
        child.start(QCoreApplication::applicationFilePath(), {});
        const qint64 shown = readStamp(child, "shown");
        child.waitForFinished();
        if (shown > 0)
            times << (shown - start) / 1e6;
    }
    return times;
}

// The second start to its reader shown, and the second start's own run to its end.
QPair<QList<double>, QList<double>> handOffs(const QString& dir, const QString& runtime)
{
    writeSavedWindows(dir, 0);
    QProcess running;
    running.setProcessEnvironment(childEnvironment(dir, runtime, QStringLiteral("handoff"), 1));
    running.start(QCoreApplication::applicationFilePath(), {});
    readStamp(running, "shown");
    QList<double> times;
    QList<double> ownRuns;
    for (int run = 0; run < Runs; ++run) {
        // Each second start at a random moment of the running copy's 200 ms poll.
        QThread::msleep(QRandomGenerator::global()->bounded(200, 400));
        QProcess second;
        second.setProcessEnvironment(childEnvironment(dir, runtime, QString(), 0));
        const qint64 start = monotonicNanoseconds();
        second.start(QDir(dir).filePath(QStringLiteral("vellamor")), {QStringLiteral("kjv|John+3:16")});
        second.waitForFinished();
        const qint64 ended = monotonicNanoseconds();
        const qint64 shown = readStamp(running, "reader");
        if (shown > 0) {
            times << (shown - start) / 1e6;
            ownRuns << (ended - start) / 1e6;
        }
    }
    running.kill();
    running.waitForFinished();
    return {times, ownRuns};
}

// The first start takes a hand-off file of 1,000 passages: a reader each.
void longHandOff(const QString& dir, const QString& runtime)
{
    constexpr int Passages = 1000;
    writeSavedWindows(dir, 0);
    QFile file(QDir(dir).filePath(QStringLiteral("param.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int n = 0; n < Passages; ++n)
        file.write(QStringLiteral("kjv|Psalms+%1:1\r\n").arg(1 + n % 150).toLatin1());
    file.close();
    QProcess child;
    child.setProcessEnvironment(childEnvironment(dir, runtime, QStringLiteral("batch"), Passages + 1));
    const qint64 start = monotonicNanoseconds();
    child.start(QCoreApplication::applicationFilePath(), {});
    QList<double> hundreds; // milliseconds of each hundred readers
    qint64 before = start;
    long memory = 0;
    while (hundreds.size() < Passages / 100) {
        const QList<QByteArray> words = [&] {
            while (!child.canReadLine() && child.waitForReadyRead(60000)) {
            }
            return child.readLine().trimmed().split(' ');
        }();
        if (words.size() == 2) // "shown", whose timer may come before the last hundred's
            continue;
        if (words.size() != 3)
            break;
        const qint64 at = words.at(1).toLongLong();
        hundreds << (at - before) / 1e6;
        before = at;
        memory = words.at(2).toLong();
    }
    child.kill();
    child.waitForFinished();
    if (hundreds.size() < Passages / 100)
        return;
    QTextStream(stdout) << "hand-off file of " << Passages << " passages: all shown after "
                        << QString::number((before - start) / 1e9, 'f', 2) << " s, resident " << memory / 1024
                        << " MiB; the last hundred readers "
                        << QString::number(hundreds.last() / hundreds.first(), 'f', 2)
                        << " times as long as the first hundred (" << QString::number(hundreds.first(), 'f', 0)
                        << " ms, " << QString::number(hundreds.last(), 'f', 0) << " ms)\n";
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = qEnvironmentVariable("BENCH_CHILD");
    if (!mode.isEmpty()) {
        Application app(argc, argv);
        app.setPrompt(std::make_unique<SilentPrompt>());
        return runChild(app, mode);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTemporaryDir runtime;
    const QDir built(builtProgramDirectory());
    for (const QString& file :
         {QStringLiteral("kjvbible.db"), QStringLiteral("webbible.db"), QStringLiteral("rv1909bible.db"),
          QStringLiteral("Chapters.db"), QStringLiteral("Verses.db"), QStringLiteral("settings.db"),
          QStringLiteral("vellamor")}) {
        QFile::copy(built.filePath(file), dir.filePath(file));
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("settings.db")), QFile::ReadOwner | QFile::WriteOwner);
    report(QStringLiteral("start-up to Genesis 1 shown, empty saved list"), startUps(dir.path(), runtime.path(), 0));
    report(QStringLiteral("start-up with 10 saved windows shown"), startUps(dir.path(), runtime.path(), 10));
    report(QStringLiteral("start-up with 100 saved windows shown"), startUps(dir.path(), runtime.path(), 100));
    const auto [shown, ownRuns] = handOffs(dir.path(), runtime.path());
    report(QStringLiteral("hand-off, second start to its reader shown"), shown);
    report(QStringLiteral("the second start's own run"), ownRuns);
    QTextStream(stdout) << "  ratio " << QString::number(median(shown) / median(ownRuns), 'f', 2) << "\n";
    longHandOff(dir.path(), runtime.path());
    return 0;
}
