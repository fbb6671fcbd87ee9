// The refresh of a list of students (rows read at once, one unit) stores
// exactly what the refresh of each student on his own stores: on a small
// school with students of different cases, with and without failing writes.

#include "tst_prognosen_fixture.h"

#include "db/QueryError.h"
#include "qualification/Prognoselauf.h"

using namespace Prognosen;

// clang-format off

namespace {

const QList<qint64> kSchueler{1, 2, 3, 4, 5, 6, 7, 8, 9};

// "Deu=111,Mat=111,..." as year grades of the working stage.
void noten(PrognosenFixture &f, qint64 nr, const QString &liste)
{
    for (const QString &n : liste.split(QLatin1Char(',')))
        f.note(nr, n.section('=', 0, 0), n.section('=', 1), QString(), n.section('=', 1));
}

// The school: at a Stadtteilschule codes 108/111/114 are G grades, at a
// Gymnasium plain codes (11 = 2, 8 = 3, 5 = 4, 2 = 5).
void schule(PrognosenFixture &f, bool sts)
{
    const QString msa = sts ? QStringLiteral("Deu=111,Mat=111,Eng=114,Ges=114,Bio=114,Phy=114,Che=114,Kun=114,Mus=114")
                            : QStringLiteral("Deu=5,Mat=5,Eng=5,Ges=2,Bio=2,Phy=5,Che=5,Kun=5,Mus=5");
    const QString sek2 = sts ? QStringLiteral("Deu=-8,Mat=-8,Eng=-8,Ges=-11,Bio=-11,Phy=-11,Che=-11,Kun=-11,Mus=-11")
                             : QStringLiteral("Deu=8,Mat=8,Eng=8,Ges=8,Bio=2,Phy=11,Che=8,Kun=8,Mus=8");
    const QString schwach = sts ? QStringLiteral("Deu=100,Mat=111,Eng=111,Ges=111,Bio=111,Phy=111,Che=111,Kun=111,Mus=111")
                                : QStringLiteral("Deu=2,Mat=2,Eng=2,Ges=2,Bio=0,Phy=5,Che=5,Kun=5,Mus=5");
    f.exec(QStringLiteral("UPDATE Faecher SET FachKennung = 1 WHERE FachKuerzel IN ('Eng', 'Frz')"));
    auto mit = [](const char *spalte, const QString &wert) { return QVariantMap{{QLatin1String(spalte), wert}}; };

    // 1: MSA grades, target MSA, three taken MSA exams.
    f.schueler(1, QStringLiteral("10a"), mit("Prognose", sts ? QStringLiteral("MSA") : QStringLiteral("MSAGy")));
    noten(f, 1, msa);
    for (const char *fach : {"Deu", "Mat", "Eng"}) {
        f.pruefung(1, QStringLiteral("10"), QLatin1String(fach), QStringLiteral("MSA"), QStringLiteral("3"));
        f.msaGy(1, QLatin1String(fach), QStringLiteral("3"), QStringLiteral("3"));
    }
    // 2: the same grades, target ESA with a class-10 ESA exam; a stored
    // prognosis of the stage is updated.
    f.schueler(2, QStringLiteral("10a"), mit("Prognose", QStringLiteral("ESA")));
    noten(f, 2, msa);
    for (const char *fach : {"Deu", "Mat", "Eng"})
        f.pruefung(2, QStringLiteral("10"), QLatin1String(fach), QStringLiteral("ESA"), QStringLiteral("4"));
    f.prognose(2, Jahrgaenge_Klassen::stufe, QStringLiteral("oA"));
    // 3: MSA grades without any exam.
    f.schueler(3, QStringLiteral("10b"), mit("Prognose", QStringLiteral("MSA")));
    noten(f, 3, msa);
    // 4: target-different: keeps his stored prognosis.
    f.schueler(4, QStringLiteral("10b"), mit("Status", QStringLiteral("2")));
    noten(f, 4, msa);
    f.prognose(4, Jahrgaenge_Klassen::stufe, QStringLiteral("oA"));
    // 5: a "kB" grade.
    f.schueler(5);
    noten(f, 5, QString(msa).replace(QStringLiteral("Deu=111"), QStringLiteral("Deu=kB")).replace(QStringLiteral("Deu=5"), QStringLiteral("Deu=kB")));
    // 6: the class-9 ESA exam taken, one class-10 ESA exam grade: recorded
    // inside the refresh.
    f.schueler(6, QStringLiteral("10a"), mit("Prognose", QStringLiteral("ESA")));
    noten(f, 6, msa);
    for (const char *fach : {"Deu", "Mat", "Eng"})
        f.pruefung(6, QStringLiteral("09"), QLatin1String(fach), QStringLiteral("ESA"), QStringLiteral("3"));
    f.pruefung(6, QStringLiteral("10"), QStringLiteral("Deu"), QStringLiteral("ESA"), QStringLiteral("4"));
    // 7: upper-stage grades; Turkish in place of English, the practice exam
    // and the company learning task, a second foreign language with a 5.
    f.schueler(7, QStringLiteral("10b"));
    noten(f, 7, sek2);
    f.note(7, QStringLiteral("Tue"), sts ? QStringLiteral("-11") : QStringLiteral("11"), QString(), sts ? QStringLiteral("-11") : QStringLiteral("11"));
    f.note(7, QStringLiteral("Frz"), QStringLiteral("2"), QString(), QStringLiteral("2"));
    f.exec(QStringLiteral("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Sprache2) VALUES (7, 'Englisch', 'Französisch')"));
    f.zusatz(7, Jahrgaenge_Klassen::stufe.left(2) + QLatin1Char('1'), QStringLiteral("PoP"), QStringLiteral("2"));
    f.zusatz(7, Jahrgaenge_Klassen::stufe, QStringLiteral("BLA"), QStringLiteral("3"));
    // 8: weak grades.
    f.schueler(8, QStringLiteral("10a"), mit("Prognose", QStringLiteral("MSA")));
    noten(f, 8, schwach);
    // 9: grades but no student row.
    noten(f, 9, msa);
}

// Everything the refresh may write, in a fixed order.
QStringList bestand(PrognosenFixture &f)
{
    QStringList out;
    for (RecordSet rs = f.db->select(QStringLiteral("SELECT SchNummer, Stufe, Prognose, Erlaeuterung FROM Prognosen ORDER BY SchNummer, Stufe"));
         !rs.eof(); rs.moveNext())
        out << QStringLiteral("P %1 %2 %3 | %4").arg(rs.text(0), rs.text(1), rs.text(2), rs.text(3));
    for (RecordSet rs = f.db->select(QStringLiteral("SELECT SchNummer, AbschlPr10ESA, AbschlPr10MSA, AbschlussPr9, Abschluss, Abschluss9 FROM Schueler ORDER BY SchNummer"));
         !rs.eof(); rs.moveNext())
        out << QStringLiteral("S %1 %2 %3 %4 %5 %6").arg(rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5));
    return out;
}

} // namespace

