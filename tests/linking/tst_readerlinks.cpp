#include "readerlinks.h"
#include "testmain.h"

#include <QObject>

#include <memory>

// Groups of windows that follow each other's moves.
class tst_ReaderLinks : public QObject {
    Q_OBJECT

    // What each window was asked to follow, in order.
    QHash<const QObject*, QList<VerseRef>> m_followed;

    ReaderLinks::Follow recorder(const QObject* window)
    {
        return [this, window](const VerseRef& passage) {
            m_followed[window] << passage;
        };
    }

private Q_SLOTS:
    void init() { m_followed.clear(); }

    void theOthersOfTheGroupFollowAndNoOneElse()
    {
        ReaderLinks links;
        QObject a, b, c, d, loose;
        const int first = links.newGroup();
        const int second = links.newGroup();
        QVERIFY(first != 0 && second != first);
        for (QObject* window : {&a, &b, &c})
            links.link(window, first, recorder(window));
        links.link(&d, second, recorder(&d));

        const VerseRef john{QStringLiteral("kjv"), 43, 3, 16};
        links.moved(&b, john);
        QCOMPARE(m_followed.value(&a), QList<VerseRef>{john});
        QCOMPARE(m_followed.value(&c), QList<VerseRef>{john});
        QVERIFY(!m_followed.contains(&b));
        QVERIFY(!m_followed.contains(&d));

        links.moved(&loose, john); // in no group: nobody follows
        QCOMPARE(m_followed.value(&a).size(), 1);
    }

    // A follower's move (its caret tracker settling on the verse, say) while it
    // follows must not send the mover back, nor round the group again.
    void movesMadeByFollowingGoNoFurther()
    {
        ReaderLinks links;
        QObject a, b, c;
        const int group = links.newGroup();
        int follows = 0;
        for (QObject* window : {&a, &b, &c}) {
            links.link(window, group, [&links, &follows, window](const VerseRef& passage) {
                ++follows;
                links.moved(window, {passage.version, passage.book, passage.chapter, passage.verse + 1});
            });
        }
        links.moved(&a, {QStringLiteral("kjv"), 43, 3, 16});
        QCOMPARE(follows, 2);
    }

    void aWindowIsInOneGroupAndLeavesItWhenDestroyed()
    {
        ReaderLinks links;
        QObject a, b;
        auto c = std::make_unique<QObject>();
        const int first = links.newGroup();
        const int second = links.newGroup();
        links.link(&a, first, recorder(&a));
        links.link(&b, first, recorder(&b));
        links.link(c.get(), first, recorder(c.get()));
        links.link(&b, second, recorder(&b));
        QCOMPARE(links.groupOf(&b), second);
        QCOMPARE(links.membersOf(first), (QList<QObject*>{&a, c.get()}));

        const QObject* gone = c.get();
        c.reset();
        QCOMPARE(links.membersOf(first), QList<QObject*>{&a});
        QCOMPARE(links.groupOf(gone), 0);

        links.unlink(&b);
        QCOMPARE(links.groupOf(&b), 0);
        QVERIFY(links.membersOf(second).isEmpty());
    }

    // The groups read back from a file keep their numbers; new ones come after.
    void aNewGroupComesAfterEveryLinkedOne()
    {
        ReaderLinks links;
        QObject a;
        links.link(&a, 7, recorder(&a));
        QCOMPARE(links.newGroup(), 8);
    }

    // Following may close a window of the group, which then follows no more.
    void aWindowClosedWhileOthersFollowIsLeftOut()
    {
        ReaderLinks links;
        QObject a;
        auto b = std::make_unique<QObject>();
        auto c = std::make_unique<QObject>();
        const int group = links.newGroup();
        links.link(&a, group, recorder(&a));
        links.link(b.get(), group, [&c](const VerseRef&) { c.reset(); });
        const QObject* closed = c.get();
        links.link(c.get(), group, recorder(c.get()));
        links.moved(&a, {QStringLiteral("kjv"), 1, 1, 1});
        QVERIFY(!m_followed.contains(closed));
    }
};

VELLAMOR_TEST_MAIN(tst_ReaderLinks)
#include "tst_readerlinks.moc"
