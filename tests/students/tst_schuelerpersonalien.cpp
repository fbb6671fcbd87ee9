// Page "Schülerdaten" without the window: the display rules of the personal
// record, loading it, deleting students, and the student import file.

#include "SchemaSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/globalsModule.h"
#include "students/Personalien.h"
#include "students/Schuelerimport.h"
#include "students/Eintraege.h"
#include "students/Notizen.h"
#include "students/Schuelerbild.h"
#include "students/Schuelerloeschen.h"
#include "students/Sprachenfolge.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

using Schule = SchemaSchule;

QStringList zeilenMit(int n, const QString &muster = QStringLiteral("9a;Name%1;Vorname"))
{
    QStringList z;
    for (int i = 1; i <= n; ++i)
        z << muster.arg(i);
    return z;
}

} // namespace

class TestSchuelerpersonalien : public QObject {
    Q_OBJECT
private slots:
    void regeln_data();
    void regeln();
    void datum_data();
    void datum();
    void lesen();
    void loeschenAllerTabellen();
    void loeschenFehlerRollback();
    void jahrgangMenue();
    void zeilengrenzen_data();
    void zeilengrenzen();
    void nummernUndMinimum();
    void dollarImFeld();
    void zuVieleFelder();
    void codierungen_data();
    void codierungen();
    void dateiImport();
    void datenbankfehler();
    void spracheintrag();
    void notizen_data();
    void notizen();
    void notizenJahrgang();
    void bilder_data();
    void bilder();
    void bildNamen();
    void eintraege();
    void geburtsdaten();
    void sprachenfolge();
    void sprachkurse();
};

void TestSchuelerpersonalien::regeln_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("vorname blank") << "vorname" << "Anna " << "Anna#";
    QTest::newRow("vorname zwei blanks") << "vorname" << "Anna  " << "Anna #";
    QTest::newRow("vorname nur blank") << "vorname" << " " << "#";
    QTest::newRow("vorname ohne") << "vorname" << "Anna" << "Anna";
    QTest::newRow("sek2") << "verbleib" << "sek2" << "SEK II";
    QTest::newRow("SEKII") << "verbleib" << "SEKII" << "SEK II";
    QTest::newRow("GyO") << "verbleib" << "GyO" << "SEK II";
    QTest::newRow("GyOx") << "verbleib" << "GyOx" << "GyOx";
    QTest::newRow("leer") << "verbleib" << "" << "";
    QTest::newRow("status 1") << "status" << "1" << "1";
    QTest::newRow("status i") << "status" << "i" << "1";
    QTest::newRow("status 2") << "status" << "2" << "2";
    QTest::newRow("status leer") << "status" << "" << "0";
    QTest::newRow("bla g") << "bla" << "g" << "1";
    QTest::newRow("bla Ga") << "bla" << "Ga" << "0";
    QTest::newRow("bla leer") << "bla" << "" << "0";
    QTest::newRow("runter") << "runter" << "SchSchule" << "SchName";
    QTest::newRow("runter mitte") << "runter" << "Schemail" << "SchKlasse";
    QTest::newRow("hoch oben") << "hoch" << "SchName" << "SchName";
    QTest::newRow("hoch") << "hoch" << "SchKlasse" << "Schemail";
    QTest::newRow("anderes feld") << "hoch" << "PLZ" << "";
}

void TestSchuelerpersonalien::regeln()
{
    QFETCH(QString, art);
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    QString ist;
    if (art == QLatin1String("vorname"))
        ist = Personalien::vornameAnzeige(eingabe);
    else if (art == QLatin1String("verbleib"))
        ist = Personalien::verbleibAnzeige(eingabe);
    else if (art == QLatin1String("status"))
        ist = QString::number(Personalien::statusAnzeige(eingabe));
    else if (art == QLatin1String("hoch") || art == QLatin1String("runter"))
        ist = Personalien::feldDaneben(eingabe, art == QLatin1String("hoch"));
    else
        ist = QString::number(int(Personalien::gNoten(eingabe)));
    QCOMPARE(ist, erwartet);
}

