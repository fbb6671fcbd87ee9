// Exam records: participation, target and subjects, lookups and the exam
// grade formed from written and oral grade.

#include "../schoolyear/SchoolyearFixture.h"
#include "Pruefungskontext.h"

#include "db/QueryError.h"
#include "qualification/Pruefungen.h"

#include <QTest>

using namespace Pruefungen;

// clang-format off

namespace {
const QString kJg = QStringLiteral("2016");
} // namespace

class TstPruefungen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void participation_data();
    void participation();
    void withoutExam_data();
    void withoutExam();
    void msaGyActive();
    void esa9IsRecordedOnce();
    void esa9RecordedInsideCallersUnit();
    void failedQueryIsAnError();
    void target_data();
    void target();
    void subjectSlots();
    void repeatedEsaSubjects();
    void lookups();
    void examGrade_data();
    void examGrade();

private:
    void schueler(qint64 nr, const QString &pr9 = {}, const QString &prognose = {}, const QString &msa10 = {},
                  const QString &jahrgang = kJg);
    // "10 MSA Deu 3" (class level, qualification, subject, PFNote; "Gy Deu 3"
    // for a row of MSAPruefung), several separated by ";".
    void zeilen(qint64 nr, const QString &liste);

    std::unique_ptr<SchoolyearFixture> f;
};

void TstPruefungen::init()
{
    f = std::make_unique<SchoolyearFixture>();
    Jahrgaenge_Klassen::Jhrg = kJg;
    f->fach(1, "Deu", "Deutsch");
    f->fach(2, "Mat", "Mathematik");
    f->fach(3, "Eng", "Englisch");
    f->fach(4, "Tür", "Türkisch", "Herkunftssprache");
}

void TstPruefungen::cleanup()
{
    f.reset();
}

void TstPruefungen::schueler(qint64 nr, const QString &pr9, const QString &prognose, const QString &msa10,
                             const QString &jahrgang)
{
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, AbschlussPr9, Prognose, AbschlPr10MSA) "
            "VALUES (?, 'Name', 'Vorname', ?, ?, ?, ?)",
            {nr, jahrgang, pr9, prognose, msa10});
}

void TstPruefungen::zeilen(qint64 nr, const QString &liste)
{
    for (const QString &zeile : liste.split(';', Qt::SkipEmptyParts)) {
        const QStringList t = zeile.trimmed().split(' ');
        if (t.at(0) == "Gy")
            f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote) VALUES (?, ?, ?, ?)",
                    {nr, kJg, t.at(1), t.size() > 2 && t.at(2) != "NULL" ? QVariant(t.at(2)) : QVariant()});
        else
            f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (?, ?, ?, ?, ?, ?)",
                    {nr, kJg, t.at(0), t.at(2), t.at(1), t.size() > 3 && t.at(3) != "NULL" ? QVariant(t.at(3)) : QVariant()});
    }
}

// ---------------------------------------------------------------------------

