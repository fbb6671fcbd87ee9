// The context menu of the work windows.
#include "schoolyear/MenueListboxPopup.h"

#include "controls/WindowRegistry.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace MenueListboxPopup {

QString men[34];

namespace {
bool amGymnasium()
{
    return globalsModule::SchulForm.left(2) == QLatin1String("Gy");
}

// First and last index of the six groups.
constexpr int Gruppen[6][2] = {{0, 5}, {6, 9}, {10, 16}, {17, 22}, {23, 24}, {25, 31}};
} // namespace

void Menuepunkte()
{
    static const char *const texte[32] = {
        "Jahrgang", "Schüler", "Noten / Versäumnisse", nullptr, "Mitteilungen drucken",
        "Eingabe Schülerniveau", "Lehrer", "Fächer", "Klassen des Jahrgangs", "Schüler <-- Klasse",
        "Kurse des Jahrgangs", "Kurse einrichten", "Kurse: Klassenzuordn.", "Kurs <-- Schüler",
        "Klassenkurs<--Schüler", "Schüler <-- Kurse", "Kurslistenexport", "Noten:Eingabe/Import",
        "Zeugnisbemerkungen", "Versäumniseingabe", "Zeugnisse", "Abschlussberechnung", "Abschlusszeugnis",
        "Listen, Übersichten", "Schüler-Auswahllisten", "Kontrolle", "Statistik", "Textbearbeitung",
        "Excel-Export", "Fensterfoto", "Update?", "Hilfe"};
    for (int i = 0; i < 32; ++i) {
        if (i == 3)
            men[i] = amGymnasium() ? QStringLiteral("Laufbahnempf. eingeben") : QStringLiteral("Umstufungen eingeben");
        else
            men[i] = QString::fromUtf8(texte[i]);
    }
    men[32].clear();
    men[33].clear();
}

void Menucontext(QMenu *base)
{
    for (int g = 0; g < 6; ++g) {
        if (g > 0)
            base->addSeparator();
        for (int i = Gruppen[g][0]; i <= Gruppen[g][1]; ++i) {
            QAction *a = base->addAction(men[i]);
            a->setData(i);
        }
    }
}

int EintragIndex(const QString &text)
{
    for (int i = 0; i < 34; ++i) {
        if (!men[i].isEmpty() && men[i] == text)
            return i;
    }
    return -1;
}

Aktion AktionFuer(int index)
{
    Aktion a;
    auto fenster = [&a](const char *name, int tab = -1) {
        a.art = Aktion::Fenster;
        a.fenster = QString::fromLatin1(name);
        a.tab = tab;
    };
    switch (index) {
    case 0: fenster("JahrgLaden"); break;
    case 1: fenster("Schuelerdaten"); break;
    case 2: fenster("Schuelerdaten", 1); break;
    case 3: fenster(amGymnasium() ? "Laufbahn6" : "Umstufung"); break;
    case 4: fenster("Drucken", 2); break;
    case 5: fenster("KursNiveau"); break;
    case 6: fenster("LeFaKlaKu", 0); break;
    case 7: fenster("LeFaKlaKu", 1); break;
    case 8: fenster("LeFaKlaKu", 2); break;
    case 9: fenster("KlassenZuordnung"); break;
    case 10: fenster("LeFaKlaKu", 3); break;
    case 11: fenster("KurseEinr"); break;
    case 12: fenster("KursKlasse"); break;
    case 13: fenster("KurseSchueler"); break;
    case 14: fenster("KursZuordn"); break;
    case 15: fenster("SchuelerKurse"); break;
    case 16: fenster("StatistikKontrolle"); break;
    case 17: fenster("NotenSEKI"); break;
    case 18: fenster("Bemerkungen"); break;
    case 19: fenster("Fehlzeite"); break;
    case 20: fenster("Drucken", 2); break;
    case 21: fenster("Schuelerdaten", 1); break;
    case 22: fenster("Drucken", 3); break;
    case 23: fenster("Drucken"); break;
    case 24: fenster("Drucken", 1); break;
    case 25: fenster("StatistikKontrolle"); break;
    case 26: fenster("StatistikKontrolle"); break;
    case 27: fenster("TextWindow"); break;
    case 28: fenster("ExportWindow"); break;
    case 29: a.art = Aktion::Fensterfoto; break;
    case 30: a.art = Aktion::Update; break;
    case 31: a.art = Aktion::Hilfe; break;
    default: return a;
    }
    a.vorderesSchliessen = !(index == 27 || index >= 29);
    return a;
}

void MenueAusfuehren(int index, QWidget *front, WindowRegistry &registry)
{
    const Aktion a = AktionFuer(index);
    if (a.art == Aktion::Nichts)
        return;
    if (a.vorderesSchliessen && front)
        registry.closeWindow(front);   // the window may refuse; the target opens anyway
    switch (a.art) {
    case Aktion::Fenster:
        registry.open(a.fenster, a.tab);
        break;
    case Aktion::Fensterfoto:
        DateiverwaltungUa::Screenshot(front ? front : QApplication::activeWindow());
        break;
    case Aktion::Update:
        // The shell registers the update check as a command.
        registry.runCommand(QStringLiteral("cAutoUpdate.CheckVersion"));
        break;
    case Aktion::Hilfe:
        Handbuch();
        break;
    case Aktion::Nichts:
        break;
    }
}

void MenueAuswahl(const QString &text, QWidget *front)
{
    const int index = EintragIndex(text);
    if (index < 0)
        return;
    QPointer<QWidget> window = front;
    // Deferred: the handler runs inside the front window's own menu event,
    // and closing may delete that window.
    QTimer::singleShot(0, qApp, [index, window] {
        MenueAusfuehren(index, window.data(), WindowRegistry::instance());
    });
}

void attachContextMenu(QWidget *window)
{
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, window, [window](const QPoint &pos) {
        QMenu menu(window);
        Menucontext(&menu);
        QAction *chosen = menu.exec(window->mapToGlobal(pos));
        if (!chosen)
            return;
        const int index = chosen->data().toInt();
        QPointer<QWidget> front = window;
        QTimer::singleShot(0, qApp, [index, front] {
            MenueAusfuehren(index, front.data(), WindowRegistry::instance());
        });
    });
}

void Handbuch()
{
    const QString path = ProgramHome::file(QStringLiteral("AnlWabo.pdf"));
    if (QFileInfo::exists(path))
        ui().openWithSystem(path);
    else
        ui().showMessage(QStringLiteral("Die Bedienungsanleitung (AnlWabo.pdf) konnte nicht gefunden werden."));
}

} // namespace MenueListboxPopup
