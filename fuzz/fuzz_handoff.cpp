// The hand-off line parser on any text a second start may leave in the hand-off
// file: it may refuse a line with DataError, never anything worse.

#include "dataerror.h"
#include "handoffparser.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), qsizetype(size));
    int books = 0;
    qint64 readers = 0;
    HandOffParser parser([&books](const QString&) { return ++books % 66 + 1; },
                         [&readers](const VerseRef&) { ++readers; });
    try {
        for (const QString& line : text.split(QLatin1Char('\n')))
            parser.parseLine(line);
    } catch (const DataError&) {
    }
    return 0;
}
