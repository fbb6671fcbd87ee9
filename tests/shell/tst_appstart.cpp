// Start-up outcomes, the single-instance lock with two processes and the
// backup question over the ways out of the program.

#include "shell/App.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "shell/InstanceLock.h"
#include "shell/Menu.h"
#include "shell/ProgrEnde.h"
#include "shell/ShellServices.h"
#include "db/SQLManagement.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include <QLockFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <unistd.h>
#include <stdexcept>
#include <thread>

using App::StartErgebnis;

class TestAppStart : public QObject {
    Q_OBJECT
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedUserInteraction> m_ui;

    std::shared_ptr<Database> schule(const QString &ddl, const QString &insert = QString())
    {
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_home->file(QStringLiteral("Wabo.rbd"))), true);
        if (!db->connect())
            return nullptr;
        if (!ddl.isEmpty())
            db->execute(ddl);
        if (!insert.isEmpty())
            db->execute(insert);
        return db;
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_ui = std::make_unique<ScriptedUserInteraction>();
        App::resetServices();
        App::ShellServices &s = App::services();
        s.heuteKurz = [] { return QStringLiteral("13.09.2021"); };
        s.loadPrefs = [] {};
        s.schriften = [] { return QStringList{QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Times")}; };
        s.beenden = [] {};
        globalsModule::ok_ende = false;
        globalsModule::abbruchende = false;
        globalsModule::schuleOk = true;
        globalsModule::UpdateSuchen = false;
        globalsModule::WaboDb.reset();
        globalsModule::mMutex.reset();
        DateiverwaltungUa::AdmPW.clear();
    }
    void cleanup()
    {
        InstanceLock::freigeben();
        globalsModule::mMutex.reset();
        globalsModule::WaboDb.reset();
        m_ui.reset();
        m_home.reset();
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("laeuft");
        QTest::addColumn<bool>("okEnde");
        QTest::addColumn<bool>("startfenster");
        QTest::newRow("complete") << "complete" << int(StartErgebnis::Vollstaendig) << true << false << true;
        QTest::newRow("second instance") << "second" << int(StartErgebnis::ZweiteInstanz) << false << true << false;
        QTest::newRow("no database") << "nodb" << int(StartErgebnis::KeineDatenbank) << false << true << false;
        QTest::newRow("Schule unreadable") << "noschule" << int(StartErgebnis::SchuleUnlesbar) << true << false << false;
        QTest::newRow("password refused") << "pw" << int(StartErgebnis::PasswortAbgelehnt) << false << true << false;
        QTest::newRow("password accepted") << "pwok" << int(StartErgebnis::Vollstaendig) << true << false << true;
        QTest::newRow("partner school") << "tarvel" << int(StartErgebnis::Vollstaendig) << true << false << false;
        QTest::newRow("error in a step") << "fehler" << int(StartErgebnis::Unterbrochen) << true << false << false;
    }
    void outcomes()
    {
        QFETCH(QString, fall);
        QFETCH(int, ergebnis);
        QFETCH(bool, laeuft);
        QFETCH(bool, okEnde);
        QFETCH(bool, startfenster);
        App::ShellServices &s = App::services();
        const QString ddl = QStringLiteral("CREATE TABLE Schule (Schule TEXT, SchulForm TEXT, SchuleKurz TEXT, "
                                           "SchuleLtngGeschl1 TEXT, AMP TEXT)");
        QString name = QStringLiteral("Stadtteilschule Mitte");
        if (fall == QLatin1String("tarvel"))
            name = QStringLiteral("Schule Tarvel-Nord");
        const QString amp = fall.startsWith(QLatin1String("pw")) ? QStringLiteral("X03MO1qnZdYdgyfeuILPmQ==") : QString();
        std::shared_ptr<Database> db = schule(fall == QLatin1String("noschule") ? QString() : ddl,
                                              QStringLiteral("INSERT INTO Schule VALUES ('%1','StS','SMI','w','%2')")
                                                  .arg(name, amp));
        s.dbOeffne = [db, fall] {
            if (fall == QLatin1String("nodb"))
                return false;
            globalsModule::WaboDb = db;
            return true;
        };
        int passwortFenster = 0;
        s.passwort = [&passwortFenster, fall] {
            ++passwortFenster;
            return fall == QLatin1String("pwok");
        };
        bool gezeigt = false;
        s.startfensterZeigen = [&gezeigt] { gezeigt = true; };
        if (fall == QLatin1String("fehler"))
            s.menuepunkte = [] { throw std::runtime_error("kaputt"); };
        std::unique_ptr<QLockFile> fremd;
        if (fall == QLatin1String("second")) {
            fremd = std::make_unique<QLockFile>(InstanceLock::pfad());
            QVERIFY(fremd->tryLock(0));
        }

        const StartErgebnis e = App::Event_Open();
        QCOMPARE(int(e), ergebnis);
        QCOMPARE(App::laeuftWeiter(e), laeuft);
        QCOMPARE(globalsModule::ok_ende, okEnde);
        QCOMPARE(gezeigt, startfenster);
        QCOMPARE(passwortFenster, fall.startsWith(QLatin1String("pw")) ? 1 : 0);
        if (fall == QLatin1String("second")) {
            QVERIFY(m_ui->saw(QStringLiteral("Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!")));
            QVERIFY(fremd->isLocked()); // the first instance keeps its lock
        }
        if (fall == QLatin1String("noschule")) {
            QVERIFY(m_ui->lastMessage().startsWith(QStringLiteral("Datenbankfehler: ")));
            QVERIFY(!globalsModule::schuleOk);
            QVERIFY(!Menu::instance().isEnabled(QStringLiteral("FileSchuelerdatei")));
            QVERIFY(!Menu::instance().isEnabled(QStringLiteral("ThemenDrucken")));
        }
        if (fall == QLatin1String("nodb"))
            QVERIFY(globalsModule::abbruchende);
        if (fall == QLatin1String("fehler")) // reported, the later steps skipped
            QCOMPARE(m_ui->lastMessage(), QStringLiteral("std::runtime_error in Hauptprogramm"));
        if (fall == QLatin1String("tarvel"))
            QVERIFY(globalsModule::tarvel);
        if (e == StartErgebnis::Vollstaendig) {
            QCOMPARE(globalsModule::SchulForm, QStringLiteral("StS"));
            QCOMPARE(globalsModule::SchuleKurz1, QStringLiteral("SMI"));
            QCOMPARE(Jahrgaenge_Klassen::stufen.size(), 13);
            QCOMPARE(Jahrgaenge_Klassen::stufen.at(12), QStringLiteral("102"));
            QCOMPARE(Menu::instance().members(QStringLiteral("FSize")).size(), 7);
            QCOMPARE(Menu::instance().caption(QStringLiteral("FSize"), 6), QStringLiteral("14"));
            QCOMPARE(Menu::instance().members(QStringLiteral("LBreite")).size(), 3);
            QCOMPARE(Menu::instance().members(QStringLiteral("FontsFont")).size(), 3);
            QCOMPARE(globalsModule::t1[2], QStringLiteral("Bemerkungen zu den Noten:"));
            QCOMPARE(Menu::instance().caption(QStringLiteral("UpdateSuche")), QStringLiteral("Updatesuche: Nein"));
        }
    }

    void dateFormat_data()
    {
        QTest::addColumn<QString>("heute");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("two-digit year") << "13.09.21" << true;
        QTest::newRow("four-digit year") << "13.09.2021" << false;
        QTest::newRow("no leading zeros short") << "1.9.2021" << true;
        QTest::newRow("no leading zeros long") << "12.10.2021" << false;
    }
    void dateFormat()
    {
        QFETCH(QString, heute);
        QFETCH(bool, warnung);
        QCOMPARE(App::datumsformatFalsch(heute), warnung);
    }

    // The backup question comes once, however many ways out run.
    void backupQuestionOnce()
    {
        globalsModule::WaboDb = schule(QStringLiteral("CREATE TABLE t (a)"));
        QVERIFY(InstanceLock::nehmen());
        m_ui->answerButton(QStringLiteral("Ende"));
        QVERIFY(!App::dispatch(QStringLiteral("FileQuit"))); // the platform's quit follows
        QVERIFY(!App::Event_CancelClose());
        App::Event_Close();
        App::programmBeenden();
        QCOMPARE(m_ui->questions().size(), 1);
        QCOMPARE(m_ui->questions().first(), QStringLiteral("Soll eine Sicherungskopie der Wabo-Datenbank gespeichert werden?"));
        QVERIFY(!InstanceLock::gehalten());
    }
    void noQuestionWhenEndDecided()
    {
        globalsModule::WaboDb = schule(QStringLiteral("CREATE TABLE t (a)"));
        globalsModule::ok_ende = true; // e.g. the password window ended the program
        App::Event_CancelClose();
        App::Event_Close();
        QVERIFY(m_ui->questions().isEmpty());
        QVERIFY(!globalsModule::WaboDb->isConnected());
    }
    void noDatabaseNoQuestion()
    {
        App::Event_Close();
        QVERIFY(m_ui->questions().isEmpty());
        QVERIFY(globalsModule::ok_ende);
    }

    // A lock that cannot be made is not "already running": each case has
    // its own message, and the start ends.
    void lockCannotBeMade_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("other instance") << "second" << "Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!"
                                        << int(StartErgebnis::ZweiteInstanz);
        QTest::newRow("home is a file") << "file" << "Die Sperrdatei " << int(StartErgebnis::KeineSperre);
        if (::geteuid() != 0)   // root may write anywhere
            QTest::newRow("read-only home") << "readonly" << "darf das Programm nicht schreiben"
                                            << int(StartErgebnis::KeineSperre);
    }
    void lockCannotBeMade()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        QFETCH(int, ergebnis);
        std::unique_ptr<QLockFile> fremd;
        if (fall == QLatin1String("second")) {
            fremd = std::make_unique<QLockFile>(InstanceLock::pfad());
            QVERIFY(fremd->tryLock(0));
        } else if (fall == QLatin1String("file")) {
            const QString file = m_home->beside(QStringLiteral("einfach.txt"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            ProgramHome::setPath(file);
        } else {
            QVERIFY(QFile::setPermissions(m_home->path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const StartErgebnis e = App::Event_Open();
        QFile::setPermissions(m_home->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(int(e), ergebnis);
        QVERIFY(!App::laeuftWeiter(e));
        QCOMPARE(m_ui->messages().size(), 1);
        QVERIFY2(m_ui->lastMessage().contains(meldung), qPrintable(m_ui->lastMessage()));
        if (fall != QLatin1String("second"))
            QVERIFY(!m_ui->lastMessage().contains(QStringLiteral("läuft schon")));
    }

    // A lock held by another process keeps this one out; once that process
    // has been killed, its lock is taken over.
    void lockTakenOverAfterKill()
    {
        QProcess erster;
        erster.setProcessChannelMode(QProcess::MergedChannels);
        erster.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halte-lock"), m_home->path()});
        QVERIFY(erster.waitForStarted(5000));
        QVERIFY(erster.waitForReadyRead(10000));
        QVERIFY(erster.readAll().contains("gesperrt"));
        QVERIFY(!InstanceLock::nehmen());
        erster.kill();
        QVERIFY(erster.waitForFinished(5000));
        QVERIFY(InstanceLock::nehmen());
        QVERIFY(InstanceLock::gehalten());
    }
};

int main(int argc, char **argv)
{
    // Helper mode: be the first instance, holding the lock until killed.
    if (argc == 3 && qstrcmp(argv[1], "--halte-lock") == 0) {
        QCoreApplication app(argc, argv);
        ProgramHome::setPath(QString::fromLocal8Bit(argv[2]));
        if (!InstanceLock::nehmen())
            return 2;
        fputs("gesperrt\n", stdout);
        fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    QApplication app(argc, argv);
    TestAppStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_appstart.moc"
