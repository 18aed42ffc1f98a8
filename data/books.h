#pragma once

#include <QStringList>

// The 66 books in canonical order: the name of BookNumber n is bookNames()[n - 1].
const QStringList& bookNames();

constexpr int BookCount = 66;
