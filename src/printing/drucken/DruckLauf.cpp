#include "printing/drucken/DruckLauf.h"

#include "core/Druckeinstellungen.h"
#include "core/ShortDate.h"
#include "core/UserInteraction.h"
#include "printing/NichtVerfuegbar.h"
#include "printing/PrintPreview.h"
#include "printing/auswahllisten/Auswahllisten.h"
#include "printing/briefe/Briefe.h"
#include "printing/drucken/Zweige.h"
#include "printing/kompetenzen/Kompetenzboegen.h"
#include "printing/prognosen/DruckePrognose.h"
#include "printing/uebersichten/Notenuebersichten.h"
#include "printing/zeugnis/ZeugnisAnfang.h"

namespace Drucken {

namespace {

const QString nichtVerfuegbar = QStringLiteral("Noch nicht verfügbar");
const QString wasDrucken = QStringLiteral("Was soll gedruckt werden?");

enum class Art { Schueler, Klasse, Kurs, Jahrgang };

Art artVon(int c, const Auftrag &a)
{
    switch (c) {
    case 1:
    case 2:
    case 6:
        return Art::Klasse;
    case 3:
        return a.zustand->an(QStringLiteral("KlGemeinsam")) ? Art::Jahrgang : Art::Klasse;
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
        // One document; the routine goes through the chosen courses.
        if (a.kurse.isEmpty()) {
            ui().showMessage(QStringLiteral("Es sind keine Kurse ausgewählt"));
            return {};
        }
        return {0};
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
        // The sheet count ends with the run, also when a unit fails, so no
        // later printout begins with a new sheet.
        struct Blaetter {
            Blaetter() { Druck::neuerLauf(); }
            ~Blaetter() { Druck::neuerLauf(); }
        } blaetter;
        for (int i = 0; i < units.size(); ++i) {
            if (Druck::gPrintOkay) {
                // A new sheet before every unit that draws after the first.
                Druck::folgendesDokument();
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

bool lauf(const Auftrag &a, bool vorschau, ZeugnisKontext &kontext, const Routinen &routinen, const Seitenziele &ziele);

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
    // A routine not built yet raises NichtVerfuegbar; the run then says
    // "Noch nicht verfügbar".
    Routinen r;
    r.dokumente.insert(QStringLiteral("ZeugnisAnfang"), &zeugnisAnfangLauf);
    r.dokumente.insert(QStringLiteral("Notenuebersicht1"), &notenuebersichtLauf);
    r.dokumente.insert(QStringLiteral("ErsatzZeugnisKomp"), &ersatzZeugnisLauf);
    const std::pair<const char *, Einheitsroutine> dokumente[] = {
        {"UebersZensuren", &UebersZensuren},
        {"UebersVers", &UebersVers},
        {"NotenspiegelK", &NotenspiegelK},
        {"NotenspiegelKGemeinsam", &NotenspiegelKGemeinsam},
        {"NotenspiegelF", &NotenspiegelF},
        {"NotenspiegelKurs", &NotenspiegelKurs},
        {"MittStufung", &MittStufung},
        {"MittLaufbahn", &MittLaufbahn},
        {"DruckePrognose", &Ausdrucke::DruckePrognose},
        {"VorsatzblattKonf", &VorsatzblattKonf},
        {"BriefOA", &BriefOA},
        {"SchuelerKomp", &Ausdrucke::SchuelerKomp},
        {"SchuelerKompIVK", &Ausdrucke::SchuelerKompIVK},
        {"Liste", &Liste},
        {"Liste2spaltig", &Liste2spaltig},
    };
    for (const auto &[name, routine] : dokumente)
        r.dokumente.insert(QString::fromLatin1(name), routine);
    r.klassFaecher = &KlassFaecher;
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
    try {
        return lauf(a, vorschau, kontext, routinen, ziele);
    } catch (const Druck::NichtVerfuegbar &) {
        ui().showMessage(nichtVerfuegbar);
        return false;
    }
}

bool einzelLauf(const Druck::Document &dokument, bool vorschau, const Seitenziele &ziele)
{
    try {
        const auto setup = ziele.einrichten();
        return setup && ausgeben(dokument, vorschau, *setup, ziele);
    } catch (const Druck::NichtVerfuegbar &) {
        ui().showMessage(nichtVerfuegbar);
        return false;
    }
}

namespace {

bool lauf(const Auftrag &a, bool vorschau, ZeugnisKontext &kontext, const Routinen &routinen, const Seitenziele &ziele)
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
    // The overviews find the subjects of a class by the class masks of the
    // courses: recomputed for every listed course first.
    if ((c == 1 || c == 2) && routinen.klassEintragen)
        for (const qint64 kurs : a.alleKurse)
            routinen.klassEintragen(kurs);
    if (!zweigPruefen(c, a, kontext))
        return false;
    const auto routine = zweigRoutine(c, a, routinen);
    if (!routine) {
        ui().showMessage(nichtVerfuegbar);
        return false;
    }
    const QList<int> units = einheiten(artVon(c, a), a);
    if (units.isEmpty()) {
        kontext.drucke = false;
        return false;
    }
    if (vorschau)
        if (const QString hinweis = vorschauHinweis(c, z); !hinweis.isEmpty())
            ui().showMessage(hinweis);
    return ausgeben(verbunden(routine, units, kontext), vorschau, *setup, ziele);
}

} // namespace

} // namespace Drucken
