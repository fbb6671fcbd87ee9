// Subject rows with a qualification column (final reports and certificates
// of classes 9 and 10): the cells with G/E grade and ESA/MSA category and the
// subject part of these reports, drawn onto the recording target.

#include "Zeugnisdruck.h"

#include "printing/Graphics.h"
#include "printing/zeugnis/Zeugniszeilen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Drucken;

class TstAbschlusszeilen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void cells_data();
    void cells();
    void languageBlock();
    void captions_data();
    void captions();
    void noQualificationWithoutESA();
    void emptiedEntryKeepsItsPartner();
    void footnoteAndRemark();
    void learningTaskAndPracticalExam();

private:
    std::unique_ptr<NotenFixture> f;
    std::unique_ptr<ScriptedUserInteraction> ui;
};

// One database for all cases: the cells read only the subject catalogue.
void TstAbschlusszeilen::initTestCase()
{
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    QVERIFY(zeugnisFaecher(*f));
}

void TstAbschlusszeilen::cleanupTestCase()
{
    f.reset();
}

void TstAbschlusszeilen::init()
{
    ui = std::make_unique<ScriptedUserInteraction>();
    NotenFixture::kontext("092", true);
}

void TstAbschlusszeilen::cleanup()
{
    QVERIFY2(ui->messages().isEmpty(), qPrintable(ui->messages().join('|')));
    ui.reset();
}

// "esa", "msa", "ohneGE", "ohneKat", "prftgESA" in any order.
static Spaltenflags flagsAus(const QString &text, ZeugnisKontext &k)
{
    Spaltenflags fl;
    fl.esa = text.contains("esa");
    fl.msa = text.contains("msa");
    fl.ohneGE = text.contains("ohneGE");
    fl.ohneKategorie = text.contains("ohneKat");
    k.PrftgESA = text.contains("prftgESA");
    return fl;
}

