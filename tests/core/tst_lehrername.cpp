// Teacher names, the head of department of the working class level and the
// typing filter of abbreviations.
#include "core/Lehrername.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace globalsModule;

class TestLehrername : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabases::Fresh> m_fresh;

    void setSchule(const QString &von1, const QString &bis1, const QString &von2, const QString &bis2)
    {
        QVERIFY(WaboDb->execute("DELETE FROM Schule"));
        QVERIFY(WaboDb->execute("INSERT INTO Schule (SchuleNummer, SchuleLtng1, SchuleLtngGeschl1, LtngVon1, LtngBis1,"
                                " SchuleLtng2, SchuleLtngGeschl2, LtngVon2, LtngBis2) VALUES (1, 'Frau Erste', 'w', ?, ?,"
                                " 'Herr Zweiter', 'm', ?, ?)",
                                {von1, bis1, von2, bis2}));
    }

private slots:
    void initTestCase()
    {
        m_fresh = TestDatabases::make("sqlite", m_dir);
        QVERIFY(m_fresh);
        WaboDb = std::shared_ptr<Database>(m_fresh->db.release());
        QVERIFY(WaboDb->execute("CREATE TABLE Lehrer (LehrerNummer Integer, LehrerKuerzel VarChar(100),"
                                " LehrerAnrede VarChar(100), LehrerTitel VarChar(100), LehrerName VarChar(100),"
                                " LehrerVorname VarChar(100))"));
        QVERIFY(WaboDb->execute("INSERT INTO Lehrer VALUES (1, 'Mü', 'Herr', '', 'Müller', 'Max'),"
                                " (2, 'Sch', 'Frau', 'Dr. ', 'Schulz', 'Eva'), (3, 'O''N', 'Frau', 'Dr.', 'O''Neill', ''),"
                                " (4, 'Nu', 'Herr', NULL, 'Null', NULL)"));
        QVERIFY(WaboDb->execute("CREATE TABLE Schule (SchuleNummer Integer, SchuleLtng1 VarChar(100),"
                                " SchuleLtngGeschl1 VarChar(100), LtngVon1 VarChar(100), LtngBis1 VarChar(100),"
                                " LtngVon2 VarChar(100), LtngBis2 VarChar(100), SchuleLtng2 VarChar(100),"
                                " SchuleLtngGeschl2 VarChar(100))"));
    }
    void cleanupTestCase() { WaboDb.reset(); }

    void names_data()
    {
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("voll");
        QTest::addColumn<QString>("kurz");
        QTest::newRow("no title") << "Mü" << "Herr Müller" << " Müller";
        QTest::newRow("title with blank") << "Sch" << "Frau Dr. Schulz" << "Dr.  Schulz";
        QTest::newRow("title without blank") << "O'N" << "Frau Dr.O'Neill" << "Dr. O'Neill";
        QTest::newRow("null title") << "Nu" << "Herr Null" << " Null";
        QTest::newRow("unknown") << "XY" << "XY" << "XY";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("injection") << "' OR '1'='1" << "' OR '1'='1" << "' OR '1'='1";
    }
    void names()
    {
        QFETCH(QString, kuerzel);
        QFETCH(QString, voll);
        QFETCH(QString, kurz);
        QCOMPARE(lehrername(kuerzel), voll);
        QCOMPARE(lehrername1(kuerzel), kurz);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit first") << "1" << "";
        QTest::newRow("underscore first") << "_" << "_";
        QTest::newRow("umlaut first") << "Ä" << "Ä";
        QTest::newRow("sharp s first") << "ß" << "";
        QTest::newRow("percent second") << "Ab%" << "Ab";
        QTest::newRow("blank third") << "Ab " << "Ab";
        QTest::newRow("hyphen") << "Ab-" << "Ab-";
        QTest::newRow("digit") << "Ab1" << "Ab1";
        QTest::newRow("underscore") << "Ab_" << "Ab_";
        QTest::newRow("fourth umlaut") << "Abcö" << "Abcö";
        // Only the last character of a text of one to four counts.
        QTest::newRow("pasted path") << "../x" << "../x";
        QTest::newRow("slash last") << "A/" << "A";
        QTest::newRow("bracket after three") << "Mül(" << "Mül";
        QTest::newRow("bracket after four") << "Müll(" << "Müll(";
        QTest::newRow("archive marker") << "Müll(A)" << "Müll(A)";
        QTest::newRow("fifth mark") << "Abcd!" << "Abcd!";
        QTest::newRow("long ok") << "Abcdef" << "Abcdef";
        QTest::newRow("empty") << "" << "";
    }
    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(LehrernameKorrekt(typed), kept);
    }

    void abteilung_data()
    {
        QTest::addColumn<QString>("von1");
        QTest::addColumn<QString>("bis1");
        QTest::addColumn<QString>("von2");
        QTest::addColumn<QString>("bis2");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("geschl");
        QTest::newRow("7 first") << "5" << "7" << "8" << "10" << 7 << "Frau Erste" << "w";
        QTest::newRow("8 second") << "5" << "7" << "8" << "10" << 8 << "Herr Zweiter" << "m";
        QTest::newRow("overlap first wins") << "5" << "8" << "8" << "10" << 8 << "Frau Erste" << "w";
        QTest::newRow("both empty") << "" << "" << "" << "" << 7 << "" << "";
        QTest::newRow("empty lower bound") << "" << "7" << "" << "" << 5 << "Frau Erste" << "w";
        QTest::newRow("none") << "5" << "6" << "7" << "8" << 10 << "" << "";
    }
    void abteilung()
    {
        QFETCH(QString, von1);
        QFETCH(QString, bis1);
        QFETCH(QString, von2);
        QFETCH(QString, bis2);
        QFETCH(int, stufe);
        QFETCH(QString, name);
        QFETCH(QString, geschl);
        setSchule(von1, bis1, von2, bis2);
        Jahrgaenge_Klassen::KlStufe = stufe;
        QCOMPARE(Abteilunsltng(), name);
        QCOMPARE(Abteilunsltng1(), geschl);
    }

    void abteilungWithoutRecord()
    {
        QVERIFY(WaboDb->execute("DELETE FROM Schule"));
        QCOMPARE(Abteilunsltng(), QString());
        QCOMPARE(Abteilunsltng1(), QString());
    }
};

QTEST_GUILESS_MAIN(TestLehrername)
#include "tst_lehrername.moc"
