// The report frame around the subject rows: absences block, signature block
// and receipt confirmation, drawn onto the recording target.

#include "Zeugnisdruck.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "printing/zeugnis/ZeugnisRahmen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "core/Jahrgangsart.h"
#include "core/ProgramHome.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

using namespace Drucken;

class TstZeugnisrahmen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void absenceLines_data();
    void absenceLines();
    void absenceBlock_data();
    void absenceBlock();
    void absenceColumnFollowsHeading();
    void absenceReadFails();
    void issueDate_data();
    void issueDate();
    void signatureBlock_data();
    void signatureBlock();
    void classTeacher_data();
    void classTeacher();
    void receipt_data();
    void receipt();
    void remarksRead();
    void remarksMissingWarnsOnce();
    void remarksReadFails();
    void remarksBlock_data();
    void remarksBlock();
    void copyMark();
    void classLine_data();
    void classLine();
    void head_data();
    void head();
    void schoolLineInPoints();
    void letterheadAskedOnce();
    void competenceRating_data();
    void competenceRating();
    void competenceBox_data();
    void competenceBox();
    void frameAsPdf();
    void gymnasiumClassTenNote();
    void classNineNote();
    void learningDevelopment_data();
    void learningDevelopment();
    void noteBlockClassSix();
    void noteBlockShortNote();

private:
    std::unique_ptr<NotenFixture> f;
};

void TstZeugnisrahmen::initTestCase()
{
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Klasse) VALUES (1, 'X', ?, '8a')",
                    {NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Klasse) VALUES (2, 'Y', ?, '8b')",
                    {NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Klasse) VALUES (3, 'Z', ?, '8c')",
                    {NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Klasse) VALUES (4, 'W', ?, '8d')",
                    {NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) "
                    "VALUES (1, '8a', ?, 'Mü', ''), (2, '8b', ?, 'Mü', 'Sch'), (3, '8c', ?, 'O''B', '')",
                    {NotenFixture::kJg, NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel, LehrerAnrede, LehrerTitel, LehrerName) "
                    "VALUES (1, 'Mü', 'Frau', 'Dr.', 'Müller'), (2, 'Sch', 'Herr', '', 'Schulz'), "
                    "(3, 'O''B', '', '', 'O''Brien')"));
    QVERIFY(f->exec("INSERT INTO FehlzSch (SchNummer, Stufe, Tage, TageU, Stunden, StundenU) VALUES "
                    "(1, '081', 2, 1, 0, 0), (1, '082', 1, 0, 8, 3)"));
    QVERIFY(f->exec("UPDATE Schueler SET Vorname = 'Jürgen', Gebtag = '2008-04-03' WHERE SchNummer = 1"));
    QVERIFY(f->exec("INSERT INTO Schule (SchuleNummer, Schule, SchuleStrasse, SchuleOrt, SchuleTelefon) "
                    "VALUES (1, 'Stadtteilschule Am See', 'Seeweg 1', '22000 Hamburg', '040 123')"));
    QVERIFY(f->exec("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1, Komp2, Komp3, Zusatz) VALUES "
                    "(1, '082', 'Fueb', '123451233', '12345123', '000000003', 'Arbeitet gern im Team.'), "
                    "(2, '082', 'Fueb', '000000007', '00000000x', '', '   ')"));
    QVERIFY(f->exec("INSERT INTO ZBemerkung (SchNummer, Stufe, BemNeig, BemNoten, BemEntw) "
                    "VALUES (1, '082', 'Chor', '', 'Liest gern O''Neill.')"));
}

void TstZeugnisrahmen::init()
{
    NotenFixture::kontext("082", true);
    Druck::RaLi = 10;
    Druck::factor = 1;
    globalsModule::tarvel = false;
    globalsModule::SchuleKurz1 = QStringLiteral("StS");
    Druck::ZAusgabe = QDate(2021, 3, 5);
    Druck::RaOb = 30;
    globalsModule::IVKI = false;
    globalsModule::Basisklasse = false;
}