void TstAbschlusszeilen::cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("kursart");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QStringList>("expected");
    // y 100, line 2, height 20: baseline 138, rule 140. "-8" is E3, "110" G2-, "-11" E2.
    const QString m = "Mitte", l = "Links", r = "Rechts", s = "SpracheRechts";
    auto row = [](const char *name, const QString &cell, const QStringList &rows, const QString &fach,
                  const QString &kursart, const QString &flags, const QString &stufe, const QStringList &exp) {
        QTest::newRow(name) << cell << rows << fach << kursart << flags << stufe << exp;
    };
    row("middle E3 ESA", m, {"Deu|-8"}, "Deu", "K", "esa", "092",
        {"\"E3 \"@403,138", "\"1\"@457,138", "line 111-388@140"});
    row("middle G2- ESA", m, {"Deu|110"}, "Deu", "K", "esa", "092",
        {"\"G2-\"@403,138", "\"2\"@457,138", "line 111-388@140"});
    row("middle E3 MSA", m, {"Deu|-8"}, "Deu", "K", "msa", "092",
        {"\"E3 \"@403,138", "\"2\"@457,138", "line 111-388@140"});
    row("middle no flags", m, {"Deu|-8"}, "Deu", "K", "", "092", {"\"E3 \"@403,138", "line 111-388@140"});
    row("middle PrftgESA", m, {"Deu|105"}, "Deu", "K", "prftgESA", "092",
        {"\"G4 \"@403,138", "\"4\"@457,138", "line 111-388@140"});
    row("middle sport missing", m, {"Deu|-8"}, "Spo", "K", "esa", "092", {"\"befreit\"@398,138", "line 111-388@140"});
    row("middle missing", m, {"Deu|-8"}, "Mus", "K", "esa", "092",
        {"\"-\"@403,138", "\"-\"@453,138", "line 111-388@140"});
    row("middle missing ohneGE", m, {"Deu|-8"}, "Mus", "K", "esa ohneGE", "092", {"\"-\"@453,138", "line 111-405@140"});
    row("middle star", m, {"Deu|*"}, "Deu", "K", "esa", "092", {"\"*\"@403,138", "\"-\"@457,138", "line 111-388@140"});
    row("middle star ohneKat", m, {"Deu|*"}, "Deu", "K", "ohneKat", "092", {"\"*\"@457,138", "line 111-388@140"});
    row("middle nb", m, {"Deu|nb"}, "Deu", "K", "esa", "092", {"\"nicht bewertbar\"@403,138", "line 111-388@140"});
    row("middle italic", m, {"Deu|-8|x"}, "Deu", "x", "esa", "092",
        {"\"1\"@377,138 i", "\"E3 \"@333,138 i", "line 100-480@140"});
    row("middle ohneKat", m, {"Deu|-8"}, "Deu", "K", "esa ohneKat", "092", {"\"E3 \"@450,138", "line 111-388@140"});
    row("middle ohneGE centred", m, {"Deu|-8"}, "Deu", "K", "esa ohneGE ohneKat", "092",
        {"\"1\"@c,138", "line 111-405@140"});
    row("middle 102 exam grade", m, {"Deu|-8|K||106"}, "Deu", "K", "esa", "102",
        {"\"E3 \"@403,138", "\"4\"@457,138", "line 111-388@140"});
    row("middle from 200", m, {"Frz|-8|K|200"}, "Frz", "K", "esa", "092",
        {"\"(ab Jgst.       )\"@200,138", "\"E3 \"@403,138", "\"1\"@457,138", "line 111-388@140"});
    row("left E3", l, {"Deu|-8"}, "Deu", "K", "esa", "092", {"\"1\"@254,138", "\"E3 \"@224,138", "line 47-274@140"});
    row("left nb", l, {"Deu|nb"}, "Deu", "K", "esa", "092", {"\"nicht bewertbar\"@214,138", "line 47-274@140"});
    row("left star", l, {"Deu|*"}, "Deu", "K", "esa", "092", {"\"*\"@224,138", "line 47-274@140"});
    row("left italic", l, {"Deu|107|x"}, "Deu", "x", "esa", "092",
        {"\"3\"@204,138 i", "\"G3-\"@170,138 i", "line 60-244@140"});
    row("left sport", l, {"Spo|befreit"}, "Spo", "K", "esa", "092", {"\"befreit\"@246,138", "line 47-274@140"});
    row("right E3", r, {"Deu|-8"}, "Deu", "K", "esa", "092", {"\"1\"@508,138", "\"E3 \"@479,138", "line 303-530@140"});
    row("right star", r, {"Deu|*"}, "Deu", "K", "esa", "092", {"\"*\"@505,138", "line 303-530@140"});
    row("right missing", r, {"Deu|*"}, "Mus", "K", "esa", "092", {"\"-\"@505,138", "line 303-530@140"});
    row("right sport", r, {"Deu|*"}, "Spo", "K", "esa", "092", {"\"befreit\"@473,138", "line 303-530@140"});
    row("right italic ohneGE", r, {"Deu|-8|x"}, "Deu", "x", "esa ohneGE", "092",
        {"\"1\"@475,138 i", "line 316-485@140"});
    row("right italic", r, {"Deu|-8|x"}, "Deu", "x", "msa", "092",
        {"\"2\"@458,138 i", "\"E3 \"@429,138 i", "line 316-465@140"});
    row("right ohneKat centred", r, {"Deu|-8"}, "Deu", "K", "ohneKat", "092", {"\"E3 \"@c,138", "line 303-530@140"});
    row("language right E2", s, {"Frz|-11|K|6"}, "", "", "esa", "092",
        {"\"Französisch\"@303,138", "\"(ab  Jgst. 6)\"@370,138", "\"E2 \"@479,138", "\"1\"@508,138",
         "line 303-530@140"});
    row("language right 200 ohneGE", s, {"Frz|-11|K|200"}, "", "", "esa ohneGE", "092",
        {"\"Französisch\"@303,138", "\"(ab Jgst.       )\"@370,138", "\"1\"@c,138", "line 303-538@140"});
    row("language right 100 star", s, {"Frz|*|K|100"}, "", "", "esa", "092",
        {"\"Französisch\"@303,138", "\"*\"@505,138", "line 303-530@140"});
    row("language right nb", s, {"Frz|nb|K|0"}, "", "", "esa", "092",
        {"\"Französisch\"@303,138", "\"(ab Jgst.       )\"@370,138", "\"nicht bewertbar\"@470,138",
         "line 303-530@140"});
}

