// Course grade lists: the exact bytes written, reading back (plain and
// enciphered), damaged and foreign lists, and the round trip into the
// database.

#include "NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "core/DateiverwaltungUa.h"
#include "grades/Kursnotenliste.h"
#include "grades/Kursnotensicherung.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Kursnoten;

class TestKursnotenliste : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void goldeneDatei();
    void rundreise_data();
    void rundreise();
    void beschaedigteDateien_data();
    void beschaedigteDateien();
    void fremderKurs();
    void semikolonWirdAbgelehnt();
    void kopfwerte_data();
    void kopfwerte();

private:
    std::unique_ptr<NotenFixture> m_f;
    QTemporaryDir m_dir;
    Kurs m_kurs;
    Liste liste() const;
    QByteArray lies(const QString &name) const;
};

void TestKursnotenliste::init()
{
    m_f = std::make_unique<NotenFixture>();
    QVERIFY(m_f->ok());
    NotenFixture::kontext(QStringLiteral("082"), true);
    globalsModule::SchulForm = QStringLiteral("StS");
    globalsModule::SchuleKurz1 = QStringLiteral("STS Nord");
    DateiverwaltungUa::setAustauschschluessel(DateiverwaltungUa::standardAustauschschluessel());
    QVERIFY(m_f->fach(QStringLiteral("Mat"), QStringLiteral("Mathematik")));
    QVERIFY(m_f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                      "KursWochenstdn) VALUES (5, ?, '082', 'K', 'Mat', '2', 'Mü', 4)",
                      {NotenFixture::kJg}));
    QVERIFY(m_f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse, Ausland) VALUES "
                      "(1, 'Öztürk', 'Ümit', ?, '8a', ''), (2, 'Berg', 'Ben', ?, '8b', '1')",
                      {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(m_f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (5, 1), (5, 2)"));
    m_kurs = Kurs{};
    m_kurs.kursNummer = 5;
    m_kurs.KuA = QStringLiteral("K");
    m_kurs.Fachkrzl = QStringLiteral("Mat");
    m_kurs.Fachnam = QStringLiteral("Mathematik");
    m_kurs.Kursnr = QStringLiteral("2");
    m_kurs.lehrerkurz = QStringLiteral("Mü");
    m_kurs.Lehrernam = QStringLiteral("Frau Müller");
}

void TestKursnotenliste::cleanup()
{
    m_f.reset();
}

Liste TestKursnotenliste::liste() const
{
    Liste l;
    l.spalten = 24;
    Zeile a;
    a.schNummer = 2;
    a[Name].text = QStringLiteral("Berg, Ben");
    a[Fehlz1].text = QStringLiteral("4");
    a[S1_1].text = QStringLiteral("G2");
    a[Hj1].text = QStringLiteral("E3-");
    a[Niveau1].fett = true;
    a[Hj2].text = QStringLiteral("nb");
    Zeile b;
    b.schNummer = 1;
    b[Name].text = QStringLiteral("Öztürk, Ümit");
    b[Mndl2].text = QStringLiteral("kB");
    b[Jahr].text = QStringLiteral("G4+");
    l.zeilen << a << b;
    return l;
}

QByteArray TestKursnotenliste::lies(const QString &name) const
{
    QFile f(m_dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The plain list byte for byte; the enciphered one deciphers to the same
// bytes, padded to whole blocks.
void TestKursnotenliste::goldeneDatei()
{
    ScriptedUserInteraction ui;
    Kursdaten d;
    d.GewKlaus1 = QStringLiteral("20:40:40");
    d.GewichtLfkKl = QStringLiteral("40:60");
    d.gewHj = QStringLiteral("2");
    d.ArtBerechn = 31;
    QString text;
    QVERIFY(BaueListe(m_kurs, liste(), d, text));
    QCOMPARE(Listenname(QStringLiteral("082"), m_kurs, false), QStringLiteral("082-K Mat 2 (Mü).txt"));
    const QString klar = m_dir.filePath(Listenname(QStringLiteral("082"), m_kurs, false));
    const QString bin = m_dir.filePath(Listenname(QStringLiteral("082"), m_kurs, true));
    QVERIFY(SchreibeListe(klar, text));
    QVERIFY(SchreibeListe(bin, text));
    const QByteArray erwartet =
        "StS;2;082;K;0;Mathematik 2;Frau M\xc3\xbcller;4;;;20:40:40;;40:60;2;;;;31;STS Nord\r"
        "Berg, Ben;8b;(A);4;;;G2;;;;;;E3-;1;;;;;;;;;;nb;2;;;\r"
        "\xc3\x96zt\xc3\xbcrk, \xc3\x9cmit;8a;;;;;;;;;;;;2;;;;;;;;;kB;;2;G4+;;\r";
    QCOMPARE(lies(QStringLiteral("082-K Mat 2 (Mü).txt")), erwartet);
    QByteArray verschl = lies(QStringLiteral("082-K Mat 2 (Mü).bin"));
    QCOMPARE(verschl.size() % 8, 0);
    QCOMPARE(verschl.size(), (erwartet.size() + 7) / 8 * 8);
    QCOMPARE(verschl.left(8).toHex(), QByteArray("6cefe3d3061bd1e4"));
    QVERIFY(verschl != erwartet.left(verschl.size()));
}

// Written, read back, entered and saved: the grid comes back the same.
void TestKursnotenliste::rundreise_data()
{
    QTest::addColumn<bool>("verschluesselt");
    QTest::newRow("txt") << false;
    QTest::newRow("bin") << true;
}

void TestKursnotenliste::rundreise()
{
    QFETCH(bool, verschluesselt);
    ScriptedUserInteraction ui;
    QString text;
    QVERIFY(BaueListe(m_kurs, liste(), Kursdaten{}, text));
    const QString pfad = m_dir.filePath(Listenname(QStringLiteral("082"), m_kurs, verschluesselt));
    QVERIFY(SchreibeListe(pfad, text));
    GeleseneListe g;
    QString fehler;
    QVERIFY2(LeseListe(pfad, g, fehler), qPrintable(fehler));
    QVERIFY(GehoertZumKurs(g, QStringLiteral("082"), m_kurs));
    QStringList fehlt;
    const Liste l = Dateneintrag(g, m_kurs, 24, fehlt);
    QVERIFY(fehlt.isEmpty());
    const Liste vorher = liste();
    QCOMPARE(l.anzahl(), 2);
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(l.zeilen[r].schNummer, vorher.zeilen[r].schNummer);
        for (int c = 0; c <= Pruef; ++c) {
            QCOMPARE(l.text(r, c), vorher.text(r, c));
            QCOMPARE(l.zeilen[r][c].fett, vorher.zeilen[r][c].fett && (c == Niveau1 || c == Niveau2));
        }
    }
    QVERIFY(sichern1(m_kurs, l, Kursdaten{}).gespeichert);
    const Ladung ld = SchEintrag(5);
    QCOMPARE(ld.liste.text(0, Hj1), QStringLiteral("E3-"));
    QCOMPARE(ld.liste.text(1, Jahr), QStringLiteral("G4+"));
    QCOMPARE(ld.liste.text(1, Mndl2), QStringLiteral("kB"));
}

void TestKursnotenliste::beschaedigteDateien_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QByteArray>("schluessel");
    QTest::addColumn<QString>("meldung");
    const QString kaputt = QStringLiteral("ist beschädigt oder nicht mit dem Austauschschlüssel verschlüsselt.");
    QTest::newRow("13 Bytes") << "a.bin" << QByteArray("0123456789abc") << QByteArray() << kaputt;
    QTest::newRow("falscher Schlüssel") << "b.bin" << QByteArray() << QByteArray("anders") << kaputt;
    QTest::newRow("rtf") << "c.RTF" << QByteArray("x;y\rz\r") << QByteArray()
                         << "Falsches Format. Es muss eine reine oder verschlüsselte Textdatei sein.";
    QTest::newRow("nur Kopf") << "d.txt" << QByteArray("StS;2;082\r") << QByteArray() << "";
}

void TestKursnotenliste::beschaedigteDateien()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QByteArray, schluessel);
    QFETCH(QString, meldung);
    ScriptedUserInteraction ui;
    const QString pfad = m_dir.filePath(name);
    if (inhalt.isEmpty()) {
        QString text;
        QVERIFY(BaueListe(m_kurs, liste(), Kursdaten{}, text));
        QVERIFY(SchreibeListe(pfad, text));
        DateiverwaltungUa::setAustauschschluessel(schluessel);
    } else {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    GeleseneListe g;
    QString fehler;
    QVERIFY(!LeseListe(pfad, g, fehler));
    QVERIFY2(meldung.isEmpty() ? fehler.isEmpty() : fehler.endsWith(meldung), qPrintable(fehler));
    DateiverwaltungUa::setAustauschschluessel(DateiverwaltungUa::standardAustauschschluessel());
}

