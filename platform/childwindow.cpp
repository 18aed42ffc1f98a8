#include "childwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The child window's own Close answers Ctrl+F4 only: Ctrl+W belongs to the
// windows' commands.
void freeCloseKey(QMdiSubWindow& window)
{
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    for (QAction* action : window.systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeAll(ctrlW) > 0)
            action->setShortcuts(keys);
    }
}

} // namespace

QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement)
{
    QMdiSubWindow* window = area.addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    freeCloseKey(*window);
    window->resize(size);
    if (placement == ChildPlacement::Centred) {
        const QRect free = area.viewport()->rect();
        window->move(std::max(0, (free.width() - size.width()) / 2), std::max(0, (free.height() - size.height()) / 2));
    }
    window->show();
    area.setActiveSubWindow(window);
    return window;
}

void tileChildWindows(QMdiArea& area, Qt::Orientation direction)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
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