void TstPruefungen::participation_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("pr9");          // AbschlussPr9
    QTest::addColumn<QString>("msa10");        // AbschlPr10MSA
    QTest::addColumn<QString>("ersatz");       // grade of an "Spr" row at stufe ("-" none)
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no rows, registered ESA9")       << true  << "102" << "" << "" << "" << "-" << "fuerESA9" << false;
    QTest::newRow("no rows, taken MSA10 StS")       << true  << "102" << "" << "" << "MSA" << "-" << "tgMSA10" << false;
    QTest::newRow("no rows, Gy fallback")           << false << "102" << "" << "" << "MSA" << "-" << "tgMSA10" << true;
    QTest::newRow("no rows, Gy without record")     << false << "102" << "" << "" << "" << "-" << "tgMSA10" << false;
    QTest::newRow("no rows, ESA9 recorded")         << true  << "102" << "" << "ESA" << "" << "-" << "tgESA9" << true;
    QTest::newRow("one ESA9 row registered")        << true  << "092" << "09 ESA Deu kB" << "" << "" << "-" << "fuerESA9" << true;
    QTest::newRow("ESA10 row registered")           << true  << "102" << "10 ESA Deu" << "" << "" << "-" << "fuerESA10" << true;
    QTest::newRow("three MSA rows not taken")       << true  << "102" << "10 MSA Deu kB;10 MSA Mat kB;10 MSA Eng" << "" << "" << "-" << "fuerMSA10" << true;
    QTest::newRow("kB, kB, empty are not taken")    << true  << "102" << "10 MSA Deu kB;10 MSA Mat kB;10 MSA Eng" << "" << "" << "-" << "tgMSA10" << false;
    QTest::newRow("missing PFNote is not taken")    << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2;10 MSA Eng NULL" << "" << "" << "-" << "tgMSA10" << false;
    QTest::newRow("two MSA rows not registered")    << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2" << "" << "" << "-" << "fuerMSA10" << false;
    QTest::newRow("four MSA rows not registered")   << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2;10 MSA Eng 2;10 MSA Frz 2" << "" << "" << "-" << "fuerMSA10" << false;
    QTest::newRow("three MSA rows taken")           << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2;10 MSA Eng 4" << "" << "" << "-" << "tgMSA10" << true;
    QTest::newRow("two taken and substitute")       << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2;10 MSA Eng kB" << "" << "" << "3" << "tgMSA10" << true;
    QTest::newRow("substitute without grade")       << true  << "102" << "10 MSA Deu 3;10 MSA Mat 2;10 MSA Eng kB" << "" << "" << "" << "tgMSA10" << false;
    QTest::newRow("substitute at another stage")    << true  << "101" << "10 MSA Deu 3;10 MSA Mat 2" << "" << "" << "2" << "tgMSA10" << false;
    QTest::newRow("heritage language substitute")   << true  << "101" << "10 MSA Deu 3;10 MSA Mat 2" << "" << "" << "Tür" << "tgMSA10" << true;
    QTest::newRow("MSAGy four rows not registered") << false << "102" << "Gy Deu 2;Gy Mat 3;Gy Eng 2;Gy Frz kB" << "" << "" << "-" << "MSAGyTG" << false;
    QTest::newRow("MSAGy four rows, three taken")   << false << "102" << "Gy Deu 2;Gy Mat 3;Gy Eng 2;Gy Frz kB" << "" << "" << "-" << "tgMSAGy" << true;
    QTest::newRow("MSAGy three rows registered")    << false << "102" << "Gy Deu 2;Gy Mat 3;Gy Eng kB" << "" << "" << "-" << "MSAGyTG" << true;
    QTest::newRow("MSAGy two taken")                << false << "102" << "Gy Deu 2;Gy Mat 3;Gy Eng kB" << "" << "" << "3" << "tgMSAGy" << false;
    QTest::newRow("four ESA10 taken, no class 9")   << true  << "102" << "10 ESA Deu 3;10 ESA Mat 2;10 ESA Eng 2;10 ESA Frz 2" << "" << "" << "-" << "tgESA10" << false;
    QTest::newRow("four ESA10 taken, class 9 ESA")  << true  << "102" << "10 ESA Deu 3;10 ESA Mat 2;10 ESA Eng 2;10 ESA Frz 2" << "ESA" << "" << "-" << "tgESA10" << true;
    QTest::newRow("one ESA10 taken, class 9 ESA")   << true  << "102" << "10 ESA Deu 3" << "ESA" << "" << "-" << "tgESA10" << true;
    QTest::newRow("ESA10 all kB, class 9 ESA")      << true  << "102" << "10 ESA Deu kB;10 ESA Mat kB" << "ESA" << "" << "-" << "tgESA10" << false;
    QTest::newRow("three ESA10 taken")              << true  << "102" << "10 ESA Deu 3;10 ESA Mat 2;10 ESA Eng 5" << "" << "" << "-" << "tgESA10" << true;
    QTest::newRow("two ESA9 taken and substitute")  << true  << "092" << "09 ESA Deu 3;09 ESA Mat 2" << "" << "" << "4" << "tgESA9" << true;
    QTest::newRow("two ESA9 taken")                 << true  << "092" << "09 ESA Deu 3;09 ESA Mat 2" << "" << "" << "-" << "tgESA9" << false;
}

