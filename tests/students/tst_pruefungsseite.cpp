// The exam page as a value: loading exam rows and target, saving them in
// one unit, questions, and the ESA rows of a double exam.

#include "../qualification/Pruefungskontext.h"
#include "Pruefungsseitefixture.h"

#include "core/Jahrgangsart.h"
#include "grades/Zensuren.h"
#include "qualification/Pruefungen.h"
#include "students/Pruefungsseite.h"
#include "controls/Autolistbox.h"
#include "students/Schuelerdaten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <QTest>

using namespace Pruefungsseite;

namespace {
const QString kJg = kPruefJahrgang;
} // namespace

class TstPruefungsseite : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laden_data();
    void laden();
    void gNiveau();
    void msaGy();
    void speichernUndWiederLaden();
    void pruefungsnote_data();
    void pruefungsnote();
    void fehlerRolltZurueck();
    void abbruchSpeichertNichts();
    void leereFaecherNurDesSchuelers();
    void esa2();
    void zusaetzlicheZweimal();
    void obererBlock();
    void fenster();

private:
    void schueler(qint64 nr, const QString &prognose = {});
    void pruefung(qint64 nr, const QString &kl, const QString &abschl, const QString &fach, const QString &pf = {});

    std::unique_ptr<SchoolyearFixture> f;
};

void TstPruefungsseite::init()
{
    f = pruefungsFixture();
}

void TstPruefungsseite::cleanup()
{
    f.reset();
}

void TstPruefungsseite::schueler(qint64 nr, const QString &prognose)
{
    pruefungsSchueler(*f, nr, prognose);
}

void TstPruefungsseite::pruefung(qint64 nr, const QString &kl, const QString &abschl, const QString &fach,
                                 const QString &pf)
{
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, sNote, mNote, PFNote, vlJahrNote, "
            "muendl) VALUES (?, ?, ?, ?, ?, '', '', ?, '', 1)",
            {nr, kJg, kl, fach, abschl, pf});
}

// stage, StS, Prognose, records "Abschl Fach" separated by ";", MSAPruefung rows
void TstPruefungsseite::laden_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<int>("msaGy");
    QTest::addColumn<QString>("abschl1");
    QTest::addColumn<QString>("kugel");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("doppel");
    QTest::addColumn<QString>("fach0");
    QTest::addColumn<QString>("fach3");

    QTest::newRow("Klasse 8") << "081" << true << "MSA" << "MSA Deu" << 0 << "" << "" << "" << false << ""
                              << "";
    QTest::newRow("MSA") << "101" << true << "MSA" << "MSA Deu;MSA Eng" << 0 << "MSA" << "Kugelgruen2"
                         << "Prüfungen" << false << "Deu: Deutsch" << "";
    QTest::newRow("Doppel drei MSA") << "101" << true << "MSA" << "MSA Deu;MSA Mat;MSA Eng;ESA Deu" << 0 << "MSA"
                                     << "Kugelgruen2" << "MSA-Prüfung" << true << "Deu: Deutsch"
                                     << "Deu: Deutsch";
    QTest::newRow("zwei MSA, kein Doppel") << "101" << true << "MSA" << "MSA Deu;MSA Mat;ESA Deu" << 0 << "MSA"
                                           << "Kugelgruen2" << "Prüfungen" << false << "Deu: Deutsch" << "";
    QTest::newRow("ESA ohne Satz Klasse 10") << "101" << true << "ESA" << "" << 0 << "ESA" << "Kugelgelb2"
                                             << "Prüfungen" << false << "" << "";
    QTest::newRow("kein Ziel") << "101" << true << "" << "" << 0 << "" << "Kugelweiss" << "Prüfungen" << false
                               << "" << "";
    QTest::newRow("MSAGy") << "101" << false << "MSAGy" << "MSA Deu" << 3 << "MSA" << "Kugelblau2"
                           << "Überprüfungen" << false << "Deu: Deutsch" << "Deu: Deutsch";
}

