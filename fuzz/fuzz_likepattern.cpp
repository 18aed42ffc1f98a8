// The verse search's pattern matcher against a plain reference: the first line
// of the input is the pattern, the rest the verse. Both must say the same of
// every pattern and text; any difference aborts with both shown.

#include "likepattern.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// "like '%pattern%'" by the book, one character at a time: which prefixes of
// the text the pattern read so far can match.
bool referenceLike(const QList<uint>& pattern, const QList<uint>& text)
{
    QList<uint> whole{uint('%')};
    whole += pattern;
    whole += uint('%');
    std::vector<char> matches(size_t(text.size()) + 1, 0);
    matches[0] = 1;
    for (const uint sign : whole) {
        std::vector<char> next(matches.size(), 0);
        for (size_t i = 0; i < matches.size(); ++i) {
            if (sign == uint('%'))
                next[i] = char(matches[i] || (i > 0 && next[i - 1]));
            else if (i > 0)
                next[i] = char(matches[i - 1] && (sign == uint('_') || sign == text.at(qsizetype(i - 1))));
        }
        matches = std::move(next);
    }
    return matches.back() != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Whole characters only, as the verses hold them.
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = input.indexOf(QLatin1Char('\n'));
    const QString pattern = newline < 0 ? input : input.left(newline);
    const QString text = newline < 0 ? QString() : input.mid(newline + 1);

    const QByteArray textBytes = text.toUtf8();
    const bool found =
        containsLikePattern(textBytes.constData(), textBytes.constData() + textBytes.size(), pattern.toUtf8());
    if (found != referenceLike(pattern.toUcs4(), text.toUcs4())) {
        std::fprintf(stderr, "pattern \"%s\" on \"%s\": matcher says %d\n", qUtf8Printable(pattern),
                     qUtf8Printable(text), int(found));
        std::abort();
    }
    return 0;
}
