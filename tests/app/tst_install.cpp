// cmake --install of the build into a temporary prefix: a working program and
// what a desktop needs to list it, validated where the validators are installed.

#include "installedprogram.h"
#include "testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Installs the built tree once, in initTestCase, into a QTemporaryDir prefix, and every test
// checks that prefix; the directory is removed with the test object. CMAKE_COMMAND and BUILD_DIR
// are string macros supplied by the build.
class TestInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filesInPlace_data();
    void filesInPlace();
    void noPerUserFileIsInstalled();
    void installedProgramFindsItsData();
    void installedProgramFindsItsCatalogue();
    void desktopFilesValidate_data();
    void desktopFilesValidate();

private:
    static int run(const QString& program, const QStringList& arguments, QString* output = nullptr);
    QString installed(const QString& path) const { return m_prefix.filePath(path); }

    QTemporaryDir m_prefix;
};

// Runs a program with stderr merged into stdout, so output holds both. The result is -1 when the
// program does not finish within two minutes or ends by crashing, and its exit code otherwise. On
// a timeout, output is left untouched.
int TestInstall::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestInstall::initTestCase()
{
    QString output;
    // Every test reads the prefix filled here. If initTestCase fails, QtTest runs none of the test
    // functions.
    QCOMPARE(run(QStringLiteral(CMAKE_COMMAND),
                 {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()},
                 &output),
             0);
}

void TestInstall::filesInPlace_data()
{
    QTest::addColumn<QString>("path");
    // Each path becomes a row named by itself, so a failure names the missing file.
    for (const char* path :
         {"bin/vellamor", "bin/vellamor-databuilder", "share/vellamor/kjvbible.db", "share/vellamor/Chapters.db",
          "share/vellamor/Verses.db", "share/vellamor/ebd.db", "share/vellamor/mhc/Gen.htm",
          "share/vellamor/help/index.htm", "share/vellamor/jfb/getjfb.htm", "share/vellamor/MHCW/GETMHCW.HTM",
          "share/applications/example.vellamor.Vellamor.desktop",
          "share/metainfo/example.vellamor.Vellamor.metainfo.xml",
          "share/icons/hicolor/scalable/apps/example.vellamor.Vellamor.svg",
          "share/icons/hicolor/16x16/apps/example.vellamor.Vellamor.png",
          "share/icons/hicolor/48x48/apps/example.vellamor.Vellamor.png",
          "share/icons/hicolor/256x256/apps/example.vellamor.Vellamor.png", "share/man/man1/vellamor.1",
          "share/man/man1/vellamor-databuilder.1"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestInstall::filesInPlace()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(installed(path)), qPrintable(path));
}

// The build tree's saved windows are the developer's: nothing per-user is installed.
void TestInstall::noPerUserFileIsInstalled()
{
    // Every file under the prefix is checked by name alone, ignoring case, so a settings.db in any
    // subdirectory fails.
    QDirIterator files(m_prefix.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = QFileInfo(files.next()).fileName();
        for (const char* perUser : {"settings.db", "param.txt", "~param.txt"})
            QVERIFY2(name.compare(QLatin1String(perUser), Qt::CaseInsensitive) != 0, qPrintable(files.filePath()));
    }
}

// From bin, the program finds its data in share/vellamor and keeps its windows
// in the user's data directory.
void TestInstall::installedProgramFindsItsData()
{
    QString output;
    QCOMPARE(run(installed(QStringLiteral("bin/vellamor")), {QStringLiteral("--version")}, &output), 0);
    QCOMPARE(output, QStringLiteral("Vellamor 2.01\n"));
    // The line is in hand-off form, version before the bar; Ruth is expected as book 8.
    const QList<VerseRef> kept =
        passagesKeptByInstalledProgram(installed(QStringLiteral("bin/vellamor")), QStringLiteral("web|Ruth+1:16"));
    QVERIFY(kept.contains(VerseRef{QStringLiteral("web"), 8, 1, 16}));
    // Saved windows must not be written beside the installed data.
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("share/vellamor/settings.db"))));
}

// Installed, the program's catalogues lie with its data: a Spanish-speaking
// user's --help comes in Spanish.
void TestInstall::installedProgramFindsItsCatalogue()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE each take precedence over LANG when message catalogues are
    // chosen. Any of them left in the caller's environment would override the Spanish locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(installed(QStringLiteral("bin/vellamor")), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(120000));
    // Only standard output is read, where the --help text is expected; the whole text becomes the
    // failure message.
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(help.startsWith(QStringLiteral("Uso: vellamor [PASAJE]")), qPrintable(help));
}

void TestInstall::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList{installed(
                                          QStringLiteral("share/applications/example.vellamor.Vellamor.desktop"))};
    QTest::newRow("AppStream metainfo") << QStringLiteral("appstreamcli")
                                        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                       installed(QStringLiteral(
                                                           "share/metainfo/example.vellamor.Vellamor.metainfo.xml"))};
}

void TestInstall::desktopFilesValidate()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    // findExecutable searches PATH and returns an empty string when nothing is found; the row is
    // then skipped rather than failed.
    const QString program = QStandardPaths::findExecutable(validator);
    if (program.isEmpty())
        QSKIP("the validator is not installed");
    QString output;
    // The validator's combined output becomes the failure message, so the reported problems show
    // in the log.
    QVERIFY2(run(program, arguments, &output) == 0, qPrintable(output));
}

VELLAMOR_TEST_MAIN(TestInstall)
#include "tst_install.moc"
