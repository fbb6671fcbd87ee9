// The notes on the school career of the final-year reports: the sentences
// chosen for each case.

#include "printing/zeugnis/ZeugnisRahmen.h"

#include <QTest>

using namespace Drucken;

class TstZeugnislaufbahn : public QObject
{
    Q_OBJECT
private slots:
    void prognosis_data();
    void prognosis();
    void promotion_data();
    void promotion();
    void classTen_data();
    void classTen();
    void classNine_data();
    void classNine();
    void gymnasium_data();
    void gymnasium();
    void formNumber_data();
    void formNumber();
    void noteBlock_data();
    void noteBlock();
    void classSix();
};

const QString kMsaTeil = QStringLiteral("An der Abschlussprüfung für den mittleren Schulabschluss wurde teilgenommen.");
const QString kEsaTeil =
    QStringLiteral("An der Abschlussprüfung für den ersten allgemeinbildenden Schulabschluss wurde teilgenommen.");
const QString kLeistung = QStringLiteral(" wird bei gleichbleibender Leistungsentwicklung");

void TstZeugnislaufbahn::prognosis_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<bool>("esaIn9");
    QTest::addColumn<bool>("weiblich");
    QTest::addColumn<QString>("satz");
    QTest::newRow("SEK") << "101" << "SEK II" << false << false
                         << "Der Schüler" + kLeistung + " die Versetzung in die gymnasiale Oberstufe erreichen.";
    QTest::newRow("msa lower case") << "101" << "msa" << false << true
                                    << "Die Schülerin" + kLeistung + " den mittleren Schulabschluss erreichen.";
    QTest::newRow("eESA") << "092" << "eESA" << true << false
                          << "Der Schüler" + kLeistung
                                 + " den erweiterten ersten allgemeinbildenden Schulabschluss erreichen.";
    QTest::newRow("class-9 ESA at 101")
        << "101" << "eESA" << true << true
        << "Der erste allgemeinbildende Schulabschluss wurde in Klasse 9 erreicht. Bei gleichbleibender "
           "Leistungsentwicklung wird die Schülerin den erweiterten ersten allgemeinbildenden Schulabschluss "
           "erreichen.";
    QTest::newRow("oA") << "101" << "oA" << false << false << "";
    QTest::newRow("dash") << "101" << "-" << false << false << "";
    QTest::newRow("none") << "101" << "" << true << false << "";
}

void TstZeugnislaufbahn::prognosis()
{
    QFETCH(QString, stufe);
    QFETCH(QString, prognose);
    QFETCH(bool, esaIn9);
    QFETCH(bool, weiblich);
    QFETCH(QString, satz);
    QCOMPARE(prognoseSatz(stufe, prognose, esaIn9, weiblich), satz);
}

void TstZeugnislaufbahn::promotion_data()
{
    QTest::addColumn<bool>("msa");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("StS promoted") << true << "SEK II" << true
                                  << "Der Schüler wird in die Vorstufe der gymnasialen Oberstufe versetzt.";
    QTest::newRow("Gy promoted") << true << "sek II" << false
                                 << "Der Schüler wird in die Studienstufe der gymnasialen Oberstufe versetzt.";
    QTest::newRow("StS not") << false << "SEK II" << true << "";
    QTest::newRow("Gy not") << false << "SEK II" << false << "Der Schüler ist nicht versetzt.";
    QTest::newRow("Gy no prognosis") << true << "" << false << "Der Schüler ist nicht versetzt.";
}

void TstZeugnislaufbahn::promotion()
{
    QFETCH(bool, msa);
    QFETCH(QString, prognose);
    QFETCH(bool, sts);
    QFETCH(QString, zeile);
    QCOMPARE(versetzungsZeile(msa, prognose, sts, false), zeile);
}

