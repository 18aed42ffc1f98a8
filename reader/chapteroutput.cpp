/*
 * Saves and prints a reader chapter. saveChapter() asks the prompt for a file name and writes the
 * chapter as UTF-8 plain text or as RTF through writeWholeFile(). writeWholeFile() replaces the
 * target only once every byte has reached the temporary file. printChapter() asks for a printer
 * and lays the document out on its page rectangle.
 */
#include "chapteroutput.h"

#include "dataerror.h"
#include "printlayout.h"
#include "prompt.h"
#include "rtfwriter.h"
#include "wholewrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

void writeWholeFile(const QString& fileName, const QByteArray& contents)
{
    // A failed open, write or commit raises DataError carrying the save file's own error string. A
    // QSaveFile destroyed without commit() discards its temporary file.
    QSaveFile file(fileName);
    // Unbuffered: a write that fails only when a buffer goes out at commit()
    // passes unseen there, and the short file would replace the whole one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(file, contents) || !file.commit())
        throw DataError(
            QCoreApplication::translate("ChapterOutput", "Cannot write %1: %2").arg(fileName, file.errorString()));
}

} // namespace

void saveChapter(QWidget* window, Prompt& prompt, const QTextDocument& chapter, const QString& name)
{
    // The request asks for confirmation before overwriting and gives RTF as the default suffix. An
    // empty answer means the dialog was cancelled, and nothing is written.
    FileRequest SaveDialog1;
    SaveDialog1.caption = QCoreApplication::translate("ChapterOutput", "Save Chapter As");
    SaveDialog1.filter = QCoreApplication::translate("ChapterOutput", "Rich Text Files (*.RTF);;Text Files (*.TXT)");
    SaveDialog1.defaultSuffix = QStringLiteral("RTF");
    SaveDialog1.proposedName = name;
    SaveDialog1.confirmOverwrite = true;
    const QString fileName = prompt.saveFileName(window, SaveDialog1);
    if (fileName.isEmpty())
        return;
    // Only the suffix decides: "Ruth 1.TXT" gives plain UTF-8 text, while "Ruth 1.doc" gives RTF.
    const bool plain = QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    writeWholeFile(fileName, plain ? chapter.toPlainText().toUtf8() : toRtf(chapter));
}

void printChapter(QWidget* window, Prompt& prompt, const QTextDocument& chapter, const QString& name)
{
    // HighResolution lays the text out at the printer's own resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    if (!prompt.print(window, printer))
        return;
    // The job name is set only after the dialog was accepted; a cancelled dialog prints nothing.
    printer.setDocName(name);
    printDocument(chapter, printer, pageRectangle(printer));
}
