/*
 * Builds the search window. A top panel holds the version box, five keyword boxes, the all/any
 * choice and the search button; a second panel holds the results grid with its model and
 * bold-words delegate; a status bar shows the count. Choosing a version starts reading its verses
 * in the background through VerseText::load. A search waits for them with VerseText::of, runs
 * find, and gives the verse indices to the model. Cell moves store SelectedRow through
 * ResultGrid::cellSelected, and a double-click on the grid or its header emits openRequested for
 * that row. Enter anywhere starts a search.
 */
#include "tformsearch.h"

#include "busycursor.h"
#include "dataerror.h"
#include "dropdownlist.h"
#include "keywordsearch.h"
#include "matchedwordsdelegate.h"
#include "resultgrid.h"
#include "searchresultsmodel.h"
#include "versetext.h"
#include "versions.h"
#include "windowcontext.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

namespace {

// Pixel widths for columns 0 to 3. The text column has no fixed width; Panel2Resize gives it what
// is left.
constexpr int FixedColumnWidths[] = {45, 90, 25, 25};

QString found(int verses)
{
    return TFormSearch::tr("%1 Verse(s) Found").arg(verses);
}

} // namespace

TFormSearch::TFormSearch(WindowContext& context, const QString& version)
    : m_context(context)
{
    setObjectName(QStringLiteral("TFormSearch"));
    setWindowTitle(tr("Find Verses"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createPanel1());
    // The grid has to exist before showStatus runs below, because showStatus writes to the grid's
    // accessible description.
    createGrid();
    layout->addWidget(Panel2, 1);
    auto* StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    m_status = new QLabel(StatusBar1);
    m_status->setObjectName(QStringLiteral("StatusPanel0"));
    m_status->setMinimumWidth(100); // wider where a large count needs it
    StatusBar1->addWidget(m_status);
    showStatus(found(0));
    layout->addWidget(StatusBar1);

    // Each consecutive pair is chained, so Tab runs from the version box through the five keyword
    // boxes and the conjunction box to the button.
    const QList<QWidget*> keyboardOrder{ComboBoxVersion,     Edit1,    Edit2, Edit3, Edit4, Edit5,
                                        ComboBoxconjunction, BtnSearch};
    for (int i = 1; i < keyboardOrder.size(); ++i)
        setTabOrder(keyboardOrder.at(i - 1), keyboardOrder.at(i));
    // Focus given to the window goes on to the first keyword box.
    setFocusProxy(Edit1);
    // FormCreate runs last because it sizes the grid's columns and fills the version box, and both
    // must already exist.
    FormCreate(version);
}

QWidget* TFormSearch::createPanel1()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(85);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(5, 5, 5, 0);
    grid->setVerticalSpacing(4);

    ComboBoxVersion = new QComboBox(panel);
    ComboBoxVersion->setObjectName(QStringLiteral("ComboBoxVersion"));
    showTenRows(*ComboBoxVersion);
    // activated fires only on the user's own choice, not on setCurrentIndex, so listVersions calls
    // readVersionAhead itself.
    connect(ComboBoxVersion, &QComboBox::activated, this, &TFormSearch::readVersionAhead);
    auto* versionLabel = new QLabel(tr("Version:"), panel);
    versionLabel->setBuddy(ComboBoxVersion);
    grid->addWidget(versionLabel, 0, 0);
    grid->addWidget(ComboBoxVersion, 0, 1);

    auto* words = new QHBoxLayout;
    auto* keywordsLabel = new QLabel(tr("Keywords:"), panel);
    words->addWidget(keywordsLabel);
    // The array holds pointers to the five members, so the loop can assign each field in turn.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    for (int i = 0; i < 5; ++i) {
        *edits[i] = new QLineEdit(panel);
        (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->setMaxLength(std::numeric_limits<int>::max()); // a keyword of any length
        (*edits[i])->setAccessibleName(tr("Keyword %1").arg(i + 1));
        words->addWidget(*edits[i], 1);
    }
    // The label's mnemonic moves focus to the first keyword box.
    keywordsLabel->setBuddy(Edit1);
    grid->addLayout(words, 0, 2);

    auto* sentence = new QHBoxLayout;
    auto* conjunctionLabel = new QLabel(tr("Find all verses that contain"), panel);
    sentence->addWidget(conjunctionLabel);
    ComboBoxconjunction = new QComboBox(panel);
    conjunctionLabel->setBuddy(ComboBoxconjunction);
    ComboBoxconjunction->setObjectName(QStringLiteral("ComboBoxconjunction"));
    // Index 0 is "all" and index 1 is "any"; BtnSearchClick treats index 0 as "all".
    ComboBoxconjunction->addItems({tr("all"), tr("any")});
    sentence->addWidget(ComboBoxconjunction);
    sentence->addWidget(new QLabel(tr("of these words."), panel));
    sentence->addStretch();
    BtnSearch = new QPushButton(tr("&Start Search"), panel);
    BtnSearch->setObjectName(QStringLiteral("BtnSearch"));
    BtnSearch->setDefault(true);
    // BtnSearchClick can rethrow a DataError, so the click goes through the context's guard and is
    // not connected directly.
    connect(BtnSearch, &QPushButton::clicked, this, m_context.guarded(this, &TFormSearch::BtnSearchClick));
    sentence->addWidget(BtnSearch);
    grid->addLayout(sentence, 1, 0, 1, 3);

    auto* Panel3 = new QLabel(tr("Double-click a verse below to view it in context."), panel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->addWidget(Panel3, 2, 0, 1, 3);
    return panel;
}

// Assistive technology hears the count with the grid, as the eye sees it below.
void TFormSearch::showStatus(const QString& text)
{
    m_status->setText(text);
    StringGridResults->setAccessibleDescription(text);
}

void TFormSearch::createGrid()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Panel2's resizes reach eventFilter, which gives the text column its new width.
    Panel2->installEventFilter(this);
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    StringGridResults = new ResultGrid(Panel2);
    StringGridResults->setObjectName(QStringLiteral("StringGridResults"));
    StringGridResults->setAccessibleName(tr("Verses found"));
    m_results = new SearchResultsModel(this);
    StringGridResults->setModel(m_results);
    // Only the text column draws matched words in bold; the delegate belongs to the grid.
    StringGridResults->setItemDelegateForColumn(4, new MatchedWordsDelegate(StringGridResults));
    StringGridResults->verticalHeader()->hide();
    // This is ResultGrid's own setRowHeight: 16 pixels, or the font's height where that is more.
    StringGridResults->setRowHeight(16);
    StringGridResults->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGridResults->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGridResults->horizontalHeader()->setMinimumSectionSize(10); // "Ch" and "Vs" are 25 pixels wide
    StringGridResults->setShowGrid(false);
    StringGridResults->setWordWrap(false);
    StringGridResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The user can select only one unbroken block of cells.
    StringGridResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGridResults->setTabKeyNavigation(true);
    layout->addWidget(StringGridResults);

    // cellSelected gives the model row plus one, which is the row cell() and passage() expect.
    connect(StringGridResults, &ResultGrid::cellSelected, this, &TFormSearch::StringGridResultsSelectCell);
    // A double-click that lands on no cell still opens the row selected last.
    StringGridResults->viewport()->installEventFilter(this);
    // A double-click on the header also opens the row selected last.
    StringGridResults->horizontalHeader()->viewport()->installEventFilter(this);
}

