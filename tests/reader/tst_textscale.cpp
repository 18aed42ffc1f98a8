/*
 * Tests the reader's text scale, a factor kept in the workbench settings as textScale. Ctrl with
 * plus, equals, minus or 0, and Ctrl with the wheel, change it in steps of 0.1 down to a floor of
 * 0.5, and each key emits textScaleChanged. applyTextScale then resizes the shown text, while the
 * display style keeps its own point sizes.
 */
#include "readerworkbench.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QWheelEvent>

// The text size keys and Ctrl+wheel: a scale kept on top of the display style,
// which every reader shows.
class tst_TextScale : public QObject {
    Q_OBJECT

    std::unique_ptr<ReaderWorkbench> m_bench;

    // The point sizes of the verse text and of a verse's number.
    static QPair<double, double> sizes(TFormBook* reader, int verse)
    {
        // The document's default font gives the verse text size, and the head of the verse's own
        // line gives its number's size.
        QTextDocument* document = child<RichTextView>(reader, "RxRichEdit1")->document();
        QTextCursor cursor(document);
        // One past the previous verse's line end is the start of this verse's line, where its
        // number stands.
        cursor.setPosition(verseLineEnd(reader, verse - 1) + 1);
        return {document->defaultFont().pointSizeF(), cursor.charFormat().fontPointSize()};
    }

private Q_SLOTS:
    void init() { m_bench = std::make_unique<ReaderWorkbench>(); }
    void cleanup()
    {
        m_bench.reset();
        verifyNoWindowLeft();
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("scale");
        QTest::newRow("Ctrl++ twice") << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << 1.2;
        QTest::newRow("Ctrl+= is Ctrl++") << QList<int>{Qt::Key_Equal} << 1.1;
        QTest::newRow("Ctrl+-") << QList<int>{Qt::Key_Minus} << 0.9;
        QTest::newRow("Ctrl+0 resets") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 1.0;
        // Eight steps of 0.1 would reach 0.2, but the scale stops at 0.5; the signal still counts
        // every one of the eight presses.
        QTest::newRow("no smaller than half") << QList<int>(8, Qt::Key_Minus) << 0.5;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, scale);
        TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 43, 3, 1});
        QSignalSpy changed(reader, &TFormBook::textScaleChanged);
        for (const int key : keys)
            QTest::keyClick(child<RichTextView>(reader, "RxRichEdit1"), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(changed.size(), keys.size());
        // QCOMPARE on doubles is fuzzy, so the sums of 0.1 steps match values such as 1.2 without
        // being exact.
        QCOMPARE(m_bench->context.settings().textScale, scale);
    }

    void theTextGrowsAndTheStyleStays()
    {
        TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 43, 3, 16});
        // At scale 1.0 the verse text is 10 points and the numbers 12; scale 1.5 makes them 15 and
        // 18.
        QCOMPARE(sizes(reader, 16), qMakePair(10.0, 12.0));
        m_bench->context.settings().textScale = 1.5;
        reader->applyTextScale();
        QCOMPARE(sizes(reader, 16), qMakePair(15.0, 18.0));
        QCOMPARE(m_bench->context.settings().style.PanelSampleText.pointSize, 10);
        QCOMPARE(reader->windowTitle(), QStringLiteral("Passage: John 3:16 kjv")); // the verse read stays
    }

    void ctrlWheelScalesAndPlainWheelScrolls()
    {
        TFormBook* reader = m_bench->openAt({QStringLiteral("kjv"), 43, 3, 1});
        QWidget* viewport = child<RichTextView>(reader, "RxRichEdit1")->viewport();
        const auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
            QWheelEvent event(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
        wheel(Qt::ControlModifier, 120);
        QCOMPARE(m_bench->context.settings().textScale, 1.1);
        wheel(Qt::ControlModifier, -120);
        wheel(Qt::ControlModifier, -120);
        QCOMPARE(m_bench->context.settings().textScale, 0.9);
        // Without Ctrl the wheel scrolls, so the scale keeps the 0.9 reached by one notch up and
        // two down.
        wheel(Qt::NoModifier, -120);
        QCOMPARE(m_bench->context.settings().textScale, 0.9);
    }
};

VELLAMOR_TEST_MAIN(tst_TextScale)
#include "tst_textscale.moc"
