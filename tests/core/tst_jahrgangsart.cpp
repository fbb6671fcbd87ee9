// Year-group kind flags, the list of foreign languages and table fields.
#include "core/FieldNames.h"
#include "core/Jahrgangsart.h"
#include "core/Sprachen.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace globalsModule;

class TestJahrgangsart : public QObject {
    Q_OBJECT
private slots:
    void flags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("before");   // IVKI, IVKESA, IVKMSA before the call as "000".."111"
        QTest::addColumn<QString>("after");    // IVK, IVKI, IVKESA, IVKMSA, Basisklasse
        QTest::newRow("MSA2 at 10") << "IVK MSA2" << 10 << "111" << "10010";
        QTest::newRow("MSA2 at 9") << "IVK MSA2" << 9 << "011" << "11000";
        QTest::newRow("MSA1 at 8 keeps") << "IVK MSA1" << 8 << "111" << "11010";
        QTest::newRow("ESA1 at 10") << "IVK ESA1" << 10 << "001" << "10100";
        QTest::newRow("ESA1 at 8 keeps") << "IVK ESA1" << 8 << "111" << "11100";
        QTest::newRow("ESA1 at 8 keeps 2") << "IVK ESA1" << 8 << "001" << "10000";
        QTest::newRow("IVK 9") << "IVK 9" << 9 << "011" << "11000";
        QTest::newRow("ivk 7-9 small") << "ivk 7-9" << 7 << "000" << "11000";
        QTest::newRow("IVK 5-6") << "IVK 5-6" << 5 << "000" << "11000";
        QTest::newRow("Basis") << "Basis" << 7 << "111" << "10001";
        QTest::newRow("basis small") << "basis" << 7 << "000" << "10001";
        QTest::newRow("Basisklasse is ordinary") << "Basisklasse" << 7 << "111" << "00000";
        QTest::newRow("ordinary") << "Jahrgang 2015" << 7 << "111" << "00000";
        QTest::newRow("empty") << "" << 7 << "111" << "00000";
    }
    void flags()
    {
        QFETCH(QString, name);
        QFETCH(int, stufe);
        QFETCH(QString, before);
        QFETCH(QString, after);
        IVKI = before[0] == '1';
        IVKESA = before[1] == '1';
        IVKMSA = before[2] == '1';
        Basisklasse = true;
        Jahrgaenge_Klassen::KlStufe = stufe;
        PruefeIVK(name);
        const QString got = QString("%1%2%3%4%5").arg(int(IVK)).arg(int(IVKI)).arg(int(IVKESA)).arg(int(IVKMSA)).arg(int(Basisklasse));
        QCOMPARE(got, after);
        QCOMPARE(Jahrgaenge_Klassen::KlStufe, stufe);
    }

    void msaPlusForcesLevel10()
    {
        Jahrgaenge_Klassen::KlStufe = 8;
        Jahrgaenge_Klassen::Hj = 2;
        Jahrgaenge_Klassen::stufe = "082";
        PruefeIVK("IVK MSA+");
        QCOMPARE(Jahrgaenge_Klassen::KlStufe, 10);
        QCOMPARE(Jahrgaenge_Klassen::stufe, QStringLiteral("102"));
        QVERIFY(IVK);
        QVERIFY(!IVKI);
        QVERIFY(!Basisklasse);
    }

    void languagesAndFields()
    {
        QTemporaryDir dir;
        auto fresh = TestDatabases::make("sqlite", dir);
        QVERIFY(fresh);
        WaboDb = std::shared_ptr<Database>(fresh->db.release());
        Faechernamen::Sprachen = "alt";
        DateiverwaltungUa::SucheSprachen();   // no table: the default
        QCOMPARE(Faechernamen::Sprachen, QStringLiteral("Eng,Frz,Spa,Rus,Lat"));

        QVERIFY(WaboDb->execute("CREATE TABLE Faecher (FachNummer Integer, FachName VarChar(100),"
                                " FachKuerzel VarChar(10), FachKennung Integer)"));
        DateiverwaltungUa::SucheSprachen();
        QCOMPARE(Faechernamen::Sprachen, QStringLiteral("Eng,Frz,Spa,Rus,Lat"));
        QVERIFY(WaboDb->execute("INSERT INTO Faecher VALUES (1, 'Englisch', 'Eng', 1), (2, 'Französisch', 'Frz', 1),"
                                " (3, 'Türkisch', 'Tür', 1), (4, 'Englisch alt', 'eng', 1), (5, 'Sport', 'Sp', 1),"
                                " (6, 'Mathe', 'Mat', 0), (7, 'Leer', '', 1)"));
        DateiverwaltungUa::SucheSprachen();
        // "Sp" is a code of its own, not a part of "Spa".
        QCOMPARE(Faechernamen::Sprachen, QStringLiteral("Eng,Frz,Spa,Rus,Lat,Tür,Sp"));
        QVERIFY(Faechernamen::istFremdsprache("spa"));
        QVERIFY(Faechernamen::istFremdsprache("Sp"));
        QVERIFY(!Faechernamen::istFremdsprache("S"));
        QVERIFY(!Faechernamen::istFremdsprache("Mat"));
        QVERIFY(!Faechernamen::istFremdsprache(""));

        QList<QStringList> fields(101, QStringList(4));
        GetFieldNames("Faecher", fields);
        QCOMPARE(fields[0][0], QStringLiteral("4"));
        QCOMPARE(fields[1][0], QStringLiteral("FachNummer"));
        QCOMPARE(fields[1][1], QStringLiteral("19"));
        QCOMPARE(fields[3][0], QStringLiteral("FachKuerzel"));
        QVERIFY(fields[3][1] != QStringLiteral("19"));
        QCOMPARE(fields[4][1], QStringLiteral("19"));
        QCOMPARE(fields[5][0], QString());
        QList<QStringList> none{{"0"}};
        GetFieldNames("Gibtsnicht", none);
        GetFieldNames("Faecher; DROP TABLE Faecher", none);
        QCOMPARE(none, (QList<QStringList>{{"0"}}));
        QVERIFY(WaboDb->hasTable("Faecher"));
        // A table wider than the caller's field table: the table grows.
        QString cols = "c0 Integer";
        for (int i = 1; i < 120; ++i)
            cols += QString(", c%1 VarChar(10)").arg(i);
        QVERIFY(WaboDb->execute("CREATE TABLE Breit (" + cols + ")"));
        QList<QStringList> wide(101, QStringList(4));
        GetFieldNames("Breit", wide);
        QCOMPARE(wide[0][0], QStringLiteral("120"));
        QCOMPARE(wide[120][0], QStringLiteral("c119"));
        WaboDb.reset();
    }
};

QTEST_GUILESS_MAIN(TestJahrgangsart)
#include "tst_jahrgangsart.moc"
