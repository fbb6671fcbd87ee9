// The grade page of the student window as a value: elective rows and course
// list, grades with their colours, side blocks by stage, the prognosis hint,
// clearing, arrow keys, typed grades, deleting grade records, and the page
// in the window.

#include "../schoolyear/SchoolyearFixture.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "core/Jahrgangsart.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/NotenSeite.h"
#include "students/NotenSeiteBearbeiten.h"
#include "students/Schuelerdaten.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;
using NotenSeiteBearbeiten::Pfeil;

namespace {
const QString kJg = QStringLiteral("2016");
const QString kHinweis = QStringLiteral(
    "Die Berechnung zeigt nur den Abschluss aufgrund der Fachnoten. \rErst mit der Teilnahme an "
    "Überprüfung/MSA-Prüfung ergibt sich der tatsächliche Abschluss.");

QVariant nullOder(const QString &t)
{
    return t == QLatin1String("NULL") ? QVariant() : QVariant(t);
}
} // namespace

class TstNotenseite : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wahlzeilen_data();
    void wahlzeilen();
    void noten_data();
    void noten();
    void etiketten();
    void seitenbloecke_data();
    void seitenbloecke();
    void seitenbloeckeWerte();
    void pruefblock();
    void hinweis_data();
    void hinweis();
    void kugeln();
    void leeren();
    void pfeile_data();
    void pfeile();
    void eingabe_data();
    void eingabe();
    void loeschen_data();
    void loeschen();
    void fenster();
    void notenkontrolle_data();
    void notenkontrolle();

private:
    NotenKontext kontext(bool sts, int kl, int hj);
    void schueler(qint64 nr, const QString &name, const QVariantMap &spalten = {});
    void kurs(qint64 schNr, qint64 kursNr, const QString &stufe, const QString &art, const QString &fach);
    void note(qint64 nr, const QString &stufe, const QString &fach, const QVariant &art, const QString &note,
              const QString &noteJahr = {}, const QString &niveau = {});
    void pruefungen(qint64 nr, const QString &kl, const QString &abschl);

    std::unique_ptr<SchoolyearFixture> f;
};

void TstNotenseite::init()
{
    f = std::make_unique<SchoolyearFixture>();
    globalsModule::IVKESA = false;
    f->fach(1, "Deu", "Deutsch", "", "SFx");
    f->fach(2, "Mat", "Mathematik", "", "SFx");
    f->fach(3, "Eng", "Englisch", "", "SFx");
    f->fach(4, "Spa", "Spanisch", "", "SFx");
    f->fach(5, "Inf", "Informatik", "", "SFx");
    f->fach(6, "The", "Theater", "", "SFx");
    f->fach(7, "Bio", "Biologie", "", "SFx");
    f->fach(8, "Kun", "Kunst", "", "SFx");
    f->fach(9, "Frz", "Französisch", "", "SFx");
    f->fach(10, "Lat", "Latein", "", "SFx");
    f->fach(11, "Geo", "Geographie", "bilingual", "SFx");
    f->fach(12, "Ftb", "Fußball", "--", "SFx");
    f->fach(13, "Ges", "Geschichte", "", "Gsw");
    f->fach(14, "Gsw", "Gesellschaft", "", "SFx");
}

void TstNotenseite::cleanup()
{
    f.reset();
    globalsModule::IVKESA = false;
}

NotenKontext TstNotenseite::kontext(bool sts, int kl, int hj)
{
    J::Jhrg = kJg;
    J::StS = sts;
    J::KlStufe = kl;
    J::Hj = hj;
    J::stu = QStringLiteral("%1").arg(kl, 2, 10, QLatin1Char('0'));
    J::stufe = J::stu + QString::number(hj);
    J::Klassenstufe();
    Faechernamen::Fachreihe = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng"),
                               QStringLiteral("Ges")};
    Faechernamen::WPBeginn[1] = 4;
    return NotenKontext::aktuell();
}

void TstNotenseite::schueler(qint64 nr, const QString &name, const QVariantMap &spalten)
{
    QStringList cols{QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                     QStringLiteral("Jahrgang"), QStringLiteral("Klasse")};
    QVariantList vals{nr, name, QStringLiteral("Eva"), kJg, QStringLiteral("9a")};
    for (auto it = spalten.begin(); it != spalten.end(); ++it) {
        cols << it.key();
        vals << it.value();
    }
    QVERIFY2(f->db->insertRecord(QStringLiteral("Schueler"), cols, vals), qPrintable(f->db->errorMessage()));
}

void TstNotenseite::kurs(qint64 schNr, qint64 kursNr, const QString &stufe, const QString &art, const QString &fach)
{
    if (f->count("SELECT COUNT(*) FROM Kurse WHERE KursNummer = ?", {kursNr}) == 0)
        f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel) "
                "VALUES (?, ?, ?, ?, ?, '1', 'AB')",
                {kursNr, kJg, stufe, art, fach});
    f->exec("INSERT INTO KurseSch (SchNummer, KursNummer, Stufe, Jahrgang) VALUES (?, ?, ?, ?)",
            {schNr, kursNr, stufe, kJg});
}

void TstNotenseite::note(qint64 nr, const QString &stufe, const QString &fach, const QVariant &art,
                         const QString &note, const QString &noteJahr, const QString &niveau)
{
    f->exec("INSERT INTO NotenSch (SchNummer, Stufe, FachKuerzel, KursArt, Note, NoteJahr, Niveau) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {nr, stufe, fach, art, note, noteJahr, niveau});
}

void TstNotenseite::pruefungen(qint64 nr, const QString &kl, const QString &abschl)
{
    for (const char *fach : {"Deu", "Mat", "Eng"})
        f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, sNote, mNote, PFNote, "
                "vlJahrNote, muendl) VALUES (?, ?, ?, ?, ?, '', '', '3', '', 0)",
                {nr, kJg, kl, QString::fromLatin1(fach), abschl});
}