void TstZeugnislaufbahn::classTen_data()
{
    QTest::addColumn<bool>("msaPruefung");
    QTest::addColumn<bool>("esaPruefung");
    QTest::addColumn<QString>("abschluss");
    QTest::addColumn<bool>("esaIn9");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("msaErreicht");
    QTest::addColumn<bool>("zeile");
    QTest::newRow("MSA reached via SEK")
        << true << false << "SEK II" << false
        << kMsaTeil + "\nDer mittlere Schulabschluss wurde erreicht.\nNotiz" << true << true;
    QTest::newRow("MSA missed") << true << true << "" << false
                                << kMsaTeil + "\nDer mittlere Schulabschluss wurde nicht erreicht.\nNotiz" << false
                                << true;
    QTest::newRow("ESA exam reached")
        << false << true << "esa" << false
        << kEsaTeil + "\nDer erweiterte erste allgemeinbildende Schulabschluss wurde erreicht.\nNotiz" << false
        << false;
    QTest::newRow("ESA exam missed")
        << false << true << "" << true
        << kEsaTeil + "\nDer erste allgemeinbildende Schulabschluss wurde nicht erreicht.\nNotiz" << false << false;
    QTest::newRow("ESA in class 9") << false << false << "" << true
                                    << "Der erweiterte erste allgemeinbildende Schulabschluss wurde erreicht. \nNotiz"
                                    << false << false;
    QTest::newRow("nothing") << false << false << "" << false << "Notiz" << false << false;
}

void TstZeugnislaufbahn::classTen()
{
    QFETCH(bool, msaPruefung);
    QFETCH(bool, esaPruefung);
    QFETCH(QString, abschluss);
    QFETCH(bool, esaIn9);
    QFETCH(QString, text);
    QFETCH(bool, msaErreicht);
    QFETCH(bool, zeile);
    const Vermerk10 v = vermerk10Text({msaPruefung, esaPruefung, abschluss, esaIn9}, QStringLiteral("Notiz"));
    QCOMPARE(v.text, text);
    QCOMPARE(v.msaErreicht, msaErreicht);
    QCOMPARE(v.versetzungsZeile, zeile);
    QCOMPARE(vermerk10Text({}, QString()).text, QString());
}

void TstZeugnislaufbahn::classNine_data()
{
    QTest::addColumn<bool>("pruefung");
    QTest::addColumn<bool>("jahr2021");
    QTest::addColumn<bool>("erreicht");
    QTest::addColumn<bool>("ohnePruefung");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("vermerk");
    QTest::addColumn<QStringList>("bloecke");
    const QString esa = QStringLiteral("Der erste allgemeinbildende Schulabschluss wurde erreicht.");
    QTest::newRow("exam, reached, MSA")
        << true << false << true << false << "MSA" << "N"
        << QStringList{kEsaTeil + "\n" + esa + "\nN",
                       "Der Schüler" + kLeistung + " den mittleren Schulabschluss erreichen."};
    QTest::newRow("2020/2021 without exam") << false << true << true << false << "" << "" << QStringList{esa};
    QTest::newRow("exam missed, no prognosis: note once")
        << true << false << false << false << "oA" << "N"
        << QStringList{kEsaTeil + "\nDer erste allgemeinbildende Schulabschluss wurde nicht erreicht.\nN"};
    QTest::newRow("without exam, MSA")
        << false << false << false << true << "MSA" << ""
        << QStringList{"Der erste allgemeinbildende Schulabschluss wurde nach § 29 Absatz 2 APO-GrundStGy erreicht.",
                       "Der Schüler" + kLeistung + " den mittleren Schulabschluss erreichen."};
    QTest::newRow("nothing, oA") << false << false << false << false << "oA" << "" << QStringList{"- - -"};
    QTest::newRow("prognosis and note")
        << false << false << false << false << "ESA" << "N"
        << QStringList{"Der Schüler" + kLeistung + " den erweiterten ersten allgemeinbildenden Schulabschluss erreichen.",
                       "N"};
    QTest::newRow("eESA ends as ESA")
        << false << false << false << false << "eESA" << ""
        << QStringList{"Der Schüler" + kLeistung + " den erweiterten ersten allgemeinbildenden Schulabschluss erreichen.",
                       "- - -"};
    QTest::newRow("dash is none") << false << false << false << false << "-" << "" << QStringList{"- - -"};
}

void TstZeugnislaufbahn::classNine()
{
    QFETCH(bool, pruefung);
    QFETCH(bool, jahr2021);
    QFETCH(bool, erreicht);
    QFETCH(bool, ohnePruefung);
    QFETCH(QString, prognose);
    QFETCH(QString, vermerk);
    QFETCH(QStringList, bloecke);
    QCOMPARE(vermerk9Bloecke({pruefung, jahr2021, erreicht, ohnePruefung, prognose, false}, vermerk), bloecke);
}

