// Subject grades read from grade records: fixture SQLite databases with the
// tables and columns of the program's schema.

#include "db/QueryError.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Schuelerdat.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Zensuren;

// Tables of cases read best one case per line.
// clang-format off

namespace {


const QString kJg = QStringLiteral("Jg 2019");

} // namespace

class TstFachnoten : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void summarisedFirstHalfYear();
    void summarisedSecondHalfYear_data();
    void summarisedSecondHalfYear();
    void halfYearsFollowSubject();
    void yearGradeChoice();
    void componentRules_data();
    void componentRules();
    void firstHalfYearOnlyCourse();
    void unlistedAssignedSubject();
    void gNoten();
    void finalGrade();
    void finalGradeMSAGy();
    void oneSubjectRows();
    void oneSubjectRowsFirstHalfYear();
    void oneSubjectRowEdges();
    void oneSubjectGrade_data();
    void oneSubjectGrade();
    void oneSubjectGradeWithoutExamSwitch();
    void nonLeavingStages_data();
    void nonLeavingStages();
    void gradeHelpers();
    void esa9And10();
    void codesIgnoreCase();
    void weeklyHours();
    void failedQueryIsAnError();

private:
    void exec(const QString &sql, const QVariantList &params = {});
    void fach(const QString &code, const QString &name, const QString &haupt = {});
    void kurs(const QString &fachCode, const QString &stufe, const QString &art, int stunden);
    void note(int nr, const QString &fachCode, const QString &stufe, const QString &art, const QString &note,
              const QString &noteJahr = {});
    void schueler(int nr, const QString &jahrgang, const QString &bla = {}, const QString &prognose = {},
                  const QString &pr9 = {});
    void pruefung(int nr, const QString &jahrgang, const QString &kl, const QString &fachCode,
                  const QString &abschl, const QString &pfNote);
    void kontext(const QString &stufe, bool sts, bool jahresnoten = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_kurs = 0;
    int m_fach = 0;
};

void TstFachnoten::exec(const QString &sql, const QVariantList &params)
{
    QVERIFY2(globalsModule::WaboDb->execute(sql, params), qPrintable(globalsModule::WaboDb->errorMessage()));
}

void TstFachnoten::fach(const QString &code, const QString &name, const QString &haupt)
{
    exec("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachZusatz, Hauptfach) VALUES (?, ?, ?, '', ?)",
         {++m_fach, name, code, haupt});
}

void TstFachnoten::kurs(const QString &fachCode, const QString &stufe, const QString &art, int stunden)
{
    exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursWochenstdn) "
         "VALUES (?, ?, ?, ?, ?, ?)",
         {++m_kurs, kJg, stufe, art, fachCode, stunden});
}

void TstFachnoten::note(int nr, const QString &fachCode, const QString &stufe, const QString &art,
                        const QString &n, const QString &noteJahr)
{
    exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, NoteJahr) VALUES (?, ?, ?, ?, ?, ?)",
         {nr, fachCode, stufe, art, n, noteJahr});
}

void TstFachnoten::schueler(int nr, const QString &jahrgang, const QString &bla, const QString &prognose,
                            const QString &pr9)
{
    exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang, BLA, Prognose, AbschlussPr9) VALUES (?, 'X', ?, ?, ?, ?)",
         {nr, jahrgang, bla, prognose, pr9});
}

void TstFachnoten::pruefung(int nr, const QString &jahrgang, const QString &kl, const QString &fachCode,
                            const QString &abschl, const QString &pfNote)
{
    exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (?, ?, ?, ?, ?, ?)",
         {nr, jahrgang, kl, fachCode, abschl, pfNote});
}

void TstFachnoten::kontext(const QString &stufe, bool sts, bool jahresnoten)
{
    Jahrgaenge_Klassen::stufe = stufe;
    Jahrgaenge_Klassen::KlStufe = stufe.left(2).toInt();
    Jahrgaenge_Klassen::Hj = stufe.right(1).toInt();
    Jahrgaenge_Klassen::StS = sts;
    globalsModule::Schulform2 = sts ? QStringLiteral("StS") : QStringLiteral("Gy");
    Zensuren::Jahresnoten = jahresnoten;
}

