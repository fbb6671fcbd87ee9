#include "printing/drucken/DruckenZustand.h"

#include "core/ShortDate.h"
#include "core/UserInteraction.h"

#include <QRegularExpression>

#include <initializer_list>

namespace Drucken {

namespace {

using Namen = std::initializer_list<const char *>;

void zeigeAlle(Steuerzustand &z, Namen namen, bool sichtbar)
{
    for (const char *n : namen)
        z.zeige(QString::fromLatin1(n), sichtbar);
}

QString st(int i) { return Steuerzustand::name(QStringLiteral("st"), i); }

int klassen(const Arbeitsstand &stand) { return qBound(0, stand.AnzKlass, KlassKnoepfe); }

void klassenwahl(const Arbeitsstand &stand, Steuerzustand &z, bool sichtbar)
{
    z.zeige(QStringLiteral("Rectangle1"), sichtbar);
    z.zeige(QStringLiteral("FuerKlasse"), sichtbar);
    for (int i = 0; i < klassen(stand); ++i)
        z.zeige(Steuerzustand::name(QStringLiteral("Klass"), i), sichtbar);
}

} // namespace

Steuerzustand neuesFenster(const Arbeitsstand &stand, int randOben, int randLinks)
{
    Steuerzustand z;
    z[QStringLiteral("TabPanel1")].index = 0;
    // Option presets of the report tab.
    for (const char *n : {"Kurz", "BemEntw", "duplex"})
        z.setze(QString::fromLatin1(n), true);
    const bool jahr = stand.Hj == 2 && (stand.KlStufe > 8 || stand.KlStufe == 6 || stand.Jahresnoten);
    z.setze(QStringLiteral("JahrZeugn"), jahr);
    z.zeige(QStringLiteral("Fehlz"), jahr);
    z.zeige(QStringLiteral("InfoKomp16"), jahr);
    // Captions that depend on the school type.
    z[QStringLiteral("Ze_5")].text = stand.StS ? QStringLiteral("Mitteilung über Kurseinstufungen")
                                               : QStringLiteral("Mitteilung zur Schullaufbahn Ende Klasse 6");
    z[QStringLiteral("Kopie2")].text = stand.StS ? QStringLiteral("+ Namen SL, Klassenlehrer")
                                                 : QStringLiteral("Abweich. Unterschr.+Rückmeld.");
    z[st(10)].text = QStringLiteral("Ein-/Umstufung ab");
    // Event_Open.
    z.zeige(st(95), stand.StS);
    for (int i = 0; i < KlassKnoepfe; ++i) {
        z.zeige(Steuerzustand::name(QStringLiteral("Klass"), i), false);
        z.zeige(Steuerzustand::name(QStringLiteral("Kla"), i), false);
        z.zeige(Steuerzustand::name(QStringLiteral("kla1"), i), false);
    }
    if (stand.AnzKlass == 1)
        z.setze(QStringLiteral("Klass_0"), true);
    zeigeAlle(z, {"Seite1", "AllesVers"}, false);
    z[QStringLiteral("RandOben2")].text = QString::number(randOben);
    z[QStringLiteral("RandLinks2")].text = QString::number(randLinks);
    for (int i : {4, 15, 54, 7})
        z.zeige(st(i), true);
    z.zeige(QStringLiteral("KlGemeinsam"), true);
    for (int i : {45, 3, 92, 94, 96})
        z.zeige(st(i), false);
    zeigeAlle(z, {"OrdnLehrer1", "PrognDatum", "alles11", "Lehrer", "kurz1", "Tendenz1"}, false);
    z[st(49)].text = QStringLiteral("Klassen");
    z[st(6)].text = QStringLiteral("Klassen");
    // The panel's own open handler resets tab 0.
    datenReset(0, stand, z);
    return z;
}

void datenReset(int tab, const Arbeitsstand &stand, Steuerzustand &z)
{
    const bool sts = stand.StS;
    const int k = stand.KlStufe;
    switch (tab) {
    case 0:
        zeigeAlle(z, {"InfoKomp152", "InfoKomp132", "InfoKomp1", "PopCode1", "Excel1", "Fachkurz", "GNivo", "checkbox2",
                      "OrdnLehrer", "nurMS", "nurGES", "PopCode2", "Kopie2", "AusgabeStuf"},
                  false);
        for (int i : {51, 4, 5, 6, 15, 30})
            z.zeige(st(i), false);
        zeigeAlle(z, {"AntragListe", "AntragRueck", "rueck", "wal_11"}, sts);
        z.zeige(st(20), sts);
        z.zeige(QStringLiteral("wal_13"), k >= 8 || (k == 6 && !sts));
        break;
    case 1: {
        z.zeige(st(71), false);
        z.zeige(QStringLiteral("CheckAusw1_11"), sts && k >= 7);
        zeigeAlle(z, {"CheckAusw1_7", "CheckAusw1_12"}, k >= 9);
        z.zeige(st(63), k >= 9);
        zeigeAlle(z, {"CheckAusw1_3", "CheckAusw1_4", "CheckAusw1_5", "Prognose"}, k >= 8);
        z.zeige(QStringLiteral("CheckAusw1_6"), k == 6 || k >= 8);
        z[st(46)].text = QStringLiteral("Prognose:");
        z.zeige(st(46), k == 6 || k >= 8);
        if (stand.FontSize != 14)
            z[QStringLiteral("zeichen")].index = stand.FontSize - 7;
        break;
    }
    case 2: {
        for (int i : {10, 16, 17, 18, 27, 28, 90})
            z.zeige(st(i), false);
        zeigeAlle(z, {"InfoKomp1311", "titel", "fuerTitel", "fett1", "fett", "Kurz", "SLName", "TutName", "dat1",
                      "KompBogen", "textKompBogen", "Konferenz", "Unterschrift", "JahrZeugn", "Fehlz", "InfoKomp16"},
                  false);
        z.setze(QStringLiteral("CheckPrev"), true);
        zeigeAlle(z, {"alles11", "Spalte2", "Spalte21", "CheckVers", "CheckKomp1", "CheckKomp", "CheckKomp2", "Label6",
                      "KlGemeinsam", "Kopie3", "Kompet", "rasterwahl", "Ausgabe", "Tendenz", "Uebergang", "InfoKomp",
                      "duplex", "GroupBox2", "OhneVers", "Kopie", "PopupMenu2", "BemEntw"},
                  false);
        z.zeige(QStringLiteral("Ze_5"), sts || k == 6);
        z.zeige(QStringLiteral("InfoKomp1312"), !sts && k == 6);
        z.zeige(QStringLiteral("Ze_11"), k >= 9 || stand.stufe == QLatin1String("082"));
        zeigeAlle(z, {"FZab", "prefs", "Kopie2", "Kopie4", "AusgabeStuf", "Alles", "Alles1", "Alles12", "Rectangle1",
                      "Sonderp", "FuerKlasse"},
                  false);
        z[QStringLiteral("FuerKlasse")].text = QStringLiteral("Klasse ") + stand.StufeKl;
        if (!sts && stand.stufe == QLatin1String("061"))
            z[st(10)].text = QStringLiteral("Datum");
        else if (!sts && stand.stufe == QLatin1String("062"))
            z[st(10)].text = QStringLiteral("Rückgabe");
        z[QStringLiteral("Ausgabe")].text =
            stand.ZAusgabe.isValid() ? ShortDate::format(stand.ZAusgabe) : stand.zeugnisdatum;
        if (stand.Unterschr > 0)
            z[QStringLiteral("Unterschrift")].index = stand.Unterschr;
        if (stand.FehlAb > 0)
            z[QStringLiteral("FZab")].text = QString::number(stand.FehlAb);
        break;
    }
    case 3: {
        z.zeige(st(23), false);
        const bool abschluss = stand.stufe == QLatin1String("092") || k == 10;
        z[QStringLiteral("Abschlusszeugnis")].aktiv = abschluss;
        z[QStringLiteral("Zusatzzeugnis")].aktiv = abschluss;
        zeigeAlle(z, {"ohne", "Zusatzzeugnis"}, abschluss);
        z.zeige(st(82), abschluss);
        z[QStringLiteral("Schulj")].text = stand.schuljahr;
        break;
    }
    case 4:
        z.zeige(st(54), false);
        for (int i : {77, 78, 55, 79})
            z.zeige(st(i), !sts);
        zeigeAlle(z, {"Label4", "rueck1", "pruef_0", "RueckBei", "Kllehr_0", "Kllehr_1", "Kllehr_2"}, !sts);
        z.zeige(st(93), sts);
        break;
    default:
        break;
    }
}

void dokumentRegel(int c, const Arbeitsstand &stand, Steuerzustand &z)
{
    const bool sts = stand.StS;
    const bool hj2 = stand.Hj == 2;
    zeigeAlle(z, {"Label6", "CheckKomp2", "CheckKomp1", "CheckVers", "CheckKomp"}, c == 10);
    z.zeige(QStringLiteral("KlGemeinsam"), c == 3);
    z.zeige(QStringLiteral("AllesVers"), c == 2 && hj2);
    z.zeige(QStringLiteral("Kopie3"), c == 9 || c == 10);
    const bool komp = c == 8 || c == 9;
    z.zeige(QStringLiteral("rasterwahl"), komp && stand.kompFiles >= 2);
    zeigeAlle(z, {"Kompet", "fett", "Kurz", "fett1", "titel", "fuerTitel"}, komp);
    z.zeige(st(90), komp);
    zeigeAlle(z, {"dat1", "Konferenz"}, c == 6);
    const bool unterschrift =
        c == 0 || c == 9 || c == 11 || (c == 5 && sts) || (c == 5 && stand.stufe == QLatin1String("062"));
    z.zeige(QStringLiteral("Unterschrift"), unterschrift);
    z.zeige(st(17), unterschrift);
    const bool ausgabe = c == 0 || c == 5 || c == 9 || c == 10 || c == 11;
    z.zeige(QStringLiteral("Ausgabe"), ausgabe);
    z.zeige(st(18), ausgabe);
    zeigeAlle(z, {"InfoKomp1311", "Tendenz", "Uebergang", "Spalte2", "Spalte21", "duplex", "InfoKomp", "OhneVers",
                  "Kopie", "BemEntw", "Sonderp", "FZab", "prefs"},
              c == 0);
    z.zeige(st(16), c == 0);
    z.zeige(QStringLiteral("Tendenz1"), c == 10);
    if (c != 0)
        z.zeige(QStringLiteral("GroupBox2"), false);
    zeigeAlle(z, {"KompBogen", "textKompBogen"}, c == 0 && stand.KlStufe <= 8);
    z.zeige(QStringLiteral("Kopie4"), c == 11);
    z.zeige(QStringLiteral("JahrZeugn"), c == 0 && hj2);
    const bool fehlz = z.sichtbar(QStringLiteral("JahrZeugn")) && z.an(QStringLiteral("JahrZeugn")) && hj2;
    zeigeAlle(z, {"Fehlz", "InfoKomp16"}, fehlz);
    const bool kopie2 = c == 5 && (sts || (stand.KlStufe == 6 && stand.Schulform2 == QLatin1String("Gy")));
    zeigeAlle(z, {"Kopie2", "AusgabeStuf"}, kopie2);
    z.zeige(st(10), kopie2);
    z.zeige(QStringLiteral("Alles"), c == 1);
    z.zeige(QStringLiteral("Alles1"), c == 1 && hj2);
    z.zeige(QStringLiteral("Alles12"), c == 1 && sts && stand.KlStufe > 6);
    klassenwahl(stand, z, c == 1 || c == 2 || c == 3 || c == 6);

    z.setze(QStringLiteral("rasterwahl"), komp);
    if (c != 0) {
        for (const char *n : {"Sonderp", "Kopie", "JahrZeugn", "Fehlz"})
            z.setze(QString::fromLatin1(n), false);
        zeigeAlle(z, {"SLName", "TutName", "Fehlz", "InfoKomp16"}, false);
        z.zeige(st(27), false);
        z.zeige(st(28), false);
    }
    for (int i = 0; i < 12; ++i)
        z.setze(Steuerzustand::name(QStringLiteral("Ze"), i), i == c);
}

void optionGeklickt(const QString &box, const Arbeitsstand &stand, Steuerzustand &z)
{
    const bool an = z.an(box);
    auto entweder = [&](const char *a, const char *b) {
        if (box == QLatin1String(a) && an)
            z.setze(QString::fromLatin1(b), false);
        if (box == QLatin1String(b) && an)
            z.setze(QString::fromLatin1(a), false);
    };
    entweder("Alles", "Alles1");
    entweder("Spalte2", "Spalte21");
    entweder("Uebergang", "Sonderp");
    if (box == QLatin1String("Sonderp"))
        zeigeAlle(z, {"Spalte2", "Spalte21", "Tendenz"}, !an);
    else if (box == QLatin1String("Tendenz1"))
        z.setze(QStringLiteral("Tendenz"), an);
    else if (box == QLatin1String("duplex"))
        z.zeige(QStringLiteral("GroupBox2"), !an);
    else if (box == QLatin1String("fett1")) {
        z.zeige(st(18), an);
        z.zeige(QStringLiteral("Ausgabe"), an);
    } else if (box == QLatin1String("Kopie") || box == QLatin1String("Kopie4")) {
        zeigeAlle(z, {"SLName", "TutName"}, an);
        z.zeige(st(27), an);
        z.zeige(st(28), an);
    } else if (box == QLatin1String("Kopie2")) {
        if (stand.StS || stand.Hj == 2) {
            zeigeAlle(z, {"SLName", "TutName", "Ausgabe"}, an);
            z.zeige(st(27), an);
            z.zeige(st(28), an);
        } else {
            z.zeige(QStringLiteral("Unterschrift"), an);
            z.zeige(st(17), an);
        }
    } else if (box == QLatin1String("JahrZeugn")) {
        zeigeAlle(z, {"Fehlz", "InfoKomp16"}, an);
        if (!an)
            z.setze(QStringLiteral("Fehlz"), false);
    } else if (box == QLatin1String("KlGemeinsam")) {
        if (z.sichtbar(box))
            klassenwahl(stand, z, !an);
    } else if (box == QLatin1String("rasterwahl")) {
        z.zeige(QStringLiteral("Kompet"), an);
        if (!an)
            z[QStringLiteral("Kompet")].index = -1; // no row selected
    }
}

void tabGewechselt(int tab, const Arbeitsstand &stand, Steuerzustand &z)
{
    z[QStringLiteral("TabPanel1")].index = tab;
    datenReset(tab, stand, z);
    if (tab != 2) {
        z.setze(QStringLiteral("Ze_0"), false);
        z.setze(QStringLiteral("Sonderp"), false);
    }
}

bool KlassVorwahl(const Arbeitsstand &stand, const Steuerzustand &z)
{
    for (int i = 0; i < klassen(stand); ++i)
        if (z.an(Steuerzustand::name(QStringLiteral("Klass"), i)))
            return true;
    ui().showMessage(QStringLiteral("Es ist keine Klasse ausgewählt"));
    return false;
}

QString halbjahrGewaehlt(const QString &eintrag, const Arbeitsstand &stand, Steuerzustand &z)
{
    z.zeige(QStringLiteral("JahrZeugn"), eintrag.endsWith(QLatin1Char('2')));
    if (stand.Hj == 2 && eintrag.endsWith(QLatin1Char('1')))
        return stand.stufe.left(stand.stufe.size() - 1) + QLatin1Char('1');
    return stand.stufe;
}

QString klassKnopfText(const QString &klasseKurz, const QString &stufeKl)
{
    const int at = stufeKl.isEmpty() ? -1 : klasseKurz.indexOf(stufeKl);
    return at < 0 ? klasseKurz : klasseKurz.mid(at + stufeKl.size());
}

int randWert(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = zahl.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QColor rasterZeilenfarbe(int zeile, bool gewaehlt)
{
    return zeile % 2 == 0 && !gewaehlt ? QColor(0xFF, 0xEB, 0xE8) : QColor(Qt::white);
}

} // namespace Drucken
