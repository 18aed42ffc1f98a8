/*
 * Tests how ProgramDirectory maps file names to paths: letter case and backslashes are ignored
 * when matching names on disk, user files are looked up beside a read-only program directory, and
 * the writable and data directories are chosen. m_dir is filled once in initTestCase and shared by
 * the resolve rows, while the other tests build fixture directories of their own. writableLocation
 * is checked as a function of its three arguments, and locate against small bin/ and share/ trees.
 */
#include "fixturedirectory.h"
#include "programdirectory.h"
#include "testmain.h"
#include "versions.h"

#include <QDir>

class TestProgramDirectory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resolve_data();
    void resolve();
    void writableLocation_data();
    void writableLocation();
    void userFilesBesideReadOnlyProgram_data();
    void userFilesBesideReadOnlyProgram();
    void versionsFromBothPlaces();
    void locate_data();
    void locate();

private:
    // The program directory comes first and takes precedence over the user's files.
    static ProgramDirectory withUserFiles(const FixtureDirectory& program, const FixtureDirectory& user)
    {
        return ProgramDirectory(program.path(), user.path());
    }

    FixtureDirectory m_dir;
};

void TestProgramDirectory::initTestCase()
{
    m_dir.writeFile(QStringLiteral("kjvbible.db"));
    m_dir.writeFile(QStringLiteral("mhcw/mhc00000.htm"));
    m_dir.writeFile(QStringLiteral("ebd/A/Aaron.htm"));
    // A name starting with a dot must still be found whatever its letter case.
    m_dir.writeFile(QStringLiteral(".hiddenbible.db"));
    // Two names differing only in case: the exact one wins.
    m_dir.writeFile(QStringLiteral("Help/index.htm"));
    m_dir.writeFile(QStringLiteral("help/index.htm"));
}

void TestProgramDirectory::resolve_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("exists");

    QTest::newRow("exact name") << QStringLiteral("kjvbible.db") << QStringLiteral("kjvbible.db") << true;
    // Only case differs, so the name resolves to the spelling on disk.
    QTest::newRow("version code in capitals") << QStringLiteral("KJVbible.db") << QStringLiteral("kjvbible.db") << true;
    // Backslashes become slashes, and each part of the path is matched separately.
    QTest::newRow("backslashes and capitals")
        << QStringLiteral("MHCW\\MHC00000.HTM") << QStringLiteral("mhcw/mhc00000.htm") << true;
    // Each level takes its own on-disk case: "a" becomes "A" while "aaron.HTM" becomes
    // "Aaron.htm".
    QTest::newRow("nested directories") << QStringLiteral("EBD\\a\\aaron.HTM") << QStringLiteral("ebd/A/Aaron.htm")
                                        << true;
    QTest::newRow("hidden file") << QStringLiteral(".HiddenBible.db") << QStringLiteral(".hiddenbible.db") << true;
    // Both "Help" and "help" exist; the spelling that matches exactly is chosen.
    QTest::newRow("exact match preferred")
        << QStringLiteral("help/index.htm") << QStringLiteral("help/index.htm") << true;
    // Nothing matches, so the name is kept as written with its separators converted, and exists
    // returns false.
    QTest::newRow("missing file keeps its name")
        << QStringLiteral("JFB\\jfb00.htm") << QStringLiteral("JFB/jfb00.htm") << false;
    // The existing directory takes its on-disk spelling, while the missing file name is kept as
    // written.
    QTest::newRow("missing below an existing directory")
        << QStringLiteral("MHCW\\GETMHCW.HTM") << QStringLiteral("mhcw/GETMHCW.HTM") << false;
}

void TestProgramDirectory::resolve()
{
    QFETCH(QString, relativeName);
    QFETCH(QString, expected);
    QFETCH(bool, exists);

    const ProgramDirectory dir = m_dir.programDirectory();
    // resolve returns a full path inside the fixture directory, not a relative name.
    QCOMPARE(dir.resolve(relativeName), QDir(m_dir.path()).filePath(expected));
    QCOMPARE(dir.exists(relativeName), exists);
}

void TestProgramDirectory::writableLocation_data()
{
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<QString>("userData");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("writable program directory: there, as the program's own")
        << true << QStringLiteral("/home/u/.local/share/Vellamor") << QStringLiteral("/opt/vellamor");
    QTest::newRow("read-only program directory: the user's data directory")
        << false << QStringLiteral("/home/u/.local/share/Vellamor") << QStringLiteral("/home/u/.local/share/Vellamor");
    QTest::newRow("read-only and no user data directory: the program directory still")
        << false << QString() << QStringLiteral("/opt/vellamor");
}

void TestProgramDirectory::writableLocation()
{
    QFETCH(bool, programWritable);
    QFETCH(QString, userData);
    QFETCH(QString, chosen);
    QCOMPARE(ProgramDirectory::writableLocation(QStringLiteral("/opt/vellamor"), programWritable, userData), chosen);
}