void TstFachnoten::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir->filePath("Wabo.rbd"));
    auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
    QVERIFY(db->connect());
    globalsModule::WaboDb = db;
    QVERIFY2(Schema::createCurrent(*db), qPrintable(db->errorMessage()));
    m_kurs = m_fach = 0;
    Jahrgaenge_Klassen::Jhrg = kJg;
    Faechernamen::Fachreihe = {"Deu", "Mat", "Inf", "Eng", "DaZ", "Spo"};
    Faechernamen::PflichtFaecher = QStringLiteral("Deu,Mat,Spo");
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    fach("Deu", "Deutsch");
    fach("Mat", "Mathematik");
    fach("Inf", "Informatik", "Mat");
    fach("Rob", "Robotik", "Mat");   // assigned, not in the report order
    fach("Eng", "Englisch");
    fach("DaZ", "Deutsch als Zweitsprache", "Deu");
    fach("Spo", "Sport");
}

void TstFachnoten::cleanup()
{
    if (globalsModule::WaboDb)
        globalsModule::WaboDb->close();
    globalsModule::WaboDb.reset();
    m_dir.reset();
}

// ---------------------------------------------------------------------------

void TstFachnoten::summarisedFirstHalfYear()
{
    kontext("081", false);
    schueler(1, kJg);
    note(1, "Mat", "081", "K", "8");     // 3
    note(1, "Inf", "081", "WP1", "14");  // 1, assigned to Mat
    kurs("Mat", "081", "K", 4);
    kurs("Inf", "081", "WP1", 2);
    // (4 x 8 + 2 x 14) / 6 = 10
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Mat"), QString("2-"));
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Mathematik"), QString("2-"));
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Inf"), QString("2-"));
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Unbekanntes Fach"), QString());

    // Without hours of the second course both weigh 1: (8 + 14) / 2 = 11.
    exec("DELETE FROM Kurse WHERE FachKuerzel = 'Inf'");
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Mat"), QString("2 "));
}

void TstFachnoten::summarisedSecondHalfYear_data()
{
    QTest::addColumn<bool>("jahresnoten");
    QTest::addColumn<QString>("result");
    QTest::newRow("year grades") << true << "3+";   // (8 x 8 + 2 x 14) / 10 = 9.2
    QTest::newRow("no year grades") << false << "2-";   // (4 x 8 + 2 x 14) / 6 = 10
}

void TstFachnoten::summarisedSecondHalfYear()
{
    QFETCH(bool, jahresnoten);
    QFETCH(QString, result);
    kontext("082", false, jahresnoten);
    schueler(1, kJg);
    note(1, "Mat", "081", "K", "8");
    note(1, "Mat", "082", "K", "7", "8");
    note(1, "Inf", "082", "WP1", "14");
    kurs("Mat", "081", "K", 4);
    kurs("Mat", "082", "K", 4);
    kurs("Inf", "082", "WP1", 2);
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), result);
}

void TstFachnoten::halfYearsFollowSubject()
{
    // Two courses of Mat at the second half-year both weigh two half-years
    // when Mat's first-half-year row holds a grade, though only one of the
    // kinds ran then; the assigned subject Inf (no first half-year) weighs one.
    kontext("082", true);
    schueler(1, kJg);
    note(1, "Mat", "081", "K1", "108");
    note(1, "Mat", "082", "K1", "", "105");    // G4
    note(1, "Mat", "082", "WP2", "", "-11");   // E2
    note(1, "Inf", "082", "WP1", "", "100");   // G6
    kurs("Mat", "082", "K1", 2);
    kurs("Mat", "082", "WP2", 2);
    kurs("Inf", "082", "WP1", 2);
    // Weights 4, 4, 2: (4 x 5 + 4 x 20 + 2 x 0) / 10 = 10
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("G2-"));
    // First-half-year row target-different: every course weighs one
    // half-year: (2 x 5 + 2 x 20) / 6 = 8.33
    exec("UPDATE NotenSch SET Note = '*G3' WHERE Stufe = '081'");
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("G3 "));
    exec("UPDATE NotenSch SET Note = '' WHERE Stufe = '081'");
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("G3 "));
    exec("DELETE FROM NotenSch WHERE Stufe = '081'");
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("G3 "));
}

void TstFachnoten::yearGradeChoice()
{
    kontext("082", false);
    schueler(1, kJg);
    kurs("Mat", "082", "K", 2);
    kurs("Inf", "082", "WP1", 2);
    note(1, "Mat", "082", "K", "11", "");      // empty year grade: the half-year grade counts
    note(1, "Inf", "082", "WP1", "5", "nb");   // year grade "nb": skipped
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("2 "));
}

