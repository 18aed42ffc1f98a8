#pragma once

#include "verseref.h"

#include <QList>
#include <QString>

// An installed copy of the program (bin/vellamor with its data in share/vellamor)
// started with a passage in a home of its own and, once it has taken the passage
// over, ended as a desktop ends it. Returns the passages it kept in the user's
// data directory; fails the test, saying why, where the program does not run.
QList<VerseRef> passagesKeptByInstalledProgram(const QString& program, const QString& passage);
