#pragma once
// The services of other areas that the application shell calls, behind one
// table of functions. The defaults do the least; the program wires the real
// functions in core/AppStart.cpp, tests put fakes in.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace App {

struct ShellServices {
    // Today's date as the system writes it in its short date format.
    std::function<QString()> heuteKurz;
    // DateiverwaltungUa.loadPrefs.
    std::function<void()> loadPrefs;
    // DateiverwaltungUa.SucheUpdate: the update check at start.
    std::function<void()> sucheUpdate;
    // globalsModule.DBOeffne: true when a database is open afterwards.
    std::function<bool()> dbOeffne;
    // globalsModule.OrdnerSetzen.
    std::function<void()> ordnerSetzen;
    // The start password window, shown modally; true when it was accepted.
    std::function<bool()> passwort;
    // Jahrgaenge_Klassen.JahrgaengeLaden with the filling of both year-group
    // menus.
    std::function<void()> jahrgaengeLaden;
    // The installed font families in the platform's order.
    std::function<QStringList()> schriften;
    // MenueListboxPopup.Menuepunkte.
    std::function<void()> menuepunkte;
    // DateiverwaltungUa.SucheSprachen.
    std::function<void()> sucheSprachen;
    // Shows the start window without waiting.
    std::function<void()> startfensterZeigen;
    // Jahrgaenge_Klassen.JahrgDatenLesen.
    std::function<void()> jahrgDatenLesen;
    // After "neues Schuljahr" has read the year group's row: school year,
    // stage band, class letters, subject lists and classes of the context.
    std::function<void()> neuesSchuljahrNachlesen;
    // The start window: all cells neutral, then the cell `cell` of row `row`
    // (0 = class 10 .. 5 = class 5) marked when that row shows the year
    // group `name`; row -1 marks nothing.
    std::function<void(const QString &name, int row, int cell)> startfensterMarkieren;
    // Asks the application to quit (after the start-up: when the event loop
    // runs).
    std::function<void()> beenden;
};

// The services in use (defaults installed on first use).
ShellServices &services();
// Restores the defaults.
void resetServices();

} // namespace App
