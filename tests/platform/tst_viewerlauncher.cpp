#include "fakeviewer.h"
#include "testmain.h"
#include "viewerlauncher.h"

#include <QDir>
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

    QTest::newRow("plain path") << QStringLiteral("/tmp/help/index.htm");
    QTest::newRow("blanks in the path") << QStringLiteral("/tmp/my docs/How to Have Eternal Life.htm");
    QTest::newRow("shell characters") << QStringLiteral("/tmp/x/$(touch pwned);`id`&|.htm");
}

void TestViewerLauncher::viewerGetsTheAddressAsOneArgument()
{
    QFETCH(QString, document);

    FakeViewer viewer;
    QVERIFY(ViewerLauncher::open(viewer.program(), document));
    QCOMPARE(viewer.takeArguments(), QStringList{QStringLiteral("file://") + document});
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void TestViewerLauncher::missingViewerReportsFailure()
{
    QVERIFY(!ViewerLauncher::open(QStringLiteral("/nonexistent/viewer"), QStringLiteral("/tmp/x.htm")));
}

VELLAMOR_TEST_MAIN(TestViewerLauncher)
#include "tst_viewerlauncher.moc"
