// The promotion check after class 6 at a Gymnasium.

#include "tst_prognosen_fixture.h"

#include "qualification/Prognosen.h"

#include <QLocale>

using namespace Prognosen;
using Zensuren::Notenmatrix;

// Tables of cases read best one case per line.
// clang-format off

class TstGym6 : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<PrognosenFixture>(); f->kontext("062", false); }
    void cleanup() { f.reset(); }

    void rules_data();
    void rules();
    void stored();
    void readingGrades();
    void failingWrite();

private:
    std::unique_ptr<PrognosenFixture> f;
};

namespace {
const QString kSchnitt = QStringLiteral("Notenschnitt (Punkteskala 0 - 15): ");
}

void TstGym6::rules_data()
{
    QTest::addColumn<QString>("noten");   // "D,M,E|further,..." ("-" for an empty cell)
    QTest::addColumn<QString>("erlaeuterung");
    QTest::addColumn<QString>("prognose");
    QTest::newRow("8,25") << "11,8,9|5" << kSchnitt + "8,25 (etwas besser als Note 3 )" << "";
    QTest::newRow("7,75") << "8,8,8|7" << kSchnitt + "7,75 (etwas schlechter als Note 3 )" << "";
    QTest::newRow("8,00") << "8,8,8|" << kSchnitt + "8,00 ( = Note 3 )" << "";
    QTest::newRow("7,50") << "8,7,8|7" << kSchnitt + "7,50 (Note 3 /3-)" << "";
    QTest::newRow("4,00") << "4,4,4|" << kSchnitt + "4,00 ( = Note 4-)" << "";
    QTest::newRow("3,90") << "4,4,4|4,4,4,4,4,4,3"
                          << kSchnitt + "3,90 < 4 (= Note 4-), eine Versetzung ist nicht möglich." << "StS";
    QTest::newRow("Mathematik 3") << "8,3,8|8"
                                  << "Keine Versetzung möglich: 5+ in Mathematik.\n" + kSchnitt + "6,75 (etwas schlechter als Note 3-)" << "StS";
    QTest::newRow("Deutsch 2") << "2,8,8|8"
                               << "Keine Versetzung möglich: 5  in Deutsch.\n" + kSchnitt + "6,50 (Note 3-/4+)" << "StS";
    QTest::newRow("Deutsch 0") << "0,8,8|8,8"
                               << "Keine Versetzung möglich: 6 in Deutsch.\n" + kSchnitt + "6,40 (etwas besser als Note 4+)" << "StS";
    QTest::newRow("two further deficits") << "8,8,8|3,3" << kSchnitt + "6,00 ( = Note 4+)" << "";
    QTest::newRow("three further deficits") << "8,8,8|3,3,3"
                                            << "Keine Versetzung bei 3 mangelhaften Noten, (nur 2 sind ausgleichbar).\n" + kSchnitt + "5,50 (Note 4+/4 )" << "StS";
    QTest::newRow("no Deutsch") << "-,8,8|" << "Die Note in Deutsch fehlt.\n" + kSchnitt + "8,00 ( = Note 3 )" << "";
    QTest::newRow("no grade") << "-,-,-|" << "" << "";
}

void TstGym6::rules()
{
    QFETCH(QString, noten);
    QFETCH(QString, erlaeuterung);
    QFETCH(QString, prognose);
    Notenmatrix m(21, 4);
    const QStringList kern = noten.section('|', 0, 0).split(',');
    const QStringList weitere = noten.section('|', 1).split(',', Qt::SkipEmptyParts);
    for (int z = 1; z <= 3; ++z)
        m.set(z, 1, kern.at(z - 1) == "-" ? QString() : kern.at(z - 1));
    for (int i = 0; i < weitere.size(); ++i)
        m.set(4 + i, 1, weitere.at(i));
    m.set(0, 0, QString::number(3 + weitere.size()));
    QString e, p = "alt";
    Pruefe6(m, e, p);
    QCOMPARE(e, erlaeuterung);
    QCOMPARE(p, prognose);
}

void TstGym6::stored()
{
    // Under a locale with a decimal point the average keeps its comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    f->schueler(1);
    f->note(1, "Deu", "11");
    f->note(1, "Mat", "8");
    f->note(1, "Eng", "9");
    f->note(1, "Ges", "5");
    f->prognose(1, "062", "StS");
    Gym6Ber(1);
    QCOMPARE(f->value("SELECT Prognose FROM Prognosen WHERE SchNummer = 1 AND Stufe = '062'"), QString());
    QCOMPARE(f->value("SELECT Erlaeuterung FROM Prognosen WHERE SchNummer = 1 AND Stufe = '062'"),
             kSchnitt + "8,25 (etwas besser als Note 3 )");
    QCOMPARE(f->count("SELECT COUNT(*) FROM Prognosen WHERE SchNummer = 1"), 1);

    // "kB" in a further subject: the notice first, 0 points, one deficit.
    f->note(1, "Bio", "kB");
    Gym6Ber(1);
    QCOMPARE(f->value("SELECT Erlaeuterung FROM Prognosen WHERE SchNummer = 1 AND Stufe = '062'"),
             "Kein Abschluss bei 'kB'\n" + kSchnitt + "6,60 (etwas schlechter als Note 3-)");

    // A student without grades: both texts stored empty.
    Gym6Ber(2);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Prognosen WHERE SchNummer = 2 AND Prognose = '' AND Erlaeuterung = ''"), 1);
    QVERIFY(f->ui.messages().isEmpty());
    QLocale::setDefault(QLocale::c());
}

void TstGym6::readingGrades()
{
    f->schueler(1);
    f->note(1, "Deu", "2", "062", "11");   // year grade first
    f->note(1, "Mat", "nb");
    f->note(1, "Eng", "*3");
    f->note(1, "Ges", "8", "061");          // another stage
    for (int i = 1; i <= 17; ++i) {
        const QString code = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        f->fach(100 + i, code, QStringLiteral("Fach %1").arg(i));
        f->note(1, code, "8");
    }
    Notenmatrix m(21, 4);
    bool kB = true;
    LeseNoten6(1, m, kB);
    QVERIFY(!kB);
    QCOMPARE(m.at(0, 0), QString("19"));
    QCOMPARE(m.at(1, 1), QString("11"));
    QCOMPARE(m.at(2, 0), QString());   // "nb" and "*" count as missing
    QCOMPARE(m.at(3, 1), QString());
    QCOMPARE(m.at(4, 0), QString("Fach 1"));
    QCOMPARE(m.at(19, 0), QString("Fach 16"));
    f->note(1, "Bio", "KB");
    LeseNoten6(1, m, kB);
    QVERIFY(kB);
}

void TstGym6::failingWrite()
{
    f->schueler(1);
    f->note(1, "Deu", "2");
    f->prognose(1, "062", "alt");
    f->schreibsperre("Prognosen");
    Gym6Ber(1);
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QCOMPARE(f->value("SELECT Prognose FROM Prognosen WHERE SchNummer = 1"), QString("alt"));
}

QTEST_MAIN(TstGym6)
#include "tst_gym6.moc"
