/*
 * Checks that prepareFileDialog sets up a Qt save dialog so the name it gives back takes the
 * extension of the file type the user picked. The test moves through the dialog's own type list
 * and types into its name box with keys, finding both by their Qt object names, and reads the
 * outcome from selectedFiles without accepting the dialog.
 */
#include "qtprompt.h"
#include "testmain.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

class TestQtPrompt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveDialogNameTakesTheChosenTypesExtension_data();
    void saveDialogNameTakesTheChosenTypesExtension();
};

void TestQtPrompt::saveDialogNameTakesTheChosenTypesExtension_data()
{
    QTest::addColumn<QList<int>>("moves"); // the user's steps through the list of file types, 1 down, -1 up
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted");

    // With no extension typed, the first type's extension is added.
    QTest::newRow("first type") << QList<int>{} << QStringLiteral("Psalms 23") << QStringLiteral("Psalms 23.RTF");
    QTest::newRow("text chosen") << QList<int>{1} << QStringLiteral("Psalms 23") << QStringLiteral("Psalms 23.TXT");
    QTest::newRow("text chosen, then rich text again")
        << QList<int>{1, -1} << QStringLiteral("Psalms 23") << QStringLiteral("Psalms 23.RTF");
    // An extension the user types is kept as typed, lower case and all, whatever type is chosen.
    QTest::newRow("a typed extension decides")
        << QList<int>{1} << QStringLiteral("Psalms 23.rtf") << QStringLiteral("Psalms 23.rtf");
    // "All files (*)" has no single extension, so defaultSuffix is used.
    QTest::newRow("a type of no one extension: the default")
        << QList<int>{1, 1} << QStringLiteral("Psalms 23") << QStringLiteral("Psalms 23.RTF");
}

// The user picks a file type from the dialog's list and types a name.
void TestQtPrompt::saveDialogNameTakesTheChosenTypesExtension()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, typed);
    QFETCH(QString, accepted);

    // The dialog opens in a fresh temporary folder, removed when the test ends.
    QTemporaryDir folder;
    FileRequest request;
    request.filter = QStringLiteral("Rich Text Files (*.RTF);;Text Files (*.TXT);;All files (*)");
    request.defaultSuffix = QStringLiteral("RTF");
    QFileDialog dialog;
    // Only the non-native dialog has child widgets that findChild can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder.path());
    prepareFileDialog(dialog, request, QFileDialog::AcceptSave);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    // Each arrow key moves the type list one entry, changing the chosen type as a user would.
    for (const int move : moves)
        QTest::keyClick(types, move > 0 ? Qt::Key_Down : Qt::Key_Up);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Cleared so the typed text alone makes up the name.
    name->clear();
    QTest::keyClicks(name, typed);
    QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), accepted);
}

VELLAMOR_TEST_MAIN(TestQtPrompt)
#include "tst_qtprompt.moc"