void TstPruefungsseite::laden()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, prognose);
    QFETCH(QString, zeilen);
    QFETCH(int, msaGy);
    pruefungsKontext(stufe, sts);
    schueler(7, prognose);
    for (const QString &z : zeilen.split(';', Qt::SkipEmptyParts)) {
        const QStringList t = z.split(' ');
        pruefung(7, stufe.left(2), t.at(0), t.at(1), QStringLiteral("3"));
    }
    for (int i = 0; i < msaGy; ++i)
        f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach) VALUES (7, ?, ?)",
                {kJg, QStringList{"Deu", "Mat", "Eng"}.at(i)});
    Seite s;
    Pruefungsseite::laden(7, s);
    QTEST(s.abschl1, "abschl1");
    QTEST(s.kugel, "kugel");
    QTEST(s.titel, "titel");
    QTEST(s.doppelPruef, "doppel");
    QTEST(s.oben[0].fach, "fach0");
    QTEST(s.unten[0].fach, "fach3");
    if (!s.oben[0].fach.isEmpty())
        QCOMPARE(s.oben[0].prg, QStringLiteral("3"));
    QCOMPARE(s.unteresSichtbar, msaGy == 3 || s.doppelPruef);
}

void TstPruefungsseite::gNiveau()
{
    QCOMPARE(Pruefungsseite::gNiveau(QStringLiteral("E4-"), true), QStringLiteral("G1-"));
    QCOMPARE(Pruefungsseite::gNiveau(QStringLiteral("E4"), true), QStringLiteral("G1"));
    QCOMPARE(Pruefungsseite::gNiveau(QStringLiteral("E4-"), false), QStringLiteral("E4-"));
    QCOMPARE(Pruefungsseite::gNiveau(QStringLiteral("E3"), true), QStringLiteral("E3"));
}

void TstPruefungsseite::msaGy()
{
    // Gymnasium, class 10: the lower block shows the MSAPruefung rows; without any, the three subjects only.
    pruefungsKontext("101", false);
    schueler(7, "MSAGy");
    schueler(8, "MSAGy");
    f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, sNote, mNote, PFNote) VALUES (7, ?, 'Mat', '3', '2', '2-')",
            {kJg});
    Seite s;
    Pruefungsseite::laden(7, s);
    QCOMPARE(s.unten[0].fach, QString());
    QCOMPARE(s.unten[1].fach, QStringLiteral("Mat: Mathematik"));
    QCOMPARE(s.unten[1].prg, QStringLiteral("2-"));
    QCOMPARE(s.unten[1].gnote, QString());
    Seite leer;
    Pruefungsseite::laden(8, leer);
    QCOMPARE(leer.unten[2].fach, QStringLiteral("Eng: Englisch"));
    QCOMPARE(leer.unten[2].prg, QString());
}

void TstPruefungsseite::speichernUndWiederLaden()
{
    pruefungsKontext("101", true);
    schueler(7);
    Seite s;
    s.abschl1 = QStringLiteral("MSA");
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    s.oben[0].ps = QStringLiteral("E3");
    s.oben[0].pm = QStringLiteral("E2");
    f->ui.answerButton(QStringLiteral("Ändern"));
    QVERIFY(speichern(7, s));
    QCOMPARE(f->ui.questions().size(), 1);
    QVERIFY(f->ui.questions().at(0).contains(QStringLiteral("das Abschlussziel MSA eingetragen werden?")));
    QCOMPARE(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = 7"), QStringLiteral("MSA"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7"), 1);

    Seite neu;
    Pruefungsseite::laden(7, neu);
    QCOMPARE(neu.abschl1, QStringLiteral("MSA"));
    QCOMPARE(neu.oben[0].fach, QStringLiteral("Deu: Deutsch"));
    QCOMPARE(neu.oben[0].ps, QStringLiteral("E3"));
    QVERIFY(!neu.oben[0].prg.isEmpty());
    QCOMPARE(neu.oben[0].prg, s.oben[0].prg);
}

