/*
 * Tests the store that writes the kept settings and the window placement into user-scope,
 * native-format settings under the group TFormMain, and reads them back. init clears the user
 * settings before every test, so each test starts from an empty store and the defaults. raw()
 * opens the same store alongside SettingsStore, so a test can plant values as text before a
 * restore or read what a save wrote. The last tests drive restoreKeptWindow and saveKeptWindow
 * with a real window and toolbar, and fittedOnScreen with fixed rectangles.
 */
#include "dataerror.h"
#include "keptwindow.h"
#include "settingsstore.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QToolBar>

#include <memory>

class TestSettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, so values one test writes never reach the
    // next.
    void init() { clearUserSettings(); }

    void firstRunKeepsTheDefaults();
    void roundTripWithStoredText();
    void partialAndUnreadableValues_data();
    void partialAndUnreadableValues();
    void placement();
    void malformedPlacementIsAnError();
    void handEditedValuesWithCommasAreReadWhole();
    void systemColourIsSavedBackAsItself();
    void negativeFormVersionStopsTheRestore();
    void placementFittedOnScreen_data();
    void placementFittedOnScreen();

private:
    static std::unique_ptr<QSettings> raw();
};

// Opens the store with the same format, scope and application base name as SettingsStore and
// enters TFormMain. A raw()->setValue(...) temporary is destroyed at the end of its statement, and
// QSettings writes its changes then, before the next line restores.
std::unique_ptr<QSettings> TestSettingsStore::raw()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    settings->beginGroup(QStringLiteral("TFormMain"));
    return settings;
}

void TestSettingsStore::firstRunKeepsTheDefaults()
{
    KeptSettings kept;
    // The 96 is the pixels per inch used to turn point sizes into stored heights, as the "16 px is
    // 12 pt" row shows.
    SettingsStore(96).restore(kept);
    QCOMPARE(kept.firstTime, QStringLiteral("True"));
    QCOMPARE(kept.viewer, QStringLiteral("iexplore.exe"));
    QCOMPARE(kept.toolbarHeight, 51);
    QCOMPARE(kept.speedBarAlign, QStringLiteral("alTop"));
    QCOMPARE(kept.style.PanelSampleBook.pointSize, 14);
    // With nothing stored, placement() returns an empty optional rather than a default rectangle.
    QVERIFY(!SettingsStore(96).placement());
}

void TestSettingsStore::roundTripWithStoredText()
{
    KeptSettings kept;
    kept.style.PanelSample = QColor(0xff, 0xf8, 0xe7);
    kept.style.PanelSampleBook.italic = true;
    kept.style.PanelSampleBook.color = QColor(0, 0x80, 0);
    kept.style.PanelSampleText = {QStringLiteral("Liberation Serif"), 11, false, false, true, true, Qt::black,
                                  StyledFont::Pitch::Variable};
    kept.viewer = QStringLiteral("/usr/bin/firefox");
    kept.firstTime = QStringLiteral("False");
    kept.toolbarHeight = 30;
    kept.speedBarAlign = QStringLiteral("alLeft");
    SettingsStore(96).save(kept);

    const auto stored = raw();
    // Colours are stored as a decimal number with red in the low byte: ff, f8, e7 gives 0xe7f8ff,
    // which is 15202559.
    QCOMPARE(stored->value(QStringLiteral("PanelSample_Color")).toString(), QString::number(0xe7f8ff));
    // Bold comes from the heading's default and italic from this test, so the stored list holds
    // both.
    QCOMPARE(stored->value(QStringLiteral("PanelSampleBook_FontStyle")).toString(),
             QStringLiteral("[fsBold,fsItalic]"));
    QCOMPARE(stored->value(QStringLiteral("PanelSampleBook_FontColor")).toString(), QStringLiteral("32768"));
    // The height is the point size at 96 ppi: 14 pt times 96 over 72 is 18.67, stored as 19.
    QCOMPARE(stored->value(QStringLiteral("PanelSampleBook_FontHeight")).toString(), QStringLiteral("19"));
    QCOMPARE(stored->value(QStringLiteral("PanelSampleVerse_FontStyle")).toString(), QStringLiteral("[fsBold]"));
    // The braced fields run face, size, bold, italic, underline, strike-out, colour, pitch, so the
    // two trues become fsUnderline and fsStrikeOut.
    QCOMPARE(stored->value(QStringLiteral("PanelSampleText_FontStyle")).toString(),
             QStringLiteral("[fsUnderline,fsStrikeOut]"));
    QCOMPARE(stored->value(QStringLiteral("PanelSampleText_FontPitch")).toString(), QStringLiteral("fpVariable"));
    QCOMPARE(stored->value(QStringLiteral("PanelSampleText_FontName")).toString(), QStringLiteral("Liberation Serif"));
    QCOMPARE(stored->value(QStringLiteral("SpeedBar1_Align")).toString(), QStringLiteral("alLeft"));
    QCOMPARE(stored->value(QStringLiteral("EditFirstTime_Text")).toString(), QStringLiteral("False"));
    QCOMPARE(stored->value(QStringLiteral("Labelbooktoolbarheight_Height")).toString(), QStringLiteral("30"));

    KeptSettings restored;
    SettingsStore(96).restore(restored);
    QCOMPARE(restored.style.PanelSample, kept.style.PanelSample);
    QCOMPARE(restored.style.PanelSampleBook.font(), kept.style.PanelSampleBook.font());
    QCOMPARE(restored.style.PanelSampleBook.color, kept.style.PanelSampleBook.color);
    QCOMPARE(restored.style.PanelSampleText.font(), kept.style.PanelSampleText.font());
    QCOMPARE(restored.style.PanelSampleText.pitch, StyledFont::Pitch::Variable);
    QCOMPARE(restored.viewer, kept.viewer);
    QCOMPARE(restored.firstTime, kept.firstTime);
    QCOMPARE(restored.toolbarHeight, 30);
    QCOMPARE(restored.speedBarAlign, QStringLiteral("alLeft"));
}

