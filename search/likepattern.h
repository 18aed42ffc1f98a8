#pragma once

#include <QByteArray>

// The first place the bytes stand from the given place on, or null.
const char* findBytes(const char* from, const char* end, const QByteArray& needle);

// What "like '%pattern%'" says of UTF-8 text with letter case counting: "%"
// stands for any run of characters, "_" for any one character (a lead byte and
// the continuation bytes after it).
bool containsLikePattern(const char* text, const char* end, const QByteArray& pattern);
