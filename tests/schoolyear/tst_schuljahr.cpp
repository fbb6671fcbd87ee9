// Working context, school year, stage codes and the year-group menus.

#include "SchoolyearFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace J = Jahrgaenge_Klassen;

class TestSchuljahr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void schuljahr_data();
    void schuljahr();
    void vorSchuljahr();
    void klassenstufe_data();
    void klassenstufe();
    void stufeTexte();
    void spaltenNurAusFesterMenge();
    void menuTexte_data();
    void menuTexte();
    void menuIvkUndBasis();
    void menusFuellenMitDaten();
    void neuesFuellenBehaeltKontext();
    void jahrgaengeImSchuljahr();
    void kontextAusText();
};

void TestSchuljahr::schuljahr_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("neu");
    QTest::addColumn<QString>("expected");
    QTest::newRow("31 July") << QDate(2021, 7, 31) << false << "2020/2021";
    QTest::newRow("1 August") << QDate(2021, 8, 1) << false << "2021/2022";
    QTest::newRow("10 January") << QDate(2022, 1, 10) << false << "2021/2022";
    QTest::newRow("new school year") << QDate(2022, 1, 10) << true << "2022/2023";
}

void TestSchuljahr::schuljahr()
{
    QFETCH(QDate, today);
    QFETCH(bool, neu);
    QFETCH(QString, expected);
    Clock::setFixedDate(today);
    J::neuesSchuljahr = neu;
    J::SchuljahrLfd(0);
    QCOMPARE(J::schuljahr, expected);
    J::neuesSchuljahr = false;
    Clock::reset();
}

void TestSchuljahr::vorSchuljahr()
{
    J::schuljahr.clear();
    QCOMPARE(J::Vor_Schuljahr(), QString());
    J::schuljahr = QStringLiteral("2021/2022");
    QCOMPARE(J::Vor_Schuljahr(), QStringLiteral("2020/2021"));
}

void TestSchuljahr::klassenstufe_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("stufNr");
    QTest::newRow("10/1") << 10 << "101" << "091,092,101,102" << 3;
    QTest::newRow("5/2") << 5 << "052" << "051,052,061,062" << 2;
    QTest::newRow("6/1") << 6 << "061" << "051,052,061,062" << 3;
    QTest::newRow("8/2") << 8 << "082" << "071,072,081,082" << 4;
    QTest::newRow("level 11 unchanged") << 11 << "111" << "a,b,c,d" << 7;
}

