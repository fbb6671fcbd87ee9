#include "core/Blowfish.h"
#include "core/DateiverwaltungUa.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace DateiverwaltungUa;

class TestAustauschdatei : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("16") << QStringLiteral("0123456789abcdef") << 16;
        QTest::newRow("17") << QStringLiteral("0123456789abcdefg") << 24;
        QTest::newRow("umlauts") << QStringLiteral("Müller;2") << 16;   // 9 bytes in UTF-8
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(int, fileSize);
        const QString file = path(QStringLiteral("t.bin"));
        verschluesseln(text, file);
        QCOMPARE(QFileInfo(file).size(), qint64(fileSize));
        QCOMPARE(Entschluesseln(file), text);
    }

    // The file is the plain ciphertext under the key K7qd: what another
    // program with the same key writes, we read.
    void formatIsPlainEcbUnderTheKey()
    {
        Blowfish bf;
        bf.Key("K7qd");
        QByteArray raw = QStringLiteral("Kurs;Müller\r").toUtf8();
        bf.Encrypt(raw);
        const QString file = path(QStringLiteral("fremd.BIN"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(raw);
        f.close();
        QCOMPARE(Entschluesseln(file), QStringLiteral("Kurs;Müller"));
        verschluesseln(QStringLiteral("Kurs;Müller\r"), path(QStringLiteral("eigen.bin")));
        QFile g(path(QStringLiteral("eigen.bin")));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), raw);
    }

    void namesAndMissing()
    {
        const QString txt = path(QStringLiteral("plain.txt"));
        verschluesseln(QStringLiteral("abc"), txt);   // the writer takes any name
        QCOMPARE(Entschluesseln(txt), QString());
        QCOMPARE(Entschluesseln(path(QStringLiteral("fehlt.bin"))), QString());
    }

    void readsReadOnlyFile()
    {
        const QString file = path(QStringLiteral("nurlesen.bin"));
        verschluesseln(QStringLiteral("Zeile"), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser);
        QCOMPARE(Entschluesseln(file), QStringLiteral("Zeile"));
    }

    void wrongSize()
    {
        const QString file = path(QStringLiteral("kaputt.bin"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(13, 'x'));
        f.close();
        try {
            Entschluesseln(file);
            QFAIL("no error");
        } catch (const BlowfishError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("The input should be a multiple of 8 bytes. The data has been corrupted!"));
        }
    }

    void lineEndsAndTrimming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cr") << QStringLiteral("A\rB\r") << QStringLiteral("A\nB");
        QTest::newRow("crlf") << QStringLiteral("A\r\nB\r\n") << QStringLiteral("A\nB");
        QTest::newRow("lf") << QStringLiteral("A\n\nB") << QStringLiteral("A\n\nB");
        QTest::newRow("blanks") << QStringLiteral(" \tA B\t \r") << QStringLiteral("A B");
        // 8 bytes ending in byte 3: the pad rule takes three bytes away.
        QTest::newRow("pad ambiguity") << QStringLiteral("abcdefg\x03") << QStringLiteral("abcde");
    }
    void lineEndsAndTrimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("z.bin"));
        verschluesseln(text, file);
        QCOMPARE(Entschluesseln(file), expected);
    }

    void emptyKeyRefused()
    {
        const QByteArray saved = Austauschschluessel();
        QCOMPARE(saved, QByteArray("K7qd"));
        setAustauschschluessel(QByteArray());
        const QString file = path(QStringLiteral("leer.bin"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, verschluesseln(QStringLiteral("x"), file));
        QVERIFY(!QFileInfo::exists(file));
        setAustauschschluessel(saved);
    }

    void unwritableTargetThrows()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 verschluesseln(QStringLiteral("x"), path(QStringLiteral("nichtda/x.bin"))));
    }
};

QTEST_GUILESS_MAIN(TestAustauschdatei)
#include "tst_austauschdatei.moc"