void TstZeugnisrahmen::absenceLines_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("du");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("hu");
    QTest::addColumn<QString>("schwelle");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("nothing") << 0 << 0 << 0 << 0 << "" << QStringList{"-"};
    QTest::newRow("days unexcused") << 5 << 2 << 0 << 0 << "" << QStringList{"5 Tage, davon 2 unentschuldigt."};
    QTest::newRow("days excused") << 5 << 0 << 0 << 0 << "" << QStringList{"5 Tage, alle entschuldigt."};
    QTest::newRow("one day unexcused") << 1 << 1 << 0 << 0 << "" << QStringList{"1 Tag, davon 1 unentschuldigt."};
    QTest::newRow("one day excused") << 1 << 0 << 0 << 0 << "" << QStringList{"1 Tag, entschuldigt."};
    QTest::newRow("lessons only") << 0 << 0 << 8 << 3 << "0" << QStringList{"8 Stunden, davon 3 unentschuldigt."};
    QTest::newRow("both") << 3 << 0 << 12 << 4 << "4"
                          << QStringList{"3 Tage, alle entschuldigt.", "12 Stunden, davon 4 unentschuldigt."};
    QTest::newRow("below threshold") << 0 << 0 << 12 << 4 << "5" << QStringList{"12 Stunden, alle entschuldigt."};
    QTest::newRow("threshold 10 of 9") << 0 << 0 << 20 << 9 << "10" << QStringList{"20 Stunden, alle entschuldigt."};
    QTest::newRow("threshold 10 of 10") << 0 << 0 << 20 << 10 << "10"
                                        << QStringList{"20 Stunden, davon 10 unentschuldigt."};
    QTest::newRow("one lesson") << 0 << 0 << 1 << 1 << "0" << QStringList{"1 Stunde, davon 1 unentschuldigt."};
    QTest::newRow("one lesson below") << 0 << 0 << 1 << 1 << "2" << QStringList{"1 Stunde, entschuldigt."};
    QTest::newRow("threshold not a number") << 0 << 0 << 4 << 1 << "ab" << QStringList{"4 Stunden, davon 1 unentschuldigt."};
    QTest::newRow("threshold with text") << 0 << 0 << 4 << 1 << "3 Std" << QStringList{"4 Stunden, alle entschuldigt."};
}

void TstZeugnisrahmen::absenceLines()
{
    QFETCH(int, d);
    QFETCH(int, du);
    QFETCH(int, h);
    QFETCH(int, hu);
    QFETCH(QString, schwelle);
    QFETCH(QStringList, zeilen);
    QCOMPARE(versaeumnisZeilen({d, du, h, hu}, fehlstundenSchwelle(schwelle)), zeilen);
}

void TstZeugnisrahmen::absenceBlock_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<bool>("ganzesJahr");
    QTest::addColumn<bool>("ohne");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("no row") << 2 << false << false << QStringList{"\"-\"@x,300"};
    QTest::newRow("second half-year")
        << 1 << false << false
        << QStringList{"\"1 Tag, entschuldigt.\"@x,300", "\"8 Stunden, davon 3 unentschuldigt.\"@x,311"};
    QTest::newRow("whole year")
        << 1 << true << false
        << QStringList{"\"3 Tage, davon 1 unentschuldigt.\"@x,300", "\"8 Stunden, davon 3 unentschuldigt.\"@x,311"};
    QTest::newRow("blank form without row")
        << 2 << false << true
        << QStringList{"\"       Tage, davon           unentschuldigt.\"@x,300",
                       "\"       Stunden, davon          unentschuldigt.\"@x,311"};
}

void TstZeugnisrahmen::absenceBlock()
{
    QFETCH(int, schueler);
    QFETCH(bool, ganzesJahr);
    QFETCH(bool, ohne);
    QFETCH(QStringList, zeilen);
    ZeugnisKontext k;
    k.Fehlz = ganzesJahr;
    k.OhneVers = ohne;
    Druck::RecordingGraphics g;
    ZeugnisVersaeumnisse(g, 300, schueler, k);
    QStringList ist = gezeichnet(g);
    QCOMPARE(ist.takeFirst(), QStringLiteral("\"Versäumnisse:\"@47,300 b"));
    ist.replaceInStrings(QRegularExpression("\"@[0-9.]+,"), "\"@x,");
    QCOMPARE(ist, zeilen);
}

// The figures start 5 points right of the bold heading, in preview and on
// paper alike; a larger font moves them right.
void TstZeugnisrahmen::absenceColumnFollowsHeading()
{
    auto spalte = [](double faktor, double groesse) {
        Druck::factor = faktor;
        ZeugnisKontext k;
        Druck::RecordingGraphics g;
        Druck::setTextSize(g, groesse);
        ZeugnisVersaeumnisse(g, 300, 2, k);
        g.bold = true;
        const double w = g.stringWidth(QStringLiteral("Versäumnisse:")) / faktor;
        return std::pair{g.primitives().at(1).x / faktor - Druck::RaLi, w};
    };
    const auto [papier, w] = spalte(1, 9);
    QCOMPARE(papier, double(int(w) + 52));
    const auto [vorschau, w2] = spalte(2, 9);
    QVERIFY(qAbs(vorschau - papier) <= 1);
    QVERIFY(spalte(1, 12).first > papier);
    Druck::factor = 1;
}

