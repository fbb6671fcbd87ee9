#include "core/AppStart.h"

#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/db/Database.h"

#include <QApplication>
#include <QLabel>

namespace AppStart {

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Wabo"));
    QApplication::setOrganizationName(QStringLiteral("Wabo"));
    ProgramHome::init(QApplication::arguments());

    static QtUserInteraction qtUi;
    setUserInteraction(&qtUi);
    setDbErrorReporter([](const QString &message) {
        ui().showMessage(message, QStringLiteral("Datenbankfehler"), UserInteraction::Icon::Critical);
    });

    QLabel frame(QStringLiteral("Wabo"));
    frame.setWindowTitle(QStringLiteral("Wabo"));
    frame.resize(400, 120);
    frame.show();
    return app.exec();
}

} // namespace AppStart
