#include "biblefixture.h"
#include "dataerror.h"
#include "searchhost.h"
#include "searchresultsmodel.h"
#include "testmain.h"
#include "tformsearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace {

class FakeSearchHost : public SearchHost {
public:
    ProgramDirectory programDirectory() const override { return fixture.programDirectory(); }
    VerseRef& pendingRef() override { return pending; }
    void requestOpenBook() override { ++openRequests; }
    void setPrintChapterEnabled(bool enabled) override { printEnabled = enabled; }

    BibleFixture fixture;
    VerseRef pending{QStringLiteral("kjv"), 1, 1, 1};
    int openRequests = 0;
    bool printEnabled = true;
};

} // namespace

class TestTFormSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensReadyToSearch();
    void search_data();
    void search();
    void realTextForms_data();
    void realTextForms();
    void noKeywordRunsNothing();
    void openingAResult();
    void twoWindowsSearchIndependently();
    void textColumnTakesTheRest();
    void missingTableIsReported();

private:
    TFormSearch* openSearch();
    static void searchFor(TFormSearch* search, const QStringList& keywords,
                          const QString& conjunction = QStringLiteral("all"));

    std::unique_ptr<FakeSearchHost> m_host;
    std::unique_ptr<QMdiArea> m_area;
};

void TestTFormSearch::init()
{
    m_host = std::make_unique<FakeSearchHost>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(900, 700);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void TestTFormSearch::cleanup()
{
    m_area.reset();
    m_host.reset();
}

TFormSearch* TestTFormSearch::openSearch()
{
    return TFormSearch::open(*m_host, *m_area);
}

void TestTFormSearch::searchFor(TFormSearch* search, const QStringList& keywords, const QString& conjunction)
{
    QLineEdit* edits[] = {search->Edit1, search->Edit2, search->Edit3, search->Edit4, search->Edit5};
    for (int i = 0; i < 5; ++i)
        edits[i]->setText(keywords.value(i));
    search->ComboBoxconjunction->setCurrentText(conjunction);
    search->BtnSearch->click();
}

void TestTFormSearch::opensReadyToSearch()
{
    m_host->pending.version = QStringLiteral("ABC");
    TFormSearch* search = openSearch();
    QCOMPARE(search->windowTitle(), QStringLiteral("Find Verses"));
    QCOMPARE(search->ComboBoxVersion->currentText(), QStringLiteral("ABC"));
    QCOMPARE(search->ComboBoxconjunction->currentText(), QStringLiteral("all"));
    QCOMPARE(search->statusText(), QStringLiteral("0 Verse(s) Found"));
    QCOMPARE(search->results()->rowCount(), 1);
    QCOMPARE(search->results()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Text"));
    QVERIFY(!m_host->printEnabled);

    m_host->pending.version = QStringLiteral("KJV"); // not installed as such: the first one
    QCOMPARE(openSearch()->ComboBoxVersion->currentText(), QStringLiteral("ABC"));
}

void TestTFormSearch::search_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("conjunction");
    QTest::addColumn<int>("verses");

    QTest::newRow("one word in three case forms") << QStringList{QStringLiteral("GOD")} << QStringLiteral("all") << 1;
    QTest::newRow("every verse but John 3:16 and 3:29")
        << QStringList{QStringLiteral("words of")} << QStringLiteral("all") << 483;
    QTest::newRow("all: both words") << QStringList{QStringLiteral("loved"), QString(), QStringLiteral("world")}
                                     << QStringLiteral("all") << 1;
    QTest::newRow("all: one word missing")
        << QStringList{QStringLiteral("loved"), QStringLiteral("Ruth")} << QStringLiteral("all") << 0;
    QTest::newRow("any: either word") << QStringList{QStringLiteral("loved"), QStringLiteral("ruth 1:")}
                                      << QStringLiteral("any") << 1 + 22;
    QTest::newRow("mixed case form matches nothing")
        << QStringList{QStringLiteral("gOD")} << QStringLiteral("all") << 1;
    QTest::newRow("a quote is only a character")
        << QStringList{QStringLiteral("o'clock")} << QStringLiteral("all") << 0;
    QTest::newRow("underscore stands for one character")
        << QStringList{QStringLiteral("l_ved")} << QStringLiteral("all") << 1;
    QTest::newRow("two blanks are a keyword") << QStringList{QStringLiteral("  ")} << QStringLiteral("all") << 0;
}

void TestTFormSearch::search()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, conjunction);
    QFETCH(int, verses);

    TFormSearch* search = openSearch();
    searchFor(search, keywords, conjunction);
    QCOMPARE(search->statusText(), QStringLiteral("%1 Verse(s) Found").arg(verses));
    QCOMPARE(search->results()->rowCount(), std::max(1, verses));
    if (verses == 1) {
        QCOMPARE(
            (QStringList{search->results()->cell(0, 1), search->results()->cell(1, 1), search->results()->cell(2, 1),
                         search->results()->cell(3, 1)}),
            (QStringList{QStringLiteral("kjv"), QStringLiteral("John"), QStringLiteral("3"), QStringLiteral("16")}));
        QCOMPARE(search->results()->cell(4, 1), BibleFixture::verseText(43, 3, 16));
        QCOMPARE(search->resultBook(1), 43);
    }
}

