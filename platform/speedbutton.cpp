/*
 * Paints a flat button by hand. It draws a one-pixel raised frame while hovered and a sunken one
 * while pressed, and no frame while disabled. It then draws the icon and caption, both shifted one
 * pixel down and right while pressed. enterEvent and leaveEvent keep m_hovered in step with the
 * mouse and ask for a repaint, since the frame depends on it.
 */
#include "speedbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

SpeedButton::SpeedButton(QWidget* parent, Layout layout)
    : QAbstractButton(parent)
    , m_layout(layout)
{
    setIconSize(QSize(16, 16));
    // The button never takes the keyboard focus, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Small enough for a picture and three caption lines in the standard 80 by 50.
    QFont captionFont = font();
    captionFont.setPixelSize(9);
    setFont(captionFont);
}

void SpeedButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::paintFrame(QPainter& painter)
{
    if (!isEnabled() || !(m_hovered || isDown()))
        return;
    const QRect area = rect();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Light on the top and left with dark on the bottom and right looks raised; pressing swaps
    // them, so the button looks sunken.
    painter.setPen(isDown() ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(isDown() ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter);
    const QRect area = rect();
    const int shift = isDown() ? 1 : 0;
    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const bool above = m_layout == Layout::PictureAbove;
    const QPoint pictureAt = above ? QPoint((area.width() - iconSize().width()) / 2, 1)
                                   : QPoint(3, (area.height() - iconSize().height()) / 2);
    painter.drawPixmap(pictureAt + QPoint(shift, shift), picture);

    // Above, the caption starts under the picture at y 17 with a 1-pixel margin on each side;
    // beside, it starts 3 pixels right of the picture.
    const QRect caption = above ? QRect(1, pictureAt.y() + iconSize().height(), area.width() - 2, area.height())
                                : QRect(pictureAt.x() + iconSize().width() + 3, 0, area.width(), area.height());
    const int alignment = above ? Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap : Qt::AlignLeft | Qt::AlignVCenter;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption.translated(shift, shift), alignment | Qt::TextShowMnemonic, text());
}
