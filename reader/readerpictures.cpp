/*
 * Draws the reader toolbar icons in code at 20 pixels. Each public function hands its drawing
 * lambda to once(). once() runs the lambda on the first request and afterwards returns the cached
 * QIcon from a hash keyed by Picture. The hash is created lazily and deleted by a Qt post routine.
 */
#include "readerpictures.h"

#include "drawnpicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int Size = 20;

QPixmap draw(const std::function<void(QPainter&)>& paint)
{
    return drawnPicture(Size, paint);
}

QPixmap arrow(bool pointsLeft, const QColor& fill)
{
    return draw([=](QPainter& painter) {
        QPainterPath path;
        // The tip sits 3 pixels in from one side and the back 4 pixels in from the other. Pointing
        // left, the tip is at (3, 10) and the back edge runs at x 16 from y 3 to 17.
        const qreal tip = pointsLeft ? 3 : Size - 3;
        const qreal back = pointsLeft ? Size - 4 : 4;
        path.moveTo(tip, Size / 2.0);
        path.lineTo(back, 3);
        path.lineTo(back, Size - 3);
        path.closeSubpath();
        // darker(150) divides the fill's brightness by 1.5 for the outline.
        painter.setPen(QPen(fill.darker(150), 1));
        painter.setBrush(fill);
        painter.drawPath(path);
    });
}

QIcon arrowIcon(bool pointsLeft)
{
    // Green when enabled and grey as the disabled picture, so a button with no chapter to go to
    // greys out.
    QIcon icon(arrow(pointsLeft, QColor(0x2e, 0x7d, 0x32)));
    icon.addPixmap(arrow(pointsLeft, QColor(0xbd, 0xbd, 0xbd)), QIcon::Disabled);
    return icon;
}

// A closed book in the given cover colour with a letter on it.
QIcon book(const QColor& cover, const QString& letter)
{
    return QIcon(draw([=](QPainter& painter) {
        // A white rectangle drawn 2 pixels right of the cover and 1 pixel lower, then the cover
        // drawn over it, shows as pages behind the cover.
        painter.setPen(QPen(cover.darker(160), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5, 2.5, 12, 16));
        painter.setBrush(cover);
        painter.drawRect(QRectF(3.5, 1.5, 12, 16));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        // A 10-pixel bold letter fits the 12 by 16 cover.
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(3.5, 1.5, 12, 16), Qt::AlignCenter, letter);
    }));
}

// Each picture is drawn once and shared by every reader's toolbar (QIcon is
// shared data); the pictures go with the application object.
enum class Picture { Previous, Next, Information, Dictionary, Concise, Whole, Third };

QIcon once(Picture which, const std::function<QIcon()>& drawIcon)
{
    // A heap hash freed by the post routine as the application object goes, rather than a static
    // object destroyed later than that.
    static QHash<Picture, QIcon>* drawn = nullptr;
    if (!drawn) {
        drawn = new QHash<Picture, QIcon>;
        // Resetting the pointer lets a later application object start a fresh hash.
        qAddPostRoutine([] {
            delete drawn;
            drawn = nullptr;
        });
    }
    auto found = drawn->find(which);
    // drawIcon runs only on the first request for its picture.
    if (found == drawn->end())
        found = drawn->insert(which, drawIcon());
    return *found;
}

} // namespace

namespace ReaderPictures {

QIcon previousChapter()
{
    return once(Picture::Previous, [] { return arrowIcon(true); });
}

QIcon nextChapter()
{
    return once(Picture::Next, [] { return arrowIcon(false); });
}

QIcon versionInformation()
{
    return once(Picture::Information, [] {
        return QIcon(draw([](QPainter& painter) {
            painter.setPen(QPen(QColor(0x15, 0x65, 0xc0), 1.5));
            painter.setBrush(QColor(0xe3, 0xf2, 0xfd));
            // A circle 2 pixels in from each edge, with a dot and a bar inside, forms an "i".
            painter.drawEllipse(QRectF(2, 2, Size - 4, Size - 4));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x65, 0xc0));
            painter.drawEllipse(QRectF(Size / 2.0 - 1.5, 5, 3, 3));
            painter.drawRect(QRectF(Size / 2.0 - 1.5, 9, 3, 6.5));
        }));
    });
}

QIcon dictionary()
{
    return once(Picture::Dictionary, [] { return book(QColor(0x6a, 0x1b, 0x9a), QStringLiteral("A")); });
}

QIcon conciseCommentary()
{
    return once(Picture::Concise, [] { return book(QColor(0x80, 0x00, 0x00), QStringLiteral("H")); });
}

QIcon wholeCommentary()
{
    return once(Picture::Whole, [] { return book(QColor(0x4e, 0x34, 0x2e), QStringLiteral("W")); });
}

QIcon thirdCommentary()
{
    return once(Picture::Third, [] { return book(QColor(0x00, 0x4d, 0x40), QStringLiteral("J")); });
}

} // namespace ReaderPictures
