/*
 * Builds a dialog with a label, a one-line edit preloaded with the current note, and OK and Cancel
 * buttons wired to accept and reject. note() returns the edit's text trimmed at both ends, so a
 * note of only blanks reads back as empty.
 */
#include "notedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

NoteDialog::NoteDialog(const QString& title, const QString& reference, const QString& note, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NoteDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Note on %1 (may be left empty):").arg(reference), this);
    m_note = new QLineEdit(note, this);
    m_note->setObjectName(QStringLiteral("NoteEdit"));
    m_note->setMinimumWidth(320);
    // The buddy lets the label's mnemonic, the N of "&Note", move focus into the edit.
    label->setBuddy(m_note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    // Focus starts in the edit so the user can type at once.
    m_note->setFocus();
}

QString NoteDialog::note() const
{
    return m_note->text().trimmed();
}