void TstPruefungsseite::pruefungsnote_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("muendl");
    QTest::addColumn<QString>("ps");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("prg");
    QTest::addColumn<QString>("pfNote");
    QTest::addColumn<QString>("prgDanach");

    QTest::newRow("StS 2+") << true << false << "" << "" << "2+" << "2" << "2+";
    QTest::newRow("Gy ohne mndl 3-") << false << false << "3-" << "" << "" << "3-" << "3-";
    QTest::newRow("Gy mndl 3-") << false << true << "" << "" << "3-" << "3" << "3-";
    QTest::newRow("kB") << true << false << "kB" << "2" << "1" << "kB" << "kB";
    QTest::newRow("nb") << true << false << "nb" << "2" << "1" << "" << "";
}

void TstPruefungsseite::pruefungsnote()
{
    QFETCH(bool, sts);
    QFETCH(bool, muendl);
    pruefungsKontext("101", sts);
    schueler(7, sts ? "MSA" : "MSAGy");
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES (7, 'Deu', '101', 'GK', '')");
    Seite s;
    s.abschl1 = QStringLiteral("MSA");
    s.schalter = !sts;
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    s.oben[0].muendl = muendl;
    QFETCH(QString, ps);
    QFETCH(QString, pm);
    QFETCH(QString, prg);
    s.oben[0].ps = ps;
    s.oben[0].pm = pm;
    s.oben[0].prg = prg;
    f->ui.answerButton(QStringLiteral("Ändern"));
    QVERIFY(speichern(7, s));
    QTEST(f->value("SELECT PFNote FROM Pruefungen WHERE SchNummer = 7 AND Fach = 'Deu'"), "pfNote");
    QTEST(s.oben[0].prg, "prgDanach");
    QCOMPARE(f->value("SELECT muendl FROM Pruefungen WHERE SchNummer = 7").toInt(), (sts || muendl) ? 1 : 0);
    QCOMPARE(f->value("SELECT Abschl FROM Pruefungen WHERE SchNummer = 7"), QStringLiteral("MSA"));
    if (sts)   // the grade record gets the code of the grade with its tendency
        QCOMPARE(f->value("SELECT Prf FROM NotenSch WHERE SchNummer = 7"),
                 Zensuren::Note_NoteNachCodiert(s.oben[0].prg));
}

