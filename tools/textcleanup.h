#pragma once

#include <QString>

// The words of a verse from its module's raw OSIS entry, as the verse table keeps
// them: no notes, titles or markup of any kind, nothing the entry carries past the
// end of its chapter or book, no typographic quotation marks, blanks folded.
// Where removed markup stood between two words, they are kept apart by one blank.
QString verseWords(const QString& osis);

// SWORD's XHTML rendering of an entry as plain, readable HTML: headings, bold and
// italics, paragraphs and tables kept; links and layout divisions dropped, their
// text kept.
QString cleanHtml(const QString& xhtml);
