#include "tformbook.h"

#include "books.h"
#include "busycursor.h"
#include "chapteroutput.h"
#include "chapterwriter.h"
#include "dataerror.h"
#include "dropdownlist.h"
#include "readernavigation.h"
#include "readerpictures.h"
#include "readertoolbar.h"
#include "richtextview.h"
#include "speedbutton.h"
#include "splitterbar.h"
#include "versemarksview.h"
#include "versions.h"
#include "windowcontext.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringListModel>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int StatusPanelWidths[] = {80, 120, 100};

// The entry of the number, counted from 1; any whole number, the smallest included.
void selectNumber(QComboBox* list, int number)
{
    list->setCurrentIndex(number >= 1 && number <= list->count() ? number - 1 : -1);
}

// Refills the list only where the count changed: the numbers are all it holds.
void fillNumbers(QComboBox* list, int count)
{
    if (list->count() != count)
        showNumbers(*list, count);
}

// Every reader lists the same books: one list serves them all.
QAbstractItemModel* sharedBookList()
{
    static QPointer<QStringListModel> books;
    if (!books)
        books = new QStringListModel(bookNames(), qApp);
    return books;
}

QComboBox* createList(const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    showTenRows(*list);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// The reader swallows the errors of loading and positioning, as it should; the
// log still tells a developer what went wrong.
void logSwallowed(const char* step, const DataError& error)
{
    qWarning("Reader window, %s: %s", step, qUtf8Printable(error.message()));
}

} // namespace

TFormBook::TFormBook(WindowContext& context)
    : m_context(context)
    , Tablebible(context.directory())
    , TableChapters(context.directory())
    , TableVerses(context.directory())
    , m_navigation([this](int book) { return chapterCount(book); },
                   [this](int book, int chapter) { return verseCount(book, chapter); })
    , RxRichEdit1(new RichTextView(this))
    , m_lines(*RxRichEdit1)
    , m_marks(new VerseMarksView(*RxRichEdit1, m_lines, this))
    , m_searchWords(new SearchWordsView(*RxRichEdit1, m_lines, this))
{
    setObjectName(QStringLiteral("TFormBook"));
    setWindowTitle(tr("Book"));
    // Assistive technology reads the passage the view holds with its name.
    RxRichEdit1->setAccessibleName(tr("Chapter text"));
    connect(this, &QWidget::windowTitleChanged, RxRichEdit1, &QWidget::setAccessibleDescription);
    // The window's focus is the text's: when it opens as the active one, and
    // whenever it becomes the active one later.
    setFocusProxy(RxRichEdit1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createPanelTop();
    createCommands();
    auto* RxSplitter1 = new SplitterBar(this);
    RxSplitter1->setObjectName(QStringLiteral("RxSplitter1"));
    connect(RxSplitter1, &SplitterBar::dragged, this,
            [this](int dy) { PanelToolbar->setFixedHeight(std::max(0, PanelToolbar->height() + dy)); });
    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->installEventFilter(this);
    RxRichEdit1->viewport()->installEventFilter(this);
    layout->addWidget(RxSplitter1);
    layout->addWidget(RxRichEdit1, 1);
    createStatusBar();
    createPopupMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TFormBook::Timer1Timer);
    // A reader that is not active ticks only while its view moves.
    connect(RxRichEdit1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFormBook::viewMoved);
    connect(RxRichEdit1->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TFormBook::viewMoved);
    // Alt and a button's letter press the button from whichever control has the focus.
    for (QWidget* control : {ComboBoxVersion, ComboBoxBook, ComboBoxChapter, ComboBoxVerse})
        control->installEventFilter(this);
    openTables();
}

void TFormBook::openTables()
{
    TableChapters.setTableName(QStringLiteral("Chapters.db"));
    TableChapters.setReadOnly(true);
    TableChapters.open();
    TableVerses.setTableName(QStringLiteral("Verses.db"));
    TableVerses.setReadOnly(true);
    TableVerses.open();
    Tablebible.setTableName(QStringLiteral("kjvbible.db"));
    Tablebible.setIndexFieldNames(QStringLiteral("Book;Chapter;Verse"));
    Tablebible.setReadOnly(true);
    Tablebible.open();
}

