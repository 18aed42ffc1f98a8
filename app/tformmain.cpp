#include "tformmain.h"

#include "busycursor.h"
#include "dataerror.h"
#include "handoffparser.h"
#include "prompt.h"
#include "tablerewrite.h"
#include "tformbook.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextStream>
#include <QTimer>

namespace {

const QString HandOffFile = QStringLiteral("param.txt");
const QString TakenHandOffFile = QStringLiteral("~param.txt");
const QString SearchCaption = QStringLiteral("Find Verses");
const QString DictionaryCaption = QStringLiteral("Easton's Bible Dictionary");

const QString FirstRunNotice = QStringLiteral(
    "Your current settings will use Internet Explorer for viewing the reference material. You can "
    "change to a diffent web browser by clicking on Tools...Options...HTML Viewer.");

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
    , TableSettings(directory) {
    setObjectName(QStringLiteral("TFormMain"));
    setWindowTitle(QStringLiteral("Vellamor"));
    setGeometry(251, 132, 640, 374);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    m_mdiArea->setBackground(Qt::white);
    setCentralWidget(m_mdiArea);

    Print1 = new QAction(QStringLiteral("&Print Chapter"), this);
    Print1->setObjectName(QStringLiteral("Print1"));
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    TableChapters.setTableName(QStringLiteral("Chapters.db"));
    TableChapters.setIndexName(QStringLiteral("IDX_BookAbbr"));
    TableChapters.setReadOnly(true);
    TableChapters.open();

    TimerStartup = new QTimer(this);
    TimerStartup->setInterval(1);
    connect(TimerStartup, &QTimer::timeout, this, &TFormMain::TimerStartupTimer);
    TimerParameterFile = new QTimer(this);
    TimerParameterFile->setInterval(200);
    connect(TimerParameterFile, &QTimer::timeout, this, &TFormMain::TimerParameterFileTimer);

    FormCreate();
    TimerStartup->start();
    TimerParameterFile->start();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
    OpenBookRequested = false;
    TableSettings.setTableName(QStringLiteral("settings.db"));
    TableSettings.setIndexFieldNames(QStringLiteral("Order"));
    TableSettings.setExclusive(true);
    openSettingsTable();
}

// A settings.db that cannot be opened is reported once; the program goes on
// without its saved windows.
bool TFormMain::openSettingsTable() {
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

void TFormMain::setPrintChapterEnabled(bool enabled) {
    Print1->setEnabled(enabled);
}

void TFormMain::OpenReaderAt() {
    TFormBook::open(*this, *m_mdiArea);
}

void TFormMain::openAtPending(const VerseRef& passage) {
    PendingRef = passage;
    OpenReaderAt();
}

void TFormMain::TimerStartupTimer() {
    // Off first: a failing restore must not run again a millisecond later.
    TimerStartup->stop();
    restoreSavedWindows();
    if (EditFirstTime == QLatin1String("True")) {
        m_prompt.information(this, FirstRunNotice);
        EditFirstTime = QStringLiteral("False");
    }
}

void TFormMain::restoreSavedWindows() {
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

void TFormMain::SaveandCloseBooks() {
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

void TFormMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// The program always ends, also when the saved window list cannot be written.
void TFormMain::FormClose() {
    BusyCursor busy;
    try {
        if (!TableSettings.isOpen())
            TableSettings.open();
        SaveandCloseBooks();
    } catch (const std::exception& error) {
        m_prompt.error(this, QString::fromUtf8(error.what()));
    }
}

void TFormMain::TimerParameterFileTimer() {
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
    HandOffParser parser(
        [this](const QString& abbreviation) { return bookOfAbbreviation(abbreviation); },
        [this](const VerseRef& passage) { openAtPending(passage); });
    while (!lines.atEnd())
        parser.parseLine(lines.readLine());
}

int TFormMain::bookOfAbbreviation(const QString& abbreviation) {
    TableChapters.findNearest(abbreviation);
    return TableChapters.field(QStringLiteral("Book")).asInteger();
}