void TstFachnoten::componentRules_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("result");
    QTest::newRow("single 11") << QStringList{"11"} << "2 ";
    QTest::newRow("G3 E4") << QStringList{"108", "-5"} << "G2 ";
    QTest::newRow("kB 1") << QStringList{"kB", "8"} << "kB";
    QTest::newRow("kB 2") << QStringList{"8", "KB", "8"} << "kB";
    QTest::newRow("kB 3") << QStringList{"8", "8", "kB"} << "kB";
    QTest::newRow("kB single") << QStringList{"kB"} << "kB";
    QTest::newRow("four by hours") << QStringList{"14", "8", "8", "2"} << "3 ";   // (14+8+8+2)/4 = 8
    QTest::newRow("kB 4") << QStringList{"8", "8", "8", "kB"} << "kB";
    QTest::newRow("kB 5") << QStringList{"8", "8", "8", "8", "kB"} << "3 ";
    QTest::newRow("star skipped") << QStringList{"*3", "8"} << "3 ";
    QTest::newRow("nb skipped") << QStringList{"nb", "8", "11"} << "2-";   // 9.5 -> 10
    QTest::newRow("empty beside 3") << QStringList{"", "8"} << "3";
}

void TstFachnoten::componentRules()
{
    // Components in the order of the report-subject list: one course kind
    // each of Mat and its assigned subject Inf (kinds sort K, WP1 .. WP4).
    QFETCH(QStringList, codes);
    QFETCH(QString, result);
    kontext("081", false);
    schueler(1, kJg);
    const QStringList arten{"K", "WP1", "WP2", "WP3", "WP4"};
    for (int i = 0; i < codes.size(); ++i) {
        note(1, "Mat", "081", arten.at(i), codes.at(i));
        kurs("Mat", "081", arten.at(i), 2);
    }
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Mat"), result);
}

void TstFachnoten::firstHalfYearOnlyCourse()
{
    kontext("082", false);
    schueler(1, kJg);
    note(1, "Mat", "081", "K", "8");
    note(1, "Mat", "081", "WP1", "14");   // ran only in the first half-year
    note(1, "Mat", "082", "K", "8", "8");
    kurs("Mat", "081", "K", 4);
    kurs("Mat", "082", "K", 4);
    kurs("Mat", "081", "WP1", 2);
    // K (half-years 2, 4 hours: 8) and WP1 (1, 2 hours: 2): (64 + 28) / 10
    QCOMPARE(HoleZusgefUNoteFach(1, "082", "Mat"), QString("3+"));
}

void TstFachnoten::unlistedAssignedSubject()
{
    kontext("081", false);
    schueler(1, kJg);
    note(1, "Mat", "081", "K", "8");
    note(1, "Rob", "081", "WP1", "14");   // Rob is not in the report order
    kurs("Mat", "081", "K", 4);
    kurs("Rob", "081", "WP1", 2);
    QCOMPARE(HoleZusgefUNoteFach(1, "081", "Mat"), QString("3 "));
}

void TstFachnoten::gNoten()
{
    kontext("081", true);
    schueler(1, kJg, "g");
    schueler(2, kJg, "G");
    schueler(3, kJg, "");
    schueler(4, "Jg 2018", "G");
    QVERIFY(GNoten(1));
    QVERIFY(GNoten(2));
    QVERIFY(!GNoten(3));
    QVERIFY(!GNoten(4));
    QVERIFY(!GNoten(99));
}

void TstFachnoten::finalGrade()
{
    // Stadtteilschule, class 9 exam for the ESA.
    kontext("092", true);
    schueler(1, kJg, "", "", "ESA");
    note(1, "Mat", "092", "K1", "108");   // G3
    kurs("Mat", "092", "K1", 4);
    pruefung(1, kJg, "09", "Mat", "ESA", "G4-");
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("G3-"));
    QCOMPARE(HoleGNote(1, "092", "Mathematik"), QString("G3-"));
    // Exam grade "nb": the summarised grade stands.
    exec("UPDATE Pruefungen SET PFNote = 'nb'");
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("G3 "));
    // Exam record under another target, or in another year group: not found.
    exec("UPDATE Pruefungen SET PFNote = 'G6', Abschl = 'MSA'");
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("G3 "));
    exec("UPDATE Pruefungen SET Abschl = 'ESA', Jahrgang = 'Jg 2018'");
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("G3 "));
    QCOMPARE(HolePrfNOte(1, "092", "Mat", "ESA"), QString());

    // Gymnasium: "092" is no leaving stage; "102" with target MSA is.
    kontext("092", false);
    exec("UPDATE Pruefungen SET Jahrgang = ?", {kJg});
    exec("UPDATE NotenSch SET Note = '11'");
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("2 "));

    kontext("102", false);
    exec("UPDATE Schueler SET Prognose = 'MSA'");
    note(1, "Mat", "102", "K", "11");
    kurs("Mat", "102", "K", 4);
    pruefung(1, kJg, "10", "Mat", "MSA", "4");
    QCOMPARE(HoleGNote(1, "102", "Mat"), QString("3+"));
    QCOMPARE(HoleGNote(1, "101", "Mat"), QString());   // not a leaving stage, no rows at 101
    exec("UPDATE NotenSch SET Note = 'kB' WHERE Stufe = '102'");
    QCOMPARE(HoleGNote(1, "102", "Mat"), QString("kB"));
    // The caller's own target.
    exec("UPDATE NotenSch SET Note = '11' WHERE Stufe = '102'");
    QCOMPARE(HoleGNote1(1, "102", "Mathematik", "MSA"), QString("3+"));
    QCOMPARE(HoleGNote1(1, "102", "Mat", "ESA"), QString("2 "));
    QCOMPARE(HoleGNote1(1, "101", "Mat", "MSA"), QString());
}

