// The versions window with the real data builder, on small modules made by
// osis2mod in a private SWORD library; a stand-in builder that never finishes
// shows what a cancel leaves.

#include "fixturedirectory.h"
#include "query.h"
#include "scriptedprompt.h"
#include "swordfixture.h"
#include "testmain.h"
#include "tformversions.h"
#include "versions.h"
#include "widgetdriver.h"

#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

// A builder run is a process of its own and takes seconds in an instrumented
// build: the waits for its end are bounded only against a hang.
constexpr int builderRunMs = 120000;

// Drives the TFormVersions dialog against a private SWORD library. The modules are made once in
// initTestCase, while init gives each test fresh program and user directories, so an addition or
// removal in one test does not reach the next; cleanup checks that no window was left open.
class TestTFormVersions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listsVersionsAndTheOtherBibles();
    void addWithProgressThenRemove();
    void placementIsTold();
    void unreadableModuleIsNamed();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();

private:
    // The user path is where versions added through the dialog keep their files;
    // testbiblebible.htm is looked for there.
    ProgramDirectory directory() const { return ProgramDirectory(m_program->path(), m_user->path()); }
    // Returns one column's text for each top-level row, in order, so that a whole list can be
    // compared at once.
    static QStringList column(const QTreeWidget* list, int column);
    // A missing row fails the test through QVERIFY, which returns from this helper only.
    static void select(QTreeWidget* list, const QString& first);
    // Lists every entry, hidden ones included, so that a leftover such as a .part file counts.
    QStringList userFiles() const;
    QString stallingBuilder() const;

    SwordFixture m_sword;
    // Holds the stalling script, which is written once and reused by both rows of
    // cancelLeavesNothing.
    QTemporaryDir m_scripts;
    std::unique_ptr<FixtureDirectory> m_program;
    std::unique_ptr<FixtureDirectory> m_user;
};

void TestTFormVersions::initTestCase()
{
    const SwordFixture::Verses verses{{QStringLiteral("Gen.1.1"), QStringLiteral("In the beginning zephyrs blew.")},
                                      {QStringLiteral("John.3.16"), QStringLiteral("For God so loved the world.")}};
    // The fourth argument is TestBible's description, "A Test". It shows in the module list and
    // becomes the added version's title.
    QVERIFY(m_sword.addBible(QStringLiteral("TestBible"), QStringLiteral("KJV"), verses, QStringLiteral("A Test")));
    // init's page names InstalledOne as kjv's module, so this module is expected to be missing
    // from the offered list.
    QVERIFY(m_sword.addBible(QStringLiteral("InstalledOne"), QStringLiteral("KJV"), verses));
    QVERIFY(m_sword.addBible(QStringLiteral("TestVulg"), QStringLiteral("Vulg"),
                             {{QStringLiteral("Ps.9.22"), QStringLiteral("Ut quid Domine.")},
                              {QStringLiteral("Tob.1.1"), QStringLiteral("Tobias ex tribu.")}}));
    m_sword.addUnreadableBible(QStringLiteral("Unreadable"));
}

// A program directory with one installed version made from InstalledOne, and
// an empty directory for the user's files.
void TestTFormVersions::init()
{
    m_program = std::make_unique<FixtureDirectory>();
    m_user = std::make_unique<FixtureDirectory>();
    // An empty table file is enough for kjv to be listed as installed; its title and module come
    // from the page written next.
    m_program->writeFile(QStringLiteral("kjvbible.db"));
    m_program->writeFile(QStringLiteral("kjvbible.htm"),
                         "<html><head><title>King James Version</title></head><body><table><tr><td><b>SWORD "
                         "module</b></td><td>InstalledOne</td></tr></table></body></html>");
    // The prompt is shared by every test, so answers and messages left by the previous test are
    // cleared.
    scriptedPrompt().clear();
}

void TestTFormVersions::cleanup()
{
    verifyNoWindowLeft();
}

