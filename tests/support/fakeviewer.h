#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A viewer program for tests: a script that records the arguments it was started
// with. Its path has a blank in it, as a program directory may.
class FakeViewer {
public:
    FakeViewer();

    QString program() const;
    // The arguments of the next start, waiting a little for it; none if it never came.
    QStringList takeArguments();

private:
    QString recordPath() const;

    QTemporaryDir m_dir;
};