void TstFachnoten::finalGradeMSAGy()
{
    kontext("102", false);
    schueler(1, kJg, "", "MSAGy");
    note(1, "Deu", "102", "K", "-8");   // E3
    kurs("Deu", "102", "K", 4);
    QCOMPARE(HoleGNote(1, "102", "Deu"), QString("2"));
    exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote, ZeugnNote) VALUES (1, ?, 'Deu', 'G1', '2')",
         {kJg});
    QCOMPARE(HoleGNote(1, "102", "Deu"), QString("2-"));
    QCOMPARE(HoleZeugnNoteMSAGy(1, "Deu"), QString("2"));
    QCOMPARE(HoleZeugnNoteMSAGy(1, "Mat"), QString());
    exec("UPDATE MSAPruefung SET Jahrgang = 'Jg 2018'");
    QCOMPARE(HoleZeugnNoteMSAGy(1, "Deu"), QString());
}

void TstFachnoten::oneSubjectRows()
{
    kontext("102", true);
    schueler(1, kJg, "", "ESA");
    note(1, "Deu", "101", "K", "108");
    note(1, "Deu", "102", "WP", "105");
    note(1, "Deu", "102", "K", "107", "108");
    note(1, "DaZ", "102", "K", "111");
    kurs("Deu", "102", "K", 3);
    kurs("DaZ", "102", "K", 2);
    pruefung(1, kJg, "10", "DaZ", "ESA", "G2");

    QStringList faecher;
    Schuelerdat::SchFaecher(1, faecher);
    QCOMPARE(faecher, QStringList({"Deu", "DaZ", "Spo"}));

    Notenmatrix m;
    ZNotenLesenFach(1, "102", "Deu", m, true, faecher);
    QCOMPARE(m.at(0, 0), QString("3"));
    const QStringList row1{m.at(1, 0), m.at(1, 1), m.at(1, 2), m.at(1, 3), m.at(1, 4), m.at(1, 5), m.at(1, 8)};
    QCOMPARE(row1, QStringList({"Deu", "Deu", "108", "K", "3", "2", ""}));
    const QStringList row2{m.at(2, 0), m.at(2, 1), m.at(2, 2), m.at(2, 3), m.at(2, 4), m.at(2, 5)};
    QCOMPARE(row2, QStringList({"Deu", "Deu", "105", "WP", "", "1"}));
    const QStringList row3{m.at(3, 0), m.at(3, 1), m.at(3, 2), m.at(3, 5), m.at(3, 8)};
    // The exam grade is looked up under the row's own subject.
    QCOMPARE(row3, QStringList({"Deu", "DaZ", "111", "1", "G2"}));

    // Exam switch off: no exam grades.
    Notenmatrix ohne;
    ZNotenLesenFach(1, "102", "Deu", ohne, false, faecher);
    QCOMPARE(ohne.at(3, 8), QString());

    // An assigned subject reads nothing; an empty list reads nothing.
    Notenmatrix neben;
    ZNotenLesenFach(1, "102", "DaZ", neben, true, faecher);
    QCOMPARE(neben.at(0, 0), QString("0"));
    QCOMPARE(neben.at(1, 1), QString());
    Notenmatrix leer;
    ZNotenLesenFach(1, "102", "Deu", leer, true, {});
    QCOMPARE(leer.at(0, 0), QString("0"));

    // A subject that is not on the report gives no row.
    exec("UPDATE Faecher SET FachZusatz = '--' WHERE FachKuerzel = 'DaZ'");
    Notenmatrix ohneDaZ;
    ZNotenLesenFach(1, "102", "Deu", ohneDaZ, true, faecher);
    QCOMPARE(ohneDaZ.at(0, 0), QString("2"));

    // More rows than the matrix holds: the matrix grows, the subject is
    // read whole.
    Notenmatrix klein(1, 11);
    ZNotenLesenFach(1, "102", "Deu", klein, true, faecher);
    QCOMPARE(klein.at(0, 0), QString("2"));
    QCOMPARE(klein.at(2, 3), QString("WP"));
}

