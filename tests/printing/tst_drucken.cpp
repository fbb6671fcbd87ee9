// The print window's working state, document rules, print run, end texts
// and help texts, without a window.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"
#include "printing/drucken/DruckLauf.h"
#include "printing/drucken/DruckenZustand.h"
#include "printing/drucken/Endtexte.h"
#include "printing/drucken/Hilfetexte.h"
#include "printing/drucken/Zweige.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Drucken;

namespace {

Arbeitsstand stand(bool sts, int stufe, int hj, const QString &code = QString())
{
    Arbeitsstand s;
    s.StS = sts;
    s.KlStufe = stufe;
    s.Hj = hj;
    s.stufe = code.isEmpty() ? QStringLiteral("%1%2").arg(stufe, 2, 10, QLatin1Char('0')).arg(hj) : code;
    s.StufeKl = QString::number(stufe);
    s.Schulform2 = sts ? QStringLiteral("StS") : QStringLiteral("Gy");
    s.AnzKlass = 3;
    s.kompFiles = 2;
    s.zeugnisdatum = QStringLiteral("29.01.2027");
    return s;
}

QString datei(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void schreibe(const QString &path, const QByteArray &inhalt)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A window state on tab tab with document c chosen, and the order for a run.
struct Fenster {
    Arbeitsstand s;
    Steuerzustand z;
    Auftrag a;
    Fenster(bool sts, int stufe, int hj, int tab, int c, QList<int> schueler = {})
        : s(stand(sts, stufe, hj))
        , z(neuesFenster(s, 0, 0))
    {
        tabGewechselt(tab, s, z);
        if (c >= 0)
            Drucken::dokumentRegel(c, s, z);
        a.tab = tab;
        a.stand = s;
        a.zustand = &z;
        a.schueler = std::move(schueler);
    }
};

// Fakes: every unit draws its marker; the targets count their calls and
// draw on a recording context.
struct Fakes {
    QStringList gerufen;
    int vorschauen = 0, druckdialoge = 0, vorschauSeiten = 0;
    bool druckenAusVorschau = true;
    std::shared_ptr<Druck::RecordingGraphics> papier = std::make_shared<Druck::RecordingGraphics>();

    Routinen routinen()
    {
        Routinen r;
        for (const char *n : {"ZeugnisAnfang", "UebersZensuren", "UebersVers", "NotenspiegelK", "NotenspiegelF",
                              "NotenspiegelKGemeinsam", "MittStufung", "VorsatzblattKonf", "NotenspiegelKurs",
                              "DruckePrognose", "Notenuebersicht1", "BriefOA", "Liste", "Liste2spaltig"}) {
            const QString name = QString::fromLatin1(n);
            r.dokumente.insert(name, [this, name](Druck::GraphicsRef &g, int w, int h, int unit, const ZeugnisKontext &) {
                gerufen << QStringLiteral("%1 %2 %3").arg(name).arg(unit).arg(Druck::factor);
                Druck::SeiteEinrichten(g, w, h);
                Druck::drawstring1(*g, QStringLiteral("Einheit %1").arg(unit), 50, 100);
            });
        }
        // Competence sheets and substitutes: marker with page total or grid
        // file and heading.
        for (const char *n : {"SchuelerKomp", "SchuelerKompIVK", "ErsatzZeugnisKomp"}) {
            const QString name = QString::fromLatin1(n);
            r.dokumente.insert(name, [this, name](Druck::GraphicsRef &g, int w, int h, int unit, const ZeugnisKontext &k) {
                const QString was = name == QLatin1String("ErsatzZeugnisKomp") ? QString::number(k.ErsatzSeiten)
                                                                                : k.KompetenzListe + '|' + k.titel;
                gerufen << QStringLiteral("%1 %2 %3").arg(name).arg(unit).arg(was);
                Druck::SeiteEinrichten(g, w, h);
                Druck::drawstring1(*g, QStringLiteral("Einheit %1").arg(unit), 50, 100);
            });
        }
        // The career letter: none for student 2; no page begun then.
        r.dokumente.insert("MittLaufbahn", [this](Druck::GraphicsRef &g, int w, int h, int unit, const ZeugnisKontext &) {
            gerufen << QStringLiteral("MittLaufbahn %1").arg(unit);
            if (unit == 2)
                return;
            Druck::SeiteEinrichten(g, w, h);
            Druck::drawstring1(*g, QStringLiteral("Einheit %1").arg(unit), 50, 100);
        });
        r.klassEintragen = [this](qint64 kurs) { gerufen << QStringLiteral("KlassEintragen %1").arg(kurs); };
        r.klassFaecher = [this](int klasse, QStringList &faecher) {
            gerufen << QStringLiteral("KlassFaecher %1").arg(klasse);
            faecher = QStringList{"De", "Ma"};
        };
        for (const char *n : {"ListenDruck", "AbgZeugnisAnfang", "PruefungenDruck", "ListeExport"}) {
            const QString name = QString::fromLatin1(n);
            r.eigeneLaeufe.insert(name, [this, name](bool v) { gerufen << name + (v ? " Vorschau" : ""); });
        }
        return r;
    }
    Seitenziele ziele()
    {
        Seitenziele z;
        z.einrichten = [] { return std::make_shared<Druck::PrintSetup>(); };
        z.vorschau = [this](const Druck::PrintSetup &s, const Druck::Document &doc) {
            ++vorschauen;
            Druck::GraphicsRef g;
            doc(g, s.pageWidth(), s.pageHeight());
            vorschauSeiten = Druck::Seitenzahl;
            return druckenAusVorschau;
        };
        z.drucker = [this](const Druck::PrintSetup &s, const Druck::Document &doc) {
            ++druckdialoge;
            Druck::GraphicsRef g = papier;
            doc(g, s.pageWidth(), s.pageHeight());
            return true;
        };
        return z;
    }
    QStringList papierText() const { return papier->lines({QStringLiteral("text"), QStringLiteral("newpage")}); }
    // The printed markers and page breaks.
    QStringList gedruckt() const
    {
        QStringList kurz;
        for (const QString &l : papierText())
            kurz << (l.startsWith("text") ? l.section('"', 1, 1) : l.section(' ', 0, 0));
        return kurz;
    }
};

} // namespace

class TstDrucken : public QObject {
    Q_OBJECT

private slots:
    void reset_data();
    void reset();
    void resetAusgabedatum();
    void dokumentRegel_data();
    void dokumentRegel();
    void dokumentRegelNeuKlick();
    void optionen();
    void klassenKnoepfe();
    void randWerte_data();
    void randWerte();

