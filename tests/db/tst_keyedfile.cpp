// Keyed SQLite files: made and read only through the converter program.

#include "KillAt.h"

#include "db/SQLManagement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    // A kill between keeping the keyed original and putting the plain file
    // in place leaves the keyed file under its name; the next try succeeds.
    void decryptKilledBeforeReplace()
    {
        const QString keyed = makeKeyed(QStringLiteral("k"), QStringLiteral("mekla"));
        {
            auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("mekla")));
            QVERIFY(db->connect());
            KillAt kill(QStringLiteral("decrypt-before-replace"));
            QVERIFY_THROWS_EXCEPTION(Killed, static_cast<SqliteDBHandle *>(db.get())->decrypt());
        }
        QVERIFY(QFileInfo::exists(keyed));
        QVERIFY(!isPlainSqliteFile(keyed));
        auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + keyed, {}, QStringLiteral("mekla")));
        QVERIFY(db->connect());
        QVERIFY(static_cast<SqliteDBHandle *>(db.get())->decrypt());
        QVERIFY(isPlainSqliteFile(keyed));
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Schule")).toLongLong(), 1);
        db->close();
        QVERIFY(!QFileInfo::exists(keyed + QStringLiteral(".keyed-old")));
    }

    // Refused conversions leave every file as it was.
    void converterRefuses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("outputExists");
        QTest::newRow("output exists") << "geheim" << true;
        QTest::newRow("line break in key") << "geh\neim" << false;
        QTest::newRow("carriage return in key") << "geheim\r" << false;
        QTest::newRow("empty key") << "" << false;
    }
    void converterRefuses()
    {
        QFETCH(QString, key);
        QFETCH(bool, outputExists);
        const QString plain = m_dir.filePath(QStringLiteral("r.plain.rbd"));
        {
            auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + plain), true);
            QVERIFY(db->connect());
            db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS T (x Integer)"));
        }
        const QString out = m_dir.filePath(QStringLiteral("r.out.rbd"));
        QFile::remove(out);
        if (outputExists) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Inhalt");
        }
        QString err;
        QVERIFY(!runKeyConverter(QStringLiteral("encrypt"), plain, out, key, &err));
        QVERIFY(!err.isEmpty());
        QCOMPARE(QFile::exists(out), outputExists);
        if (outputExists) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("Inhalt"));
        }
        QVERIFY(isPlainSqliteFile(plain));
    }

    // A key longer than the converter reads is refused, not cut short.
    void converterRefusesOverlongKey()
    {
        const QString plain = m_dir.filePath(QStringLiteral("l.plain.rbd"));
        {
            auto db = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + plain), true);
            QVERIFY(db->connect());
            db->execute(QStringLiteral("CREATE TABLE T (x Integer)"));
        }
        const QString out = m_dir.filePath(QStringLiteral("l.rbd"));
        QString err;
        QVERIFY(!runKeyConverter(QStringLiteral("encrypt"), plain, out, QString(5000, QLatin1Char('k')), &err));
        QVERIFY(err.contains(QStringLiteral("zu lang")));
        QVERIFY(!QFile::exists(out));
        // A long key that fits is taken whole.
        const QString key(1000, QLatin1Char('k'));
        QVERIFY2(runKeyConverter(QStringLiteral("encrypt"), plain, out, key, &err), qPrintable(err));
        auto keyed = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + out, {}, key));
        QVERIFY2(keyed->connect(), qPrintable(keyed->errorMessage()));
        keyed->close();
        auto cut = DBFactory().getDatabase(makeConnectID(QStringLiteral("sqlite:") + out, {}, key.left(999)));
        QVERIFY(!cut->connect());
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
