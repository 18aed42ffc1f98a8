#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

// A square picture of the given side, transparent where nothing is painted,
// drawn with anti-aliasing by the function.
QPixmap drawnPicture(int side, const std::function<void(QPainter&)>& paint);
