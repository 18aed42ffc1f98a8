#include "matchranges.h"

#include "keywordsearch.h"
#include "likepattern.h"

#include <algorithm>
#include <vector>

namespace {

// The text as the search reads it, UTF-8, with the places where its characters
// begin (and its end) in bytes and in QString positions alike.
class Utf8Text {
public:
    explicit Utf8Text(const QString& text)
        : m_bytes(text.toUtf8())
    {
        int byte = 0;
        for (qsizetype at = 0; at < text.size();) {
            m_byteOffsets.push_back(byte);
            m_positions.push_back(int(at));
            const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
            const char16_t unit = text.at(at).unicode();
            // A lone half of a pair is written as the replacement character, three bytes.
            byte += pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
            at += pair ? 2 : 1;
        }
        m_byteOffsets.push_back(int(m_bytes.size()));
        m_positions.push_back(int(text.size()));
    }

    // The places are numbered 0 to boundaries() - 1, the last one the end.
    int boundaries() const { return int(m_positions.size()); }
    int position(int boundary) const { return m_positions.at(size_t(boundary)); }

    // Whether the pattern matches between the two places.
    bool contains(int from, int to, const LikePattern& pattern) const
    {
        const char* text = m_bytes.constData();
        return pattern.isContainedIn(text + m_byteOffsets.at(size_t(from)), text + m_byteOffsets.at(size_t(to)));
    }

private:
    QByteArray m_bytes;
    std::vector<int> m_byteOffsets;
    std::vector<int> m_positions;
};

// The first place in [low, high] where the test holds, for a test that holds from
// some place on; high where it never does.
template <class Test> int firstWhere(int low, int high, Test holds)
{
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Each match from the place on: the earliest end there is, then the latest start
// that still matches before it; the next match is looked for after it.
void addMatches(const Utf8Text& text, const LikePattern& pattern, QList<TextRange>& ranges)
{
    const int last = text.boundaries() - 1;
    for (int from = 0; from < last && text.contains(from, last, pattern);) {
        const int end = firstWhere(from, last, [&](int to) { return text.contains(from, to, pattern); });
        const int start = firstWhere(from, end, [&](int at) { return !text.contains(at + 1, end, pattern); });
        if (start == end)
            return; // a pattern of "%" alone matches nothing to show
        ranges.append({text.position(start), text.position(end) - text.position(start)});
        from = end;
    }
}

// "%%" means what "%" does; one of each run keeps a long run from being read
// again at every step of the narrowing.
QByteArray withSingleRuns(QByteArray pattern)
{
    const auto end = std::unique(pattern.begin(), pattern.end(), [](char a, char b) { return a == '%' && b == '%'; });
    pattern.truncate(end - pattern.begin());
    return pattern;
}

QList<TextRange> joined(QList<TextRange> ranges)
{
    std::sort(ranges.begin(), ranges.end(), [](const TextRange& a, const TextRange& b) { return a.start < b.start; });
    QList<TextRange> result;
    for (const TextRange& range : ranges) {
        if (!result.isEmpty() && range.start <= result.last().end())
            result.last().length = std::max(result.last().end(), range.end()) - result.last().start;
        else
            result.append(range);
    }
    return result;
}

} // namespace

QList<TextRange> keywordRanges(const QString& text, const QStringList& keywords)
{
    const Utf8Text verse(text);
    QList<TextRange> ranges;
    for (const QString& keyword : keywords) {
        if (!isUsedKeyword(keyword))
            continue;
        for (const QString& form : caseForms(keyword))
            addMatches(verse, LikePattern(withSingleRuns(form.toUtf8())), ranges);
    }
    return joined(ranges);
}
