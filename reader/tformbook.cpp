#include "tformbook.h"

#include "books.h"
#include "busycursor.h"
#include "childwindow.h"
#include "displaystyle.h"
#include "printlayout.h"
#include "prompt.h"
#include "readerhost.h"
#include "readerpictures.h"
#include "richtextview.h"
#include "rtfwriter.h"
#include "speedbutton.h"
#include "splitterbar.h"
#include "tformebd.h"
#include "versions.h"
#include "viewerlauncher.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int MinimumVerseSlots = 177;

// An index outside the list leaves it with no selection and no text.
void selectIndex(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void fillNumbers(QComboBox* list, int count)
{
    QStringList numbers;
    for (int n = 1; n <= count; ++n)
        numbers << QString::number(n);
    list->addItems(numbers);
}

QComboBox* createList(const QString& name, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMaxVisibleItems(10);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// A file that cannot be written in full leaves any earlier file of that name as it was.
void writeWholeFile(const QString& fileName, const QByteArray& contents)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()).toStdString());
}

} // namespace

TFormBook* TFormBook::open(ReaderHost& host, QMdiArea& area)
{
    auto* book = new TFormBook(host);
    showChildWindow(area, book, QSize(591, 416), ChildPlacement::Default, [book] { book->FormActivate(); });
    book->FormCreate();
    book->RxRichEdit1->setFocus();
    return book;
}

TFormBook::TFormBook(ReaderHost& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , Tablebible(host.programDirectory())
    , TableChapters(host.programDirectory())
    , TableVerses(host.programDirectory())
    , VerseLineEnds(MinimumVerseSlots, 0)
{
    setObjectName(QStringLiteral("TFormBook"));
    setWindowTitle(QStringLiteral("Book"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createPanelTop());
    layout->addWidget(createToolbar());
    RxSplitter1 = new SplitterBar(this);
    RxSplitter1->setObjectName(QStringLiteral("RxSplitter1"));
    connect(RxSplitter1, &SplitterBar::dragged, this,
            [this](int dy) { PanelToolbar->setFixedHeight(std::max(0, PanelToolbar->height() + dy)); });
    layout->addWidget(RxSplitter1);
    RxRichEdit1 = new RichTextView(this);
    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->installEventFilter(this);
    layout->addWidget(RxRichEdit1, 1);
    layout->addWidget(createStatusBar());
    createPopupMenu();

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TFormBook::Timer1Timer);
    Timer1->start();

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

// The dictionary windows this reader opened go with it.
TFormBook::~TFormBook()
{
    for (const QPointer<QWidget>& dictionary : std::as_const(m_dictionaries)) {
        if (dictionary && dictionary->parentWidget())
            dictionary->parentWidget()->close();
    }
}

QWidget* TFormBook::createPanelTop()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTop1"));
    panel->setFixedHeight(32);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    ComboBoxVersion = createList(QStringLiteral("ComboBoxVersion"), panel);
    ComboBoxBook = createList(QStringLiteral("ComboBoxBook"), panel);
    ComboBoxBook->addItems(bookNames());
    ComboBoxChapter = createList(QStringLiteral("ComboBoxChapter"), panel);
    ComboBoxVerse = createList(QStringLiteral("ComboBoxVerse"), panel);
    const QList<QPair<QString, QComboBox*>> fields{{QStringLiteral("Version:"), ComboBoxVersion},
                                                   {QStringLiteral("Book:"), ComboBoxBook},
                                                   {QStringLiteral("Chapter:"), ComboBoxChapter},
                                                   {QStringLiteral("Verse:"), ComboBoxVerse}};
    for (const auto& [caption, list] : fields) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(list);
        row->addWidget(label);
        row->addWidget(list);
    }
    row->addStretch();

    // Only a user's pick is a change; selections made from code call the handlers themselves.
    connect(ComboBoxVersion, &QComboBox::activated, this, &TFormBook::ComboBoxVersionChange);
    connect(ComboBoxBook, &QComboBox::activated, this, &TFormBook::ComboBoxBookChange);
    connect(ComboBoxChapter, &QComboBox::activated, this, &TFormBook::ComboBoxChapterChange);
    connect(ComboBoxVerse, &QComboBox::activated, this, &TFormBook::ComboBoxVerseChange);
    return panel;
}

