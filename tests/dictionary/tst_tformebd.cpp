/*
 * Drives the TFormebd dictionary window inside a real QMdiArea. Each case gets a fresh bench
 * (fixture files, a shared WindowContext and a recording viewer) and a fresh area from init().
 * cleanup() tears both down and checks that no window outlives them. Cases type into the edit
 * named Edit1, read the headwords from the string-list model behind RxDBLookupList1, and
 * double-click entries, which must hand the article path to the fake viewer.
 */
#include "biblefixture.h"
#include "childwindow.h"
#include "dataerror.h"
#include "fakeviewer.h"
#include "testmain.h"
#include "tformebd.h"
#include "widgetdriver.h"
#include "windowcontext.h"

#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringListModel>

#include <memory>

namespace {

// A fixture program directory, the context its windows share, and a recording viewer.
struct DictionaryBench {
    // Points the context at the fake viewer, so opened articles are recorded, not launched.
    DictionaryBench() { context.settings().viewer = viewer.program(); }

    BibleFixture fixture;
    FakeViewer viewer;
    // Declared after fixture so that the fixture exists when its program directory is passed in
    // here.
    WindowContext context{fixture.programDirectory(), scriptedPrompt()};
};

} // namespace

class TestTFormebd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void narrowing_data();
    void narrowing();
    void typingNarrowsAndDeletingWidens();
    void doubleClickOpensTheArticle_data();
    void doubleClickOpensTheArticle();
    void doubleClickOnAnEmptyListDoesNothing();
    void captionAndSize();
    void missingTableFailsCreation();

private:
    static QStringList headwords(const TFormebd* dictionary)
    {
        return qobject_cast<QStringListModel*>(child<QListView>(dictionary, "RxDBLookupList1")->model())->stringList();
    }
    // The constructor may throw DataError, as missingTableFailsCreation relies on; on success the
    // window is placed centred in the area.
    TFormebd* openDictionary()
    {
        auto* dictionary = new TFormebd(m_host->context);
        addChildWindow(*m_area, dictionary, ChildPlacement::Centred);
        return dictionary;
    }
    static void doubleClickEntry(TFormebd* dictionary, int row);

    // cleanup() resets m_area before m_host, so the area and the windows in it go before the
    // context and fixture they were built from.
    std::unique_ptr<DictionaryBench> m_host;
    std::unique_ptr<QMdiArea> m_area;
};

void TestTFormebd::init()
{
    m_host = std::make_unique<DictionaryBench>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(800, 600);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void TestTFormebd::cleanup()
{
    m_area.reset();
    m_host.reset();
    verifyNoWindowLeft();
}

void TestTFormebd::narrowing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");

    // ABEL sorts before Abba, so headwords are ordered by character code, with capitals before
    // lower-case letters.
    QTest::newRow("empty: every entry in headword order")
        << QString()
        << QStringList{QStringLiteral("AARON"),     QStringLiteral("ABEL"),  QStringLiteral("Abba"),
                       QStringLiteral("BABEL"),     QStringLiteral("GRACE"), QStringLiteral("JOHN'S DISCIPLES"),
                       QStringLiteral("NICODEMUS"), QStringLiteral("ZION")};
    // "ab" matches inside BABEL as well as at the start of ABEL and Abba.
    QTest::newRow("anywhere in the headword, in capitals")
        << QStringLiteral("ab") << QStringList{QStringLiteral("ABEL"), QStringLiteral("Abba"), QStringLiteral("BABEL")};
    QTest::newRow("no match") << QStringLiteral("xyz") << QStringList{};
    QTest::newRow("a quote is only a character")
        << QStringLiteral("n's") << QStringList{QStringLiteral("JOHN'S DISCIPLES")};
    // "b_l" matches BEL in ABEL and in BABEL.
    QTest::newRow("underscore stands for one character")
        << QStringLiteral("b_l") << QStringList{QStringLiteral("ABEL"), QStringLiteral("BABEL")};
    // A lower-case é matches nothing, since only basic Latin letters are matched across case.
    QTest::newRow("only basic Latin letters change case") << QStringLiteral("\u00e9") << QStringList{};
}