void TestSettingsStore::partialAndUnreadableValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("headingSize");
    QTest::addColumn<bool>("headingBold");
    QTest::addColumn<QString>("headingFace");

    // Each row plants one value by hand. The heading's size, bold and face must come out as the
    // row says, while the other settings keep their defaults.
    QTest::newRow("only a height: 16 px at 96 ppi is 12 pt")
        << QStringLiteral("PanelSampleBook_FontHeight") << QStringLiteral("16") << 12 << true
        << QStringLiteral("Times New Roman");
    QTest::newRow("unreadable size") << QStringLiteral("PanelSampleBook_FontSize") << QStringLiteral("big") << 14
                                     << true << QStringLiteral("Times New Roman");
    QTest::newRow("empty style list") << QStringLiteral("PanelSampleBook_FontStyle") << QStringLiteral("[]") << 14
                                      << false << QStringLiteral("Times New Roman");
    // An unknown style name leaves bold on, so that list is not read as empty, unlike the [] row.
    QTest::newRow("unknown style") << QStringLiteral("PanelSampleBook_FontStyle") << QStringLiteral("[fsShadow]") << 14
                                   << true << QStringLiteral("Times New Roman");
    QTest::newRow("empty face ignored") << QStringLiteral("PanelSampleBook_FontName") << QString() << 14 << true
                                        << QStringLiteral("Times New Roman");
}

void TestSettingsStore::partialAndUnreadableValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, headingSize);
    QFETCH(bool, headingBold);
    QFETCH(QString, headingFace);

    raw()->setValue(name, value);
    KeptSettings kept;
    SettingsStore(96).restore(kept);
    QCOMPARE(kept.style.PanelSampleBook.pointSize, headingSize);
    QCOMPARE(kept.style.PanelSampleBook.bold, headingBold);
    QCOMPARE(kept.style.PanelSampleBook.face, headingFace);
    // Untouched settings keep their defaults, so one bad value does not stop the rest of the
    // restore.
    QCOMPARE(kept.toolbarHeight, 51);
    QCOMPARE(kept.firstTime, QStringLiteral("True"));
}

void TestSettingsStore::placement()
{
    WindowPlacement saved;
    saved.showCmd = 3;
    saved.pixelsPerInch = 120;
    saved.normal = QRect(251, 132, 640, 374);
    saved.minMax = FourIntegers{-1, -1, -1, -1};
    SettingsStore(96).savePlacement(saved);
    // NormPos holds left, top, left plus width and top plus height: 251 + 640 = 891 and 132 + 374
    // = 506.
    QCOMPARE(raw()->value(QStringLiteral("NormPos")).toString(), QStringLiteral("251,132,891,506"));
    QCOMPARE(raw()->value(QStringLiteral("MinMaxPos")).toString(), QStringLiteral("-1,-1,-1,-1"));
    // savePlacement writes FormVersion 0; a negative value stops the restore, as
    // negativeFormVersionStopsTheRestore shows.
    QCOMPARE(raw()->value(QStringLiteral("FormVersion")).toString(), QStringLiteral("0"));

    const std::optional<WindowPlacement> restored = SettingsStore(96).placement();
    QVERIFY(restored);
    QCOMPARE(restored->normal, saved.normal);
    QCOMPARE(restored->showCmd, 3);
    // The pixels per inch come back as saved, 120, not as the store's own 96.
    QCOMPARE(restored->pixelsPerInch, 120);
    QVERIFY(restored->minMax);
}

void TestSettingsStore::malformedPlacementIsAnError()
{
    raw()->setValue(QStringLiteral("ShowCmd"), QStringLiteral("1"));
    raw()->setValue(QStringLiteral("NormPos"), QStringLiteral("1,2,3"));
    // Three numbers where four are needed raise DataError instead of giving an empty optional.
    QVERIFY_THROWS_EXCEPTION(DataError, SettingsStore(96).placement());
}