    void lauf_data();
    void lauf();
    void laufVorschauAlleEinheiten();
    void laufVorschauGeschlossen();
    void laufFehler_data();
    void laufFehler();
    void laufPdf();
    void zweigPruefen_data();
    void zweigPruefen();
    void kompetenzLauf_data();
    void kompetenzLauf();
    void briefe_data();
    void briefe();
    void kursMasken();
    void keinBlattNachDemLauf();
    void nochNichtGebaut_data();
    void nochNichtGebaut();

    void endtexteLesen();
    void endtexteSichern();
    void endtexteAblehnen_data();
    void endtexteAblehnen();
    void endtexteSchreibfehler();
    void endtexteFremdeDatei();

    void hilfetexte();
};

// --- working state -----------------------------------------------------------

void TstDrucken::reset_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("steuer");
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<QString>("text");

    QTest::newRow("Gy 061 Datum") << false << 6 << "061" << 2 << "st_10" << false << "Datum";
    QTest::newRow("Gy 062 Rückgabe") << false << 6 << "062" << 2 << "st_10" << false << "Rückgabe";
    QTest::newRow("StS keeps caption") << true << 6 << "061" << 2 << "st_10" << false << "Ein-/Umstufung ab";
    QTest::newRow("082 letter") << false << 8 << "082" << 2 << "Ze_11" << true << "";
    QTest::newRow("081 no letter") << false << 8 << "081" << 2 << "Ze_11" << false << "";
    QTest::newRow("Gy 6 Ze5") << false << 6 << "062" << 2 << "Ze_5" << true << "Mitteilung zur Schullaufbahn Ende Klasse 6";
    QTest::newRow("Gy 6 info") << false << 6 << "062" << 2 << "InfoKomp1312" << true << "";
    QTest::newRow("Gy 7 Ze5") << false << 7 << "072" << 2 << "Ze_5" << false << "Mitteilung zur Schullaufbahn Ende Klasse 6";
    QTest::newRow("StS 7 Ze5") << true << 7 << "072" << 2 << "Ze_5" << true << "Mitteilung über Kurseinstufungen";
    QTest::newRow("Gy 6 wal13") << false << 6 << "062" << 0 << "wal_13" << true << "";
    QTest::newRow("Gy 7 wal13") << false << 7 << "072" << 0 << "wal_13" << false << "";
    QTest::newRow("FuerKlasse") << false << 7 << "072" << 2 << "FuerKlasse" << false << "Klasse 7";
    QTest::newRow("092 Zusatzzeugnis") << false << 9 << "092" << 3 << "Zusatzzeugnis" << true << "";
    QTest::newRow("091 Zusatzzeugnis") << false << 9 << "091" << 3 << "Zusatzzeugnis" << false << "";
    QTest::newRow("Gy exams") << false << 10 << "102" << 4 << "rueck1" << true << "";
    QTest::newRow("StS exams") << true << 10 << "102" << 4 << "st_93" << true << "";
}

void TstDrucken::reset()
{
    QFETCH(bool, sts);
    QFETCH(int, stufe);
    QFETCH(QString, code);
    QFETCH(int, tab);
    QFETCH(QString, steuer);
    QFETCH(bool, sichtbar);
    QFETCH(QString, text);
    const auto s = stand(sts, stufe, code.right(1).toInt(), code);
    auto z = neuesFenster(s, 4, 5);
    tabGewechselt(tab, s, z);
    QCOMPARE(z.sichtbar(steuer), sichtbar);
    if (!text.isEmpty())
        QCOMPARE(z.wert(steuer).text, text);
    QCOMPARE(z.wert("RandOben2").text, QStringLiteral("4"));
    if (tab == 3 && steuer == QLatin1String("Zusatzzeugnis"))
        QCOMPARE(z.wert("Abschlusszeugnis").aktiv, sichtbar);
}

void TstDrucken::resetAusgabedatum()
{
    auto s = stand(false, 7, 1);
    auto z = neuesFenster(s, 0, 0);
    datenReset(2, s, z);
    QCOMPARE(z.wert("Ausgabe").text, QStringLiteral("29.01.2027"));
    QCOMPARE(z.wert("Unterschrift").index, -1);
    QVERIFY(z.an("CheckPrev"));
    // A date of an earlier run wins; stored signer and threshold are shown.
    s.ZAusgabe = QDate(2027, 2, 3);
    s.Unterschr = 2;
    s.FehlAb = 6;
    datenReset(2, s, z);
    QCOMPARE(z.wert("Ausgabe").text, QStringLiteral("03.02.2027"));
    QCOMPARE(z.wert("Unterschrift").index, 2);
    QCOMPARE(z.wert("FZab").text, QStringLiteral("6"));
    // Font size 14 leaves the choice alone, 10 picks entry 3.
    s.FontSize = 14;
    datenReset(1, s, z);
    QCOMPARE(z.wert("zeichen").index, -1);
    s.FontSize = 10;
    datenReset(1, s, z);
    QCOMPARE(z.wert("zeichen").index, 3);
}

