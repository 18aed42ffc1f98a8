#include "tformmain.h"

#include "bookmarkkeeper.h"
#include "busycursor.h"
#include "childwindow.h"
#include "dataerror.h"
#include "handoffparser.h"
#include "keptwindow.h"
#include "mainpictures.h"
#include "matchranges.h"
#include "passagebar.h"
#include "prompt.h"
#include "readerlinks.h"
#include "speedbutton.h"
#include "tformabout.h"
#include "tformbook.h"
#include "tformbookmarks.h"
#include "tformebd.h"
#include "tformoptions.h"
#include "tformsearch.h"
#include "tformversions.h"
#include "versions.h"
#include "windowactivation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QKeySequence CopyKey(Qt::CTRL | Qt::Key_C);
const QKeySequence SelectAllKey(Qt::CTRL | Qt::Key_A);

const char* const FirstRunNotice = QT_TRANSLATE_NOOP(
    "TFormMain", "Your current settings will use Internet Explorer for viewing the reference material. You can "
                 "change to a diffent web browser by clicking on Tools...Options...HTML Viewer.");

} // namespace

TFormMain::TFormMain(const ProgramDirectory& directory, Prompt& prompt, QWidget* parent)
    : QMainWindow(parent)
    , m_context(directory, prompt)
    , m_writable(directory.writableFiles())
    , m_savedWindows(m_writable, m_writable.path() == directory.path() ? SavedWindowList::WhenMissing::Fail
                                                                       : SavedWindowList::WhenMissing::Make)
    , m_handOff(m_writable)
    , TableChapters(directory)
    , m_linkStore(QDir(m_writable.path()).filePath(QStringLiteral("links.db")))
{
    setObjectName(QStringLiteral("TFormMain"));
    setWindowTitle(QStringLiteral("Vellamor"));
    placeOnScreen(*this, QRect(251, 132, 640, 374));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    m_mdiArea->setBackground(QBrush(MainPictures::backgroundTile()));
    setCentralWidget(m_mdiArea);
    // Closing the active child brings back the one active before it.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TFormMain::updateActions);
    m_links = new ReaderLinks(this);
    m_bookmarks = new BookmarkKeeper(QDir(m_writable.path()).filePath(QStringLiteral("bookmarks.db")), prompt, this);
    createMenus();
    createWindowKeys();
    createSpeedBar();
    createPassageBar();
    // Copy and Select All are the readers' commands: the keys reach no other child.
    qApp->installEventFilter(this);

    TableChapters.setTableName(QStringLiteral("Chapters.db"));
    TableChapters.setIndexName(QStringLiteral("IDX_BookAbbr"));
    TableChapters.setReadOnly(true);
    TableChapters.open();

    createTimers();
    FormCreate();
    FormOptions = new TFormOptions(m_context, this);
    connect(FormOptions, &TFormOptions::optionsAccepted, this,
            [this](const DisplayStyle& style, const QString& viewer) {
                m_context.runGuarded(this, [&] { applyOptions(style, viewer); });
            });
    FormAbout = new TFormAbout(homePage(), QStringLiteral(VELLAMOR_FEEDBACK_ADDRESS), this);
    TimerStartup->start();
    TimerParameterFile->start();
    TimerOpenBook->start();
    watchForHandOffs();
}

// A second start's passage opens as soon as its line is written and its lock
// let go; the poll stays for the file systems that tell nothing.
void TFormMain::watchForHandOffs()
{
    auto* watch = new QFileSystemWatcher(QStringList{m_writable.path()}, this);
    watch->setObjectName(QStringLiteral("HandOffWatch"));
    connect(watch, &QFileSystemWatcher::directoryChanged, this,
            m_context.guarded(this, &TFormMain::TimerParameterFileTimer));
}

// The area tells of activations while its children go, and keys pass by while
// they do; this window hears no more of either once it is being taken down.
TFormMain::~TFormMain()
{
    qApp->removeEventFilter(this);
    m_mdiArea->disconnect(this);
}

void TFormMain::createTimers()
{
    const auto timer = [this](const QString& name, int interval, void (TFormMain::*handler)()) {
        auto* created = new QTimer(this);
        created->setObjectName(name);
        created->setInterval(interval);
        connect(created, &QTimer::timeout, this, m_context.guarded(this, handler));
        return created;
    };
    TimerStartup = timer(QStringLiteral("TimerStartup"), 1, &TFormMain::TimerStartupTimer);
    TimerParameterFile = timer(QStringLiteral("TimerParameterFile"), 200, &TFormMain::TimerParameterFileTimer);
    TimerOpenBook = timer(QStringLiteral("TimerOpenBook"), 200, &TFormMain::TimerOpenBookTimer);
}

