// Report grades of a student: the merging of grade rows on hand-filled
// matrices, and the reading of grade rows from a small SQLite school.

#include "NotenFixture.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Aggregation.h"
#include "grades/NotenDaten.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Zensuren;

// Tables of cases read best one case per line.
// clang-format off

namespace {

// A grade row: main subject, subject, stored grade, course kind, hours,
// half-years, level, language start, exam grade.
using Zeile = QStringList;

Notenmatrix matrix(const QList<Zeile> &zeilen, int letzteZeile = 30)
{
    Notenmatrix m(letzteZeile, 11);
    for (int r = 0; r < zeilen.size(); ++r) {
        for (int c = 0; c < zeilen.at(r).size(); ++c)
            m.set(r + 1, c, zeilen.at(r).at(c));
    }
    m.set(0, 0, QString::number(zeilen.size()));
    return m;
}

QStringList spalte(const Notenmatrix &m, int col, int von, int bis)
{
    QStringList out;
    for (int r = von; r <= bis; ++r)
        out << m.at(r, col);
    return out;
}

QStringList zeile(const Notenmatrix &m, int row, int bisSpalte = 10)
{
    QStringList out;
    for (int c = 0; c <= bisSpalte; ++c)
        out << m.at(row, c);
    return out;
}

} // namespace

class TstAggregation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // merging
    void exampleOfOneGroup();
    void componentOrder_data();
    void componentOrder();
    void combination_data();
    void combination();
    void singleRow_data();
    void singleRow();
    void removalAndTwoGroups();
    void reusedCombinationMatrix();
    void matricesGrow();

    // reading
    void readsAStage();
    void sportExemption_data();
    void sportExemption();
    void halfYearOne();
    void firstHalfYearRows();
    void languageSubstitute_data();
    void languageSubstitute();
    void languageStart_data();
    void languageStart();
    void failedQueryRaises();
    void twoCoursesOfGerman();
    void twoStudentsInTheSameMatrices();
    void oversizeStudentReadWhole();
    void recordsReadUpFront_data();
    void recordsReadUpFront();

private:
    std::unique_ptr<NotenFixture> f;
};

void TstAggregation::init()
{
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    Faechernamen::Fachreihe = {"Deu", "Mat", "Inf", "Eng", "Frz", "Phy", "Bio", "Rel", "Spo"};
    Faechernamen::PflichtFaecher = QStringLiteral("Deu,Mat,Phy,Bio,Rel,Spo");
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat,Tur");
    QVERIFY(f->fach("Deu", "Deutsch"));
    QVERIFY(f->fach("Mat", "Mathematik"));
    QVERIFY(f->fach("Inf", "Informatik", "Mat"));
    QVERIFY(f->fach("Eng", "Englisch"));
    QVERIFY(f->fach("Frz", "Französisch"));
    QVERIFY(f->fach("Tur", "Türkisch", {}, "Herkunftssprache"));
    QVERIFY(f->fach("Phy", "Physik"));
    QVERIFY(f->fach("Bio", "Biologie", {}, "bilingual"));
    QVERIFY(f->fach("Rel", "Religion", {}, "--"));
    QVERIFY(f->fach("Spo", "Sport"));
    globalsModule::KursNumber = 0;
}

void TstAggregation::cleanup()
{
    f.reset();
}

// ---- merging ----------------------------------------------------------------

void TstAggregation::exampleOfOneGroup()
{
    Notenmatrix z = matrix({{"A", "A", "11", "K", "3", "2"},
                            {"B", "B", "8", "K", "4", "2"},
                            {"A", "C", "8", "K", "2", "2"},
                            {"B", "B", "nb", "K", "4", "2"},
                            {"D", "D", "13", "K", "2", "2"}});
    Notenmatrix k(30, 11);
    ZeilenZusammenfassen(k, z, false, false, false);
    QCOMPARE(k.at(0, 0), QString("1"));
    QCOMPARE(k.at(0, 1), QString("A+C=2-"));
    QCOMPARE(spalte(k, 2, 1, 3), QStringList({"6", "4", "0"}));
    QCOMPARE(spalte(k, 3, 1, 2), QStringList({"2 ", "3 "}));
    QCOMPARE(k.at(1, 4), QString("2-"));
    QCOMPARE(z.at(0, 0), QString("4"));
    QCOMPARE(spalte(z, 0, 1, 4), QStringList({"A", "B", "B", "D"}));
    QCOMPARE(spalte(z, 2, 1, 4), QStringList({"10", "8", "nb", "13"}));
    QCOMPARE(spalte(z, 10, 1, 4), QStringList({"ja", "", "", ""}));
}

