#include "printlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

int roundHalfEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode sends a half to the even neighbour
}

constexpr double ScreenDotsPerInch = 96.0;

} // namespace

QRect pageRectangle(int dotsPerInchX, int dotsPerInchY, int physicalLeft, int physicalTop)
{
    const int left = roundHalfEven(dotsPerInchX * 1.0) - physicalLeft;
    const int top = roundHalfEven(dotsPerInchY * 1.0) - physicalTop;
    const int right = roundHalfEven(dotsPerInchX * 6.5) + left;
    const int bottom = roundHalfEven(dotsPerInchY * 9.0) + top;
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(0, 0, -1, -1);
}

QRect pageRectangle(const QPrinter& printer)
{
    const int resolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QPoint offset = layout.paintRectPixels(resolution).topLeft() - layout.fullRectPixels(resolution).topLeft();
    return pageRectangle(printer.logicalDpiX(), printer.logicalDpiY(), offset.x(), offset.y());
}

// Laid out as on screen and scaled to the printer, so the page keeps the view's proportions.
void printDocument(const QTextDocument& document, QPrinter& printer, const QRect& page)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    const double scale = printer.logicalDpiX() / ScreenDotsPerInch;
    const QSizeF pageSize(page.width() / scale, page.height() / scale);
    copy->setPageSize(pageSize);
    const int pages = copy->pageCount();
    // The pages the print dialog asked for, all of them unless a range was chosen.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? printer.fromPage() - 1 : 0;
    const int last = range ? std::min(pages, std::max(printer.toPage(), printer.fromPage())) : pages;

    QPainter painter(&printer);
    for (int number = first; number < last; ++number) {
        if (number > first)
            printer.newPage();
        painter.save();
        painter.translate(page.topLeft());
        painter.scale(scale, scale);
        const QRectF visible(0, number * pageSize.height(), pageSize.width(), pageSize.height());
        painter.translate(0, -visible.top());
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        context.palette.setColor(QPalette::Text, Qt::black); // where the text has no colour of its own
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}
