// The note blocks of the final-year reports: the remarks, then the career
// note ("Vermerk zur Schullaufbahn:" or, at a Gymnasium's class 10, "Vermerk:").

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "qualification/Prognosen.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{

void fettKopf(Druck::Graphics &g, const QString &kopf, int y)
{
    g.bold = true;
    Druck::setTextSize(g, Druck::FontSize);
    Druck::drawstring1(g, kopf, Druck::RaLi + 47, y);
    g.bold = false;
}

void laufbahnKopf(Druck::Graphics &g, const QString &bemerkung, int &y, const ZeugnisKontext &k)
{
    ZeugnisBemerkungen(g, bemerkung, y, k);
    y += 24;
    fettKopf(g, QStringLiteral("Vermerk zur Schullaufbahn:"), y);
    y += 14;
}

} // namespace

bool weiblich(qint64 schueler)
{
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Geschl FROM Schueler WHERE SchNummer = ?"), {schueler});
    return !rs.eof() && rs.text(0).trimmed().toUpper() == QLatin1String("W");
}

void ZeugnisBemPrognose(Druck::Graphics &g, int &y, int x, qint64 schueler, const QString &stufe)
{
    const QString prognose = Prognosen::HolePrognose(schueler, stufe);
    const bool esaIn9 = stufe == QLatin1String("101") && Prognosen::AbschlussESA9(schueler);
    if (prognoseSatz(stufe, prognose, esaIn9, false).isEmpty())
        return;
    Druck::Wraptext1(g, prognoseSatz(stufe, prognose, esaIn9, weiblich(schueler)), Druck::RaLi + x, y, 490);
}

void ZeugnisBem10SEKII(Druck::Graphics &g, int &y, int x, qint64 schueler, const QString &stufe, bool msaErreicht)
{
    const QString prognose = Prognosen::HolePrognose(schueler, stufe);
    Druck::drawstring1(g, versetzungsZeile(msaErreicht, prognose, Jahrgaenge_Klassen::StS, weiblich(schueler)),
                       Druck::RaLi + x, y);
    y += 14;
}

void ZeugnisVermerk10_2(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk, int &y,
                        const ZeugnisKontext &k)
{
    laufbahnKopf(g, bemerkung, y, k);
    Laufbahn10 l;
    l.msaPruefung = Pruefungen::pruefung_tgMSA10(schueler)
                    || Pruefungen::HoleAbschlZiel(schueler).compare(QLatin1String("MSAGy"), Qt::CaseInsensitive) == 0;
    l.esaPruefung = !l.msaPruefung && Pruefungen::pruefung_tgESA10(schueler);
    l.abschluss = Prognosen::HoleAbschluss10(schueler);
    l.esaIn9 = Prognosen::ESAin9(schueler) || Prognosen::AbschlussESA9(schueler);
    const Vermerk10 v = vermerk10Text(l, vermerk);
    Druck::Wraptext1(g, v.text, Druck::RaLi + 47, y, 480);
    y += 14;
    if (v.versetzungsZeile)
        ZeugnisBem10SEKII(g, y, 47, schueler, Jahrgaenge_Klassen::stufe, v.msaErreicht);
}

void ZeugnisBemVermerk9_2(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk,
                          int &y, const ZeugnisKontext &k)
{
    laufbahnKopf(g, bemerkung, y, k);
    Laufbahn9 l;
    l.prognose = Prognosen::HolePrognose(schueler, Jahrgaenge_Klassen::stufe);
    l.esaPruefung = Pruefungen::pruefung_tgESA9(schueler);
    l.ohnePruefungsjahr = Jahrgaenge_Klassen::schuljahr == QLatin1String("2020/2021");
    l.esaErreicht = Prognosen::AbschlussESA9(schueler);
    l.esaOhnePruefung = Pruefungen::ESA9ohnePruefung(schueler);
    l.weiblich = weiblich(schueler);
    for (const QString &block : vermerk9Bloecke(l, vermerk)) {
        if (block == QLatin1String("- - -"))
            Druck::drawstring1(g, block, Druck::RaLi + 47, y);
        else
            Druck::Wraptext1(g, block, Druck::RaLi + 47, y, 480);
        y += 20;
    }
}

