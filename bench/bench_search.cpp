// The verse search on the King James Version, the World English Bible and the
// Reina-Valera 1909 (31,102 verses each), each figure beside its reference in
// the same run, as a ratio:
//  - the program's search path for words, patterns and five keywords, beside a
//    memmem of each keyword's case forms (as bytes, "%" and "_" too) per verse
//    with the same all/any logic;
//  - reading a version into memory, beside the same rows read through the
//    engine's C interface into one string;
//  - the first search window of the run, from its opening to its first paint,
//    beside a later one's; from the click on "Start Search" to the result grid
//    painted, the first search of the run included;
//  - the memory a result of "the" holds.

#include "application.h"
#include "benchsupport.h"
#include "childwindow.h"
#include "keywordsearch.h"
#include "searchresultsmodel.h"
#include "tformsearch.h"
#include "versetext.h"
#include "widgetdriver.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    QStringList keywords;
    bool all;
};

const QList<Case>& cases()
{
    static const QList<Case> list{
        {"love", {QStringLiteral("love")}, true},
        {"all of faith, hope", {QStringLiteral("faith"), QStringLiteral("hope")}, true},
        {"any of faith, hope, charity",
         {QStringLiteral("faith"), QStringLiteral("hope"), QStringLiteral("charity")},
         false},
        {"the", {QStringLiteral("the")}, true},
        {"pattern l_ve", {QStringLiteral("l_ve")}, true},
        {"pattern faith%love", {QStringLiteral("faith%love")}, true},
        {"all of five",
         {QStringLiteral("the"), QStringLiteral("and"), QStringLiteral("of"), QStringLiteral("lord"),
          QStringLiteral("god")},
         true},
        {"any of five",
         {QStringLiteral("jesus"), QStringLiteral("moses"), QStringLiteral("abraham"), QStringLiteral("ruth"),
          QStringLiteral("zion")},
         false},
    };
    return list;
}

// The reference: each verse its own string, three memmem calls per keyword.
class MemmemReference {
public:
    explicit MemmemReference(const VerseText& text)
    {
        for (int verse = 0; verse < text.count(); ++verse)
            m_verses.push_back(text.text(verse).toStdString());
    }

    int count(const QStringList& keywords, bool all) const
    {
        std::vector<std::vector<std::string>> forms;
        for (const QString& keyword : keywords) {
            std::vector<std::string> keywordForms;
            for (const QString& form : caseForms(keyword))
                keywordForms.push_back(form.toStdString());
            forms.push_back(keywordForms);
        }
        int found = 0;
        for (const std::string& verse : m_verses) {
            int matched = 0;
            for (const auto& keywordForms : forms) {
                for (const std::string& form : keywordForms) {
                    if (memmem(verse.data(), verse.size(), form.data(), form.size())) {
                        ++matched;
                        break;
                    }
                }
            }
            if (all ? matched == int(forms.size()) : matched > 0)
                ++found;
        }
        return found;
    }

private:
    std::vector<std::string> m_verses;
};

void reportRatio(const QString& name, const QList<double>& program, const QString& referenceName,
                 const QList<double>& reference)
{
    report(name, program);
    report(referenceName, reference);
    QTextStream(stdout) << "  ratio " << QString::number(median(program) / median(reference), 'f', 2) << "\n";
}

// The reference read: the same rows through the engine's C interface, the text
// appended to one string.
std::string readThroughCInterface(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    const char* sql = "select Book, Chapter, Verse, \"Scripture Text\" from webbible order by Book, Chapter, Verse";
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            sqlite3_column_int(rows, 0);
            sqlite3_column_int(rows, 1);
            sqlite3_column_int(rows, 2);
            const auto* verse = reinterpret_cast<const char*>(sqlite3_column_text(rows, 3));
            text.append(verse ? verse : "").push_back('\0');
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return text;
}

void versionRead(const ProgramDirectory& directory)
{
    // The WEB has not been read yet in this run: its reading is timed once, then
    // the C-interface read of its rows as often.
    const QList<double> program = timeRuns(1, [&] { VerseText::of(directory, QStringLiteral("web")); });
    std::size_t bytes = 0;
    const QList<double> reference =
        timeRuns(1, [&] { bytes = readThroughCInterface(directory.resolve(QStringLiteral("webbible.db"))).size(); });
    reportRatio(QStringLiteral("reading a version's verses into memory, once a run (WEB)"), program,
                QStringLiteral("C-interface read of the same rows (%1 bytes)").arg(bytes), reference);
}

