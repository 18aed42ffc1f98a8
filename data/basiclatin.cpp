/*
 * Changes letter case by moving each code unit in a 26-letter range by a fixed offset, for example
 * 'q' to 'Q' with offset -32; every other character is copied unchanged.
 */
#include "basiclatin.h"

namespace {

QString shifted(const QString& text, char first, int offset)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= first && c.unicode() <= first + 25)
            c = QChar(c.unicode() + offset);
    }
    return result;
}

} // namespace

QString basicLatinUpper(const QString& text)
{
    return shifted(text, 'a', 'A' - 'a');
}

QString basicLatinLower(const QString& text)
{
    return shifted(text, 'A', 'a' - 'A');
}
