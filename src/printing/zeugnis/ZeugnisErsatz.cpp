// The two companion documents of the report tab: the grade overview sheet
// ("Notenübersicht") and the substitute report page of a report with
// competence grid.

#include "printing/zeugnis/ZeugnisAnfang.h"

#include "core/Datumsroutinen.h"
#include "core/Druckeinstellungen.h"
#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "printing/zeugnis/ZeugnisRahmen.h"
#include "printing/zeugnis/Zeugnisnoten.h"
#include "printing/zeugnis/Zeugniszeilen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken {

void Notenuebersichtkopf(Druck::Graphics &g, int schueler, ZeugnisKontext &k)
{
    Database &db = *globalsModule::WaboDb;
    RecordSet s = selectOrThrow(db, QStringLiteral("SELECT Vorname, Name, Gebtag, Klasse FROM Schueler WHERE SchNummer = ?"),
                                {schueler});
    Druck::Texteigenschaft(g);
    Druck::setTextSize(g, 20);
    if (k.copy)
        Kopie(g, 0);
    RecordSet schule = selectOrThrow(
        db, QStringLiteral("SELECT Schule, SchuleStrasse, SchuleOrt, SchuleTelefon FROM Schule ORDER BY SchuleNummer"));
    globalsModule::Schule = schule.text(0);
    g.bold = true;
    int y = kopfTraeger(g, schule.text(1), schule.text(2), schule.text(3), 0);

    const int l = Druck::RaLi + 40, r = Druck::RaLi + 540;
    const bool ulvo = globalsModule::SchuleKurz1.compare(QLatin1String("Ulvo"), Qt::CaseInsensitive) == 0;
    Druck::setTextSize(g, 18);
    g.bold = true;
    if (!ulvo)
        Druck::CntrPrinting1(g, l, r, y,
                             Jahrgaenge_Klassen::StS ? QStringLiteral("S T A D T T E I L S C H U L E")
                                                     : QStringLiteral("G Y M N A S I U M"));
    const int y1 = y + 31;
    Druck::CntrPrinting1(g, l, r, y1, QStringLiteral("Notenübersicht"));
    const int y2 = y1 + 36;
    g.bold = false;
    Druck::setTextSize(g, 14);
    Druck::CntrPrinting1(g, l, r, y2, s.text(0) + QLatin1Char(' ') + s.text(1));
    Druck::drawline1(g, Druck::RaLi + 47, y2 + 2, Druck::RaLi + 533, y2 + 2);
    const int y3 = y2 + 18;
    Druck::setTextSize(g, 9);
    Druck::drawstring1(g, QStringLiteral("geboren am"), Druck::RaLi + 55, y3);
    Druck::setTextSize(g, 10);
    Druck::drawstring1(g, Datumsroutinen::DatumLeer(ShortDate::format(s.date(QStringLiteral("Gebtag")))), Druck::RaLi + 109, y3);
    k.SchKlasse = s.text(3);
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    const QString stufeKl = stufe.startsWith(QLatin1Char('0')) ? stufe.mid(1, 1) : stufe.left(2);
    Druck::RightPrinting1(g, Druck::RaLi + 525, y3,
                          QStringLiteral("Jahrgangsstufe ") + stufeKl
                              + (Jahrgaenge_Klassen::Hj == 1 ? QStringLiteral(" (1. Halbjahr)")
                                                             : QStringLiteral(" (2. Halbjahr)")));
    Druck::setTextSize(g, 9);
    Druck::drawline1(g, Druck::RaLi + 47, y3 + 2, Druck::RaLi + 533, y3 + 2);
    g.bold = false;
}

