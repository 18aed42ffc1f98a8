// Writes the saved window list of a directory over and over, two lists in turn,
// until it is killed: the other side of the test that kills it half-way.

#include "savedwindowlist.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SavedWindowList list(ProgramDirectory(app.arguments().value(1)), SavedWindowList::WhenMissing::Fail);
    list.open();
    const QList<SavedReader> lists[] = {
        {{{QStringLiteral("kjv"), 43, 3, 16}, QRect(0, 0, 300, 200)}, {{QStringLiteral("web"), 1, 1, 1}, QRect()}},
        {{{QStringLiteral("rv1909"), 19, 119, 105}, QRect(10, 10, 400, 300)},
         {{QStringLiteral("kjv"), 8, 1, 16}, QRect()},
         {{QStringLiteral("kjv"), 66, 22, 21}, QRect()}},
    };
    QTextStream(stdout) << "ready" << Qt::endl;
    for (int turn = 0;; turn = 1 - turn)
        list.write(lists[turn]);
}
