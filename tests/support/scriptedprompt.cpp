/*
 * Records every prompt in m_shown, in the order shown, and answers each one from queues filled
 * beforehand. When a queue is empty, the prompt gets the cancelling answer: an empty file name or
 * false for print.
 */
#include "scriptedprompt.h"

#include <QDialog>

void ScriptedPrompt::information(QWidget*, const QString& text)
{
    m_shown.append({Kind::Information, text, {}});
}

void ScriptedPrompt::error(QWidget*, const QString& text)
{
    m_shown.append({Kind::Error, text, {}});
}

QString ScriptedPrompt::saveFileName(QWidget*, const FileRequest& request)
{
    m_shown.append({Kind::SaveFile, request.proposedName, request});
    // Save and open dialogs take names from the same queue, in the order they are asked.
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedPrompt::openFileName(QWidget*, const FileRequest& request)
{
    m_shown.append({Kind::OpenFile, request.proposedName, request});
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

bool ScriptedPrompt::print(QWidget*, QPrinter& printer)
{
    m_shown.append({Kind::Print, QString(), {}});
    if (m_printAnswers.isEmpty())
        return false;
    const PrintAnswer answer = m_printAnswers.dequeue();
    // The setUp callback runs only when the print is accepted and a callback was given.
    if (answer.accepted && answer.setUp)
        answer.setUp(printer);
    return answer.accepted;
}

QStringList ScriptedPrompt::messages(Kind kind) const
{
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (shown.kind == kind)
            texts << shown.text;
    }
    return texts;
}

void ScriptedPrompt::clear()
{
    m_shown.clear();
    m_fileNames.clear();
    m_printAnswers.clear();
    m_dialogResults.clear();
}

int ScriptedPrompt::runDialog(QDialog& dialog)
{
    m_shown.append({Kind::Dialog, dialog.windowTitle(), {}});
    return m_dialogResults.isEmpty() ? int(QDialog::Rejected) : m_dialogResults.dequeue();
}
