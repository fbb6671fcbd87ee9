#include "shell/AppSchuelerfenster.h"

#include "controls/WindowRegistry.h"
#include "shell/App.h"
#include "shell/Menu.h"
#include "students/Schuelerdaten.h"

namespace App {

void schuelerfensterFreigaben(Menu &menu, const QWidget *vorne)
{
    if (!qobject_cast<const Schuelerdaten *>(vorne))
        return;
    menu.setEnabled(QStringLiteral("DateienJhrg"), false);
    menu.setEnabled(QStringLiteral("DateiJgladen"), false);
}

void schuelerfensterGeschlossen(Menu &menu)
{
    menu.setEnabled(QStringLiteral("DateienJhrg"), true);
    menu.setEnabled(QStringLiteral("DateiJgladen"), true);
}

void registriereSchuelerfenster(WindowRegistry &registry)
{
    registry.registerWindow(
        QStringLiteral("Schuelerdaten"), [] { return static_cast<QWidget *>(Schuelerdaten::instance()); },
        QStringLiteral("Schüler"));
    addFreigabeAnpassung([](Menu &menu) { schuelerfensterFreigaben(menu, vorderesFenster()); });
    Schuelerdaten::setClosedHook([] { schuelerfensterGeschlossen(Menu::instance()); });
}

} // namespace App
