// Course grade entry without a window: calculations, checks, settings,
// editing rules, painting colours and loading a course.

#include "NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "grades/Kursnoten.h"

#include <QTest>

using namespace Kursnoten;

namespace {

Liste eineZeile(const QMap<int, QString> &zellen)
{
    Liste l;
    Zeile z;
    z.schNummer = 1;
    z[Name].text = QStringLiteral("Abel, Anna");
    for (auto it = zellen.begin(); it != zellen.end(); ++it)
        z[it.key()].text = it.value();
    l.zeilen.append(z);
    return l;
}

Einstellungen einstellungen(const QString &gewicht, const QString &gewichtS = {}, bool gewauf2 = false)
{
    Einstellungen e;
    e.gewicht = gewicht;
    e.gewichtS = gewichtS;
    e.gewichtS2 = gewichtS;
    e.gewauf2 = gewauf2;
    return e;
}

} // namespace

class TestKursnoten : public QObject {
    Q_OBJECT
private slots:
    void init() { NotenFixture::kontext(QStringLiteral("082"), false); }

    void halbjahr_data();
    void halbjahr();
    void pruefmodus_data();
    void pruefmodus();
    void leeresErgebnisMarkiertNichts();
    void jahr_data();
    void jahr();
    void verhaeltnisEinParser_data();
    void verhaeltnisEinParser();
    void gewichteAusserhalbDesBereichs_data();
    void gewichteAusserhalbDesBereichs();
    void modusCodes_data();
    void modusCodes();
    void klausurMuster_data();
    void klausurMuster();
    void notenkontrolle_data();
    void notenkontrolle();
    void tastenbewegung_data();
    void tastenbewegung();
    void zelleVerlassen_data();
    void zelleVerlassen();
    void datumsfrage_data();
    void datumsfrage();
    void farben();
    void befehle();
    void laden_data();
    void laden();
    void ladenLeertDasRaster();
};

// Half-year grades: proposal mode, S written whenever computed.
void TestKursnoten::halbjahr_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<QString>("gewichtS");
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("hj");

    QTest::newRow("40:60 20:40:40") << false << "40:60" << "20:40:40" << QStringList{"2", "3", "3-", ""} << "2+"
                                    << "3 " << "2-";
    QTest::newRow("gleich, M leer") << false << "40:60" << "" << QStringList{"4", "3+", "", ""} << "" << "3-"
                                    << "3-";
    QTest::newRow("50:50 als 48:52 a") << false << "50:50" << "" << QStringList{"3", "", "", ""} << "3+" << "3"
                                       << "3+";
    QTest::newRow("50:50 als 48:52 b") << false << "50:50" << "" << QStringList{"3+", "", "", ""} << "3" << "3+"
                                       << "3 ";
    QTest::newRow("Niveau") << true << "40:60" << "" << QStringList{"E3", "G2", "", ""} << "E3" << "E4 " << "E3-";
    QTest::newRow("kB Test") << false << "40:60" << "" << QStringList{"2", "kB", "", ""} << "2" << "kB" << "kB";
    QTest::newRow("kB M") << false << "40:60" << "" << QStringList{"2", "3", "", ""} << "kB" << "2-" << "kB";
    QTest::newRow("ein Test") << false << "40:60" << "" << QStringList{"2", "", "", ""} << "3" << "2" << "3+";
    QTest::newRow("nb, M leer") << false << "40:60" << "" << QStringList{"nb", "3", "", ""} << "" << "nb" << "nb";
    QTest::newRow("nb, M 3") << false << "40:60" << "" << QStringList{"nb", "3", "", ""} << "3" << "nb" << "3";
    QTest::newRow("keine Tests") << false << "40:60" << "" << QStringList{"", "", "", ""} << "4-" << "" << "4-";
}

void TestKursnoten::halbjahr()
{
    QFETCH(bool, sts);
    QFETCH(QString, gewicht);
    QFETCH(QString, gewichtS);
    QFETCH(QStringList, tests);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(QString, hj);
    NotenFixture::kontext(QStringLiteral("081"), sts);
    ScriptedUserInteraction ui;
    for (int hjNr : {1, 2}) {
        const int t0 = hjNr == 1 ? S1_1 : S1_2;
        QMap<int, QString> z;
        for (int i = 0; i < 4; ++i)
            z[t0 + i] = tests.at(i);
        z[hjNr == 1 ? Mndl1 : Mndl2] = m;
        Liste l = eineZeile(z);
        const Einstellungen e = einstellungen(gewicht, gewichtS);
        (hjNr == 1 ? Berechnung1alles : Berechnung2alles)(l, e, true);
        QCOMPARE(l.text(0, hjNr == 1 ? Schr1 : Schr2), s);
        QCOMPARE(l.text(0, hjNr == 1 ? Hj1 : Hj2), hj);
    }
}