void TstDrucken::dokumentRegel_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("c");
    QTest::addColumn<QStringList>("sichtbar");
    QTest::addColumn<QStringList>("versteckt");

    QTest::newRow("Zeugnis 8/2") << false << "082" << 0
                                 << QStringList{"Tendenz", "Spalte2", "Kopie", "Ausgabe", "Unterschrift", "FZab", "prefs",
                                                "KompBogen", "JahrZeugn"}
                                 << QStringList{"Kompet", "Alles", "Klass_0", "Kopie4", "Tendenz1"};
    QTest::newRow("Zeugnis 9/1") << false << "091" << 0 << QStringList{"Tendenz", "Sonderp"}
                                 << QStringList{"KompBogen", "JahrZeugn", "Fehlz"};
    QTest::newRow("Übersicht") << true << "082" << 1 << QStringList{"Alles", "Alles1", "Alles12", "Klass_2", "Rectangle1"}
                               << QStringList{"Klass_3", "Ausgabe", "Tendenz", "Unterschrift"};
    QTest::newRow("Versäumnis 1") << false << "081" << 2 << QStringList{"Klass_0"} << QStringList{"AllesVers", "Alles"};
    QTest::newRow("Klassen") << false << "081" << 3 << QStringList{"KlGemeinsam", "FuerKlasse"} << QStringList{"Alles"};
    QTest::newRow("Gy 6/1 letter") << false << "061" << 5 << QStringList{"Ausgabe", "Kopie2", "AusgabeStuf", "st_10"}
                                   << QStringList{"Unterschrift", "Klass_0"};
    QTest::newRow("Gy 6/2 letter") << false << "062" << 5 << QStringList{"Ausgabe", "Unterschrift", "Kopie2"}
                                   << QStringList{};
    QTest::newRow("Gy 7 letter") << false << "072" << 5 << QStringList{"Ausgabe"} << QStringList{"Kopie2", "Unterschrift"};
    QTest::newRow("Konferenz") << false << "081" << 6 << QStringList{"dat1", "Konferenz", "Klass_1"} << QStringList{"Ausgabe"};
    QTest::newRow("Kompetenz") << false << "081" << 8 << QStringList{"Kompet", "rasterwahl", "titel", "st_90", "fett1"}
                               << QStringList{"Ausgabe", "Kopie3"};
    QTest::newRow("Ersatz") << false << "081" << 9 << QStringList{"Kompet", "Kopie3", "Unterschrift", "Ausgabe"}
                            << QStringList{"Tendenz"};
    QTest::newRow("Notenübersicht") << false << "081" << 10
                                    << QStringList{"Label6", "CheckKomp", "CheckVers", "Tendenz1", "Kopie3", "Ausgabe"}
                                    << QStringList{"Unterschrift", "Tendenz"};
    QTest::newRow("Brief OA") << false << "092" << 11 << QStringList{"Kopie4", "Unterschrift", "Ausgabe"}
                              << QStringList{"Kopie", "SLName"};
}

void TstDrucken::dokumentRegel()
{
    QFETCH(bool, sts);
    QFETCH(QString, code);
    QFETCH(int, c);
    QFETCH(QStringList, sichtbar);
    QFETCH(QStringList, versteckt);
    const auto s = stand(sts, code.left(2).toInt(), code.right(1).toInt(), code);
    auto z = neuesFenster(s, 0, 0);
    tabGewechselt(2, s, z);
    Drucken::dokumentRegel(c, s, z);
    for (const QString &n : sichtbar)
        QVERIFY2(z.sichtbar(n), qPrintable(n));
    for (const QString &n : versteckt)
        QVERIFY2(!z.sichtbar(n), qPrintable(n));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(z.an(Steuerzustand::name("Ze", i)), i == c);
}

void TstDrucken::dokumentRegelNeuKlick()
{
    const auto s = stand(false, 9, 2);
    auto z = neuesFenster(s, 0, 0);
    tabGewechselt(2, s, z);
    QVERIFY(z.an("JahrZeugn"));
    Drucken::dokumentRegel(0, s, z);
    QVERIFY(z.sichtbar("Fehlz"));
    z.setze("Kopie", true);
    z.setze("Sonderp", true);
    Drucken::dokumentRegel(0, s, z); // re-click: nothing cleared
    QVERIFY(z.an("Ze_0") && z.an("Kopie") && z.an("Sonderp") && z.an("JahrZeugn"));
    Drucken::dokumentRegel(1, s, z);
    QVERIFY(!z.an("Kopie") && !z.an("Sonderp") && !z.an("JahrZeugn") && !z.an("Fehlz"));
    Drucken::dokumentRegel(0, s, z);
    QVERIFY(!z.an("JahrZeugn"));
    // Grid list: ticked with too few files, but hidden; another document unticks it.
    auto s1 = s;
    s1.kompFiles = 1;
    Drucken::dokumentRegel(8, s1, z);
    QVERIFY(z.an("rasterwahl") && !z.sichtbar("rasterwahl") && z.sichtbar("Kompet"));
    Drucken::dokumentRegel(4, s1, z);
    QVERIFY(!z.an("rasterwahl") && !z.sichtbar("Kompet"));
    // Tab change unticks "Zeugnis" and "Sonderp" only.
    Drucken::dokumentRegel(0, s, z);
    z.setze("Sonderp", true);
    z.setze("Klass_1", true);
    tabGewechselt(0, s, z);
    QVERIFY(!z.an("Ze_0") && !z.an("Sonderp") && z.an("Klass_1"));
}

void TstDrucken::optionen()
{
    const auto s = stand(false, 6, 1, "061");
    auto z = neuesFenster(s, 0, 0);
    tabGewechselt(2, s, z);
    Drucken::dokumentRegel(0, s, z);
    auto klick = [&](const char *box) {
        z.setze(box, !z.an(box));
        optionGeklickt(box, s, z);
    };
    klick("Alles");
    klick("Alles1");
    QVERIFY(!z.an("Alles") && z.an("Alles1"));
    klick("Alles1");
    QVERIFY(!z.an("Alles") && !z.an("Alles1"));
    klick("Sonderp");
    QVERIFY(!z.sichtbar("Spalte2") && !z.sichtbar("Tendenz"));
    klick("Uebergang");
    QVERIFY(!z.an("Sonderp") && !z.sichtbar("Spalte2")); // the Sonderp rule does not run
    klick("duplex");
    QVERIFY(z.sichtbar("GroupBox2"));
    Drucken::dokumentRegel(1, s, z);
    Drucken::dokumentRegel(0, s, z);
    QVERIFY(!z.sichtbar("GroupBox2"));
    klick("Tendenz1");
    QVERIFY(z.an("Tendenz"));
    // Gymnasium, half-year 1: Kopie2 shows the signer.
    Drucken::dokumentRegel(5, s, z);
    QVERIFY(!z.sichtbar("Unterschrift"));
    klick("Kopie2");
    QVERIFY(z.sichtbar("Unterschrift") && !z.sichtbar("SLName"));
    // KlGemeinsam hides the class choice; choosing "Klassen" again shows it.
    Drucken::dokumentRegel(3, s, z);
    klick("KlGemeinsam");
    QVERIFY(!z.sichtbar("Klass_0") && !z.sichtbar("FuerKlasse"));
    Drucken::dokumentRegel(3, s, z);
    QVERIFY(z.sichtbar("Klass_0") && z.an("KlGemeinsam"));
}

