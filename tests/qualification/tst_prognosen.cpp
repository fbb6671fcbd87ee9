// The grade matrix of the qualification rules, the language substitute, the
// qualifications reached and the stored prognoses.

#include "tst_prognosen_fixture.h"

#include "db/QueryError.h"
#include "qualification/Prognosen.h"

using namespace Prognosen;
using Zensuren::Notenmatrix;

// Tables of cases read best one case per line.
// clang-format off

class TstPrognosen : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<PrognosenFixture>(); }
    void cleanup() { f.reset(); }

    void matrixCoreRows();
    void matrixMovedRows();
    void matrixFlags_data();
    void matrixFlags();
    void matrixSubstitute();
    void matrixMSAGy();
    void matrixExtraRows_data();
    void matrixExtraRows();
    void matrixHoldsEveryRow();
    void substitute_data();
    void substitute();
    void reached();
    void examRecordsCreated();
    void storeCodes_data();
    void storeCodes();
    void class9_data();
    void class9();
    void class10_data();
    void class10();
    void storeEdges();
    void failingStore();
    void lastPrognosis_data();
    void lastPrognosis();
    void mergeParts();
    void interimMatrix();
    void interimSeventeen();
    void failedQueryRaises();

private:
    Notenmatrix matrix(int nr, bool *kB = nullptr, bool *zd = nullptr, bool *nb = nullptr);
    QStringList namen(const Notenmatrix &m);
    std::unique_ptr<PrognosenFixture> f;
};

Notenmatrix TstPrognosen::matrix(int nr, bool *kB, bool *zd, bool *nb)
{
    Notenmatrix m = neueNotenmatrix();
    bool k = false, z = false, n = false;
    LeseNotenEMSA(nr, Jahrgaenge_Klassen::stufe, m, k, z, n);
    if (kB) *kB = k;
    if (zd) *zd = z;
    if (nb) *nb = n;
    return m;
}

QStringList TstPrognosen::namen(const Notenmatrix &m)
{
    QStringList out;
    for (int z = 1; z <= m.at(0, 0).toInt(); ++z)
        out << m.at(z, SpName) + QLatin1Char('=') + m.at(z, SpNote).trimmed();
    return out;
}

// ---------------------------------------------------------------------------

void TstPrognosen::matrixCoreRows()
{
    f->schueler(1);
    // Written in another order than the report order.
    f->note(1, "Bio", "8");
    f->note(1, "Eng", "11");
    f->note(1, "Ges", "5");
    f->note(1, "Mat", "3");
    f->note(1, "Deu", "12");
    const Notenmatrix m = matrix(1);
    QCOMPARE(namen(m), QStringList({"Deutsch=2+", "Mathematik=5+", "Englisch=2", "Geschichte=4", "Biologie=3"}));
    QCOMPARE(m.at(1, SpFach), QString("Deu"));
    QCOMPARE(m.at(2, SpCode), QString("3"));
    QCOMPARE(m.at(2, SpESA), QString("2"));
    QCOMPARE(m.at(2, SpMSA), QString("4"));
    QCOMPARE(m.at(4, SpFach), QString("Ges"));

    // A subject assigned to a main subject listed before it has no row of
    // its own; its grade is part of the main subject's.
    f->fach(40, "Rob", "Robotik", "", "Bio");
    Faechernamen::Fachreihe.insert(5, "Rob");
    f->note(1, "Rob", "14");
    QCOMPARE(namen(matrix(1)).size(), 5);
}

void TstPrognosen::matrixMovedRows()
{
    f->schueler(1);
    f->note(1, "Eng", "11");
    f->note(1, "Ges", "5");
    // No Mathematik: Englisch and the rest move up; no Deutsch: row 1 stays.
    const Notenmatrix m = matrix(1);
    QCOMPARE(namen(m), QStringList({"=", "Englisch=2", "Geschichte=4"}));
    QCOMPARE(m.at(2, SpFach), QString("Eng"));
    QCOMPARE(m.at(3, SpFach), QString("Ges"));
}

