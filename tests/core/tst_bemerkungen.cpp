// Taking report remark texts apart into their three parts.
#include "core/ZerlegeBemerkung.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace globalsModule;

namespace {
const QString kH1 = QStringLiteral("Bemerkungen (z.B. Neigungskurse):");
const QString kH2 = QStringLiteral("Bemerkungen zu den Noten:");
const QString kH3 = QStringLiteral("Bericht zur individuellen Lernentwicklung:");
} // namespace

class TestBemerkungen : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("neig");
        QTest::addColumn<QString>("noten");
        QTest::addColumn<QString>("entw");
        QTest::newRow("own headings") << kH1 + "\nChor\nTheater\n" + kH2 + "\nGut.\n" + kH3 + "\nZeile 1\n\nZeile 2\n"
                                      << "Chor\nTheater" << "Gut." << "Zeile 1\n\nZeile 2";
        QTest::newRow("only third") << kH3 + "\nText" << "" << "" << "Text";
        QTest::newRow("second missing") << kH1 + "\nChor\n" + kH3 + "\nText" << "Chor" << "" << "Text";
        QTest::newRow("career notes") << kH1 + "\nA\n" + kH2 + "\nB\n" + kH3 + "\nC\nVermerke zur Schullaufbahn:\nwiederholt"
                                      << "A" << "B" << "C";
        QTest::newRow("text on heading line") << kH1 + "Chor\n" + kH2 + " Gut" << "Chor" << "Gut" << "";
        QTest::newRow("lower case") << "bemerkungen (neigungskurse):\na\nbemerkungen zu den noten:\nb\nbericht zur lage:\nc"
                                    << "a" << "b" << "c";
        QTest::newRow("empty") << "" << "" << "" << "";
        QTest::newRow("no key phrase") << "Ein Text\nohne Überschrift: nichts" << "" << "" << "";
        // A title line with a colon before the first heading is not a heading.
        QTest::newRow("title colon") << "Zeugnis: 7a\n" + kH1 + "\nChor\n" + kH2 + "\nGut" << "Chor" << "Gut" << "";
        // Key phrases in the users' sentences do not cut.
        QTest::newRow("phrase in sentence") << kH1 + "\nSie besuchte Neigungskurse: Chor und Theater.\n" + kH2
                                                   + "\nDie Bemerkungen zu den Noten fehlen.\nIm Bericht zur Lage: gut.\n" + kH3 + "\nX"
                                            << "Sie besuchte Neigungskurse: Chor und Theater."
                                            << "Die Bemerkungen zu den Noten fehlen.\nIm Bericht zur Lage: gut." << "X";
        // Numbered headings of the remark files; parts in another order.
        QTest::newRow("numbered, reordered") << "1. Bericht zur Lernentwicklung:\nC\n2. Bemerkungen zu den Noten:\nB\n3. Neigungskurse:\nA"
                                             << "A" << "B" << "C";
        // A heading-like line inside a part already begun is the user's text.
        QTest::newRow("own heading words in text") << kH1 + "\nChor\nTeilnahme an folgenden Neigungskursen:\nTheater\n" + kH2
                                                          + "\nGut\n" + kH3 + "\nBemerkungen zu den Noten: siehe oben\nX"
                                                   << "Chor\nTeilnahme an folgenden Neigungskursen:\nTheater" << "Gut"
                                                   << "Bemerkungen zu den Noten: siehe oben\nX";
        // A file's heading with its text on the same line.
        QTest::newRow("short heading with text") << "Neigungskurse: Chor\nBemerkungen zu den Noten: gut" << "Chor"
                                                 << "gut" << "";
        // No character of the text is lost behind a colon.
        QTest::newRow("text right after colon") << kH3 + "Er arbeitet gut." << "" << "" << "Er arbeitet gut.";
        QTest::newRow("crlf kept") << kH3 + "\r\nx\r\ny\r\n" << "" << "" << "x\r\ny";
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, neig);
        QFETCH(QString, noten);
        QFETCH(QString, entw);
        QString a = "alt", b = "alt", c = "alt";
        ZerlegeBem1(text, a, b, c);
        QCOMPARE(a, neig);
        QCOMPARE(b, noten);
        QCOMPARE(c, entw);
    }

    void files_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("utf8") << "UTF-8" << "UTF-8";
        QTest::newRow("win") << "Win" << "windows-1252";
        QTest::newRow("mac") << "mac" << "macintosh";
    }
    void files()
    {
        QFETCH(QString, kind);
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const QString text = kH1 + "\r\nÄrger im Chor\r\n" + kH2 + "\r\nGrüße\r\n" + kH3 + "\r\nSüß\r\nweiter\r\n";
        QStringEncoder enc(encoding.toLatin1().constData());
        const QByteArray bytes = enc.encode(text);
        QFile f(dir.filePath("b.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QString a, b, c;
        QVERIFY(ZerlegeBemerkung(f.fileName(), a, b, c, kind));
        QCOMPARE(a, QStringLiteral("Ärger im Chor"));
        QCOMPARE(b, QStringLiteral("Grüße"));
        QCOMPARE(c, QStringLiteral("Süß\nweiter"));
    }

    // A file that cannot be read clears the results and says so, so that an
    // import loop never carries one student's remarks into the next.
    void unreadableFileClears()
    {
        QTemporaryDir dir;
        QString a = "vom Vorgänger", b = "x", c = "y";
        QVERIFY(!ZerlegeBemerkung(dir.filePath("fehlt.txt"), a, b, c, "UTF-8"));
        QVERIFY(a.isEmpty() && b.isEmpty() && c.isEmpty());
        QFile e(dir.filePath("leer.txt"));
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.close();
        a = "x";
        QVERIFY(ZerlegeBemerkung(e.fileName(), a, b, c, "UTF-8"));
        QVERIFY(a.isEmpty());
    }

    // A file whose name is written in Windows Latin-1 bytes is read too.
    void legacyFileName()
    {
        QTemporaryDir dir;
        const QByteArray raw = QFile::encodeName(dir.path()) + "/M\xfcller.txt";
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        const QByteArray body = (kH3 + "\nText").toUtf8();
        QCOMPARE(::write(fd, body.constData(), size_t(body.size())), ssize_t(body.size()));
        ::close(fd);
        QString a, b, c;
        const bool read = ZerlegeBemerkung(dir.path() + "/Müller.txt", a, b, c, "UTF-8");
        ::unlink(raw.constData());
        QVERIFY(read);
        QCOMPARE(c, QStringLiteral("Text"));
    }
};

QTEST_GUILESS_MAIN(TestBemerkungen)
#include "tst_bemerkungen.moc"