void TestSettingsStore::handEditedValuesWithCommasAreReadWhole()
{
    // The store's file is overwritten whole, with commas in an unquoted value, as a person editing
    // the file would write it.
    const QString file = raw()->fileName();
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("[TFormMain]\nedithtmlviewer_Text=/opt/viewer,with a comma\nShowCmd=1\nNormPos=10,20,310,220\n"
                 "MinMaxPos=-1,-1,-1,-1\n");
    edited.close();

    KeptSettings kept;
    SettingsStore(96).restore(kept);
    QCOMPARE(kept.viewer, QStringLiteral("/opt/viewer,with a comma"));
    const std::optional<WindowPlacement> placement = SettingsStore(96).placement();
    QVERIFY(placement);
    // NormPos 10,20,310,220 gives a width of 310 - 10 = 300 and a height of 220 - 20 = 200.
    QCOMPARE(placement->normal, QRect(10, 20, 300, 200));
}

void TestSettingsStore::systemColourIsSavedBackAsItself()
{
    const QString windowColour = QString::number(qint32(0x80000005)); // the system's colour of text areas
    raw()->setValue(QStringLiteral("PanelSample_Color"), windowColour);
    KeptSettings kept;
    // A restore followed by a save with no change writes the same text back, so the stored system
    // colour is not replaced by a plain colour value.
    SettingsStore(96).restore(kept);
    SettingsStore(96).save(kept);
    QCOMPARE(raw()->value(QStringLiteral("PanelSample_Color")).toString(), windowColour);

    kept.style.PanelSample = QColor(0xff, 0xf8, 0xe7); // a colour of the user's own replaces it
    SettingsStore(96).save(kept);
    // 15202559 is 0xe7f8ff, the same encoding as in roundTripWithStoredText.
    QCOMPARE(raw()->value(QStringLiteral("PanelSample_Color")).toString(), QStringLiteral("15202559"));
}

// A store that was not read is not overwritten with defaults at the end of the
// run; what the user chose in the run is still kept.
void TestSettingsStore::negativeFormVersionStopsTheRestore()
{
    // With FormVersion -1, restoreKeptWindow reads nothing, so the viewer keeps its default even
    // though a path is stored.
    raw()->setValue(QStringLiteral("FormVersion"), QStringLiteral("-1"));
    raw()->setValue(QStringLiteral("edithtmlviewer_Text"), QStringLiteral("/usr/bin/firefox"));
    QMainWindow window;
    QToolBar speedBar;
    window.addToolBar(&speedBar);
    KeptSettings kept;
    restoreKeptWindow(window, speedBar, kept);
    QCOMPARE(kept.viewer, QStringLiteral("iexplore.exe"));
    // A save after such a restore leaves the store as it was: the stored path, FormVersion -1, and
    // no font keys.
    saveKeptWindow(window, speedBar, kept);
    QCOMPARE(raw()->value(QStringLiteral("edithtmlviewer_Text")).toString(), QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(raw()->value(QStringLiteral("FormVersion")).toString(), QStringLiteral("-1"));
    QVERIFY(!raw()->contains(QStringLiteral("PanelSampleBook_FontSize")));

    kept.viewer = QStringLiteral("/usr/bin/chromium");
    // The save writes only when worthSaving is set; here it writes the new viewer.
    kept.worthSaving = true; // as the options dialog's OK sets it
    saveKeptWindow(window, speedBar, kept);
    QCOMPARE(raw()->value(QStringLiteral("edithtmlviewer_Text")).toString(), QStringLiteral("/usr/bin/chromium"));

    // With FormVersion 0 the restore reads the stored path, and the later save writes the changed
    // viewer without the test setting worthSaving.
    raw()->setValue(QStringLiteral("FormVersion"), QStringLiteral("0"));
    raw()->setValue(QStringLiteral("edithtmlviewer_Text"), QStringLiteral("/usr/bin/firefox"));
    KeptSettings restored;
    restoreKeptWindow(window, speedBar, restored);
    QCOMPARE(restored.viewer, QStringLiteral("/usr/bin/firefox"));
    restored.viewer = QStringLiteral("/usr/bin/epiphany");
    saveKeptWindow(window, speedBar, restored);
    QCOMPARE(raw()->value(QStringLiteral("edithtmlviewer_Text")).toString(), QStringLiteral("/usr/bin/epiphany"));
}

// Every row fits the same rectangle, 251,132 at 640 x 374, onto a different screen.
void TestSettingsStore::placementFittedOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("fitted");

    const QRect first(251, 132, 640, 374);
    QTest::newRow("fits: kept") << QRect(0, 0, 1280, 1024) << first;
    // The 640-wide window fits only at x 0; its bottom, 132 + 374 = 506, is within 512, so the top
    // stays at 132.
    QTest::newRow("scale factor 2 on 1280 x 1024: moved left") << QRect(0, 0, 640, 512) << QRect(0, 132, 640, 374);
    QTest::newRow("small screen: shrunk and moved") << QRect(0, 0, 600, 300) << QRect(0, 0, 600, 300);
    // The left edge, 251, lies off a screen that starts at 1920, so x moves to 1920; 1920 + 640 =
    // 2560 fits within 2720.
    QTest::newRow("screen to the right of another") << QRect(1920, 0, 800, 600) << QRect(1920, 132, 640, 374);
}

void TestSettingsStore::placementFittedOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, fitted);
    QCOMPARE(fittedOnScreen(QRect(251, 132, 640, 374), screen), fitted);
}

VELLAMOR_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