void TstPruefungsseite::fehlerRolltZurueck()
{
    pruefungsKontext("101", true);
    schueler(7, "ESA");
    pruefung(7, "10", "ESA", "Deu", "4");
    f->exec("CREATE TRIGGER kaputt BEFORE INSERT ON Pruefungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
    Seite s;
    s.abschl1 = QStringLiteral("MSA");
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    s.oben[0].prg = QStringLiteral("2");
    s.oben[1].fach = QStringLiteral("Mat: Mathematik");
    s.oben[1].prg = QStringLiteral("3");
    f->ui.answerButton(QStringLiteral("Ändern"));
    QVERIFY(!speichern(7, s));
    QCOMPARE(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = 7"), QStringLiteral("ESA"));
    QCOMPARE(f->value("SELECT Abschl || PFNote FROM Pruefungen WHERE SchNummer = 7"), QStringLiteral("ESA4"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen"), 1);
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.messages().at(0).startsWith(QStringLiteral("Datenbankfehler: ")));
}

void TstPruefungsseite::abbruchSpeichertNichts()
{
    // Levels are written before the question; cancelling it stores none of them.
    pruefungsKontext("101", true);
    globalsModule::IVKI = true;
    schueler(7, "ESA");
    Seite s;
    s.deuNiveau = QStringLiteral("B1");
    f->ui.answerButton(QStringLiteral("Abbruch"));
    QVERIFY(!speichern(7, s));
    QCOMPARE(f->ui.questions().size(), 1);
    QVERIFY(f->ui.questions().at(0).contains(QStringLiteral("das Abschlussziel ESA und die Prüfungsdaten")));
    QCOMPARE(f->count("SELECT COUNT(*) FROM NiveauSch"), 0);
    QCOMPARE(f->db->transactionDepth(), 0);

    f->ui.answerButton(QStringLiteral("Löschen"));
    QVERIFY(speichern(7, s));
    QCOMPARE(f->count("SELECT COUNT(*) FROM NiveauSch WHERE SchNummer = 7"), 3);
    QCOMPARE(f->value("SELECT Niveau FROM NiveauSch WHERE FachKuerzel = 'Deu'"), QStringLiteral("B1"));
}

void TstPruefungsseite::leereFaecherNurDesSchuelers()
{
    pruefungsKontext("101", true);
    schueler(7, "MSA");
    schueler(8, "MSA");
    pruefung(8, "10", "MSA", "", "2");
    Seite s;
    s.abschl1 = QStringLiteral("MSA");
    s.oben[0].fach = QStringLiteral("Deu: Deutsch");
    QVERIFY(speichern(7, s));   // rows 2 and 3 without subject leave no record of student 7
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7"), 1);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 8"), 1);
}

void TstPruefungsseite::esa2()
{
    pruefungsKontext("101", true);
    schueler(7, "MSA");
    pruefung(7, "10", "ESA", "Deu", "4");
    Seite s;
    s.unten[0].fach = QStringLiteral("Deu: Deutsch");
    s.unten[0].prg = QStringLiteral("2+");
    s.unten[1].fach = QStringLiteral("Mat: Mathematik");
    s.unten[1].ps = QStringLiteral("3");
    s.unten[1].pm = QStringLiteral("3");
    QVERIFY(speichereESA2(7, s));
    QCOMPARE(s.unten[0].prg, QStringLiteral("2"));
    QCOMPARE(f->value("SELECT PFNote FROM Pruefungen WHERE Fach = 'Deu' AND Abschl = 'ESA'"), QStringLiteral("2"));
    QCOMPARE(f->value("SELECT PFNote FROM Pruefungen WHERE Fach = 'Mat' AND Abschl = 'ESA'"), s.unten[1].prg);
    QVERIFY(!s.unten[1].prg.isEmpty());
}

// "zusätzl. Prüfung anlegen" twice: the second click says the exam is there
// already instead of meeting the first rows on the table's key.
void TstPruefungsseite::zusaetzlicheZweimal()
{
    pruefungsKontext("101", true);
    schueler(7, "MSA");
    f->ui.answerButton(QStringLiteral("Anlegen"));
    QVERIFY(zusaetzlichePruefung(7, QStringLiteral("MSA")));
    QCOMPARE(f->value("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7 AND Abschl = 'ESA'"), QStringLiteral("3"));
    f->ui.answerButton(QStringLiteral("Anlegen"));
    QVERIFY(!zusaetzlichePruefung(7, QStringLiteral("MSA")));
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.messages().at(0).endsWith(QStringLiteral(" bereits angelegt.")));
    QVERIFY(!f->ui.messages().at(0).contains(QStringLiteral("Datenbankfehler")));
    QCOMPARE(f->value("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7 AND Abschl = 'ESA'"), QStringLiteral("3"));
}

