// The database copy thread: order of its reports, structure and row copies,
// errors, and that a run always ends with "finished".

#include "RecordingProgressView.h"
#include "TestDatabases.h"

#include "db/DBCopyThread.h"
#include "db/SQLManagement.h"
#include "db/SqlNames.h"

#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TestDBCopyThread : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_n = 0;

    std::shared_ptr<Database> newSqlite()
    {
        const QString url = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("db%1.rbd").arg(++m_n));
        std::shared_ptr<Database> db(DBFactory().getDatabase(makeConnectID(url), true).release());
        if (!db->connect())
            return nullptr;
        return db;
    }

    static int count(Database &db, const QString &table)
    {
        return int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong());
    }

    // Three tables with a few rows each.
    static void fillThree(Database &db)
    {
        for (const char *t : {"A", "B", "C"}) {
            QVERIFY(db.execute(QStringLiteral("CREATE TABLE %1 (Nr Integer, Name VarChar(40), primary key (Nr))")
                                   .arg(QLatin1String(t))));
            for (int i = 1; i <= 3; ++i)
                QVERIFY(db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QLatin1String(t)),
                                   {i, QStringLiteral("n%1").arg(i)}));
        }
    }

    static void runAndWait(const std::shared_ptr<DBCopyThread> &t, RecordingProgressView &view)
    {
        t->Run();
        QTRY_VERIFY_WITH_TIMEOUT(view.isFinished(), 20000);
    }

