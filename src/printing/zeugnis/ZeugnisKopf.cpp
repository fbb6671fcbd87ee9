// The head of a school report: copy mark, issuing body, title rows and the
// rows that identify the student.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include "core/Datumsroutinen.h"
#include "core/Druckeinstellungen.h"
#include "core/Jahrgangsart.h"
#include "core/Lesesitzung.h"
#include "core/ShortDate.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Drucken
{

namespace
{

QString datum(const RecordSet &rs, const QString &spalte)
{
    return Datumsroutinen::DatumLeer(ShortDate::format(rs.date(spalte)));
}

} // namespace

QString klassenZeile(const QString &stufe, const QString &klasse, bool kopie, bool jahreszeugnis)
{
    QString stufeText = stufe.startsWith(QLatin1Char('0')) ? stufe.mid(1, 1) : stufe.left(2);
    if (kopie && !stufeText.isEmpty() && klasse.contains(stufeText))
        stufeText = klasse;
    QString hj;
    if (stufe.endsWith(QLatin1Char('1')))
        hj = QStringLiteral(" (1. Halbjahr)");
    else
        hj = jahreszeugnis ? QStringLiteral(" (Jahreszeugnis)") : QStringLiteral(" (2. Halbjahr)");
    return QStringLiteral("Jahrgangsstufe ") + stufeText + hj;
}

QStringList schulZeilen(Druck::Graphics &g, const QString &schule, const QString &strasse, const QString &ort,
                        const QString &telefon)
{
    const QString adresse = strasse + QStringLiteral(", ") + ort + QStringLiteral(", Tel.: ") + telefon;
    const QString zeile = schule + QStringLiteral(", ") + adresse;
    // Measured in points, so that preview and paper break alike.
    if (g.stringWidth(zeile) / Druck::factor > 450)
        return {schule, adresse};
    return {zeile};
}

void ZeugnisTitelTarvel(Druck::Graphics &g, const QString &strasse, const QString &ort, const QString &telefon,
                        int &y, int x)
{
    const int l = Druck::RaLi + x + 40, r = Druck::RaLi + x + 540;
    const bool sts = Jahrgaenge_Klassen::StS;
    g.bold = true;
    Druck::setTextSize(g, 22);
    Druck::CntrPrinting1(g, l, r, y,
                         sts ? QStringLiteral("PRIVATE  STADTTEILSCHULE  TARVEL")
                             : QStringLiteral("PRIVATES  GYMNASIUM  TARVEL"));
    Druck::setTextSize(g, 11);
    y += 17;
    Druck::CntrPrinting1(g, l, r, y,
                         sts ? QStringLiteral("S T A A T L I C H   A N E R K A N N T E   S T A D T T E I L S C H U L E")
                             : QStringLiteral("S T A A T L I C H   A N E R K A N N T E S   G Y M N A S I U M"));
    y += 12;
    Druck::CntrPrinting1(g, l, r, y,
                         QStringLiteral("I N  D E R  F R E I E N   U N D   H A N S E S T A D T   H A M B U R G"));
    g.bold = false;
    Druck::setTextSize(g, 9);
    y += 11;
    Druck::CntrPrinting1(g, l, r, y, strasse + QStringLiteral(", ") + ort + QStringLiteral(", Tel. ") + telefon);
    Druck::setTextSize(g, 16);
    g.bold = false;
}

int kopfTraeger(Druck::Graphics &g, const QString &strasse, const QString &ort, const QString &telefon,
                int ulvoAbstand)
{
    const int l = Druck::RaLi + 40, r = Druck::RaLi + 540;
    int y = Druck::RaOb + 43;
    if (globalsModule::tarvel) {
        ZeugnisTitelTarvel(g, strasse, ort, telefon, y, 0);
        y += 33;
    } else if (globalsModule::SchuleKurz1 == QLatin1String("Ulvo")) {
        ZeugnisTitelUlvo(g, y);
        y += ulvoAbstand;
    } else {
        Druck::CntrPrinting1(g, l, r, y, QStringLiteral("FREIE UND HANSESTADT HAMBURG"));
        g.bold = false;
        Druck::setTextSize(g, 12);
        y += 20;
        const QStringList zeilen = schulZeilen(g, globalsModule::Schule, strasse, ort, telefon);
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                y += 18;
            Druck::CntrPrinting1(g, l, r, y, zeilen[i]);
        }
        y += 35;
    }
    return y;
}

