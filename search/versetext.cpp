#include "versetext.h"

#include "basiclatin.h"
#include "keywordsearch.h"
#include "likepattern.h"
#include "query.h"
#include "versions.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cstring>

namespace {

QByteArray foldedBasicLatin(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

using Cache = QMap<QPair<QString, QString>, std::shared_ptr<const VerseText>>;

Cache& cache()
{
    static Cache loaded;
    return loaded;
}

} // namespace

std::shared_ptr<const VerseText> VerseText::of(const ProgramDirectory& directory, const QString& version)
{
    // A version added again under its code is a new file: its words, not the old ones.
    const QString file = directory.resolve(versionTableName(version));
    const QPair<QString, QString> key{file, QFileInfo(file).lastModified().toString(Qt::ISODateWithMs)};
    std::shared_ptr<const VerseText>& text = cache()[key];
    if (!text) {
        std::shared_ptr<VerseText> read(new VerseText);
        try {
            read->read(directory, version);
        } catch (...) {
            cache().remove(key);
            throw;
        }
        text = std::move(read);
    }
    return text;
}

void VerseText::read(const ProgramDirectory& directory, const QString& version)
{
    const QString table = quotedVersionTableName(version);
    Query books(directory);
    books.sql() << QStringLiteral("select Book, BookName from chapters.db");
    books.open();
    for (; !books.eof(); books.next())
        m_bookNames.insert(books.field(QStringLiteral("Book")).asInteger(),
                           books.field(QStringLiteral("BookName")).asText());

    Query verses(directory);
    verses.sql() << QStringLiteral("select Book, Chapter, Verse, \"Scripture Text\" from %1").arg(table)
                 << QStringLiteral("order by Book, Chapter, Verse");
    verses.open();
    m_text.reserve(5 * 1024 * 1024);
    for (; !verses.eof(); verses.next()) {
        const int book = verses.field(QStringLiteral("Book")).asInteger();
        if (m_bookNames.contains(book)) {
            append(book, verses.field(QStringLiteral("Chapter")).asInteger(),
                   verses.field(QStringLiteral("Verse")).asInteger(),
                   verses.field(QStringLiteral("Scripture Text")).asText());
        }
    }
    m_folded = foldedBasicLatin(m_text);
}

void VerseText::append(int book, int chapter, int verse, const QString& text)
{
    m_verses.append({int(m_text.size()), qint16(book), qint16(chapter), qint16(verse)});
    m_text += text.toUtf8();
    m_text += '\0';
}

QString VerseText::text(int index) const
{
    const int start = m_verses.at(index).start;
    const int end = index + 1 < m_verses.size() ? m_verses.at(index + 1).start : int(m_text.size());
    return QString::fromUtf8(m_text.constData() + start, end - start - 1);
}

QVector<int> VerseText::find(const QStringList& keywords, bool all) const
{
    std::vector<char> matched(m_verses.size(), all ? 1 : 0);
    for (const QString& keyword : keywords) {
        if (!isUsedKeyword(keyword))
            continue;
        std::vector<char> found(m_verses.size(), 0);
        mark(keyword, found);
        for (size_t i = 0; i < matched.size(); ++i)
            matched[i] = all ? char(matched[i] & found[i]) : char(matched[i] | found[i]);
    }
    QVector<int> verses;
    for (size_t i = 0; i < matched.size(); ++i) {
        if (matched[i])
            verses.append(int(i));
    }
    return verses;
}

void VerseText::mark(const QString& keyword, std::vector<char>& found) const
{
    QByteArrayList forms;
    for (const QString& form : caseForms(keyword))
        forms << form.toUtf8();
    if (keyword.contains(QLatin1Char('%')) || keyword.contains(QLatin1Char('_')))
        markPattern(forms, found);
    else
        markPlain(forms, found);
}

// Every case form is the same text once A to Z are made small: that text is
// looked for in the folded copy, and each place it stands is checked against
// the forms themselves. A verse found once needs no second look.
void VerseText::markPlain(const QByteArrayList& forms, std::vector<char>& found) const
{
    const QByteArray needle = foldedBasicLatin(forms.first());
    const char* begin = m_folded.constData();
    const char* end = begin + m_folded.size();
    int verse = 0;
    for (const char* at = findBytes(begin, end, needle); at; at = findBytes(at, end, needle)) {
        const qsizetype offset = at - begin;
        verse = verseAt(offset, verse);
        const char* original = m_text.constData() + offset;
        const bool isForm = std::any_of(forms.cbegin(), forms.cend(), [&](const QByteArray& form) {
            return std::memcmp(original, form.constData(), size_t(form.size())) == 0;
        });
        if (!isForm) {
            ++at;
            continue;
        }
        found[size_t(verse)] = 1;
        if (verse + 1 >= m_verses.size())
            break;
        at = begin + m_verses.at(verse + 1).start;
    }
}

void VerseText::markPattern(const QByteArrayList& forms, std::vector<char>& found) const
{
    for (int verse = 0; verse < m_verses.size(); ++verse) {
        const char* text = m_text.constData() + m_verses.at(verse).start;
        const char* end = text + std::strlen(text);
        found[size_t(verse)] = std::any_of(
            forms.cbegin(), forms.cend(), [&](const QByteArray& form) { return containsLikePattern(text, end, form); });
    }
}

// The verse that holds the offset, looked for from the given verse on.
int VerseText::verseAt(qsizetype offset, int from) const
{
    const auto after = std::upper_bound(m_verses.cbegin() + from, m_verses.cend(), offset,
                                        [](qsizetype value, const Verse& verse) { return value < verse.start; });
    return int(after - m_verses.cbegin()) - 1;
}
