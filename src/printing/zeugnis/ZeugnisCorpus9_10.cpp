// The subject rows of the final reports and certificates of classes 9 and 10.

#include "printing/zeugnis/Zeugniszeilen.h"

#include "core/Druckeinstellungen.h"
#include "grades/Zensuren.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "qualification/Prognosen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

using Zensuren::beginntMit;
using Zensuren::gleich;

namespace
{

// A caption of two lines ("G-/E-" over "Note"), or "Note" alone.
void ueberschrift(Druck::Graphics &g, const QString &oben, int x, int y)
{
    if (!oben.isEmpty())
        zeichneText(g, oben, x, y + 12);
    zeichneText(g, QStringLiteral("Note"), x, y + 22);
}

void ueberschriften(Druck::Graphics &g, int y, bool einSpalte, Spaltenflags f, const ZeugnisKontext &k)
{
    const QString ge = Jahrgaenge_Klassen::StS && !k.Zieldiff ? QStringLiteral("G-/E-") : QString();
    const QString abschluss = f.esa ? QStringLiteral("ESA-") : f.msa ? QStringLiteral("MSA-") : QString();
    if (einSpalte) {
        zeichneText(g, QStringLiteral("Fach"), 103, y + 22);
        if (f.ohneKategorie) {
            ueberschrift(g, ge, 450, y);
            return;
        }
        if (!f.ohneGE)
            ueberschrift(g, ge, 398, y);
        if (!abschluss.isEmpty())
            ueberschrift(g, abschluss, 450, y);
        return;
    }
    for (int x : {47, 303})
        zeichneText(g, QStringLiteral("Fach"), x, y + 22);
    if (f.ohneKategorie) {
        ueberschrift(g, ge, 247, y);
        ueberschrift(g, ge, 502, y);
        return;
    }
    if (!f.ohneGE) {
        ueberschrift(g, ge, 220, y);
        ueberschrift(g, ge, ge.isEmpty() ? 474 : 475, y);
    }
    if (!abschluss.isEmpty()) {
        ueberschrift(g, abschluss, 247, y);
        ueberschrift(g, abschluss, 502, y);
    }
}

} // namespace

void ZeugnisCorpus9_10_2(int schNummer, Druck::Graphics &g, int &y, int &h, int &zeile, ReportGradeMatrix &m,
                         QString bemerkung, Spaltenflags f, ZeugnisKontext &k)
{
    const int anzahl = std::min(zeilenzahl(m), m.rows() - 1);
    if (anzahl < 1)
        return;
    g.bold = true;
    y += 20;
    const bool einSpalte = (anzahl < 14 || k.Spalte2 || k.Spalte212) && !k.Spalte21 && !k.Spalte211;
    if (gleich(Prognosen::HolePrognose(schNummer, Jahrgaenge_Klassen::stufe), QStringLiteral("oA")) &&
        !Prognosen::ESAin9(schNummer))
        f.ohneKategorie = true;
    ueberschriften(g, y, einSpalte, f, k);
    g.bold = false;
    zeile = 0;
    h = einSpalte ? 18 : 20;
    y += 40;

    if (einSpalte) {
        for (int i = 1; i <= anzahl; ++i) {
            const QString fach = m.at(i, ColSubject);
            if (fach.isEmpty())
                continue;
            const int basis = zeilenlage(y, zeile, h).grundlinie;
            if (beginntMit(fach, QStringLiteral("weiter"))) {
                zeichneText(g, fach, 103, basis);
                ++zeile;
                continue;
            }
            if (!Faechernamen::ImZeugnis(fach))
                continue;
            zeichneText(g, zeugnisFachname(fach), 103, basis);
            if (m.at(i, ColLanguageFrom).isEmpty()) {
                ZeugnDruckeMitteGE_ESA(schNummer, fach, y, zeile, h, g, m, m.at(i, ColCourseType), f, k);
                ++zeile;
            } else {
                ZeugnDruckeSprachenMitteGE_ESA(y, zeile, h, g, m, f, k);
            }
        }
    } else {
        // An entry emptied by an earlier look-up leaves its place blank; it
        // neither drops nor shifts its partner.
        const int haelfte = (anzahl + 1) / 2;
        for (int j = 1; j <= haelfte; ++j) {
            const int basis = zeilenlage(y, zeile, h).grundlinie;
            bool gedruckt = false;
            const QString links = m.at(j, ColSubject);
            if (beginntMit(links, QStringLiteral("weiter"))) {
                zeichneText(g, links, 47, basis);
                gedruckt = true;
            } else if (!links.trimmed().isEmpty()) {
                zeichneText(g, zeugnisFachname(links), 47, basis);
                ZeugnDruckeLinksGE_ESA(schNummer, links, y, zeile, h, g, m, m.at(j, ColCourseType), f, k);
                gedruckt = true;
            }
            const int r = j + haelfte;
            if (r <= anzahl) {
                const QString rechts = m.at(r, ColSubject);
                if (beginntMit(rechts, QStringLiteral("weiter"))) {
                    zeichneText(g, rechts, 303, basis);
                    gedruckt = true;
                } else if (!rechts.trimmed().isEmpty()) {
                    zeichneText(g, zeugnisFachname(rechts), 303, basis);
                    if (m.at(r, ColLanguageFrom).isEmpty())
                        ZeugnDruckeRechtsGE_ESA(schNummer, rechts, y, zeile, h, g, m, m.at(r, ColCourseType), f, k);
                    else
                        ZeugnDruckeSpracheRechtsGE_ESA(y, zeile, h, g, m, r, f, k);
                    gedruckt = true;
                }
            }
            if (gedruckt)
                ++zeile;
        }
    }

    Spaltenflags pop = f;
    pop.msa = false;
    if (einSpalte) {
        if (k.BLA)
            PraxisOrPrfMitte(QStringLiteral("Betriebliche Lernaufgabe"), k.BLANote, k.BLAThema, g, zeile, y, h, 0, f,
                             k);
        if (k.PHS)
            PraxisOrPrfMitte(QStringLiteral("Praxisorientierte Prüfung"), k.PNote, k.PThema, g, zeile, y, h, 0, pop, k);
    } else {
        if (k.BLA)
            PraxisOrPrfMitte1(QStringLiteral("Betriebliche Lernaufgabe"), k.BLANote, k.BLAThema, g, zeile, y, h, f, k);
        if (k.PHS)
            PraxisOrPrfMitte1(QStringLiteral("Praxisorientierte Prüfung"), k.PNote, k.PThema, g, zeile, y, h, pop, k);
    }
    y += 6 + zeile * h;

    if (!Jahrgaenge_Klassen::StS && f.msa) {
        zeichneText(g,
                    QStringLiteral("Die MSA-Noten beziehen sich auf die mittlere Anforderungsebene, die auf den Erwerb "
                                   "des mittleren"),
                    103, y - 8);
        zeichneText(g, QStringLiteral("Schulabschlusses ausgerichtet ist."), 103, y + 2);
        y += 18;
    }

    zeile = 0;
    notenbemerkungDrucken(g, y, bemerkung, k, einSpalte);
}

} // namespace Drucken
