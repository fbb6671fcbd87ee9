// Classes: saving, the class file, classes from the students' records, the
// order letters, and the two operations of the new school year.

#include "StammdatenFixture.h"

#include "courses/Klassendaten.h"

namespace K = Klassendaten;

class TestKlassendaten : public QObject {
    Q_OBJECT

    static void klasse(StammdatenFixture &fx, qint64 nr, const QString &kurz, const QString &jg = QStringLiteral("2016"))
    {
        fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, KlasseLang) VALUES (?, ?, ?, ?)"),
                {nr, kurz, jg, QStringLiteral("Klasse ") + kurz});
    }

private Q_SLOTS:
    void stufenregel_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::newRow("5a") << "5a" << "6a";
        QTest::newRow("9b") << "9b" << "10b";
        QTest::newRow("05a") << "05a" << "06a";
        QTest::newRow("09c") << "09c" << "10c";
        QTest::newRow("R7a") << "R7a" << "R8a";
        QTest::newRow("IVK1") << "IVK1" << "IVK2";
        QTest::newRow("10a kept") << "10a" << "10a";
        QTest::newRow("no digit kept") << "Basis" << "Basis";
        QTest::newRow("empty kept") << "" << "";
    }
    void stufenregel()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        bool erhoeht = true;
        QCOMPARE(K::stufeErhoehen(alt, &erhoeht), neu);
        QCOMPARE(erhoeht, alt != neu);
    }

    void neuesSchuljahr()
    {
        StammdatenFixture fx;
        klasse(fx, 1, QStringLiteral("7a"));
        klasse(fx, 2, QStringLiteral("7b"));
        klasse(fx, 3, QStringLiteral("7a"), QStringLiteral("2015"));
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("7c"), QStringLiteral("2016"));
        fx.school.schueler(3, QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("Basis"), QStringLiteral("2016"));
        const auto e = K::neuesSchuljahr(fx.db(), QStringLiteral("2016"));
        QVERIFY(e.ok);
        QCOMPARE(e.meldungen, QStringList{QStringLiteral("Nicht geändert wurden (Klassenstufe 10 oder keine Klassenstufe "
                                                         "im Namen): Basis")});
        QCOMPARE(fx.column(QStringLiteral("SELECT KlasseKurz || ' ' || KlasseLang FROM Klassen ORDER BY KlassNummer")),
                 (QStringList{QStringLiteral("8a Klasse 7a"), QStringLiteral("8b Klasse 7b"), QStringLiteral("7a Klasse 7a")}));
        QCOMPARE(fx.column(QStringLiteral("SELECT Klasse FROM Schueler ORDER BY SchNummer")),
                 (QStringList{QStringLiteral("8a"), QStringLiteral("8c"), QStringLiteral("Basis")}));
    }

    void notenVerschieben()
    {
        StammdatenFixture fx;
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("8a"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("8a"), QStringLiteral("2015"));
        auto note = [&fx](qint64 nr, const QString &fach, const QString &stufe) {
            fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES (?, ?, ?, 'K', '2')"),
                    {nr, fach, stufe});
        };
        note(1, QStringLiteral("Deu"), QStringLiteral("081"));
        note(1, QStringLiteral("Deu"), QStringLiteral("082"));
        note(1, QStringLiteral("Deu"), QStringLiteral("091"));
        note(2, QStringLiteral("Deu"), QStringLiteral("081"));
        QVERIFY(K::notenVerschieben(fx.db(), QStringLiteral("2016"), QStringLiteral("082")).ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT SchNummer || Stufe FROM NotenSch ORDER BY SchNummer, Stufe")),
                 (QStringList{QStringLiteral("1071"), QStringLiteral("1072"), QStringLiteral("1091"), QStringLiteral("2081")}));

        // A second run would collide with the rows below: nothing moves.
        note(1, QStringLiteral("Deu"), QStringLiteral("081"));
        const auto e = K::notenVerschieben(fx.db(), QStringLiteral("2016"), QStringLiteral("081"));
        QVERIFY(!e.ok);
        QCOMPARE(e.meldungen, QStringList{QStringLiteral("Die Noten wurden nicht verschoben: in der Klassenstufe 7 gibt es "
                                                         "schon Noten bei: A, a")});
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = '081'")), QStringLiteral("2"));

        const auto fuenf = K::notenVerschieben(fx.db(), QStringLiteral("2016"), QStringLiteral("051"));
        QVERIFY(!fuenf.ok);
        QCOMPARE(fuenf.meldungen.size(), 1);
    }

    void speichern()
    {
        StammdatenFixture fx;
        klasse(fx, 40, QStringLiteral("5a"), QStringLiteral("2019"));
        K::Klasse k;
        k.kurz = QStringLiteral("a7");
        qint64 nr = 0;
        auto e = K::speichern(fx.db(), k, QStringLiteral("2016"), 0, &nr);
        QVERIFY(e.ok);
        QCOMPARE(nr, 41);
        QCOMPARE(e.meldungen.size(), 1);   // the warning only
        k.kurz = QStringLiteral("7:b");
        QVERIFY(!K::speichern(fx.db(), k, QStringLiteral("2016"), 0).ok);
        k.kurz = QStringLiteral("7b");
        e = K::speichern(fx.db(), k, QStringLiteral("2016"), 12);
        QCOMPARE(e.meldungen, QStringList{QStringLiteral("Das Programm kann nur 12 Klassen verarbeiten.")});
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Klassen")), QStringLiteral("2"));
        k.nummer = 41;
        QVERIFY(K::speichern(fx.db(), k, QStringLiteral("2016"), 12).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE KlassNummer = 41")), QStringLiteral("7b"));
    }

    void ordnungsZeile_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<int>("zeile");
        QTest::newRow("letter") << "c" << "7x" << 3;
        QTest::newRow("l") << "l" << "" << 12;
        QTest::newRow("outside") << "m" << "7a" << 0;
        QTest::newRow("from name") << "" << "7B" << 2;
        QTest::newRow("name too long") << "" << "7ab" << 0;
    }
    void ordnungsZeile()
    {
        QFETCH(QString, id);
        QFETCH(QString, kurz);
        QFETCH(int, zeile);
        QCOMPARE(K::ordnungsZeile(id, kurz, QStringLiteral("071")), zeile);
    }

    void import()
    {
        StammdatenFixture fx;
        klasse(fx, 40, QStringLiteral("5a"), QStringLiteral("2019"));
        const QString pfad = fx.datei(QStringLiteral("k.txt"),
                                      QByteArray("7a\r\n 7b ; ABC \r\n\r\n;\r\n7c;M\xFCl;;;R12;Klasse 7c;c;x;y\r\n"));
        const auto e = K::importieren(fx.db(), pfad, QStringLiteral("2016"));
        QVERIFY(e.ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT KlassNummer || '|' || KlasseKurz || '|' || Tutor1 || '|' || KlassRaum || "
                                          "'|' || KlasseLang || '|' || KlasseID FROM Klassen WHERE Jahrgang = '2016' "
                                          "ORDER BY KlassNummer")),
                 (QStringList{QStringLiteral("41|7a||||"), QStringLiteral("42|7b|ABC|||"),
                              QStringLiteral("43|7c|Mül|R12|Klasse 7c|c")}));
    }

    void zwoelfKlassen()
    {
        StammdatenFixture fx;
        for (int i = 0; i < 11; ++i)
            klasse(fx, i + 1, QStringLiteral("7") + QChar('a' + i));
        const QString pfad = fx.datei(QStringLiteral("k.txt"), QByteArray("7x\n7y\n"));
        QCOMPARE(K::importieren(fx.db(), pfad, QStringLiteral("2016")).meldungen,
                 QStringList{QStringLiteral("Das Programm kann nur 12 Klassen verarbeiten.")});
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7y"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("7z"), QStringLiteral("2016"));
        QVERIFY(!K::ausSchuelerdaten(fx.db(), QStringLiteral("2016")).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Klassen")), QStringLiteral("11"));
        klasse(fx, 12, QStringLiteral("7l"));
        klasse(fx, 13, QStringLiteral("7m"));
        QVERIFY(!K::ordnungsbuchstaben(fx.db(), QStringLiteral("2016")).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE KlasseID IS NOT NULL AND KlasseID <> ''")),
                 QStringLiteral("0"));
    }

    void ausSchuelerdatenUndBuchstaben()
    {
        StammdatenFixture fx;
        klasse(fx, 1, QStringLiteral("7c"));
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("7c"), QStringLiteral("2016"));
        fx.school.schueler(3, QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("7b"), QStringLiteral("2016"));
        fx.school.schueler(4, QStringLiteral("D"), QStringLiteral("d"), QString(), QStringLiteral("2016"));
        QVERIFY(K::ausSchuelerdaten(fx.db(), QStringLiteral("2016")).ok);
        QVERIFY(K::ordnungsbuchstaben(fx.db(), QStringLiteral("2016")).ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT KlasseKurz || KlasseID FROM Klassen ORDER BY KlasseKurz")),
                 (QStringList{QStringLiteral("7aa"), QStringLiteral("7bb"), QStringLiteral("7cc")}));
    }
};

QTEST_GUILESS_MAIN(TestKlassendaten)
#include "tst_klassendaten.moc"
