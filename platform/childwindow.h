#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

enum class ChildPlacement { Default, Centred };

// Puts the widget into the area as a child window of the given outer size that
// deletes itself when closed, and shows it in front as the active child.
QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement);