void TestSchuelerpersonalien::datum_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leer") << "" << "";
    QTest::newRow("blanks") << "   " << "";
    QTest::newRow("marker") << "1900-01-01" << "";
    QTest::newRow("datum") << "2009-03-07" << "07.03.2009";
    QTest::newRow("kurzdatum") << "07.03.2009" << "07.03.2009";
    QTest::newRow("kein datum") << "bald" << "";
}

void TestSchuelerpersonalien::datum()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, erwartet);
    QCOMPARE(Personalien::datumAnzeige(gespeichert), erwartet);
}

void TestSchuelerpersonalien::lesen()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(
        QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Gebtag, Abgang, Status, StatusArt, SEKII, BLA, "
                       "Abschluss, Abschluss9, Ausland, PF1) VALUES (7, 'O''Brien', 'Jo ', ?, ?, 'I', 2, 'gyo', 'G', "
                       "'MSA', 'ESA', 'A', 'Profil')"),
        {QDate(2009, 3, 7), QDate(1900, 1, 1)}));
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Foerdern (SchNummer, Stufe, Fach) VALUES (7, '091', 'Deu'), "
                                          "(7, '102', 'Mat'), (8, '091', 'Eng')")));
    QCOMPARE(Personalien::foerderFaecher(s.db(), 7), QStringLiteral("Deu, Mat"));
    QCOMPARE(Personalien::foerderFaecher(s.db(), 9), QString());

    auto d = Personalien::lesen(s.db(), 7, 9);
    QVERIFY(d.has_value());
    QCOMPARE(d->name, QStringLiteral("O'Brien"));
    QCOMPARE(d->vorname, QStringLiteral("Jo#"));
    QCOMPARE(d->gebtag, QStringLiteral("07.03.2009"));
    QCOMPARE(d->abgang, QString());
    QCOMPARE(d->eintritt, QString());
    QCOMPARE(d->status, 1);
    QCOMPARE(d->pfbArt, 2);
    QCOMPARE(d->verbleib, QStringLiteral("SEK II"));
    QVERIFY(d->gNoten && d->ausland);
    QVERIFY(!d->abschluss10.has_value());   // class level 9: only the class-9 qualification
    QCOMPARE(d->abschluss9.value_or(QString()), QStringLiteral("ESA"));
    QCOMPARE(d->profilname, QStringLiteral("Profil"));
    QCOMPARE(Personalien::lesen(s.db(), 7, 10)->abschluss10.value_or(QString()), QStringLiteral("MSA"));
    QVERIFY(!Personalien::lesen(s.db(), 7, 8)->abschluss9.has_value());
    QVERIFY(!Personalien::lesen(s.db(), 8, 9).has_value());
}

void TestSchuelerpersonalien::loeschenAllerTabellen()
{
    Schule s;
    QVERIFY(s.ok());
    for (qint64 nr : {1, 2, 3})
        for (const QString &t : Schuelerloeschen::tabellen())
            QVERIFY2(s.db().execute(QStringLiteral("INSERT INTO %1 (SchNummer) VALUES (?)").arg(t), {nr}),
                     qPrintable(t + s.db().errorMessage()));
    QVERIFY(Schuelerloeschen::loeschen(s.db(), {1, 3}));
    for (const QString &t : Schuelerloeschen::tabellen()) {
        QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SchNummer IN (1, 3)").arg(t)), 0);
        QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SchNummer = 2").arg(t)), 1);
    }
}

void TestSchuelerpersonalien::loeschenFehlerRollback()
{
    Schule s;
    QVERIFY(s.ok());
    ScriptedUserInteraction dialog;
    for (qint64 nr : {1, 2}) {
        QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name) VALUES (?, 'X')"), {nr}));
        QVERIFY(s.db().execute(QStringLiteral("INSERT INTO NotenSch (SchNummer) VALUES (?)"), {nr}));
    }
    // A table that cannot be written: the statement on it fails.
    QVERIFY(s.db().execute(QStringLiteral("DROP TABLE Vermerke")));
    QVERIFY(!Schuelerloeschen::loeschen(s.db(), {1, 2}));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 2);
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM NotenSch")), 2);
    QVERIFY(dialog.saw(QStringLiteral("Datenbankfehler")));
}

