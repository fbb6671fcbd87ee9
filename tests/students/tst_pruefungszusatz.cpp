// The exam page beside its exam rows: language assessment exam, practical
// tasks, the MSA exam at a Gymnasium, the buttons of the exam block, the
// field checks and the subject menus.

#include "../qualification/Pruefungskontext.h"
#include "Pruefungsseitefixture.h"

#include "controls/Autolistbox.h"
#include "core/Arbeitskontext.h"
#include "grades/Prognosen.h"
#include "grades/Zensuren.h"
#include "grades/ZensurenFach.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "students/Pruefungszusatz.h"
#include "students/Schuelerdaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>

using namespace Pruefungsseite;

namespace {
const QString kJg = kPruefJahrgang;
} // namespace

class TstPruefungszusatz : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sprachersatzLaden_data();
    void sprachersatzLaden();
    void zusatzLaden();
    void sprachersatzSpeichern_data();
    void sprachersatzSpeichern();
    void seiteSpeichern_data();
    void seiteSpeichern();
    void msaGySeite();
    void msaSichern_data();
    void msaSichern();
    void faecherAendern_data();
    void faecherAendern();
    void teilnahme();
    void zielLoeschen_data();
    void zielLoeschen();
    void vlJahr();
    void feldPruefen_data();
    void feldPruefen();
    void menue();
    void fenster();
    void fensterGy();

private:
    void schueler(qint64 nr, const QString &prognose = {});
    // Records "Abschl Fach PFNote" separated by ";" (PFNote may be missing).
    void pruefungen(qint64 nr, const QString &kl, const QString &saetze);
    QString pruefungenVon(qint64 nr);

    std::unique_ptr<SchoolyearFixture> f;
};

void TstPruefungszusatz::init()
{
    f = pruefungsFixture();
    f->fach(4, "Rus", "Russisch");
    f->fach(5, "Frz", "Französisch");
}

void TstPruefungszusatz::cleanup()
{
    f.reset();
}

void TstPruefungszusatz::schueler(qint64 nr, const QString &prognose)
{
    pruefungsSchueler(*f, nr, prognose, QStringLiteral("ESA"));
}

void TstPruefungszusatz::pruefungen(qint64 nr, const QString &kl, const QString &saetze)
{
    for (const QString &z : saetze.split(';', Qt::SkipEmptyParts)) {
        const QStringList t = z.split(' ');
        f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, sNote, mNote, PFNote, vlJahrNote, "
                "muendl) VALUES (?, ?, ?, ?, ?, '', '', ?, '', 1)",
                {nr, kJg, kl, t.value(1), t.value(0), t.value(2)});
    }
}

QString TstPruefungszusatz::pruefungenVon(qint64 nr)
{
    QStringList out;
    const RecordSet rs = f->db->select(QStringLiteral("SELECT Abschl, Fach, PFNote FROM Pruefungen WHERE SchNummer = ? "
                                                      "ORDER BY Abschl, Fach, KlStufe"),
                                       {nr});
    for (const auto &r : rs.rows())
        out << (r.value(0).toString() + ' ' + r.value(1).toString() + ' ' + r.value(2).toString()).trimmed();
    return out.join(';');
}

void TstPruefungszusatz::sprachersatzLaden_data()
{
    QTest::addColumn<QString>("spr");       // language of the "Spr" row, empty for none
    QTest::addColumn<bool>("kurs");         // the student has a grade row in it
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QString>("gnote");

    QTest::newRow("kein Spr") << "" << false << "MSA Eng 3;MSA Rus" << "MSA Eng 3;MSA Rus" << "";
    QTest::newRow("mit Kurs, ein Satz") << "Russisch" << true << "MSA Eng 3" << "MSA Eng 3" << "";
    QTest::newRow("ohne Kurs") << "Russisch" << false << "MSA Eng 3" << "MSA Eng 3" << "2-";
    QTest::newRow("zwei Sätze, Noten bleiben") << "Russisch" << true << "MSA Eng 3;MSA Rus;MSA Deu 4"
                                               << "MSA Deu 4;MSA Rus 3" << "";
    QTest::newRow("Doppel, je Abschluss") << "Russisch" << true << "ESA Eng;ESA Rus 2;MSA Eng 3;MSA Rus"
                                          << "ESA Rus 2;MSA Rus 3" << "";
}