void TestKursnoten::pruefmodus_data()
{
    QTest::addColumn<QString>("eingetragen");
    QTest::addColumn<QString>("berechnet"); // from S and M alone
    QTest::addColumn<QString>("danach");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("kursiv");
    QTest::newRow("besser eingetragen") << "2" << "2-" << "2" << true << false;
    QTest::newRow("schlechter eingetragen") << "2-" << "2" << "2-" << false << true;
    QTest::newRow("gleich mit Leerzeichen") << "3" << "3" << "3" << false << false;
    QTest::newRow("leer bekommt Note") << "" << "3" << "3 " << false << false;
}

void TestKursnoten::pruefmodus()
{
    QFETCH(QString, eingetragen);
    QFETCH(QString, berechnet);
    QFETCH(QString, danach);
    QFETCH(bool, fett);
    QFETCH(bool, kursiv);
    ScriptedUserInteraction ui;
    // S = M = the computed grade, so the half-year grade is that grade.
    Liste l = eineZeile({{Schr1, berechnet}, {Mndl1, berechnet}, {Hj1, eingetragen}});
    Berechnung1Teiln(l, einstellungen(QStringLiteral("40:60")), false);
    QCOMPARE(l.text(0, Hj1), danach);
    QCOMPARE(l.zeilen[0][Hj1].fett, fett);
    QCOMPARE(l.zeilen[0][Hj1].kursiv, kursiv);
}

// An empty computed grade is no grade 6: the entered grade stays unmarked.
void TestKursnoten::leeresErgebnisMarkiertNichts()
{
    ScriptedUserInteraction ui;
    Liste l = eineZeile({{Hj1, QStringLiteral("3")}, {Schr1, QStringLiteral("2")}});
    Berechnung1alles(l, einstellungen(QStringLiteral("40:60")), false);
    QCOMPARE(l.text(0, Hj1), QStringLiteral("3"));
    QVERIFY(!l.zeilen[0][Hj1].fett);
    QVERIFY(!l.zeilen[0][Hj1].kursiv);
}

void TestKursnoten::jahr_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("gewauf2");
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<QString>("hj1");
    QTest::addColumn<QString>("hj2");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("1_2 mit 2.Hj > 1.") << "1_2" << true << "40:60" << "2" << "3" << "3+";
    QTest::newRow("1_2 ohne") << "1_2" << false << "40:60" << "2" << "3" << "2-";
    QTest::newRow("1_2 nur Hj2") << "1_2" << false << "40:60" << "" << "4" << "4";
    QTest::newRow("1_2 nb in Hj2") << "1_2" << false << "40:60" << "2" << "nb" << "nb";
    QTest::newRow("1_2 nb in Hj1") << "1_2" << false << "40:60" << "nb" << "2" << "2";
    QTest::newRow("1_2 kB") << "1_2" << false << "40:60" << "kB" << "2" << "kB";
    QTest::newRow("1_2 Niveau") << "1_2" << false << "40:60" << "G2" << "G3" << "G2-";
    QTest::newRow("1_2 gemischt") << "1_2" << false << "40:60" << "2" << "G3" << "2-";
    // Berechnung12: S1 = S2 = hj1, M1 = M2 = hj2.
    QTest::newRow("12 50:50") << "12" << false << "50:50" << "2" << "3" << "3+";
    QTest::newRow("12 100:0") << "12" << false << "100:0" << "2" << "4" << "2 ";
    // Berechne12alles: all eight tests = hj1, M1 = M2 = hj2.
    QTest::newRow("alles 100:0") << "alles" << false << "100:0" << "2" << "4" << "2 ";
    QTest::newRow("alles 5:95") << "alles" << false << "5:95" << "2" << "4" << "4 ";
    QTest::newRow("alles 0:100") << "alles" << false << "0:100" << "2" << "4" << "4 ";
    QTest::newRow("alles kB") << "alles" << false << "40:60" << "kB" << "2" << "kB";
    QTest::newRow("M2 ohne M2") << "M2" << false << "40:60" << "3" << "" << "3";
}

