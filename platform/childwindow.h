#pragma once

#include <QSize>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

enum class ChildPlacement { Default, Centred };

// Puts the widget into the area as a child window of the given outer size that
// deletes itself when closed, and shows it in front as the active child. The
// callback runs each time the window becomes the active child, the first time too.
QMdiSubWindow* showChildWindow(QMdiArea& area, QWidget* widget, const QSize& size, ChildPlacement placement,
                               const std::function<void()>& activated);