void TstDrucken::klassenKnoepfe()
{
    ScriptedUserInteraction ui;
    auto s = stand(false, 7, 1);
    s.AnzKlass = 20; // more classes than buttons
    auto z = neuesFenster(s, 0, 0);
    tabGewechselt(2, s, z);
    Drucken::dokumentRegel(1, s, z);
    QVERIFY(z.sichtbar("Klass_12"));
    QVERIFY(!z.contains("Klass_13"));
    QVERIFY(!KlassVorwahl(s, z));
    QCOMPARE(ui.lastMessage(), QStringLiteral("Es ist keine Klasse ausgewählt"));
    z.setze("Klass_12", true);
    QVERIFY(KlassVorwahl(s, z));
    s.AnzKlass = 1;
    QVERIFY(neuesFenster(s, 0, 0).an("Klass_0"));
    // Half-year pop-up: the level's first half-year while working in the second.
    s.stufe = "072";
    s.Hj = 2;
    QCOMPARE(halbjahrGewaehlt("7/1", s, z), QStringLiteral("071"));
    QVERIFY(!z.sichtbar("JahrZeugn"));
    QCOMPARE(halbjahrGewaehlt("7/2", s, z), QStringLiteral("072"));
    QVERIFY(z.sichtbar("JahrZeugn"));
    s.Hj = 1;
    s.stufe = "071";
    QCOMPARE(halbjahrGewaehlt("7/2", s, z), QStringLiteral("071"));
    QCOMPARE(klassKnopfText("7a", "7"), QStringLiteral("a"));
    QCOMPARE(klassKnopfText("10c", "10"), QStringLiteral("c"));
    QCOMPARE(klassKnopfText("IVK", "7"), QStringLiteral("IVK"));
}

void TstDrucken::randWerte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("fraction") << "2.9" << 2;
    QTest::newRow("12.7") << "12.7" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("text") << "abc" << 0;
}

void TstDrucken::randWerte()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    QCOMPARE(randWert(text), wert);
}

// --- print run -----------------------------------------------------------------

void TstDrucken::lauf_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("c");
    QTest::addColumn<QList<int>>("klassen");
    QTest::addColumn<bool>("vorschau");
    QTest::addColumn<QStringList>("papier");
    QTest::addColumn<QStringList>("gerufen");

    const QString e0 = "text \"Einheit 0\" 50,100";
    QTest::newRow("two classes, one newpage")
        << 2 << 1 << QList<int>{0, 1} << false << QStringList{"Einheit 0", "newpage", "Einheit 1"}
        << QStringList{"KlassFaecher 0", "UebersZensuren 0 1", "KlassFaecher 1", "UebersZensuren 1 1"};
    QTest::newRow("classes 0 and 2, no trailing sheet")
        << 2 << 2 << QList<int>{0, 2} << false << QStringList{"Einheit 0", "newpage", "Einheit 2"}
        << QStringList{"KlassFaecher 0", "UebersVers 0 1", "KlassFaecher 2", "UebersVers 2 1"};
    QTest::newRow("three reports, preview then print")
        << 2 << 0 << QList<int>{} << true
        << QStringList{"Einheit 11", "newpage", "Einheit 12", "newpage", "Einheit 13"}
        << QStringList{"ZeugnisAnfang 11 2", "ZeugnisAnfang 12 2", "ZeugnisAnfang 13 2", "ZeugnisAnfang 11 1",
                       "ZeugnisAnfang 12 1", "ZeugnisAnfang 13 1"};
    QTest::newRow("subjects: one unit, per-subject title") << 2 << 4 << QList<int>{} << false
                                                           << QStringList{"Einheit -1"}
                                                           << QStringList{"NotenspiegelF -1 1"};
    QTest::newRow("lists tab") << 0 << -1 << QList<int>{} << true << QStringList{} << QStringList{"ListenDruck Vorschau"};
    QTest::newRow("leaving tab") << 3 << -1 << QList<int>{} << false << QStringList{} << QStringList{"AbgZeugnisAnfang"};
}

void TstDrucken::lauf()
{
    QFETCH(int, tab);
    QFETCH(int, c);
    QFETCH(QList<int>, klassen);
    QFETCH(bool, vorschau);
    QFETCH(QStringList, papier);
    QFETCH(QStringList, gerufen);
    ScriptedUserInteraction ui;
    Fenster fe(true, 8, 2, tab, c, {11, 12, 13});
    auto &a = fe.a;
    for (int k : klassen)
        fe.z.setze(Steuerzustand::name("Klass", k), true);
    a.randOben = "12.7";
    a.zusatztext = "Ende";
    Fakes f;
    ZeugnisKontext k;
    druckLauf(a, vorschau, k, f.routinen(), f.ziele());
    QCOMPARE(f.gerufen, gerufen);
    QCOMPARE(f.gedruckt(), papier);
    QCOMPARE(f.druckdialoge, papier.isEmpty() ? 0 : 1);
    QCOMPARE(Druck::RaOb, 12);
    QCOMPARE(k.ZusatzTxt, QStringLiteral("Ende"));
    QVERIFY(ui.messages().isEmpty());
}

void TstDrucken::laufVorschauAlleEinheiten()
{
    ScriptedUserInteraction ui;
    Fenster fe(true, 8, 2, 2, 0, {1, 2, 3});
    fe.z.setze("Kopie", true);
    fe.z.setze("BemEntw", false);
    auto &a = fe.a;
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(druckLauf(a, true, k, f.routinen(), f.ziele()));
    QCOMPARE(f.vorschauen, 1);
    QCOMPARE(f.vorschauSeiten, 3); // every unit's page in the one preview
    QCOMPARE(Druck::ZAusgabe, QDate(2027, 1, 29));
    QVERIFY(k.copy && k.BemFlag && !k.BemEntw && k.drucke && !k.abschluss);
}

