#pragma once

class QMainWindow;
class QToolBar;
struct KeptSettings;

// The kept settings of the main window, its placement and its speed bar's edge
// among them, from and to the per-user store.

// Brings them back when the window first shows. The size and position come back
// only at the resolution they were saved at.
void restoreKeptWindow(QMainWindow& window, QToolBar& speedBar, KeptSettings& kept);

void saveKeptWindow(const QMainWindow& window, const QToolBar& speedBar, KeptSettings& kept);