void TestSchuljahr::klassenstufe()
{
    QFETCH(int, level);
    QFETCH(QString, stage);
    QFETCH(QString, band);
    QFETCH(int, stufNr);
    const QStringList before{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    for (int i = 1; i <= 4; ++i)
        J::Kls[i] = before.at(i - 1);
    J::StufNr = 7;
    J::KlStufe = level;
    J::stufe = stage;
    J::Klassenstufe();
    QCOMPARE((QStringList{J::Kls[1], J::Kls[2], J::Kls[3], J::Kls[4]}).join(QLatin1Char(',')), band);
    QCOMPARE(J::StufNr, stufNr);
    QVERIFY(J::Kls[0].isEmpty() && J::Kls[5].isEmpty());
}

void TestSchuljahr::stufeTexte()
{
    QCOMPARE(J::StufeHj(QStringLiteral("092")), QStringLiteral("9/2"));
    QCOMPARE(J::StufeKl(QStringLiteral("092")), QStringLiteral("9"));
    QCOMPARE(J::StufeHj(QStringLiteral("101")), QStringLiteral("10/1"));
    QCOMPARE(J::StufeKl(QStringLiteral("102")), QStringLiteral("10"));
    QCOMPARE(J::Menutitel(QStringLiteral("2015"), QStringLiteral("071")), QStringLiteral("Jahrgang 2015 (7/1)"));
}

void TestSchuljahr::spaltenNurAusFesterMenge()
{
    QCOMPARE(J::HoleJahrgFaecher(5), QStringLiteral("JahrgFaecher05"));
    QCOMPARE(J::HoleJahrgFaecher(10), QStringLiteral("JahrgFaecher10"));
    QCOMPARE(J::HoleJahrgFaecher(4), QStringLiteral("JahrgFaecher"));
    QCOMPARE(J::HoleJahrgFaecher(11), QStringLiteral("JahrgFaecher"));
    QCOMPARE(J::wpColumn(1, QStringLiteral("05")), QStringLiteral("JgWP1_05"));
    QCOMPARE(J::wpColumn(5, QStringLiteral("10")), QStringLiteral("JgWP5_10"));
    // Anything else gives no column name at all.
    QCOMPARE(J::wpColumn(6, QStringLiteral("05")), QString());
    QCOMPARE(J::wpColumn(1, QStringLiteral("11")), QString());
    QCOMPARE(J::wpColumn(1, QStringLiteral("5")), QString());
    QCOMPARE(J::wpColumn(1, QStringLiteral("05; DROP TABLE Kurse")), QString());
    QCOMPARE(J::lbColumn(QStringLiteral("07")), QStringLiteral("Lb07"));
    QCOMPARE(J::lbColumn(QStringLiteral("IV")), QString());
}

void TestSchuljahr::menuTexte_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("versetzt");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<QString>("laden");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<int>("hj");
    QTest::newRow("10 March 2021") << QDate(2021, 3, 10) << "0" << 2016 << "J (9/2)" << "J (10/1)" << 2;
    QTest::newRow("1 September 2021") << QDate(2021, 9, 1) << "0" << 2016 << "J (10/1)" << "J (10/1)" << 1;
    QTest::newRow("moved on, 10 March 2021") << QDate(2021, 3, 10) << "1" << 2016 << "J (10/1)" << "J (10/1)" << 1;
    QTest::newRow("moved on, 20 January 2022") << QDate(2022, 1, 20) << "1" << 2016 << "J (10/2)" << "J (11/1)" << 2;
    QTest::newRow("moved on, 1 February 2022") << QDate(2022, 2, 1) << "1" << 2016 << "J (11/1)" << "J (11/1)" << 1;
    QTest::newRow("20 January 2022") << QDate(2022, 1, 20) << "0" << 2016 << "J (10/1)" << "J (10/1)" << 1;
    QTest::newRow("31 January") << QDate(2021, 1, 31) << "0" << 2016 << "J (9/1)" << "J (9/1)" << 1;
    QTest::newRow("1 February") << QDate(2021, 2, 1) << "0" << 2016 << "J (9/2)" << "J (10/1)" << 2;
    QTest::newRow("31 July") << QDate(2021, 7, 31) << "0" << 2016 << "J (9/2)" << "J (10/1)" << 2;
    QTest::newRow("1 August") << QDate(2021, 8, 1) << "0" << 2016 << "J (10/1)" << "J (10/1)" << 1;
    QTest::newRow("not yet in class 5") << QDate(2021, 3, 10) << "0" << 2021 << "" << "J (5/1)" << 2;
    QTest::newRow("class 10 in half-year 2") << QDate(2021, 3, 10) << "0" << 2015 << "J (10/2)" << "J (11/1)" << 2;
    // Cut-off: on 31 July the year group of class 10 is still listed, on
    // 1 August it is not, and the menus keep their design items.
    QTest::newRow("31 July, class 10") << QDate(2021, 7, 31) << "0" << 2015 << "J (10/2)" << "J (11/1)" << 2;
    QTest::newRow("1 August, left") << QDate(2021, 8, 1) << "0" << 2015 << "" << "Ohne Titel" << 0;
}

void TestSchuljahr::menuTexte()
{
    QFETCH(QDate, today);
    QFETCH(QString, versetzt);
    QFETCH(int, beginn);
    QFETCH(QString, laden);
    QFETCH(QString, neu);
    QFETCH(int, hj);
    SchoolyearFixture fx;
    Clock::setFixedDate(today);
    fx.jahrgang(1, QStringLiteral("J"), beginn, {{QStringLiteral("HjVersetzt"), versetzt}});
    J::JahrgaengeLaden();
    QCOMPARE(J::jahrgangItems.size(), 1);
    QCOMPARE(J::jahrgangItems.first().caption, laden);
    QCOMPARE(J::NeuJahrgangItems.first().caption, neu);
    QCOMPARE(J::Hj, hj);   // at start-up the half-year of the last year group stays
}

void TestSchuljahr::menuIvkUndBasis()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 10));
    fx.jahrgang(1, QStringLiteral("IVK 7"), 2000);
    fx.jahrgang(2, QStringLiteral("Basis"), 2000);
    fx.jahrgang(3, QStringLiteral("IVK 10"), 2000);
    fx.jahrgang(4, QStringLiteral("2012"), 2012);   // older than class 10: not listed
    J::JahrgaengeLaden();
    QStringList captions;
    for (const auto &e : J::jahrgangItems)
        captions << e.caption;
    // Byte order of the names: "Basis" < "IVK 10" < "IVK 7"
    QCOMPARE(captions, (QStringList{QStringLiteral("Basis (10/2)"), QStringLiteral("IVK 10 (10/2)"),
                                    QStringLiteral("IVK 7 (7/2)")}));
    QCOMPARE(J::NeuJahrgangItems.at(2).caption, QStringLiteral("IVK 7 (8/1)"));
}

