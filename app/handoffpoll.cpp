#include "handoffpoll.h"

#include "dataerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::unique_ptr<QLockFile> handOffLock(const ProgramDirectory& directory)
{
    auto lock = std::make_unique<QLockFile>(directory.resolve(QStringLiteral("param.txt")) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

namespace {

[[noreturn]] void refuse(const QFile& file, const QString& why)
{
    throw DataError(QStringLiteral("The hand-off file %1 %2; it was left alone.")
                        .arg(QDir::toNativeSeparators(file.fileName()), why));
}

} // namespace

#ifdef Q_OS_UNIX

void openHandOffFile(QFile& file, QIODevice::OpenMode mode)
{
    const bool append = mode & QIODevice::Append;
    const int flags = (append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0644);
    if (handle < 0) {
        if (errno == ELOOP)
            refuse(file, QStringLiteral("is a symbolic link"));
        throw DataError(QStringLiteral("Cannot open %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), QString::fromLocal8Bit(strerror(errno))));
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        refuse(file, QStringLiteral("is not a regular file"));
    }
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw DataError(
            QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
}

#else

void openHandOffFile(QFile& file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (info.isSymLink())
        refuse(file, QStringLiteral("is a symbolic link"));
    if (info.exists() && !info.isFile())
        refuse(file, QStringLiteral("is not a regular file"));
    if (!file.open(mode)) {
        throw DataError(
            QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
}

#endif

namespace {

QString activationTokenPath(const ProgramDirectory& directory)
{
    return directory.resolve(QStringLiteral("param.token"));
}

} // namespace

void writeActivationToken(const ProgramDirectory& directory, const QString& token)
{
    QFile::remove(activationTokenPath(directory));
    QFile file(activationTokenPath(directory));
    openHandOffFile(file, QIODevice::WriteOnly | QIODevice::Append);
    file.write(token.toUtf8());
}

HandOffPoll::HandOffPoll(const ProgramDirectory& directory)
    : m_directory(directory)
{}

QString HandOffPoll::takeActivationToken() const
{
    const QString path = activationTokenPath(m_directory);
    if (!QFileInfo::exists(path))
        return QString();
    QFile file(path);
    openHandOffFile(file, QIODevice::ReadOnly);
    const QString token = QString::fromUtf8(file.read(4096)).trimmed();
    file.close();
    QFile::remove(path);
    return token;
}

QStringList HandOffPoll::takeLines()
{
    const QString handOff = m_directory.resolve(QStringLiteral("param.txt"));
    const QFileInfo found(handOff);
    if (!found.exists() && !found.isSymLink())
        return {};
    const std::unique_ptr<QLockFile> lock = handOffLock(m_directory);
    if (!lock->tryLock(0))
        return {};
    const QString taken = m_directory.resolve(QStringLiteral("~param.txt"));
    QFile::remove(taken);
    if (!QFile::rename(handOff, taken))
        return {};
    m_activationToken = takeActivationToken();
    QFile file(taken);
    openHandOffFile(file, QIODevice::ReadOnly | QIODevice::Text);
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}
