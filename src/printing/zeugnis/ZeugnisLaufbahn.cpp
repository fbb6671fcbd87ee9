// The notes on the school career at the end of classes 9 and 10: which
// qualification was reached, what is to be expected, and the promotion into
// the upper stage.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include <QStringList>

namespace Drucken
{

namespace
{

bool gleich(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool beginntMitSek(const QString &p)
{
    return p.startsWith(QLatin1String("SEK"), Qt::CaseInsensitive);
}

const QString kLeistung = QStringLiteral(" wird bei gleichbleibender Leistungsentwicklung");
const QString kEndungESA = QStringLiteral(" den erweiterten ersten allgemeinbildenden Schulabschluss erreichen.");

// The ending of a prognosis sentence; esaGilt decides whether the prognosis
// counts as an ESA one.
QString endung(const QString &prognose, bool esaGilt)
{
    if (beginntMitSek(prognose))
        return QStringLiteral(" die Versetzung in die gymnasiale Oberstufe erreichen.");
    if (gleich(prognose, "MSA"))
        return QStringLiteral(" den mittleren Schulabschluss erreichen.");
    if (esaGilt)
        return kEndungESA;
    return {};
}

QString mitVermerk(QStringList saetze, const QString &vermerk)
{
    if (!vermerk.isEmpty())
        saetze << vermerk;
    return saetze.join(QLatin1Char('\n'));
}

} // namespace

QString subjektWort(bool weiblich)
{
    return weiblich ? QStringLiteral("Die Schülerin") : QStringLiteral("Der Schüler");
}

QString prognoseSatz(const QString &stufe, const QString &prognose, bool esaIn9, bool weiblich)
{
    const bool esa = prognose.endsWith(QLatin1String("ESA"), Qt::CaseInsensitive);
    if (stufe == QLatin1String("101") && esa && esaIn9)
        return QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde in Klasse 9 erreicht. Bei "
                              "gleichbleibender Leistungsentwicklung wird %1")
                   .arg(weiblich ? QStringLiteral("die Schülerin") : QStringLiteral("der Schüler"))
               + kEndungESA;
    if (prognose.isEmpty() || gleich(prognose, "oA") || prognose == QLatin1String("-"))
        return {};
    return subjektWort(weiblich) + kLeistung + endung(prognose, esa);
}

QString versetzungsZeile(bool msaErreicht, const QString &prognose, bool stadtteilschule, bool weiblich)
{
    if (msaErreicht && beginntMitSek(prognose))
        return subjektWort(weiblich) + (stadtteilschule
                                            ? QStringLiteral(" wird in die Vorstufe der gymnasialen Oberstufe versetzt.")
                                            : QStringLiteral(" wird in die Studienstufe der gymnasialen Oberstufe versetzt."));
    return stadtteilschule ? QString() : subjektWort(weiblich) + QStringLiteral(" ist nicht versetzt.");
}

Vermerk10 vermerk10Text(const Laufbahn10 &l, const QString &vermerk)
{
    Vermerk10 v;
    QStringList saetze;
    if (l.msaPruefung) {
        v.msaErreicht = gleich(l.abschluss, "MSA") || beginntMitSek(l.abschluss);
        v.versetzungsZeile = true;
        saetze << QStringLiteral("An der Abschlussprüfung für den mittleren Schulabschluss wurde teilgenommen.")
               << (v.msaErreicht ? QStringLiteral("Der mittlere Schulabschluss wurde erreicht.")
                                 : QStringLiteral("Der mittlere Schulabschluss wurde nicht erreicht."));
    } else if (l.esaPruefung) {
        saetze << QStringLiteral("An der Abschlussprüfung für den ersten allgemeinbildenden Schulabschluss wurde "
                                 "teilgenommen.")
               << (gleich(l.abschluss, "ESA")
                       ? QStringLiteral("Der erweiterte erste allgemeinbildende Schulabschluss wurde erreicht.")
                       : QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde nicht erreicht."));
    } else if (l.esaIn9) {
        saetze << QStringLiteral("Der erweiterte erste allgemeinbildende Schulabschluss wurde erreicht. ");
    }
    v.text = mitVermerk(saetze, vermerk);
    return v;
}

QStringList vermerk9Bloecke(const Laufbahn9 &l, const QString &vermerk)
{
    QStringList bloecke;
    bool esaSatz = false;
    if (l.esaPruefung || l.ohnePruefungsjahr) {
        QStringList saetze;
        if (!l.ohnePruefungsjahr)
            saetze << QStringLiteral("An der Abschlussprüfung für den ersten allgemeinbildenden Schulabschluss "
                                     "wurde teilgenommen.");
        saetze << (l.esaErreicht ? QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde erreicht.")
                                 : QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde nicht erreicht."));
        bloecke << mitVermerk(saetze, vermerk);
        esaSatz = true;
    } else if (l.esaOhnePruefung) {
        bloecke << mitVermerk({QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde nach § 29 Absatz 2 "
                                              "APO-GrundStGy erreicht.")},
                              vermerk);
        esaSatz = true;
    }
    // "eESA" ends as "ESA" does and "-" means none, as in the note block.
    const QString prognose = prognoseSatz(QStringLiteral("092"), l.prognose, false, l.weiblich);
    if (!prognose.isEmpty())
        bloecke << prognose;
    if (!esaSatz)
        bloecke << (vermerk.isEmpty() ? QStringLiteral("- - -") : vermerk);
    return bloecke;
}

QString vermerkGymText(const QString &prognose, const QString &ziel, const QString &stufe, int klStufe, bool esa,
                       bool weiblich, const QString &vermerk)
{
    const QString p = gleich(ziel, "MSAGy") ? ziel : prognose;
    const bool s102 = stufe == QLatin1String("102");
    if (beginntMitSek(p) && s102)
        return mitVermerk({QStringLiteral("Der mittlere Schulabschluss wurde erworben."),
                           subjektWort(weiblich)
                               + QStringLiteral(" ist berechtigt in die Studienstufe der gymnasialen Oberstufe "
                                                "einzutreten.")},
                          vermerk);
    if (gleich(p, "MSAGy") && s102)
        return mitVermerk({QStringLiteral("An der Abschlussprüfung für den mittleren Schulabschluss wurde "
                                          "teilgenommen."),
                           QStringLiteral("Der mittlere Schulabschluss wurde erworben.")},
                          vermerk);
    if (esa && (stufe == QLatin1String("092") || klStufe == 10))
        return mitVermerk({QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde erworben.")}, vermerk);
    return vermerk;
}

QString formularnummer(bool stadtteilschule, int klStufe, const QString &stufe)
{
    if (klStufe <= 6)
        return stadtteilschule ? QStringLiteral("StS 100 (Zeugnis Jgst 5+6) Fassung 11.2011")
                               : QStringLiteral("Gy 103 (Zeugnis Jgst 5+6) Fassung 11.2011");
    if (stadtteilschule) {
        if (klStufe == 7 || stufe == QLatin1String("081"))
            return QStringLiteral("StS 104 (Zeugnis Jgst 7 + 1. Hj 8) Fassung 11.2011");
        if (klStufe == 8)
            return QStringLiteral("StS 105 (Zeugnis 2. Hj 8) Fassung 11.2011");
        return QStringLiteral("StS 105 (Zeugnis Jgst 9 und 10) Fassung 11.2012");
    }
    return klStufe > 8 ? QStringLiteral("Gy 109 (Zeugnis Jgst 9 + 10) Fassung 11.2012")
                       : QStringLiteral("Gy 109 (Zeugnis Jgst 7 + 8) Fassung 11.2011");
}

QString lernentwicklungKopf(bool ivkOhneAbschluss, int klStufe)
{
    if (ivkOhneAbschluss)
        return QStringLiteral("Angaben zur individuellen Lernentwicklung, zum erreichten Lernstand und zu den "
                              "überfachlichen Kompetenzen:");
    if (klStufe < 9)
        return QStringLiteral("Angaben zur individuellen Lernentwicklung:");
    return {};
}

QString uebergang6Satz(const QString &vorname, bool schulwechsel, bool wiederholung6)
{
    if (schulwechsel)
        return vorname + QStringLiteral(" kann nicht in die Klasse 7 des Gymnasiums, sondern in die Klasse 7 der "
                                        "Stadtteilschule übergehen.");
    if (wiederholung6)
        return vorname + QStringLiteral(" wird die Klasse 6 des Gymnasiums wiederholen.");
    return vorname + QStringLiteral(" kann in die Klasse 7 des Gymnasiums übergehen.");
}

bool vermerkBlockGedruckt(const QString &vermerk, int klStufe, const QString &stufe)
{
    return vermerk.trimmed().size() > 8 || klStufe > 8 || (klStufe == 8 && stufe.endsWith(QLatin1Char('2')));
}

} // namespace Drucken
