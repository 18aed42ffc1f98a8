#pragma once

#include "swordlibrary.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QString>

// Writes the tables and documents of a program directory from SWORD modules.
// Every file appears only when it is complete; settings.db is never overwritten.
class DataBuilder {
public:
    enum class CommentarySlot { JamiesonFaussetBrown, WholeBible };

    DataBuilder(SwordLibrary& library, const QString& programDirectory);

    // Everything a fresh program directory needs.
    void writeAll();

    // Each verse of the module goes to its King James place. With machine lines
    // on, a line follows each of the module's books ("progress", book, count),
    // each verse joined to the one before it for want of a place of its own
    // ("moved", its reference, where it went) and each book left out ("omitted",
    // book, verses), tab-separated.
    void writeVersion(const QString& code, const QString& module);
    void setMachineLines(bool on) { m_machineLines = on; }
    void writeBookTables();
    // BookNames.db: every name and abbreviation of a book in English and Spanish.
    void writeBookNames();
    void writeConciseCommentary(const QString& module);
    void writeCommentarySlot(CommentarySlot slot, const QString& module);
    void writeDictionary(const QString& module);
    void writeReferencePages();
    // Creates the empty saved window list unless there is one; true if it did.
    bool ensureSettings();

    // A version code must be letters and digits; a module must be installed and of the kind asked.
    static bool isValidVersionCode(const QString& code);

private:
    struct VerseKey {
        int book;
        int chapter;
        int verse;
        bool operator==(const VerseKey& other) const
        {
            return book == other.book && chapter == other.chapter && verse == other.verse;
        }
        friend size_t qHash(const VerseKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.book, key.chapter, key.verse);
        }
    };
    QHash<VerseKey, QString> placedTexts(const QString& module);
    void machineLine(const QStringList& fields) const;
    using ChapterPages = QMap<int, QMap<int, QString>>; // book -> chapter -> HTML

    ChapterPages commentaryEntries(const QString& module);
    void writeBookPages(const QString& dirName, const QString& firstPage, const QString& module);
    void writeChapterPages(const QString& module);
    void writeVersionPage(const QString& code, const ModuleInfo& info);
    void writeSalvationPage();
    QString page(const QString& title, const QString& body, int depth) const;
    void progress(const QString& line) const;
    static QString number(int value);
    QString moduleSection(const ModuleInfo& info) const;
    QString bookList(const QString& hrefPattern) const;
    void requireModule(const QString& module, SwordLibrary::Kind kind) const;

    SwordLibrary& m_library;
    QDir m_dir;
    bool m_machineLines = false;
};
