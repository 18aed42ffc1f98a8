#pragma once

#include <QString>

#include <chrono>

#ifndef Q_OS_UNIX
#include <QLockFile>

#include <memory>
#endif

// A lock on a file, held through this object's open descriptor: the system lets
// it go when the holder ends, however it ends, so a lock file left behind (by a
// crash, by a copy on another host, by another user) blocks nobody. The file
// itself stays; only a regular file, never reached through a link, is used.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Outcome { Taken, Held, Failed };

    // Tries until the lock is taken or the wait is over, at random short
    // intervals so that starts begun together do not retry together. Held: the
    // holder kept it all the while. Failed: the lock cannot be had at all
    // (errorString() says why), which waiting would not change.
    Outcome lock(std::chrono::milliseconds wait);
    void unlock();

    QString path() const { return m_path; }
    // Names the file and the reason.
    QString errorString() const { return m_error; }

private:
    void fail(const QString& reason);

    QString m_path;
    QString m_error;
#ifdef Q_OS_UNIX
    bool open();
    int m_handle = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};
