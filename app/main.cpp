// Start-up only: builds the application object and hands over.
#include "core/AppStart.h"
#include "core/ExceptionHandler.h"

#include <QFont>

int main(int argc, char **argv)
{
    // The windows are laid out in points with absolute positions; fonts in
    // points must then take as many pixels as there are points, as on the
    // screens the layouts were made for.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    WaboApplication app(argc, argv);
    QFont standard = QApplication::font();
    standard.setPointSize(13);
    QApplication::setFont(standard);
    return AppStart::run(app);
}