void TstZeugnisrahmen::absenceReadFails()
{
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    Jahrgaenge_Klassen::stufe = QStringLiteral("08'2");
    ZeugnisVersaeumnisse(g, 300, 1, k); // an apostrophe is just a stage without rows
    QCOMPARE(gezeichnet(g).last().left(3), QStringLiteral("\"-\""));
    Jahrgaenge_Klassen::stufe = QStringLiteral("082");
    QVERIFY(f->exec("ALTER TABLE FehlzSch RENAME TO FehlzSchAlt"));
    try {
        ZeugnisVersaeumnisse(g, 300, 1, k);
        QFAIL("no error");
    } catch (const QueryError &e) {
        QVERIFY(e.message().startsWith("Datenbankfehler: "));
    }
    QVERIFY(f->exec("ALTER TABLE FehlzSchAlt RENAME TO FehlzSch"));
}

void TstZeugnisrahmen::issueDate_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("text");
    QTest::newRow("day") << QDate(2021, 10, 1) << "1.10.2021";
    QTest::newRow("month") << QDate(2021, 3, 12) << "12.3.2021";
    QTest::newRow("both") << QDate(2021, 11, 5) << "5.11.2021";
    QTest::newRow("none") << QDate(2021, 12, 24) << "24.12.2021";
}

void TstZeugnisrahmen::issueDate()
{
    QFETCH(QDate, datum);
    QFETCH(QString, text);
    QCOMPARE(ausgabedatumText(datum), text);
}

void TstZeugnisrahmen::signatureBlock_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("mitKopf");
    QTest::addColumn<bool>("kopie");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("schule");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("yDanach");
    QTest::newRow("class 8") << "082" << true << false << 0 << "StS"
                             << QStringList{"\"Dienstsiegel\"@c,530", "\"Hamburg, den  5.3.2021\"@c,510",
                                            "line 381-530@512", "line 354-530@540", "line 47-224@540",
                                            "\"Abteilungsleitung\"@c,550", "\"Klassenlehrerin\"@c,550"}
                             << 554;
    QTest::newRow("class 9 copy Ulvo leaving")
        << "092" << true << true << 3 << "Ulvo"
        << QStringList{"\"Siegel\"@c,530",        "\"Hamburg, den  5.3.2021\"@c,520", "line 381-530@522",
                       "line 354-530@550",        "line 47-224@550",                  "\"Schulleiterin\"@c,560",
                       "\"Frau Leiter\"@c,548",   "\"Klassenlehrerin\"@c,560",        "\"Dr. Müller\"@c,548"}
        << 564;
    QTest::newRow("overview sheet") << "082" << false << false << 0 << "StS"
                                    << QStringList{"\"Hamburg, den  5.3.2021\"@c,510", "line 381-530@512",
                                                   "line 354-530@540", "\"Klassenlehrerin\"@c,550"}
                                    << 554;
}

void TstZeugnisrahmen::signatureBlock()
{
    QFETCH(QString, stufe);
    QFETCH(bool, mitKopf);
    QFETCH(bool, kopie);
    QFETCH(int, tab);
    QFETCH(QString, schule);
    QFETCH(QStringList, zeilen);
    QFETCH(int, yDanach);
    NotenFixture::kontext(stufe, true);
    globalsModule::SchuleKurz1 = schule;
    ZeugnisKontext k;
    k.copy = kopie;
    k.TabPanel1 = tab;
    k.Unterschrift = QStringLiteral("Abteilungsleitung");
    k.Unterschrift1 = QStringLiteral("Schulleiterin");
    k.SLName = QStringLiteral("Herr Zeugnis");
    k.SLName1 = QStringLiteral("Frau Leiter");
    Druck::RecordingGraphics g;
    int y = 500;
    ZeugnisUnterschr(g, y, 1, mitKopf, k);
    QVERIFY2(gleicheZeichnung(gezeichnet(g), zeilen), qPrintable(gezeichnet(g).join('\n')));
    QCOMPARE(y, yDanach);
    QCOMPARE(g.textSize, 9.0f);
}

void TstZeugnisrahmen::classTeacher_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<QString>("tutName");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("name");
    QTest::newRow("one teacher, Frau") << 1 << "" << "Klassenlehrerin" << "Dr. Müller";
    QTest::newRow("given name wins") << 1 << "Frau Anders" << "Klassenlehrerin" << "Frau Anders";
    QTest::newRow("two teachers") << 2 << "" << "Klassenleitung" << "Dr. Müller/ Schulz"; // both names as the class list gives them
    QTest::newRow("apostrophe, no Anrede") << 3 << "" << "Klassenlehrer" << "O'Brien";
    QTest::newRow("class without row") << 4 << "" << "Klassenleitung" << "";
}

