#pragma once

#include "verseref.h"

#include <QString>

#include <functional>

// Reads hand-off lines: passages written as version "|", book abbreviation "+",
// chapter ":" and verses separated by ",". What a passage leaves out it takes from
// the passage before it, across the lines of one file.
class HandOffParser {
public:
    using BookLookup = std::function<int(const QString& abbreviation)>;
    using OpenReader = std::function<void(const VerseRef& passage)>;

    HandOffParser(BookLookup lookUpBook, OpenReader openReader);

    // Opens a reader at every comma and at the end of the line. A chapter or verse
    // that is not a whole number raises DataError; the readers opened before stay.
    void parseLine(const QString& line);

private:
    void openAtCurrentState();

    BookLookup m_lookUpBook;
    OpenReader m_openReader;
    VerseRef m_state{defaultVersion(), 1, 1, 1};
};
