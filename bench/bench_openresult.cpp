// A search result opened: from the double-click on a row of the result grid in
// the main window to the new reader painted, beside the reader's own cost (the
// same passage opened straight into the area and painted) in the same run.
// The main window runs over a copy of the built data, so nothing of the build's
// own saved windows changes.

#include "benchsupport.h"
#include "childwindow.h"
#include "searchresultsmodel.h"
#include "tformbook.h"
#include "tformmain.h"
#include "tformsearch.h"
#include "widgetdriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int Runs = 30;

void copyProgramData(const QString& to)
{
    const QDir built(builtProgramDirectory());
    for (const QString& file :
         {QStringLiteral("kjvbible.db"), QStringLiteral("Chapters.db"), QStringLiteral("Verses.db"),
          QStringLiteral("settings.db"), QStringLiteral("BookNames.db"), QStringLiteral("vellamor")}) {
        QFile::copy(built.filePath(file), QDir(to).filePath(file));
    }
    QFile::setPermissions(QDir(to).filePath(QStringLiteral("settings.db")), QFile::ReadOwner | QFile::WriteOwner);
}

// The window the area shows in front once one more child than before has opened.
QMdiSubWindow* waitForNewChild(QMdiArea& area, qsizetype before)
{
    while (area.subWindowList().size() == before)
        QCoreApplication::processEvents();
    return area.activeSubWindow();
}

void closeChild(QMdiSubWindow* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The double-click on the row, then the new reader painted.
double resultToPaint(QMdiArea& area, QTableView& grid, int row)
{
    const QModelIndex index = grid.model()->index(row, 0);
    grid.scrollTo(index);
    const qsizetype before = area.subWindowList().size();
    const qint64 start = monotonicNanoseconds();
    doubleClick(grid.viewport(), grid.visualRect(index).center());
    QMdiSubWindow* reader = waitForNewChild(area, before);
    reader->repaint();
    const double milliseconds = (monotonicNanoseconds() - start) / 1e6;
    closeChild(reader);
    return milliseconds;
}

// The same passage opened straight into the area and painted.
double readerToPaint(TFormMain& main, QMdiArea& area, const VerseRef& passage)
{
    const qint64 start = monotonicNanoseconds();
    TFormBook* reader = openReader(main.context(), area, passage);
    QWidget* window = reader->parentWidget();
    window->repaint();
    const double milliseconds = (monotonicNanoseconds() - start) / 1e6;
    closeChild(qobject_cast<QMdiSubWindow*>(window));
    return milliseconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    copyProgramData(dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    Application app(argc, argv);
    app.setPrompt(std::make_unique<SilentPrompt>());
    TFormMain main(ProgramDirectory(dir.path()), app.prompt());
    main.context().settings().firstTime = QStringLiteral("False");
    main.resize(1000, 800);
    main.show();
    auto& area = *main.findChild<QMdiArea*>(QStringLiteral("MDIArea"));
    waitForNewChild(area, 0); // the first reader of an empty saved list

    main.findChild<QAction*>(QStringLiteral("Find1"))->trigger();
    auto* search = windowOf<TFormSearch>(area.activeSubWindow());
    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("loved"));
    child<QPushButton>(search, "BtnSearch")->click();
    auto* grid = child<QTableView>(search, "StringGridResults");
    const int rows = grid->model()->rowCount();
    const auto* results = qobject_cast<SearchResultsModel*>(grid->model());

    QList<double> opened;
    QList<double> bare;
    for (int run = 0; run < Runs; ++run) {
        opened << resultToPaint(area, *grid, run % rows);
        bare << readerToPaint(main, area, results->passage(run % rows));
    }
    report(QStringLiteral("result double-clicked to its reader painted"), opened);
    report(QStringLiteral("the same reader opened and painted"), bare);
    QTextStream(stdout) << "  ratio " << QString::number(median(opened) / median(bare), 'f', 2) << "\n";
    return 0;
}