void TFormBook::createPanelTop()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTop1"));
    panel->setFixedHeight(32);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    ComboBoxVersion = createList(QStringLiteral("ComboBoxVersion"), panel);
    ComboBoxBook = createList(QStringLiteral("ComboBoxBook"), panel);
    ComboBoxBook->setModel(sharedBookList());
    ComboBoxChapter = createList(QStringLiteral("ComboBoxChapter"), panel);
    ComboBoxVerse = createList(QStringLiteral("ComboBoxVerse"), panel);
    const QList<QPair<QString, QComboBox*>> fields{{tr("Version:"), ComboBoxVersion},
                                                   {tr("Book:"), ComboBoxBook},
                                                   {tr("Chapter:"), ComboBoxChapter},
                                                   {tr("Verse:"), ComboBoxVerse}};
    for (const auto& [caption, list] : fields) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(list);
        row->addWidget(label);
        row->addWidget(list);
    }
    row->addStretch();
    layout()->addWidget(panel);

    // Only a user's pick is a change; selections made from code call the handlers themselves.
    connect(ComboBoxVersion, &QComboBox::activated, this, m_context.guarded(this, &TFormBook::ComboBoxVersionChange));
    connect(ComboBoxBook, &QComboBox::activated, this, m_context.guarded(this, &TFormBook::ComboBoxBookChange));
    connect(ComboBoxChapter, &QComboBox::activated, this, m_context.guarded(this, &TFormBook::ComboBoxChapterChange));
    connect(ComboBoxVerse, &QComboBox::activated, this, m_context.guarded(this, &TFormBook::ComboBoxVerseChange));
}

// Each reader command once: its context-menu item with the shortcut, and the
// toolbar button that triggers it where it has one.
void TFormBook::createCommands()
{
    PanelToolbar = new ReaderToolbar(m_context.settings().toolbarHeight, this);
    connect(PanelToolbar, &ReaderToolbar::heightChanged, this,
            [this](int height) { m_context.settings().toolbarHeight = height; });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        const char* caption;
        QKeyCombination shortcut;
        const char* buttonName;
        const char* buttonCaption;
        const char* hint;
        QIcon (*picture)();
        void (TFormBook::*handler)();
    } commands[] = {
        {"CopyCtrlC", QT_TR_NOOP("&Copy"), Qt::CTRL | Qt::Key_C, nullptr, nullptr, nullptr, nullptr, &TFormBook::copy},
        {"CopyWithReference", QT_TR_NOOP("Cop&y with Reference"), Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr, nullptr,
         nullptr, nullptr, &TFormBook::copyWithReference},
        {"HistoryBack", QT_TR_NOOP("&Back"), Qt::ALT | Qt::Key_Left, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::BackClick},
        {"HistoryForward", QT_TR_NOOP("&Forward"), Qt::ALT | Qt::Key_Right, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::ForwardClick},
        {"TextLarger", QT_TR_NOOP("&Larger Text"), Qt::CTRL | Qt::Key_Plus, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::TextLargerClick},
        {"TextSmaller", QT_TR_NOOP("S&maller Text"), Qt::CTRL | Qt::Key_Minus, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::TextSmallerClick},
        {"TextNormal", QT_TR_NOOP("N&ormal Text Size"), Qt::CTRL | Qt::Key_0, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::TextNormalClick},
        {"PreviousChapter", QT_TR_NOOP("P&revious Chapter"), Qt::CTRL | Qt::Key_R, "RxSpeedButtonPrev",
         QT_TR_NOOP("P&revious\nChapter"), QT_TR_NOOP("Go to Previous Chapter"), &ReaderPictures::previousChapter,
         &TFormBook::RxSpeedButtonPrevClick},
        {"NextChapter", QT_TR_NOOP("&Next Chapter"), Qt::CTRL | Qt::Key_N, "RxSpeedButtonNext",
         QT_TR_NOOP("&Next\nChapter"), QT_TR_NOOP("Go to Next Chapter"), &ReaderPictures::nextChapter,
         &TFormBook::RxSpeedButtonNextClick},
        // The version's own caption and hint come with the version.
        {"BibleInfo", "", Qt::CTRL | Qt::Key_I, "RxSpeedButtonAbout", "", "", &ReaderPictures::versionInformation,
         &TFormBook::RxSpeedButtonAboutClick},
        {"EastonsBibleDictionaryLookup1", QT_TR_NOOP("Easton's Bible &Dictionary Lookup..."), Qt::CTRL | Qt::Key_D,
         "RxSpeedButtonEBD", QT_TR_NOOP("Easton's  Bible &Dictionary"), QT_TR_NOOP("Easton's Bible Dictionary"),
         &ReaderPictures::dictionary, &TFormBook::LookUpWord1Click},
        {"MHCCommentary", QT_TR_NOOP("&Henry's Concise Commentary"), Qt::CTRL | Qt::Key_H, "RxSpeedButtonMHC",
         QT_TR_NOOP("&Henry's Concise Commentary"), QT_TR_NOOP("Matthew Henry's Concise Commentary"),
         &ReaderPictures::conciseCommentary, &TFormBook::RxSpeedButtonMHCClick},
        {"MHWCommentary", QT_TR_NOOP("Henry's &Whole Commentary"), Qt::CTRL | Qt::Key_W, "RxSpeedButtonMHCW",
         QT_TR_NOOP("Henry's &Whole Commentary"), QT_TR_NOOP("Matthew Henry's Commentary on the Whole Bible"),
         &ReaderPictures::wholeCommentary, &TFormBook::RxSpeedButtonMHCWClick},
        {"JFBCommentary", QT_TR_NOOP("&JFB Commentary"), Qt::CTRL | Qt::Key_J, "RxSpeedButtonJFB",
         QT_TR_NOOP("&JFB Commentary"), QT_TR_NOOP("Jamieson-Fausset-Brown Commentary"),
         &ReaderPictures::thirdCommentary, &TFormBook::RxSpeedButtonJFBClick},
        {"AddBookmark", QT_TR_NOOP("Add Boo&kmark..."), Qt::CTRL | Qt::Key_B, nullptr, nullptr, nullptr, nullptr,
         &TFormBook::AddBookmarkClick},
    };
    for (const auto& command : commands) {
        QAction* action = PopupMenu1->addAction(tr(command.caption));
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, m_context.guarded(this, command.handler));
        addAction(action); // the shortcuts act while the focus is in this window
        if (!command.buttonName)
            continue;
        SpeedButton* button = PanelToolbar->addButton(QLatin1String(command.buttonName), tr(command.buttonCaption),
                                                      tr(command.hint), command.picture());
        connect(button, &SpeedButton::clicked, action, &QAction::trigger);
    }
    // Ctrl+= is Ctrl++ without Shift on many keyboards.
    findChild<QAction*>(QStringLiteral("TextLarger"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    BibleInfo = findChild<QAction*>(QStringLiteral("BibleInfo"));
    RxSpeedButtonPrev = PanelToolbar->findChild<SpeedButton*>(QStringLiteral("RxSpeedButtonPrev"));
    RxSpeedButtonNext = PanelToolbar->findChild<SpeedButton*>(QStringLiteral("RxSpeedButtonNext"));
    RxSpeedButtonAbout = PanelToolbar->findChild<SpeedButton*>(QStringLiteral("RxSpeedButtonAbout"));
    layout()->addWidget(PanelToolbar);
}

void TFormBook::createPopupMenu()
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    RxRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto popUp = [this](QWidget* source, const QPoint& at) {
        PopupMenu1->popup(source->mapToGlobal(at));
    };
    connect(this, &QWidget::customContextMenuRequested, this, [=](const QPoint& at) { popUp(this, at); });
    connect(RxRichEdit1, &QWidget::customContextMenuRequested, this,
            [=](const QPoint& at) { popUp(RxRichEdit1->viewport(), at); });
    createMarkCommands();
    createSearchWordsCommand();
    createStepCommand();
}

