// The archive and insert commands of the year-group window and the backup
// and restore of a server main database, on every engine of the run.

#include "FixtureSchool.h"
#include "KillAt.h"
#include "RecordingProgressView.h"
#include "ScriptedUserInteraction.h"
#include "TestDatabases.h"

#include "core/Jahrgangsarchiv.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TestJahrgangsarchiv : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_n = 0;

    // A fresh main database of the engine with the current schema and a
    // small generated school. The holder keeps a server database alive.
    std::shared_ptr<Database> mainDb(const QString &engine, std::unique_ptr<TestDatabases::Fresh> &holder, bool fill = true)
    {
        holder = TestDatabases::make(engine, m_dir);
        if (!holder)
            return nullptr;
        std::shared_ptr<Database> db(holder->db.release());
        if (!globalsModule::createCurrentSchema(*db))
            return nullptr;
        if (fill) {
            FixtureSchool::Options o;
            o.students = 24;
            o.halfYears = 2;
            FixtureSchool::fill(*db, o);
        }
        return db;
    }

    static QMap<QString, int> counts(Database &db)
    {
        QMap<QString, int> out;
        for (const Schema::Table &t : Schema::currentTables())
            out[t.name] = int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t.name).toLongLong());
        return out;
    }

    static int count(Database &db, const QString &sql, const QVariantList &p = {})
    {
        return int(db.scalar(sql, p).toLongLong());
    }

    QString newFile() { return m_dir.filePath(QStringLiteral("f%1.rbd").arg(++m_n)); }

    // A table of someone else in the same database, which backups and
    // restores leave alone.
    static bool addForeignTable(Database &db)
    {
        return db.execute(QStringLiteral("CREATE TABLE Fremd (Nr %1)").arg(engineColumnType(db.kind(), QStringLiteral("Integer"))))
            && db.execute(QStringLiteral("INSERT INTO Fremd (Nr) VALUES (1)"));
    }

    // A backup of `main` through the copy thread, with the messages it got.
    QString backupOf(const std::shared_ptr<Database> &main, QStringList *messages)
    {
        const QString file = newFile();
        auto view = std::make_shared<RecordingProgressView>();
        if (!globalsModule::startServerBackup(main, file, view) || !QTest::qWaitFor([&] { return view->isFinished(); }, 60000))
            return QString();
        *messages = view->messages();
        return file;
    }

    static void skipOrFail(const QString &engine)
    {
        if (engine == QLatin1String("sqlite") || TestDatabases::serversRequired())
            QFAIL("database not available");
        QSKIP("server not available");
    }

