#include "core/ExceptionHandler.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QThread>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace DateiverwaltungUa {

QString errorTypeName(const std::exception &error)
{
    const char *mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

namespace {
// Rolls back the open work of the main database, then shows the text. The
// database and the windows belong to the user-interface thread: called from
// another thread (a worker that ended with an error), both happen there.
void report(const QString &text)
{
    auto show = [text] {
        if (globalsModule::WaboDb && globalsModule::WaboDb->inTransaction())
            globalsModule::WaboDb->abandonOpenWork(text);
        ui().showMessage(text, QStringLiteral("Fehler"), UserInteraction::Icon::Critical);
    };
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, show, Qt::QueuedConnection);
    else
        show();
}
} // namespace

bool HandleException(const std::exception &error, const QString &place)
{
    report(errorTypeName(error) + QStringLiteral(" in ") + place);
    return true;
}

bool HandleUnknownException(const QString &place)
{
    report(QStringLiteral("Unbekannter Fehler in ") + place);
    return true;
}

} // namespace DateiverwaltungUa

namespace App {
bool Event_UnhandledException(const std::exception &error)
{
    return DateiverwaltungUa::HandleException(error, QStringLiteral("Hauptprogramm"));
}
} // namespace App

WaboApplication::WaboApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool WaboApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        App::Event_UnhandledException(e);
    } catch (...) {
        DateiverwaltungUa::HandleUnknownException(QStringLiteral("Hauptprogramm"));
    }
    return false;
}