void TestSchuljahr::menusFuellenMitDaten()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 10));
    fx.jahrgang(1, QStringLiteral("2016"), 2016);
    fx.jahrgang(2, QStringLiteral("2021"), 2021);
    J::JahrgaengeLaden();
    QMenu laden, neu;
    laden.addAction(QStringLiteral("alt"));
    J::fillMenus(&laden, &neu);
    QCOMPARE(laden.actions().size(), 2);
    QCOMPARE(neu.actions().size(), 2);
    QAction *first = laden.actions().at(0);
    QCOMPARE(first->text(), QStringLiteral("2016 (9/2)"));
    QString name, stage;
    QVERIFY(J::entryOfAction(first, &name, &stage));
    QCOMPARE(name, QStringLiteral("2016"));
    QCOMPARE(stage, QStringLiteral("092"));
    QVERIFY(J::entryOfAction(neu.actions().at(0), &name, &stage));
    QCOMPARE(stage, QStringLiteral("101"));
    // The year group not yet in class 5 has an empty, hidden load entry.
    QVERIFY(!laden.actions().at(1)->isVisible());
    QVERIFY(!J::entryOfAction(laden.actions().at(1), &name, &stage));
    QVERIFY(J::entryOfAction(neu.actions().at(1), &name, &stage));
    QCOMPARE(stage, QStringLiteral("051"));
}

void TestSchuljahr::neuesFuellenBehaeltKontext()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 9, 1));
    fx.jahrgang(1, QStringLiteral("2016"), 2016);
    fx.jahrgang(2, QStringLiteral("2019"), 2019);
    J::Jhrg = QStringLiteral("2016");
    J::Hj = 2;
    J::KlStufe = 9;
    J::stufe = QStringLiteral("092");
    J::JgBeginn = 2016;
    J::JahrgaengeLaden();
    QCOMPARE(J::Hj, 2);
    QCOMPARE(J::KlStufe, 9);
    QCOMPARE(J::stufe, QStringLiteral("092"));
    QCOMPARE(J::JgBeginn, 2016);
    QCOMPARE(J::jahrgangItems.size(), 2);
    // A second refill replaces the entries instead of appending to them.
    J::JahrgaengeLaden();
    QCOMPARE(J::jahrgangItems.size(), 2);
}

void TestSchuljahr::jahrgaengeImSchuljahr()
{
    J::jahrgangItems.clear();
    for (int i = 0; i < 8; ++i)
        J::jahrgangItems.append({QStringLiteral("J%1").arg(i), QStringLiteral("0%1").arg(i + 52),
                                 QStringLiteral("J%1 (x/y)").arg(i)});
    J::jahrgangItems[1] = {QStringLiteral("Klein"), QString(), QString()};
    J::JahrgaengeImSchuljahr();
    QCOMPARE(J::jg[0][0], QStringLiteral("5"));   // six read, one skipped
    QCOMPARE(J::jg[1][0], QStringLiteral("J0"));
    QCOMPARE(J::jg[1][1], QStringLiteral("052"));
    QVERIFY(J::jg[2][0].isEmpty());
    QCOMPARE(J::jg[6][0], QStringLiteral("J5"));
    QVERIFY(J::jg[7][0].isEmpty());

    resetSchoolyearState();
    J::JahrgaengeImSchuljahr();
    QVERIFY(J::jg[0][0].isEmpty());
}

void TestSchuljahr::kontextAusText()
{
    QString name, stage;
    int hj = 0;
    QVERIFY(J::kontextAusText(QStringLiteral("Jahrgang 2015 (7/1)"), &name, &hj, &stage));
    QCOMPARE(name, QStringLiteral("Jahrgang 2015"));
    QCOMPARE(hj, 1);
    QCOMPARE(stage, QStringLiteral("071"));
    QVERIFY(J::kontextAusText(QStringLiteral("2014 (10/2)"), &name, &hj, &stage));
    QCOMPARE(stage, QStringLiteral("102"));
    QVERIFY(!J::kontextAusText(QStringLiteral("Ohne Titel"), &name, &hj, &stage));
}

QTEST_MAIN(TestSchuljahr)
#include "tst_schuljahr.moc"