// --- Elective rows and course list ----------------------------------------------------

void TstNotenseite::wahlzeilen_data()
{
    QTest::addColumn<int>("hj");
    QTest::addColumn<QString>("jetzt");     // "Art Fach;…" of the working stage
    QTest::addColumn<QString>("frueher");   // the same of the first half-year
    QTest::addColumn<QString>("etiketten"); // labels of rows 20..25
    QTest::addColumn<int>("zeilen");        // lines of the course list
    QTest::addColumn<QString>("ersteZeile");

    QTest::newRow("ohne Kurse") << 1 << "" << "" << "|||||" << 0 << "";
    QTest::newRow("Klassenkurs") << 1 << "K1 Mat" << "" << "|||||" << 1 << "K1     Mathematik 1 (AB)";
    QTest::newRow("WP3 und WP") << 1 << "WP3 Inf;WP Spa" << "" << "3:Informatik|Spanisch||||" << 2
                                << "WP3 Informatik 1 (AB)";
    QTest::newRow("sieben") << 1 << "WP1 Inf;WP1 Spa;WP2 The;WP2 Bio;WP3 Kun;WP3 Frz;WP4 Lat" << ""
                            << "1:Informatik|1:Spanisch|2:Theater|2:Biologie|3:Kunst|3:Französisch" << 7
                            << "WP1 Informatik 1 (AB)";
    QTest::newRow("erstes Halbjahr") << 2 << "WP1 Inf" << "WP2 Spa;WP3 Inf" << "1:Informatik|Spanisch||||" << 1
                                     << "WP1 Informatik 1 (AB)";
}

void TstNotenseite::wahlzeilen()
{
    QFETCH(int, hj);
    QFETCH(QString, jetzt);
    QFETCH(QString, frueher);
    QFETCH(QString, etiketten);
    QFETCH(int, zeilen);
    QFETCH(QString, ersteZeile);

    const NotenKontext k = kontext(true, 9, hj);
    schueler(1, QStringLiteral("A"));
    qint64 kursNr = 100;
    auto kurse = [&](const QString &liste, const QString &stufe) {
        for (const QString &e : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList t = e.split(QLatin1Char(' '));
            kurs(1, ++kursNr, stufe, t.at(0), t.at(1));
        }
    };
    kurse(jetzt, k.stufe);
    kurse(frueher, QStringLiteral("091"));

    NotenSeite s;
    s.kurse = QStringLiteral("alt");
    NotenSeiteLaden::leeren(s, true);
    NotenSeiteLaden::wahlzeilen(*f->db, k, 1, s);
    QStringList gefunden;
    for (int row = 20; row <= 25; ++row) {
        gefunden << s.zeilen[row].fach;
        QCOMPARE(s.zeilen[row].sichtbar, !s.zeilen[row].fach.isEmpty());
    }
    QCOMPARE(gefunden.join(QLatin1Char('|')), etiketten);
    QCOMPARE(s.kurse.count(QLatin1Char('\n')), zeilen);
    QCOMPARE(s.kurse.section(QLatin1Char('\n'), 1, 1), ersteZeile);
    // The compulsory rows are not touched.
    QCOMPARE(s.zeilen[0], NotenSeite{}.zeilen[0]);
}

// --- Grades ----------------------------------------------------------------------------

void TstNotenseite::noten_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("noteJahr");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<int>("zeile");     // -1: the record is not shown
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blau");
    QTest::addColumn<int>("grund");     // NotenSeite::Grund

    QTest::newRow("E-Niveau grün") << "091" << "Deu" << "K" << "-9" << "" << "" << 0 << 3 << "E3+" << false << 1;
    QTest::newRow("Niveau 1 blau") << "091" << "Mat" << "K1" << "10" << "" << "1" << 1 << 3 << "2-" << true << 0;
    QTest::newRow("Niveau 2 schwarz") << "091" << "Mat" << "K2" << "10" << "" << "2" << 1 << 3 << "2-" << false << 0;
    QTest::newRow("ohne Note, aktuelle Spalte grau") << "091" << "Eng" << "K" << "" << "" << "1" << 2 << 3 << ""
                                                     << false << 2;
    QTest::newRow("ohne Note, andere Spalte") << "081" << "Eng" << "K" << "" << "" << "" << 2 << 1 << "" << false
                                              << 0;
    QTest::newRow("Jahresnote vor Note") << "082" << "Deu" << "K" << "9" << "12" << "" << 0 << 2 << "2+" << false
                                         << 0;
    QTest::newRow("Jahresnote aus Leerzeichen") << "082" << "Deu" << "K" << "12" << "  " << "" << 0 << 2 << "2+"
                                                << false << 0;
    QTest::newRow("Pflichtfach genau") << "091" << "deu" << "K" << "12" << "" << "" << -1 << 3 << "" << false << 0;
    QTest::newRow("Wahlfach ohne Groß/klein") << "091" << "spa" << "wp1" << "12" << "" << "" << 20 << 3 << "2+"
                                             << false << 0;
    QTest::newRow("Wahlfach andere Art") << "091" << "Spa" << "WP2" << "12" << "" << "" << -1 << 3 << "" << false
                                         << 0;
    QTest::newRow("sechstes Wahlfach") << "091" << "Lat" << "WP4" << "12" << "" << "" << 25 << 3 << "2+" << false
                                       << 0;
    QTest::newRow("ohne Kursart") << "091" << "Deu" << "NULL" << "12" << "" << "" << 0 << 3 << "2+" << false << 0;
}

