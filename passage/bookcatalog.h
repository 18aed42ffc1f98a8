#pragma once

#include "programdirectory.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>

// What the passage box knows of the Bible: every name and abbreviation of each
// book, in the languages the data holds, and the chapter and verse counts.
class BookCatalog {
public:
    struct Name {
        QString name;
        int book;
        bool fullName;
    };

    // A book named by what a user types, or the books it could mean.
    struct Match {
        int book = 0;            // 0 when none or several
        QList<int> alternatives; // the books a shared start could mean, in canonical order
    };

    BookCatalog() = default;
    BookCatalog(const QList<Name>& names, const QHash<int, int>& chapterCounts,
                const QHash<QPair<int, int>, int>& verseCounts);

    // The book names of Chapters.db and the names and abbreviations of
    // BookNames.db, where there is one; a table that cannot be read raises DataError.
    static BookCatalog load(const ProgramDirectory& directory);

    // Any letter case, accents, blanks and dots ignored: a whole name or
    // abbreviation, otherwise the start of names of one book only.
    Match find(const QString& typed) const;

    // The full names in every language, for completion.
    QStringList fullNames() const { return m_fullNames; }

    int chapterCount(int book) const { return m_chapterCounts.value(book); }
    int verseCount(int book, int chapter) const { return m_verseCounts.value({book, chapter}); }

    // How names are compared: small letters without accents, no blanks or dots.
    static QString key(const QString& name);

private:
    QHash<QString, int> m_books; // key -> book
    QStringList m_fullNames;
    QHash<int, int> m_chapterCounts;
    QHash<QPair<int, int>, int> m_verseCounts;
};