void TstDrucken::laufVorschauGeschlossen()
{
    ScriptedUserInteraction ui;
    Fenster fe(true, 8, 2, 2, 0, {1, 2});
    auto &a = fe.a;
    Fakes f;
    f.druckenAusVorschau = false;
    ZeugnisKontext k;
    QVERIFY(!druckLauf(a, true, k, f.routinen(), f.ziele()));
    QCOMPARE(f.vorschauen, 1);
    QCOMPARE(f.druckdialoge, 0);
}

void TstDrucken::laufFehler_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("schueler");
    QTest::addColumn<bool>("routinen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no document") << 2 << -1 << "" << true << true << "Was soll gedruckt werden?";
    QTest::newRow("no exam") << 4 << -1 << "" << true << true << "Was soll gedruckt werden?";
    QTest::newRow("no class") << 2 << 1 << "" << true << true << "Es ist keine Klasse ausgewählt";
    QTest::newRow("no course") << 2 << 7 << "" << true << true << "Es sind keine Kurse ausgewählt";
    QTest::newRow("no student") << 2 << 0 << "" << false << true << "Es sind keine Schüler ausgewählt";
    QTest::newRow("bad date") << 2 << 0 << "31.02.2027" << true << true << "Zeugnisdatum nicht korrekt";
    QTest::newRow("system date format") << 2 << 11 << "2027-01-29" << true << true << "Ausgabedatum nicht korrekt";
    QTest::newRow("not built") << 2 << 6 << "" << true << false << "Noch nicht verfügbar";
}

void TstDrucken::laufFehler()
{
    QFETCH(int, tab);
    QFETCH(int, c);
    QFETCH(QString, datum);
    QFETCH(bool, schueler);
    QFETCH(bool, routinen);
    QFETCH(QString, meldung);
    ScriptedUserInteraction ui;
    Fenster fe(false, 9, 2, tab, c, schueler ? QList<int>{1} : QList<int>{});
    if (!datum.isEmpty())
        fe.z["Ausgabe"].text = datum;
    auto &a = fe.a;
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(!druckLauf(a, false, k, routinen ? f.routinen() : Routinen(), f.ziele()));
    QCOMPARE(ui.messages(), QStringList{meldung});
    QCOMPARE(f.druckdialoge, 0);
    QVERIFY(f.gerufen.isEmpty());
}

void TstDrucken::laufPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext not installed");
    ScriptedUserInteraction ui;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("lauf.pdf");
    Fenster fe(true, 8, 2, 2, 1);
    fe.z.setze("Klass_0", true);
    fe.z.setze("Klass_2", true);
    auto &a = fe.a;
    Fakes f;
    auto ziele = f.ziele();
    ziele.drucker = [&](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        return Druck::printToPdf(pdf, setup, doc);
    };
    ZeugnisKontext k;
    QVERIFY(druckLauf(a, false, k, f.routinen(), ziele));
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    QVERIFY(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList seiten = text.split('\f', Qt::SkipEmptyParts);
    QCOMPARE(seiten.size(), 2);
    QVERIFY(seiten[0].contains("Einheit 0"));
    QVERIFY(seiten[1].contains("Einheit 2"));
}

// Checks of the report-tab branches: fields as "name=text", "name#index" or a
// ticked box's name.
void TstDrucken::zweigPruefen_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("c");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QDate>("ausgabe");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("unterschr");

    const QDate vorher(2000, 1, 1), nil;
    QTest::newRow("report") << false << "082" << 0 << QStringList{"Ausgabe=03.02.2027", "FZab=3", "Unterschrift#2", "Kopie",
                                                                          "KlasseStufe=8/1", "Seite_1", "Sonderp", "!duplex"}
                            << "" << QDate(2027, 2, 3) << true << 2;
    QTest::newRow("report, word as date") << false << "082" << 0 << QStringList{"Ausgabe=morgen", "Kopie"}
                                          << "Zeugnisdatum nicht korrekt" << nil << true << 9;
    QTest::newRow("report, empty date") << false << "082" << 0 << QStringList{} << "Zeugnisdatum nicht korrekt" << nil
                                        << false << 9;
    QTest::newRow("levels letter, no date") << true << "072" << 5 << QStringList{"Ausgabe=03.02.2027"}
                                            << "Datum des Beginns der Einstufung fehlt." << vorher << false << 9;
    QTest::newRow("career letter, no date") << false << "061" << 5 << QStringList{} << "Datum fehlt." << vorher << false
                                            << 9;
    QTest::newRow("levels letter, not a date") << true << "072" << 5 << QStringList{"AusgabeStuf=1.8."}
                                               << "Ausgabdatum nicht korrekt" << nil << false << 9;
    QTest::newRow("levels letter") << true << "072" << 5 << QStringList{"AusgabeStuf=01.08.2027", "Unterschrift#3", "Kopie2"}
                                   << "" << QDate(2027, 8, 1) << true << 3;
    QTest::newRow("prognosis sheets need no date") << false << "082" << 5 << QStringList{} << "" << vorher << false << 9;
    QTest::newRow("letter OA: copy before the date") << false << "092" << 11 << QStringList{"Kopie4"}
                                                     << "Ausgabedatum nicht korrekt" << nil << true << 9;
    QTest::newRow("letter OA") << false << "092" << 11 << QStringList{"Ausgabe=01.07.2027", "Unterschrift#1"} << ""
                               << QDate(2027, 7, 1) << false << 1;
    QTest::newRow("sheets without enclosure: no date check") << false << "082" << 8 << QStringList{"Ausgabe=xx", "Kopie3"}
                                                             << "" << vorher << true << 9;
    QTest::newRow("sheets as enclosure") << false << "082" << 8 << QStringList{"Ausgabe=xx", "fett1"}
                                         << "Zeugnisdatum nicht korrekt" << nil << false << 9;
    QTest::newRow("substitute with sheets") << false << "082" << 9 << QStringList{"Ausgabe="} << "Zeugnisdatum nicht korrekt"
                                            << nil << false << 9;
    QTest::newRow("substitute overview") << false << "082" << 10 << QStringList{"Ausgabe=30.06.2027", "Kopie3"} << ""
                                         << QDate(2027, 6, 30) << true << 9;
    QTest::newRow("cover sheet: conference date as typed")
        << false << "082" << 6 << QStringList{"Konferenz=nächste Woche"} << "" << vorher << false << 9;
}

