/*
 * Splits a hand-off line at its marks and feeds each finished token into m_state, which persists
 * from one call to the next, then opens a reader at each comma and at the end of the line. For
 * "v|B+3:16,18" it opens chapter 3 verse 16, then verse 18 with everything else kept.
 */
#include "handoffparser.h"

#include "integertext.h"

HandOffParser::HandOffParser(BookLookup lookUpBook, OpenReader openReader)
    : m_lookUpBook(std::move(lookUpBook))
    , m_openReader(std::move(openReader))
{}

void HandOffParser::parseLine(const QString& line)
{
    QString token;
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '|':
            // An empty version part resets to the default version instead of keeping the previous
            // one.
            m_state.version = token.isEmpty() ? defaultVersion() : token;
            token.clear();
            break;
        case '+':
            m_state.book = m_lookUpBook(token);
            token.clear();
            break;
        case ':':
            if (!token.isEmpty())
                m_state.chapter = toInteger(token);
            token.clear();
            break;
        case ',':
            if (!token.isEmpty())
                m_state.verse = toInteger(token);
            token.clear();
            openAtCurrentState();
            break;
        default:
            token += c;
        }
    }
    if (!token.isEmpty())
        m_state.verse = toInteger(token);
    openAtCurrentState();
}

void HandOffParser::openAtCurrentState()
{
    m_openReader(m_state);
}
