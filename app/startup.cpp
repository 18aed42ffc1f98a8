/*
 * Holds the start-up steps: answering --help and --version, checking the data tables, and choosing
 * between handing a passage to a copy that is already running and becoming that copy.
 * handOffLineOf() turns a passage argument into a hand-off line, and appendHandOffLine() appends
 * it to param.txt under the hand-off lock. The instance lock, a file named after a hash of the
 * hand-off directory, tells which copy runs; runVellamor() appends any passage before trying it,
 * so a start that finds it held exits with 0 and leaves its line to the holder.
 */
#include "startup.h"

#include "application.h"
#include "dataerror.h"
#include "filelock.h"
#include "handoffpoll.h"
#include "mainpictures.h"
#include "passageparser.h"
#include "programdirectory.h"
#include "prompt.h"
#include "tablecheck.h"
#include "tformmain.h"
#include "translations.h"
#include "versions.h"
#include "wholewrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringEncoder>

bool appendHandOffLine(const ProgramDirectory& directory, const QString& line, Prompt& prompt,
                       const QString& activationToken)
{
    const QString path = directory.resolve(QStringLiteral("param.txt"));
    const std::unique_ptr<FileLock> lock = handOffLock(directory);
    // This waits up to 5 s for a poll or another start to let go, and both Held and Failed end
    // with a message and nothing written.
    switch (lock->lock(std::chrono::seconds(5))) {
    case FileLock::Outcome::Held:
        prompt.error(nullptr, QCoreApplication::translate(
                                  "Startup", "Cannot hand the passage over: the hand-off file %1 stays locked.")
                                  .arg(QDir::toNativeSeparators(path)));
        return false;
    case FileLock::Outcome::Failed:
        prompt.error(
            nullptr,
            QCoreApplication::translate("Startup", "Cannot hand the passage over: %1").arg(lock->errorString()));
        return false;
    case FileLock::Outcome::Taken:
        break;
    }
    QFile file(path);
    QStringEncoder encoder(QStringConverter::System);
    // The line is encoded whole before anything is opened, ending in \r\n, in the system 8-bit
    // encoding that the poll reads back.
    const QByteArray bytes = encoder.encode(line + QStringLiteral("\r\n"));
    try {
        // The token is written first, while the lock keeps a poll from taking param.txt over in
        // between.
        if (!activationToken.isEmpty())
            writeActivationToken(directory, activationToken);
        // Unbuffered, so no bytes are left waiting in QFile's buffer after writeWhole returns.
        openHandOffFile(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    } catch (const DataError& error) {
        prompt.error(nullptr, error.message());
        return false;
    }
    // Half a line would run into the next start's line: the file goes back to
    // where it ended, as the lock is still held.
    const qint64 before = file.size();
    // For example, a file of 120 bytes that takes 7 bytes of a 20-byte line before the write fails
    // is cut back to 120.
    if (!writeWhole(file, bytes)) {
        prompt.error(nullptr, QCoreApplication::translate("Startup", "Cannot write %1: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
        file.resize(before);
        return false;
    }
    return true;
}

std::optional<QString> handOffLineOf(const ProgramDirectory& directory, const QString& argument, Prompt& prompt)
{
    // Anything not recognized as a link is passed on unchanged as the hand-off line.
    if (!isPassageLink(argument))
        return argument;
    try {
        const BookCatalog books = BookCatalog::load(directory);
        const PassageParser::Result link =
            parsePassageLink(PassageParser(books, installedVersions(directory)), argument);
        // A found passage is rewritten as a hand-off line; otherwise the link's error is shown and
        // no line results.
        if (link.found)
            return handOffLine(link.passage);
        prompt.error(nullptr,
                     QCoreApplication::translate("Startup", "%1 names no passage: %2").arg(argument, link.error));
    } catch (const DataError& error) {
        prompt.error(nullptr, error.message());
    }
    return std::nullopt;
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
    // Only the first argument is looked at, and a start with no arguments asks for nothing.
    if (arguments.size() < 2)
        return std::nullopt;
    if (arguments.at(1) == QLatin1String("--version"))
        return QStringLiteral("Vellamor %1\n").arg(QStringLiteral(VELLAMOR_VERSION));
    if (arguments.at(1) != QLatin1String("--help") && arguments.at(1) != QLatin1String("-h"))
        return std::nullopt;
    return QCoreApplication::translate(
        "Startup", "Usage: vellamor [PASSAGE]\n"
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
                   "A vellamor: address, as a link in a web page gives it, takes a passage as the\n"
                   "passage box does, URL-encoded: \"John 3:16\", \"Jn 3:16\", \"Juan 3:16\", \"web Ps 23\".\n"
                   "\n"
                   "Examples:\n"
                   "  vellamor \"kjv|John+3:16\"\n"
                   "  vellamor \"web|Psalms+23:1,4\"\n"
                   "  vellamor \"vellamor:Jn%203:16\"\n"
                   "\n"
                   "Options:\n"
                   "  -h, --help print this help and exit\n"
                   "  --version  print the version and exit\n");
}

QString missingDataMessage(const ProgramDirectory& directory)
{
    const QString where = QDir::toNativeSeparators(directory.path());
    QStringList messages;
    // Each of the three tables adds one line when tableFileProblem reports anything, so when all
    // are sound the result is an empty string, which runVellamor takes as ready.
    for (const QString& table :
         {QStringLiteral("kjvbible.db"), QStringLiteral("Chapters.db"), QStringLiteral("Verses.db")}) {
        const QString problem = tableFileProblem(directory.resolve(table));
        if (problem.isEmpty())
            continue;
        // A table that exists has its problem named, and a missing one is reported as missing.
        messages << (QFileInfo::exists(directory.resolve(table))
                         ? QCoreApplication::translate(
                               "Startup", "%1 %2 in %3. Reinstall Vellamor, or run \"vellamor-databuilder all %3\".")
                               .arg(table, problem, where)
                         : QCoreApplication::translate(
                               "Startup",
                               "%1 is missing from %2. Reinstall Vellamor, or run \"vellamor-databuilder all %2\".")
                               .arg(table, where));
    }
    return messages.join(QLatin1Char('\n'));
}

namespace {

// The session's runtime directory; without one (no XDG_RUNTIME_DIR, and its
// stand-in owned by someone else) the user's own data directory, made when missing.
QString instanceLockDirectory(const ProgramDirectory& handOffDirectory)
{
    if (const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); !runtime.isEmpty())
        return runtime;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a writable data location either, the lock sits in the hand-off directory itself.
    if (userData.isEmpty())
        return handOffDirectory.path();
    makePrivateDirectory(userData);
    return userData;
}

} // namespace

QString instanceLockPath(const ProgramDirectory& handOffDirectory)
{
    // The name uses the first 12 hex digits of the SHA-1 of the hand-off path, so starts sharing a
    // hand-off path share a lock name and other directories get their own.
    const QByteArray where =
        QCryptographicHash::hash(handOffDirectory.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return instanceLockDirectory(handOffDirectory) + QStringLiteral("/Vellamor-") + QString::fromLatin1(where) +
           QStringLiteral(".lock");
}

void declareDesktopIdentity()
{
    // Qt names the X11 window class after the application, "Vellamor".
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLAMOR_APP_ID));
}

void speakUserLanguage(QCoreApplication& application, const ProgramDirectory& directory)
{
    installTranslations(application, directory.resolve(QStringLiteral("translations")), QLocale::system());
}

namespace {

// Shows nothing: a hand-off that fails without windows is done again by the
// start that goes on, and that one says why.
class UnshownPrompt : public Prompt {
public:
    // Every call is swallowed: runDialog returns 0, and printing reports that nothing was done.
    void information(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    QString saveFileName(QWidget*, const FileRequest&) override { return {}; }
    QString openFileName(QWidget*, const FileRequest&) override { return {}; }
    bool print(QWidget*, QPrinter&) override { return false; }
    int runDialog(QDialog&) override { return 0; }
};

} // namespace

bool handedToRunningCopy(const ProgramDirectory& directory, const QStringList& arguments,
                         const QString& activationToken)
{
    const ProgramDirectory handOff = directory.writableFiles();
    FileLock instance(instanceLockPath(handOff));
    // A zero wait means a single try. Taken or Failed means no copy holds the lock, and this
    // temporary lock is released when instance is destroyed on return, leaving it free for the
    // start that goes on.
    if (instance.lock(std::chrono::milliseconds(0)) != FileLock::Outcome::Held)
        return false;
    // With no passage, finding a running copy is all that is checked.
    if (arguments.size() < 2)
        return true;
    UnshownPrompt unshown;
    const std::optional<QString> line = handOffLineOf(directory, arguments.at(1), unshown);
    // Any failure here returns false with nothing shown.
    return line && appendHandOffLine(handOff, *line, unshown, activationToken);
}

int runVellamor(Application& app, const ProgramDirectory& directory, const QStringList& arguments,
                const QString& activationToken)
{
    // Language and desktop identity are set before any message, so even the missing-data error is
    // translated.
    speakUserLanguage(app, directory);
    declareDesktopIdentity();
    app.closeWindowsOnTermination();
    if (const QString missing = missingDataMessage(directory); !missing.isEmpty()) {
        app.prompt().error(nullptr, missing);
        return 1;
    }
    const ProgramDirectory handOff = directory.writableFiles();
    // A passage is appended before the instance lock is tried, whichever copy turns out to hold
    // it, and a parse or write failure ends with 1.
    if (arguments.size() > 1) {
        const std::optional<QString> line = handOffLineOf(directory, arguments.at(1), app.prompt());
        if (!line || !appendHandOffLine(handOff, *line, app.prompt(), activationToken))
            return 1;
    }

    // Held for the life of this copy. Only a copy that holds it may go on: a lock
    // that cannot be had at all must not start a second copy beside the first.
    FileLock instance(instanceLockPath(handOff));
    switch (instance.lock(std::chrono::milliseconds(0))) {
    case FileLock::Outcome::Held:
        return 0; // the running copy finds the passage in the hand-off file
    case FileLock::Outcome::Failed:
        // errorString() already names the lock file and the reason.
        app.prompt().error(nullptr, instance.errorString());
        return 1;
    case FileLock::Outcome::Taken:
        break;
    }

    app.setWindowIcon(MainPictures::programIcon());
    try {
        TFormMain window(directory, app.prompt());
        if (app.terminationRequested())
            return 0; // nothing was opened yet, so nothing is to be kept
        window.show();
        return app.exec();
    } catch (const DataError& error) {
        app.prompt().error(nullptr, error.message());
        return 1;
    }
}
