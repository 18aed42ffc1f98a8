#pragma once

#include <QList>
#include <QMetaType>

// A run of characters in a text: where it starts and how many it takes, counted
// as QString counts them.
struct TextRange {
    int start = 0;
    int length = 0;

    int end() const { return start + length; }

    friend bool operator==(const TextRange& a, const TextRange& b)
    {
        return a.start == b.start && a.length == b.length;
    }
};

Q_DECLARE_METATYPE(TextRange)