void TestKursnoten::jahr()
{
    QFETCH(QString, art);
    QFETCH(bool, gewauf2);
    QFETCH(QString, gewicht);
    QFETCH(QString, hj1);
    QFETCH(QString, hj2);
    QFETCH(QString, erwartet);
    NotenFixture::kontext(QStringLiteral("082"), true);
    ScriptedUserInteraction ui;
    const Einstellungen e = einstellungen(gewicht, {}, gewauf2);
    Liste l;
    if (art == QLatin1String("1_2")) {
        l = eineZeile({{Hj1, hj1}, {Hj2, hj2}});
        Berechnung1_2(l, e, true);
    } else if (art == QLatin1String("12")) {
        l = eineZeile({{Schr1, hj1}, {Schr2, hj1}, {Mndl1, hj2}, {Mndl2, hj2}});
        Berechnung12(l, e, true);
    } else {
        QMap<int, QString> z{{Mndl1, hj2}, {Mndl2, hj2}};
        for (int i = 0; i < 4; ++i)
            z[S1_1 + i] = z[S1_2 + i] = hj1;
        l = eineZeile(z);
        (art == QLatin1String("alles") ? Berechne12alles : Berechne12allesM2)(l, e, true);
    }
    QCOMPARE(l.text(0, Jahr), erwartet);
    QVERIFY(!ui.saw(QStringLiteral("<> 100%")));
}

// The ratio is read one way by every calculation (whole numbers before and
// after the first ":"), so a ratio is accepted or refused by all alike.
void TestKursnoten::verhaeltnisEinParser_data()
{
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<bool>("angenommen");
    QTest::newRow("0:100") << "0:100" << true;
    QTest::newRow("100:0") << "100:0" << true;
    QTest::newRow("5:95") << "5:95" << true;
    QTest::newRow("30:60") << "30:60" << false;
}

void TestKursnoten::verhaeltnisEinParser()
{
    QFETCH(QString, gewicht);
    QFETCH(bool, angenommen);
    using Fn = void (*)(Liste &, const Einstellungen &, bool);
    for (Fn f : {Fn(Berechnung1alles), Fn(Berechnung2Teiln), Fn(Berechnung12), Fn(Berechne12alles),
                 Fn(Berechne12allesM2)}) {
        ScriptedUserInteraction ui;
        QMap<int, QString> z{{Mndl1, "3"}, {Mndl2, "3"}, {Schr1, "3"}, {Schr2, "3"}, {S1_1, "3"}, {S1_2, "3"}};
        Liste l = eineZeile(z);
        f(l, einstellungen(gewicht), true);
        QCOMPARE(ui.saw(QStringLiteral("Fehler! Gewichtung mündl. bzw. schriftl. <> 100%.")), !angenommen);
    }
}

// Weights are whole numbers 0 .. 100: a pair or a list that adds up to 100
// with huge or negative numbers is refused before anything is computed.
void TestKursnoten::gewichteAusserhalbDesBereichs_data()
{
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<QString>("gewichtS");
    QTest::newRow("Verhältnis riesig") << "5000000000000000000:-4999999999999999900" << "";
    QTest::newRow("Verhältnis negativ") << "150:-50" << "";
    QTest::newRow("Tests riesig") << "40:60" << "5000000000000000000:-4999999999999999900";
    QTest::newRow("Tests negativ") << "40:60" << "-20:60:60";
}

void TestKursnoten::gewichteAusserhalbDesBereichs()
{
    QFETCH(QString, gewicht);
    QFETCH(QString, gewichtS);
    ScriptedUserInteraction ui;
    Liste l = eineZeile({{S1_1, "2"}, {S2_1, "4"}, {Mndl1, "3"}, {S1_2, "2"}, {S2_2, "4"}, {Mndl2, "3"}});
    const Liste vorher = l;
    const Einstellungen e = einstellungen(gewicht, gewichtS);
    Berechnung1alles(l, e, true);
    Berechne12alles(l, e, true);
    for (int c = 0; c < kSpaltenMax; ++c)
        QCOMPARE(l.text(0, c), vorher.text(0, c));
    QVERIFY(ui.saw(QStringLiteral("ganze Zahl von 0 bis 100")));
}

