#pragma once

#include <QSize>
#include <Qt>

class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QWidget;

enum class ChildPlacement { Default, Centred };

// Puts the widget into the area as a child window of the given outer size that
// deletes itself when closed, and shows it in front as the active child.
QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement);

// The visible child windows side by side (Qt::Horizontal) or one above the other
// (Qt::Vertical), in stacking order, filling the area.
void tileChildWindows(QMdiArea& area, Qt::Orientation direction);

// Rebuilds the list of child windows at the end of a Window menu, after its first
// fixed entries: "&1 caption" and so on, the active one checked; picking one
// activates it.
void fillWindowList(QMenu& menu, int fixedEntries, QMdiArea& area);
