// Report subject rows: the grade cells, the further-language cells, the
// company learning task cell and the regular report's subject part, drawn
// onto the recording target.

#include "Zeugnisdruck.h"

#include "core/Druckeinstellungen.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/zeugnis/Zeugniszeilen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Drucken;

class TstZeugniszeilen : public QObject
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
    void learningTask_data();
    void learningTask();
    void layout_data();
    void layout();
    void sevenRowsInTwoColumns();
    void rightEntryOfAPassedOverLine();
    void remarkAndReturnedY_data();
    void remarkAndReturnedY();
    void noRows();
    void preparationClass();
    void preparationClassLayout_data();
    void preparationClassLayout();
    void preparationClassFailingLevelQuery();

private:
    std::unique_ptr<NotenFixture> f;
    std::unique_ptr<ScriptedUserInteraction> ui;
};

// One database for all cases: the cells read only the subject catalogue.
void TstZeugniszeilen::initTestCase()
{
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    QVERIFY(zeugnisFaecher(*f));
}

void TstZeugniszeilen::cleanupTestCase()
{
    f.reset();
}

void TstZeugniszeilen::init()
{
    ui = std::make_unique<ScriptedUserInteraction>();
    NotenFixture::kontext("082", true);
}

void TstZeugniszeilen::cleanup()
{
    QVERIFY2(ui->messages().isEmpty(), qPrintable(ui->messages().join('|')));
    ui.reset();
}

