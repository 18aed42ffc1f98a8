#pragma once

#include "prompt.h"

#include <QList>
#include <QQueue>
#include <QString>

// Answers the program's prompts from a script and remembers what they showed.
// Unscripted file dialogs and print dialogs are cancelled.
class ScriptedPrompt : public Prompt {
public:
    enum class Kind { Information, Error, SaveFile, OpenFile, Print };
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

    void answerFileName(const QString& fileName) { m_fileNames.enqueue(fileName); }
    void answerPrint(bool accepted) { m_printAnswers.enqueue(accepted); }

    QList<Shown> shown() const { return m_shown; }
    QStringList messages(Kind kind) const;
    void clear();

private:
    QList<Shown> m_shown;
    QQueue<QString> m_fileNames;
    QQueue<bool> m_printAnswers;
};
