/*
 * Writes a shell script into its own temporary directory that, each time it runs, stores its
 * arguments one per line in a record file. takeArguments waits for that record, reads it and
 * deletes it, so the next start leaves a fresh record.
 */
#include "fakeviewer.h"

#include <QFile>
#include <QTest>

FakeViewer::FakeViewer()
{
    QFile script(program());
    script.open(QIODevice::WriteOnly);
    // Written under another name and renamed, so a reader never sees half a record.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + recordPath().toLocal8Bit() +
                 "\"\n");
    script.close();
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString FakeViewer::program() const
{
    return m_dir.filePath(QStringLiteral("fake viewer"));
}

QString FakeViewer::recordPath() const
{
    return m_dir.filePath(QStringLiteral("arguments"));
}

QStringList FakeViewer::takeArguments()
{
    QTest::qWaitFor([this] { return QFile::exists(recordPath()); }, 5000);
    QFile record(recordPath());
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments = QString::fromLocal8Bit(record.readAll()).split(QLatin1Char('\n'));
    // For example, arguments a and b are stored as "a\nb\n", which splits into a, b and an empty
    // last entry.
    arguments.removeLast(); // after the last line end
    record.remove();
    return arguments;
}
