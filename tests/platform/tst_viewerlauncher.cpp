#include "fixturedirectory.h"
#include "testmain.h"
#include "viewerlauncher.h"

#include <QFile>

class TestViewerLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addressIsThePathUnescaped();
    void viewerGetsTheAddressAsOneArgument_data();
    void viewerGetsTheAddressAsOneArgument();
    void missingViewerReportsFailure();
};

void TestViewerLauncher::addressIsThePathUnescaped()
{
    QCOMPARE(ViewerLauncher::fileAddress(QStringLiteral("/opt/vellamor/mhc/Gen.htm#3")),
             QStringLiteral("file:///opt/vellamor/mhc/Gen.htm#3"));
    QCOMPARE(ViewerLauncher::fileAddress(QStringLiteral("/home/a b/ebd/Aaron's rod.htm")),
             QStringLiteral("file:///home/a b/ebd/Aaron's rod.htm"));
}

void TestViewerLauncher::viewerGetsTheAddressAsOneArgument_data()
{
    QTest::addColumn<QString>("document");

    QTest::newRow("plain path") << QStringLiteral("help/index.htm");
    QTest::newRow("blanks in the path") << QStringLiteral("my docs/How to Have Eternal Life.htm");
    QTest::newRow("shell characters") << QStringLiteral("x/$(touch pwned);`id`&|.htm");
}

void TestViewerLauncher::viewerGetsTheAddressAsOneArgument()
{
    QFETCH(QString, document);

    FixtureDirectory dir;
    const QString record = dir.filePath(QStringLiteral("arguments.txt"));
    dir.writeFile(QStringLiteral("fake viewer.sh"),
                  "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + record.toLocal8Bit() +
                      "\"\n");
    QFile::setPermissions(dir.filePath(QStringLiteral("fake viewer.sh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString path = dir.filePath(document);
    QVERIFY(ViewerLauncher::open(dir.filePath(QStringLiteral("fake viewer.sh")), path));
    QTRY_VERIFY(QFile::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()), QStringLiteral("1\nfile://") + path + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

void TestViewerLauncher::missingViewerReportsFailure()
{
    QVERIFY(!ViewerLauncher::open(QStringLiteral("/nonexistent/viewer"), QStringLiteral("/tmp/x.htm")));
}

VELLAMOR_TEST_MAIN(TestViewerLauncher)
#include "tst_viewerlauncher.moc"