class TstPrognoseBulk : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { f.reset(); }
    void listStoresWhatEachStoresAlone_data();
    void listStoresWhatEachStoresAlone();
    void errorStopsTheListAndRollsItBack();

private:
    void neueSchule(const QString &stufe, bool sts, const QString &sperre)
    {
        f.reset();
        f = std::make_unique<PrognosenFixture>();
        f->kontext(stufe, sts);
        schule(*f, sts);
        if (!sperre.isEmpty())
            f->exec(sperre);
    }
    std::unique_ptr<PrognosenFixture> f;
};

void TstPrognoseBulk::listStoresWhatEachStoresAlone_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("sperre"); // a trigger that makes writes fail

    const QString schueler2 = QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Schueler WHEN NEW.SchNummer IN (1, 2) BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QString prognose3 = QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON Prognosen WHEN NEW.SchNummer = 3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    QTest::newRow("StS 102") << "102" << true << "";
    QTest::newRow("StS 092") << "092" << true << "";
    QTest::newRow("StS 101") << "101" << true << "";
    QTest::newRow("Gy 102") << "102" << false << "";
    QTest::newRow("Gy 101") << "101" << false << "";
    QTest::newRow("StS 102, student rows locked") << "102" << true << schueler2;
    QTest::newRow("Gy 102, a prognosis locked") << "102" << false << prognose3;
}

void TstPrognoseBulk::listStoresWhatEachStoresAlone()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, sperre);

    neueSchule(stufe, sts, sperre);
    for (const qint64 nr : kSchueler)
        PrognoseBer(nr, stufe);
    const QStringList einzeln = bestand(*f);
    const QStringList meldungenEinzeln = f->ui.messages();

    neueSchule(stufe, sts, sperre);
    PrognoseBer(kSchueler, stufe);
    QCOMPARE(bestand(*f), einzeln);
    QCOMPARE(f->ui.messages(), meldungenEinzeln);
    QVERIFY(!f->db->inTransaction());
    // The cases are really different ones.
    QVERIFY(einzeln.filter(QStringLiteral("P ")).size() >= 5);
    if (!sperre.isEmpty())
        QVERIFY(!meldungenEinzeln.isEmpty() && meldungenEinzeln.first().startsWith(QStringLiteral("Datenbankfehler: ")));
}

void TstPrognoseBulk::errorStopsTheListAndRollsItBack()
{
    // The first student's exam is recorded before his grades are read; a
    // read that fails then stops the list, and nothing of it stays.
    neueSchule(QStringLiteral("102"), true, QString());
    const QStringList vorher = bestand(*f);
    f->exec(QStringLiteral("DROP TABLE Kurse"));
    QVERIFY_THROWS_EXCEPTION(QueryError, PrognoseBer(kSchueler, QStringLiteral("102")));
    QCOMPARE(bestand(*f), vorher);
    QVERIFY(!f->db->inTransaction());
}

QTEST_MAIN(TstPrognoseBulk)
#include "tst_prognosebulk.moc"