void TstNotenseite::noten()
{
    QFETCH(QString, stufe);
    QFETCH(QString, fach);
    QFETCH(QString, art);
    QFETCH(QString, note);
    QFETCH(QString, noteJahr);
    QFETCH(QString, niveau);
    QFETCH(int, zeile);
    QFETCH(int, spalte);
    QFETCH(QString, text);
    QFETCH(bool, blau);
    QFETCH(int, grund);

    const NotenKontext k = kontext(true, 9, 1);
    this->note(1, stufe, fach, nullOder(art), note, noteJahr, niveau);
    NotenSeite s;
    NotenSeiteLaden::leeren(s, true);
    s.zeilen[20].wp = QStringLiteral("WP1");
    s.zeilen[20].wpFach = QStringLiteral("Spa");
    s.zeilen[25].wp = QStringLiteral("WP4");
    s.zeilen[25].wpFach = QStringLiteral("Lat");
    NotenSeite vorher = s;
    NotenSeiteLaden::noten(*f->db, k, 1, s);
    if (zeile >= 0) {
        const NotenSeite::Zelle &z = s.zelle(zeile, spalte);
        QCOMPARE(z.text, text);
        QCOMPARE(z.niveau1, blau);
        QCOMPARE(int(z.grund), grund);
        vorher.zelle(zeile, spalte) = z;
    }
    QCOMPARE(s, vorher);   // nothing else changed, no label turned grey
}

void TstNotenseite::etiketten()
{
    // Two records of one subject, and a minor subject graded with its main
    // subject, in the current column grey their labels; in another column not.
    const NotenKontext k = kontext(true, 9, 1);
    note(1, "091", "Deu", "K1", "9");
    note(1, "091", "Deu", "K2", "");
    note(1, "091", "Ges", "K", "9");
    note(1, "091", "Gsw", "K", "9");
    note(1, "081", "Mat", "K1", "9");
    note(1, "081", "Mat", "K2", "8");
    NotenSeite s;
    NotenSeiteLaden::noten(*f->db, k, 1, s);
    QVERIFY(s.zeilen[0].fachGrau);
    QCOMPARE(s.zelle(0, 3).text, QStringLiteral("3+"));
    QVERIFY(!s.zeilen[1].fachGrau);
    QVERIFY(!s.zeilen[2].fachGrau);
    QVERIFY(s.zeilen[3].fachGrau);
}

// --- Side blocks ----------------------------------------------------------------------

void TstNotenseite::seitenbloecke_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("kl");
    QTest::addColumn<int>("hj");
    QTest::addColumn<bool>("schalter10");   // MSAPr10 or ESAPr10 set
    QTest::addColumn<bool>("esa9");         // ESA9OK, ESAPr9 set
    QTest::addColumn<bool>("rahmen");       // exam summary block
    QTest::addColumn<bool>("bla");          // BLA grade

    QTest::newRow("StS 081") << true << 8 << 1 << false << false << false << false;
    QTest::newRow("StS 091") << true << 9 << 1 << false << false << false << true;
    QTest::newRow("StS 092") << true << 9 << 2 << false << true << true << true;
    QTest::newRow("StS 101") << true << 10 << 1 << false << true << false << true;
    QTest::newRow("StS 102") << true << 10 << 2 << true << true << true << true;
    QTest::newRow("Gy 092") << false << 9 << 2 << false << false << false << false;
    QTest::newRow("Gy 101") << false << 10 << 1 << false << true << false << false;
    QTest::newRow("Gy 102") << false << 10 << 2 << true << true << true << false;
}

void TstNotenseite::seitenbloecke()
{
    QFETCH(bool, sts);
    QFETCH(int, kl);
    QFETCH(int, hj);
    QFETCH(bool, schalter10);
    QFETCH(bool, esa9);
    QFETCH(bool, rahmen);
    QFETCH(bool, bla);

    const NotenKontext k = kontext(sts, kl, hj);
    schueler(1, QStringLiteral("A"),
             {{QStringLiteral("Prognose"), QStringLiteral("MSA")},
              {QStringLiteral("Abschluss9"), QStringLiteral("ESA")},
              {QStringLiteral("AbschlussPr9"), QStringLiteral("ESA")},
              {QStringLiteral("AbschlPr10MSA"), QStringLiteral("MSA")}});
    pruefungen(1, QStringLiteral("09"), QStringLiteral("ESA"));
    pruefungen(1, QStringLiteral("10"), QStringLiteral("MSA"));
    f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Stufe, Art, Note) VALUES (1, ?, 'BLA', '2')", {k.stufe});

    NotenSeite s;
    NotenSeiteLaden::leeren(s, sts);
    NotenSeiteLaden::seitenbloecke(*f->db, k, 1, s);
    QCOMPARE(s.msaPr10 || s.esaPr10, schalter10);
    QCOMPARE(s.esa9ok && s.esaPr9, esa9);
    QCOMPARE(s.pruefRahmen, rahmen);
    QCOMPARE(s.pruefung[0].fach, rahmen ? QStringLiteral("Deutsch") : QString());
    QCOMPARE(s.pruefung[0].pruefNote, rahmen ? QStringLiteral("3") : QString());
    QCOMPARE(s.blaNote10, bla ? QStringLiteral("2") : QString());
    if (rahmen)
        QCOMPARE(s.pruefKopf, sts ? QStringLiteral("Prüfungen:") : QStringLiteral("Überprüfungen:"));
    if (schalter10)
        QCOMPARE(s.msaPr10, sts);   // at a Gymnasium the check exam is recorded in ESAPr10
}