int Zeugniskopf(Druck::Graphics &g, qint64 schueler, ZeugnisKontext &k)
{
    Database &db = *globalsModule::WaboDb;
    RecordSet s = selectOrThrow(db,
                                QStringLiteral("SELECT Vorname, Name, Gebtag, Klasse, Schule, SchSprachen, Eintritt, Whl "
                                               "FROM Schueler WHERE SchNummer = ?"),
                                {schueler});
    Druck::Texteigenschaft(g);
    Druck::setTextSize(g, 24);
    if (k.copy)
        Kopie(g, 0);
    // The school's row is the same on every report: read once per read session.
    static Sitzungsablage<RecordSet> ablage;
    const RecordSet schule = ablage.wert(&db, QString(), [&db] {
        return selectOrThrow(
            db, QStringLiteral("SELECT Schule, SchuleStrasse, SchuleOrt, SchuleTelefon FROM Schule ORDER BY SchuleNummer"));
    });
    globalsModule::Schule = schule.text(QStringLiteral("Schule"));
    const QString strasse = schule.text(QStringLiteral("SchuleStrasse"));
    const QString ort = schule.text(QStringLiteral("SchuleOrt"));
    const QString telefon = schule.text(QStringLiteral("SchuleTelefon"));
    g.bold = true;

    const int l = Druck::RaLi + 40, r = Druck::RaLi + 540;
    const bool ulvo = globalsModule::SchuleKurz1 == QLatin1String("Ulvo");
    int y = kopfTraeger(g, strasse, ort, telefon, 30);
    Druck::setTextSize(g, 18);
    g.bold = true;
    const int T = y;

    auto regel = [&](int yy) { Druck::drawline1(g, Druck::RaLi + 47, yy, Druck::RaLi + 533, yy); };
    const QString name = s.text(QStringLiteral("Vorname")) + QLatin1Char(' ') + s.text(QStringLiteral("Name"));
    const QString geboren = QStringLiteral("geboren am  ") + datum(s, QStringLiteral("Gebtag"));

    if (globalsModule::IVKI || globalsModule::Basisklasse) {
        const bool ivk = globalsModule::IVKI;
        Druck::CntrPrinting1(g, l, r, T, QStringLiteral("S E K U N D A R S T U F E   I"));
        Druck::CntrPrinting1(g, l, r, T + 24, QStringLiteral("Z E U G N I S"));
        Druck::CntrPrinting1(g, l, r, T + 48,
                             ivk ? QStringLiteral("INTERNATIONALE VORBEREITUNGSKLASSE") : QStringLiteral("BASISKLASSE"));
        g.bold = false;
        Druck::setTextSize(g, 12);
        Druck::CntrPrinting1(g, Druck::RaLi + 47, Druck::RaLi + 410, T + 108, name);
        Druck::setTextSize(g, 10);
        Druck::RightPrinting1(g, Druck::RaLi + 525, T + 108, geboren);
        regel(T + 110);
        Druck::drawstring1(g, QStringLiteral("Herkunftsland:  ") + s.text(QStringLiteral("Schule")), Druck::RaLi + 55,
                           T + 132);
        Druck::RightPrinting1(g, Druck::RaLi + 525, T + 132,
                              QStringLiteral("Herkunftssprache:  ") + s.text(QStringLiteral("SchSprachen")));
        regel(T + 134);
        Druck::drawstring1(g,
                           (ivk ? QStringLiteral("besucht die Internationale Vorbereitungsklasse seit dem  ")
                                : QStringLiteral("besucht die Basisklasse seit dem  "))
                               + datum(s, QStringLiteral("Eintritt")),
                           Druck::RaLi + 55, T + 150);
        regel(T + 152);
        Druck::drawstring1(g,
                           QStringLiteral("und wurde erstmals in einer deutschen Schule eingeschult am  ")
                               + s.text(QStringLiteral("Whl")),
                           Druck::RaLi + 55, T + 168);
        Druck::setTextSize(g, 9);
        regel(T + 170);
    } else {
        if (!ulvo)
            Druck::CntrPrinting1(g, l, r, T,
                                 Jahrgaenge_Klassen::StS ? QStringLiteral("S T A D T T E I L S C H U L E")
                                                         : QStringLiteral("G Y M N A S I U M"));
        Druck::CntrPrinting1(g, l, r, T + 31,
                             k.Uebergang ? QStringLiteral("ÜBERGANGSZEUGNIS") : QStringLiteral("ZEUGNIS"));
        g.bold = false;
        Druck::setTextSize(g, 14);
        Druck::CntrPrinting1(g, l, r, T + 67, name);
        regel(T + 69);
        Druck::setTextSize(g, 10);
        Druck::drawstring1(g, geboren, Druck::RaLi + 55, T + 85);
        k.SchKlasse = s.text(QStringLiteral("Klasse"));
        Druck::RightPrinting1(g, Druck::RaLi + 525, T + 85,
                              klassenZeile(Jahrgaenge_Klassen::stufe, k.SchKlasse, k.copy, k.JahrZeugn));
        Druck::setTextSize(g, 9);
        regel(T + 87);
    }
    g.bold = false;
    return T;
}

} // namespace Drucken
