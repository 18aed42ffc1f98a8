#pragma once

#include <QString>

// A place in a version: the version code and 1-based book, chapter and verse.
struct VerseRef {
    QString version;
    int book = 1;
    int chapter = 1;
    int verse = 1;

    friend bool operator==(const VerseRef& a, const VerseRef& b)
    {
        return a.version == b.version && a.book == b.book && a.chapter == b.chapter && a.verse == b.verse;
    }
};

// The version asked for where none is known.
inline QString defaultVersion()
{
    return QStringLiteral("KJV");
}