void TstPruefungszusatz::sprachersatzLaden()
{
    QFETCH(QString, spr);
    QFETCH(bool, kurs);
    QFETCH(QString, vorher);
    pruefungsKontext("101", true);
    schueler(7, "MSA");
    pruefungen(7, "10", vorher);
    if (!spr.isEmpty())
        f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note, Zusatz) "
                "VALUES (7, '101', 'Spr', ?, '2-', 'Englisch')",
                {spr});
    if (kurs)
        f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES (7, 'Rus', '101', 'GK', '')");
    Seite s;
    s.oben[2].gnote = s.unten[2].gnote = QString();
    Pruefungsseite::sprachersatzLaden(7, s);
    QCOMPARE(s.spracheFst, spr);
    QTEST(s.oben[2].gnote, "gnote");
    QTEST(s.unten[2].gnote, "gnote");
    QTEST(pruefungenVon(7), "nachher");
    QCOMPARE(f->db->transactionDepth(), 0);
}

void TstPruefungszusatz::zusatzLaden()
{
    // The company learning task belongs to the stage, the practice-oriented exam to the class level.
    pruefungsKontext("102", true);
    schueler(7);
    f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note, Zusatz) VALUES "
            "(7, '101', 'BLA', 'Werkstatt', '2', ''), (7, '101', 'PoP', 'Brücken', '3', 'Phy')");
    Seite s;
    Pruefungsseite::zusatzLaden(7, s);
    QCOMPARE(s.blNote, QString());
    QCOMPARE(s.prxNote + s.prxThema + s.popFach, QStringLiteral("3BrückenPhy"));
    pruefungsKontext("101", true);
    Pruefungsseite::zusatzLaden(7, s);
    QCOMPARE(s.blNote + s.blThema, QStringLiteral("2Werkstatt"));
}

void TstPruefungszusatz::sprachersatzSpeichern_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("sprDa");        // a "Spr" row of the stage exists
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("abschl1");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QString>("thema");     // Thema of the "Spr" row afterwards, "-" for none
    QTest::addColumn<int>("meldungen");

    QTest::newRow("Rus, Noten bleiben") << "MSA Deu 4;MSA Eng 3;MSA Rus" << false << "Rus" << "MSA"
                                        << "MSA Deu 4;MSA Rus 3" << "Russisch" << 0;
    QTest::newRow("Fachname") << "MSA Eng 3" << false << "Russisch" << "MSA" << "MSA Rus 3" << "Russisch" << 0;
    QTest::newRow("nur Deu und Mat") << "MSA Deu;MSA Mat" << false << "Rus" << "" << "Rus;MSA Deu;MSA Mat"
                                     << "Russisch" << 0;
    QTest::newRow("keine Sätze, kein Ziel") << "" << false << "Rus" << "" << "" << "Russisch" << 1;
    QTest::newRow("keine Sätze, MSA") << "" << false << "Rus" << "MSA" << "MSA Rus" << "Russisch" << 0;
    QTest::newRow("geleert") << "ESA Rus 2;MSA Rus 3" << true << "" << "MSA" << "ESA Eng 2;MSA Eng 3" << "" << 0;
    QTest::newRow("leer, kein Spr") << "MSA Rus 3" << false << "" << "MSA" << "MSA Rus 3" << "-" << 0;
    QTest::newRow("unbekannter Name") << "MSA Eng 3" << false << "Klingonisch" << "MSA" << "MSA Eng 3" << "-" << 0;
}