void TestKursnoten::modusCodes_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<QString>("haken");
    QTest::addColumn<int>("code");
    QTest::newRow("1. Hj") << 0 << "" << 11;
    QTest::newRow("1. Hj Teilnoten") << 0 << "ausTeilnoten" << 12;
    QTest::newRow("2. Hj") << 1 << "" << 21;
    QTest::newRow("2. Hj Teilnoten") << 1 << "ausTeilnoten" << 22;
    QTest::newRow("Jahr = Hj2") << 2 << "gleichHj2" << 30;
    QTest::newRow("Jahr aus Hj") << 2 << "ausHj" << 31;
    QTest::newRow("Jahr aus S+M") << 2 << "ausHj12" << 32;
    QTest::newRow("Jahr aus allem") << 2 << "ausallem" << 33;
    QTest::newRow("Jahr aus allem M2") << 2 << "ausallem1" << 33;
    QTest::newRow("Jahr ohne") << 2 << "" << 33;
    QTest::newRow("Jahr Teilnoten egal") << 2 << "ausTeilnoten" << 33;
    QTest::newRow("nichts gewählt") << -1 << "ausHj" << 7;
}

void TestKursnoten::modusCodes()
{
    QFETCH(int, wahl);
    QFETCH(QString, haken);
    QFETCH(int, code);
    Einstellungen e;
    e.wahl = wahl;
    e.ausTeilnoten = haken == QLatin1String("ausTeilnoten");
    e.gleichHj2 = haken == QLatin1String("gleichHj2");
    e.ausHj = haken == QLatin1String("ausHj");
    e.ausHj12 = haken == QLatin1String("ausHj12");
    e.ausallem = haken == QLatin1String("ausallem");
    e.ausallem1 = haken == QLatin1String("ausallem1");
    QCOMPARE(ArtderBerechnung(e, 7), code);
}

void TestKursnoten::klausurMuster_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("muster");
    QTest::newRow("drei") << "20:40:40" << 3 << "s1:s2:s3";
    QTest::newRow("zwei") << "50:50" << 2 << "s1 : s2";
    QTest::newRow("vier") << "20:30:30:20" << 4 << "s1:s2:s3:s4";
    QTest::newRow("eine") << "100" << 1 << "";
    QTest::newRow("fünf") << "20:20:20:20:20" << 5 << "";
    QTest::newRow("Leerzeichen") << "   " << 4 << "s1:s2:s3:s4";
    QTest::newRow("Doppelpunkt am Ende") << "50:50:" << 3 << "s1:s2:s3";
    QTest::newRow("nur Doppelpunkt") << ":" << 2 << "s1 : s2";
}

void TestKursnoten::klausurMuster()
{
    QFETCH(QString, text);
    QFETCH(int, anzahl);
    QFETCH(QString, muster);
    QCOMPARE(KlausurAnzahl(text), anzahl);
    QCOMPARE(KlausurMuster(anzahl), muster);
}

void TestKursnoten::notenkontrolle_data()
{
    QTest::addColumn<QString>("gewichtS");
    QTest::addColumn<QString>("gewichtS2");
    QTest::addColumn<bool>("sichtbar2");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("meldung");
    const QString m1 = QStringLiteral("Im 1. Hj sind in der Spalte s4 Noten eingetragen, aber die Gewichtung fehlt.");
    QTest::newRow("drei Gewichte, s4") << "20:40:40" << "" << true << int(S4_1) << m1;
    QTest::newRow("vier Teile") << "20:40:40:" << "" << true << int(S4_1) << "";
    QTest::newRow("leer") << "" << "" << true << int(S4_1) << "";
    QTest::newRow("eins, s2") << "100" << "" << true << int(S2_1)
                              << "Im 1. Hj sind in der Spalte s2 Noten eingetragen, aber die Gewichtung fehlt.";
    QTest::newRow("2. Hj") << "" << "50:50" << true << int(S3_2)
                           << "Im 2. Hj sind in der Spalte s3 Noten eingetragen, aber die Gewichtung fehlt.";
    QTest::newRow("2. Hj verborgen") << "" << "50:50" << false << int(S3_2) << "";
}

