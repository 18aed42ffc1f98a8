#pragma once

#include <QString>

#include <functional>

// The words of a verse from its module's raw OSIS entry, as the verse table keeps
// them: no notes, titles or markup of any kind, nothing the entry carries past the
// end of its chapter or book, no typographic quotation marks, blanks folded.
// Where removed markup stood between two words, they are kept apart by one blank.
QString verseWords(const QString& osis);

// The address a scripture reference of a module links to, from its OSIS
// reference ("John.3.16"); empty for none.
using PassageLinker = std::function<QString(const QString& osisRef)>;

// SWORD's XHTML rendering of an entry as plain, readable HTML: headings, bold and
// italics, paragraphs and tables kept; layout divisions dropped, their text kept;
// links dropped, their text kept, but for scripture references the linker gives
// an address for, which link to it.
QString cleanHtml(const QString& xhtml, const PassageLinker& link = {});
