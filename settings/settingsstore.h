#pragma once

#include "displaystyle.h"

#include <QRect>
#include <QSettings>
#include <QString>

#include <array>
#include <optional>

using FourIntegers = std::array<int, 4>;

// The main window's values that are kept between runs, with their defaults.
struct KeptSettings {
    DisplayStyle style;
    QString viewer = QStringLiteral("iexplore.exe");
    QString firstTime = QStringLiteral("True");
    int toolbarHeight = 51;
    QString speedBarAlign = QStringLiteral("alTop");
    // Restored from the store in this run, or chosen by the user in it: only
    // then are they written back, so a store that was not read is left alone.
    bool worthSaving = false;
};

// Where the main window stood: its show state (1 normal, 2 minimized, 3
// maximized), its normal bounds and the screen's pixels per inch when saved.
struct WindowPlacement {
    int flags = 0;
    int showCmd = 1;
    int pixelsPerInch = 96;
    QRect normal;
    std::optional<FourIntegers> minMax; // minimized x, y and maximized x, y
};

// The per-user store of those values: the registry on Windows, an INI file in the
// user's configuration directory elsewhere, under the executable's name, subkey
// "TFormMain". Every value is text, named after the control that holds it.
class SettingsStore {
public:
    // Heights in pixels and sizes in points convert at the given pixels per inch.
    explicit SettingsStore(int pixelsPerInch);

    // False when the stored "FormVersion" is below 0: then nothing is restored.
    bool restorable() const;
    // Values that are missing or cannot be read leave what the settings hold.
    void restore(KeptSettings& kept) const;
    void save(const KeptSettings& kept);

    // None when nothing was ever saved. A malformed placement raises DataError.
    std::optional<WindowPlacement> placement() const;
    void savePlacement(const WindowPlacement& placement);

private:
    void restoreFont(const QString& prefix, StyledFont& font) const;
    void saveFont(const QString& prefix, const StyledFont& font);
    void saveColor(const QString& name, const QColor& color);
    std::optional<int> integer(const QString& name) const;
    std::optional<QString> text(const QString& name) const;

    mutable QSettings m_settings;
    int m_pixelsPerInch;
};
