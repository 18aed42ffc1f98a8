#include "qtprompt.h"

#include "application.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include <cstdio>

namespace {

QString askForFile(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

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