void TestSchuelerpersonalien::jahrgangMenue()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (1, '2019'), "
                                          "(2, '2018')")));
    QCOMPARE(Schuelerloeschen::jahrgangMenue(s.db(), QStringLiteral("2018")),
             (QStringList{QString(), QStringLiteral("2018(A)"), QStringLiteral("2018"), QStringLiteral("2019")}));
}

void TestSchuelerpersonalien::zeilengrenzen_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("schueler");
    QTest::newRow("3") << 3 << -1;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("298") << 298 << 298;
    QTest::newRow("299") << 299 << -1;
}

void TestSchuelerpersonalien::zeilengrenzen()
{
    QFETCH(int, zeilen);
    QFETCH(int, schueler);
    const auto g = Schuelerimport::lesen(zeilenMit(zeilen));
    if (schueler < 0) {
        QVERIFY(!g.ok());
        QVERIFY(g.meldung.startsWith(zeilen < 4 ? QStringLiteral("Weniger als 3") : QStringLiteral("Mehr als 300")));
    } else {
        QVERIFY(g.ok());
        QCOMPARE(g.saetze.size(), schueler);
    }
}

void TestSchuelerpersonalien::nummernUndMinimum()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang) VALUES (57, 'A', '2017')")));
    const auto g = Schuelerimport::lesen({QStringLiteral("9a;Eins;A;m;07.03.2009;Kiel;x;040;a@b;N;8;GS;01.08.2015;D;"
                                                         "22111 Hamburg"),
                                          QStringLiteral(";Zwei;B "), QStringLiteral("9a;;C"),
                                          QStringLiteral("9b;Drei;C;w;kein Datum"), QStringLiteral("Vier")});
    QVERIFY(g.ok());
    QString meldung;
    QVERIFY(Schuelerimport::speichern(s.db(), g.saetze, QStringLiteral("2018"), &meldung));
    // "Vier" has no family-name field: skipped, numbers stay consecutive.
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = '2018'")), 3);
    RecordSet rs = s.db().select(QStringLiteral("SELECT * FROM Schueler WHERE Jahrgang = ? ORDER BY SchNummer"),
                                 {QStringLiteral("2018")});
    QCOMPARE(rs.integer("SchNummer"), 58);
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Kiel"));
    QCOMPARE(rs.text("PLZ"), QStringLiteral("22111 Hamburg"));
    QCOMPARE(rs.date("Eintritt"), QDate(2015, 8, 1));
    rs.moveNext();
    // The smallest record: empty class and sex, no dates, birthplace Hamburg.
    QCOMPARE(rs.integer("SchNummer"), 59);
    QCOMPARE(rs.text("Klasse"), QString());
    QCOMPARE(rs.text("Vorname"), QStringLiteral("B"));
    QCOMPARE(rs.text("Geschl"), QString());
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Hamburg"));
    QCOMPARE(rs.date("Gebtag"), QDate(1900, 1, 1));
    QCOMPARE(rs.date("Eintritt"), QDate(1900, 1, 1));
    QCOMPARE(rs.date("Abgang"), QDate(1900, 1, 1));
    QCOMPARE(rs.text("Telefon"), QString());
    rs.moveNext();
    QCOMPARE(rs.integer("SchNummer"), 60);
    QCOMPARE(rs.date("Gebtag"), QDate(1900, 1, 1));
}

void TestSchuelerpersonalien::dollarImFeld()
{
    const auto g = Schuelerimport::lesen({QStringLiteral("9a;Eins;A;;;;;;;Notiz$mit;Zwei;B"),
                                          QStringLiteral("9a;Drei;C;;;;;;;teuer$1"), QString(), QString()});
    QVERIFY(g.ok());
    QCOMPARE(g.saetze.size(), 3);
    QCOMPARE(g.saetze[0].notiz, QStringLiteral("Notiz"));
    QCOMPARE(g.saetze[1].name, QStringLiteral("Zwei"));
    QCOMPARE(g.saetze[2].name, QStringLiteral("Drei"));
}

