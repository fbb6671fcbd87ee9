#include "core/Zerlege.h"
#include "core/DateiverwaltungUa.h"
#include "remarks/AnmerkungLesen.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include "ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace DateiverwaltungUa;

class TestAnmerkungLesen : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_dbDir;

    void put(const QString &relative, const QString &text)
    {
        const QString file = QDir(AnmOrdner).filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (relative.endsWith(QLatin1String(".bin"))) {
            verschluesseln(text, file);
            return;
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

private Q_SLOTS:
    void initTestCase()
    {
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dbDir.filePath(QStringLiteral("Wabo.rbd"))), true);
        QVERIFY(db->connect());
        QVERIFY(db->execute(QStringLiteral(
            "CREATE TABLE Schueler (SchNummer INTEGER PRIMARY KEY, Name VARCHAR(100), Vorname VARCHAR(100), "
            "Klasse VARCHAR(10), Jahrgang VARCHAR(100))")));
        QVERIFY(db->execute(QStringLiteral("INSERT INTO Schueler VALUES (7, 'von der Heide', 'Anna', '8a', '2021')")));
        QVERIFY(db->execute(QStringLiteral("INSERT INTO Schueler VALUES (8, 'Kurz', 'Bo', '../../x', '2021')")));
        globalsModule::WaboDb = db;
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("2021");
        Jahrgaenge_Klassen::stufe = QStringLiteral("082");
    }
    void cleanupTestCase() { globalsModule::WaboDb.reset(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        AnmOrdner = m_dir->filePath(QStringLiteral("Anmerkungen"));
        QDir().mkpath(AnmOrdner);
    }

    void fileName()
    {
        QCOMPARE(globalsModule::NameFuerSchTextdatei(7), QStringLiteral("vdHeideAnna.txt"));
    }

    void searchOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("binary");
        QTest::newRow("plain anywhere beats enciphered")
            << QStringList{"vdHeideAnna.bin", "Anm 2021-082/vdHeideAnna.txt"} << "\nAnm 2021-082/vdHeideAnna.txt" << false;
        QTest::newRow("remarks folder first")
            << QStringList{"Anm 8a-2/vdHeideAnna.txt", "Anm 2021-082/vdHeideAnna.txt", "vdHeideAnna.txt"}
            << "\nvdHeideAnna.txt" << false;
        QTest::newRow("year group before class")
            << QStringList{"Anm 8a-2/vdHeideAnna.txt", "Anm 2021-082/vdHeideAnna.txt"} << "\nAnm 2021-082/vdHeideAnna.txt"
            << false;
        QTest::newRow("class folder of the half-year")
            << QStringList{"Anm 8a-1/vdHeideAnna.txt", "Anm 8a-2/vdHeideAnna.txt"} << "\nAnm 8a-2/vdHeideAnna.txt" << false;
        QTest::newRow("enciphered in order")
            << QStringList{"Anm 8a-2/vdHeideAnna.bin", "Anm 2021-082/vdHeideAnna.bin"} << "Anm 2021-082/vdHeideAnna.bin"
            << true;
        QTest::newRow("only enciphered in class folder")
            << QStringList{"Anm 8a-2/vdHeideAnna.bin"} << "Anm 8a-2/vdHeideAnna.bin" << true;
    }
    void searchOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(bool, binary);
        for (const QString &f : files)
            put(f, f);   // every file holds its own relative name
        bool flag = !binary;
        QCOMPARE(AnmerkungLesen(7, flag), expected);
        QCOMPARE(flag, binary);
    }

    void plainLines_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines") << "A\r\nB\r\n" << "\nA\nB";
        QTest::newRow("cr") << "A\rB" << "\nA\nB";
        QTest::newRow("empty line kept") << "A\n\nB\n" << "\nA\n\nB";
        QTest::newRow("empty file") << "" << "";
    }
    void plainLines()
    {
        QFETCH(QString, content);
        QFETCH(QString, expected);
        put(QStringLiteral("vdHeideAnna.txt"), content);
        bool flag = true;
        QCOMPARE(AnmerkungLesen(7, flag), expected);
        QVERIFY(!flag);
    }

    void nothingFound()
    {
        ScriptedUserInteraction ui;
        bool flag = true;
        QCOMPARE(AnmerkungLesen(7, flag), QString());
        QVERIFY(flag);
        QVERIFY(ui.messages().isEmpty());
    }

    void noRemarksFolder()
    {
        ScriptedUserInteraction ui;
        AnmOrdner.clear();
        bool flag = true;
        QCOMPARE(AnmerkungLesen(7, flag), QString());
        QVERIFY(flag);
        QCOMPARE(ui.messages(), QStringList{QStringLiteral("Anmerkungsordner existiert nicht")});
    }

    // Names from the database never lead out of the remarks folder.
    void pathsStayInside()
    {
        const QStringList c = AnmerkungKandidaten(AnmOrdner, QStringLiteral("KurzBo.txt"), QStringLiteral("../../x"));
        QCOMPARE(c.size(), 4);
        for (const QString &p : c)
            QVERIFY(QDir::cleanPath(p).startsWith(AnmOrdner + QLatin1Char('/')));
        QVERIFY(AnmerkungKandidaten(AnmOrdner, QStringLiteral("a/b.txt"), QStringLiteral("8a")).isEmpty());
        QVERIFY(!AnmerkungKandidaten(AnmOrdner, QStringLiteral(".."), QStringLiteral("8a")).join(QLatin1Char('|')).contains(QStringLiteral("..")));

        put(QStringLiteral("../x-2/KurzBo.txt"), QStringLiteral("draußen"));
        bool flag = true;
        QCOMPARE(AnmerkungLesen(8, flag), QString());
        QVERIFY(flag);
    }
};

QTEST_GUILESS_MAIN(TestAnmerkungLesen)
#include "tst_anmerkunglesen.moc"
