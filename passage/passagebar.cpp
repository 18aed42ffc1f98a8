/*
 * A toolbar that turns typed text into a chosen passage and turns history lists into two drop-down
 * step buttons. Enter in the box is caught by eventFilter, and go() hands the text and the current
 * version to the parser. It then shows the parser's message in the label beside the box and emits
 * passageChosen when something was found. A click on Back or Forward asks for one step, and a menu
 * entry asks for the step count that fillHistoryMenu stored in it. The owner keeps both menus
 * current through setHistory.
 */
#include "passagebar.h"

#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

#include <utility>

// The parser keeps a reference to the catalog, and m_books is declared before m_parser, so the
// parser refers to this bar's own copy; that member order must stay.
PassageBar::PassageBar(BookCatalog books, const QStringList& versions, QWidget* parent)
    : QToolBar(tr("Passage"), parent)
    , m_books(std::move(books))
    , m_parser(m_books, versions)
{
    setObjectName(QStringLiteral("PassageBar"));
    m_back = addHistoryButton(QStringLiteral("PassageBack"), tr("Back"), tr("Back (Alt+Left)"), QStyle::SP_ArrowBack,
                              &PassageBar::backRequested);
    m_forward = addHistoryButton(QStringLiteral("PassageForward"), tr("Forward"), tr("Forward (Alt+Right)"),
                                 QStyle::SP_ArrowForward, &PassageBar::forwardRequested);
    // Empty lists leave both buttons disabled with empty menus until the owner sends a history.
    setHistory({}, {});

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("PassageBox"));
    m_box->setAccessibleName(tr("Go to passage"));
    m_box->setPlaceholderText(tr("Go to, e.g. John 3:16"));
    m_box->setToolTip(tr("Go to a passage (Ctrl+L): Enter here, Shift+Enter in a new window"));
    m_box->setMinimumWidth(180);
    m_box->setClearButtonEnabled(true);
    // Typing "jo" offers every full book name that begins with those letters, in any case.
    auto* completer = new QCompleter(m_books.fullNames(), m_box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    m_box->setCompleter(completer);
    // Return and Enter reach eventFilter before the box handles them.
    m_box->installEventFilter(this);
    addWidget(m_box);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("PassageError"));
    m_error->setAccessibleName(tr("Passage not found"));
    m_error->setStyleSheet(QStringLiteral("QLabel { color: #a00000; padding-left: 6px; }"));
    addWidget(m_error);
    // textEdited fires only on the user's typing, so a message stays when the text is set from
    // code.
    connect(m_box, &QLineEdit::textEdited, m_error, &QLabel::clear);

    // Back and Forward also answer their keys while the focus is on this bar.
    for (const auto& [key, request] : {std::pair{Qt::Key_Left, &PassageBar::backRequested},
                                       std::pair{Qt::Key_Right, &PassageBar::forwardRequested}}) {
        // WidgetWithChildrenShortcut makes the keys act only while the focus is inside this bar,
        // the box included.
        auto* walk = new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // Structured bindings cannot be captured by name before C++20, hence the init-capture.
        connect(walk, &QShortcut::activated, this, [this, request = request] { Q_EMIT(this->*request)(1); });
    }

    m_focusAction = new QAction(tr("Go to Passage"), this);
    m_focusAction->setObjectName(QStringLiteral("GoToPassage"));
    m_focusAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_focusAction, &QAction::triggered, this, &PassageBar::focusBox);
}

QToolButton* PassageBar::addHistoryButton(const QString& name, const QString& caption, const QString& hint,
                                          QStyle::StandardPixmap picture, void (PassageBar::*request)(int))
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(picture));
    // The main part of the button steps once, and its arrow opens the list of passages.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(new QMenu(button));
    connect(button, &QToolButton::clicked, this, [this, request] { Q_EMIT(this->*request)(1); });
    connect(button->menu(), &QMenu::triggered, this, [this, request](QAction* entry) {
        // The third entry of the Back menu holds 3, so picking it emits backRequested(3).
        Q_EMIT(this->*request)(entry->data().toInt());
    });
    addWidget(button);
    return button;
}

void PassageBar::setHistory(const QStringList& back, const QStringList& forward)
{
    fillHistoryMenu(*m_back, back);
    fillHistoryMenu(*m_forward, forward);
}

// An entry's data is how many steps away its passage is.
void PassageBar::fillHistoryMenu(QToolButton& button, const QStringList& passages)
{
    // Old entries go first, so a repeated call does not append to them.
    button.menu()->clear();
    for (int i = 0; i < passages.size(); ++i)
        button.menu()->addAction(passages.at(i))->setData(i + 1);
    // An empty list disables the button, so neither a click nor the menu can ask for a step there
    // is none of.
    button.setEnabled(!passages.isEmpty());
}

void PassageBar::focusBox()
{
    // The action can fire while the bar is hidden, and a hidden box cannot take the focus.
    show();
    m_box->setFocus(Qt::ShortcutFocusReason);
    // Typing then replaces the passage left in the box.
    m_box->selectAll();
}

bool PassageBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift held opens the passage in a new reader; Enter on the keypad counts as Return.
            go(key->modifiers().testFlag(Qt::ShiftModifier));
            // The key is consumed, so the box does not handle it a second time.
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void PassageBar::go(bool newReader)
{
    // m_version is only the fallback; the parser uses a version that the text names instead.
    const PassageParser::Result result = m_parser.parse(m_box->text(), m_version);
    // A found passage has an empty message, so this also clears an old one.
    m_error->setText(result.error);
    if (result.found)
        Q_EMIT passageChosen(result.passage, newReader);
}