void TstNotenseite::seitenbloeckeWerte()
{
    // Support subjects of every stage, the support need, the ninth character
    // of the competences of the stage and kind "Fueb"; nothing for number 0.
    const NotenKontext k = kontext(true, 8, 1);
    schueler(1, QStringLiteral("A"), {{QStringLiteral("Status"), QStringLiteral("2")}});
    f->exec("INSERT INTO Foerdern (SchNummer, Stufe, Fach) VALUES (1, '', 'Deu'), (1, '071', 'Mat')");
    f->exec("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1, Komp2, Komp3) VALUES "
            "(1, '081', 'Fueb', '000000003', '00000000', '000000000'), (1, '081', 'Fach', '', '', '000000005'), "
            "(1, '072', 'Fueb', '', '000000004', '')");
    NotenSeite s;
    NotenSeiteLaden::leeren(s, true);
    const NotenSeite leer = s;
    NotenSeiteLaden::seitenbloecke(*f->db, k, 0, s);
    QCOMPARE(s, leer);
    NotenSeiteLaden::seitenbloecke(*f->db, k, 1, s);
    QCOMPARE(s.foerderFaecher, QStringLiteral("Deu, Mat"));
    QCOMPARE(s.soPaed, QStringLiteral("Förderbedarf: zieldiffer."));
    QVERIFY(s.soPaedSichtbar);
    QCOMPARE(s.kompetenz, (std::array<int, 3>{3, 0, 0}));
}

void TstNotenseite::pruefblock()
{
    // A student marked "G" sees an overall grade "E4…" as "G1…"; the MSA
    // exam at a Gymnasium shows its headings and ball without any record.
    NotenKontext k = kontext(true, 10, 2);
    const QString e4 = Zensuren::Note_NoteNachCodiert(QStringLiteral("E4-"));
    for (qint64 nr : {1, 2}) {
        schueler(nr, nr == 1 ? QStringLiteral("A") : QStringLiteral("B"),
                 {{QStringLiteral("Prognose"), QStringLiteral("ESA")},
                  {QStringLiteral("BLA"), nr == 1 ? QStringLiteral("G") : QString()}});
        pruefungen(nr, QStringLiteral("10"), QStringLiteral("ESA"));
        note(nr, "102", "Deu", "K", e4);
    }
    f->exec("UPDATE Pruefungen SET PFNote = 'E4-'");
    NotenSeite g, e;
    NotenSeiteLaden::seitenbloecke(*f->db, k, 1, g);
    NotenSeiteLaden::seitenbloecke(*f->db, k, 2, e);
    QVERIFY2(e.pruefung[0].noteGes.startsWith(QStringLiteral("E4")), qPrintable(e.pruefung[0].noteGes));
    QCOMPARE(g.pruefung[0].noteGes, QStringLiteral("G1") + e.pruefung[0].noteGes.mid(2));
    QCOMPARE(g.pruefKugel, QStringLiteral("Kugelgelb2"));

    k = kontext(false, 10, 2);
    f->exec("UPDATE Schueler SET Prognose = 'MSAGy'");
    NotenSeite gy;
    NotenSeiteLaden::seitenbloecke(*f->db, k, 2, gy);
    QVERIFY(gy.msaPr10 && !gy.esaPr10);
    QVERIFY(gy.pruefRahmen);
    QCOMPARE(gy.pruefKopf, QStringLiteral("MSA-Prüfungen:"));
    QCOMPARE(gy.pruefKopfAbschluss, QStringLiteral("MSA"));
    QCOMPARE(gy.pruefKugel, QStringLiteral("Kugelgruen2"));
    QCOMPARE(gy.pruefung[0].fach, QString());
}

// --- Prognosis block --------------------------------------------------------------------

void TstNotenseite::hinweis_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("kl");
    QTest::addColumn<int>("hj");
    QTest::addColumn<QString>("prognose");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("msaGy");
    QTest::addColumn<QString>("pruefung");   // exam taken: ESA9, MSA10, ESA10, MSAGy or none
    QTest::addColumn<bool>("denPruefungen"); // the label's text says "den Prüfungen" before
    QTest::addColumn<bool>("sichtbar");
    QTest::addColumn<QString>("wortlaut");   // fragment of the text afterwards

    const QString ueber = QStringLiteral("Überprüfung/MSA-Prüfung");
    const QString den = QStringLiteral("den Prüfungen");
    QTest::newRow("A StS 091 MSA") << true << 9 << 1 << "MSA" << "" << false << "" << false << true << ueber;
    QTest::newRow("A StS 091 ESA genommen") << true << 9 << 1 << "ESA" << "" << false << "ESA9" << false << false
                                            << ueber;
    QTest::newRow("A StS 091 SEK II") << true << 9 << 1 << "SEK II" << "" << false << "" << false << false << ueber;
    QTest::newRow("A StS 092 leer, Ziel ESA") << true << 9 << 2 << "" << "ESA" << false << "" << false << false
                                              << ueber;
    QTest::newRow("A StS 092 leer, ohne Ziel") << true << 9 << 2 << "" << "" << false << "" << false << true
                                               << ueber;
    QTest::newRow("B StS 102 MSA genommen") << true << 10 << 2 << "MSA" << "MSA" << false << "MSA10" << false
                                            << false << ueber;
    QTest::newRow("B StS 102 MSA, Ziel ESA") << true << 10 << 2 << "MSA" << "ESA" << false << "MSA10" << false
                                             << true << den;
    QTest::newRow("B StS 101 SEK") << true << 10 << 1 << "SEK II" << "" << false << "" << false << true << den;
    QTest::newRow("C Gy 102 MSAGy genommen") << false << 10 << 2 << "MSA" << "MSAGy" << true << "MSAGy" << true
                                             << false << den;
    QTest::newRow("C Gy 102 MSAGy offen") << false << 10 << 2 << "MSA" << "MSAGy" << true << "" << true << true
                                          << ueber;
    QTest::newRow("D StS 102 eESA") << true << 10 << 2 << "eESA" << "ESA" << false << "" << false << true << ueber;
    QTest::newRow("D StS 102 ESA genommen") << true << 10 << 2 << "ESA" << "ESA" << false << "ESA10" << false
                                            << false << ueber;
    QTest::newRow("D Gy 101 E") << false << 10 << 1 << "E" << "" << false << "" << true << true << den;
    QTest::newRow("Klasse 8") << true << 8 << 1 << "MSA" << "" << false << "" << false << false << ueber;
    QTest::newRow("Gy Klasse 9") << false << 9 << 1 << "MSA" << "" << false << "" << false << false << ueber;
}

