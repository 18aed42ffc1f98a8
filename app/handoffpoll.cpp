#include "handoffpoll.h"

#include <QFile>
#include <QLockFile>
#include <QTextStream>

std::unique_ptr<QLockFile> handOffLock(const ProgramDirectory& directory)
{
    auto lock = std::make_unique<QLockFile>(directory.resolve(QStringLiteral("param.txt")) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

HandOffPoll::HandOffPoll(const ProgramDirectory& directory)
    : m_directory(directory)
{}

QStringList HandOffPoll::takeLines() const
{
    const QString handOff = m_directory.resolve(QStringLiteral("param.txt"));
    if (!QFile::exists(handOff))
        return {};
    const std::unique_ptr<QLockFile> lock = handOffLock(m_directory);
    if (!lock->tryLock(0))
        return {};
    const QString taken = m_directory.resolve(QStringLiteral("~param.txt"));
    QFile::remove(taken);
    if (!QFile::rename(handOff, taken))
        return {};
    QFile file(taken);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}
