// The prognosis refresh end to end on fixture students: report grades in
// NotenSch, exam records, the stored prognosis and its explanation.

#include "tst_prognosen_fixture.h"

#include "qualification/Prognosen.h"
#include "qualification/Prognoselauf.h"

using namespace Prognosen;

// clang-format off

class TstPrognoseEnde : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<PrognosenFixture>(); }
    void cleanup() { f.reset(); }
    void stadtteilschule_data();
    void stadtteilschule();
    void gymnasium_data();
    void gymnasium();
    void targetDifferentKeepsItsPrognosis();
    void class9ExamRecordedInsideTheRefresh();

private:
    // "Deu=111,Mat=111,..." as year grades of the working stage.
    void noten(qint64 nr, const QString &liste)
    {
        for (const QString &n : liste.split(QLatin1Char(',')))
            f->note(nr, n.section('=', 0, 0), n.section('=', 1), QString(), n.section('=', 1));
    }
    QString gespeichert(qint64 nr, const char *spalte)
    {
        return f->value(QStringLiteral("SELECT %1 FROM Prognosen WHERE SchNummer = ? AND Stufe = ?").arg(QLatin1String(spalte)),
                        {nr, Jahrgaenge_Klassen::stufe});
    }
    std::unique_ptr<PrognosenFixture> f;
};

void TstPrognoseEnde::stadtteilschule_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("noten");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("msaPruefung");   // three taken MSA exam rows
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("erklaerung"); // beginning of the explanation

    const QString msa = QStringLiteral("Deu=111,Mat=111,Eng=114,Ges=114,Bio=114,Phy=114,Che=114,Kun=114,Mus=114");
    QTest::newRow("1: ESA") << "092" << "Deu=108,Mat=111,Eng=108,Ges=108,Bio=111,Phy=111,Che=111,Kun=111,Mus=111" << "" << false << "ESA" << "Erster allgemeinbildender Schulabschluss.";
    QTest::newRow("2: MSA with exam") << "102" << msa << "MSA" << true << "MSA" << "Mittlerer Schulabschluss.";
    QTest::newRow("1: target ESA lowers the MSA") << "102" << msa << "ESA" << true << "eESA" << "eESA, da ESA-Abschlussprüfung";
    QTest::newRow("6: extended ESA") << "102" << msa << "MSA" << false << "eESA" << "Erweiterter ESA erreicht.";
    QTest::newRow("3: SEK II") << "101" << "Deu=-8,Mat=-8,Eng=-8,Ges=-11,Bio=-11,Phy=-11,Che=-11,Kun=-11,Mus=-11" << "" << false << "SEK II" << "SEK II";
    QTest::newRow("4: no qualification") << "092" << "Deu=100,Mat=111,Eng=111,Ges=111,Bio=111,Phy=111,Che=111,Kun=111,Mus=111" << "" << false << "oA" << "Kein Abschluss möglich: G6 in Deutsch";
    QTest::newRow("0: kB") << "092" << "Deu=kB,Mat=111,Eng=111,Ges=111,Bio=111,Phy=111,Che=111,Kun=111,Mus=111" << "" << false << "" << "";
}

void TstPrognoseEnde::stadtteilschule()
{
    QFETCH(QString, stufe);
    QFETCH(QString, noten);
    QFETCH(QString, ziel);
    QFETCH(bool, msaPruefung);
    QFETCH(QString, prognose);
    QFETCH(QString, erklaerung);
    f->kontext(stufe, true);
    f->schueler(1, QStringLiteral("10a"), {{QStringLiteral("Prognose"), ziel}});
    this->noten(1, noten);
    if (msaPruefung)
        for (const char *fach : {"Deu", "Mat", "Eng"})
            f->pruefung(1, QStringLiteral("10"), QLatin1String(fach), QStringLiteral("MSA"), QStringLiteral("3"));
    PrognoseBer(1, stufe);
    QCOMPARE(gespeichert(1, "Prognose"), prognose);
    QVERIFY2(gespeichert(1, "Erlaeuterung").startsWith(erklaerung), qPrintable(gespeichert(1, "Erlaeuterung")));
    if (msaPruefung && stufe == QLatin1String("102") && ziel == QLatin1String("MSA"))
        QCOMPARE(f->value(QStringLiteral("SELECT AbschlPr10MSA FROM Schueler WHERE SchNummer = 1")), QStringLiteral("MSA"));
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPrognoseEnde::gymnasium_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("noten");
    QTest::addColumn<QString>("examen");     // MSA exam report grades: target "MSAGy"
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("erklaerung");

    // Plain codes: 11 = 2, 8 = 3, 5 = 4, 2 = 5, 0 = 6.
    QTest::newRow("1: ESA") << "092" << "Deu=5,Mat=5,Eng=5,Ges=5,Bio=0,Phy=5,Che=5,Kun=5,Mus=5" << "Deu=5,Mat=3,Eng=3" << "ESA" << "Erster allgemeinbildender Schulabschluss";
    QTest::newRow("2: MSA exam") << "101" << "Deu=5,Mat=5,Eng=5,Ges=5,Bio=0,Phy=5,Che=8,Kun=5,Mus=5" << "Deu=3,Mat=3,Eng=3" << "MSA" << "Mittlerer Schulabschluss";
    QTest::newRow("3: SEK II") << "101" << "Deu=8,Mat=8,Eng=8,Ges=8,Bio=2,Phy=11,Che=8,Kun=8,Mus=8" << "" << "SEK II" << "";
    QTest::newRow("5: MSA without exam") << "101" << "Deu=5,Mat=5,Eng=5,Ges=5,Bio=5,Frz=2,Che=5,Kun=5,Mus=5" << "" << "MSA" << "MSA (ohne MSA-Prüfung) erreicht.";
    QTest::newRow("2: MSA") << "101" << "Deu=5,Mat=5,Eng=5,Ges=2,Bio=2,Phy=5,Che=5,Kun=5,Mus=5" << "" << "MSA" << "Mittlerer Schulabschluss.";
}