void TestKursnoten::notenkontrolle()
{
    QFETCH(QString, gewichtS);
    QFETCH(QString, gewichtS2);
    QFETCH(bool, sichtbar2);
    QFETCH(int, spalte);
    QFETCH(QString, meldung);
    ScriptedUserInteraction ui;
    Liste l = eineZeile({{spalte, QStringLiteral("3")}, {Schr1, QStringLiteral("NB")}, {Jahr, QStringLiteral("kb")},
                         {Hj1, QStringLiteral("9")}, {Hj2, QStringLiteral("x")}, {Pruef, QStringLiteral("x")}});
    l.zeilen[0][Hj1].fett = true;
    l.zeilen[0][Jahr].kursiv = true;
    Einstellungen e;
    e.gewichtS = gewichtS;
    e.gewichtS2 = gewichtS2;
    e.gewichtS2Sichtbar = sichtbar2;
    Notenkontrolle(l, e);
    QStringList erwartet = {QStringLiteral("Fehlerhafte Note bei Abel, Anna"),
                            QStringLiteral("Fehlerhafte Note bei Abel, Anna")};
    if (!meldung.isEmpty())
        erwartet << meldung;
    QCOMPARE(ui.messages(), erwartet);
    QCOMPARE(l.text(0, Schr1), QStringLiteral("nb"));
    QCOMPARE(l.text(0, Jahr), QStringLiteral("kB"));
    QCOMPARE(l.text(0, Hj1), QStringLiteral("9"));
    QVERIFY(!l.zeilen[0][Hj1].fett);
    QVERIFY(!l.zeilen[0][Jahr].kursiv);
}

void TestKursnoten::tastenbewegung_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zielZeile"); // -1: no move
    QTest::addColumn<int>("zielSpalte");
    QTest::newRow("ab") << int(Qt::Key_Down) << 1 << 7 << 2 << 7;
    QTest::newRow("ab letzte Zeile") << int(Qt::Key_Down) << 2 << 7 << 0 << 7;
    QTest::newRow("auf Zeile 0") << int(Qt::Key_Up) << 0 << 7 << 0 << 7;
    QTest::newRow("auf") << int(Qt::Key_Up) << 2 << 23 << 1 << 23;
    QTest::newRow("links") << int(Qt::Key_Left) << 0 << 7 << 0 << 6;
    QTest::newRow("links Blockanfang") << int(Qt::Key_Left) << 0 << 5 << 1 << 5;
    QTest::newRow("links Blockanfang letzte") << int(Qt::Key_Left) << 2 << 16 << 0 << 16;
    QTest::newRow("links ohne Block") << int(Qt::Key_Left) << 0 << 23 << -1 << -1;
    QTest::newRow("rechts") << int(Qt::Key_Right) << 0 << 2 << 0 << 3;
    QTest::newRow("rechts Blockende") << int(Qt::Key_Right) << 0 << 4 << 1 << 2;
    QTest::newRow("Tab Hj1") << int(Qt::Key_Tab) << 0 << 11 << 1 << 5;
    QTest::newRow("Tab Hj1 letzte") << int(Qt::Key_Tab) << 2 << 11 << 0 << 5;
    QTest::newRow("Backtab wie Tab") << int(Qt::Key_Backtab) << 0 << 22 << 1 << 16;
    QTest::newRow("Tab 15") << int(Qt::Key_Tab) << 0 << 15 << 1 << 13;
    QTest::newRow("Tab Name") << int(Qt::Key_Tab) << 0 << 0 << -1 << -1;
    QTest::newRow("rechts Niveau") << int(Qt::Key_Right) << 0 << 12 << -1 << -1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 5 << -1 << -1;
}

void TestKursnoten::tastenbewegung()
{
    QFETCH(int, key);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    QFETCH(int, zielZeile);
    QFETCH(int, zielSpalte);
    int zz = -1, zs = -1;
    const bool bewegt = Zielzelle(key, zeile, spalte, 3, zz, zs);
    QCOMPARE(bewegt, zielZeile >= 0);
    if (bewegt) {
        QCOMPARE(zz, zielZeile);
        QCOMPARE(zs, zielSpalte);
    }
}

