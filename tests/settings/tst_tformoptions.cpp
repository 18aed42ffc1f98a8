/*
 * Tests the options dialog against a WindowContext whose settings it edits. FormActivate loads the
 * context's settings into the controls, so each test calls it before reading them. Controls are
 * found by object name through child. Edits only change the preview, which the tests read through
 * sampleStyle and the sample labels, until OK emits optionsAccepted, which OptionsBench records
 * and counts. cleanup checks after each test that no window is left open.
 */
#include "colorcombobox.h"
#include "filenameedit.h"
#include "testmain.h"
#include "tformoptions.h"
#include "widgetdriver.h"
#include "windowcontext.h"

#include <QCheckBox>
#include <QDir>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The kept settings the dialog edits, and what its OK hands on.
class OptionsBench {
public:
    // The stored viewer differs from the default iexplore.exe, so a test can tell a load from a
    // restore of defaults.
    OptionsBench() { context.settings().viewer = QStringLiteral("/usr/bin/firefox"); }

    // The lambda captures the bench. Each test declares the bench before the dialog, so the
    // dialog, and with it the connection, is destroyed first.
    void watch(TFormOptions& options)
    {
        QObject::connect(&options, &TFormOptions::optionsAccepted,
                         [this](const DisplayStyle& newStyle, const QString& newViewer) {
                             style = newStyle;
                             viewer = newViewer;
                             // applied counts emissions, so a test can tell "nothing handed on"
                             // from "handed on once".
                             ++applied;
                         });
    }

    WindowContext context{ProgramDirectory(QDir::tempPath()), scriptedPrompt()};
    DisplayStyle style;
    QString viewer;
    int applied = 0;
};

void click(TFormOptions& options, const char* button)
{
    child<QPushButton>(&options, button)->click();
}

// A fresh font box's first entry is a face present on the machine running the test, so no font
// name is assumed.
QString installedFace()
{
    return QFontComboBox().itemText(0);
}

} // namespace

class TestTFormOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { verifyNoWindowLeft(); }
    void loadsTheMainWindowsValues();
    void everyControlPreviewsItsProperty();
    void okHandsTheValuesOver();
    void cancelAndRestoreLeaveTheMainWindowAlone();
    void colourOutsideTheSixteenIsKept();
    void everyShowingStartsWithOkAtTheStandardSize();
};