void TestSchuelerpersonalien::zuVieleFelder()
{
    QStringList z = zeilenMit(4);
    z[2] = QStringList(21, QStringLiteral("x")).join(QLatin1Char(';'));
    const auto g = Schuelerimport::lesen(z);
    QVERIFY(!g.ok());
    QVERIFY(g.saetze.isEmpty());
    QVERIFY(g.meldung.contains(QStringLiteral("mehr als 20 Felder")));
    z[2] = QStringList(20, QStringLiteral("x")).join(QLatin1Char(';'));
    QVERIFY(Schuelerimport::lesen(z).ok());
}

void TestSchuelerpersonalien::codierungen_data()
{
    QTest::addColumn<QString>("popCode");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("windows") << "WindowsLatin1" << QByteArray("M\xfcller;J\xfcrgen");
    QTest::newRow("mac") << "MacRoman" << QByteArray("M\x9fller;J\x9frgen");
    QTest::newRow("utf8") << "UTF-8" << QByteArray("M\xc3\xbcller;J\xc3\xbcrgen");
}

void TestSchuelerpersonalien::codierungen()
{
    QFETCH(QString, popCode);
    QFETCH(QByteArray, bytes);
    QString text, meldung;
    QVERIFY(Schuelerimport::dekodieren(bytes, Schuelerimport::codierungAus(popCode), &text, &meldung));
    QCOMPARE(text, QStringLiteral("Müller;Jürgen"));
}

void TestSchuelerpersonalien::dateiImport()
{
    Schule s;
    QVERIFY(s.ok());
    ScriptedUserInteraction dialog;
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name) VALUES (3, 'A')")));
    const QString datei = s.pfad(QStringLiteral("schueler.txt"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("9a;M\xfcller;J\xfcrgen\r\n9a;Schmidt;Eva\r9a;Wei\xdf;Ole\n9a;Kr\xfcger;Ina\r\n");
    f.close();
    QVERIFY(Schuelerimport::importieren(s.db(), datei, Schuelerimport::Codierung::Windows1252,
                                        QStringLiteral("2018")));
    RecordSet rs = s.db().select(QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = 4"));
    QCOMPARE(rs.text("Name"), QStringLiteral("Müller"));
    QCOMPARE(rs.text("Vorname"), QStringLiteral("Jürgen"));
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Hamburg"));
    QCOMPARE(rs.text("Jahrgang"), QStringLiteral("2018"));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT MAX(SchNummer) FROM Schueler")), 7);

    // Refused before anything is read: the suffix, an unreadable file, bytes
    // that are no UTF-8.
    dialog.clear();
    QVERIFY(!Schuelerimport::importieren(s.db(), s.pfad(QStringLiteral("x.RTF")), Schuelerimport::Codierung::Utf8,
                                         QStringLiteral("2018")));
    QVERIFY(dialog.lastMessage().startsWith(QStringLiteral("Die Datei hat das falsche Format.")));
    QVERIFY(!Schuelerimport::importieren(s.db(), s.pfad(QStringLiteral("fehlt.txt")),
                                         Schuelerimport::Codierung::Utf8, QStringLiteral("2018")));
    QVERIFY(dialog.lastMessage().contains(QStringLiteral("kann nicht gelesen werden")));
    QVERIFY(!Schuelerimport::importieren(s.db(), datei, Schuelerimport::Codierung::Utf8, QStringLiteral("2018")));
    QVERIFY(dialog.lastMessage().contains(QStringLiteral("Codierung")));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 5);
}

void TestSchuelerpersonalien::datenbankfehler()
{
    Schule s;
    QVERIFY(s.ok());
    // The second record collides with a stored number: nothing is kept.
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name) VALUES (1, 'A')")));
    QVERIFY(s.db().execute(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON Schueler WHEN NEW.SchNummer = 3 "
                                          "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
    const auto g = Schuelerimport::lesen(zeilenMit(4));
    QString meldung;
    QVERIFY(!Schuelerimport::speichern(s.db(), g.saetze, QStringLiteral("2018"), &meldung));
    QVERIFY(meldung.startsWith(QStringLiteral("Datenbankfehler")));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 1);
}

void TestSchuelerpersonalien::spracheintrag()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Fremdsprachen (SchNummer, Sprache2, Spr2Von, Spr2Bis, Sprache1) "
                                          "VALUES (1, 'Latein', '6', '9', 'Englisch')")));
    // Student 1 has a row (trimmed, empty end keeps the level), 2 gets a new one (as typed).
    QVERIFY(Sprachenfolge::eintragen(s.db(), {1, 2}, 2, QStringLiteral(" Französisch "), QStringLiteral("7"),
                                     QString()));
    RecordSet rs = s.db().select(QStringLiteral("SELECT * FROM Fremdsprachen ORDER BY SchNummer"));
    QCOMPARE(rs.text("Sprache2"), QStringLiteral("Französisch"));
    QCOMPARE(rs.text("Spr2Von"), QStringLiteral("7"));
    QCOMPARE(rs.text("Spr2Bis"), QStringLiteral("9"));
    QCOMPARE(rs.text("Sprache1"), QStringLiteral("Englisch"));
    rs.moveNext();
    QCOMPARE(rs.integer("SchNummer"), 2);
    QCOMPARE(rs.text("Sprache2"), QStringLiteral(" Französisch "));
    QCOMPARE(rs.text("Spr2Von"), QStringLiteral("7"));
    // The empty language empties both levels of a stored row.
    QVERIFY(Sprachenfolge::eintragen(s.db(), {1}, 2, QString(), QStringLiteral("5"), QString()));
    rs = s.db().select(QStringLiteral("SELECT * FROM Fremdsprachen WHERE SchNummer = 1"));
    QCOMPARE(rs.text("Sprache2"), QString());
    QCOMPARE(rs.text("Spr2Von"), QString());
    QCOMPARE(rs.text("Spr2Bis"), QString());
    QVERIFY(!Sprachenfolge::eintragen(s.db(), {1}, 5, QStringLiteral("Latein"), {}, {}));
}

