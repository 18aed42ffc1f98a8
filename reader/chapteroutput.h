#pragma once

#include <QString>

class Prompt;
class QTextDocument;
class QWidget;

// Saving and printing a chapter as the reader shows it, with the dialogs asked
// through the prompt. The name is the book and chapter, "Ruth 1".

// Asks for a file name; ".txt" in any letter case saves plain text, any other
// name rich text. A file that cannot be written in full raises DataError and
// leaves any earlier file of that name as it was.
void saveChapter(QWidget* window, Prompt& prompt, const QTextDocument& chapter, const QString& name);

// Prints on the printer chosen in the print dialog, the job named after the chapter.
void printChapter(QWidget* window, Prompt& prompt, const QTextDocument& chapter, const QString& name);
