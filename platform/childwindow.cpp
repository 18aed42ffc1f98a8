#include "childwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace {

// The child window's own menu answers no keys: Ctrl+W belongs to the windows'
// commands, and Ctrl+F4 to the frame, which closes whichever child is active.
void freeCloseKeys(QMdiSubWindow& window)
{
    for (QAction* action : window.systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        const qsizetype removed =
            keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) + keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4));
        if (removed > 0)
            action->setShortcuts(keys);
    }
}

// Where the area placed the window partly outside its free room, it is moved in,
// and shrunk where it is larger than the room.
void keepInside(QMdiSubWindow& window, const QRect& free)
{
    if (free.isEmpty()) // an area not laid out yet has no room to speak of
        return;
    const QSize size = window.size().boundedTo(free.size());
    const int left = std::clamp(window.x(), free.left(), free.left() + free.width() - size.width());
    const int top = std::clamp(window.y(), free.top(), free.top() + free.height() - size.height());
    window.setGeometry(left, top, size.width(), size.height());
}

// A disabled child does not take the activation its showing would give it.
void showWithoutActivation(QMdiSubWindow& window)
{
    window.setEnabled(false);
    window.show();
    window.setEnabled(true);
}

} // namespace

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement,
                               ChildActivation activation)
{
    QMdiSubWindow* window = area.addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    freeCloseKeys(*window);
    window->resize(size);
    if (placement == ChildPlacement::Centred) {
        const QRect free = area.viewport()->rect();
        window->move(std::max(0, (free.width() - size.width()) / 2), std::max(0, (free.height() - size.height()) / 2));
    }
    if (activation == ChildActivation::Active)
        window->show();
    else
        showWithoutActivation(*window);
    keepInside(*window, area.viewport()->rect());
    if (activation == ChildActivation::Active)
        area.setActiveSubWindow(window);
    return window;
}

void activateChildWindow(QMdiArea& area, QMdiSubWindow* window)
{
    area.setActiveSubWindow(window);
    window->widget()->setFocus();
}

void tileChildWindows(QMdiArea& area, Qt::Orientation direction)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    tileWindows(area, windows, direction);
}

void tileWindows(QMdiArea& area, const QList<QMdiSubWindow*>& windows, Qt::Orientation direction)
{
    const QRect free = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        windows.at(i)->showNormal();
        if (direction == Qt::Horizontal) {
            const int left = free.width() * i / count;
            windows.at(i)->setGeometry(left, 0, free.width() * (i + 1) / count - left, free.height());
        } else {
            const int top = free.height() * i / count;
            windows.at(i)->setGeometry(0, top, free.width(), free.height() * (i + 1) / count - top);
        }
    }
}

void fillWindowList(QMenu& menu, int fixedEntries, QMdiArea& area)
{
    const QList<QAction*> actions = menu.actions();
    for (int i = fixedEntries + 1; i < actions.size(); ++i) // the separator stays
        delete actions.at(i);
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    if (windows.isEmpty())
        return;
    if (actions.size() <= fixedEntries)
        menu.addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        QAction* entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == area.currentSubWindow());
        QObject::connect(entry, &QAction::triggered, &area, [&area, window] { area.setActiveSubWindow(window); });
    }
}