// The main window keeps readers in step; the reader only asks and shows.
void TFormBook::createStepCommand()
{
    PopupMenu1->addSeparator();
    KeepInStep = PopupMenu1->addAction(tr("Keep in &Step"));
    KeepInStep->setObjectName(QStringLiteral("KeepInStep"));
    KeepInStep->setCheckable(true);
    connect(KeepInStep, &QAction::triggered, this, &TFormBook::keepInStepToggled);
}

void TFormBook::setKeptInStep(bool kept)
{
    KeepInStep->setChecked(kept);
    m_stepMark->setVisible(kept);
}

// Highlights in five colours and none, for the verses the selection touches; a
// click on a note's marker asks for the note.
void TFormBook::createMarkCommands()
{
    QMenu* menu = PopupMenu1->addMenu(tr("Hi&ghlight"));
    menu->setObjectName(QStringLiteral("HighlightMenu"));
    const auto addColour = [this, menu](const QString& caption, const QString& colour) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QStringLiteral("Highlight_") + (colour.isEmpty() ? QStringLiteral("none") : colour));
        if (!colour.isEmpty()) {
            QPixmap swatch(12, 12);
            swatch.fill(VerseMarksView::highlightColour(colour));
            action->setIcon(QIcon(swatch));
        }
        connect(action, &QAction::triggered, this,
                [this, colour] { Q_EMIT highlightRequested(chosenVerses(), colour); });
    };
    // The captions in the order of highlightColourNames().
    const char* const captions[] = {QT_TR_NOOP("&Yellow"), QT_TR_NOOP("&Green"), QT_TR_NOOP("&Blue"),
                                    QT_TR_NOOP("&Pink"), QT_TR_NOOP("&Orange")};
    for (int i = 0; i < highlightColourNames().size(); ++i)
        addColour(tr(captions[i]), highlightColourNames().at(i));
    menu->addSeparator();
    addColour(tr("&Clear Highlight"), QString());
    connect(m_marks, &VerseMarksView::noteClicked, this, [this](int verse) {
        Q_EMIT noteEditRequested({ComboBoxVersion->currentText(), m_navigation.book(), m_navigation.chapter(), verse});
    });
}

