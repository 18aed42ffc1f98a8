/*
 * Builds an empty saved window list under a temporary name beside the target and renames it into
 * place, so the path never holds a half-made file.
 */
#include "savedwindowtable.h"

#include "connection.h"
#include "dataerror.h"

#include <QCoreApplication>
#include <QFile>

QString savedWindowColumns()
{
    return QStringLiteral("\"Order\" INTEGER, version TEXT, book INTEGER, chapter INTEGER, verse INTEGER, "
                          "top INTEGER, \"left\" INTEGER, height INTEGER, width INTEGER");
}

void createSavedWindowList(const QString& path)
{
    const QString part = path + QStringLiteral(".part");
    // A leftover from an earlier failed attempt goes first.
    QFile::remove(part);
    {
        // The connection closes at the end of this block, before the file is renamed.
        const Connection connection(part, QString());
        connection.execute(QStringLiteral("CREATE TABLE settings (%1)").arg(savedWindowColumns()));
        connection.execute(QStringLiteral("CREATE INDEX IDX_Order ON settings (\"Order\")"));
    }
    // The user's alone: it tells which passages were open.
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
    // QFile::rename does not replace an existing file, so a list already at the path also makes
    // this fail.
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        throw DataError(QCoreApplication::translate("DataError", "Cannot make the saved window list %1").arg(path));
    }
}
