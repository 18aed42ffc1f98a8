#pragma once

#include <QApplication>

#include <memory>

class Prompt;

// The application object. An error that no handler caught ends only the action in
// progress: it is shown in a critical message box and the event loop goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    static QString title() { return QStringLiteral("Vellamor"); }

    // The prompt every window uses; the application owns it.
    Prompt& prompt() const { return *m_prompt; }
    void setPrompt(std::unique_ptr<Prompt> prompt);

    bool notify(QObject* receiver, QEvent* event) override;

    // The style named by the key, its standard icons shared by every window.
    static void useStyle(const QString& key);

    // A request to end from outside (SIGTERM when the session ends, SIGINT from
    // a terminal) closes the windows as the user would, so that what they keep
    // on closing is kept. Taken from the start: one that comes while a message
    // box is shown before the main window is up closes the box, and the start
    // asks terminationRequested() before it goes on.
    void closeWindowsOnTermination();
    bool terminationRequested() const;

private:
    std::unique_ptr<Prompt> m_prompt;
};