void TstZeugniszeilen::cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("kursart");
    QTest::addColumn<int>("kl");
    QTest::addColumn<QStringList>("expected");
    // y 100, line 2, height 20: baseline 138, rule 140.
    const QStringList deu{"Deu|8"};
    QTest::newRow("middle grade") << "Mitte" << deu << "Deu"
                                  << "K" << 8 << QStringList{"\"3 \"@450,138", "line 100-480@140"};
    QTest::newRow("middle sport missing") << "Mitte" << deu << "Spo"
                                          << "K" << 8 << QStringList{"\"befreit\"@446,138", "line 100-480@140"};
    QTest::newRow("middle Mus befreit") << "Mitte" << QStringList{"Mus|befreit"} << "Mus"
                                        << "K" << 8 << QStringList{"\"-\"@450,138", "line 100-480@140"};
    QTest::newRow("middle star") << "Mitte" << QStringList{"Deu| * "} << "Deu"
                                 << "K" << 8 << QStringList{"\"*\"@450,138", "line 100-480@140"};
    QTest::newRow("middle nb") << "Mitte" << QStringList{"Deu|nb"} << "Deu"
                               << "K" << 8 << QStringList{"\"nicht bewertbar\"@416,138", "line 100-480@140"};
    QTest::newRow("middle italic") << "Mitte" << QStringList{"Deu|8|x"} << "Deu"
                                   << "x" << 8 << QStringList{"\"3 \"@415,138 i", "line 111-430@140"};
    QTest::newRow("middle starred class 6") << "Mitte" << QStringList{"Deu|*3-"} << "Deu"
                                            << "K" << 6 << QStringList{"\"3-\"@450,138", "line 100-480@140"};
    QTest::newRow("middle later row wins") << "Mitte" << QStringList{"Deu|8|K", "Deu|11|K1"} << "Deu"
                                           << "K" << 8 << QStringList{"\"2 \"@450,138", "line 100-480@140"};
    QTest::newRow("middle from 6") << "Mitte" << QStringList{"Frz|8|K|6"} << "Frz"
                                   << "K" << 8
                                   << QStringList{"\"(ab  Jahrgangsstufe 6)\"@200,138", "\"3 \"@450,138",
                                                  "line 100-480@140"};
    QTest::newRow("middle from 0") << "Mitte" << QStringList{"Frz|8|K|0"} << "Frz"
                                   << "K" << 8
                                   << QStringList{"\"(ab Jahrgangsstufe       )\"@200,138", "\"3 \"@450,138",
                                                  "line 100-480@140"};
    QTest::newRow("middle from 200") << "Mitte" << QStringList{"Frz|8|K|200"} << "Frz"
                                     << "K" << 8
                                     << QStringList{"\"(ab Jahrgangsstufe       )\"@200,138", "\"3 \"@450,138",
                                                    "line 100-480@140"};
    QTest::newRow("middle from 100") << "Mitte" << QStringList{"Frz|8|K|100"} << "Frz"
                                     << "K" << 8 << QStringList{"\"3 \"@450,138", "line 100-480@140"};
    QTest::newRow("middle English") << "Mitte" << QStringList{"Eng|8|K|5"} << "Eng"
                                    << "K" << 8 << QStringList{"\"3 \"@450,138", "line 100-480@140"};
    QTest::newRow("left grade") << "Links" << deu << "Deu"
                                << "K" << 8 << QStringList{"\"3 \"@250,138", "line 47-274@140"};
    QTest::newRow("left italic") << "Links" << QStringList{"Deu|8|x"} << "Deu"
                                 << "x" << 8 << QStringList{"\"3 \"@225,138 i", "line 60-244@140"};
    QTest::newRow("left nb") << "Links" << QStringList{"Deu|nb"} << "Deu"
                             << "K" << 8 << QStringList{"\"nicht bewertbar\"@214,138", "line 47-274@140"};
    QTest::newRow("left sport befreit") << "Links" << QStringList{"Spo|befreit|"} << "Spo"
                                        << "" << 8 << QStringList{"\"befreit\"@246,138", "line 47-274@140"};
    QTest::newRow("left missing") << "Links" << deu << "Mus"
                                  << "K" << 8 << QStringList{"\"-\"@250,138", "line 47-274@140"};
    QTest::newRow("right grade") << "Rechts" << deu << "Deu"
                                 << "K" << 8 << QStringList{"\"3 \"@505,138", "line 303-530@140"};
    QTest::newRow("right italic") << "Rechts" << QStringList{"Deu|8|x"} << "Deu"
                                  << "x" << 8 << QStringList{"\"3 \"@475,138 i", "line 316-490@140"};
    QTest::newRow("right nb") << "Rechts" << QStringList{"Deu|nb"} << "Deu"
                              << "K" << 8 << QStringList{"\"nicht bewertbar\"@470,138", "line 303-530@140"};
    QTest::newRow("right sport missing") << "Rechts" << deu << "Spo"
                                         << "K" << 8 << QStringList{"\"befreit\"@502,138", "line 303-530@140"};
    QTest::newRow("right starred class 6") << "Rechts" << QStringList{"Deu|*G2"} << "Deu"
                                           << "K" << 6 << QStringList{"\"  2\"@505,138", "line 303-530@140"};
    QStringList spaet;
    for (int i = 1; i <= 20; ++i)
        spaet << QStringLiteral("F%1|8").arg(i);
    spaet << "Deu|11";
    QTest::newRow("subject in row 21") << "Links" << spaet << "Deu"
                                       << "K" << 8 << QStringList{"\"2 \"@250,138", "line 47-274@140"};
    QTest::newRow("language right from 6")
        << "SpracheRechts" << QStringList{"Frz|8|K|6"} << ""
        << "" << 8
        << QStringList{"\"Französisch\"@303,138", "\"(ab  Jgst. 6)\"@370,138", "\"3 \"@505,138", "line 303-530@140"};
    QTest::newRow("language right from 0") << "SpracheRechts" << QStringList{"Frz|nb|K|0"} << ""
                                           << "" << 8
                                           << QStringList{"\"Französisch\"@303,138", "\"(ab Jgst.       )\"@370,138",
                                                          "\"nicht bewertbar\"@470,138", "line 303-530@140"};
    QTest::newRow("language right from 200") << "SpracheRechts" << QStringList{"Frz|8|K|200"} << ""
                                             << "" << 8
                                             << QStringList{"\"Französisch\"@303,138", "\"(ab Jgst.       )\"@370,138",
                                                            "\"3 \"@505,138", "line 303-530@140"};
    QTest::newRow("language right from 100, starred class 6")
        << "SpracheRechts" << QStringList{"Frz|*3|K|100"} << ""
        << "" << 6 << QStringList{"\"Französisch\"@303,138", "\"3*\"@505,138", "line 303-530@140"};
}

