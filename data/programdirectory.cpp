#include "programdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString entryIgnoringCase(const QDir& dir, const QString& name)
{
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

ProgramDirectory ProgramDirectory::ofApplication()
{
    return ProgramDirectory(QCoreApplication::applicationDirPath());
}

ProgramDirectory::ProgramDirectory(const QString& path)
    : m_path(QDir(path).absolutePath())
{}

QString ProgramDirectory::resolve(const QString& relativeName) const
{
    QString current = m_path;
    const QStringList parts =
        QString(relativeName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QDir dir(current);
        const QString name = dir.exists(part) ? part : entryIgnoringCase(dir, part);
        current = dir.filePath(name);
    }
    return QDir::cleanPath(current);
}

bool ProgramDirectory::exists(const QString& relativeName) const
{
    return QFileInfo::exists(resolve(relativeName));
}