QWidget* TFormBook::createToolbar()
{
    PanelToolbar = new QWidget(this);
    PanelToolbar->setObjectName(QStringLiteral("PanelToolbar"));
    // Sized before the window first shows, so its first layout keeps the shared height.
    PanelToolbar->setFixedHeight(m_host.readerToolbarHeight());
    PanelToolbar->installEventFilter(this);
    RxSpeedButtonPrev = createToolButton(QStringLiteral("RxSpeedButtonPrev"), QStringLiteral("P&revious\nChapter"),
                                         QStringLiteral("Go to Previous Chapter"), ReaderPictures::previousChapter(),
                                         &TFormBook::RxSpeedButtonPrevClick);
    RxSpeedButtonNext = createToolButton(QStringLiteral("RxSpeedButtonNext"), QStringLiteral("&Next\nChapter"),
                                         QStringLiteral("Go to Next Chapter"), ReaderPictures::nextChapter(),
                                         &TFormBook::RxSpeedButtonNextClick);
    RxSpeedButtonAbout = createToolButton(QStringLiteral("RxSpeedButtonAbout"), QString(), QString(),
                                          ReaderPictures::versionInformation(), &TFormBook::RxSpeedButtonAboutClick);
    RxSpeedButtonEBD = createToolButton(
        QStringLiteral("RxSpeedButtonEBD"), QStringLiteral("Easton's  Bible &Dictionary"),
        QStringLiteral("Easton's Bible Dictionary"), ReaderPictures::dictionary(), &TFormBook::LookUpWord1Click);
    RxSpeedButtonMHC =
        createToolButton(QStringLiteral("RxSpeedButtonMHC"), QStringLiteral("&Henry's Concise Commentary"),
                         QStringLiteral("Matthew Henry's Concise Commentary"), ReaderPictures::conciseCommentary(),
                         &TFormBook::RxSpeedButtonMHCClick);
    RxSpeedButtonMHCW =
        createToolButton(QStringLiteral("RxSpeedButtonMHCW"), QStringLiteral("Henry's &Whole Commentary"),
                         QStringLiteral("Matthew Henry's Commentary on the Whole Bible"),
                         ReaderPictures::wholeCommentary(), &TFormBook::RxSpeedButtonMHCWClick);
    RxSpeedButtonJFB = createToolButton(QStringLiteral("RxSpeedButtonJFB"), QStringLiteral("&JFB Commentary"),
                                        QStringLiteral("Jamieson-Fausset-Brown Commentary"),
                                        ReaderPictures::thirdCommentary(), &TFormBook::RxSpeedButtonJFBClick);
    return PanelToolbar;
}

SpeedButton* TFormBook::createToolButton(const QString& name, const QString& caption, const QString& hint,
                                         const QIcon& picture, void (TFormBook::*handler)())
{
    auto* button = new SpeedButton(PanelToolbar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(picture);
    button->setGeometry(int(m_buttons.size()) * 80, 0, 80, 50);
    connect(button, &SpeedButton::clicked, this, handler);
    m_buttons.append(button);
    return button;
}

void TFormBook::createPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto add = [this](const QString& name, const QString& caption, const QKeySequence& shortcut,
                            void (TFormBook::*handler)()) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action); // the shortcuts act while the focus is in this window
        return action;
    };
    add(QStringLiteral("CopyCtrlC"), QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
        &TFormBook::CopyCtrlC1Click);
    add(QStringLiteral("PreviousChapter"), QStringLiteral("P&revious Chapter"), QKeySequence(Qt::CTRL | Qt::Key_R),
        &TFormBook::RxSpeedButtonPrevClick);
    add(QStringLiteral("NextChapter"), QStringLiteral("&Next Chapter"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &TFormBook::RxSpeedButtonNextClick);
    BibleInfo = add(QStringLiteral("BibleInfo"), QString(), QKeySequence(Qt::CTRL | Qt::Key_I),
                    &TFormBook::RxSpeedButtonAboutClick);
    add(QStringLiteral("EastonsBibleDictionaryLookup1"), QStringLiteral("Easton's Bible &Dictionary Lookup..."),
        QKeySequence(Qt::CTRL | Qt::Key_D), &TFormBook::LookUpWord1Click);
    add(QStringLiteral("MHCCommentary"), QStringLiteral("&Henry's Concise Commentary"),
        QKeySequence(Qt::CTRL | Qt::Key_H), &TFormBook::RxSpeedButtonMHCClick);
    add(QStringLiteral("MHWCommentary"), QStringLiteral("Henry's &Whole Commentary"),
        QKeySequence(Qt::CTRL | Qt::Key_W), &TFormBook::RxSpeedButtonMHCWClick);
    add(QStringLiteral("JFBCommentary"), QStringLiteral("&JFB Commentary"), QKeySequence(Qt::CTRL | Qt::Key_J),
        &TFormBook::RxSpeedButtonJFBClick);

    setContextMenuPolicy(Qt::CustomContextMenu);
    RxRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto popUp = [this](QWidget* source, const QPoint& at) {
        PopupMenu1->popup(source->mapToGlobal(at));
    };
    connect(this, &QWidget::customContextMenuRequested, this, [=](const QPoint& at) { popUp(this, at); });
    connect(RxRichEdit1, &QWidget::customContextMenuRequested, this,
            [=](const QPoint& at) { popUp(RxRichEdit1->viewport(), at); });
}