void TstZeugniszeilen::cells()
{
    QFETCH(QString, cell);
    QFETCH(QStringList, rows);
    QFETCH(QString, fach);
    QFETCH(QString, kursart);
    QFETCH(int, kl);
    Jahrgaenge_Klassen::KlStufe = kl;
    ReportGradeMatrix m = matrix(rows);
    ZeugnisKontext k;
    k.neuerSchueler(kl == 6, false);
    Druck::RecordingGraphics g;
    if (cell == "Mitte")
        ZeugnDruckeMitte(fach, 100, 2, 20, g, m, kursart, k);
    else if (cell == "Links")
        ZeugnDruckeLinks(fach, 100, 2, 20, g, m, kursart, k);
    else if (cell == "Rechts")
        ZeugnDruckeRechts(fach, 100, 2, 20, g, m, kursart, k);
    else
        ZeugnDruckeSpracheRechts(100, 2, 20, g, m, 1, k);
    QTEST(gezeichnet(g), "expected");
    QVERIFY(!g.italic);
    // The printed subject is consumed.
    const QString gedruckt = cell == "SpracheRechts" ? m.at(1, ColSubject) : fach;
    QVERIFY(gedruckt.isEmpty() || !suchedatsatz11(gedruckt, m));
}

void TstZeugniszeilen::languageBlock()
{
    ReportGradeMatrix m = matrix({"Deu|8", "weitere Sprachen:", "Frz|8|K|6", "Spa|11|K|100", "Tur||K|"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int zeile = 1;
    ZeugnDruckeSprachenMitte(100, zeile, 18, g, m, k);
    QCOMPARE(zeile, 3);
    QCOMPARE(gezeichnet(g),
             (QStringList{"\"Französisch\"@103,116", "\"(ab  Jahrgangsstufe 6)\"@200,116", "\"3 \"@450,116",
                          "line 100-480@118", "\"Spanisch\"@103,134", "\"2 \"@450,134", "line 100-480@136"}));
    QVERIFY(m.at(3, ColSubject).isEmpty() && m.at(4, ColSubject).isEmpty());
    QCOMPARE(m.at(1, ColSubject), QString("Deu"));
    g.clear();
    ZeugnDruckeSprachenMitte(100, zeile, 18, g, m, k);
    QCOMPARE(zeile, 3);
    QVERIFY(g.primitives().isEmpty());
}

void TstZeugniszeilen::learningTask_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("thema");
    QTest::addColumn<int>("zeileDanach");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Gymnasium") << false << "Werkstatt" << 1 << QStringList{};
    QTest::newRow("no topic") << true << "" << 1 << QStringList{};
    QTest::newRow("one line") << true << "Werkstatt" << 3
                              << QStringList{"\"Betriebliche Lernaufgabe\"@103,120 b", "\"Thema: \"@103,140",
                                             "\"Werkstatt\"@140,140", "\"2\"@453,140", "line 100-480@142"};
    const QString lang = QString("Ein sehr langes Thema ").repeated(6).trimmed();
    // The wrapped topic takes its lines: the rule and the next line go below it.
    QTest::newRow("wrapped topic") << true << lang << 5
                                   << QStringList{"\"Betriebliche Lernaufgabe\"@103,120 b", "\"Thema: \"@103,140",
                                                  "\"" + lang + "\"@140,140", "\"2\"@453,140", "line 100-480@182"};
}

void TstZeugniszeilen::learningTask()
{
    QFETCH(bool, sts);
    QFETCH(QString, thema);
    Jahrgaenge_Klassen::StS = sts;
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int zeile = 1;
    PraxisOrPrfMitte("Betriebliche Lernaufgabe", "2", thema, g, zeile, 100, 20, -50,
                     Spaltenflags{false, false, false, true}, k);
    QTEST(zeile, "zeileDanach");
    QTEST(gezeichnet(g), "expected");
}

static QStringList faecher(int n)
{
    QStringList rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringLiteral("F%1|8").arg(i);
    return rows;
}

void TstZeugniszeilen::layout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("einspaltig");
    QTest::addColumn<bool>("zweispaltig");
    QTest::addColumn<int>("h");
    QTest::newRow("15") << 15 << false << false << 18;
    QTest::newRow("16") << 16 << false << false << 20;
    QTest::newRow("16 1-spaltig") << 16 << true << false << 18;
    QTest::newRow("5 2-spaltig") << 5 << false << true << 20;
    QTest::newRow("13") << 13 << false << false << 18;
    QTest::newRow("14 2-spaltig") << 14 << false << true << 20;
    QTest::newRow("6") << 6 << false << false << 18;
}

