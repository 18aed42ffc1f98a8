/*
 * Lists the installed versions by scanning the program directory and, when it differs, the
 * writable directory for files ending in the version suffix. It also turns a version code back
 * into its table file name, plain or in double quotes. A code is a file name with that suffix
 * removed, and a table name is a code with it added.
 */
#include "versions.h"

#include "dataerror.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

const QString BibleSuffix = QStringLiteral("bible.db");

} // namespace

QStringList installedVersions(const ProgramDirectory& directory)
{
    // The writable path is added only when it differs, so one directory is never scanned twice.
    QStringList paths{directory.path()};
    if (directory.writablePath() != directory.path())
        paths << directory.writablePath();
    QStringList codes;
    for (const QString& path : paths) {
        const QStringList files = QDir(path).entryList(
            {QLatin1Char('*') + BibleSuffix}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& file : files) {
            // For example, "KJVbible.db" has 11 characters; removing the 8 of the suffix leaves
            // the 3 of "KJV".
            const QString code = file.left(file.size() - BibleSuffix.size());
            // The first spelling found is the one kept, and the program directory is scanned
            // before the writable one.
            if (!codes.contains(code, Qt::CaseInsensitive))
                codes << code;
        }
    }
    std::sort(codes.begin(), codes.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return codes;
}

QString versionTableName(const QString& code)
{
    return code + BibleSuffix;
}

QString quotedVersionTableName(const QString& code)
{
    if (code.contains(QLatin1Char('"')))
        throw DataError(
            QCoreApplication::translate("DataError", "Table does not exist. File: %1").arg(versionTableName(code)));
    return QLatin1Char('"') + versionTableName(code) + QLatin1Char('"');
}
