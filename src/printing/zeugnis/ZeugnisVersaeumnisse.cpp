// The absences block of reports, the grade overview sheet and the substitute
// report page.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{

void fehlzeitenAddieren(Fehlzeiten &f, qint64 schueler, const QString &stufe)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Tage, TageU, Stunden, StundenU FROM FehlzSch "
                                                "WHERE SchNummer = ? AND Stufe = ?"),
                                 {schueler, stufe});
    if (rs.eof())
        return;
    f.tage += rs.text(0).toInt();
    f.tageU += rs.text(1).toInt();
    f.stunden += rs.text(2).toInt();
    f.stundenU += rs.text(3).toInt();
}

// "<n> <Einheit>, davon <u> unentschuldigt." with the singular for one and
// "(alle) entschuldigt." when nothing unexcused is printed.
QString versaeumnisText(int n, int u, const QString &einzahl, const QString &mehrzahl)
{
    if (n == 0)
        return QStringLiteral("-");
    const QString einheit = n == 1 ? einzahl : mehrzahl;
    if (u == 0)
        return QStringLiteral("%1 %2, %3").arg(n).arg(einheit,
                                                     n == 1 ? QStringLiteral("entschuldigt.")
                                                            : QStringLiteral("alle entschuldigt."));
    return QStringLiteral("%1 %2, davon %3 unentschuldigt.").arg(n).arg(einheit).arg(u);
}

} // namespace

Fehlzeiten fehlzeitenLesen(qint64 schueler, const QString &stufe, bool ganzesJahr)
{
    Fehlzeiten f;
    fehlzeitenAddieren(f, schueler, stufe);
    if (ganzesJahr)
        fehlzeitenAddieren(f, schueler, stufe.left(2) + QLatin1Char('1'));
    return f;
}

int fehlstundenSchwelle(const QString &text)
{
    const QString t = text.trimmed();
    int n = 0;
    while (n < t.size() && t[n].isDigit())
        ++n;
    return t.left(qMin(n, 9)).toInt();
}

QString versaeumnisTage(int tage, int tageU)
{
    return versaeumnisText(tage, tageU, QStringLiteral("Tag"), QStringLiteral("Tage"));
}

QString versaeumnisStunden(int stunden, int stundenU, int schwelle)
{
    return versaeumnisText(stunden, stundenU >= schwelle ? stundenU : 0, QStringLiteral("Stunde"),
                           QStringLiteral("Stunden"));
}

QStringList versaeumnisZeilen(const Fehlzeiten &f, int schwelle)
{
    QStringList zeilen;
    for (const QString &z : {versaeumnisTage(f.tage, f.tageU), versaeumnisStunden(f.stunden, f.stundenU, schwelle)})
        if (z != QLatin1String("-"))
            zeilen << z;
    if (zeilen.isEmpty())
        zeilen << QStringLiteral("-");
    return zeilen;
}

void ZeugnisVersaeumnisse(Druck::Graphics &g, int y, qint64 schueler, const ZeugnisKontext &k)
{
    const QString kopf = QStringLiteral("Versäumnisse:");
    g.bold = true;
    Druck::drawstring1(g, kopf, Druck::RaLi + 47, y);
    const int w = int(g.stringWidth(kopf) / Druck::factor);
    g.bold = false;
    const int x = Druck::RaLi + w + 52;

    QStringList zeilen;
    if (k.OhneVers)
        zeilen = {QStringLiteral("       Tage, davon           unentschuldigt."),
                  QStringLiteral("       Stunden, davon          unentschuldigt.")};
    else
        zeilen = versaeumnisZeilen(fehlzeitenLesen(schueler, Jahrgaenge_Klassen::stufe, k.Fehlz),
                                   fehlstundenSchwelle(k.FZab));
    for (int i = 0; i < zeilen.size(); ++i)
        Druck::drawstring1(g, zeilen[i], x, y + 11 * i);
}

} // namespace Drucken