void TstZeugniszeilen::layout()
{
    QFETCH(int, n);
    QFETCH(bool, einspaltig);
    QFETCH(bool, zweispaltig);
    ReportGradeMatrix m = matrix(faecher(n));
    ZeugnisKontext k;
    k.Spalte2 = einspaltig;
    k.Spalte21 = zweispaltig;
    Druck::RecordingGraphics g;
    int y = 100, h = 0, zeile = 5;
    ZeugnisCorpus(g, y, h, zeile, m, QString(), k);
    QTEST(h, "h");
    QCOMPARE(zeile, 0);
    const QStringList z = gezeichnet(g);
    if (h == 18) {
        QCOMPARE(z.mid(0, 2), (QStringList{"\"Fach\"@103,142 b", "\"Note\"@447,142 b"}));
        QCOMPARE(y, 100 + 60 + 6 + n * 18);
    } else {
        QCOMPARE(z.mid(0, 4),
                 (QStringList{"\"Fach\"@47,142 b", "\"Note\"@247,142 b", "\"Fach\"@303,142 b", "\"Note\"@502,142 b"}));
        QCOMPARE(y, 100 + 60 + 6 + (n + 1) / 2 * 20);
    }
    for (int r = 1; r <= n; ++r)
        QVERIFY(!suchedatsatz11(m.at(r, ColSubject), m) || m.at(r, ColSubject).isEmpty());
}

void TstZeugniszeilen::sevenRowsInTwoColumns()
{
    ReportGradeMatrix m = matrix({"Deu|8", "GWi|11", "weitere Sprache:", "Frz|8|K|6", "Eng|9", "Mus|5", "Spo|2"});
    ZeugnisKontext k;
    k.Spalte21 = true;
    k.BLA = true;
    k.BLAThema = "Werkstatt";
    k.BLANote = "2";
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus(g, y, h, zeile, m, QString(), k);
    const QStringList z = gezeichnet(g).mid(4);
    QCOMPARE(z, (QStringList{"\"Deutsch\"@47,58",
                             "\"3 \"@250,58",
                             "line 47-274@60",
                             "\"Englisch\"@303,58",
                             "\"3+\"@505,58",
                             "line 303-530@60",
                             "\"Lernbereich Gesellschaftswissenschaften\"@47,78",
                             "\"2 \"@250,78",
                             "line 47-274@80",
                             "\"Musik\"@303,78",
                             "\"4 \"@505,78",
                             "line 303-530@80",
                             "\"weitere Sprache:\"@47,98",
                             "\"Sport\"@303,98",
                             "\"5 \"@505,98",
                             "line 303-530@100",
                             "\"Französisch\"@47,118",
                             "\"3 \"@250,118",
                             "line 47-274@120",
                             "\"Betriebliche Lernaufgabe\"@50,140 b",
                             "\"Thema: \"@50,160",
                             "\"Werkstatt\"@90,160",
                             "\"G-/E-Note: 2\"@" + z.value(22).section('@', 1),
                             "line 47-530@162"}));
    QVERIFY(z.value(22).startsWith("\"G-/E-Note: 2\"@"));
    QCOMPARE(y, 60 + 6 + 6 * 20);
}

void TstZeugniszeilen::rightEntryOfAPassedOverLine()
{
    // Row 1 was taken by the look-up of an earlier row: its line still
    // carries its right partner.
    ReportGradeMatrix m = matrix({"", "Deu|8", "F1|8", "F2|11"});
    ZeugnisKontext k;
    k.Spalte21 = true;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpus(g, y, h, zeile, m, QString(), k);
    QCOMPARE(gezeichnet(g).mid(4),
             (QStringList{"\"Fach 1\"@303,58", "\"3 \"@505,58", "line 303-530@60", "\"Deutsch\"@47,78", "\"3 \"@250,78",
                          "line 47-274@80", "\"Fach 2\"@303,78", "\"2 \"@505,78", "line 303-530@80"}));
    QCOMPARE(y, 60 + 6 + 2 * 20);
}

void TstZeugniszeilen::remarkAndReturnedY_data()
{
    QTest::addColumn<QString>("bemerkung");
    QTest::addColumn<bool>("gedruckt");
    QTest::newRow("7 characters") << "Fleißig" << false;
    QTest::newRow("8 characters") << "Fleißig." << true;
    QTest::newRow("blank") << "          " << false;
}

