#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

// What a file dialog is asked to show.
struct FileRequest {
    QString caption;
    QString filter;        // "Rich Text Format (*.rtf);;Text (*.txt)"
    QString defaultSuffix; // added when the user types a name without one, unless another file type is chosen
    QString proposedName;
    bool confirmOverwrite = true;
};

// Every message box and modal dialog of the program goes through this, so that
// tests can answer them without a window ever waiting for a person.
class Prompt {
public:
    virtual ~Prompt() = default;

    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& text) = 0;
    // An empty name means the user cancelled.
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    // True when the user confirmed printing on the printer as set up in the dialog.
    virtual bool print(QWidget* parent, QPrinter& printer) = 0;
    // Shows a dialog of the program modally; its result code.
    virtual int runDialog(QDialog& dialog) = 0;
};