void TstZeugnisrahmen::classTeacher()
{
    QFETCH(int, schueler);
    QFETCH(QString, tutName);
    QFETCH(QString, titel);
    QFETCH(QString, name);
    ZeugnisKontext k;
    k.copy = true;
    k.TutName = tutName;
    Druck::RecordingGraphics g;
    int y = 500;
    ZeugnisUnterschr(g, y, schueler, false, k);
    const QStringList ist = gezeichnet(g);
    QCOMPARE(ist.at(ist.size() - 2).section('"', 1, 1), titel);
    QCOMPARE(ist.last().section('"', 1, 1), name);
}

void TstZeugnisrahmen::receipt_data()
{
    QTest::addColumn<QString>("dokument");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("report") << "Zeugnis"
                            << "Den Empfang des Zeugnisses bestätigt (Sorgeberechtigte/r):"
                            << "Die Zeugnisdurchschrift ist Bestandteil der Schulpapiere und mit der "
                               "Empfangsbestätigung an die Schule zurückzugeben.";
    QTest::newRow("general") << ""
                             << "Den Empfang bestätigt (Sorgeberechtigte/r):"
                             << "Die Durchschrift ist Bestandteil der Schulpapiere und mit der "
                                "Empfangsbestätigung an die Schule zurückzugeben.";
}

void TstZeugnisrahmen::receipt()
{
    QFETCH(QString, dokument);
    QFETCH(QString, zeile);
    QFETCH(QString, hinweis);
    Druck::RecordingGraphics g;
    int y = 600;
    ZeugnisEmpfangsbest(g, y, 10, dokument);
    QCOMPARE(gezeichnet(g), (QStringList{QStringLiteral("\"%1\"@47,600").arg(zeile), "line 47-540@602",
                                         QStringLiteral("\"%1\"@47,610").arg(hinweis)}));
    QCOMPARE(y, 634);
}

void TstZeugnisrahmen::remarksRead()
{
    ScriptedUserInteraction ui;
    bool warnen = true;
    Bemerkungen b = BemerkungenLesen(1, "082", true, warnen);
    QCOMPARE(b.neig, QStringLiteral("Chor"));
    QCOMPARE(b.noten, QStringLiteral(" - - -"));
    QCOMPARE(b.entw, QStringLiteral("Liest gern O'Neill."));
    QVERIFY(warnen);
    b = BemerkungenLesen(1, "082", false, warnen);
    QCOMPARE(b.noten, QString());
    QVERIFY(ui.messages().isEmpty());
}

void TstZeugnisrahmen::remarksMissingWarnsOnce()
{
    ScriptedUserInteraction ui;
    bool warnen = true;
    Bemerkungen b = BemerkungenLesen(2, "082", false, warnen);
    QVERIFY(b.neig.isEmpty() && b.noten.isEmpty() && b.entw.isEmpty());
    QVERIFY(!warnen);
    b = BemerkungenLesen(3, "082", true, warnen);
    QCOMPARE(b.neig, QStringLiteral(" - - -"));
    QCOMPARE(ui.messages(), QStringList{"Zeugnisbemerkungen nicht gefunden!"});
}

void TstZeugnisrahmen::remarksReadFails()
{
    ScriptedUserInteraction ui;
    QVERIFY(f->exec("ALTER TABLE ZBemerkung RENAME TO ZBemerkungAlt"));
    bool warnen = true;
    QVERIFY_THROWS_EXCEPTION(QueryError, BemerkungenLesen(1, "082", true, warnen));
    QVERIFY(warnen);
    QVERIFY(ui.messages().isEmpty());
    QVERIFY(f->exec("ALTER TABLE ZBemerkungAlt RENAME TO ZBemerkung"));
}

void TstZeugnisrahmen::remarksBlock_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("entwerten");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("yDanach");
    QTest::newRow("crossed out, class 9") << "092" << "" << true
                                          << QStringList{"\"Bemerkungen:\"@47,214 b", "\" - - -\"@47,228"} << 228;
    QTest::newRow("mark, class 8") << "082" << "- - -" << true
                                   << QStringList{"\"Bemerkungen:\"@47,204 b", "\" - - -\"@47,218"} << 218;
    QTest::newRow("mark printed as text") << "082" << "- - -" << false
                                          << QStringList{"\"Bemerkungen:\"@47,204 b", "\"- - -\"@47,218"} << -1;
    QTest::newRow("remark") << "082" << "Chor" << true
                            << QStringList{"\"Bemerkungen:\"@47,204 b", "\"Chor\"@47,218"} << -1;
}

