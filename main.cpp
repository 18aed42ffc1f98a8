#include "application.h"
#include "programdirectory.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    // Taken before the application object strips the options it knows
    // ("-reverse", "-style X"): the first argument is the user's passage.
    const QStringList arguments = commandLine(argc, argv);
    Application app(argc, argv);
    return runVellamor(app, ProgramDirectory::ofApplication(), arguments);
}
