#pragma once

#include "textrange.h"

#include <QString>
#include <QStringList>

// Where the keywords stand in one verse's text, as the verse search finds them:
// each in one of its case forms, "%" and "_" standing for any run of characters
// and any one character. A match of a pattern runs from the start of its first
// part to the end of its last, as short as it can be. The ranges come in text
// order; ranges that overlap or touch are joined.
QList<TextRange> keywordRanges(const QString& text, const QStringList& keywords);
