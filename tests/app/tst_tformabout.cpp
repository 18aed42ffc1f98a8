/*
 * Checks the About dialog, built with a help address and a feedback address: its fixed contents,
 * closing it with Esc, Enter or the Close button, the colour a link label takes under the pointer,
 * and that clicking a link hands its address to the desktop. init registers m_desktop for the file
 * and mailto schemes, so the addresses land in its opened list. cleanup removes that registration
 * before the dialog is destroyed. The last test reaches the dialog through the main window's About
 * command.
 */
#include "biblefixture.h"
#include "testmain.h"
#include "tformabout.h"
#include "tformmain.h"
#include "widgetdriver.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

// Takes the addresses the desktop is asked to open, in place of a browser.
class RecordingUrlHandler : public QObject {
    Q_OBJECT

public:
    // Addresses in the order they arrived; init empties the list before each test.
    QList<QUrl> opened;

public Q_SLOTS:
    // Must stay a slot named "open", because setUrlHandler names the method by that string.
    void open(const QUrl& url) { opened << url; }
};

class TestTFormAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void contentsAsSpecified();
    void escEnterAndCloseAllClose_data();
    void escEnterAndCloseAllClose();
    void linkLightsUpUnderThePointer_data();
    void linkLightsUpUnderThePointer();
    void clickOpensTheTargetOnTheDesktop_data();
    void clickOpensTheTargetOnTheDesktop();
    void commandShowsTheSameWindowEachTime();

private:
    // Built anew for each test in init, so one test's shown or closed state never carries into the
    // next.
    std::unique_ptr<TFormAbout> m_about;
    // Lives as long as the test object, so it outlives every registration made in init.
    RecordingUrlHandler m_desktop;
};

void TestTFormAbout::init()
{
    m_about = std::make_unique<TFormAbout>(QUrl(QStringLiteral("file:///opt/vellamor/help/index.htm")),
                                           QStringLiteral("feedback@vellamor.example"));
    m_desktop.opened.clear();
    // From here on, opening a file or mailto address goes to m_desktop until cleanup removes the
    // handler.
    for (const QString& scheme : {QStringLiteral("file"), QStringLiteral("mailto")})
        QDesktopServices::setUrlHandler(scheme, &m_desktop, "open");
}

void TestTFormAbout::cleanup()
{
    // The handlers are removed before the dialog is destroyed, so no address can reach a handler
    // that is being torn down.
    for (const QString& scheme : {QStringLiteral("file"), QStringLiteral("mailto")})
        QDesktopServices::unsetUrlHandler(scheme);
    m_about.reset();
    verifyNoWindowLeft();
}