void TstNotenseite::hinweis()
{
    QFETCH(bool, sts);
    QFETCH(int, kl);
    QFETCH(int, hj);
    QFETCH(QString, prognose);
    QFETCH(QString, ziel);
    QFETCH(bool, msaGy);
    QFETCH(QString, pruefung);
    QFETCH(bool, denPruefungen);
    QFETCH(bool, sichtbar);
    QFETCH(QString, wortlaut);

    const NotenKontext k = kontext(sts, kl, hj);
    schueler(1, QStringLiteral("A"),
             {{QStringLiteral("AbschlussPr9"), pruefung == QLatin1String("ESA9") ? QStringLiteral("ESA") : QString()}});
    if (pruefung == QLatin1String("MSA10"))
        pruefungen(1, QStringLiteral("10"), QStringLiteral("MSA"));
    if (pruefung == QLatin1String("ESA10"))
        pruefungen(1, QStringLiteral("10"), QStringLiteral("ESA"));
    if (pruefung == QLatin1String("MSAGy"))
        f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote) VALUES (1, ?, 'Deu', '3'), "
                "(1, ?, 'Mat', '3'), (1, ?, 'Eng', '3')",
                {kJg, kJg, kJg});
    f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose, Erlaeuterung) VALUES (1, ?, ?, 'weil')",
            {k.stufe, prognose});

    NotenSeite s;
    NotenSeiteLaden::leeren(s, sts);
    s.hinweis = kHinweis;
    if (denPruefungen)
        s.hinweis.replace(QStringLiteral("Überprüfung/MSA-Prüfung"), QStringLiteral("den Prüfungen"));
    s.hinweisSichtbar = true;
    NotenSeiteLaden::prognosen(*f->db, k, 1, {ziel, msaGy}, s);
    QCOMPARE(s.hinweisSichtbar, sichtbar);
    QVERIFY2(s.hinweis.contains(wortlaut), qPrintable(s.hinweis));
    const bool geladen = kl >= 8 || (!sts && kl == 6);
    QCOMPARE(s.prognose, geladen ? prognose : QString());
    QCOMPARE(s.kommentar, geladen ? QStringLiteral("weil") : QString());
}

void TstNotenseite::kugeln()
{
    schueler(1, QStringLiteral("A"));
    f->exec("INSERT INTO Prognosen (SchNummer, Stufe, Prognose, Erlaeuterung) VALUES (1, '061', 'MSA', 'a'), "
            "(1, '081', 'eESA', 'b'), (1, '092', 'SEK II', 'c'), (1, '102', 'oA', 'd')");
    NotenSeite s;
    NotenSeiteLaden::prognosen(*f->db, kontext(true, 10, 2), 1, {}, s);
    QCOMPARE(s.prognKugel, (std::array<QString, 6>{"E", "", "", "S", "", "O"}));
    QCOMPARE(s.prognose, QStringLiteral("oA"));
    QCOMPARE(s.kommentar, QStringLiteral("d"));

    // Class 7 at a Stadtteilschule reads nothing; a Gymnasium in class 6
    // shows the stage's prognosis but colours no ball.
    NotenSeite sieben;
    NotenSeiteLaden::prognosen(*f->db, kontext(true, 7, 1), 1, {}, sieben);
    QCOMPARE(sieben, NotenSeite{});
    NotenSeite sechs;
    NotenSeiteLaden::prognosen(*f->db, kontext(false, 6, 1), 1, {}, sechs);
    QCOMPARE(sechs.prognose, QStringLiteral("MSA"));
    QCOMPARE(sechs.prognKugel, (std::array<QString, 6>{}));
}

// --- Clearing ------------------------------------------------------------------------------

