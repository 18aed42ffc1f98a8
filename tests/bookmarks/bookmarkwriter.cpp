// Changes a bookmarks file over and over, a batch of five bookmarks and a range
// of highlighted verses at a time, telling each commit, until it is killed: the
// other side of the test that kills it at random moments.

#include "bookmarkstore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    BookmarkStore store(app.arguments().value(1));
    store.open();
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    for (int batch = 0;; ++batch) {
        QList<Bookmark> bookmarks;
        for (int verse = 1; verse <= 5; ++verse)
            bookmarks.append({0,
                              {QStringLiteral("KJV"), 43, 3, verse, verse},
                              QStringLiteral("batch %1").arg(batch),
                              QDateTime::currentDateTimeUtc()});
        store.merge(bookmarks, {});
        store.setHighlight(1, 1, 1, 5, highlightColourNames().at(batch % highlightColourNames().size()));
        out << "committed " << batch << Qt::endl;
    }
}