void TstPrognosen::matrixFlags_data()
{
    QTest::addColumn<QStringList>("noten");   // "code=grade code"
    QTest::addColumn<bool>("kB");
    QTest::addColumn<bool>("zd");
    QTest::addColumn<bool>("nb");
    QTest::newRow("plain")           << QStringList{"Deu=8", "Mat=8", "Ges=8"} << false << false << false;
    QTest::newRow("kB keeps its row") << QStringList{"Deu=8", "Mat=kB"} << true << false << false;
    QTest::newRow("target-different") << QStringList{"Deu=*3", "Mat=8"} << false << true << false;
    QTest::newRow("lone star")       << QStringList{"Deu=*", "Mat=8"} << false << false << false;
    QTest::newRow("nb in Mathematik") << QStringList{"Deu=8", "Mat=nb"} << false << false << true;
    QTest::newRow("nb in three")     << QStringList{"Ges=nb", "Bio=nb", "Phy=nb", "Mat=8"} << false << false << false;
    QTest::newRow("nb in four")      << QStringList{"Ges=nb", "Bio=nb", "Phy=nb", "Che=nb"} << false << false << true;
}

void TstPrognosen::matrixFlags()
{
    QFETCH(QStringList, noten);
    QFETCH(bool, kB);
    QFETCH(bool, zd);
    QFETCH(bool, nb);
    f->schueler(1);
    for (const QString &n : noten)
        f->note(1, n.section('=', 0, 0), n.section('=', 1));
    bool k, z, b;
    const Notenmatrix m = matrix(1, &k, &z, &b);
    QCOMPARE(k, kB);
    QCOMPARE(z, zd);
    QCOMPARE(b, nb);
    if (kB)
        QCOMPARE(m.at(2, SpNote), QString("kB"));
}

void TstPrognosen::matrixSubstitute()
{
    f->schueler(1);
    f->schueler(2);
    f->note(1, "Deu", "8");
    f->note(1, "Eng", "2");
    f->zusatz(1, "082", "Spr", "2+", "englisch", "Polnisch");
    // Without an English grade the substitute is not asked for.
    f->note(2, "Deu", "8");
    f->zusatz(2, "082", "Spr", "2+", "Englisch", "Polnisch");
    Notenmatrix m = matrix(1);
    QCOMPARE(namen(m), QStringList({"Deutsch=3", "Polnisch=2+"}));
    QCOMPARE(m.at(2, SpFach), QString("Eng"));
    QCOMPARE(m.at(2, SpCode), QString("12"));
    QCOMPARE(namen(matrix(2)), QStringList({"Deutsch=3"}));

    // A substitute that is no grade gets no code.
    f->exec("UPDATE ZusatzLeistungen SET Note = 'gut' WHERE SchNummer = 1");
    m = matrix(1);
    QCOMPARE(m.at(2, SpNote), QString("gut"));
    QCOMPARE(m.at(2, SpCode), QString());
}

void TstPrognosen::matrixMSAGy()
{
    f->kontext("102", false);
    f->schueler(1, "10a", {{"Prognose", "MSAGy"}});
    f->schueler(2, "10a");
    for (int nr : {1, 2}) {
        f->note(nr, "Deu", "8");
        f->note(nr, "Mat", "8");
        f->note(nr, "Eng", "8");
        f->note(nr, "Ges", "2");
    }
    f->msaGy(1, "Deu", "E3", "E2");
    f->msaGy(1, "Mat", "E3", "E4");
    const Notenmatrix m = matrix(1);
    QCOMPARE(m.at(1, SpESA), QString("E2"));
    QCOMPARE(m.at(1, SpMSA), QString("E2"));
    QCOMPARE(m.at(2, SpESA), QString("E4"));
    QCOMPARE(m.at(3, SpESA), QString());   // no certificate grade recorded
    QCOMPARE(m.at(4, SpESA), QString("2"));   // further subjects as usual
    QCOMPARE(m.at(4, SpMSA), QString("4"));
    const Notenmatrix ohne = matrix(2);
    QCOMPARE(ohne.at(1, SpESA), QString("1"));
    QCOMPARE(ohne.at(1, SpMSA), QString("2"));
}

void TstPrognosen::matrixExtraRows_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("StS 092") << "092" << true << QStringList{"praxisor. Prüfung=G2", "Betriebl. Lernaufgabe=E3"};
    QTest::newRow("StS 091") << "091" << true << QStringList{"praxisor. Prüfung=G2", "Betriebl. Lernaufgabe=G1"};
    QTest::newRow("StS 082") << "082" << true << QStringList{};
    QTest::newRow("Gy 092")  << "092" << false << QStringList{};
}