// A version the user added lives in the writable files directory when the
// program directory is read-only; the installed files stay first.
void TestProgramDirectory::userFilesBesideReadOnlyProgram_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("expected"); // "program/..." or "user/..."

    QTest::newRow("installed version") << QStringLiteral("KJVbible.db") << QStringLiteral("program/kjvbible.db");
    QTest::newRow("added version, any case") << QStringLiteral("NGUbible.db") << QStringLiteral("user/ngubible.db");
    // webbible.db exists in both places, and the program's copy is chosen.
    QTest::newRow("installed wins over a copy")
        << QStringLiteral("webbible.db") << QStringLiteral("program/webbible.db");
    // A name found in neither place resolves to where the program directory would hold it.
    QTest::newRow("missing: where the program would have it")
        << QStringLiteral("xyzbible.db") << QStringLiteral("program/xyzbible.db");
}

void TestProgramDirectory::userFilesBesideReadOnlyProgram()
{
    QFETCH(QString, relativeName);
    QFETCH(QString, expected);
    FixtureDirectory program;
    FixtureDirectory user;
    program.writeFile(QStringLiteral("kjvbible.db"));
    program.writeFile(QStringLiteral("webbible.db"));
    user.writeFile(QStringLiteral("ngubible.db"));
    user.writeFile(QStringLiteral("webbible.db"));

    // The expected value is split at its first slash into the directory to use and the file name
    // within it.
    const QString place = expected.section(QLatin1Char('/'), 0, 0);
    const QString file = expected.section(QLatin1Char('/'), 1);
    QCOMPARE(withUserFiles(program, user).resolve(relativeName),
             (place == QLatin1String("program") ? program : user).filePath(file));
}

void TestProgramDirectory::versionsFromBothPlaces()
{
    FixtureDirectory program;
    FixtureDirectory user;
    program.writeFile(QStringLiteral("kjvbible.db"));
    program.writeFile(QStringLiteral("webbible.db"));
    // Only names ending in "bible.db" count as versions, so Chapters.db and settings.db are left
    // out.
    program.writeFile(QStringLiteral("Chapters.db"));
    user.writeFile(QStringLiteral("ngubible.db"));
    user.writeFile(QStringLiteral("WEBbible.db"));
    user.writeFile(QStringLiteral("settings.db"));

    // Codes come out lower case, sorted, and listed once: WEBbible.db in the user directory does
    // not add a second "web".
    QCOMPARE(installedVersions(withUserFiles(program, user)),
             (QStringList{QStringLiteral("kjv"), QStringLiteral("ngu"), QStringLiteral("web")}));
    QCOMPARE(installedVersions(program.programDirectory()),
             (QStringList{QStringLiteral("kjv"), QStringLiteral("web")}));
}

// A layout of bin/ and share/vellamor/ in a folder of the test's own, each
// listed file written; the program directory is bin/.
void TestProgramDirectory::locate_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("installed");

    QTest::newRow("data beside the program: a build tree or a copy")
        << QStringList{QStringLiteral("bin/Chapters.db"), QStringLiteral("share/vellamor/Chapters.db")}
        << QStringLiteral("bin") << false;
    QTest::newRow("the file name in other letter case")
        << QStringList{QStringLiteral("bin/CHAPTERS.DB")} << QStringLiteral("bin") << false;
    QTest::newRow("installed: data under share")
        << QStringList{QStringLiteral("bin/vellamor"), QStringLiteral("share/vellamor/Chapters.db")}
        << QStringLiteral("share/vellamor") << true;
    // The share directory is chosen even without Chapters.db, as long as it exists beside an
    // installed program.
    QTest::newRow("installed with its tables missing: named under share")
        << QStringList{QStringLiteral("bin/vellamor"), QStringLiteral("share/vellamor/help/index.htm")}
        << QStringLiteral("share/vellamor") << true;
    // With no data found anywhere, the directory beside the program is named and reported as not
    // installed.
    QTest::newRow("no data anywhere: named beside the program")
        << QStringList{QStringLiteral("bin/vellamor")} << QStringLiteral("bin") << false;
}

void TestProgramDirectory::locate()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QFETCH(bool, installed);

    FixtureDirectory tree;
    for (const QString& file : files)
        tree.writeFile(file);
    const ProgramDirectory located = ProgramDirectory::locate(tree.filePath(QStringLiteral("bin")),
                                                              tree.filePath(QStringLiteral("bin/../share/vellamor")));
    QCOMPARE(located.path(), tree.filePath(found));
    QCOMPARE(located.isInstalled(), installed);
    // An installed data directory belongs to the package: the program's own files
    // go to the user's data directory even where the folder is writable.
    const QString writable = located.writableFiles().path();
    // The writable directory equals the data directory only when the data directory is not
    // installed.
    QCOMPARE(writable == located.path(), !installed);
}

VELLAMOR_TEST_MAIN(TestProgramDirectory)
#include "tst_programdirectory.moc"
