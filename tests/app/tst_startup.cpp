#include "fixturedirectory.h"
#include "startup.h"
#include "testmain.h"

#include <QFile>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { scriptedPrompt().clear(); }
    void handOffLinesAreAppended();
    void unwritableHandOffFileIsReported();
    void oneRunningCopyPerHandOffFile();
};

void TestStartup::handOffLinesAreAppended()
{
    FixtureDirectory dir;
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    QVERIFY(appendHandOffLine(dir.programDirectory(), QStringLiteral("rv1909|Juan+3:16"), scriptedPrompt()));
    QFile file(dir.filePath(QStringLiteral("param.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kjv|John+3:16\r\nrv1909|Juan+3:16\r\n"));
    QVERIFY(scriptedPrompt().shown().isEmpty());
}

void TestStartup::unwritableHandOffFileIsReported()
{
    FixtureDirectory dir;
    dir.writeFile(QStringLiteral("param.txt/keep"));
    QVERIFY(!appendHandOffLine(dir.programDirectory(), QStringLiteral("kjv|John+3:16"), scriptedPrompt()));
    const QStringList errors = scriptedPrompt().messages(ScriptedPrompt::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().startsWith(QStringLiteral("Cannot write ")));
}

void TestStartup::oneRunningCopyPerHandOffFile()
{
    FixtureDirectory first;
    FixtureDirectory second;
    QCOMPARE(instanceLockPath(first.programDirectory()), instanceLockPath(ProgramDirectory(first.path() + "/.")));
    QVERIFY(instanceLockPath(first.programDirectory()) != instanceLockPath(second.programDirectory()));
}

VELLAMOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
