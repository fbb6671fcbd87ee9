#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/Sicherungskopie.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"
#include "db/Schema.h"

#include "FixtureSchool.h"
#include "KillAt.h"
#include "TestDatabases.h"

#include "ScriptedUserInteraction.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace DateiverwaltungUa;
using SQLManagement::SqliteDBHandle;

class TestSicherungskopie : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_home, m_backups;

    static const QString okMessage() { return QStringLiteral("Eine Sicherungskopie von Wabo.rbd wurde gespeichert."); }
    static const QString folderMessage()
    {
        return QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner "
                              "Sicherungskopien in den Schuldaten.");
    }

    static const QString serverFolderMessage()
    {
        return QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner "
                              "Sicherungskopien in den Schuldaten und die Verbindung zur Wabo-Datenbank.");
    }

    // Opens (creating) a database file with one row as the main database.
    void openMain(const QString &name)
    {
        auto db = std::make_shared<SqliteDBHandle>(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + QDir(m_home).filePath(name)), true);
        QVERIFY(db->connect());
        QVERIFY(db->execute(QStringLiteral("CREATE TABLE Schueler (SchNummer INTEGER, Name VARCHAR(100))")));
        QVERIFY(db->execute(QStringLiteral("INSERT INTO Schueler VALUES (?, ?)"), {1, QStringLiteral("Müller")}));
        globalsModule::WaboDb = db;
    }
    QStringList backups() const
    {
        return QDir(m_backups).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QString nameIn(const QString &file)
    {
        SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file));
        if (!h.connect())
            return QStringLiteral("(not opened)");
        return h.scalar(QStringLiteral("SELECT Name FROM Schueler WHERE SchNummer = 1")).toString();
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_home = m_root->filePath(QStringLiteral("home"));
        m_backups = m_root->filePath(QStringLiteral("Sicherungskopien"));
        ProgramHome::setPath(m_home);
        QDir().mkpath(m_backups);
        SicherungsPfad = QDir::toNativeSeparators(m_backups);
        DBPfad.clear();
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 30)));
    }
    void cleanup()
    {
        if (globalsModule::WaboDb)
            globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
        Clock::reset();
    }

    void name()
    {
        QCOMPARE(Sicherungsname(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 59))), QStringLiteral("Wabo(2026-12-17 09.05).rbd"));
        QCOMPARE(Sicherungsname(QDateTime(QDate(2021, 1, 2), QTime(23, 0))), QStringLiteral("Wabo(2021-01-02 23.00).rbd"));
    }

    // A damaged database file never becomes a backup; the older backups stay.
    void damagedFileIsNotBackedUp()
    {
        ScriptedUserInteraction ui;
        const QString file = QDir(m_home).filePath(QStringLiteral("Wabo.rbd"));
        FixtureSchool::Options o;
        o.students = 60;
        QVERIFY(FixtureSchool::createSqlite(file, o));
        DBPfad = QStringLiteral("sqlite:") + file;
        QVERIFY(Sicherungskopie());
        QCOMPARE(backups().size(), 1);
        QVERIFY(FixtureSchool::damageFile(file));
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 7)));
        ui.clear();
        QVERIFY(!Sicherungskopie());
        QCOMPARE(backups(), QStringList{QStringLiteral("Wabo(2026-12-17 09.05).rbd")});
        QVERIFY2(ui.lastMessage().contains(QStringLiteral("ist beschädigt; es wird keine Sicherungskopie angelegt")),
                 qPrintable(ui.lastMessage()));
    }

    void twoBackupsInOneMinute()
    {
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Wabo.rbd"));
        QVERIFY(Sicherungskopie());
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 50)));
        globalsModule::WaboDb->execute(QStringLiteral("UPDATE Schueler SET Name = 'Meier'"));
        QVERIFY(Sicherungskopie());
        QCOMPARE(backups(), (QStringList{QStringLiteral("Wabo(2026-12-17 09.05).rbd"),
                                          QStringLiteral("Wabo(2026-12-17 09.05)_2.rbd")}));
        QCOMPARE(nameIn(QDir(m_backups).filePath(backups().at(0))), QStringLiteral("Müller"));
        QCOMPARE(nameIn(QDir(m_backups).filePath(backups().at(1))), QStringLiteral("Meier"));
        QCOMPARE(ui.messages(), (QStringList{okMessage(), okMessage()}));
    }

    // A kill before the copy has its name leaves no file under a backup
    // name; the next backup removes what a killed one left, and only that.
    void killedBackupLeavesNoBackupName()
    {
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Wabo.rbd"));
        {
            KillAt kill(QStringLiteral("backup-written"));
            QVERIFY(!Sicherungskopie());
        }
        QVERIFY(backups().filter(QRegularExpression(QStringLiteral("\\.rbd$"))).isEmpty());

        const QStringList leftovers{QStringLiteral(".Wabo-Sicherung-a1B2c3"),
                                    QStringLiteral("Wabo(2026-12-17 09.04).rbd.Ab12Cd.wabo-tmp"),
                                    QStringLiteral("Wabo(2026-12-17 09.04).rbd.Ab12Cd.wabo-tmp-journal"),
                                    QStringLiteral("Wabo-vor-Bereinigung-20261217-090400.rbd.Zz99Yy.wabo-tmp")};
        const QStringList foreign{QStringLiteral("Notizen.txt"), QStringLiteral("Wabo(2026-12-17 09.04).rbd.part")};
        for (const QString &name : leftovers + foreign) {
            QFile f(QDir(m_backups).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(Sicherungskopie());
        QCOMPARE(backups(), (QStringList{QStringLiteral("Notizen.txt"), QStringLiteral("Wabo(2026-12-17 09.04).rbd.part"),
                                          QStringLiteral("Wabo(2026-12-17 09.05).rbd")}));
        QCOMPARE(nameIn(QDir(m_backups).filePath(QStringLiteral("Wabo(2026-12-17 09.05).rbd"))), QStringLiteral("Müller"));
    }

    void nameCheck_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower case") << "wabo.RBD" << true;
        QTest::newRow("other name") << "Schule.rbd" << false;
    }
    void nameCheck()
    {
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        ScriptedUserInteraction ui;
        openMain(file);
        QCOMPARE(Sicherungskopie(), accepted);
        QCOMPARE(backups().size(), accepted ? 1 : 0);
        if (!accepted)
            QCOMPARE(ui.lastMessage(),
                     QStringLiteral("Die Datenbank hat eine falsche Bezeichnung (Schule.rbd), es wird keine "
                                    "Sicherungskopie gespeichert. Bitte die Datenbank in 'Wabo.rbd' umbenennen"));
    }

    void noFolderStoredAsksFirst()
    {
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Schule.rbd"));
        SicherungsPfad.clear();
        QVERIFY(!Sicherungskopie());   // the choice is cancelled
        QCOMPARE(ui.log.size(), 2);
        QCOMPARE(ui.log.at(0).kind, QStringLiteral("folder"));
        QVERIFY(ui.log.at(1).text.startsWith(QStringLiteral("Die Datenbank hat eine falsche Bezeichnung")));

        ui.clear();
        cleanup();
        openMain(QStringLiteral("Wabo.rbd"));
        QVERIFY(!Sicherungskopie());
        QCOMPARE(ui.lastMessage(), folderMessage());

        ui.clear();
        ui.answer(m_root->path());   // the user chooses the folder holding "Sicherungskopien"
        QVERIFY(Sicherungskopie());
        QCOMPARE(SicherungsPfad, QDir::toNativeSeparators(m_backups));
        QCOMPARE(backups().size(), 1);
    }

    void missingFolderIsNotCreated()
    {
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Wabo.rbd"));
        SicherungsPfad = m_root->filePath(QStringLiteral("weg"));
        QVERIFY(!Sicherungskopie());
        QCOMPARE(ui.messages(), QStringList{folderMessage()});
        QVERIFY(!QFileInfo::exists(SicherungsPfad));
    }

    // At program end the main database is closed before the backup.
    void closedDatabaseFromStoredLocation()
    {
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Wabo.rbd"));
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
        DBPfad = QDir::toNativeSeparators(QDir(m_home).filePath(QStringLiteral("Wabo.rbd")));
        QVERIFY(Sicherungskopie());
        QCOMPARE(nameIn(QDir(m_backups).filePath(backups().value(0))), QStringLiteral("Müller"));
    }

    void backupFolderHoldingTheDatabase()
    {
        ScriptedUserInteraction ui;
        m_home = m_backups;
        openMain(QStringLiteral("Wabo.rbd"));
        QVERIFY(Sicherungskopie());
        QCOMPARE(backups(), (QStringList{QStringLiteral("Wabo(2026-12-17 09.05).rbd"), QStringLiteral("Wabo.rbd")}));
    }

    // A server database goes into a new SQLite file through the copy thread;
    // the call waits for it and says whether it worked.
    void serverDatabase_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &e : TestDatabases::engines())
            if (e != QLatin1String("sqlite"))
                QTest::newRow(qPrintable(e)) << e;
        if (TestDatabases::engines().size() == 1)
            QTest::newRow("no server") << QString();
    }
    void serverDatabase()
    {
        QFETCH(QString, engine);
        if (engine.isEmpty())
            QSKIP("no database server in this run");
        ScriptedUserInteraction ui;
        QTemporaryDir dir;
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, dir, &mustFail);
        QVERIFY2(f || !mustFail, "database server not available");
        if (!f)
            QSKIP("server not available");
        QVERIFY(globalsModule::DBNeu(*f->db));
        QVERIFY(f->db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname) VALUES (?, ?, ?)"),
                               {1, QStringLiteral("D'Angelo-Özdemir"), QStringLiteral("Ayşe")}));
        globalsModule::WaboDb = std::shared_ptr<Database>(std::move(f->db));
        DBPfad = f->url;
        {
            QFile leftover(QDir(m_backups).filePath(QStringLiteral("Wabo(2026-12-17 09.00).rbd.Ab12Cd.wabo-tmp")));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }
        QVERIFY(Sicherungskopie());
        QCOMPARE(backups(), QStringList{QStringLiteral("Wabo(2026-12-17 09.05).rbd")});
        SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + QDir(m_backups).filePath(backups().first())));
        QVERIFY(h.connect());
        QCOMPARE(h.scalar(QStringLiteral("SELECT Name FROM Schueler WHERE SchNummer = 1")).toString(), QStringLiteral("D'Angelo-Özdemir"));
        QCOMPARE(h.tables().size(), 23);
        QVERIFY(ui.messages().isEmpty());   // no success message for a server database
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }

    void serverDatabaseWithoutConnection()
    {
        ScriptedUserInteraction ui;
        DBPfad = QStringLiteral("postgre://localhost:5432/wabo");
        QVERIFY(!Sicherungskopie());
        QVERIFY(backups().isEmpty());
        QCOMPARE(ui.messages(), QStringList{serverFolderMessage()});
    }

    // No stored folder and the choice cancelled: each kind of database gets
    // its own folder message.
    void noFolderChosen_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::newRow("sqlite") << "sqlite:%1/Wabo.rbd" << folderMessage();
        QTest::newRow("server") << "mysql://localhost:3306/wabo" << serverFolderMessage();
    }
    void noFolderChosen()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        ScriptedUserInteraction ui;
        if (location.startsWith(QLatin1String("sqlite")))
            openMain(QStringLiteral("Wabo.rbd"));
        DBPfad = location.arg(m_home);
        SicherungsPfad.clear();
        QVERIFY(!Sicherungskopie());
        QCOMPARE(ui.log.size(), 2);
        QCOMPARE(ui.log.at(0).kind, QStringLiteral("folder"));
        QCOMPARE(ui.messages(), QStringList{message});
        QVERIFY(backups().isEmpty());
    }

    void missingDatabaseFile()
    {
        ScriptedUserInteraction ui;
        DBPfad = QDir::toNativeSeparators(QDir(m_home).filePath(QStringLiteral("Wabo.rbd")));
        QVERIFY(!Sicherungskopie());
        QCOMPARE(ui.messages(), QStringList{folderMessage()});
        QVERIFY(backups().isEmpty());
    }

    void writeProtectedFolder()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        ScriptedUserInteraction ui;
        openMain(QStringLiteral("Wabo.rbd"));
        QFile::setPermissions(m_backups, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!Sicherungskopie());
        QFile::setPermissions(m_backups, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(ui.messages(), QStringList{QStringLiteral("Datei oder Ordner ist schreibgeschützt!")});
        QVERIFY(backups().isEmpty());
    }
};

QTEST_MAIN(TestSicherungskopie)
#include "tst_sicherungskopie.moc"
