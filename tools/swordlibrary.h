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
    int bookNumber(const char* osisBook) const;
    static sword::VerseKey kjvKey(int book, int chapter, int verse);

    std::unique_ptr<sword::SWMgr> m_plain;
    std::unique_ptr<sword::SWMgr> m_html;
    std::map<QString, std::unique_ptr<sword::SWMgr>> m_repaired;
    QHash<QString, int> m_bookNumbers;
    QTemporaryDir m_repairDir;
};