void TstAggregation::componentOrder_data()
{
    QTest::addColumn<QList<Zeile>>("zeilen");
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QStringList>("kombiZeilen");   // subjects of the group's rows
    QTest::addColumn<int>("rest");
    QTest::newRow("own row found first") << QList<Zeile>{{"A", "B", "8"}, {"C", "C", "8"}, {"A", "A", "8"}, {"A", "D", "8"}}
                                         << "A+B+D=" << QStringList{"B", "A", "D"} << 2;
    QTest::newRow("assigned rows only") << QList<Zeile>{{"A", "B", "8"}, {"A", "D", "8"}, {"X", "X", "8"}}
                                        << "D+B=" << QStringList{"B", "D", ""} << 2;
    QTest::newRow("same subject twice, other case") << QList<Zeile>{{"A", "A", "8"}, {"a", "A", "8"}, {"X", "X", "8"}}
                                                    << "A+A=" << QStringList{"A", "A", ""} << 2;
    QTest::newRow("ungraded rows stay") << QList<Zeile>{{"A", "A", "8"}, {"A", "B", "nb"}, {"A", "C", "Befreit"}, {"A", "D", ""}, {"A", "E", "*3"}, {"X", "X", "8"}}
                                        << "" << QStringList{"", "", ""} << 6;
}

void TstAggregation::componentOrder()
{
    QFETCH(QList<Zeile>, zeilen);
    QFETCH(QString, anfang);
    QFETCH(QStringList, kombiZeilen);
    QFETCH(int, rest);
    Notenmatrix z = matrix(zeilen);
    Notenmatrix k(30, 11);
    ZeilenZusammenfassen(k, z, false, false, false);
    QCOMPARE(k.at(0, 1).left(anfang.size()), anfang);
    QCOMPARE(k.at(0, 1).isEmpty(), anfang.isEmpty());
    QCOMPARE(spalte(k, 1, 1, 3), kombiZeilen);
    QCOMPARE(z.at(0, 0), QString::number(rest));
}

void TstAggregation::combination_data()
{
    QTest::addColumn<QStringList>("noten");     // stored codes, one row each
    QTest::addColumn<QStringList>("stunden");
    QTest::addColumn<QStringList>("halbjahre");
    QTest::addColumn<QStringList>("pruef");     // exam grade per row
    QTest::addColumn<bool>("pruefung");
    QTest::addColumn<bool>("gNiveau");
    QTest::addColumn<QStringList>("gewichte");
    QTest::addColumn<QString>("kombiniert");    // cell (1,4)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");          // main row's grade afterwards

    const QStringList ohne{"", "", "", ""};
    QTest::newRow("6/4/0") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << ohne << false << false
                           << QStringList{"6", "4", "0"} << "2-" << "A+A=2-" << "10";
    QTest::newRow("empty hours: half-years weigh") << QStringList{"11", "8"} << QStringList{"3", ""} << QStringList{"2", "2"} << ohne << false << false
                                                   << QStringList{"2", "2", "0"} << "2-" << "A+A=2-" << "10";
    QTest::newRow("8/2/2") << QStringList{"11", "8", "8"} << QStringList{"4", "2", "2"} << QStringList{"2", "1", "1"} << ohne << false << false
                           << QStringList{"8", "2", "2"} << "2-" << "A+A+A=2-" << "10";
    QTest::newRow("fourth component ignored") << QStringList{"11", "8", "8", "0"} << QStringList{"4", "2", "2", "9"} << QStringList{"2", "1", "1", "2"} << ohne << false << false
                                              << QStringList{"8", "2", "2"} << "2-" << "A+A+A=2-" << "10";
    QTest::newRow("exam, switch off") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << QStringList{"3", "", "", ""} << false << false
                                      << QStringList{"6", "4", "0"} << "2-" << "A+A=2-" << "10";
    // Gymnasium 70 : 30: (7 x 10 + 3 x 8) / 10 = 9.4
    QTest::newRow("exam, switch on") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << QStringList{"3", "", "", ""} << true << false
                                     << QStringList{"6", "4", "0"} << "2-" << "A+A+Prf=3+" << "9";
    QTest::newRow("exam nb") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << QStringList{"nb", "", "", ""} << true << false
                             << QStringList{"6", "4", "0"} << "2-" << "A+A+Prf=2-" << "10";
    QTest::newRow("exam kB") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << QStringList{"kB", "", "", ""} << true << false
                             << QStringList{"6", "4", "0"} << "2-" << "A+A+Prf=2-" << "10";
    QTest::newRow("exam only on a component") << QStringList{"11", "8"} << QStringList{"3", "2"} << QStringList{"2", "2"} << QStringList{"", "3", "", ""} << true << false
                                              << QStringList{"6", "4", "0"} << "2-" << "A+A=2-" << "10";
    QTest::newRow("E4- at G level") << QStringList{"-4", "-4"} << QStringList{"3", "2"} << QStringList{"2", "2"} << ohne << false << true
                                    << QStringList{"6", "4", "0"} << "E4-" << "A+A=G1-" << "113";
    QTest::newRow("E4- without G level") << QStringList{"-4", "-4"} << QStringList{"3", "2"} << QStringList{"2", "2"} << ohne << false << false
                                         << QStringList{"6", "4", "0"} << "E4-" << "A+A=E4-" << "-4";
    QTest::newRow("E3+ stays") << QStringList{"-9", "-9"} << QStringList{"3", "2"} << QStringList{"2", "2"} << ohne << false << true
                               << QStringList{"6", "4", "0"} << "E3+" << "A+A=E3+" << "-9";
    QTest::newRow("kB component") << QStringList{"11", "kB"} << QStringList{"3", "2"} << QStringList{"2", "2"} << ohne << false << false
                                  << QStringList{"6", "4", "0"} << "kB" << "A+A=kB" << "kB";
}