QStatusBar* TFormBook::createStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const int widths[] = {80, 120, 100};
    for (int i = 0; i < 3; ++i) {
        m_statusPanels[i] = new QLabel(StatusBar1);
        m_statusPanels[i]->setFixedWidth(widths[i]);
        StatusBar1->addWidget(m_statusPanels[i]);
    }
    return StatusBar1;
}

QString TFormBook::statusText(int panel) const
{
    return m_statusPanels[panel]->text();
}

void TFormBook::setStatus(const QString& first, const QString& second, const QString& third)
{
    m_statusPanels[0]->setText(first);
    m_statusPanels[1]->setText(second);
    m_statusPanels[2]->setText(third);
}

void TFormBook::FormCreate()
{
    VerseRef& pending = m_host.pendingRef();
    PanelToolbar->setFixedHeight(m_host.readerToolbarHeight());

    ComboBoxVersion->addItems(installedVersions(m_host.programDirectory()));
    ComboBoxVersion->setCurrentIndex(
        std::max(0, int(ComboBoxVersion->findText(pending.version, Qt::MatchExactly | Qt::MatchCaseSensitive))));

    applyBaseStyle();
    BibleLoad();

    selectIndex(ComboBoxBook, pending.book - 1);
    BuildComboChapter();
    selectIndex(ComboBoxChapter, pending.chapter - 1);
    ComboBoxChapterChange();
    selectIndex(ComboBoxVerse, pending.verse - 1);
    ComboBoxVerseChange();

    pending.book = 1;
    pending.chapter = 1;
    pending.verse = 1;
}

// The background and the verse-text font are taken once, when the window opens.
void TFormBook::applyBaseStyle()
{
    const DisplayStyle& style = m_host.displayStyle();
    QPalette colours = RxRichEdit1->palette();
    colours.setColor(QPalette::Base, style.PanelSample);
    colours.setColor(QPalette::Text, style.PanelSampleText.color);
    RxRichEdit1->setPalette(colours);
    RxRichEdit1->setFont(style.PanelSampleText.font());
    RxRichEdit1->document()->setDefaultFont(style.PanelSampleText.font());
}

void TFormBook::BibleLoad()
{
    try {
        const QString version = ComboBoxVersion->currentText();
        Tablebible.close();
        Tablebible.setTableName(versionTableName(version));
        Tablebible.open();
        const QString caption = version + QStringLiteral(" Bible &Info");
        const QString hint = QStringLiteral("More Information about the ") + version + QStringLiteral(" Bible");
        RxSpeedButtonAbout->setText(caption);
        RxSpeedButtonAbout->setToolTip(hint);
        BibleInfo->setText(caption);
        BibleInfo->setToolTip(hint);
    } catch (const std::exception&) {
        // A version that cannot be opened leaves the table closed; the next load fails quietly.
    }
}

void TFormBook::BuildComboChapter()
{
    ComboBoxChapter->clear();
    TableChapters.setFilter(QStringLiteral("[book] = %1").arg(ComboBoxBook->currentIndex() + 1));
    if (TableChapters.eof())
        return;
    TableChapters.first();
    fillNumbers(ComboBoxChapter, TableChapters.field(QStringLiteral("ChapterCount")).asInteger());
}

