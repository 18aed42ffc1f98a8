#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace sword {
class SWMgr;
class SWModule;
class VerseKey;
} // namespace sword

// What a module's configuration says about it, for its information page.
struct ModuleInfo {
    QString name;
    QString description;
    QString about;
    QString license;
    QString source;
    QString version;
    QString copyright;
};

// A Bible module as the list of installed ones shows it.
struct BibleModuleEntry {
    QString name;
    QString language;
    QString description;
    QString versification;
};

// A verse of a module placed on the King James versification. A verse that maps
// past the end of a King James chapter or book is joined to the placed verse
// before it in its book (placed is false, the reference is that verse's); one of
// a book the King James Version lacks, or with no placed verse before it, has
// book 0.
struct PlacedVerse {
    QString source; // the module's own reference, "Ps.9.22"
    int book = 0;
    int chapter = 0;
    int verse = 0;
    bool placed = false;
    QString text;
};

// The SWORD modules installed on this machine (system-wide and in ~/.sword),
// read as plain verse text or as HTML entries.
class SwordLibrary {
public:
    enum class Kind { Missing, Bible, Commentary, Dictionary, Other };

    SwordLibrary();
    ~SwordLibrary();

    Kind kind(const QString& module) const;

    // The King James versification, with books numbered 1 to 66.
    QString osisBookName(int book) const;
    // The book of an OSIS book name ("1John"); 0 for none.
    int bookNumber(const QString& osisBook) const { return m_bookNumbers.value(osisBook, 0); }
    int chapterCount(int book) const;
    int verseCount(int book, int chapter) const;

    ModuleInfo info(const QString& module) const;

    // The names and abbreviations of the 66 books in a SWORD locale ("en_US" is
    // the library's own English, "es" Spanish), as its locale files spell them.
    struct BookName {
        QString name;
        int book;
    };
    QList<BookName> bookNamesIn(const QString& locale) const;
    QList<BookName> bookAbbreviationsIn(const QString& locale) const;
    // The installed Bible modules, by name.
    QList<BibleModuleEntry> bibleModules() const;

    // Every verse of a Bible module with text, in the module's own order and
    // versification, placed on the King James one by SWORD's mapping. bookDone
    // follows each of the module's books (1-based) of its bookCount.
    void forEachPlacedVerse(const QString& module, const std::function<void(const PlacedVerse&)>& visit,
                            const std::function<void(int book, int bookCount)>& bookDone);

    // The text of a verse, addressed in the King James versification, as plain
    // text: no notes, headings, Strong's numbers or markup.
    QString verseText(const QString& module, int book, int chapter, int verse);

    // Each entry of a commentary, once, with the book and chapter it stands at.
    void forEachCommentaryEntry(const QString& module,
                                const std::function<void(int book, int chapter, const QString& html)>& visit);

    // Each entry of a dictionary, key and HTML, in the module's order.
    void forEachDictionaryEntry(const QString& module,
                                const std::function<void(const QString& key, const QString& html)>& visit);

private:
    enum class Format { Plain, Html };
    sword::SWModule* module(const QString& name, Format format);
    std::unique_ptr<sword::SWMgr> repairedManager(const QString& name, Format format);
    static sword::VerseKey kjvKey(int book, int chapter, int verse);

    std::unique_ptr<sword::SWMgr> m_plain;
    std::unique_ptr<sword::SWMgr> m_html;
    std::map<QString, std::unique_ptr<sword::SWMgr>> m_repaired;
    QHash<QString, int> m_bookNumbers;
    QTemporaryDir m_repairDir;
};
