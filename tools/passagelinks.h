#pragma once

#include <QString>

#include <functional>

// The book of an OSIS book name ("1John"), 1 to 66; 0 for none.
using OsisBooks = std::function<int(const QString& osisBook)>;

// The "vellamor:" address that opens a scripture reference of a module, its OSIS
// reference ("John.3.16", "Acts.2.25-Acts.2.31", "Ps.23") written as the passage
// box takes it and URL-encoded: "vellamor:John%203:16", "vellamor:Acts%202:25-31",
// "vellamor:Psalms%2023". A range beyond its chapter opens at its start; a list
// of references at its first. Empty where the reference names no known book.
QString passageAddress(const QString& osisRef, const OsisBooks& books);