void ZeugnisVermerk10_2Gym(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk,
                           bool nurBemerkungen, int &y, bool esa, const ZeugnisKontext &k)
{
    ZeugnisBemerkungen(g, bemerkung == QLatin1String("- - -") ? QString() : bemerkung, y, k);
    if (nurBemerkungen)
        return;
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    const QString prognose = Prognosen::HolePrognose(schueler, stufe);
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Prognose FROM Schueler WHERE SchNummer = ?"), {schueler});
    const QString ziel = rs.eof() ? QString() : rs.text(0);
    const QString text =
        vermerkGymText(prognose, ziel, stufe, Jahrgaenge_Klassen::KlStufe, esa, weiblich(schueler), vermerk);
    if (text.isEmpty())
        return;
    y += 24;
    fettKopf(g, QStringLiteral("Vermerk:"), y);
    y += 14;
    Druck::Wraptext1(g, text, Druck::RaLi + 47, y, 480);
    y += 14;
}

} // namespace Drucken

namespace Drucken
{

void uebergang6Setzen(qint64 schueler, ZeugnisKontext &k)
{
    const QString p = Prognosen::HolePrognose(schueler, QStringLiteral("062"));
    k.schulwechsel = p.compare(QLatin1String("STS"), Qt::CaseInsensitive) == 0;
    k.Wiederholung6 = !k.schulwechsel && p.startsWith(QLatin1Char('W'), Qt::CaseInsensitive);
}

void ZeugnisBemLernentwicklung(Druck::Graphics &g, const QString &text, int &y, int &zeile, int schritt, bool formular,
                               const ZeugnisKontext &k)
{
    zeile += 1;
    g.bold = true;
    Druck::setTextSize(g, Druck::FontSize);
    const QString kopf = lernentwicklungKopf(globalsModule::IVKI, Jahrgaenge_Klassen::KlStufe);
    if (globalsModule::IVKI)
        Druck::setTextSize(g, 9);
    if (!kopf.isEmpty())
        Druck::drawstring1(g, kopf, Druck::RaLi + 47, y + schritt * zeile);
    g.bold = false;
    Druck::setTextSize(g, Druck::FontSize);
    zeile += 1;
    y = y + schritt * zeile + 5;
    const QString t = text.trimmed();
    if (k.BemEntw && (t.isEmpty() || t == QLatin1String("- - -")))
        Druck::drawstring1(g, QStringLiteral(" - - -"), Druck::RaLi + 47, y);
    else
        Druck::Wraptext1(g, text, Druck::RaLi + 47, y, 490);
    if (formular) {
        const int yf = qMax(750, y + 15);
        Druck::setTextSize(g, 4);
        if (!globalsModule::IVKI)
            Druck::drawstring1(g,
                               formularnummer(Jahrgaenge_Klassen::StS, Jahrgaenge_Klassen::KlStufe,
                                              Jahrgaenge_Klassen::stufe),
                               Druck::RaLi + 47, yf);
    }
}

void ZeugnisVermerk(Druck::Graphics &g, qint64 schueler, const QString &bemerkung, const QString &vermerk, int &y,
                    const ZeugnisKontext &k)
{
    ZeugnisBemerkungen(g, bemerkung, y, k);
    y += 16;
    if (globalsModule::Basisklasse)
        y += 14;
    const QString &stufe = Jahrgaenge_Klassen::stufe;
    const int kl = Jahrgaenge_Klassen::KlStufe;
    if (!Jahrgaenge_Klassen::StS && stufe == QLatin1String("062") && !globalsModule::IVK) {
        fettKopf(g, QStringLiteral("Vermerk zur Schullaufbahn:"), y);
        y += 14;
        RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                     QStringLiteral("SELECT Vorname FROM Schueler WHERE SchNummer = ?"), {schueler});
        QString satz = uebergang6Satz(rs.eof() ? QString() : rs.text(0), k.schulwechsel, k.Wiederholung6);
        if (!vermerk.isEmpty())
            satz += QLatin1Char('\n') + vermerk;
        Druck::Wraptext1(g, satz, Druck::RaLi + 47, y, 480);
        y += 14;
        return;
    }
    if (!vermerkBlockGedruckt(vermerk, kl, stufe))
        return;
    fettKopf(g, QStringLiteral("Vermerk zur Schullaufbahn:"), y);
    y += 14;
    if (stufe == QLatin1String("102"))
        ZeugnisBem10SEKII(g, y, 47, schueler, stufe, true);
    else if (!globalsModule::Basisklasse && !globalsModule::IVKI
             && (kl > 8 || (kl == 8 && stufe.endsWith(QLatin1Char('2')))))
        ZeugnisBemPrognose(g, y, 47, schueler, stufe);
    if (!vermerk.trimmed().isEmpty() && vermerk != QLatin1String(" - - -"))
        Druck::Wraptext1(g, vermerk, Druck::RaLi + 47, y, 490);
}

} // namespace Drucken
