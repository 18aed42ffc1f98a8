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
// The 390 by 298 tile behind the child windows.
QPixmap backgroundTile();

} // namespace MainPictures