void TestTFormOptions::loadsTheMainWindowsValues()
{
    OptionsBench host;
    host.context.settings().style.PanelSampleVerse.face = installedFace();
    host.context.settings().style.PanelSampleBook.face = QStringLiteral("No Such Face");
    TFormOptions options(host.context);
    host.watch(options);
    QCOMPARE(child<QTabWidget>(&options, "PageControl1")->currentIndex(), 1); // "HTML Viewer" first
    // FormActivate loads the values checked below; the tab index above is checked before it.
    options.FormActivate();
    QCOMPARE(child<FileNameEdit>(&options, "FilenameEdit1")->text(), QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(child<QFontComboBox>(&options, "FontComboBoxVerse")->currentText(), installedFace());
    QCOMPARE(child<QSpinBox>(&options, "SpinEditFontSizeBook")->value(), 14);
    QVERIFY(child<QCheckBox>(&options, "CheckBoxBoldBook")->isChecked());
    QCOMPARE(child<ColorComboBox>(&options, "ColorComboBoxBook")->currentText(), QStringLiteral("Maroon"));
    QCOMPARE(child<ColorComboBox>(&options, "ColorComboBoxBackground")->currentText(), QStringLiteral("White"));
    // A face that is not installed: the face drawn in its place is shown, and the style keeps the name.
    QCOMPARE(child<QFontComboBox>(&options, "FontComboBoxBook")->currentText(),
             QFontInfo(QFont(QStringLiteral("No Such Face"))).family());
    // The box still selects an entry and cannot be typed into, while sampleStyle keeps the stored
    // name.
    QVERIFY(child<QFontComboBox>(&options, "FontComboBoxBook")->currentIndex() >= 0);
    QVERIFY(!child<QFontComboBox>(&options, "FontComboBoxBook")->isEditable());
    QCOMPARE(options.sampleStyle().PanelSampleBook.face, QStringLiteral("No Such Face"));
    QCOMPARE(child<QLabel>(&options, "PanelSampleBook")->text(), QStringLiteral("John 1"));
}

void TestTFormOptions::everyControlPreviewsItsProperty()
{
    OptionsBench host;
    TFormOptions options(host.context);
    host.watch(options);
    options.FormActivate();
    child<QFontComboBox>(&options, "FontComboBoxText")->setCurrentIndex(0);
    child<QSpinBox>(&options, "SpinEditFontSizetext")->setValue(0); // accepted as typed
    child<QCheckBox>(&options, "CheckBoxBoldText")->setChecked(true);
    child<QCheckBox>(&options, "CheckBoxItalicText")->setChecked(true);
    child<QCheckBox>(&options, "CheckBoxUnderlineText")->setChecked(true);
    child<ColorComboBox>(&options, "ColorComboBoxText")
        ->setCurrentIndex(child<ColorComboBox>(&options, "ColorComboBoxText")->findText(QStringLiteral("Teal")));
    // Negative sizes are kept as given, like the 0 above.
    child<QSpinBox>(&options, "SpinEditFontSizeVerse")->setValue(-3);
    child<ColorComboBox>(&options, "ColorComboBoxBackground")
        ->setCurrentIndex(
            child<ColorComboBox>(&options, "ColorComboBoxBackground")->findText(QStringLiteral("Silver")));

    const StyledFont& text = options.sampleStyle().PanelSampleText;
    QCOMPARE(text.face, installedFace());
    QCOMPARE(text.pointSize, 0);
    QVERIFY(text.bold && text.italic && text.underline && !text.strikeOut);
    // Teal is 00, 80, 80 in hex, and Silver below is c0, c0, c0.
    QCOMPARE(text.color, QColor(0x00, 0x80, 0x80));
    QCOMPARE(options.sampleStyle().PanelSampleVerse.pointSize, -3);
    QCOMPARE(options.sampleStyle().PanelSample, QColor(0xc0, 0xc0, 0xc0));
    // The sample label shows the edit at once, through its font and its text colour.
    QVERIFY(child<QLabel>(&options, "PanelSampleText")->font().italic());
    QCOMPARE(child<QLabel>(&options, "PanelSampleText")->palette().color(QPalette::WindowText),
             QColor(0x00, 0x80, 0x80));
    QCOMPARE(host.applied, 0); // nothing reaches the main window before OK
}

void TestTFormOptions::okHandsTheValuesOver()
{
    OptionsBench host;
    TFormOptions options(host.context);
    host.watch(options);
    options.FormActivate();
    child<QCheckBox>(&options, "CheckBoxItalicBook")->setChecked(true);
    child<FileNameEdit>(&options, "FilenameEdit1")->setText(QString()); // accepted without a test
    click(options, "ButtonOK");
    QCOMPARE(host.applied, 1);
    QVERIFY(host.style.PanelSampleBook.italic);
    // The unchanged face comes through along with the edited italic.
    QCOMPARE(host.style.PanelSampleBook.face, QStringLiteral("Times New Roman"));
    QCOMPARE(host.viewer, QString());
    QCOMPARE(options.result(), int(QDialog::Accepted));
}

void TestTFormOptions::cancelAndRestoreLeaveTheMainWindowAlone()
{
    OptionsBench host;
    TFormOptions options(host.context);
    host.watch(options);
    options.FormActivate();
    child<QSpinBox>(&options, "SpinEditFontSizeBook")->setValue(30);
    // Restore puts the defaults into the controls only; Cancel then sends nothing.
    click(options, "ButtonRestore");
    QCOMPARE(child<FileNameEdit>(&options, "FilenameEdit1")->text(), QStringLiteral("iexplore.exe"));
    click(options, "ButtonCancel");
    QCOMPARE(host.applied, 0);
    options.FormActivate(); // the next showing loads the main window's values again
    // Both the size 30 and the restored defaults are gone: the dialog shows 14 and the stored
    // viewer again.
    QCOMPARE(child<QSpinBox>(&options, "SpinEditFontSizeBook")->value(), 14);
    QCOMPARE(child<FileNameEdit>(&options, "FilenameEdit1")->text(), QStringLiteral("/usr/bin/firefox"));
}

void TestTFormOptions::colourOutsideTheSixteenIsKept()
{
    OptionsBench host;
    host.context.settings().style.PanelSample = QColor(0xff, 0xf8, 0xe7);
    TFormOptions options(host.context);
    host.watch(options);
    options.FormActivate();
    // A colour outside the box's list selects no entry (index -1), yet color() still holds it and
    // OK hands it on unchanged.
    QCOMPARE(child<ColorComboBox>(&options, "ColorComboBoxBackground")->currentIndex(), -1);
    QCOMPARE(child<ColorComboBox>(&options, "ColorComboBoxBackground")->color(), QColor(0xff, 0xf8, 0xe7));
    click(options, "ButtonOK");
    QCOMPARE(host.style.PanelSample, QColor(0xff, 0xf8, 0xe7));
}

// The dialog lives on between showings: what one showing leaves (the focus on
// Cancel, a larger preview) must not carry into the next.
void TestTFormOptions::everyShowingStartsWithOkAtTheStandardSize()
{
    OptionsBench host;
    TFormOptions options(host.context);
    host.watch(options);
    // The standard size is 349 x 417, unless the minimum size hint is larger in either direction.
    const QSize standard = QSize(349, 417).expandedTo(options.minimumSizeHint()); // where the fonts allow
    // FormActivate runs before each show, as the host would run it on every showing.
    const auto showOptions = [&options] {
        options.FormActivate();
        options.show();
        QVERIFY(QTest::qWaitForWindowActive(&options));
    };
    showOptions();
    QCOMPARE(options.size(), standard);
    child<QSpinBox>(&options, "SpinEditFontSizeBook")->setValue(72);
    child<QSpinBox>(&options, "SpinEditFontSizetext")->setValue(48);
    // Large preview fonts do not resize the dialog while it shows.
    QCOMPARE(options.size(), standard);
    QTest::mouseClick(child<QPushButton>(&options, "ButtonCancel"), Qt::LeftButton); // takes the focus
    QVERIFY(!options.isVisible());

    showOptions();
    QCOMPARE(options.size(), standard);
    // On the next showing OK is the default button again and the focus has left Cancel, so Return
    // presses OK and applied becomes 1.
    QVERIFY(child<QPushButton>(&options, "ButtonOK")->isDefault());
    QVERIFY(!child<QPushButton>(&options, "ButtonCancel")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(host.applied, 1);
}

VELLAMOR_TEST_MAIN(TestTFormOptions)
#include "tst_tformoptions.moc"
