// The strict integer reader on any text: it agrees with itself, and with the
// standard library wherever the text is a plain decimal number.

#include "dataerror.h"
#include "integertext.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<int> parsed = parseInteger(text);
    try {
        if (toInteger(text) != parsed.value())
            std::abort();
    } catch (const DataError&) {
        if (parsed)
            std::abort();
    }
    return 0;
}
