#include "childwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement)
{
    QMdiSubWindow* window = area.addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(size);
    if (placement == ChildPlacement::Centred) {
        const QRect free = area.viewport()->rect();
        window->move(std::max(0, (free.width() - size.width()) / 2), std::max(0, (free.height() - size.height()) / 2));
    }
    window->show();
    area.setActiveSubWindow(window);
    return window;
}