void TFormBook::BuildComboVerse()
{
    ComboBoxVerse->clear();
    TableVerses.setFilter(chapterFilter());
    if (TableVerses.eof())
        return;
    TableVerses.first();
    fillNumbers(ComboBoxVerse, TableVerses.field(QStringLiteral("VerseCount")).asInteger());
}

QString TFormBook::chapterFilter() const
{
    return QStringLiteral("[book] = %1 and [chapter] = %2")
        .arg(ComboBoxBook->currentIndex() + 1)
        .arg(ComboBoxChapter->currentText());
}

void TFormBook::ComboBoxChapterChange()
{
    try {
        if (!ComboBoxBook->currentText().isEmpty() && !ComboBoxChapter->currentText().isEmpty()) {
            BusyCursor busy;
            setStatus(QStringLiteral("Loading..."), QString(), QString());
            loadChapterText();
        }
        updatePagingButtons();
        setStatus(QStringLiteral("Done"), QStringLiteral("Chapter Count: %1").arg(ComboBoxChapter->count()),
                  QStringLiteral("Verse Count: %1").arg(ComboBoxVerse->count()));
    } catch (const std::exception&) {
        // A chapter that cannot be read leaves the status at "Loading..." and
        // whatever text it got to, which the user can read but not change.
        makeViewReadOnly();
    }
}

void TFormBook::loadChapterText()
{
    BuildComboVerse();
    Tablebible.setFilter(chapterFilter());
    Tablebible.first();

    const DisplayStyle& style = m_host.displayStyle();
    RxRichEdit1->setReadOnly(false);
    RxRichEdit1->clear();
    RichTextView::BulkUpdate bulk(*RxRichEdit1);
    RxRichEdit1->setParagraphIndents(5, 5);

    RxRichEdit1->addLine(QString());
    RxRichEdit1->setParagraphAlignment(Qt::AlignHCenter);
    const QString heading = ComboBoxBook->currentText() + QLatin1Char(' ') + ComboBoxChapter->currentText();
    RxRichEdit1->addLine(heading);
    RxRichEdit1->select(0, int(heading.size()) + 1);
    RxRichEdit1->setSelectionFormat(style.PanelSampleBook.charFormat());

    RxRichEdit1->addLine(QString());
    RxRichEdit1->setParagraphAlignment(Qt::AlignLeft);
    setVerseLineEnd(0, RxRichEdit1->caretOffset());
    addVerseLines();

    RxRichEdit1->replaceLastLine(QStringLiteral("***"));
    RxRichEdit1->setParagraphAlignment(Qt::AlignHCenter);
    bulk.end();
    ChapterEndOffset = RxRichEdit1->caretOffset();
    makeViewReadOnly();

    MoveCaretOnVerseChange = true;
    selectIndex(ComboBoxVerse, 0);
    ComboBoxVerseChange();
    RxRichEdit1->setCaretOffset(0);
}

