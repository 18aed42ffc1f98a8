#pragma once

#include "programdirectory.h"
#include "settingsstore.h"

#include <QString>

#include <functional>

class Prompt;
class QWidget;

// What every window of the program needs: the program directory, the prompt
// that shows its messages and dialogs, and the kept settings (the display style,
// the viewer program, the shared reader toolbar height). The main window owns it;
// every other window is given it when it is made.
class WindowContext {
public:
    WindowContext(const ProgramDirectory& directory, Prompt& prompt);

    const ProgramDirectory& directory() const { return m_directory; }
    Prompt& prompt() const { return m_prompt; }
    KeptSettings& settings() { return m_settings; }
    const KeptSettings& settings() const { return m_settings; }

    // Hands a document of the program directory to the viewer program, unchecked:
    // the viewer reports a missing one. A viewer that cannot start raises DataError.
    void showDocument(const QString& relativePath) const;

    // Runs a command. A DataError it raises ends only that command and is shown in
    // the standard error box once the command has returned to the event loop, so
    // that no timer or menu waits on the box.
    void runGuarded(QWidget* window, const std::function<void()>& command) const;

    // A window's handler, guarded, ready to connect to a signal.
    template <class Window> std::function<void()> guarded(Window* window, void (Window::*handler)()) const
    {
        return [this, window, handler] {
            runGuarded(window, [window, handler] { (window->*handler)(); });
        };
    }

private:
    ProgramDirectory m_directory;
    Prompt& m_prompt;
    KeptSettings m_settings;
};
