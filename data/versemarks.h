#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// Verses of one chapter in one version: a bookmark's passage, a selection.
struct VerseSpan {
    QString version;
    int book = 1;
    int chapter = 1;
    int firstVerse = 1;
    int lastVerse = 1;

    friend bool operator==(const VerseSpan& a, const VerseSpan& b)
    {
        return a.version == b.version && a.book == b.book && a.chapter == b.chapter && a.firstVerse == b.firstVerse &&
               a.lastVerse == b.lastVerse;
    }
};

// What a reader shows by a verse of the user's own study: its highlight colour
// (a name of highlightColourNames(), empty for none) and the notes written on it.
struct VerseMark {
    QString colour;
    QString note;
};

// The user's marks as every reader of every version shows them: by book, chapter
// and verse, whatever the version.
class VerseMarks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The marked verses of a chapter, by verse number.
    virtual QHash<int, VerseMark> chapterMarks(int book, int chapter) const = 0;

Q_SIGNALS:
    // Any mark was added, changed or removed.
    void marksChanged();
};

// The highlight colours as they are stored and exchanged, in menu order.
inline const QStringList& highlightColourNames()
{
    static const QStringList names{QStringLiteral("yellow"), QStringLiteral("green"), QStringLiteral("blue"),
                                   QStringLiteral("pink"), QStringLiteral("orange")};
    return names;
}