void searchPaths(const ProgramDirectory& directory, const QString& version)
{
    const std::shared_ptr<const VerseText> text = VerseText::of(directory, version);
    const MemmemReference reference(*text);
    for (const Case& query : cases()) {
        int verses = 0;
        int expected = 0;
        timeRuns(3, [&] { verses = int(text->find(query.keywords, query.all).size()); });
        const QList<double> program = timeRuns(30, [&] { verses = int(text->find(query.keywords, query.all).size()); });
        const QList<double> memmem = timeRuns(30, [&] { expected = reference.count(query.keywords, query.all); });
        reportRatio(
            QStringLiteral("%1 search path, %2 (%3 verses)").arg(version, QLatin1String(query.name)).arg(verses),
            program,
            QStringLiteral("%1 memmem reference, %2 (%3 verses)").arg(version, QLatin1String(query.name)).arg(expected),
            memmem);
    }
}

// From the click to the grid painted.
double clickToGrid(TFormSearch* search, const QString& keyword)
{
    child<QLineEdit>(search, "Edit1")->setText(keyword);
    auto* grid = child<QTableView>(search, "StringGridResults");
    const qint64 start = monotonicNanoseconds();
    child<QPushButton>(search, "BtnSearch")->click();
    grid->viewport()->repaint();
    return (monotonicNanoseconds() - start) / 1e6;
}

// From the window's making to its first paint done.
double openToPaint(WindowContext& context, QMdiArea& area, TFormSearch*& search)
{
    const qint64 start = monotonicNanoseconds();
    search = new TFormSearch(context, QStringLiteral("kjv"));
    addChildWindow(area, search, ChildPlacement::Centred)->repaint();
    return (monotonicNanoseconds() - start) / 1e6;
}

void searchWindow(QMdiArea& area, const ProgramDirectory& directory)
{
    BenchContext windows;
    WindowContext context(directory, windows.context.prompt());
    // The window's own first-time costs (its grid's class, fonts) are paid by a
    // window over an empty directory first, as the program's readers pay them
    // before any search window opens.
    QTemporaryDir empty;
    WindowContext warmUp{ProgramDirectory(empty.path()), windows.context.prompt()};
    TFormSearch* warmUpWindow = nullptr;
    openToPaint(warmUp, area, warmUpWindow);
    delete warmUpWindow->parentWidget();
    TFormSearch* search = nullptr;
    const double firstPaint = openToPaint(context, area, search);
    const double first = clickToGrid(search, QStringLiteral("the"));
    TFormSearch* later = nullptr;
    const double laterPaint = openToPaint(context, area, later);
    reportRatio(QStringLiteral("the run's first search window, opened to painted"), {firstPaint},
                QStringLiteral("a later one, its version read"), {laterPaint});
    QTextStream(stdout) << "click to grid painted, the first search of the run (the): "
                        << QString::number(first, 'f', 2) << " ms\n";
    for (const QString& keyword : {QStringLiteral("the"), QStringLiteral("love")}) {
        QList<double> times;
        for (int run = 0; run < 30; ++run)
            times << clickToGrid(search, keyword);
        report(QStringLiteral("click to grid painted, %1").arg(keyword), times);
    }

    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("nothing like this"));
    child<QPushButton>(search, "BtnSearch")->click();
    const long before = residentKilobytes();
    child<QLineEdit>(search, "Edit1")->setText(QStringLiteral("the"));
    child<QPushButton>(search, "BtnSearch")->click();
    const long after = residentKilobytes();
    QTextStream(stdout)
        << "memory a result of \"the\" holds: "
        << qobject_cast<SearchResultsModel*>(child<QTableView>(search, "StringGridResults")->model())->resultCount() *
               sizeof(int) / 1024
        << " KB of verse positions; resident set grew by " << (after - before) << " KB\n";
}

} // namespace

int main(int argc, char* argv[])
{
    OffscreenBench bench(argc, argv);
    const ProgramDirectory directory(builtProgramDirectory());
    searchWindow(bench.area(), directory); // first: its first search is the run's first
    versionRead(directory);
    for (const QString& version : {QStringLiteral("kjv"), QStringLiteral("web"), QStringLiteral("rv1909")})
        searchPaths(directory, version);
    return 0;
}
