#pragma once

#include <QMdiSubWindow>
#include <QSize>
#include <Qt>

class QMdiArea;
class QMenu;
class QWidget;

enum class ChildPlacement { Default, Centred };

// A new child window becomes the active one, or opens on top without taking the
// activation: the way to open many at once, as every activation makes the area
// redraw the title of every child it holds.
enum class ChildActivation { Active, Inactive };

// Puts the widget into the area as a child window of the given outer size that
// deletes itself when closed, and shows it in front, wholly inside the area
// (smaller where the area is).
QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement,
                               ChildActivation activation = ChildActivation::Active);

// Makes the child the active one, its widget focused.
void activateChildWindow(QMdiArea& area, QMdiSubWindow* window);

// Shows the window as above at the frame size its class gives; an active one
// has its first control focused.
template <class Window>
QMdiSubWindow* addChildWindow(QMdiArea& area, Window* window, ChildPlacement placement,
                              ChildActivation activation = ChildActivation::Active)
{
    QMdiSubWindow* child = showChildWindow(area, window, Window::frameSize(), placement, activation);
    if (activation == ChildActivation::Active)
        window->setFocus();
    return child;
}

// The visible child windows side by side (Qt::Horizontal) or one above the other
// (Qt::Vertical), in stacking order, filling the area.
void tileChildWindows(QMdiArea& area, Qt::Orientation direction);
// The given windows so, in the order given; the others stay where they are.
void tileWindows(QMdiArea& area, const QList<QMdiSubWindow*>& windows, Qt::Orientation direction);

// Rebuilds the list of child windows at the end of a Window menu, after its first
// fixed entries: "&1 caption" and so on, the active one checked; picking one
// activates it.
void fillWindowList(QMenu& menu, int fixedEntries, QMdiArea& area);

// The child window's widget if it is of the kind asked for, otherwise nullptr:
// the one way a child's kind is told.
template <class Window> Window* windowOf(const QMdiSubWindow* child)
{
    return child ? qobject_cast<Window*>(child->widget()) : nullptr;
}
