#pragma once

#include <QString>

// settings.db, the saved window list: its columns, and an empty one made anew.
QString savedWindowColumns();

// Makes an empty saved window list at the path, written whole or not at all.
// Raises DataError when it cannot be written.
void createSavedWindowList(const QString& path);
