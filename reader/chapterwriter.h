#pragma once

#include <QString>

class CaretTracker;
class RichTextView;
class Table;
struct DisplayStyle;

// Writes a chapter into the view as a reader shows it: a blank line, the heading
// centred in the heading font, a blank line, a line per verse of the table from
// its current row on (the number in the verse-number font, three blanks, the
// text), and a closing "***" centred. The tracker learns where each verse line
// ends. A table error ends the writing where it stands; the view still redraws.
void writeChapter(RichTextView& view, const DisplayStyle& style, const QString& heading, Table& verses,
                  CaretTracker& lines);
