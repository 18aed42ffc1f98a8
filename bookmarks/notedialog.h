#pragma once

#include <QDialog>

class QLineEdit;

// The small dialog that asks for a bookmark's note, shown through the prompt.
class NoteDialog : public QDialog {
    Q_OBJECT

public:
    NoteDialog(const QString& title, const QString& reference, const QString& note, QWidget* parent = nullptr);

    QString note() const;

private:
    QLineEdit* m_note = nullptr;
};
