#include "application.h"
#include "programdirectory.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    return runVellamor(app, ProgramDirectory::ofApplication());
}
