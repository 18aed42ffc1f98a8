#include "versetext.h"

#include "basiclatin.h"
#include "keywordsearch.h"
#include "likepattern.h"
#include "tablefile.h"
#include "versions.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

QByteArray foldedBasicLatin(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

using Cache = QMap<QPair<QString, QString>, std::shared_future<std::shared_ptr<const VerseText>>>;

Cache& cache()
{
    static Cache loaded;
    return loaded;
}

// A version added again under its code is a new file: its words, not the old ones.
QPair<QString, QString> cacheKey(const QString& file)
{
    return {file, QFileInfo(file).lastModified().toString(Qt::ISODateWithMs)};
}

} // namespace

std::shared_future<std::shared_ptr<const VerseText>> VerseText::load(const ProgramDirectory& directory,
                                                                     const QString& version)
{
    quotedVersionTableName(version); // raises for a code the tables refuse
    const Source source{directory.resolve(versionTableName(version)), versionTableName(version),
                        directory.resolve(QStringLiteral("chapters.db"))};
    std::shared_future<std::shared_ptr<const VerseText>>& loading = cache()[cacheKey(source.versesFile)];
    if (!loading.valid()) {
        loading = std::async(std::launch::async, [source]() -> std::shared_ptr<const VerseText> {
            std::shared_ptr<VerseText> text(new VerseText);
            text->read(source);
            return text;
        });
    }
    return loading;
}

std::shared_ptr<const VerseText> VerseText::of(const ProgramDirectory& directory, const QString& version)
{
    const std::shared_future<std::shared_ptr<const VerseText>> loading = load(directory, version);
    try {
        return loading.get();
    } catch (...) {
        cache().remove(cacheKey(directory.resolve(versionTableName(version)))); // read again when asked again
        throw;
    }
}

void VerseText::read(const Source& source)
{
    TableFile(source.booksFile, QStringLiteral("chapters.db"))
        .select(QStringLiteral("Book, BookName"), QString(), [this](const TableFile::Row& row) {
            m_bookNames.insert(row.integer(0), QString::fromUtf8(row.text(1)));
        });
    m_text.reserve(5 * 1024 * 1024);
    TableFile(source.versesFile, source.versesName)
        .select(QStringLiteral("Book, Chapter, Verse, \"Scripture Text\""),
                QStringLiteral("order by Book, Chapter, Verse"), [this](const TableFile::Row& row) {
                    const int book = row.integer(0);
                    if (m_bookNames.contains(book))
                        append(book, row.integer(1), row.integer(2), row.text(3));
                });
    m_folded = foldedBasicLatin(m_text);
}

void VerseText::append(int book, int chapter, int verse, QByteArrayView text)
{
    m_verses.append({int(m_text.size()), qint16(book), qint16(chapter), qint16(verse)});
    m_text += text;
    m_text += '\0';
}

QString VerseText::text(int index) const
{
    const int start = m_verses.at(index).start;
    return QString::fromUtf8(m_text.constData() + start, verseEnd(index) - start);
}

// "All" looks for each later keyword only in the verses still in the result,
// "any" only in those not found yet.
QVector<int> VerseText::find(const QStringList& keywords, bool all) const
{
    std::vector<char> matched(m_verses.size(), all ? 1 : 0);
    for (const QString& keyword : keywords) {
        if (!isUsedKeyword(keyword))
            continue;
        std::vector<char> wanted = matched;
        if (!all)
            std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](char found) { return char(!found); });
        std::vector<char> found(m_verses.size(), 0);
        mark(keyword, wanted, found);
        for (size_t i = 0; i < matched.size(); ++i)
            matched[i] = all ? found[i] : char(matched[i] | found[i]);
    }
    QVector<int> verses;
    for (size_t i = 0; i < matched.size(); ++i) {
        if (matched[i])
            verses.append(int(i));
    }
    return verses;
}

void VerseText::mark(const QString& keyword, const std::vector<char>& wanted, std::vector<char>& found) const
{
    QByteArrayList forms;
    for (const QString& form : caseForms(keyword)) {
        if (!forms.contains(form.toUtf8()))
            forms << form.toUtf8();
    }
    if (keyword.contains(QLatin1Char('%')) || keyword.contains(QLatin1Char('_')))
        markPattern(forms, wanted, found);
    else
        markPlain(forms, wanted, found);
}

