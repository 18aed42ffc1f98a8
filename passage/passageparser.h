#pragma once

#include "bookcatalog.h"
#include "verseref.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Reads a passage as people type it: "John 3:16", "jn3.16", "1co13", "Ps 23",
// "Juan 3:16", a chapter alone ("John 3" is its first verse), a book alone, a
// version code before or after ("web John 3:16"), or a hand-off line
// ("kjv|John+3:16"). What it cannot take it says in words.
class PassageParser {
    Q_DECLARE_TR_FUNCTIONS(PassageParser)

public:
    struct Result {
        bool found = false;
        VerseRef passage;
        QString error; // why nothing was found, for the user
    };

    PassageParser(const BookCatalog& books, const QStringList& versions);

    // The version is the given one unless the text names another.
    Result parse(const QString& text, const QString& version) const;

private:
    QString installedVersion(const QString& code) const;
    Result parseReference(const QString& reference, const QString& version) const;
    Result checked(const VerseRef& passage) const;
    static Result failure(const QString& error);

    const BookCatalog& m_books;
    QStringList m_versions;
};

// A passage as the history lists show it: "John 3:16 (KJV)".
QString passageCaption(const VerseRef& passage);

// A "vellamor:" address: "vellamor:" and, URL-encoded, anything the passage box
// takes ("vellamor:John%203:16").
bool isPassageLink(const QString& argument);
// The passage an address names, read by the parser.
PassageParser::Result parsePassageLink(const PassageParser& parser, const QString& address);
// The hand-off line that opens a passage: "kjv|John+3:16".
QString handOffLine(const VerseRef& passage);
