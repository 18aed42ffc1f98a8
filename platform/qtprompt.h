#pragma once

#include "prompt.h"

#include <QFileDialog>

// Text as a message box shows it whole: a NUL character, which would end the
// text there, is shown as the symbol for NUL.
QString visibleText(const QString& text);

// Sets a file dialog up as the request asks. A name typed without an extension
// gets the request's default one, or that of the file type the user chose.
void prepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode);

// The prompts as the user sees them: Qt's message boxes and dialogs.
class QtPrompt : public Prompt {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer) override;
    int runDialog(QDialog& dialog) override;
};
