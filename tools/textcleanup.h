#pragma once

#include <QString>

// Removes the notes and titles of an OSIS verse, keeping only the verse's own
// words. Where a note stood between two words with no blank beside it, the words
// are kept apart by one blank.
QString dropNotesAndTitles(const QString& osis);

// A rendered verse as the reader shows it: no paragraph marks, no markup or
// entities, blanks folded, nothing at either end.
QString plainVerse(const QString& rendered);

// SWORD's XHTML rendering of an entry as plain, readable HTML: headings, bold and
// italics, paragraphs and tables kept; links and layout divisions dropped, their
// text kept.
QString cleanHtml(const QString& xhtml);
