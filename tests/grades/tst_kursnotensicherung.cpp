// Saving a course grade grid into NotenSch: stages, kinds, levels, special
// entries, kept exam entries, members by number and a failing write.

#include "NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "grades/Kursnotensicherung.h"

#include <QTest>

using namespace Kursnoten;

namespace {

QString dump(const QString &sql)
{
    QStringList zeilen;
    RecordSet rs = globalsModule::WaboDb->select(sql);
    for (; rs && !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int c = 0; c < rs.columnCount(); ++c)
            f << (rs.isNull(c) ? QStringLiteral("NULL") : rs.text(c));
        zeilen << f.join(QLatin1Char('|'));
    }
    return zeilen.join(QLatin1Char('\n'));
}

const QString kNoten = QStringLiteral(
    "SELECT SchNummer, Stufe, KursArt, Niveau, Note, NoteHJ2, NoteJahr, schr1, Schrftl, Art, Prf, PrfGew, Neu1, "
    "Fehlzeit, ueFehlzeit FROM NotenSch ORDER BY SchNummer, Stufe, KursArt");

} // namespace

class TestKursnotensicherung : public QObject {
    Q_OBJECT
private slots:
    void sichern_data();
    void sichern();
    void fehlerLaesstDatenbankUnveraendert();
};

void TestKursnotensicherung::sichern_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<QString>("gewichtKl");
    // Member 1 is in the grid (row with Fehlz "2.7", Hj1 "kB", S1 "*3", s1 "7",
    // Hj2 "nb", Jahr empty); member 2 is not (message, rows stay).
    // "K1" replaces the stored "K" row and keeps its exam entries; at a
    // Stadtteilschule from class 7 a plain "4" or "*3" is no valid grade.
    const QString berg = QStringLiteral("2|071|K|2|11|NULL|NULL|NULL|NULL|NULL||NULL|NULL|0|0");
    QTest::newRow("071 StS K1") << "071" << true << "K1"
                                << "1|071|K1|1|kB|NULL||||NULL|E|5|x|2|0\n" + berg << "20:40:40";
    QTest::newRow("072 Gy K") << "072" << false << "K"
                              << "1|071|K||kB|NULL|||*3|NULL|E|5|x|2|0\n"
                                 "1|072|K||nb|nb|||5|1||NULL|NULL|0|3\n" + berg
                              << "50:50";
    QTest::newRow("072 StS WP2") << "072" << true << "WP2"
                                 << "1|071|K|2|11|NULL|NULL|NULL|NULL|NULL|E|5|x|0|0\n"
                                    "1|071|WP2|2|kB|NULL||||NULL||NULL|NULL|2|0\n"
                                    "1|072|WP2|1|nb|nb||||1||NULL|NULL|0|3\n" + berg
                                 << "50:50";
}

void TestKursnotensicherung::sichern()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, art);
    QFETCH(QString, erwartet);
    QFETCH(QString, gewichtKl);
    NotenFixture f;
    QVERIFY(f.ok());
    NotenFixture::kontext(stufe, sts);
    ScriptedUserInteraction ui;
    QVERIFY(f.exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr) "
                   "VALUES (5, ?, ?, ?, 'Mat', '1')",
                   {NotenFixture::kJg, stufe, art}));
    QVERIFY(f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (1, 'Abel', 'Anna', ?), "
                   "(2, 'Berg', 'Ben', ?)",
                   {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(f.exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (5, 1), (5, 2)"));
    // Stored rows: member 1 under "K" with an exam entry; member 2 untouched.
    QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Niveau, Prf, PrfGew, Neu1, "
                   "Fehlzeit, ueFehlzeit) VALUES (1, 'Mat', '071', 'K', '11', '2', 'E', 5, 'x', 0, 0), "
                   "(2, 'Mat', '071', 'K', '11', '2', '', NULL, NULL, 0, 0)"));

    Kurs k;
    k.kursNummer = 5;
    k.Fachkrzl = QStringLiteral("Mat");
    k.KuA = art;
    Liste l;
    Zeile z;
    z.schNummer = 1;
    z[Name].text = QStringLiteral("falscher Name");
    z[Fehlz1].text = QStringLiteral("2.7");
    z[Hj1].text = QStringLiteral("kB");
    z[Schr1].text = QStringLiteral("*3");
    z[S1_1].text = QStringLiteral("7");
    z[Niveau2].fett = true;
    z[Unent2].text = QStringLiteral("3");
    z[Schr2].text = QStringLiteral("4");
    z[Hj2].text = QStringLiteral("nb");
    l.zeilen.append(z);
    Kursdaten d;
    d.GewKlaus1 = QStringLiteral("20:40:40");
    d.GewKlaus2 = QStringLiteral("50:50");
    d.GewichtLfkKl = QStringLiteral("40:60");
    d.halbjahrOption = 1;
    const Sicherung s = sichern1(k, l, d);
    QVERIFY(s.gespeichert);
    QCOMPARE(ui.messages(), QStringList{QStringLiteral("Den Schülernamen Berg, Ben gibt es nicht in der Notenliste.")});
    QCOMPARE(dump(kNoten), erwartet);
    QCOMPARE(dump(QStringLiteral("SELECT Gewichtung, GewichtKl FROM Kurse")), QStringLiteral("40:60|") + gewichtKl);
}

// A write that fails rolls the whole save back: the table is as before.
void TestKursnotensicherung::fehlerLaesstDatenbankUnveraendert()
{
    NotenFixture f;
    QVERIFY(f.ok());
    NotenFixture::kontext(QStringLiteral("072"), false);
    ScriptedUserInteraction ui;
    QVERIFY(f.exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, Gewichtung) "
                   "VALUES (5, ?, '072', 'K', 'Mat', '1', '30:70')",
                   {NotenFixture::kJg}));
    QVERIFY(f.exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (5, 1), (5, 2)"));
    QVERIFY(f.exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES "
                   "(1, 'Mat', '071', 'K', '11'), (2, 'Mat', '072', 'K', '8')"));
    QVERIFY(f.exec("CREATE TRIGGER kaputt BEFORE INSERT ON NotenSch WHEN NEW.SchNummer = 2 AND NEW.Stufe = '072' "
                   "BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
    const QString vorher = dump(kNoten) + dump(QStringLiteral("SELECT Gewichtung FROM Kurse"));
    Kurs k;
    k.kursNummer = 5;
    k.Fachkrzl = QStringLiteral("Mat");
    Liste l;
    for (qint64 n : {1, 2}) {
        Zeile z;
        z.schNummer = n;
        z[Hj1].text = QStringLiteral("1");
        l.zeilen.append(z);
    }
    Kursdaten d;
    d.GewichtLfkKl = QStringLiteral("40:60");
    QVERIFY(!sichern1(k, l, d).gespeichert);
    QCOMPARE(dump(kNoten) + dump(QStringLiteral("SELECT Gewichtung FROM Kurse")), vorher);
}

QTEST_MAIN(TestKursnotensicherung)
#include "tst_kursnotensicherung.moc"