QAction* TFormMain::addCommand(QMenu* menu, const QString& name, const QString& caption, void (TFormMain::*handler)(),
                               const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, m_context.guarded(this, handler));
    return action;
}

void TFormMain::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    addCommand(file, QStringLiteral("Open1"), tr("&Open New Window"), &TFormMain::Open1Click,
               QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(file, QStringLiteral("Close1"), tr("&Close Window"), &TFormMain::Close1Click);
    file->addSeparator();
    addCommand(file, QStringLiteral("SaveAs1"), tr("Save Chapter &As..."), &TFormMain::SaveAs1Click);
    file->addSeparator();
    Print1 = addCommand(file, QStringLiteral("Print1"), tr("&Print Chapter"), &TFormMain::Print1Click,
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    addCommand(file, QStringLiteral("ExportBookmarks1"), tr("&Export Bookmarks..."), &TFormMain::ExportBookmarks1Click);
    addCommand(file, QStringLiteral("ImportBookmarks1"), tr("&Import Bookmarks..."), &TFormMain::ImportBookmarks1Click);
    file->addSeparator();
    addCommand(file, QStringLiteral("Exit1"), tr("E&xit"), &TFormMain::Exit1Click);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* copy = addCommand(edit, QStringLiteral("Copy1"), tr("&Copy"), &TFormMain::Copy1Click, CopyKey);
    // The menu shows Ctrl+C, but the key belongs to the reader that has the focus:
    // two active owners of one key would cancel each other out.
    copy->setShortcutContext(Qt::WidgetShortcut);
    addCommand(edit, QStringLiteral("SelectAll1"), tr("Select &All"), &TFormMain::SelectAll1Click, SelectAllKey);
    edit->addSeparator();
    addCommand(edit, QStringLiteral("Find1"), tr("&Find Verses..."), &TFormMain::Find1Click,
               QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    addCommand(tools, QStringLiteral("Options1"), tr("&Options"), &TFormMain::Options1Click);
    addCommand(tools, QStringLiteral("Versions1"), tr("&Versions..."), &TFormMain::Versions1Click);

    QMenu* bookmarks = menuBar()->addMenu(tr("&Bookmarks"));
    QAction* add = addCommand(bookmarks, QStringLiteral("AddBookmark1"), tr("&Add Bookmark..."),
                              &TFormMain::AddBookmark1Click, QKeySequence(Qt::CTRL | Qt::Key_B));
    // Shown here, but the key belongs to the reader that has the focus, as Ctrl+C does.
    add->setShortcutContext(Qt::WidgetShortcut);
    addCommand(bookmarks, QStringLiteral("ShowBookmarks1"), tr("&Show Bookmarks"), &TFormMain::ShowBookmarks1Click,
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));

    QMenu* reference = menuBar()->addMenu(tr("&Reference"));
    addCommand(reference, QStringLiteral("AbouttheKingJamesVersion1"), tr("Notes from the KJV Translators"),
               &TFormMain::AbouttheKingJamesVersion1Click);
    addCommand(reference, QStringLiteral("MathewHenrysConciseCommentary1"),
               tr("Introduction to Matthew Henry's Concise Commentary"),
               &TFormMain::MathewHenrysConciseCommentary1Click);
    addCommand(reference, QStringLiteral("JamiesonFaussetBrownCommentary1"),
               tr("Introduction to Jamieson-Fausset-Brown Commentary"),
               &TFormMain::JamiesonFaussetBrownCommentary1Click);
    addCommand(reference, QStringLiteral("EastonsBibleDictionary1"), tr("Easton's Bible Dictionary..."),
               &TFormMain::EastonsBibleDictionary1Click);
    addCommand(reference, QStringLiteral("HowtoHaveEternalLife1"), tr("How to Have Eternal Life"),
               &TFormMain::HowtoHaveEternalLife1Click);

    Window1 = menuBar()->addMenu(tr("&Window"));
    Window1->setObjectName(QStringLiteral("Window1"));
    QMenu* tileMenu = Window1->addMenu(tr("&Tile"));
    addCommand(tileMenu, QStringLiteral("Vertical1"), tr("&Vertical"), &TFormMain::Vertical1Click);
    addCommand(tileMenu, QStringLiteral("Horizonal1"), tr("&Horizonal"), &TFormMain::Horizonal1Click);
    addCommand(Window1, QStringLiteral("Cascade1"), tr("&Cascade"), &TFormMain::Cascade1Click);
    addCommand(Window1, QStringLiteral("CompareVersions1"), tr("Compare &Versions"), &TFormMain::CompareVersions1Click,
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(Window1, &QMenu::aboutToShow, this, &TFormMain::fillWindowMenu);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    addCommand(help, QStringLiteral("HelpwiththisProgram1"), tr("&Help with Using Vellamor"),
               &TFormMain::HelpwiththisProgram1Click);
    addCommand(help, QStringLiteral("About1"), tr("&About Vellamor..."), &TFormMain::About1Click);
}

// The platform's keys of the child windows, beside the menus: Ctrl+F4 closes the
// active one, Ctrl+F6 and Ctrl+Tab go to the next.
void TFormMain::createWindowKeys()
{
    const auto windowKey = [this](const QString& name, const QList<QKeySequence>& keys,
                                  const std::function<void()>& command) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, command] { m_context.runGuarded(this, command); });
        addAction(action);
    };
    windowKey(QStringLiteral("CloseChildKey"), {QKeySequence(Qt::CTRL | Qt::Key_F4)}, [this] { Close1Click(); });
    windowKey(QStringLiteral("NextChildKey"),
              {QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)},
              [this] { m_mdiArea->activateNextSubWindow(); });
}

