// Additional achievements: storing one achievement and cleaning duplicates.

#include "../schoolyear/SchoolyearFixture.h"

#include "qualification/Zusatzleistungen.h"

#include <QTest>

// clang-format off

class TstZusatzleistungen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void save_data();
    void save();
    void saveInsideCallersUnit();
    void failedWriteIsReported();
    void cleaning();

private:
    void zeile(qint64 nr, const QString &stufe, const QString &art, const QString &thema, const QString &note,
               const QString &zusatz = {});
    // "Stufe Art Thema/Note/Zusatz" of every row of the student, ordered.
    QStringList zeilen(qint64 nr);

    std::unique_ptr<SchoolyearFixture> f;
};

void TstZusatzleistungen::init()
{
    f = std::make_unique<SchoolyearFixture>();
    Jahrgaenge_Klassen::Jhrg = QStringLiteral("2016");
    Jahrgaenge_Klassen::stufe = QStringLiteral("092");
}

void TstZusatzleistungen::cleanup()
{
    f.reset();
}

void TstZusatzleistungen::zeile(qint64 nr, const QString &stufe, const QString &art, const QString &thema,
                                const QString &note, const QString &zusatz)
{
    f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note, Zusatz) VALUES (?, ?, ?, ?, ?, ?)",
            {nr, stufe, art, thema, note, zusatz});
}

QStringList TstZusatzleistungen::zeilen(qint64 nr)
{
    QStringList out;
    RecordSet rs = f->db->select("SELECT Stufe, Art, Thema, Note, Zusatz FROM ZusatzLeistungen WHERE SchNummer = ? "
                                 "ORDER BY Art, Stufe", {nr});
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(0) + ' ' + rs.text(1) + ' ' + rs.text(2) + '/' + rs.text(3) + '/' + rs.text(4);
    return out;
}

void TstZusatzleistungen::save_data()
{
    QTest::addColumn<QString>("before");     // "Stufe Art Thema Note Zusatz" rows separated by ";" ("-" empty)
    QTest::addColumn<QString>("thema");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("insert")              << "" << "Film" << "2" << "Deu" << "PoP" << QStringList{"092 PoP Film/2/Deu"};
    QTest::newRow("insert xx")           << "" << "Film" << "xx" << "" << "PoP" << QStringList{"092 PoP Film//"};
    QTest::newRow("nothing to store")    << "" << "" << "" << "" << "PoP" << QStringList{};
    QTest::newRow("PoP moves stage")     << "091 PoP Alt 3 Mat" << "Neu" << "2" << "" << "PoP" << QStringList{"092 PoP Neu/2/Mat"};
    QTest::newRow("BLA second row")      << "091 BLA Alt 3 -" << "Neu" << "2" << "" << "BLA" << QStringList{"091 BLA Alt/3/", "092 BLA Neu/2/"};
    QTest::newRow("xx keeps grade")      << "092 PoP Alt 3 Mat" << "Neu" << "xx" << "Eng" << "PoP" << QStringList{"092 PoP Neu/3/Eng"};
    QTest::newRow("only xx moves stage") << "091 PoP Alt 3 Mat" << "" << "xx" << "" << "PoP" << QStringList{"092 PoP Alt/3/Mat"};
    QTest::newRow("empty grade clears")  << "092 PoP Alt 3 Mat" << "Neu" << "" << "" << "PoP" << QStringList{"092 PoP Neu//Mat"};
    QTest::newRow("all empty deletes")   << "091 PoP Alt 3 Mat;092 BLA B 2 -" << "" << "" << "" << "PoP" << QStringList{"092 BLA B/2/"};
    // Two rows of one class level: the row of the given stage is the one
    // kept up to date, so moving never collides with the other.
    QTest::newRow("two PoP rows")        << "091 PoP A 3 Mat;092 PoP B 4 Deu" << "C" << "1" << "" << "PoP" << QStringList{"091 PoP A/3/Mat", "092 PoP C/1/Deu"};
    QTest::newRow("other class level")   << "101 PoP A 3 Mat" << "C" << "1" << "" << "PoP" << QStringList{"092 PoP C/1/", "101 PoP A/3/Mat"};
}

void TstZusatzleistungen::save()
{
    QFETCH(QString, before);
    QFETCH(QString, thema);
    QFETCH(QString, note);
    QFETCH(QString, zusatz);
    QFETCH(QString, art);
    QFETCH(QStringList, after);
    for (const QString &z : before.split(';', Qt::SkipEmptyParts)) {
        QStringList t = z.split(' ');
        zeile(1, t[0], t[1], t[2], t[3], t[4] == "-" ? QString() : t[4]);
    }
    Zensuren::ZusatzSpeichern(1, thema, note, "092", zusatz, art);
    QCOMPARE(zeilen(1), after);
    QVERIFY(f->ui.messages().isEmpty());
}

void TstZusatzleistungen::saveInsideCallersUnit()
{
    {
        Transaction t(*f->db);
        zeile(1, "092", "BLA", "Alt", "3");
        Zensuren::ZusatzSpeichern(1, "Thema", "2", "092", "Deu", "PoP");
        QVERIFY(f->db->inTransaction());
        t.rollback();
    }
    QCOMPARE(zeilen(1), QStringList());   // the caller's rollback takes the saved row with it
}

void TstZusatzleistungen::failedWriteIsReported()
{
    f->exec("DROP TABLE ZusatzLeistungen");
    Zensuren::ZusatzSpeichern(1, "Thema", "2", "092", "Deu", "PoP");
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QVERIFY(!f->db->inTransaction());
}

void TstZusatzleistungen::cleaning()
{
    for (int nr = 1; nr <= 3; ++nr)
        f->exec("INSERT INTO Schueler (SchNummer, Name, Jahrgang) VALUES (?, 'N', ?)", {nr, nr == 3 ? "2015" : "2016"});
    zeile(1, "091", "PoP", "A", "2");      // graded: kept
    zeile(1, "092", "PoP", "B", "");
    zeile(1, "092", "BLA", "C", "3");
    zeile(1, "101", "BLA", "D", "3");      // other class level: both kept
    zeile(1, "092", "Spr", "Polnisch", "2");
    zeile(2, "091", "BLA", "E", "2");
    zeile(2, "092", "BLA", "F", "1");      // both graded: the later stage stays
    zeile(2, "101", "PoP", "G", "");
    zeile(2, "102", "PoP", "H", "");       // neither graded: the later stage stays
    zeile(3, "091", "PoP", "J", "");       // another year group: not examined
    zeile(3, "092", "PoP", "K", "");
    zeile(0, "092", "PoP", "L", "");       // student number 0: always removed
    Pruefungen::KorrekturZusatzleistung();
    QCOMPARE(zeilen(1), QStringList({"092 BLA C/3/", "101 BLA D/3/", "091 PoP A/2/", "092 Spr Polnisch/2/"}));
    QCOMPARE(zeilen(2), QStringList({"092 BLA F/1/", "102 PoP H//"}));
    QCOMPARE(zeilen(3).size(), 2);
    QCOMPARE(zeilen(0).size(), 0);
    // A year group without students still removes the rows of number 0.
    zeile(0, "092", "BLA", "M", "");
    Jahrgaenge_Klassen::Jhrg = "2099";
    Pruefungen::KorrekturZusatzleistung();
    QCOMPARE(zeilen(0).size(), 0);
}

QTEST_MAIN(TstZusatzleistungen)
#include "tst_zusatzleistungen.moc"