void TstFachnoten::oneSubjectRowsFirstHalfYear()
{
    kontext("082", false, true);
    schueler(1, kJg);
    note(1, "Eng", "081", "K", "11");
    note(1, "Eng", "081", "WP", "8");
    kurs("Eng", "081", "K", 4);
    QStringList faecher;
    Schuelerdat::SchFaecher(1, faecher);
    QCOMPARE(faecher, QStringList({"Eng", "Spo"}));
    Notenmatrix m;
    ZNotenLesenFach(1, "082", "Eng", m, true, faecher);
    QCOMPARE(m.at(0, 0), QString("1"));
    const QStringList row{m.at(1, 0), m.at(1, 1), m.at(1, 2), m.at(1, 3), m.at(1, 4), m.at(1, 5)};
    QCOMPARE(row, QStringList({"Eng", "Eng", "11", "K", "4", "1"}));

    Zensuren::Jahresnoten = false;
    Notenmatrix ohne;
    ZNotenLesenFach(1, "082", "Eng", ohne, true, faecher);
    QCOMPARE(ohne.at(0, 0), QString("0"));
}

void TstFachnoten::oneSubjectRowEdges()
{
    // First half-year: a filled year grade stands in column 2; the exam
    // switch gives no exam grade in half-year 1.
    kontext("101", true);
    schueler(1, kJg, "", "ESA");
    note(1, "Deu", "101", "K", "105", "108");
    kurs("Deu", "101", "K", 4);
    pruefung(1, kJg, "10", "Deu", "ESA", "G2");
    QStringList faecher;
    Schuelerdat::SchFaecher(1, faecher);
    Notenmatrix m;
    ZNotenLesenFach(1, "101", "Deu", m, true, faecher);
    QCOMPARE(m.at(0, 0), QString("1"));
    QCOMPARE(QStringList({m.at(1, 2), m.at(1, 4), m.at(1, 5), m.at(1, 8)}), QStringList({"108", "4", "1", ""}));

    // A subject that is not in the list, and has no assigned subject in it,
    // gives no row.
    Notenmatrix mat;
    ZNotenLesenFach(1, "101", "Mat", mat, true, faecher);
    QCOMPARE(mat.at(0, 0), QString("0"));

    // Second half-year: an empty first-half-year grade of the same kind
    // counts one half-year; an empty exam target gives no exam grade.
    kontext("102", true);
    exec("UPDATE NotenSch SET Note = '', NoteJahr = ''");
    note(1, "Deu", "102", "K", "108");
    Schuelerdat::SchFaecher(1, faecher);
    Notenmatrix zwei;
    ZNotenLesenFach(1, "102", "Deu", zwei, true, faecher);
    QCOMPARE(zwei.at(0, 0), QString("1"));
    QCOMPARE(QStringList({zwei.at(1, 2), zwei.at(1, 5), zwei.at(1, 8)}), QStringList({"108", "1", "G2"}));
    exec("UPDATE Schueler SET Prognose = ''");
    Notenmatrix ohneZiel;
    ZNotenLesenFach(1, "102", "Deu", ohneZiel, true, faecher);
    QCOMPARE(ohneZiel.at(1, 8), QString());

    // An entry that is not on the report gives no row of the first
    // half-year either.
    note(1, "DaZ", "101", "K", "111");
    Schuelerdat::SchFaecher(1, faecher);
    QVERIFY(faecher.contains("DaZ"));
    Notenmatrix mitDaZ;
    ZNotenLesenFach(1, "102", "Deu", mitDaZ, true, faecher);
    QCOMPARE(mitDaZ.at(0, 0), QString("2"));
    QCOMPARE(QStringList({mitDaZ.at(2, 0), mitDaZ.at(2, 1), mitDaZ.at(2, 2), mitDaZ.at(2, 5)}),
             QStringList({"Deu", "DaZ", "111", "1"}));
    exec("UPDATE Faecher SET FachZusatz = '--' WHERE FachKuerzel = 'DaZ'");
    Notenmatrix ohneDaZ;
    ZNotenLesenFach(1, "102", "Deu", ohneDaZ, true, faecher);
    QCOMPARE(ohneDaZ.at(0, 0), QString("1"));
}