void TstAggregation::combination()
{
    QFETCH(QStringList, noten);
    QFETCH(QStringList, stunden);
    QFETCH(QStringList, halbjahre);
    QFETCH(QStringList, pruef);
    QFETCH(bool, pruefung);
    QFETCH(bool, gNiveau);
    QList<Zeile> zeilen;
    for (int i = 0; i < noten.size(); ++i)
        zeilen << Zeile{"A", "A", noten.at(i), "K", stunden.at(i), halbjahre.at(i), "", "", pruef.at(i)};
    zeilen << Zeile{"X", "X", "8"};
    Notenmatrix z = matrix(zeilen);
    Notenmatrix k(30, 11);
    ZeilenZusammenfassen(k, z, gNiveau, pruefung, false);
    QTEST(spalte(k, 2, 1, 3), "gewichte");
    QTEST(k.at(1, 4), "kombiniert");
    QTEST(k.at(0, 1), "text");
    QTEST(z.at(1, 2), "code");
    QCOMPARE(z.at(1, 10), QString("ja"));
    QCOMPARE(z.at(0, 0), QString("2"));
}

void TstAggregation::singleRow_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("pruef");
    QTest::addColumn<bool>("pruefung");
    QTest::addColumn<bool>("gNiveau");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("code");
    QTest::newRow("switch off") << "11" << "3" << false << false << false << "11";
    QTest::newRow("no exam grade") << "11" << "" << true << false << false << "11";
    QTest::newRow("exam nb") << "11" << "nb" << true << false << false << "11";
    QTest::newRow("Gymnasium 70:30") << "11" << "3" << true << false << false << "10";
    // Stadtteilschule 60 : 40 with the exam grade's tendency dropped:
    // (60 x 13 + 40 x 14) / 100 = 13.4 -> E4- or, at G level, G1-
    QTest::newRow("G rewrite") << "-4" << "E4-" << true << true << true << "113";
    QTest::newRow("no G rewrite") << "-4" << "E4-" << true << false << true << "-4";
}

void TstAggregation::singleRow()
{
    QFETCH(QString, note);
    QFETCH(QString, pruef);
    QFETCH(bool, pruefung);
    QFETCH(bool, gNiveau);
    QFETCH(bool, sts);
    // The last row is never a main row: it keeps its grade and exam.
    Notenmatrix z = matrix({{"A", "A", note, "K", "3", "2", "", "", pruef}, {"B", "B", "11", "K", "3", "2", "", "", "3"}});
    Notenmatrix k(30, 11);
    ZeilenZusammenfassen(k, z, gNiveau, pruefung, sts);
    QTEST(z.at(1, 2), "code");
    QCOMPARE(z.at(2, 2), QString("11"));
    QCOMPARE(z.at(1, 10), QString());
    QCOMPARE(k.at(0, 0), QString("0"));
    QCOMPARE(k.at(0, 1), QString());
}

