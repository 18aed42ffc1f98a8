/*
 * Writes in a loop from the first unwritten byte, stopping at the first call that writes nothing
 * or fails.
 */
#include "wholewrite.h"

#include <QFileDevice>

bool writeWhole(QFileDevice& file, const QByteArray& contents)
{
    for (qsizetype written = 0; written < contents.size();) {
        const qint64 step = file.write(contents.constData() + written, contents.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}