// Esc takes the search's marks away; the command is there only while they are.
void TFormBook::createSearchWordsCommand()
{
    auto* clear = new QAction(tr("Clear Search M&arks"), this);
    clear->setObjectName(QStringLiteral("ClearSearchMarks"));
    clear->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    clear->setVisible(false);
    connect(clear, &QAction::triggered, m_searchWords, &SearchWordsView::clear);
    PopupMenu1->addAction(clear);
    addAction(clear);
    connect(m_marks, &VerseMarksView::highlightsChanged, this, &TFormBook::showMarks);
    connect(m_searchWords, &SearchWordsView::selectionsChanged, this, [this, clear] {
        const bool showing = m_searchWords->isShowing();
        clear->setVisible(showing);
        // The key only while the command is there: Qt finds a hidden action's
        // key among all keys of all windows whenever the action is made.
        clear->setShortcut(showing ? QKeySequence(Qt::Key_Escape) : QKeySequence());
        showMarks();
    });
}

// The user's highlights first, the search's marks over them.
void TFormBook::showMarks()
{
    RxRichEdit1->setExtraSelections(m_marks->highlights() + m_searchWords->selections());
}

void TFormBook::markSearchWords(SearchWordsView::WordFinder finder)
{
    m_searchWords->show(m_navigation.book(), m_navigation.chapter(), m_navigation.verse(), std::move(finder));
}

void TFormBook::createStatusBar()
{
    auto* StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel(StatusBar1);
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_statusPanels[i]->setFixedWidth(StatusPanelWidths[i]);
        StatusBar1->addWidget(m_statusPanels[i]);
    }
    m_stepMark = new QLabel(tr("In step"), StatusBar1);
    m_stepMark->setObjectName(QStringLiteral("StepMark"));
    m_stepMark->setToolTip(tr("This window follows the verse of the windows kept in step with it"));
    StatusBar1->addPermanentWidget(m_stepMark);
    m_stepMark->hide();
    layout()->addWidget(StatusBar1);
}

// A panel grows where the font needs more room for its text, and never gets
// narrower than its own width.
void TFormBook::setStatus(const QString& first, const QString& second, const QString& third)
{
    const QString texts[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i]->setText(texts[i]);
        m_statusPanels[i]->setFixedWidth(std::max(StatusPanelWidths[i], m_statusPanels[i]->sizeHint().width()));
    }
}

VerseRef TFormBook::passage() const
{
    return {ComboBoxVersion->currentText(), m_navigation.book(), m_navigation.chapter(), m_navigation.verse()};
}

void TFormBook::FormCreate(const VerseRef& passage)
{
    PanelToolbar->setFixedHeight(m_context.settings().toolbarHeight);
    ComboBoxVersion->addItems(installedVersions(m_context.directory()));
    ComboBoxVersion->setCurrentIndex(
        std::max(0, int(ComboBoxVersion->findText(passage.version, Qt::MatchExactly | Qt::MatchCaseSensitive))));

    applyBaseStyle();
    BibleLoad();

    showPassage(passage);
    remember();
}

