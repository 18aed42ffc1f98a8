#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Application;
class ProgramDirectory;
class Prompt;
class QCoreApplication;

// Appends a hand-off line to "param.txt" in the program directory, in the
// system's 8-bit encoding, ended by CR LF, with the desktop's activation token of
// this start where it has one. False, after saying why, on failure.
bool appendHandOffLine(const ProgramDirectory& directory, const QString& line, Prompt& prompt,
                       const QString& activationToken = QString());

// The hand-off line of a command-line argument: a "vellamor:" address as the
// line of the passage it names (said why, and none, where it names none), any
// other argument as it is.
std::optional<QString> handOffLineOf(const ProgramDirectory& directory, const QString& argument, Prompt& prompt);

// The lock of the running copy that reads the hand-off file of the directory:
// one per hand-off file, so that a passage is never written where no running
// copy reads it, while copies in other places run on their own.
QString instanceLockPath(const ProgramDirectory& handOffDirectory);

// What "--help" and "--version" print; none for any other command line, whose
// first argument is a passage.
std::optional<QString> informationRequested(const QStringList& arguments);

// The tables without which no window can open, each one missing or damaged said
// with where it was looked for and how to make it; empty when all are whole.
QString missingDataMessage(const ProgramDirectory& directory);

// Ties the program's windows to its desktop entry by the entry's name (the
// Wayland app id); the entry names the X11 window class as its StartupWMClass.
void declareDesktopIdentity();

// The program's texts, and Qt's, in the user's language where a catalogue of it
// is installed with the data.
void speakUserLanguage(QCoreApplication& application, const ProgramDirectory& directory);

// The command line as it was given, in the system's 8-bit encoding.
QStringList commandLine(int argc, char* argv[]);

// A second start's whole work, done before any window system is reached: where a
// copy runs for the hand-off file, hands the command-line passage (if any) over to
// it and says true. False, with nothing written, where no copy runs or the
// hand-off fails: the start goes on as a first one, which says what went wrong.
bool handedToRunningCopy(const ProgramDirectory& directory, const QStringList& arguments,
                         const QString& activationToken);

// The program: hands the command-line passage (the first argument after the
// program's name) over, then either leaves it to the copy already running or
// runs the main window until it closes.
int runVellamor(Application& app, const ProgramDirectory& directory, const QStringList& arguments,
                const QString& activationToken);
