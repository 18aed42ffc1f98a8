#include "application.h"

#include "qtprompt.h"

#include <QTimer>

#include <exception>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler only writes a byte; the event loop does the closing.
int terminationPipe[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[0], &byte, 1);
}

} // namespace

void Application::closeWindowsOnTermination()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(terminationPipe[1], &byte, 1);
        closeAllWindows();
    });
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

#else

void Application::closeWindowsOnTermination()
{}

#endif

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

// The last resort for an error no command caught: it is logged, and shown once
// the event in delivery is done, never while it is.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        qWarning("Uncaught error: %s", qUtf8Printable(message));
        QTimer::singleShot(0, this, [this, message] { m_prompt->error(activeWindow(), message); });
    }
    return false;
}
