#pragma once
// The program's start: decides the home, installs the seams, runs the start
// sequence and the event loop. Returns the exit code.

class QApplication;

namespace AppStart {
int run(QApplication &app);
}
