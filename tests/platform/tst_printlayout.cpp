/*
 * Checks pageRectangle, which turns a printer's horizontal and vertical resolution and its
 * printable-area offsets into the rectangle a page is laid out in.
 */
#include "printlayout.h"
#include "testmain.h"

class TestPrintLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageRectangle_data();
    void pageRectangle();
};

void TestPrintLayout::pageRectangle_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("offsetLeft");
    QTest::addColumn<int>("offsetTop");
    QTest::addColumn<QList<int>>("edges"); // left, top, right, bottom; right and bottom exclusive

    // Each row puts the left and top one inch in, less the offset, with a box 6.5 by 9 inches: 600
    // - 100 = 500 on the left, 500 + 3900 = 4400 on the right, and 480 + 5400 = 5880 at the
    // bottom.
    QTest::newRow("600 ppi, offsets 100 and 120") << 600 << 600 << 100 << 120 << QList<int>{500, 480, 4400, 5880};
    QTest::newRow("300 ppi, no offsets") << 300 << 300 << 0 << 0 << QList<int>{300, 300, 2250, 3000};
    QTest::newRow("unequal resolutions") << 300 << 600 << 50 << 75 << QList<int>{250, 525, 2200, 5925};
    // 6.5 × 301 = 1956.5 goes to the even 1956, so the right edge is 301 + 1956 = 2257; at 303,
    // 1969.5 goes up to 1970 and the right edge to 2273.
    QTest::newRow("a half goes down to the even pixel") << 301 << 301 << 0 << 0 << QList<int>{301, 301, 2257, 3010};
    QTest::newRow("a half goes up to the even pixel") << 303 << 303 << 0 << 0 << QList<int>{303, 303, 2273, 3030};
}

void TestPrintLayout::pageRectangle()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, offsetLeft);
    QFETCH(int, offsetTop);
    QFETCH(QList<int>, edges);

    const QRect page = ::pageRectangle(dpiX, dpiY, offsetLeft, offsetTop);
    // Right and bottom are built from width and height, as QRect's right() and bottom() are one
    // pixel inside.
    QCOMPARE((QList<int>{page.left(), page.top(), page.left() + page.width(), page.top() + page.height()}), edges);
}

VELLAMOR_TEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