void TstPruefungszusatz::sprachersatzSpeichern()
{
    QFETCH(QString, vorher);
    QFETCH(bool, sprDa);
    QFETCH(QString, sprache);
    QFETCH(QString, abschl1);
    pruefungsKontext("101", true);
    schueler(7, "MSA");
    pruefungen(7, "10", vorher);
    if (sprDa)
        f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Thema, Note, Zusatz) "
                "VALUES (7, '101', 'Spr', 'Russisch', '4', 'Englisch')");
    Seite s;
    s.spracheFst = sprache;
    s.noteFst = QStringLiteral("2");
    s.abschl1 = abschl1;
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    Pruefungsseite::sprachersatzSpeichern(7, s, abschl1, 2);
    QTEST(pruefungenVon(7), "nachher");
    QFETCH(QString, thema);
    if (thema == QLatin1String("-")) {
        QCOMPARE(f->count("SELECT COUNT(*) FROM ZusatzLeistungen"), 0);
    } else {
        QCOMPARE(f->value("SELECT Thema FROM ZusatzLeistungen WHERE Art = 'Spr'"), thema);
        QCOMPARE(f->value("SELECT Note || Zusatz FROM ZusatzLeistungen WHERE Art = 'Spr'"), QStringLiteral("2Englisch"));
    }
    QTEST(int(f->ui.messages().size()), "meldungen");
    if (!f->ui.messages().isEmpty())
        QCOMPARE(f->ui.messages().at(0), QStringLiteral("Bitte das Abschlussziel bei den Prüfungen angeben."));
}

void TstPruefungszusatz::seiteSpeichern_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("kaputt");
    QTest::addColumn<int>("ausgang");
    QTest::addColumn<int>("pop");

    QTest::newRow("gespeichert") << "Ändern" << false << int(Ausgang::Gespeichert) << 1;
    QTest::newRow("Fehler: Zusatz trotzdem") << "Ändern" << true << int(Ausgang::Fehler) << 1;
    QTest::newRow("Abbruch") << "Abbruch" << false << int(Ausgang::Abbruch) << 0;
}

