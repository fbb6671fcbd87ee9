// The teaching distribution grid of a year group.
#include "core/UntVertDat.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace globalsModule;

class TestUntVertDat : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabases::Fresh> m_fresh;

    static QString at(const Verteilung &g, int row, int col) { return g.value(row).value(col); }

private slots:
    void initTestCase()
    {
        m_fresh = TestDatabases::make("sqlite", m_dir);
        QVERIFY(m_fresh);
        WaboDb = std::shared_ptr<Database>(m_fresh->db.release());
        QVERIFY(WaboDb->execute("CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar(100), Stufe VarChar(10),"
                                " Schule VarChar(10), KursKlassen Integer, KursArt VarChar(100), Kursname VarChar(100),"
                                " FachKuerzel VarChar(10), KursNr VarChar(10), LehrerKuerzel VarChar(100))"));
        QVERIFY(WaboDb->execute("CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar(10))"));
        const char *rows =
            "INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursKlassen, KursArt, FachKuerzel, KursNr, LehrerKuerzel) VALUES"
            " (1, 'J''23', '071', 3, 'K', 'Deu', '1', 'X'),"
            " (2, 'J''23', '071', 2, 'K', 'Deu', '2', 'Y'),"
            " (3, 'J''23', '071', 5, 'K1', 'Mat', '1', 'Z'),"
            " (4, 'J''23', '072', 1, 'K', 'Eng', '1', 'Q'),"      // other stage
            " (5, 'J''23', '071', 1, 'K', 'Tut', '1', 'T'),"
            " (6, 'J''23', '071', 1, 'WP', 'Spa', '1', 'W'),"
            " (7, 'J''23', '071', 2, 'WP1', 'Spa', '2', 'V'),"
            " (8, 'J''23', '071', 0, 'K', 'Kun', '1', 'N'),"
            " (9, 'Andere', '071', 1, 'K', 'Deu', '1', 'A'),"
            " (10, 'J''23', '071', 4096, 'K', 'Bio', '1', 'B')";
        QVERIFY(WaboDb->execute(rows));
        QVERIFY(WaboDb->execute("INSERT INTO Faecher VALUES (1, 'Tut'), (2, 'Deu'), (3, 'Geo')"));
        Jahrgaenge_Klassen::stufe = "071";
    }
    void cleanupTestCase() { WaboDb.reset(); }

    void compulsory()
    {
        zerlegeWP_("Deu,Eng,Tut,Mat,Kun,Bio", 0);
        Verteilung g;
        int count = 0;
        UntVertDat("k", count, g, "J'23");
        // Deu, Mat, Kun (mask 0 still gives a column), Bio; Eng has no course
        // at this stage, Tut is left out.
        QCOMPARE(count, 4);
        QCOMPARE(at(g, 0, 3), QStringLiteral("Deu"));
        QCOMPARE(at(g, 1, 3), QStringLiteral(" X"));
        QCOMPARE(at(g, 2, 3), QStringLiteral("X Y"));
        QCOMPARE(at(g, 0, 4), QStringLiteral("Mat"));
        QCOMPARE(at(g, 1, 4), QStringLiteral(" Z"));
        QCOMPARE(at(g, 2, 4), QString());
        QCOMPARE(at(g, 3, 4), QStringLiteral(" Z"));
        QCOMPARE(at(g, 0, 5), QStringLiteral("Kun"));
        QCOMPARE(at(g, 1, 5), QString());
        // A class bit beyond the twelfth row grows the grid.
        QCOMPARE(at(g, 0, 6), QStringLiteral("Bio"));
        QCOMPARE(at(g, 13, 6), QStringLiteral(" B"));
    }

    void electivesAndAll()
    {
        zerlegeWP_("Spa", 1);
        Verteilung g;
        int count = 0;
        UntVertDat("WP", count, g, "J'23");
        QCOMPARE(count, 1);
        QCOMPARE(at(g, 1, 3), QStringLiteral(" W"));
        QCOMPARE(at(g, 2, 3), QString());
        ++count;   // the caller's label column
        UntVertDat("WP1", count, g, "J'23");
        QCOMPARE(count, 3);
        QCOMPARE(at(g, 0, 5), QStringLiteral("Spa"));
        QCOMPARE(at(g, 2, 5), QStringLiteral(" V"));
        UntVertDat("A", count, g, "J'23");
        // Tut and Deu from the catalogue; Geo has no course.
        QCOMPARE(count, 5);
        QCOMPARE(at(g, 0, 6), QStringLiteral("Tut"));
        QCOMPARE(at(g, 1, 6), QStringLiteral(" T"));
        QCOMPARE(at(g, 0, 7), QStringLiteral("Deu"));
    }

    void unknownKind()
    {
        Verteilung g{{"a"}};
        int count = 2;
        UntVertDat("WP6", count, g, "J'23");
        UntVertDat("X", count, g, "J'23");
        QCOMPARE(count, 2);
        QCOMPARE(g, (Verteilung{{"a"}}));
    }

private:
    static void zerlegeWP_(const QString &list, int group)
    {
        const QStringList codes = list.split(',');
        for (int i = 0; i < codes.size(); ++i)
            Faechernamen::Faechernam[group][i + 1] = codes.at(i);
        Faechernamen::fachanzahl[group] = int(codes.size());
    }
};

QTEST_GUILESS_MAIN(TestUntVertDat)
#include "tst_untvertdat.moc"
