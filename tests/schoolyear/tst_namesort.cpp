#include "SchoolFixture.h"
#include "core/globalsModule.h"
#include "schoolyear/MenueListboxPopup.h"
#include "schoolyear/Schuelerdat.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace MenueListboxPopup;

class TstNameSort : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void falte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folded");
        QTest::newRow("all letters") << QStringLiteral("ÄÖÜäöüß") << "AeOeUeaeoeuess";
        QTest::newRow("several of one kind") << QStringLiteral("Müller-Lüdenscheid") << "Mueller-Luedenscheid";
        QTest::newRow("others untouched") << QStringLiteral("Hélène v.d. 2-x") << QStringLiteral("Hélène v.d. 2-x");
        QTest::newRow("leading umlaut") << QStringLiteral("Özdemir, Ali") << "Oezdemir, Ali";
    }
    void falte()
    {
        QFETCH(QString, name);
        QFETCH(QString, folded);
        QCOMPARE(Falte(name), folded);
    }

    void sortiere_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sortedKeys");
        QTest::addColumn<QList<qint64>>("sortedNumbers");
        QTest::newRow("empty") << QStringList() << QStringList() << QList<qint64>();
        QTest::newRow("Oezdemir between Oelze and Opitz")
            << QStringList{QStringLiteral("Opitz"), QStringLiteral("Özdemir"), QStringLiteral("Oelze")}
            << QStringList{"Oelze", "Oezdemir", "Opitz"} << QList<qint64>{3, 2, 1};
        QTest::newRow("keys replace names")
            << QStringList{QStringLiteral("Müller"), QStringLiteral("Abel")} << QStringList{"Abel", "Mueller"}
            << QList<qint64>{2, 1};
        QTest::newRow("case ignored")
            << QStringList{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("ALPHA2")}
            << QStringList{"Alpha", "ALPHA2", "beta"} << QList<qint64>{2, 3, 1};
    }
    void sortiere()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sortedKeys);
        QFETCH(QList<qint64>, sortedNumbers);
        QList<qint64> numbers;
        for (int i = 0; i < names.size(); ++i)
            numbers.append(i + 1);
        Sortiere(names, numbers);
        QCOMPARE(names, sortedKeys);
        QCOMPARE(numbers, sortedNumbers);
    }

    void equalKeys()
    {
        QStringList names{QStringLiteral("Müller"), QStringLiteral("mueller")};
        QList<qint64> numbers{1, 2};
        Sortiere(names, numbers);
        QCOMPARE(names.at(0).compare(names.at(1), Qt::CaseInsensitive), 0);
    }

    void sortNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sort");
        QTest::newRow("von der") << "von der Heide" << "v.d.Heide, Anna" << "Heide, v.d., Anna";
        QTest::newRow("von") << QStringLiteral("von Bülow") << QStringLiteral("v.Bülow, Anna")
                             << QStringLiteral("Bülow, v., Anna");
        QTest::newRow("plain") << " Vonhoff " << "Vonhoff, Anna" << "Vonhoff, Anna";
    }
    void sortNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, sort);
        Schuelerdat::NameParts parts;
        parts.name = name;
        parts.vorname = QStringLiteral(" Anna");
        QCOMPARE(Schuelerdat::nameForm3(parts), shown);
        QCOMPARE(Schuelerdat::nameForm4(parts), sort);
    }

    void sortiereSchueler()
    {
        SchoolFixture fx;
        QVERIFY(fx.ok());
        fx.schueler(1, QStringLiteral("Opitz"), "Ole", "7a", "J1");
        fx.schueler(2, QStringLiteral("Özdemir"), "Ali", "7a", "J1");
        fx.schueler(3, QStringLiteral("Oelze"), "Olga", "7b", "J1");
        fx.schueler(4, QStringLiteral("Abel"), "Anna", "7a", "J2");
        // A value that would break a statement built as text stays a value.
        QStringList names;
        QList<qint64> numbers;
        SortiereSchueler(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY Name"),
                         {QStringLiteral("J1")}, names, numbers);
        QCOMPARE(numbers, (QList<qint64>{3, 2, 1}));
        QCOMPARE(names.at(1), QStringLiteral("Oezdemir, Ali"));

        // No rows: lists stay as they were, unsorted.
        QStringList keep{"b", "a"};
        QList<qint64> keepNr{2, 1};
        SortiereSchueler(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"),
                         {QStringLiteral("x' OR '1'='1")}, keep, keepNr);
        QCOMPARE(keep, (QStringList{"b", "a"}));
        QCOMPARE(keepNr, (QList<qint64>{2, 1}));
    }

    void missingStudentSkipped()
    {
        SchoolFixture fx;
        fx.schueler(1, "Berg", "Bea", "7a", "J1");
        QVERIFY(fx.db().execute(QStringLiteral("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (5, 1), (5, 99)")));
        QStringList names;
        QList<qint64> numbers;
        SortiereSchueler(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"), {5}, names, numbers);
        QCOMPARE(numbers, QList<qint64>{1});

        RecordSet rs = fx.db().select(QStringLiteral("SELECT SchNummer FROM KurseSch"));
        SortiereSchueler1(rs, names, numbers);
        QCOMPARE(numbers, QList<qint64>{1});
        QVERIFY(rs.eof());
        SortiereSchueler1(rs, names, numbers);   // at its end: both lists emptied
        QVERIFY(names.isEmpty() && numbers.isEmpty());
    }

    void locate_data()
    {
        QTest::addColumn<int>("firstMatch");
        QTest::addColumn<int>("topRow");
        QTest::newRow("row 0") << 0 << 0;
        QTest::newRow("row 1") << 1 << 0;
        QTest::newRow("row 10") << 10 << 8;
        QTest::newRow("row 20") << 20 << 18;
    }
    void locate()
    {
        QFETCH(int, firstMatch);
        QFETCH(int, topRow);
        QTableWidget list(40, 3);
        list.verticalHeader()->setDefaultSectionSize(20);
        list.resize(300, 8 * 20 + 30);
        for (int r = 0; r < 40; ++r)
            list.setItem(r, 1, new QTableWidgetItem(r == firstMatch || r == firstMatch + 1 ? "bader" : "Xaver"));
        list.setItem(39, 1, new QTableWidgetItem("Berg"));
        list.setColumnHidden(0, true);   // the number column, as the windows hide it
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        LocateSchueler(&list, QStringLiteral("B"));
        QCOMPARE(list.rowAt(0), topRow);
        QVERIFY(list.item(firstMatch, 1)->font().bold());
        QVERIFY(list.item(39, 1)->font().bold());
        QVERIFY(!list.item(firstMatch + 2, 1)->font().bold() || firstMatch + 2 == 39);

        // Another letter clears the marks; a text of two letters leaves all plain and does not scroll.
        list.scrollToTop();
        LocateSchueler(&list, QStringLiteral("Ba"));
        QCOMPARE(list.rowAt(0), 0);
        for (int r = 0; r < 40; ++r)
            QVERIFY(!list.item(r, 1)->font().bold());
    }

    void locateParticleAndEmpty()
    {
        QTableWidget empty(0, 3);
        LocateSchueler(&empty, QStringLiteral("a"));   // nothing happens
        QTableWidget list(2, 3);
        list.setItem(0, 1, new QTableWidgetItem("v.d.Heide"));
        list.setItem(1, 1, new QTableWidgetItem("Heinz"));
        LocateSchueler(&list, QStringLiteral("v"));
        QVERIFY(list.item(0, 1)->font().bold());
        QVERIFY(!list.item(1, 1)->font().bold());
    }
};

QTEST_MAIN(TstNameSort)
#include "tst_namesort.moc"