void TstPruefungszusatz::seiteSpeichern()
{
    // A failure in the first unit stores nothing of it and reports once; the
    // practical tasks follow in units of their own unless the user cancelled.
    QFETCH(QString, antwort);
    QFETCH(bool, kaputt);
    pruefungsKontext("101", true);
    schueler(7, "ESA");
    if (kaputt)
        f->exec("CREATE TRIGGER kaputt BEFORE INSERT ON Pruefungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
    Seite s;
    s.abschl1 = QStringLiteral("MSA");
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    s.oben[0].prg = QStringLiteral("2");
    s.spracheFst = QStringLiteral("Rus");
    s.noteFst = QStringLiteral("3");
    s.prxNote = QStringLiteral("2");
    s.prxThema = QStringLiteral("Brücken");
    f->ui.answerButton(antwort);
    QTEST(int(speichereSeite(7, s)), "ausgang");
    QTEST(int(f->count("SELECT COUNT(*) FROM ZusatzLeistungen WHERE Art = 'PoP'")), "pop");
    const bool gespeichert = !kaputt && antwort == QStringLiteral("Ändern");
    QCOMPARE(f->count("SELECT COUNT(*) FROM ZusatzLeistungen WHERE Art = 'Spr'"), gespeichert ? 1 : 0);
    QCOMPARE(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = 7"),
             gespeichert ? QStringLiteral("MSA") : QStringLiteral("ESA"));
    QCOMPARE(pruefungenVon(7), gespeichert ? QStringLiteral("MSA Deu 2;MSA Rus") : QString());
    QCOMPARE(f->ui.messages().size(), kaputt ? 1 : 0);
    if (kaputt)
        QVERIFY(f->ui.messages().at(0).startsWith(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(f->db->transactionDepth(), 0);
}

void TstPruefungszusatz::msaGySeite()
{
    // Page save at a Gymnasium with the switch on: the student's rows of the
    // year group are those of the page; other year groups and students stay.
    pruefungsKontext("101", false);
    schueler(7, "MSAGy");
    f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote) VALUES "
            "(7, ?, 'Deu', '5'), (7, ?, 'Eng', '4'), (7, '2015', 'Deu', '1'), (8, ?, '', '2')",
            {kJg, kJg, kJg});
    Seite s;
    s.schalter = true;
    const char *faecher[] = {"Deu: Deutsch", "Mat: Mathematik", "Deu: Deutsch"};
    const char *noten[] = {"2", "3", "4"};
    for (int i = 0; i < 3; ++i) {
        s.unten[i].fach = QLatin1String(faecher[i]);
        s.unten[i].prg = QLatin1String(noten[i]);
        s.unten[i].gnote = QLatin1String(noten[i]);
    }
    Pruefungsseite::msaGySpeichern(7, s);
    QCOMPARE(f->value("SELECT group_concat(Fach || PFNote || ZeugnNote, ',') FROM (SELECT * FROM MSAPruefung "
                      "WHERE SchNummer = 7 AND Jahrgang = ? ORDER BY Fach)",
                      {kJg}),
             QStringLiteral("Deu44,Mat33"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM MSAPruefung WHERE Jahrgang = '2015' OR SchNummer = 8"), 2);
    s.schalter = false;
    s.unten[0].fach.clear();
    Pruefungsseite::msaGySpeichern(7, s);
    QCOMPARE(f->count("SELECT COUNT(*) FROM MSAPruefung WHERE SchNummer = 7 AND Jahrgang = ?", {kJg}), 2);
}

void TstPruefungszusatz::msaSichern_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("schalter");
    QTest::addColumn<QString>("ps");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("prg");
    QTest::addColumn<QString>("pfNote");   // "*": computed from oral and written grade

    QTest::newRow("mündl. und schriftl.") << "101" << true << "3" << "2" << "" << "*";
    QTest::newRow("getippt 3+") << "101" << false << "3" << "" << "3+" << "3";
    QTest::newRow("102") << "102" << true << "" << "" << "" << "";
}

void TstPruefungszusatz::msaSichern()
{
    QFETCH(QString, stufe);
    QFETCH(bool, schalter);
    QFETCH(QString, ps);
    QFETCH(QString, pm);
    QFETCH(QString, prg);
    QFETCH(QString, pfNote);
    pruefungsKontext(stufe, false);
    schueler(7, "MSAGy");
    f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, ZeugnNote) VALUES "
            "(7, ?, 'Deu', 'alt'), (7, ?, 'Mat', 'alt'), (7, ?, 'Eng', 'alt'), (7, ?, 'Bio', 'alt'), (8, ?, '', '')",
            {kJg, kJg, kJg, kJg, kJg});
    Seite s;
    s.schalter = schalter;
    s.unten[0].fach = QStringLiteral("Deu: Deutsch");
    s.unten[1].fach = QStringLiteral("Mat: Mathematik");
    s.unten[2].fach = QStringLiteral("Eng: Englisch");
    s.unten[0].ps = ps;
    s.unten[0].pm = pm;
    s.unten[0].prg = prg;
    QVERIFY(!MSASichern(0, s));   // no student: nothing begun
    QCOMPARE(f->db->transactionDepth(), 0);
    QVERIFY(MSASichern(7, s));
    if (pfNote == QLatin1String("*")) {
        pfNote = Pruefungen::BerechneNotePruefungausMS(pm, ps, 1);
        if (pfNote.endsWith('+') || pfNote.endsWith('-'))
            pfNote.chop(1);
        QVERIFY(!pfNote.isEmpty());
    }
    QCOMPARE(s.unten[0].prg, pfNote);
    QCOMPARE(f->value("SELECT PFNote FROM MSAPruefung WHERE SchNummer = 7 AND Fach = 'Deu'"), pfNote);
    QCOMPARE(f->value("SELECT group_concat(Fach, ',') FROM (SELECT Fach FROM MSAPruefung WHERE SchNummer = 7 "
                      "ORDER BY Fach)"),
             QStringLiteral("Deu,Eng,Mat"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM MSAPruefung WHERE SchNummer = 8"), 1);
    QString zeugnis = QStringLiteral("alt");
    if (stufe == QLatin1String("102")) {
        zeugnis = Zensuren::BildeGesamtnote(
            Prognosen::NoteMSAGym(Zensuren::HoleZusgefUNoteFach(7, QStringLiteral("102"), QStringLiteral("Deu"))), pfNote,
            QStringLiteral("MSAGy"));
        if (zeugnis.endsWith('+') || zeugnis.endsWith('-'))
            zeugnis.chop(1);
    }
    QCOMPARE(f->value("SELECT ZeugnNote FROM MSAPruefung WHERE SchNummer = 7 AND Fach = 'Deu'"), zeugnis);
    QCOMPARE(f->value("SELECT Prognose || MSAPruefung FROM Schueler WHERE SchNummer = 7"),
             schalter ? QStringLiteral("MSAGyMSA") : QStringLiteral("MSAMSA"));
}

void TstPruefungszusatz::faecherAendern_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("unten");
    QTest::addColumn<QString>("faecher");   // captions of the three rows, "|" between
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("StS ESA, Zeile 2 leer") << true << "ESA" << false << "Deu: Deutsch||Eng: Englisch"
                                           << "ESA Deu 2;ESA Eng 3;ESA Mat 4" << "ESA Deu 2;ESA Eng 3";
    QTest::newRow("StS ESA, zwei leer") << true << "ESA" << false << "||Eng: Englisch"
                                        << "ESA Deu 2;ESA Eng 3;ESA Mat 4" << "ESA Eng 3";
    QTest::newRow("StS MSA ändert nichts") << true << "MSA" << false << "||Rus: Russisch"
                                           << "MSA Deu 2;MSA Eng 3;MSA Mat 4" << "MSA Deu 2;MSA Eng 3;MSA Mat 4";
    QTest::newRow("Gy Zeile 3 Frz") << false << "MSA" << false << "||Frz: Französisch"
                                    << "MSA Deu 2;MSA Eng 3;MSA Mat 4" << "MSA Deu 2;MSA Frz 3;MSA Mat 4";
    QTest::newRow("Gy ohne dritten Satz") << false << "MSA" << false << "||Frz: Französisch" << "MSA Deu 2"
                                          << "MSA Deu 2";
    QTest::newRow("unten ESA") << true << "MSA" << true << "Deu: Deutsch||Rus: Russisch"
                               << "ESA Deu 2;ESA Eng 3;ESA Mat 4;MSA Mat 1" << "ESA Deu 2;ESA Rus 3;MSA Mat 1";
    QTest::newRow("unten Gy") << false << "MSA" << true << "||" << "ESA Deu 2" << "ESA Deu 2";
}

void TstPruefungszusatz::faecherAendern()
{
    QFETCH(bool, sts);
    QFETCH(QString, ziel);
    QFETCH(bool, unten);
    QFETCH(QString, faecher);
    QFETCH(QString, vorher);
    pruefungsKontext("101", sts);
    schueler(7, ziel);
    pruefungen(7, "10", vorher);
    pruefungen(8, "10", "ESA - 1");   // another student's record with the deletion mark stays
    Seite s;
    s.abschl1 = ziel;
    s.unteresSichtbar = unten;
    const QStringList z = faecher.split('|');
    for (int i = 0; i < 3; ++i)
        (unten ? s.unten[i] : s.oben[i]).fach = z.value(i);
    if (unten)
        faecherAendernUnten(7, s);
    else
        QVERIFY(faecherAendernOben(7, s));
    QTEST(pruefungenVon(7), "nachher");
    QCOMPARE(pruefungenVon(8), QStringLiteral("ESA - 1"));
    QVERIFY(f->ui.messages().isEmpty());
}

void TstPruefungszusatz::teilnahme()
{
    pruefungsKontext("101", false);
    for (qint64 nr : {1, 2, 3, 4})
        schueler(nr);
    QVERIFY(teilnahmeBestaetigen({1, 2, 4}));
    QCOMPARE(f->value("SELECT group_concat(SchNummer || AbschlPr10MSA, ',') FROM (SELECT * FROM Schueler ORDER BY "
                      "SchNummer)"),
             QStringLiteral("1MSA,2MSA,3,4MSA"));
    QVERIFY(teilnahmeBestaetigen({}));
}

void TstPruefungszusatz::zielLoeschen_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("msa");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QString>("prognoseDanach");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("MSA, Klasse 9") << "091" << true << "MSA" << "Löschen" << 1 << "ESA" << "ESA Deu 1;MSA Deu 3";
    QTest::newRow("MSA, Abbruch") << "101" << true << "MSA" << "Abbruch" << 1 << "MSA"
                                  << "ESA Deu 1;MSA Deu 2;MSA Deu 3";
    QTest::newRow("ohne Ziel") << "101" << false << "" << "" << 0 << "" << "ESA Deu 1;MSA Deu 2;MSA Deu 3";
    QTest::newRow("Klasse 9 ESA") << "091" << false << "" << "Löschen" << 1 << "" << "MSA Deu 2;MSA Deu 3";
}