void TstDrucken::zweigPruefen()
{
    QFETCH(bool, sts);
    QFETCH(QString, code);
    QFETCH(int, c);
    QFETCH(QStringList, felder);
    QFETCH(QString, meldung);
    QFETCH(QDate, ausgabe);
    QFETCH(bool, copy);
    QFETCH(int, unterschr);
    ScriptedUserInteraction ui;
    Fenster fe(sts, code.left(2).toInt(), code.right(1).toInt(), 2, c, {1});
    fe.a.stand.stufe = fe.s.stufe = code;
    fe.z["Ausgabe"].text.clear();
    for (const QString &f : felder) {
        if (f.contains('='))
            fe.z[f.section('=', 0, 0)].text = f.section('=', 1);
        else if (f.contains('#'))
            fe.z[f.section('#', 0, 0)].index = f.section('#', 1).toInt();
        else if (f.startsWith('!'))
            fe.z.setze(f.mid(1), false);
        else
            fe.z.setze(f, true);
    }
    Druck::ZAusgabe = QDate(2000, 1, 1);
    Druck::Unterschr = 9;
    Druck::FehlAb = 7;
    ZeugnisKontext k;
    QCOMPARE(Drucken::zweigPruefen(c, fe.a, k), meldung.isEmpty());
    QCOMPARE(ui.messages(), meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(Druck::ZAusgabe, ausgabe);
    QCOMPARE(k.copy, copy);
    QCOMPARE(Druck::Unterschr, unterschr);
    if (c == 0 && meldung.isEmpty()) {
        QVERIFY(k.BemFlag);
        QCOMPARE(Druck::FehlAb, 3);
        QCOMPARE(k.Unterschrift, QStringLiteral("Schulleiterin"));
        // The report tab's choices reach the report documents.
        QCOMPARE(k.KlasseStufe, QStringLiteral("8/1"));
        QVERIFY(!k.duplex);
        QCOMPARE(k.Seite, 1);
        QVERIFY(k.Sonderp);
    }
    if (c == 8)
        QCOMPARE(k.datumText, QString()); // no enclosure: today's date on the sheet
    if (c == 6)
        QCOMPARE(k.Konferenz, QStringLiteral("nächste Woche"));
}

// Competence sheets and substitutes, one student unless said: what each
// pass draws, the page totals and the sheets.
void TstDrucken::kompetenzLauf_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QStringList>("raster"); // "-": no grid choice
    QTest::addColumn<bool>("ivki");
    QTest::addColumn<bool>("vorschau");
    QTest::addColumn<QList<int>>("schueler");
    QTest::addColumn<QStringList>("gerufen");
    QTest::addColumn<int>("blaetter");

    const QString fueb = "KompetenzenFueb.txt|Titel";
    QTest::newRow("substitute: totals 2 and 4")
        << 9 << QStringList{"A", "B", "C"} << false << true << QList<int>{1}
        << QStringList{"ErsatzZeugnisKomp 1 2", "ErsatzZeugnisKomp 1 4", "SchuelerKomp 1 A|Titel",
                       "SchuelerKomp 1 B|Titel", "SchuelerKomp 1 C|Titel"}
        << 4;
    QTest::newRow("substitute, no grid chosen: no empty sheet")
        << 9 << QStringList{} << false << false << QList<int>{1, 2}
        << QStringList{"ErsatzZeugnisKomp 1 1", "ErsatzZeugnisKomp 2 1"} << 2;
    QTest::newRow("substitute without grid choice: never the language sheet")
        << 9 << QStringList{"-"} << true << false << QList<int>{1}
        << QStringList{"ErsatzZeugnisKomp 1 2", "SchuelerKomp 1 " + fueb} << 2;
    QTest::newRow("sheets: preview with standard heading")
        << 8 << QStringList{"A", "B"} << false << true << QList<int>{1}
        << QStringList{"SchuelerKomp 1 A|", "SchuelerKomp 1 A|Titel", "SchuelerKomp 1 B|Titel"} << 2;
    QTest::newRow("sheets of two students") << 8 << QStringList{"A", "B"} << false << false << QList<int>{1, 2}
                                            << QStringList{"SchuelerKomp 1 A|Titel", "SchuelerKomp 1 B|Titel",
                                                           "SchuelerKomp 2 A|Titel", "SchuelerKomp 2 B|Titel"}
                                            << 4;
    QTest::newRow("language-level sheet") << 8 << QStringList{"-"} << true << true << QList<int>{1}
                                          << QStringList{"SchuelerKompIVK 1 " + fueb, "SchuelerKompIVK 1 " + fueb} << 1;
    QTest::newRow("chosen grids win over the language sheet")
        << 8 << QStringList{"A"} << true << false << QList<int>{1} << QStringList{"SchuelerKomp 1 A|Titel"} << 1;
    QStringList viele, bogen;
    for (int i = 1; i <= 20; ++i) {
        viele << QStringLiteral("R%1").arg(i);
        bogen << QStringLiteral("SchuelerKomp 1 R%1|Titel").arg(i);
    }
    QTest::newRow("twenty grids, no limit") << 8 << viele << false << false << QList<int>{1} << bogen << 20;
    QTest::newRow("substitute overview") << 10 << QStringList{"-"} << false << false << QList<int>{1, 2}
                                         << QStringList{"Notenuebersicht1 1 1", "Notenuebersicht1 2 1"} << 2;
}

void TstDrucken::kompetenzLauf()
{
    QFETCH(int, c);
    QFETCH(QStringList, raster);
    QFETCH(bool, ivki);
    QFETCH(bool, vorschau);
    QFETCH(QList<int>, schueler);
    QFETCH(QStringList, gerufen);
    QFETCH(int, blaetter);
    ScriptedUserInteraction ui;
    Fenster fe(false, 8, 2, 2, c, schueler);
    const bool wahl = raster != QStringList{"-"};
    fe.z.setze("rasterwahl", wahl);
    if (wahl)
        fe.a.raster = raster;
    fe.a.stand.IVKI = ivki;
    fe.z["titel"].text = "Titel";
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(druckLauf(fe.a, vorschau, k, f.routinen(), f.ziele()));
    QCOMPARE(f.gerufen, gerufen);
    QCOMPARE(f.papierText().count("newpage"), blaetter - 1);
    QStringList hinweise;
    if (vorschau && c == 9)
        hinweise << "Es wird nur die 1. Seite angezeigt. Im Druck folgen die Kompetenzbögen.";
    if (vorschau && c == 8 && wahl)
        hinweise << "Es wird nur der 1. Kompetenzbogen angezeigt. Im Druck folgen die weiteren.";
    QCOMPARE(ui.messages(), hinweise);
}

