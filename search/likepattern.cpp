#include "likepattern.h"

#include <algorithm>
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

// The lead byte of the character before the place; the text is whole UTF-8.
const char* previousCharacter(const char* at, const char* begin)
{
    --at;
    while (at > begin && isContinuationByte(*at))
        --at;
    return at;
}

bool standsAt(const char* at, const char* end, const QByteArray& piece)
{
    return end - at >= piece.size() && std::memcmp(at, piece.constData(), size_t(piece.size())) == 0;
}

} // namespace

// memmem prepares a table for every call: worth it over a long text, not over
// one verse, where looking for the first byte and comparing the rest is quicker.
const char* findBytes(const char* from, const char* end, const QByteArray& needle)
{
    constexpr qsizetype ShortText = 512;
    if (end - from >= ShortText || needle.isEmpty())
        return static_cast<const char*>(memmem(from, size_t(end - from), needle.constData(), size_t(needle.size())));
    const char first = needle.front();
    const qsizetype rest = needle.size() - 1;
    for (const char* last = end - rest; from < last; ++from) {
        from = static_cast<const char*>(std::memchr(from, first, size_t(last - from)));
        if (!from)
            return nullptr;
        if (std::memcmp(from + 1, needle.constData() + 1, size_t(rest)) == 0)
            return from;
    }
    return nullptr;
}

LikePattern::LikePattern(const QByteArray& pattern)
{
    for (const QByteArray& text : pattern.split('%')) {
        if (text.isEmpty())
            continue;
        m_segments.push_back(segmentOf(text));
        const QByteArray& anchor = m_segments.back().pieces.at(m_segments.back().anchor);
        if (anchor.size() > m_longestPiece.size())
            m_longestPiece = anchor;
    }
}

LikePattern::Segment LikePattern::segmentOf(const QByteArray& text)
{
    Segment segment;
    segment.pieces = text.split('_');
    for (int i = 1; i < segment.pieces.size(); ++i) {
        if (segment.pieces.at(i).size() > segment.pieces.at(segment.anchor).size())
            segment.anchor = i;
    }
    for (int i = 0; i < segment.anchor; ++i)
        segment.before += segment.pieces.at(i).size() + 1; // "_" is at least one byte
    return segment;
}

// The parts between the "%" signs, each found after the one before.
bool LikePattern::isContainedIn(const char* text, const char* end) const
{
    for (const Segment& segment : m_segments) {
        text = find(segment, text, end);
        if (!text)
            return false;
    }
    return true;
}

// The end of the segment's first match from the given place on. The anchor's
// places come in order, and so do the starts of the matches around them.
const char* LikePattern::find(const Segment& segment, const char* from, const char* end)
{
    const QByteArray& anchor = segment.pieces.at(segment.anchor);
    if (anchor.isEmpty()) // only "_": as many characters
        return skipCharacters(from, end, segment.pieces.size() - 1);
    for (const char* at = findBytes(from + std::min<qsizetype>(segment.before, end - from), end, anchor); at;
         at = findBytes(at + 1, end, anchor)) {
        if (!startAround(segment, at, from))
            continue;
        if (const char* matched = endAround(segment, at, end))
            return matched;
    }
    return nullptr;
}

const char* LikePattern::skipCharacters(const char* from, const char* end, qsizetype count)
{
    for (; count > 0; --count) {
        if (from >= end)
            return nullptr;
        from = nextCharacter(from, end);
    }
    return from;
}

// Where the match begins whose anchor stands at the place, or null where the
// pieces before it do not stand before it from the given start on.
const char* LikePattern::startAround(const Segment& segment, const char* anchor, const char* from)
{
    const char* at = anchor;
    for (int i = segment.anchor - 1; i >= 0; --i) {
        if (at <= from)
            return nullptr;
        at = previousCharacter(at, from);
        const QByteArray& piece = segment.pieces.at(i);
        if (at - from < piece.size())
            return nullptr;
        at -= piece.size();
        if (!standsAt(at, anchor, piece))
            return nullptr;
    }
    return at;
}

// The end of the match whose anchor stands at the place, or null.
const char* LikePattern::endAround(const Segment& segment, const char* anchor, const char* end)
{
    const char* at = anchor + segment.pieces.at(segment.anchor).size();
    for (int i = segment.anchor + 1; i < segment.pieces.size(); ++i) {
        if (at >= end)
            return nullptr;
        at = nextCharacter(at, end);
        if (!standsAt(at, end, segment.pieces.at(i)))
            return nullptr;
        at += segment.pieces.at(i).size();
    }
    return at;
}

bool containsLikePattern(const char* text, const char* end, const QByteArray& pattern)
{
    return LikePattern(pattern).isContainedIn(text, end);
}
