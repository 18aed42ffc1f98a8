// Saving Psalm 119 as rich text and as plain text, and printing it to PDF, each
// through the reader window's own commands with the dialogs answered at once.

#include "application.h"
#include "benchsupport.h"
#include "tformbook.h"

#include <QMdiArea>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Answers the save dialog with one file name and the print dialog with a PDF file.
class AnsweringPrompt : public SilentPrompt {
public:
    QString saveFileName(QWidget*, const FileRequest&) override { return fileName; }
    bool print(QWidget*, QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        return true;
    }

    QString fileName;
};

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    AnsweringPrompt answers;
    BenchContext windows(answers);
    TFormBook* book = openReader(windows.context, bench.area(), {QStringLiteral("kjv"), 19, 119, 1});
    QTemporaryDir dir;

    answers.fileName = dir.filePath(QStringLiteral("Psalms 119.rtf"));
    timeRuns(5, [book] { book->save(); });
    report(QStringLiteral("save Psalm 119 as RTF"), timeRuns(100, [book] { book->save(); }));
    answers.fileName = dir.filePath(QStringLiteral("Psalms 119.txt"));
    report(QStringLiteral("save Psalm 119 as text"), timeRuns(100, [book] { book->save(); }));
    answers.fileName = dir.filePath(QStringLiteral("Psalms 119.pdf"));
    timeRuns(2, [book] { book->print(); });
    report(QStringLiteral("print Psalm 119 to PDF"), timeRuns(20, [book] { book->print(); }));
    return 0;
}
