#include "printing/abgang/AbgangHinweise.h"

#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "printing/zeugnis/ZeugnisRahmen.h"

namespace Drucken
{

void AbschlussZeugnisHinwKastenStS(Druck::Graphics &g, int &y, int a, const ZeugnisKontext &k)
{
    const int l = Druck::RaLi;
    const int Y = y;
    auto mitte = [&](int links, int rechts, int yy, const QString &t) {
        Druck::CntrPrinting1(g, l + links, l + rechts, yy, t);
    };
    auto linie = [&](int x1, int y1, int x2, int y2) { Druck::drawline1(g, l + x1, y1, l + x2, y2); };
    // The label of a row with its line position yy, in 8 points; the grades
    // that follow in 9 points.
    auto niveau = [&](const QString &schulform, int yy) {
        Druck::setTextSize(g, 8);
        Druck::drawstring1(g, QStringLiteral("Noten auf dem Niveau"), l + 112, yy - 5);
        Druck::drawstring1(g, schulform, l + 112, yy + 4);
        Druck::setTextSize(g, 9);
    };
    Druck::setTextSize(g, 9);
    linie(55, Y - 4, 547, Y - 4);
    mitte(55, 205, Y + 9, QStringLiteral("Noten der Stadtteilschule"));
    const QString koepfe[] = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"),
                              QStringLiteral("E4 / G1"), QStringLiteral("G2"), QStringLiteral("G3"),
                              QStringLiteral("G4"), QStringLiteral("G5"), QStringLiteral("G6")};
    auto spalte = [](int s) { return 205 + 38 * (s - 1); }; // left edge of column s (1..9)
    for (int s = 1; s <= 9; ++s)
        mitte(spalte(s), spalte(s) + 38, Y + 9, koepfe[s - 1]);
    linie(55, Y + 14, 547, Y + 14);

    Druck::setTextSize(g, 8);
    Druck::drawstring1(g, QStringLiteral("entsprechen"), l + 60, Y + 38);
    Druck::drawstring1(g, QStringLiteral("folgenden"), l + 60, Y + 53);
    Druck::drawstring1(g, QStringLiteral("Noten:"), l + 60, Y + 68);
    niveau(QStringLiteral("des Gymnasiums"), Y + 28);
    for (int s = 1; s <= 5; ++s)
        mitte(spalte(s), spalte(s) + 38, Y + 28, QString::number(s));
    mitte(395, 547, Y + 28, QStringLiteral("6"));
    linie(112, Y + 36, 547, Y + 36);

    niveau(QStringLiteral("der Realschule"), Y + 53);
    mitte(205, 281, Y + 53, QStringLiteral("1"));
    for (int s = 3; s <= 6; ++s)
        mitte(spalte(s), spalte(s) + 38, Y + 53, QString::number(s - 1));
    mitte(433, 547, Y + 53, QStringLiteral("6"));
    linie(112, Y + 61, 547, Y + 61);

    niveau(QStringLiteral("der Hauptschule"), Y + 78);
    mitte(205, 357, Y + 76, QStringLiteral("1"));
    for (int s = 5; s <= 9; ++s)
        mitte(spalte(s), spalte(s) + 38, Y + 76, QString::number(s - 3));
    linie(55, Y + 86, 547, Y + 86);

    const int T = Y - 4, H = Y + 14, G = Y + 36, R = Y + 61, B = Y + 86;
    const struct {
        int x, von, bis;
    } senkrecht[] = {{55, T, B},  {205, T, B}, {243, T, G}, {281, T, R}, {319, T, R}, {357, T, B}, {395, T, B},
                     {433, T, H}, {433, G, B}, {471, T, H}, {471, R, B}, {509, T, H}, {509, R, B}, {547, T, B}};
    for (const auto &s : senkrecht)
        linie(s.x, s.von, s.x, s.bis);

    QStringList recht{QStringLiteral("Rechtsgrundlage: §2 Absätze 4 und 7 der Ausbildungs- und Prüfungsordnung für die "
                                     "Grundschule und die Jahrgangs-")};
    if (k.Zieldiff || k.zielgleich)
        recht << QStringLiteral("stufen 5 bis 10 der Stadtteilschule und des Gymnasiums (APO-GrundStGy) vom 22. Juli "
                                "2011 in Verbindung mit der")
              << QStringLiteral("Verordnung über die Ausbildung von Schülerinnen und Schülern mit sonderpädagogischem "
                                "Förderbedarf vom")
              << QStringLiteral("31. Oktober 2012 (AO-SF) in der derzeit geltenden Fassung, (zu finden unter ")
                     + schulrechtVerweis();
    else
        recht << QStringLiteral("stufen 5 bis 10 der Stadtteilschule und des Gymnasiums (") + Druck::Schulrecht
                     + QStringLiteral(", Suchbegriff: §2 APO-GrundStGy).");
    int yy = Y + 102;
    for (int i = 0; i < recht.size(); ++i) {
        if (i > 0)
            yy += 9;
        Druck::drawstring1(g, recht[i], l + a, yy);
    }
    y = yy + 14;
}

} // namespace Drucken