void TstZeugnisrahmen::remarksBlock()
{
    QFETCH(QString, stufe);
    QFETCH(QString, text);
    QFETCH(bool, entwerten);
    QFETCH(QStringList, zeilen);
    QFETCH(int, yDanach);
    NotenFixture::kontext(stufe, true);
    ZeugnisKontext k;
    k.BemEntw = entwerten;
    Druck::RecordingGraphics g;
    int y = 200;
    ZeugnisBemerkungen(g, text, y, k);
    QCOMPARE(gezeichnet(g), zeilen);
    if (yDanach >= 0)
        QCOMPARE(y, yDanach);
    else
        QVERIFY(y > 218);
    QVERIFY(!g.bold);
}

// The same picture on preview and paper, only scaled; the word is on it.
void TstZeugnisrahmen::copyMark()
{
    Druck::RaOb = 30;
    for (double faktor : {1.0, 2.0}) {
        Druck::factor = faktor;
        Druck::RecordingGraphics g;
        Kopie(g, 0);
        QCOMPARE(g.primitives().size(), 1);
        const Druck::Primitive &p = g.primitives().first();
        QCOMPARE(p.op, QStringLiteral("picture"));
        QCOMPARE(p.x, 410 * faktor);
        QCOMPARE(p.y, 70 * faktor);
        QCOMPARE(p.x2, 250 * faktor);
        QCOMPARE(p.y2, 100 * faktor);
    }
    Druck::factor = 1;
    const QImage &b = kopieBild();
    int dunkel = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            dunkel += qAlpha(b.pixel(x, y)) > 128;
    QVERIFY(dunkel > 50);
}

void TstZeugnisrahmen::classLine_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<bool>("kopie");
    QTest::addColumn<bool>("jahr");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("051") << "051" << "5a" << false << true << "Jahrgangsstufe 5 (1. Halbjahr)";
    QTest::newRow("082") << "082" << "8a" << false << false << "Jahrgangsstufe 8 (2. Halbjahr)";
    QTest::newRow("102 year") << "102" << "10c" << false << true << "Jahrgangsstufe 10 (Jahreszeugnis)";
    QTest::newRow("copy with class") << "071" << "7b" << true << false << "Jahrgangsstufe 7b (1. Halbjahr)";
    QTest::newRow("copy, class IVK") << "071" << "IVK" << true << false << "Jahrgangsstufe 7 (1. Halbjahr)";
    QTest::newRow("copy, no class") << "072" << "" << true << false << "Jahrgangsstufe 7 (2. Halbjahr)";
}

void TstZeugnisrahmen::classLine()
{
    QFETCH(QString, stufe);
    QFETCH(QString, klasse);
    QFETCH(bool, kopie);
    QFETCH(bool, jahr);
    QFETCH(QString, zeile);
    QCOMPARE(klassenZeile(stufe, klasse, kopie, jahr), zeile);
}

void TstZeugnisrahmen::head_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("T");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("StS regular") << "" << 128
                                 << QStringList{"\"FREIE UND HANSESTADT HAMBURG\"@c,73 b",
                                                "\"Stadtteilschule Am See, Seeweg 1, 22000 Hamburg, Tel.: 040 123\"@c,93",
                                                "\"S T A D T T E I L S C H U L E\"@c,128 b", "\"ZEUGNIS\"@c,159 b",
                                                "\"Jürgen X\"@c,195", "line 47-533@197",
                                                "\"geboren am  03.04.2008\"@55,213",
                                                "\"Jahrgangsstufe 8 (2. Halbjahr)\"@c,213", "line 47-533@215"};
    QTest::newRow("Tarvel") << "tarvel" << 146 << QStringList{};
    QTest::newRow("Ulvo") << "ulvo" << 164 << QStringList{};
    QTest::newRow("IVK") << "ivk" << 128 << QStringList{};
}

