#pragma once

#include <QString>
#include <QUrl>

// Hands a document to the HTML viewer program the user chose.
namespace ViewerLauncher {

// "file://" followed by the absolute path in the system's own form, nothing escaped.
QString fileAddress(const QString& absolutePath);

// The same address as the desktop's browser takes it: the file part as a local
// file, an "#anchor" after it as the URL's fragment.
QUrl browserAddress(const QString& absolutePath);

// Starts the viewer with the document's address as its one argument, without a
// shell. The stock viewer "iexplore.exe", where no such program exists, gives way
// to the desktop's default browser. False when nothing could be started.
bool open(const QString& viewer, const QString& absolutePath);

} // namespace ViewerLauncher