void TstPruefungsseite::obererBlock()
{
    pruefungsKontext("101", true);
    schueler(7, "");
    schueler(8, "MSA");
    pruefung(8, "10", "MSA", "", "2");
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, Kursart, Note) VALUES (7, 'Mat', '101', 'GK', '')");
    Seite s;
    s.oben[1].fach = QStringLiteral("Mat: Mathematik");
    s.oben[1].prg = QStringLiteral("3-");
    QVERIFY(!speichereOberenBlock(7, s));
    QCOMPARE(f->ui.messages(), QStringList{QStringLiteral("Das Abschlussziel fehlt.")});
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 7"), 0);

    s.abschl1 = QStringLiteral("ESA");
    QVERIFY(speichereOberenBlock(7, s));
    QCOMPARE(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = 7"), QStringLiteral("ESA"));
    QCOMPARE(f->value("SELECT Fach || Abschl || PFNote FROM Pruefungen WHERE SchNummer = 7"),
             QStringLiteral("MatESA3"));
    QCOMPARE(f->value("SELECT Prf FROM NotenSch WHERE SchNummer = 7"), Zensuren::Note_NoteNachCodiert("3-"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 8"), 1);
}

void TstPruefungsseite::fenster()
{
    // Class 10 at a Stadtteilschule: "MSA" with German E3/E2 saved on the
    // page, two rows selected; only the student shown changes.
    pruefungsKontext("101", true);
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang, Prognose) VALUES "
            "(1, 'A', 'Eva', '10a', ?, ''), (2, 'B', 'Udo', '10a', ?, '')",
            {kJg, kJg});
    Schuelerdaten w;
    const qint64 gezeigt = zweiGewaehlt(w);
    QVERIFY(gezeigt > 0);
    QCOMPARE(w.SchuelerList->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(w.SchNumber, gezeigt);
    w.ctl<QComboBox>("Abschl1")->setCurrentText(QStringLiteral("MSA"));
    w.ctl<QPushButton>("BBP", 0)->setText(QStringLiteral("Deu: Deutsch"));
    w.ctl<QLineEdit>("Ps", 0)->setText(QStringLiteral("E3"));
    w.ctl<QLineEdit>("Pm", 0)->setText(QStringLiteral("E2"));
    f->ui.answerButton(QStringLiteral("Ändern"));
    w.AbschlussSpeichern();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer <> ?", {gezeigt}), 0);
    QCOMPARE(f->value("SELECT Prognose FROM Schueler WHERE SchNummer = ?", {gezeigt}), QStringLiteral("MSA"));

    w.AbschlClearData();
    QCOMPARE(w.ctl<QPushButton>("BBP", 0)->text(), QString());
    w.AbschlussDaten();
    QCOMPARE(w.ctl<QComboBox>("Abschl1")->currentText(), QStringLiteral("MSA"));
    QCOMPARE(w.ctl<QPushButton>("BBP", 0)->text(), QStringLiteral("Deu: Deutsch"));
    QVERIFY(!w.ctl<QLineEdit>("PrG", 0)->text().isEmpty());

    // A second exam: the ESA student gets MSA records, the lower block shows his ESA rows.
    f->exec("UPDATE Schueler SET Prognose = 'ESA' WHERE SchNummer = ?", {gezeigt});
    f->exec("UPDATE Pruefungen SET Abschl = 'ESA' WHERE SchNummer = ?", {gezeigt});
    w.AbschlClearData();
    w.AbschlussDaten();
    QCOMPARE(w.ctl<QComboBox>("Abschl1")->currentText(), QStringLiteral("ESA"));
    f->ui.answerButton(QStringLiteral("Anlegen"));
    w.ctl<QPushButton>("zusaetzlPruefung")->click();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = ? AND Abschl = 'MSA'", {gezeigt}), 3);
    QVERIFY(w.DoppelPruef);
    QVERIFY(!w.ctl("Rectangle14")->isHidden());
    QCOMPARE(w.ctl<QPushButton>("BBP", 3)->text(), QStringLiteral("Deu: Deutsch"));
    w.ctl<QLineEdit>("Ps", 3)->clear();   // with both grades the exam grade is computed
    w.ctl<QLineEdit>("PrG", 9)->setText(QStringLiteral("2+"));
    w.ctl<QPushButton>("PruefungSichern1")->click();
    w.AbschlClearData();
    w.AbschlussDaten();
    QCOMPARE(w.ctl<QLineEdit>("PrG", 9)->text(), QStringLiteral("2"));

    // The page save stores the lower block's exam grade as its own "sichern" does.
    w.ctl<QLineEdit>("Ps", 3)->setText(QStringLiteral("G3"));
    w.ctl<QLineEdit>("Pm", 3)->setText(QStringLiteral("G1"));
    w.ctl<QLineEdit>("PrG", 9)->setText(QStringLiteral("G5"));
    const QString g = Pruefungen::BerechneNotePruefungausMS(QStringLiteral("G1"), QStringLiteral("G3"), 0);
    QVERIFY(!g.isEmpty() && g != QLatin1String("G5"));
    w.AbschlussSpeichern();
    QCOMPARE(f->value("SELECT PFNote FROM Pruefungen WHERE SchNummer = ? AND Fach = 'Deu' AND Abschl = 'ESA'",
                      {gezeigt}),
             g);
    QCOMPARE(w.ctl<QLineEdit>("PrG", 9)->text(), g);
    w.close();
}

QTEST_MAIN(TstPruefungsseite)
#include "tst_pruefungsseite.moc"
