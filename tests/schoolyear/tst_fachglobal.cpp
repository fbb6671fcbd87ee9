// The global subject change: every stored use moves, whole entries only,
// after a backup, all or nothing.

#include "SchoolyearFixture.h"

#include "FixtureSchool.h"
#include "TestDatabases.h"

#include <QTemporaryDir>

namespace F = Faechernamen;

class TestFachGlobal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listen_data();
    void listen();
    void keinAltesKuerzelUebrig();
    void kollisionRolltZurueck();
    void leeresKuerzelTutNichts();
    void einJahrgangKorrigieren();
    void serverNurMitSicherung_data();
    void serverNurMitSicherung();

private:
    void fill(SchoolyearFixture &fx);
};

void TestFachGlobal::listen_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("compulsory");
    QTest::addColumn<QString>("expected");
    QTest::newRow("duplicate removed") << "Deu,Eng,Bio,Che" << true << "Deu,Eng,Bio";
    QTest::newRow("with blanks") << "Deu, Eng, Bio, Che" << true << "Deu, Eng, Bio";
    QTest::newRow("replaced entry removed") << "Bio,Deu,Che,Eng" << true << "Bio,Deu,Eng";
    QTest::newRow("new code twice already") << "Bio,Deu,Bio" << true << "Bio,Deu";
    QTest::newRow("elective keeps both") << "Bio,Che" << false << "Bio,Bio";
    QTest::newRow("old code twice") << "Che,Deu,Che" << false << "Bio,Deu,Bio";
    QTest::newRow("whole entries only") << "Chem,Deu,Che2,ChE" << false << "Chem,Deu,Che2,ChE";
}

void TestFachGlobal::listen()
{
    QFETCH(QString, list);
    QFETCH(bool, compulsory);
    QFETCH(QString, expected);
    QString after = F::listeErsetzen(list, QStringLiteral("Che"), QStringLiteral("Bio"));
    if (compulsory)
        after = F::doppelEntfernen(after, QStringLiteral("Bio"));
    QCOMPARE(after, expected);
}

void TestFachGlobal::fill(SchoolyearFixture &fx)
{
    fx.jahrgang(1, QStringLiteral("2016"), 2016,
                {{QStringLiteral("JahrgFaecher"), QStringLiteral("Deu,Sp2")},
                 {QStringLiteral("JahrgFaecher08"), QStringLiteral("Deu, Sp2, Spa")},
                 {QStringLiteral("JgWP1"), QStringLiteral("Sp2")},
                 {QStringLiteral("JgWP1_08"), QStringLiteral("Sp2,Sp20")},
                 {QStringLiteral("JgWP5_10"), QStringLiteral("Frz,Sp2")}});
    fx.jahrgang(2, QStringLiteral("2017"), 2017, {{QStringLiteral("JahrgFaecher07"), QStringLiteral("Sp2")}});
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, FachKuerzel) VALUES (1, '2016', '081', 'Sp2')"));
    fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, FachKuerzel) VALUES (2, '2016', '081', 'sp2')"));
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Sp2', '081', 'WP1')"));
    fx.exec(QStringLiteral("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe) VALUES (1, 'Sp2', '081')"));
    fx.exec(QStringLiteral("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, Datum) VALUES (1, 'Sp2', '01.10.2020')"));
    fx.exec(QStringLiteral("INSERT INTO KompetenzenFach (SchNummer, Stufe, KompArt, Fach) VALUES (1, '081', 'A', 'Sp2')"));
    fx.exec(QStringLiteral("INSERT INTO Foerdern (SchNummer, Stufe, Fach) VALUES (1, '081', 'Mat, Sp2')"));
    fx.exec(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl) VALUES (1, '2016', '10', 'Sp2', 'MSA')"));
    fx.exec(QStringLiteral("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach) VALUES (1, '2016', 'Sp2')"));
    fx.exec(QStringLiteral("INSERT INTO MSAPruefungTeiln (SchNummer, Jahrgang, Fach) VALUES (1, '2016', 'Sp2')"));
}

void TestFachGlobal::keinAltesKuerzelUebrig()
{
    SchoolyearFixture fx;
    fill(fx);
    Clock::setFixed(QDateTime(QDate(2021, 3, 10), QTime(9, 5)));
    QVERIFY(F::FachGlobalAendern(QStringLiteral("Sp2"), QStringLiteral("Spa")));

    const QStringList checks{
        QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE FachKuerzel = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM NiveauSch WHERE FachKuerzel = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM ZwNotenSch WHERE FachKuerzel = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM KompetenzenFach WHERE Fach = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM Pruefungen WHERE Fach = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM MSAPruefung WHERE Fach = 'Sp2'"),
        QStringLiteral("SELECT COUNT(*) FROM MSAPruefungTeiln WHERE Fach = 'Sp2'"),
    };
    for (const QString &sql : checks)
        QVERIFY2(fx.count(sql) == 0, qPrintable(sql));
    QCOMPARE(fx.value(QStringLiteral("SELECT Fach FROM Foerdern")), QStringLiteral("Mat, Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT FachKuerzel FROM Kurse WHERE KursNummer = 2")), QStringLiteral("sp2"));

    // No list entry "Sp2" left anywhere in Jahrgaenge; longer codes untouched.
    RecordSet rs = fx.db->select(QStringLiteral("SELECT * FROM Jahrgaenge"));
    for (; !rs.eof(); rs.moveNext())
        for (int c = 0; c < rs.columnCount(); ++c)
            QVERIFY2(!F::listeEnthaelt(rs.text(c), QStringLiteral("Sp2")) || rs.columnName(c) == QLatin1String("Jahrgang"),
                     qPrintable(rs.columnName(c) + QLatin1Char('=') + rs.text(c)));
    QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher08 FROM Jahrgaenge WHERE JahrgNummer = 1")),
             QStringLiteral("Deu, Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP1_08 FROM Jahrgaenge WHERE JahrgNummer = 1")), QStringLiteral("Spa,Sp20"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP5_10 FROM Jahrgaenge WHERE JahrgNummer = 1")), QStringLiteral("Frz,Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge WHERE JahrgNummer = 2")), QStringLiteral("Spa"));

    // The backup was taken first: it still holds the old code.
    const QString backup = QDir(DateiverwaltungUa::SicherungsPfad).filePath(QStringLiteral("Wabo(2021-03-10 09.05).rbd"));
    QVERIFY(QFileInfo::exists(backup));
    SQLManagement::SqliteDBHandle copy(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + backup));
    QVERIFY(copy.connect());
    QCOMPARE(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Sp2'")).toInt(), 1);
    copy.close();
    QCOMPARE(fx.ui.messages(), QStringList{QStringLiteral("Eine Sicherungskopie von Wabo.rbd wurde gespeichert.")});
}