void TstPruefungszusatz::zielLoeschen()
{
    QFETCH(QString, stufe);
    QFETCH(bool, msa);
    QFETCH(QString, prognose);
    QFETCH(QString, antwort);
    pruefungsKontext(stufe, true);
    schueler(7, prognose);   // AbschlussPr9 is "ESA"
    pruefungen(7, "09", "ESA Deu 1;MSA Deu 2");
    pruefungen(7, "10", "MSA Deu 3");
    if (!antwort.isEmpty())
        f->ui.answerButton(antwort);
    Pruefungsseite::zielLoeschen(7, msa);
    QTEST(int(f->ui.questions().size()), "fragen");
    QTEST(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = 7"), "prognoseDanach");
    QCOMPARE(f->value("SELECT AbschlussPr9 FROM Schueler WHERE SchNummer = 7"), QStringLiteral("ESA"));
    QTEST(pruefungenVon(7), "nachher");
}

void TstPruefungszusatz::vlJahr()
{
    // "=1.Hj": both targets of the students get the first half-year's grade; another year group stays.
    pruefungsKontext("102", false);
    schueler(7);
    schueler(8);
    pruefungen(7, "10", "ESA Deu;MSA Deu;MSA Mat");
    pruefungen(8, "10", "MSA Deu");
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, vlJahrNote) "
            "VALUES (7, '2015', '10', 'Deu', 'MSA', 'x')");
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES "
            "(7, 'Deu', '101', 'GK', '111'), (8, 'Deu', '101', 'GK', '12'), (8, 'Deu', '102', 'GK', '3')");
    f->ui.answerButton(QStringLiteral("Abbruch"));
    QVERIFY(!vlJahrVomErstenHalbjahr({7, 8}));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE vlJahrNote <> '' AND Jahrgang = ?", {kJg}), 0);
    f->ui.answerButton(QStringLiteral("Eintragen"));
    QVERIFY(vlJahrVomErstenHalbjahr({7, 8}));
    QCOMPARE(f->ui.questions().last(), QStringLiteral("Soll die Note des 1. Halbjahres bei allen Schülern eingetragen werden?"));
    const QString g = Zensuren::Note_CodiertNachNote(QStringLiteral("111"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7 AND Fach = 'Deu' AND vlJahrNote = ? "
                      "AND Jahrgang = ?",
                      {g, kJg}),
             2);
    QCOMPARE(f->value("SELECT vlJahrNote FROM Pruefungen WHERE SchNummer = 7 AND Fach = 'Mat'"), QString());
    QCOMPARE(f->value("SELECT vlJahrNote FROM Pruefungen WHERE SchNummer = 8"), Zensuren::Note_CodiertNachNote("12"));
    QCOMPARE(f->value("SELECT vlJahrNote FROM Pruefungen WHERE Jahrgang = '2015'"), QStringLiteral("x"));
}

