// Text splitting, number fields and the students' file-name keys.
#include "core/FileNames.h"
#include "core/Zerlege.h"
#include "remarks/AnmerkungLesen.h"
#include "core/globalsModule.h"
#include "db/TestDatabases.h"
#include "schoolyear/Faechernamen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace globalsModule;

class TestZerlege : public QObject {
    Q_OBJECT
private slots:
    void zerlegeFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("entries");   // entries 1..(size)
        QTest::newRow("three") << "a; b ;c" << ";" << 3 << QStringList{"a", "b", "c"};
        QTest::newRow("trailing sep") << "a;b;" << ";" << 2 << QStringList{"a", "b", ""};
        QTest::newRow("two trailing") << "a;b;;" << ";" << 3 << QStringList{"a", "b", "", ""};
        QTest::newRow("inner empty") << "a;;c" << ";" << 3 << QStringList{"a", "", "c"};
        QTest::newRow("only sep") << ";" << ";" << 1 << QStringList{"", ""};
        QTest::newRow("no sep") << " abc " << ";" << 1 << QStringList{"abc"};
        QTest::newRow("crlf") << "x\r\ny" << "\r\n" << 2 << QStringList{"x", "y"};
        QTest::newRow("dollar") << "p$q" << "$" << 2 << QStringList{"p", "q"};
    }
    void zerlegeFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, sep);
        QFETCH(int, count);
        QFETCH(QStringList, entries);
        QStringList fields{"zero"};
        int n = -1;
        zerlege(text, sep, fields, n);
        QCOMPARE(n, count);
        QCOMPARE(fields.at(0), QStringLiteral("zero"));
        QCOMPARE(fields.mid(1, entries.size()), entries);
    }

    void zerlegeEmptyKeepsOldEntries()
    {
        QStringList fields{"", "alt1", "alt2", "alt3"};
        int n = 9;
        zerlege(QString(), ";", fields, n);
        QCOMPARE(n, 0);
        QCOMPARE(fields, (QStringList{"", "alt1", "alt2", "alt3"}));
        zerlege("neu", ";", fields, n);
        QCOMPARE(n, 1);
        QCOMPARE(fields, (QStringList{"", "neu", "alt2", "alt3"}));
    }

    // A record with more fields than the caller expected does not overrun
    // the list: it grows.
    void zerlegeGrows()
    {
        QStringList fields(7);
        int n = 0;
        QStringList many;
        for (int i = 1; i <= 40; ++i)
            many << QString::number(i);
        zerlege(many.join(';'), ";", fields, n);
        QCOMPARE(n, 40);
        QVERIFY(fields.size() >= 41);
        QCOMPARE(fields.at(40), QStringLiteral("40"));
    }

    void zerlegeWPGroups()
    {
        Faechernamen::Faechernam[0][4] = "Alt";
        zerlegeWP("Deu, Eng,Mat,", 0);
        QCOMPARE(Faechernamen::fachanzahl[0], 3);
        QCOMPARE(Faechernamen::Faechernam[0][1], QStringLiteral("Deu"));
        QCOMPARE(Faechernamen::Faechernam[0][2], QStringLiteral("Eng"));
        QCOMPARE(Faechernamen::Faechernam[0][4], QStringLiteral("Alt"));
        zerlegeWP(QString(), 2);
        QCOMPARE(Faechernamen::fachanzahl[2], 0);
        // More than 50 codes: only what fits is stored.
        QStringList codes;
        for (int i = 0; i < 60; ++i)
            codes << QStringLiteral("F%1").arg(i);
        zerlegeWP(codes.join(','), 3);
        QCOMPARE(Faechernamen::fachanzahl[3], 50);
        QCOMPARE(Faechernamen::Faechernam[3][50], QStringLiteral("F49"));
        zerlegeWP("X", 7);   // no such group: nothing happens
        zerlegeWP("X", -1);
    }

    void leerNullValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("3.9") << "3.9" << 3;
        QTest::newRow("-2.5") << "-2.5" << -2;
        QTest::newRow("12abc") << "12abc" << 12;
        QTest::newRow("blank 7") << " 7" << 7;
        QTest::newRow("huge") << "99999999999999" << std::numeric_limits<int>::max();
    }
    void leerNullValues()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(leerNull(text), value);
    }

    void ganzzahlImBereichValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("lo");
        QTest::addColumn<qint64>("hi");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("value");
        QTest::newRow("in range") << "14" << qint64(0) << qint64(14) << true << qint64(14);
        QTest::newRow("above") << "15" << qint64(0) << qint64(14) << false << qint64(0);
        QTest::newRow("below") << "-1" << qint64(0) << qint64(14) << false << qint64(0);
        QTest::newRow("no number is 0") << "x" << qint64(0) << qint64(14) << true << qint64(0);
        QTest::newRow("fraction cut") << "3.9x" << qint64(0) << qint64(14) << true << qint64(3);
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << std::numeric_limits<qint64>::min()
                                        << std::numeric_limits<qint64>::max() << false << qint64(0);
        QTest::newRow("far negative") << "-9000000000000000000" << std::numeric_limits<qint64>::min()
                                      << std::numeric_limits<qint64>::max() << false << qint64(0);
    }
    void ganzzahlImBereichValues()
    {
        QFETCH(QString, text);
        QFETCH(qint64, lo);
        QFETCH(qint64, hi);
        QFETCH(bool, fits);
        QFETCH(qint64, value);
        const auto n = ganzzahlImBereich(text, lo, hi);
        QCOMPARE(n.has_value(), fits);
        if (fits)
            QCOMPARE(*n, value);
    }

    void leerNull1Values()
    {
        QCOMPARE(leerNull1(0), QString());
        QCOMPARE(leerNull1(12), QStringLiteral("12"));
        QCOMPARE(leerNull1(-3), QStringLiteral("-3"));
    }

    void keys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("key1");
        QTest::addColumn<QString>("key3");
        QTest::newRow("plain") << "Meier" << "Ann" << "MeierAnn" << "MeierAnn";
        QTest::newRow("von") << "von Berg" << "Ann" << "vonBergAnn" << "vBergAnn";
        QTest::newRow("Von") << "Von Berg" << "Ann" << "VonBergAnn" << "vBergAnn";
        QTest::newRow("von der") << "von der Au" << "Ann" << "vonderAuAnn" << "vdAuAnn";
        QTest::newRow("Vonnegut") << "Vonnegut" << "Kurt" << "VonnegutKurt" << "vegutKurt";
        QTest::newRow("double names") << "Meier-Lu Sch." << "Ann M." << "Meier-LuSchAnnM" << "Meier-LuSchAnnM";
        QTest::newRow("separators") << "a/b\\c" << "../x" << "a_b_c_x" << "a_b_c_x";
    }
    void keys()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, key1);
        QFETCH(QString, key3);
        QCOMPARE(NameFuerSchDat1(name, vorname), key1);
        QCOMPARE(NameFuerSchDat3(name, vorname), key3);
    }

    void textFileName()
    {
        QTemporaryDir dir;
        auto fresh = TestDatabases::make("sqlite", dir);
        QVERIFY(fresh);
        WaboDb = std::shared_ptr<Database>(fresh->db.release());
        QVERIFY(WaboDb->execute("CREATE TABLE Schueler (SchNummer Integer, Name VarChar(100), Vorname VarChar(100))"));
        QVERIFY(WaboDb->execute("INSERT INTO Schueler VALUES (1, ' von der Au ', 'Ann Kathrin'), (2, 'von Berg', 'Ole'),"
                                " (3, 'Meier', 'Jo'), (4, 'a/../b', 'c'), (5, 'Vonnegut', 'Kurt')"));
        // The surname's leading blank makes "von der " not start it: trimmed first.
        QCOMPARE(NameFuerSchTextdatei(1), QStringLiteral("vdAuAnnKathrin.txt"));
        QCOMPARE(NameFuerSchTextdatei(2), QStringLiteral("vBergOle.txt"));
        QCOMPARE(NameFuerSchTextdatei(3), QStringLiteral("MeierJo.txt"));
        // "von" without its blank is part of the surname here.
        QCOMPARE(NameFuerSchTextdatei(5), QStringLiteral("VonnegutKurt.txt"));
        const QString bad = NameFuerSchTextdatei(4);
        QVERIFY(!bad.contains('/'));
        QVERIFY(FileNames::staysInside(dir.path(), dir.filePath(bad)));
        WaboDb.reset();
    }

    void sanitizer_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "Müller Anna" << "Müller Anna";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("dotdot") << ".." << "__";
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("reserved") << "a:b*c?\"<>|" << "a_b_c_____";
        QTest::newRow("control") << QString("a\nb") << "a_b";
        QTest::newRow("blanks") << "  x  " << "x";
        QTest::newRow("empty") << "" << "";
    }
    void sanitizer()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(FileNames::sanitize(in), out);
    }

    void staysInside()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        QVERIFY(FileNames::staysInside(d, d + "/x.txt"));
        QVERIFY(FileNames::staysInside(d, d + "/sub/../x.txt"));
        QVERIFY(!FileNames::staysInside(d, d + "/../x.txt"));
        QVERIFY(!FileNames::staysInside(d, d));
        QVERIFY(!FileNames::staysInside(d, d + "x/y"));
        QVERIFY(FileNames::staysInside(d, d + "/" + FileNames::sanitize("../../etc/passwd")));
    }
};

QTEST_GUILESS_MAIN(TestZerlege)
#include "tst_zerlege.moc"
