/*
 * Checks LinkStore, which saves window link groups to a file, and the free function
 * groupsOfRestored. The first case writes and reads back lists of SavedLink and checks the file's
 * permissions. The second shows that a file that is no database raises DataError. The data-driven
 * case feeds saved links and the passages actually restored, and checks which places get their
 * saved group back.
 */
#include "dataerror.h"
#include "linkstore.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>

// Needed so QTest data columns and QCOMPARE can carry these types and lists of them.
Q_DECLARE_METATYPE(SavedLink)
Q_DECLARE_METATYPE(VerseRef)

// The file that keeps the groups of the saved windows between runs.
class tst_LinkStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenLinksReadBackAndReplaceTheOldOnes()
    {
        QTemporaryDir dir;
        const LinkStore store(dir.filePath(QStringLiteral("links.db")));
        // Reading a store whose file does not exist yet gives an empty list instead of an error.
        QVERIFY(store.read().isEmpty()); // no file yet
        const QList<SavedLink> three{{0, {QStringLiteral("kjv"), 43, 3, 16}, 1},
                                     {1, {QStringLiteral("web"), 43, 3, 16}, 1},
                                     {3, {QStringLiteral("kjv"), 1, 2, 3}, 4}};
        store.write(three);
        QCOMPARE(store.read(), three);
        const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The file must carry no permission bits for group or others.
        QCOMPARE(QFile::permissions(store.path()) & others, QFileDevice::Permissions());

        // Each write replaces the saved list, and writing an empty list leaves nothing to read.
        store.write({three.at(2)});
        QCOMPARE(store.read(), QList<SavedLink>{three.at(2)});
        store.write({});
        QVERIFY(store.read().isEmpty());
    }

    void aFileThatIsNoDatabaseRaises()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("links.db"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' make a file that exists but is no database, so read() must raise, not
        // return empty.
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY_THROWS_EXCEPTION(DataError, LinkStore(path).read());
    }

    void groupsOfRestored_data()
    {
        const VerseRef kjv{QStringLiteral("kjv"), 43, 3, 16};
        const VerseRef web{QStringLiteral("web"), 43, 3, 16};
        QTest::addColumn<QList<SavedLink>>("links");
        QTest::addColumn<QList<VerseRef>>("restored");
        QTest::addColumn<QList<int>>("groupByOrder"); // -1: none
        // A place keeps its saved group only when the restored window there shows the same version
        // and passage.
        QTest::newRow("each window where it was saved")
            << QList<SavedLink>{{0, kjv, 2}, {1, web, 2}} << QList<VerseRef>{kjv, web} << QList<int>{2, 2};
        QTest::newRow("an unlinked window between")
            << QList<SavedLink>{{0, kjv, 2}, {2, web, 2}} << QList<VerseRef>{kjv, kjv, web} << QList<int>{2, -1, 2};
        // The saved window list was written since by a copy that keeps no links.
        QTest::newRow("another passage at the place")
            << QList<SavedLink>{{0, kjv, 2}, {1, web, 2}} << QList<VerseRef>{kjv, kjv} << QList<int>{2, -1};
        QTest::newRow("another version at the place")
            << QList<SavedLink>{{0, web, 1}} << QList<VerseRef>{kjv} << QList<int>{-1};
        // The link for place 1 has no window to go to and is dropped.
        QTest::newRow("fewer windows than links")
            << QList<SavedLink>{{0, kjv, 1}, {1, web, 1}} << QList<VerseRef>{kjv} << QList<int>{1};
        QTest::newRow("no windows") << QList<SavedLink>{{0, kjv, 1}} << QList<VerseRef>{} << QList<int>{};
    }

    void groupsOfRestored()
    {
        QFETCH(QList<SavedLink>, links);
        QFETCH(QList<VerseRef>, restored);
        QFETCH(QList<int>, groupByOrder);
        const QHash<int, int> groups = ::groupsOfRestored(links, restored);
        QList<int> found;
        // A place missing from the hash reads -1, which the expected lists use for no group.
        for (int order = 0; order < restored.size(); ++order)
            found << groups.value(order, -1);
        QCOMPARE(found, groupByOrder);
        QVERIFY(groups.size() <= restored.size());
    }
};

VELLAMOR_TEST_MAIN(tst_LinkStore)
#include "tst_linkstore.moc"
