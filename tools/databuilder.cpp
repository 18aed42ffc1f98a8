/*
 * Builds a program directory of SQLite tables and HTML pages from installed SWORD modules through
 * a SwordLibrary. writeAll runs the steps in a fixed order: book tables, book names, three Bible
 * versions, the concise commentary, one dictionary, the reference pages, then the settings table.
 * The order matters because writeSalvationPage reads kjvbible.db, which writeVersion must already
 * have written. Tables go through TableFile and page sets through StagedDirectory, and both are
 * committed only after every row or page is written. The anonymous helpers build file names and
 * small HTML fragments, and each step prints one progress line when it ends.
 */
#include "databuilder.h"

#include "books.h"
#include "outputfiles.h"
#include "passagelinks.h"
#include "savedwindowtable.h"
#include "swordlibrary.h"
#include "textcleanup.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <utility>

namespace {

// One quoted passage of the salvation page; firstVerse and lastVerse are inclusive, and a single
// verse repeats the same number in both.
struct Passage {
    QString heading;
    int book;
    int chapter;
    int firstVerse;
    int lastVerse;
};

// Reads a page compiled into the Qt resources under :/pages/ as UTF-8, and throws BuildError
// rather than returning empty text when the page is absent.
QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/pages/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw BuildError(QStringLiteral("Missing built-in page %1").arg(name));
    return QString::fromUtf8(file.readAll());
}

