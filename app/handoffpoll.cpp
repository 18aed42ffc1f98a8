#include "handoffpoll.h"

#include <QFile>
#include <QTextStream>

HandOffPoll::HandOffPoll(const ProgramDirectory& directory)
    : m_directory(directory)
{}

QStringList HandOffPoll::takeLines() const
{
    const QString handOff = m_directory.resolve(QStringLiteral("param.txt"));
    if (!QFile::exists(handOff))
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