void TstPruefungen::participation()
{
    QFETCH(bool, sts);
    QFETCH(QString, stufe);
    QFETCH(QString, rows);
    QFETCH(QString, pr9);
    QFETCH(QString, msa10);
    QFETCH(QString, ersatz);
    QFETCH(QString, predicate);
    QFETCH(bool, expected);
    pruefungsKontext(stufe, sts);
    schueler(1, pr9, {}, msa10);
    zeilen(1, rows);
    if (ersatz == "Tür")
        f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (1, 'Tür', ?, 'K', '8')", {stufe});
    else if (ersatz != "-")
        f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note, Zusatz) VALUES (1, ?, 'Spr', 'Polnisch', ?, 'Englisch')",
                {stufe == "101" ? "102" : stufe, ersatz});
    // Rows of another year group are never seen.
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (1, '2015', '10', 'Rus', 'MSA', '1')");
    const QHash<QString, std::function<bool(qint64)>> p{
        {"fuerESA9", pruefung_fuerESA9}, {"fuerESA10", pruefung_fuerESA10}, {"fuerMSA10", pruefung_fuerMSA10},
        {"MSAGyTG", MSAGyTG}, {"tgESA9", pruefung_tgESA9}, {"tgESA10", pruefung_tgESA10},
        {"tgMSA10", pruefung_tgMSA10}, {"tgMSAGy", Pruefung_tgMSAGy}};
    QCOMPARE(p.value(predicate)(1), expected);
}

void TstPruefungen::withoutExam_data()
{
    QTest::addColumn<QString>("prognose");   // "-" no row of stage 092
    QTest::addColumn<bool>("expected");
    QTest::newRow("SEK II") << "SEK II" << true;
    QTest::newRow("MSA")    << "MSA"    << true;
    QTest::newRow("MSA*")   << "MSA*"   << false;
    QTest::newRow("ESA")    << "ESA"    << false;
    QTest::newRow("eESA")   << "eESA"   << false;
    QTest::newRow("oA")     << "oA"     << false;
    QTest::newRow("empty")  << ""       << false;
    QTest::newRow("no row") << "-"      << false;
}

void TstPruefungen::withoutExam()
{
    QFETCH(QString, prognose);
    QFETCH(bool, expected);
    pruefungsKontext("101", true);
    if (prognose != "-")
        f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (1, '092', ?)", {prognose});
    f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose) VALUES (1, '091', 'SEK II')");
    QCOMPARE(ESA9ohnePruefung(1), expected);
}

void TstPruefungen::msaGyActive()
{
    schueler(1, {}, "MSAGy");
    schueler(2, {}, "MSA");
    pruefungsKontext("101", false);
    QVERIFY(MSAGyAktiv(1));
    QVERIFY(!MSAGyAktiv(2));
    QVERIFY(!MSAGyAktiv(3));
    pruefungsKontext("101", true);
    QVERIFY(!MSAGyAktiv(1));
}

void TstPruefungen::esa9IsRecordedOnce()
{
    pruefungsKontext("092", true);
    schueler(1);
    zeilen(1, "09 ESA Deu 3;09 ESA Mat 2;09 ESA Eng 4");
    QVERIFY(pruefung_tgESA9(1));
    QCOMPARE(f->value("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = 1"), QString("ESA"));
    // From now on the record answers, whatever the rows say.
    f->exec("DELETE FROM Pruefungen");
    QVERIFY(pruefung_tgESA9(1));
    // Exam rows of a student number without a student row count for nothing.
    zeilen(2, "09 ESA Deu 3;09 ESA Mat 2;09 ESA Eng 4");
    QVERIFY(!pruefung_tgESA9(2));
}

