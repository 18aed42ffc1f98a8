#pragma once

#include <QByteArray>

class QTextDocument;

// The document as RTF: a font table and a colour table, then each paragraph with
// its alignment and indents and each run of text with its face, size, bold,
// italic, underline, strike-out and colour. Paragraphs are separated, not ended,
// by \par, so a text without a final line break keeps none.
QByteArray toRtf(const QTextDocument& document);
