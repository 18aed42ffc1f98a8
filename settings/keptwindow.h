#pragma once

#include <QRect>

class QMainWindow;
class QToolBar;
struct KeptSettings;

// The kept settings of the main window, its placement and its speed bar's edge
// among them, from and to the per-user store.

// Brings them back when the window first shows. The size and position come back
// only at the resolution they were saved at.
void restoreKeptWindow(QMainWindow& window, QToolBar& speedBar, KeptSettings& kept);

// Only when they are worth saving: restored in this run, or chosen by the user.
void saveKeptWindow(const QMainWindow& window, const QToolBar& speedBar, KeptSettings& kept);

// The bounds as they are where they fit the screen's free area; otherwise moved
// onto it, and shrunk where they are larger than it.
QRect fittedOnScreen(const QRect& bounds, const QRect& available);

// Places the window at the bounds, fitted onto its screen.
void placeOnScreen(QMainWindow& window, const QRect& bounds);