void TstPruefungen::esa9RecordedInsideCallersUnit()
{
    pruefungsKontext("092", true);
    schueler(1);
    zeilen(1, "09 ESA Deu 3;09 ESA Mat 2;09 ESA Eng 4");
    {
        Transaction t(*f->db);
        f->exec("UPDATE Schueler SET Name = 'Neu' WHERE SchNummer = 1");
        QVERIFY(pruefung_tgESA9(1));
        QVERIFY(f->db->inTransaction());   // the caller's unit is still open
        QVERIFY(t.commit());
    }
    QCOMPARE(f->value("SELECT Name || '/' || AbschlussPr9 FROM Schueler WHERE SchNummer = 1"), QString("Neu/ESA"));
}

void TstPruefungen::failedQueryIsAnError()
{
    pruefungsKontext("102", true);
    schueler(1);
    f->exec("DROP TABLE Pruefungen");
    QVERIFY_THROWS_EXCEPTION(QueryError, pruefung_tgMSA10(1));
    f->exec("DROP TABLE Schueler");
    QVERIFY_THROWS_EXCEPTION(QueryError, HoleAbschlZiel(1));
}

void TstPruefungen::target_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("ask");        // "" for HoleAbschlZiel, else the stage of HoleAbschlZiel1
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Gy 10 empty -> MSA")          << false << "101" << ""    << ""      << "MSA";
    QTest::newRow("StS 10 empty")                << true  << "101" << ""    << ""      << "";
    QTest::newRow("StS 10 stored")               << true  << "102" << ""    << "ESA"   << "ESA";
    QTest::newRow("class 9 reads AbschlussPr9")  << false << "092" << ""    << "MSA"   << "ESA9";
    QTest::newRow("stage 092 reads Pr9")         << true  << "102" << "092" << "MSA"   << "ESA9";
    QTest::newRow("stage 091 reads Prognose")    << true  << "102" << "091" << "MSA"   << "MSA";
    QTest::newRow("Gy 102 asked in class 9")     << false << "092" << "102" << ""      << "";
    QTest::newRow("stored with blank")           << true  << "102" << ""    << "MSA "  << "MSA ";
}

void TstPruefungen::target()
{
    QFETCH(bool, sts);
    QFETCH(QString, stufe);
    QFETCH(QString, ask);
    QFETCH(QString, prognose);
    QFETCH(QString, expected);
    pruefungsKontext(stufe, sts);
    schueler(1, "ESA9", prognose);
    QCOMPARE(ask.isEmpty() ? HoleAbschlZiel(1) : HoleAbschlZiel1(1, ask), expected);
    QCOMPARE(HoleAbschlZiel(99), QString());   // no student row, also at a Gymnasium in class 10
}

void TstPruefungen::subjectSlots()
{
    pruefungsKontext("102", true);
    schueler(1, {}, "MSA");
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, muendl) VALUES "
            "(1, '2016', '10', 'Mat', 'MSA', 0), (1, '2016', '10', 'Eng', 'MSA', 1), (1, '2016', '10', 'Deu', 'MSA', -1), "
            "(1, '2016', '10', 'Eng', 'ESA', 1), (1, '2016', '09', 'Frz', 'MSA', 1)");
    QStringList faecher{"bleibt"}, muendl;
    suchePfKuerzel(1, faecher, muendl);
    QCOMPARE(faecher, QStringList({"bleibt", "Deu", "Mat", "Eng"}));
    QCOMPARE(muendl, QStringList({"", "", "", "Eng"}));
    QVERIFY(mPruefungInFach(1, "Eng"));
    QVERIFY(!mPruefungInFach(1, "Mat"));

    // A target of blanks clears the slots; a trailing blank is matched as stored.
    SuchePfKuerzelAbschl(1, "  ", faecher, muendl);
    QCOMPARE(faecher, QStringList({"bleibt", "", "", ""}));
    SuchePfKuerzelAbschl(1, "MSA ", faecher, muendl);
    QCOMPARE(faecher, QStringList({"bleibt", "", "", ""}));
    SuchePfKuerzelAbschl(1, "ESA", faecher, muendl);
    QCOMPARE(faecher, QStringList({"bleibt", "", "", "Eng"}));
    QCOMPARE(muendl, QStringList({"", "", "", "Eng"}));

    // An oral ESA row does not make an oral exam of the current target "MSA".
    f->exec("UPDATE Pruefungen SET muendl = 0 WHERE Abschl = 'MSA'");
    QVERIFY(!mPruefungInFach(1, "Eng"));
}