private Q_SLOTS:
    void reportOrder_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QStringList>("expected");
        QStringList six{QStringLiteral("runs"), QStringLiteral("max:6")};
        for (int i = 0; i < 6; ++i)
            six << QStringLiteral("step");
        six << QStringLiteral("finished");
        QStringList three{QStringLiteral("runs"), QStringLiteral("max:3"), QStringLiteral("step"),
                          QStringLiteral("step"), QStringLiteral("step"), QStringLiteral("finished")};
        QTest::newRow("mode 1") << qint64(1) << six;
        QTest::newRow("mode 2") << qint64(2) << three;
        QTest::newRow("mode 3") << qint64(3) << three;
        QTest::newRow("mode 4") << qint64(4) << QStringList{QStringLiteral("runs"), QStringLiteral("finished")};
    }
    void reportOrder()
    {
        QFETCH(qint64, mode);
        QFETCH(QStringList, expected);
        auto from = newSqlite();
        auto to = newSqlite();
        fillThree(*from);
        if (mode == 3) {
            fillThree(*to);
            to->execute(QStringLiteral("DELETE FROM A; DELETE FROM B; DELETE FROM C"));
        }
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        t->setMode(mode);
        QCOMPARE(t->getMode(), mode);
        runAndWait(t, *view);
        QCOMPARE(view->steps(), expected);
        if (mode == 4) {
            // The unsupported mode is reported, and the run still ends.
            QCOMPARE(view->messages().size(), 1);
            QVERIFY(view->messages().first().contains(QLatin1String("Kopierart")));
            return;
        }
        QCOMPARE(view->messages(), QStringList());
        if (mode != 2)
            QCOMPARE(count(*to, QStringLiteral("B")), 3);
        else
            QCOMPARE(count(*to, QStringLiteral("B")), 0);
    }

    void emptySource()
    {
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(newSqlite(), newSqlite(), view);
        runAndWait(t, *view);
        QCOMPARE(view->events(), (QStringList{QStringLiteral("runs"), QStringLiteral("max:0"), QStringLiteral("finished")}));
    }

    // The caller may let go at once; the worker opens its own connections,
    // so even handles that the caller has closed meanwhile serve as ids.
    void keepsItselfAliveAndUsesOwnConnections()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        fillThree(*from);
        auto view = std::make_shared<RecordingProgressView>();
        {
            auto t = DBCopyThread::create(from, to, view);
            from->close();
            to->close();
            t->Run();
        }
        QTRY_VERIFY_WITH_TIMEOUT(view->isFinished(), 20000);
        QCOMPARE(view->messages(), QStringList());
        QVERIFY(to->connect());
        QCOMPARE(count(*to, QStringLiteral("C")), 3);
    }

    void alwaysFinishes()
    {
        // A missing connection and an error thrown at the end of the run
        // are reported; "finished" follows all the same.
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(nullptr, newSqlite(), view);
        runAndWait(t, *view);
        QCOMPARE(view->messages().size(), 1);

        auto view2 = std::make_shared<RecordingProgressView>();
        auto t2 = DBCopyThread::create(newSqlite(), newSqlite(), view2);
        t2->setCompletion([](int, ProgressView &) { throw std::runtime_error("kaputt"); });
        runAndWait(t2, *view2);
        QCOMPARE(view2->messages().size(), 1);
        QCOMPARE(view2->events().last(), QStringLiteral("finished"));
    }

    // A keyed file is not opened a second time behind its handle's back.
    void keyedFileIsRefused()
    {
        if (keyConverterPath().isEmpty())
            QFAIL("wabo-keyconv not built");
        auto plain = newSqlite();
        fillThree(*plain);
        plain->close();
        const QString keyed = m_dir.filePath(QStringLiteral("keyed.rbd"));
        QString err;
        QVERIFY2(runKeyConverter(QStringLiteral("encrypt"), static_cast<SqliteDBHandle &>(*plain).databaseFile(), keyed,
                                 QStringLiteral("geheim"), &err),
                 qPrintable(err));
        std::shared_ptr<Database> from(
            DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("geheim"))).release());
        QVERIFY2(from->connect(), qPrintable(from->errorMessage()));
        auto to = newSqlite();
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        runAndWait(t, *view);
        QCOMPARE(view->messages().size(), 1);
        QVERIFY(view->messages().first().contains(QStringLiteral("verschlüsselte")));
        QCOMPARE(view->events().last(), QStringLiteral("finished"));
        QCOMPARE(to->tables(), QStringList());
        QCOMPARE(count(*from, QStringLiteral("A")), 3);
        t.reset();
        QTRY_VERIFY(from.use_count() == 1);
        from->close();
    }

    // One row of ten cannot be inserted: the error is reported with its
    // table, and the table is not left half copied.
    void failingInsertRollsTableBack()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        QVERIFY(from->execute(QStringLiteral("CREATE TABLE T (Nr Integer, Name VarChar(10))")));
        QVERIFY(from->execute(QStringLiteral("CREATE TABLE U (Nr Integer)")));
        for (int i = 1; i <= 10; ++i)
            from->execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {i == 7 ? 3 : i, QStringLiteral("x")});
        from->execute(QStringLiteral("INSERT INTO U VALUES (1)"));
        QVERIFY(to->execute(QStringLiteral("CREATE TABLE T (Nr Integer, Name VarChar(10), primary key (Nr))")));
        QVERIFY(to->execute(QStringLiteral("CREATE TABLE U (Nr Integer)")));
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        t->setMode(DBCopyThread::CopyData);
        runAndWait(t, *view);
        QCOMPARE(view->messages().size(), 1);
        QVERIFY(view->messages().first().contains(QLatin1String("T: ")));
        QCOMPARE(count(*to, QStringLiteral("T")), 0);
        QCOMPARE(count(*to, QStringLiteral("U")), 1);
        QCOMPARE(t->errorCount(), 1);
    }

    void nullStaysNull()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        const QString create = QStringLiteral("CREATE TABLE S (Nr Integer, Name VarChar(10), Gebtag Date, Abgang Date)");
        QVERIFY(from->execute(create));
        QVERIFY(to->execute(create));
        QVERIFY(from->execute(QStringLiteral("INSERT INTO S VALUES (1, NULL, NULL, '')")));
        QVERIFY(from->execute(QStringLiteral("INSERT INTO S VALUES (2, '', '2010-05-03', '03.05.2011')")));
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        // A per-table copy runs on the caller's thread and reports no step.
        t->copyData(QStringLiteral("S"));
        QCOMPARE(view->events(), QStringList());
        RecordSet rs = to->select(QStringLiteral("SELECT Nr, Name, Gebtag, Abgang, typeof(Nr) FROM S ORDER BY Nr"));
        QVERIFY(rs.isNull(1));
        QVERIFY(rs.isNull(2));
        QVERIFY(rs.isNull(3));        // an empty date arrives as NULL
        QCOMPARE(rs.text(4), QStringLiteral("integer"));
        rs.moveNext();
        QVERIFY(!rs.isNull(1));
        QCOMPARE(rs.text(1), QString());
        QCOMPARE(rs.text(2), QStringLiteral("2010-05-03"));
        QCOMPARE(rs.text(3), QStringLiteral("2011-05-03"));
    }

    void structure()
    {
        auto from = newSqlite();
        auto to = newSqlite();
        const QString create = QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, Name VarChar(100), primary key (SchNummer))");
        QVERIFY(from->execute(create));
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        t->copyStructure(QStringLiteral("Schueler"));
        QCOMPARE(to->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Schueler'")).toString(), create);
        // Again: the table exists, so the fallback fails too and is reported.
        t->copyStructure(QStringLiteral("Schueler"));
        QCOMPARE(view->messages().size(), 1);
        // Nothing was dropped: the rows go in after those it already has.
        QVERIFY(to->execute(QStringLiteral("INSERT INTO Schueler VALUES (1, 'alt')")));
        QVERIFY(from->execute(QStringLiteral("INSERT INTO Schueler VALUES (2, 'neu'), (3, 'neu')")));
        t->copyData(QStringLiteral("Schueler"));
        QCOMPARE(count(*to, QStringLiteral("Schueler")), 3);
        QCOMPARE(view->events().size(), 1);   // no step for direct calls
        // A column of a kind without SQL type shows in the fallback statement.
        ColumnInfo odd;
        odd.name = QStringLiteral("Bild");
        odd.kind = 14;
        QCOMPARE(DBCopyThread::fallbackCreateStatement(QStringLiteral("X"), {odd}),
                 QStringLiteral("CREATE TABLE X (Bild NOTSUPPORTED NULL)"));
    }

    void fallbackStatement()
    {
        QList<ColumnInfo> cols;
        ColumnInfo a;
        a.name = QStringLiteral("SchNummer");
        a.kind = 3;
        a.primaryKey = true;
        a.notNull = true;
        ColumnInfo b;
        b.name = QStringLiteral("Name");
        b.kind = 5;
        b.length = 100;
        cols << a << b;
        QCOMPARE(DBCopyThread::fallbackCreateStatement(QStringLiteral("Schueler"), cols),
                 QStringLiteral("CREATE TABLE Schueler (SchNummer INTEGER NOT NULL, Name VARCHAR(100) NULL, PRIMARY KEY (SchNummer))"));
        cols[0].primaryKey = false;
        QCOMPARE(DBCopyThread::fallbackCreateStatement(QStringLiteral("Schueler"), cols),
                 QStringLiteral("CREATE TABLE Schueler (SchNummer INTEGER NOT NULL, Name VARCHAR(100) NULL)"));
    }

    void ansiTypes_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("type");
        QTest::newRow("5/0") << qint64(5) << qint64(0) << "VARCHAR(1000)";
        QTest::newRow("5/40") << qint64(5) << qint64(40) << "VARCHAR(40)";
        QTest::newRow("1/0") << qint64(1) << qint64(0) << "VARCHAR(1000)";
        QTest::newRow("4/0") << qint64(4) << qint64(0) << "CHAR(255)";
        QTest::newRow("13/0") << qint64(13) << qint64(0) << "DECIMAL(10,0)";
        QTest::newRow("13/10.2") << qint64(13) << qint64(10 * 65536 + 2) << "DECIMAL(10,2)";
        QTest::newRow("7/0") << qint64(7) << qint64(0) << "DOUBLE PRECISION";
        QTest::newRow("12/9") << qint64(12) << qint64(9) << "BIT(1)";
        QTest::newRow("19") << qint64(19) << qint64(0) << "DECIMAL(20,0)";
        QTest::newRow("14") << qint64(14) << qint64(0) << "NOTSUPPORTED";
    }
    void ansiTypes()
    {
        QFETCH(qint64, code);
        QFETCH(qint64, length);
        QFETCH(QString, type);
        QCOMPARE(DBCopyThread::getANSISQLType(code, length), type);
    }

    // Names and statements read from a chosen file never reach a statement
    // of ours unchecked.
    void untrustedNames()
    {
        QVERIFY(SqlNames::isSafeIdentifier(QStringLiteral("ZusatzLeistungen")));
        QVERIFY(!SqlNames::isSafeIdentifier(QStringLiteral("T; DROP TABLE X")));
        QVERIFY(!SqlNames::isSafeIdentifier(QStringLiteral("a b")));
        QVERIFY(SqlNames::isSingleCreateTable(QStringLiteral("CREATE TABLE T (a Integer);")));
        QVERIFY(!SqlNames::isSingleCreateTable(QStringLiteral("CREATE TABLE T (a Integer); DROP TABLE U")));
        QVERIFY(!SqlNames::isSingleCreateTable(QStringLiteral("DROP TABLE U")));
        QVERIFY(!SqlNames::isSingleCreateTable(QStringLiteral("CREATE TABLE T (a Integer) -- x")));

        auto from = newSqlite();
        auto to = newSqlite();
        QVERIFY(from->execute(QStringLiteral("CREATE TABLE \"a b\" (Nr Integer)")));
        QVERIFY(to->execute(QStringLiteral("CREATE TABLE Keep (Nr Integer)")));
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(from, to, view);
        runAndWait(t, *view);
        QCOMPARE(view->messages().size(), 2);   // once in each pass
        QVERIFY(view->messages().first().contains(QStringLiteral("Ungültiger Tabellenname")));
        QCOMPARE(to->tables(), QStringList{QStringLiteral("Keep")});
    }

    // Rows of a server database into a new SQLite file and back.
    void acrossEngines_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void acrossEngines()
    {
        QFETCH(QString, engine);
        auto f = TestDatabases::make(engine, m_dir);
        if (!f) {
            if (engine == QLatin1String("sqlite") || TestDatabases::serversRequired())
                QFAIL("database not available");
            QSKIP("server not available");
        }
        std::shared_ptr<Database> server(std::move(f->db));
        const QString create = QStringLiteral("CREATE TABLE Schueler (SchNummer %1, Name %2, Gebtag %3)")
                                   .arg(engineColumnType(server->kind(), QStringLiteral("Integer")),
                                        engineColumnType(server->kind(), QStringLiteral("VarChar(100)")),
                                        engineColumnType(server->kind(), QStringLiteral("Date")));
        QVERIFY2(server->execute(create), qPrintable(server->errorMessage()));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(server->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Gebtag) VALUES (?, ?, ?)"),
                                    {i, i == 2 ? QVariant() : QVariant(QStringLiteral("D'Ör %1").arg(i)),
                                     i == 3 ? QVariant() : QVariant(QDate(2010, 1, i))}));
        auto file = newSqlite();
        QVERIFY(file->execute(QStringLiteral("CREATE TABLE Schueler (SchNummer Integer, Name VarChar(100), Gebtag Date)")));
        auto view = std::make_shared<RecordingProgressView>();
        auto t = DBCopyThread::create(server, file, view);
        t->setMode(DBCopyThread::CopyData);
        runAndWait(t, *view);
        QCOMPARE(view->messages(), QStringList());
        QCOMPARE(count(*file, QStringLiteral("Schueler")), 5);
        QCOMPARE(count(*file, QStringLiteral("Schueler WHERE Name IS NULL")), 1);
        QCOMPARE(count(*file, QStringLiteral("Schueler WHERE Gebtag IS NULL")), 1);

        // ... and back into the emptied server table.
        QVERIFY(server->execute(QStringLiteral("DELETE FROM Schueler")));
        auto back = std::make_shared<RecordingProgressView>();
        auto t2 = DBCopyThread::create(file, server, back);
        t2->setMode(DBCopyThread::CopyData);
        runAndWait(t2, *back);
        QCOMPARE(back->messages(), QStringList());
        QCOMPARE(count(*server, QStringLiteral("Schueler")), 5);
        QCOMPARE(count(*server, QStringLiteral("Schueler WHERE Name IS NULL")), 1);
        QCOMPARE(server->scalar(QStringLiteral("SELECT Name FROM Schueler WHERE SchNummer = 4")).toString(),
                 QStringLiteral("D'Ör 4"));
        t.reset();
        t2.reset();
        QTRY_VERIFY(server.use_count() == 1);
        server->close();
        f->db.reset();
    }
};

QTEST_GUILESS_MAIN(TestDBCopyThread)
#include "tst_dbcopythread.moc"
