// The menu handlers of the application and the menu enabling.

#include "shell/AboutWindow.h"
#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/Fensterbild.h"
#include "shell/Menu.h"
#include "core/ProgramHome.h"
#include "shell/UpdateCheck.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "controls/WindowRegistry.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QKeyEvent>
#include <QWidget>

#include "core/Clock.h"

namespace App {

namespace {

using Handler = std::function<bool(int)>;

QList<std::function<void(Menu &)>> &anpassungen()
{
    static QList<std::function<void(Menu &)>> list;
    return list;
}

bool bearbeiten(const char *slot)
{
    QWidget *w = QApplication::focusWidget();
    return w && QMetaObject::invokeMethod(w, slot);
}

bool oeffne(const QString &fenster, int tab)
{
    WindowRegistry::instance().open(fenster, tab);
    return true;
}

QHash<QString, Handler> &handlers()
{
    static QHash<QString, Handler> table = [] {
        QHash<QString, Handler> t;
        auto reg = [&t](const char *name, Handler h) { t.insert(QString::fromUtf8(name).toLower(), std::move(h)); };

        for (const Arbeitsfenster &a : arbeitsfenster()) {
            const QString fenster = a.fenster;
            const int tab = a.tab;
            const bool ergebnis = a.ergebnis;
            t.insert(a.item.toLower(), [fenster, tab, ergebnis](int) {
                oeffne(fenster, tab);
                return ergebnis;
            });
        }
        reg("jahrgang", [](int i) {
            jahrgang(i);
            return false;
        });
        reg("NeuJahrgang", [](int i) {
            NeuJahrgang(i);
            return false;
        });
        reg("FileQuit", [](int) {
            // The platform's quit follows the program end.
            programmBeenden();
            return false;
        });
        reg("Textbearb", [](int) {
            QWidget *w = WindowRegistry::instance().window(QStringLiteral("TextWindow"));
            if (!w)
                return true;
            for (const char *panel : {"Rectangle2", "Rectangle3", "Rectangle4"})
                if (QWidget *p = w->findChild<QWidget *>(QLatin1String(panel)))
                    p->setVisible(true);
            w->show();
            w->raise();
            w->activateWindow();
            return true;
        });
        reg("Fenster", [](int) {
            QWidget *w = vorderesFenster();
            if (!w)
                return false;
            w->close();
            return true;
        });
        reg("HilfeAnleitung", [](int) {
            const QString datei = ProgramHome::file(QStringLiteral("AnlWabo.pdf"));
            if (QFileInfo::exists(datei))
                ui().openWithSystem(datei);
            else
                ui().showMessage(QStringLiteral("Die Bedienungsanleitung (AnlWabo.pdf) konnte nicht gefunden werden."));
            return false;
        });
        reg("HilfeKalender", [](int) {
            QWidget *w = WindowRegistry::instance().window(QStringLiteral("Calendar1"));
            if (!w)
                return false;
            QMetaObject::invokeMethod(w, "GetDate", Q_ARG(QDateTime, Clock::now()));
            w->show();
            w->raise();
            w->activateWindow();
            return false;
        });
        reg("BildschSpeichern", [](int) {
            Fensterbild::speichern(vorderesFenster());
            return true;
        });
        reg("BildschDruck", [](int) {
            Fensterbild::drucken(vorderesFenster());
            return true;
        });
        reg("FontsFont", [](int i) {
            FontsFont(i);
            return true;
        });
        reg("FSize", [](int i) {
            FSize(i);
            return true;
        });
        reg("LBreite", [](int i) {
            LBreite(i);
            return true;
        });
        reg("UpdateSuche", [](int) {
            UpdateSuche();
            return true;
        });
        reg("DruckPageSetup", [](int) {
            PageSetup2();
            DateiverwaltungUa::prefspeichern();
            return true;
        });
        reg("Druckeinst", [](int) {
            PageSetup2();
            DateiverwaltungUa::prefspeichern();
            return true;
        });
        reg("HilfenachUpdatesuchen", [](int) {
            cAutoUpdate().CheckVersion();
            return true;
        });
        reg("HilfeNeues", [](int) {
            cAutoUpdate().CheckVersion1();
            return true;
        });
        reg("AppleAboutPelna", [](int) {
            AboutWindow::zeigen();
            return true;
        });
        // The standard editing items act on the focused text field.
        reg("EditUndo", [](int) { return bearbeiten("undo"); });
        reg("EditRedo", [](int) { return bearbeiten("redo"); });
        reg("EditCut", [](int) { return bearbeiten("cut"); });
        reg("EditCopy", [](int) { return bearbeiten("copy"); });
        reg("EditPaste", [](int) { return bearbeiten("paste"); });
        reg("EditSelectAll", [](int) { return bearbeiten("selectAll"); });
        reg("EditClear", [](int) {
            QWidget *w = QApplication::focusWidget();
            if (!w)
                return false;
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(w, &druck);
            return true;
        });
        return t;
    }();
    return table;
}

} // namespace

const QList<Arbeitsfenster> &arbeitsfenster()
{
    static const QList<Arbeitsfenster> list = {
        {QStringLiteral("DateiJgladen"), QStringLiteral("JahrgLaden"), QStringLiteral("Jahrgänge"), -1, false},
        {QStringLiteral("FileSchuelerdatei"), QStringLiteral("Schuelerdaten"), QStringLiteral("Schüler"), -1, false},
        {QStringLiteral("DateienNoten"), QStringLiteral("Schuelerdaten"), QStringLiteral("Schüler"), 1, false},
        {QStringLiteral("Pruefe"), QStringLiteral("Schuelerdaten"), QStringLiteral("Schüler"), 2, false},
        {QStringLiteral("DateienKompetenzen"), QStringLiteral("Kompetenzen"), QStringLiteral("Kompetenzen der Schüler"), -1, true},
        {QStringLiteral("Vers"), QStringLiteral("SchuelerDaten2"),
         QStringLiteral("Versäumnisse, schriftliche / mündliche Leistungen"), 0, true},
        {QStringLiteral("mndlschrftl"), QStringLiteral("SchuelerDaten2"),
         QStringLiteral("Versäumnisse, schriftliche / mündliche Leistungen"), 1, true},
        {QStringLiteral("Stundenplan"), QStringLiteral("SchuelerDaten2"),
         QStringLiteral("Versäumnisse, schriftliche / mündliche Leistungen"), 2, false},
        {QStringLiteral("FachNiveau"), QStringLiteral("Schuelerdaten"), QStringLiteral("Schüler"), 3, true},
        {QStringLiteral("DateiKlassdatei"), QStringLiteral("LeFaKlaKu"), QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"), 2, false},
        {QStringLiteral("DateiKursedatei"), QStringLiteral("LeFaKlaKu"), QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"), 3, false},
        {QStringLiteral("FileFaecherdatei"), QStringLiteral("LeFaKlaKu"), QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"), 1, false},
        {QStringLiteral("FileLehrerdatei"), QStringLiteral("LeFaKlaKu"), QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"), 0, false},
        {QStringLiteral("DateienSchule"), QStringLiteral("Schuldaten"), QStringLiteral("Schuldaten"), -1, false},
        {QStringLiteral("ThemenDrucken"), QStringLiteral("Drucken"), QStringLiteral("Drucken"), 0, false},
        {QStringLiteral("ArbeitsfelderListen"), QStringLiteral("Drucken"), QStringLiteral("Drucken"), 1, true},
        {QStringLiteral("AufgabenZeugnisse"), QStringLiteral("Drucken"), QStringLiteral("Drucken"), 2, false},
        {QStringLiteral("Noteneingabe"), QStringLiteral("NotenSEKI"), QStringLiteral("Noteneingabe SEK I"), -1, false},
        {QStringLiteral("Zeugnisbemerkungen"), QStringLiteral("Bemerkungen"),
         QStringLiteral("Zeugnisbemerkungen für Halbjahres- und Jahreszeugnisse"), -1, false},
        {QStringLiteral("Anmerkungen"), QStringLiteral("SchAnmerkungen"), QStringLiteral("Anmerkungen zu den Schülern"), -1, true},
        {QStringLiteral("AufgabenAbschluss"), QStringLiteral("Abschluss"), QStringLiteral("Abschlussberechnungen"), -1, true},
        {QStringLiteral("Fehlzeiten"), QStringLiteral("Fehlzeite"), QStringLiteral("Fehlzeiten im Halbjahr (Summen)"), -1, false},
        {QStringLiteral("Komp"), QStringLiteral("Kompetnz"), QStringLiteral("Kompetenzen (Zeugnis)"), -1, true},
        {QStringLiteral("AufgabenAbgang"), QStringLiteral("Drucken"), QStringLiteral("Drucken"), 3, false},
        {QStringLiteral("ArbeitsfelderPrff"), QStringLiteral("Prueffaecher"), QStringLiteral("Prüfungsfächer"), -1, true},
        {QStringLiteral("ArbeitsfelderPruefung"), QStringLiteral("NoteneingabPrf"), QStringLiteral("Prüfungsergebnisse"), -1, true},
        {QStringLiteral("Pruefung"), QStringLiteral("Drucken"), QStringLiteral("Drucken"), 4, false},
        {QStringLiteral("DateienPraxis"), QStringLiteral("PraxisOrient"),
         QStringLiteral("Praxisorientierte Prüfung / Betriebliche Lernaufgabe"), -1, true},
        {QStringLiteral("Kurseinstufung"), QStringLiteral("Umstufung"), QStringLiteral("Mitteilungen für Kurseinstufungen"), -1, true},
        {QStringLiteral("Empfehlung"), QStringLiteral("Laufbahn6"), QStringLiteral("Schullaufbahnempfehlungen"), -1, true},
        {QStringLiteral("KuEinrichten"), QStringLiteral("KurseEinr"), QStringLiteral("Kurse einrichten"), -1, false},
        {QStringLiteral("JgUeb1"), QStringLiteral("KurseUebergr"),
         QStringLiteral("jahrgangsübergreifende Wahlpflichtkurse einrichten"), -1, true},
        {QStringLiteral("Zuordnung2"), QStringLiteral("SchuelerKurse"), QStringLiteral("Kurszuordnung für einzelne Schüler"), -1, false},
        {QStringLiteral("Tutoren"), QStringLiteral("KlassenZuordnung"), QStringLiteral("Schüler-Klassen-Zuordnung"), -1, false},
        {QStringLiteral("Zuordnung"), QStringLiteral("KurseSchueler"), QStringLiteral("Kurszuordnung"), -1, false},
        {QStringLiteral("Klassenkurse"), QStringLiteral("KursZuordn"),
         QStringLiteral("Kurszuordnung bei differenzierten Kursen und Teilungskursen"), -1, false},
        {QStringLiteral("KlassKurs"), QStringLiteral("KursKlasse"), QStringLiteral("Kurs-Klassen-Zuordnung"), -1, false},
        {QStringLiteral("Niveau"), QStringLiteral("KursNiveau"), QStringLiteral("Niveau der Schüler in den Kursen"), -1, false},
        {QStringLiteral("kontrolle1"), QStringLiteral("StatistikKontrolle"), QStringLiteral("Kontrolle, Statistik, Im- und Export"), 0, true},
        {QStringLiteral("ArbeitsfelderAendern"), QStringLiteral("StatistikKontrolle"), QStringLiteral("Kontrolle, Statistik, Im- und Export"), 4, true},
        {QStringLiteral("export"), QStringLiteral("StatistikKontrolle"), QStringLiteral("Kontrolle, Statistik, Im- und Export"), 2, true},
        {QStringLiteral("Datenimport"), QStringLiteral("StatistikKontrolle"), QStringLiteral("Kontrolle, Statistik, Im- und Export"), 3, true},
        {QStringLiteral("Statistik"), QStringLiteral("StatistikKontrolle"), QStringLiteral("Kontrolle, Statistik, Im- und Export"), 1, false},
        {QStringLiteral("ExcelExport"), QStringLiteral("ExportWindow"), QStringLiteral("Datenexport"), -1, true},
    };
    return list;
}

void registriereFenstertitel()
{
    WindowRegistry &r = WindowRegistry::instance();
    for (const Arbeitsfenster &a : arbeitsfenster())
        r.registerTitle(a.fenster, a.titel);
    r.registerTitle(QStringLiteral("Calendar1"), QStringLiteral("Jahreskalender"));
    r.registerTitle(QStringLiteral("TextWindow"), QStringLiteral("Textbearbeitung"));
    r.registerTitle(QStringLiteral("Stundenpln"), QStringLiteral("Stundenplan"));
    registriereBefehle(r);
}

void registriereBefehle(WindowRegistry &r)
{
    // A new update checker each time; it reports its outcome itself.
    r.registerCommand(QStringLiteral("cAutoUpdate.CheckVersion"), [] { cAutoUpdate().CheckVersion(); });
}

bool hasHandler(const QString &name)
{
    return handlers().contains(name.toLower());
}

bool dispatch(const QString &name, int index)
{
    auto it = handlers().constFind(name.toLower());
    if (it == handlers().constEnd())
        return false;
    return (*it)(index);
}

namespace {
// Document windows in the order they were last active, front first.
QList<QPointer<QWidget>> &aktivierungsfolge()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void merkeAktivierung(QWidget *jetzt)
{
    if (!jetzt)
        return;
    QWidget *w = jetzt->window();
    if (!dokumentfenster().contains(w))
        return;
    auto &folge = aktivierungsfolge();
    folge.removeAll(w);
    folge.removeAll(nullptr);
    folge.prepend(w);
}
} // namespace

QWidget *vorderesFenster()
{
    const QList<QWidget *> fenster = dokumentfenster();
    QWidget *aktiv = QApplication::activeWindow();
    if (aktiv && fenster.contains(aktiv))
        return aktiv;
    // The frame's menu was used: the document window that was active last.
    for (const QPointer<QWidget> &w : aktivierungsfolge())
        if (w && fenster.contains(w.data()))
            return w.data();
    return fenster.isEmpty() ? nullptr : fenster.last();
}

void verbindeMenue(Menu &menu)
{
    QObject::connect(&menu, &Menu::chosen, &menu, [](const QString &name, int index) { dispatch(name, index); });
    QObject::connect(&menu, &Menu::aboutToShowMenu, &menu, [] { Event_EnableMenuItems(); });
    if (qApp)
        QObject::connect(qApp, &QApplication::focusChanged, &menu, [](QWidget *, QWidget *jetzt) {
            merkeAktivierung(jetzt);
            Event_EnableMenuItems();
        });
}

// ---- Enabling -----------------------------------------------------------------

Kontext aktuellerKontext()
{
    Kontext k;
    k.Jhrg = Jahrgaenge_Klassen::Jhrg;
    k.schuleOk = globalsModule::schuleOk;
    k.KlStufe = Jahrgaenge_Klassen::KlStufe;
    k.Hj = Jahrgaenge_Klassen::Hj;
    k.neuesSchuljahr = Jahrgaenge_Klassen::neuesSchuljahr;
    k.StS = Jahrgaenge_Klassen::StS;
    k.Schulform2 = globalsModule::Schulform2;
    return k;
}

QList<QPair<QString, bool>> freigaben(const Kontext &k)
{
    const bool bereit = !k.Jhrg.trimmed().isEmpty() && k.schuleOk;
    const bool gy = k.Schulform2 == QLatin1String("Gy");
    const int s = k.KlStufe;
    QList<QPair<QString, bool>> r;
    auto set = [&r](const char *name, bool on) { r.append({QString::fromUtf8(name), on}); };
    set("SchJNeu", k.Hj == 2 || k.neuesSchuljahr);
    for (const char *n : {"FileSchuelerdatei", "DateienNoten", "Pruefe", "DateienKompetenzen", "Vers", "mndlschrftl",
                          "Stundenplan"})
        set(n, bereit);
    set("FachNiveau", bereit && !gy);
    set("DateiKlassdatei", bereit);
    set("DateiKursedatei", bereit);
    for (const char *n : {"ThemenDrucken", "ArbeitsfelderListen", "AufgabenZeugnisse", "Noteneingabe",
                          "Zeugnisbemerkungen", "Anmerkungen"})
        set(n, bereit);
    set("AufgabenAbschluss", bereit && s > 7);
    set("Fehlzeiten", bereit);
    set("Komp", bereit && s < 9);
    set("AufgabenAbgang", bereit);
    set("ArbeitsfelderPrff", bereit && s > 8);
    set("ArbeitsfelderPruefung", bereit && s > 8);
    set("Pruefung", bereit && s > 8);
    set("DateienPraxis", bereit && (s == 10 || (s == 9 && !gy)));
    set("Kurseinstufung", bereit && s > 0 && !gy);
    set("empfehlung", bereit && s == 6 && !k.StS);
    for (const char *n : {"KuEinrichten", "JgUeb1", "Zuordnung2", "Tutoren", "Zuordnung", "Klassenkurse", "KlassKurs"})
        set(n, bereit);
    set("Niveau", bereit && !gy);
    for (const char *n : {"kontrolle1", "ArbeitsfelderAendern", "export", "Datenimport", "Statistik", "ExcelExport"})
        set(n, bereit);
    set("Textbearb", true);
    return r;
}

void Event_EnableMenuItems()
{
    Menu &menu = Menu::instance();
    for (const auto &[name, on] : freigaben(aktuellerKontext()))
        menu.setEnabled(name, on);
    for (const auto &anpassung : anpassungen())
        anpassung(menu);
}

void addFreigabeAnpassung(std::function<void(Menu &)> anpassung)
{
    anpassungen().append(std::move(anpassung));
}

void kontextGeaendert()
{
    Event_EnableMenuItems();
}

void LoescheIcon()
{
    Menu::instance().removeIcons();
}

} // namespace App
