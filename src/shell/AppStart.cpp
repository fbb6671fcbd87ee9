#include "shell/AppStart.h"
#include "shell/AppSchuelerfenster.h"

#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/FileTypes.h"
#include "shell/MainFrame.h"
#include "shell/Menu.h"
#include "shell/Passwort.h"
#include "core/ProgramHome.h"
#include "shell/ShellServices.h"
#include "shell/UpdateCheck.h"
#include "core/UserInteraction.h"
#include "db/Database.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "shell/DBOeffne.h"
#include "core/ExceptionHandler.h"
#include "controls/RoundRectangle.h"
#include "controls/Wabostil.h"
#include "core/Sprachen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/JahrgLaden.h"
#include "schoolyear/Jahrgangsdaten.h"
#include "schoolyear/Schuldaten.h"
#include "qualification/Laufbahn6.h"
#include "schoolyear/Startfenster.h"
#include "courses/LeFaKlaKu.h"
#include "control/StatistikKontrolle.h"
#include "grades/NotenSEKI.h"
#include "qualification/NotenZusammenfassen.h"
#include "schoolyear/WPLaden.h"
#include "students/Preview1.h"
#include "courses/course_setup/KurseEinr.h"
#include "control/Kontrollen.h"
#include "printing/drucken/DruckenFenster.h"
#include "controls/WindowRegistry.h"
#include "core/globalsModule.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace AppStart {