void TestKursnoten::zelleVerlassen_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<QStringList>("meldungen");
    const QString ungueltig = QStringLiteral("Ungültige Eingabe");
    const QString fehlz = QStringLiteral(
        "Die unentschuldigten Fehlzeiten dürfen die Gesamtfehlzeiten nicht überschreiten! Zeile 4");
    QTest::newRow("StS e3") << true << 9 << "e3" << "E3" << QStringList{};
    QTest::newRow("StS 7") << true << 9 << "7" << "" << QStringList{ungueltig};
    QTest::newRow("Gy 2.") << false << 11 << " 2. " << "2" << QStringList{};
    QTest::newRow("leer") << false << 11 << "" << "" << QStringList{};
    QTest::newRow("Null") << false << 2 << "0" << "" << QStringList{};
    QTest::newRow("1a2") << false << 4 << "1a2" << "12" << QStringList{ungueltig};
    QTest::newRow("unent über gesamt") << false << 3 << "7" << "7" << QStringList{fehlz};
    QTest::newRow("unent Buchstabe") << false << 3 << "7x" << "7" << QStringList{ungueltig, fehlz};
    QTest::newRow("Versp") << false << 4 << "9" << "9" << QStringList{};
    QTest::newRow("Name bleibt") << false << 0 << "irgendwas" << "irgendwas" << QStringList{};
    QTest::newRow("Gesamtnote ohne Prüfung")
        << false << 25 << "2" << ""
        << QStringList{QStringLiteral("Eine Gesamtnote gibt es nur, wenn Unterrichtsnote und Prüfungsnote vorhanden "
                                      "sind. Wenn die Note einer Überprüfung nicht separat erfasst wird, geben Sie "
                                      "bitte nur eine zusammengefasste Jahrensote ein.")};
}

void TestKursnoten::zelleVerlassen()
{
    QFETCH(bool, sts);
    QFETCH(int, spalte);
    QFETCH(QString, eingabe);
    QFETCH(QString, danach);
    QFETCH(QStringList, meldungen);
    NotenFixture::kontext(QStringLiteral("082"), sts);
    ScriptedUserInteraction ui;
    Liste l;
    for (int i = 0; i < 4; ++i)
        l.zeilen.append(Zeile{});
    l.setText(3, Fehlz1, QStringLiteral("5"));
    l.setText(3, spalte, eingabe);
    ZelleVerlassen(l, 3, spalte);
    QCOMPARE(l.text(3, spalte), danach);
    QCOMPARE(ui.messages(), meldungen);
}

void TestKursnoten::datumsfrage_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<bool>("frage");
    QTest::newRow("31. Januar") << QDate(2027, 1, 31) << false;
    QTest::newRow("1. Februar") << QDate(2027, 2, 1) << true;
    QTest::newRow("31. Juli") << QDate(2027, 7, 31) << true;
    QTest::newRow("1. August") << QDate(2027, 8, 1) << false;
}

void TestKursnoten::datumsfrage()
{
    QFETCH(QDate, datum);
    QFETCH(bool, frage);
    QCOMPARE(DatumsfrageNoetig(datum), frage);
}

void TestKursnoten::farben()
{
    bool fuellen = false;
    QCOMPARE(Hintergrundfarbe(0, Name, false, &fuellen), QRgb(0xE5FCFF));
    QCOMPARE(Hintergrundfarbe(1, Name, false, &fuellen), QRgb(0xFFFFFF));
    Hintergrundfarbe(0, Name, true, &fuellen);
    QVERIFY(!fuellen);
    const QList<QPair<int, QRgb>> spalten = {{1, 0xFFFFFF},  {3, 0xEEEEEE},  {14, 0xEEEEEE}, {6, 0xFFFAEA},
                                              {19, 0xFFFAEA}, {9, 0xFFFFDC},  {20, 0xFFFFDC}, {10, 0xBEFCE5},
                                              {11, 0xFFE5E2}, {22, 0xFFE5E2}, {23, 0xFFB3A7}, {24, 0xE9FFD9},
                                              {25, 0xFFF8CF}};
    for (const auto &[spalte, farbe] : spalten) {
        QCOMPARE(Hintergrundfarbe(1, spalte, true, &fuellen), farbe);
        QVERIFY(fuellen);
    }
    QCOMPARE(Textfarbe(true, true), QRgb(0xFF0000));
    QCOMPARE(Textfarbe(false, true), QRgb(0x00753A));
    QCOMPARE(Textfarbe(false, false), QRgb(0x000000));
}