void TstPrognosen::matrixExtraRows()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QStringList, extra);
    f->kontext(stufe, sts);
    f->schueler(1);
    f->note(1, "Deu", "-8");
    f->zusatz(1, "091", "PoP", "G2");
    f->zusatz(1, "092", "BLA", " E3 ");
    f->zusatz(1, "091", "BLA", "G1");   // the other half-year
    const QStringList n = namen(matrix(1));
    QCOMPARE(n.mid(1), extra);

    // A practice-oriented exam of blanks adds no row; "KB" sets the flag.
    if (stufe == "092" && sts) {
        f->exec("UPDATE ZusatzLeistungen SET Note = '  ' WHERE Art = 'PoP'");
        QCOMPARE(namen(matrix(1)).size(), 2);
        f->exec("UPDATE ZusatzLeistungen SET Note = 'KB' WHERE Art = 'PoP'");
        bool kB = false;
        const Notenmatrix m = matrix(1, &kB);
        QVERIFY(kB);
        QCOMPARE(m.at(2, SpCode), QString("KB"));
    }
}

void TstPrognosen::matrixHoldsEveryRow()
{
    f->kontext("092", true);
    f->schueler(1);
    QStringList reihe{"Deu", "Mat", "Eng"};
    for (int i = 1; i <= 23; ++i) {
        const QString code = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        f->fach(100 + i, code, QStringLiteral("Fach %1").arg(i));
        reihe << code;
        f->note(1, code, "-8");
    }
    Faechernamen::Fachreihe = reihe;
    Faechernamen::PflichtFaecher = reihe.join(',');
    for (const char *c : {"Deu", "Mat", "Eng"})
        f->note(1, c, "-8");
    f->zusatz(1, "092", "PoP", "G2");
    f->zusatz(1, "092", "BLA", "G3");
    // A matrix of the old size grows to hold every row.
    Notenmatrix m(26, 8);
    bool k = false, z = false, n = false;
    LeseNotenEMSA(1, "092", m, k, z, n);
    QCOMPARE(m.at(0, 0), QString("27"));
    QCOMPARE(m.at(25, SpName), QString("Fach 22"));   // the 23rd is not read
    QCOMPARE(m.at(26, SpName), QString("praxisor. Prüfung"));
    QCOMPARE(m.at(27, SpName), QString("Betriebl. Lernaufgabe"));
}

void TstPrognosen::substitute_data()
{
    QTest::addColumn<QString>("zusatz");   // Spr row "Zusatz|Note|Thema", "-" for none
    QTest::addColumn<QStringList>("noten"); // heritage grades of the stage
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("sprache");
    QTest::newRow("nothing")          << "-" << QStringList{} << "" << "";
    QTest::newRow("assessment")       << "Englisch|2 +|Polnisch" << QStringList{"Tue=11"} << "2 +" << "Polnisch";
    QTest::newRow("other subject")    << "Französisch|2|Polnisch" << QStringList{"Tue=11"} << "" << "";
    QTest::newRow("empty grade")      << "Englisch||Polnisch" << QStringList{} << "" << "Polnisch";
    QTest::newRow("heritage")         << "-" << QStringList{"Tue=8"} << "3 " << "Türkisch";
    QTest::newRow("heritage ungraded") << "-" << QStringList{"Tue="} << "" << "Türkisch";
    QTest::newRow("last one wins")    << "-" << QStringList{"Tue=8", "Ara=12"} << "3 " << "Türkisch";
}

void TstPrognosen::substitute()
{
    QFETCH(QString, zusatz);
    QFETCH(QStringList, noten);
    QFETCH(QString, note);
    QFETCH(QString, sprache);
    f->fach(50, "Ara", "Arabisch", "Herkunftssprache");
    f->schueler(1);
    if (zusatz != "-")
        f->zusatz(1, "082", "Spr", zusatz.section('|', 1, 1), zusatz.section('|', 0, 0), zusatz.section('|', 2, 2));
    f->zusatz(1, "081", "Spr", "1", "Englisch", "Latein");   // another stage
    for (const QString &n : noten)
        f->note(1, n.section('=', 0, 0), n.section('=', 1));
    QString n = "alt", s = "alt";
    HoleSpracheErsatz(1, n, s);
    QCOMPARE(n, note);
    QCOMPARE(s, sprache);
}

