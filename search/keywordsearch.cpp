/*
 * Builds a parameterised select that joins the version's table with chapters.db by book. Each used
 * keyword adds a bracketed group of four like conditions joined by "or". The groups are joined by
 * "and" or "or", and the dangling last conjunction is closed by a neutral term. Keyword values
 * reach the statement only through the bindings.
 */
#include "keywordsearch.h"

#include "basiclatin.h"
#include "versions.h"

bool isUsedKeyword(const QString& keyword)
{
    // Only a single blank is ignored; two blanks still count as a keyword.
    return !keyword.isEmpty() && keyword != QLatin1String(" ");
}

QStringList caseForms(const QString& keyword)
{
    const QString capital = basicLatinUpper(keyword);
    const QString small = basicLatinLower(keyword);
    // "the LORD" gives "THE LORD", "the lord", "The lord" and "the LORD". Forms can repeat, as
    // with "Lord", and each repeat is still bound under its own name.
    return {capital, small, capital.left(1) + small.mid(1), keyword};
}

std::optional<KeywordSearch> keywordSearch(const QString& version, const QStringList& keywords, bool all)
{
    QStringList used;
    for (const QString& keyword : keywords) {
        if (isUsedKeyword(keyword))
            used << keyword;
    }
    if (used.isEmpty())
        return std::nullopt;
    const QString table = quotedVersionTableName(version);

    const QString conjunction = all ? QStringLiteral("and") : QStringLiteral("or");
    KeywordSearch search;
    search.lines
        << QStringLiteral("select bible.*, chapters.\"bookname\" from %1 bible, chapters.db chapters").arg(table)
        << QStringLiteral("where") << QStringLiteral("bible.\"book\"=chapters.\"book\"") << QStringLiteral("and (");
    for (int k = 0; k < used.size(); ++k) {
        const QStringList forms = caseForms(used.at(k));
        for (int form = 0; form < forms.size(); ++form) {
            // The placeholder names the keyword and the form, so the third form of the second
            // keyword is ":k1f2".
            const QString name = QStringLiteral(":k%1f%2").arg(k).arg(form);
            const bool first = form == 0;
            const bool last = form == forms.size() - 1;
            search.lines << (first ? QStringLiteral("(") : QStringLiteral(" ")) +
                                QStringLiteral("bible.\"scripture text\" like ") + name +
                                (last ? QStringLiteral(")") : QStringLiteral(" or"));
            search.bindings.insert(name, QLatin1Char('%') + forms.at(form) + QLatin1Char('%'));
        }
        search.lines << conjunction;
    }
    // With "and", 1=1 leaves the result unchanged; with "or", 1=0 does.
    search.lines << (all ? QStringLiteral("1=1)") : QStringLiteral("1=0)"));
    return search;
}