void TFormBook::makeViewReadOnly()
{
    RxRichEdit1->setReadOnly(true);
    RxRichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TFormBook::addVerseLines()
{
    const QTextCharFormat verseNumber = m_host.displayStyle().PanelSampleVerse.charFormat();
    int verses = 0;
    for (; !Tablebible.eof(); Tablebible.next()) {
        const QString number = QString::number(Tablebible.field(QStringLiteral("verse")).asInteger());
        RxRichEdit1->addLine(number + QStringLiteral("   ") +
                             Tablebible.field(QStringLiteral("scripture text")).asText());
        ++verses;
        setVerseLineEnd(verses, RxRichEdit1->caretOffset());
        RxRichEdit1->select(VerseLineEnds.at(verses - 1), int(number.size()));
        RxRichEdit1->setSelectionFormat(verseNumber);
    }
    std::fill(VerseLineEnds.begin() + verses + 1, VerseLineEnds.end(), 0);
}

void TFormBook::setVerseLineEnd(int verse, int offset)
{
    if (verse >= VerseLineEnds.size())
        VerseLineEnds.resize(verse + 1, 0);
    VerseLineEnds[verse] = offset;
}

void TFormBook::updatePagingButtons()
{
    const int book = ComboBoxBook->currentIndex();
    const int chapter = ComboBoxChapter->currentIndex();
    const bool genesisOne = book == 0 && chapter == 0;
    RxSpeedButtonPrev->setEnabled(!genesisOne);
    RxSpeedButtonNext->setEnabled(genesisOne || !(book == BookCount - 1 && chapter == 21));
}

void TFormBook::ComboBoxVerseChange()
{
    try {
        if (!ComboBoxBook->currentText().isEmpty() && !ComboBoxChapter->currentText().isEmpty() &&
            !ComboBoxVerse->currentText().isEmpty() && MoveCaretOnVerseChange) {
            BusyCursor busy;
            positionOnSelectedVerse();
        }
        MoveCaretOnVerseChange = true;
        setWindowTitle(QStringLiteral("Passage: ") + ComboBoxBook->currentText() + QLatin1Char(' ') +
                       ComboBoxChapter->currentText() + QLatin1Char(':') + ComboBoxVerse->currentText() +
                       QLatin1Char(' ') + ComboBoxVersion->currentText());
    } catch (const std::exception&) {
    }
}

// Moving to the end first and then back brings the verse line to the top of the view.
void TFormBook::positionOnSelectedVerse()
{
    const int index = ComboBoxVerse->currentIndex();
    if (index == 0) {
        RxRichEdit1->setCaretOffset(0);
    } else {
        RxRichEdit1->setCaretOffset(ChapterEndOffset);
        RxRichEdit1->setCaretOffset(verseLineEnd(index));
    }
    setVerseLineEnd(0, RxRichEdit1->caretOffset());
}

void TFormBook::FormActivate()
{
    m_host.setPrintChapterEnabled(true);
}

void TFormBook::ComboBoxBookChange()
{
    try {
        BusyCursor busy;
        BuildComboChapter();
        selectIndex(ComboBoxChapter, 0);
        ComboBoxChapterChange();
    } catch (const std::exception&) {
    }
}

// At the start of a chapter the previous one opens scrolled to its end, so that
// reading backwards goes on at its last verse.
void TFormBook::RxSpeedButtonPrevClick()
{
    const int chapter = ComboBoxChapter->currentIndex();
    const int book = ComboBoxBook->currentIndex();
    if (chapter > 0) {
        ComboBoxChapter->setCurrentIndex(chapter - 1);
        ComboBoxChapterChange();
        RxRichEdit1->setCaretOffset(ChapterEndOffset);
    } else if (book > 0) {
        ComboBoxBook->setCurrentIndex(book - 1);
        BuildComboChapter();
        selectIndex(ComboBoxChapter, ComboBoxChapter->count() - 1);
        ComboBoxChapterChange();
        RxRichEdit1->setCaretOffset(ChapterEndOffset);
    }
    RxRichEdit1->setFocus();
}

void TFormBook::RxSpeedButtonNextClick()
{
    const int chapter = ComboBoxChapter->currentIndex();
    const int book = ComboBoxBook->currentIndex();
    if (chapter < ComboBoxChapter->count() - 1) {
        ComboBoxChapter->setCurrentIndex(chapter + 1);
        ComboBoxChapterChange();
    } else if (book < BookCount - 1) {
        ComboBoxBook->setCurrentIndex(book + 1);
        ComboBoxBookChange();
    }
    RxRichEdit1->setFocus();
}

bool TFormBook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PanelToolbar && event->type() == QEvent::Resize)
        PanelToolbarResize();
    else if (watched == RxRichEdit1 && event->type() == QEvent::KeyPress)
        RxRichEdit1KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched,
                                event); // the key still moves the caret, in the new chapter
}

void TFormBook::RxRichEdit1KeyDown(int key)
{
    const int caretLine = RxRichEdit1->lineOfOffset(RxRichEdit1->caretOffset());
    if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && caretLine == RxRichEdit1->lineCount() - 1)
        RxSpeedButtonNextClick();
    else if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && caretLine == 0)
        RxSpeedButtonPrevClick();
}

// The caret follows the scrolling while nothing is selected, and the verse list
// and the caption follow the caret.
void TFormBook::Timer1Timer()
{
    const int top = RxRichEdit1->firstVisibleLine();
    const int bottom =
        RxRichEdit1->lineOfOffset(RxRichEdit1->offsetAt(QPoint(1, RxRichEdit1->viewport()->height() - 2)));
    const int caretLine = RxRichEdit1->lineOfOffset(RxRichEdit1->caretOffset());
    if (RxRichEdit1->selectionLength() <= 0 &&
        (top != LastTopLine || bottom != LastBottomLine || caretLine != LastCaretLine)) {
        if (caretLine > bottom || caretLine < top)
            RxRichEdit1->setCaretOffset(RxRichEdit1->lineStart(top));
        LastCaretLine = caretLine;
        LastBottomLine = bottom;
        LastTopLine = top;
    }
    followCaretWithVerseList();
}