void TestSchuelerpersonalien::notizen_data()
{
    QTest::addColumn<QString>("notiz");
    QTest::addColumn<QString>("text");   // empty: the course-placement notice
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("zweimal") << "ab x ab" << "AB" << " x ab";
    QTest::newRow("mitte") << "eins zwei drei" << "zwei" << "eins  drei";
    QTest::newRow("fehlt") << "eins" << "zwei" << "eins";
    QTest::newRow("hinten") << "Text; Kurseinstufung: E;G /" << "" << "Text; ";
    QTest::newRow("mitte notiz") << "a Kurseinstufung: E/b" << "" << "a b";
    QTest::newRow("klein") << "kurseinstufung: x/" << "" << "";
    QTest::newRow("ohne strich") << "a Kurseinstufung: E" << "" << "a Kurseinstufung: E";
}

void TestSchuelerpersonalien::notizen()
{
    QFETCH(QString, notiz);
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(text.isEmpty() ? Notizen::ohneKurseinstufung(notiz) : Notizen::ohneText(notiz, text), erwartet);
}

void TestSchuelerpersonalien::notizenJahrgang()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Notiz) VALUES (1, '2018', 'Bus x'), "
                                          "(2, '2017', 'Bus y')")));
    QVERIFY(Notizen::bereinigen(s.db(), QStringLiteral("2018"),
                                [](const QString &n) { return Notizen::ohneText(n, QStringLiteral("bus ")); }));
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT Notiz FROM Schueler WHERE SchNummer = 1")).toString(),
             QStringLiteral("x"));
    QCOMPARE(s.db().scalar(QStringLiteral("SELECT Notiz FROM Schueler WHERE SchNummer = 2")).toString(),
             QStringLiteral("Bus y"));
}

void TestSchuelerpersonalien::bilder_data()
{
    QTest::addColumn<QSize>("gross");
    QTest::addColumn<QSize>("klein");
    QTest::newRow("200x150") << QSize(200, 150) << QSize(96, 72);
    QTest::newRow("100x30") << QSize(100, 30) << QSize(96, 28);
    QTest::newRow("150x200") << QSize(150, 200) << QSize(72, 96);
}