void TstAggregation::removalAndTwoGroups()
{
    Notenmatrix z = matrix({{"A", "A", "11", "K", "3", "2"},
                            {"B", "B", "8", "K", "4", "2"},
                            {"X", "X", "nb"},
                            {"A", "C", "8", "K", "2", "2"},
                            {"B", "D", "11", "K", "4", "2"},
                            {"A", "F", "8", "K", "2", "2"},
                            {"", "", "5"},
                            {"E", "E", "5"}});
    Notenmatrix k(30, 11);
    ZeilenZusammenfassen(k, z, false, false, false);
    QCOMPARE(k.at(0, 0), QString("2"));
    // (6 x 11 + 4 x 8 + 4 x 8) / 14 = 9.3; the group of two after it has no
    // third component.
    QCOMPARE(k.at(0, 1), QString("A+C+F=3+/B+D=2-"));
    QCOMPARE(spalte(k, 1, 1, 6), QStringList({"A", "C", "F", "B", "D", ""}));
    QCOMPARE(spalte(k, 2, 1, 6), QStringList({"6", "4", "4", "8", "8", "0"}));
    QCOMPARE(z.at(0, 0), QString("4"));
    QCOMPARE(spalte(z, 1, 1, 4), QStringList({"A", "B", "X", "E"}));
    QCOMPARE(spalte(z, 10, 1, 4), QStringList({"ja", "ja", "", ""}));
}

void TstAggregation::reusedCombinationMatrix()
{
    const QList<Zeile> zeilen{{"A", "A", "11", "K", "3", "2", "", "", ""},
                              {"A", "C", "8", "K", "2", "2", "", "", ""},
                              {"B", "B", "8", "K", "4", "2"}};
    Notenmatrix frisch(30, 11);
    Notenmatrix z1 = matrix(zeilen);
    ZeilenZusammenfassen(frisch, z1, false, true, false);

    // What an earlier student left: an exam grade in the group's first row
    // among other leftovers.
    Notenmatrix alt(30, 11);
    for (int r = 0; r <= 6; ++r) {
        for (int c = 0; c <= 11; ++c)
            alt.set(r, c, QStringLiteral("1"));
    }
    Notenmatrix z2 = matrix(zeilen);
    ZeilenZusammenfassen(alt, z2, false, true, false);
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(zeile(alt, r, 11), zeile(frisch, r, 11));
    QCOMPARE(alt.at(0, 1), frisch.at(0, 1));
    QCOMPARE(alt.at(0, 1), QString("A+C=2-"));
    QCOMPARE(zeile(z2, 1), zeile(z1, 1));
}

void TstAggregation::matricesGrow()
{
    // Two groups and five rows in matrices made for one row.
    Notenmatrix z = matrix({{"A", "A", "11", "K", "3", "2"},
                            {"B", "B", "8", "K", "4", "2"},
                            {"A", "C", "8", "K", "2", "2"},
                            {"B", "D", "11", "K", "4", "2"},
                            {"E", "E", "5"}},
                           5);
    Notenmatrix k(1, 11);
    ZeilenZusammenfassen(k, z, false, false, false);
    QCOMPARE(k.at(0, 0), QString("2"));
    QVERIFY(k.rows() >= 7);
    QCOMPARE(spalte(k, 1, 4, 5), QStringList({"B", "D"}));
    QCOMPARE(k.columns(), 12);
}

// ---- reading ----------------------------------------------------------------