// Document 5: letters by school type and level, prognosis sheets otherwise.
void TstDrucken::briefe_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("gerufen");
    QTest::addColumn<int>("vorschauSeiten");
    QTest::addColumn<QStringList>("papier");

    QTest::newRow("career letters: none for the middle student")
        << false << "062"
        << QStringList{"MittLaufbahn 1", "MittLaufbahn 2", "MittLaufbahn 3", "MittLaufbahn 1", "MittLaufbahn 2",
                       "MittLaufbahn 3"}
        << 2 << QStringList{"Einheit 1", "newpage", "Einheit 3"};
    QTest::newRow("levels letters") << true << "082"
                                    << QStringList{"MittStufung 1 2", "MittStufung 2 2", "MittStufung 3 2",
                                                   "MittStufung 1 1", "MittStufung 2 1", "MittStufung 3 1"}
                                    << 3 << QStringList{"Einheit 1", "newpage", "Einheit 2", "newpage", "Einheit 3"};
    QTest::newRow("prognosis sheets") << false << "082"
                                      << QStringList{"DruckePrognose 1 2", "DruckePrognose 2 2", "DruckePrognose 3 2",
                                                     "DruckePrognose 1 1", "DruckePrognose 2 1", "DruckePrognose 3 1"}
                                      << 3 << QStringList{"Einheit 1", "newpage", "Einheit 2", "newpage", "Einheit 3"};
}

void TstDrucken::briefe()
{
    QFETCH(bool, sts);
    QFETCH(QString, code);
    QFETCH(QStringList, gerufen);
    QFETCH(int, vorschauSeiten);
    QFETCH(QStringList, papier);
    ScriptedUserInteraction ui;
    Fenster fe(sts, code.left(2).toInt(), code.right(1).toInt(), 2, 5, {1, 2, 3});
    fe.a.stand.stufe = code;
    fe.z["AusgabeStuf"].text = "01.08.2027";
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(druckLauf(fe.a, true, k, f.routinen(), f.ziele()));
    QCOMPARE(f.gerufen, gerufen);
    QCOMPARE(f.vorschauen, 1);
    QCOMPARE(f.vorschauSeiten, vorschauSeiten);
    QCOMPARE(f.gedruckt(), papier);
    QVERIFY(ui.messages().isEmpty());
}

void TstDrucken::kursMasken()
{
    // The class masks of every listed course are recomputed before the class
    // check, also when it then fails.
    ScriptedUserInteraction ui;
    Fenster fe(true, 8, 2, 2, 2);
    fe.a.alleKurse = {5, 6};
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(!druckLauf(fe.a, false, k, f.routinen(), f.ziele()));
    QCOMPARE(f.gerufen, (QStringList{"KlassEintragen 5", "KlassEintragen 6"}));
    QCOMPARE(ui.messages(), QStringList{"Es ist keine Klasse ausgewählt"});
    QVERIFY(!k.drucke);
    // Box 3 shared by all classes needs no class.
    Fenster alle(true, 8, 2, 2, 3);
    alle.z.setze("KlGemeinsam", true);
    Fakes g;
    QVERIFY(druckLauf(alle.a, false, k, g.routinen(), g.ziele()));
    QCOMPARE(g.gerufen, QStringList{"NotenspiegelKGemeinsam 0 1"});
}

void TstDrucken::keinBlattNachDemLauf()
{
    // The last student gets no letter; the next printout still begins on
    // its first sheet.
    ScriptedUserInteraction ui;
    Fenster fe(false, 6, 2, 2, 5, {1, 2});
    fe.z["AusgabeStuf"].text = "01.08.2027";
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(druckLauf(fe.a, false, k, f.routinen(), f.ziele()));
    QCOMPARE(f.gedruckt(), QStringList{"Einheit 1"});
    auto papier = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = papier;
    Druck::gPrintOkay = true;
    QVERIFY(Druck::SeiteEinrichten(g, 595, 842));
    QVERIFY(papier->lines({QStringLiteral("newpage")}).isEmpty());
}

// The documents of later work: the run ends with one message, in the
// preview as when printing directly.
void TstDrucken::nochNichtGebaut_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("vorschau");
    QTest::newRow("overview, preview") << 2 << 1 << true;
    QTest::newRow("overview, printer") << 2 << 1 << false;
    QTest::newRow("selection list") << 1 << -1 << false;
}

void TstDrucken::nochNichtGebaut()
{
    QFETCH(int, tab);
    QFETCH(int, c);
    QFETCH(bool, vorschau);
    ScriptedUserInteraction ui;
    Fenster fe(true, 8, 2, tab, c, {1, 2});
    fe.z.setze("Klass_0", true);
    fe.z.setze("Klass_1", true);
    fe.z["spalten"].text = "1";
    Fakes f;
    ZeugnisKontext k;
    QVERIFY(!druckLauf(fe.a, vorschau, k, standardRoutinen(), f.ziele()));
    QCOMPARE(ui.messages().count("Noch nicht verfügbar"), 1);
    QCOMPARE(f.druckdialoge, vorschau ? 0 : 1);
}

// --- end texts -------------------------------------------------------------------

void TstDrucken::endtexteLesen()
{
    TestHome home;
    ScriptedUserInteraction ui;
    Endtexte t;
    t.laden(); // no file yet: nothing changes
    QCOMPARE(t.zeilen().size(), 5);
    QVERIFY(t.liste().isEmpty());

    schreibe(Endtexte::datei(), "");
    t.laden();
    QCOMPARE(t.liste(), (QStringList{"1:", "2:", "3:"}));
    QCOMPARE(t.auswahl(), 0);
    QCOMPARE(t.uebersicht(), QString());

    schreibe(Endtexte::datei(), "(1:Ferien)Text A\r\n(2:Eltern)Text B\nZeile 2\rx(abc)def\n(abc)d)e\nohne Klammer zu(\n");
    t.laden();
    QCOMPARE(t.liste(), (QStringList{"1:Ferien", "2:Eltern", "(abc", "abc", "", "6:", "7:", "8:"}));
    QCOMPARE(t.auswahl(), 5);
    QCOMPARE(t.textZu(1), QStringLiteral("Text B\nZeile 2"));
    QCOMPARE(t.textZu(2), QStringLiteral("def"));
    QCOMPARE(t.textZu(3), QStringLiteral("d)e"));
    QCOMPARE(t.textZu(4), QStringLiteral("ohne Klammer zu("));
    QVERIFY(t.uebersicht().startsWith("\n\n1:Ferien : Text A\n\n2:Eltern : Text B\nZeile 2"));
    QVERIFY(ui.messages().isEmpty());
}

