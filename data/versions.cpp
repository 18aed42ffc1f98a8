#include "versions.h"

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
