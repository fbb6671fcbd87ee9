#include "grades/Kursteilnehmerliste.h"

#include "core/Clock.h"
#include "core/Druckeinstellungen.h"
#include "core/ShortDate.h"
#include "printing/Druck.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

namespace Kursnoten {

namespace {

struct Druckspalte {
    int x1, x2;
    QList<QPair<QString, int>> kopf; // heading lines with their y
    int gridSpalte;                  // -1: nothing in the rows
    int groesse;                     // size of the cells relative to F
};

struct Layout {
    int x0 = 0;          // table origin relative to RaLi
    int rechts = 550;    // right end of the horizontal rules
    int namensBox = 0;   // width the name is fitted into, 0 for none
    QList<Druckspalte> spalten;
    QList<QPair<int, int>> senkrechte; // x and top y of the vertical rules
    std::function<void(Druck::Graphics &, int x0)> gruppen;
    QString titel;
    QString jahrgang;
    int kopfGroesse = -3;
};

int F()
{
    return int(Druck::FontSize);
}

void groesse(Druck::Graphics &g, int delta)
{
    Druck::setTextSize(g, F() + delta);
}

bool imAusland(qint64 n)
{
    const QString a = Schuelerdat::HoleAusland(n).trimmed();
    return !a.isEmpty() && a != QLatin1String("0");
}

void kopf(Druck::Graphics &g, const Layout &l, const Kurs &kurs, const QDate &heute)
{
    const int X = Druck::RaLi;
    const int Y = Druck::RaOb;
    Druck::Texteigenschaft(g);
    g.bold = false;
    Druck::drawstring1(g, l.titel, X + 50, Y + 25);
    Druck::CntrPrinting1(g, X + 50, X + 550, Y + 25, QStringLiteral("Schuljahr ") + Schuljahr(heute));
    Druck::RightPrinting1(g, X + 550, Y + 25, l.jahrgang);
    g.bold = true;
    groesse(g, 4);
    Druck::drawstring1(g, QStringLiteral("Kurs: ") + kurs.KuA + QLatin1Char(' ') + kurs.KursNam, X + 50, Y + 50);
    Druck::RightPrinting1(g, X + 550, Y + 50, kurs.Lehrernam);
    groesse(g, 0);
    g.bold = false;
    const int x0 = X + l.x0;
    Druck::drawline1(g, x0 + 45, Y + 75, x0 + l.rechts, Y + 75);
    l.gruppen(g, x0);
    Druck::setTextSize(g, l.kopfGroesse == -3 ? F() - 3 : qMin(F() - 3, 9));
    for (const Druckspalte &s : l.spalten) {
        for (const auto &[text, y] : s.kopf)
            Druck::CntrPrinting1(g, x0 + s.x1, x0 + s.x2, Y + y, text);
    }
}

void senkrechte(Druck::Graphics &g, const Layout &l, int zeilen, const QDate &heute)
{
    const int x0 = Druck::RaLi + l.x0;
    const int Y = Druck::RaOb;
    const int unten = 160 + zeilen * (F() + 5);
    for (const auto &[x, top] : l.senkrechte)
        Druck::drawline1(g, x0 + x, Y + top, x0 + x, Y + unten);
    Druck::RightPrinting1(g, Druck::RaLi + 550, Y + unten, ShortDate::format(heute));
}

void zeichne(Druck::GraphicsRef &g, int breite, int hoehe, const Layout &l, const Kurs &kurs, const Liste &liste,
             const QDate &heute)
{
    if (!Druck::SeiteEinrichten(g, breite, hoehe))
        return;
    const int rowH = F() + 5;
    const int x0 = Druck::RaLi + l.x0;
    const int Y = Druck::RaOb;
    kopf(*g, l, kurs, heute);
    int n = 0;
    for (int i = 0; i < liste.anzahl(); ++i) {
        // Rows that would run past the page go on the next page.
        if (n > 0 && Y + 160 + (n + 1) * rowH > hoehe - 10) {
            senkrechte(*g, l, n, heute);
            Druck::neueSeite(g, breite, hoehe);
            kopf(*g, l, kurs, heute);
            n = 0;
        }
        ++n;
        const int y = Y + 135 + n * rowH;
        groesse(*g, -2);
        Druck::RightPrinting1(*g, Druck::RaLi + 60, y, QString::number(i + 1) + QLatin1Char('.'));
        QString name = liste.text(i, Name);
        if (imAusland(liste.zeilen.at(i).schNummer))
            name += QStringLiteral(" (Ausl.)");
        if (l.namensBox > 0)
            Druck::SpacePrinting1(*g, x0 + 62, y, l.namensBox, name);
        else
            Druck::drawstring1(*g, name, x0 + 62, y);
        Druck::drawline1(*g, x0 + 45, y + 2, x0 + l.rechts, y + 2);
        for (const Druckspalte &s : l.spalten) {
            groesse(*g, s.groesse);
            if (s.gridSpalte >= 0)
                Druck::CntrPrinting1(*g, x0 + s.x1, x0 + s.x2, y, liste.text(i, s.gridSpalte));
        }
    }
    senkrechte(*g, l, n, heute);
    groesse(*g, 0);
}

} // namespace

QString Schuljahr(const QDate &heute)
{
    const int j = heute.year();
    return heute.month() > 7 ? QStringLiteral("%1 / %2").arg(j).arg(j + 1) : QStringLiteral("%1 / %2").arg(j - 1).arg(j);
}

void TeilnehmerMS(Druck::GraphicsRef &g, int seitenBreite, int seitenHoehe, int halbjahr, const Kurs &kurs,
                  const Liste &liste, const QDate &heute)
{
    const bool zwei = halbjahr != 1;
    const int o = zwei ? Fehlz2 - Fehlz1 : 0;
    Layout l;
    l.titel = QStringLiteral("Kursteilnehmerliste");
    l.jahrgang = QStringLiteral("Jahrgang %1 / %2. Halbjahr").arg(Jahrgaenge_Klassen::KlStufe).arg(halbjahr);
    auto z = [](std::initializer_list<QPair<QString, int>> k) { return QList<QPair<QString, int>>(k); };
    l.spalten = {
        {195, 220, z({{"Stunden", 108}, {"insge-", 116}, {"samt ", 124}}), Fehlz1 + o, -1},
        {220, 245, z({{"davon", 108}, {"unent-", 116}, {"schul-", 124}, {"digt", 132}}), Unent1 + o, -1},
        {245, 270, z({{"Anzahl", 108}, {"der", 116}, {QStringLiteral("Verspä-"), 124}, {"tungen", 132}}), Versp1 + o, -1},
        {270, 295, zwei ? z({{"Note", 114}, {"1.", 122}, {"Halbj.", 130}}) : z({{"Vor-", 122}, {"Note", 130}}),
         zwei ? int(Hj1) : -1, -1},
        {295, 320, z({{"s1", 130}}), S1_1 + o, -1},
        {320, 345, z({{"s2", 130}}), S2_1 + o, -1},
        {345, 370, z({{"s3", 130}}), S3_1 + o, -1},
        {370, 395, z({{"s4", 130}}), S4_1 + o, -1},
        {395, 420, z({{"schrift-", 122}, {"lich", 130}}), Schr1 + o, -1},
        {420, 445, z({{QStringLiteral("münd-"), 122}, {"lich", 130}}), Mndl1 + o, -1},
        {445, 470, zwei ? z({{"Note", 114}, {"2.", 122}, {"Halbj.", 130}}) : z({{"Halb-", 114}, {"jahres", 122}, {"note", 130}}),
         Hj1 + o, -1},
    };
    l.senkrechte = {{194, 75}, {220, 102}, {245, 102}, {270, 75},  {295, 102}, {320, 120},
                    {345, 120}, {370, 120}, {395, 102}, {420, 120}, {445, 102}, {470, 75}};
    l.gruppen = [zwei](Druck::Graphics &g, int x0) {
        const int Y = Druck::RaOb;
        groesse(g, 1);
        Druck::CntrPrinting1(g, x0 + 195, x0 + 270, Y + 95, QStringLiteral("Versäumnisse"));
        groesse(g, 2);
        Druck::CntrPrinting1(g, x0 + 270, x0 + 445, Y + 95,
                             zwei ? QStringLiteral("N o t e n (2. Hj)") : QStringLiteral("N o t e n"));
        groesse(g, 0);
        Druck::CntrPrinting1(g, x0 + 470, x0 + 550, Y + 116, QStringLiteral("Bemerkungen"));
        Druck::drawline1(g, x0 + 45, Y + 135, x0 + 550, Y + 135);
    };
    zeichne(g, seitenBreite, seitenHoehe, l, kurs, liste, heute);
}

void TeilnehmerMS12(Druck::GraphicsRef &g, int seitenBreite, int seitenHoehe, const Kurs &kurs, const Liste &liste,
                    const QDate &heute)
{
    Layout l;
    l.x0 = -20;
    l.rechts = 600;
    l.namensBox = 100;
    l.kopfGroesse = 9;
    l.titel = QStringLiteral("Kursteilnehmerliste ");
    l.jahrgang = QStringLiteral("Jahrgang %1").arg(Jahrgaenge_Klassen::KlStufe);
    auto z = [](std::initializer_list<QPair<QString, int>> k) { return QList<QPair<QString, int>>(k); };
    for (int hj = 0; hj < 2; ++hj) {
        const int b = hj == 0 ? 175 : 360;
        const int o = hj == 0 ? 0 : Fehlz2 - Fehlz1;
        l.spalten << Druckspalte{b, b + 15, z({{"Vs", 132}}), Fehlz1 + o, -3}
                  << Druckspalte{b + 15, b + 30, z({{"ue", 132}}), Unent1 + o, -3}
                  << Druckspalte{b + 30, b + 45, z({{"Vsp", 132}}), Versp1 + o, -3};
        for (int s = 0; s < 4; ++s)
            l.spalten << Druckspalte{b + 45 + 20 * s, b + 65 + 20 * s, z({{QStringLiteral("s%1").arg(s + 1), 132}}),
                                S1_1 + o + s, -1};
        l.spalten << Druckspalte{b + 125, b + 145, z({{"schr.", 132}}), Schr1 + o, -1}
                  << Druckspalte{b + 145, b + 165, z({{hj == 0 ? "mndl" : "mndl.", 132}}), Mndl1 + o, -1}
                  << Druckspalte{b + 165, b + 185, z({{hj == 0 ? "1." : "2.", 120}, {"Hj", 130}}), Hj1 + o, -1};
    }
    l.spalten << Druckspalte{545, 565, z({{"Jahr.", 120}, {"note", 130}}), Jahr, -1};
    l.senkrechte = {{175, 75}, {190, 120}, {205, 120}, {220, 102}, {240, 120}, {260, 120}, {280, 120}, {300, 102},
                    {320, 120}, {340, 102}, {360, 75}, {362, 75},  {375, 120}, {390, 120}, {405, 102}, {425, 120},
                    {445, 120}, {465, 120}, {485, 102}, {505, 120}, {525, 102}, {545, 75},  {565, 75}};
    l.gruppen = [](Druck::Graphics &g, int x0) {
        const int Y = Druck::RaOb;
        groesse(g, 0);
        Druck::CntrPrinting1(g, x0 + 175, x0 + 360, Y + 95, QStringLiteral("1. Halbjahr"));
        Druck::CntrPrinting1(g, x0 + 360, x0 + 545, Y + 95, QStringLiteral("2. Halbjahr"));
        groesse(g, -3);
        Druck::SpacePrinting1(g, x0 + 177, Y + 115, 40, QStringLiteral("Versäumnisse"));
        Druck::SpacePrinting1(g, x0 + 362, Y + 115, 40, QStringLiteral("Versäumnisse"));
        Druck::drawline1(g, x0 + 45, Y + 135, x0 + 600, Y + 135);
    };
    zeichne(g, seitenBreite, seitenHoehe, l, kurs, liste, heute);
}

void DruckeTeilnehmer(bool vorschau, int wahl, const Kurs &kurs, const Liste &liste)
{
    const QDate heute = Clock::today();
    Druck::runPrintJob(
        [wahl, kurs, liste, heute](Druck::GraphicsRef &g, int breite, int hoehe) {
            if (wahl == 0 || wahl == 1)
                TeilnehmerMS(g, breite, hoehe, wahl + 1, kurs, liste, heute);
            else
                TeilnehmerMS12(g, breite, hoehe, kurs, liste, heute);
        },
        vorschau);
}

} // namespace Kursnoten
