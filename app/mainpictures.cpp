/*
 * Paints every picture of the main window in code with QPainter: toolbar icons on a 16-unit square
 * through drawIcon(), the program picture at any side, an icon holding that picture at seven
 * sizes, and a background tile. The icons built on page() share its ruled-sheet look.
 */
#include "mainpictures.h"

#include "drawnpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Every toolbar icon is drawn by drawnPicture on a 16-unit square.
QIcon drawIcon(const std::function<void(QPainter&)>& paint)
{
    return QIcon(drawnPicture(16, paint));
}

void page(QPainter& painter, const QRectF& bounds)
{
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(bounds);
    painter.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    // Rules run every 2.5 units, starting 3 below the top and continuing while above bottom minus
    // 1, inset 2 on each side. For QRectF(2.5, 1.5, 10, 13) that gives y = 4.5, 7, 9.5 and 12,
    // from x = 4.5 to 10.5.
    for (qreal y = bounds.top() + 3; y < bounds.bottom() - 1; y += 2.5)
        painter.drawLine(QPointF(bounds.left() + 2, y), QPointF(bounds.right() - 2, y));
}

} // namespace

namespace MainPictures {

QIcon newWindow()
{
    return drawIcon([](QPainter& painter) {
        page(painter, QRectF(2.5, 1.5, 10, 13));
        painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
        painter.drawLine(QPointF(12, 9), QPointF(12, 15));
        painter.drawLine(QPointF(9, 12), QPointF(15, 12));
    });
}

QIcon search()
{
    return drawIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(0x15, 0x65, 0xc0), 2));
        painter.setBrush(QColor(0xe3, 0xf2, 0xfd));
        painter.drawEllipse(QRectF(2, 2, 8.5, 8.5));
        painter.setPen(QPen(QColor(0x42, 0x42, 0x42), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The round-capped handle runs outward from (9.5, 9.5) to (14, 14), starting near the rim
        // of the 8.5-unit lens.
        painter.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    });
}

QIcon copy()
{
    return drawIcon([](QPainter& painter) {
        page(painter, QRectF(1.5, 1.5, 8, 10));
        // The second page is drawn last, so it covers the first where they overlap.
        page(painter, QRectF(6.5, 4.5, 8, 10));
    });
}

QIcon print()
{
    return drawIcon([](QPainter& painter) {
        page(painter, QRectF(4.5, 1.5, 7, 6));
        painter.setPen(QPen(QColor(0x42, 0x42, 0x42), 1));
        painter.setBrush(QColor(0x78, 0x90, 0x9c));
        painter.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        painter.setBrush(Qt::white);
        // A second sheet is drawn over the lower edge of the body, after it, so the body does not
        // hide it.
        painter.drawRect(QRectF(4.5, 10.5, 7, 4));
    });
}

QIcon options()
{
    return drawIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(0x42, 0x42, 0x42), 1.2));
        // There are three rows at y = 3.5, 8 and 12.5, each with a knob of radius 2 at x = 4, 8
        // and 12 in turn, and the middle knob has its own fill.
        for (int i = 0; i < 3; ++i) {
            const qreal y = 3.5 + i * 4.5;
            painter.drawLine(QPointF(2, y), QPointF(14, y));
            painter.setBrush(i == 1 ? QColor(0xc6, 0x28, 0x28) : QColor(0x15, 0x65, 0xc0));
            painter.drawEllipse(QPointF(4 + i * 4, y), 2, 2);
        }
    });
}

// An open book with a dark cover, white leaves with lines of text, and a red
// ribbon, drawn on a 64-unit square and scaled to the side.
QPixmap programPicture(int side)
{
    return drawnPicture(side, [side](QPainter& painter) {
        // Scaling maps the 64-unit drawing onto the side, so a side of 16 draws at a quarter of
        // the size.
        painter.scale(side / 64.0, side / 64.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x5d, 0x40, 0x37));
        painter.drawRoundedRect(QRectF(3, 14, 58, 40), 4, 4);
        const QPointF spine(32, 18);
        // This side of -1 or 1 mirrors each leaf about the spine at x = 32; it shadows the
        // captured side, which only the scale uses.
        for (int side : {-1, 1}) {
            QPainterPath leaf;
            leaf.moveTo(spine);
            leaf.cubicTo(spine + QPointF(side * 8, -6), spine + QPointF(side * 18, -6), spine + QPointF(side * 26, -3));
            // Each leaf reaches 26 units out, to x = 6 or 58, and down to y = 49, and its lower
            // edge curves back to (32, 51).
            leaf.lineTo(spine + QPointF(side * 26, 31));
            leaf.cubicTo(spine + QPointF(side * 18, 28), spine + QPointF(side * 8, 28), spine + QPointF(0, 33));
            leaf.closeSubpath();
            painter.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 0.8));
            painter.setBrush(QColor(0xfd, 0xfb, 0xf5));
            painter.drawPath(leaf);
            painter.setPen(QPen(QColor(0x78, 0x90, 0x9c), 1.2));
            for (int line = 0; line < 5; ++line) {
                // Five lines run at y = 22 to 42 in steps of 5, each rising 1 unit toward the
                // outer edge.
                const qreal y = 4 + line * 5;
                painter.drawLine(spine + QPointF(side * 5, y), spine + QPointF(side * 22, y - 1));
            }
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc6, 0x28, 0x28));
        painter.drawPolygon(
            QPolygonF{QPointF(33, 48), QPointF(37, 48), QPointF(37, 61), QPointF(35, 58), QPointF(33, 61)});
    });
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(programPicture(side));
    return icon;
}

// An open book outlined faintly on white, quiet enough to sit behind the text.
QPixmap backgroundTile()
{
    // Both leaves span x = 75 to 315 from the spine at (195, 105) and reach down to y = 195, with
    // four rules at y = 130, 145, 160 and 175.
    QPixmap tile(390, 298);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xee, 0xee, 0xf2), 3));
    const QPointF spine(195, 105);
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(spine);
        leaf.cubicTo(spine + QPointF(side * 40, -25), spine + QPointF(side * 90, -20), spine + QPointF(side * 120, 0));
        leaf.lineTo(spine + QPointF(side * 120, 90));
        leaf.cubicTo(spine + QPointF(side * 90, 70), spine + QPointF(side * 40, 65), spine + QPointF(0, 90));
        leaf.closeSubpath();
        painter.drawPath(leaf);
        for (int line = 1; line <= 4; ++line) {
            const qreal y = 10 + line * 15;
            painter.drawLine(spine + QPointF(side * 20, y), spine + QPointF(side * 100, y - 2));
        }
    }
    painter.drawLine(spine, spine + QPointF(0, 90));
    return tile;
}

} // namespace MainPictures
