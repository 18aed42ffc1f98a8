#pragma once

#include "application.h"
#include "displaystyle.h"
#include "prompt.h"
#include "verseref.h"
#include "windowcontext.h"

#include <QList>
#include <QMdiArea>
#include <QString>

#include <functional>
#include <memory>

class QMdiArea;
class TFormBook;

// Answers every prompt at once, so nothing waits on a person.
class SilentPrompt : public Prompt {
public:
    void information(QWidget*, const QString&) override {}
    void error(QWidget*, const QString& text) override;
    QString saveFileName(QWidget*, const FileRequest&) override { return {}; }
    QString openFileName(QWidget*, const FileRequest&) override { return {}; }
    bool print(QWidget*, QPrinter&) override { return false; }
    int runDialog(QDialog&) override { return 0; }
};

// Nanoseconds on the monotonic clock, comparable between processes of one machine.
qint64 monotonicNanoseconds();

double median(QList<double> values);

// Milliseconds of each run of the work; what set-up does before a run is not counted.
QList<double> timeRuns(int runs, const std::function<void()>& work, const std::function<void()>& setUp = {});

// Prints "name: median X ms (min Y, max Z, n runs)".
void report(const QString& name, const QList<double>& milliseconds);

// The resident set of this process (VmRSS), -1 where it cannot be read.
long residentKilobytes();

// The program directory the build made.
QString builtProgramDirectory();

// A reader shown in the area at the passage, as the main window opens one.
TFormBook* openReader(WindowContext& context, QMdiArea& area, const VerseRef& passage);

// What the windows of a benchmark share: the built program directory, the
// default style and the prompt.
class BenchContext {
public:
    explicit BenchContext(Prompt& prompt)
        : context(ProgramDirectory(builtProgramDirectory()), prompt)
    {}
    BenchContext()
        : BenchContext(m_silent)
    {}

    WindowContext context;

private:
    SilentPrompt m_silent;
};

// The offscreen application of a benchmark, its prompts answered at once, and a
// shown area to open windows in.
class OffscreenBench {
public:
    OffscreenBench(int& argc, char** argv);
    ~OffscreenBench();

    QMdiArea& area() { return *m_area; }

private:
    std::unique_ptr<Application> m_app;
    std::unique_ptr<QMdiArea> m_area;
};