// The dispatch of the commands and the "nb" fill.
void TestKursnoten::befehle()
{
    ScriptedUserInteraction ui;
    Einstellungen e = einstellungen(QStringLiteral("40:60"));
    e.wahl = 2;
    e.gleichHj2 = true;
    Liste l = eineZeile({{Hj2, QStringLiteral("2-")}, {Jahr, QStringLiteral("4")}});
    RechneNach(l, e, false);
    QCOMPARE(ui.lastMessage(), QStringLiteral("Bitte die Art der Berechnung wählen."));
    QCOMPARE(l.text(0, Jahr), QStringLiteral("4"));
    RechneNach(l, e, true);
    QCOMPARE(l.text(0, Jahr), QStringLiteral("2-"));

    ui.answerButton(QStringLiteral("Eintragen"));
    e.wahl = 1;
    QVERIFY(FuelleNb(l, e));
    QCOMPARE(l.text(0, Hj2), QStringLiteral("nb"));
    ui.answerButton(QStringLiteral("Abbruch"));
    e.wahl = 0;
    QVERIFY(!FuelleNb(l, e));
    QCOMPARE(l.text(0, Hj1), QString());

    ui.answerButton(QStringLiteral("Abbruch"));
    QVERIFY(!Datumsfrage());
    QVERIFY(ui.saw(QStringLiteral("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?")));
    ui.answerButton(QStringLiteral("Berechnen"));
    QVERIFY(Datumsfrage());
}

// Loading a course: stages, exam column, fall-back to Note, kind prefix,
// level markers.
void TestKursnoten::laden_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<QString>("jahr");   // column 23 of the first member
    QTest::addColumn<QString>("pruef");  // column 24 of the first member
    QTest::addColumn<QString>("hj1");    // column 11
    QTest::addColumn<QString>("marken"); // markers of columns 1 and 12, first then second member
    QTest::newRow("091") << "091" << true << "K" << "Eng" << 0 << 24 << "" << "" << "2 " << "----";
    QTest::newRow("092 StS Deu") << "092" << true << "K" << "Deu" << 0 << 25 << "" << "G3" << "2 " << "-X--";
    QTest::newRow("092 Gy Deu") << "092" << false << "K" << "Deu" << 0 << 24 << "4-" << "" << "2 " << "----";
    QTest::newRow("102 Gy Frz") << "102" << false << "K" << "Frz" << 0 << 25 << "" << "G3" << "2 " << "----";
    QTest::newRow("K2") << "092" << true << "K2" << "Ges" << 0 << 24 << "4-" << "" << "2 " << "-X--";
    QTest::newRow("K1") << "092" << true << "K1" << "Ges" << 0 << 24 << "4-" << "" << "2 " << "XXXX";
    QTest::newRow("Niveau 3") << "092" << true << "K" << "Ges" << 3 << 24 << "4-" << "" << "2 " << "-XXX";
    QTest::newRow("Gy keine Marken") << "092" << false << "K1" << "Ges" << 3 << 24 << "4-" << "" << "2 " << "----";
}

