// Loading a year group into the working context.

#include "SchoolyearFixture.h"

namespace J = Jahrgaenge_Klassen;

class TestJahrgDatenLesen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kontextUndMenues_data();
    void kontextUndMenues();
    void jahresnoten();
    void kursdateiPruefung_data();
    void kursdateiPruefung();
    void ohneZeileKeinAlterZustand();

private:
    static void prepare(SchoolyearFixture &fx)
    {
        // A complete catalogue and lists that draw no warnings.
        J::StS = true;
        Faechernamen::PruefeNamenpflichtfaecher();
        J::StS = false;
        Faechernamen::PruefeNamenpflichtfaecher();
        fx.fach(100, QStringLiteral("Deu"), QStringLiteral("Deutsch"));
        fx.fach(101, QStringLiteral("Spa"), QStringLiteral("Spanisch"), QString(), QString(), 1);
        for (int k = 1; k <= 3; ++k)
            for (const char *stage : {"091", "092", "101", "062", "071"})
                fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel) "
                                       "VALUES (?, '2016', ?, 'K', 'Deu')"),
                        {fx.count(QStringLiteral("SELECT COUNT(*) FROM Kurse")) + 1, QString::fromLatin1(stage)});
    }
};

void TestJahrgDatenLesen::kontextUndMenues_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("pruefe");
    QTest::addColumn<bool>("sts");
    QTest::newRow("StS 9") << "StS" << "091" << "Prüfungen, Fremdsprachenfolge" << true;
    QTest::newRow("Gy 9") << "Gy" << "091" << "Fremdsprachenfolge" << false;
    QTest::newRow("Gy 10") << "Gy" << "101" << "Überprüfungen, Fremdsprachenfolge" << false;
    QTest::newRow("empty form takes the school's") << "" << "101" << "Prüfungen, Fremdsprachenfolge" << true;
}

void TestJahrgDatenLesen::kontextUndMenues()
{
    QFETCH(QString, form);
    QFETCH(QString, stage);
    QFETCH(QString, pruefe);
    QFETCH(bool, sts);
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2020, 10, 1));
    prepare(fx);
    globalsModule::SchulForm = QStringLiteral("StS");
    const QString bio = QStringLiteral("Deu,Bio");
    fx.jahrgang(1, QStringLiteral("2016"), 2016,
                {{QStringLiteral("JahrgSchulForm"), form}, {QStringLiteral("WP_1"), QStringLiteral("1")},
                 {QStringLiteral("JahrgFaecher09"), bio}, {QStringLiteral("JahrgFaecher10"), bio},
                 {QStringLiteral("JgWP1_09"), QStringLiteral("Spa")}, {QStringLiteral("JgWP1_10"), QStringLiteral("Spa")}});
    fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang) VALUES (1, '9a', '2016')"));
    J::Jhrg = QStringLiteral("2016");
    J::Hj = 1;
    J::stufe = stage;
    J::JahrgDatenLesen();
    QCOMPARE(J::stu, stage.left(2));
    QCOMPARE(J::KlStufe, stage.left(2).toInt());
    QCOMPARE(J::StS, sts);
    QCOMPARE(J::Menues.Pruefe, pruefe);
    QCOMPARE(J::Menues.NiveauEnabled, sts);
    QCOMPARE(J::Menues.Klassenkurse, QStringLiteral("Teilungskurse <- Schüler"));
    QVERIFY(!J::Menues.empfehlungEnabled);
    QCOMPARE(Faechernamen::W_P, 1);
    QCOMPARE(globalsModule::beginn, QStringLiteral("2016"));
    QCOMPARE(J::schuljahr, QStringLiteral("2020/2021"));
    QCOMPARE(Faechernamen::Fachreihe.join(QLatin1Char(',')), QStringLiteral("Deu,Bio,Spa"));
    QCOMPARE(J::AnzKlass, 1);
    QCOMPARE(fx.value(QStringLiteral("SELECT KlasseID FROM Klassen")), QStringLiteral("a"));
    if (stage == QLatin1String("101")) {
        QCOMPARE((QStringList{J::Kls[1], J::Kls[2], J::Kls[3], J::Kls[4]}).join(QLatin1Char(',')),
                 QStringLiteral("091,092,101,102"));
        QCOMPARE(J::StufNr, 3);
    }
    // The class list is read before the letters are repaired: the first load
    // names the class without a letter, a second load is quiet.
    QCOMPARE(fx.ui.messages(),
             QStringList{QStringLiteral("Der Klasse 9a muss noch ein Klassen-Ordnungsbuchstabe zugeordnet werden.")});
    fx.ui.clear();
    J::JahrgDatenLesen();
    QVERIFY2(fx.ui.messages().isEmpty(), qPrintable(fx.ui.messages().join(QLatin1Char('|'))));
}

