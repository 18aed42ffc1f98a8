/*
 * Helpers behind the versions dialog: reading the builder's list of SWORD Bibles, reading a
 * version's description and module from its HTML page, deriving a version code nobody uses yet,
 * and keeping the versions the user added. AddedVersions keeps code-to-module pairs in an INI file
 * in the writable directory and opens a fresh QSettings on every call, so each read sees the
 * latest write. BuilderOutput takes the converter's stdout in arbitrary pieces, splits it into
 * lines and gathers progress counts and the verses that were moved or left out, which
 * placementSummary turns into one message.
 */
#include "versioncatalogue.h"

#include "versions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocumentFragment>

namespace {

const QString AddedVersionsFile = QStringLiteral("addedversions.ini");
const QString VersionsGroup = QStringLiteral("Versions");
// At most this many moved verses are named in the summary; the rest are only counted.
constexpr int MovedVersesNamed = 10;

// Tags and entities are turned into text and runs of whitespace folded into single blanks.
QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString pageOf(const QString& code)
{
    return code + QStringLiteral("bible.htm");
}

} // namespace

QList<SwordBible> parseBibleList(const QString& output)
{
    QList<SwordBible> bibles;
    // Each line is name, language, description and versification, separated by tabs. Lines with
    // fewer than four fields are skipped, extra fields are ignored, and trimming the last field
    // drops a trailing carriage return.
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 4)
            bibles.append({fields.at(0), fields.at(1), fields.at(2), fields.at(3).trimmed()});
    }
    return bibles;
}

VersionFacts readVersionFacts(const ProgramDirectory& directory, const QString& code)
{
    // A page that is missing or cannot be opened gives default facts.
    QFile page(directory.resolve(pageOf(code)));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression module(QStringLiteral("<b>SWORD module</b></td><td>([^<]*)</td>"));
    // A pattern that does not match captures an empty string, so the missing fact comes back
    // empty.
    return {plainText(title.match(html).captured(1)), plainText(module.match(html).captured(1))};
}

QString versionCodeFor(const QString& module, const QStringList& takenCodes)
{
    QString stem;
    // Only ASCII letters and digits are kept, lowercased: "Greek_NT" gives "greeknt", and a name
    // with none of them gives "version". If "greeknt" is taken, ignoring case, the code tried next
    // is "greeknt2", then "greeknt3".
    for (const QChar c : module) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            stem += c.toLower();
    }
    if (stem.isEmpty())
        stem = QStringLiteral("version");
    QString code = stem;
    for (int n = 2; takenCodes.contains(code, Qt::CaseInsensitive); ++n)
        code = stem + QString::number(n);
    return code;
}

AddedVersions::AddedVersions(const ProgramDirectory& writableFiles)
    : m_path(QDir(writableFiles.path()).filePath(AddedVersionsFile))
{}

QMap<QString, QString> AddedVersions::modulesByCode() const
{
    // Every key under the Versions group is a code, and its value is the module name.
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(VersionsGroup);
    QMap<QString, QString> modules;
    for (const QString& code : settings.childKeys())
        modules.insert(code, settings.value(code).toString());
    return modules;
}

QString AddedVersions::codeOf(const QString& module) const
{
    // Returns the code of the first entry in key order whose module matches exactly, or an empty
    // string when none does.
    const QMap<QString, QString> modules = modulesByCode();
    for (auto entry = modules.cbegin(); entry != modules.cend(); ++entry) {
        if (entry.value() == module)
            return entry.key();
    }
    return {};
}

void AddedVersions::add(const QString& code, const QString& module)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(VersionsGroup + QLatin1Char('/') + code, module);
}

void AddedVersions::remove(const QString& code)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.remove(VersionsGroup + QLatin1Char('/') + code);
}

bool BuilderOutput::take(const QByteArray& piece)
{
    // Bytes are buffered until a newline, so a line split across two reads is parsed once, whole;
    // an unfinished tail waits for the next piece.
    m_pending += piece;
    bool moved = false;
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        // takeLine comes before the || so every line is parsed, even after one has already
        // reported progress.
        moved = takeLine(QString::fromUtf8(m_pending.left(end))) || moved;
        m_pending.remove(0, end + 1);
    }
    return moved;
}

bool BuilderOutput::takeLine(const QString& line)
{
    // Only lines with exactly three tab-separated fields count: progress gives books done and book
    // count, moved gives where a verse came from and where it went, omitted adds a count to its
    // book.
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 3)
        return false;
    const QString& kind = fields.at(0);
    if (kind == QLatin1String("progress")) {
        m_booksDone = fields.at(1).toInt();
        m_bookCount = fields.at(2).toInt();
        return true;
    }
    if (kind == QLatin1String("moved"))
        m_moved << fields.at(1) + QStringLiteral(" \u2192 ") + fields.at(2);
    else if (kind == QLatin1String("omitted"))
        m_omitted[fields.at(1)] += fields.at(2).toInt();
    // Only progress lines report true, since only they change what the bar shows.
    return false;
}

QString BuilderOutput::placementSummary() const
{
    // With two moved verses and 5 omitted in one book, unplaced comes to 7, and both sentences
    // follow the count.
    int omitted = 0;
    QStringList books;
    for (auto book = m_omitted.cbegin(); book != m_omitted.cend(); ++book) {
        omitted += book.value();
        books << QStringLiteral("%1 (%2)").arg(book.key()).arg(book.value());
    }
    const int unplaced = int(m_moved.size()) + omitted;
    if (unplaced == 0)
        return {};
    QStringList parts{
        QCoreApplication::translate("BuilderOutput", "%1 verses had no place in the King James versification.")
            .arg(unplaced)};
    if (!m_moved.isEmpty()) {
        // With 13 moved verses, the first 10 are named, followed by "3 more".
        QStringList named = m_moved.mid(0, MovedVersesNamed);
        if (m_moved.size() > MovedVersesNamed)
            named << QCoreApplication::translate("BuilderOutput", "%1 more").arg(m_moved.size() - MovedVersesNamed);
        parts << QCoreApplication::translate("BuilderOutput", "Joined to the verse before them: %1.")
                     .arg(named.join(QStringLiteral(", ")));
    }
    if (omitted > 0)
        parts << QCoreApplication::translate("BuilderOutput", "Left out, in books the King James Version lacks: %1.")
                     .arg(books.join(QStringLiteral(", ")));
    return parts.join(QLatin1Char(' '));
}