// The German course's list is not the maths course's.
void TestKursnotenliste::fremderKurs()
{
    ScriptedUserInteraction ui;
    Kurs deutsch = m_kurs;
    deutsch.Fachkrzl = QStringLiteral("Deu");
    deutsch.Fachnam = QStringLiteral("Deutsch");
    QString text;
    QVERIFY(BaueListe(deutsch, liste(), Kursdaten{}, text));
    GeleseneListe g;
    QVERIFY(ZerlegeListe(text, false, g));
    QVERIFY(GehoertZumKurs(g, QStringLiteral("082"), deutsch));
    QVERIFY(!GehoertZumKurs(g, QStringLiteral("082"), m_kurs));
    QVERIFY(!GehoertZumKurs(g, QStringLiteral("072"), deutsch));
    // Lines whose names fit no member are not entered and are named.
    g.zeilen[0][1] = QStringLiteral("Fremd, Fritz");
    QStringList fehlt;
    const Liste l = Dateneintrag(g, m_kurs, 24, fehlt);
    QCOMPARE(l.anzahl(), 1);
    QCOMPARE(fehlt, QStringList{QStringLiteral("Fremd, Fritz")});
}

void TestKursnotenliste::semikolonWirdAbgelehnt()
{
    ScriptedUserInteraction ui;
    Liste l = liste();
    l.zeilen[1][Hj2].text = QStringLiteral("2;3");
    QString text;
    QVERIFY(!BaueListe(m_kurs, l, Kursdaten{}, text));
    QCOMPARE(ui.lastMessage(),
             QStringLiteral("Die Liste wurde nicht geschrieben: Bei Öztürk, Ümit steht in der Spalte \"Hj2\" ein "
                            "Semikolon (;)."));
}

