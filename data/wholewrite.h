#pragma once

#include <QByteArray>

class QFileDevice;

// Writes all the bytes to a file opened unbuffered. A short write is followed
// by another, so that the one that fails sets the reason (a full disk, a size
// limit) in errorString(). False when they could not all be written.
bool writeWhole(QFileDevice& file, const QByteArray& contents);
