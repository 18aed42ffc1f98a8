#pragma once

#include <QRect>

class QPrinter;
class QTextDocument;

// A text block of 6.5 by 9 inches whose corner is one inch from the paper's corner,
// in printer pixels from the printable area's corner. Each product is rounded to
// the nearest pixel, a half to the even neighbour.
QRect pageRectangle(int dotsPerInchX, int dotsPerInchY, int physicalLeft, int physicalTop);

// The printer's page rectangle, from its resolution and its printable area's offsets.
QRect pageRectangle(const QPrinter& printer);

// Prints the whole document, page after page, inside the rectangle.
void printDocument(const QTextDocument& document, QPrinter& printer, const QRect& page);
