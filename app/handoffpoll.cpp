/*
 * Implements the hand-off file handling: the lock path, opening a hand-off file only after
 * checking what it is, the activation token file, and the running copy's poll. takeLines() looks
 * for param.txt and has takeOver() lock it, clear the way with makeWayFor() and rename it to
 * ~param.txt; it then takes the token and reads the renamed file. Lasting failures go through
 * failOnce(), so repeated polls stay quiet until the message changes or a take-over succeeds.
 */
#include "handoffpoll.h"

#include "dataerror.h"
#include "filelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::unique_ptr<FileLock> handOffLock(const ProgramDirectory& directory)
{
    // The lock is a file named param.txt.lock beside param.txt, shared by the writing start and
    // the polling copy.
    return std::make_unique<FileLock>(directory.resolve(QStringLiteral("param.txt")) + QStringLiteral(".lock"));
}

namespace {

[[noreturn]] void refuse(const QFile& file, const QString& why)
{
    throw DataError(QCoreApplication::translate("HandOffPoll", "The hand-off file %1 %2; it was left alone.")
                        .arg(QDir::toNativeSeparators(file.fileName()), why));
}

} // namespace

#ifdef Q_OS_UNIX

void openHandOffFile(QFile& file, QIODevice::OpenMode mode)
{
    const bool append = mode & QIODevice::Append;
    // Appending opens the file write-only and creates a missing one with mode 0600, while reading
    // opens it read-only. O_NONBLOCK keeps a named pipe at the path from hanging the open.
    const int flags = (append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0600);
    if (handle < 0) {
        if (errno == ELOOP)
            refuse(file, QCoreApplication::translate("HandOffPoll", "is a symbolic link"));
        throw DataError(QCoreApplication::translate("HandOffPoll", "Cannot open %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), QString::fromLocal8Bit(strerror(errno))));
    }
    struct stat status {};
    // The check runs on the descriptor, so the file tested is the one that was opened.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        refuse(file, QCoreApplication::translate("HandOffPoll", "is not a regular file"));
    }
    // On success QFile owns the descriptor and closes it, and on failure it is closed here.
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw DataError(QCoreApplication::translate("HandOffPoll", "Cannot open %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
}

#else

void openHandOffFile(QFile& file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    if (info.isSymLink())
        refuse(file, QCoreApplication::translate("HandOffPoll", "is a symbolic link"));
    // A missing file passes both checks, so an append can create it.
    if (info.exists() && !info.isFile())
        refuse(file, QCoreApplication::translate("HandOffPoll", "is not a regular file"));
    if (!file.open(mode)) {
        throw DataError(QCoreApplication::translate("HandOffPoll", "Cannot open %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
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
    // The token file is opened to append, so the older token is removed first and the new one
    // stands alone.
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
    // At most 4096 bytes are read and then trimmed, so a trailing newline is not part of the
    // token. The file is deleted once read, so each token is taken only once.
    const QString token = QString::fromUtf8(file.read(4096)).trimmed();
    file.close();
    QFile::remove(path);
    return token;
}

QStringList HandOffPoll::takeLines()
{
    const QString handOff = m_directory.resolve(QStringLiteral("param.txt"));
    const QFileInfo found(handOff);
    // exists() follows links, so a dangling link is caught by isSymLink() and still taken over,
    // and openHandOffFile refuses it below.
    if (!found.exists() && !found.isSymLink())
        return {};
    const QString taken = m_directory.resolve(QStringLiteral("~param.txt"));
    if (!takeOver(handOff, taken))
        return {};
    m_activationToken = takeActivationToken();
    // After a successful take-over, a failure seen earlier is reported again the next time it
    // happens.
    m_lastFailure.clear();
    QFile file(taken);
    openHandOffFile(file, QIODevice::ReadOnly | QIODevice::Text);
    QTextStream stream(&file);
    // This is the same system 8-bit encoding that appendHandOffLine writes with, and readLine
    // drops the line endings.
    stream.setEncoding(QStringConverter::System);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// False while a second start holds the lock, or when it cannot be taken over.
// A start holds it about a millisecond, and letting it go changes nothing the
// directory watch sees: that moment is waited out, so that its passage opens
// now rather than at the next tick.
bool HandOffPoll::takeOver(const QString& handOff, const QString& taken)
{
    const std::unique_ptr<FileLock> lock = handOffLock(m_directory);
    // 20 ms outlasts a start's hold of about a millisecond, and Held leaves the file to the next
    // poll without a message.
    switch (lock->lock(std::chrono::milliseconds(20))) {
    case FileLock::Outcome::Held:
        return false;
    case FileLock::Outcome::Failed:
        return failOnce(QCoreApplication::translate("HandOffPoll", "%1; the passages handed over wait in %2")
                            .arg(lock->errorString(), QDir::toNativeSeparators(handOff)));
    case FileLock::Outcome::Taken:
        break;
    }
    if (!makeWayFor(taken))
        return false;
    QFile file(handOff);
    // QFile::rename does not replace an existing target, which is why makeWayFor clears ~param.txt
    // first.
    if (!file.rename(taken)) {
        return failOnce(QCoreApplication::translate("HandOffPoll", "Cannot take over the hand-off file %1: %2")
                            .arg(QDir::toNativeSeparators(handOff), file.errorString()));
    }
    return true;
}

// The file an earlier poll took over goes; anything else there is kept, under
// a name of its own, as nobody knows what it holds.
bool HandOffPoll::makeWayFor(const QString& taken)
{
    const QFileInfo found(taken);
    if (!found.exists() && !found.isSymLink())
        return true;
    // A directory, or a file that cannot be deleted, is renamed aside with a random 64-bit hex
    // suffix.
    if (!found.isDir() && QFile::remove(taken))
        return true;
    const QString aside =
        taken + QStringLiteral(".aside-") + QString::number(QRandomGenerator::global()->generate64(), 16);
    if (!QDir().rename(taken, aside)) {
        return failOnce(QCoreApplication::translate(
                            "HandOffPoll", "The hand-off file %1 can be neither deleted nor set aside; the passages "
                                           "handed over wait until it is removed.")
                            .arg(QDir::toNativeSeparators(taken)));
    }
    // Even after a successful set-aside the poll reports it and stops, and param.txt stays to be
    // taken over at a later poll.
    throw DataError(QCoreApplication::translate(
                        "HandOffPoll", "%1 was in the way of the passages handed over; it was set aside as %2.")
                        .arg(QDir::toNativeSeparators(taken), QDir::toNativeSeparators(aside)));
}

// Every poll meets a lasting fault again: it is said the first time only, and
// the lines wait in their file meanwhile.
bool HandOffPoll::failOnce(const QString& message)
{
    // A message equal to the last one returns false without a word, while a new one is remembered
    // and thrown.
    if (message != m_lastFailure) {
        m_lastFailure = message;
        throw DataError(message);
    }
    return false;
}