// A dictionary headword as a file name: small letters, digits and dashes.
QString slug(const QString& key)
{
    // Each ASCII letter or digit is kept in lower case, and each run of other characters becomes
    // one dash that is never leading. For example, "Aaron's Rod" gives "aaron-s-rod", and "Élim"
    // gives "lim" because the É is dropped while the result is still empty.
    QString result;
    for (const QChar c : key) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            result += c.toLower();
        else if (!result.isEmpty() && !result.endsWith(QLatin1Char('-')))
            result += QLatin1Char('-');
    }
    // A key that ends in punctuation leaves a trailing dash, which is removed here; a key with no
    // ASCII letter or digit falls back to "entry".
    while (result.endsWith(QLatin1Char('-')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("entry") : result;
}

// Numbers repeated stems from 2 upward and records the chosen name in taken. If "abel" is taken,
// the result is "abel-2", and then "abel-3" on the next call.
QString uniqueName(const QString& stem, QSet<QString>& taken)
{
    QString name = stem;
    for (int n = 2; taken.contains(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    taken.insert(name);
    return name;
}

// SWORD's configuration texts mark paragraphs with RTF's \par.
QString aboutAsHtml(const QString& about)
{
    // Removes the listed RTF control words before the split on \par, so that \pard is never cut
    // into \par plus a stray "d".
    static const QRegularExpression rtfControl(QStringLiteral("\\\\(?:pard|qc|ql|qr|b0|b|i0|i)\\b ?"));
    QString text = QString(about).remove(rtfControl);
    QStringList paragraphs;
    // For "One\par\par Two", the parts are "One", "" and " Two", which give two paragraphs because
    // blank parts are dropped; each kept part is escaped for HTML.
    for (const QString& part : text.split(QStringLiteral("\\par"))) {
        if (!part.trimmed().isEmpty())
            paragraphs << QStringLiteral("<p>") + part.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// The page of a whole book, named by its OSIS name, so that "#<chapter>" can be appended to reach
// a chapter's anchor.
QString anchorPage(const QString& osisBook)
{
    return osisBook + QStringLiteral(".htm");
}

QString wholeBibleStem(int book)
{
    // A two-digit, zero-padded book number: book 1 gives "MHC01".
    return QStringLiteral("MHC%1").arg(book, 2, 10, QLatin1Char('0'));
}

QString wholeBiblePage(int book, int chapter)
{
    // Adds a three-digit chapter to the stem: book 1, chapter 12 gives "MHC01012.htm".
    return wholeBibleStem(book) + QStringLiteral("%1.htm").arg(chapter, 3, 10, QLatin1Char('0'));
}

// The dictionary's pages that its table no longer names.
void removeUnnamedPages(const QDir& pages, const QSet<QString>& named)
{
    // Matches on the name without ".htm", the same form that uniqueName records, so a page whose
    // stem is in named stays.
    for (const QString& name : pages.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
        if (!named.contains(QFileInfo(name).completeBaseName()))
            QFile::remove(pages.filePath(name));
    }
}

const QString JfbDir = QStringLiteral("jfb");
const QString WholeBibleDir = QStringLiteral("MHCW");

} // namespace

DataBuilder::DataBuilder(SwordLibrary& library, const QString& programDirectory)
    : m_library(library)
    , m_dir(programDirectory)
{
    // Registers the resource bundle named pages so that resourceText can open paths under
    // :/pages/.
    Q_INIT_RESOURCE(pages);
    // The directory must exist before removeStaleStaging runs and before any table or page is
    // written into it.
    if (!QDir().mkpath(m_dir.path()))
        throw BuildError(QStringLiteral("Cannot create %1").arg(m_dir.path()));
    removeStaleStaging(m_dir);
}

bool DataBuilder::isValidVersionCode(const QString& code)
{
    // Anchored at both ends and limited to ASCII, so an empty code or one with a dot or slash
    // fails; the code becomes part of file names such as "kjvbible.db".
    static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Za-z0-9]+$"));
    return lettersAndDigits.match(code).hasMatch();
}

void DataBuilder::writeAll()
{
    // The KJV version must come before writeReferencePages, whose salvation page queries
    // kjvbible.db.
    writeBookTables();
    writeBookNames();
    writeVersion(QStringLiteral("kjv"), QStringLiteral("engKJV2006eb"));
    writeVersion(QStringLiteral("web"), QStringLiteral("engWEB2015eb"));
    writeVersion(QStringLiteral("rv1909"), QStringLiteral("spaRV1909eb"));
    writeConciseCommentary(QStringLiteral("MHCC"));
    // Uses Eastons only when it is installed as a dictionary module; otherwise Nave is used, and
    // writeDictionary's own check throws if Nave is missing.
    const bool hasEastons = m_library.kind(QStringLiteral("Eastons")) == SwordLibrary::Kind::Dictionary;
    writeDictionary(hasEastons ? QStringLiteral("Eastons") : QStringLiteral("Nave"));
    writeReferencePages();
    ensureSettings();
}

void DataBuilder::requireModule(const QString& module, SwordLibrary::Kind kind) const
{
    // A missing module is reported apart from one that is installed but of the wrong kind.
    const SwordLibrary::Kind found = m_library.kind(module);
    if (found == SwordLibrary::Kind::Missing)
        throw BuildError(QStringLiteral("The SWORD module %1 is not installed.").arg(module));
    if (found != kind) {
        // Chooses the word for the kind that was asked for, not the kind that was found.
        const QString wanted = kind == SwordLibrary::Kind::Bible        ? QStringLiteral("Bible")
                               : kind == SwordLibrary::Kind::Commentary ? QStringLiteral("commentary")
                                                                        : QStringLiteral("dictionary");
        throw BuildError(QStringLiteral("The SWORD module %1 is not a %2 module.").arg(module, wanted));
    }
}

void DataBuilder::writeVersion(const QString& code, const QString& module)
{
    if (!isValidVersionCode(code))
        throw BuildError(QStringLiteral("The version code \"%1\" must be letters and digits only.").arg(code));
    requireModule(module, SwordLibrary::Kind::Bible);

    const QString fileName = code + QStringLiteral("bible.db");
    // The table's file is named from the validated code, so "web" gives "webbible.db".
    TableFile table(m_dir.filePath(fileName),
                    QStringLiteral("Book INTEGER, Chapter INTEGER, Verse INTEGER, \"Scripture Text\" TEXT"));
    // A verse the version leaves out is empty text, not NULL: it is a verse still.
    const QHash<VerseKey, QString> texts = placedTexts(module);
    // A module that places no verse at all fails the build rather than producing a table of empty
    // texts.
    if (texts.isEmpty())
        throw BuildError(QStringLiteral("The SWORD module %1 has no verse that can be read.").arg(module));
    int written = 0;
    // Rows follow the library's own chapter and verse counts, so every place gets exactly one row
    // whether or not the module has that verse, and written counts the empty rows as well.
    for (int book = 1; book <= BookCount; ++book) {
        for (int chapter = 1, chapters = m_library.chapterCount(book); chapter <= chapters; ++chapter) {
            for (int verse = 1, verses = m_library.verseCount(book, chapter); verse <= verses; ++verse, ++written)
                table.append({book, chapter, verse, texts.value({book, chapter, verse}, QStringLiteral(""))});
        }
    }
    // The unique index on the reference means a duplicate place fails here; placedTexts has
    // already joined such duplicates into one text.
    table.execute(QStringLiteral("CREATE UNIQUE INDEX \"IDX_%1\" ON \"%1\" (Book, Chapter, Verse)"));
    table.commit();
    progress(QStringLiteral("%1: %2 verses from %3").arg(fileName, number(written), module));
    writeVersionPage(code, m_library.info(module));
}

// The module's verses on their King James places; several on one place are
// joined. Verses without a place are told of on the machine-readable lines.
QHash<DataBuilder::VerseKey, QString> DataBuilder::placedTexts(const QString& module)
{
    // Verses placed on the same book, chapter and verse are joined with a space, in the order the
    // library reports them.
    QHash<VerseKey, QString> texts;
    // Keyed by the source's book, so the "omitted" lines come out in the sorted order of the book
    // names.
    QMap<QString, int> omitted; // book -> verses left out
    m_library.forEachPlacedVerse(
        module,
        [&](const PlacedVerse& placed) {
            // Book 0 marks a verse with no place. Its count goes to the OSIS book at the front of
            // its reference, so "Tob.1.1" counts under "Tob".
            if (placed.book == 0) {
                ++omitted[placed.source.section(QLatin1Char('.'), 0, 0)];
                return;
            }
            // operator[] inserts an empty text on first use, so the first verse is stored as it is
            // and later ones are appended after a space.
            QString& text = texts[{placed.book, placed.chapter, placed.verse}];
            text = text.isEmpty() ? placed.text : text + QLatin1Char(' ') + placed.text;
            // A verse that is not on its own place is reported with its source reference and the
            // OSIS reference it was joined to.
            if (!placed.placed)
                machineLine({QStringLiteral("moved"), placed.source,
                             QStringLiteral("%1.%2.%3")
                                 .arg(m_library.osisBookName(placed.book))
                                 .arg(placed.chapter)
                                 .arg(placed.verse)});
        },
        [this](int book, int bookCount) {
            machineLine({QStringLiteral("progress"), QString::number(book), QString::number(bookCount)});
        });
    for (auto book = omitted.cbegin(); book != omitted.cend(); ++book)
        machineLine({QStringLiteral("omitted"), book.key(), QString::number(book.value())});
    return texts;
}

// A tab-separated line for a program that runs the builder, with --progress only.
void DataBuilder::machineLine(const QStringList& fields) const
{
    // Writes nothing unless setMachineLines(true) was called; Qt::endl flushes each line so that a
    // reading process sees it at once.
    if (m_machineLines)
        QTextStream(stdout) << fields.join(QLatin1Char('\t')) << Qt::endl;
}

void DataBuilder::writeVersionPage(const QString& code, const ModuleInfo& info)
{
    // The King James page is also the translators' notes of the Reference menu.
    if (code.compare(QLatin1String("kjv"), Qt::CaseInsensitive) == 0) {
        // The KJV page is a built-in page whose <!--MODULE--> marker is replaced by the module
        // table. It is written as KJVBIBLE.htm, not kjvbible.htm.
        QString notes = resourceText(QStringLiteral("kjvbible.htm"));
        notes.replace(QStringLiteral("<!--MODULE-->"), moduleSection(info));
        writeTextFile(m_dir.filePath(QStringLiteral("KJVBIBLE.htm")), notes);
        return;
    }
    // Falls back to the code when the module has no description; depth 0 because the page sits at
    // the top of the directory.
    const QString title = info.description.isEmpty() ? code : info.description;
    writeTextFile(m_dir.filePath(code + QStringLiteral("bible.htm")),
                  page(title, QStringLiteral("<h1>%1</h1>\n").arg(title.toHtmlEscaped()) + moduleSection(info), 0));
}

void DataBuilder::writeBookTables()
{
    TableFile chapters(m_dir.filePath(QStringLiteral("Chapters.db")),
                       QStringLiteral("Book INTEGER, ChapterCount INTEGER, Mhcfile TEXT, Jfbfile TEXT, "
                                      "BookName TEXT, BookAbbr TEXT, Mhcwfile TEXT"));
    TableFile verses(m_dir.filePath(QStringLiteral("Verses.db")),
                     QStringLiteral("Book INTEGER, Chapter INTEGER, VerseCount INTEGER"));
    int allChapters = 0;
    for (int book = 1; book <= BookCount; ++book) {
        const QString osis = m_library.osisBookName(book);
        // For an OSIS name such as "Gen", both commentary columns get "Gen.htm#", to which a
        // chapter number is appended.
        const QString stem = anchorPage(osis) + QLatin1Char('#');
        const int chapterCount = m_library.chapterCount(book);
        // Sums the chapters of all books for the closing progress line.
        allChapters += chapterCount;
        // Hand-off lines name a book by its name or any leading part of it, which
        // the nearest-key search on these full names finds.
        const QString name = bookNames().at(book - 1);
        // The program's English name fills both BookName and BookAbbr, and Mhcwfile takes the stem
        // such as "MHC01" that wholeBiblePage extends.
        chapters.append({book, chapterCount, stem, stem, name, name, wholeBibleStem(book)});
        for (int chapter = 1; chapter <= chapterCount; ++chapter)
            verses.append({book, chapter, m_library.verseCount(book, chapter)});
    }
    // NOCASE lets a lookup on BookAbbr match whatever letter case the caller uses.
    chapters.execute(QStringLiteral("CREATE INDEX IDX_BookAbbr ON \"%1\" (BookAbbr COLLATE NOCASE)"));
    chapters.execute(QStringLiteral("CREATE UNIQUE INDEX IDX_Book ON \"%1\" (Book)"));
    verses.execute(QStringLiteral("CREATE UNIQUE INDEX IDX_Chapter ON \"%1\" (Book, Chapter)"));
    chapters.commit();
    verses.commit();
    progress(QStringLiteral("Chapters.db, Verses.db: %1 books of %2 chapters").arg(BookCount).arg(number(allChapters)));
}

// Full names come first in each language, the program's own English names
// before SWORD's; a name a language already has, in any letter case, is left out.
void DataBuilder::writeBookNames()
{
    TableFile table(m_dir.filePath(QStringLiteral("BookNames.db")),
                    QStringLiteral("Language TEXT, Name TEXT, Book INTEGER, FullName INTEGER"));
    QSet<QString> written;
    int rows = 0;
    // The key joins the language and the case-folded name, so "genesis" and "Genesis" count as one
    // name in "en" but as two different names across "en" and "es".
    const auto add = [&](const QString& language, const QString& name, int book, bool fullName) {
        const QString key = language + QLatin1Char('|') + name.toCaseFolded();
        // Blank names are skipped, and so is any later duplicate, which leaves the first and
        // fuller kind in place.
        if (name.trimmed().isEmpty() || written.contains(key))
            return;
        written.insert(key);
        table.append({language, name, book, fullName ? 1 : 0});
        ++rows;
    };
    // The program's own names go in first, so a SWORD name that duplicates one of them is dropped.
    for (int book = 1; book <= BookCount; ++book)
        add(QStringLiteral("en"), bookNames().at(book - 1), book, true);
    // The "en" rows take SWORD's names from its en_US locale.
    for (const auto& [language, locale] : {std::pair{QStringLiteral("en"), QStringLiteral("en_US")},
                                           std::pair{QStringLiteral("es"), QStringLiteral("es")}}) {
        for (const SwordLibrary::BookName& name : m_library.bookNamesIn(locale))
            add(language, name.name, name.book, true);
        // Abbreviations come after all full names of the same locale and get FullName 0.
        for (const SwordLibrary::BookName& name : m_library.bookAbbreviationsIn(locale))
            add(language, name.name, name.book, false);
    }
    table.commit();
    progress(QStringLiteral("BookNames.db: %1 book names and abbreviations").arg(number(rows)));
}

DataBuilder::ChapterPages DataBuilder::commentaryEntries(const QString& module)
{
    requireModule(module, SwordLibrary::Kind::Commentary);
    ChapterPages pages;
    // The module's scripture references open their passages in Vellamor.
    const PassageLinker link = [this](const QString& osisRef) {
        // Turns each OSIS reference in the commentary into an address, looking up book numbers in
        // the library.
        return passageAddress(osisRef, [this](const QString& book) { return m_library.bookNumber(book); });
    };
    m_library.forEachCommentaryEntry(module, [&pages, &link](int book, int chapter, const QString& html) {
        // Several entries for one chapter are concatenated in the order they arrive, each followed
        // by a newline.
        pages[book][chapter] += cleanHtml(html, link) + QLatin1Char('\n');
    });
    return pages;
}

void DataBuilder::writeConciseCommentary(const QString& module)
{
    writeBookPages(QStringLiteral("mhc"), QStringLiteral("index.htm"), module);
}

void DataBuilder::writeCommentarySlot(CommentarySlot slot, const QString& module)
{
    // JFB goes into one page per book under jfb/ with jfb00.htm first; every other slot goes into
    // one page per chapter under MHCW/.
    if (slot == CommentarySlot::JamiesonFaussetBrown)
        writeBookPages(JfbDir, QStringLiteral("jfb00.htm"), module);
    else
        writeChapterPages(module);
}

// One page per book with an anchor per chapter, and a first page that introduces
// the work and lists the books.
void DataBuilder::writeBookPages(const QString& dirName, const QString& firstPage, const QString& module)
{
    const ChapterPages entries = commentaryEntries(module);
    const ModuleInfo info = m_library.info(module);
    StagedDirectory staged(m_dir.filePath(dirName));
    const QString back =
        QStringLiteral("<nav><a href=\"%1\">%2</a></nav>\n").arg(firstPage, info.description.toHtmlEscaped());
    // Only books that have at least one entry get a page, and ChapterPages yields them in
    // ascending book order.
    for (auto book = entries.cbegin(); book != entries.cend(); ++book) {
        const QString name = bookNames().at(book.key() - 1);
        QString body =
            back +
            QStringLiteral("<p class=\"work\">%1</p>\n<h1>%2</h1>\n").arg(info.description.toHtmlEscaped(), name);
        // Every chapter gets its anchor, so that a link to it never lands at the top.
        for (int chapter = 1, chapters = m_library.chapterCount(book.key()); chapter <= chapters; ++chapter) {
            // The chapter number is the anchor id that the "Gen.htm#" columns of Chapters.db point
            // to.
            body += QStringLiteral("<h2 id=\"%1\">%2 %1</h2>\n").arg(chapter).arg(name);
            body += book->value(
                chapter, QStringLiteral("<p>This commentary has no note on %1 %2.</p>\n").arg(name).arg(chapter));
        }
        // Depth 1 because the page sits one folder down, so its stylesheet link is
        // "../vellamor.css".
        writeTextFile(staged.dir().filePath(anchorPage(m_library.osisBookName(book.key()))),
                      page(name + QStringLiteral(" - ") + info.description, body, 1));
    }
    // A pattern of "%1.htm" links each book to the page named by anchorPage.
    const QString intro = QStringLiteral("<h1>%1</h1>\n").arg(info.description.toHtmlEscaped()) + moduleSection(info) +
                          QStringLiteral("<h2>Books</h2>\n") + bookList(QStringLiteral("%1.htm"));
    writeTextFile(staged.dir().filePath(firstPage), page(info.description, intro, 1));
    // The JFB download page is written into the staged folder together with the pages that are
    // committed there.
    if (dirName == JfbDir)
        writeTextFile(staged.dir().filePath(QStringLiteral("getjfb.htm")), resourceText(QStringLiteral("getjfb.htm")));
    staged.commit();
    progress(QStringLiteral("%1/: %2 book pages from %3").arg(dirName).arg(entries.size()).arg(module));
}

// One page per chapter, named by book and three-digit chapter, and the marker page.
void DataBuilder::writeChapterPages(const QString& module)
{
    const ChapterPages entries = commentaryEntries(module);
    const ModuleInfo info = m_library.info(module);
    StagedDirectory staged(m_dir.filePath(WholeBibleDir));
    const QString back =
        QStringLiteral("<nav><a href=\"MHC00000.HTM\">%1</a></nav>\n").arg(info.description.toHtmlEscaped());
    for (auto book = entries.cbegin(); book != entries.cend(); ++book) {
        // Unlike writeBookPages, only chapters that have entries get a page here; a chapter with
        // no note gets no file.
        for (auto chapter = book->cbegin(); chapter != book->cend(); ++chapter) {
            const QString title = bookNames().at(book.key() - 1) + QLatin1Char(' ') + QString::number(chapter.key());
            const QString body =
                back +
                QStringLiteral("<p class=\"work\">%1</p>\n<h1>%2</h1>\n").arg(info.description.toHtmlEscaped(), title) +
                chapter.value();
            writeTextFile(staged.dir().filePath(wholeBiblePage(book.key(), chapter.key())),
                          page(title + QStringLiteral(" - ") + info.description, body, 1));
        }
    }
    const QString intro = QStringLiteral("<h1>%1</h1>\n").arg(info.description.toHtmlEscaped()) + moduleSection(info) +
                          QStringLiteral("<h2>Books</h2>\n") + bookList(QStringLiteral("MHC%2001.htm"));
    writeTextFile(staged.dir().filePath(QStringLiteral("MHC00000.HTM")), page(info.description, intro, 1));
    writeTextFile(staged.dir().filePath(QStringLiteral("GETMHCW.HTM")), resourceText(QStringLiteral("getmhcw.htm")));
    staged.commit();
    progress(
        QStringLiteral("%1/: chapter pages of %2 books from %3").arg(WholeBibleDir).arg(entries.size()).arg(module));
}

void DataBuilder::writeDictionary(const QString& module)
{
    requireModule(module, SwordLibrary::Kind::Dictionary);
    const ModuleInfo info = m_library.info(module);
    const QString work = info.description.toHtmlEscaped();
    // The rendering repeats the headword at the start of the article.
    static const QRegularExpression headword(QStringLiteral("^\\s*<span class=\"entryFree\">[^<]*</span>"));

    StagedDirectory staged(m_dir.filePath(QStringLiteral("ebd")));
    TableFile table(m_dir.filePath(QStringLiteral("ebd.db")), QStringLiteral("Word TEXT, Link TEXT"));
    QSet<QString> taken;
    m_library.forEachDictionaryEntry(module, [&](const QString& key, const QString& html) {
        // The link comes from the headword's slug, made unique over this run, for example
        // "abel.htm" and then "abel-2.htm".
        const QString link = uniqueName(slug(key), taken) + QStringLiteral(".htm");
        const QString body = QStringLiteral("<p class=\"work\">%1</p>\n<h1>%2</h1>\n").arg(work, key.toHtmlEscaped()) +
                             cleanHtml(QString(html).remove(headword));
        writeTextFile(staged.dir().filePath(link), page(key + QStringLiteral(" - ") + info.description, body, 1));
        table.append({key, link});
    });
    table.execute(QStringLiteral("CREATE INDEX IDX_Word ON \"%1\" (Word)"));
    // The table and its pages change over together: the new pages come in with
    // the earlier ones that the earlier table names, then the new table, and only
    // then do the pages that nothing names any more go.
    staged.keepEarlierFiles();
    staged.commit();
    table.commit();
    // Runs after both commits and removes every page whose stem this run did not record in taken.
    removeUnnamedPages(QDir(m_dir.filePath(QStringLiteral("ebd"))), taken);
    // taken holds one name per article written, so its size is the count of articles.
    progress(QStringLiteral("ebd.db, ebd/: %1 articles from %2").arg(number(int(taken.size())), module));
}

void DataBuilder::writeReferencePages()
{
    // Copies built-in pages as they are; both getjfb.htm and GETMHCW.HTM are written here, whether
    // or not a commentary slot has been built.
    writeTextFile(m_dir.filePath(QStringLiteral("vellamor.css")), resourceText(QStringLiteral("vellamor.css")));
    writeTextFile(m_dir.filePath(QStringLiteral("help/index.htm")), resourceText(QStringLiteral("help.htm")));
    writeTextFile(m_dir.filePath(JfbDir + QStringLiteral("/getjfb.htm")), resourceText(QStringLiteral("getjfb.htm")));
    writeTextFile(m_dir.filePath(WholeBibleDir + QStringLiteral("/GETMHCW.HTM")),
                  resourceText(QStringLiteral("getmhcw.htm")));
    writeSalvationPage();
    progress(QStringLiteral("help/, salvation/: the help and reference pages"));
}

// Verses quoted from the King James table just written, so the page reads as the
// reader windows do.
void DataBuilder::writeSalvationPage()
{
    // The book numbers index bookNames() from 1, and the verse ranges are inclusive.
    static const QList<Passage> passages{
        {QStringLiteral("God loves you"), 43, 3, 16, 16},
        {QStringLiteral("Everyone has sinned"), 45, 3, 23, 23},
        {QStringLiteral("Sin separates us from God"), 45, 6, 23, 23},
        {QStringLiteral("Christ died for us"), 45, 5, 8, 8},
        {QStringLiteral("Jesus is the way"), 43, 14, 6, 6},
        {QStringLiteral("Believe and confess"), 45, 10, 9, 10},
        {QStringLiteral("Call on his name"), 45, 10, 13, 13},
        {QStringLiteral("A gift, not a wage"), 49, 2, 8, 9},
        {QStringLiteral("You can know"), 62, 5, 11, 13},
    };
    // A named connection is used so that this read does not touch Qt's default connection.
    const QString connection = QStringLiteral("build:salvation");
    QString body =
        QStringLiteral("<h1>How to Have Eternal Life</h1>\n<p>The Bible tells in a few plain words how a person "
                       "may have eternal life. These are its words, from the King James Version.</p>\n");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_dir.filePath(QStringLiteral("kjvbible.db")));
        // Opens the just-written table for reading only.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            throw BuildError(QStringLiteral("Cannot read kjvbible.db for the salvation page"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT Verse, \"Scripture Text\" FROM kjvbible WHERE Book = ? "
                                     "AND Chapter = ? AND Verse BETWEEN ? AND ? ORDER BY Verse"));
        // The same prepared query is run for each passage with four new bound values; exec
        // consumes the bindings.
        for (const Passage& passage : passages) {
            query.addBindValue(passage.book);
            query.addBindValue(passage.chapter);
            query.addBindValue(passage.firstVerse);
            query.addBindValue(passage.lastVerse);
            query.exec();
            QStringList verses;
            while (query.next())
                verses << query.value(1).toString().toHtmlEscaped();
            // An empty result means the KJV table has no row for the passage, and the page is not
            // written.
            if (verses.isEmpty())
                throw BuildError(QStringLiteral("kjvbible.db lacks a verse of the salvation page"));
            QString reference = bookNames().at(passage.book - 1) +
                                QStringLiteral(" %1:%2").arg(passage.chapter).arg(passage.firstVerse);
            // A range reads as "Romans 10:9-10", and a single verse as "John 3:16".
            if (passage.lastVerse != passage.firstVerse)
                reference += QStringLiteral("-%1").arg(passage.lastVerse);
            body += QStringLiteral("<h2>%1</h2>\n<blockquote><cite>%2</cite>%3</blockquote>\n")
                        .arg(passage.heading, reference, verses.join(QLatin1Char(' ')));
        }
    }
    QSqlDatabase::removeDatabase(connection);
    body += QStringLiteral("<h2>What to do</h2>\n<p>Turn to God, believe that Jesus Christ died for "
                           "your sins and rose again, and call on him in your own words. Then read "
                           "on: the Gospel of John is a good place to begin.</p>\n");
    writeTextFile(m_dir.filePath(QStringLiteral("salvation/index.htm")),
                  page(QStringLiteral("How to Have Eternal Life"), body, 1));
}