void TstPrognosen::reached()
{
    f->schueler(1, "9a", {{"Abschluss9", "ESA"}, {"Abschluss", "MSA"}});
    f->schueler(2, "9a", {{"Abschluss9", "ESA (Prüfung)"}, {"AbschlussPr9", "ESA"}});
    f->schueler(3, "9a", {{"Abschluss9", "eESA"}});
    f->schueler(4, "9a");
    f->prognose(4, "092", "SEK II");
    QCOMPARE(HoleAbschluss09(1), QString("ESA"));
    QCOMPARE(HoleAbschluss10(1), QString("MSA"));
    QCOMPARE(HoleAbschluss09(99), QString());
    QCOMPARE(HoleAbschluss10(99), QString());
    QVERIFY(AbschlussESA9(1));
    QVERIFY(!AbschlussESA9(2));
    QVERIFY(!AbschlussESA9(3));
    QVERIFY(!AbschlussESA9(99));
    QVERIFY(!ESAin9(1));     // no exam, no prognosis
    QVERIFY(ESAin9(2));      // exam target and "ESA..."
    QVERIFY(!ESAin9(3));
    QVERIFY(ESAin9(4));      // granted without exam
    QVERIFY(!ESAin9(99));
}

void TstPrognosen::examRecordsCreated()
{
    f->kontext("101", true);
    f->schueler(1, "10a", {{"AbschlussPr9", "ESA"}});
    f->schueler(2, "10a");
    f->schueler(3, "10a", {{"AbschlussPr9", "ESA"}});
    f->pruefung(3, "10", "Eng", "ESA", "");
    const QString alle = "SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = ?";
    QVERIFY(abschlussPrESA9(1));
    QCOMPARE(f->value("SELECT group_concat(Fach || KlStufe || Abschl || sNote || PFNote, ',') FROM "
                      "(SELECT * FROM Pruefungen WHERE SchNummer = 1 ORDER BY Fach)"),
             QString("Deu10ESA,Eng10ESA,Mat10ESA"));
    QVERIFY(abschlussPrESA9(1));
    QCOMPARE(f->count(alle, {1}), 3);
    QVERIFY(!abschlussPrESA9(2));
    QVERIFY(!abschlussPrESA9(99));
    QCOMPARE(f->count(alle, {2}) + f->count(alle, {99}), 0);
    QVERIFY(abschlussPrESA9(3));
    QCOMPARE(f->count(alle, {3}), 1);
    // A failing insert: reported once, none of the three stays, still True.
    f->schueler(4, "10a", {{"AbschlussPr9", "ESA"}});
    f->exec("CREATE TRIGGER sperre BEFORE INSERT ON Pruefungen WHEN NEW.Fach = 'Mat' "
            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    QVERIFY(abschlussPrESA9(4));
    QCOMPARE(f->count(alle, {4}), 0);
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
}

void TstPrognosen::storeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("erlaeuterung");
    QTest::newRow("0")              << 0 << "091" << "" << "";
    QTest::newRow("1 class 9")      << 1 << "091" << "ESA" << "e1\ne2\nm1\n";
    QTest::newRow("1 class 10")     << 1 << "101" << "eESA" << "e1\ne2\nm1\n";
    QTest::newRow("2")              << 2 << "091" << "MSA" << "m1\ns1\n";
    QTest::newRow("3")              << 3 << "091" << "SEK II" << "s1\n";
    QTest::newRow("4")              << 4 << "091" << "oA" << "e1\ne2\n";
    QTest::newRow("5")              << 5 << "091" << "MSA" << "MSA (ohne MSA-Prüfung) erreicht.\n";
    QTest::newRow("6")              << 6 << "091" << "eESA" << "Erweiterter ESA erreicht.\n";
    QTest::newRow("7")              << 7 << "091" << "" << "";
}

