#pragma once

#include "versemarks.h"

#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class Connection;
class QSqlQuery;

// A bookmarked passage with the note typed by it.
struct Bookmark {
    qint64 id = 0;
    VerseSpan passage;
    QString note;
    QDateTime created; // in UTC, to the second
};

// A verse marked in a colour, in every version.
struct Highlight {
    int book = 1;
    int chapter = 1;
    int verse = 1;
    QString colour;

    friend bool operator==(const Highlight& a, const Highlight& b)
    {
        return a.book == b.book && a.chapter == b.chapter && a.verse == b.verse && a.colour == b.colour;
    }
};

// "John 3:16", "John 3:16-18".
QString referenceText(const VerseSpan& passage);

// The user's bookmarks, notes and highlights in one SQLite file of their own.
// Every change is one transaction, written through to the disk before it counts,
// so a program killed at any moment leaves the last change whole or not at all.
// Errors of the engine raise DataError.
class BookmarkStore : public VerseMarks {
    Q_OBJECT

public:
    explicit BookmarkStore(const QString& filePath, QObject* parent = nullptr);
    ~BookmarkStore() override;

    QString path() const { return m_path; }
    bool isOpen() const { return m_connection != nullptr; }

    // Opens the file, made empty (readable by its owner only) where there is none.
    // A damaged file is never emptied: it is moved aside, under a name beside it
    // that no file has, and a new one is begun; that name is returned, otherwise
    // an empty string. A file that cannot be opened or made raises DataError.
    QString open();

    // Newest first.
    QList<Bookmark> bookmarks() const;
    Bookmark add(const VerseSpan& passage, const QString& note);
    void setNote(qint64 id, const QString& note);
    // The removed bookmarks, as restore() takes them back.
    QList<Bookmark> remove(const QList<qint64>& ids);
    void restore(const QList<Bookmark>& bookmarks);
    // The newest bookmark with a note that starts at the verse.
    std::optional<Bookmark> notedAt(int book, int chapter, int verse) const;

    // Marks the verses in the colour; an empty colour clears them.
    void setHighlight(int book, int chapter, int firstVerse, int lastVerse, const QString& colour);
    QList<Highlight> highlights() const;

    // Adds those not kept already, all in one transaction. A bookmark is kept
    // already where one of the same passage, version and note is; a highlight
    // where its verse has one, of any colour. Tells of each whether it was added.
    struct Merged {
        QVector<bool> bookmarks;
        QVector<bool> highlights;
    };
    Merged merge(const QList<Bookmark>& bookmarks, const QList<Highlight>& highlights);

    QHash<int, VerseMark> chapterMarks(int book, int chapter) const override;

    // A value the bookmarks keep of their own (where their window was), empty where none is.
    QString value(const QString& name) const;
    void setValue(const QString& name, const QString& value);

private:
    void openConnection();
    bool isDamaged() const;
    QString moveAside();
    void createSchema();
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    void inTransaction(const std::function<void()>& change);
    void insert(const Bookmark& bookmark, bool keepId);
    bool hasBookmark(const Bookmark& bookmark) const;
    bool hasHighlight(const Highlight& highlight) const;

    QString m_path;
    std::unique_ptr<Connection> m_connection;
};
