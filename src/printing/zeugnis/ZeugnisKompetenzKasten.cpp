// The box rating the student's cross-subject competences on the second page
// of the reports of classes 5 to 8 and on the grade overview sheet.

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

struct Bereich {
    const char *nummer;
    const char *titel;
    const char *zeilen[3];
};

const Bereich kBereiche[3] = {
    {"1.",
     "Selbstkompetenz",
     {"d.h. die Fähigkeit, den eigenen Fähigkeiten zu vertrauen, aber auch",
      "selbstkritisch zu sein, eigene Meinungen zu vertreten sowie sich", "eigene Ziele zu setzen und zu verfolgen"}},
    {"2.",
     "Sozial-kommunikative Kompetenz",
     {"d.h. die Fähigkeit, mit anderen angemessen umzugehen, zu kommuni-",
      "zieren, zu kooperieren, Rücksicht zu nehmen, Hilfe zu leisten sowie",
      "sich in Konflikten angemessen zu verhalten"}},
    {"3.",
     "Lernmethodische Kompetenz",
     {"d.h. die Fähigkeit zum systematischen, zielgerichteten Lernen sowie die",
      "Nutzung von Strategien und Medien zur Beschaffung und Darstellung", "von Informationen"}},
};

} // namespace

int kompetenzStufe(const QString &komp)
{
    if (komp.size() < 9 || !komp[8].isDigit())
        return 0;
    const int n = komp[8].digitValue();
    return n >= 1 && n <= 5 ? n : 0;
}

void ZeugnisKompetenzKasten(Druck::Graphics &g, qint64 schueler, int &y, bool anmerkungen, const ZeugnisKontext &k)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Komp1, Komp2, Komp3, Zusatz FROM Kompetenzen "
                                                "WHERE SchNummer = ? AND Stufe = ? AND KompArt = 'Fueb'"),
                                 {schueler, Jahrgaenge_Klassen::stufe});
    int stufen[3] = {0, 0, 0};
    QString zusatz;
    if (!rs.eof()) {
        for (int i = 0; i < 3; ++i)
            stufen[i] = kompetenzStufe(rs.text(i));
        zusatz = rs.text(3);
    }

    const int l = Druck::RaLi;
    auto linie = [&](int x1, int y1, int x2, int y2) { Druck::drawline1(g, l + x1, y1, l + x2, y2); };
    auto text = [&](const QString &t, int x, int yy) { Druck::drawstring1(g, t, l + x, yy); };

    const int y0 = y;
    Druck::setTextSize(g, 9);
    linie(44, y0, 543, y0);
    const int y1 = y0 + 12;
    g.bold = true;
    text(QStringLiteral("Angaben zu den überfachlichen Kompetenzen"), 60, y1 + 2);
    Druck::CntrPrinting1(g, l + 355, l + 543, y1, QStringLiteral("Ausprägung der Kompetenz"));
    g.bold = false;
    const int y2 = y1 + 12;
    auto spalte = [&](int von, int bis, const QString &t, int yy) { Druck::CntrPrinting1(g, l + von, l + bis, yy, t); };
    spalte(347, 387, QStringLiteral("sehr"), y2);
    spalte(347, 387, QStringLiteral("schwach"), y2 + 9);
    spalte(387, 426, QStringLiteral("schwach"), y2 + 5);
    spalte(426, 465, QStringLiteral("mittel /"), y2);
    spalte(426, 465, QStringLiteral("normal"), y2 + 9);
    spalte(465, 504, QStringLiteral("stark"), y2 + 5);
    spalte(504, 543, QStringLiteral("sehr"), y2);
    spalte(504, 543, QStringLiteral("stark"), y2 + 9);
    const int y3 = y2 + 10;
    linie(44, y3 + 2, 543, y3 + 2);

    y = y3;
    for (int i = 0; i < 3; ++i) {
        const Bereich &b = kBereiche[i];
        y += 12;
        Druck::setTextSize(g, 9);
        text(QString::fromUtf8(b.nummer), 47, y);
        g.bold = true;
        text(QString::fromUtf8(b.titel), 57, y);
        g.bold = false;
        y += 10;
        Druck::setTextSize(g, 8);
        text(QString::fromUtf8(b.zeilen[0]), 57, y);
        if (stufen[i] > 0)
            text(QStringLiteral("X"), (i < 2 ? 323 : 322) + 40 * stufen[i], y);
        y += 10;
        text(QString::fromUtf8(b.zeilen[1]), 57, y);
        y += 10;
        text(QString::fromUtf8(b.zeilen[2]), 57, y);
        linie(44, y + 2, 543, y + 2);
    }
    const int unten = y + 2;
    for (int x : {44, 347, 543})
        linie(x, y0, x, unten);
    for (int x : {387, 426, 465, 504})
        linie(x, y1 + 6, x, unten);

    if (!anmerkungen) {
        y += 14;
        return;
    }
    y += 16;
    g.bold = true;
    Druck::setTextSize(g, Druck::FontSize);
    text(QStringLiteral("Anmerkungen zu den überfachlichen Kompetenzen:"), 47, y);
    g.bold = false;
    y += 12;
    const bool leer = zusatz.trimmed().isEmpty();
    if (leer && !k.KompBogen) {
        text(QStringLiteral("- - -"), 47, y);
    } else {
        Druck::Wraptext1(g, zusatz, l + 47, y, 490);
        if (k.KompBogen) {
            if (!leer)
                y += 11;
            text(QStringLiteral("Ausführliche Kompetenzübersicht in der Anlage."), 47, y);
        }
    }
    y += 14;
}

} // namespace Drucken