QStringList TestTFormVersions::column(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

void TestTFormVersions::select(QTreeWidget* list, const QString& first)
{
    const QList<QTreeWidgetItem*> found = list->findItems(first, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

QStringList TestTFormVersions::userFiles() const
{
    return QDir(m_user->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Lists one Bible, and on "version" tells of its first book, leaves a part-made
// table and waits to be stopped.
QString TestTFormVersions::stallingBuilder() const
{
    const QString path = m_scripts.filePath(QStringLiteral("stalling-builder"));
    QFile script(path);
    // Written only when missing. On "list", the script prints one tab-separated Bible line. On
    // "version", it prints progress 1 of 66 and creates empty files named from code $2 in
    // directory $4; exec then makes the sleep the process itself, so stopping the process ends it.
    if (!script.exists() && script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\ncase \"$1\" in\nlist) printf 'Slow\\ten\\tA slow Bible\\tKJV\\n' ;;\n"
                     "version) printf 'progress\\t1\\t66\\n'; : > \"$4/$2bible.db.part\"; : > \"$4/$2bible.db\"; "
                     "exec sleep 600 ;;\nesac\n");
        script.close();
        // Must be executable to be started as the builder.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    return path;
}

void TestTFormVersions::listsVersionsAndTheOtherBibles()
{
    TFormVersions dialog(directory(), QStringLiteral(DATABUILDER), scriptedPrompt());
    auto* versions = child<QTreeWidget>(&dialog, "VersionList");
    auto* modules = child<QTreeWidget>(&dialog, "ModuleList");
    // The installed list's columns are the code, the title from the page and the module from the
    // page.
    QCOMPARE(column(versions, 0), QStringList{QStringLiteral("kjv")});
    QCOMPARE(column(versions, 1), QStringList{QStringLiteral("King James Version")});
    QCOMPARE(column(versions, 2), QStringList{QStringLiteral("InstalledOne")});
    // The module of an installed version is not offered again.
    QTRY_COMPARE_WITH_TIMEOUT(
        column(modules, 0),
        (QStringList{QStringLiteral("TestBible"), QStringLiteral("TestVulg"), QStringLiteral("Unreadable")}),
        builderRunMs);
    QCOMPARE(modules->topLevelItem(0)->text(2), QStringLiteral("A Test"));
    // Column 3 of the module list is the versification.
    QCOMPARE(modules->topLevelItem(1)->text(3), QStringLiteral("Vulg"));

    auto* remove = child<QPushButton>(&dialog, "ButtonRemove");
    select(versions, QStringLiteral("kjv"));
    // Remove stays disabled for kjv, which init put into the program directory rather than adding
    // it through the dialog; testbible below, added through the dialog, enables it.
    QVERIFY(!remove->isEnabled());
}

void TestTFormVersions::addWithProgressThenRemove()
{
    TFormVersions dialog(directory(), QStringLiteral(DATABUILDER), scriptedPrompt());
    auto* versions = child<QTreeWidget>(&dialog, "VersionList");
    auto* modules = child<QTreeWidget>(&dialog, "ModuleList");
    auto* progress = child<QProgressBar>(&dialog, "ProgressBar");
    QSignalSpy changed(&dialog, &TFormVersions::versionsChanged);
    // Each progress report moves the bar, so the number of valueChanged signals counts the
    // reports.
    QSignalSpy moved(progress, &QProgressBar::valueChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!modules->findItems(QStringLiteral("TestBible"), Qt::MatchExactly).isEmpty(),
                             builderRunMs);

    select(modules, QStringLiteral("TestBible"));
    child<QPushButton>(&dialog, "ButtonAdd")->click();
    // versionsChanged firing once marks the end of the build.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, builderRunMs);
    QVERIFY2(moved.size() > 10, "the bar moves book by book");
    // The maximum of 66 comes from the book count in the builder's progress lines.
    QCOMPARE(progress->maximum(), 66);
    QCOMPARE(column(versions, 0), (QStringList{QStringLiteral("kjv"), QStringLiteral("testbible")}));
    QCOMPARE(versions->topLevelItem(1)->text(1), QStringLiteral("A Test"));
    QVERIFY(modules->findItems(QStringLiteral("TestBible"), Qt::MatchExactly).isEmpty());
    QVERIFY(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).isEmpty());
    // A KJV module places every verse, so there is no information message, unlike placementIsTold.
    QVERIFY(scriptedPrompt().messages(ScriptedPrompt::Kind::Information).isEmpty());

    // Read where the program reads it: beside the installed versions.
    QCOMPARE(installedVersions(directory()), (QStringList{QStringLiteral("kjv"), QStringLiteral("testbible")}));
    {
        Query query(directory());
        query.sql() << QStringLiteral("select \"Scripture Text\" as t from testbiblebible.db where Book = 1 and "
                                      "Chapter = 1 and Verse = 1");
        query.open();
        QCOMPARE(query.field(QStringLiteral("t")).asText(), QStringLiteral("In the beginning zephyrs blew."));
    }
    QVERIFY(QFile::exists(m_user->filePath(QStringLiteral("testbiblebible.htm"))));

    // Asked first; a No keeps it.
    auto* remove = child<QPushButton>(&dialog, "ButtonRemove");
    select(versions, QStringLiteral("testbible"));
    QVERIFY(remove->isEnabled());
    scriptedPrompt().answerDialog(QMessageBox::No);
    remove->click();
    // The No leaves both rows in place.
    QCOMPARE(column(versions, 0).size(), 2);
    scriptedPrompt().answerDialog(QMessageBox::Yes);
    remove->click();
    // Each click asked once, titled "Remove Version", so there are two entries.
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog),
             (QStringList{QStringLiteral("Remove Version"), QStringLiteral("Remove Version")}));
    // The count covers the addition and the Yes removal only; the No emitted nothing.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(column(versions, 0), QStringList{QStringLiteral("kjv")});
    QCOMPARE(installedVersions(directory()), QStringList{QStringLiteral("kjv")});
    // Once its version is removed, the module is offered again.
    QVERIFY(!modules->findItems(QStringLiteral("TestBible"), Qt::MatchExactly).isEmpty());
    // No file with "bible" in its name remains among the user's files.
    QVERIFY(!userFiles().filter(QStringLiteral("bible")).size());
}

void TestTFormVersions::placementIsTold()
{
    TFormVersions dialog(directory(), QStringLiteral(DATABUILDER), scriptedPrompt());
    auto* modules = child<QTreeWidget>(&dialog, "ModuleList");
    QSignalSpy changed(&dialog, &TFormVersions::versionsChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!modules->findItems(QStringLiteral("TestVulg"), Qt::MatchExactly).isEmpty(), builderRunMs);
    select(modules, QStringLiteral("TestVulg"));
    child<QPushButton>(&dialog, "ButtonAdd")->click();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, builderRunMs);
    const QStringList told = scriptedPrompt().messages(ScriptedPrompt::Kind::Information);
    QCOMPARE(told.size(), 1);
    // TestVulg's Tob.1.1 has no King James place and gives the one unplaced verse. Ps.9.22 is
    // placed and is not counted.
    QVERIFY2(told.first().contains(QLatin1String("1 verses had no place")), qPrintable(told.first()));
    QVERIFY2(told.first().contains(QLatin1String("Tob (1)")), qPrintable(told.first()));
}

void TestTFormVersions::unreadableModuleIsNamed()
{
    TFormVersions dialog(directory(), QStringLiteral(DATABUILDER), scriptedPrompt());
    auto* modules = child<QTreeWidget>(&dialog, "ModuleList");
    QTRY_VERIFY_WITH_TIMEOUT(!modules->findItems(QStringLiteral("Unreadable"), Qt::MatchExactly).isEmpty(),
                             builderRunMs);
    select(modules, QStringLiteral("Unreadable"));
    child<QPushButton>(&dialog, "ButtonAdd")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1, builderRunMs);
    const QString error = scriptedPrompt().messages(ScriptedPrompt::Kind::Error).first();
    // The error starts with the dialog's own prefix and carries the builder's text naming the
    // module.
    QVERIFY2(error.startsWith(QLatin1String("Cannot add Unreadable: ")) &&
                 error.contains(QLatin1String("module Unreadable")),
             qPrintable(error));
    // A failed addition leaves no file in the user directory and no new version.
    QCOMPARE(userFiles(), QStringList());
    QCOMPARE(column(child<QTreeWidget>(&dialog, "VersionList"), 0), QStringList{QStringLiteral("kjv")});
}

