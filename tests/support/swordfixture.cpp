/*
 * Builds a private SWORD module library in a temporary directory. addBible writes the verses as an
 * OSIS document and runs osis2mod on it into a raw-text data folder. Only if that succeeds does it
 * write the module's .conf into mods.d. addUnreadableBible writes the .conf alone. The constructor
 * points SWORD_PATH and HOME at the directory, and the destructor puts back the values it saved.
 */
#include "swordfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace {

QString osisDocument(const QString& name, const QString& versification, const SwordFixture::Verses& verses)
{
    QString body;
    QString book;
    QString chapter;
    // Verses must arrive grouped by book and chapter. For example, "Ps.9.22", "Ps.9.23", "Ps.10.1"
    // opens the Ps book and chapter Ps.9, then adds a verse, then closes Ps.9 and opens Ps.10.
    // Each reference needs at least two dot-separated parts.
    for (const auto& [reference, text] : verses) {
        const QStringList parts = reference.split(QLatin1Char('.'));
        const QString thisChapter = parts.at(0) + QLatin1Char('.') + parts.at(1);
        // The chapter is closed before the book, so the tags nest properly when both change at
        // once.
        if (thisChapter != chapter && !chapter.isEmpty())
            body += QStringLiteral("</chapter>");
        if (parts.at(0) != book && !book.isEmpty())
            body += QStringLiteral("</div>");
        if (parts.at(0) != book)
            body += QStringLiteral("<div type=\"book\" osisID=\"%1\">").arg(parts.at(0));
        if (thisChapter != chapter)
            body += QStringLiteral("<chapter osisID=\"%1\">").arg(thisChapter);
        book = parts.at(0);
        chapter = thisChapter;
        // Only the verse text is escaped; the reference is inserted as given.
        body += QStringLiteral("<verse osisID=\"%1\">%2</verse>\n").arg(reference, text.toHtmlEscaped());
    }
    // Closes the last chapter and book; when there are no verses, nothing was opened, so nothing
    // is closed.
    if (!chapter.isEmpty())
        body += QStringLiteral("</chapter></div>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">"
                          "<osisText osisIDWork=\"%1\" osisRefWork=\"Bible\"><header><work osisWork=\"%1\">"
                          "<refSystem>Bible.%2</refSystem></work></header>\n%3</osisText></osis>\n")
        .arg(name, versification, body);
}

QString dataPath(const QString& name)
{
    // The name is lower-cased, so "KJVA" gives "modules/texts/rawtext/kjva/"; the same path is
    // written into DataPath.
    return QStringLiteral("modules/texts/rawtext/") + name.toLower() + QLatin1Char('/');
}

} // namespace

SwordFixture::SwordFixture()
    : m_savedSwordPath(qgetenv("SWORD_PATH"))
    , m_savedHome(qgetenv("HOME"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("mods.d"));
    qputenv("SWORD_PATH", m_dir.path().toLocal8Bit());
    qputenv("HOME", m_dir.path().toLocal8Bit());
}

SwordFixture::~SwordFixture()
{
    qputenv("SWORD_PATH", m_savedSwordPath);
    qputenv("HOME", m_savedHome);
}

bool SwordFixture::addBible(const QString& name, const QString& versification, const Verses& verses,
                            const QString& description)
{
    const QDir dir(m_dir.path());
    dir.mkpath(dataPath(name));
    const QString source = dir.filePath(name + QStringLiteral(".osis.xml"));
    QFile osis(source);
    if (!osis.open(QIODevice::WriteOnly))
        return false;
    osis.write(osisDocument(name, versification, verses).toUtf8());
    osis.close();

    QProcess converter;
    // osis2mod is given the output folder, then the source file, then the versification after -v.
    converter.start(QStringLiteral("osis2mod"),
                    {dir.filePath(dataPath(name)), source, QStringLiteral("-v"), versification});
    // A timeout after 60 s, a crash or a nonzero exit code all count as failure.
    if (!converter.waitForFinished(60000) || converter.exitStatus() != QProcess::NormalExit ||
        converter.exitCode() != 0) {
        qWarning("osis2mod failed: %s", converter.readAllStandardError().constData());
        return false;
    }
    // The configuration is written only after conversion succeeds, so a failed module never
    // appears in mods.d.
    writeConfiguration(name, versification, description);
    return true;
}

void SwordFixture::addUnreadableBible(const QString& name)
{
    // No data folder is made, so the module is listed but its text cannot be read.
    writeConfiguration(name, QStringLiteral("KJV"), QString());
}

void SwordFixture::writeConfiguration(const QString& name, const QString& versification, const QString& description)
{
    QFile conf(QDir(m_dir.path()).filePath(QStringLiteral("mods.d/") + name.toLower() + QStringLiteral(".conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return;
    // An empty description becomes the name followed by " test Bible".
    conf.write(QStringLiteral("[%1]\nDataPath=./%2\nModDrv=RawText\nSourceType=OSIS\nEncoding=UTF-8\nLang=en\n"
                              "Versification=%3\nDescription=%4\nShortCopyright=Written for the tests\n")
                   .arg(name, dataPath(name), versification,
                        description.isEmpty() ? name + QStringLiteral(" test Bible") : description)
                   .toUtf8());
}