void TstFachnoten::oneSubjectGrade_data()
{
    // Student 1 of a Stadtteilschule at "102", exam target ESA; subject Deu
    // with its rows (subject, kind, stored grade, hours; 0 = no course) and
    // the exam grade recorded under a subject.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("examSubject");
    QTest::addColumn<QString>("exam");
    QTest::addColumn<QString>("bla");
    QTest::addColumn<QString>("result");

    QTest::newRow("no row") << QStringList{} << "" << "" << "" << "";
    QTest::newRow("one row") << QStringList{"Deu,K,111,3"} << "" << "" << "" << "G2 ";
    QTest::newRow("one row exam") << QStringList{"Deu,K,111,3"} << "Deu" << "G4" << "" << "G3+";   // 8.6 -> 9
    QTest::newRow("one row nb exam") << QStringList{"Deu,K,nb,3"} << "Deu" << "G4" << "" << "nb";
    QTest::newRow("G level E4 no exam") << QStringList{"Deu,K,-5,3"} << "" << "" << "G" << "E4 ";
    QTest::newRow("G level E4- exam") << QStringList{"Deu,K,-5,3"} << "Deu" << "G2" << "G" << "G1-";   // 12.8
    QTest::newRow("row 2 nb") << QStringList{"Deu,K,111,3", "DaZ,K,nb,2"} << "" << "" << "" << "G2 ";
    QTest::newRow("row 1 nb") << QStringList{"Deu,K,nb,3", "DaZ,K,111,2"} << "" << "" << "" << "nb";
    QTest::newRow("row 1 star") << QStringList{"Deu,K,*G3,3", "DaZ,K,111,2"} << "" << "" << "" << "*G3";
    QTest::newRow("weights 6 4") << QStringList{"Deu,K,111,3", "DaZ,K,105,2"} << "" << "" << "" << "G3+";   // 8.6
    QTest::newRow("weights 2 2") << QStringList{"Deu,K,111,3", "DaZ,K,105,0"} << "" << "" << "" << "G3 ";   // 8
    QTest::newRow("exam on row 2") << QStringList{"Deu,K,111,3", "DaZ,K,105,2"} << "DaZ" << "G6" << "" << "G4 ";   // 5.4
    QTest::newRow("exam on row 1") << QStringList{"Deu,K,111,3", "DaZ,K,105,2"} << "Deu" << "G6" << "" << "G4 ";
    // Exam grades on both rows: row 2's counts (G1: 11 -> "G2 ", not G6's "G4 ").
    QTest::newRow("exams on both rows") << QStringList{"Deu,K,111,3", "DaZ,K,105,2"} << "Deu,DaZ" << "G6,G1" << ""
                                        << "G2 ";
    QTest::newRow("row 2 nb with exam") << QStringList{"Deu,K,111,3", "DaZ,K,nb,2"} << "Deu" << "G4" << "" << "G3+";
    QTest::newRow("kB component") << QStringList{"Deu,K,111,3", "DaZ,K,kB,2"} << "" << "" << "" << "kB";
    QTest::newRow("fourth row ignored") << QStringList{"Deu,K,111,2", "Deu,WP,111,2", "DaZ,K,111,2", "DaZ,WP,kB,2"}
                                        << "" << "" << "" << "G2 ";
    QTest::newRow("G rewrite of group") << QStringList{"Deu,K,-4,2", "DaZ,K,-4,2"} << "" << "" << "G" << "G1-";
}

void TstFachnoten::oneSubjectGrade()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, examSubject);
    QFETCH(QString, exam);
    QFETCH(QString, bla);
    QFETCH(QString, result);
    kontext("102", true);
    schueler(1, kJg, bla, "ESA");
    for (const QString &r : rows) {
        const QStringList f = r.split(',');
        note(1, f[0], "101", f[1], "108");   // graded first half-year: half-years 2
        note(1, f[0], "102", f[1], "", f[2]);
        if (f[3].toInt() > 0)
            kurs(f[0], "102", f[1], f[3].toInt());
    }
    const QStringList examSubjects = examSubject.split(',', Qt::SkipEmptyParts);
    const QStringList exams = exam.split(',');
    for (int i = 0; i < examSubjects.size(); ++i)
        pruefung(1, kJg, "10", examSubjects.at(i), "ESA", exams.at(i));
    QCOMPARE(ZusammengefUNotenLesenFach(1, "102", "Deu", true), result);
}