void TestFachGlobal::kollisionRolltZurueck()
{
    SchoolyearFixture fx;
    fill(fx);
    // The student has a grade row under the new code already: the key forbids the move.
    fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Spa', '081', 'WP1')"));
    QVERIFY(!F::FachGlobalAendern(QStringLiteral("Sp2"), QStringLiteral("Spa")));
    QVERIFY(fx.ui.saw(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Sp2'")), 1);
    QCOMPARE(fx.value(QStringLiteral("SELECT JgWP1_08 FROM Jahrgaenge WHERE JahrgNummer = 1")), QStringLiteral("Sp2,Sp20"));
    QCOMPARE(fx.value(QStringLiteral("SELECT Fach FROM Foerdern")), QStringLiteral("Mat, Sp2"));
}

void TestFachGlobal::leeresKuerzelTutNichts()
{
    SchoolyearFixture fx;
    fill(fx);
    QVERIFY(!F::FachGlobalAendern(QString(), QStringLiteral("Spa")));
    QVERIFY(!F::FachGlobalAendern(QStringLiteral("Sp2"), QString()));
    QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Sp2'")), 1);
    // Nothing uses the code: no backup is taken.
    QVERIFY(F::FachGlobalAendern(QStringLiteral("Zzz"), QStringLiteral("Spa")));
    QVERIFY(QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).isEmpty());
}

void TestFachGlobal::einJahrgangKorrigieren()
{
    SchoolyearFixture fx;
    fill(fx);
    fx.exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher07 = 'Sp2,Spa' WHERE JahrgNummer = 1"));
    {
        Transaction t(*fx.db);
        F::JahrgFaecherKorrigieren(QStringLiteral("JahrgFaecher07"), QStringLiteral("2016"), QStringLiteral("Sp2"),
                                   QStringLiteral("Spa"));
        F::JahrgFaecherKorrigieren(QStringLiteral("Kurse"), QString(), QStringLiteral("Sp2"), QStringLiteral("Spa"));
        QVERIFY(t.commit());
    }
    QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge WHERE JahrgNummer = 1")), QStringLiteral("Spa"));
    QCOMPARE(fx.value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge WHERE JahrgNummer = 2")), QStringLiteral("Sp2"));
}

// A server database is backed up first, too; without a complete backup
// nothing is changed.
void TestFachGlobal::serverNurMitSicherung_data()
{
    QTest::addColumn<bool>("ordnerDa");
    QTest::newRow("backup taken") << true;
    QTest::newRow("no backup folder") << false;
}

void TestFachGlobal::serverNurMitSicherung()
{
    QFETCH(bool, ordnerDa);
    QTemporaryDir dir;
    bool mustFail = false;
    auto f = TestDatabases::makeOptional(QStringLiteral("postgre"), dir, &mustFail);
    QVERIFY2(f || !mustFail, "database not available");
    if (!f)
        QSKIP("server not available");
    resetSchoolyearState();
    TestHome home;
    ScriptedUserInteraction ui;
    QVERIFY(FixtureSchool::makeCurrent(*f->db));
    QVERIFY(f->db->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, FachKuerzel) VALUES (1, '2016', '081', 'Sp2')")));
    const QString ordner = home.file(QStringLiteral("Sicherungskopien"));
    if (ordnerDa)
        QVERIFY(QDir().mkpath(ordner));
    DateiverwaltungUa::SicherungsPfad = ordner;
    std::shared_ptr<Database> main(f->db.release());
    globalsModule::WaboDb = main;
    Clock::setFixed(QDateTime(QDate(2021, 3, 10), QTime(9, 5)));
    const bool geaendert = F::FachGlobalAendern(QStringLiteral("Sp2"), QStringLiteral("Spa"));
    const QString fach = main->scalar(QStringLiteral("SELECT FachKuerzel FROM Kurse WHERE KursNummer = 1")).toString();
    const QStringList kopien = QDir(ordner).entryList(QDir::Files);
    globalsModule::WaboDb.reset();
    main->close();
    Clock::reset();
    QCOMPARE(geaendert, ordnerDa);
    QCOMPARE(fach, ordnerDa ? QStringLiteral("Spa") : QStringLiteral("Sp2"));
    QCOMPARE(kopien, ordnerDa ? QStringList{QStringLiteral("Wabo(2021-03-10 09.05).rbd")} : QStringList());
    if (!ordnerDa)
        QVERIFY(ui.saw(QStringLiteral("Ohne Sicherungskopie wird das Fachkürzel Sp2 nicht in Spa geändert.")));
}

QTEST_MAIN(TestFachGlobal)
#include "tst_fachglobal.moc"