void TstAbschlusszeilen::cells()
{
    QFETCH(QString, cell);
    QFETCH(QStringList, rows);
    QFETCH(QString, fach);
    QFETCH(QString, kursart);
    QFETCH(QString, flags);
    QFETCH(QString, stufe);
    QFETCH(QStringList, expected);
    NotenFixture::kontext(stufe, true);
    ReportGradeMatrix mx = matrix(rows);
    ZeugnisKontext k;
    const Spaltenflags fl = flagsAus(flags, k);
    Druck::RecordingGraphics g;
    if (cell == "Mitte")
        ZeugnDruckeMitteGE_ESA(1, fach, 100, 2, 20, g, mx, kursart, fl, k);
    else if (cell == "Links")
        ZeugnDruckeLinksGE_ESA(1, fach, 100, 2, 20, g, mx, kursart, fl, k);
    else if (cell == "Rechts")
        ZeugnDruckeRechtsGE_ESA(1, fach, 100, 2, 20, g, mx, kursart, fl, k);
    else
        ZeugnDruckeSpracheRechtsGE_ESA(100, 2, 20, g, mx, 1, fl, k);
    QVERIFY2(gleicheZeichnung(gezeichnet(g), expected), qPrintable(gezeichnet(g).join(" | ")));
    QVERIFY(!g.italic);
    if (cell == "SpracheRechts")
        QVERIFY(mx.at(1, ColSubject).isEmpty());
}