void TstPrognosen::storeCodes()
{
    QFETCH(int, code);
    QFETCH(QString, stufe);
    QFETCH(QString, prognose);
    QFETCH(QString, erlaeuterung);
    f->kontext(stufe, true);
    f->schueler(1);
    Meldungsmatrix mm(4, 23);
    mm.set(1, 0, "2");
    mm.set(1, 1, "e1");
    mm.set(1, 2, "e2");
    mm.set(2, 0, "1");
    mm.set(2, 1, "m1");
    mm.set(3, 0, "1");
    mm.set(3, 1, "s1");
    PrognoseSpeichern(1, code, stufe, mm);
    QCOMPARE(f->value("SELECT Prognose FROM Prognosen WHERE SchNummer = 1 AND Stufe = ?", {stufe}), prognose);
    QCOMPARE(f->value("SELECT Erlaeuterung FROM Prognosen WHERE SchNummer = 1 AND Stufe = ?", {stufe}), erlaeuterung);
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPrognosen::class9_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("pruefung");
    QTest::addColumn<QString>("abschluss9");
    QTest::newRow("MSA")              << 2 << false << "ESA";
    QTest::newRow("SEK II")           << 3 << false << "ESA";
    QTest::newRow("MSA*")             << 5 << false << "ESA";
    QTest::newRow("ESA with exam")    << 1 << true << "ESA";
    QTest::newRow("ESA without exam") << 1 << false << "oA";
    QTest::newRow("eESA")             << 6 << true << "oA";
    QTest::newRow("no prognosis")     << 0 << true << "oA";
}

void TstPrognosen::class9()
{
    QFETCH(int, code);
    QFETCH(bool, pruefung);
    QFETCH(QString, abschluss9);
    f->kontext("092", true);
    f->schueler(1, "9a", {{"Abschluss9", "alt"}});
    if (pruefung) {
        // Two ESA exam grades and a language substitute count as three.
        f->pruefung(1, "09", "Deu", "ESA", "G3");
        f->pruefung(1, "09", "Mat", "ESA", "G4");
        f->pruefung(1, "09", "Eng", "ESA", "kB");
        f->zusatz(1, "092", "Spr", "3", "Englisch", "Polnisch");
    }
    PrognoseSpeichern(1, code, "092", Meldungsmatrix(4, 23));
    QCOMPARE(f->value("SELECT Abschluss9 FROM Schueler WHERE SchNummer = 1"), abschluss9);
    if (pruefung && code == 1)
        QCOMPARE(f->value("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = 1"), QString("ESA"));
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPrognosen::class10_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("pruefung");   // "MSA10", "MSAGy" or ""
    QTest::addColumn<QString>("abschluss");
    QTest::newRow("StS MSA without exam")    << true << 2 << "" << "eESA";
    QTest::newRow("StS SEK II without exam") << true << 3 << "" << "alt";
    QTest::newRow("StS MSA with exam")       << true << 2 << "MSA10" << "MSA";
    QTest::newRow("StS SEK II with exam")    << true << 3 << "MSA10" << "SEK II";
    QTest::newRow("StS empty without exam")  << true << 0 << "" << "alt";
    QTest::newRow("StS empty with exam")     << true << 0 << "MSA10" << "oA";
    QTest::newRow("StS oA")                  << true << 4 << "" << "oA";
    QTest::newRow("StS eESA")                << true << 6 << "" << "eESA";
    QTest::newRow("StS ESA is eESA in 10")   << true << 1 << "" << "eESA";
    QTest::newRow("Gy SEK II with MSA exam") << false << 3 << "MSA10" << "SEK II";
    QTest::newRow("Gy MSA* with Gy exam")    << false << 5 << "MSAGy" << "MSA*";
    QTest::newRow("Gy MSA* with class-10 exam") << false << 5 << "MSA10" << "MSA";
    QTest::newRow("Gy MSA without exam")     << false << 2 << "" << "eESA";
}

