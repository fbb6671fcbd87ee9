// The explanatory notes of the report's back page ("Hinweise zum Zeugnis:")
// and the Gymnasium's comparison boxes of the class-10 grades.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"

namespace Drucken
{

namespace
{

// The number of a numbered note at x - 10; with erhoehen the counter is
// raised first. Nothing for a counter of 0 or less.
void nummer(Druck::Graphics &g, int y, int x, int &zaehler, bool erhoehen)
{
    if (zaehler <= 0)
        return;
    if (erhoehen)
        ++zaehler;
    Druck::drawstring1(g, QString::number(zaehler) + QLatin1Char('.'), Druck::RaLi + x - 10, y);
}

// Lines 10 points apart from y; y ends 14 points below the last one.
void zeilen(Druck::Graphics &g, int &y, int x, const QStringList &texte)
{
    for (int i = 0; i < texte.size(); ++i)
        Druck::drawstring1(g, texte[i], Druck::RaLi + x, y + 10 * i);
    y += 10 * (int(texte.size()) - 1) + 14;
}

// A table under a bold heading at y: its rows 10 points apart from
// y + abstand, cell i at Druck::RaLi + x + spalten[i] (empty cells draw
// nothing).
void tabelle(Druck::Graphics &g, int y, int x, const QString &kopf, int abstand, const QList<int> &spalten,
             const QList<QStringList> &zeilen)
{
    g.bold = true;
    Druck::drawstring1(g, kopf, Druck::RaLi + x, y);
    g.bold = false;
    int yy = y + abstand;
    for (const QStringList &zeile : zeilen) {
        for (int i = 0; i < zeile.size(); ++i)
            if (!zeile[i].isEmpty())
                Druck::drawstring1(g, zeile[i], Druck::RaLi + x + spalten[i], yy);
        yy += 10;
    }
}

bool foerderbedarf(const ZeugnisKontext &k)
{
    return k.zielgleich || k.Zieldiff;
}

} // namespace

QString schulrechtVerweis()
{
    return QStringLiteral("'") + Druck::Schulrecht + QStringLiteral("').");
}

void ZeugnisHinwAPO(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k)
{
    nummer(g, y, x, zaehler, false);
    QStringList t{QStringLiteral("Das Zeugnis wurde aufgrund der Ausbildungs- und Prüfungsordnung für die Grundschule "
                                 "und die Jahrgangsstufen 5 - 10")};
    if (foerderbedarf(k))
        t << QStringLiteral("der Stadtteilschule und des Gymnasiums (APO-GrundStGy) vom 22. Juli 2011 in der derzeit "
                            "geltenden Fassung in Verbin-")
          << QStringLiteral("dung mit der Verordnung über die Ausbildung von Schülerinnen und Schülern mit "
                            "sonderpädagogischem Förderbedarf")
          << QStringLiteral("vom 31. Oktober 2012 (AO-SF) in der derzeit geltenden Fassung erstellt, (zu finden unter ")
                 + schulrechtVerweis();
    else
        t << QStringLiteral("der Stadtteilschule und des Gymnasiums (APO-GrundStGy) vom 22. Juli 2011 in der derzeit "
                            "gültigen Fassung erstellt (zu")
          << QStringLiteral("finden unter ") + schulrechtVerweis();
    zeilen(g, y, x, t);
}

void ZeugnisHinwNotentabelle(Druck::Graphics &g, int &y, int x, int &zaehler)
{
    nummer(g, y, x, zaehler, true);
    tabelle(g, y, x, QStringLiteral("Für die Leistungsbewertung in Noten gelten folgende Notenstufen:"), 12, {0, 73, 98},
            {{QStringLiteral("sehr gut"), QStringLiteral("(1)"),
              QStringLiteral("die Leistungen entsprechen den Anforderungen in besonderem Maße")},
             {QStringLiteral("gut"), QStringLiteral("(2)"), QStringLiteral("die Leistungen entsprechen voll den Anforderungen")},
             {QStringLiteral("befriedigend"), QStringLiteral("(3)"),
              QStringLiteral("die Leistungen entsprechen im Allgemeinen den Anforderungen")},
             {QStringLiteral("ausreichend"), QStringLiteral("(4)"),
              QStringLiteral("die Leistungen weisen zwar Mängel auf, entsprechen aber im Ganzen noch den Anforderungen")},
             {QStringLiteral("mangelhaft"), QStringLiteral("(5)"),
              QStringLiteral("die Leistungen entsprechen nicht den Anforderungen, lassen jedoch erkennen, dass die "
                             "notwendi-")},
             {QString(), QString(),
              QStringLiteral("gen Grundkenntnisse vorhanden sind und die Mängel in absehbarer Zeit behoben werden "
                             "können")},
             {QStringLiteral("ungenügend"), QStringLiteral("(6)"),
              QStringLiteral("die Leistungen entsprechen nicht den Anforderungen, und selbst die Grundkenntnisse sind "
                             "so")},
             {QString(), QString(),
              QStringLiteral("lückenhaft, dass die Mängel nicht in absehbarer Zeit behoben werden könnten.")}});
    y += 96;
}

void ZeugnisHinw56Noten(Druck::Graphics &g, int &y, int &zaehler, int x)
{
    nummer(g, y, x, zaehler, true);
    zeilen(g, y, x,
           {QStringLiteral("In den Jahrgangsstufen 5 und 6 der Stadtteilschule werden die Leistungen im Unterricht "
                           "und in den Zeugnissen mit der"),
            QStringLiteral("Note 'gut' (2) bewertet, wenn die erhöhten Anforderungen der Bildungspläne erfüllt sind. "
                           "Die Note 'ausreichend' (4) wird"),
            QStringLiteral("erteilt, wenn die Mindestanforderungen der Bildungspläne erfüllt sind.")});
}

void ZeugnisHinwNotenStS(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k)
{
    const int l = Druck::RaLi + x;
    const QString kopf = QStringLiteral("Erklärung der Noten in den Stadtteilschulen");
    g.bold = true;
    if (zaehler > 0)
        Druck::drawstring1(g, QString::number(zaehler) + QStringLiteral(". ") + kopf, l - 10, y);
    else
        Druck::drawstring1(g, kopf, l, y);
    g.bold = false;
    const QString absatz1[] = {
        QStringLiteral("Die Noten der Stadtteilschulen in den Jahrgangsstufen 7 - 10 bilden die Noten aller "
                       "allgemeinbildenden Bildungsgänge,"),
        QStringLiteral("Schulformen und Schulabschlüsse ab. Die folgende Tabelle zeigt, mit welchen Noten des früheren "
                       "dreigliedrigen Schul-"),
        QStringLiteral("systems (Hauptschule, Realschule, Gymnasium) die Noten der Stadtteilschule vergleichbar sind.")};
    const QString absatz2[] = {
        QStringLiteral("Lesehilfe: Die Note G3 auf der Stadtteilschule entspricht der Note 6 auf dem Gymnasium, der "
                       "Note 5 auf der Realschule"),
        QStringLiteral("(MSA-Note) und der Note 3 auf der Hauptschule (ESA-Note). Die Note E2 der Stadtteilschule "
                       "entspricht der Note 2 auf"),
        QStringLiteral("dem Gymnasium, der Note 1 auf der Realschule (MSA-Note) und der Note 1 auf der Hauptschule "
                       "(ESA-Note).")};
    for (int i = 0; i < 3; ++i)
        Druck::drawstring1(g, absatz1[i], l, y + 10 + 10 * i);
    for (int i = 0; i < 3; ++i)
        Druck::drawstring1(g, absatz2[i], l, y + 44 + 10 * i);
    Druck::drawstring1(g,
                       QStringLiteral("Die Abkürzung ESA steht für den ersten allgemeinbildenden Schulabschluss und MSA "
                                      "für den mittleren Schulabschluss."),
                       l, y + 78);
    y += 92;
    if (k.Tendenz)
        ZeugnisHinwTendenz(g, y, x);
}

void ZeugnisHinwUebergangGy6(Druck::Graphics &g, int &y, int &zaehler, int x)
{
    nummer(g, y, x, zaehler, true);
    zeilen(g, y, x,
           {QStringLiteral("Der Übergang aus der Jahrgangsstufe 6 der Stadtteilschule in die Jahrgangsstufe 7 des "
                           "Gymnasiums ist zulässig, wenn"),
            QStringLiteral("die Leistungen der Schülerin oder des Schülers in den Fächern Deutsch, Mathematik und "
                           "Englisch mindestens mit der"),
            QStringLiteral("Note 'gut' (2-) und im Durchschnitt aller übrigen Fächer mindestens mit der Note 'gut' (2-) "
                           "und in nicht mehr als zwei"),
            QStringLiteral("Fächern mit einer schlechteren Note bewertet werden.")});
}

void ZeugnisHinwKompAuspraegung(Druck::Graphics &g, int &y, int x, int &zaehler, const ZeugnisKontext &k)
{
    nummer(g, y, x, zaehler, true);
    if (k.Zieldiff) {
        zeilen(g, y, x,
               {QStringLiteral("Die Einschätzung der überfachlichen Kompetenzen in den Jahrgangsstufen 5 bis 8 bezieht "
                               "sich auf die Anforderungen"),
                QStringLiteral("des individuellen Förderplans.")});
        return;
    }
    tabelle(g, y, x, QStringLiteral("Für die Einschätzung der überfachlichen Kompetenzen gilt folgende Skala:"), 10,
            {0, 115},
            {{QStringLiteral("sehr schwach ausgeprägt:"),
              QStringLiteral("deutlich unter den jahrgangsgemäßen Anforderungen und Erwartungen;")},
             {QStringLiteral("schwach ausgeprägt:"), QStringLiteral("unter den jahrgangsgemäßen Anforderungen und Erwartungen;")},
             {QStringLiteral("mittel / normal ausgeprägt:"),
              QStringLiteral("entspricht den jahrgangsgemäßen Anforderungen und Erwartungen im Großen und Ganzen;")},
             {QStringLiteral("stark ausgeprägt:"), QStringLiteral("über den jahrgangsgemäßen Anforderungen und Erwartungen;")},
             {QStringLiteral("sehr stark ausgeprägt:"),
              QStringLiteral("deutlich über den jahrgangsgemäßen Anforderungen und Erwartungen.")}});
    y += 64;
}

void ZeugnisHinwAPOFoerdern(Druck::Graphics &g, int &y, int &zaehler, int x, const ZeugnisKontext &k)
{
    if (!k.Zieldiff)
        return;
    nummer(g, y, x, zaehler, true);
    zeilen(g, y, x,
           {QStringLiteral("Die Angaben zum Leistungsstand beziehen sich abweichend von § 2 Absatz 1 Satz 2 der "
                           "APO-GrundStGy nicht auf"),
            QStringLiteral("die Anforderungen der allgemeinen Bildungspläne, sondern gemäß § 22 Absatz 3 der AO-SF auf "
                           "die Anforderungen"),
            QStringLiteral("des individuellen sonderpädagogischen Förderplans.")});
}

void ZeugnisHinwTendenz(Druck::Graphics &g, int &y, int x)
{
    zeilen(g, y, x,
           {QStringLiteral("Bei den Noten gut (2) bis mangelhaft (5) kann eine vorhandene Tendenz durch Zufügung eines "
                           "Plus- oder Minuszeichens"),
            QStringLiteral("gekennzeichnet werden, bei der Note sehr gut (1) durch Zufügung eines Minuszeichens. ")});
}

// --- the Gymnasium's comparison boxes --------------------------------------------

namespace
{

struct Zelle {
    int links, rechts;
    const char *ziffer;
    int wort; // index into the grade words
};

const char *const kNotenwoerter[] = {"", "sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};

void kastenGy(Druck::Graphics &g, int &y, int x, const ZeugnisKontext &k, const QStringList &zeile2,
              const QList<Zelle> &zellen, const QList<int> &nurZeile1, const QList<int> &senkrechte,
              const QString &abkuerzung)
{
    const int l = Druck::RaLi;
    const int b = k.copy ? y : y - 8;
    auto wort = [](int i) { return QString::fromUtf8(kNotenwoerter[i]); };
    Druck::setTextSize(g, 8);
    Druck::drawline1(g, l + 55, b + 4, l + 511, b + 4);
    Druck::CntrPrinting1(g, l + 55, l + 248, b + 17, QStringLiteral("Noten bezogen auf die Anforderungen zur"));
    Druck::CntrPrinting1(g, l + 55, l + 248, b + 26, QStringLiteral("Versetzung in die gymnasiale Oberstufe"));
    Druck::setTextSize(g, 7);
    for (int s = 1; s <= 6; ++s)
        Druck::CntrPrinting1(g, l + 210 + 43 * s, l + 253 + 43 * s, b + 17, wort(s));
    Druck::setTextSize(g, 9);
    for (int s = 1; s <= 6; ++s)
        Druck::CntrPrinting1(g, l + 210 + 43 * s, l + 253 + 43 * s, b + 27, QString::number(s));
    Druck::drawline1(g, l + 55, b + 32, l + 511, b + 32);
    Druck::setTextSize(g, 8);
    for (int i = 0; i < zeile2.size(); ++i)
        Druck::CntrPrinting1(g, l + 55, l + 248, b + 45 + 9 * i, zeile2[i]);
    Druck::setTextSize(g, 9);
    for (const Zelle &z : zellen)
        Druck::CntrPrinting1(g, l + z.links, l + z.rechts, b + 45, QString::fromUtf8(z.ziffer));
    Druck::setTextSize(g, 7);
    for (const Zelle &z : zellen)
        Druck::CntrPrinting1(g, l + z.links, l + z.rechts, b + 54, wort(z.wort));
    Druck::setTextSize(g, 9);
    Druck::drawline1(g, l + 55, b + 69, l + 511, b + 69);
    for (int sx : nurZeile1)
        Druck::drawline1(g, l + sx, b + 4, l + sx, b + 32);
    for (int sx : senkrechte)
        Druck::drawline1(g, l + sx, b + 4, l + sx, b + 69);
    Druck::setTextSize(g, 7);
    Druck::drawstring1(g, abkuerzung, l + x, b + 81);
    y = b + 95;
}

} // namespace

void ZeugnisHinwKastenGy(Druck::Graphics &g, int &y, int x, const ZeugnisKontext &k)
{
    kastenGy(g, y, x, k,
             {QStringLiteral("Noten bezogen auf die mittlere, auf den"),
              QStringLiteral("Erwerb des mittleren Schulabschlusses"),
              QStringLiteral("bezogene Anforderungsebene (MSA-Noten)")},
             {{253, 339, "1", 1}, {339, 382, "2", 2}, {382, 425, "3", 3}, {425, 468, "4", 4}, {468, 511, "6", 6}},
             {296}, {339, 382, 425, 468, 55, 253, 511},
             QStringLiteral("Die Abkürzung MSA steht für den mittleren Schulabschluss."));
}

void ZeugnisHinwKastenGyESA(Druck::Graphics &g, int &y, int x, const ZeugnisKontext &k)
{
    kastenGy(g, y, x, k,
             {QStringLiteral("Noten bezogen auf die erste, für den"), QStringLiteral("Erwerb des ersten Schulabschlusses"),
              QStringLiteral("geltende Anforderungsebene (ESA-Noten)")},
             {{296, 382, "1", 1}, {425, 468, "2", 2}, {468, 511, "6", 6}}, {}, {425, 468, 55, 253, 511},
             QStringLiteral("Die Abkürzung ESA steht für den ersten allgemeinbildenden Schulabschluss."));
}

} // namespace Drucken
