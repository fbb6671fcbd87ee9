// The student window's remaining methods: the remark templates file, the
// change of the exam target, the copy of a level column and the
// multiple-selection test.

#include "../qualification/Pruefungskontext.h"
#include "../schoolyear/SchoolyearFixture.h"

#include "controls/PictureCache.h"
#include "qualification/Pruefungen.h"
#include "students/NiveauZelle.h"
#include "students/Niveaukopie.h"
#include "students/Pruefungsziel.h"
#include "students/Schuelerdaten.h"
#include "students/Vermerkvorlagen.h"

#include "controls/Autolistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {
const QString kJg = QStringLiteral("2016");

QString dateiText(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<fehlt>");
}

void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}
} // namespace

class TstSchuelermethoden : public QObject {
    Q_OBJECT
private slots:
    void ersteVorlagen()
    {
        TestHome home;
        Jahrgaenge_Klassen::KlStufe = 9;
        Schuelerdaten w;
        QComboBox box;
        Vermerkvorlagen::Tabelle t;
        int anzahl = -1;
        w.Bemlesen("Vermerke.txt", &box, t, anzahl);
        const QString datei = Vermerkvorlagen::ordner() + "/Vermerke.txt";
        QCOMPARE(dateiText(datei), QStringLiteral("(1: Rücktritt)... tritt zurück in Klasse 9.\n"
                                                  "(2: Wiederholung)... wiederholt die Klasse 9.\n"));
        QStringList eintraege;
        for (int i = 0; i < box.count(); ++i)
            eintraege << box.itemText(i);
        QCOMPARE(eintraege, (QStringList{"1: Rücktritt", "2: Wiederholung", "3:", "4:", "5:"}));
        QCOMPARE(box.currentText(), QStringLiteral("3:"));
        QCOMPARE(anzahl, 4);
        QCOMPARE(t.size(), 6);
        QCOMPARE(t[1][2], QStringLiteral("... wiederholt die Klasse 9."));
    }

