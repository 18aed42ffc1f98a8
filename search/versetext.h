#pragma once

#include "programdirectory.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <future>
#include <memory>
#include <vector>

// The verses of one version, read once and held in memory, with the books' names:
// what the verse search runs over. The text is kept as UTF-8, each verse ended by
// a NUL, once as it is and once with the letters A to Z made small, so that one
// pass over the whole text finds a keyword in all its case forms.
class VerseText {
public:
    struct Verse {
        int start; // where the verse's text begins
        qint16 book;
        qint16 chapter;
        qint16 verse;
    };

    // The version's verses in book, chapter and verse order, read the first time
    // they are asked for in this run, and again once its file has changed. Only the verses of books that the chapter
    // table names are kept. Raises DataError as the tables do.
    // Waits for a read that load() began.
    static std::shared_ptr<const VerseText> of(const ProgramDirectory& directory, const QString& version);
    // The same, read on a thread of its own where it is not read yet; the
    // caller goes on at once. A failed read raises its error from of().
    static std::shared_future<std::shared_ptr<const VerseText>> load(const ProgramDirectory& directory,
                                                                     const QString& version);

    int count() const { return int(m_verses.size()); }
    const Verse& verse(int index) const { return m_verses.at(index); }
    QString text(int index) const;
    QString bookName(int book) const { return m_bookNames.value(book); }

    // The verses, in order, that contain all, or any, of the keywords in one of
    // their case forms (capitals, small letters, capitalised) or as typed. "%" and "_"
    // in a keyword stand for any run of characters and any one character.
    QVector<int> find(const QStringList& keywords, bool all) const;

private:
    VerseText() = default;
    // The files of a version, found before the read leaves the caller's thread.
    struct Source {
        QString versesFile;
        QString versesName;
        QString booksFile;
    };

    void read(const Source& source);
    void append(int book, int chapter, int verse, QByteArrayView text);
    // Marks those of the wanted verses that hold the keyword in one of its case forms.
    void mark(const QString& keyword, const std::vector<char>& wanted, std::vector<char>& found) const;
    void markPlain(const QByteArrayList& forms, const std::vector<char>& wanted, std::vector<char>& found) const;
    void markPattern(const QByteArrayList& forms, const std::vector<char>& wanted, std::vector<char>& found) const;
    void scan(const QByteArray& needle, const std::vector<char>& wanted, std::vector<char>& found,
              const std::function<bool(int, const char*)>& holds) const;
    const char* findFrom(int verse, const char* end, const QByteArray& needle) const;
    // Where the verse's closing NUL stands.
    int verseEnd(int verse) const;
    int verseAt(qsizetype offset, int from) const;

    QByteArray m_text;
    QByteArray m_folded;
    QVector<Verse> m_verses;
    QHash<int, QString> m_bookNames;
};