void TestKursnotenliste::kopfwerte_data()
{
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("gewKlaus1");
    QTest::newRow("Kursexport, 9 Felder") << "StS;1;081;K;0;Mathematik 2;Frau Müller;4;Mo1" << -1 << "";
    QTest::newRow("Code 21 bleibt") << "StS;2;082;K;0;M 2;X;4;;;20:40:40;;;;;;;21;S" << 21 << "20:40:40";
    QTest::newRow("Code 1.9") << "StS;2;082;K;0;M 2;X;4;;;;;;;;;;1.9;S" << 1 << "";
}

void TestKursnotenliste::kopfwerte()
{
    QFETCH(QString, kopf);
    QFETCH(int, art);
    QFETCH(QString, gewKlaus1);
    GeleseneListe g;
    QVERIFY(ZerlegeListe(kopf + QStringLiteral("\rA, B;8a\r\rC, D\r"), false, g));
    QCOMPARE(g.ArtBerechn, art);
    QCOMPARE(g.GewKlaus1, gewKlaus1);
    QCOMPARE(g.zeilen.size(), 3);
    QVERIFY(g.zeilen[1].isEmpty());
    QVERIFY(!ZerlegeListe(kopf + QStringLiteral("\r"), false, g));
}

QTEST_MAIN(TestKursnotenliste)
#include "tst_kursnotenliste.moc"