void TstZeugnislaufbahn::gymnasium_data()
{
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("esa");
    QTest::addColumn<QString>("vermerk");
    QTest::addColumn<QString>("text");
    QTest::newRow("SEK II") << "SEK II" << "" << "102" << false << ""
                            << "Der mittlere Schulabschluss wurde erworben.\nDie Schülerin ist berechtigt in die "
                               "Studienstufe der gymnasialen Oberstufe einzutreten.";
    QTest::newRow("exam target wins") << "SEK II" << "MSAGy" << "102" << false << "N"
                                      << kMsaTeil + "\nDer mittlere Schulabschluss wurde erworben.\nN";
    QTest::newRow("ESA at 101") << "" << "" << "101" << true << ""
                                << "Der erste allgemeinbildende Schulabschluss wurde erworben.";
    QTest::newRow("ESA at 092") << "" << "" << "092" << true << "N"
                                << "Der erste allgemeinbildende Schulabschluss wurde erworben.\nN";
    QTest::newRow("SEK at 101") << "SEK II" << "" << "101" << false << "N" << "N";
    QTest::newRow("nothing") << "oA" << "" << "102" << false << "" << "";
}

void TstZeugnislaufbahn::gymnasium()
{
    QFETCH(QString, prognose);
    QFETCH(QString, ziel);
    QFETCH(QString, stufe);
    QFETCH(bool, esa);
    QFETCH(QString, vermerk);
    QFETCH(QString, text);
    QCOMPARE(vermerkGymText(prognose, ziel, stufe, stufe.left(2).toInt(), esa, true, vermerk), text);
}

void TstZeugnislaufbahn::formNumber_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("nummer");
    QTest::newRow("StS 5") << true << "051" << "StS 100 (Zeugnis Jgst 5+6) Fassung 11.2011";
    QTest::newRow("Gy 6") << false << "062" << "Gy 103 (Zeugnis Jgst 5+6) Fassung 11.2011";
    QTest::newRow("StS 7") << true << "072" << "StS 104 (Zeugnis Jgst 7 + 1. Hj 8) Fassung 11.2011";
    QTest::newRow("StS 081") << true << "081" << "StS 104 (Zeugnis Jgst 7 + 1. Hj 8) Fassung 11.2011";
    QTest::newRow("StS 082") << true << "082" << "StS 105 (Zeugnis 2. Hj 8) Fassung 11.2011";
    QTest::newRow("StS 10") << true << "101" << "StS 105 (Zeugnis Jgst 9 und 10) Fassung 11.2012";
    QTest::newRow("Gy 8") << false << "081" << "Gy 109 (Zeugnis Jgst 7 + 8) Fassung 11.2011";
    QTest::newRow("Gy 9") << false << "092" << "Gy 109 (Zeugnis Jgst 9 + 10) Fassung 11.2012";
}

void TstZeugnislaufbahn::formNumber()
{
    QFETCH(bool, sts);
    QFETCH(QString, stufe);
    QFETCH(QString, nummer);
    QCOMPARE(formularnummer(sts, stufe.left(2).toInt(), stufe), nummer);
}

void TstZeugnislaufbahn::noteBlock_data()
{
    QTest::addColumn<QString>("vermerk");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("gedruckt");
    QTest::newRow("8 characters in 7") << "  12345678 " << "072" << false;
    QTest::newRow("9 characters in 7") << "123456789" << "072" << true;
    QTest::newRow("081 empty") << "" << "081" << false;
    QTest::newRow("082 empty") << "" << "082" << true;
    QTest::newRow("9 empty") << "" << "091" << true;
}

void TstZeugnislaufbahn::noteBlock()
{
    QFETCH(QString, vermerk);
    QFETCH(QString, stufe);
    QFETCH(bool, gedruckt);
    QCOMPARE(vermerkBlockGedruckt(vermerk, stufe.left(2).toInt(), stufe), gedruckt);
}

void TstZeugnislaufbahn::classSix()
{
    QCOMPARE(uebergang6Satz("Ada", false, false), QStringLiteral("Ada kann in die Klasse 7 des Gymnasiums übergehen."));
    QCOMPARE(uebergang6Satz("Ada", false, true), QStringLiteral("Ada wird die Klasse 6 des Gymnasiums wiederholen."));
    QCOMPARE(uebergang6Satz("Ada", true, true),
             QStringLiteral("Ada kann nicht in die Klasse 7 des Gymnasiums, sondern in die Klasse 7 der "
                            "Stadtteilschule übergehen."));
    QCOMPARE(lernentwicklungKopf(false, 9), QString());
    QCOMPARE(lernentwicklungKopf(false, 8), QStringLiteral("Angaben zur individuellen Lernentwicklung:"));
}

QTEST_MAIN(TstZeugnislaufbahn)
#include "tst_zeugnislaufbahn.moc"