void TstPrognoseEnde::gymnasium()
{
    QFETCH(QString, stufe);
    QFETCH(QString, noten);
    QFETCH(QString, examen);
    QFETCH(QString, prognose);
    QFETCH(QString, erklaerung);
    f->kontext(stufe, false);
    f->exec(QStringLiteral("UPDATE Faecher SET FachKennung = 1 WHERE FachKuerzel IN ('Eng', 'Frz')"));
    f->schueler(1, QStringLiteral("10a"), {{QStringLiteral("Prognose"), examen.isEmpty() ? QString() : QStringLiteral("MSAGy")}});
    f->exec(QStringLiteral("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Sprache2) VALUES (1, 'Englisch', 'Französisch')"));
    this->noten(1, noten);
    for (const QString &e : examen.split(QLatin1Char(','), Qt::SkipEmptyParts))
        f->msaGy(1, e.section('=', 0, 0), e.section('=', 1), e.section('=', 1));
    PrognoseBer(1, stufe);
    QCOMPARE(gespeichert(1, "Prognose"), prognose);
    QVERIFY2(gespeichert(1, "Erlaeuterung").startsWith(erklaerung), qPrintable(gespeichert(1, "Erlaeuterung")));
}

void TstPrognoseEnde::targetDifferentKeepsItsPrognosis()
{
    f->kontext(QStringLiteral("102"), true);
    f->schueler(1, QStringLiteral("10a"), {{QStringLiteral("Status"), QStringLiteral("2")}});
    this->noten(1, QStringLiteral("Deu=*3,Mat=111,Eng=111,Ges=111,Bio=111,Phy=111,Che=111"));
    f->prognose(1, QStringLiteral("102"), QStringLiteral("oA"));
    PrognoseBer(1, QStringLiteral("102"));
    QCOMPARE(gespeichert(1, "Prognose"), QStringLiteral("oA"));
}

void TstPrognoseEnde::class9ExamRecordedInsideTheRefresh()
{
    // One class-10 ESA exam grade counts because the class-9 ESA exam was
    // taken: that test records AbschlussPr9 inside the refresh's own unit.
    f->kontext(QStringLiteral("102"), true);
    f->schueler(1, QStringLiteral("10a"), {{QStringLiteral("Prognose"), QStringLiteral("ESA")}});
    this->noten(1, QStringLiteral("Deu=111,Mat=111,Eng=114,Ges=114,Bio=114,Phy=114,Che=114,Kun=114,Mus=114"));
    for (const char *fach : {"Deu", "Mat", "Eng"})
        f->pruefung(1, QStringLiteral("09"), QLatin1String(fach), QStringLiteral("ESA"), QStringLiteral("3"));
    f->pruefung(1, QStringLiteral("10"), QStringLiteral("Deu"), QStringLiteral("ESA"), QStringLiteral("4"));
    PrognoseBer(1, QStringLiteral("102"));
    QCOMPARE(f->value(QStringLiteral("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = 1")), QStringLiteral("ESA"));
    QCOMPARE(f->value(QStringLiteral("SELECT AbschlPr10ESA FROM Schueler WHERE SchNummer = 1")), QStringLiteral("eESA"));
    QCOMPARE(f->value(QStringLiteral("SELECT AbschlPr10MSA FROM Schueler WHERE SchNummer = 1")), QString());
    QCOMPARE(gespeichert(1, "Prognose"), QStringLiteral("eESA"));
    QVERIFY(f->ui.messages().isEmpty());
    QVERIFY(!globalsModule::WaboDb->inTransaction());
}

QTEST_MAIN(TstPrognoseEnde)
#include "tst_prognoseende.moc"
