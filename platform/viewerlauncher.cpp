/*
 * Opens a document in the viewer the user chose. open() starts that viewer detached with the
 * address from fileAddress(). When the viewer is the stock "iexplore.exe" and cannot be found,
 * open() instead gives the URL from browserAddress() to the desktop. The two address builders
 * share no state.
 */
#include "viewerlauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool isMissingStockViewer(const QString& viewer)
{
    // Only the name "iexplore.exe", in any letter case, counts, and only when it is neither found
    // on the search path nor present as a file relative to the working directory.
    return viewer.compare(QLatin1String("iexplore.exe"), Qt::CaseInsensitive) == 0 &&
           QStandardPaths::findExecutable(viewer).isEmpty() && !QFileInfo::exists(viewer);
}

} // namespace

namespace ViewerLauncher {

QString fileAddress(const QString& absolutePath)
{
    const QString native = QDir::toNativeSeparators(absolutePath);
    return native.startsWith(QLatin1Char('/')) ? QStringLiteral("file://") + native
                                               : QStringLiteral("file:///") + native;
}

QUrl browserAddress(const QString& absolutePath)
{
    const QString path = QDir::fromNativeSeparators(absolutePath);
    // A '#' is taken as an anchor only when no '/' follows it: "/d/a.htm#v3" splits into the file
    // "/d/a.htm" and the fragment "v3", while "/d/#x/a.htm" stays one local path.
    const qsizetype hash = path.lastIndexOf(QLatin1Char('#'));
    if (hash < 0 || path.indexOf(QLatin1Char('/'), hash) >= 0)
        return QUrl::fromLocalFile(path);
    QUrl address = QUrl::fromLocalFile(path.left(hash));
    address.setFragment(path.mid(hash + 1));
    return address;
}

bool open(const QString& viewer, const QString& absolutePath)
{
    if (isMissingStockViewer(viewer))
        return QDesktopServices::openUrl(browserAddress(absolutePath));
    return QProcess::startDetached(viewer, {fileAddress(absolutePath)});
}

} // namespace ViewerLauncher