void TstZeugniszeilen::remarkAndReturnedY()
{
    QFETCH(QString, bemerkung);
    QFETCH(bool, gedruckt);
    ReportGradeMatrix m = matrix({"Deu|8", "Eng|9"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 100, h = 0, zeile = 0;
    ZeugnisCorpus(g, y, h, zeile, m, bemerkung, k);
    const int ohne = 100 + 60 + 6 + 2 * 18;
    const Druck::Primitive &letzter = g.primitives().last();
    if (gedruckt) {
        QCOMPARE(letzter.text, bemerkung);
        QCOMPARE(letzter.x, double(Druck::RaLi + 102));
        QCOMPARE(letzter.y, double(ohne - 8));
        QCOMPARE(letzter.size, 9.0);
        QCOMPARE(y, int(ohne - 8 + letzter.height));
    } else {
        QCOMPARE(letzter.op, QString("line"));
        QCOMPARE(y, ohne);
    }
}

void TstZeugniszeilen::noRows()
{
    ReportGradeMatrix m = neueZeugnismatrix();
    m.set(0, HdrZeilen, "0");
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 100, h = 7, zeile = 3;
    ZeugnisCorpus(g, y, h, zeile, m, "Eine Bemerkung", k);
    QVERIFY(g.primitives().isEmpty());
    QVERIFY(!g.bold);
    QCOMPARE(y, 100);
    QCOMPARE(h, 7);
    QCOMPARE(zeile, 3);
}

void TstZeugniszeilen::preparationClass()
{
    QVERIFY(f->exec("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'Deu', '082', 'A2')"));
    QVERIFY(f->exec("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'Eng', '082', 'B1')"));
    // Mathematics stands first: the three lines find their rows by code.
    ReportGradeMatrix m = matrix({"Mat|8", "Mus|11", "Eng|9", "Deu|5"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpusIVK(g, y, h, zeile, m, QString(), 1, k);
    QCOMPARE(gezeichnet(g), (QStringList{"\"Fach\"@103,22", "\"Note\"@447,22", "\"Deutsch als Zweitsprache\"@103,38",
                                         "\"Erreichte Niveaustufe:  A2\"@250,38", "\"4 \"@450,38", "line 100-480@40",
                                         "\"Englisch\"@103,56", "\"Anforderungsniveau Jahrgang  B1\"@250,56",
                                         "\"3+\"@450,56", "line 100-480@58", "\"Mathematik\"@103,74",
                                         "\"Anforderungsniveau Jahrgang              \"@250,74", "\"3 \"@450,74",
                                         "line 100-480@76", "\"Musik\"@103,92", "\"2 \"@450,92", "line 100-480@94"}));
    QCOMPARE(y, 40 + 4 * 18 + 2);
    QCOMPARE(h, 30);
    QCOMPARE(zeile, 0);
}

void TstZeugniszeilen::preparationClassLayout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("einspaltig");
    QTest::addColumn<bool>("zweispaltig");
    QTest::addColumn<int>("zeilen"); // lines used below the captions
    QTest::addColumn<bool>("zwei");
    QTest::newRow("5") << 5 << false << false << 5 << false;
    QTest::newRow("6") << 6 << false << false << 3 + 1 + 2 << true;
    QTest::newRow("6 1-spaltig") << 6 << true << false << 6 << false;
    QTest::newRow("3 2-spaltig") << 3 << false << true << 3 + 1 << true;
    QTest::newRow("3 both boxes") << 3 << true << true << 3 + 1 << true;
}

void TstZeugniszeilen::preparationClassLayout()
{
    QFETCH(int, n);
    QFETCH(bool, einspaltig);
    QFETCH(bool, zweispaltig);
    QStringList rows{"Deu|8", "Eng|8", "Mat|8"};
    for (int i = 4; i <= n; ++i)
        rows << QStringLiteral("F%1|8").arg(i);
    ReportGradeMatrix m = matrix(rows);
    ZeugnisKontext k;
    k.Spalte2 = einspaltig;
    k.Spalte21 = zweispaltig;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    ZeugnisCorpusIVK(g, y, h, zeile, m, QString(), 1, k);
    QFETCH(int, zeilen);
    QCOMPARE(y, 40 + zeilen * 18 + 2);
    QTEST(gezeichnet(g).contains("\"Note\"@502,94 b"), "zwei");
}

void TstZeugniszeilen::preparationClassFailingLevelQuery()
{
    QVERIFY(f->exec("DROP TABLE NiveauSch"));
    ReportGradeMatrix m = matrix({"Deu|5"});
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 0, h = 0, zeile = 0;
    QVERIFY_THROWS_EXCEPTION(QueryError, ZeugnisCorpusIVK(g, y, h, zeile, m, QString(), 1, k));
}

QTEST_MAIN(TstZeugniszeilen)
#include "tst_zeugniszeilen.moc"