void TstAbschlusszeilen::languageBlock()
{
    ReportGradeMatrix mx = matrix({"Deu|-8", "weitere Sprachen:", "Frz|-11|K|6", "Spa|*|K|100"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int zeile = 1;
    ZeugnDruckeSprachenMitteGE_ESA(100, zeile, 18, g, mx, Spaltenflags{true, false, false, false}, k);
    QCOMPARE(zeile, 3);
    QCOMPARE(gezeichnet(g), (QStringList{"\"Französisch\"@103,116", "\"(ab  Jahrgangsstufe 6)\"@200,116",
                                         "\"E2 \"@403,116", "\"1\"@457,116", "line 100-486@118", "\"Spanisch\"@103,134",
                                         "\"*\"@403,134", "\"-\"@457,134", "line 100-486@136"}));
    QCOMPARE(mx.at(1, ColSubject), QString("Deu"));
}

static QStringList faecher(int n)
{
    QStringList rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringLiteral("F%1|-8").arg(i);
    return rows;
}

void TstAbschlusszeilen::captions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("zieldiff");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("h");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("13 StS ESA") << 13 << true << false << "esa" << 18
                                << QStringList{"\"Fach\"@103,142 b", "\"G-/E-\"@398,132 b", "\"Note\"@398,142 b",
                                               "\"ESA-\"@450,132 b", "\"Note\"@450,142 b"};
    QTest::newRow("13 ohneKat") << 13 << true << false << "esa ohneKat" << 18
                                << QStringList{"\"Fach\"@103,142 b", "\"G-/E-\"@450,132 b", "\"Note\"@450,142 b"};
    QTest::newRow("14 StS ESA") << 14 << true << false << "esa" << 20
                                << QStringList{"\"Fach\"@47,142 b",  "\"Fach\"@303,142 b",  "\"G-/E-\"@220,132 b",
                                               "\"Note\"@220,142 b", "\"G-/E-\"@475,132 b", "\"Note\"@475,142 b",
                                               "\"ESA-\"@247,132 b", "\"Note\"@247,142 b",  "\"ESA-\"@502,132 b",
                                               "\"Note\"@502,142 b"};
    QTest::newRow("14 Gymnasium MSA: Note at 474")
        << 14 << false << false << "msa" << 20
        << QStringList{"\"Fach\"@47,142 b",  "\"Fach\"@303,142 b", "\"Note\"@220,142 b", "\"Note\"@474,142 b",
                       "\"MSA-\"@247,132 b", "\"Note\"@247,142 b", "\"MSA-\"@502,132 b", "\"Note\"@502,142 b"};
    QTest::newRow("14 target-different ohneGE")
        << 14 << true << true << "esa ohneGE" << 20
        << QStringList{"\"Fach\"@47,142 b",  "\"Fach\"@303,142 b", "\"ESA-\"@247,132 b",
                       "\"Note\"@247,142 b", "\"ESA-\"@502,132 b", "\"Note\"@502,142 b"};
}

void TstAbschlusszeilen::captions()
{
    QFETCH(int, n);
    QFETCH(bool, sts);
    QFETCH(bool, zieldiff);
    QFETCH(QString, flags);
    QFETCH(QStringList, captions);
    NotenFixture::kontext("102", sts);
    ReportGradeMatrix mx = matrix(faecher(n));
    ZeugnisKontext k;
    k.neuerSchueler(zieldiff, false);
    const Spaltenflags fl = flagsAus(flags, k);
    Druck::RecordingGraphics g;
    int y = 100, h = 0, zeile = 4;
    ZeugnisCorpus9_10_2(1, g, y, h, zeile, mx, QString(), fl, k);
    QTEST(h, "h");
    QCOMPARE(zeile, 0);
    QCOMPARE(gezeichnet(g).mid(0, captions.size()), captions);
    const int zeilen = h == 18 ? n : (n + 1) / 2;
    if (!zieldiff) // a target-different student's statement follows
        QCOMPARE(y, 100 + 60 + 6 + zeilen * h + (!sts && fl.msa ? 18 : 0));
}

void TstAbschlusszeilen::noQualificationWithoutESA()
{
    NotenFixture::kontext("102", true);
    QVERIFY(f->schueler(1));
    QVERIFY(f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (1, '102', 'oA')"));
    ReportGradeMatrix mx = matrix({"Deu|-8"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus9_10_2(1, g, y, h, zeile, mx, QString(), Spaltenflags{true, false, false, false}, k);
    QCOMPARE(gezeichnet(g), (QStringList{"\"Fach\"@103,42 b", "\"G-/E-\"@450,32 b", "\"Note\"@450,42 b",
                                         "\"Deutsch\"@103,58", "\"E3 \"@450,58", "line 111-388@60"}));
    QVERIFY(f->exec("DELETE FROM Prognosen"));
    QVERIFY(f->exec("DELETE FROM Schueler"));
}

void TstAbschlusszeilen::emptiedEntryKeepsItsPartner()
{
    // Row 2 repeats the subject of row 1 and is taken with it.
    QStringList rows = faecher(14);
    rows[1] = "F1|-5";
    ReportGradeMatrix mx = matrix(rows);
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus9_10_2(1, g, y, h, zeile, mx, QString(), Spaltenflags{true, false, false, false}, k);
    const QStringList z = gezeichnet(g);
    // Line 0 pairs F1 and F8; the emptied row 2 leaves the left of line 1
    // blank while F9 stays there; F3 and F10 follow on line 2.
    QVERIFY(z.contains("\"Fach 8\"@303,58"));
    QVERIFY(z.contains("\"Fach 9\"@303,78"));
    QVERIFY(!z.join('|').contains("@47,78"));
    QVERIFY(z.contains("\"Fach 3\"@47,98"));
    QVERIFY(z.contains("\"Fach 10\"@303,98"));
    QVERIFY(z.contains("\"Fach 14\"@303,178"));
    QCOMPARE(y, 60 + 6 + 7 * 20);
}

void TstAbschlusszeilen::footnoteAndRemark()
{
    NotenFixture::kontext("102", false);
    ReportGradeMatrix mx = matrix({"Deu|8"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus9_10_2(1, g, y, h, zeile, mx, "Fleißig.", Spaltenflags{false, true, false, false}, k);
    const QStringList z = gezeichnet(g);
    QVERIFY(z.contains("\"Die MSA-Noten beziehen sich auf die mittlere Anforderungsebene, die auf den Erwerb des "
                       "mittleren\"@103,76"));
    QVERIFY(z.contains("\"Schulabschlusses ausgerichtet ist.\"@103,86"));
    QCOMPARE(z.last(), QString("\"Fleißig.\"@102,94"));
    QCOMPARE(g.primitives().last().size, 9.0);
}

void TstAbschlusszeilen::learningTaskAndPracticalExam()
{
    ReportGradeMatrix mx = matrix({"Deu|-8", "Mat|110"});
    ZeugnisKontext k;
    k.BLA = k.PHS = true;
    k.BLANote = "E3";
    k.BLAThema = "Werkstatt";
    k.PNote = "G2";
    k.PThema = "Pflege";
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus9_10_2(1, g, y, h, zeile, mx, QString(), Spaltenflags{true, false, false, false}, k);
    QCOMPARE(gezeichnet(g).mid(5),
             (QStringList{"\"Deutsch\"@103,58",  "\"E3 \"@403,58",        "\"1\"@457,58",
                          "line 111-388@60",     "\"Mathematik\"@103,76", "\"G2-\"@403,76",
                          "\"2\"@457,76",        "line 111-388@78",       "\"Betriebliche Lernaufgabe\"@103,96 b",
                          "\"Thema: \"@103,114", "\"Werkstatt\"@140,114", "\"E3\"@403,114",
                          "\"1\"@457,114",       "line 100-480@116",      "\"Praxisorientierte Prüfung\"@103,132 b",
                          "\"Thema: \"@103,150", "\"Pflege\"@140,150",    "\"G2\"@403,150",
                          "\"2\"@457,150",       "line 100-480@152"}));
    QCOMPARE(y, 60 + 6 + 6 * 18);
}

QTEST_MAIN(TstAbschlusszeilen)
#include "tst_abschlusszeilen.moc"
