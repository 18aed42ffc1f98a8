#include "qtprompt.h"

#include "application.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The extension of a file type's first pattern: "TXT" for "Text Files (*.TXT)";
// none where the pattern names no single extension ("*.*", "*").
QString extensionOf(const QString& nameFilter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*\\.([^*?\\s.)]+)[\\s)]"));
    return firstPattern.match(nameFilter).captured(1);
}

QString askForFile(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    prepareFileDialog(dialog, request, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

void prepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    // A name without an extension takes the one of the file type the user chose.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, request](const QString& filter) {
        const QString extension = extensionOf(filter);
        dialog.setDefaultSuffix(extension.isEmpty() ? request.defaultSuffix : extension);
    });
}

QString visibleText(const QString& text)
{
    return QString(text).replace(QChar(0), QChar(0x2400));
}

void QtPrompt::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, Application::title(), visibleText(text), QMessageBox::Ok);
}

// Also told on the standard error stream, for whoever started the program from a terminal.
void QtPrompt::error(QWidget* parent, const QString& text)
{
    const QString shown = visibleText(text);
    fprintf(stderr, "Vellamor: %s\n", qUtf8Printable(shown));
    QMessageBox::critical(parent, Application::title(), shown, QMessageBox::Ok);
}

QString QtPrompt::saveFileName(QWidget* parent, const FileRequest& request)
{
    return askForFile(parent, request, QFileDialog::AcceptSave);
}

QString QtPrompt::openFileName(QWidget* parent, const FileRequest& request)
{
    return askForFile(parent, request, QFileDialog::AcceptOpen);
}

bool QtPrompt::print(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtPrompt::runDialog(QDialog& dialog)
{
    return dialog.exec();
}
