#pragma once

#include <QString>

// What is wrong with a table file at a glance, without reading its rows: "is
// missing", "is empty", "is not a table file", "is cut short"; empty when nothing
// is. A file damaged inside still passes: reading it then raises the engine's error.
QString tableFileProblem(const QString& path);
