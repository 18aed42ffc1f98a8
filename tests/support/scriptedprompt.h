#pragma once

#include "prompt.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Answers the program's prompts from a script and remembers what they showed.
// Unscripted file dialogs and print dialogs are cancelled.
class ScriptedPrompt : public Prompt {
public:
    enum class Kind { Information, Error, SaveFile, OpenFile, Print, Dialog };
    struct Shown {
        Kind kind;
        QString text; // the message, or the file dialog's proposed name
        FileRequest request;
    };

    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer) override;
    // Records the dialog's title; a scripted answer fills the dialog in and gives
    // its result, otherwise it is left unshown and rejected.
    int runDialog(QDialog& dialog) override;

    // The result the next dialog run returns, as a question's button.
    void answerDialog(int result)
    {
        m_dialogAnswers.enqueue([result](QDialog&) { return result; });
    }

    void answerFileName(const QString& fileName) { m_fileNames.enqueue(fileName); }
    // An accepted print can set the printer up as the user would in the dialog.
    void answerPrint(bool accepted, const std::function<void(QPrinter&)>& setUp = {})
    {
        m_printAnswers.enqueue({accepted, setUp});
    }

    void answerDialog(const std::function<int(QDialog&)>& answer) { m_dialogAnswers.enqueue(answer); }

    QList<Shown> shown() const { return m_shown; }
    QStringList messages(Kind kind) const;
    void clear();

private:
    QList<Shown> m_shown;
    QQueue<QString> m_fileNames;
    struct PrintAnswer {
        bool accepted;
        std::function<void(QPrinter&)> setUp;
    };
    QQueue<PrintAnswer> m_printAnswers;
    QQueue<std::function<int(QDialog&)>> m_dialogAnswers;
};
