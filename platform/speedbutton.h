#pragma once

#include <QAbstractButton>

// A flat button with its picture above a caption that wraps onto several lines,
// or beside a one-line caption. An "&" in the caption marks the access key,
// pressed with Alt. The icon's Disabled pixmap, where given, is the picture shown
// while disabled.
class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Layout { PictureAbove, PictureBeside };

    explicit SpeedButton(QWidget* parent = nullptr, Layout layout = Layout::PictureAbove);

    QSize sizeHint() const override { return QSize(80, 50); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintFrame(QPainter& painter);

    Layout m_layout;
    bool m_hovered = false;
};