// Every case form is the same text once A to Z are made small: that text is
// looked for in the folded copy, and each place it stands is checked against
// the forms themselves.
void VerseText::markPlain(const QByteArrayList& forms, const std::vector<char>& wanted, std::vector<char>& found) const
{
    const QByteArray needle = foldedBasicLatin(forms.first());
    scan(needle, wanted, found, [&](int verse, const char* at) {
        const char* end = m_folded.constData() + verseEnd(verse);
        for (; at; at = findBytes(at + 1, end, needle)) {
            const char* original = m_text.constData() + (at - m_folded.constData());
            if (std::any_of(forms.cbegin(), forms.cend(), [&](const QByteArray& form) {
                    return std::memcmp(original, form.constData(), size_t(form.size())) == 0;
                }))
                return true;
        }
        return false;
    });
}

// A verse the folded pattern does not match is matched by none of the forms.
void VerseText::markPattern(const QByteArrayList& forms, const std::vector<char>& wanted,
                            std::vector<char>& found) const
{
    const LikePattern folded(foldedBasicLatin(forms.first()));
    std::vector<LikePattern> patterns(forms.cbegin(), forms.cend());
    scan(folded.longestPiece(), wanted, found, [&](int verse, const char*) {
        const int start = m_verses.at(verse).start;
        const int end = verseEnd(verse);
        if (!folded.isContainedIn(m_folded.constData() + start, m_folded.constData() + end))
            return false;
        return std::any_of(patterns.cbegin(), patterns.cend(), [&](const LikePattern& pattern) {
            return pattern.isContainedIn(m_text.constData() + start, m_text.constData() + end);
        });
    });
}

// Each run of wanted verses is one stretch of the folded text to look for the
// needle in; a verse where it stands is checked once, from its first place on.
// An empty needle has every wanted verse checked.
void VerseText::scan(const QByteArray& needle, const std::vector<char>& wanted, std::vector<char>& found,
                     const std::function<bool(int, const char*)>& holds) const
{
    const char* begin = m_folded.constData();
    const int count = int(m_verses.size());
    for (int first = 0; first < count; ++first) {
        if (!wanted[size_t(first)])
            continue;
        int last = first;
        while (last + 1 < count && wanted[size_t(last + 1)])
            ++last;
        const char* end = begin + verseEnd(last);
        for (int verse = first; verse <= last; ++verse) {
            const char* at = needle.isEmpty() ? begin + m_verses.at(verse).start : findFrom(verse, end, needle);
            if (!at)
                break;
            verse = verseAt(at - begin, verse);
            found[size_t(verse)] = char(holds(verse, at));
        }
        first = last;
    }
}

// The needle's first place in the folded text from the verse's start on. The
// verse alone is looked at first, as a short text: after a verse that held a
// common word the next one mostly does too, and a search over the whole rest
// costs memmem's preparation every time.
const char* VerseText::findFrom(int verse, const char* end, const QByteArray& needle) const
{
    const char* begin = m_folded.constData();
    const char* verseEndAt = begin + verseEnd(verse);
    if (const char* inVerse = findBytes(begin + m_verses.at(verse).start, verseEndAt, needle))
        return inVerse;
    return verseEndAt < end ? findBytes(verseEndAt, end, needle) : nullptr;
}

int VerseText::verseEnd(int verse) const
{
    return verse + 1 < m_verses.size() ? m_verses.at(verse + 1).start - 1 : int(m_text.size()) - 1;
}

// The verse that holds the offset, looked for from the given verse on.
int VerseText::verseAt(qsizetype offset, int from) const
{
    if (from + 1 >= m_verses.size() || offset < m_verses.at(from + 1).start)
        return from;
    const auto after = std::upper_bound(m_verses.cbegin() + from, m_verses.cend(), offset,
                                        [](qsizetype value, const Verse& verse) { return value < verse.start; });
    return int(after - m_verses.cbegin()) - 1;
}