void TestTFormSearch::realTextForms_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("lastVerse");
    QTest::addColumn<QString>("lastText");

    QTest::newRow("an apostrophe as a keyboard types it")
        << QStringLiteral("kjv") << QStringLiteral("bridegroom's") << 1 << 29 << BibleFixture::verseText(43, 3, 29);
    QTest::newRow("a verse left out is passed over, not an error")
        << QStringLiteral("ABC") << QStringLiteral("%") << 36 << 36 << BibleFixture::verseText(43, 3, 36);
    QTest::newRow("a verse left out holds no word")
        << QStringLiteral("ABC") << QStringLiteral("3:7") << 0 << 0 << QString();
}

void TestTFormSearch::realTextForms()
{
    QFETCH(QString, version);
    QFETCH(QString, keyword);
    QFETCH(int, verses);
    QFETCH(int, lastVerse);
    QFETCH(QString, lastText);

    m_host->pending.version = version;
    TFormSearch* search = openSearch();
    searchFor(search, {keyword});
    QCOMPARE(search->statusText(), QStringLiteral("%1 Verse(s) Found").arg(verses));
    if (verses > 0) {
        QCOMPARE(search->results()->cell(3, verses), QString::number(lastVerse));
        QCOMPARE(search->results()->cell(4, verses), lastText);
    }
}

void TestTFormSearch::noKeywordRunsNothing()
{
    TFormSearch* search = openSearch();
    searchFor(search, {QStringLiteral("God")});
    searchFor(search, {QStringLiteral(" "), QString(), QStringLiteral(" ")});
    QCOMPARE(search->results()->rowCount(), 1);
    QVERIFY(search->results()->cell(0, 1).isEmpty());
}

void TestTFormSearch::openingAResult()
{
    TFormSearch* search = openSearch();
    search->StringGridResultsDblClick(); // nothing selected yet
    searchFor(search, {QStringLiteral("nothing like this")});
    search->StringGridResultsSelectCell(1);
    search->StringGridResultsDblClick(); // an empty row
    QCOMPARE(m_host->openRequests, 0);

    searchFor(search, {QStringLiteral("ruth 1:")});
    search->StringGridResults->setCurrentIndex(search->results()->index(4, 2));
    search->StringGridResultsDblClick();
    QCOMPARE(m_host->openRequests, 1);
    QCOMPARE(m_host->pending, (VerseRef{QStringLiteral("kjv"), 8, 1, 5}));

    searchFor(search, {QStringLiteral("loved")}); // fewer rows than the one selected
    search->StringGridResultsDblClick();
    QCOMPARE(m_host->openRequests, 1);
}

void TestTFormSearch::twoWindowsSearchIndependently()
{
    TFormSearch* first = openSearch();
    m_host->pending.version = QStringLiteral("ABC");
    TFormSearch* second = openSearch();
    searchFor(first, {QStringLiteral("ruth")});
    searchFor(second, {QStringLiteral("loved")});
    QCOMPARE(first->statusText(), QStringLiteral("45 Verse(s) Found"));
    QCOMPARE(second->results()->cell(0, 1), QStringLiteral("ABC"));
    QCOMPARE(first->resultBook(1), 8);
}

void TestTFormSearch::textColumnTakesTheRest()
{
    // The other columns start at 45 + 90 + 25 + 25 = 185 pixels.
    TFormSearch* search = openSearch();
    QCOMPARE(search->StringGridResults->columnWidth(4), search->Panel2->width() - 185 - 25);
    auto* window = qobject_cast<QMdiSubWindow*>(search->parentWidget());
    window->resize(window->width() + 580 - search->Panel2->width(), window->height());
    QTRY_COMPARE(search->Panel2->width(), 580);
    QCOMPARE(search->StringGridResults->columnWidth(4), 370);
}

void TestTFormSearch::missingTableIsReported()
{
    TFormSearch* search = openSearch();
    QFile::remove(m_host->fixture.filePath(QStringLiteral("kjvbible.db")));
    search->Edit1->setText(QStringLiteral("God"));
    QVERIFY_THROWS_EXCEPTION(DataError, search->BtnSearchClick());
    QCOMPARE(search->results()->rowCount(), 1);
    QCOMPARE(search->statusText(), QStringLiteral("0 Verse(s) Found"));
}

VELLAMOR_TEST_MAIN(TestTFormSearch)
#include "tst_tformsearch.moc"