void TestKursnoten::laden()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, art);
    QFETCH(QString, fach);
    QFETCH(int, niveau);
    QFETCH(int, spalten);
    QFETCH(QString, jahr);
    QFETCH(QString, pruef);
    QFETCH(QString, hj1);
    QFETCH(QString, marken);
    NotenFixture f;
    QVERIFY(f.ok());
    NotenFixture::kontext(stufe, sts);
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    ScriptedUserInteraction ui;
    QVERIFY(f.fach(fach, QStringLiteral("Fach ") + fach));
    QVERIFY(f.exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                   "Niveau, Gewichtung, GewichtKl) VALUES (17, ?, ?, ?, ?, '1', 'Mü', ?, '40:60', '20:40:40')",
                   {NotenFixture::kJg, stufe, art, fach, niveau}));
    // Two members; Zander has a level record and an exam grade.
    QVERIFY(f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, AbschlussPr9, Prognose) VALUES "
                   "(1, 'Zander', 'Zoe', ?, 'ESA', 'ESA'), (2, 'Abel', 'Anna', ?, 'ESA', 'ESA')",
                   {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(f.exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (17, 1), (17, 2)"));
    QVERIFY(f.exec("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Niveau, Stufe) VALUES (1, ?, '1', ?)",
                   {fach, stufe}));
    const QString s1 = stufe.left(2) + QLatin1Char('1');
    // Abel's half-year-1 row is stored under "K1" (any K kind matches a K course).
    const QString art1 = art.startsWith(QLatin1Char('K')) && art != QLatin1String("K1") ? QStringLiteral("K1") : art;
    QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Fehlzeit, ueFehlzeit, Note, "
                   "Niveau) VALUES (2, ?, ?, ?, 0, 3, '11', '2')",
                   {fach, s1, art1}));
    if (stufe.endsWith(QLatin1Char('2')))
        QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, NoteHj2, Note, Niveau) "
                       "VALUES (2, ?, ?, ?, '5', '4', '1')",
                       {fach, stufe, art}));
    QVERIFY(f.exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) "
                   "VALUES (2, ?, ?, ?, 'ESA', 'G3')",
                   {NotenFixture::kJg, stufe.left(2), fach}));

    const Ladung ld = SchEintrag(17);
    QVERIFY(ld.ok);
    QCOMPARE(ld.liste.spalten, spalten);
    QCOMPARE(ld.kurs.KGroesse, 2);
    QCOMPARE(ld.kurs.NotenlisteName, stufe + QLatin1Char('-') + art + QLatin1Char(' ') + fach + " 1 (Mü).txt");
    QCOMPARE(ld.liste.anzahl(), 2);
    const Zeile &abel = ld.liste.zeilen.at(0);
    QCOMPARE(abel.schNummer, qint64(2));
    QCOMPARE(abel[Name].text, QStringLiteral("Abel, Anna"));
    QCOMPARE(abel[Fehlz1].text, QString());
    QCOMPARE(abel[Unent1].text, QStringLiteral("3"));
    QCOMPARE(abel[Hj1].text, hj1);
    QCOMPARE(abel[Jahr].text, jahr);
    QCOMPARE(abel[Pruef].text, pruef);
    if (art == QLatin1String("K2"))
        QCOMPARE(ld.kurs.Kursniveau, 2);
    QString m;
    for (const Zeile &z : ld.liste.zeilen)
        m += QString(z[Niveau1].fett ? "X" : "-") + QString(z[Niveau2].fett ? "X" : "-");
    QCOMPARE(m, marken);
}

// Every load starts from an empty grid; a course without members or a failed
// load leaves no rows of the previous course behind.
void TestKursnoten::ladenLeertDasRaster()
{
    NotenFixture f;
    QVERIFY(f.ok());
    NotenFixture::kontext(QStringLiteral("091"), false);
    ScriptedUserInteraction ui;
    QVERIFY(f.fach(QStringLiteral("Mat"), QStringLiteral("Mathematik")));
    QVERIFY(f.exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr) "
                   "VALUES (1, ?, '091', 'K', 'Mat', '1'), (2, ?, '091', 'K', 'Mat', '2')",
                   {NotenFixture::kJg, NotenFixture::kJg}));
    // Two namesakes: each keeps a row of its own.
    QVERIFY(f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES "
                   "(1, 'Kaya', 'Ali', ?), (2, 'Kaya', 'Ali', ?)",
                   {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(f.exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (1, 1), (1, 2)"));
    QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES "
                   "(1, 'Mat', '091', 'K', '11'), (2, 'Mat', '091', 'K', '4')"));
    const Ladung eins = SchEintrag(1);
    QCOMPARE(eins.liste.anzahl(), 2);
    QCOMPARE(eins.liste.text(0, Name), eins.liste.text(1, Name));
    QStringList noten = {eins.liste.text(0, Hj1), eins.liste.text(1, Hj1)};
    noten.sort();
    QCOMPARE(noten, (QStringList{QStringLiteral("2 "), QStringLiteral("4-")}));
    QVERIFY(eins.liste.zeilen[0].schNummer != eins.liste.zeilen[1].schNummer);

    const Ladung leer = SchEintrag(2);
    QVERIFY(leer.ok);
    QCOMPARE(leer.liste.anzahl(), 0);
    const Ladung fehlt = SchEintrag(99);
    QVERIFY(!fehlt.ok);
    QCOMPARE(fehlt.liste.anzahl(), 0);
}

QTEST_MAIN(TestKursnoten)
#include "tst_kursnoten.moc"