void TFormBook::showPassage(const VerseRef& passage)
{
    moveWhole([&] {
        const QScopedValueRollback<bool> walking(m_walkingHistory, true);
        const int version = ComboBoxVersion->findText(passage.version, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (version >= 0 && version != ComboBoxVersion->currentIndex()) {
            ComboBoxVersion->setCurrentIndex(version);
            BibleLoad();
        }
        m_navigation.setBook(passage.book);
        moveAndLoad([&] { return m_navigation.setChapter(passage.chapter), true; });
        showVerse(passage.verse);
    });
}

// A move of many steps (a new chapter at its first verse, then the verse asked
// for) is told once, at its end.
void TFormBook::moveWhole(const std::function<void()>& steps)
{
    {
        const QScopedValueRollback<int> quiet(m_quietMoves, m_quietMoves + 1);
        steps();
    }
    announcePosition();
}

void TFormBook::follow(const VerseRef& passage)
{
    {
        const QScopedValueRollback<int> quiet(m_quietMoves, m_quietMoves + 1);
        if (passage.book == m_navigation.book() && passage.chapter == m_navigation.chapter())
            showVerse(passage.verse);
        else
            showPassage({ComboBoxVersion->currentText(), passage.book, passage.chapter, passage.verse});
    }
    // Where the caret tracker finds this window next is no move of its own.
    m_announced = this->passage();
}

void TFormBook::announcePosition()
{
    const VerseRef now = passage();
    if (m_quietMoves > 0 ||
        (now.book == m_announced.book && now.chapter == m_announced.chapter && now.verse == m_announced.verse))
        return;
    m_announced = now;
    Q_EMIT positionChanged(now);
}

void TFormBook::remember()
{
    if (m_walkingHistory)
        return;
    m_history.visit(passage());
    Q_EMIT historyChanged();
}

void TFormBook::goTo(const VerseRef& passage)
{
    m_history.updateCurrent(this->passage());
    showPassage(passage);
    remember();
    RxRichEdit1->setFocus();
}

void TFormBook::goBack(int steps)
{
    if (m_history.canGoBack()) {
        m_history.updateCurrent(passage());
        walkHistory(m_history.goBack(steps));
    }
}

void TFormBook::goForward(int steps)
{
    if (m_history.canGoForward()) {
        m_history.updateCurrent(passage());
        walkHistory(m_history.goForward(steps));
    }
}

void TFormBook::walkHistory(const VerseRef& passage)
{
    showPassage(passage);
    RxRichEdit1->setFocus();
    Q_EMIT historyChanged();
}

// The background and the verse-text font are taken once, when the window opens.
void TFormBook::applyBaseStyle()
{
    const DisplayStyle style = shownStyle();
    QPalette colours = RxRichEdit1->palette();
    colours.setColor(QPalette::Base, style.PanelSample);
    colours.setColor(QPalette::Text, style.PanelSampleText.color);
    RxRichEdit1->setPalette(colours);
    RxRichEdit1->setFont(style.PanelSampleText.font());
    RxRichEdit1->document()->setDefaultFont(style.PanelSampleText.font());
}

DisplayStyle TFormBook::shownStyle() const
{
    DisplayStyle style = m_context.settings().style;
    const double scale = m_context.settings().textScale;
    for (StyledFont* font : {&style.PanelSampleBook, &style.PanelSampleVerse, &style.PanelSampleText})
        font->pointSize = std::max(1, int(std::lround(font->pointSize * scale)));
    return style;
}

void TFormBook::applyTextScale()
{
    moveWhole([this] {
        applyBaseStyle();
        const int verse = m_navigation.verse();
        loadChapter();
        showVerse(verse);
    });
}

// A tenth of the style's sizes a step.
void TFormBook::setTextScale(double scale)
{
    m_context.settings().textScale = boundedTextScale(std::round(scale * 10) / 10);
    m_context.settings().worthSaving = true;
    Q_EMIT textScaleChanged();
}

void TFormBook::TextLargerClick()
{
    setTextScale(m_context.settings().textScale + 0.1);
}

void TFormBook::TextSmallerClick()
{
    setTextScale(m_context.settings().textScale - 0.1);
}

void TFormBook::TextNormalClick()
{
    setTextScale(1.0);
}

void TFormBook::BibleLoad()
{
    try {
        const QString version = ComboBoxVersion->currentText();
        Tablebible.close();
        Tablebible.setTableName(versionTableName(version));
        Tablebible.open();
        const QString caption = tr("%1 Bible &Info").arg(version);
        const QString hint = tr("More Information about the %1 Bible").arg(version);
        RxSpeedButtonAbout->setText(caption);
        RxSpeedButtonAbout->setToolTip(hint);
        BibleInfo->setText(caption);
        BibleInfo->setToolTip(hint);
    } catch (const DataError& error) {
        // A version that cannot be opened leaves the table closed; the next load fails quietly.
        logSwallowed("opening the version", error);
    }
}

// The chapter table stays on the book: the commentaries read their file names from it.
int TFormBook::chapterCount(int book)
{
    TableChapters.setFilter(QStringLiteral("[book] = %1").arg(book));
    if (TableChapters.eof())
        return 0;
    TableChapters.first();
    return TableChapters.field(QStringLiteral("ChapterCount")).asInteger();
}

int TFormBook::verseCount(int book, int chapter)
{
    TableVerses.setFilter(chapterFilter(book, chapter));
    if (TableVerses.eof())
        return 0;
    TableVerses.first();
    return TableVerses.field(QStringLiteral("VerseCount")).asInteger();
}

QString TFormBook::chapterFilter(int book, int chapter)
{
    return QStringLiteral("[book] = %1 and [chapter] = %2").arg(book).arg(chapter);
}

// The lists show where the navigation stands.
void TFormBook::showPosition()
{
    selectNumber(ComboBoxBook, m_navigation.book());
    fillNumbers(ComboBoxChapter, m_navigation.chapterCount());
    selectNumber(ComboBoxChapter, m_navigation.chapter());
    fillNumbers(ComboBoxVerse, m_navigation.verseCount());
    selectNumber(ComboBoxVerse, m_navigation.verse());
}

// A move that cannot read its counts is swallowed like a chapter that cannot be
// read: the view keeps what it had, read-only.
bool TFormBook::moveAndLoad(const std::function<bool()>& move)
{
    if (!m_walkingHistory)
        m_history.updateCurrent(passage());
    try {
        if (!move())
            return false;
    } catch (const DataError& error) {
        showPosition();
        makeViewReadOnly();
        logSwallowed("moving", error);
        return false;
    }
    loadChapter();
    remember();
    return true;
}

void TFormBook::ComboBoxChapterChange()
{
    moveAndLoad([this] { return m_navigation.setChapter(ComboBoxChapter->currentIndex() + 1), true; });
}

void TFormBook::loadChapter()
{
    try {
        showPosition();
        if (m_navigation.book() > 0 && m_navigation.chapter() > 0) {
            BusyCursor busy;
            setStatus(tr("Loading..."), QString(), QString());
            loadChapterText();
        }
        updatePagingButtons();
        setStatus(tr("Done"), tr("Chapter Count: %1").arg(m_navigation.chapterCount()),
                  tr("Verse Count: %1").arg(m_navigation.verseCount()));
    } catch (const DataError& error) {
        // A chapter that cannot be read leaves the status at "Loading..." and
        // whatever text it got to, which the user can read but not change.
        makeViewReadOnly();
        logSwallowed("loading the chapter", error);
    }
}

void TFormBook::loadChapterText()
{
    Tablebible.setFilter(chapterFilter(m_navigation.book(), m_navigation.chapter()));
    Tablebible.first();
    writeChapter(*RxRichEdit1, shownStyle(),
                 ComboBoxBook->currentText() + QLatin1Char(' ') + ComboBoxChapter->currentText(), Tablebible, m_lines);
    m_marks->showChapter(m_navigation.book(), m_navigation.chapter());
    m_searchWords->showChapter(m_navigation.book(), m_navigation.chapter());
    makeViewReadOnly();
    showVerse(1);
    RxRichEdit1->setCaretOffset(0);
}

void TFormBook::makeViewReadOnly()
{
    RxRichEdit1->setReadOnly(true);
    RxRichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TFormBook::updatePagingButtons()
{
    RxSpeedButtonPrev->setEnabled(m_navigation.hasPreviousChapter());
    RxSpeedButtonNext->setEnabled(m_navigation.hasNextChapter());
}

void TFormBook::ComboBoxVerseChange()
{
    showVerse(ComboBoxVerse->currentIndex() + 1);
}

// A chosen verse comes to the top of the view.
void TFormBook::showVerse(int verse)
{
    m_navigation.setVerse(verse);
    selectNumber(ComboBoxVerse, m_navigation.verse());
    if (m_navigation.book() > 0 && m_navigation.chapter() > 0 && m_navigation.verse() > 0) {
        BusyCursor busy;
        m_lines.showVerse(m_navigation.verse() - 1);
    }
    updateCaption();
}

void TFormBook::updateCaption()
{
    setWindowTitle(tr("Passage: %1 %2:%3 %4")
                       .arg(ComboBoxBook->currentText(), ComboBoxChapter->currentText(), ComboBoxVerse->currentText(),
                            ComboBoxVersion->currentText()));
    announcePosition();
}

void TFormBook::ComboBoxBookChange()
{
    BusyCursor busy;
    moveAndLoad([this] { return m_navigation.setBook(ComboBoxBook->currentIndex() + 1), true; });
}

// At the start of a chapter the previous one opens scrolled to its end, so that
// reading backwards goes on at its last verse.
void TFormBook::RxSpeedButtonPrevClick()
{
    if (moveAndLoad([this] { return m_navigation.previousChapter(); }))
        RxRichEdit1->setCaretOffset(m_lines.chapterEnd());
    RxRichEdit1->setFocus();
}

void TFormBook::RxSpeedButtonNextClick()
{
    moveAndLoad([this] { return m_navigation.nextChapter(); });
    RxRichEdit1->setFocus();
}

// Alt and a toolbar button's access key press that button while this reader is
// active, before the main window's menus of the same letters.
bool TFormBook::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && PanelToolbar->buttonOfAccessKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TFormBook::keyPressEvent(QKeyEvent* event)
{
    if (SpeedButton* button = PanelToolbar->buttonOfAccessKey(*event))
        button->click();
    else
        QWidget::keyPressEvent(event);
}

// The mouse's back and forward buttons walk the history, over the text as
// anywhere else in the window.
bool TFormBook::walkedByMouse(const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonPress)
        return false;
    const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
    if (button == Qt::BackButton)
        m_context.runGuarded(this, [this] { goBack(1); });
    else if (button == Qt::ForwardButton)
        m_context.runGuarded(this, [this] { goForward(1); });
    return button == Qt::BackButton || button == Qt::ForwardButton;
}

void TFormBook::mousePressEvent(QMouseEvent* event)
{
    if (!walkedByMouse(*event))
        QWidget::mousePressEvent(event);
}

bool TFormBook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RxRichEdit1->viewport() && walkedByMouse(*event))
        return true;
    // Ctrl and the wheel scale the text of every reader, not this view alone.
    if (watched == RxRichEdit1->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            if (const int notches = wheel->angleDelta().y(); notches != 0)
                setTextScale(m_context.settings().textScale + (notches > 0 ? 0.1 : -0.1));
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (SpeedButton* button = PanelToolbar->buttonOfAccessKey(*key)) {
        button->click(); // not a letter for the list's own search
        return true;
    }
    if (watched == RxRichEdit1)
        m_context.runGuarded(this, [this, key = key->key()] { RxRichEdit1KeyDown(key); });
    return QWidget::eventFilter(watched, event); // the key still moves the caret, in the new chapter
}