private Q_SLOTS:
    void cleanup() { globalsModule::WaboDb.reset(); }

    void engines_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }

    // Every row of every table into a new SQLite file, and back.
    void backupAndRestore_data() { engines_data(); }
    void backupAndRestore()
    {
        QFETCH(QString, engine);
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(engine, holder);
        if (!main)
            skipOrFail(engine);
        QVERIFY(addForeignTable(*main));
        const auto before = counts(*main);
        QVERIFY(before.value(QStringLiteral("NotenSch")) > 0);

        QStringList messages;
        const QString file = backupOf(main, &messages);
        QVERIFY(!file.isEmpty());
        QCOMPARE(messages, QStringList());
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
        {
            SqliteDBHandle backup(makeConnectID(QStringLiteral("sqlite:") + file));
            QVERIFY(backup.connect());
            QCOMPARE(counts(backup), before);
            QVERIFY(!backup.hasTable(QStringLiteral("Fremd")));
        }

        QVERIFY(main->execute(QStringLiteral("DELETE FROM NotenSch")));
        QVERIFY(main->execute(QStringLiteral("DELETE FROM Schueler")));
        // What a killed restore left beside an SQLite database goes.
        const auto *sqlite = dynamic_cast<SqliteDBHandle *>(main.get());
        const QString leftover = sqlite ? sqlite->databaseFile() + QStringLiteral(".Ab12Cd.wabo-tmp") : QString();
        if (sqlite) {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto back = std::make_shared<RecordingProgressView>();
        QVERIFY(globalsModule::startServerRestore(main, file, back));
        QTRY_VERIFY_WITH_TIMEOUT(back->isFinished(), 60000);
        QCOMPARE(back->messages(), QStringList());
        QCOMPARE(counts(*main), before);
        QVERIFY(leftover.isEmpty() || !QFileInfo::exists(leftover));
        QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM Fremd")), 1);
        QVERIFY(sui.messages().isEmpty());
        QTRY_VERIFY(main.use_count() == 1);
        main->close();
    }

    // A table that does not arrive whole leaves no backup file behind.
    void incompleteBackupIsNotKept()
    {
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(QStringLiteral("sqlite"), holder);
        QVERIFY(main);
        QVERIFY(main->execute(QStringLiteral("ALTER TABLE Lehrer ADD COLUMN Alt VarChar(10)")));
        const QString file = newFile();
        auto view = std::make_shared<RecordingProgressView>();
        QVERIFY(globalsModule::startServerBackup(main, file, view));
        QTRY_VERIFY_WITH_TIMEOUT(view->isFinished(), 60000);
        QCOMPARE(view->messages().size(), 2);
        QVERIFY(view->messages().last().contains(QStringLiteral("unvollständig")));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
    }

    // A backup that lacks a table, or whose rows do not fit, restores
    // nothing: the database stays as it was, and the user is told.
    void restoreRefusesBadBackup_data()
    {
        QTest::addColumn<QStringList>("spoil");
        QTest::addColumn<QString>("message");
        QTest::newRow("table missing") << QStringList{QStringLiteral("DROP TABLE Vermerke")}
                                       << "Die Datei ist keine vollständige Sicherung (es fehlt die Tabelle Vermerke).";
        QTest::newRow("rows do not fit")
            << QStringList{QStringLiteral("INSERT INTO Lehrer (LehrerNummer, LehrerKuerzel) VALUES (1, 'Ab')"),
                           QStringLiteral("DROP TABLE Schueler"),
                           QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, Name VarChar(100))"),
                           QStringLiteral("INSERT INTO Schueler VALUES (7, 'A'), (7, 'B')")}
            << "Die Datenbank konnte nicht wiederhergestellt werden und bleibt unverändert.";
    }
    void restoreRefusesBadBackup()
    {
        QFETCH(QStringList, spoil);
        QFETCH(QString, message);
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(QStringLiteral("sqlite"), holder);
        QVERIFY(main);
        const auto before = counts(*main);
        const QString file = newFile();
        {
            SqliteDBHandle f(makeConnectID(QStringLiteral("sqlite:") + file), true);
            QVERIFY(f.connect());
            QVERIFY(globalsModule::createCurrentSchema(f));
            for (const QString &sql : spoil)
                QVERIFY(f.execute(sql));
        }
        QVERIFY(!globalsModule::startServerRestore(main, file));
        QVERIFY(sui.lastMessage().startsWith(message));
        QCOMPARE(counts(*main), before);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
        QVERIFY(!globalsModule::startServerRestore(main, m_dir.filePath(QStringLiteral("fehlt.rbd"))));
        QCOMPARE(sui.lastMessage(), QStringLiteral("Konnte Datenbank nicht öffnen."));
    }

    // Archive a year group and insert it into a database that lacks it.
    void archiveAndInsert_data() { engines_data(); }
    void archiveAndInsert()
    {
        QFETCH(QString, engine);
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder, targetHolder;
        auto main = mainDb(engine, holder);
        if (!main)
            skipOrFail(engine);
        const QString jg = main->scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY JahrgNummer")).toString();
        const int students = count(*main, QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ?"), {jg});
        const int grades = count(*main, QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)"), {jg});
        const int members = count(*main, QStringLiteral("SELECT COUNT(*) FROM KurseSch k JOIN Kurse c ON c.KursNummer = k.KursNummer WHERE k.Jahrgang = ? AND c.Jahrgang = ?"), {jg, jg});
        QVERIFY(students > 0 && grades > 0 && members > 0);

        globalsModule::WaboDb = main;
        const QString folder = m_dir.filePath(QStringLiteral("archiv-%1").arg(engine));
        QVERIFY(QDir().mkpath(folder));
        const QString file = globalsModule::JahrgangArchivieren(*main, jg, QStringLiteral("STW"), folder);
        QVERIFY2(!file.isEmpty(), qPrintable(sui.lastMessage()));
        QCOMPARE(QFileInfo(file).fileName(), globalsModule::archiveFileName(QStringLiteral("STW"), jg));

        auto target = mainDb(QStringLiteral("sqlite"), targetHolder, false);
        QVERIFY(target->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang) VALUES (1000, 'X', 'alt')")));
        QVERIFY(target->execute(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang) VALUES (70, 'alt')")));
        globalsModule::WaboDb = target;
        QVERIFY2(globalsModule::JahrgangEinfuegen(*target, file), qPrintable(sui.lastMessage()));
        QCOMPARE(count(*target, QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ?"), {jg}), students);
        QCOMPARE(count(*target, QStringLiteral("SELECT MIN(SchNummer) FROM Schueler WHERE Jahrgang = ?"), {jg}), 1001);
        QCOMPARE(count(*target, QStringLiteral("SELECT MIN(KursNummer) FROM Kurse WHERE Jahrgang = ?"), {jg}), 71);
        QCOMPARE(count(*target, QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer > 1000")), grades);
        QCOMPARE(count(*target, QStringLiteral("SELECT COUNT(*) FROM KurseSch k JOIN Kurse c ON c.KursNummer = k.KursNummer WHERE k.SchNummer > 1000 AND c.Jahrgang = ?"), {jg}),
                 members);
        // A second insert is refused and changes nothing.
        QVERIFY(!globalsModule::JahrgangEinfuegen(*target, file));
        QVERIFY(sui.lastMessage().startsWith(QStringLiteral("Den Jahrgang gibt es in ")));
        QCOMPARE(count(*target, QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ?"), {jg}), students);
        main->close();
    }

    void insertFromNoDatabase()
    {
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(QStringLiteral("sqlite"), holder, false);
        const QString junk = newFile();
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keine Datenbank, nur Text");
        f.close();
        QVERIFY(!globalsModule::JahrgangEinfuegen(*main, junk));
        QCOMPARE(sui.lastMessage(), QStringLiteral("Konnte Datenbank nicht öffnen."));
    }

    // A kill during a restore leaves the old database (SQLite), or a mark
    // that the next start finds: it says so and repeats the restore from the
    // untouched backup (servers).
    void restoreKilled_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("step");
        for (const QString &e : TestDatabases::engines()) {
            if (e == QLatin1String("sqlite")) {
                QTest::newRow("sqlite before the swap") << e << "restore-before-swap";
            } else {
                QTest::newRow(qPrintable(e + QStringLiteral(" tables emptied"))) << e << "restore-emptied";
                QTest::newRow(qPrintable(e + QStringLiteral(" last row copied"))) << e << "restore-copied";
            }
        }
    }
    void restoreKilled()
    {
        QFETCH(QString, engine);
        QFETCH(QString, step);
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(engine, holder);
        if (!main)
            skipOrFail(engine);
        QVERIFY(addForeignTable(*main));
        const auto backedUp = counts(*main);
        QStringList messages;
        const QString file = backupOf(main, &messages);
        QVERIFY(!file.isEmpty());
        QVERIFY(main->execute(QStringLiteral("DELETE FROM NotenSch")));
        const auto changed = counts(*main);

        {
            KillAt kill(step);
            auto back = std::make_shared<RecordingProgressView>();
            if (step == QLatin1String("restore-copied")) {
                QVERIFY(globalsModule::startServerRestore(main, file, back));   // the kill comes on the worker
                QTRY_VERIFY_WITH_TIMEOUT(back->isFinished(), 60000);
            } else {
                QVERIFY_THROWS_EXCEPTION(Killed, globalsModule::startServerRestore(main, file, back));
            }
        }

        if (engine == QLatin1String("sqlite")) {
            QCOMPARE(counts(*main), changed);
            QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.wabo-tmp")}, QDir::Files), QStringList());
            QVERIFY(!globalsModule::checkInterruptedRestore(main));
            QVERIFY(sui.log.isEmpty());
        } else {
            sui.answerButton(QStringLiteral("Wiederholen"));
            QVERIFY(globalsModule::checkInterruptedRestore(main));
            QVERIFY(sui.log.first().text.contains(QStringLiteral("wurde unterbrochen")));
            QVERIFY(sui.log.first().text.contains(QDir::toNativeSeparators(file)));
            QCOMPARE(counts(*main), backedUp);
            QVERIFY(!globalsModule::checkInterruptedRestore(main));
        }
        QCOMPARE(count(*main, QStringLiteral("SELECT COUNT(*) FROM Fremd")), 1);
        QTRY_VERIFY(main.use_count() == 1);
        main->close();
    }

    // A kill before the new archive has its name keeps the older archive
    // whole; the next archive removes the leftover.
    void archiveKilled_data() { engines_data(); }
    void archiveKilled()
    {
        QFETCH(QString, engine);
        ScriptedUserInteraction sui;
        std::unique_ptr<TestDatabases::Fresh> holder;
        auto main = mainDb(engine, holder);
        if (!main)
            skipOrFail(engine);
        globalsModule::WaboDb = main;
        const QString jg = main->scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY JahrgNummer")).toString();
        const QString folder = m_dir.filePath(QStringLiteral("archiv-kill-%1").arg(engine));
        QVERIFY(QDir().mkpath(folder));
        const QString file = globalsModule::JahrgangArchivieren(*main, jg, QStringLiteral("STW"), folder);
        QVERIFY(!file.isEmpty());
        auto studentsIn = [](const QString &f) {
            SqliteDBHandle a(makeConnectID(QStringLiteral("sqlite:") + f));
            return a.connect() ? count(a, QStringLiteral("SELECT COUNT(*) FROM Schueler")) : -1;
        };
        const int students = studentsIn(file);
        QVERIFY(students > 0);

        QVERIFY(main->execute(QStringLiteral("DELETE FROM Schueler WHERE Jahrgang = ?"), {jg}));
        {
            KillAt kill(QStringLiteral("archive-written"));
            QVERIFY_THROWS_EXCEPTION(Killed, globalsModule::JahrgangArchivieren(*main, jg, QStringLiteral("STW"), folder));
        }
        QCOMPARE(studentsIn(file), students);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});

        const QString leftover = file + QStringLiteral(".x9Y8z7.part");
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(globalsModule::JahrgangArchivieren(*main, jg, QStringLiteral("STW"), folder), file);
        QCOMPARE(studentsIn(file), 0);
        QVERIFY(!QFileInfo::exists(leftover));
        main->close();
    }

    void archiveFileName_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("jahrgang");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "STW" << "2018" << "STW-2018.rbd";
        QTest::newRow("apostrophe") << "GyO" << "D'Arc 5" << "GyO-D'Arc 5.rbd";
        QTest::newRow("folders") << "../.." << "a/b\\c" << "_..-a_b_c.rbd";
        QTest::newRow("hidden") << ".." << "x" << "-x.rbd";
        QTest::newRow("blanks and control") << " STW" << QStringLiteral("5a\x7f ") << "STW-5a_.rbd";
    }
    void archiveFileName()
    {
        QFETCH(QString, kurz);
        QFETCH(QString, jahrgang);
        QFETCH(QString, name);
        QCOMPARE(globalsModule::archiveFileName(kurz, jahrgang), name);
    }
};

QTEST_MAIN(TestJahrgangsarchiv)
#include "tst_jahrgangsarchiv.moc"
