// The table filter parser on any text: a filter, or DataError.

#include "dataerror.h"
#include "tablefilter.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        parseTableFilter(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const DataError&) {
    }
    return 0;
}
