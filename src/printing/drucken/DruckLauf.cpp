#include "printing/drucken/DruckLauf.h"

#include "core/Druckeinstellungen.h"
#include "core/ShortDate.h"
#include "core/UserInteraction.h"
#include "printing/PrintPreview.h"
#include "printing/zeugnis/ZeugnisAnfang.h"

namespace Drucken {

namespace {

const QString nichtVerfuegbar = QStringLiteral("Noch nicht verfügbar");
const QString wasDrucken = QStringLiteral("Was soll gedruckt werden?");

enum class Art { Schueler, Klasse, Kurs, Jahrgang };

Art artVon(int c, const Steuerzustand &z)
{
    switch (c) {
    case 1:
    case 2:
    case 6:
        return Art::Klasse;
    case 3:
        return z.an(QStringLiteral("KlGemeinsam")) ? Art::Jahrgang : Art::Klasse;
    case 4:
        return Art::Jahrgang;
    case 7:
        return Art::Kurs;
    default:
        return Art::Schueler;
    }
}

// The units of the run; empty (message shown) when nothing is chosen.
QList<int> einheiten(Art art, const Auftrag &a)
{
    const Steuerzustand &z = *a.zustand;
    QList<int> liste;
    switch (art) {
    case Art::Jahrgang:
        return {0};
    case Art::Klasse:
        if (!KlassVorwahl(a.stand, z))
            return {};
        for (int i = 0; i < qBound(0, a.stand.AnzKlass, KlassKnoepfe); ++i)
            if (z.an(Steuerzustand::name(QStringLiteral("Klass"), i)))
                liste.append(i);
        return liste;
    case Art::Kurs:
        if (a.kurse.isEmpty())
            ui().showMessage(QStringLiteral("Es sind keine Kurse ausgewählt"));
        return a.kurse;
    case Art::Schueler:
        if (a.schueler.isEmpty())
            ui().showMessage(QStringLiteral("Es sind keine Schüler ausgewählt"));
        return a.schueler;
    }
    return liste;
}

// All units as one document: on the printer a new sheet before every unit
// after the first; in the preview the pages of every unit are kept.
Druck::Document verbunden(const Einheitsroutine &routine, const QList<int> &units, const ZeugnisKontext &kontext)
{
    return [routine, units, &kontext](Druck::GraphicsRef &g, int w, int h) {
        QList<std::shared_ptr<QImage>> seiten;
        for (int i = 0; i < units.size(); ++i) {
            if (Druck::gPrintOkay) {
                if (i > 0 && g)
                    g->nextPage();
                routine(g, w, h, units[i], kontext);
            } else {
                routine(g, w, h, units[i], kontext);
                for (const auto &seite : std::as_const(Druck::p))
                    if (seite)
                        seiten.append(seite);
                Druck::p.clear();
            }
        }
        if (!Druck::gPrintOkay) {
            Druck::Seitenzahl = int(seiten.size());
            Druck::p = seiten;
            Druck::p.append(nullptr);
            Druck::bild = 0;
        }
    };
}

bool ausgeben(const Druck::Document &doc, bool vorschau, const Druck::PrintSetup &setup, const Seitenziele &ziele)
{
    if (vorschau) {
        Druck::factor = 2;
        Druck::gPrintOkay = false;
        if (!ziele.vorschau(setup, doc))
            return false;
    }
    Druck::factor = 1;
    Druck::gPrintOkay = true;
    return ziele.drucker(setup, doc);
}

bool datumOk(const QString &text, QDate &datum)
{
    datum = ShortDate::parse(text.trimmed());
    return datum.isValid();
}

} // namespace

Seitenziele standardSeitenziele()
{
    Seitenziele z;
    z.einrichten = [] {
        Druck::printsettings(Druck::ThePrinter);
        return Druck::ThePrinter;
    };
    z.vorschau = [](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        if (Druck::printprev)
            PrintPreview::closeOpen();
        if (!Druck::drawPreview(setup, doc))
            return false;
        PrintPreview::showModal();
        return Druck::gPrintOkay;
    };
    z.drucker = [](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        return Druck::printOnPrinter(setup, doc);
    };
    return z;
}

Routinen standardRoutinen()
{
    // The documents enter this table as they are built; until then a run
    // says "Noch nicht verfügbar".
    Routinen r;
    r.dokumente.insert(QStringLiteral("ZeugnisAnfang"), &zeugnisAnfangLauf);
    r.dokumente.insert(QStringLiteral("Notenuebersicht1"), &notenuebersichtLauf);
    r.dokumente.insert(QStringLiteral("ErsatzZeugnisKomp"), &ersatzZeugnisLauf);
    return r;
}

QString dokumentRoutine(int c, const Arbeitsstand &stand, const Steuerzustand &z)
{
    switch (c) {
    case 0: return QStringLiteral("ZeugnisAnfang");
    case 1: return QStringLiteral("UebersZensuren");
    case 2: return QStringLiteral("UebersVers");
    case 3:
        return z.an(QStringLiteral("KlGemeinsam")) ? QStringLiteral("NotenspiegelKGemeinsam")
                                                   : QStringLiteral("NotenspiegelK");
    case 4: return QStringLiteral("NotenspiegelF");
    // One choice for preview and printer: by the school type.
    case 5: return stand.StS ? QStringLiteral("MittStufung") : QStringLiteral("MittLaufbahn");
    case 6: return QStringLiteral("VorsatzblattKonf");
    case 7: return QStringLiteral("NotenspiegelKurs");
    case 8: return QStringLiteral("SchuelerKomp");
    case 9: return QStringLiteral("ErsatzZeugnisKomp");
    case 10: return QStringLiteral("Notenuebersicht1");
    case 11: return QStringLiteral("BriefOA");
    default: return {};
    }
}

bool druckLauf(const Auftrag &a, bool vorschau, ZeugnisKontext &kontext, const Routinen &routinen,
               const Seitenziele &ziele)
{
    const Steuerzustand &z = *a.zustand;
    auto eigenerLauf = [&](const QString &name, bool mitVorschau) {
        const auto f = routinen.eigeneLaeufe.value(name);
        if (!f) {
            ui().showMessage(nichtVerfuegbar);
            return false;
        }
        f(mitVorschau);
        return true;
    };

    const auto setup = ziele.einrichten();
    if (!setup)
        return false;
    Druck::gPrintOkay = false;
    if (vorschau)
        Druck::factor = 2;
    Druck::RaOb = randWert(a.randOben);
    Druck::RaLi = randWert(a.randLinks);
    kontext.ZusatzTxt = a.zusatztext;
    kontext.drucke = true;

    switch (a.tab) {
    case 0:
        return eigenerLauf(QStringLiteral("ListenDruck"), vorschau);
    case 3:
        return eigenerLauf(QStringLiteral("AbgZeugnisAnfang"), vorschau);
    case 4:
        for (int i = 0; i < 8; ++i)
            if (z.an(Steuerzustand::name(QStringLiteral("pruef"), i)))
                return eigenerLauf(QStringLiteral("PruefungenDruck"), vorschau);
        ui().showMessage(wasDrucken);
        return false;
    case 1: {
        // The export neither previews nor prints.
        if (z.an(QStringLiteral("Exportliste")))
            return eigenerLauf(QStringLiteral("ListeExport"), false);
        const QString name = z.wert(QStringLiteral("spalten")).text == QLatin1String("1")
                                 ? QStringLiteral("Liste")
                                 : QStringLiteral("Liste2spaltig");
        const auto routine = routinen.dokumente.value(name);
        if (!routine) {
            ui().showMessage(nichtVerfuegbar);
            return false;
        }
        return ausgeben(verbunden(routine, {0}, kontext), vorschau, *setup, ziele);
    }
    case 2:
        break;
    default:
        return false;
    }

    kontext.abschluss = false;
    int c = -1;
    for (int i = 0; i < 12 && c < 0; ++i)
        if (z.an(Steuerzustand::name(QStringLiteral("Ze"), i)))
            c = i;
    if (c < 0) {
        ui().showMessage(wasDrucken);
        return false;
    }
    // Checks of the branch.
    if (z.sichtbar(QStringLiteral("Ausgabe")) && (c == 0 || c == 5 || c == 9 || c == 10 || c == 11)) {
        QDate datum;
        if (!datumOk(z.wert(QStringLiteral("Ausgabe")).text, datum)) {
            ui().showMessage(QStringLiteral("Zeugnisdatum nicht korrekt"));
            return false;
        }
        Druck::ZAusgabe = datum;
    }
    if (c == 0) {
        kontext.copy = z.an(QStringLiteral("Kopie"));
        // "leere Felder entwerten" is BemEntw; BemFlag is the run's flag for
        // the one message on missing remarks.
        kontext.BemEntw = z.an(QStringLiteral("BemEntw"));
        kontext.BemFlag = true;
        kontext.Tendenz = z.an(QStringLiteral("Tendenz"));
        kontext.Spalte2 = z.an(QStringLiteral("Spalte2"));
        kontext.Spalte21 = z.an(QStringLiteral("Spalte21"));
    } else if (c == 9 || c == 10) {
        kontext.copy = z.an(QStringLiteral("Kopie3"));
    } else if (c == 11) {
        kontext.copy = z.an(QStringLiteral("Kopie4"));
    }
    const QString name = dokumentRoutine(c, a.stand, z);
    const auto routine = routinen.dokumente.value(name);
    if (!routine) {
        ui().showMessage(nichtVerfuegbar);
        return false;
    }
    const QList<int> units = einheiten(artVon(c, z), a);
    if (units.isEmpty()) {
        kontext.drucke = false;
        return false;
    }
    return ausgeben(verbunden(routine, units, kontext), vorschau, *setup, ziele);
}

} // namespace Drucken