void TstNotenseite::leeren()
{
    // A page full of a student's data: clearing twice equals clearing once;
    // the sixth elective row is emptied like the other five.
    for (bool sts : {true, false}) {
        const NotenKontext k = kontext(sts, 10, 2);
        f->exec("DELETE FROM Schueler");
        f->exec("DELETE FROM KurseSch");
        f->exec("DELETE FROM Kurse");
        f->exec("DELETE FROM NotenSch");
        schueler(1, QStringLiteral("A"), {{QStringLiteral("Status"), QStringLiteral("1")}});
        qint64 n = 200;
        for (const char *fach : {"Inf", "Spa", "The", "Bio", "Kun", "Geo"})
            kurs(1, ++n, k.stufe, QStringLiteral("WP1"), QString::fromLatin1(fach));
        note(1, k.stufe, "Geo", "WP1", "-9", "", "1");
        note(1, k.stufe, "Deu", "K", "");
        NotenSeite s;
        s.zeilen[19].fach = QStringLiteral("Rel");
        NotenSeiteLaden::laden(*f->db, k, 1, s);
        QCOMPARE(s.zeilen[25].wpFach, QStringLiteral("Geo"));
        QCOMPARE(s.zelle(25, 4).text, QStringLiteral("E3+"));
        QVERIFY(s.zeilen[25].bilingual);

        NotenSeiteLaden::leeren(s, sts);
        const NotenSeite einmal = s;
        NotenSeiteLaden::leeren(s, sts);
        QCOMPARE(s, einmal);
        for (int row = 20; row <= 25; ++row) {
            QCOMPARE(s.zeilen[row].wpFach, QString());
            QCOMPARE(s.zeilen[row].fach, QString());
            QVERIFY(!s.zeilen[row].sichtbar);
            QVERIFY(!s.zeilen[row].bilingual);
        }
        QCOMPARE(s.zelle(25, 4), NotenSeite::Zelle{});
        QCOMPARE(s.zelle(0, 4), NotenSeite::Zelle{});
        QCOMPARE(s.zeilen[19].sichtbar, !sts);
        QCOMPARE(s.zeilen[19].fach, QStringLiteral("Rel"));
        QVERIFY(!s.soPaedSichtbar);
    }
}

// --- Arrow keys and typed grades ----------------------------------------------------------

void TstNotenseite::pfeile_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("pfeil");
    QTest::addColumn<int>("zielSpalte");   // 0: no move
    QTest::addColumn<int>("zielZeile");

    const int links = int(Pfeil::Links), rechts = int(Pfeil::Rechts), hoch = int(Pfeil::Hoch),
              runter = int(Pfeil::Runter);
    QTest::newRow("17 runter") << 1 << 17 << runter << 1 << 21;
    QTest::newRow("21 hoch") << 3 << 21 << hoch << 3 << 17;
    QTest::newRow("24 runter") << 2 << 24 << runter << 2 << 0;
    QTest::newRow("26 runter") << 4 << 26 << runter << 4 << 0;
    QTest::newRow("5 runter") << 1 << 5 << runter << 1 << 6;
    QTest::newRow("0 hoch") << 1 << 0 << hoch << 0 << 0;
    QTest::newRow("18 hoch") << 1 << 18 << hoch << 0 << 0;
    QTest::newRow("19 hoch") << 2 << 19 << hoch << 0 << 0;
    QTest::newRow("20 hoch") << 2 << 20 << hoch << 0 << 0;
    QTest::newRow("25 hoch") << 2 << 25 << hoch << 2 << 24;
    QTest::newRow("links in N1") << 1 << 5 << links << 0 << 0;
    QTest::newRow("rechts in N4") << 4 << 5 << rechts << 0 << 0;
    QTest::newRow("rechts in N2") << 2 << 5 << rechts << 3 << 5;
    QTest::newRow("links in N3") << 3 << 5 << links << 2 << 5;
}

void TstNotenseite::pfeile()
{
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(int, pfeil);
    QFETCH(int, zielSpalte);
    QFETCH(int, zielZeile);
    const auto ziel = NotenSeiteBearbeiten::pfeilZiel(spalte, zeile, Pfeil(pfeil));
    QCOMPARE(ziel.has_value(), zielSpalte > 0);
    if (ziel)
        QCOMPARE(*ziel, (NotenSeiteBearbeiten::Feld{zielSpalte, zielZeile}));
}

void TstNotenseite::eingabe_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("kl");
    QTest::addColumn<bool>("ivkEsa");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("StS 8, N1, Niveau") << true << 8 << false << 1 << "e3" << "E3";
    QTest::newRow("StS 7, N1, kein Niveau") << true << 7 << false << 1 << "e3" << "";
    QTest::newRow("Gy 8, N2, kein Niveau") << false << 8 << false << 2 << "e3" << "";
    QTest::newRow("IVK ESA, N1, kein Niveau") << true << 10 << true << 1 << "e3" << "";
    QTest::newRow("IVK ESA, N3, Niveau") << true << 10 << true << 3 << "e3" << "E3";
    QTest::newRow("Leerzeichen und Punkte") << false << 8 << false << 4 << " 2. +" << "2+";
    QTest::newRow("ungültig") << true << 8 << false << 3 << "x" << "";
}

void TstNotenseite::eingabe()
{
    QFETCH(bool, sts);
    QFETCH(int, kl);
    QFETCH(bool, ivkEsa);
    QFETCH(int, spalte);
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    NotenKontext k = kontext(sts, kl, 1);
    globalsModule::IVKESA = ivkEsa;
    k.ivkEsa = ivkEsa;
    QCOMPARE(NotenSeiteBearbeiten::pruefeNote(k, spalte, eingabe), erwartet);
}

// --- Deleting grade records -------------------------------------------------------------------