void TstPruefungen::repeatedEsaSubjects()
{
    pruefungsKontext("102", false);
    Zensuren::Jahresnoten = false;
    Faechernamen::Fachreihe = {"Deu", "Mat"};
    Faechernamen::FachreiheAnz = 1;
    Jahrgaenge_Klassen::schuljahr = "2026/2027";
    schueler(1, "ESA", "ESA");
    zeilen(1, "10 ESA Deu;10 ESA Mat");
    int kurs = 0;
    for (const char *stufe : {"092", "102"})
        for (const char *fach : {"Deu", "Mat"})
            f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursWochenstdn) VALUES (?, ?, ?, 'K', ?, 4)",
                    {++kurs, kJg, stufe, fach});
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES "
            "(1, 'Deu', '092', 'K', '11'), (1, 'Deu', '102', 'K', '8'), "     // 2 against 3: class 9 better
            "(1, 'Mat', '092', 'K', '9'), (1, 'Mat', '102', 'K', '7')");      // 3+ against 3-: equal
    QStringList namen, jahre;
    HoleWiederhPruefFaecherESA10(1, namen, jahre);
    QCOMPARE(namen.mid(0, 4), QStringList({"2", "Deutsch", "Mathematik", ""}));
    QCOMPARE(jahre.mid(0, 4), QStringList({"", "2025/2026", "2026/2027", ""}));

    HoleWiederhPruefFaecherESA10(2, namen, jahre);
    QCOMPARE(namen.mid(0, 4), QStringList({"0", "", "", ""}));
    QCOMPARE(jahre.mid(0, 4), QStringList({"", "", "", ""}));
}

void TstPruefungen::lookups()
{
    pruefungsKontext("102", false);
    schueler(1, {}, "MSA");
    schueler(2, {}, "MSAGy");
    schueler(3, {}, "");
    f->exec("UPDATE Schueler SET Prognose = '' WHERE SchNummer = 3");
    zeilen(1, "10 MSA Deu kB;09 ESA Eng 3");
    zeilen(2, "Gy Mat 2;10 MSA Eng 3");
    QVERIFY(PruefungInFach(1, "Deu"));            // a row counts whatever its grade
    QVERIFY(!PruefungInFach(1, "Eng"));
    QVERIFY(PruefungInFach(2, "Mat"));            // MSAGy looks at MSAPruefung only
    QVERIFY(!PruefungInFach(2, "Eng"));
    QCOMPARE(HolePruefungsnote("Eng", 2), QString());
    QCOMPARE(HolePruefungsnote("Deu", 1), QString("kB"));
    QVERIFY(PruefungInFach1(2, "Mat", "101"));
    QVERIFY(!PruefungInFach1(1, "Eng", "102"));
    QVERIFY(PruefungInFachESA(1, "Eng", kJg, "091"));
    QVERIFY(!PruefungInFachESA(1, "Eng", "2015", "091"));
    QVERIFY(PruefungInFachMSA(2, "Eng", true));
    QVERIFY(!PruefungInFachMSA(2, "Eng", false));
    QVERIFY(PruefungInFachMSA(2, "Mat", false));
    QVERIFY(!mPruefungInFach(2, "Mat"));
}