void TestSchuelerpersonalien::bilder()
{
    QFETCH(QSize, gross);
    QFETCH(QSize, klein);
    TestHome home;
    QImage bild(gross, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QString meldung;
    QVERIFY(Schuelerbild::speichern(bild, QStringLiteral("van Dijk"), QStringLiteral("Jan Ole"), &meldung));
    QVERIFY(QFile::exists(home.file(QStringLiteral("Bilder/vanDijkJanOle.jpg"))));
    // Shown again when the student is chosen next.
    QCOMPARE(Schuelerbild::laden(QStringLiteral("van Dijk"), QStringLiteral("Jan Ole")).size(), klein);
}

void TestSchuelerpersonalien::bildNamen()
{
    TestHome home;
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QString meldung;
    QVERIFY(Schuelerbild::laden(QStringLiteral("A"), QStringLiteral("B")).isNull());
    // The older short name is found when the full name is missing.
    QVERIFY(QDir().mkpath(Schuelerbild::ordner()));
    QVERIFY(bild.save(QDir(Schuelerbild::ordner()).filePath(QStringLiteral("de VriesMa.jpg"))));
    QCOMPARE(Schuelerbild::laden(QStringLiteral("de Vries"), QStringLiteral("Maria")).size(), QSize(96, 96));
    // A name from data never leaves the folder.
    QVERIFY(Schuelerbild::speichern(bild, QStringLiteral("../x"), QString(), &meldung));
    const QStringList dateien = QDir(Schuelerbild::ordner()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(dateien.contains(QStringLiteral(".._x.jpg")), qPrintable(dateien.join(QLatin1Char('|'))));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("x.jpg"))));
    // Without a family name nothing is stored.
    QVERIFY(!Schuelerbild::speichern(bild, QStringLiteral(" "), QStringLiteral("Ina"), &meldung));
    QVERIFY(meldung.contains(QStringLiteral("Name")));
    QCOMPARE(QDir(Schuelerbild::ordner()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestSchuelerpersonalien::eintraege()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Ausland, Schule) VALUES "
                                          "(1, '2018', 'A', 'GS'), (2, '2018(A)', 'A', 'GS'), (3, '2018', 'A', 'GS')")));
    QVERIFY(!Eintraege::datum(QString()).has_value());
    QVERIFY(!Eintraege::datum(QStringLiteral("31.02.2020")).has_value());
    QCOMPARE(Eintraege::datum(QStringLiteral("01.08.2020")).value_or(QDate()), QDate(2020, 8, 1));
    QVERIFY(Eintraege::eintragen(s.db(), Eintraege::Art::Ausland, {1, 2, 9}, {QStringLiteral("")},
                                 QStringLiteral("2018")));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Ausland = 'A'")), 2);   // 2 archived, 3 not chosen
    QVERIFY(Eintraege::eintragen(s.db(), Eintraege::Art::Schule, {1, 2}, {QStringLiteral("")}));
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Schule = 'GS'")), 1);
    QVERIFY(Eintraege::eintragen(s.db(), Eintraege::Art::Abgang, {3}, {QDate(2021, 7, 1)}));
    RecordSet rs = s.db().select(QStringLiteral("SELECT Abgang FROM Schueler WHERE SchNummer = 3"));
    QCOMPARE(rs.date("Abgang"), QDate(2021, 7, 1));
}

