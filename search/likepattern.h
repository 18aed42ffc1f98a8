#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <vector>

// The first place the bytes stand from the given place on, or null.
const char* findBytes(const char* from, const char* end, const QByteArray& needle);

// What "like '%pattern%'" says of UTF-8 text with letter case counting: "%"
// stands for any run of characters, "_" for any one character (a lead byte and
// the continuation bytes after it). The pattern is taken apart once, so that one
// object tests many texts at the cost of a memmem of its longest literal piece
// and a check around each place that piece stands.
class LikePattern {
public:
    explicit LikePattern(const QByteArray& pattern);

    bool isContainedIn(const char* text, const char* end) const;

    // The longest run of literal bytes every match holds; empty where the pattern
    // is only "%" and "_".
    const QByteArray& longestPiece() const { return m_longestPiece; }

private:
    // The text between two "%": literal pieces with one character ("_") between
    // each two of them; a piece may be empty.
    struct Segment {
        QByteArrayList pieces;
        int anchor = 0;       // the longest piece, found with memmem
        qsizetype before = 0; // the least number of bytes before the anchor
    };

    static Segment segmentOf(const QByteArray& text);
    static const char* find(const Segment& segment, const char* from, const char* end);
    static const char* skipCharacters(const char* from, const char* end, qsizetype count);
    static const char* startAround(const Segment& segment, const char* anchor, const char* from);
    static const char* endAround(const Segment& segment, const char* anchor, const char* end);

    std::vector<Segment> m_segments;
    QByteArray m_longestPiece;
};

// The same as LikePattern(pattern).isContainedIn(text, end), for one text.
bool containsLikePattern(const char* text, const char* end, const QByteArray& pattern);