void TstPruefungszusatz::feldPruefen_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("Gy 2 +") << false << "Ps" << 0 << "2 +" << "2+";
    QTest::newRow("E3 unten") << true << "Ps" << 4 << "E3" << "E3";
    QTest::newRow("3 unten") << true << "Ps" << 4 << "3" << "";
    QTest::newRow("e5 unten") << true << "Pm" << 3 << "e5" << "G2";
    QTest::newRow("PrG 9") << false << "PrG" << 9 << "3" << "";
    QTest::newRow("PrG 2") << false << "PrG" << 2 << "3" << "3";
    QTest::newRow("kB") << true << "Pm" << 5 << "kB" << "kB";
    QTest::newRow("GNote berechnet") << false << "GNote" << 3 << "3" << "3";
    QTest::newRow("vlJahr 7") << false << "vlJahr" << 0 << "7" << "";
    QTest::newRow("leer") << false << "Ps" << 0 << "" << "";
}

void TstPruefungszusatz::feldPruefen()
{
    QFETCH(bool, sts);
    QFETCH(QString, feld);
    QFETCH(int, index);
    QFETCH(QString, eingabe);
    pruefungsKontext("101", sts);
    QTEST(Pruefungsseite::feldPruefen(feld, index, eingabe), "ergebnis");
}