void TFormSearch::FormCreate(const QString& version)
{
    // Wider where the font in use needs it for the whole "Version", and for three
    // digits of a chapter or verse (Psalm 119:176).
    StringGridResults->setColumnWidth(
        0, std::max(FixedColumnWidths[0], StringGridResults->horizontalHeader()->sectionSizeHint(0)));
    // The book column keeps a plain 90 pixels.
    StringGridResults->setColumnWidth(1, FixedColumnWidths[1]);
    // The chapter and verse columns are 25 pixels, or wide enough for "888" in the grid's font.
    for (const int number : {2, 3})
        StringGridResults->setColumnWidthFor(number, FixedColumnWidths[number], QStringLiteral("888"));

    // The text column is sized only after the other four have their widths.
    Panel2Resize();
    listVersions(version);
    // The window opens on "all".
    ComboBoxconjunction->setCurrentIndex(0);
}

void TFormSearch::refreshVersions()
{
    listVersions(ComboBoxVersion->currentText());
}

void TFormSearch::listVersions(const QString& chosen)
{
    ComboBoxVersion->clear();
    ComboBoxVersion->addItems(installedVersions(m_context.directory()));
    // The match is exact and case-sensitive. findText gives -1 when the version is gone, and max
    // turns that into the first entry.
    const int match = int(ComboBoxVersion->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ComboBoxVersion->setCurrentIndex(std::max(0, match));
    // Filling the box programmatically does not fire activated, so the read ahead is started here.
    readVersionAhead();
}

// Enter starts the search from every control of the window, as a default button does.
void TFormSearch::keyPressEvent(QKeyEvent* event)
{
    // Enter runs the same guarded search as the button, even while focus is in a keyword box or
    // the grid.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_context.runGuarded(this, [this] { BtnSearchClick(); });
    else
        QWidget::keyPressEvent(event);
}

bool TFormSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Any double-click not on Panel2 comes from the grid's viewport or header viewport. Every
    // event still goes on to the watched widget.
    if (watched == Panel2 && event->type() == QEvent::Resize)
        Panel2Resize();
    else if (event->type() == QEvent::MouseButtonDblClick && watched != Panel2)
        StringGridResultsDblClick();
    return QWidget::eventFilter(watched, event);
}

