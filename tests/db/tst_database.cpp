// The connection layer against every engine of this run, and the pure
// parts (connection ids, factory, server SQL rewriting, the German sentences
// before engine errors, bulk rows).

#include "TestDatabases.h"

#include "db/DbErrorText.h"
#include "db/SQLManagement.h"
#include "db/ServerSql.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_reported;

    // A fresh database of the engine; nullptr when a server may be missing.
    std::unique_ptr<TestDatabases::Fresh> fresh(const QString &engine)
    {
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, m_dir, &mustFail);
        if (mustFail)
            qFatal("database %s not available", qPrintable(engine));
        return f;
    }

    static void checkRewrite(QString (*rewrite)(const QString &))
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(rewrite(in), out);
    }

    void createGrades(Database &db)
    {
        QVERIFY2(db.execute(QStringLiteral("CREATE TABLE NotenSch (SchNummer %1, Fach %2, Note %3, Datum %4)")
                                .arg(engineColumnType(db.kind(), QStringLiteral("Integer")),
                                     engineColumnType(db.kind(), QStringLiteral("VarChar(100)")),
                                     engineColumnType(db.kind(), QStringLiteral("VarChar(10)")),
                                     engineColumnType(db.kind(), QStringLiteral("Date")))),
                 qPrintable(db.errorMessage()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        setDbErrorReporter([this](const QString &m) { m_reported << m; });
    }
    void init() { m_reported.clear(); }

    // --- every engine -----------------------------------------------------
    void roundTrip_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void roundTrip()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        createGrades(db);
        const QString name = QStringLiteral("D'Angelo-Özdemir");
        {
            Transaction t(db);
            QVERIFY(db.insertRecord(QStringLiteral("NotenSch"),
                                    {QStringLiteral("SchNummer"), QStringLiteral("Fach"), QStringLiteral("Note"),
                                     QStringLiteral("Datum")},
                                    {7, name, QStringLiteral("*3"), QVariant()}));
            QVERIFY(db.execute(QStringLiteral("INSERT INTO notensch (schnummer, fach, note, datum) VALUES (?, ?, ?, ?)"),
                               {8, QStringLiteral("Mathe"), QStringLiteral("12"), QDate(2021, 3, 10)}));
            QVERIFY(t.commit());
        }
        // Names match without regard to case; values come back as stored.
        RecordSet rs = db.select(QStringLiteral("SELECT rowid, * FROM NOTENSCH WHERE Fach = ? ORDER BY SchNummer"), {name});
        QVERIFY2(rs.isValid(), qPrintable(db.errorMessage()));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.columnCount(), 5);
        QCOMPARE(rs.text(QStringLiteral("fach")), name);
        QCOMPARE(rs.integer(QStringLiteral("SCHNUMMER")), 7);
        QCOMPARE(rs.text(QStringLiteral("Note")), QStringLiteral("*3"));
        QVERIFY(rs.isNull(QStringLiteral("Datum")));
        QCOMPARE(rs.text(QStringLiteral("Datum")), QString());
        QCOMPARE(rs.columnName(1).toLower(), QStringLiteral("schnummer"));
        QCOMPARE(rs.columnKind(1), ColumnKind::Int64);
        QCOMPARE(rs.columnName(0).toLower(), QStringLiteral("rowid"));
        QCOMPARE(rs.columnKind(0), ColumnKind::Int64);

        RecordSet d = db.select(QStringLiteral("SELECT Datum, COUNT(*) AS n FROM NotenSch WHERE SchNummer = ? GROUP BY Datum"), {8});
        QVERIFY2(d.isValid(), qPrintable(db.errorMessage()));
        QCOMPARE(d.date(QStringLiteral("Datum")), QDate(2021, 3, 10));
        QCOMPARE(d.integer(QStringLiteral("n")), 1);
        QCOMPARE(d.columnKind(d.columnIndex(QStringLiteral("N"))), ColumnKind::Int64);

        // A "*" inside a literal and COUNT(*) stay untouched.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Note = '*3'")).toLongLong(), 1);

        // Column list of a table, case ignored; integers report kind 19.
        const QList<ColumnInfo> cols = db.columns(QStringLiteral("notensch"));
        QCOMPARE(cols.size(), 4);
        QCOMPARE(cols.at(0).name.toLower(), QStringLiteral("schnummer"));
        QCOMPARE(cols.at(0).kind, ColumnKind::Int64);
        QCOMPARE(cols.at(3).kind, ColumnKind::Date);
        QVERIFY(db.hasTable(QStringLiteral("NOTENSCH")));
        QVERIFY(db.hasColumn(QStringLiteral("NotenSch"), QStringLiteral("NOTE")));
        QVERIFY(db.probe(QStringLiteral("notensch"), QStringLiteral("Fach")));
        QVERIFY(!db.probe(QStringLiteral("NotenSch"), QStringLiteral("Gibtsnicht")));
        QVERIFY(!db.probe(QStringLiteral("Gibtsnicht")));
        QVERIFY(m_reported.isEmpty());
    }

    void transactions_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void transactions()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        createGrades(db);

        // The inner unit fails and rolls back to its savepoint; the outer
        // work survives.
        {
            Transaction outer(db);
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {1, QStringLiteral("De")}));
            {
                Transaction inner(db);
                QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {2, QStringLiteral("En")}));
                QVERIFY(!db.execute(QStringLiteral("INSERT INTO GibtEsNicht (x) VALUES (?)"), {1}));
                QVERIFY(!inner.commit());
            }
            QCOMPARE(m_reported.size(), 1);
            QVERIFY(m_reported.first().startsWith(QStringLiteral("Datenbankfehler: ")));
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {3, QStringLiteral("Ma")}));
            QVERIFY(outer.commit());
        }
        RecordSet rs = db.select(QStringLiteral("SELECT SchNummer FROM NotenSch ORDER BY SchNummer"));
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.integer(0), 1);
        rs.moveNext();
        QCOMPARE(rs.integer(0), 3);

        // A failing statement anywhere in a unit leaves nothing of it.
        m_reported.clear();
        {
            Transaction t(db);
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {4, QStringLiteral("Bio")}));
            QVERIFY(!db.execute(QStringLiteral("UPDATE NotenSch SET Gibtsnicht = 1")));
            // What follows in the spoilt unit may fail too (PostgreSQL) or not.
            db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {5, QStringLiteral("Phy")});
            QVERIFY(!t.commit());
            QVERIFY2(m_reported.value(0).contains(QStringLiteral("Gibtsnicht"), Qt::CaseInsensitive),
                     qPrintable(m_reported.value(0)));
        }
        QCOMPARE(m_reported.size(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), 2);
        QVERIFY(!db.inTransaction());

        // A guard that is dropped without commit rolls back silently.
        m_reported.clear();
        {
            Transaction t(db);
            db.execute(QStringLiteral("DELETE FROM NotenSch"));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), 2);
        QVERIFY(m_reported.isEmpty());

        // An expected failure (probe) does not spoil the unit.
        {
            Transaction t(db);
            QVERIFY(!db.tryExecute(QStringLiteral("SELECT Gibtsnicht FROM NotenSch")));
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)"), {6, QStringLiteral("Ku")}));
            QVERIFY(t.commit());
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), 3);

        // The program's own "begin transaction" text keeps the depth right.
        QVERIFY(db.execute(QStringLiteral("begin transaction")));
        QCOMPARE(db.transactionDepth(), 1);
        QVERIFY(db.execute(QStringLiteral("DELETE FROM NotenSch WHERE SchNummer = ?"), {6}));
        QVERIFY(db.execute(QStringLiteral("Commit")));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), 2);
    }

    // A guard commits its own unit only: inner units left open go back with
    // it, and a unit rolled back from elsewhere is reported, not "committed".
    void guardOwnsItsLevel_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void guardOwnsItsLevel()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        createGrades(db);
        const QString ins = QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach) VALUES (?, ?)");
        auto count = [&] { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(); };

        // "begin transaction" without its commit inside a guard.
        {
            Transaction t(db);
            QVERIFY(db.execute(ins, {1, QStringLiteral("De")}));
            QVERIFY(db.execute(QStringLiteral("begin transaction")));
            QVERIFY(db.execute(ins, {2, QStringLiteral("En")}));
            QVERIFY(!t.commit());
        }
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.first().startsWith(QStringLiteral("Datenbankfehler: ")));
        QVERIFY(!db.inTransaction());
        QCOMPARE(count(), 0);

        // The unit was rolled back under the living guard.
        m_reported.clear();
        {
            Transaction t(db);
            QVERIFY(db.execute(ins, {3, QStringLiteral("Ma")}));
            db.rollbackAll();
            QVERIFY(!t.ok());
            QVERIFY(!t.commit());
            QCOMPARE(t.errorText(), m_reported.value(0));
        }
        QCOMPARE(m_reported.size(), 1);
        QCOMPARE(count(), 0);

        // What the exception handler does: raw work above the guard goes,
        // the guarded unit is marked and its guard rolls it back.
        m_reported.clear();
        {
            Transaction t(db);
            QVERIFY(db.execute(ins, {4, QStringLiteral("Bio")}));
            QVERIFY(db.execute(QStringLiteral("begin transaction")));
            QVERIFY(db.execute(ins, {5, QStringLiteral("Ku")}));
            db.abandonOpenWork(QStringLiteral("std::out_of_range in Hauptprogramm"));
            QCOMPARE(db.transactionDepth(), 1);
            QVERIFY(!t.commit());
        }
        QCOMPARE(m_reported, QStringList{QStringLiteral("Datenbankfehler: std::out_of_range in Hauptprogramm")});
        QCOMPARE(count(), 0);
        QVERIFY(!db.inTransaction());

        // Guards still work as before afterwards.
        {
            Transaction t(db);
            QVERIFY(db.execute(ins, {6, QStringLiteral("Mu")}));
            QVERIFY(t.commit());
        }
        QCOMPARE(count(), 1);
    }

    // A nested unit whose savepoint cannot be made spoils the enclosing
    // unit: its statements would otherwise be committed with the outer work.
    void failedSavepointSpoilsOuter()
    {
        class NoSavepoints : public SqliteDBHandle {
        public:
            using SqliteDBHandle::SqliteDBHandle;
        protected:
            bool rawExecute(const QString &sql, const QVariantList &params) override
            {
                if (sql.startsWith(QLatin1String("SAVEPOINT wabo_sp"))) {
                    setError(1, QStringLiteral("kein Sicherungspunkt"));
                    return false;
                }
                return SqliteDBHandle::rawExecute(sql, params);
            }
        };
        NoSavepoints db(makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("nosp.rbd"))), true);
        QVERIFY(db.connect());
        createGrades(db);
        {
            Transaction outer(db);
            QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer) VALUES (?)"), {1}));
            {
                Transaction inner(db);
                QVERIFY(!inner.ok());
                QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer) VALUES (?)"), {2}));
                QVERIFY(!inner.commit());
            }
            QVERIFY(!outer.commit());
        }
        QCOMPARE(m_reported.size(), 2);
        QCOMPARE(m_reported.at(1), QStringLiteral("Datenbankfehler: kein Sicherungspunkt"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), 0);
    }

    // The program's transaction words in any case and spelling keep the
    // depth right on every engine.
    void transactionWords_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("kept");
        QTest::newRow("lower") << "begin transaction" << "commit" << true;
        QTest::newRow("upper with semicolon") << "BEGIN TRANSACTION;" << "COMMIT;" << true;
        QTest::newRow("mixed, end transaction") << "Begin  Transaction" << "End Transaction" << true;
        QTest::newRow("rollback") << "begin" << "Rollback Transaction" << false;
    }
    void transactionWords()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(bool, kept);
        auto f = fresh(QStringLiteral("sqlite"));
        Database &db = *f->db;
        createGrades(db);
        QVERIFY(db.execute(begin));
        QCOMPARE(db.transactionDepth(), 1);
        QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer) VALUES (?)"), {1}));
        QVERIFY(db.execute(end));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch")).toLongLong(), kept ? 1 : 0);
    }

    // --- connection ids and the factory ----------------------------------
    void connectId_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("sqlite") << "sqlite:/home/x/Wabo.rbd" << "sqlite" << "/home/x/Wabo.rbd";
        QTest::newRow("colon in path") << "SQLite:/a:b/c.rbd" << "SQLite" << "/a:b/c.rbd";
        QTest::newRow("no colon") << "/plain/Wabo.rbd" << "" << "/plain/Wabo.rbd";
        QTest::newRow("leading colon") << ":x" << "" << "x";
        QTest::newRow("server") << "mysql://H:3306/D" << "mysql" << "//H:3306/D";
    }
    void connectId()
    {
        QFETCH(QString, url);
        QFETCH(QString, type);
        QFETCH(QString, path);
        ConnectID id;
        id.setURL(url);
        QCOMPARE(id.getURL(), url);
        QCOMPARE(id.getType(), type);
        QCOMPARE(id.getPath(), path);
        id.setUsername(QStringLiteral("u"));
        QCOMPARE(id.getURL(), url);
        id.setType(type);
        QCOMPARE(id.getURL(), type + QLatin1Char(':') + path);
        QCOMPARE(ConnectID::typeOf(url), type);
        QCOMPARE(ConnectID::pathOf(url), path);
        // setPath rebuilds the URL as well, with the type kept.
        ConnectID p;
        p.setURL(url);
        p.setPath(QStringLiteral("/neu.rbd"));
        QCOMPARE(p.getURL(), type + QStringLiteral(":/neu.rbd"));
        QCOMPARE(p.getType(), type);
        QCOMPARE(p.getUsername(), QString());
    }

    // An id is shared: the handle sees what its holder changes later.
    void connectIdShared()
    {
        auto id = makeConnectID(QStringLiteral("mysql://h:1/d"), QStringLiteral("u"));
        auto db = DBFactory().getDatabase(id);
        id->setPassword(QStringLiteral("neu"));
        QCOMPARE(DBFactory().getConnectID(db.get())->getPassword(), QStringLiteral("neu"));
        QVERIFY(!DBFactory().getConnectID(nullptr));
        QVERIFY(!DBFactory().getDatabase(nullptr));
        QVERIFY(!DBFactory().getDatabase(makeConnectID(QStringLiteral(":/x.rbd"))));
    }

    void factory_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("kind");   // -1: no handle
        QTest::newRow("SQLite") << "SQLite:/tmp/x.rbd" << int(DbKind::SQLite);
        QTest::newRow("MySQL") << "MySQL://h:1/d" << int(DbKind::MySQL);
        QTest::newRow("POSTGRE") << "POSTGRE://h:1/d" << int(DbKind::PostgreSQL);
        QTest::newRow("cube") << "cube:/x" << -1;
        QTest::newRow("plain path") << "/tmp/x.rbd" << -1;
    }
    void factory()
    {
        QFETCH(QString, url);
        QFETCH(int, kind);
        auto id = makeConnectID(url);
        auto db = DBFactory().getDatabase(id);
        if (kind < 0) {
            QVERIFY(!db);
            return;
        }
        QVERIFY(db);
        QCOMPARE(int(db->kind()), kind);
        QVERIFY(!db->isConnected());
        QCOMPARE(DBFactory().getConnectID(db.get()), id);
    }

    void serverPath_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::newRow("slash in database name") << "postgre://H:5432/D/E" << "H" << 5432 << "D/E";
        QTest::newRow("port not a number") << "mysql://db.schule:x/D" << "db.schule" << 0 << "D";
        QTest::newRow("fraction cut off") << "mysql://H:3306.9/D" << "H" << 3306 << "D";
        QTest::newRow("empty port") << "postgre://H:/D" << "H" << 0 << "D";
        QTest::newRow("first two characters dropped") << "mysql:xxH:12/D" << "H" << 12 << "D";
        QTest::newRow("no database") << "postgre://H:12" << "H" << 12 << "";
    }
    void serverPath()
    {
        QFETCH(QString, url);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        auto id = makeConnectID(url, QStringLiteral("u"), QStringLiteral("p"));
        PostgreDBHandle pg(id);
        MysqlDBHandle my(id);
        for (const ServerDBHandle *h : {static_cast<const ServerDBHandle *>(&pg), static_cast<const ServerDBHandle *>(&my)}) {
            QCOMPARE(h->host, host);
            QCOMPARE(h->port, port);
            QCOMPARE(h->databaseName, database);
            QCOMPARE(h->userName, QStringLiteral("u"));
            QCOMPARE(h->password, QStringLiteral("p"));
            QCOMPARE(h->getConnectID(), id);
            QVERIFY(!h->isConnected());
        }
    }

    // A file asked for is created empty when the handle is made, before any
    // connection attempt; an existing file is not touched.
    void sqliteNewFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("neu.rbd"));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file), true);
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(QFileInfo(file).size(), 0);
        QVERIFY(db->connect());
        QVERIFY(db->execute(QStringLiteral("CREATE TABLE T (x Integer)")));
        db->close();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        auto again = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file), true);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(again->connect());
        QVERIFY(again->hasTable(QStringLiteral("t")));
    }

    // An empty password sets no key; any other one is the file's key.
    void sqliteKey_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << "";
        QTest::newRow("legacy key") << "mekla";
        QTest::newRow("blank") << " ";
    }
    void sqliteKey()
    {
        QFETCH(QString, password);
        const QString file = m_dir.filePath(QStringLiteral("key.rbd"));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file, QStringLiteral("u"), password), true);
        auto *h = dynamic_cast<SqliteDBHandle *>(db.get());
        QVERIFY(h);
        QCOMPARE(h->encryptionKey(), password);
        QCOMPARE(h->databaseFile(), QFileInfo(file).absoluteFilePath());
        // A plain file opens whatever key is set.
        QVERIFY2(h->connect(), qPrintable(h->errorMessage()));
        QVERIFY(!h->isKeyed());
    }

    // A mistyped SQLite path does not become an empty database.
    void sqliteMissingFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("vertippt.rbd"));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(!db->connect());
        QVERIFY(!QFile::exists(file));
        QVERIFY(db->errorMessage().contains(QStringLiteral("existiert nicht")));
        auto created = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file), true);
        QVERIFY(created->connect());
        QVERIFY(QFile::exists(file));
    }

    void sqliteNotADatabase()
    {
        const QString file = m_dir.filePath(QStringLiteral("text.rbd"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(!db->connect());
        QVERIFY2(db->errorMessage().startsWith(QStringLiteral("Die Datei ist keine Datenbank oder sie ist verschlüsselt. (")),
                 qPrintable(db->errorMessage()));
    }

    // --- reading values ---------------------------------------------------
    void recordSetValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("NULL") << QVariant() << "" << qint64(0);
        QTest::newRow("integer") << QVariant(qint64(12)) << "12" << qint64(12);
        QTest::newRow("text number") << QVariant(QStringLiteral("12")) << "12" << qint64(12);
        QTest::newRow("text with tail") << QVariant(QStringLiteral("3a")) << "3a" << qint64(3);
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "abc" << qint64(0);
        QTest::newRow("empty text") << QVariant(QString()) << "" << qint64(0);
        QTest::newRow("fraction as text") << QVariant(QStringLiteral("2.7")) << "2.7" << qint64(2);
        QTest::newRow("fraction") << QVariant(2.7) << "2.7" << qint64(2);
        QTest::newRow("negative fraction") << QVariant(-2.7) << "-2.7" << qint64(-2);
        QTest::newRow("date") << QVariant(QDate(2021, 3, 10)) << "2021-03-10" << qint64(2021);
    }
    void recordSetValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(qint64, integer);
        RecordSet rs;
        rs.setColumns({QStringLiteral("Wert")}, {ColumnKind::VarChar});
        rs.appendRow({value});
        rs.setValid(true);
        QCOMPARE(rs.text(QStringLiteral("WERT")), text);
        QCOMPARE(rs.integer(QStringLiteral("wert")), integer);
        QCOMPARE(rs.text(0), text);
        // A column that is not there, and the end of the rows, read as nothing.
        QCOMPARE(rs.text(QStringLiteral("Fehlt")), QString());
        QCOMPARE(rs.integer(QStringLiteral("Fehlt")), 0);
        rs.moveNext();
        QVERIFY(rs.eof());
        QCOMPARE(rs.text(0), QString());
        QCOMPARE(rs.integer(0), 0);
    }

    // NULL stays NULL through a real engine, and reads as "" and 0.
    void nullValues_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void nullValues()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        createGrades(db);
        QVERIFY(db.execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, Fach, Note, Datum) VALUES (?, ?, ?, ?)"),
                           {QVariant(), QVariant(), QStringLiteral(""), QVariant()}));
        RecordSet rs = db.select(QStringLiteral("SELECT SchNummer, Fach, Note, Datum FROM NotenSch"));
        QVERIFY2(rs.isValid(), qPrintable(db.errorMessage()));
        QVERIFY(rs.isNull(0));
        QVERIFY(rs.isNull(1));
        QVERIFY(!rs.isNull(2));
        QCOMPARE(rs.integer(0), 0);
        QCOMPARE(rs.text(1), QString());
        QCOMPARE(rs.text(2), QString());
        QVERIFY(!rs.date(QStringLiteral("Datum")).isValid());
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer IS NULL")).toLongLong(), 1);
    }

    // --- the SQL the servers get ------------------------------------------
    void mysqlRewrite_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("rowid star") << "select rowid, * from Kurse where Jahrgang = 7"
                                    << "SELECT *, 1 AS wabo_rowid_first from Kurse where Jahrgang = 7";
        QTest::newRow("ROWID case") << "SELECT ROWID , * FROM Kurse;" << "SELECT *, 1 AS wabo_rowid_first FROM Kurse";
        QTest::newRow("several stars") << "SELECT rowid, * FROM Kurse WHERE Note = '*' AND x = 2*3"
                                       << "SELECT *, 1 AS wabo_rowid_first FROM Kurse WHERE Note = '*' AND x = 2*3";
        QTest::newRow("no blank, join") << "select rowid,* from A, B where A.x = B.x"
                                        << "SELECT *, 1 AS wabo_rowid_first from A, B where A.x = B.x";
        QTest::newRow("star alone") << "select * from Schueler, Klassen where Schueler.Klasse = Klassen.KlasseKurz order by Name"
                                    << "select * from Schueler, Klassen where Schueler.Klasse = Klassen.KlasseKurz order by Name";
        QTest::newRow("count star") << "SELECT COUNT(*) FROM NotenSch" << "SELECT COUNT(*) FROM NotenSch";
        QTest::newRow("literal star") << "SELECT Note FROM NotenSch WHERE Note = '*3'" << "SELECT Note FROM NotenSch WHERE Note = '*3'";
        QTest::newRow("rowid item") << "SELECT rowid, Name FROM Schueler" << "SELECT 1 AS rowid, Name FROM Schueler";
        QTest::newRow("rowid in where stays") << "SELECT Name FROM Schueler WHERE rowid = ?" << "SELECT Name FROM Schueler WHERE rowid = ?";
        QTest::newRow("longer word stays") << "SELECT rowidx FROM T" << "SELECT rowidx FROM T";
        QTest::newRow("alias join") << "SELECT s.Name FROM Schueler s JOIN KurseSch k ON k.SchNummer = s.SchNummer"
                                    << "SELECT s.Name FROM Schueler s JOIN KurseSch k ON k.SchNummer = s.SchNummer";
    }
    void mysqlExecute_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("trailing semicolon") << "DELETE FROM Kurse WHERE KursNummer = ?;" << "DELETE FROM Kurse WHERE KursNummer = ?";
        QTest::newRow("contains begin transaction") << "INSERT INTO T (x) VALUES ('begin transaction')"
                                                    << "INSERT INTO T (x) VALUES ('begin transaction')";
    }
    void postgreRewrite_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("rowid star") << "select rowid, * from Kurse" << "select 1 AS rowid, * from Kurse";
        QTest::newRow("Rowid case") << "SELECT RowID, Name FROM Schueler;" << "SELECT 1 AS rowid, Name FROM Schueler";
        QTest::newRow("max rowid") << "SELECT MAX(rowid) FROM T" << "SELECT MAX(1) FROM T";
        QTest::newRow("where stays") << "SELECT Name FROM T WHERE rowid = 3" << "SELECT Name FROM T WHERE rowid = 3";
        QTest::newRow("literal") << "SELECT 'rowid' FROM T" << "SELECT 'rowid' FROM T";
    }
    // One check for the three rewrite tables above.
    void mysqlRewrite() { checkRewrite(&MysqlDBHandle::rewriteSelect); }
    void mysqlExecute() { checkRewrite(&MysqlDBHandle::rewriteExecute); }
    void postgreRewrite() { checkRewrite(&PostgreDBHandle::rewriteSelect); }

    void placeholders()
    {
        QCOMPARE(ServerSql::numberPlaceholders(QStringLiteral("SELECT ? , '?' , \"a?\", ?")),
                 QStringLiteral("SELECT $1 , '?' , \"a?\", $2"));
        QCOMPARE(ServerSql::numberPlaceholders(QStringLiteral("SELECT 'it''s ?', ?")),
                 QStringLiteral("SELECT 'it''s ?', $1"));
    }

    void columnTypes_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("pg");
        QTest::addColumn<QString>("my");
        QTest::addColumn<int>("kind");
        QTest::newRow("Integer") << "Integer" << "BIGINT" << "BIGINT" << 19;
        QTest::newRow("Integer (10,0)") << "Integer (10,0)" << "BIGINT" << "BIGINT" << 19;
        QTest::newRow("VarChar(100)") << "VarChar(100)" << "VARCHAR(100)" << "VARCHAR(100)" << 5;
        QTest::newRow("bare VarChar") << "VarChar" << "TEXT" << "TEXT" << 5;
        QTest::newRow("wide VarChar") << "VarChar(32000)" << "TEXT" << "TEXT" << 5;
        QTest::newRow("Date") << "Date" << "DATE" << "DATE" << 8;
    }
    void columnTypes()
    {
        QFETCH(QString, declared);
        QFETCH(QString, pg);
        QFETCH(QString, my);
        QFETCH(int, kind);
        QCOMPARE(engineColumnType(DbKind::PostgreSQL, declared), pg);
        QCOMPARE(engineColumnType(DbKind::MySQL, declared), my);
        QCOMPARE(engineColumnType(DbKind::SQLite, declared), declared);
        QCOMPARE(kindOfDeclaredType(declared), kind);
    }

    // --- German sentences before engine errors; bulk rows -----------------
    // The one table, with the engines' own texts.
    void sentences_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("sentence");
        const QString keineDb = QStringLiteral("Die Datei ist keine Datenbank oder sie ist verschlüsselt.");
        const QString anmeldung = QStringLiteral("Die Anmeldung am Datenbankserver ist gescheitert: Das Kennwort fehlt oder ist falsch.");
        const QString server = QStringLiteral("Der Datenbankserver ist nicht erreichbar.");
        const QString doppelt = QStringLiteral("Ein Datensatz mit demselben Schlüssel ist schon vorhanden.");
        const QString tabelle = QStringLiteral("Eine Tabelle fehlt in der Datenbank.");
        const QString voll = QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
        const QString schutz = QStringLiteral("Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.");
        QTest::newRow("sqlite not a database") << "file is not a database" << keineDb;
        QTest::newRow("sqlite encrypted") << "file is encrypted or is not a database" << keineDb;
        QTest::newRow("pg no password") << "fe_sendauth: no password supplied" << anmeldung;
        QTest::newRow("pg wrong password")
            << "connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication failed for user \"wabo\""
            << anmeldung;
        QTest::newRow("mysql wrong password") << "Access denied for user 'wabo'@'localhost' (using password: YES)" << anmeldung;
        QTest::newRow("pg refused")
            << "connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n\tIs the server running on that host?"
            << server;
        QTest::newRow("mysql refused") << "Can't connect to server on '127.0.0.1' (111)" << server;
        QTest::newRow("pg unique") << "ERROR:  duplicate key value violates unique constraint \"notensch_pkey\"" << doppelt;
        QTest::newRow("sqlite unique") << "UNIQUE constraint failed: NotenSch.SchNummer" << doppelt;
        QTest::newRow("mysql duplicate") << "Duplicate entry '1' for key 'PRIMARY'" << doppelt;
        QTest::newRow("sqlite no table") << "no such table: Gibtsnicht" << tabelle;
        QTest::newRow("pg no table") << "ERROR:  relation \"gibtsnicht\" does not exist" << tabelle;
        QTest::newRow("mysql no table") << "Table 'wabo.gibtsnicht' doesn't exist" << tabelle;
        QTest::newRow("sqlite full") << "database or disk is full" << voll;
        QTest::newRow("pg full") << "ERROR:  could not extend file \"base/1/2\": No space left on device" << voll;
        QTest::newRow("sqlite read-only") << "attempt to write a readonly database" << schutz;
        QTest::newRow("pg read-only") << "ERROR:  cannot execute INSERT in a read-only transaction" << schutz;
        QTest::newRow("pg missing column") << "ERROR:  column \"x\" does not exist" << "";
        QTest::newRow("other") << "near \"SELEC\": syntax error" << "";
    }
    void sentences()
    {
        QFETCH(QString, engine);
        QFETCH(QString, sentence);
        QCOMPARE(DbErrorText::sentence(engine), sentence);
        const QString text = DbErrorText::withSentence(engine);
        if (sentence.isEmpty()) {
            QCOMPARE(text, engine);
        } else {
            QVERIFY(text.startsWith(sentence + QStringLiteral(" (")));
            QVERIFY(text.contains(engine.trimmed()));   // the engine's text stays for the support
            QCOMPARE(DbErrorText::withSentence(text), text);   // never twice
        }
    }

    // Real engine errors reach the user with the sentence first.
    void fromTheEngines_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void fromTheEngines()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        QVERIFY(db.execute(QStringLiteral("CREATE TABLE T (A %1, primary key (A))")
                               .arg(engineColumnType(db.kind(), QStringLiteral("Integer")))));
        {
            Transaction t(db);
            db.execute(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {1});
            db.execute(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {1});
            QVERIFY(!t.commit());
        }
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.first().startsWith(
                     QStringLiteral("Datenbankfehler: Ein Datensatz mit demselben Schlüssel ist schon vorhanden. (")),
                 qPrintable(m_reported.first()));
        QVERIFY(!db.select(QStringLiteral("SELECT * FROM Gibtsnicht")).isValid());
        QVERIFY2(db.errorMessage().startsWith(QStringLiteral("Eine Tabelle fehlt in der Datenbank. (")),
                 qPrintable(db.errorMessage()));
    }

    // Bulk rows: more rows than one statement takes, NULLs and types kept;
    // a failing batch leaves nothing of its unit.
    void bulkRows_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void bulkRows()
    {
        QFETCH(QString, engine);
        auto f = fresh(engine);
        if (!f)
            QSKIP("server not available");
        Database &db = *f->db;
        QVERIFY(db.execute(QStringLiteral("CREATE TABLE T (A %1, B %2, primary key (A))")
                               .arg(engineColumnType(db.kind(), QStringLiteral("Integer")),
                                    engineColumnType(db.kind(), QStringLiteral("VarChar(100)")))));
        const int n = db.maxBoundValues() / 2 + 7;   // two statements at least
        {
            Transaction t(db);
            BulkInsert bulk(db, QStringLiteral("T"), n);
            for (int i = 1; i <= n + 3; ++i)
                QVERIFY(bulk.add({QStringLiteral("A"), QStringLiteral("B")},
                                 {i, i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Jörg's\t\\N \"%1\"\r\n").arg(i))}));
            QVERIFY(bulk.finish());
            QCOMPARE(bulk.sent(), n + 3);
            QVERIFY(t.commit());
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), n + 3);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE B IS NULL")).toInt(), (n + 3) / 5);
        for (int a : {1, n + 1, n + 2, n + 3}) {
            const QVariant b = db.scalar(QStringLiteral("SELECT B FROM T WHERE A = ?"), {a});
            if (a % 5 == 0)
                QVERIFY(b.isNull());
            else
                QCOMPARE(b.toString(), QStringLiteral("Jörg's\t\\N \"%1\"\r\n").arg(a));
        }
        {
            Transaction t(db);
            QVector<QVariantList> rows;
            for (int i = 0; i < 10; ++i)
                rows.append({n + 100 + i, QStringLiteral("neu")});
            rows.append({1, QStringLiteral("doppelt")});
            QVERIFY(!db.insertRows(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")}, rows));
            QVERIFY(!t.commit());
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), n + 3);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
