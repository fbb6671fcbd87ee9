// The requirement levels of the student window's level page without the
// window: loading, the click cycle, saving, the transfer between
// half-years, the levels from the grade records and the clearing of
// applications.

#include "ScriptedUserInteraction.h"
#include "SchoolFixture.h"
#include "TestHome.h"

#include "students/Niveaus.h"

#include <QTest>

using namespace Niveaus;

namespace {

void eintrag(Database &db, qint64 nr, const QString &fach, const QString &stufe, const QString &n)
{
    QVERIFY(db.insertRecord("NiveauSch", {"SchNummer", "FachKuerzel", "Stufe", "Niveau"}, {nr, fach, stufe, n}));
}

// The student's rows as "Fach/Stufe/Niveau", sorted.
QStringList zeilen(Database &db, qint64 nr)
{
    QStringList out;
    RecordSet rs = db.select("SELECT FachKuerzel, Stufe, Niveau FROM NiveauSch WHERE SchNummer = ? ORDER BY "
                             "FachKuerzel, Stufe",
                             {nr});
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(0) + "/" + rs.text(1) + "/" + rs.text(2);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Niveaus::Marker)

class TestNiveaus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laden_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<Marker>("marker");
        QTest::newRow("1") << "Eng" << "072" << "1" << 1 << 5 << Marker::Blau;
        QTest::newRow("2") << "Eng" << "072" << "2" << 1 << 5 << Marker::Gelb;
        QTest::newRow("1A") << "Eng" << "072" << "1A" << 1 << 5 << Marker::Rot;
        QTest::newRow("1a") << "Eng" << "072" << "1a" << 1 << 5 << Marker::Rot;
        QTest::newRow("eng") << "eng" << "072" << "1" << 1 << 5 << Marker::Blau;
        QTest::newRow("0") << "Eng" << "072" << "0" << 1 << 5 << Marker::Weiss;
        QTest::newRow("3") << "Eng" << "072" << "3" << 1 << 5 << Marker::Weiss;
        QTest::newRow("empty") << "Eng" << "072" << "" << 1 << 5 << Marker::Weiss;
        QTest::newRow("101") << "Deu" << "101" << "2" << 0 << 10 << Marker::Gelb;
        QTest::newRow("102") << "NuT" << "102" << "1" << 11 << 11 << Marker::Blau;
        QTest::newRow("two letters") << "Ch" << "051" << "1" << 4 << 0 << Marker::Blau;
        QTest::newRow("across blocks") << "uE" << "051" << "1" << 0 << 0 << Marker::Blau;
    }
    void laden()
    {
        QFETCH(QString, fach);
        QFETCH(QString, stufe);
        QFETCH(QString, niveau);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(Marker, marker);
        TestHome home;
        SchoolFixture school;
        QVERIFY(school.ok());
        eintrag(school.db(), 7, fach, stufe, niveau);
        eintrag(school.db(), 7, "GWi", stufe, "1");     // no row of the grid
        eintrag(school.db(), 7, "Eng", "103", "1");     // no stage of the grid
        eintrag(school.db(), 8, "Mat", "051", "1");     // another student
        Niveauraster r = leer();
        lade(school.db(), 7, r);
        for (int z = 0; z < Zeilen; ++z)
            for (int s = 0; s < Spalten; ++s)
                QCOMPARE(r[z][s], z == zeile && s == spalte ? marker : Marker::Weiss);
        // Loading twice gives the same; no student changes nothing.
        const Niveauraster einmal = r;
        lade(school.db(), 7, r);
        QVERIFY(r == einmal);
        Niveauraster l = leer();
        lade(school.db(), 0, l);
        QVERIFY(l == leer());
    }

    void klicken()
    {
        Marker m = Marker::Weiss;
        const Marker folge[] = {Marker::Blau, Marker::Gelb, Marker::Rot, Marker::Weiss};
        for (Marker erwartet : folge) {
            m = naechster(m);
            QCOMPARE(m, erwartet);
        }
        QCOMPARE(naechster(Marker::Keins), Marker::Keins);
        QCOMPARE(code(Marker::Keins), QString());
        QCOMPARE(code(Marker::Weiss), QString());
    }

    void speichern_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<Marker>("marker");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("red PGW 062") << 10 << 3 << Marker::Rot << QStringList{"GWi/082/1", "PGW/062/1A", "deu/103/2"};
        QTest::newRow("yellow Deu 101") << 0 << 10 << Marker::Gelb << QStringList{"Deu/101/2", "GWi/082/1", "deu/103/2"};
        QTest::newRow("yellow Deu 102") << 0 << 11 << Marker::Gelb << QStringList{"Deu/102/2", "GWi/082/1", "deu/103/2"};
        QTest::newRow("all white") << 0 << 0 << Marker::Weiss << QStringList{"GWi/082/1", "deu/103/2"};
        QTest::newRow("no picture") << 0 << 0 << Marker::Keins << QStringList{"GWi/082/1", "deu/103/2"};
    }
    void speichern()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(Marker, marker);
        QFETCH(QStringList, erwartet);
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        eintrag(school.db(), 7, "deu", "051", "1");     // a grid key in other case
        eintrag(school.db(), 7, "Mat", "082", "2");
        eintrag(school.db(), 7, "GWi", "082", "1");     // outside the grid: stays
        eintrag(school.db(), 7, "deu", "103", "2");     // outside the grid: stays
        eintrag(school.db(), 8, "Mat", "082", "2");
        Niveauraster r = leer();
        r[zeile][spalte] = marker;
        QVERIFY(speichere(school.db(), 7, true, r) || marker == Marker::Weiss || marker == Marker::Keins);
        QCOMPARE(zeilen(school.db(), 7), erwartet);
        QCOMPARE(zeilen(school.db(), 8), QStringList{"Mat/082/2"});
        QVERIFY(ui.messages().isEmpty());
        // Loaded again, the grid shows the same.
        Niveauraster wieder = leer();
        lade(school.db(), 7, wieder);
        QCOMPARE(wieder[zeile][spalte], marker == Marker::Keins ? Marker::Weiss : marker);
    }

    void speichernAbgewiesen()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        eintrag(school.db(), 7, "Mat", "082", "2");
        Niveauraster r = leer();
        r[0][0] = Marker::Blau;
        QVERIFY(!speichere(school.db(), 7, false, r));
        QCOMPARE(ui.messages(), QStringList{"Nur für Stadtteilschulen."});
        QVERIFY(!speichere(school.db(), 0, true, r));
        QCOMPARE(ui.messages().size(), 1);
        QCOMPARE(zeilen(school.db(), 7), QStringList{"Mat/082/2"});
    }

    void speichernFehler()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        eintrag(school.db(), 7, "Mat", "082", "2");
        eintrag(school.db(), 7, "Deu", "051", "1");
        setDbErrorReporter([&ui](const QString &m) { ui.showMessage(m, QString(), UserInteraction::Icon::Critical); });
        struct Ab {
            ~Ab() { setDbErrorReporter(nullptr); }
        } ab;
        QVERIFY(school.db().execute("CREATE TRIGGER nein BEFORE INSERT ON NiveauSch WHEN NEW.FachKuerzel = 'Bio' "
                                    "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        Niveauraster r = leer();
        r[0][0] = Marker::Gelb;
        r[3][4] = Marker::Blau;   // Bio fails in the middle
        r[11][11] = Marker::Rot;
        QVERIFY(!speichere(school.db(), 7, true, r));
        QCOMPARE(ui.messages().size(), 1);
        QVERIFY(ui.lastMessage().startsWith("Datenbankfehler: "));
        QCOMPARE(zeilen(school.db(), 7), (QStringList{"Deu/051/1", "Mat/082/2"}));
    }

    void uebertragen_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("neuLaden");
        QTest::addColumn<QStringList>("sieben");
        QTest::addColumn<QStringList>("acht");
        const QStringList siebenVorher{"Deu/081/1A", "Eng/082/2", "GWi/081/1", "Mat/082/1"};
        const QStringList achtVorher{"Bio/082/1"};
        QTest::newRow("081 to 082") << "081" << "082" << "Übertragen" << true
                                    << QStringList{"Deu/081/1A", "Deu/082/1A", "GWi/081/1", "GWi/082/1"}
                                    << QStringList{};
        QTest::newRow("backwards") << "082" << "081" << "Übertragen" << true
                                   << QStringList{"Eng/081/2", "Eng/082/2", "Mat/081/1", "Mat/082/1"}
                                   << QStringList{"Bio/081/1", "Bio/082/1"};
        QTest::newRow("Abbruch") << "081" << "082" << "Abbruch" << true << siebenVorher << achtVorher;
        QTest::newRow("same") << "081" << "081" << "" << false << siebenVorher << achtVorher;
        QTest::newRow("no target") << "081" << "" << "" << false << siebenVorher << achtVorher;
    }
    void uebertragen()
    {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        QFETCH(QString, knopf);
        QFETCH(bool, neuLaden);
        QFETCH(QStringList, sieben);
        QFETCH(QStringList, acht);
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        eintrag(school.db(), 7, "Deu", "081", "1A");
        eintrag(school.db(), 7, "GWi", "081", "1");
        eintrag(school.db(), 7, "Eng", "082", "2");
        eintrag(school.db(), 7, "Mat", "082", "1");
        eintrag(school.db(), 8, "Bio", "082", "1");   // nothing in 081
        eintrag(school.db(), 9, "Bio", "081", "2");   // not selected
        if (!knopf.isEmpty())
            ui.answerButton(knopf);
        QCOMPARE(uebertrage(school.db(), {7, 8}, von, nach), neuLaden);
        QCOMPARE(ui.questions().size(), knopf.isEmpty() ? 0 : 1);
        QCOMPARE(zeilen(school.db(), 7), sieben);
        QCOMPARE(zeilen(school.db(), 8), acht);
        QCOMPARE(zeilen(school.db(), 9), QStringList{"Bio/081/2"});
        QVERIFY(ui.messages().isEmpty());
    }

    void niveauAusNote_data()
    {
        QTest::addColumn<QString>("niveau");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("own 1") << "1" << "108" << "1";
        QTest::newRow("own 2 beats E") << "2" << "-8" << "2";
        QTest::newRow("E") << "0" << "-8" << "1";
        QTest::newRow("G") << "0" << "108" << "2";
        QTest::newRow("no prefix") << "" << "8" << "2";
        QTest::newRow("kB") << "x" << "kB" << "2";
        QTest::newRow("empty") << "0" << "" << "";
        QTest::newRow("nb") << "0" << "nb" << "";
        QTest::newRow("star") << "0" << "*Att" << "";
    }
    void niveauAusNote()
    {
        QFETCH(QString, niveau);
        QFETCH(QString, note);
        QFETCH(QString, erwartet);
        QCOMPARE(Niveaus::niveauAusNote(niveau, note), erwartet);
    }

    void holen()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        auto note = [&](qint64 nr, const QString &fach, const QString &art, const QString &niv, const QString &n,
                        const QString &stufe = QStringLiteral("092")) {
            QVERIFY(school.db().insertRecord("NotenSch", {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Niveau", "Note"},
                                             {nr, fach, stufe, art, niv, n}));
        };
        note(7, "Deu", "K", "0", "-8");     // E grade: "1" replaces "1A"
        note(7, "Mat", "K", "0", "108");    // G grade: "2"
        note(7, "Eng", "K1", "1", "108");   // own level
        note(7, "GWi", "K", "0", "-5");     // GWi is stored
        note(7, "Ch", "K", "0", "-5");      // not a whole entry
        note(7, "u E", "K", "0", "-5");
        note(7, "Bio", "K", "0", "nb");     // no level: the stored one stays
        note(7, "Phy", "K", "0", "-8", "091");  // other stage
        note(9, "Deu", "K", "0", "-8");     // not selected
        eintrag(school.db(), 7, "deu", "092", "1A");
        eintrag(school.db(), 7, "Bio", "092", "1A");
        ui.answerButton("Abbruch");
        holeAusNoten(school.db(), {7, 8}, "092");
        QCOMPARE(zeilen(school.db(), 7), (QStringList{"Bio/092/1A", "deu/092/1A"}));
        ui.answerButton("Lesen");
        holeAusNoten(school.db(), {7, 8}, "092");
        QCOMPARE(zeilen(school.db(), 7),
                 (QStringList{"Bio/092/1A", "Eng/092/1", "GWi/092/1", "Mat/092/2", "deu/092/1"}));
        QVERIFY(zeilen(school.db(), 8).isEmpty());
        QVERIFY(zeilen(school.db(), 9).isEmpty());
        QVERIFY(ui.messages().isEmpty());
    }

    void antrag()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        school.schueler(7, "A", "a", "9a", "2018");
        school.schueler(8, "B", "b", "9a", "2018");
        school.schueler(9, "C", "c", "9a", "2018(A)");
        school.schueler(10, "D", "d", "9a", "2019");
        eintrag(school.db(), 7, "Deu", "092", "1A");
        eintrag(school.db(), 7, "Eng", "092", "2");
        eintrag(school.db(), 7, "Mat", "091", "1A");
        eintrag(school.db(), 8, "Bio", "092", "1a");
        eintrag(school.db(), 9, "Deu", "092", "1A");
        eintrag(school.db(), 10, "Deu", "092", "1A");
        ui.answerButton("Abbruch");
        QVERIFY(!antragLoeschen(school.db(), "2018", "092"));
        QCOMPARE(zeilen(school.db(), 7), (QStringList{"Deu/092/1A", "Eng/092/2", "Mat/091/1A"}));
        ui.answerButton("Löschen");
        QVERIFY(antragLoeschen(school.db(), "2018", "092"));
        QCOMPARE(zeilen(school.db(), 7), (QStringList{"Deu/092/1", "Eng/092/2", "Mat/091/1A"}));
        QCOMPARE(zeilen(school.db(), 8), QStringList{"Bio/092/1"});
        QCOMPARE(zeilen(school.db(), 9), QStringList{"Deu/092/1A"});
        QCOMPARE(zeilen(school.db(), 10), QStringList{"Deu/092/1A"});
        ui.answerButton("Löschen");
        QVERIFY(antragLoeschen(school.db(), "2017", "092"));   // no students
        QVERIFY(ui.messages().isEmpty());
    }
};

QTEST_MAIN(TestNiveaus)
#include "tst_niveaus.moc"