void vorDerAnwendung()
{
    // The windows are laid out in points with absolute positions; fonts in
    // points must then take as many pixels as there are points, as on the
    // screens the layouts were made for.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}

void darstellung()
{
    // The layouts were made for a narrow sans-serif user-interface font; the
    // metric-compatible Liberation Sans keeps their texts inside their boxes.
    QFont standard = QApplication::font();
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        standard.setFamily(QStringLiteral("Liberation Sans"));
    standard.setPointSize(13);
    QApplication::setFont(standard);
    QApplication::setStyle(new Wabostil);
}

namespace {

// The real services of the other areas.

// The menu texts and enablings that loading a year group adapts.
void uebernimmMenuzustand()
{
    const Jahrgaenge_Klassen::MenuZustand &z = Jahrgaenge_Klassen::Menues;
    Menu &m = Menu::instance();
    m.setCaption(QStringLiteral("FileMenu"), z.FileMenu);
    m.setCaption(QStringLiteral("Klassenkurse"), z.Klassenkurse);
    m.setCaption(QStringLiteral("Pruefe"), z.Pruefe);
    m.setCaption(QStringLiteral("Pruefung"), z.Pruefung);
    m.setCaption(QStringLiteral("ArbeitsfelderPruefung"), z.ArbeitsfelderPruefung);
    m.setCaption(QStringLiteral("DateienPraxis"), z.DateienPraxis);
    App::kontextGeaendert();
    m.setEnabled(QStringLiteral("Niveau"), z.NiveauEnabled);
    m.setEnabled(QStringLiteral("empfehlung"), z.empfehlungEnabled);
}

QList<App::JahrgangEintrag> eintraege(const QList<Jahrgaenge_Klassen::JahrgangEintrag> &liste)
{
    QList<App::JahrgangEintrag> out;
    for (const auto &e : liste)
        if (!e.stufe.isEmpty()) // a year group not yet in class 5
            out.append({e.name, e.stufe});
    return out;
}

void verdrahteDienste()
{
    App::ShellServices &s = App::services();
    s.sucheUpdate = [] { DateiverwaltungUa::SucheUpdate(); };
    s.dbOeffne = [] { return globalsModule::DBOeffne(); };
    s.ordnerSetzen = [] { globalsModule::OrdnerSetzen(); };
    s.passwort = [] { return Passwort::pruefen(); };
    s.menuepunkte = [] { MenueListboxPopup::Menuepunkte(); };
    s.sucheSprachen = [] { DateiverwaltungUa::SucheSprachen(); };
    s.jahrgaengeLaden = [] {
        Jahrgaenge_Klassen::JahrgaengeLaden();
        App::fuelleJahrgangsmenues(eintraege(Jahrgaenge_Klassen::jahrgangItems),
                                   eintraege(Jahrgaenge_Klassen::NeuJahrgangItems));
    };
    s.jahrgDatenLesen = [] {
        Jahrgaenge_Klassen::JahrgDatenLesen();
        uebernimmMenuzustand();
    };
    s.startfensterZeigen = [] {
        try {
            Startfenster::instance();
        } catch (const std::exception &e) {
            DateiverwaltungUa::HandleException(e, QStringLiteral("Startfenster"));
        }
    };
    s.startfensterMarkieren = [](const QString &name, int row, int cell) {
        Startfenster *f = Startfenster::existing();
        if (!f)
            return;
        f->ResetFarben();
        if (row < 0 || row > 5 || cell < 0 || cell > 3)
            return;
        if (f->Jhrgang(row) && f->Jhrgang(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            if (RoundRectangle *zelle = f->wahl(row + 1, cell))
                zelle->setFillColor(QColor(Startfenster::Gewaehlt));
    };
    // After "neues Schuljahr": the context of the coming school year.
    s.neuesSchuljahrNachlesen = [] {
        Jahrgaenge_Klassen::SchuljahrLfd(0);
        Jahrgaenge_Klassen::Klassenstufe();
        Jahrgaenge_Klassen::KlassID();
        if (globalsModule::WaboDb) {
            RecordSet row = globalsModule::WaboDb->select(QStringLiteral("SELECT * FROM Jahrgaenge WHERE Jahrgang = ?"),
                                                          {Jahrgaenge_Klassen::Jhrg});
            Faechernamen::Fachfolgen(row.isValid() && !row.eof() ? &row : nullptr);
        }
        Faechernamen::SucheFachreihe();
        QString klassen;
        Jahrgaenge_Klassen::SuchKlassen(klassen);
    };
    Jahrgaenge_Klassen::menuesGeaendert = &uebernimmMenuzustand;

    // The school record window, and what its save brings up to date.
    fensterRegistrieren();
    // The year-group window opens an activated backup as at start and keeps
    // the year-group menus current.
    Jahrgangsdaten::hauptdatenbankOeffnen = [] { return globalsModule::DBOeffne(); };
    Jahrgangsdaten::jahrgaengeGeaendert = [] { App::services().jahrgaengeLaden(); };
    Schuldaten::setAfterSaveHook([] {
        Menu &m = Menu::instance();
        for (const char *item : {"FileSchuelerdatei", "DateiKursedatei", "ThemenDrucken", "Zuordnung"})
            m.setEnabled(QString::fromLatin1(item), true);
        App::services().jahrgaengeLaden();
        DateiverwaltungUa::SucheSprachen();
        App::kontextGeaendert();
    });
    Startfenster::beenden = [] { App::services().beenden(); };
}

} // namespace

void fensterRegistrieren()
{
    WindowRegistry &r = WindowRegistry::instance();
    r.registerWindow(
        QStringLiteral("Schuldaten"), [] { return static_cast<QWidget *>(Schuldaten::instance()); },
        QStringLiteral("Schuldaten"));
    // The shared text window of the list windows' context menu.
    r.registerWindow(
        QStringLiteral("Preview1"), [] { return static_cast<QWidget *>(Preview1::instance()); },
        QStringLiteral("Textfeld"));
    // The career recommendation window (Gymnasium, class 6).
    Laufbahn6::registrieren();
    NotenZusammenfassen::registrieren();
    KurseEinr::registrieren();
    // The student window, and the menu items it disables while in front.
    App::registriereSchuelerfenster(r);
    // The print window; its grade-record check repairs the grade records and
    // recomputes the classes of the listed courses.
    DruckenFenster::registrieren([](const QList<qint64> &kurse) {
        Kontrollen::NotendateiPruefen(false);
        for (qint64 kurs : kurse)
            Jahrgaenge_Klassen::KlassEintragen(kurs);
    });
    // The elective import window: built anew at each opening.
    r.registerWindow(QStringLiteral("WPLaden"), [] { return static_cast<QWidget *>(new WPLaden); },
                     QStringLiteral("Import der Wahlpflichtkurse"));
    // The master data window: teachers, subjects, classes and courses.
    r.registerWindow(QStringLiteral("LeFaKlaKu"), [] { return static_cast<QWidget *>(new LeFaKlaKu); },
                     QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"));
    // The year-group window.
    JahrgLaden::registrieren();
    // The control window: the consistency checks.
    StatistikKontrolle::registrieren();
    // The course grade window.
    NotenSEKI::registrieren();
}

bool datenbankBereitstellen(QString *fehler)
{
    // The database of the old default home is moved by the normal start,
    // which tells the user; no empty one is made in its place meanwhile.
    if (ProgramHome::oldHomeWaiting())
        return true;
    DateiverwaltungUa::loadPrefs();
    QString pfad = DateiverwaltungUa::DBPfad;
    const QString typ = SQLManagement::ConnectID::typeOf(pfad);
    if (!typ.isEmpty() && typ.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) != 0)
        return true;   // a server database: nothing to create here
    pfad = QDir::fromNativeSeparators(SQLManagement::ConnectID::pathOf(pfad));
    if (QFileInfo::exists(pfad))
        return true;
    SQLManagement::SqliteDBHandle db(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + pfad), true);
    if (!db.connect() || !Schema::createCurrent(db)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datenbank \"%1\" konnte nicht angelegt werden: %2")
                          .arg(QDir::toNativeSeparators(pfad), db.errorMessage());
        db.close();
        QFile::remove(pfad);
        return false;
    }
    db.close();
    DateiverwaltungUa::DBPfad = QStringLiteral("sqlite:") + QDir::toNativeSeparators(pfad);
    return DateiverwaltungUa::prefspeichern();
}

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Wabo"));
    QApplication::setOrganizationName(QStringLiteral("Wabo"));
    ProgramHome::init(QApplication::arguments());

    if (QApplication::arguments().contains(QStringLiteral("--init-db"))) {
        QString fehler;
        if (datenbankBereitstellen(&fehler))
            return 0;
        qCritical("%s", qPrintable(fehler));
        return 1;
    }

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

    // The database and preferences of the old default home move once into
    // the home, before the preferences are read.
    const QString umzug = ProgramHome::moveOldHome();
    if (!umzug.isEmpty())
        ui().showMessage(umzug);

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