void TFormBook::RxRichEdit1KeyDown(int key)
{
    const int caretLine = RxRichEdit1->lineOfOffset(RxRichEdit1->caretOffset());
    if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && caretLine == RxRichEdit1->lineCount() - 1)
        RxSpeedButtonNextClick();
    else if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && caretLine == 0)
        RxSpeedButtonPrevClick();
}

void TFormBook::trackCaret(bool active)
{
    m_active = active;
    if (active && !Timer1->isActive()) {
        Timer1->start();
        Timer1Timer();
    }
}

void TFormBook::viewMoved()
{
    if (!Timer1->isActive())
        Timer1->start();
}

// The caret follows the scrolling while nothing is selected, and the verse list
// and the caption follow the caret. A reader that is not active stops once its
// caret has come to rest, until its view moves again.
void TFormBook::Timer1Timer()
{
    const int verse = m_lines.tick(ComboBoxVerse->count());
    if (verse != CaretTracker::Unmoved)
        selectVerseQuietly(verse);
    else if (!m_active)
        Timer1->stop();
}

// Updates the verse list and the caption without moving the caret.
void TFormBook::selectVerseQuietly(int index)
{
    m_navigation.setVerse(index + 1);
    selectNumber(ComboBoxVerse, m_navigation.verse());
    updateCaption();
}