void TstPrognosen::class10()
{
    QFETCH(bool, sts);
    QFETCH(int, code);
    QFETCH(QString, pruefung);
    QFETCH(QString, abschluss);
    f->kontext("102", sts);
    f->schueler(1, "10a", {{"Abschluss", "alt"}});
    if (pruefung == "MSA10") {
        for (const char *fach : {"Deu", "Mat", "Eng"})
            f->pruefung(1, "10", fach, "MSA", "E3");
    } else if (pruefung == "MSAGy") {
        for (const char *fach : {"Deu", "Mat", "Eng"})
            f->msaGy(1, fach, "E3");
    }
    PrognoseSpeichern(1, code, "102", Meldungsmatrix(4, 23));
    QCOMPARE(f->value("SELECT Abschluss FROM Schueler WHERE SchNummer = 1"), abschluss);
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPrognosen::storeEdges()
{
    f->kontext("102", true);
    f->schueler(1, "10a", {{"Abschluss", "alt"}});
    Meldungsmatrix mm(4, 23);
    // Twice: one row with the second values.
    PrognoseSpeichern(1, ErgSEKII, "101", mm);
    PrognoseSpeichern(1, ErgOhneAbschluss, "101", mm);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Prognosen WHERE SchNummer = 1"), 1);
    QCOMPARE(HolePrognose(1, "101"), QString("oA"));
    // A date key never touches the student row; code 1 gives "eESA" by the
    // working stage.
    PrognoseSpeichern(1, ErgESA, "12.03.2026", mm);
    QCOMPARE(HolePrognose(1, "12.03.2026"), QString("eESA"));
    QCOMPARE(f->value("SELECT Abschluss FROM Schueler WHERE SchNummer = 1"), QString("alt"));
    // No student row at a leaving stage: the prognosis alone is stored.
    PrognoseSpeichern(7, ErgMSA, "102", mm);
    QCOMPARE(HolePrognose(7, "102"), QString("MSA"));
    QCOMPARE(HolePrognose(7, "101"), QString());
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPrognosen::failingStore()
{
    f->kontext("102", true);
    f->schueler(1, "10a", {{"Abschluss", "alt"}});
    f->prognose(1, "102", "ESA");
    f->schreibsperre("Schueler");
    PrognoseSpeichern(1, ErgOhneAbschluss, "102", Meldungsmatrix(4, 23));
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QCOMPARE(HolePrognose(1, "102"), QString("ESA"));
    QCOMPARE(f->value("SELECT Abschluss FROM Schueler WHERE SchNummer = 1"), QString("alt"));

    // A selection that fails inside the unit: reported, nothing stored.
    f->exec("DROP TABLE Schueler");
    PrognoseSpeichern(1, ErgMSA, "102", Meldungsmatrix(4, 23));
    QCOMPARE(f->ui.messages().size(), 2);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QCOMPARE(HolePrognose(1, "102"), QString("ESA"));
}

void TstPrognosen::lastPrognosis_data()
{
    QTest::addColumn<QString>("stufe");      // working stage
    QTest::addColumn<QString>("frage");      // stage asked for
    QTest::addColumn<bool>("rueckgriff");
    QTest::addColumn<QString>("ergebnis");
    // Stored: 081 "a", 082 "", 091 "c", 092 "d".
    QTest::newRow("class 7")          << "072" << "072" << true << "";
    QTest::newRow("own stage")        << "091" << "091" << true << "c";
    QTest::newRow("081 looks no further") << "082" << "082" << true << "a";
    QTest::newRow("empty 081")        << "081" << "081" << true << "a";
    QTest::newRow("102 reads 101")    << "102" << "102" << true << "";
    QTest::newRow("101 reads 092")    << "101" << "101" << true << "d";
    QTest::newRow("092 reads 091")    << "092" << "092" << false << "d";
    QTest::newRow("no fall-back")     << "082" << "082" << false << "";
}

void TstPrognosen::lastPrognosis()
{
    QFETCH(QString, stufe);
    QFETCH(QString, frage);
    QFETCH(bool, rueckgriff);
    QFETCH(QString, ergebnis);
    f->kontext(stufe, true);
    f->prognose(1, "081", "a");
    f->prognose(1, "082", "");
    f->prognose(1, "091", "c");
    f->prognose(1, "092", "d");
    QCOMPARE(HoleLetztePrognose(1, frage, rueckgriff), ergebnis);
}

void TstPrognosen::mergeParts()
{
    Notenmatrix m = neueNotenmatrix();
    auto zeile = [&](int z, const QString &name, const QString &code) {
        m.set(z, SpName, name);
        m.set(z, SpCode, code);
        m.set(z, SpNote, Zensuren::Note_CodiertNachNote(code));
    };
    zeile(1, "Deutsch", "8");
    zeile(4, "Naturwissenschaften", "11");   // 2
    zeile(5, "Gesellschaft", "14");
    zeile(6, "Naturwissenschaften", "8");    // 3
    zeile(7, "Gesellschaft", "2");
    zeile(8, "Gesellschaft", "8");
    zeile(9, "Gesellschaft", "8");           // a fourth part enters no grade
    NotenzusammenfassZw(m, 9);
    QCOMPARE(m.at(4, SpNote), QString("2-"));   // (11 + 8) / 2 = 9.5 -> 10
    QCOMPARE(m.at(4, SpCode), QString("10"));
    QCOMPARE(m.at(4, SpESA), QString("1"));
    QCOMPARE(m.at(5, SpNote), QString("3 "));   // (14 + 2 + 8) / 3 = 8
    QCOMPARE(m.at(6, SpName), QString());
    QCOMPARE(m.at(9, SpName), QString());
    QCOMPARE(m.at(1, SpNote), QString("3 "));   // alone: unchanged
}

void TstPrognosen::interimMatrix()
{
    f->kontext("092", false);
    f->fach(60, "NW1", "Naturwissenschaften", "", "SFx");
    f->fach(61, "NW2", "Naturwissenschaften", "", "SFx");
    f->fach(62, "WPx", "Wahlpflicht", "--");
    f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursWochenstdn) "
            "VALUES (1, ?, '092', 'K', 'Ges', 2)", {PrognosenFixture::Jg});
    auto zw = [&](const QString &fach, const QString &note, const QString &datum = "01.03.2027") {
        f->exec("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, KursArt, Note, Datum) VALUES (1, ?, 'K', ?, ?)",
                {fach, note, datum});
    };
    zw("Deu", "8");
    zw("Mat", "5");
    zw("Eng", "nb");
    zw("Ges", " 11 ");
    zw("Bio", "*3");
    zw("NW1", "11");
    zw("NW2", "8");
    zw("Phy", "2");
    zw("Che", "14");
    zw("Kun", "8");
    zw("WPx", "kB");   // not on the report: no flag
    zw("Deu", "2", "15.01.2027");
    Notenmatrix m = neueNotenmatrix();
    bool kB = true;
    LeseNotenEMSAZw(1, "01.03.2027", m, kB);
    QVERIFY(!kB);
    // Englisch "nb" closes up; the two science parts are merged.
    QCOMPARE(namen(m), QStringList({"Deutsch=3", "Mathematik=4", "Chemie=1", "Geschichte=2", "Kunst=3",
                                    "Naturwissenschaften=2-", "Physik=5"}));
    QCOMPARE(m.at(4, SpCode), QString("11"));
    QCOMPARE(m.at(4, SpStunden), QString("2"));
    QCOMPARE(m.at(4, SpFach), QString());

    f->exec("UPDATE ZwNotenSch SET Note = 'kb' WHERE FachKuerzel = 'Kun'");
    LeseNotenEMSAZw(1, "01.03.2027", m, kB);
    QVERIFY(kB);
    QCOMPARE(m.at(0, 0), QString("6"));

    LeseNotenEMSAZw(1, "02.02.2000", m, kB);
    QCOMPARE(m.at(0, 0), QString("1"));
    QCOMPARE(m.at(1, SpName), QString());
    QVERIFY(!kB);
}