void TestJahrgDatenLesen::jahresnoten()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2020, 10, 1));
    fx.jahrgang(1, QStringLiteral("2016"), 2016, {{QStringLiteral("Jahresnoten7"), 1}});
    J::Jhrg = QStringLiteral("2016");
    J::stufe = QStringLiteral("062");
    J::JahrgDatenLesen();
    QVERIFY(Zensuren::Jahresnoten);
    QVERIFY(J::Menues.empfehlungEnabled);
    J::stufe = QStringLiteral("071");
    J::JahrgDatenLesen();
    QVERIFY(Zensuren::Jahresnoten);
    J::stufe = QStringLiteral("081");
    J::JahrgDatenLesen();
    QVERIFY(!Zensuren::Jahresnoten);
}

void TestJahrgDatenLesen::kursdateiPruefung_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("courses091");
    QTest::addColumn<int>("courses092");
    QTest::addColumn<QString>("message");
    const QString jetzt = QStringLiteral("Die Kursedatei muss noch für dieses Halbjahr eingerichtet werden.");
    const QString bald = QStringLiteral("Demnächst beginnt das neue Halbjahr. Die Kursedatei muss noch für das neue "
                                        "Halbjahr eingerichtet werden. Bitte rufen Sie 'Kurse' auf.");
    QTest::newRow("15 Jan, two") << QDate(2021, 1, 15) << 2 << 3 << jetzt;
    QTest::newRow("15 Jan, three") << QDate(2021, 1, 15) << 3 << 0 << "";
    QTest::newRow("16 Jan, two next") << QDate(2021, 1, 16) << 3 << 2 << bald;
    QTest::newRow("16 Jan, three next") << QDate(2021, 1, 16) << 0 << 3 << "";
}

void TestJahrgDatenLesen::kursdateiPruefung()
{
    QFETCH(QDate, today);
    QFETCH(int, courses091);
    QFETCH(int, courses092);
    QFETCH(QString, message);
    SchoolyearFixture fx;
    Clock::setFixedDate(today);
    globalsModule::IVKI = true;
    fx.jahrgang(1, QStringLiteral("IVK 9"), 2000);
    int nr = 0;
    for (int i = 0; i < courses091; ++i)
        fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe) VALUES (?, 'IVK 9', '091')"), {++nr});
    for (int i = 0; i < courses092; ++i)
        fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe) VALUES (?, 'IVK 9', '092')"), {++nr});
    J::Jhrg = QStringLiteral("IVK 9");
    J::stufe = QStringLiteral("091");
    J::JahrgDatenLesen();
    if (message.isEmpty())
        QVERIFY2(fx.ui.messages().isEmpty(), qPrintable(fx.ui.messages().join(QLatin1Char('|'))));
    else
        QCOMPARE(fx.ui.messages(), QStringList{message});
}

void TestJahrgDatenLesen::ohneZeileKeinAlterZustand()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2020, 10, 1));
    globalsModule::SchulForm = QStringLiteral("Gy");
    // The state a previous year group left behind.
    globalsModule::Schulform2 = QStringLiteral("StS");
    J::StS = true;
    Faechernamen::W_P = 1;
    Zensuren::Jahresnoten = true;
    Faechernamen::GruppeZerlegen(QStringLiteral("Deu,Mat"), 0);
    Faechernamen::Fachfolge[0] = QStringLiteral("Deu,Mat");
    J::AnzKlass = 3;
    J::Jhrg = QStringLiteral("Gibt es nicht");
    J::stufe = QStringLiteral("071");
    J::JahrgDatenLesen();
    QCOMPARE(globalsModule::Schulform2, QStringLiteral("Gy"));
    QVERIFY(!J::StS);
    QCOMPARE(Faechernamen::W_P, 0);
    QVERIFY(!Zensuren::Jahresnoten);
    QCOMPARE(Faechernamen::fachanzahl[0], 0);
    QVERIFY(Faechernamen::Fachfolge[0].isEmpty());
    QCOMPARE(Faechernamen::FachreiheAnz, -1);
    QCOMPARE(J::AnzKlass, 0);
    QCOMPARE(J::KlStufe, 7);
    QVERIFY(fx.ui.saw(QStringLiteral("Zum Jahrgang 'Gibt es nicht' gibt es keine Jahrgangsdaten.")));
}

QTEST_MAIN(TestJahrgDatenLesen)
#include "tst_jahrgdatenlesen.moc"
