// Start-up only: builds the application object and hands over.
#include "core/AppStart.h"
#include "core/ExceptionHandler.h"

int main(int argc, char **argv)
{
    WaboApplication app(argc, argv);
    return AppStart::run(app);
}