void TstPruefungszusatz::menue()
{
    pruefungsKontext("101", false);
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    Faechernamen::Fachreihe = QStringList{QStringLiteral("Deu"), QStringLiteral("Frz"), QStringLiteral("Mat")};
    QCOMPARE(faecherMenue(2), (QStringList{QString(), QStringLiteral("Frz: Französisch")}));
    QCOMPARE(faecherMenue(4), (QStringList{QString(), QStringLiteral("Mat: Mathematik")}));
    QCOMPARE(vorwahl()[2], QStringLiteral("Eng: Englisch"));
    pruefungsKontext("101", true);
    QCOMPARE(faecherMenue(2), (QStringList{QString(), QStringLiteral("Eng: Englisch")}));
    QCOMPARE(zielAnzeige(QString(), true).kugel, QStringLiteral("Kugelweiss"));
    QCOMPARE(zielAnzeige(QString(), false).eintrag, 2);
    QCOMPARE(zielAnzeige(QStringLiteral("ESA"), false).kugel, QStringLiteral("Kugelgelb2"));
    QCOMPARE(leereSeite().kugel + leereSeite().titel, QStringLiteral("KugelweissPrüfungen"));
    QVERIFY(leereSeite().oben[2].muendl);
    pruefungsKontext("101", false);
    QCOMPARE(leereSeite().abschl1 + leereSeite().kugel, QStringLiteral("MSAKugelblau2"));
    QVERIFY(!leereSeite().oben[0].muendl);
}

void TstPruefungszusatz::fenster()
{
    // Two rows selected: "^ ändern" works for the student shown only; the
    // language assessment exam and the practical tasks survive reopening.
    pruefungsKontext("101", true);
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang, Prognose) VALUES "
            "(1, 'A', 'Eva', '10a', ?, 'ESA'), (2, 'B', 'Udo', '10a', ?, 'ESA')",
            {kJg, kJg});
    pruefungen(1, "10", "ESA Deu;ESA Mat;ESA Eng");
    pruefungen(2, "10", "ESA Deu;ESA Mat;ESA Eng");
    Schuelerdaten w;
    const qint64 gezeigt = zweiGewaehlt(w);
    QVERIFY(gezeigt > 0);
    QCOMPARE(w.ctl<QPushButton>("BBP", 1)->text(), QStringLiteral("Mat: Mathematik"));
    QVERIFY(w.ctl<QPushButton>("BBP", 1)->menu());
    w.ctl<QPushButton>("BBP", 1)->setText(QString());
    w.ctl<QPushButton>("PFaendern1")->click();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = ?", {gezeigt}), 2);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer <> ?", {gezeigt}), 3);

    w.ctl<QPushButton>("Vorwahl")->click();
    QCOMPARE(w.ctl<QPushButton>("BBP", 1)->text(), QStringLiteral("Mat: Mathematik"));
    w.ctl<QLineEdit>("SpracheFst")->setText(QStringLiteral("Rus"));
    w.ctl<QLineEdit>("NoteFst")->setText(QStringLiteral("2"));
    w.ctl<QLineEdit>("BLNote")->setText(QStringLiteral("3"));
    w.ctl<QLineEdit>("BLThema")->setText(QStringLiteral("Werkstatt"));
    w.AbschlussSpeichern();
    w.AbschlClearData();
    QCOMPARE(w.ctl<QLineEdit>("BLThema")->text(), QString());
    w.AbschlussDaten();
    QCOMPARE(w.ctl<QLineEdit>("SpracheFst")->text(), QStringLiteral("Russisch"));
    QCOMPARE(w.ctl<QLineEdit>("BLThema")->text(), QStringLiteral("Werkstatt"));
    QCOMPARE(f->value("SELECT Fach FROM Pruefungen WHERE SchNummer = ? AND Fach NOT IN ('Deu', 'Mat')", {gezeigt}),
             QStringLiteral("Rus"));

    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w.ctl("InfoKompPruefungen"), &druck);
    QCOMPARE(f->ui.messages().last(), pruefungsHinweis());
    QVERIFY(pruefungsHinweis().endsWith(QStringLiteral("\n.")));
    QVERIFY(w.ctl("PruefungSichern112")->isHidden());
    // The new controls lie in their frames: hiding a frame hides them.
    QCOMPARE(w.ctl("PFaendern1")->parentWidget(), w.ctl("Rectangle12"));
    QCOMPARE(w.ctl("SpracheFst")->parentWidget(), w.ctl("Rectangle15"));
    QCOMPARE(w.ctl("PFaendern2")->parentWidget(), w.ctl("Rectangle14"));
    // So do the exam rows and the lower block's heads and notes, where the layout placed them.
    for (const char *n : {"BBP_0", "muendlPr_2", "GNote_2", "Abschl1", "class_iOS_Button1", "zusaetzlPruefung",
                          "Rectangle14"})
        QCOMPARE(w.findChild<QWidget *>(QLatin1String(n))->parentWidget(), w.ctl("Rectangle12"));
    for (const char *n : {"Canvas3", "Label41", "Label4", "Label39", "Label47", "Label43", "BBP_3"})
        QCOMPARE(w.findChild<QWidget *>(QLatin1String(n))->parentWidget(), w.ctl("Rectangle14"));
    QCOMPARE(w.ctl("BBP", 0)->mapTo(&w, QPoint()) - w.ctl("Rectangle12")->mapTo(&w, QPoint()), QPoint(31, 37));
    QCOMPARE(w.ctl("Label43")->mapTo(&w, QPoint()) - w.ctl("Rectangle14")->mapTo(&w, QPoint()), QPoint(529, 37));

    // Grade fields are checked when left, the lower block in the level notation.
    auto *ps4 = w.ctl<QLineEdit>("Ps", 4);
    ps4->setText(QStringLiteral("3"));
    QFocusEvent weg(QEvent::FocusOut);
    QCoreApplication::sendEvent(ps4, &weg);
    QCOMPARE(ps4->text(), QString());
    QCOMPARE(f->ui.messages().last(), QStringLiteral("Ungültige Eingabe"));
    w.ctl<QLineEdit>("vlJahr", 0)->setText(QStringLiteral("7"));
    QCOMPARE(w.ctl<QLineEdit>("vlJahr", 0)->text(), QString());
    w.ctl<QCheckBox>("class_iOS_Button1")->click();
    QVERIFY(!w.ctl("Rectangle14")->isHidden());
    QVERIFY(!w.ctl("GNote", 3)->isHidden());
    QVERIFY(w.ctl("GNote", 0)->isHidden());
    w.close();
}

