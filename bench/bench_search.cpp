// The verse search on the King James Version (31,102 verses):
//  - the program's search path for four queries, beside a plain reference in the
//    same run: every verse in memory, and a memmem of each keyword's case forms
//    per verse with the same all/any logic;
//  - from the click on "Start Search" to the result grid painted, on the real
//    search window, for "the" and "love", the first search of the run included;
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
#include <QTextStream>

#include <cstring>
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

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void searchPaths(const ProgramDirectory& directory)
{
    // The WEB has not been read yet in this run: its reading is timed.
    report(QStringLiteral("reading a version's verses into memory, once a run (WEB)"),
           timeRuns(1, [&] { VerseText::of(directory, QStringLiteral("web")); }));
    const std::shared_ptr<const VerseText> text = VerseText::of(directory, QStringLiteral("kjv"));
    const MemmemReference reference(*text);
    for (const Case& query : cases()) {
        int verses = 0;
        int expected = 0;
        timeRuns(3, [&] { verses = int(text->find(query.keywords, query.all).size()); });
        const QList<double> program = timeRuns(30, [&] { verses = int(text->find(query.keywords, query.all).size()); });
        const QList<double> memmem = timeRuns(30, [&] { expected = reference.count(query.keywords, query.all); });
        report(QStringLiteral("search path, %1 (%2 verses)").arg(QLatin1String(query.name)).arg(verses), program);
        report(QStringLiteral("memmem reference, %1 (%2 verses)").arg(QLatin1String(query.name)).arg(expected), memmem);
        QTextStream(stdout) << "  ratio " << QString::number(median(program) / median(memmem), 'f', 2) << "\n";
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

void searchWindow(QMdiArea& area, const ProgramDirectory& directory)
{
    BenchContext windows;
    WindowContext context(directory, windows.context.prompt());
    auto* search = new TFormSearch(context, QStringLiteral("kjv"));
    addChildWindow(area, search, ChildPlacement::Centred);
    QCoreApplication::processEvents(); // the window shows and reads its version ahead
    const double first = clickToGrid(search, QStringLiteral("the"));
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
    searchPaths(directory);
    return 0;
}