// In a search or dictionary window, Copy and Select All do nothing, from the
// keys as from the menu: the keys do not go on to the window's text fields.
bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    if ((pressed == CopyKey || pressed == SelectAllKey) && isInOtherChild(watched)) {
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Whether the object is a control of a child window of this frame that is no reader.
bool TFormMain::isInOtherChild(const QObject* object) const
{
    for (; object; object = object->parent()) {
        if (const auto* child = qobject_cast<const QMdiSubWindow*>(object))
            return child->mdiArea() == m_mdiArea && !windowOf<TFormBook>(child);
    }
    return false;
}

void TFormMain::createSpeedBar()
{
    SpeedBar1 = new QToolBar(tr("Speed Bar"), this);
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
        {"Open", QT_TR_NOOP("New"), QT_TR_NOOP("Open New Window"), MainPictures::newWindow(), &TFormMain::Open1Click},
        {"Search", QT_TR_NOOP("Search"), QT_TR_NOOP("Find Verses"), MainPictures::search(), &TFormMain::Find1Click},
        {"Copybtn", QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy to Clipboard"), MainPictures::copy(), &TFormMain::Copy1Click},
        {"Printbtn", QT_TR_NOOP("Print"), QT_TR_NOOP("Print Chapter"), MainPictures::print(), &TFormMain::Print1Click},
        {"Options", QT_TR_NOOP("Options"), QT_TR_NOOP("Options"), MainPictures::options(), &TFormMain::Options1Click},
    };
    for (const auto& spec : buttons) {
        auto* button = new SpeedButton(SpeedBar1, SpeedButton::Layout::PictureBeside);
        button->setObjectName(QLatin1String(spec.name));
        button->setText(tr(spec.caption));
        button->setToolTip(tr(spec.hint));
        button->setIcon(spec.picture);
        // Wide enough for a longer caption in another language: picture, caption, margins.
        button->setFixedSize(std::max(60, 24 + button->fontMetrics().horizontalAdvance(button->text())), 22);
        connect(button, &SpeedButton::clicked, this, m_context.guarded(this, spec.handler));
        SpeedBar1->addWidget(button);
    }
}

// Beside the speed bar. Without readable book tables it knows no book, and says so.
void TFormMain::createPassageBar()
{
    BookCatalog books;
    try {
        books = BookCatalog::load(m_context.directory());
    } catch (const DataError& error) {
        qWarning("The passage box knows no books: %s", qUtf8Printable(error.message()));
    }
    m_passageBar = new PassageBar(std::move(books), installedVersions(m_context.directory()), this);
    addToolBar(Qt::TopToolBarArea, m_passageBar);
    addAction(m_passageBar->focusAction());
    connect(m_passageBar, &PassageBar::passageChosen, this, [this](const VerseRef& passage, bool newReader) {
        m_context.runGuarded(this, [&] { goToPassage(passage, newReader); });
    });
    connect(m_passageBar, &PassageBar::backRequested, this, [this](int steps) {
        if (TFormBook* reader = activeReader())
            m_context.runGuarded(this, [&] { reader->goBack(steps); });
    });
    connect(m_passageBar, &PassageBar::forwardRequested, this, [this](int steps) {
        if (TFormBook* reader = activeReader())
            m_context.runGuarded(this, [&] { reader->goForward(steps); });
    });
}

void TFormMain::goToPassage(const VerseRef& passage, bool newReader)
{
    TFormBook* reader = activeReader();
    if (reader && !newReader)
        reader->goTo(passage);
    else
        OpenReaderAt(passage);
}

void TFormMain::showReaderInPassageBar()
{
    const TFormBook* reader = activeReader();
    const auto captions = [](const QList<VerseRef>& passages) {
        QStringList texts;
        for (const VerseRef& passage : passages)
            texts << passageCaption(passage);
        return texts;
    };
    m_passageBar->setHistory(reader ? captions(reader->passagesBehind()) : QStringList(),
                             reader ? captions(reader->passagesAhead()) : QStringList());
    if (reader)
        m_passageBar->setVersion(reader->passage().version);
}

// The one place that enables the commands: a reader enables printing when it
// becomes active, a search or dictionary window disables it; with no child
// left, the command stays as it was.
void TFormMain::updateActions(QMdiSubWindow* activated)
{
    if (activated)
        Print1->setEnabled(windowOf<TFormBook>(activated) != nullptr);
    showReaderInPassageBar();
}

void TFormMain::FormCreate()
{
    OpenBookRequested = false;
    openSavedWindowList();
}

// A settings.db that cannot be opened is reported once; the program goes on
// without its saved windows.
bool TFormMain::openSavedWindowList()
{
    try {
        m_savedWindows.open();
        return true;
    } catch (const DataError& error) {
        if (!m_settingsFailureReported)
            m_context.prompt().error(this, unreadableSavedWindows(error));
        m_settingsFailureReported = true;
        return false;
    }
}

QString TFormMain::unreadableSavedWindows(const DataError& error) const
{
    return tr("The saved windows cannot be read from %1: %2")
        .arg(QDir::toNativeSeparators(m_savedWindows.path()), error.message());
}

QMdiSubWindow* TFormMain::activeChild() const
{
    return m_mdiArea->currentSubWindow();
}

TFormBook* TFormMain::activeReader() const
{
    return windowOf<TFormBook>(activeChild());
}

// A copy of the active reader's passage; otherwise the first verse of the last version.
void TFormMain::Open1Click()
{
    const TFormBook* reader = activeReader();
    OpenReaderAt(reader ? reader->passage() : PendingRef);
}

void TFormMain::Close1Click()
{
    if (QMdiSubWindow* child = activeChild())
        child->close();
}

void TFormMain::SaveAs1Click()
{
    if (TFormBook* reader = activeReader())
        reader->save();
}

void TFormMain::Print1Click()
{
    if (TFormBook* reader = activeReader())
        reader->print();
}

void TFormMain::Exit1Click()
{
    close();
}

void TFormMain::Copy1Click()
{
    if (TFormBook* reader = activeReader())
        reader->copy();
}

void TFormMain::SelectAll1Click()
{
    if (TFormBook* reader = activeReader())
        reader->selectAll();
}

// A new search window each time; it offers the version of the active reader.
void TFormMain::Find1Click()
{
    const TFormBook* reader = activeReader();
    auto* search = new TFormSearch(m_context, reader ? reader->passage().version : PendingRef.version);
    connect(search, &TFormSearch::openRequested, this, &TFormMain::requestReaderAt);
    addChildWindow(*m_mdiArea, search, ChildPlacement::Centred);
}

// Served as soon as the double-click is done; the open-book timer stays as the
// backstop.
void TFormMain::requestReaderAt(const VerseRef& passage, const QStringList& keywords)
{
    PendingRef = passage;
    m_pendingKeywords = keywords;
    OpenBookRequested = true;
    QTimer::singleShot(0, this, m_context.guarded(this, &TFormMain::TimerOpenBookTimer));
}

void TFormMain::Options1Click()
{
    FormOptions->FormActivate();
    m_context.prompt().runDialog(*FormOptions);
}

// The readers take the style when they open: all of them close and come back.
void TFormMain::applyOptions(const DisplayStyle& style, const QString& viewer)
{
    m_context.settings().style = style;
    m_context.settings().viewer = viewer;
    m_context.settings().worthSaving = true;
    SaveandCloseBooks();
    TimerStartup->start();
}

void TFormMain::Versions1Click()
{
    TFormVersions versions(m_context.directory(),
                           TFormVersions::dataBuilderBeside(QCoreApplication::applicationDirPath()), m_context.prompt(),
                           this);
    bool changed = false;
    connect(&versions, &TFormVersions::versionsChanged, this, [&changed] { changed = true; });
    m_context.prompt().runDialog(versions);
    if (changed)
        refreshVersionLists();
}

// Readers come back with the new list, as after a change of options; one showing
// a version that went shows the first there is. Search windows keep their words.
void TFormMain::refreshVersionLists()
{
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (auto* search = windowOf<TFormSearch>(window))
            search->refreshVersions();
    }
    SaveandCloseBooks();
    TimerStartup->start();
}

