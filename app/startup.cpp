#include "startup.h"

#include "application.h"
#include "dataerror.h"
#include "handoffpoll.h"
#include "mainpictures.h"
#include "programdirectory.h"
#include "prompt.h"
#include "tformmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringEncoder>

bool appendHandOffLine(const ProgramDirectory& directory, const QString& line, Prompt& prompt)
{
    const std::unique_ptr<QLockFile> lock = handOffLock(directory);
    if (!lock->tryLock(5000)) {
        prompt.error(nullptr, QStringLiteral("Cannot hand the passage over: the hand-off file %1 stays locked.")
                                  .arg(directory.resolve(QStringLiteral("param.txt"))));
        return false;
    }
    QFile file(directory.resolve(QStringLiteral("param.txt")));
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(line + QStringLiteral("\r\n"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        prompt.error(nullptr, QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    return true;
}

QStringList commandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString instanceLockPath(const ProgramDirectory& handOffDirectory)
{
    const QByteArray where =
        QCryptographicHash::hash(handOffDirectory.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Vellamor-") +
           QString::fromLatin1(where) + QStringLiteral(".lock");
}

int runVellamor(Application& app, const ProgramDirectory& directory, const QStringList& arguments)
{
    const ProgramDirectory handOff = directory.writableFiles();
    if (arguments.size() > 1 && !appendHandOffLine(handOff, arguments.at(1), app.prompt()))
        return 1;

    // Held for the life of this copy; a lock left by a copy that crashed is taken over.
    QLockFile instance(instanceLockPath(handOff));
    instance.setStaleLockTime(0);
    if (!instance.tryLock(0) && instance.error() == QLockFile::LockFailedError)
        return 0; // the running copy finds the passage in the hand-off file

    app.setWindowIcon(MainPictures::programIcon());
    try {
        TFormMain window(directory, app.prompt());
        window.show();
        return app.exec();
    } catch (const DataError& error) {
        app.prompt().error(nullptr, error.message());
        return 1;
    }
}
