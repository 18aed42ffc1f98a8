#pragma once

#include <QDialog>

// The About window, made with the main window and kept hidden until asked for.
// Its contents come with the About work.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);
};