void TstZeugnisrahmen::head()
{
    QFETCH(QString, art);
    QFETCH(int, T);
    QFETCH(QStringList, erwartet);
    ScriptedUserInteraction ui;
    QTemporaryDir home;
    ProgramHome::setPath(home.path());
    briefkopfVergessen();
    globalsModule::tarvel = art == "tarvel";
    globalsModule::SchuleKurz1 = art == "ulvo" ? "Ulvo" : "StS";
    globalsModule::IVKI = art == "ivk";
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    QCOMPARE(Zeugniskopf(g, 1, k), T);
    QCOMPARE(globalsModule::Schule, QStringLiteral("Stadtteilschule Am See"));
    const QStringList ist = gezeichnet(g);
    if (!erwartet.isEmpty()) {
        QVERIFY2(gleicheZeichnung(ist, erwartet), qPrintable(ist.join('\n')));
        QCOMPARE(k.SchKlasse, QStringLiteral("8a"));
    }
    if (art == "ulvo") {
        QVERIFY(gleicheZeichnung({ist.first()}, {QStringLiteral("\"ZEUGNIS\"@c,%1 b").arg(T + 31)}));
        QCOMPARE(g.primitives().first().op, QStringLiteral("picture"));
        QCOMPARE(g.primitives().first().y, 30 + 43 + 7);
        QCOMPARE(ui.messages().size(), 1);
    }
    if (art == "ivk") {
        QVERIFY(ist.contains("line 47-533@298"));
        QCOMPARE(ist.filter(QRegularExpression("^\"INTERNATIONALE VORBEREITUNGSKLASSE\"@[0-9.]+,176 b$")).size(), 1);
    }
    QVERIFY(!g.bold);
    QCOMPARE(g.textSize, 9.0f);
}

// The school line breaks at 450 points in the preview as on paper.
void TstZeugnisrahmen::schoolLineInPoints()
{
    Druck::RecordingGraphics g;
    Druck::setTextSize(g, 12);
    const QString lang = QString(60, QLatin1Char('W'));
    QCOMPARE(schulZeilen(g, lang, "S", "O", "T").size(), 2);
    QCOMPARE(schulZeilen(g, "Schule", "S", "O", "T"), QStringList{"Schule, S, O, Tel.: T"});
    // Between 225 and 450 points wide: one line on paper and in the preview.
    QString mittel = "Stadtteilschule";
    while (g.stringWidth(mittel + ", S, O, Tel.: T") < 300)
        mittel += "x";
    QCOMPARE(schulZeilen(g, mittel, "S", "O", "T").size(), 1);
    Druck::factor = 2;
    Druck::RecordingGraphics v;
    Druck::setTextSize(v, 12);
    QCOMPARE(schulZeilen(v, mittel, "S", "O", "T").size(), 1);
    Druck::factor = 1;
}