void TFormMain::About1Click()
{
    m_context.prompt().runDialog(*FormAbout);
}

// The page the build names, otherwise the help page installed with the program.
QUrl TFormMain::homePage() const
{
    const QString page = QStringLiteral(VELLAMOR_HOME_PAGE);
    return page.isEmpty() ? QUrl::fromLocalFile(m_context.directory().resolve(QStringLiteral("help\\index.htm")))
                          : QUrl(page);
}

void TFormMain::EastonsBibleDictionary1Click()
{
    addChildWindow(*m_mdiArea, new TFormebd(m_context), ChildPlacement::Centred);
}

// A reader's dictionary window goes when the reader goes.
void TFormMain::lookUpFor(const TFormBook* reader, const QString& text)
{
    auto* dictionary = new TFormebd(m_context);
    QMdiSubWindow* window = addChildWindow(*m_mdiArea, dictionary, ChildPlacement::Centred);
    connect(reader, &QObject::destroyed, window, &QWidget::close);
    dictionary->lookUp(text);
}

void TFormMain::OpenDocument(const QString& name)
{
    if (m_context.directory().exists(name))
        m_context.showDocument(name);
    else
        m_context.prompt().information(
            this, tr("The file %1 does not exist.").arg(QDir::toNativeSeparators(m_context.directory().resolve(name))));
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
    OpenDocument(m_context.directory().exists(marker) ? marker : QStringLiteral("jfb\\getjfb.htm"));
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
    tileChildWindows(*m_mdiArea, Qt::Horizontal);
}