void TstAggregation::readsAStage()
{
    NotenFixture::kontext("082", false);
    QVERIFY(f->schueler(1, {}, "MSA"));
    QVERIFY(f->note(1, "Deu", "082", "K", "11", "10"));
    QVERIFY(f->note(1, "Deu", "082", "K1", "8", "", "E"));
    QVERIFY(f->note(1, "Deu", "081", "K", "11"));
    QVERIFY(f->note(1, "Deu", "081", "K1", ""));
    QVERIFY(f->note(1, "Mat", "082", "K", "8"));
    QVERIFY(f->note(1, "Inf", "082", "WP", "14"));
    QVERIFY(f->note(1, "Eng", "082", "K", "11", "", "E"));
    QVERIFY(f->note(1, "Frz", "082", "K", "8", "", "G"));
    QVERIFY(f->note(1, "Phy", "081", "K", "8"));
    QVERIFY(f->note(1, "Bio", "082", "K", "11"));
    QVERIFY(f->note(1, "Rel", "082", "K", "5"));
    QVERIFY(f->note(1, "Spo", "082", "K", "nb"));
    QVERIFY(f->kurs("Deu", "082", "K", 4));
    QVERIFY(f->kurs("Deu", "082", "K1", 2));
    QVERIFY(f->kurs("Phy", "081", "K", 2));
    const qint64 frz = f->kurs("Frz", "082", "K", 4, 1);
    QVERIFY(f->kurs("Frz", "082", "WP", 4, 0));
    QVERIFY(f->exec("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (1, ?)", {frz}));
    QVERIFY(f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von, Sprache2, Spr2Von) "
                    "VALUES (1, 'Englisch', '5', 'Französisch', '6')"));
    QVERIFY(f->pruefung(1, "08", "Deu", "MSA", "2"));
    QVERIFY(f->pruefung(1, "08", "Inf", "MSA", "1"));

    Notenmatrix m(30, 11);
    ZNotenLesen(1, "082", m);
    const QList<QStringList> erwartet{
        {"Deu", "Deu", "10", "K", "4", "2", "", "", "2", "", ""},
        {"Deu", "Deu", "8", "K1", "2", "1", "E", "", "2", "", ""},
        {"Mat", "Mat", "8", "K", "", "1", "", "", "", "", ""},
        {"Mat", "Inf", "14", "WP", "", "1", "", "", "", "", ""},   // exam looked up under the main subject
        {"Eng", "Eng", "11", "K", "", "1", "", "", "", "", ""},
        {"Frz", "Frz", "8", "K", "4", "1", "G", "6", "", "", ""},
        {"Phy", "Phy", "8", "K", "2", "1", "", "", "", "", ""},     // first half-year only
        {"Bio", "Bio", "11", "K", "", "1", "", "", "", "bilingual", ""},
        {"Spo", "Spo", "nb", "K", "", "1", "", "", "", "", ""},
    };
    QCOMPARE(m.at(0, 0), QString::number(erwartet.size()));
    for (int r = 0; r < erwartet.size(); ++r)
        QCOMPARE(zeile(m, r + 1), erwartet.at(r));
    QCOMPARE(m.at(0, 6), QString("1"));
    QCOMPARE(m.at(0, 7), QString("1"));
    QCOMPARE(globalsModule::KursNumber, frz);
}

void TstAggregation::sportExemption_data()
{
    QTest::addColumn<QString>("att");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QStringList>("sport");
    QTest::newRow("A") << "A" << "092" << QStringList{"Spo", "Spo", "befreit", ""};
    QTest::newRow("a") << "a" << "092" << QStringList{"Spo", "Spo", "befreit", ""};
    QTest::newRow("not exempt") << "" << "092" << QStringList{"Spo", "Spo", "11", "K"};
    // No column Att112: no exemption row and no failed column access.
    QTest::newRow("stage without column") << "A" << "112" << QStringList{"Spo", "Spo", "11", "K"};
}

void TstAggregation::sportExemption()
{
    QFETCH(QString, att);
    QFETCH(QString, stufe);
    NotenFixture::kontext(stufe, true);
    QVERIFY(f->schueler(1));
    QVERIFY(f->exec("UPDATE Schueler SET Att092 = ?", {att}));
    QVERIFY(f->note(1, "Spo", stufe, "K", "11"));
    QVERIFY(f->note(1, "Spo", stufe.left(2) + "1", "WP", "8"));
    Notenmatrix m(30, 11);
    ZNotenLesen(1, stufe, m);
    QCOMPARE(m.at(0, 0), QString("1"));
    QTEST(zeile(m, 1, 3), "sport");
}

void TstAggregation::halfYearOne()
{
    NotenFixture::kontext("091", true);
    QVERIFY(f->schueler(1, {}, "ESA"));
    QVERIFY(f->exec("UPDATE Schueler SET AbschlussPr9 = 'ESA'"));
    QVERIFY(f->note(1, "Deu", "091", "K", "105", "108"));
    QVERIFY(f->pruefung(1, "09", "Deu", "ESA", "G2"));
    Notenmatrix m(30, 11);
    ZNotenLesen(1, "091", m);
    QCOMPARE(zeile(m, 1, 8), QStringList({"Deu", "Deu", "108", "K", "", "1", "", "", ""}));

    NotenFixture::kontext("092", true);
    QVERIFY(f->note(1, "Deu", "092", "K", "105"));
    Notenmatrix m2(30, 11);
    ZNotenLesen(1, "092", m2);
    QCOMPARE(zeile(m2, 1, 8), QStringList({"Deu", "Deu", "105", "K", "", "2", "", "", "G2"}));
}

