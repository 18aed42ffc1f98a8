// The Debian packages as a user gets them: unpacked with dpkg-deb into a
// folder of the test's own, the program runs and finds its data under share/.

#include "installedprogram.h"
#include "programdirectory.h"
#include "testmain.h"
#include "versetext.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Unpacks every .deb under PACKAGE_DIR into one temporary tree in initTestCase; each case then
// looks at files or runs programs there.
class TestPackage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filesInPlace_data();
    void filesInPlace();
    void noPerUserFileIsPackaged();
    void programsAnswerWithoutDisplay_data();
    void programsAnswerWithoutDisplay();
    void searchFindsVersesInThePackagedData();
    void programOpensAPassageFromThePackagedData();

private:
    QString unpacked(const QString& path) const { return m_root.filePath(path); }
    // The data directory inside the unpacked tree, used as the program directory so the real
    // packaged files are read.
    ProgramDirectory packagedData() const { return ProgramDirectory(unpacked(QStringLiteral("usr/share/vellamor"))); }

    // Holds the unpacked tree for the whole run and is removed with the test object.
    QTemporaryDir m_root;
};

void TestPackage::initTestCase()
{
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    const QStringList packages = QDir(QStringLiteral(PACKAGE_DIR)).entryList({QStringLiteral("*.deb")});
    // QSKIP in initTestCase skips every case in the class, so a host without the packaging tools
    // reports skips, not failures.
    if (dpkgDeb.isEmpty() || packages.isEmpty())
        QSKIP("No package to test: the packaging tools (dpkg-dev, debhelper, lintian) are not installed.");
    for (const QString& package : packages) {
        QProcess unpack;
        // Merged channels let readAll() below show dpkg-deb's errors as the failure message.
        unpack.setProcessChannelMode(QProcess::MergedChannels);
        // Every package is extracted into the same root, so files from several packages land side
        // by side as on an installed system.
        unpack.start(dpkgDeb,
                     {QStringLiteral("-x"), QDir(QStringLiteral(PACKAGE_DIR)).filePath(package), m_root.path()});
        // Gives each extraction up to 60 seconds.
        QVERIFY(unpack.waitForFinished(60000));
        QVERIFY2(unpack.exitCode() == 0, unpack.readAll().constData());
    }
}

void TestPackage::filesInPlace_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path :
         {"usr/bin/vellamor", "usr/bin/vellamor-databuilder", "usr/share/vellamor/kjvbible.db",
          "usr/share/vellamor/rv1909bible.db", "usr/share/vellamor/Chapters.db", "usr/share/vellamor/ebd.db",
          "usr/share/vellamor/mhc/Gen.htm", "usr/share/vellamor/help/index.htm",
          "usr/share/applications/example.vellamor.Vellamor.desktop",
          "usr/share/metainfo/example.vellamor.Vellamor.metainfo.xml",
          "usr/share/icons/hicolor/scalable/apps/example.vellamor.Vellamor.svg", "usr/share/man/man1/vellamor.1.gz",
          "usr/share/man/man1/vellamor-databuilder.1.gz", "usr/share/doc/vellamor/copyright"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestPackage::filesInPlace()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(unpacked(path)), qPrintable(path));
}

void TestPackage::noPerUserFileIsPackaged()
{
    // Walks every file in the tree, in all subfolders, and compares only the file name, ignoring
    // letter case.
    QDirIterator files(m_root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = files.next();
        for (const QString& perUser :
             {QStringLiteral("settings.db"), QStringLiteral("param.txt"), QStringLiteral("~param.txt")})
            QVERIFY2(QFileInfo(name).fileName().compare(perUser, Qt::CaseInsensitive) != 0, qPrintable(name));
    }
}

void TestPackage::programsAnswerWithoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printedStart");
    QTest::newRow("vellamor --version") << QStringLiteral("vellamor") << QStringLiteral("--version")
                                        << QStringLiteral("Vellamor 2.01\n");
    QTest::newRow("vellamor -h") << QStringLiteral("vellamor") << QStringLiteral("-h")
                                 << QStringLiteral("Usage: vellamor [PASSAGE]\n");
    QTest::newRow("vellamor-databuilder -h") << QStringLiteral("vellamor-databuilder") << QStringLiteral("-h")
                                             << QStringLiteral("Usage: vellamor-databuilder COMMAND");
}

void TestPackage::programsAnswerWithoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, printedStart);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY or a forced platform, the programs must answer these options before they
    // need any display.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    run.setProcessEnvironment(environment);
    run.start(unpacked(QStringLiteral("usr/bin/") + program), {option});
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), 0);
    // Only the start of standard output is compared; standard error becomes the failure message.
    QVERIFY2(QString::fromLocal8Bit(run.readAllStandardOutput()).startsWith(printedStart),
             run.readAllStandardError().constData());
}

void TestPackage::searchFindsVersesInThePackagedData()
{
    const auto kjv = VerseText::of(packagedData(), QStringLiteral("kjv"));
    // The returned numbers are verse indexes that verse() maps back to book, chapter and verse;
    // the first hit must be Genesis 1:1.
    const QVector<int> found = kjv->find({QStringLiteral("beginning"), QStringLiteral("created")}, true);
    QVERIFY(!found.isEmpty());
    QCOMPARE(kjv->bookName(kjv->verse(found.first()).book), QStringLiteral("Genesis"));
    QCOMPARE(kjv->verse(found.first()).chapter, 1);
    QCOMPARE(kjv->verse(found.first()).verse, 1);
    const auto rv1909 = VerseText::of(packagedData(), QStringLiteral("rv1909"));
    QVERIFY(!rv1909->find({QStringLiteral("principio"), QStringLiteral("Verbo")}, true).isEmpty());
}

// The unpacked program finds its data under share/ and keeps its reader in the
// user's data directory, never in the package's tree.
void TestPackage::programOpensAPassageFromThePackagedData()
{
    const QList<VerseRef> kept =
        passagesKeptByInstalledProgram(unpacked(QStringLiteral("usr/bin/vellamor")), QStringLiteral("kjv|John+3:16"));
    QVERIFY(kept.contains(VerseRef{QStringLiteral("kjv"), 43, 3, 16}));
    // Running the program must not have created settings.db inside the packaged data directory.
    QVERIFY(!packagedData().exists(QStringLiteral("settings.db")));
}

VELLAMOR_TEST_MAIN(TestPackage)
#include "tst_package.moc"
