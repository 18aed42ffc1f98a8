/*
 * Finds where the program's data lives and where files can be written. locate keeps the program
 * directory when it can find Chapters.db or when no installed data directory exists, and otherwise
 * uses the installed one. resolve looks under that path first and then under the writable path,
 * matching each path part without regard to case when the exact name is missing. The writable path
 * is the one given explicitly; otherwise it is the program directory when writable and not
 * installed, or else the user's application data location.
 */
#include "programdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString entryIgnoringCase(const QDir& dir, const QString& name)
{
    // Hidden and system entries are listed too, so any existing entry can match.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    // With no match the name is kept as given, so the path points to where a new entry of that
    // name would go.
    return name;
}

// The path of a relative name under a directory, as resolve() describes it.
QString resolveUnder(const QString& directory, const QString& relativeName)
{
    QString current = directory;
    const QStringList parts =
        QString(relativeName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QDir dir(current);
        // Each part is matched inside the directory reached so far: books/GEN.txt under a
        // directory holding Books/gen.txt resolves to Books/gen.txt.
        const QString name = dir.exists(part) ? part : entryIgnoringCase(dir, part);
        current = dir.filePath(name);
    }
    return QDir::cleanPath(current);
}

} // namespace

ProgramDirectory ProgramDirectory::ofApplication()
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    return locate(programDirectory, QDir(programDirectory).filePath(QStringLiteral(VELLAMOR_INSTALLED_DATA)));
}

ProgramDirectory ProgramDirectory::locate(const QString& programDirectory, const QString& installedDataDirectory)
{
    ProgramDirectory beside(programDirectory);
    // exists goes through resolve, so a Chapters.db in this directory's writable path also keeps
    // the program directory.
    if (beside.exists(QStringLiteral("Chapters.db")) || !QFileInfo(installedDataDirectory).isDir())
        return beside;
    ProgramDirectory installed(installedDataDirectory);
    // Marked as installed, this directory is never chosen as writable, even when the process can
    // write to it.
    installed.m_installed = true;
    return installed;
}

ProgramDirectory::ProgramDirectory(const QString& path)
    : m_path(QDir::cleanPath(QDir(path).absolutePath()))
{}

ProgramDirectory::ProgramDirectory(const QString& path, const QString& writablePath)
    : m_path(QDir::cleanPath(QDir(path).absolutePath()))
    , m_writablePath(QDir::cleanPath(QDir(writablePath).absolutePath()))
{}

QString ProgramDirectory::resolve(const QString& relativeName) const
{
    const QString here = resolveUnder(m_path, relativeName);
    if (QFileInfo::exists(here))
        return here;
    const QString writable = writablePath();
    // When the writable path is this same path, a second search would only repeat the first.
    if (writable == m_path)
        return here;
    const QString there = resolveUnder(writable, relativeName);
    // When the name is found in neither place, the path under m_path is returned, so callers still
    // get a path for a file not yet made.
    return QFileInfo::exists(there) ? there : here;
}

QString ProgramDirectory::writablePath() const
{
    if (!m_writablePath.isEmpty())
        return m_writablePath;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty user data location makes writableLocation fall back to the program directory.
    return writableLocation(m_path, !m_installed && QFileInfo(m_path).isWritable(), userData);
}

ProgramDirectory ProgramDirectory::writableFiles() const
{
    const QString chosen = writablePath();
    // The program directory is left as it is; only a separate writable directory is created and
    // limited to its owner.
    if (chosen != m_path)
        makePrivateDirectory(chosen);
    return ProgramDirectory(chosen);
}

QString ProgramDirectory::writableLocation(const QString& programDirectory, bool programDirectoryWritable,
                                           const QString& userDataDirectory)
{
    if (programDirectoryWritable || userDataDirectory.isEmpty())
        return programDirectory;
    return userDataDirectory;
}

bool ProgramDirectory::exists(const QString& relativeName) const
{
    return QFileInfo::exists(resolve(relativeName));
}

void makePrivateDirectory(const QString& path)
{
    QDir().mkpath(path);
    // Permissions are set even when the directory already existed, giving read, write and search
    // access to the owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
