/*
 * Tests the TFormSearch window inside a shown QMdiArea, with a fresh fixture directory and
 * WindowContext for each test. openSearch records each openRequested signal in m_requests and
 * m_requestKeywords. searchFor fills the five edits, sets the conjunction and clicks BtnSearch,
 * and results gives the grid's SearchResultsModel. The tests check status text, model cells,
 * column widths and row heights, painted ink, and which double-clicks or keys open a verse. cell
 * takes the column first and counts found rows from 1, while index takes a 0-based row first.
 */
#include "biblefixture.h"
#include "childwindow.h"
#include "dataerror.h"
#include "searchresultsmodel.h"
#include "testmain.h"
#include "textrange.h"
#include "tformsearch.h"
#include "widgetdriver.h"
#include "windowcontext.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>

namespace {

// A fixture program directory and the context its windows share.
struct SearchBench {
    BibleFixture fixture;
    // The fixture is declared first, so it exists before its programDirectory is passed to the
    // context; members are built in declaration order.
    WindowContext context{fixture.programDirectory(), scriptedPrompt()};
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
    void headerAndFocusSelectNoRow();
    void newSearchShowsItsFirstRow();
    void enterSearchesFromEveryControl_data();
    void enterSearchesFromEveryControl();
    void twoWindowsSearchIndependently();
    void textColumnTakesTheRest();
    void chapterAndVerseShowThreeDigits_data();
    void chapterAndVerseShowThreeDigits();
    void missingTableIsReported();
    void matchedWordsInBold();

private:
    // A search window offering the version, its requests to open a verse recorded.
    TFormSearch* openSearch(const QString& version = QStringLiteral("kjv"));
    static SearchResultsModel* results(const TFormSearch* search)
    {
        // qobject_cast gives null if the grid's model is not a SearchResultsModel.
        return qobject_cast<SearchResultsModel*>(child<QTableView>(search, "StringGridResults")->model());
    }
    static void doubleClickGrid(TFormSearch* search, const QPoint& at);
    // The text of each range the cell gives for its matched words.
    static QStringList shownRanges(const QModelIndex& cell);
    static int ink(QAbstractItemDelegate* delegate, QTableView* grid, const QModelIndex& cell);
    static QPoint cellCentre(TFormSearch* search, int row, int column);
    static QPoint belowTheRows(TFormSearch* search);
    static void searchFor(TFormSearch* search, const QStringList& keywords,
                          const QString& conjunction = QStringLiteral("all"));

