#include "application.h"

#include "qtprompt.h"
#include "sharediconstyle.h"

#include <QTimer>

#include <exception>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler only writes a byte; the event loop does the closing. The
// write never blocks (a full socket already holds a request to end), and the
// interrupted code finds errno as it left it.
int terminationPipe[2] = {-1, -1};
volatile std::sig_atomic_t terminationSignalled = 0;

void onTermination(int)
{
    const int savedErrno = errno;
    terminationSignalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void Application::closeWindowsOnTermination()
{
    if (terminationPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, terminationPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        while (::read(terminationPipe[1], bytes, sizeof bytes) > 0) {
        }
        closeAllWindows();
    });
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool Application::terminationRequested() const
{
    return terminationSignalled != 0;
}

#else

void Application::closeWindowsOnTermination()
{}

bool Application::terminationRequested() const
{
    return false;
}

#endif

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_prompt(std::make_unique<QtPrompt>())
{
    setApplicationName(title());
    useStyle(style()->name());
}

void Application::useStyle(const QString& key)
{
    setStyle(new SharedIconStyle(key));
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