void Notenuebersicht1(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k)
{
    ReportGradeMatrix m = neueZeugnismatrix();
    Jahrgaenge_Klassen::KlStufe = Jahrgaenge_Klassen::stufe.left(2).toInt();
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Graphics &gr = *g;
    Notenuebersichtkopf(gr, schueler, k);
    k.AeussDif = false;
    if (!ZeugnisNotenerfassen(schueler, m, false, k))
        return;
    Bemerkungen b = BemerkungenLesen(schueler, Jahrgaenge_Klassen::stufe, k.BemEntw, k.BemFlag);
    Druck::reinerText(b.noten);

    gr.bold = true;
    int y = Druck::RaOb + 200;
    int schritt = 11;
    int zeile = 1;
    {
        // The sheet's rows are always in two columns; the window's own
        // column choice stays as the user set it.
        const bool spalte2 = k.Spalte2, spalte21 = k.Spalte21;
        k.Spalte2 = false;
        k.Spalte21 = true;
        struct Zurueck {
            ZeugnisKontext &k;
            bool s2, s21;
            ~Zurueck()
            {
                k.Spalte2 = s2;
                k.Spalte21 = s21;
            }
        } zurueck{k, spalte2, spalte21};
        ZeugnisCorpus(gr, y, schritt, zeile, m, b.noten, k);
    }
    y += 4;
    if (k.CheckKomp)
        ZeugnisKompetenzKasten(gr, schueler, y, false, k);
    if (k.CheckKomp2) {
        y += 16;
        Druck::drawstring1(gr, QStringLiteral("Bemerkungen:"), Druck::RaLi + 47, y);
        gr.bold = false;
        y += 14;
        Druck::Wraptext1(gr, b.neig, Druck::RaLi + 50, y, 485);
    }
    if (k.CheckKomp1) {
        y += 16;
        if (Jahrgaenge_Klassen::KlStufe < 9)
            Druck::drawstring1(gr, QStringLiteral("Angaben zur individuellen Lernentwicklung:"), Druck::RaLi + 47, y);
        y += 16;
        Druck::Wraptext1(gr, b.entw, Druck::RaLi + 50, y, 485);
    }
    if (k.CheckVers) {
        y += 16;
        ZeugnisVersaeumnisse(gr, y, schueler, k);
    }
    if (!k.ZusatzTxt.isEmpty()) {
        y += 16;
        Druck::Wraptext1(gr, k.ZusatzTxt, Druck::RaLi + 47, y, 300);
    }
    y += 16;
    ZeugnisUnterschr(gr, y, schueler, false, k);
    if (k.copy) {
        y += 20;
        ZeugnisEmpfangsbest(gr, y, 10, QString());
    }
}

void ErsatzZeugnisKomp(Druck::GraphicsRef &g, int pageWidth, int pageHeight, int schueler, ZeugnisKontext &k)
{
    // The chosen stage stays set for the competence sheets that follow.
    QString stufe = k.KlasseStufe.trimmed().isEmpty() ? Jahrgaenge_Klassen::stufe : zeugnisStufe(k.KlasseStufe, k.se);
    if (stufe.size() != 3)
        return;
    if (k.KlasseStufe.trimmed().isEmpty())
        k.se = stufe.right(1).toInt();
    Jahrgaenge_Klassen::stufe = stufe;
    Jahrgaenge_Klassen::KlStufe = stufe.left(2).toInt();
    if (!Druck::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Druck::Graphics &gr = *g;
    Bemerkungen b = BemerkungenLesen(schueler, stufe, k.BemEntw, k.BemFlag);
    Druck::reinerText(b.neig);
    Druck::reinerText(b.noten);
    Druck::reinerText(b.entw);
    Zeugniskopf(gr, schueler, k);
    int y = 230;
    int zeile = 0;
    ZeugnisBemLernentwicklung(gr, b.entw, y, zeile, 11, false, k);
    y += 48;
    ZeugnisVermerk(gr, schueler, b.neig, QString(), y, k);
    y = qMax(y, 550);
    ZeugnisVersaeumnisse(gr, y, schueler, k);
    y += 40;
    ZeugnisUnterschr(gr, y, schueler, true, k);
    const int yf = qMax(750, y + 15);
    Druck::setTextSize(gr, 4);
    Druck::drawstring1(gr,
                       Jahrgaenge_Klassen::StS ? QStringLiteral("StS Zeugnis mit Kompetenzraster")
                                               : QStringLiteral("Gy Zeugnis mit Kompetenzraster"),
                       Druck::RaLi + 47, yf);
    Druck::setTextSize(gr, 9);
    Druck::RightPrinting1(gr, Druck::RaLi + 530, yf, QStringLiteral("Seite 1 von ") + QString::number(k.ErsatzSeiten));
}

} // namespace Drucken
