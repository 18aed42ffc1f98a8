#include "application.h"
#include "programdirectory.h"
#include "startup.h"
#include "windowactivation.h"

#include <cstdio>

namespace {

// A second start needs no window system to hand its passage over: it ends
// before a GUI application is made.
bool handedOverWithoutWindows(int& argc, char** argv, const QStringList& arguments, const QString& activationToken)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(Application::title());
    return handedToRunningCopy(ProgramDirectory::ofApplication(), arguments, activationToken);
}

} // namespace

int main(int argc, char* argv[])
{
    // Taken before the application object strips the options it knows
    // ("-reverse", "-style X"): the first argument is the user's passage.
    const QStringList arguments = commandLine(argc, argv);
    // Answered without a window, so without a display too, in the user's language.
    if (informationRequested(arguments)) {
        QCoreApplication core(argc, argv);
        speakUserLanguage(core, ProgramDirectory::ofApplication());
        std::fputs(informationRequested(arguments)->toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Taken before the application object takes the X11 one for itself.
    const QString activationToken = desktopActivationToken();
    if (handedOverWithoutWindows(argc, argv, arguments, activationToken))
        return 0;
    Application app(argc, argv);
    return runVellamor(app, ProgramDirectory::ofApplication(), arguments, activationToken);
}