// The text column takes what the other four leave of the panel, less 25 pixels.
void TFormSearch::Panel2Resize()
{
    // With the starting widths, the others sum to 45 + 90 + 25 + 25 = 185. A panel 588 wide then
    // leaves 588 - 185 - 25 = 378 for the text column; column 0 may be wider than 45.
    int others = 0;
    for (int column = 0; column < 4; ++column)
        others += StringGridResults->columnWidth(column);
    StringGridResults->setColumnWidth(4, std::max(0, Panel2->width() - others - 25));
}

QStringList TFormSearch::keywords() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
}

void TFormSearch::BtnSearchClick()
{
    BusyCursor busy;
    showStatus(tr("Searching..."));
    // The grid is cleared before any early return, so an empty search or a failed read leaves only
    // the blank row.
    m_results->clear();
    const QStringList words = keywords();
    // When none of the five boxes holds a keyword that isUsedKeyword accepts, no search runs.
    if (std::none_of(words.cbegin(), words.cend(), isUsedKeyword)) {
        showStatus(found(0));
        return;
    }
    const QString version = ComboBoxVersion->currentText();
    std::shared_ptr<const VerseText> text;
    try {
        // This waits for the read started by readVersionAhead, or starts one. A failed read is
        // dropped from the cache, so the next search tries again.
        text = VerseText::of(m_context.directory(), version);
    } catch (const DataError&) {
        showStatus(found(0)); // nothing was searched; the error itself is shown as any other
        throw;
    }
    // Conjunction index 0 means every keyword must match.
    QVector<int> verses = text->find(words, ComboBoxconjunction->currentIndex() == 0);
    // The count is taken before the verses are moved into the model.
    const int count = int(verses.size());
    m_results->setRows(version, std::move(text), std::move(verses), words);
    StringGridResults->scrollToTop();
    showStatus(found(count));
}

// The version's verses are read on a thread of their own while the window
// paints and the user types, so that the first search takes no longer than the
// next. A version that cannot be read says so when searched.
void TFormSearch::readVersionAhead()
{
    try {
        // Only the refusal of a version code is thrown here. Errors from reading the file come out
        // later, when VerseText::of takes the result.
        VerseText::load(m_context.directory(), ComboBoxVersion->currentText());
    } catch (const DataError&) {
    }
}

void TFormSearch::StringGridResultsSelectCell(int row)
{
    // The row is only stored; opening it waits for a double-click.
    SelectedRow = row;
}

void TFormSearch::StringGridResultsDblClick()
{
    const int row = SelectedRow;
    // A row of 0 means nothing has been selected yet. An empty version cell means the blank row
    // shown when there are no results.
    if (row <= 0 || m_results->cell(0, row).isEmpty())
        return;
    // The row is known to be a result row here, so passage() is called within its range.
    Q_EMIT openRequested(m_results->passage(row), m_results->keywords());
}
