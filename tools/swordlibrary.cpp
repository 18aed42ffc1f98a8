/*
 * Reads installed SWORD modules for the builder through two managers over the same modules, one
 * rendering plain text and one XHTML, both with notes, Strong's numbers, headings and similar
 * options switched off. Books are numbered 1 to 66 in King James order from a table built at
 * construction, and every reference handed out or taken in uses that numbering. module() picks the
 * manager by format and, for a module whose index records do not fit its driver, writes once per
 * format a corrected configuration into a temporary folder and keeps that manager in m_repaired.
 * forEachPlacedVerse walks a Bible in its own versification and maps each verse onto the King
 * James one.
 */
#include "swordlibrary.h"

#include "outputfiles.h"
#include "textcleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swlocale.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

using sword::SWMgr;
using sword::SWModule;
using sword::VerseKey;

namespace {

constexpr int OldTestamentBooks = 39;

// Each option is turned off for the manager as a whole, so every module it opens renders without
// them; with configPath the manager reads its configuration from that folder, as repairedManager()
// needs.
std::unique_ptr<SWMgr> makeManager(sword::MarkupFilterMgr* filters, const char* configPath = nullptr)
{
    auto manager = configPath ? std::make_unique<SWMgr>(configPath, true, filters) : std::make_unique<SWMgr>(filters);
    for (const char* option :
         {"Strong's Numbers", "Footnotes", "Headings", "Cross-references", "Words of Christ in Red",
          "Morphological Tags", "Lemmas", "Transliteration", "Glosses"}) {
        manager->setGlobalOption(option, "Off");
    }
    return manager;
}

sword::MarkupFilterMgr* filtersFor(bool html)
{
    return new sword::MarkupFilterMgr(html ? sword::FMT_XHTML : sword::FMT_PLAIN);
}

// A missing entry comes back as an empty string.
QString configEntry(const SWModule& module, const char* key)
{
    const char* value = module.getConfigEntry(key);
    return value ? QString::fromUtf8(value) : QString();
}

// Some packaged modules name a driver with 4-byte entry sizes while their index
// holds 2-byte ones (10-byte records instead of 12). They read as garbage unless
// opened with the driver their files were written for.
bool hasTwoByteIndexUnderFourByteDriver(const SWModule& module)
{
    const QString driver = configEntry(module, "ModDrv");
    if (!driver.endsWith(QLatin1Char('4')))
        return false;
    const QDir data(configEntry(module, "AbsoluteDataPath"));
    for (const QString& index : {QStringLiteral("ot.bzv"), QStringLiteral("nt.bzv")}) {
        const qint64 size = QFileInfo(data.filePath(index)).size();
        // Only a size that 12 does not divide but 10 does counts: 31100 bytes leaves 8 over 12 and
        // none over 10, so it is taken as 10-byte records, while 120 bytes fits both and is left
        // alone; a missing index has size 0 and is passed over.
        if (size > 0 && size % 12 != 0 && size % 10 == 0)
            return true;
    }
    return false;
}

QString copyrightOf(const SWModule& module)
{
    for (const char* key : {"ShortCopyright", "Copyright", "CopyrightHolder"}) {
        const QString value = configEntry(module, key);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

using System = sword::VersificationMgr::System;

const System& versificationOf(const SWModule& module)
{
    // A module with no Versification entry, or one SWORD does not know, is read as King James.
    const QString name = configEntry(module, "Versification");
    const auto* manager = sword::VersificationMgr::getSystemVersificationMgr();
    const System* system = manager->getVersificationSystem(name.isEmpty() ? "KJV" : name.toUtf8().constData());
    return system ? *system : *manager->getVersificationSystem("KJV");
}

// The key of a verse of a system, its books counted from 0 across both testaments.
VerseKey keyOf(const System& system, int book, int chapter, int verse)
{
    VerseKey key;
    key.setVersificationSystem(system.getName());
    key.setIntros(false);
    // getBMAX()[0] is the system's count of first-testament books: with 39 of them, book 38 is
    // testament 1 book 39 and book 39 is testament 2 book 1.
    const int oldTestament = system.getBMAX()[0];
    key.setTestament(book < oldTestament ? 1 : 2);
    key.setBook(char(book < oldTestament ? book + 1 : book + 1 - oldTestament));
    key.setChapter(chapter);
    key.setVerse(verse);
    return key;
}

} // namespace

SwordLibrary::SwordLibrary()
    : m_plain(makeManager(filtersFor(false)))
    , m_html(makeManager(filtersFor(true)))
{
    // Walks the King James books testament by testament, so the OSIS names receive 1 to 66 in
    // order: "Gen" 1, "Matt" 40 after the 39 of the first testament.
    VerseKey key;
    key.setVersificationSystem("KJV");
    int number = 0;
    for (char testament = 1; testament <= 2; ++testament) {
        key.setTestament(testament);
        for (char book = 1; book <= key.getBookMax(); ++book) {
            key.setBook(book);
            m_bookNumbers.insert(QString::fromLatin1(key.getOSISBookName()), ++number);
        }
    }
}

SwordLibrary::~SwordLibrary() = default;

VerseKey SwordLibrary::kjvKey(int book, int chapter, int verse)
{
    VerseKey key;
    key.setVersificationSystem("KJV");
    key.setIntros(false);
    // Books 1 to 39 are the first testament, the rest the second: book 40 becomes testament 2,
    // book 1.
    key.setTestament(book <= OldTestamentBooks ? 1 : 2);
    key.setBook(char(book <= OldTestamentBooks ? book : book - OldTestamentBooks));
    key.setChapter(chapter);
    key.setVerse(verse);
    return key;
}

QString SwordLibrary::osisBookName(int book) const
{
    return QString::fromLatin1(kjvKey(book, 1, 1).getOSISBookName());
}

int SwordLibrary::chapterCount(int book) const
{
    return kjvKey(book, 1, 1).getChapterMax();
}

int SwordLibrary::verseCount(int book, int chapter) const
{
    return kjvKey(book, chapter, 1).getVerseMax();
}

SwordLibrary::Kind SwordLibrary::kind(const QString& name) const
{
    // The plain manager is asked because a module's type does not depend on rendering; a name it
    // does not have is Missing.
    const SWModule* found = m_plain->getModule(name.toUtf8().constData());
    if (!found)
        return Kind::Missing;
    const QString type = QString::fromUtf8(found->getType());
    if (type == QLatin1String(SWMgr::MODTYPE_BIBLES))
        return Kind::Bible;
    if (type == QLatin1String(SWMgr::MODTYPE_COMMENTARIES))
        return Kind::Commentary;
    if (type == QLatin1String(SWMgr::MODTYPE_LEXDICTS))
        return Kind::Dictionary;
    return Kind::Other;
}

ModuleInfo SwordLibrary::info(const QString& name) const
{
    const SWModule* found = m_plain->getModule(name.toUtf8().constData());
    if (!found)
        return {};
    return {name,
            configEntry(*found, "Description"),
            configEntry(*found, "About"),
            configEntry(*found, "DistributionLicense"),
            configEntry(*found, "TextSource"),
            configEntry(*found, "Version"),
            copyrightOf(*found)};
}

QString SwordLibrary::verseText(const QString& name, int book, int chapter, int verse)
{
    SWModule* found = module(name, Format::Plain);
    const VerseKey key = kjvKey(book, chapter, verse);
    found->setKey(key);
    // Read from the raw entry: the plain renderer leaves parts of multi-number
    // Strong's tags and the module's USFM leftovers in the text.
    return verseWords(QString::fromUtf8(found->getRawEntry()));
}

void SwordLibrary::forEachCommentaryEntry(const QString& name,
                                          const std::function<void(int, int, const QString&)>& visit)
{
    SWModule* found = module(name, Format::Html);
    QString previous;
    for (found->setPosition(sword::TOP); !found->popError(); found->increment()) {
        const QString raw = QString::fromUtf8(found->getRawEntry());
        // A linked range repeats its entry at every verse it covers.
        if (raw.trimmed().isEmpty() || raw == previous)
            continue;
        previous = raw;
        const auto* key = dynamic_cast<const VerseKey*>(found->getKey());
        // Entries whose key is not a verse key, or whose book is outside the 66, are dropped.
        const int book = key ? bookNumber(QString::fromLatin1(key->getOSISBookName())) : 0;
        if (book > 0)
            visit(book, key->getChapter(), QString::fromUtf8(found->renderText().c_str()));
    }
}

void SwordLibrary::forEachDictionaryEntry(const QString& name,
                                          const std::function<void(const QString&, const QString&)>& visit)
{
    SWModule* found = module(name, Format::Html);
    for (found->setPosition(sword::TOP); !found->popError(); found->increment()) {
        const QString key = QString::fromUtf8(found->getKeyText());
        if (!key.trimmed().isEmpty())
            visit(key, QString::fromUtf8(found->renderText().c_str()));
    }
}

SWModule* SwordLibrary::module(const QString& name, Format format)
{
    SWMgr& manager = format == Format::Html ? *m_html : *m_plain;
    SWModule* found = manager.getModule(name.toUtf8().constData());
    // Most modules are returned straight from the manager; only those with the mismatched index
    // take the repaired path below, and a missing one comes back as null.
    if (!found || !hasTwoByteIndexUnderFourByteDriver(*found))
        return found;
    // The cache key puts the format's number before the name, "0Foo" or "1Foo", since the two
    // formats need managers with different filters.
    const QString key = QString::number(int(format)) + name;
    auto& repaired = m_repaired[key];
    if (!repaired)
        repaired = repairedManager(name, format);
    SWModule* fixed = repaired->getModule(name.toUtf8().constData());
    if (!fixed)
        throw BuildError(QStringLiteral("The SWORD module %1 cannot be read.").arg(name));
    return fixed;
}

// A configuration directory of the module alone, its driver corrected, with the
// module files reached through a link to where they are installed.
std::unique_ptr<SWMgr> SwordLibrary::repairedManager(const QString& name, Format format)
{
    const SWModule& original = *m_plain->getModule(name.toUtf8().constData());
    const QString absolute = QDir::cleanPath(configEntry(original, "AbsoluteDataPath"));
    const QString relative = QDir::cleanPath(configEntry(original, "DataPath"));
    // The data path is taken apart to find the SWORD root: an AbsoluteDataPath of
    // /usr/share/sword/modules/texts/ztext/foo and a DataPath of modules/texts/ztext/foo/, cleaned
    // of its trailing slash, leave the prefix /usr/share/sword/.
    const QString prefix = absolute.left(absolute.size() - relative.size());

    const QDir dir(m_repairDir.filePath(QString::number(int(format)) + name));
    QDir().mkpath(dir.filePath(QStringLiteral("mods.d")));
    const QString driver = configEntry(original, "ModDrv");
    QFile conf(dir.filePath(QStringLiteral("mods.d/") + name.toLower() + QStringLiteral(".conf")));
    // If the file cannot be opened no configuration is written, the new manager finds no module
    // and module() throws.
    if (conf.open(QIODevice::WriteOnly)) {
        QByteArray text = "[" + name.toUtf8() + "]\n";
        for (const auto& [entryKey, value] : original.getConfig()) {
            QByteArray line = QByteArray(entryKey.c_str()) + "=";
            // Every entry is copied as it stands except the driver, which loses its last
            // character, so a name ending in 4 loses the 4.
            if (entryKey == "ModDrv")
                line += driver.left(driver.size() - 1).toUtf8();
            else
                line += value.c_str();
            // AbsoluteDataPath is left out so the new manager works the path out from DataPath
            // under this folder, where the modules link leads back to the installed files.
            if (entryKey != "AbsoluteDataPath")
                text += line + "\n";
        }
        conf.write(text);
        conf.close();
    }
    QFile::link(prefix + QStringLiteral("modules"), dir.filePath(QStringLiteral("modules")));
    return makeManager(filtersFor(format == Format::Html), dir.path().toUtf8().constData());
}

namespace {

sword::SWLocale& swordLocale(const QString& name)
{
    sword::SWLocale* locale = sword::LocaleMgr::getSystemLocaleMgr()->getLocale(name.toUtf8().constData());
    if (!locale)
        throw BuildError(QStringLiteral("SWORD has no locale \"%1\".").arg(name));
    return *locale;
}

} // namespace

// The library's English names are the keys its locale files translate.
QList<SwordLibrary::BookName> SwordLibrary::bookNamesIn(const QString& locale) const
{
    sword::SWLocale& names = swordLocale(locale);
    QList<BookName> result;
    for (int book = 1; book <= 66; ++book) {
        VerseKey key = kjvKey(book, 1, 1);
        // The key is set to the default locale so getBookName gives the English name that
        // translate() looks up.
        key.setLocale(sword::SWLocale::DEFAULT_LOCALE_NAME);
        result.append({QString::fromUtf8(names.translate(key.getBookName())), book});
    }
    return result;
}

// A locale's abbreviations include the library's English ones; books outside
// the 66 are left out.
QList<SwordLibrary::BookName> SwordLibrary::bookAbbreviationsIn(const QString& locale) const
{
    int count = 0;
    const sword::abbrev* abbreviations = swordLocale(locale).getBookAbbrevs(&count);
    QList<BookName> result;
    for (int i = 0; i < count; ++i) {
        // Abbreviations whose OSIS book is not among the 66 get number 0 and are left out.
        if (const int book = bookNumber(QString::fromLatin1(abbreviations[i].osis)); book > 0)
            result.append({QString::fromUtf8(abbreviations[i].ab), book});
    }
    return result;
}

QList<BibleModuleEntry> SwordLibrary::bibleModules() const
{
    QList<BibleModuleEntry> modules;
    for (const auto& [name, module] : m_plain->getModules()) {
        if (QString::fromUtf8(module->getType()) != QLatin1String(SWMgr::MODTYPE_BIBLES))
            continue;
        const QString versification = configEntry(*module, "Versification");
        modules.append({QString::fromUtf8(name.c_str()), configEntry(*module, "Lang"),
                        configEntry(*module, "Description"),
                        versification.isEmpty() ? QStringLiteral("KJV") : versification});
    }
    return modules;
}

void SwordLibrary::forEachPlacedVerse(const QString& name, const std::function<void(const PlacedVerse&)>& visit,
                                      const std::function<void(int, int)>& bookDone)
{
    SWModule* found = module(name, Format::Plain);
    const System& from = versificationOf(*found);
    const System& kjv = *sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
    const int bookCount = from.getBookCount();
    for (int book = 0; book < bookCount; ++book) {
        const sword::VersificationMgr::Book& source = *from.getBook(book);
        // lastPlaced starts empty for each book, so a verse that cannot be placed before any verse
        // of its book has been placed keeps book 0.
        PlacedVerse lastPlaced;
        for (int chapter = 1; chapter <= source.getChapterMax(); ++chapter) {
            for (int verse = 1, verses = source.getVerseMax(chapter); verse <= verses; ++verse) {
                found->setKey(keyOf(from, book, chapter, verse));
                PlacedVerse placed;
                placed.text = verseWords(QString::fromUtf8(found->getRawEntry()));
                // A verse without text is neither visited nor kept as lastPlaced.
                if (placed.text.isEmpty())
                    continue;
                placed.source =
                    QStringLiteral("%1.%2.%3").arg(QString::fromLatin1(source.getOSISName())).arg(chapter).arg(verse);
                const char* kjvBook = source.getOSISName();
                int kjvChapter = chapter, kjvVerse = verse, lastVerse = verse;
                // Only when the module's system differs from King James is the reference
                // translated; the variables then hold the King James book, chapter and verse.
                if (&from != &kjv)
                    from.translateVerse(&kjv, &kjvBook, &kjvChapter, &kjvVerse, &lastVerse);
                // A psalm title the module numbers as a verse is the King James
                // superscription, verse 0: it goes with the first verse.
                kjvVerse = std::max(kjvVerse, 1);
                const int number = bookNumber(QString::fromLatin1(kjvBook));
                // A verse counts as placed only if its book is one of the 66 and its chapter and
                // verse lie within the King James counts: one mapped to chapter 3 verse 40 of a
                // chapter with 36 verses is not placed.
                placed.placed = number > 0 && kjvChapter >= 1 && kjvChapter <= chapterCount(number) && kjvVerse >= 1 &&
                                kjvVerse <= verseCount(number, kjvChapter);
                if (placed.placed) {
                    placed.book = number;
                    placed.chapter = kjvChapter;
                    placed.verse = kjvVerse;
                    lastPlaced = placed;
                } else if (number > 0) {
                    placed.book = lastPlaced.book;
                    placed.chapter = lastPlaced.chapter;
                    placed.verse = lastPlaced.verse;
                }
                visit(placed);
            }
        }
        // bookDone runs after every book of the module, even one without text, with the book
        // counted from 1; it may be left empty.
        if (bookDone)
            bookDone(book + 1, bookCount);
    }
}
