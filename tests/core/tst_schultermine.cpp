// School dates of a year and the report issue date of a stage.
#include "core/Schultermine.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace globalsModule;

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestSchultermine : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("single") << QStringList{"Liste;01.01.2024;02.01.2024", "Konferenz;02.02.2024"}
                                << QStringList{"02.02.2024"};
        QTest::newRow("range") << QStringList{"L", "Projekt; 15.04.2024 ; 19.04.2024 "}
                               << QStringList{"15.04.2024", "16.04.2024", "17.04.2024", "18.04.2024", "19.04.2024"};
        QTest::newRow("one-day range") << QStringList{"L", "P;15.04.2024;15.04.2024"} << QStringList{"15.04.2024"};
        QTest::newRow("end before start") << QStringList{"L", "P;15.04.2024;10.04.2024"} << QStringList{"15.04.2024"};
        QTest::newRow("end without zeros") << QStringList{"L", "P;29.02.2024;2.3.2024"}
                                           << QStringList{"29.02.2024", "01.03.2024", "02.03.2024"};
        // Every entry is written as the calendar writes its days.
        QTest::newRow("start without zeros") << QStringList{"L", "P;2.2.2024"} << QStringList{"02.02.2024"};
        QTest::newRow("end no date") << QStringList{"L", "P;15.04.2024;bald"} << QStringList{"15.04.2024"};
        QTest::newRow("invalid start") << QStringList{"L", "P;irgendwann;19.04.2024"} << QStringList{"irgendwann"};
        QTest::newRow("no date") << QStringList{"L", "nur Name", "  ", ""} << QStringList{};
        QTest::newRow("many fields") << QStringList{"L", "P;01.05.2024;;a;b;c;d;e;f;g"} << QStringList{"01.05.2024"};
    }
    void lines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, dates);
        QCOMPARE(schultermineAusZeilen(lines), dates);
    }

    void longRangeStopsAfter60Days()
    {
        const QStringList d = schultermineAusZeilen({"L", "P;01.01.2024;31.12.2024"});
        QCOMPARE(d.size(), 61);
        QCOMPARE(d.last(), QStringLiteral("01.03.2024"));
    }

    void files()
    {
        TestHome home;
        schuldat1 = QStringList{"alt"};
        Leseschuldaten(2024);   // no file: unchanged
        QCOMPARE(schuldat1, QStringList{"alt"});
        // The shared folder "Termine" beside the program.
        write(QDir(home.path()).absoluteFilePath("../Termine/Termine 2024.txt"),
              "Termine\r\nA;03.03.2024\r\nB;04.03.2024;05.03.2024\r\n");
        Leseschuldaten(2024);
        QCOMPARE(schuldat1, (QStringList{"03.03.2024", "04.03.2024", "05.03.2024"}));
        // The program folder wins.
        write(home.file("Termine 2024.txt"), "Termine\nÜbergabe;06.03.2024");
        Leseschuldaten(2024);
        QCOMPARE(schuldat1, QStringList{"06.03.2024"});
        // Only the list's name: the dates are emptied.
        write(home.file("Termine 2025.txt"), "Termine 2025");
        Leseschuldaten(2025);
        QVERIFY(schuldat1.isEmpty());
        QFile::remove(QDir(home.path()).absoluteFilePath("../Termine/Termine 2024.txt"));
        QDir().rmdir(QDir(home.path()).absoluteFilePath("../Termine"));
    }

    void zeugnisdatum()
    {
        QTemporaryDir dir;
        auto fresh = TestDatabases::make("sqlite", dir);
        QVERIFY(fresh);
        WaboDb = std::shared_ptr<Database>(fresh->db.release());
        QString cols;
        for (const QString &s : stufenCodes())
            cols += ", ZA" + s + " VarChar(100)";
        QVERIFY(WaboDb->execute("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar(100)" + cols + ")"));
        QVERIFY(WaboDb->execute("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, ZA101, ZA102) VALUES"
                                " (1, 'Jahrgang 2015', '29.01.2025', NULL), (2, 'O''Brien', '30.01.2025', '')"));
        Jahrgaenge_Klassen::Jhrg = "Jahrgang 2015";
        QCOMPARE(HoleZeugnisdatum("101"), QStringLiteral("29.01.2025"));
        QCOMPARE(HoleZeugnisdatum("102"), QString());
        // Only the twelve stage codes name a column.
        QCOMPARE(HoleZeugnisdatum("10"), QString());
        QCOMPARE(HoleZeugnisdatum("101 FROM Jahrgaenge --"), QString());
        QCOMPARE(HoleZeugnisdatum(""), QString());
        Jahrgaenge_Klassen::Jhrg = "O'Brien";
        QCOMPARE(HoleZeugnisdatum("101"), QStringLiteral("30.01.2025"));
        Jahrgaenge_Klassen::Jhrg = "Unbekannt";
        QCOMPARE(HoleZeugnisdatum("101"), QString());
        Jahrgaenge_Klassen::Jhrg.clear();
        QCOMPARE(HoleZeugnisdatum("101"), QString());
        WaboDb.reset();
    }
};

QTEST_GUILESS_MAIN(TestSchultermine)
#include "tst_schultermine.moc"