void TFormMain::Horizonal1Click()
{
    tileChildWindows(*m_mdiArea, Qt::Vertical);
}

// "Tile", "Cascade" and "Compare Versions" come first in the Window menu.
void TFormMain::fillWindowMenu()
{
    fillWindowList(*Window1, 3, *m_mdiArea);
}

// One column per version, in the order of the version lists, the active reader
// among them in its own version's column and still active.
void TFormMain::CompareVersions1Click()
{
    TFormBook* reader = activeReader();
    if (!reader)
        return;
    const VerseRef passage = reader->passage();
    const int group = m_links->newGroup();
    QList<QMdiSubWindow*> columns;
    for (const QString& version : installedVersions(m_context.directory())) {
        TFormBook* column =
            version == passage.version ? reader : OpenReaderAt({version, passage.book, passage.chapter, passage.verse});
        linkReader(column, group);
        columns << qobject_cast<QMdiSubWindow*>(column->parentWidget());
    }
    tileWindows(*m_mdiArea, columns, Qt::Horizontal);
    // The new width wraps the lines anew: the verse comes back to the top.
    for (QObject* column : m_links->membersOf(group))
        qobject_cast<TFormBook*>(column)->follow(passage);
    m_mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(reader->parentWidget()));
}

void TFormMain::connectSteps(TFormBook* reader)
{
    connect(reader, &TFormBook::positionChanged, m_links,
            [this, reader](const VerseRef& passage) { m_links->moved(reader, passage); });
    connect(reader, &TFormBook::keepInStepToggled, this,
            [this, reader](bool keep) { m_context.runGuarded(this, [&] { keepInStep(reader, keep); }); });
}

