/*
 * Exercises the builder's staged output. TableFile writes a table beside its target and puts it in
 * place only on commit, and StagedDirectory does the same for a folder of pages.
 * removeStaleStaging clears what interrupted runs left behind. Each test works in its own
 * FixtureDirectory and reads tables back through a separate SQLite connection rather than through
 * the code under test. A table or folder given up without commit must leave the earlier one as it
 * was, and staging names ending in .part or .old must not remain.
 */
#include "fixturedirectory.h"
#include "outputfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

class TestOutputFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableAppearsOnlyOnCommit();
    void unfinishedTableLeavesTheOldOne();
    void unfinishedDirectoryLeavesTheOldOne();
    void committedDirectoryReplacesTheOldOne();
    void earlierFilesStayForWhatStillNamesThem();
    void staleStagingIsRemoved();

private:
    static QStringList words(const QString& path);
};

// Reads the Word column of table ebd in rowid order through a connection named "check". The inner
// block destroys the database handle and the query first, so no handle on the connection is alive
// when removeDatabase drops it.
QStringList TestOutputFiles::words(const QString& path)
{
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(QStringLiteral("SELECT Word FROM ebd ORDER BY rowid"), db);
        while (query.next())
            result << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

void TestOutputFiles::tableAppearsOnlyOnCommit()
{
    FixtureDirectory dir;
    const QString path = dir.filePath(QStringLiteral("ebd.db"));
    TableFile table(path, QStringLiteral("Word TEXT, Link TEXT"));
    table.append({QStringLiteral("Aaron"), QStringLiteral("aaron.htm")});
    // Before commit the table exists only under its staging name, not at its path.
    QVERIFY(!QFile::exists(path));
    table.commit();
    QCOMPARE(words(path), QStringList{QStringLiteral("Aaron")});
    // Commit must leave no ".part" file behind.
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
}

void TestOutputFiles::unfinishedTableLeavesTheOldOne()
{
    FixtureDirectory dir;
    const QString path = dir.filePath(QStringLiteral("ebd.db"));
    {
        TableFile table(path, QStringLiteral("Word TEXT, Link TEXT"));
        table.append({QStringLiteral("Old"), QStringLiteral("old.htm")});
        table.commit();
    }
    {
        TableFile table(path, QStringLiteral("Word TEXT, Link TEXT"));
        table.append({QStringLiteral("New"), QStringLiteral("new.htm")});
        // Invalid SQL must throw BuildError. The block then ends without commit, so destroying the
        // TableFile must discard the staged table and keep the committed one.
        QVERIFY_THROWS_EXCEPTION(BuildError, table.execute(QStringLiteral("NOT SQL")));
    }
    QCOMPARE(words(path), QStringList{QStringLiteral("Old")});
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
}

void TestOutputFiles::unfinishedDirectoryLeavesTheOldOne()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("ebd/old.htm"), "old");
    {
        StagedDirectory staged(dir.filePath(QStringLiteral("ebd")));
        writeTextFile(staged.dir().filePath(QStringLiteral("new.htm")), QStringLiteral("new"));
    }
    // The parent must hold only ebd, with its old page: the staged folder leaves no trace once its
    // object goes out of scope without commit.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("ebd")});
    QCOMPARE(QDir(dir.filePath(QStringLiteral("ebd"))).entryList(QDir::Files), QStringList{QStringLiteral("old.htm")});
}

void TestOutputFiles::committedDirectoryReplacesTheOldOne()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("ebd/old.htm"), "old");
    StagedDirectory staged(dir.filePath(QStringLiteral("ebd")));
    writeTextFile(staged.dir().filePath(QStringLiteral("new.htm")), QStringLiteral("new"));
    staged.commit();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("ebd")});
    QCOMPARE(QDir(dir.filePath(QStringLiteral("ebd"))).entryList(QDir::Files), QStringList{QStringLiteral("new.htm")});
}

// The new pages come in with the earlier ones the earlier table names: whichever
// table is in place, every page it names is there.
void TestOutputFiles::earlierFilesStayForWhatStillNamesThem()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("ebd/aaron.htm"), "old aaron");
    dir.writeFile(QStringLiteral("ebd/abel.htm"), "old abel");
    StagedDirectory staged(dir.filePath(QStringLiteral("ebd")));
    writeTextFile(staged.dir().filePath(QStringLiteral("abel.htm")), QStringLiteral("new abel"));
    writeTextFile(staged.dir().filePath(QStringLiteral("abba.htm")), QStringLiteral("new abba"));
    // Without keepEarlierFiles, commit replaces the folder outright, as
    // committedDirectoryReplacesTheOldOne shows. With it, aaron.htm carries over while abel.htm
    // takes the new content.
    staged.keepEarlierFiles();
    staged.commit();
    QCOMPARE(QDir(dir.filePath(QStringLiteral("ebd"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("aaron.htm"), QStringLiteral("abba.htm"), QStringLiteral("abel.htm")}));
    QFile abel(dir.filePath(QStringLiteral("ebd/abel.htm")));
    QVERIFY(abel.open(QIODevice::ReadOnly));
    QCOMPARE(abel.readAll(), QByteArray("new abel"));
}

void TestOutputFiles::staleStagingIsRemoved()
{
    FixtureDirectory dir;
    // Staging leftovers of both kinds, folders and files with a .part or .old suffix, must be
    // removed, while kjvbible.db beside them stays.
    dir.writeFile(QStringLiteral("mhc.part/Gen.htm"), "half");
    dir.writeFile(QStringLiteral("ebd.old/abel.htm"), "old");
    dir.writeFile(QStringLiteral("kjvbible.db.part"), "half");
    dir.writeFile(QStringLiteral("kjvbible.db"), "kept");
    removeStaleStaging(QDir(dir.path()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kjvbible.db")});
}

VELLAMOR_TEST_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