void TstPrognosen::interimSeventeen()
{
    f->kontext("092", false);
    for (int i = 1; i <= 17; ++i) {
        const QString code = QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0'));
        f->fach(100 + i, code, QStringLiteral("Fach %1").arg(i), QString(), "Ges");
        f->exec("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, KursArt, Note, Datum) VALUES (1, ?, 'K', '8', 'd')",
                {code});
    }
    // Read after the sixteenth further subject: never reached.
    f->exec("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, KursArt, Note, Datum) VALUES (1, 'Deu', 'K', '8', 'd')");
    Notenmatrix m = neueNotenmatrix();
    bool kB = false;
    LeseNotenEMSAZw(1, "d", m, kB);
    QCOMPARE(m.at(0, 0), QString("17"));
    QCOMPARE(m.at(1, SpName), QString());
    QCOMPARE(m.at(17, SpName), QString("Fach 16"));
}

void TstPrognosen::failedQueryRaises()
{
    f->schueler(1);
    f->exec("DROP TABLE ZusatzLeistungen");
    QString n, s;
    QVERIFY_THROWS_EXCEPTION(QueryError, HoleSpracheErsatz(1, n, s));
    f->exec("DROP TABLE Prognosen");
    QVERIFY_THROWS_EXCEPTION(QueryError, HolePrognose(1, "082"));
    f->exec("DROP TABLE ZwNotenSch");
    Notenmatrix m = neueNotenmatrix();
    bool kB = false;
    QVERIFY_THROWS_EXCEPTION(QueryError, LeseNotenEMSAZw(1, "d", m, kB));
}

QTEST_MAIN(TstPrognosen)
#include "tst_prognosen.moc"