void TestTFormVersions::cancelLeavesNothing_data()
{
    // Whether the running build is stopped with Close rather than with Cancel.
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Cancel") << false;
    QTest::newRow("closing the window") << true;
}

void TestTFormVersions::cancelLeavesNothing()
{
    QFETCH(bool, byClosing);
    // The builder here is the stalling script, so the build keeps running until it is stopped.
    TFormVersions dialog(directory(), stallingBuilder(), scriptedPrompt());
    auto* modules = child<QTreeWidget>(&dialog, "ModuleList");
    auto* progress = child<QProgressBar>(&dialog, "ProgressBar");
    auto* cancel = child<QPushButton>(&dialog, "ButtonCancel");
    QTRY_COMPARE_WITH_TIMEOUT(column(modules, 0), QStringList{QStringLiteral("Slow")}, builderRunMs);
    select(modules, QStringLiteral("Slow"));
    child<QPushButton>(&dialog, "ButtonAdd")->click();
    // A value of 1 means the script has printed its progress line and has therefore already made
    // its two files.
    QTRY_COMPARE(progress->value(), 1);
    QVERIFY(cancel->isEnabled());
    // While a build runs, Cancel is enabled and Add is not.
    QVERIFY(!child<QPushButton>(&dialog, "ButtonAdd")->isEnabled());

    if (byClosing)
        child<QPushButton>(&dialog, "ButtonClose")->click();
    else
        cancel->click();
    // Cancel is disabled again once the build is over.
    QTRY_VERIFY(!cancel->isEnabled());
    // Both the .part file and the .db file the script made must be gone.
    QCOMPARE(userFiles(), QStringList());
    QCOMPARE(installedVersions(directory()), QStringList{QStringLiteral("kjv")});
    // Slow was never added, so it is still offered.
    QCOMPARE(column(modules, 0), QStringList{QStringLiteral("Slow")});
    // Stopping a build is not reported as an error.
    QVERIFY(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).isEmpty());
}

VELLAMOR_TEST_MAIN(TestTFormVersions)
#include "tst_tformversions.moc"
