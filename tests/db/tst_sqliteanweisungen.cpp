// SQLite runs a statement with bound values again from its store: each run
// reads its own values, a changed table is read as it is now, and a kept
// statement holds nothing that stops a drop, a swap of the file or a close.

#include "db/SQLManagement.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TstSqliteAnweisungen : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<SqliteDBHandle> neu(const QString &name, const QString &tabelle)
    {
        auto db = std::make_unique<SqliteDBHandle>(makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath(name)), true);
        if (!db->connect() || !db->execute(QStringLiteral("CREATE TABLE %1 (a Integer, b VarChar(10))").arg(tabelle)))
            qFatal("cannot create the test database");
        for (int i = 1; i <= 3; ++i)
            db->execute(QStringLiteral("INSERT INTO %1 (a, b) VALUES (?, ?)").arg(tabelle), {i, QStringLiteral("x%1").arg(i)});
        return db;
    }

private Q_SLOTS:
    void keptStatements()
    {
        auto db = neu(QStringLiteral("a.rbd"), QStringLiteral("T"));
        const QString sql = QStringLiteral("SELECT * FROM T WHERE a >= ? ORDER BY a");
        QCOMPARE(db->select(sql, {2}).rowCount(), 2);
        RecordSet rs = db->select(sql, {3});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(1), QStringLiteral("x3"));
        // A write run again from the store, then read with its new values.
        QVERIFY(db->execute(QStringLiteral("UPDATE T SET b = ? WHERE a = ?"), {QStringLiteral("neu"), 1}));
        QVERIFY(db->execute(QStringLiteral("UPDATE T SET b = ? WHERE a = ?"), {QStringLiteral("neu"), 2}));
        QCOMPARE(db->select(QStringLiteral("SELECT COUNT(*) FROM T WHERE b = ?"), {QStringLiteral("neu")}).integer(0), 2);

        // A new column is there for the kept "*".
        QVERIFY(db->execute(QStringLiteral("ALTER TABLE T ADD COLUMN c Integer")));
        QCOMPARE(db->select(sql, {1}).columnCount(), 3);
        // A dropped table is an error, never the old rows.
        QVERIFY(db->execute(QStringLiteral("DROP TABLE T")));
        QVERIFY(!db->select(sql, {1}).isValid());

        // Another file put in place of the open one is read, not the kept
        // statements' old file; then the handle closes and the file can go.
        auto anders = neu(QStringLiteral("b.rbd"), QStringLiteral("T"));
        anders->execute(QStringLiteral("UPDATE T SET b = ?"), {QStringLiteral("b")});
        anders->close();
        QVERIFY(db->execute(QStringLiteral("CREATE TABLE T (a Integer, b VarChar(10))")));
        QVERIFY(db->select(sql, {1}).isValid());
        QVERIFY(db->replaceWith(m_dir.filePath(QStringLiteral("b.rbd"))));
        rs = db->select(sql, {1});
        QCOMPARE(rs.rowCount(), 3);
        QCOMPARE(rs.text(1), QStringLiteral("b"));
        db->close();
        QVERIFY(!db->isConnected());
        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("a.rbd"))));
    }
};

QTEST_MAIN(TstSqliteAnweisungen)
#include "tst_sqliteanweisungen.moc"
