/*
 * Checks how ViewerLauncher turns a document path into a file address and hands it to a viewer
 * program or, failing that, to the desktop. The test starts FakeViewer's program and reads back
 * the arguments it got; RecordingBrowser takes the desktop's place for file addresses. The checks
 * cover blanks, shell characters, a # that marks an anchor and a # inside a folder name.
 */
#include "fakeviewer.h"
#include "testmain.h"
#include "viewerlauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

class TestViewerLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addressIsThePathUnescaped();
    void viewerGetsTheAddressAsOneArgument_data();
    void viewerGetsTheAddressAsOneArgument();
    void missingViewerReportsFailure();
    void browserKeepsTheAnchor_data();
    void browserKeepsTheAnchor();
};

// Takes the addresses the desktop is asked to open, in place of a browser.
class RecordingBrowser : public QObject {
    Q_OBJECT

public:
    // Each address handed to open, in the order received.
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to be a slot, as QDesktopServices calls it by the name "open".
    void open(const QUrl& url) { opened << url; }
};

void TestViewerLauncher::addressIsThePathUnescaped()
{
    // fileAddress leaves blanks, apostrophes and the anchor as they are, unlike the encoded
    // addresses the browser rows expect.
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
    // If the address went through a shell, these characters would run touch and create a file
    // named pwned.
    QTest::newRow("shell characters") << QStringLiteral("/tmp/x/$(touch pwned);`id`&|.htm");
}

void TestViewerLauncher::viewerGetsTheAddressAsOneArgument()
{
    QFETCH(QString, document);

    FakeViewer viewer;
    QVERIFY(ViewerLauncher::open(viewer.program(), document));
    // The viewer gets exactly one argument: the whole address, blanks included.
    QCOMPARE(viewer.takeArguments(), QStringList{QStringLiteral("file://") + document});
    // The current directory is where touch would have created its file.
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void TestViewerLauncher::missingViewerReportsFailure()
{
    // A viewer path that does not exist makes open return false.
    QVERIFY(!ViewerLauncher::open(QStringLiteral("/nonexistent/viewer"), QStringLiteral("/tmp/x.htm")));
}

void TestViewerLauncher::browserKeepsTheAnchor_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("address");

    QTest::newRow("chapter anchor") << QStringLiteral("/opt/vellamor/mhc/Gen.htm#1")
                                    << QStringLiteral("file:///opt/vellamor/mhc/Gen.htm#1");
    QTest::newRow("no anchor") << QStringLiteral("/opt/vellamor/help/index.htm")
                               << QStringLiteral("file:///opt/vellamor/help/index.htm");
    // A # with more path after it belongs to a folder name and is encoded as %23.
    QTest::newRow("a # in a folder name is no anchor") << QStringLiteral("/home/c#/vellamor/help/index.htm")
                                                       << QStringLiteral("file:///home/c%23/vellamor/help/index.htm");
    // The blank is encoded as %20 while the # before 119 stays an anchor.
    QTest::newRow("blanks kept apart from the anchor")
        << QStringLiteral("/home/a b/mhc/Ps.htm#119") << QStringLiteral("file:///home/a%20b/mhc/Ps.htm#119");
}

// With the stock viewer missing, the desktop's browser gets the page at its anchor.
void TestViewerLauncher::browserKeepsTheAnchor()
{
    QFETCH(QString, document);
    QFETCH(QString, address);

    RecordingBrowser browser;
    // File addresses now go to browser.open instead of the desktop's handler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    QVERIFY(ViewerLauncher::open(QStringLiteral("iexplore.exe"), document));
    // Removed before the comparisons, which return early on failure, so the handler never outlives
    // this row.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(browser.opened.size(), 1);
    // toEncoded shows the percent-encoding the address carries.
    QCOMPARE(QString::fromUtf8(browser.opened.first().toEncoded()), address);
}

VELLAMOR_TEST_MAIN(TestViewerLauncher)
#include "tst_viewerlauncher.moc"
