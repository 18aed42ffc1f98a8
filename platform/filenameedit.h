#pragma once

#include <QWidget>

class Prompt;
class QLineEdit;

// A file name field with a button that picks the file in an open dialog.
class FileNameEdit : public QWidget {
    Q_OBJECT

public:
    FileNameEdit(Prompt& prompt, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }

    // What assistive technology calls the field.
    void setFieldName(const QString& name);

private:
    void browse();

    Prompt& m_prompt;
    QLineEdit* m_edit;
};
