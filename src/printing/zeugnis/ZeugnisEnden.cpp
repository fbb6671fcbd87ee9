// The endings of the reports: "Hinweise zum Zeugnis:" with the notes and
// boxes of the report kind, the receipt confirmation and the partner-school
// footer at their fixed places near the foot of the page.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "printing/Druck.h"
#include "printing/abgang/AbgangHinweise.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{

const QString kHinweise = QStringLiteral("Hinweise zum Zeugnis:");
const QString kZeugnis = QStringLiteral("Zeugnis");

bool schule(const char *kurz)
{
    return globalsModule::SchuleKurz1.compare(QLatin1String(kurz), Qt::CaseInsensitive) == 0;
}

// The Stadtteilschule endings of classes 7 to 10 take the special-needs
// branch only for different learning goals without a regular grade printed.
bool foerderzweig(const ZeugnisKontext &k)
{
    return k.Zieldiff && !k.ZieldiffPlus;
}

void fettHinweise(Druck::Graphics &g, int y)
{
    g.bold = true;
    Druck::drawstring1(g, kHinweise, Druck::RaLi + 47, y);
    g.bold = false;
}

// The block of the Stadtteilschule endings of classes 7 to 10 from y.
void stsHinweise(Druck::Graphics &g, int &y, int &zaehler, int abstand, const ZeugnisKontext &k)
{
    if (foerderzweig(k)) {
        fettHinweise(g, y);
        y += abstand;
        ZeugnisHinwAPO(g, y, zaehler, 57, k);
    } else {
        ZeugnisHinwNotenStS(g, y, zaehler, 57, k);
        AbschlussZeugnisHinwKastenStS(g, y, 57, k);
    }
}

} // namespace

void ZeugnisStSEnde5(Druck::Graphics &g, int y, const ZeugnisKontext &k)
{
    if (k.copy)
        ZeugnisEmpfangsbest(g, y, 10, kZeugnis);
    y -= 4;
    Druck::setTextSize(g, 9);
    fettHinweise(g, y);
    y += 12;
    int zaehler = 1;
    const int x = 57;
    ZeugnisHinwAPO(g, y, zaehler, x, k);
    if (!k.Zieldiff) {
        ZeugnisHinw56Noten(g, y, zaehler, x);
        ZeugnisHinwNotentabelle(g, y, x, zaehler);
        if (k.Tendenz)
            ZeugnisHinwTendenz(g, y, x);
    } else {
        ZeugnisHinwAPOFoerdern(g, y, zaehler, x, k);
    }
    ZeugnisHinwKompAuspraegung(g, y, x, zaehler, k);
    if (schule("Ulvo"))
        ZeugnisUlvoPsalm(g, 700 - Druck::RaOb);
    else if (!k.Zieldiff)
        ZeugnisHinwUebergangGy6(g, y, zaehler, x);
}

void ZeugnisStSEnde(Druck::Graphics &g, int y, const ZeugnisKontext &k)
{
    y -= 14;
    Druck::setTextSize(g, 9);
    int zaehler = 1;
    stsHinweise(g, y, zaehler, 12, k);
    if (Jahrgaenge_Klassen::KlStufe < 9) {
        Druck::setTextSize(g, 9);
        ZeugnisHinwKompAuspraegung(g, y, 57, zaehler, k);
    }
    if (schule("Ulvo"))
        ZeugnisUlvoPsalm(g, 720 - Druck::RaOb);
}

void ZeugnisSTSEnde9_10(Druck::Graphics &g, int, const ZeugnisKontext &k)
{
    int y = 48;
    Druck::setTextSize(g, 9);
    int zaehler = 0;
    stsHinweise(g, y, zaehler, 12, k);
    if (k.copy) {
        int yE = 700 - Druck::RaOb;
        ZeugnisEmpfangsbest(g, yE, 15, kZeugnis);
    }
    if (schule("Ulvo"))
        ZeugnisUlvoPsalm(g, 700 - Druck::RaOb);
}

namespace
{

// The Gymnasium back pages: heading at 48 in the weight the page has, the
// notes from 68, the receipt confirmation on copies and at the school ORZ.
void gyEnde(Druck::Graphics &g, int abstand, const ZeugnisKontext &k, const std::function<void(int &)> &notizen)
{
    int y = 48;
    Druck::setTextSize(g, 9);
    Druck::drawstring1(g, kHinweise, Druck::RaLi + 47, y);
    y = 68;
    notizen(y);
    if (k.copy || schule("ORZ")) {
        int yE = 700 - Druck::RaOb;
        ZeugnisEmpfangsbest(g, yE, abstand, kZeugnis);
    }
}

} // namespace

void ZeugnisGyEnde9(Druck::Graphics &g, int, const ZeugnisKontext &k)
{
    gyEnde(g, 16, k, [&](int &y) {
        if (Jahrgaenge_Klassen::stufe != QLatin1String("101")) {
            int zaehler = 1;
            ZeugnisHinwAPO(g, y, zaehler, 47, k);
            y += 6;
            ZeugnisHinwNotentabelle(g, y, 47, zaehler);
            if (k.Tendenz)
                ZeugnisHinwTendenz(g, y, 47);
        } else {
            int zaehler = 0;
            ZeugnisHinwAPO(g, y, zaehler, 47, k);
            y += 6;
            ZeugnisHinwKastenGy(g, y, 57, k);
        }
    });
}

void ZeugnisGyEnde10(Druck::Graphics &g, int, bool esa, const ZeugnisKontext &k)
{
    gyEnde(g, 15, k, [&](int &y) {
        int zaehler = 0;
        ZeugnisHinwAPO(g, y, zaehler, 47, k);
        if (esa)
            ZeugnisHinwKastenGyESA(g, y, 57, k);
        else
            ZeugnisHinwKastenGy(g, y, 57, k);
    });
}

void ZeugnisEnde(Druck::Graphics &g, int y, const ZeugnisKontext &k)
{
    if (k.copy)
        ZeugnisEmpfangsbest(g, y, 10, kZeugnis);
    y += 10;
    if (Jahrgaenge_Klassen::StS && Jahrgaenge_Klassen::KlStufe > 6) {
        ZeugnisStSEnde(g, y, k);
        return;
    }
    Druck::setTextSize(g, 9);
    int zaehler = 1;
    ZeugnisHinwAPO(g, y, zaehler, 47, k);
    ZeugnisHinwNotentabelle(g, y, 47, zaehler);
    if (k.Tendenz)
        ZeugnisHinwTendenz(g, y, 47);
    ZeugnisHinwKompAuspraegung(g, y, 47, zaehler, k);
    if (schule("ORZ")) {
        y += 40;
        ZeugnisEmpfangsbest(g, y, 16, kZeugnis);
    }
    if (schule("Ulvo"))
        ZeugnisUlvoPsalm(g, 700 - Druck::RaOb);
}

} // namespace Drucken
