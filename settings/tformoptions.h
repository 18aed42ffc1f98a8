#pragma once

#include <QDialog>

// The options dialog, made with the main window and kept hidden until asked for.
// Its pages for the display style and the viewer program come with the options work.
class TFormOptions : public QDialog {
    Q_OBJECT

public:
    explicit TFormOptions(QWidget* parent = nullptr);
};
