/*
 * Brings the main window's kept settings and placement back from a SettingsStore, and writes them
 * to it again. restoreKeptWindow records the speed bar's present edge, lets the store overwrite
 * it, marks the settings worth saving, moves the bar and then places the window. saveKeptWindow
 * writes nothing until that mark is set. Saved bounds are fitted onto the window's screen before
 * use.
 */
#include "keptwindow.h"

#include "settingsstore.h"

#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace {

// The show states of a stored window placement.
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;

// Both lookups below walk this table, so an unknown stored name reads as the top, and an area it
// lacks, such as none, saves as "alTop".
const QList<QPair<Qt::ToolBarArea, QString>>& speedBarEdges()
{
    static const QList<QPair<Qt::ToolBarArea, QString>> edges{{Qt::TopToolBarArea, QStringLiteral("alTop")},
                                                              {Qt::BottomToolBarArea, QStringLiteral("alBottom")},
                                                              {Qt::LeftToolBarArea, QStringLiteral("alLeft")},
                                                              {Qt::RightToolBarArea, QStringLiteral("alRight")}};
    return edges;
}

Qt::ToolBarArea toolBarAreaOf(const QString& align)
{
    for (const auto& [area, name] : speedBarEdges()) {
        if (name == align)
            return area;
    }
    return Qt::TopToolBarArea;
}

QString alignOf(Qt::ToolBarArea area)
{
    for (const auto& [edge, name] : speedBarEdges()) {
        if (edge == area)
            return name;
    }
    return QStringLiteral("alTop");
}

void restorePlacement(QMainWindow& window, const SettingsStore& store)
{
    const std::optional<WindowPlacement> placement = store.placement();
    if (!placement)
        return;
    // The bounds come back only where MinMaxPos was stored and the saved pixels per inch equal the
    // window's now; the show state comes back either way.
    if (placement->minMax && placement->pixelsPerInch == window.logicalDpiY())
        placeOnScreen(window, placement->normal);
    if (placement->showCmd == ShowMaximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    else if (placement->showCmd == ShowMinimized)
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
}

} // namespace

QRect fittedOnScreen(const QRect& bounds, const QRect& available)
{
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(available.size()));
    // right() is one short of left plus width, hence the +1: in a free area 1920 wide from 0, a
    // 400-wide window at 1800 moves to 1520. The size was bounded first, so the clamp's upper end
    // is never below its lower.
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

void placeOnScreen(QMainWindow& window, const QRect& bounds)
{
    const QScreen* screen = window.screen();
    window.setGeometry(screen ? fittedOnScreen(bounds, screen->availableGeometry()) : bounds);
}

void restoreKeptWindow(QMainWindow& window, QToolBar& speedBar, KeptSettings& kept)
{
    SettingsStore store(window.logicalDpiY());
    if (!store.restorable())
        return;
    // The bar's present edge goes in first, so a store without SpeedBar1_Align leaves the bar
    // where it already is.
    kept.speedBarAlign = alignOf(window.toolBarArea(&speedBar));
    store.restore(kept);
    kept.worthSaving = true;
    window.addToolBar(toolBarAreaOf(kept.speedBarAlign), &speedBar);
    restorePlacement(window, store);
}

void saveKeptWindow(const QMainWindow& window, const QToolBar& speedBar, KeptSettings& kept)
{
    if (!kept.worthSaving)
        return;
    SettingsStore store(window.logicalDpiY());
    WindowPlacement placement;
    placement.showCmd = window.isMaximized() ? ShowMaximized : window.isMinimized() ? ShowMinimized : ShowNormal;
    placement.pixelsPerInch = window.logicalDpiY();
    placement.normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    // Always stored, so the next restore's MinMaxPos check lets the bounds come back.
    placement.minMax = FourIntegers{-1, -1, -1, -1};
    kept.speedBarAlign = alignOf(window.toolBarArea(&speedBar));
    store.save(kept);
    store.savePlacement(placement);
}