// Without the letterhead file the user is asked once per run; a cancelled
// choice leaves the head blank.
void TstZeugnisrahmen::letterheadAskedOnce()
{
    ScriptedUserInteraction ui;
    QTemporaryDir home;
    ProgramHome::setPath(home.path());
    briefkopfVergessen();
    Druck::RecordingGraphics g;
    int y = 73;
    ZeugnisTitelUlvo(g, y);
    ZeugnisTitelUlvo(g, y);
    QCOMPARE(y, 73 + 122);
    QCOMPARE(ui.messages(), QStringList{"Bitte wählen Sie das Schullogo für das Zeugnis (LogoUlvo.bmp)"});
    QImage bild(400, 120, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QVERIFY(bild.save(home.filePath("LogoUlvo.bmp")));
    briefkopfVergessen();
    Druck::RecordingGraphics h;
    int y2 = 73;
    ZeugnisTitelUlvo(h, y2);
    QCOMPARE(ui.messages().size(), 1);
    QCOMPARE(h.primitives().first().x2, 100.0);
    QCOMPARE(h.primitives().first().x, double(Druck::RaLi + 40));
}

void TstZeugnisrahmen::competenceRating_data()
{
    QTest::addColumn<QString>("komp");
    QTest::addColumn<int>("stufe");
    QTest::newRow("3") << "123451233" << 3;
    QTest::newRow("5") << "000000005" << 5;
    QTest::newRow("0") << "000000000" << 0;
    QTest::newRow("short") << "12345123" << 0;
    QTest::newRow("letter") << "00000000x" << 0;
    QTest::newRow("7 is no rating") << "000000007" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstZeugnisrahmen::competenceRating()
{
    QFETCH(QString, komp);
    QFETCH(int, stufe);
    QCOMPARE(kompetenzStufe(komp), stufe);
}

void TstZeugnisrahmen::competenceBox_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<bool>("anmerkungen");
    QTest::addColumn<bool>("bogen");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("ende");
    QTest::addColumn<int>("yDanach");
    QTest::newRow("ratings, no remarks") << 1 << false << false << QStringList{"443,156", "442,240"} << QStringList{}
                                         << 274;
    QTest::newRow("ratings, remark")
        << 1 << true << false << QStringList{"443,156", "442,240"}
        << QStringList{"\"Anmerkungen zu den überfachlichen Kompetenzen:\"@47,276 b",
                       "\"Arbeitet gern im Team.\"@47,288"}
        << -1;
    QTest::newRow("remark and enclosure")
        << 1 << true << true << QStringList{"443,156", "442,240"}
        << QStringList{"\"Anmerkungen zu den überfachlichen Kompetenzen:\"@47,276 b",
                       "\"Arbeitet gern im Team.\"@47,288", "\"Ausführliche Kompetenzübersicht in der Anlage.\"@47,y"}
        << -1;
    QTest::newRow("bad ratings, blank remark")
        << 2 << true << false << QStringList{}
        << QStringList{"\"Anmerkungen zu den überfachlichen Kompetenzen:\"@47,276 b", "\"- - -\"@47,288"} << 302;
    QTest::newRow("no row, enclosure")
        << 3 << true << true << QStringList{}
        << QStringList{"\"Anmerkungen zu den überfachlichen Kompetenzen:\"@47,276 b",
                       "\"\"@47,288", "\"Ausführliche Kompetenzübersicht in der Anlage.\"@47,y"}
        << -1;
}

void TstZeugnisrahmen::competenceBox()
{
    QFETCH(int, schueler);
    QFETCH(bool, anmerkungen);
    QFETCH(bool, bogen);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, ende);
    QFETCH(int, yDanach);
    ZeugnisKontext k;
    k.KompBogen = bogen;
    Druck::RecordingGraphics g;
    int y = 100;
    ZeugnisKompetenzKasten(g, schueler, y, anmerkungen, k);
    QStringList ist = gezeichnet(g);
    QStringList xs;
    for (const QString &z : ist)
        if (z.startsWith("\"X\"@"))
            xs << z.mid(4);
    QCOMPARE(xs, marks);
    QVERIFY(ist.contains("line 44-543@262"));
    QVERIFY(ist.contains("\"Lernmethodische Kompetenz\"@57,230 b"));
    if (!ende.isEmpty()) {
        QStringList letzte = ist.mid(ist.size() - ende.size());
        if (ende.last().endsWith(",y"))
            letzte.last().replace(QRegularExpression(",[0-9]+$"), ",y");
        QCOMPARE(letzte, ende);
    }
    if (yDanach >= 0)
        QCOMPARE(y, yDanach);
    QVERIFY(!g.bold);
}

// The frame of a copy of a class-8 report as a PDF file, read back.
void TstZeugnisrahmen::frameAsPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zeugnis.pdf"));
    ZeugnisKontext k;
    k.copy = true;
    k.SLName = QStringLiteral("Frau Östermann");
    const bool ok = Druck::printToPdf(file, Druck::PrintSetup(), [&](Druck::GraphicsRef &g, int pw, int ph) {
        QVERIFY(Druck::SeiteEinrichten(g, pw, ph));
        Zeugniskopf(*g, 1, k);
        ZeugnisVersaeumnisse(*g, 400, 1, k);
        int y = 500;
        ZeugnisUnterschr(*g, y, 1, true, k);
        ZeugnisEmpfangsbest(*g, y, 10, QStringLiteral("Zeugnis"));
        Druck::neueSeite(g, pw, ph);
        y = Druck::RaOb + 30;
        ZeugnisKompetenzKasten(*g, 1, y, true, k);
    });
    QVERIFY(ok);
    QProcess proc;
    proc.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(proc.waitForFinished(30000));
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    for (const char *teil : {"FREIE UND HANSESTADT HAMBURG", "ZEUGNIS", "Jürgen X", "Jahrgangsstufe 8a (2. Halbjahr)",
                             "Versäumnisse:", "1 Tag, entschuldigt.", "Hamburg, den", "5.3.2021", "Frau Östermann",
                             "Dr. Müller", "Klassenlehrerin", "Den Empfang des Zeugnisses bestätigt",
                             "Selbstkompetenz", "Arbeitet gern im Team."})
        QVERIFY2(text.contains(QString::fromUtf8(teil)), qPrintable(QString::fromUtf8(teil) + "\n" + text));
    QCOMPARE(text.count(QLatin1Char('\f')), 2);
}