void TstFachnoten::oneSubjectGradeWithoutExamSwitch()
{
    // The switch off leaves column 8 empty: the exam record plays no part,
    // the G rewrite still does.
    kontext("102", true);
    schueler(1, kJg, "G", "ESA");
    note(1, "Deu", "101", "K", "108");
    note(1, "Deu", "102", "K", "", "-4");
    note(1, "DaZ", "101", "K", "108");
    note(1, "DaZ", "102", "K", "", "-4");
    kurs("Deu", "102", "K", 2);
    kurs("DaZ", "102", "K", 2);
    pruefung(1, kJg, "10", "Deu", "ESA", "G6");
    QCOMPARE(ZusammengefUNotenLesenFach(1, "102", "Deu", false), QString("G1-"));
    QCOMPARE(ZusammengefUNotenLesenFach(1, "102", "Deu", true), QString("G3 "));   // (60 x 13 + 40 x 0) / 100 = 7.8
}

void TstFachnoten::nonLeavingStages_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::newRow("101 StS") << "101" << true;
    QTest::newRow("091 StS") << "091" << true;
    QTest::newRow("101 Gy") << "101" << false;
    QTest::newRow("092 Gy") << "092" << false;
}

void TstFachnoten::nonLeavingStages()
{
    // Outside the leaving stages the final grade is the summarised grade,
    // whatever exam records exist.
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    kontext(stufe, sts);
    schueler(1, kJg, "", "ESA", "ESA");
    note(1, "Mat", stufe, "K", "11");
    kurs("Mat", stufe, "K", 4);
    pruefung(1, kJg, stufe.left(2), "Mat", "ESA", "6");
    pruefung(1, kJg, stufe.left(2), "Mat", "MSA", "6");
    QCOMPARE(HoleGNote(1, stufe, "Mat"), QString("2 "));
    QCOMPARE(HoleGNote(1, stufe, "Mathematik"), QString("2 "));
    QCOMPARE(HoleGNote1(1, stufe, "Mat", "MSA"), QString("2 "));
    // No exam record is read there at all.
    exec("DROP TABLE Pruefungen");
    exec("DROP TABLE MSAPruefung");
    QCOMPARE(HoleGNote(1, stufe, "Mat"), QString("2 "));
}

void TstFachnoten::gradeHelpers()
{
    kontext("101", true);
    schueler(1, kJg, "", "MSA");
    note(1, "Mat", "101", "K1", "109");
    kurs("Mat", "101", "K1", 4);
    pruefung(1, kJg, "10", "Mat", "MSA", "G6");
    // Not a leaving stage: the exam plays no part, whatever the target.
    QCOMPARE(HoleGNote1(1, "101", "Mat", "MSA"), QString("G3+"));
    QCOMPARE(HoleGNote1(1, "101", "Mathematik", "ESA"), QString("G3+"));

    // "092" combines year and exam grade at a Stadtteilschule only.
    kontext("092", true);
    note(1, "Mat", "092", "K1", "109");
    kurs("Mat", "092", "K1", 4);
    pruefung(1, kJg, "09", "Mat", "ESA", "G6");
    QCOMPARE(HoleGNote1(1, "092", "Mat", "ESA"), QString("G4 "));   // (60 x 9 + 40 x 0) / 100 = 5.4
    QCOMPARE(HoleGNote1(1, "092", "Mathematik", "ESA"), QString("G4 "));
    QCOMPARE(HoleGNote1(1, "092", "Mat", "MSA"), QString("G3+"));   // no exam record for that target
    kontext("092", false);
    QCOMPARE(HoleGNote1(1, "092", "Mat", "ESA"), QString("G3+"));
}