void TstAggregation::firstHalfYearRows()
{
    NotenFixture::kontext("082", false);
    QVERIFY(f->schueler(1));
    QVERIFY(f->note(1, "Deu", "082", "K", "11"));
    QVERIFY(f->note(1, "Deu", "081", "K1", "8"));      // Deu has a row already
    QVERIFY(f->note(1, "Phy", "081", "K2", "5"));
    QVERIFY(f->note(1, "Phy", "081", "K1", "8"));      // course kind decides: K1 first
    QVERIFY(f->note(1, "Bio", "081", "K", ""));        // empty grade still a row
    Notenmatrix m(30, 11);
    ZNotenLesen(1, "082", m);
    QCOMPARE(m.at(0, 0), QString("3"));
    QCOMPARE(spalte(m, 1, 1, 3), QStringList({"Deu", "Phy", "Bio"}));
    QCOMPARE(zeile(m, 2, 10), QStringList({"Phy", "Phy", "8", "K1", "", "1", "", "", "", "", ""}));
    QCOMPARE(zeile(m, 3, 10), QStringList({"Bio", "Bio", "", "K", "", "1", "", "", "", "bilingual", ""}));
    QCOMPARE(m.at(0, 6), QString());   // a first half-year K1 sets no level flag

    NotenFixture::kontext("082", false, false);
    Notenmatrix ohne(30, 11);
    ZNotenLesen(1, "082", ohne);
    QCOMPARE(ohne.at(0, 0), QString("1"));
}

void TstAggregation::languageSubstitute_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("thema");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("ersatz");   // empty: no row
    QTest::newRow("102 Gymnasium") << "102" << false << "Türkisch" << "2+" << QStringList{"Tur", "Tur", "12", "Krs", "S", "1", "", "100"};
    QTest::newRow("092 Stadtteilschule") << "092" << true << "Türkisch" << "G3" << QStringList{"Tur", "Tur", "108", "Krs", "S", "1", "", "100"};
    QTest::newRow("092 Gymnasium") << "092" << false << "Türkisch" << "2" << QStringList{};
    QTest::newRow("101") << "101" << true << "Türkisch" << "2" << QStringList{};
    QTest::newRow("no subject of that name") << "102" << false << "Klingonisch" << "2" << QStringList{"", "", "11", "Krs", "S", "1", "", "100"};
    QTest::newRow("empty grade") << "102" << false << "Türkisch" << "" << QStringList{"Tur", "Tur", "", "Krs", "S", "1", "", "100"};
    QTest::newRow("no grade: not made up") << "102" << false << "Türkisch" << "x" << QStringList{"Tur", "Tur", "", "Krs", "S", "1", "", "100"};
}

void TstAggregation::languageSubstitute()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, thema);
    QFETCH(QString, note);
    QFETCH(QStringList, ersatz);
    NotenFixture::kontext(stufe, sts);
    QVERIFY(f->schueler(1));
    QVERIFY(f->note(1, "Mat", stufe, "K", "8"));
    QVERIFY(f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note) VALUES (1, ?, 'Spr', ?, ?)",
                    {stufe, thema, note}));
    Notenmatrix m(30, 11);
    ZNotenLesen(1, stufe, m);
    QCOMPARE(m.at(0, 0), QString::number(ersatz.isEmpty() ? 1 : 2));
    QCOMPARE(m.at(0, 7), ersatz.isEmpty() ? QString() : QString("1"));
    if (!ersatz.isEmpty())
        QCOMPARE(zeile(m, 2, 7), ersatz);
}

void TstAggregation::languageStart_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QStringList>("folge");   // Sprache1, Spr1Von, ... ; empty: no row
    QTest::addColumn<QString>("von");
    const QStringList folge{"Englisch", "5", "Französisch", "6", "Türkisch", "7", "Französisch", "9"};
    QTest::newRow("Eng") << "Eng" << folge << "";
    QTest::newRow("Deu") << "Deu" << folge << "";
    QTest::newRow("heritage language") << "Tur" << folge << "100";
    QTest::newRow("no sequence") << "Frz" << QStringList{} << "200";
    QTest::newRow("lower slot wins") << "Frz" << folge << "6";
    QTest::newRow("not in sequence") << "Frz" << QStringList{"Englisch", "5", "Latein", "7", "", "", "", ""} << "200";
    QTest::newRow("empty slot stays empty") << "Frz" << QStringList{"Englisch", "5", "französisch", "", "", "", "", ""} << "";
    QTest::newRow("Fr is no entry of the list") << "Fr" << folge << "";
}

