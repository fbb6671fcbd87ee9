// The start-up sequence of the application and the default shell services.

#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/ExceptionHandler.h"
#include "shell/InstanceLock.h"
#include "shell/Menu.h"
#include "shell/ShellServices.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontDatabase>
#include <QLocale>

#include "core/Clock.h"

namespace App {

namespace {

ShellServices standardDienste()
{
    ShellServices s;
    s.heuteKurz = [] { return QLocale::system().toString(Clock::today(), QLocale::ShortFormat); };
    s.loadPrefs = [] { DateiverwaltungUa::loadPrefs(); };
    s.sucheUpdate = [] {};
    s.dbOeffne = [] { return bool(globalsModule::WaboDb); };
    s.ordnerSetzen = [] {};
    s.passwort = [] { return false; };
    s.jahrgaengeLaden = [] {};
    s.schriften = [] { return QFontDatabase::families(); };
    s.menuepunkte = [] {};
    s.sucheSprachen = [] {};
    s.startfensterZeigen = [] {};
    s.jahrgDatenLesen = [] {};
    s.neuesSchuljahrNachlesen = [] {};
    s.startfensterMarkieren = [](const QString &, int, int) {};
    s.beenden = [] { QCoreApplication::quit(); };
    return s;
}

ShellServices &dienste()
{
    static ShellServices s = standardDienste();
    return s;
}

const char *const kDatumsformat =
    "Das Datum in den Systemeinstellungen des Computers hat ein falsches Format. Bitte alle Formate auf "
    "'... .2014' (Jahr 4-stellig) ändern.";

// Reads the school record into the module properties. False when table
// Schule cannot be read (the error has been shown).
bool schuleLesen()
{
    Database *db = globalsModule::WaboDb.get();
    RecordSet rs = db ? db->select(QStringLiteral("SELECT * FROM Schule")) : RecordSet();
    if (!rs.isValid()) {
        ui().showMessage(QStringLiteral("Datenbankfehler: ")
                             + (db ? db->errorMessage() : QStringLiteral("keine Datenbank geöffnet")),
                         QStringLiteral("Datenbankfehler"), UserInteraction::Icon::Critical);
        return false;
    }
    // A school without its record yet (new database): empty texts.
    const bool zeile = !rs.eof();
    auto feld = [&](const char *spalte) {
        return zeile && rs.hasColumn(QLatin1String(spalte)) ? rs.text(QLatin1String(spalte)) : QString();
    };
    globalsModule::Schule = feld("Schule");
    globalsModule::tarvel = !globalsModule::Partnerschule.isEmpty()
                            && globalsModule::Schule.contains(globalsModule::Partnerschule, Qt::CaseInsensitive);
    globalsModule::SchulForm = feld("SchulForm");
    globalsModule::SchuleKurz1 = feld("SchuleKurz");
    globalsModule::LeitungGeschl1 = feld("SchuleLtngGeschl1");
    DateiverwaltungUa::AdmPW = feld("AMP");
    return true;
}

} // namespace

ShellServices &services()
{
    return dienste();
}

void resetServices()
{
    dienste() = standardDienste();
}

bool laeuftWeiter(StartErgebnis ergebnis)
{
    return ergebnis == StartErgebnis::Vollstaendig || ergebnis == StartErgebnis::SchuleUnlesbar
           || ergebnis == StartErgebnis::Unterbrochen;
}

bool datumsformatFalsch(const QString &heuteKurz)
{
    return heuteKurz.size() < 9;
}

QStringList stufenListe()
{
    return QStringLiteral("0,051,052,061,062,071,072,081,082,091,092,101,102").split(QLatin1Char(','));
}

namespace {
StartErgebnis ablauf();
}

StartErgebnis Event_Open()
{
    try {
        return ablauf();
    } catch (const std::exception &e) {
        Event_UnhandledException(e);
    } catch (...) {
        DateiverwaltungUa::HandleUnknownException(QStringLiteral("Hauptprogramm"));
    }
    kontextGeaendert();
    return StartErgebnis::Unterbrochen;
}

namespace {

StartErgebnis ablauf()
{
    ShellServices &s = services();
    Menu &menu = Menu::instance();

    // 1. Single instance.
    if (!InstanceLock::nehmen()) {
        ui().showMessage(InstanceLock::fehlerText());
        globalsModule::ok_ende = true;
        return InstanceLock::vonAnderemGehalten() ? StartErgebnis::ZweiteInstanz : StartErgebnis::KeineSperre;
    }

    // 2. Date format with a four-digit year.
    if (datumsformatFalsch(s.heuteKurz()))
        ui().showMessage(QString::fromUtf8(kDatumsformat));

    // 3. Settings.
    s.loadPrefs();

    // 4. Update check.
    if (globalsModule::UpdateSuchen)
        s.sucheUpdate();
    menu.setCaption(QStringLiteral("UpdateSuche"), globalsModule::UpdateSuchen ? QStringLiteral("Updatesuche: Ja")
                                                                               : QStringLiteral("Updatesuche: Nein"));

    // 5. Database and folders.
    if (!s.dbOeffne()) {
        globalsModule::ok_ende = true;
        globalsModule::abbruchende = true;
        return StartErgebnis::KeineDatenbank;
    }
    s.ordnerSetzen();

    // 6. School record.
    const QStringList arbeitsmenues = {QStringLiteral("FileSchuelerdatei"), QStringLiteral("DateiKursedatei"),
                                       QStringLiteral("ThemenDrucken"), QStringLiteral("Zuordnung")};
    if (!schuleLesen()) {
        globalsModule::schuleOk = false;
        for (const QString &item : arbeitsmenues)
            menu.setEnabled(item, false);
        kontextGeaendert();
        return StartErgebnis::SchuleUnlesbar;
    }
    globalsModule::schuleOk = true;

    // 7. Start password.
    if (!DateiverwaltungUa::AdmPW.isEmpty()) {
        globalsModule::schuleOk = s.passwort();
        if (!globalsModule::schuleOk) {
            globalsModule::ok_ende = true;
            return StartErgebnis::PasswortAbgelehnt;
        }
    }

    // 8. First menu enabling.
    for (const QString &item : arbeitsmenues)
        menu.setEnabled(item, globalsModule::schuleOk);

    // 9. Stage codes.
    Jahrgaenge_Klassen::stufen = stufenListe();

    // 10. Year-group menus.
    s.jahrgaengeLaden();

    // 11. - 13. Fonts, line widths, font sizes.
    fuelleEinstellungsmenues(s.schriften());

    // 14. Context menu of the list windows.
    s.menuepunkte();

    // 15. Remark headings.
    globalsModule::t1[1] = QStringLiteral("Bemerkungen (z.B. Neigungskurse):");
    globalsModule::t1[2] = QStringLiteral("Bemerkungen zu den Noten:");
    globalsModule::t1[3] = QStringLiteral("Bericht zur individuellen Lernentwicklung:");

    // 16. Foreign languages.
    s.sucheSprachen();

    // 17. Start window (not at the partner school).
    if (!globalsModule::tarvel)
        s.startfensterZeigen();
    kontextGeaendert();
    return StartErgebnis::Vollstaendig;
}

} // namespace

} // namespace App