void TFormMain::linkReader(TFormBook* reader, int group)
{
    m_links->link(reader, group, [this, reader](const VerseRef& passage) {
        m_context.runGuarded(this, [&] { reader->follow(passage); });
    });
    reader->setKeptInStep(true);
}

// A reader that joins goes to where its group is; the first to ask waits alone
// in a new group for others to join it.
void TFormMain::keepInStep(TFormBook* reader, bool keep)
{
    if (!keep) {
        m_links->unlink(reader);
        reader->setKeptInStep(false);
        return;
    }
    const int group = groupToJoin(reader);
    const QList<QObject*> members = m_links->membersOf(group);
    linkReader(reader, group);
    if (const auto* leader = members.isEmpty() ? nullptr : qobject_cast<const TFormBook*>(members.constFirst()))
        reader->follow(leader->passage());
}

// The group of the reader activated last before this one that is in any.
int TFormMain::groupToJoin(const TFormBook* reader) const
{
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        const TFormBook* other = windowOf<TFormBook>(*it);
        if (other && other != reader && m_links->groupOf(other) != 0)
            return m_links->groupOf(other);
    }
    return m_links->newGroup();
}

// Links are a convenience beside the saved windows: a file that cannot be read
// leaves the readers unlinked.
void TFormMain::restoreLinks(const QList<TFormBook*>& readers)
{
    QList<VerseRef> passages;
    for (const TFormBook* reader : readers)
        passages << reader->passage();
    QList<SavedLink> links;
    try {
        links = m_linkStore.read();
    } catch (const DataError& error) {
        qWarning("Readers kept in step, not read from %s: %s", qUtf8Printable(m_linkStore.path()),
                 qUtf8Printable(error.message()));
        return;
    }
    const QHash<int, int> groups = groupsOfRestored(links, passages);
    QHash<int, int> newGroups;
    for (int order = 0; order < readers.size(); ++order) {
        if (!groups.contains(order))
            continue;
        int& group = newGroups[groups.value(order)];
        if (group == 0)
            group = m_links->newGroup();
        linkReader(readers.at(order), group);
    }
}

void TFormMain::saveLinks(const QList<QMdiSubWindow*>& windows)
{
    QList<SavedLink> links;
    for (int order = 0; order < windows.size(); ++order) {
        const TFormBook* reader = windowOf<TFormBook>(windows.at(order));
        if (const int group = m_links->groupOf(reader))
            links.append({order, reader->passage(), group});
    }
    try {
        m_linkStore.write(links);
    } catch (const DataError& error) {
        m_context.prompt().error(this, tr("The windows kept in step could not be saved in %1: %2")
                                           .arg(QDir::toNativeSeparators(m_linkStore.path()), error.message()));
    }
}

void TFormMain::AddBookmark1Click()
{
    if (const TFormBook* reader = activeReader())
        m_bookmarks->addBookmark(reader->chosenVerses());
}

QMdiSubWindow* TFormMain::bookmarksWindow() const
{
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (windowOf<TFormBookmarks>(window))
            return window;
    }
    return nullptr;
}

// One bookmarks window: a second request brings the first to the front.
void TFormMain::ShowBookmarks1Click()
{
    if (QMdiSubWindow* window = bookmarksWindow()) {
        m_mdiArea->setActiveSubWindow(window);
        window->widget()->setFocus();
        return;
    }
    m_bookmarks->open();
    auto* list = new TFormBookmarks(m_bookmarks->store());
    connect(list, &TFormBookmarks::openRequested, this,
            [this](const VerseRef& passage) { m_context.runGuarded(this, [&] { OpenReaderAt(passage); }); });
    addChildWindow(*m_mdiArea, list, ChildPlacement::Centred);
}

void TFormMain::ExportBookmarks1Click()
{
    m_bookmarks->exportFile();
}

void TFormMain::ImportBookmarks1Click()
{
    m_bookmarks->importFile();
}

// The bookmarks window open when the program last ended comes back where it was.
void TFormMain::reopenBookmarksWindow()
{
    const QRect frame = m_bookmarks->rememberedWindow();
    if (frame.isEmpty() || bookmarksWindow())
        return;
    ShowBookmarks1Click();
    bookmarksWindow()->setGeometry(frame);
}

