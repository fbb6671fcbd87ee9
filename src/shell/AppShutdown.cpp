// The end of the program: closing the windows, the database and the lock,
// and the backup question.

#include "shell/App.h"
#include "shell/InstanceLock.h"
#include "shell/ProgrEnde.h"
#include "shell/ShellServices.h"
#include "core/Sicherungskopie.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QApplication>
#include <QWidget>

namespace DateiverwaltungUa {

void ProgrEnde()
{
    if (!globalsModule::abbruchende && globalsModule::WaboDb)
        globalsModule::WaboDb->close();
    if (globalsModule::ok_ende)
        return;
    if (!globalsModule::WaboDb) {
        globalsModule::ok_ende = true;
        return;
    }
    // Set before asking: whatever happens during the question or the copy,
    // no later call asks again.
    globalsModule::ok_ende = true;
    const int antwort = ui().ask(QStringLiteral("Soll eine Sicherungskopie der Wabo-Datenbank gespeichert werden?"),
                                 {QStringLiteral("Speichern"), QStringLiteral("Ende")}, 0, 1);
    if (antwort == 0)
        Sicherungskopie();
}

} // namespace DateiverwaltungUa

namespace App {

bool Event_CancelClose()
{
    DateiverwaltungUa::ProgrEnde();
    return false;
}

void Event_Close()
{
    if (globalsModule::mMutex) {
        InstanceLock::freigeben();
    } else {
        globalsModule::ok_ende = true;
    }
    DateiverwaltungUa::ProgrEnde();
}

bool ConfirmEnde()
{
    const QStringList knoepfe = {QStringLiteral("Schließen"), QStringLiteral("Daten sichern")};
    const int antwort = ui().ask(QStringLiteral("Wollen Sie das Fenster wirklich schließen?\n\n"
                                                "Nicht gesicherte Daten gehen verloren."),
                                 knoepfe, 0, 1);
    return antwort >= 0 && antwort < knoepfe.size()
           && knoepfe.at(antwort).compare(QStringLiteral("Schließen"), Qt::CaseInsensitive) == 0;
}

QList<QWidget *> dokumentfenster()
{
    QList<QWidget *> liste;
    if (!qApp)
        return liste;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->property("waboRahmen").toBool())
            continue;
        const Qt::WindowType typ = w->windowType();
        if (typ != Qt::Window)
            continue; // dialogs, tool windows, pop-ups, sheets
        liste << w;
    }
    return liste;
}

bool schliesseDokumentfenster(bool startfensterBehalten)
{
    for (QWidget *w : dokumentfenster()) {
        if (startfensterBehalten && w->windowTitle().compare(QLatin1String("In Arbeit"), Qt::CaseInsensitive) == 0)
            continue;
        if (!w->close())
            return false;
    }
    return true;
}

bool programmBeenden()
{
    // The windows first: a window that saves while it closes still finds
    // the database open.
    if (!schliesseDokumentfenster(false))
        return false;
    DateiverwaltungUa::ProgrEnde();
    services().beenden();
    return true;
}

} // namespace App