bool DataBuilder::ensureSettings()
{
    // Hidden files are listed too, so that any existing settings.db is found and never
    // overwritten; the return is false when one is found.
    const QStringList existing = m_dir.entryList({QStringLiteral("settings.db")}, QDir::Files | QDir::Hidden);
    if (!existing.isEmpty())
        return false;
    TableFile settings(m_dir.filePath(QStringLiteral("settings.db")), savedWindowColumns());
    settings.execute(QStringLiteral("CREATE INDEX IDX_Order ON \"%1\" (\"Order\")"));
    settings.commit();
    progress(QStringLiteral("settings.db: an empty saved window list"));
    return true;
}

// A line for each file made, as it is made: the build shows how far it is.
void DataBuilder::progress(const QString& line) const
{
    // Always printed, unlike machineLine; Qt::endl flushes the line at once.
    QTextStream(stdout) << line << Qt::endl;
}

QString DataBuilder::number(int value)
{
    // The English locale adds group separators on every system, so 31102 is printed as "31,102".
    return QLocale(QLocale::English).toString(value);
}

QString DataBuilder::page(const QString& title, const QString& body, int depth) const
{
    // The title is escaped but the body is inserted as given, so callers escape their own text.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                          "<link rel=\"stylesheet\" "
                          "href=\"%2vellamor.css\"></head>\n<body>\n%3</body></html>\n")
        .arg(title.toHtmlEscaped(), QStringLiteral("../").repeated(depth), body);
}