void TstDrucken::endtexteSichern()
{
    TestHome home;
    ScriptedUserInteraction ui;
    Endtexte t;
    QVERIFY(t.sichern("3:Hinweis", "  Erste\r\nZweite\nDritte \n"));
    QCOMPARE(datei(Endtexte::datei()), QStringLiteral("(3:Hinweis)Erste\nZweite\nDritte\n"));
    QCOMPARE(t.liste(), (QStringList{"3:Hinweis", "2:", "3:", "4:"}));
    QCOMPARE(t.textZu(0), QStringLiteral("Erste\nZweite\nDritte"));
    // Under the third free number; then rename and remove.
    QVERIFY(t.sichern("4:Termin", "Am Montag"));
    QCOMPARE(t.liste(), (QStringList{"3:Hinweis", "4:Termin", "3:", "4:", "5:"}));
    QVERIFY(t.sichern("2:Elternabend", "Um 19 Uhr"));
    QCOMPARE(t.liste().at(1), QStringLiteral("2:Elternabend"));
    QVERIFY(t.sichern("1:weg", ""));
    QCOMPARE(datei(Endtexte::datei()), QStringLiteral("(2:Elternabend)Um 19 Uhr\n"));
    QVERIFY(ui.messages().isEmpty());
}

void TstDrucken::endtexteAblehnen_data()
{
    QTest::addColumn<QString>("auswahl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no number") << "Ferien" << "x" << "Bitte vor dem Stichwort eine Nummer von 1 bis 5";
    QTest::newRow("zero") << "0:Ferien" << "x" << "Nummer von 1 bis 5";
    QTest::newRow("past the table") << "6:Ferien" << "x" << "Nummer von 1 bis 5";
    QTest::newRow("bracket in keyword") << "1:a)b" << "x" << "Das Stichwort darf keine Klammer";
    QTest::newRow("bracket in later line") << "1:O'Brien" << "Zeile\n(zwei)" << "Nur die erste Zeile";
}

void TstDrucken::endtexteAblehnen()
{
    QFETCH(QString, auswahl);
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    TestHome home;
    ScriptedUserInteraction ui;
    schreibe(Endtexte::datei(), "(1:Alt)bleibt\n");
    Endtexte t;
    t.laden();
    t.sichern("1:Alt", "bleibt"); // five rows of the table: one entry and three free
    QCOMPARE(t.zeilen().size(), 4);
    Endtexte u;
    QVERIFY(!u.sichern(auswahl, text));
    QVERIFY2(ui.lastMessage().contains(meldung), qPrintable(ui.lastMessage()));
    QCOMPARE(datei(Endtexte::datei()), QStringLiteral("(1:Alt)bleibt\n"));
}

void TstDrucken::endtexteSchreibfehler()
{
    TestHome home;
    ScriptedUserInteraction ui;
    schreibe(Endtexte::datei(), "(1:Alt)bleibt\n");
    Endtexte t;
    t.laden();
    // The old file cannot be replaced: a folder with content stands in its place.
    QVERIFY(QFile::remove(Endtexte::datei()));
    QVERIFY(QDir().mkpath(Endtexte::datei() + "/belegt"));
    QVERIFY(!t.sichern("2:Neu", "Text"));
    QVERIFY(ui.lastMessage().startsWith("Die Zusatztexte konnten nicht gespeichert werden"));
    QVERIFY(QFileInfo(Endtexte::datei() + "/belegt").isDir());
    QCOMPARE(t.liste(), (QStringList{"1:Alt", "2:", "3:", "4:"}));
    QCOMPARE(t.zeilen().at(1).text, QString()); // the table is as before
}

void TstDrucken::endtexteFremdeDatei()
{
    TestHome home;
    ScriptedUserInteraction ui;
    QTemporaryDir dir;
    Endtexte t;
    schreibe(dir.filePath("Liste.DOC"), "(1:a)b\n");
    QVERIFY(!t.ladenAus(dir.filePath("Liste.DOC")));
    QCOMPARE(ui.lastMessage(), QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
    schreibe(dir.filePath("Liste"), "(1:a)b\n");
    QVERIFY(t.ladenAus(dir.filePath("Liste")));
    QCOMPARE(t.liste().first(), QStringLiteral("1:a"));
    QVERIFY(!QFile::exists(Endtexte::datei()));
    QVERIFY(!t.ladenAus(dir.filePath("fehlt.txt")));
}

// --- help texts ------------------------------------------------------------------

void TstDrucken::hilfetexte()
{
    QCOMPARE(hilfeIcons().size(), 11);
    QCOMPARE(hilfetext("InfoKomp151"), QStringLiteral("\nInfo Notenübersicht:\n\nDer Ausdruck ist von der Zeichengröße "
                                                      "abhängig.\n\nLassen Sie vor dem Druck die Notendaten prüfen "
                                                      "(Button links unten).\n."));
    QCOMPARE(hilfetext("InfoKomp1311").section('\n', 1, 1),
             QStringLiteral("Info Zeugnisdaten: Gespeichert werden nur: Die Ränder, die Unterschrift (SL) sowie die "
                            "Angabe 'Fehlzeiten ab ...'.  "));
    QVERIFY(hilfetext("InfoKomp13").startsWith("1. Linien fehlen beim Druck"));
    for (const QString &icon : hilfeIcons()) {
        QVERIFY(hilfetext(icon).endsWith("\n."));
        QCOMPARE(hilfetext(icon).startsWith('\n'), icon != QLatin1String("InfoKomp13"));
    }
    QCOMPARE(hilfetext("unbekannt"), QString());
}

QTEST_MAIN(TstDrucken)
#include "tst_drucken.moc"
