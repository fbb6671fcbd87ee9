// The signature block of reports and letters and the parents' receipt
// confirmation.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Druckeinstellungen.h"
#include "core/Lesesitzung.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

namespace Drucken
{

QString ausgabedatumText(const QDate &datum)
{
    return datum.toString(QStringLiteral("d.M.yyyy"));
}

QString siegelText()
{
    return globalsModule::tarvel || globalsModule::SchuleKurz1 == QLatin1String("Ulvo") ? QStringLiteral("Siegel")
                                                                                       : QStringLiteral("Dienstsiegel");
}

namespace {

// The class teacher of a class of the working year group.
Klassenleitung klassenleitungDerKlasse(const QString &klasse)
{
    const QString k1 = Jahrgaenge_Klassen::KlassLehrer1(klasse);
    const QString k2 = Jahrgaenge_Klassen::KlassLehrer2(klasse);
    if (k2.contains(QLatin1Char('/')))
        return {QStringLiteral("Klassenleitung"), k2};
    if (k1.startsWith(QLatin1String("Klassen")))
        return {k1, QString()};
    if (k1.isEmpty())
        return {QStringLiteral("Klassenlehrer"), QString()};
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT LehrerAnrede, LehrerTitel, LehrerName FROM Lehrer "
                                                "WHERE LehrerKuerzel = ?"),
                                 {k1});
    if (rs.eof())
        return {QStringLiteral("Klassenlehrer"), QString()};
    const QString titel = rs.text(0).startsWith(QLatin1Char('F')) ? QStringLiteral("Klassenlehrerin")
                                                                  : QStringLiteral("Klassenlehrer");
    return {titel, (rs.text(1) + QLatin1Char(' ') + rs.text(2)).trimmed()};
}

} // namespace

Klassenleitung klassenleitungVon(qint64 schueler)
{
    // The students of a class share it: read once per class in a read session.
    static Sitzungsablage<Klassenleitung> ablage;
    const QString klasse = Schuelerdat::SchNrKlasse(schueler);
    return ablage.wert(globalsModule::WaboDb.get(), Jahrgaenge_Klassen::Jhrg + QChar(0x1f) + klasse,
                       [&] { return klassenleitungDerKlasse(klasse); });
}

void ZeugnisUnterschr(Druck::Graphics &g, int &y, qint64 schueler, bool mitKopf, const ZeugnisKontext &k)
{
    const int l = Druck::RaLi;
    const int y0 = y;
    const bool abgang = k.TabPanel1 == 3;
    const Klassenleitung kl = klassenleitungVon(schueler);
    if (mitKopf) {
        Druck::setTextSize(g, 6);
        Druck::CntrPrinting1(g, l + 40, l + 540, y0 + 30, siegelText());
    }
    Druck::setTextSize(g, 9);
    const int y1 = y0 + (Jahrgaenge_Klassen::KlStufe < 9 ? 10 : 20);
    Druck::CntrPrinting1(g, l + 381, l + 530, y1, QStringLiteral("Hamburg, den  ") + ausgabedatumText(Druck::ZAusgabe));
    Druck::drawline1(g, l + 381, y1 + 2, l + 530, y1 + 2);
    const int y2 = y1 + 30;
    Druck::drawline1(g, l + 354, y2, l + 530, y2);
    if (mitKopf) {
        Druck::drawline1(g, l + 47, y2, l + 224, y2);
        Druck::CntrPrinting1(g, l + 47, l + 224, y2 + 10, abgang ? k.Unterschrift1 : k.Unterschrift);
        if (k.copy)
            Druck::CntrPrinting1(g, l + 47, l + 224, y2 - 2, abgang ? k.SLName1 : k.SLName);
    }
    Druck::CntrPrinting1(g, l + 354, l + 530, y2 + 10, kl.titel);
    if (k.copy) {
        const QString feld = abgang ? k.TutName1 : k.TutName;
        Druck::CntrPrinting1(g, l + 354, l + 530, y2 - 2, feld.isEmpty() ? kl.name : feld);
    }
    y = y2 + 14;
}

void ZeugnisEmpfangsbest(Druck::Graphics &g, int &y, int abstand, const QString &dokument)
{
    const int l = Druck::RaLi;
    const bool zeugnis = !dokument.isEmpty();
    Druck::drawstring1(g,
                       zeugnis ? QStringLiteral("Den Empfang des Zeugnisses bestätigt (Sorgeberechtigte/r):")
                               : QStringLiteral("Den Empfang bestätigt (Sorgeberechtigte/r):"),
                       l + 47, y);
    Druck::drawline1(g, l + 47, y + 2, l + 540, y + 2);
    Druck::drawstring1(g,
                       zeugnis ? QStringLiteral("Die Zeugnisdurchschrift ist Bestandteil der Schulpapiere und mit der "
                                                "Empfangsbestätigung an die Schule zurückzugeben.")
                               : QStringLiteral("Die Durchschrift ist Bestandteil der Schulpapiere und mit der "
                                                "Empfangsbestätigung an die Schule zurückzugeben."),
                       l + 47, y + abstand);
    y += abstand + 24;
}

} // namespace Drucken
