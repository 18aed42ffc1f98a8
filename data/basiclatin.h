#pragma once

#include <QString>

// Letter case changed the way user text is compared: only the 26 basic Latin
// letters change; every other character, accented letters included, stays.
QString basicLatinUpper(const QString& text);
QString basicLatinLower(const QString& text);