// The program ends also when the bookmarks file cannot take where the window was.
void TFormMain::rememberBookmarksWindow()
{
    const QMdiSubWindow* window = bookmarksWindow();
    try {
        m_bookmarks->rememberWindow(window ? window->geometry() : QRect());
    } catch (const DataError& error) {
        m_context.prompt().error(this, error.message());
    }
}

// The reader shows the user's marks and asks the keeper to change them.
void TFormMain::connectMarks(TFormBook* reader)
{
    reader->setVerseMarks(&m_bookmarks->store());
    connect(reader, &TFormBook::bookmarkRequested, this, [this](const VerseSpan& passage) {
        m_context.runGuarded(this, [&] { m_bookmarks->addBookmark(passage); });
    });
    connect(reader, &TFormBook::highlightRequested, this, [this](const VerseSpan& passage, const QString& colour) {
        m_context.runGuarded(this, [&] { m_bookmarks->highlight(passage, colour); });
    });
    connect(reader, &TFormBook::noteEditRequested, this, [this](const VerseRef& verse) {
        m_context.runGuarded(this, [&] { m_bookmarks->editNote(verse.book, verse.chapter, verse.verse); });
    });
}

void TFormMain::TimerOpenBookTimer()
{
    if (!OpenBookRequested)
        return;
    OpenBookRequested = false;
    TFormBook* reader = OpenReaderAt(PendingRef);
    const QStringList keywords = std::exchange(m_pendingKeywords, {});
    reader->markSearchWords([keywords](const QString& verse) { return keywordRanges(verse, keywords); });
}

TFormBook* TFormMain::OpenReaderAt(const VerseRef& passage, ChildActivation activation)
{
    auto* reader = new TFormBook(m_context);
    QMdiSubWindow* window = addChildWindow(*m_mdiArea, reader, ChildPlacement::Default, activation);
    connect(window, &QMdiSubWindow::windowStateChanged, reader,
            [reader](Qt::WindowStates, Qt::WindowStates now) { reader->trackCaret(now.testFlag(Qt::WindowActive)); });
    reader->trackCaret(m_mdiArea->activeSubWindow() == window);
    connect(reader, &TFormBook::textScaleChanged, this, [this] {
        for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
            if (TFormBook* each = windowOf<TFormBook>(window))
                each->applyTextScale();
        }
    });
    connect(reader, &TFormBook::historyChanged, this, [this, reader] {
        if (reader == activeReader())
            showReaderInPassageBar();
    });
    connect(reader, &TFormBook::lookUpRequested, this,
            [this, reader](const QString& text) { m_context.runGuarded(this, [&] { lookUpFor(reader, text); }); });
    connectMarks(reader);
    connectSteps(reader);
    reader->FormCreate(passage);
    // The next window opened without a passage starts at the first verse of this version.
    PendingRef = {passage.version, 1, 1, 1};
    return reader;
}

void TFormMain::TimerStartupTimer()
{
    // Off first: a failing restore must not run again a millisecond later.
    TimerStartup->stop();
    m_bookmarks->open();
    m_savedReadersPending = false;
    restoreSavedWindows();
    reopenBookmarksWindow();
    QString& firstTime = m_context.settings().firstTime;
    if (firstTime == QLatin1String("True")) {
        m_context.prompt().information(this, tr(FirstRunNotice));
        firstTime = QStringLiteral("False");
    }
}

void TFormMain::restoreSavedWindows()
{
    if ((!m_savedWindows.isOpen() && !openSavedWindowList()) || m_savedWindows.isEmpty()) {
        OpenReaderAt({defaultVersion(), 1, 1, 1});
        return;
    }
    // Each comes back on top of the one before; the last becomes the active one.
    QList<TFormBook*> restored;
    try {
        m_savedWindows.read([this, &restored](const VerseRef& passage) {
            restored << OpenReaderAt(passage, ChildActivation::Inactive);
        });
    } catch (const DataError& error) {
        activateReader(restored.value(restored.size() - 1));
        throw DataError(unreadableSavedWindows(error));
    }
    activateReader(restored.value(restored.size() - 1));
    restoreLinks(restored);
}

void TFormMain::activateReader(TFormBook* reader)
{
    if (reader)
        activateChildWindow(*m_mdiArea, qobject_cast<QMdiSubWindow*>(reader->parentWidget()));
}

