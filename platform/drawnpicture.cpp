/*
 * Gives the caller a transparent square pixmap to paint on with anti-aliasing.
 */
#include "drawnpicture.h"

#include <QPainter>

QPixmap drawnPicture(int side, const std::function<void(QPainter&)>& paint)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return picture;
}