void TstFachnoten::esa9And10()
{
    kontext("102", true);
    schueler(1, kJg, "", "ESA", "ESA");
    note(1, "Mat", "092", "K1", "111");   // class 9: G2
    note(1, "Mat", "102", "K1", "105");   // class 10: G4
    kurs("Mat", "092", "K1", 4);
    kurs("Mat", "102", "K1", 4);

    // No class-10 ESA exam in the subject: the class-10 grade with tendency.
    bool neun = true;
    exec("UPDATE NotenSch SET Note = '109' WHERE Stufe = '102'");
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("109"));
    QVERIFY(!neun);

    pruefung(1, kJg, "10", "Mat", "ESA", "");
    exec("UPDATE NotenSch SET Note = '105' WHERE Stufe = '102'");
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("111"));
    QVERIFY(neun);
    // 3+ and 3-: the class-10 grade wins the tie, without tendency.
    exec("UPDATE NotenSch SET Note = '109' WHERE Stufe = '092'");
    exec("UPDATE NotenSch SET Note = '107' WHERE Stufe = '102'");
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("108"));
    QVERIFY(!neun);

    // Target MSA: empty, the flag untouched.
    exec("UPDATE Schueler SET Prognose = 'MSA'");
    neun = true;
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString());
    QVERIFY(neun);

    // No class-10 ESA exam: the class-10 grade with tendency at every stage.
    exec("UPDATE Schueler SET Prognose = 'ESA'");
    exec("DELETE FROM Pruefungen");
    exec("UPDATE NotenSch SET Note = '109' WHERE Stufe = '102'");
    kontext("101", true);
    note(1, "Mat", "101", "K1", "108");   // the report subjects come from the working stage
    neun = true;
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("109"));
    QVERIFY(!neun);
    kontext("102", true);
    pruefung(1, kJg, "10", "Mat", "ESA", "");
    exec("UPDATE NotenSch SET Note = '107' WHERE Stufe = '102'");

    // Without the class-9 ESA target: by the working stage.
    exec("UPDATE Schueler SET Prognose = 'ESA', AbschlussPr9 = ''");
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("107"));
    kontext("101", true);
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString());

    // Gymnasium, plain grades: class 9 "2", class 10 "4" gives 11, class 9.
    kontext("102", false);
    exec("UPDATE Schueler SET AbschlussPr9 = 'ESA'");
    exec("UPDATE NotenSch SET Note = '11', KursArt = 'K' WHERE Stufe = '092'");
    exec("UPDATE NotenSch SET Note = '5', KursArt = 'K' WHERE Stufe = '102'");
    neun = false;
    QCOMPARE(ZeugnisnoteESA9_10(1, "Mat", neun), QString("11"));
    QVERIFY(neun);
}

void TstFachnoten::codesIgnoreCase()
{
    // Codes stored in another case are found by every select.
    kontext("092", true);
    schueler(1, kJg, "", "", "esa");
    note(1, "mat", "092", "k1", "108");
    kurs("MAT", "092", "K1", 4);
    pruefung(1, kJg.toUpper(), "09", "MAT", "Esa", "G4-");
    QCOMPARE(Kurse::HoleWostu("Mat", "K1", "092"), QString("4"));
    QCOMPARE(Faechernamen::HoleHauptfach("inf"), QString("Mat"));
    QCOMPARE(Faechernamen::holeFachKuerzel("deutsch als zweitsprache"), QString("DaZ"));
    QCOMPARE(HoleGNote(1, "092", "Mat"), QString("G3-"));
}

void TstFachnoten::weeklyHours()
{
    kontext("081", true);
    kurs("Mat", "081", "K2", 4);
    kurs("Mat", "081", "K1", 5);
    kurs("Deu", "081", "K", 4);
    kurs("Eng", "081", "K", 0);
    QCOMPARE(Kurse::HoleWostu("Mat", "K", "081"), QString("4"));
    QCOMPARE(Kurse::HoleWostu("Deu", "K1", "081"), QString());
    QCOMPARE(Kurse::HoleWostu("Eng", "K", "081"), QString());
    QCOMPARE(Kurse::HoleWostu("Deu", "K", "082"), QString());
}

void TstFachnoten::failedQueryIsAnError()
{
    kontext("081", false);
    schueler(1, kJg, "G");
    note(1, "Mat", "081", "K", "8");
    exec("DROP TABLE Kurse");
    QVERIFY_THROWS_EXCEPTION(QueryError, HoleZusgefUNoteFach(1, "081", "Mat"));
    exec("DROP TABLE Pruefungen");
    QVERIFY_THROWS_EXCEPTION(QueryError, HolePrfNOte(1, "092", "Mat", "ESA"));
    exec("DROP TABLE Schueler");
    // A missing table is no "not at the basic level".
    QVERIFY_THROWS_EXCEPTION(QueryError, GNoten(1));
    try {
        GNoten(1);
    } catch (const QueryError &e) {
        QVERIFY(e.message().startsWith("Datenbankfehler: "));
    }
}

// clang-format on

QTEST_GUILESS_MAIN(TstFachnoten)
#include "tst_fachnoten.moc"
