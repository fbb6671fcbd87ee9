#pragma once
// The program's start: decides the home, installs the seams, runs the start
// sequence and the event loop. Returns the exit code.

#include <QString>

class QApplication;

namespace AppStart {
int run(QApplication &app);

// The program's look, in two steps around building the application object
// (main and the benchmarks take both): before it, fonts in points take as
// many pixels as there are points; after it, the user-interface font and
// the program's style (controls/Wabostil).
void vorDerAnwendung();
void darstellung();

// Registers every built work window with the window registry (the school
// record window, the shared text window and the windows of the areas), so
// that menus and context entries open the real window. Part of run().
void fensterRegistrieren();

// For the start command (scripts/run.sh, "wabo --init-db"): when the
// database the preference file names (by default Wabo.rbd in the program
// home) is an SQLite file that does not exist, creates it with the current
// schema and stores its location. True when a database is there afterwards;
// a message text otherwise.
bool datenbankBereitstellen(QString *fehler);
} // namespace AppStart
