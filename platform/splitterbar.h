#pragma once

#include <QWidget>

// A thin bar that the user drags up or down to resize the control above it.
class SplitterBar : public QWidget {
    Q_OBJECT

public:
    explicit SplitterBar(QWidget* parent = nullptr);

Q_SIGNALS:
    // The distance the mouse moved vertically since the last report.
    void dragged(int dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_lastY = 0;
};
