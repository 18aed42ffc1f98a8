#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the main window, drawn here so no image files are needed.
namespace MainPictures {

QIcon newWindow();
QIcon search();
QIcon copy();
QIcon print();
QIcon options();
// The program's own picture, an open Bible, square with the given side.
QPixmap programPicture(int side);
// The same picture at the sizes a window's title bar and a task bar use.
QIcon programIcon();
// The 390 by 298 tile behind the child windows.
QPixmap backgroundTile();

} // namespace MainPictures
