#pragma once

#include <QString>

struct DisplayStyle;

// What the options dialog takes from, and gives back to, the main window.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    virtual const DisplayStyle& displayStyle() const = 0;
    virtual QString viewerProgram() const = 0;
    // Takes the confirmed style and viewer, then closes the reader windows and
    // opens them again, so that they show the new style.
    virtual void applyOptions(const DisplayStyle& style, const QString& viewer) = 0;
};
