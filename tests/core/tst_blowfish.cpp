#include "core/Blowfish.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <QRandomGenerator>
#include <QtTest>

class TestBlowfish : public QObject {
    Q_OBJECT

    static std::uint32_t word(const QByteArray &b, int at)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(b.constData()) + at;
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }

private Q_SLOTS:
    void tablesArePi()
    {
        Blowfish bf;
        QVERIFY(BlowfishHelper::isBlowfishInitialized);
        QCOMPARE(BlowfishHelper::ORIG_P[0], 0x243F6A88u);
        QCOMPARE(BlowfishHelper::ORIG_P[17], 0x8979FB1Bu);
        QCOMPARE(BlowfishHelper::ORIG_S[0][0], 0xD1310BA6u);
        QCOMPARE(BlowfishHelper::ORIG_S[3][255], 0x3AC372E6u);
    }

    void unitTest()
    {
        Blowfish bf;
        QVERIFY(bf.UnitTest());
    }

    // Published test vectors of the algorithm (key, plaintext, ciphertext).
    void vectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        auto hex = [](const char *h) { return QByteArray::fromHex(h); };
        QTest::newRow("zero") << hex("0000000000000000") << hex("0000000000000000") << hex("4EF997456198DD78");
        QTest::newRow("ones") << hex("FFFFFFFFFFFFFFFF") << hex("FFFFFFFFFFFFFFFF") << hex("51866FD5B85ECB8A");
        QTest::newRow("3000") << hex("3000000000000000") << hex("1000000000000001") << hex("7D856F9A613063F2");
        QTest::newRow("1111") << hex("1111111111111111") << hex("1111111111111111") << hex("2466DD878B963C9D");
        QTest::newRow("0123") << hex("0123456789ABCDEF") << hex("1111111111111111") << hex("61F9C3802281B096");
        QTest::newRow("FEDC") << hex("FEDCBA9876543210") << hex("0123456789ABCDEF") << hex("0ACEAB0FC6A0A28D");
        QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz") << QByteArray("BLOWFISH")
                                  << hex("324ED0FEF413A203");
        QTest::newRow("galt") << QByteArray("Who is John Galt?") << hex("FEDCBA9876543210") << hex("CC91732B8022F684");
    }
    void vectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        Blowfish bf;
        bf.Key(key);
        QByteArray buf = plain;
        bf.Encrypt(buf);
        QCOMPARE(buf.toHex().toUpper(), cipher.toHex().toUpper());
        std::uint32_t l = word(buf, 0), r = word(buf, 4);
        bf.DecryptLong(l, r);
        QCOMPARE(l, word(plain, 0));
        QCOMPARE(r, word(plain, 4));
    }

    // The same blocks as OpenSSL's Blowfish for random keys (1 to 72 bytes)
    // and random data.
    void differentialAgainstOpenSsl()
    {
        QRandomGenerator rng(4711);
        for (int round = 0; round < 300; ++round) {
            const int keyLen = 1 + int(rng.bounded(72));
            QByteArray key(keyLen, Qt::Uninitialized);
            for (char &c : key)
                c = char(rng.bounded(256));
            const int blocks = 1 + int(rng.bounded(6));
            QByteArray data(blocks * 8, Qt::Uninitialized);
            for (char &c : data)
                c = char(rng.bounded(256));

            Blowfish bf;
            bf.Key(key);
            QByteArray ours = data;
            bf.Encrypt(ours);

            BF_KEY ref;
            BF_set_key(&ref, keyLen, reinterpret_cast<const unsigned char *>(key.constData()));
            QByteArray theirs(data.size(), Qt::Uninitialized);
            for (int o = 0; o < data.size(); o += 8)
                BF_ecb_encrypt(reinterpret_cast<const unsigned char *>(data.constData()) + o,
                               reinterpret_cast<unsigned char *>(theirs.data()) + o, &ref, BF_ENCRYPT);
            QCOMPARE(ours.toHex(), theirs.toHex());

            // Back again; our pad removal may shorten data whose last byte is 1..7.
            QByteArray back = ours;
            bf.Decrypt(back);
            const int last = static_cast<unsigned char>(data.back());
            QCOMPARE(back, (last >= 1 && last <= 7) ? data.chopped(last) : data);
        }
    }

    void padRule_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("encrypted");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("9") << 9 << 16;
        QTest::newRow("15") << 15 << 16;
    }
    void padRule()
    {
        QFETCH(int, size);
        QFETCH(int, encrypted);
        Blowfish bf;
        bf.Key("K7qd");
        const QByteArray plain(size, 'x');
        QByteArray buf = plain;
        bf.Encrypt(buf);
        QCOMPARE(buf.size(), encrypted);
        if (encrypted > size) {
            QByteArray raw = buf;   // the pad bytes are p bytes of value p
            for (int o = 0; o < raw.size(); o += 8) {
                std::uint32_t l = word(raw, o), r = word(raw, o + 4);
                bf.DecryptLong(l, r);
                for (int i = 0; i < 4; ++i) {
                    raw[o + i] = char(l >> (24 - 8 * i));
                    raw[o + 4 + i] = char(r >> (24 - 8 * i));
                }
            }
            const int p = encrypted - size;
            QCOMPARE(raw.right(p), QByteArray(p, char(p)));
        }
        bf.Decrypt(buf);
        QCOMPARE(buf, plain);
    }

    void decryptRefusesWrongSize()
    {
        Blowfish bf;
        bf.Key("K7qd");
        QByteArray buf("123456789012");
        try {
            bf.Decrypt(buf);
            QFAIL("no error");
        } catch (const BlowfishError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("The input should be a multiple of 8 bytes. The data has been corrupted!"));
        }
        QCOMPARE(buf, QByteArray("123456789012"));
        QByteArray empty;
        bf.Decrypt(empty);
        QVERIFY(empty.isEmpty());
    }

    void keyLengthAndRekeying()
    {
        Blowfish a, b, c;
        a.Key("\x81xyz");
        b.Key(QByteArray("\x81xyz").repeated(18));
        QVERIFY(a.pArray() == b.pArray());
        QVERIFY(a.sBoxes() == b.sBoxes());
        c.Key(QByteArray("\x81xyz").repeated(18) + "more");
        QVERIFY(c.pArray() == b.pArray());
        // Re-keying starts afresh: key B after key A equals a fresh key B.
        Blowfish fresh, used;
        used.Key("first key");
        used.Key("Who is John Galt?");
        fresh.Key("Who is John Galt?");
        QVERIFY(used.pArray() == fresh.pArray());
        QVERIFY(used.sBoxes() == fresh.sBoxes());
    }

    void emptyKeyRefused()
    {
        Blowfish bf;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bf.Key(QByteArray()));
    }
};

QTEST_GUILESS_MAIN(TestBlowfish)
#include "tst_blowfish.moc"
