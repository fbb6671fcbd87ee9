#pragma once
// The program's handler for errors that no code caught: from the event loop
// (WaboApplication::notify) and from the worker thread.

#include <QApplication>
#include <QString>

#include <exception>

namespace DateiverwaltungUa {
// Rolls back the open work of the main database (a unit whose guard is
// still alive further down the stack is marked failed, so its guard rolls it
// back and reports), then shows the full name of the error's type, " in "
// and the place in a message box. True. From another thread than the
// user-interface thread both happen there, queued.
bool HandleException(const std::exception &error, const QString &place);
// The same for an error of unknown type.
bool HandleUnknownException(const QString &place);
// The full (demangled) type name of an error object.
QString errorTypeName(const std::exception &error);
} // namespace DateiverwaltungUa

namespace App {
// The application's handler for an unhandled error: hands it to
// HandleException with the place "Hauptprogramm"; true = handled, go on.
bool Event_UnhandledException(const std::exception &error);
} // namespace App

// The application object: routes exceptions that reach the event loop to the
// handler instead of ending the program.
class WaboApplication : public QApplication {
    Q_OBJECT
public:
    WaboApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