QString DataBuilder::moduleSection(const ModuleInfo& info) const
{
    QString rows;
    const QList<QPair<QString, QString>> facts{
        {QStringLiteral("Title"), info.description},   {QStringLiteral("SWORD module"), info.name},
        {QStringLiteral("Edition"), info.version},     {QStringLiteral("Licence"), info.license},
        {QStringLiteral("Copyright"), info.copyright}, {QStringLiteral("Source"), info.source}};
    // Rows with an empty value are left out, so a module without a licence shows no Licence row.
    for (const auto& [label, value] : facts) {
        if (!value.isEmpty())
            rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n").arg(label, value.toHtmlEscaped());
    }
    return QStringLiteral("<h2>About this edition</h2>\n<table>\n") + rows + QStringLiteral("</table>\n") +
           aboutAsHtml(info.about) + QLatin1Char('\n');
}

// The 66 books as links; %1 in the pattern is the OSIS name, %2 the two-digit number.
QString DataBuilder::bookList(const QString& hrefPattern) const
{
    QString items;
    for (int book = 1; book <= BookCount; ++book) {
        // Uses replace rather than arg, because arg would read "%20" in "MHC%2001.htm" as
        // placeholder 20.
        const QString href =
            QString(hrefPattern)
                .replace(QStringLiteral("%1"), m_library.osisBookName(book))
                .replace(QStringLiteral("%2"), QStringLiteral("%1").arg(book, 2, 10, QLatin1Char('0')));
        items += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(href, bookNames().at(book - 1));
    }
    return QStringLiteral("<ul class=\"books\">\n") + items + QStringLiteral("</ul>\n");
}