void TFormBook::followCaretWithVerseList()
{
    const int caret = RxRichEdit1->caretOffset();
    if (caret == VerseLineEnds.at(0))
        return;
    const int verses = ComboBoxVerse->count();
    for (int i = 1; i <= verses; ++i) {
        if (caret < verseLineEnd(i)) {
            selectVerseQuietly(i - 1);
            break;
        }
    }
    if (verseLineEnd(verses) <= caret)
        selectVerseQuietly(verses - 1);
    VerseLineEnds[0] = caret;
}

// Updates the verse list and the caption without moving the caret.
void TFormBook::selectVerseQuietly(int index)
{
    MoveCaretOnVerseChange = false;
    selectIndex(ComboBoxVerse, index);
    ComboBoxVerseChange();
}

void TFormBook::PanelToolbarResize()
{
    const int height = PanelToolbar->height();
    for (int k = 0; k < m_buttons.size(); ++k) {
        SpeedButton* button = m_buttons.at(k);
        QSize size = button->size();
        if (height <= 1)
            size.setHeight(1);
        else if (height >= 51)
            size = QSize(80, 50);
        else
            size = QSize(height + 29, height - 1);
        button->setGeometry(k * size.width(), 0, size.width(), size.height());
    }
    m_host.setReaderToolbarHeight(height);
}

void TFormBook::CopyCtrlC1Click()
{
    RxRichEdit1->copy();
}

void TFormBook::SelectAll()
{
    RxRichEdit1->select(0, RxRichEdit1->textLength());
}

QString TFormBook::documentName() const
{
    return ComboBoxBook->currentText() + QLatin1Char(' ') + ComboBoxChapter->currentText();
}

// ".txt" in any letter case saves plain text; every other name saves rich text.
void TFormBook::SaveChapter()
{
    FileRequest SaveDialog1;
    SaveDialog1.caption = QStringLiteral("Save Chapter As");
    SaveDialog1.filter = QStringLiteral("Rich Text Files (*.RTF);;Text Files (*.TXT)");
    SaveDialog1.defaultSuffix = QStringLiteral("RTF");
    SaveDialog1.proposedName = documentName();
    SaveDialog1.confirmOverwrite = true;
    const QString fileName = m_host.prompt().saveFileName(this, SaveDialog1);
    if (fileName.isEmpty())
        return;
    const QTextDocument& text = *RxRichEdit1->document();
    const bool plain = QFileInfo(fileName).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    writeWholeFile(fileName, plain ? text.toPlainText().toUtf8() : toRtf(text));
}

void TFormBook::PrintChapter()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_host.prompt().print(this, printer))
        return;
    printer.setDocName(documentName());
    printDocument(*RxRichEdit1->document(), printer, pageRectangle(printer));
}

void TFormBook::ComboBoxVersionChange()
{
    BusyCursor busy;
    BibleLoad();
    const int verse = ComboBoxVerse->currentIndex();
    ComboBoxChapterChange();
    selectIndex(ComboBoxVerse, verse);
    ComboBoxVerseChange();
}

// Unlike the main window's documents, these are handed over untested: the viewer
// reports a missing one.
void TFormBook::OpenBookDocument(const QString& path)
{
    BusyCursor busy;
    ViewerLauncher::open(m_host.viewerProgram(), m_host.programDirectory().resolve(path));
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
    return m_host.programDirectory().exists(marker) ? document : fallback;
}

// The heading and the verse lines give the selected text; the blank lines and the
// closing "***" give an empty search.
void TFormBook::LookUpWord1Click()
{
    auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!subWindow || !subWindow->mdiArea())
        return;
    TFormebd* dictionary = TFormebd::open(m_host, *subWindow->mdiArea());
    m_dictionaries.append(dictionary);
    const int line = RxRichEdit1->lineOfOffset(RxRichEdit1->caretOffset());
    const int lines = RxRichEdit1->lineCount();
    const bool inText = line == 1 || (line > 2 && line < lines - 1);
    dictionary->Edit1->setText(inText ? RxRichEdit1->textCursor().selection().toPlainText() : QString());
}
