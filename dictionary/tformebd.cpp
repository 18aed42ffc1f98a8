/*
 * Builds the dictionary window: a panel with the search box and its hints, above a list of
 * headwords. Each change to the search text closes the query on ebd.db, runs it again with the new
 * pattern and refills the list. Each row's link is kept in m_links at the same index as its word.
 * A double-click on the list's viewport opens the current row's link through the window context.
 * lookUp takes the same path by setting the search text.
 */
#include "tformebd.h"

#include "basiclatin.h"
#include "windowcontext.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFormebd::TFormebd(WindowContext& context)
    : m_context(context)
    , Queryebd(context.directory())
{
    setObjectName(QStringLiteral("TFormebd"));
    setWindowTitle(tr("Easton's Bible Dictionary"));

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumHeight(77); // and taller where the wrapped labels need it
    auto* top = new QVBoxLayout(Panel1);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(2);
    top->addWidget(wrappedLabel(QStringLiteral("Label1"),
                                tr("Type in the first few letters of the word you are looking for:"), Panel1));
    auto* searchRow = new QHBoxLayout;
    QLabel* searchLabel = wrappedLabel(QStringLiteral("Label3"), tr("Search for:"), Panel1);
    searchRow->addWidget(searchLabel);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleDescription(tr("Type in the first few letters of the word you are looking for"));
    searchLabel->setBuddy(Edit1);
    searchRow->addWidget(Edit1, 1);
    top->addLayout(searchRow);
    top->addWidget(
        wrappedLabel(QStringLiteral("Label2"), tr("Double-click an entry below to display its definition."), Panel1));

    RxDBLookupList1 = new QListView(this);
    RxDBLookupList1->setObjectName(QStringLiteral("RxDBLookupList1"));
    RxDBLookupList1->setAccessibleName(tr("Dictionary entries"));
    RxDBLookupList1->setAccessibleDescription(tr("Double-click an entry to display its definition"));
    // QStringListModel is editable, so without this a double-click would open an editor on the
    // entry instead of showing its article.
    RxDBLookupList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBLookupList1->setUniformItemSizes(true);
    m_words = new QStringListModel(this);
    RxDBLookupList1->setModel(m_words);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    auto* Panel2 = new QVBoxLayout;
    Panel2->setContentsMargins(5, 5, 5, 5);
    Panel2->addWidget(RxDBLookupList1);
    layout->addLayout(Panel2, 1);

    connect(Edit1, &QLineEdit::textChanged, this, m_context.guarded(this, &TFormebd::Edit1Change));
    // Anywhere on the list, the empty room below the last entry too.
    RxDBLookupList1->viewport()->installEventFilter(this);
    setFocusProxy(Edit1);
    // Empty search text gives the pattern "%%", so the window opens listing every headword.
    Edit1Change();
}

// The typed text reaches the statement only as a bound value: a quote in it is
// just a character, while "%" and "_" still match any run and any one character.
void TFormebd::Edit1Change()
{
    // The list and links are cleared before the new query opens, so rows from the previous search
    // never stay paired with the new ones.
    Queryebd.close();
    m_words->setStringList({});
    m_links.clear();
    Queryebd.sql() = QStringList{QStringLiteral("select * from ebd.db"),
                                 QStringLiteral("where upper(word) like :pattern"), QStringLiteral("order by word")};
    // The text is wrapped in "%" on both sides after basicLatinUpper and compared with
    // upper(word), so a match can appear anywhere in the headword.
    Queryebd.bindValue(QStringLiteral(":pattern"),
                       QLatin1Char('%') + basicLatinUpper(Edit1->text()) + QLatin1Char('%'));
    Queryebd.open();
    fillList();
}

void TFormebd::fillList()
{
    QStringList words;
    // Words and links are appended together, so row i of the list and m_links.at(i) always
    // describe the same entry.
    for (Queryebd.first(); !Queryebd.eof(); Queryebd.next()) {
        words << Queryebd.field(QStringLiteral("word")).asText();
        m_links << Queryebd.field(QStringLiteral("link")).asText();
    }
    m_words->setStringList(words);
    // Selecting the first row gives a double-click a current row to open even before the user
    // picks one.
    if (!words.isEmpty())
        RxDBLookupList1->setCurrentIndex(m_words->index(0));
}

void TFormebd::RxDBLookupList1DblClick()
{
    const int row = RxDBLookupList1->currentIndex().row();
    // The row is -1 when nothing is current; rows without a link are ignored too.
    if (row < 0 || row >= m_links.size() || m_links.at(row).isEmpty())
        return;
    m_context.showDocument(QStringLiteral("ebd\\") + m_links.at(row));
}

bool TFormebd::eventFilter(QObject* watched, QEvent* event)
{
    // Only a double-click on the viewport is acted on; every other event passes through unchanged.
    if (watched == RxDBLookupList1->viewport() && event->type() == QEvent::MouseButtonDblClick)
        m_context.runGuarded(this, [this] { RxDBLookupList1DblClick(); });
    // The base result is returned, so the view still receives and handles the double-click itself.
    return QWidget::eventFilter(watched, event);
}

void TFormebd::lookUp(const QString& text)
{
    // Setting the text fires textChanged, which runs Edit1Change just as typing does.
    Edit1->setText(text);
}