void TestTFormAbout::contentsAsSpecified()
{
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Vellamor"));
    QCOMPARE(m_about->size(), QSize(409, 254));
    // The dialog must show none of the title-bar buttons: no system menu, close, minimise or
    // maximise.
    QVERIFY(!(m_about->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_about->font().pointSize(), 8);
    QCOMPARE(child<QLabel>(m_about.get(), "Label7")->text(), QStringLiteral("Vellamor"));
    QCOMPARE(child<QLabel>(m_about.get(), "Label7")->font().pointSize(), 12);
    QCOMPARE(child<QLabel>(m_about.get(), "Label10")->text(), QStringLiteral("Version 2.01"));
    QCOMPARE(child<QLabel>(m_about.get(), "Label3")->text(),
             QStringLiteral("All scripture is given by inspiration of God, and is profitable for doctrine, for "
                            "reproof, for correction, for instruction in righteousness.  (2 Timothy 3:16)"));
    // Only the end of this label's text is fixed by the test.
    QVERIFY(child<QLabel>(m_about.get(), "Label4")->text().endsWith(QStringLiteral("comments or questions.")));
    QCOMPARE(child<QLabel>(m_about.get(), "Label5")->text(), QStringLiteral("May God bless you!"));
    QCOMPARE(child<QLabel>(m_about.get(), "Panel2")->size(), QSize(133, 85));
    QCOMPARE(child<QLabel>(m_about.get(), "RxLabel1")->toolTip(),
             QStringLiteral("file:///opt/vellamor/help/index.htm"));
    // The tooltip shows the feedback address with "mailto:" put in front.
    QCOMPARE(child<QLabel>(m_about.get(), "RxLabel2")->toolTip(), QStringLiteral("mailto:feedback@vellamor.example"));
    for (const char* link : {"RxLabel1", "RxLabel2"}) {
        QVERIFY(child<QLabel>(m_about.get(), link)->font().bold());
        QCOMPARE(child<QLabel>(m_about.get(), link)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    auto* close = child<QPushButton>(m_about.get(), "Button1");
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->size(), QSize(81, 27));
    // As the default button, Close is what Enter presses.
    QVERIFY(close->isDefault());
}

void TestTFormAbout::escEnterAndCloseAllClose_data()
{
    QTest::addColumn<int>("key"); // 0: the Close button

    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Close") << 0;
}

void TestTFormAbout::escEnterAndCloseAllClose()
{
    QFETCH(int, key);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    // A non-zero key is typed into the dialog, while zero clicks the Close button.
    if (key)
        QTest::keyClick(m_about.get(), Qt::Key(key));
    else
        child<QPushButton>(m_about.get(), "Button1")->click();
    QVERIFY(!m_about->isVisible());
    // All three ways close the dialog as rejected.
    QCOMPARE(m_about->result(), int(QDialog::Rejected));
}

void TestTFormAbout::linkLightsUpUnderThePointer_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("web link") << QStringLiteral("RxLabel1");
    QTest::newRow("e-mail link") << QStringLiteral("RxLabel2");
}

void TestTFormAbout::linkLightsUpUnderThePointer()
{
    QFETCH(QString, link);
    auto* label = child<QLabel>(m_about.get(), qPrintable(link));
    // An enter event at (2, 2) inside the label, with the matching global position, sent straight
    // to the label, so no real pointer movement is needed.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(label, &enter);
    // Under the pointer the link takes the lighter colour, then gets its first colour back on
    // Leave.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

void TestTFormAbout::clickOpensTheTargetOnTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("target");
    QTest::newRow("web link") << QStringLiteral("RxLabel1")
                              << QUrl(QStringLiteral("file:///opt/vellamor/help/index.htm"));
    QTest::newRow("e-mail link") << QStringLiteral("RxLabel2")
                                 << QUrl(QStringLiteral("mailto:feedback@vellamor.example"));
}

void TestTFormAbout::clickOpensTheTargetOnTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QUrl, target);
    m_about->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    // QTest::mouseClick clicks the middle of the label.
    QTest::mouseClick(child<QLabel>(m_about.get(), qPrintable(link)), Qt::LeftButton);
    // Exactly one address reaches the desktop per click.
    QCOMPARE(m_desktop.opened, QList<QUrl>{target});
    QVERIFY(m_about->isVisible()); // the dialog stays open
}

void TestTFormAbout::commandShowsTheSameWindowEachTime()
{
    BibleFixture dir;
    TFormMain main(dir.programDirectory(), scriptedPrompt());
    // Stopping the start-up timer keeps readers and the first-run notice out of the prompt record,
    // which is then cleared.
    child<QTimer>(&main, "TimerStartup")->stop();
    scriptedPrompt().clear();
    // The About command is triggered twice.
    for (int shown = 0; shown < 2; ++shown)
        child<QAction>(&main, "About1")->trigger();
    QCOMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Dialog),
             (QStringList{QStringLiteral("About Vellamor"), QStringLiteral("About Vellamor")}));
    // Both showings used one dialog object, kept as a child of the main window.
    QCOMPARE(main.findChildren<TFormAbout*>().size(), 1);
    // The help address comes from the program directory: help/index.htm there, as a file URL.
    QCOMPARE(child<QLabel>(&main, "RxLabel1")->toolTip(),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("help/index.htm"))).toString());
}

VELLAMOR_TEST_MAIN(TestTFormAbout)
#include "tst_tformabout.moc"