void TstAggregation::languageStart()
{
    QFETCH(QString, fach);
    QFETCH(QStringList, folge);
    if (!folge.isEmpty()) {
        QVERIFY(f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von, Sprache2, Spr2Von, Sprache3, Spr3Von, "
                        "Sprache4, Spr4Von) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {folge[0], folge[1], folge[2], folge[3], folge[4], folge[5], folge[6], folge[7]}));
    }
    Notenmatrix m(30, 11);
    m.set(2, 7, "alt");
    m.set(2, 6, "bleibt");
    SucheSpracheVon(fach, 1, 2, m);
    QTEST(m.at(2, 7), "von");
    QCOMPARE(m.at(2, 6), QString("bleibt"));
}

void TstAggregation::failedQueryRaises()
{
    NotenFixture::kontext("102", false);
    QVERIFY(f->schueler(1));
    QVERIFY(f->note(1, "Mat", "102", "K", "8"));
    QVERIFY(f->note(1, "Frz", "102", "K", "8"));
    Notenmatrix m(30, 11), k(30, 11);
    QVERIFY(f->exec("DROP TABLE ZusatzLeistungen"));
    QVERIFY_THROWS_EXCEPTION(QueryError, ZusammengefUNotenLesen(1, "102", k, m, true));
    QCOMPARE(m.at(0, 0), QString());   // the row count is not written
    QVERIFY(f->exec("DROP TABLE Fremdsprachen"));
    QVERIFY_THROWS_EXCEPTION(QueryError, SucheSpracheVon("Frz", 1, 1, m));
    QVERIFY(f->exec("DROP TABLE KurseSch"));
    QVERIFY(f->kurs("Frz", "102", "K", 4, 2));
    QVERIFY_THROWS_EXCEPTION(QueryError, ZNotenLesen(1, "102", m));
    QVERIFY(f->exec("DROP TABLE NotenSch"));
    QVERIFY_THROWS_EXCEPTION(QueryError, ZNotenLesen(1, "102", m));
}

void TstAggregation::twoCoursesOfGerman()
{
    NotenFixture::kontext("082", false);
    QVERIFY(f->schueler(1));
    QVERIFY(f->note(1, "Deu", "081", "K", "11"));
    QVERIFY(f->note(1, "Deu", "081", "K1", "8"));
    QVERIFY(f->note(1, "Deu", "082", "K", "11"));
    QVERIFY(f->note(1, "Deu", "082", "K1", "8"));
    QVERIFY(f->kurs("Deu", "082", "K", 3));
    QVERIFY(f->kurs("Deu", "082", "K1", 2));
    Notenmatrix k(30, 11), z(30, 11);
    ZusammengefUNotenLesen(1, "082", k, z, false);
    QCOMPARE(k.at(0, 1), QString("Deu+Deu=2-"));
    QCOMPARE(z.at(0, 0), QString("1"));
    QCOMPARE(Note_CodiertNachNote(z.at(1, 2)), QString("2-"));
}

void TstAggregation::twoStudentsInTheSameMatrices()
{
    NotenFixture::kontext("102", false);
    QVERIFY(f->schueler(1, {}, "MSA"));
    QVERIFY(f->schueler(2, {}, "MSA"));
    // Student 1: two German courses with an exam grade, French, sport exempt.
    QVERIFY(f->note(1, "Deu", "102", "K", "11"));
    QVERIFY(f->note(1, "Deu", "102", "K1", "8", "", "E"));
    QVERIFY(f->note(1, "Mat", "102", "K", "8"));
    QVERIFY(f->note(1, "Inf", "102", "WP", "14"));
    QVERIFY(f->note(1, "Frz", "102", "K", "8"));
    QVERIFY(f->pruefung(1, "10", "Deu", "MSA", "1"));
    QVERIFY(f->exec("UPDATE Schueler SET Att102 = 'A' WHERE SchNummer = 1"));
    // Student 2: German in one course, mathematics with informatics.
    QVERIFY(f->note(2, "Deu", "102", "K", "8"));
    QVERIFY(f->note(2, "Mat", "102", "K", "11"));
    QVERIFY(f->note(2, "Inf", "102", "WP", "5"));
    QVERIFY(f->note(2, "Bio", "102", "K", "11"));

    Notenmatrix k(30, 11), z(30, 11);
    ZusammengefUNotenLesen(1, "102", k, z, true);
    ZusammengefUNotenLesen(2, "102", k, z, true);
    Notenmatrix kAllein(30, 11), zAllein(30, 11);
    ZusammengefUNotenLesen(2, "102", kAllein, zAllein, true);

    QCOMPARE(k.at(0, 0), kAllein.at(0, 0));
    QCOMPARE(k.at(0, 1), QString("Mat+Inf=3 "));
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(zeile(k, r, 11), zeile(kAllein, r, 11));
    QCOMPARE(z.at(0, 0), QString("3"));
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(zeile(z, r, 11), zeile(zAllein, r, 11));
    // The counters of the header count on, as the reading specifies.
    QCOMPARE(z.at(0, 6), QString("1"));
    QCOMPARE(z.at(0, 7), QString("1"));
}

void TstAggregation::oversizeStudentReadWhole()
{
    NotenFixture::kontext("081", true);
    QVERIFY(f->schueler(1));
    const QStringList faecher{"Deu", "Mat", "Eng", "Phy", "Bio", "Spo"};
    for (const QString &fach : faecher) {
        QVERIFY(f->note(1, fach, "081", "K", "8"));
        QVERIFY(f->note(1, fach, "081", "K1", "11"));
    }
    Notenmatrix k(1, 11), z(3, 11);
    ZusammengefUNotenLesen(1, "081", k, z, false);
    QCOMPARE(k.at(0, 0), QString("6"));
    QCOMPARE(z.at(0, 0), QString("6"));
    QCOMPARE(spalte(z, 1, 1, 6), faecher);
    QCOMPARE(spalte(k, 1, 16, 17), QStringList({"Spo", "Spo"}));
}

// clang-format on

QTEST_GUILESS_MAIN(TstAggregation)
#include "tst_aggregation.moc"

void TstAggregation::recordsReadUpFront_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("kursArt");
    QTest::newRow("two course kinds") << "082" << "Deu" << "K1";
    QTest::newRow("code in other case") << "082" << "DEU" << "k";
    QTest::newRow("stored in lower case") << "081" << "Mat" << "K2";
    QTest::newRow("first half-year") << "081" << "Phy" << "K1";
    QTest::newRow("no such course kind") << "081" << "Phy" << "K";
    QTest::newRow("no such subject") << "082" << "Bio" << "K";
    QTest::newRow("other student's subject") << "082" << "Eng" << "K";
}

