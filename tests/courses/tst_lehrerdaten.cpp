// Teachers: list with the archive view, saving, deleting, the change of an
// abbreviation throughout the database, and the teacher file.

#include "StammdatenFixture.h"

#include "courses/Lehrerdaten.h"

namespace L = Lehrerdaten;

class TestLehrerdaten : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void archivAnsicht()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Mül"), QStringLiteral("Müller"));
        fx.lehrer(2, QStringLiteral("Alt(A)"), QStringLiteral("Altmann"));
        fx.lehrer(3, QStringLiteral("Kl(a)x"), QStringLiteral("Klein"));
        QCOMPARE(L::liste(fx.db(), false).size(), 1);
        const auto archiv = L::liste(fx.db(), true);
        QCOMPARE(archiv.size(), 2);
        QCOMPARE(archiv.at(0).name, QStringLiteral("Altmann"));
        QVERIFY(L::archivVorhanden(fx.db()));
        QVERIFY(fx.exec(QStringLiteral("DELETE FROM Lehrer WHERE LehrerNummer = 2")));
        QVERIFY(!L::archivVorhanden(fx.db()));   // the marker in the middle does not count
    }

    void speichern()
    {
        StammdatenFixture fx;
        L::Lehrer l{0, QStringLiteral("Ab"), QStringLiteral("hr."), QString(), QStringLiteral("Abel"), QString()};
        qint64 nr = 0;
        QVERIFY(L::speichern(fx.db(), l, &nr).ok);
        QCOMPARE(nr, 1);
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerAnrede FROM Lehrer WHERE LehrerNummer = 1")), QStringLiteral("Herr"));
        l.nummer = 1;
        l.anrede = QStringLiteral("Dr.");
        QVERIFY(L::speichern(fx.db(), l).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerAnrede FROM Lehrer WHERE LehrerNummer = 1")), QStringLiteral("Dr."));
        l.nummer = 9;
        const auto e = L::speichern(fx.db(), l);
        QVERIFY(!e.ok);
        QCOMPARE(e.meldungen, QStringList{QStringLiteral("Database Error\n\nCould not find the selected record in the database.")});
    }

    void kuerzelAendern()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Mül"), QStringLiteral("Müller"));
        fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2, Tutor3) VALUES "
                               "(1, '7a', '2016', 'Mül', 'X', ''), (2, '8a', '2015', 'Y', 'Z', 'Mül'), "
                               "(3, '8b', '2015', 'Y', 'Mül', '')"));
        fx.school.kurs(1, QStringLiteral("2015"), QStringLiteral("081"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("1"), QStringLiteral("Mül"));
        fx.exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, LehrerKuerzel) VALUES "
                               "(5, 'Deu', '061', 'K', 'Mül')"));
        fx.exec(QStringLiteral("INSERT INTO ZwNotenSch (SchNummer, FachKuerzel, Datum, LehrerKuerzel) VALUES "
                               "(5, 'Deu', '01.10.2020', 'Mül')"));

        QCOMPARE(L::kuerzelAendern(fx.db(), QStringLiteral("mül"), QStringLiteral("Mue")).meldungen,
                 QStringList{QStringLiteral("Lehrerkürzel mül unbekannt.")});
        QVERIFY(!L::kuerzelAendern(fx.db(), QStringLiteral("Mül"), QString()).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE LehrerKuerzel = 'Mül'")), QStringLiteral("1"));

        QVERIFY(L::kuerzelAendern(fx.db(), QStringLiteral("Mül"), QStringLiteral("Mue")).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerKuerzel FROM Lehrer")), QStringLiteral("Mue"));
        QCOMPARE(fx.column(QStringLiteral("SELECT Tutor1 || '/' || Tutor2 || '/' || Tutor3 FROM Klassen ORDER BY KlassNummer")),
                 (QStringList{QStringLiteral("Mue/X/"), QStringLiteral("Y/Z/Mue"), QStringLiteral("Y/Mue/")}));
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerKuerzel FROM Kurse")), QStringLiteral("Mue"));
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerKuerzel FROM NotenSch")), QStringLiteral("Mue"));
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerKuerzel FROM ZwNotenSch")), QStringLiteral("Mül"));
    }

    // Export, delete, import: the teachers come back under new numbers.
    void rundreise()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Mül"), QStringLiteral("Müller"), QStringLiteral("Jürgen"), QStringLiteral("Herr"));
        fx.lehrer(2, QStringLiteral("Wei"), QStringLiteral("Weiß"), QStringLiteral("Änne"));
        fx.lehrer(3, QStringLiteral("Alt(A)"), QStringLiteral("Alt"));
        fx.lehrer(4, QStringLiteral("Sem"), QStringLiteral("Semi;kolon"));
        const QString pfad = fx.home.beside(QStringLiteral("Lehrer.txt"));
        const auto ex = L::exportieren(fx.db(), pfad);
        QVERIFY(ex.ok);
        QCOMPARE(ex.anzahl, 3);
        QCOMPARE(ex.meldungen.size(), 1);
        QVERIFY(ex.meldungen.at(0).contains(QStringLiteral("Sem Semi;kolon")));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, QByteArray("Mül;Herr;;Müller;Jürgen\nSem;Frau;;Semi,kolon;\nWei;Frau;;Weiß;Änne\n"));

        QVERIFY(L::loeschen(fx.db(), {1, 2}).ok);
        const auto im = L::importieren(fx.db(), pfad, Stammdatei::Codierung::Utf8);
        QVERIFY(im.ok);
        QCOMPARE(im.anzahl, 3);
        QCOMPARE(fx.column(QStringLiteral("SELECT LehrerNummer || ' ' || LehrerName || ' ' || LehrerVorname FROM Lehrer "
                                          "WHERE LehrerNummer > 4 ORDER BY LehrerNummer")),
                 (QStringList{QStringLiteral("5 Müller Jürgen"), QStringLiteral("6 Semi,kolon "),
                              QStringLiteral("7 Weiß Änne")}));
    }

    void codierungen_data()
    {
        QTest::addColumn<int>("codierung");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252") << int(Stammdatei::Codierung::Windows1252)
                                      << QByteArray("Gr\xFC;Herr;;Gr\xFC\xDF;J\xF6rg\r\n");
        QTest::newRow("MacRoman") << int(Stammdatei::Codierung::MacRoman) << QByteArray("Gr\x9F;Herr;;Gr\x9F\xA7;J\x9Arg\r");
        QTest::newRow("UTF-8 with BOM") << int(Stammdatei::Codierung::Utf8)
                                        << QByteArray("\xEF\xBB\xBFGr\xC3\xBC;Herr;;Gr\xC3\xBC\xC3\x9F;J\xC3\xB6rg");
    }
    void codierungen()
    {
        QFETCH(int, codierung);
        QFETCH(QByteArray, bytes);
        StammdatenFixture fx;
        const QString pfad = fx.datei(QStringLiteral("l.txt"), bytes);
        QVERIFY(L::importieren(fx.db(), pfad, Stammdatei::Codierung(codierung)).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT LehrerKuerzel || '|' || LehrerName || '|' || LehrerVorname FROM Lehrer")),
                 QStringLiteral("Grü|Grüß|Jörg"));
    }

    // One table of files: the teachers stored, or the message and nothing.
    void importFaelle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty file") << "a.txt" << QByteArray() << QStringList() << QString();
        QTest::newRow("blank lines") << "a.txt" << QByteArray("\n   \nAb;H;;Abel\n\n") << QStringList{"1 Ab Herr Abel "}
                                     << QString();
        QTest::newRow("short line") << "a.txt" << QByteArray("Ab") << QStringList{"1 Ab Frau  "} << QString();
        QTest::newRow("separators only") << "a.txt" << QByteArray(";;;;") << QStringList{"1  Frau  "} << QString();
        QTest::newRow("eleven fields") << "a.txt" << QByteArray("Ab;Herr;Dr.;Abel;Anna;6;7;8;9;10;11")
                                       << QStringList{"1 Ab Herr Abel Anna"} << QString();
        QTest::newRow("RTF") << "a.RTF" << QByteArray("Ab;Herr;;Abel") << QStringList()
                             << "Die Datei hat das falsche Format. Es muss ein reines Text-Format sein.";
        QTest::newRow("invalid UTF-8") << "a.txt" << QByteArray("Ab;Herr;;Abel\nGr\xFC;Frau;;X") << QStringList()
                                       << "Die Datei \"a.txt\" ist keine gültige UTF-8-Datei. Bitte die Codierung der "
                                          "Datei wählen; es wurde nichts importiert.";
        QTest::newRow("unreadable") << "" << QByteArray() << QStringList()
                                    << "Die Datei \"fehlt.txt\" kann nicht gelesen werden.";
    }
    void importFaelle()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, gespeichert);
        QFETCH(QString, meldung);
        StammdatenFixture fx;
        const QString pfad = name.isEmpty() ? fx.home.beside(QStringLiteral("fehlt.txt")) : fx.datei(name, bytes);
        const auto e = L::importieren(fx.db(), pfad, Stammdatei::Codierung::Utf8);
        QCOMPARE(e.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(fx.column(QStringLiteral("SELECT LehrerNummer || ' ' || LehrerKuerzel || ' ' || LehrerAnrede || ' ' || "
                                          "LehrerName || ' ' || LehrerVorname FROM Lehrer ORDER BY LehrerNummer")),
                 gespeichert);
    }

    // A failing insert takes back the whole file.
    void importAllesOderNichts()
    {
        StammdatenFixture fx;
        fx.exec(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON Lehrer WHEN NEW.LehrerKuerzel = 'Zwei' "
                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString pfad = fx.datei(QStringLiteral("l.txt"), QByteArray("Eins;Herr;;A\nZwei;Herr;;B\n"));
        const auto e = L::importieren(fx.db(), pfad, Stammdatei::Codierung::Utf8);
        QVERIFY(!e.ok);
        QVERIFY(e.meldungen.value(0).startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Lehrer")), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestLehrerdaten)
#include "tst_lehrerdaten.moc"
