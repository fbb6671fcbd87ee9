#include "core/ExceptionHandler.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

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

static void rollbackOpenWork()
{
    if (globalsModule::WaboDb && globalsModule::WaboDb->inTransaction())
        globalsModule::WaboDb->rollbackAll();
}

bool HandleException(const std::exception &error, const QString &place)
{
    rollbackOpenWork();
    ui().showMessage(errorTypeName(error) + QStringLiteral(" in ") + place, QStringLiteral("Fehler"),
                     UserInteraction::Icon::Critical);
    return true;
}

bool HandleUnknownException(const QString &place)
{
    rollbackOpenWork();
    ui().showMessage(QStringLiteral("Unbekannter Fehler in ") + place, QStringLiteral("Fehler"),
                     UserInteraction::Icon::Critical);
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
