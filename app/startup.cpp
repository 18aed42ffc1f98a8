#include "startup.h"

#include "application.h"
#include "dataerror.h"
#include "handoffpoll.h"
#include "mainpictures.h"
#include "programdirectory.h"
#include "prompt.h"
#include "tablecheck.h"
#include "tformmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringEncoder>

bool appendHandOffLine(const ProgramDirectory& directory, const QString& line, Prompt& prompt,
                       const QString& activationToken)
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
    try {
        if (!activationToken.isEmpty())
            writeActivationToken(directory, activationToken);
        openHandOffFile(file, QIODevice::WriteOnly | QIODevice::Append);
    } catch (const DataError& error) {
        prompt.error(nullptr, error.message());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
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

std::optional<QString> informationRequested(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    if (arguments.at(1) == QLatin1String("--version"))
        return QStringLiteral("Vellamor %1\n").arg(QStringLiteral(VELLAMOR_VERSION));
    if (arguments.at(1) != QLatin1String("--help") && arguments.at(1) != QLatin1String("-h"))
        return std::nullopt;
    return QStringLiteral("Usage: vellamor [PASSAGE]\n"
                          "\n"
                          "Vellamor, a Bible reader. Started without a passage, it opens the reader windows\n"
                          "of its last run. Given a passage, it shows it in a new reader window: in the\n"
                          "copy that is running already, or in a new one.\n"
                          "\n"
                          "A passage is VERSION|BOOK+CHAPTER:VERSE, and further verses may follow after\n"
                          "commas, each in a reader window of its own. Each part ends with its mark, so\n"
                          "any part may be left out: it is then version KJV, the first book, chapter 1\n"
                          "or verse 1. BOOK is a book's name, in any letter case, or any leading part of\n"
                          "it (\"Gen\", \"Matt\", \"Ps\", \"1 John\"); where two books share the start,\n"
                          "the first in alphabetical order is meant. VERSION is the name of a version\n"
                          "installed with the program, as its reader windows list it (kjv, web, rv1909).\n"
                          "\n"
                          "Examples:\n"
                          "  vellamor \"kjv|John+3:16\"\n"
                          "  vellamor \"web|Psalms+23:1,4\"\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help print this help and exit\n"
                          "  --version  print the version and exit\n");
}

QString missingDataMessage(const ProgramDirectory& directory)
{
    const QString where = QDir::toNativeSeparators(directory.path());
    QStringList messages;
    for (const QString& table :
         {QStringLiteral("kjvbible.db"), QStringLiteral("Chapters.db"), QStringLiteral("Verses.db")}) {
        const QString problem = tableFileProblem(directory.resolve(table));
        if (problem.isEmpty())
            continue;
        const QString place = problem == QLatin1String("is missing") ? QStringLiteral("from") : QStringLiteral("in");
        messages << QStringLiteral("%1 %2 %3 %4. Reinstall Vellamor, or run \"vellamor-databuilder all %4\".")
                        .arg(table, problem, place, where);
    }
    return messages.join(QLatin1Char('\n'));
}

QString instanceLockPath(const ProgramDirectory& handOffDirectory)
{
    const QByteArray where =
        QCryptographicHash::hash(handOffDirectory.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Vellamor-") +
           QString::fromLatin1(where) + QStringLiteral(".lock");
}

void declareDesktopIdentity()
{
    // Qt names the X11 window class after the application, "Vellamor".
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLAMOR_APP_ID));
}

int runVellamor(Application& app, const ProgramDirectory& directory, const QStringList& arguments,
                const QString& activationToken)
{
    declareDesktopIdentity();
    if (const QString missing = missingDataMessage(directory); !missing.isEmpty()) {
        app.prompt().error(nullptr, missing);
        return 1;
    }
    const ProgramDirectory handOff = directory.writableFiles();
    if (arguments.size() > 1 && !appendHandOffLine(handOff, arguments.at(1), app.prompt(), activationToken))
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
        app.closeWindowsOnTermination();
        return app.exec();
    } catch (const DataError& error) {
        app.prompt().error(nullptr, error.message());
        return 1;
    }
}