void TstPruefungszusatz::fensterGy()
{
    // Gymnasium, class 10: "sichern" of the lower block works out and stores the MSA exam.
    pruefungsKontext("101", false);
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang, Prognose) VALUES "
            "(1, 'A', 'Eva', '10a', ?, 'MSAGy'), (2, 'B', 'Udo', '10a', ?, 'MSA')",
            {kJg, kJg});
    pruefungen(2, "10", "MSA Eng");
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES (2, 'Eng', '101', 'GK', '12')");
    Schuelerdaten w;
    w.open();
    w.SchuelerList->selectRow(0);
    w.TabPanel1->setCurrentIndex(2);
    QVERIFY(!w.ctl("PruefungSichern112")->isHidden());
    QVERIFY(w.ctl<QCheckBox>("class_iOS_Button1")->isChecked());
    w.ctl<QPushButton>("BBP", 3)->setText(QStringLiteral("Deu: Deutsch"));
    w.ctl<QLineEdit>("Ps", 3)->setText(QStringLiteral("E3"));
    w.ctl<QLineEdit>("Pm", 3)->setText(QStringLiteral("E2"));
    w.ctl<QPushButton>("PruefungSichern1")->click();
    const QString pf = f->value("SELECT PFNote FROM MSAPruefung WHERE SchNummer = 1 AND Fach = 'Deu'");
    QVERIFY(!pf.isEmpty());
    QCOMPARE(w.ctl<QLineEdit>("PrG", 9)->text(), pf);
    QCOMPARE(f->value("SELECT Prognose || MSAPruefung FROM Schueler WHERE SchNummer = 1"), QStringLiteral("MSAGyMSA"));

    // Confirming the check exam marks the selected students; "=1.Hj" fills every listed student's rows.
    w.SchuelerList->selectAll();
    w.ctl<QPushButton>("PruefungSichern112")->click();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Schueler WHERE AbschlPr10MSA = 'MSA'"), 2);
    f->ui.answerButton(QStringLiteral("Eintragen"));
    w.ctl<QPushButton>("GleichHj1")->click();
    QCOMPARE(f->value("SELECT vlJahrNote FROM Pruefungen WHERE SchNummer = 2"), Zensuren::Note_CodiertNachNote("12"));
    w.close();
}

QTEST_MAIN(TstPruefungszusatz)
#include "tst_pruefungszusatz.moc"
