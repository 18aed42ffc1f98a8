/*
 * A field and a "..." button in one row. The button asks the shared prompt for a file to open,
 * starting from the field's text. The chosen name is written back into the field, and cancelling
 * leaves the field as it was.
 */
#include "filenameedit.h"

#include "prompt.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

FileNameEdit::FileNameEdit(Prompt& prompt, QWidget* parent)
    : QWidget(parent)
    , m_prompt(prompt)
    , m_edit(new QLineEdit(this))
{
    auto* row = new QHBoxLayout(this);
    // Zero margins line the field up with the plain fields of a form.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_edit, 1);
    setFocusProxy(m_edit); // a label's access key reaches the field
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("browse"));
    button->setText(QStringLiteral("..."));
    button->setToolTip(tr("Browse"));
    button->setAccessibleName(tr("Browse"));
    row->addWidget(button);
    connect(button, &QToolButton::clicked, this, &FileNameEdit::browse);
}

void FileNameEdit::setFieldName(const QString& name)
{
    m_edit->setAccessibleName(name);
}

QString FileNameEdit::text() const
{
    return m_edit->text();
}

void FileNameEdit::setText(const QString& text)
{
    m_edit->setText(text);
}

void FileNameEdit::browse()
{
    FileRequest request;
    request.filter = tr("All files (*)");
    // The dialog opens at whatever the field holds, even a partial name.
    request.proposedName = m_edit->text();
    const QString chosen = m_prompt.openFileName(this, request);
    // An empty result means the dialog was cancelled.
    if (!chosen.isEmpty())
        m_edit->setText(chosen);
}
