#include "core/AppStart.h"

#include "core/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/FileTypes.h"
#include "core/MainFrame.h"
#include "core/Menu.h"
#include "core/Passwort.h"
#include "core/ProgramHome.h"
#include "core/ShellServices.h"
#include "core/UpdateCheck.h"
#include "core/UserInteraction.h"
#include "core/db/Database.h"

#include <QApplication>

namespace AppStart {

namespace {

// The real services of the other areas. Where an area's function is not in
// the program yet, the default of ShellServices stands in for it:
//  - dbOeffne / ordnerSetzen: globalsModule::DBOeffne() / OrdnerSetzen()
//    (true when globalsModule::WaboDb is open afterwards);
//  - jahrgaengeLaden: Jahrgaenge_Klassen::JahrgaengeLaden(), then
//    App::fuelleJahrgangsmenues() from its two entry lists;
//  - jahrgDatenLesen: Jahrgaenge_Klassen::JahrgDatenLesen() (its menu
//    captions through Jahrgaenge_Klassen::menuesGeaendert);
//  - neuesSchuljahrNachlesen: SchuljahrLfd(0), Klassenstufe(), KlassID(),
//    Faechernamen::Fachfolgen, SucheFachreihe, SuchKlassen;
//  - startfensterZeigen / startfensterMarkieren: the start window
//    (Startfenster::instance(), ResetFarben, Jhrgang(row), wahl(row+1, cell));
//  - menuepunkte: MenueListboxPopup::Menuepunkte(); sucheSprachen:
//    DateiverwaltungUa::SucheSprachen().
void verdrahteDienste()
{
    App::ShellServices &s = App::services();
    s.sucheUpdate = [] { DateiverwaltungUa::SucheUpdate(); };
    s.passwort = [] { return Passwort::pruefen(); };
}

} // namespace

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

    // File types before any window, then the menu bar and its frame.
    FileTypes::build();
    Menu &menu = Menu::instance();
    App::verbindeMenue(menu);
    App::registriereFenstertitel();
    DateiverwaltungUa::setMenuCaptionSetter(
        [](const QString &item, const QString &caption) { Menu::instance().setCaption(item, caption); });
    verdrahteDienste();

    // The program ends on its own terms, not when a last window closes.
    app.setQuitOnLastWindowClosed(false);
    MainFrame frame;
    frame.show();

    const App::StartErgebnis ergebnis = App::Event_Open();
    int code = 0;
    if (App::laeuftWeiter(ergebnis))
        code = app.exec();
    // Whatever ended the loop: the windows close first (they may still save).
    App::schliesseDokumentfenster(false);
    App::Event_CancelClose();
    App::Event_Close();
    return code;
}

} // namespace AppStart
