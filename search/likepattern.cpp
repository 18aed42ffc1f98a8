#include "likepattern.h"

#include <QByteArrayList>

#include <cstring>

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// One character of UTF-8 text: its lead byte and what follows of it.
const char* nextCharacter(const char* at, const char* end)
{
    ++at;
    while (at < end && isContinuationByte(*at))
        ++at;
    return at;
}

// The segment, where "_" stands for any one character, at exactly this place.
const char* matchAt(const char* at, const char* end, const QByteArray& segment)
{
    for (const char c : segment) {
        if (at >= end)
            return nullptr;
        if (c == '_')
            at = nextCharacter(at, end);
        else if (*at++ != c)
            return nullptr;
    }
    return at;
}

// The end of the segment's first occurrence from the given place on.
const char* findSegment(const char* from, const char* end, const QByteArray& segment)
{
    if (!segment.contains('_')) {
        const char* found = findBytes(from, end, segment);
        return found ? found + segment.size() : nullptr;
    }
    for (const char* at = from; at < end; at = nextCharacter(at, end)) {
        if (const char* matched = matchAt(at, end, segment))
            return matched;
    }
    return nullptr;
}

} // namespace

const char* findBytes(const char* from, const char* end, const QByteArray& needle)
{
    return static_cast<const char*>(memmem(from, size_t(end - from), needle.constData(), size_t(needle.size())));
}

// The parts between the "%" signs, each found after the one before.
bool containsLikePattern(const char* text, const char* end, const QByteArray& pattern)
{
    for (const QByteArray& segment : pattern.split('%')) {
        if (segment.isEmpty())
            continue;
        text = findSegment(text, end, segment);
        if (!text)
            return false;
    }
    return true;
}