// The student's records read in one select answer as the one-subject
// selects do: the same rows in the same order, the same first grade.
void TstAggregation::recordsReadUpFront()
{
    QFETCH(QString, stufe);
    QFETCH(QString, fach);
    QFETCH(QString, kursArt);
    QVERIFY(f->schueler(1));
    QVERIFY(f->schueler(2));
    QVERIFY(f->note(1, "Deu", "082", "K1", "8", "9", "E"));
    QVERIFY(f->note(1, "Deu", "082", "K", "11"));
    QVERIFY(f->note(1, "deu", "082", "K2", "5"));
    QVERIFY(f->note(1, "mat", "081", "k2", "7"));
    QVERIFY(f->note(1, "Phy", "081", "K2", "5"));
    QVERIFY(f->note(1, "Phy", "081", "K1", ""));
    QVERIFY(f->note(1, "Phy", "072", "K1", "3"));
    QVERIFY(f->note(2, "Eng", "082", "K", "4"));
    QVERIFY(f->note(2, "Deu", "082", "K1", "2"));
    Database &db = globalsModule::db();
    const NotenDaten::Notenvorrat vorrat(db, 1, {"082", "081"});
    QVERIFY(vorrat.umfasst(stufe));
    QVERIFY(!vorrat.umfasst("072"));
    auto felder = [](const QVector<NotenDaten::NotenZeile> &zeilen) {
        QStringList out;
        for (const auto &z : zeilen)
            out << (QStringList{z.fach, z.kursArt, z.note, z.noteJahr, z.niveau}).join('|');
        return out;
    };
    QCOMPARE(felder(vorrat.fachNoten(stufe, fach)), felder(NotenDaten::fachNoten(db, 1, stufe, fach, true)));
    QCOMPARE(vorrat.noteFachKursart(stufe, fach, kursArt), NotenDaten::noteFachKursart(db, 1, stufe, fach, kursArt));
}