void TstPruefungen::examGrade_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2 3")     << "2"  << "3"  << false << 0 << "2";
    QTest::newRow("2 2")     << "2"  << "2"  << false << 0 << "2 ";
    QTest::newRow("1 3")     << "1"  << "3"  << false << 0 << "2 ";
    QTest::newRow("2 4")     << "2"  << "4"  << false << 0 << "3 ";
    QTest::newRow("3 4")     << "3"  << "4"  << false << 0 << "3";
    QTest::newRow("4 6")     << "4"  << "6"  << false << 0 << "5";
    QTest::newRow("5 6")     << "5"  << "6"  << false << 0 << "5";
    QTest::newRow("6 6")     << "6"  << "6"  << false << 0 << "6";
    QTest::newRow("1+ 1+")   << "1+" << "1+" << false << 0 << "1";
    QTest::newRow("3+ 4-")   << "3+" << "4-" << false << 0 << "3";
    QTest::newRow("2 3 m1")  << "2"  << "3"  << false << 1 << "2";
    QTest::newRow("2- alone")<< "2-" << ""   << false << 0 << "2";
    QTest::newRow("2 alone") << "2"  << ""   << false << 0 << "2";
    QTest::newRow("2- m1")   << "2-" << ""   << false << 1 << "";
    QTest::newRow("3 second")<< ""   << "3"  << false << 0 << "";
    QTest::newRow("E2 StS")  << "E2" << ""   << true  << 0 << "";
    QTest::newRow("kB 3")    << "kB" << "3"  << false << 0 << "kB";
    QTest::newRow("3 kB StS")<< "3"  << "kB" << true  << 0 << "kB";
    QTest::newRow("kB nb")   << "kB" << "nb" << false << 0 << "kB";
    QTest::newRow("nb 3")    << "nb" << "3"  << false << 0 << "";
    QTest::newRow("kB alone")<< "kB" << ""   << false << 0 << "kB";
    QTest::newRow("kB StS")  << "kB" << ""   << true  << 0 << "";
    QTest::newRow("E3 E2")   << "E3" << "E2" << true  << 0 << "E2";
    QTest::newRow("E2 E2")   << "E2" << "E2" << true  << 0 << "E2 ";
    QTest::newRow("E1 E3")   << "E1" << "E3" << true  << 0 << "E2 ";
    QTest::newRow("E3 E4")   << "E3" << "E4" << true  << 0 << "E3";
    QTest::newRow("G2 G3")   << "G2" << "G3" << true  << 0 << "G2";
    QTest::newRow("G2 G2")   << "G2" << "G2" << true  << 0 << "G2 ";
    QTest::newRow("G5 G6")   << "G5" << "G6" << true  << 0 << "G5";
    QTest::newRow("G6 G6")   << "G6" << "G6" << true  << 0 << "G6";
    QTest::newRow("G1 G1")   << "G1" << "G1" << true  << 0 << "E4 ";
    QTest::newRow("G2 E4")   << "G2" << "E4" << true  << 0 << "E4";
    QTest::newRow("E2 G2")   << "E2" << "G2" << true  << 0 << "E3";
    QTest::newRow("KB any")  << "3"  << "KB" << false << 0 << "kB";
    QTest::newRow("NB any")  << "NB" << "2"  << false << 0 << "";
    // A grade of blanks is no grade.
    QTest::newRow("2 blank Gy")  << "2" << " " << false << 0 << "2";
    QTest::newRow("2 blank StS") << "2" << " " << true  << 0 << "";
    // A plain grade mixed with a level grade has no notation.
    QTest::newRow("E3 2 mixed")  << "E3" << "2" << true << 0 << "";
    QTest::newRow("2 G3 mixed")  << "2" << "G3" << true << 0 << "";
}

void TstPruefungen::examGrade()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, sts);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(BerechneNotePruefungausMS(first, second, mode, sts), expected);
    Jahrgaenge_Klassen::StS = sts;
    QCOMPARE(BerechneNotePruefungausMS(first, second, mode), expected);
}

QTEST_MAIN(TstPruefungen)
#include "tst_pruefungen.moc"
