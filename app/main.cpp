// Start-up only: builds the application object and hands over.
#include "shell/AppStart.h"
#include "core/ExceptionHandler.h"

int main(int argc, char **argv)
{
    AppStart::vorDerAnwendung();
    WaboApplication app(argc, argv);
    AppStart::darstellung();
    return AppStart::run(app);
}
