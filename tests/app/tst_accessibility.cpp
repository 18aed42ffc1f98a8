// Every window as assistive technology sees it: each control a user can reach
// has a name, and the views that hold text say what they hold.

#include "biblefixture.h"
#include "handdrivenmain.h"
#include "testmain.h"
#include "tformabout.h"
#include "tformbook.h"
#include "tformmain.h"
#include "tformoptions.h"
#include "widgetdriver.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyReachableControlHasAName_data();
    void everyReachableControlHasAName();
    void viewsSayWhatTheyHold();

private:
    std::unique_ptr<BibleFixture> m_dir;
    std::unique_ptr<TFormMain> m_main;
};

namespace {

// Controls a user reaches: by the keyboard, or, for the views, by reading them.
// The cells and entries of a view are what it holds, named by their text.
bool isControl(const QAccessibleInterface& item)
{
    switch (item.role()) {
    case QAccessible::Cell:
    case QAccessible::ListItem:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
        return false;
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
        return true;
    default:
        return item.state().focusable;
    }
}

QString describe(const QAccessibleInterface& item)
{
    const QObject* object = item.object();
    QString path;
    for (; object; object = object->parent()) {
        if (!object->objectName().isEmpty())
            path.prepend(QLatin1Char('/') + object->objectName());
    }
    return QStringLiteral("%1 (role %2)").arg(path).arg(int(item.role()), 0, 16);
}

// Qt on Linux names a drop-down list by its current entry: what says what it is
// for is a label tied to it, or a name of its own.
bool hasName(QAccessibleInterface& item)
{
    if (item.role() == QAccessible::ComboBox) {
        const auto* widget = qobject_cast<const QWidget*>(item.object());
        return (widget && !widget->accessibleName().isEmpty()) || !item.relations(QAccessible::Label).isEmpty();
    }
    return !item.text(QAccessible::Name).trimmed().isEmpty();
}

void collectUnnamed(QAccessibleInterface* item, QStringList& unnamed)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface* child = item->child(i);
        if (!child || child->state().invisible)
            continue;
        if (isControl(*child) && !hasName(*child))
            unnamed << describe(*child);
        collectUnnamed(child, unnamed);
    }
}

} // namespace

void TestAccessibility::init()
{
    scriptedPrompt().clear();
    clearUserSettings();
    m_dir = std::make_unique<BibleFixture>();
    m_main = startHandDrivenMain(m_dir->programDirectory(), scriptedPrompt());
}

void TestAccessibility::cleanup()
{
    m_main.reset();
    m_dir.reset();
}

void TestAccessibility::everyReachableControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window with a reader, a search, a dictionary and the bookmarks") << QStringLiteral("main");
    QTest::newRow("options dialog") << QStringLiteral("options");
    QTest::newRow("About window") << QStringLiteral("about");
}

void TestAccessibility::everyReachableControlHasAName()
{
    QFETCH(QString, window);
    QWidget* shown = m_main.get();
    if (window == QLatin1String("main")) {
        m_main->OpenReaderAt({QStringLiteral("kjv"), 43, 3, 16});
        child<QAction>(m_main.get(), "Find1")->trigger();
        child<QAction>(m_main.get(), "EastonsBibleDictionary1")->trigger();
        child<QAction>(m_main.get(), "ShowBookmarks1")->trigger();
    } else {
        shown = window == QLatin1String("options") ? static_cast<QWidget*>(m_main->findChild<TFormOptions*>())
                                                   : m_main->findChild<TFormAbout*>();
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(shown), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    shown->hide();
}

// The reader's text says its passage, the result grid how many verses it holds.
void TestAccessibility::viewsSayWhatTheyHold()
{
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    TFormBook* reader = m_main->OpenReaderAt({QStringLiteral("kjv"), 43, 3, 16});
    QTRY_COMPARE(description(child<QWidget>(reader, "RxRichEdit1")), QStringLiteral("Passage: John 3:16 kjv"));

    child<QAction>(m_main.get(), "Find1")->trigger();
    auto* search = child<QWidget>(m_main.get(), "TFormSearch");
    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("loved"));
    child<QPushButton>(search, "BtnSearch")->click();
    const QString status = statusText(search, 0);
    QVERIFY(status.endsWith(QLatin1String("Verse(s) Found")));
    QVERIFY(status != QLatin1String("0 Verse(s) Found"));
    QCOMPARE(description(child<QWidget>(search, "StringGridResults")), status);
}

VELLAMOR_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
