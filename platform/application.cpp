#include "application.h"

#include "qtprompt.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_prompt(std::make_unique<QtPrompt>())
{
    setApplicationName(title());
}

Application::~Application() = default;

void Application::setPrompt(std::unique_ptr<Prompt> prompt)
{
    m_prompt = std::move(prompt);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        m_prompt->error(activeWindow(), QString::fromUtf8(error.what()));
    }
    return false;
}
