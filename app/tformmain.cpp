#include "tformmain.h"

#include "busycursor.h"
#include "dataerror.h"
#include "handoffparser.h"
#include "mainpictures.h"
#include "prompt.h"
#include "speedbutton.h"
#include "tablerewrite.h"
#include "tformabout.h"
#include "tformbook.h"
#include "tformebd.h"
#include "tformoptions.h"
#include "tformsearch.h"
#include "viewerlauncher.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>

namespace {

const QString HandOffFile = QStringLiteral("param.txt");
const QString TakenHandOffFile = QStringLiteral("~param.txt");
const QString ReaderCaptionStart = QStringLiteral("Passage");
const QString SearchCaption = QStringLiteral("Find Verses");
const QString DictionaryCaption = QStringLiteral("Easton's Bible Dictionary");
const QString DictionaryCaptionStart = QStringLiteral("Easton");

const QString FirstRunNotice =
    QStringLiteral("Your current settings will use Internet Explorer for viewing the reference material. You can "
                   "change to a diffent web browser by clicking on Tools...Options...HTML Viewer.");

// The show states of a stored window placement.
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;

Qt::ToolBarArea toolBarAreaOf(const QString& align)
{
    if (align == QLatin1String("alBottom"))
        return Qt::BottomToolBarArea;
    if (align == QLatin1String("alLeft"))
        return Qt::LeftToolBarArea;
    if (align == QLatin1String("alRight"))
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

struct SavedWindow {
    TFormBook* book;
    QMdiSubWindow* window;
};

} // namespace

TFormMain::TFormMain(const ProgramDirectory& directory, Prompt& prompt, QWidget* parent)
    : QMainWindow(parent)
    , m_directory(directory)
    , m_prompt(prompt)
    , TableChapters(directory)
    , TableSettings(directory)
{
    setObjectName(QStringLiteral("TFormMain"));
    setWindowTitle(QStringLiteral("Vellamor"));
    setGeometry(251, 132, 640, 374);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    m_mdiArea->setBackground(QBrush(MainPictures::backgroundTile()));
    setCentralWidget(m_mdiArea);
    createMenus();
    createSpeedBar();

    TableChapters.setTableName(QStringLiteral("Chapters.db"));
    TableChapters.setIndexName(QStringLiteral("IDX_BookAbbr"));
    TableChapters.setReadOnly(true);
    TableChapters.open();

    createTimers();
    FormCreate();
    FormOptions = new TFormOptions(*this, m_prompt, this);
    FormAbout = new TFormAbout(this);
    TimerStartup->start();
    TimerParameterFile->start();
    TimerOpenBook->start();
}

void TFormMain::createTimers()
{
    const auto timer = [this](int interval, void (TFormMain::*handler)()) {
        auto* created = new QTimer(this);
        created->setInterval(interval);
        connect(created, &QTimer::timeout, this, handler);
        return created;
    };
    TimerStartup = timer(1, &TFormMain::TimerStartupTimer);
    TimerParameterFile = timer(200, &TFormMain::TimerParameterFileTimer);
    TimerOpenBook = timer(200, &TFormMain::TimerOpenBookTimer);
}

QAction* TFormMain::addCommand(QMenu* menu, const QString& name, const QString& caption, void (TFormMain::*handler)(),
                               const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TFormMain::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(file, QStringLiteral("Open1"), QStringLiteral("&Open New Window"), &TFormMain::Open1Click,
               QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(file, QStringLiteral("Close1"), QStringLiteral("&Close Window"), &TFormMain::Close1Click);
    file->addSeparator();
    addCommand(file, QStringLiteral("SaveAs1"), QStringLiteral("Save Chapter &As..."), &TFormMain::SaveAs1Click);
    file->addSeparator();
    Print1 = addCommand(file, QStringLiteral("Print1"), QStringLiteral("&Print Chapter"), &TFormMain::Print1Click,
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    addCommand(file, QStringLiteral("Exit1"), QStringLiteral("E&xit"), &TFormMain::Exit1Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* copy = addCommand(edit, QStringLiteral("Copy1"), QStringLiteral("&Copy"), &TFormMain::Copy1Click,
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    // The menu shows Ctrl+C, but the key belongs to the reader that has the focus:
    // two active owners of one key would cancel each other out.
    copy->setShortcutContext(Qt::WidgetShortcut);
    addCommand(edit, QStringLiteral("SelectAll1"), QStringLiteral("Select &All"), &TFormMain::SelectAll1Click,
               QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    addCommand(edit, QStringLiteral("Find1"), QStringLiteral("&Find Verses..."), &TFormMain::Find1Click,
               QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    addCommand(tools, QStringLiteral("Options1"), QStringLiteral("&Options"), &TFormMain::Options1Click);

    QMenu* reference = menuBar()->addMenu(QStringLiteral("&Reference"));
    addCommand(reference, QStringLiteral("AbouttheKingJamesVersion1"), QStringLiteral("Notes from the KJV Translators"),
               &TFormMain::AbouttheKingJamesVersion1Click);
    addCommand(reference, QStringLiteral("MathewHenrysConciseCommentary1"),
               QStringLiteral("Introduction to Matthew Henry's Concise Commentary"),
               &TFormMain::MathewHenrysConciseCommentary1Click);
    addCommand(reference, QStringLiteral("JamiesonFaussetBrownCommentary1"),
               QStringLiteral("Introduction to Jamieson-Fausset-Brown Commentary"),
               &TFormMain::JamiesonFaussetBrownCommentary1Click);
    addCommand(reference, QStringLiteral("EastonsBibleDictionary1"), QStringLiteral("Easton's Bible Dictionary..."),
               &TFormMain::EastonsBibleDictionary1Click);
    addCommand(reference, QStringLiteral("HowtoHaveEternalLife1"), QStringLiteral("How to Have Eternal Life"),
               &TFormMain::HowtoHaveEternalLife1Click);

    Window1 = menuBar()->addMenu(QStringLiteral("&Window"));
    Window1->setObjectName(QStringLiteral("Window1"));
    QMenu* tileMenu = Window1->addMenu(QStringLiteral("&Tile"));
    addCommand(tileMenu, QStringLiteral("Vertical1"), QStringLiteral("&Vertical"), &TFormMain::Vertical1Click);
    addCommand(tileMenu, QStringLiteral("Horizonal1"), QStringLiteral("&Horizonal"), &TFormMain::Horizonal1Click);
    addCommand(Window1, QStringLiteral("Cascade1"), QStringLiteral("&Cascade"), &TFormMain::Cascade1Click);
    connect(Window1, &QMenu::aboutToShow, this, &TFormMain::fillWindowMenu);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    addCommand(help, QStringLiteral("HelpwiththisProgram1"), QStringLiteral("&Help with Using Vellamor"),
               &TFormMain::HelpwiththisProgram1Click);
    addCommand(help, QStringLiteral("About1"), QStringLiteral("&About Vellamor..."), &TFormMain::About1Click);
}

void TFormMain::createSpeedBar()
{
    SpeedBar1 = new QToolBar(QStringLiteral("Speed Bar"), this);
    SpeedBar1->setObjectName(QStringLiteral("SpeedBar1"));
    SpeedBar1->setMovable(true);
    SpeedBar1->setAllowedAreas(Qt::AllToolBarAreas);
    SpeedBar1->setIconSize(QSize(16, 16));
    SpeedBar1->layout()->setContentsMargins(3, 3, 3, 3);
    SpeedBar1->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, SpeedBar1);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        QIcon picture;
        void (TFormMain::*handler)();
    } buttons[] = {
        {"Open", "New", "Open New Window", MainPictures::newWindow(), &TFormMain::Open1Click},
        {"Search", "Search", "Find Verses", MainPictures::search(), &TFormMain::Find1Click},
        {"Copybtn", "Copy", "Copy to Clipboard", MainPictures::copy(), &TFormMain::Copy1Click},
        {"Printbtn", "Print", "Print Chapter", MainPictures::print(), &TFormMain::Print1Click},
        {"Options", "Options", "Options", MainPictures::options(), &TFormMain::Options1Click},
    };
    for (const auto& spec : buttons) {
        auto* button = new SpeedButton(SpeedBar1, SpeedButton::Layout::PictureBeside);
        button->setObjectName(QLatin1String(spec.name));
        button->setText(QLatin1String(spec.caption));
        button->setToolTip(QLatin1String(spec.hint));
        button->setIcon(spec.picture);
        button->setFixedSize(60, 22);
        connect(button, &SpeedButton::clicked, this, spec.handler);
        SpeedBar1->addWidget(button);
    }
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate()
{
    OpenBookRequested = false;
    TableSettings.setTableName(QStringLiteral("settings.db"));
    TableSettings.setIndexFieldNames(QStringLiteral("Order"));
    TableSettings.setExclusive(true);
    openSettingsTable();
}

// A settings.db that cannot be opened is reported once; the program goes on
// without its saved windows.
bool TFormMain::openSettingsTable()
{
    try {
        TableSettings.open();
        return true;
    } catch (const DataError& error) {
        if (!m_settingsFailureReported)
            m_prompt.error(this, error.message());
        m_settingsFailureReported = true;
        return false;
    }
}

void TFormMain::setPrintChapterEnabled(bool enabled)
{
    Print1->setEnabled(enabled);
}

QMdiSubWindow* TFormMain::activeChild() const
{
    return m_mdiArea->currentSubWindow();
}

TFormBook* TFormMain::activeReader() const
{
    QMdiSubWindow* child = activeChild();
    if (!child || !child->widget() || !child->widget()->windowTitle().startsWith(ReaderCaptionStart))
        return nullptr;
    return qobject_cast<TFormBook*>(child->widget());
}

// Saving and printing rule out only the search and dictionary windows.
TFormBook* TFormMain::activeChildUnlessSearchOrDictionary() const
{
    QMdiSubWindow* child = activeChild();
    if (!child || !child->widget())
        return nullptr;
    const QString caption = child->widget()->windowTitle();
    if (caption == SearchCaption || caption.startsWith(DictionaryCaptionStart))
        return nullptr;
    return qobject_cast<TFormBook*>(child->widget());
}

void TFormMain::Open1Click()
{
    if (const TFormBook* reader = activeReader()) {
        PendingRef = {reader->ComboBoxVersion->currentText(), reader->ComboBoxBook->currentIndex() + 1,
                      reader->ComboBoxChapter->currentIndex() + 1, reader->ComboBoxVerse->currentIndex() + 1};
    }
    OpenReaderAt();
}

void TFormMain::Close1Click()
{
    if (QMdiSubWindow* child = activeChild())
        child->close();
}

void TFormMain::SaveAs1Click()
{
    if (TFormBook* reader = activeChildUnlessSearchOrDictionary())
        reader->SaveChapter();
}

void TFormMain::Print1Click()
{
    if (TFormBook* reader = activeChildUnlessSearchOrDictionary())
        reader->PrintChapter();
}

void TFormMain::Exit1Click()
{
    close();
}

void TFormMain::Copy1Click()
{
    if (TFormBook* reader = activeReader())
        reader->CopyCtrlC1Click();
}

void TFormMain::SelectAll1Click()
{
    if (TFormBook* reader = activeReader())
        reader->SelectAll();
}

// A new search window each time; it offers the version of the active reader.
void TFormMain::Find1Click()
{
    if (const TFormBook* reader = activeReader())
        PendingRef.version = reader->ComboBoxVersion->currentText();
    TFormSearch::open(*this, *m_mdiArea);
}

// The About window comes with its own work.
void TFormMain::Options1Click()
{
    FormOptions->FormActivate();
    m_prompt.runDialog(*FormOptions);
}

// The readers take the style when they open: all of them close and come back.
void TFormMain::applyOptions(const DisplayStyle& style, const QString& viewer)
{
    m_displayStyle = style;
    edithtmlviewer = viewer;
    SaveandCloseBooks();
    TimerStartup->start();
}
void TFormMain::About1Click()
{}
void TFormMain::EastonsBibleDictionary1Click()
{
    TFormebd::open(*this, *m_mdiArea);
}

void TFormMain::OpenDocument(const QString& name)
{
    BusyCursor busy;
    const QString path = m_directory.resolve(name);
    if (QFile::exists(path))
        ViewerLauncher::open(edithtmlviewer, path);
    else
        m_prompt.information(this, QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                                       QStringLiteral(" does not exist."));
}

void TFormMain::AbouttheKingJamesVersion1Click()
{
    OpenDocument(QStringLiteral("KJVBIBLE.htm"));
}

void TFormMain::MathewHenrysConciseCommentary1Click()
{
    OpenDocument(QStringLiteral("mhc\\index.htm"));
}

// The commentary's first page where it is installed, otherwise the page that says how to add it.
void TFormMain::JamiesonFaussetBrownCommentary1Click()
{
    const QString marker = QStringLiteral("jfb\\jfb00.htm");
    OpenDocument(m_directory.exists(marker) ? marker : QStringLiteral("jfb\\getjfb.htm"));
}

void TFormMain::HowtoHaveEternalLife1Click()
{
    OpenDocument(QStringLiteral("salvation\\index.htm"));
}

void TFormMain::HelpwiththisProgram1Click()
{
    OpenDocument(QStringLiteral("help\\index.htm"));
}

void TFormMain::Cascade1Click()
{
    m_mdiArea->cascadeSubWindows();
}

void TFormMain::Vertical1Click()
{
    tile(Qt::Horizontal);
}

void TFormMain::Horizonal1Click()
{
    tile(Qt::Vertical);
}

// Side by side (Qt::Horizontal) or one above the other (Qt::Vertical), in stacking order.
void TFormMain::tile(Qt::Orientation direction)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    if (windows.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        windows.at(i)->showNormal();
        if (direction == Qt::Horizontal) {
            const int left = area.width() * i / count;
            windows.at(i)->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        } else {
            const int top = area.height() * i / count;
            windows.at(i)->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        }
    }
}

void TFormMain::fillWindowMenu()
{
    const QList<QAction*> actions = Window1->actions();
    for (int i = 3; i < actions.size(); ++i) // after "Tile" and "Cascade" and the separator
        Window1->removeAction(actions.at(i));
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    if (actions.size() < 3)
        Window1->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        QAction* entry = Window1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == activeChild());
        connect(entry, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

void TFormMain::TimerOpenBookTimer()
{
    if (!OpenBookRequested)
        return;
    OpenBookRequested = false;
    OpenReaderAt();
}

void TFormMain::OpenReaderAt()
{
    TFormBook::open(*this, *m_mdiArea);
}

void TFormMain::openAtPending(const VerseRef& passage)
{
    PendingRef = passage;
    OpenReaderAt();
}

void TFormMain::TimerStartupTimer()
{
    // Off first: a failing restore must not run again a millisecond later.
    TimerStartup->stop();
    restoreSavedWindows();
    if (EditFirstTime == QLatin1String("True")) {
        m_prompt.information(this, FirstRunNotice);
        EditFirstTime = QStringLiteral("False");
    }
}

void TFormMain::restoreSavedWindows()
{
    const VerseRef start{defaultVersion(), 1, 1, 1};
    if (!TableSettings.isOpen() && !openSettingsTable()) {
        openAtPending(start);
        return;
    }
    TableSettings.first();
    if (TableSettings.eof()) {
        openAtPending(start);
        return;
    }
    for (; !TableSettings.eof(); TableSettings.next()) {
        const FieldValue version = TableSettings.field(QStringLiteral("version"));
        openAtPending({version.isNull() ? defaultVersion() : version.asText(),
                       TableSettings.field(QStringLiteral("book")).asInteger(),
                       TableSettings.field(QStringLiteral("chapter")).asInteger(),
                       TableSettings.field(QStringLiteral("verse")).asInteger()});
    }
}

void TFormMain::SaveandCloseBooks()
{
    // Oldest activation first, so the active window is restored last and on top.
    QList<SavedWindow> saved;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        const QString caption = window->widget() ? window->widget()->windowTitle() : QString();
        auto* book = qobject_cast<TFormBook*>(window->widget());
        if (caption == SearchCaption || caption == DictionaryCaption || !book)
            continue;
        saved.append({book, window});
    }

    TableRewrite rewrite(TableSettings);
    for (int n = 0; n < saved.size(); ++n) {
        const TFormBook* book = saved.at(n).book;
        const QRect bounds = saved.at(n).window->geometry();
        rewrite.append();
        rewrite.setValue(QStringLiteral("Order"), n);
        rewrite.setValue(QStringLiteral("version"), book->ComboBoxVersion->currentText());
        rewrite.setValue(QStringLiteral("book"), book->ComboBoxBook->currentIndex() + 1);
        rewrite.setValue(QStringLiteral("chapter"), book->ComboBoxChapter->currentIndex() + 1);
        rewrite.setValue(QStringLiteral("verse"), book->ComboBoxVerse->currentIndex() + 1);
        rewrite.setValue(QStringLiteral("top"), bounds.top());
        rewrite.setValue(QStringLiteral("left"), bounds.left());
        rewrite.setValue(QStringLiteral("height"), bounds.height());
        rewrite.setValue(QStringLiteral("width"), bounds.width());
        rewrite.post();
    }
    rewrite.commit();
    for (const SavedWindow& window : saved)
        window.window->close();
}

// The kept settings come back when the window first shows, before the start-up
// sequence opens the first readers in their style.
void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_settingsRestored)
        return;
    m_settingsRestored = true;
    restoreSettings();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    saveSettings();
    FormClose();
    event->accept();
}

void TFormMain::restoreSettings()
{
    SettingsStore store(logicalDpiY());
    KeptSettings kept{m_displayStyle, edithtmlviewer, EditFirstTime, Labelbooktoolbarheight, speedBarAlign()};
    store.restore(kept);
    m_displayStyle = kept.style;
    edithtmlviewer = kept.viewer;
    EditFirstTime = kept.firstTime;
    Labelbooktoolbarheight = kept.toolbarHeight;
    addToolBar(toolBarAreaOf(kept.speedBarAlign), SpeedBar1);
    restorePlacement(store);
}

// The size and position only where the screen has the resolution they were saved at.
void TFormMain::restorePlacement(SettingsStore& store)
{
    const std::optional<WindowPlacement> placement = store.placement();
    if (!placement)
        return;
    if (placement->minMax && placement->pixelsPerInch == logicalDpiY())
        setGeometry(placement->normal);
    if (placement->showCmd == ShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (placement->showCmd == ShowMinimized)
        setWindowState(windowState() | Qt::WindowMinimized);
}

void TFormMain::saveSettings()
{
    if (!m_settingsRestored)
        return;
    SettingsStore store(logicalDpiY());
    WindowPlacement placement;
    placement.showCmd = isMaximized() ? ShowMaximized : isMinimized() ? ShowMinimized : ShowNormal;
    placement.pixelsPerInch = logicalDpiY();
    placement.normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.minMax = FourIntegers{-1, -1, -1, -1};
    store.save({m_displayStyle, edithtmlviewer, EditFirstTime, Labelbooktoolbarheight, speedBarAlign()});
    store.savePlacement(placement);
}

QString TFormMain::speedBarAlign() const
{
    switch (toolBarArea(SpeedBar1)) {
    case Qt::BottomToolBarArea:
        return QStringLiteral("alBottom");
    case Qt::LeftToolBarArea:
        return QStringLiteral("alLeft");
    case Qt::RightToolBarArea:
        return QStringLiteral("alRight");
    default:
        return QStringLiteral("alTop");
    }
}

// The program always ends, also when the saved window list cannot be written.
void TFormMain::FormClose()
{
    BusyCursor busy;
    try {
        if (!TableSettings.isOpen())
            TableSettings.open();
        SaveandCloseBooks();
    } catch (const std::exception& error) {
        m_prompt.error(this, QString::fromUtf8(error.what()));
    }
}

void TFormMain::TimerParameterFileTimer()
{
    const QString handOff = m_directory.resolve(HandOffFile);
    if (!QFile::exists(handOff))
        return;
    const QString taken = m_directory.resolve(TakenHandOffFile);
    QFile::remove(taken);
    // A failed rename leaves the lines for the next tick; an old copy is never read again.
    if (!QFile::rename(handOff, taken))
        return;
    QFile file(taken);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&file);
    lines.setEncoding(QStringConverter::System);
    HandOffParser parser([this](const QString& abbreviation) { return bookOfAbbreviation(abbreviation); },
                         [this](const VerseRef& passage) { openAtPending(passage); });
    while (!lines.atEnd())
        parser.parseLine(lines.readLine());
}

int TFormMain::bookOfAbbreviation(const QString& abbreviation)
{
    TableChapters.findNearest(abbreviation);
    return TableChapters.field(QStringLiteral("Book")).asInteger();
}
