// Classes of the year group: order letters, class list, class masks,
// class teachers.

#include "SchoolyearFixture.h"

namespace J = Jahrgaenge_Klassen;

class TestKlassen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buchstabenReparatur();
    void klassenlisteOhneBuchstabe();
    void vierzehnKlassen();
    void klassenmaske();
    void klassenKurs_data();
    void klassenKurs();
    void klassenleitung();

private:
    void klasse(SchoolyearFixture &fx, int nr, const QString &name, const QVariant &id, const QString &jg = QStringLiteral("2016"))
    {
        fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang) VALUES (?, ?, ?, ?)"),
                {nr, name, id, jg});
    }
};

void TestKlassen::buchstabenReparatur()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2016");
    klasse(fx, 1, QStringLiteral("5c"), QString(QLatin1String("")));
    klasse(fx, 2, QStringLiteral("5a"), QVariant());
    klasse(fx, 3, QStringLiteral("5b"), QStringLiteral("a"));
    klasse(fx, 4, QStringLiteral("5x"), QStringLiteral("q"), QStringLiteral("2017"));
    J::KlassID();
    QCOMPARE(fx.value(QStringLiteral("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '5a'")), QStringLiteral("a"));
    QCOMPARE(fx.value(QStringLiteral("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '5c'")), QStringLiteral("c"));
    QCOMPARE(fx.value(QStringLiteral("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '5x'")), QStringLiteral("q"));
    QCOMPARE(fx.ui.messages(), QStringList{QStringLiteral("Bitte die Kennbuchstaben der Klassen überprüfen.")});
}

void TestKlassen::klassenlisteOhneBuchstabe()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2016");
    klasse(fx, 1, QStringLiteral("5b"), QStringLiteral("b"));
    klasse(fx, 2, QStringLiteral("5a"), QStringLiteral("a"));
    klasse(fx, 3, QStringLiteral("5z"), QString(QLatin1String("")));
    klasse(fx, 4, QStringLiteral("5A"), QStringLiteral("A"));
    QString list = QStringLiteral("Alle");
    J::SuchKlassen(list);
    QCOMPARE(list, QStringLiteral("Alle,5z,5A,5a,5b"));
    QCOMPARE(J::AnzKlass, 4);
    QCOMPARE(J::Klassen[1], QStringLiteral("5z"));
    QCOMPARE(fx.ui.messages(),
             QStringList{QStringLiteral("Der Klasse 5z muss noch ein Klassen-Ordnungsbuchstabe zugeordnet werden.")});
    QCOMPARE(J::holeKlasse(1), QStringLiteral("5a"));   // lower-case letters only
    QCOMPARE(J::holeKlasse(2), QStringLiteral("5b"));
    QCOMPARE(J::holeKlasse(13), QString());
    QCOMPARE(J::holeKlasseID(QStringLiteral("5A")), int('A'));
    QCOMPARE(J::holeKlasseID(QStringLiteral("5z")), 0);
    QCOMPARE(J::holeKlasseID(QStringLiteral("7q")), 0);
}

void TestKlassen::vierzehnKlassen()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2016");
    for (int i = 0; i < 14; ++i)
        klasse(fx, i + 1, QStringLiteral("K%1").arg(QChar('a' + i)), QString(QChar('a' + i)));
    QString list;
    J::SuchKlassen(list);
    QCOMPARE(J::AnzKlass, 12);
    QCOMPARE(list.split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 12);
    QCOMPARE(J::Klassen[12], QStringLiteral("Kl"));
    QVERIFY(fx.ui.saw(QStringLiteral("mehr als 12 Klassen")));
    QVERIFY(fx.ui.saw(QStringLiteral("Km, Kn")));
}

void TestKlassen::klassenmaske()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2016");
    klasse(fx, 1, QStringLiteral("7a"), QStringLiteral("a"));
    klasse(fx, 2, QStringLiteral("7c"), QStringLiteral("c"));
    klasse(fx, 3, QStringLiteral("7C"), QStringLiteral("C"));
    klasse(fx, 4, QStringLiteral("7m"), QStringLiteral("m"));
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursKlassen) VALUES (1, '2016', '071', 4095)"));
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursKlassen) VALUES (2, '2016', '071', 7)"));
    const QStringList pupils{QStringLiteral("7a"), QStringLiteral("7C"), QStringLiteral("7m"), QStringLiteral("9z")};
    for (int i = 0; i < pupils.size(); ++i) {
        fx.exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Klasse) VALUES (?, ?)"), {i + 1, pupils.at(i)});
        fx.exec(QStringLiteral("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (?, 1)"), {i + 1});
    }
    fx.exec(QStringLiteral("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (99, 1)"));   // no student row
    J::KlassEintragen(1);
    QCOMPARE(fx.count(QStringLiteral("SELECT KursKlassen FROM Kurse WHERE KursNummer = 1")), 5);
    J::KlassEintragen(2);   // no members
    QCOMPARE(fx.count(QStringLiteral("SELECT KursKlassen FROM Kurse WHERE KursNummer = 2")), 0);
    QVERIFY(fx.ui.messages().isEmpty());
}

void TestKlassen::klassenKurs_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7 ac") << "071" << 5 << "Klasse 7 ac";
    QTest::newRow("10ac") << "101" << 5 << "Klasse 10ac";
    QTest::newRow("empty mask") << "082" << 0 << "Klasse 8 ";
    QTest::newRow("all twelve") << "091" << 4095 << "Klasse 9 abcdefghijkl";
}

void TestKlassen::klassenKurs()
{
    QFETCH(QString, stage);
    QFETCH(int, mask);
    QFETCH(QString, expected);
    SchoolyearFixture fx;
    J::stufe = stage;
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, KursKlassen) VALUES (1, ?)"), {mask});
    QCOMPARE(J::Klassen_Kurs(1), expected);
    QCOMPARE(J::Klassen_Kurs(2), QString());
}

void TestKlassen::klassenleitung()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2016");
    fx.exec(QStringLiteral("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel, LehrerTitel, LehrerName) VALUES (1, 'Mü', '', 'Müller')"));
    fx.exec(QStringLiteral("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel, LehrerTitel, LehrerName) VALUES (2, 'Sch', 'Dr.', 'Schulz')"));
    fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (1, '7a', '2016', 'Mü', '')"));
    fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (2, '7b', '2016', 'Sch', 'Mü')"));
    fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (3, '7c', '2016', '', 'Mü')"));
    QCOMPARE(J::KlassLehrer1(QStringLiteral("7a")), QStringLiteral("Mü"));
    QCOMPARE(J::KlassLehrer1(QStringLiteral("7b")), QStringLiteral("Klassenleitung"));
    QCOMPARE(J::KlassLehrer1(QStringLiteral("7c")), QString());
    QCOMPARE(J::KlassLehrer1(QStringLiteral("7x")), QStringLiteral("Klassenleitung"));
    QCOMPARE(J::KlassLehrer2(QStringLiteral("7a")), QStringLiteral(" Müller"));
    QCOMPARE(J::KlassLehrer2(QStringLiteral("7b")), QStringLiteral("Dr. Schulz/ Müller"));
    QCOMPARE(J::KlassLehrer2(QStringLiteral("7x")), QString());
}

QTEST_MAIN(TestKlassen)
#include "tst_klassen.moc"