// A Gymnasium report 10/2 with the prognosis "SEK II" states the MSA.
void TstZeugnisrahmen::gymnasiumClassTenNote()
{
    NotenFixture::kontext("102", false);
    QVERIFY(f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Geschl) VALUES (10, 'G', ?, 'w')",
                    {NotenFixture::kJg}));
    QVERIFY(f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (10, '102', 'SEK II')"));
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 300;
    ZeugnisVermerk10_2Gym(g, 10, "- - -", "", false, y, false, k);
    QStringList ist = gezeichnet(g);
    QCOMPARE(ist.mid(0, 3), (QStringList{"\"Bemerkungen:\"@47,314 b", "\" - - -\"@47,328", "\"Vermerk:\"@47,352 b"}));
    QVERIFY(ist.at(3).startsWith("\"Der mittlere Schulabschluss wurde erworben.\nDie Schülerin ist berechtigt in die "
                                 "Studienstufe der gymnasialen Oberstufe einzutreten.\"@47,366"));
    Druck::RecordingGraphics nur;
    y = 300;
    ZeugnisVermerk10_2Gym(nur, 10, "Chor", "", true, y, false, k);
    QCOMPARE(gezeichnet(nur).size(), 2);
    QVERIFY(f->exec("DELETE FROM Prognosen WHERE SchNummer = 10"));
    QVERIFY(f->exec("DELETE FROM Schueler WHERE SchNummer = 10"));
}

// Class 9, no exam, prognosis "oA", no note: the heading, then "- - -".
void TstZeugnisrahmen::classNineNote()
{
    NotenFixture::kontext("092", true);
    Jahrgaenge_Klassen::schuljahr = QStringLiteral("2022/2023");
    QVERIFY(f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (2, '092', 'oA')"));
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 300;
    ZeugnisBemVermerk9_2(g, 2, "Chor", "", y, k);
    QStringList ist = gezeichnet(g).mid(2);
    ist.replaceInStrings(QRegularExpression(",[0-9]+"), ",y");
    QCOMPARE(ist, (QStringList{"\"Vermerk zur Schullaufbahn:\"@47,y b", "\"- - -\"@47,y"}));
    QVERIFY(f->exec("DELETE FROM Prognosen WHERE SchNummer = 2"));
}

void TstZeugnisrahmen::learningDevelopment_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("StS 8/2, crossed out")
        << "082" << " - - - "
        << QStringList{"\"Angaben zur individuellen Lernentwicklung:\"@47,211 b", "\" - - -\"@47,227",
                       "\"StS 105 (Zeugnis 2. Hj 8) Fassung 11.2011\"@47,750"};
    QTest::newRow("class 9, no heading")
        << "091" << "" << QStringList{"\" - - -\"@47,227", "\"StS 105 (Zeugnis Jgst 9 und 10) Fassung 11.2012\"@47,750"};
}

void TstZeugnisrahmen::learningDevelopment()
{
    QFETCH(QString, stufe);
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    NotenFixture::kontext(stufe, true);
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 200, zeile = 0;
    ZeugnisBemLernentwicklung(g, text, y, zeile, 11, true, k);
    QCOMPARE(gezeichnet(g), zeilen);
    QCOMPARE(zeile, 2);
    QCOMPARE(y, 227);
    QCOMPARE(g.textSize, 4.0f);
}

// Gymnasium 6/2: the transfer sentence with the note, wrapped together.
void TstZeugnisrahmen::noteBlockClassSix()
{
    NotenFixture::kontext("062", false);
    ZeugnisKontext k;
    k.Wiederholung6 = true;
    Druck::RecordingGraphics g;
    int y = 300;
    ZeugnisVermerk(g, 1, "Chor", "Notiz", y, k);
    const QStringList ist = gezeichnet(g);
    QCOMPARE(ist.size(), 4);
    QVERIFY(ist[2].startsWith("\"Vermerk zur Schullaufbahn:\"@47,"));
    QVERIFY(ist[3].startsWith("\"Jürgen wird die Klasse 6 des Gymnasiums wiederholen.\nNotiz\"@47,"));
}

// StS class 7: a note of 8 characters prints no note block at all.
void TstZeugnisrahmen::noteBlockShortNote()
{
    NotenFixture::kontext("072", true);
    ZeugnisKontext k;
    Druck::RecordingGraphics g;
    int y = 300;
    ZeugnisVermerk(g, 1, "Chor", " 12345678 ", y, k);
    QCOMPARE(gezeichnet(g).size(), 2);
    Druck::RecordingGraphics h;
    ZeugnisVermerk(h, 1, "Chor", "123456789", y, k);
    QCOMPARE(gezeichnet(h).mid(2, 1).first().section('"', 1, 1), QStringLiteral("Vermerk zur Schullaufbahn:"));
    QCOMPARE(gezeichnet(h).size(), 4);
}

QTEST_MAIN(TstZeugnisrahmen)
#include "tst_zeugnisrahmen.moc"
