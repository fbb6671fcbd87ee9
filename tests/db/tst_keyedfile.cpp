// Keyed SQLite files: made and read only through the converter program.

#include "core/db/SQLManagement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace SQLManagement;

class TestKeyedFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString makeKeyed(const QString &name, const QString &key)
    {
        const QString plain = m_dir.filePath(name + QStringLiteral(".plain.rbd"));
        {
            auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + plain), true);
            if (!db->connect())
                return {};
            db->execute(QStringLiteral("CREATE TABLE Schule (SchuleNummer Integer, Schule VarChar(100))"));
            db->execute(QStringLiteral("INSERT INTO Schule VALUES (?, ?)"), {1, QStringLiteral("Schule am Öjendorfer Park")});
            db->close();
        }
        const QString keyed = m_dir.filePath(name + QStringLiteral(".rbd"));
        QString err;
        if (!runKeyConverter(QStringLiteral("encrypt"), plain, keyed, key, &err)) {
            qWarning("%s", qPrintable(err));
            return {};
        }
        QFile::remove(plain);
        return keyed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (keyConverterPath().isEmpty())
            QFAIL("wabo-keyconv not built");
    }

    void keyedFileIsNotPlain()
    {
        const QString keyed = makeKeyed(QStringLiteral("a"), QStringLiteral("mekla"));
        QVERIFY(!keyed.isEmpty());
        QVERIFY(!isPlainSqliteFile(keyed));
        // Without the key it does not open.
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed));
        QVERIFY(!db->connect());
        // A wrong key is refused with a message, and the file stays as it was.
        const QByteArray before = [&] { QFile f(keyed); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        auto wrong = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("falsch")));
        QVERIFY(!wrong->connect());
        QVERIFY(!wrong->errorMessage().isEmpty());
        QFile f(keyed);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void roundTripKeepsKey()
    {
        const QString keyed = makeKeyed(QStringLiteral("b"), QStringLiteral("geheim"));
        {
            auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("geheim")));
            QVERIFY2(db->connect(), qPrintable(db->errorMessage()));
            auto *h = static_cast<SqliteDBHandle *>(db.get());
            QVERIFY(h->isKeyed());
            QCOMPARE(db->scalar(QStringLiteral("SELECT Schule FROM Schule")).toString(), QStringLiteral("Schule am Öjendorfer Park"));
            QVERIFY(db->execute(QStringLiteral("INSERT INTO Schule VALUES (?, ?)"), {2, QStringLiteral("Zweite")}));
            db->close();
        }
        // Written back keyed, with the change.
        QVERIFY(!isPlainSqliteFile(keyed));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("geheim")));
        QVERIFY(db->connect());
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Schule")).toLongLong(), 2);
        db->close();
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("b.rbd.*")}, QDir::Files), QStringList());
    }

    void decryptMakesPlain()
    {
        const QString keyed = makeKeyed(QStringLiteral("c"), QStringLiteral("mekla"));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("mekla")));
        QVERIFY(db->connect());
        auto *h = static_cast<SqliteDBHandle *>(db.get());
        QVERIFY(h->decrypt());
        QVERIFY(!h->isKeyed());
        QVERIFY(isPlainSqliteFile(keyed));
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Schule")).toLongLong(), 1);
        db->close();
        auto plain = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed));
        QVERIFY(plain->connect());
    }

    // The key never appears on the converter's command line.
    void keyOnlyOnStandardInput()
    {
        QProcess p;
        p.start(keyConverterPath(), {QStringLiteral("decrypt")});
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 2);
    }
};

QTEST_GUILESS_MAIN(TestKeyedFile)
#include "tst_keyedfile.moc"