    void vorlagenLesen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");       // empty name: no such file
        QTest::addColumn<QStringList>("eintraege");   // the pop-up afterwards
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text0");
        QTest::newRow("andere Datei fehlt") << "Andere.txt" << QByteArray() << QStringList{"alt"} << -1 << "... tritt "
                                                                                                        "zurück in Klasse 7.";
        QTest::newRow("leere Datei") << "Leer.txt" << QByteArray("") << QStringList{"1:", "2:", "3:"} << 2
                                     << "... tritt zurück in Klasse 7.";
        QTest::newRow("Folgezeilen") << "Mehr.txt" << QByteArray("(A)eins\r\nzwei\rdrei\n(B)b (c)\nx (y)\n")
                                     << QStringList{"A", "B", " (y", "4:", "5:", "6:"} << 5 << "eins\nzwei\ndrei";
        QTest::newRow("Name mit Pfad") << "../Mehr.txt" << QByteArray() << QStringList{"alt"} << -1
                                       << "... tritt zurück in Klasse 7.";
    }

    void vorlagenLesen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        TestHome home;
        Jahrgaenge_Klassen::KlStufe = 7;
        if (!inhalt.isNull())
            schreibe(Vermerkvorlagen::ordner() + "/" + name, inhalt);
        // A file beside the folder is never read.
        schreibe(home.file("Mehr.txt"), "(Fremd)nein\n");
        Schuelerdaten w;
        QComboBox box;
        box.addItem("alt");
        Vermerkvorlagen::Tabelle t;
        int anzahl = -1;
        w.Bemlesen(name, &box, t, anzahl);
        QStringList eintraege;
        for (int i = 0; i < box.count(); ++i)
            eintraege << box.itemText(i);
        QTEST(eintraege, "eintraege");
        QTEST(anzahl, "anzahl");
        QTEST(t.value(0)[2], "text0");
        if (anzahl >= 0)
            QCOMPARE(box.currentIndex(), anzahl - 2);
        QVERIFY(QFile::exists(Vermerkvorlagen::ordner() + "/Vermerke.txt"));
    }

    void vorlagenSchreiben()
    {
        TestHome home;
        Schuelerdaten w;
        Vermerkvorlagen::Tabelle t(4);
        t[0] = {"", "1: Rücktritt", "geht zurück\nin Klasse 8.", ""};
        t[1] = {"", "2: Leer", "   ", ""};
        t[2] = {"", "3: Neu", " Text ", ""};
        t[3] = {"", "4: Nicht", "nicht geschrieben", ""};
        bool fertig = false;
        w.BemSpeichern(fertig, 3, t);
        QVERIFY(fertig);
        QCOMPARE(dateiText(Vermerkvorlagen::ordner() + "/Vermerke.txt"),
                 QStringLiteral("(1: Rücktritt)geht zurück\nin Klasse 8.\n(3: Neu) Text \n"));
        // Read back: the text over two lines is one entry again.
        std::optional<Vermerkvorlagen::Auswahl> a;
        Vermerkvorlagen::Tabelle neu;
        QVERIFY(Vermerkvorlagen::lesen("Vermerke.txt", 8, neu, a, nullptr));
        QCOMPARE(a->eintraege.first(), QStringLiteral("1: Rücktritt"));
        QCOMPARE(neu[0][2], QStringLiteral("geht zurück\nin Klasse 8."));
        QCOMPARE(neu[1][2], QStringLiteral(" Text "));
    }

    void zielZulaessig_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("kl");
        QTest::addColumn<bool>("sts");
        QTest::addColumn<bool>("ja");
        QTest::newRow("ESA 10 StS") << "ESA" << "10" << true << true;
        QTest::newRow("ESA 10 Gy") << "ESA" << "10" << false << true;
        QTest::newRow("ESA 09 StS") << "ESA" << "09" << true << true;
        QTest::newRow("ESA 09 Gy") << "ESA" << "09" << false << false;
        QTest::newRow("MSA 10") << "MSA" << "10" << false << true;
        QTest::newRow("MSA 09") << "MSA" << "09" << true << false;
        QTest::newRow("ESA 08") << "ESA" << "08" << true << false;
        QTest::newRow("anderes") << "SEK" << "10" << true << false;
    }

    void zielZulaessig()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, kl);
        QFETCH(bool, sts);
        QTEST(Pruefungsziel::zulaessig(ziel, kl, sts), "ja");
    }

    void zielAendern_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("antwort");     // empty: no question expected
        QTest::addColumn<QString>("gespeichert"); // the target read back
        QTest::addColumn<QString>("zeilen");      // the exam rows afterwards
        QTest::newRow("MSA StS") << "102" << true << "MSA" << "Ändern" << "MSA"
                                 << "ESA Deu ;ESA Eng ;ESA Mat ;MSA Deu 2;MSA Eng ;MSA Mat ";
        QTest::newRow("Abbruch") << "102" << true << "MSA" << "Abbruch" << "ESA"
                                 << "ESA Deu ;ESA Eng ;ESA Mat ;MSA Deu 2";
        QTest::newRow("gleiches Ziel") << "102" << true << "ESA" << "" << "ESA"
                                       << "ESA Deu ;ESA Eng ;ESA Mat ;MSA Deu 2";
        QTest::newRow("ESA schreibt nur das Ziel") << "091" << true << "ESA" << "Ändern" << "ESA" << "";
        QTest::newRow("MSA in 9") << "091" << true << "MSA" << "" << "" << "";
        QTest::newRow("MSA Gy") << "101" << false << "MSA" << "Ändern" << "MSA"
                                << "ESA Deu ;ESA Eng ;ESA Mat ;MSA Deu 2;MSA Eng ;MSA Mat ";
    }

    void zielAendern()
    {
        QFETCH(QString, stufe);
        QFETCH(bool, sts);
        QFETCH(QString, ziel);
        QFETCH(QString, antwort);
        SchoolyearFixture f;
        Jahrgaenge_Klassen::Jhrg = kJg;
        pruefungsKontext(stufe, sts);
        f.fach(1, "Deu", "Deutsch");
        f.fach(2, "Mat", "Mathematik");
        f.fach(3, "Eng", "Englisch");
        const QString kl = stufe.left(2);
        f.exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Prognose, AbschlussPr9) "
               "VALUES (7, 'Muster', 'Eva', ?, ?, '')",
               {kJg, kl == "10" ? "ESA" : ""});
        if (kl == "10") {
            for (const char *fach : {"Deu", "Mat", "Eng"})
                f.exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote, muendl) "
                       "VALUES (7, ?, ?, ?, 'ESA', '', 0)",
                       {kJg, kl, fach});
            f.exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote, muendl) "
                   "VALUES (7, ?, ?, 'Deu', 'MSA', '2', 0)",
                   {kJg, kl});
        }
        if (!antwort.isEmpty())
            f.ui.answerButton(antwort);
        Schuelerdaten w;
        auto *abschl = w.ctl<QComboBox>("Abschl1");
        abschl->addItems({"", "ESA", "MSA"});
        w.PruefungEintrag(7, ziel);
        QCOMPARE(f.ui.questions().size(), antwort.isEmpty() ? 0 : 1);
        if (!antwort.isEmpty())
            QCOMPARE(f.ui.questions().first(),
                     "Soll das Abschlussziel für die Prüfungsteilnahme wirklich in '" + ziel + "' geändert werden?");
        QTEST(Pruefungen::HoleAbschlZiel(7), "gespeichert");
        QStringList zeilen;
        RecordSet rs = f.db->select("SELECT Abschl, Fach, PFNote, muendl FROM Pruefungen ORDER BY Abschl, Fach");
        for (; !rs.eof(); rs.moveNext()) {
            zeilen << rs.text(0) + ' ' + rs.text(1) + ' ' + rs.text(2);
            if (rs.text(0) == "MSA" && rs.text(1) != "Deu")
                QCOMPARE(rs.integer(3), sts ? 1 : 0);
        }
        QTEST(zeilen.join(';'), "zeilen");
        if (antwort == QLatin1String("Ändern") && ziel == QLatin1String("MSA")) {
            QCOMPARE(w.ctl<QPushButton>("BBP", 0)->text(), QStringLiteral("Deu: Deutsch"));
            QCOMPARE(w.ctl<QLineEdit>("PrG", 0)->text(), QStringLiteral("2"));
            QCOMPARE(w.ctl<QPushButton>("BBP", 2)->text(), QStringLiteral("Eng: Englisch"));
            QCOMPARE(abschl->currentText(), QStringLiteral("MSA"));
            QCOMPARE(w.ctl<QLabel>("Canvas2")->pixmap().cacheKey(),
                     PictureCache::pixmap(sts ? "Kugelgruen2.png" : "Kugelblau2.png").cacheKey());
        }
        QVERIFY(f.ui.messages().isEmpty());
    }

    void niveauKopie_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QString>("ziel");   // the target column afterwards, one letter a row
        QTest::newRow("vorwaerts") << "051" << "052" << "bgwwwwwwwwww";
        QTest::newRow("rueckwaerts") << "051" << "102" << "bgwwwwwwwwww";
        QTest::newRow("gleich") << "052" << "052" << "gggggggggggg";
        QTest::newRow("ohne Ziel") << "051" << "" << "gggggggggggg";
        QTest::newRow("ohne Quelle") << "" << "052" << "gggggggggggg";
        QTest::newRow("Quelle weiss") << "061" << "052" << "wwwwwwwwwwww";
    }

    void niveauKopie()
    {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        using M = Niveaus::Marker;
        Niveaus::Niveauraster r = Niveaus::leer();
        r[0][0] = M::Blau;
        r[1][0] = M::Gelb;
        r[2][0] = M::Rot;
        const int ziel = Niveaus::spalteVon(nach.isEmpty() ? QStringLiteral("052") : nach);
        for (int z = 0; z < Niveaus::Zeilen; ++z)
            r[z][ziel] = M::Gelb;
        // The window: Sem1 and Sem2 name the columns, the cells hold the markers.
        SchoolyearFixture f;
        Schuelerdaten w;
        for (int c = 0; c < Niveaus::Spalten; ++c)
            for (int z = 0; z < Niveaus::Zeilen; ++z)
                w.ctl<NiveauZelle>("An" + Niveaus::stufen().at(c).right(2), z)->setMarker(r[z][c]);
        w.ctl<QToolButton>("Sem1")->setText(von);
        w.ctl<QToolButton>("Sem2")->setText(nach);
        w.Untitled();
        QString spalte;
        for (int z = 0; z < Niveaus::Zeilen; ++z) {
            const M m = w.ctl<NiveauZelle>("An" + Niveaus::stufen().at(ziel).right(2), z)->marker();
            spalte += m == M::Blau ? 'b' : m == M::Gelb ? 'g' : m == M::Rot ? 'r' : 'w';
        }
        QTEST(spalte, "ziel");
        QCOMPARE(w.ctl<NiveauZelle>("An51", 2)->marker(), M::Rot);   // the source stays
    }

    void multiAuswahl()
    {
        QTableWidget liste(3, 1);
        liste.setSelectionBehavior(QAbstractItemView::SelectRows);
        liste.setSelectionMode(QAbstractItemView::MultiSelection);
        QVERIFY(!Schuelerdaten::multiAuswahl(&liste));
        liste.selectRow(1);
        QVERIFY(!Schuelerdaten::multiAuswahl(&liste));
        liste.selectRow(2);
        QVERIFY(Schuelerdaten::multiAuswahl(&liste));
        QTableWidget leer(0, 1);
        QVERIFY(!Schuelerdaten::multiAuswahl(&leer));
    }
};

QTEST_MAIN(TstSchuelermethoden)
#include "tst_schuelermethoden.moc"