void TFormBook::setVerseMarks(const VerseMarks* marks)
{
    m_marks->setMarks(marks);
}

VerseSpan TFormBook::chosenVerses() const
{
    const int start = RxRichEdit1->caretOffset();
    const int length = RxRichEdit1->selectionLength();
    return {ComboBoxVersion->currentText(), m_navigation.book(), m_navigation.chapter(), m_marks->verseAt(start),
            m_marks->verseAt(start + std::max(0, length - 1))};
}

void TFormBook::AddBookmarkClick()
{
    Q_EMIT bookmarkRequested(chosenVerses());
}

void TFormBook::copy()
{
    RxRichEdit1->copy();
}

int TFormBook::verseAtOffset(int offset) const
{
    const int verses = m_navigation.verseCount();
    for (int verse = 1; verse < verses; ++verse) {
        if (offset < m_lines.verseLineEnd(verse))
            return verse;
    }
    return verses;
}

// A verse line less its number and the blanks after it.
QString TFormBook::verseTextOf(int verse) const
{
    const int start = m_lines.verseLineEnd(verse - 1);
    const QString line =
        RxRichEdit1->document()->toPlainText().mid(start, m_lines.verseLineEnd(verse) - start).trimmed();
    const QString number = QString::number(verse);
    return line.startsWith(number) ? line.mid(number.size()).trimmed() : line;
}

