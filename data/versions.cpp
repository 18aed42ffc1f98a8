#include "versions.h"

#include "dataerror.h"

#include <QDir>

#include <algorithm>

namespace {

const QString BibleSuffix = QStringLiteral("bible.db");

} // namespace

QStringList installedVersions(const ProgramDirectory& directory)
{
    const QStringList files = QDir(directory.path())
                                  .entryList({QLatin1Char('*') + BibleSuffix},
                                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList codes;
    for (const QString& file : files)
        codes << file.left(file.size() - BibleSuffix.size());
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
        throw DataError(QStringLiteral("Table does not exist. File: %1").arg(versionTableName(code)));
    return QLatin1Char('"') + versionTableName(code) + QLatin1Char('"');
}
