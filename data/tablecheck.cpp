/*
 * Judges a table file by its size and its first 100 bytes alone, cheapest test first: existence,
 * size, opening, the SQLite signature, then the file's length against the page count its header
 * gives. The first problem found is returned as a phrase; an empty string means none.
 */
#include "tablecheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

quint32 bigEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    // Bytes from at, size of them, read as one unsigned big-endian number; callers read only
    // inside the 100-byte header.
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

QString tableFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("TableCheck", "is missing");
    if (info.size() == 0)
        return QCoreApplication::translate("TableCheck", "is empty");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("TableCheck", "cannot be read: %1").arg(file.errorString());
    // The header of an SQLite file: its page size and, where the header vouches
    // for it, its number of pages.
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QCoreApplication::translate("TableCheck", "is not a table file");
    // A stored page size of 1 stands for 65536, which two bytes cannot hold.
    const quint32 pageSize = bigEndian(header, 16, 2) == 1 ? 65536 : bigEndian(header, 16, 2);
    const quint32 pages = bigEndian(header, 28, 4);
    // The page count is trusted only when nonzero and when the header fields at 24 and 92 agree;
    // otherwise the length check is skipped.
    const bool pagesValid = pages > 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    // 4096-byte pages and 10 pages need at least 40960 bytes; a longer file passes.
    if (pagesValid && quint64(info.size()) < quint64(pages) * pageSize)
        return QCoreApplication::translate("TableCheck", "is cut short");
    return QString();
}