void TestSchuelerpersonalien::geburtsdaten()
{
    Schule s;
    QVERIFY(s.ok());
    ScriptedUserInteraction dialog;
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Gebort, PLZ) VALUES "
                                          "(5, '2018', 'Ahrens', 'Mia', 'Kiel', 'alt'), (4, '2018', 'Ahrens', 'Mia', "
                                          "'Kiel', 'alt'), (1, '2017', 'Ahrens', 'Mia', 'Kiel', 'alt'), "
                                          "(6, '2018', 'Bode', 'Tim', 'Kiel', 'alt')")));
    const auto g = Schuelerimport::lesenGeburtsdaten(
        {QStringLiteral("Klasse;Name;Vorname"), QStringLiteral(" 9a ; Ahrens ; Mia ;w;07.03.2009;Lübeck;;040;m@x;;;;;;"
                                                               "22111 Hamburg"),
         QStringLiteral("9a;Bode;Tim;m;kein Datum;;;;"), QStringLiteral("9a;ahrens;Mia;w;01.01.2010;Ulm")});
    QVERIFY(g.ok());
    QString meldung;
    QCOMPARE(Schuelerimport::speichernGeburtsdaten(s.db(), g.saetze, QStringLiteral("2018"), &meldung), 2);
    RecordSet rs = s.db().select(QStringLiteral("SELECT * FROM Schueler ORDER BY SchNummer"));
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Kiel"));   // other year group
    rs.moveNext();
    QCOMPARE(rs.integer("SchNummer"), 4);                   // the lower number of two namesakes
    QCOMPARE(rs.date("Gebtag"), QDate(2009, 3, 7));
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Lübeck"));
    QCOMPARE(rs.text("PLZ"), QStringLiteral("22111 Hamburg"));
    QCOMPARE(rs.text("email"), QStringLiteral("m@x"));
    rs.moveNext();
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Kiel"));
    rs.moveNext();
    // An empty birthplace keeps the stored one; no date keeps the date.
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Kiel"));
    QCOMPARE(rs.text("PLZ"), QStringLiteral("alt"));
    QVERIFY(rs.isNull("Gebtag"));
    // Over 23 fields: refused as a whole.
    const auto zuViel = Schuelerimport::lesenGeburtsdaten({QStringList(24, QStringLiteral("x")).join(QLatin1Char(';'))});
    QVERIFY(!zuViel.ok());
    QVERIFY(zuViel.saetze.isEmpty());
}

void TestSchuelerpersonalien::sprachenfolge()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(!Sprachenfolge::lesen(s.db(), 3).has_value());
    Sprachenfolge::Folge f;
    f.sprache[0] = QStringLiteral("Englisch");
    f.von[0] = QStringLiteral("5");
    f.sprache[2] = QStringLiteral("Altgriechisch ");
    f.latinum = QStringLiteral("Graecum");
    QVERIFY(Sprachenfolge::speichern(s.db(), 3, f));
    auto g = Sprachenfolge::lesen(s.db(), 3);
    QVERIFY(g.has_value());
    QCOMPARE(g->sprache[2], QStringLiteral("Altgriechisch "));   // unchanged, not trimmed
    QCOMPARE(g->von[0], QStringLiteral("5"));
    QVERIFY(g->graecumSichtbar() && !g->latinumSichtbar());
    f.sprache[1] = QStringLiteral("Latein");
    f.von[0].clear();
    QVERIFY(Sprachenfolge::speichern(s.db(), 3, f));
    g = Sprachenfolge::lesen(s.db(), 3);
    QCOMPARE(g->von[0], QString());   // saving the record stores the emptied level
    QVERIFY(g->latinumSichtbar());
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Fremdsprachen")), 1);
}

void TestSchuelerpersonalien::sprachkurse()
{
    Schule s;
    QVERIFY(s.ok());
    QVERIFY(s.db().execute(QStringLiteral(
        "INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel) VALUES "
        "(7, '2018', '091', 'K2', 'Frz', '1', 'ABC'), (8, '2018', '091', 'WP', 'Spani', '12', 'X'), "
        "(9, '2018', '091', 'K', 'Sp', '1', 'Y'), (10, '2018', '092', 'K2', 'Frz', '2', 'Z')")));
    QVERIFY(s.db().execute(QStringLiteral("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (3, 8), (4, 8), (5, 7)")));
    const auto kurse = Sprachenfolge::sprachkurse(s.db(), QStringLiteral("2018"), QStringLiteral("091"),
                                                  QStringLiteral("Eng,frz,Spani"));
    QCOMPARE(kurse.size(), 2);   // "Sp" is no whole entry of the list
    QCOMPARE(kurse[0].text, QStringLiteral("K2 Frz1(ABC)"));
    QCOMPARE(kurse[1].text, QStringLiteral("WP Spani12(X)"));
    QCOMPARE(Sprachenfolge::kursMitglieder(s.db(), kurse[1].kursNummer), (QList<qint64>{3, 4}));
}

QTEST_GUILESS_MAIN(TestSchuelerpersonalien)
#include "tst_schuelerpersonalien.moc"