void TstNotenseite::loeschen_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("bleiben");   // records of student 1 left, "Fach Art" of stage 081

    QTest::newRow("alle Fächer, alle") << "*" << "alle" << "";
    QTest::newRow("alle Fächer, leerer Bereich") << "*" << "" << "";
    QTest::newRow("Eng Pflichtbereich") << "Eng" << "Pflichtbereich" << "Bio -;Eng WP1;Mat K;Spa WP3";
    QTest::newRow("Pflichtbereich") << "*" << "Pflichtbereich" << "Bio -;Eng WP1;Spa WP3";
    QTest::newRow("WP3") << "*" << "WP3" << "Bio -;Eng K;Eng WP1;Mat K";
    QTest::newRow("WP-Bereiche") << "*" << "WP-Bereiche" << "Bio -;Eng K;Mat K";
    QTest::newRow("Fach genau") << "eng" << "alle" << "Bio -;Eng K;Eng WP1;Mat K;Spa WP3";
    QTest::newRow("Fach mit Leerzeichen") << "Eng " << "alle" << "Bio -;Eng K;Eng WP1;Mat K;Spa WP3";
}

void TstNotenseite::loeschen()
{
    QFETCH(QString, fach);
    QFETCH(QString, bereich);
    QFETCH(QString, bleiben);
    for (qint64 nr : {1, 2, 3}) {
        note(nr, "081", "Eng", "K", "9");
        note(nr, "081", "Eng", "WP1", "9");
        note(nr, "081", "Mat", "K", "9");
        note(nr, "081", "Spa", "WP3", "9");
        note(nr, "081", "Bio", QVariant(), "9");
        note(nr, "082", "Eng", "K", "9");
    }
    QVERIFY(NotenSeiteBearbeiten::loeschen(*f->db, {1, 2}, fach, QStringLiteral("081"), bereich));
    for (qint64 nr : {1, 2}) {
        RecordSet rs = f->db->select(QStringLiteral("SELECT FachKuerzel, KursArt FROM NotenSch WHERE SchNummer = ? "
                                                    "AND Stufe = '081' ORDER BY FachKuerzel, KursArt"),
                                     {nr});
        QStringList rest;
        for (; !rs.eof(); rs.moveNext())
            rest << rs.text("FachKuerzel") + QLatin1Char(' ')
                    + (rs.isNull("KursArt") ? QStringLiteral("-") : rs.text("KursArt"));
        QCOMPARE(rest.join(QLatin1Char(';')), bleiben);
    }
    // Another stage and a student not chosen keep every record.
    QCOMPARE(f->count("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = 3"), 6);
    QCOMPARE(f->count("SELECT COUNT(*) FROM NotenSch WHERE Stufe = '082'"), 3);
}

// --- The page in the window -------------------------------------------------------------------

