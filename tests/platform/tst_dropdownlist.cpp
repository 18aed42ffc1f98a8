#include "dropdownlist.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

class TestDropDownList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensAsTenRows();
};

// Fusion places its popup over the current entry, as tall as every entry; two
// lists, as the lists of two windows share what makes them short.
void TestDropDownList::opensAsTenRows()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QComboBox lists[2];
    for (QComboBox& list : lists) {
        for (int row = 0; row < 40; ++row)
            list.addItem(QStringLiteral("Entry %1").arg(row));
        list.setCurrentIndex(20);
        showTenRows(list);
    }
    for (QComboBox& list : lists) {
        list.show();
        list.showPopup();
        QAbstractItemView* view = list.view();
        QTRY_VERIFY(view->isVisible());
        const int rowHeight = view->sizeHintForRow(0);
        QVERIFY2(view->height() <= 11 * rowHeight, qPrintable(QStringLiteral("%1 px").arg(view->height())));
        list.hidePopup();
    }
}

VELLAMOR_TEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