void TestTFormebd::narrowing()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, words);

    TFormebd* dictionary = openDictionary();
    child<QLineEdit>(dictionary, "Edit1")->setText(typed);
    QCOMPARE(headwords(dictionary), words);
    // The first entry becomes current whenever there is a match, and nothing is current on an
    // empty list.
    QCOMPARE(child<QListView>(dictionary, "RxDBLookupList1")->currentIndex().row(), words.isEmpty() ? -1 : 0);
}

void TestTFormebd::typingNarrowsAndDeletingWidens()
{
    TFormebd* dictionary = openDictionary();
    QTest::keyClicks(child<QLineEdit>(dictionary, "Edit1"), QStringLiteral("a"));
    const QStringList withA = headwords(dictionary);
    // AARON, ABEL, Abba, BABEL and GRACE hold an a; adding b leaves ABEL, Abba and BABEL.
    QCOMPARE(withA.size(), 5);
    QTest::keyClicks(child<QLineEdit>(dictionary, "Edit1"), QStringLiteral("b"));
    QCOMPARE(headwords(dictionary).size(), 3);
    QTest::keyClick(child<QLineEdit>(dictionary, "Edit1"), Qt::Key_Backspace);
    QCOMPARE(headwords(dictionary), withA);
}

// For a row with no entry, such as -1 or any row of an empty list, the rect is invalid and the
// click lands 5 pixels above the viewport's bottom-left corner, in the empty space below the
// entries.
void TestTFormebd::doubleClickEntry(TFormebd* dictionary, int row)
{
    auto* list = child<QListView>(dictionary, "RxDBLookupList1");
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    doubleClick(list->viewport(), entry.isValid() ? entry.center() : QPoint(5, list->viewport()->height() - 5));
}

void TestTFormebd::doubleClickOpensTheArticle_data()
{
    QTest::addColumn<int>("row"); // -1: the empty room below the last entry
    QTest::addColumn<QString>("article");

    QTest::newRow("an entry") << 1 << QStringLiteral("ebd/abba.htm");
    // After typing "ab" the list is ABEL, Abba, BABEL. Row 1 opens abba.htm; a click below the
    // entries opens the current entry, row 0, ABEL.
    QTest::newRow("below the entries: the current one") << -1 << QStringLiteral("ebd/abel.htm");
}

void TestTFormebd::doubleClickOpensTheArticle()
{
    QFETCH(int, row);
    QFETCH(QString, article);

    TFormebd* dictionary = openDictionary();
    child<QLineEdit>(dictionary, "Edit1")->setText(QStringLiteral("ab"));
    doubleClickEntry(dictionary, row);
    QCOMPARE(m_host->viewer.takeArguments(),
             QStringList{QStringLiteral("file://") + m_host->fixture.filePath(article)});
}

void TestTFormebd::doubleClickOnAnEmptyListDoesNothing()
{
    TFormebd* dictionary = openDictionary();
    child<QLineEdit>(dictionary, "Edit1")->setText(QStringLiteral("xyz"));
    doubleClickEntry(dictionary, 0);
    child<QLineEdit>(dictionary, "Edit1")->clear();
    // Clearing the edit after the empty double-click brings back all 8 entries, so the window
    // still works.
    QCOMPARE(headwords(dictionary).size(), 8);
}

void TestTFormebd::captionAndSize()
{
    TFormebd* dictionary = openDictionary();
    QCOMPARE(dictionary->windowTitle(), QStringLiteral("Easton's Bible Dictionary"));
    QCOMPARE(qobject_cast<QMdiSubWindow*>(dictionary->parentWidget())->size(), QSize(309, 329));
}

void TestTFormebd::missingTableFailsCreation()
{
    QFile::remove(m_host->fixture.filePath(QStringLiteral("ebd.db")));
    // With ebd.db gone, creating the window itself must throw.
    QVERIFY_THROWS_EXCEPTION(DataError, openDictionary());
}

VELLAMOR_TEST_MAIN(TestTFormebd)
#include "tst_tformebd.moc"
