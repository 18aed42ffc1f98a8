/*
 * Takes an exclusive lock on a named file and reports Taken, Held or Failed. On Unix, open() opens
 * the file once and keeps its descriptor in m_handle, flock locks that descriptor, and closing it
 * in the destructor ends the lock; elsewhere a QLockFile does the work. Both lock() versions retry
 * a non-blocking attempt until a QDeadlineTimer expires, and fail() keeps the message that
 * errorString() returns.
 */
#include "filelock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Short and random: a holder keeps the lock about a millisecond.
void pauseBeforeRetry()
{
    // usleep counts microseconds, so the pause lasts from 0.5 ms to just under 5 ms.
    QThread::usleep(QRandomGenerator::global()->bounded(500, 5000));
}

} // namespace

void FileLock::fail(const QString& reason)
{
    m_error =
        QCoreApplication::translate("FileLock", "Cannot lock %1: %2").arg(QDir::toNativeSeparators(m_path), reason);
}

#ifdef Q_OS_UNIX

namespace {

QString systemError(int number)
{
    return QString::fromLocal8Bit(strerror(number));
}

} // namespace

FileLock::FileLock(const QString& path)
    : m_path(path)
{}

FileLock::~FileLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

// O_NONBLOCK: a named pipe in its place must not hang the open.
bool FileLock::open()
{
    if (m_handle >= 0)
        return true;
    const QByteArray name = QFile::encodeName(m_path);
    // O_NOFOLLOW makes a symbolic link at the path fail with ELOOP, and O_CLOEXEC keeps the
    // descriptor, and with it the lock, out of programs this process executes.
    const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (handle < 0) {
        fail(errno == ELOOP ? QCoreApplication::translate("FileLock", "it is a symbolic link") : systemError(errno));
        return false;
    }
    struct stat status {};
    // fstat checks the file that was actually opened, not the path a second time.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        fail(QCoreApplication::translate("FileLock", "it is not a regular file"));
        return false;
    }
    m_handle = handle;
    return true;
}

FileLock::Outcome FileLock::lock(std::chrono::milliseconds wait)
{
    if (!open())
        return Outcome::Failed;
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0)
            return Outcome::Taken;
        // EWOULDBLOCK means another descriptor holds the lock, and an interrupted call is retried
        // the same way. With a wait of zero, the first refusal already finds the deadline expired
        // and returns Held.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail(systemError(errno));
            return Outcome::Failed;
        }
        if (deadline.hasExpired())
            return Outcome::Held;
        pauseBeforeRetry();
    }
}

void FileLock::unlock()
{
    if (m_handle >= 0)
        ::flock(m_handle, LOCK_UN);
}

#else

FileLock::FileLock(const QString& path)
    : m_path(path)
    , m_lock(std::make_unique<QLockFile>(path))
{
    // With a stale time of zero, the age of a lock file alone never lets tryLock take it over.
    m_lock->setStaleLockTime(0);
}

FileLock::~FileLock() = default;

FileLock::Outcome FileLock::lock(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (m_lock->tryLock(0))
            return Outcome::Taken;
        if (m_lock->error() != QLockFile::LockFailedError) {
            fail(m_lock->error() == QLockFile::PermissionError
                     ? QCoreApplication::translate("FileLock", "permission denied")
                     : QCoreApplication::translate("FileLock", "it cannot be written"));
            return Outcome::Failed;
        }
        if (deadline.hasExpired())
            return Outcome::Held;
        pauseBeforeRetry();
    }
}

void FileLock::unlock()
{
    m_lock->unlock();
}

#endif
