// German sentences before the engines' common error texts, and the rows that
// bulk copies send in batches.

#include "TestDatabases.h"

#include "db/DbErrorText.h"
#include "db/SQLManagement.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TestDbErrorText : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_reported;

    std::unique_ptr<TestDatabases::Fresh> fresh(const QString &engine)
    {
        bool mustFail = false;
        auto f = TestDatabases::makeOptional(engine, m_dir, &mustFail);
        if (mustFail)
            qFatal("database %s not available", qPrintable(engine));
        return f;
    }

private Q_SLOTS:
    void initTestCase() { setDbErrorReporter([this](const QString &m) { m_reported << m; }); }
    void init() { m_reported.clear(); }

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

    void notADatabaseFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("text.rbd"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + file));
        QVERIFY(!db->connect());
        QVERIFY2(db->errorMessage().startsWith(QStringLiteral("Die Datei ist keine Datenbank oder sie ist verschlüsselt.")),
                 qPrintable(db->errorMessage()));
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

QTEST_GUILESS_MAIN(TestDbErrorText)
#include "tst_dberrortext.moc"
