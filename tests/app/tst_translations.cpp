#include "biblefixture.h"
#include "testmain.h"
#include "tformabout.h"
#include "tformbook.h"
#include "tformmain.h"
#include "tformoptions.h"
#include "translations.h"
#include "widgetdriver.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>

#include <memory>

// The program in Spanish where its catalogue is installed, and word for word in
// English, the language of its sources, where none is.
class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void spanishCatalogueTranslatesMenusAndDialogs();
    void englishNeedsNoCatalogue_data();
    void englishNeedsNoCatalogue();
    void accessKeysDifferWithinEachMenu_data();
    void accessKeysDifferWithinEachMenu();

private:
    std::unique_ptr<TFormMain> startMain();
    static QStringList captions(const QList<QAction*>& actions);
    static QStringList menuTitles(const TFormMain& main) { return captions(main.menuBar()->actions()); }
    static QStringList fileMenu(const TFormMain& main);

    std::unique_ptr<BibleFixture> m_dir;
};

namespace {

const QString CatalogueFolder = QStringLiteral(CATALOGUE_FOLDER);

bool installSpanish()
{
    return installTranslations(*QCoreApplication::instance(), CatalogueFolder,
                               QLocale(QLocale::Spanish, QLocale::Spain));
}

} // namespace

void TestTranslations::init()
{
    scriptedPrompt().clear();
    clearUserSettings();
    m_dir = std::make_unique<BibleFixture>();
}

// The translators go with the test, so that the next one starts in English.
void TestTranslations::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    m_dir.reset();
    verifyNoWindowLeft();
}

std::unique_ptr<TFormMain> TestTranslations::startMain()
{
    auto main = std::make_unique<TFormMain>(m_dir->programDirectory(), scriptedPrompt());
    child<QTimer>(main.get(), "TimerParameterFile")->stop();
    main->show();
    tick(child<QTimer>(main.get(), "TimerStartup")); // a reader at Genesis 1:1, and the first-run notice
    return main;
}

QStringList TestTranslations::captions(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            result << action->text();
    }
    return result;
}

QStringList TestTranslations::fileMenu(const TFormMain& main)
{
    return captions(main.menuBar()->actions().first()->menu()->actions());
}

void TestTranslations::spanishCatalogueTranslatesMenusAndDialogs()
{
    QVERIFY(installSpanish());
    const std::unique_ptr<TFormMain> main = startMain();

    QCOMPARE(menuTitles(*main), QStringList({"&Archivo", "&Edición", "&Herramientas", "&Marcadores", "&Referencia",
                                             "&Ventana", "Ay&uda"}));
    QCOMPARE(fileMenu(*main),
             QStringList({"&Abrir ventana nueva", "&Cerrar ventana", "&Guardar capítulo como...", "&Imprimir capítulo",
                          "E&xportar marcadores...", "I&mportar marcadores...", "&Salir"}));
    QCOMPARE(child<QAction>(main.get(), "Open1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    // The speed bar's buttons show their longer captions whole, beside their pictures.
    for (const QAbstractButton* button : child<QToolBar>(main.get(), "SpeedBar1")->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            QVERIFY2(button->width() >= 22 + button->fontMetrics().horizontalAdvance(button->text()),
                     qPrintable(button->text()));
    }

    const auto* options = main->findChild<TFormOptions*>();
    QVERIFY(options);
    QCOMPARE(options->windowTitle(), QStringLiteral("Opciones"));
    const auto* pages = child<QTabWidget>(options, "PageControl1");
    QCOMPARE(pages->tabText(0), QStringLiteral("Presentación"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Visor HTML"));
    QCOMPARE(child<QPushButton>(options, "ButtonCancel")->text(), QStringLiteral("Cancelar"));
    const auto* about = main->findChild<TFormAbout*>();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("Acerca de Vellamor"));

    // Message boxes too; the Bible's data (its book names) stays as it is.
    QVERIFY(scriptedPrompt()
                .messages(ScriptedPrompt::Kind::Information)
                .value(0)
                .startsWith(QStringLiteral("Con la configuración actual")));
    const auto* reader = main->findChild<TFormBook*>();
    QVERIFY(reader);
    QCOMPARE(reader->windowTitle(), QStringLiteral("Pasaje: Genesis 1:1 ABC"));

    // Qt's own catalogue, for the buttons of its message boxes and dialogs.
    QDialogButtonBox buttons(QDialogButtonBox::Yes);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
}

void TestTranslations::englishNeedsNoCatalogue_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C locale") << QLocale::c();
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestTranslations::englishNeedsNoCatalogue()
{
    QFETCH(QLocale, locale);
    QVERIFY(!installTranslations(*QCoreApplication::instance(), CatalogueFolder, locale));
    const std::unique_ptr<TFormMain> main = startMain();

    QCOMPARE(menuTitles(*main),
             QStringList({"&File", "&Edit", "&Tools", "&Bookmarks", "&Reference", "&Window", "&Help"}));
    QCOMPARE(fileMenu(*main), QStringList({"&Open New Window", "&Close Window", "Save Chapter &As...", "&Print Chapter",
                                           "&Export Bookmarks...", "&Import Bookmarks...", "E&xit"}));
    QCOMPARE(main->findChild<TFormOptions*>()->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(main->findChild<TFormAbout*>()->windowTitle(), QStringLiteral("About Vellamor"));
    QCOMPARE(main->findChild<TFormBook*>()->windowTitle(), QStringLiteral("Passage: Genesis 1:1 ABC"));
}

void TestTranslations::accessKeysDifferWithinEachMenu_data()
{
    QTest::addColumn<bool>("spanish");
    QTest::newRow("English") << false;
    QTest::newRow("Spanish") << true;
}

// Alt and a letter reach one item of a menu only: each menu and submenu of the
// main window and the reader's context menu. In Spanish the menu bar's titles
// also differ from the buttons of the windows inside, which take them while they
// show; the English titles and buttons keep their given keys, some shared.
void TestTranslations::accessKeysDifferWithinEachMenu()
{
    QFETCH(bool, spanish);
    QVERIFY(!spanish || installSpanish());
    const std::unique_ptr<TFormMain> main = startMain();
    QList<QPair<QString, QStringList>> groups;
    if (spanish) {
        QStringList windowKeys = menuTitles(*main);
        for (const QAbstractButton* button : main->findChildren<QAbstractButton*>()) {
            if (button->window() == main.get()) // not the dialogs'
                windowKeys << button->text();
        }
        groups.append({QStringLiteral("the main window"), windowKeys});
    }
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("PopupMenu1"))); // the reader's, among the main window's children
    for (const QMenu* menu : main->findChildren<QMenu*>())
        groups.append({menu->title(), captions(menu->actions())});
    for (const auto& [group, texts] : groups) {
        QStringList keys;
        for (const QString& text : texts) {
            const QString key = QKeySequence::mnemonic(text).toString();
            QVERIFY2(key.isEmpty() || !keys.contains(key),
                     qPrintable(QStringLiteral("%1 in %2 takes %3 again").arg(text, group, key)));
            keys << key;
        }
    }
}

VELLAMOR_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
