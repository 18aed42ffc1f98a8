#pragma once

#include "programdirectory.h"

#include <QStringList>

// The codes of the versions installed in the program directory and added to its
// writable files directory: every entry named "*bible.db" in any letter case,
// hidden ones included, less those 8 characters, each code once whatever its
// case, sorted alphabetically without regard to case.
QStringList installedVersions(const ProgramDirectory& directory);

// The table file of a version.
QString versionTableName(const QString& code);

// The table file of a version in double quotes, as a statement names it. A quote
// in the code would end the name early: it raises DataError, as a missing table.
QString quotedVersionTableName(const QString& code);
