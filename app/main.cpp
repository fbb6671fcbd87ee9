// Start-up only: builds the application object and hands over.
#include "shell/AppStart.h"
#include "core/ExceptionHandler.h"

#include <QFont>
#include <QFontDatabase>

int main(int argc, char **argv)
{
    // The windows are laid out in points with absolute positions; fonts in
    // points must then take as many pixels as there are points, as on the
    // screens the layouts were made for.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    WaboApplication app(argc, argv);
    // The layouts were made for a narrow sans-serif user-interface font; the
    // metric-compatible Liberation Sans keeps their texts inside their boxes.
    QFont standard = QApplication::font();
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        standard.setFamily(QStringLiteral("Liberation Sans"));
    standard.setPointSize(13);
    QApplication::setFont(standard);
    return AppStart::run(app);
}
