#include "printing/drucken/Zweige.h"

#include "core/ShortDate.h"
#include "core/UserInteraction.h"

namespace Drucken {

namespace {

const QString standardRaster = QStringLiteral("KompetenzenFueb.txt");

QString text(const Steuerzustand &z, const char *name)
{
    return z.wert(QString::fromLatin1(name)).text;
}

bool an(const Steuerzustand &z, const char *name)
{
    return z.an(QString::fromLatin1(name));
}

// The date of a field; on failure ZAusgabe becomes invalid and the message
// is shown.
bool ausgabeDatum(const QString &feld, const QString &meldung)
{
    const QDate datum = ShortDate::parse(feld.trimmed());
    Druck::ZAusgabe = datum.isValid() ? datum : QDate();
    if (!datum.isValid())
        ui().showMessage(meldung);
    return datum.isValid();
}

// The choices of the report tab that every report document reads: the
// half-year, duplex or the one page, the special-needs report.
void berichtswahl(const Steuerzustand &z, ZeugnisKontext &k)
{
    k.KlasseStufe = text(z, "KlasseStufe");
    k.duplex = an(z, "duplex");
    k.Seite = an(z, "Seite_1") ? 1 : 0;
    k.Sonderp = an(z, "Sonderp");
}

int unterschrift(const Steuerzustand &z)
{
    return qMax(0, z.wert(QStringLiteral("Unterschrift")).index);
}

} // namespace

QStringList unterschriftEintraege()
{
    return {QStringLiteral("Schulleitung"),     QStringLiteral("Schulleiter"),        QStringLiteral("Schulleiterin"),
            QStringLiteral("Abteilungsleiter"), QStringLiteral("Abteilungsleiterin"), QStringLiteral("Abteilungsleitung")};
}

bool briefFall(const Arbeitsstand &stand)
{
    return stand.StS || stand.stufe.left(2) == QLatin1String("06");
}

bool zweigPruefen(int c, const Auftrag &a, ZeugnisKontext &k)
{
    const Steuerzustand &z = *a.zustand;
    switch (c) {
    case 0: {
        k.copy = an(z, "Kopie");
        if (!ausgabeDatum(text(z, "Ausgabe"), QStringLiteral("Zeugnisdatum nicht korrekt")))
            return false;
        k.BemFlag = true;
        Druck::FehlAb = randWert(text(z, "FZab"));
        Druck::Unterschr = unterschrift(z);
        // The options the report reads.
        k.BemEntw = an(z, "BemEntw");
        k.Tendenz = an(z, "Tendenz");
        k.Spalte2 = an(z, "Spalte2");
        k.Spalte21 = an(z, "Spalte21");
        k.OhneVers = an(z, "OhneVers");
        k.Fehlz = an(z, "Fehlz");
        k.FZab = text(z, "FZab");
        k.TabPanel1 = 2;
        k.Unterschrift = unterschriftEintraege().value(Druck::Unterschr);
        k.SLName = text(z, "SLName");
        k.TutName = text(z, "TutName");
        k.Uebergang = an(z, "Uebergang");
        k.JahrZeugn = an(z, "JahrZeugn");
        k.KompBogen = an(z, "KompBogen");
        berichtswahl(z, k);
        return true;
    }
    case 1:
    case 2:
        k.Alles = an(z, "Alles");
        k.Alles1 = an(z, "Alles1");
        k.Alles12 = an(z, "Alles12");
        k.AllesVers = an(z, "AllesVers");
        return true;
    case 5: {
        if (!briefFall(a.stand))
            return true;
        const QString feld = text(z, "AusgabeStuf");
        if (feld.trimmed().isEmpty()) {
            ui().showMessage(a.stand.StS ? QStringLiteral("Datum des Beginns der Einstufung fehlt.")
                                         : QStringLiteral("Datum fehlt."));
            return false;
        }
        if (!ausgabeDatum(feld, QStringLiteral("Ausgabdatum nicht korrekt")))
            return false;
        Druck::Unterschr = unterschrift(z);
        k.copy = an(z, "Kopie2");
        k.Unterschrift = unterschriftEintraege().value(Druck::Unterschr);
        k.SLName = text(z, "SLName");
        k.TutName = text(z, "TutName");
        return true;
    }
    case 6:
        // The cover sheet prints the conference date as typed; no check.
        k.Konferenz = text(z, "Konferenz");
        return true;
    case 7:
        k.Kurse = a.kurse;
        return true;
    case 8:
    case 9:
    case 10:
        if ((an(z, "fett1") || c != 8)
            && !ausgabeDatum(text(z, "Ausgabe"), QStringLiteral("Zeugnisdatum nicht korrekt")))
            return false;
        k.copy = an(z, "Kopie3");
        k.KompetenzListe = an(z, "rasterwahl") ? a.raster.value(0) : standardRaster;
        k.datumText = an(z, "fett1") ? text(z, "Ausgabe") : QString();
        k.titel = text(z, "titel");
        k.fett = an(z, "fett");
        k.Kurz = an(z, "Kurz");
        k.CheckKomp = an(z, "CheckKomp");
        k.CheckKomp1 = an(z, "CheckKomp1");
        k.CheckKomp2 = an(z, "CheckKomp2");
        k.CheckVers = an(z, "CheckVers");
        k.Tendenz = an(z, "Tendenz");
        k.BemFlag = true;
        berichtswahl(z, k);
        return true;
    case 11:
        k.copy = an(z, "Kopie4");
        if (!ausgabeDatum(text(z, "Ausgabe"), QStringLiteral("Ausgabedatum nicht korrekt")))
            return false;
        Druck::Unterschr = unterschrift(z);
        k.Unterschrift = unterschriftEintraege().value(Druck::Unterschr);
        k.SLName = text(z, "SLName");
        k.TutName = text(z, "TutName");
        return true;
    default:
        return true;
    }
}

QString vorschauHinweis(int c, const Steuerzustand &z)
{
    if (c == 9)
        return QStringLiteral("Es wird nur die 1. Seite angezeigt. Im Druck folgen die Kompetenzbögen.");
    if (c == 8 && z.an(QStringLiteral("rasterwahl")))
        return QStringLiteral("Es wird nur der 1. Kompetenzbogen angezeigt. Im Druck folgen die weiteren.");
    return {};
}

Einheitsroutine zweigRoutine(int c, const Auftrag &a, const Routinen &r)
{
    const Steuerzustand &z = *a.zustand;
    const auto routine = [&r](const char *name) { return r.dokumente.value(QString::fromLatin1(name)); };
    switch (c) {
    case 1:
    case 2: {
        const auto f = routine(c == 1 ? "UebersZensuren" : "UebersVers");
        if (!f)
            return {};
        const auto faecher = r.klassFaecher;
        return [f, faecher](Druck::GraphicsRef &g, int w, int h, int klasse, const ZeugnisKontext &k) {
            ZeugnisKontext kk = k;
            if (faecher)
                faecher(klasse, kk.KlFaecher);
            f(g, w, h, klasse, kk);
        };
    }
    case 4: {
        const auto f = routine("NotenspiegelF");
        if (!f)
            return {};
        // The follow-on pages get the per-subject title.
        return [f](Druck::GraphicsRef &g, int w, int h, int, const ZeugnisKontext &k) { f(g, w, h, -1, k); };
    }
    case 8:
    case 9: {
        const bool wahl = z.an(QStringLiteral("rasterwahl"));
        const bool ivk = c == 8 && !wahl && a.stand.IVKI;
        const auto bogen = routine(ivk ? "SchuelerKompIVK" : "SchuelerKomp");
        const auto ersatz = routine("ErsatzZeugnisKomp");
        if (!bogen || (c == 9 && !ersatz))
            return {};
        const QStringList raster = wahl ? a.raster : QStringList{standardRaster};
        return [c, wahl, bogen, ersatz, raster](Druck::GraphicsRef &g, int w, int h, int schueler, const ZeugnisKontext &k) {
            ZeugnisKontext kk = k;
            if (!Druck::gPrintOkay) {
                // The preview shows the first page only.
                if (c == 9) {
                    kk.ErsatzSeiten = 2;
                    ersatz(g, w, h, schueler, kk);
                } else {
                    kk.KompetenzListe = raster.value(0);
                    if (wahl)
                        kk.titel.clear(); // the standard heading
                    bogen(g, w, h, schueler, kk);
                }
                return;
            }
            if (c == 9) {
                kk.ErsatzSeiten = int(raster.size()) + 1;
                ersatz(g, w, h, schueler, kk);
            }
            // Each sheet on a sheet of its own; none begun for nothing.
            for (const QString &datei : raster) {
                Druck::folgendesDokument();
                kk.KompetenzListe = datei;
                bogen(g, w, h, schueler, kk);
            }
        };
    }
    default: {
        QString name = dokumentRoutine(c, a.stand, z);
        if (c == 5 && !briefFall(a.stand))
            name = QStringLiteral("DruckePrognose");
        return r.dokumente.value(name);
    }
    }
}

} // namespace Drucken
