#include "speedbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

SpeedButton::SpeedButton(QWidget* parent)
    : QAbstractButton(parent) {
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::NoFocus);
    // Small enough for a picture and three caption lines in the standard 80 by 50.
    QFont captionFont = font();
    captionFont.setPixelSize(9);
    setFont(captionFont);
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (isEnabled() && (m_hovered || isDown())) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        painter.setPen(isDown() ? dark : light);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(isDown() ? light : dark);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    const int shift = isDown() ? 1 : 0;
    const QPixmap picture =
        icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QPoint pictureAt((area.width() - iconSize().width()) / 2 + shift, 1 + shift);
    painter.drawPixmap(pictureAt, picture);

    const QRect caption(2 + shift, pictureAt.y() + iconSize().height() + 1, area.width() - 4,
                        area.height());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(
        caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}