void TFormBook::copyWithReference()
{
    const int verses = m_navigation.verseCount();
    if (verses < 1)
        return;
    const QTextCursor selection = RxRichEdit1->textCursor();
    const int first = verseAtOffset(selection.selectionStart());
    // A selection that ends at the start of a line does not touch that line's verse.
    const int end = std::max(selection.selectionStart(), selection.selectionEnd() - (selection.hasSelection() ? 1 : 0));
    const int last = std::max(first, verseAtOffset(end));
    QStringList plain;
    QStringList html;
    for (int verse = first; verse <= last; ++verse) {
        const QString text = verseTextOf(verse);
        plain << (first == last ? text : QString::number(verse) + QLatin1Char(' ') + text);
        html << (first == last ? text.toHtmlEscaped()
                               : QStringLiteral("<sup>%1</sup>&nbsp;%2").arg(verse).arg(text.toHtmlEscaped()));
    }
    QString reference = documentName() + QLatin1Char(':') + QString::number(first);
    if (last > first)
        reference += QLatin1Char('-') + QString::number(last);
    reference += QStringLiteral(" (%1)").arg(passage().version.toUpper());
    auto* data = new QMimeData;
    data->setText(plain.join(QLatin1Char(' ')) + QLatin1Char(' ') + reference);
    data->setHtml(QStringLiteral("<p>%1 <i>%2</i></p>").arg(html.join(QLatin1Char(' ')), reference.toHtmlEscaped()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TFormBook::selectAll()
{
    RxRichEdit1->select(0, RxRichEdit1->textLength());
}

QString TFormBook::documentName() const
{
    return ComboBoxBook->currentText() + QLatin1Char(' ') + ComboBoxChapter->currentText();
}

void TFormBook::save()
{
    saveChapter(this, m_context.prompt(), *RxRichEdit1->shownText(0, RxRichEdit1->textLength()), documentName());
}

void TFormBook::print()
{
    printChapter(this, m_context.prompt(), *RxRichEdit1->shownText(0, RxRichEdit1->textLength()), documentName());
}

void TFormBook::ComboBoxVersionChange()
{
    BusyCursor busy;
    moveWhole([this] {
        BibleLoad();
        const int verse = m_navigation.verse();
        loadChapter();
        showVerse(verse);
    });
}

// Unlike the main window's documents, these are handed over untested: the viewer
// reports a missing one.
void TFormBook::OpenBookDocument(const QString& path)
{
    m_context.showDocument(path);
}

void TFormBook::RxSpeedButtonAboutClick()
{
    OpenBookDocument(ComboBoxVersion->currentText() + QStringLiteral("bible.htm"));
}

void TFormBook::RxSpeedButtonMHCClick()
{
    OpenBookDocument(QStringLiteral("mhc\\") + TableChapters.field(QStringLiteral("mhcfile")).asText() +
                     ComboBoxChapter->currentText());
}

// The whole-Bible commentary names its files with a three-digit chapter.
void TFormBook::RxSpeedButtonMHCWClick()
{
    const QString chapter = ComboBoxChapter->currentText();
    const QString number = QStringLiteral("000").left(std::max(0, 3 - int(chapter.size()))) + chapter;
    OpenBookDocument(commentaryPath(QStringLiteral("MHCW\\MHC00000.HTM"),
                                    QStringLiteral("MHCW\\") +
                                        TableChapters.field(QStringLiteral("mhcwfile")).asText() + number +
                                        QStringLiteral(".htm"),
                                    QStringLiteral("MHCW\\GETMHCW.HTM")));
}

void TFormBook::RxSpeedButtonJFBClick()
{
    OpenBookDocument(commentaryPath(QStringLiteral("jfb\\jfb00.htm"),
                                    QStringLiteral("jfb\\") + TableChapters.field(QStringLiteral("jfbfile")).asText() +
                                        ComboBoxChapter->currentText(),
                                    QStringLiteral("jfb\\getjfb.htm")));
}

// An optional commentary is installed when its marker file is there; otherwise the
// page that says how to add it is shown.
QString TFormBook::commentaryPath(const QString& marker, const QString& document, const QString& fallback) const
{
    return m_context.directory().exists(marker) ? document : fallback;
}

// The heading and the verse lines give the selected text; the blank lines and the
// closing "***" give an empty search.
void TFormBook::LookUpWord1Click()
{
    const int line = RxRichEdit1->lineOfOffset(RxRichEdit1->caretOffset());
    const int lines = RxRichEdit1->lineCount();
    const bool inText = line == 1 || (line > 2 && line < lines - 1);
    Q_EMIT lookUpRequested(inText ? RxRichEdit1->textCursor().selection().toPlainText() : QString());
}