    std::unique_ptr<SearchBench> m_bench;
    // Each openRequested signal appends its passage here; init clears the list, so it starts empty
    // in each test.
    QList<VerseRef> m_requests;
    // Holds only the keywords of the latest request.
    QStringList m_requestKeywords;
    std::unique_ptr<QMdiArea> m_area;
};

void TestTFormSearch::init()
{
    // The prompt is shared, so it is cleared first; then missingTableIsReported counts only its
    // own error.
    scriptedPrompt().clear();
    m_requests.clear();
    m_bench = std::make_unique<SearchBench>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(900, 700);
    m_area->show();
    // Clicks, viewport heights and column widths depend on the area being shown, so the test waits
    // until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void TestTFormSearch::cleanup()
{
    // The area and the search windows inside it go before the bench, so no window outlives the
    // context it was built with; after that the leak check runs.
    m_area.reset();
    m_bench.reset();
    verifyNoWindowLeft();
}

TFormSearch* TestTFormSearch::openSearch(const QString& version)
{
    auto* search = new TFormSearch(m_bench->context, version);
    addChildWindow(*m_area, search, ChildPlacement::Centred);
    connect(search, &TFormSearch::openRequested, this, [this](const VerseRef& passage, const QStringList& keywords) {
        m_requests << passage;
        m_requestKeywords = keywords;
    });
    return search;
}

void TestTFormSearch::doubleClickGrid(TFormSearch* search, const QPoint& at)
{
    doubleClick(child<QTableView>(search, "StringGridResults")->viewport(), at);
}

QPoint TestTFormSearch::cellCentre(TFormSearch* search, int row, int column)
{
    const auto* grid = child<QTableView>(search, "StringGridResults");
    return grid->visualRect(results(search)->index(row, column)).center();
}

QPoint TestTFormSearch::belowTheRows(TFormSearch* search)
{
    const QWidget* viewport = child<QTableView>(search, "StringGridResults")->viewport();
    // A point 5 pixels above the bottom-left of the viewport, which lies below every row while the
    // grid holds few rows.
    return QPoint(5, viewport->height() - 5);
}

void TestTFormSearch::searchFor(TFormSearch* search, const QStringList& keywords, const QString& conjunction)
{
    QLineEdit* edits[] = {child<QLineEdit>(search, "Edit1"), child<QLineEdit>(search, "Edit2"),
                          child<QLineEdit>(search, "Edit3"), child<QLineEdit>(search, "Edit4"),
                          child<QLineEdit>(search, "Edit5")};
    // keywords.value(i) gives an empty string past the end of the list, so edits a short list does
    // not reach are cleared of earlier text.
    for (int i = 0; i < 5; ++i)
        edits[i]->setText(keywords.value(i));
    child<QComboBox>(search, "ComboBoxconjunction")->setCurrentText(conjunction);
    child<QPushButton>(search, "BtnSearch")->click();
}

void TestTFormSearch::opensReadyToSearch()
{
    TFormSearch* search = openSearch(QStringLiteral("ABC"));
    QCOMPARE(search->windowTitle(), QStringLiteral("Find Verses"));
    QCOMPARE(child<QComboBox>(search, "ComboBoxVersion")->currentText(), QStringLiteral("ABC"));
    QCOMPARE(child<QComboBox>(search, "ComboBoxconjunction")->currentText(), QStringLiteral("all"));
    QCOMPARE(statusText(search, 0), QStringLiteral("0 Verse(s) Found"));
    // Before any search, the grid holds one blank row.
    QCOMPARE(results(search)->rowCount(), 1);
    QCOMPARE(results(search)->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Text"));
    const auto* grid = child<QTableView>(search, "StringGridResults");
    // Column 0 must be at least its header's size hint, so "Version" shows whole.
    QVERIFY(grid->columnWidth(0) >= grid->horizontalHeader()->sectionSizeHint(0)); // the whole "Version"
    // "KJV" is not installed as such: the first one.
    QCOMPARE(child<QComboBox>(openSearch(QStringLiteral("KJV")), "ComboBoxVersion")->currentText(),
             QStringLiteral("ABC"));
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
    // The one verse with "loved" plus 22 verses matched by "ruth 1:".
    QTest::newRow("any: either word") << QStringList{QStringLiteral("loved"), QStringLiteral("ruth 1:")}
                                      << QStringLiteral("any") << 1 + 22;
    // "gOD" itself is in no verse, but its capitalised form "God" still finds John 3:16.
    QTest::newRow("mixed case form matches nothing")
        << QStringList{QStringLiteral("gOD")} << QStringLiteral("all") << 1;
    QTest::newRow("a quote is only a character")
        << QStringList{QStringLiteral("o'clock")} << QStringLiteral("all") << 0;
    QTest::newRow("underscore stands for one character")
        << QStringList{QStringLiteral("l_ved")} << QStringLiteral("all") << 1;
    QTest::newRow("two blanks are a keyword") << QStringList{QStringLiteral("  ")} << QStringLiteral("all") << 0;
    QTest::newRow("a phrase as typed") << QStringList{QStringLiteral("For God so loved")} << QStringLiteral("all") << 1;
    // Cut anywhere before its end, it would find every verse.
    QTest::newRow("a keyword of 40,000 characters, its end included")
        << QStringList{QString(39995, QLatin1Char('%')) + QStringLiteral("loved")} << QStringLiteral("all") << 1;
}

void TestTFormSearch::search()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, conjunction);
    QFETCH(int, verses);

    TFormSearch* search = openSearch();
    searchFor(search, keywords, conjunction);
    QCOMPARE(statusText(search, 0), QStringLiteral("%1 Verse(s) Found").arg(verses));
    // A search that finds nothing still leaves one blank row.
    QCOMPARE(results(search)->rowCount(), std::max(1, verses));
    if (verses == 1) {
        // cell(0, 1) to cell(4, 1) are the version, book, chapter, verse and text of the first row
        // found.
        QCOMPARE(
            (QStringList{results(search)->cell(0, 1), results(search)->cell(1, 1), results(search)->cell(2, 1),
                         results(search)->cell(3, 1)}),
            (QStringList{QStringLiteral("kjv"), QStringLiteral("John"), QStringLiteral("3"), QStringLiteral("16")}));
        QCOMPARE(results(search)->cell(4, 1), BibleFixture::verseText(43, 3, 16));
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
    // A % search in ABC finds 36 verses and ends at verse 36. Verses that ABC leaves out are
    // skipped and do not stop the search.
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

    TFormSearch* search = openSearch(version);
    searchFor(search, {keyword});
    QCOMPARE(statusText(search, 0), QStringLiteral("%1 Verse(s) Found").arg(verses));
    if (verses > 0) {
        // cell(column, verses) is the last row found, because cell counts rows from 1.
        QCOMPARE(results(search)->cell(3, verses), QString::number(lastVerse));
        QCOMPARE(results(search)->cell(4, verses), lastText);
    }
}

void TestTFormSearch::noKeywordRunsNothing()
{
    TFormSearch* search = openSearch();
    searchFor(search, {QStringLiteral("God")});
    // Only blanks and empties: no search runs, and the earlier "God" rows are replaced by one
    // empty row.
    searchFor(search, {QStringLiteral(" "), QString(), QStringLiteral(" ")});
    QCOMPARE(results(search)->rowCount(), 1);
    QVERIFY(results(search)->cell(0, 1).isEmpty());
}

// The text cells tell where the keywords stand, and the grid draws them heavier.
void TestTFormSearch::matchedWordsInBold()
{
    TFormSearch* search = openSearch();
    searchFor(search, {QStringLiteral("LOVED"), QStringLiteral("world")});
    const QModelIndex text = results(search)->index(0, 4);
    QCOMPARE(shownRanges(text), (QStringList{QStringLiteral("loved"), QStringLiteral("world")}));
    // The verse number column has no matched words.
    QVERIFY(shownRanges(results(search)->index(0, 3)).isEmpty());

    // Every character a match: the whole text in bold, against the same text drawn plain.
    searchFor(search, {QStringLiteral("_")});
    auto* grid = child<QTableView>(search, "StringGridResults");
    QStyledItemDelegate plain;
    // Bold is told apart by ink: the column's delegate must paint over 15% more dark pixels than a
    // plain QStyledItemDelegate painting the same cell.
    QVERIFY(ink(grid->itemDelegateForColumn(4), grid, results(search)->index(0, 4)) >
            ink(&plain, grid, results(search)->index(0, 4)) * 1.15);
}

QStringList TestTFormSearch::shownRanges(const QModelIndex& cell)
{
    QStringList words;
    const QString text = cell.data().toString();
    // MatchedWordsRole gives a QList<TextRange> of positions in the cell's display text.
    for (const TextRange& range : cell.data(SearchResultsModel::MatchedWordsRole).value<QList<TextRange>>())
        words << text.mid(range.start, range.length);
    return words;
}

// The dark pixels of the cell drawn wide enough for its whole text.
int TestTFormSearch::ink(QAbstractItemDelegate* delegate, QTableView* grid, const QModelIndex& cell)
{
    // The image is 1600 pixels wide, so the whole verse fits, and one row high.
    QImage image(1600, grid->rowHeight(0), QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = image.rect();
    option.font = grid->font();
    // The selection state is cleared, so a highlight background is not counted as ink.
    option.state &= ~QStyle::State_Selected;
    QPainter painter(&image);
    delegate->paint(&painter, option, cell);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

void TestTFormSearch::openingAResult()
{
    TFormSearch* search = openSearch();
    doubleClickGrid(search, belowTheRows(search)); // nothing selected yet
    searchFor(search, {QStringLiteral("nothing like this")});
    // Model row 0 of a search that found nothing is the blank row, and double-clicking it must
    // request nothing.
    doubleClickGrid(search, cellCentre(search, 0, 0)); // an empty row
    QVERIFY(m_requests.isEmpty());

    searchFor(search, {QStringLiteral("ruth 1:"), QStringLiteral("Words")});
    // The request must carry the keywords of the search that found the rows, not what was typed
    // since.
    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("typed since")); // not what found the rows
    // Model row 4 is the fifth verse found, which the request names as verse 5 of book 8, chapter
    // 1.
    doubleClickGrid(search, cellCentre(search, 4, 2));
    QCOMPARE(m_requests, (QList<VerseRef>{{QStringLiteral("kjv"), 8, 1, 5}}));
    // Only the first two keywords are compared, since those are the ones the search was given.
    QCOMPARE(m_requestKeywords.mid(0, 2), (QStringList{QStringLiteral("ruth 1:"), QStringLiteral("Words")}));

    // The new search has fewer rows than the row selected before, so a double-click below them
    // must not open the old row.
    searchFor(search, {QStringLiteral("loved")}); // fewer rows than the one selected
    doubleClickGrid(search, belowTheRows(search));
    QCOMPARE(m_requests.size(), 1);
}

void TestTFormSearch::headerAndFocusSelectNoRow()
{
    TFormSearch* search = openSearch();
    searchFor(search, {QStringLiteral("loved")});
    auto* grid = child<QTableView>(search, "StringGridResults");
    QWidget* header = grid->horizontalHeader()->viewport();
    doubleClick(header, QPoint(10, 5)); // nothing selected yet
    // Focus from the tab key may make a cell current without a click, and that alone must not
    // count as a choice.
    grid->setFocus(Qt::TabFocusReason); // the view makes a cell current by itself
    doubleClickGrid(search, belowTheRows(search));
    QVERIFY(m_requests.isEmpty());

    searchFor(search, {QStringLiteral("ruth 1:")});
    // Model row 20 is verse 21. Once a row is current, a double-click on the header opens it.
    grid->setCurrentIndex(results(search)->index(20, 1)); // as a click or a key would
    doubleClick(header, QPoint(10, 5));
    QCOMPARE(m_requests, (QList<VerseRef>{{QStringLiteral("kjv"), 8, 1, 21}}));
}

void TestTFormSearch::newSearchShowsItsFirstRow()
{
    TFormSearch* search = openSearch();
    searchFor(search, {QStringLiteral("words of")});
    auto* grid = child<QTableView>(search, "StringGridResults");
    grid->scrollToBottom();
    searchFor(search, {QStringLiteral("ruth")});
    // After a new search the view shows its first row again, even though the previous results were
    // scrolled to the bottom.
    QCOMPARE(grid->rowAt(0), 0);
}

void TestTFormSearch::enterSearchesFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"ComboBoxVersion", "Edit1", "Edit3", "Edit5", "ComboBoxconjunction", "BtnSearch", "StringGridResults"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestTFormSearch::enterSearchesFromEveryControl()
{
    QFETCH(QString, control);
    TFormSearch* search = openSearch();
    child<QLineEdit>(search, "Edit2")->setText(QStringLiteral("loved"));
    QSignalSpy searches(results(search), &QAbstractItemModel::modelReset); // twice a search: emptied, then filled
    auto* focus = search->findChild<QWidget*>(control);
    focus->setFocus();
    // Return starts the search from every listed control, the combos and the grid included,
    // because the modelReset spy sees the two resets of one search.
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(statusText(search, 0), QStringLiteral("1 Verse(s) Found"));
    QCOMPARE(searches.size(), 2);
}

void TestTFormSearch::twoWindowsSearchIndependently()
{
    TFormSearch* first = openSearch();
    TFormSearch* second = openSearch(QStringLiteral("ABC"));
    searchFor(first, {QStringLiteral("ruth")});
    searchFor(second, {QStringLiteral("loved")});
    // The kjv window finds 45 verses while the ABC window searches on its own, and each keeps its
    // own version in its rows.
    QCOMPARE(statusText(first, 0), QStringLiteral("45 Verse(s) Found"));
    QCOMPARE(results(second)->cell(0, 1), QStringLiteral("ABC"));
    doubleClickGrid(first, cellCentre(first, 0, 1));
    // Only the first window's result opens: model row 0 of its "ruth" search, verse 1.
    QCOMPARE(m_requests, (QList<VerseRef>{{QStringLiteral("kjv"), 8, 1, 1}}));
}

void TestTFormSearch::textColumnTakesTheRest()
{
    // The other columns are 45 (or what "Version" needs) + 90 + 25 + 25 pixels wide
    // (or what three digits need).
    TFormSearch* search = openSearch();
    auto* grid = child<QTableView>(search, "StringGridResults");
    // Column 1 is counted as a fixed 90 pixels, while the other three are read from the grid.
    const int others = grid->columnWidth(0) + 90 + grid->columnWidth(2) + grid->columnWidth(3);
    // The text column gets the panel width less the other columns and 25 more pixels.
    QCOMPARE(grid->columnWidth(4), child<QWidget>(search, "Panel2")->width() - others - 25);
    auto* window = qobject_cast<QMdiSubWindow*>(search->parentWidget());
    // The subwindow is resized by the gap between the panel's width and 580, so the panel itself
    // ends up 580 wide.
    window->resize(window->width() + 580 - child<QWidget>(search, "Panel2")->width(), window->height());
    // The layout settles after events are processed, so the width is polled until it matches.
    QTRY_COMPARE(child<QWidget>(search, "Panel2")->width(), 580);
    QCOMPARE(grid->columnWidth(4), 580 - others - 25); // 370 where "Version" and the numbers fit
}

void TestTFormSearch::chapterAndVerseShowThreeDigits_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("standardSizesFit");

    // At 6 points the standard 25-pixel columns and 16-pixel rows are expected to hold "176"; at
    // larger sizes the columns and rows grow, so only the fit is checked.
    QTest::newRow("small font: 25 pixels, rows 16") << 6 << true;
    QTest::newRow("the test's font") << QApplication::font().pointSize() << false;
    QTest::newRow("large font: wider and taller") << 20 << false;
}

// Psalm 119:176 shows "119" and "176" whole, not cut off with "...", in any font.
void TestTFormSearch::chapterAndVerseShowThreeDigits()
{
    QFETCH(int, pointSize);
    QFETCH(bool, standardSizesFit);

    QFont font = m_area->font(); // a window takes the font of the area it is in
    font.setPointSize(pointSize);
    m_area->setFont(font);
    auto* grid = child<QTableView>(openSearch(), "StringGridResults");
    for (const int column : {2, 3}) {
        QStyleOptionViewItem cell;
        cell.initFrom(grid);
        cell.font = grid->font();
        cell.features = QStyleOptionViewItem::HasDisplay;
        cell.text = QStringLiteral("176");
        cell.rect = QRect(0, 0, grid->columnWidth(column), grid->rowHeight(0));
        // Qt draws the text inside a margin on either side of its rectangle.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QRect text = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, grid);
        // The width of "176" must fit inside the style's text rectangle less a margin on each
        // side. On failure, the message shows the column width.
        QVERIFY2(grid->fontMetrics().horizontalAdvance(cell.text) <= text.width() - 2 * margin,
                 qPrintable(QString::number(grid->columnWidth(column))));
        if (standardSizesFit)
            QCOMPARE(grid->columnWidth(column), 25);
    }
    // A row must be at least one line of the grid's font high.
    QVERIFY(grid->rowHeight(0) >= grid->fontMetrics().height());
    if (standardSizesFit)
        QCOMPARE(grid->rowHeight(0), 16);
}

void TestTFormSearch::missingTableIsReported()
{
    TFormSearch* search = openSearch();
    // The version's file is removed after the window opens, so the failure comes up during the
    // search itself.
    QFile::remove(m_bench->fixture.filePath(QStringLiteral("kjvbible.db")));
    searchFor(search, {QStringLiteral("God")});
    // The error may reach the prompt only after later events, so the count is polled until it is
    // one.
    QTRY_COMPARE(scriptedPrompt().messages(ScriptedPrompt::Kind::Error).size(), 1);
    // After the error, the grid is back to one blank row and the status reports zero verses.
    QCOMPARE(results(search)->rowCount(), 1);
    QCOMPARE(statusText(search, 0), QStringLiteral("0 Verse(s) Found"));
}

VELLAMOR_TEST_MAIN(TestTFormSearch)
#include "tst_tformsearch.moc"