void TFormMain::SaveandCloseBooks()
{
    // Oldest activation first, so the active window is restored last and on top.
    QList<SavedReader> saved;
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (const TFormBook* book = windowOf<TFormBook>(window)) {
            saved.append({book->passage(), window->geometry()});
            windows.append(window);
        }
    }
    // Handed over but not opened yet: they open when the list is restored.
    for (const VerseRef& passage : std::as_const(m_handedOver))
        saved.append({passage, QRect()});
    bool keptReaders = false;
    try {
        if (!m_savedWindows.isOpen())
            m_savedWindows.open();
        const QList<SavedReader> notYetBack = savedReadersNotYetBack();
        keptReaders = !notYetBack.isEmpty();
        m_savedWindows.write(notYetBack + saved);
        m_handedOver.clear();
        m_savedReadersPending = true;
    } catch (const DataError& error) {
        throw DataError(tr("The open windows could not be saved in %1: %2")
                            .arg(QDir::toNativeSeparators(m_savedWindows.path()), error.message()));
    }
    // The kept readers stay first in the list, so their links still hold as stored.
    if (!keptReaders)
        saveLinks(windows);
    for (QMdiSubWindow* window : std::as_const(windows))
        window->close();
}

// A close before the saved readers came back keeps them, ahead of any opened since.
QList<SavedReader> TFormMain::savedReadersNotYetBack()
{
    QList<SavedReader> kept;
    if (m_savedReadersPending)
        m_savedWindows.read([&kept](const VerseRef& passage) { kept.append({passage, QRect()}); });
    return kept;
}

// The kept settings come back when the window first shows, before the start-up
// sequence opens the first readers in their style.
void TFormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_settingsRestored)
        return;
    m_settingsRestored = true;
    restoreKeptWindow(*this, *SpeedBar1, m_context.settings());
    // A row of its own below the speed bar, which keeps all its buttons in a narrow window.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_passageBar);
    m_passageBar->setVisible(m_context.settings().passageBarVisible);
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (m_settingsRestored) {
        m_context.settings().passageBarVisible = !m_passageBar->isHidden();
        saveKeptWindow(*this, *SpeedBar1, m_context.settings());
    }
    rememberBookmarksWindow();
    FormClose();
    m_handedOver.clear(); // the saved window list failed, and said so
    event->accept();
}

// The program always ends, also when the saved window list cannot be written.
void TFormMain::FormClose()
{
    BusyCursor busy;
    try {
        SaveandCloseBooks();
    } catch (const DataError& error) {
        m_context.prompt().error(this, error.message());
    }
}

// The passages of the file open a few at a time, the event loop running between
// them: a long file neither freezes the program nor keeps it from closing. Each
// book name is looked up once per file, however often the file names it.
void TFormMain::TimerParameterFileTimer()
{
    QHash<QString, int> books;
    const auto lookUp = [this, &books](const QString& abbreviation) {
        const auto known = books.constFind(abbreviation);
        return known != books.cend() ? *known : *books.insert(abbreviation, bookOfAbbreviation(abbreviation));
    };
    HandOffParser parser(lookUp, [this](const VerseRef& passage) { m_handedOver.enqueue(passage); });
    const QStringList lines = m_handOff.takeLines();
    if (!lines.isEmpty())
        QTimer::singleShot(0, this, m_context.guarded(this, &TFormMain::openNextHandedOver));
    for (const QString& line : lines)
        parser.parseLine(line);
}

// As many readers as open within a short slice, then the event loop runs; the
// last of each slice opens as the active one.
void TFormMain::openNextHandedOver()
{
    if (m_handedOver.isEmpty())
        return;
    constexpr qint64 sliceMs = 25;
    QElapsedTimer slice;
    slice.start();
    while (m_handedOver.size() > 1 && slice.elapsed() < sliceMs)
        OpenReaderAt(m_handedOver.dequeue(), ChildActivation::Inactive);
    OpenReaderAt(m_handedOver.dequeue());
    if (!m_handedOver.isEmpty())
        QTimer::singleShot(0, this, m_context.guarded(this, &TFormMain::openNextHandedOver));
    else // the user asked from outside: the program comes to the front, its new reader active
        bringToFront(*this, m_handOff.activationToken());
}

int TFormMain::bookOfAbbreviation(const QString& abbreviation)
{
    TableChapters.findNearest(abbreviation);
    return TableChapters.field(QStringLiteral("Book")).asInteger();
}