void TstNotenseite::fenster()
{
    kontext(true, 9, 1);
    schueler(1, QStringLiteral("A"));
    schueler(2, QStringLiteral("B"));
    kurs(1, 300, QStringLiteral("091"), QStringLiteral("WP1"), QStringLiteral("Spa"));
    note(1, "091", "Deu", "K", "-9");
    note(1, "091", "Mat", "K1", "10", "", "1");
    note(1, "091", "Spa", "WP1", "12");
    note(2, "091", "Deu", "K", "6");

    Schuelerdaten w;
    w.open();
    QCOMPARE(w.SchuelerList->rowCount(), 2);
    w.TabPanel1->setCurrentIndex(1);
    w.SchuelerList->selectRow(0);
    QCOMPARE(w.SchNumber, qint64(1));
    auto *deu = w.ctl<QLineEdit>("N3", 0);
    QCOMPARE(deu->text(), QStringLiteral("E3+"));
    QCOMPARE(deu->palette().color(QPalette::Base), QColor(0xE9, 0xFF, 0xD9));
    QCOMPARE(w.ctl("N3", 1)->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(w.ctl<QLabel>("FA", 20)->text(), QStringLiteral("1:Spanisch"));
    QCOMPARE(w.ctl<QLineEdit>("N3", 20)->text(), QStringLiteral("2+"));
    QVERIFY(!w.ctl("N3", 20)->isHidden());
    QVERIFY(w.Kurse.contains(QStringLiteral("WP1 Spanisch 1 (AB)")));
    const NotenSeite seite = w.notenSeite();
    QVERIFY(seite.zelle(1, 3).niveau1);
    QCOMPARE(seite.zeilen[20].wpFach, QStringLiteral("Spa"));
    // Read for a clearing, the page skips what the clearing empties (here a
    // grade typed in): cleared, both readings are the same page.
    deu->setText(QStringLiteral("1"));
    NotenSeite voll = w.notenSeite(), kurz = w.notenSeite(true);
    QVERIFY(kurz != voll);
    NotenSeiteLaden::leeren(voll, true);
    NotenSeiteLaden::leeren(kurz, true);
    QVERIFY(kurz == voll);
    deu->setText(QStringLiteral("E3+"));

    // The next student: nothing of the first stays.
    for (const char *pop : {"PoPNote09", "PoPNote10"})
        w.ctl(QString::fromLatin1(pop))->setStyleSheet(QStringLiteral("background-color: #FF0000;"));
    w.SchuelerList->selectRow(1);
    for (const char *pop : {"PoPNote09", "PoPNote10"})
        QVERIFY(w.ctl(QString::fromLatin1(pop))->styleSheet().contains(QStringLiteral("background-color: #FFFFFF")));
    QCOMPARE(w.SchNumber, qint64(2));
    QCOMPARE(deu->text(), QStringLiteral("4+"));
    QCOMPARE(deu->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(w.ctl("N3", 1)->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x00));
    QCOMPARE(w.ctl<QLabel>("FA", 20)->text(), QString());
    QVERIFY(w.ctl("N3", 20)->isHidden());
    QVERIFY(!w.notenSeite().zelle(1, 3).niveau1);

    // Leaving a field checks its grade; the level flag stays with the cell.
    w.SchuelerList->selectRow(0);
    auto *mat = w.ctl<QLineEdit>("N3", 1);
    mat->setText(QStringLiteral("e3 -"));
    QFocusEvent raus(QEvent::FocusOut);
    QCoreApplication::sendEvent(mat, &raus);
    QCOMPARE(mat->text(), QStringLiteral("E3-"));
    QVERIFY(w.notenSeite().zelle(1, 3).niveau1);
    mat->setText(QStringLiteral("x"));
    QCoreApplication::sendEvent(mat, &raus);
    QCOMPARE(mat->text(), QString());
    QCOMPARE(f->ui.lastMessage(), QStringLiteral("Ungültige Eingabe"));

    // Arrow keys from the key event.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *von = w.ctl<QLineEdit>("N2", 17);
    auto *nach = w.ctl<QLineEdit>("N2", 21);
    von->setVisible(true);
    nach->setVisible(true);
    von->setFocus();
    QTest::keyClick(von, Qt::Key_Down);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(nach));

    // The grade check box.
    QVERIFY(w.ctl("NotenKontrolle")->isHidden());
    w.AutoButton11_Action();
    QVERIFY(!w.ctl("NotenKontrolle")->isHidden() && !w.ctl("InfoKomp1211")->isHidden());
    w.AutoButton11_Action();
    QVERIFY(w.ctl("NotenKontrolle")->isHidden());
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w.ctl("InfoKomp1211"), &druck);
    QCOMPARE(f->ui.lastMessage().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Info Notenkontrolle:"));
    QCOMPARE(NotenSeiteBearbeiten::infoNotenkontrolle(QStringLiteral("102")).count(QLatin1Char('\n')), 3);
    QCoreApplication::sendEvent(w.ctl("InfoNoten"), &druck);
    QVERIFY(f->ui.lastMessage().startsWith(QStringLiteral("Bei den Fächern sind die Unterrichtsnoten")));

    // Deleting: an empty stage is refused with a message; the deletion of the
    // shown student's grades shows them gone, and the shown student stays.
    w.ctl<QLineEdit>("FachLoesch")->setText(QStringLiteral("Deu"));
    f->ui.clear();
    w.NoteLoesch_Action();
    QVERIFY(f->ui.questions().isEmpty());
    QCOMPARE(f->ui.messages().size(), 1);
    w.ctl<QToolButton>("SemLoesch")->setText(QStringLiteral("091"));
    w.ctl<QToolButton>("BerLoesch")->setText(QStringLiteral("alle"));
    w.SchuelerList->selectAll();
    f->ui.answerButton(QStringLiteral("Löschen"));
    w.NoteLoesch_Action();
    QCOMPARE(f->count("SELECT COUNT(*) FROM NotenSch WHERE FachKuerzel = 'Deu'"), 0);
    QCOMPARE(w.SchNumber, qint64(1));
    QCOMPARE(deu->text(), QString());
    QCOMPARE(w.ctl<QLineEdit>("N3", 20)->text(), QStringLiteral("2+"));
    w.close();
}

QTEST_MAIN(TstNotenseite)
// The grade check button repairs the grade records of the whole year group,
// not only of the shown student; in 10/2 it also records the exam taking.
void TstNotenseite::notenkontrolle_data()
{
    QTest::addColumn<int>("hj");
    QTest::addColumn<QString>("msa");
    QTest::newRow("10/1") << 1 << "";
    QTest::newRow("10/2 records the MSA exam") << 2 << "MSA";
}

void TstNotenseite::notenkontrolle()
{
    QFETCH(int, hj);
    QFETCH(QString, msa);
    const NotenKontext k = kontext(true, 10, hj);
    Faechernamen::Fachfolge[0] = QStringLiteral("Deu,Mat,Eng");
    schueler(1, QStringLiteral("A"));
    schueler(2, QStringLiteral("B"));
    kurs(2, 300, k.stufe, QStringLiteral("K"), QStringLiteral("Deu"));
    note(2, k.stufe, "Deu", "K", "3");
    note(2, k.stufe, "Spa", "K", "");     // no course, no grade: goes
    note(2, k.stufe, "Inf", "K", "4");    // no course, but a grade: stays
    pruefungen(2, QStringLiteral("10"), QStringLiteral("MSA"));

    Schuelerdaten w;
    w.open();
    w.TabPanel1->setCurrentIndex(1);
    w.SchuelerList->selectRow(0);
    QCOMPARE(w.SchNumber, qint64(1));
    w.AutoButton11_Action();
    qobject_cast<QPushButton *>(w.ctl("NotenKontrolle"))->click();

    QStringList faecher;
    for (RecordSet rs = f->db->select(QStringLiteral("SELECT FachKuerzel, KursArt FROM NotenSch WHERE SchNummer = 2 "
                                                     "ORDER BY FachKuerzel"));
         !rs.eof(); rs.moveNext())
        faecher << rs.text(0) + QLatin1Char('/') + rs.text(1);
    QCOMPARE(faecher.join(QLatin1Char(' ')), QStringLiteral("Deu/K Inf/K"));
    QCOMPARE(f->value("SELECT COALESCE(AbschlPr10MSA, '') FROM Schueler WHERE SchNummer = 2"), msa);
    QVERIFY(!QApplication::overrideCursor());
}

#include "tst_notenseite.moc"
