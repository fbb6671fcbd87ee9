// The course setup window "Kurse einrichten": the courses of a subject per
// area, creating courses, saving the grid, the arrow keys, and the window.

#include "../schoolyear/SchoolyearFixture.h"

#include "controls/AutoButton.h"
#include "controls/WindowRegistry.h"
#include "courses/course_setup/KurseEinr.h"
#include "courses/course_setup/Kurseinrichtung.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Kurseinrichtung;

namespace {
const QString kJg = QStringLiteral("2019");
const QString kStufe = QStringLiteral("071");

struct KursZeile {
    QString art, kursNr, lehrer;
    qint64 stunden, niveau;
};
} // namespace

class TstKurseinrichten : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridOfASubject();
    void singleElectiveArea();
    void moreCoursesThanRows();
    void hoursPerArea();
    void wholeCodesOnly();

    void creating();
    void creatingRefusesFewer();
    void creatingCases_data();
    void creatingCases();
    void newCourseNumbers_data();
    void newCourseNumbers();

    void saving_data();
    void saving();
    void savingRefusesBadLevel();
    void savingRollsBackOneArea();

    void arrowKeys_data();
    void arrowKeys();

    void windowLayout();
    void windowHeadings();
    void windowGymnasium();
    void windowCreatesAndSaves();
    void windowArrowKeys();
    void windowRegistry();
    void furtherMember();

private:
    Kontext kontext(bool sts = true, int wp = 0) const;
    void kurs(qint64 nr, const QString &art, const QString &fach, const QString &kursNr, qint64 stunden = 0,
              const QString &jahrgang = kJg);
    KursZeile zeile(qint64 nr);
    void arbeitskontext(bool sts, int wp = 0);

    std::unique_ptr<SchoolyearFixture> f;
};

// ---- helpers ---------------------------------------------------------------

void TstKurseinrichten::init()
{
    f = std::make_unique<SchoolyearFixture>();
    f->fach(1, QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    f->fach(2, QStringLiteral("Deu"), QStringLiteral("Deutsch"));
    f->fach(3, QStringLiteral("Inf"), QStringLiteral("Informatik"));
    f->fach(4, QStringLiteral("Fr"), QStringLiteral("Französisch"));
    arbeitskontext(true);
}

void TstKurseinrichten::cleanup()
{
    f.reset();
}

void TstKurseinrichten::arbeitskontext(bool sts, int wp)
{
    Jahrgaenge_Klassen::Jhrg = kJg;
    Jahrgaenge_Klassen::stufe = kStufe;
    Jahrgaenge_Klassen::StS = sts;
    Faechernamen::W_P = wp;
    Faechernamen::Fachfolge[0] = QStringLiteral("Deu,Mat,Eng");
    Faechernamen::Fachfolge[1] = QStringLiteral("Inf,Frz");
    Faechernamen::Fachfolge[2] = QStringLiteral("Inf");
    Faechernamen::Fachfolge[3].clear();
    Faechernamen::Fachfolge[4].clear();
    Faechernamen::Fachfolge[5] = QStringLiteral("Mat");
    Faechernamen::Fachreihe = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Inf")};
    Faechernamen::FachreiheAnz = 2;
}

Kontext TstKurseinrichten::kontext(bool sts, int wp) const
{
    Jahrgaenge_Klassen::StS = sts;
    Faechernamen::W_P = wp;
    return Kontext::aktuell();
}

void TstKurseinrichten::kurs(qint64 nr, const QString &art, const QString &fach, const QString &kursNr,
                             qint64 stunden, const QString &jahrgang)
{
    QVERIFY(f->db->insertRecord(QStringLiteral("Kurse"),
                                {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "KursNr",
                                 "LehrerKuerzel", "KursWochenstdn", "Niveau"},
                                {nr, jahrgang, kStufe, art, fach, kursNr, QStringLiteral("L%1").arg(nr), stunden, 0}));
}

KursZeile TstKurseinrichten::zeile(qint64 nr)
{
    RecordSet rs = f->db->select(QStringLiteral("SELECT * FROM Kurse WHERE KursNummer = ?"), {nr});
    if (rs.eof())
        return {};
    return {rs.text("KursArt"), rs.text("KursNr"), rs.text("LehrerKuerzel"), rs.integer("KursWochenstdn"),
            rs.integer("Niveau")};
}

// ---- reading -----------------------------------------------------------------

void TstKurseinrichten::gridOfASubject()
{
    kurs(1, "K", "Mat", "1", 4);
    kurs(2, "K2", "Mat", "2", 4);
    kurs(3, "WP5", "Mat", "1", 2);
    kurs(4, "K", "Mat", "9", 4, QStringLiteral("2018"));   // another year group
    kurs(5, "K", "Deu", "1", 5);
    kurs(6, "WP1", "Mat", "1", 3);                          // Mat is no subject of area 1
    const Fachkurse fk = lesen(*f->db, kontext(), QStringLiteral("Mat"));
    QVERIFY(fk.bereich[Pflichtbereich].gelistet);
    QVERIFY(fk.bereich[5].gelistet);
    for (int b = 1; b <= 4; ++b)
        QVERIFY(!fk.bereich[b].gelistet);
    QCOMPARE(fk.bereich[Pflichtbereich].kurse.size(), 2);
    QCOMPARE(fk.bereich[Pflichtbereich].kurse.at(1).kursNummer, 2);
    QCOMPARE(fk.bereich[Pflichtbereich].kurse.at(1).lehrer, QStringLiteral("L2"));
    QCOMPARE(fk.bereich[5].kurse.size(), 1);
    QCOMPARE(fk.bereich[5].kurse.at(0).kursNummer, 3);
}

void TstKurseinrichten::singleElectiveArea()
{
    kurs(1, "WP", "Inf", "1", 2);
    kurs(2, "WP1", "Inf", "2", 2);
    kurs(3, "WP2", "Inf", "1", 2);
    Fachkurse fk = lesen(*f->db, kontext(true, 1), QStringLiteral("Inf"));
    QCOMPARE(fk.bereich[1].kurse.size(), 1);
    QCOMPARE(fk.bereich[1].kurse.at(0).kursNummer, 1);
    QVERIFY(!fk.bereich[2].gelistet);   // areas 2 to 5 do not exist then
    fk = lesen(*f->db, kontext(true, 0), QStringLiteral("Inf"));
    QCOMPARE(fk.bereich[1].kurse.at(0).kursNummer, 2);
    QCOMPARE(fk.bereich[2].kurse.size(), 1);
}

void TstKurseinrichten::moreCoursesThanRows()
{
    for (int i = 1; i <= 11; ++i)
        kurs(i, "WP1", "Inf", QString::number(i), i == 11 ? 3 : 2);
    for (int i = 1; i <= 21; ++i)
        kurs(100 + i, "K", "Mat", QString::number(i), 4);
    KurseEinr w;
    QTableWidget *liste = w.FachList();
    liste->selectRow(2);   // Inf
    QCOMPARE(w.feld("KurseWP1")->text(), QStringLiteral("11"));
    QCOMPARE(w.feld("WP1Stunden")->text(), QStringLiteral("3"));
    QCOMPARE(w.KAnzahl[2], 11);
    QCOMPARE(w.Kunummern[1].size(), 12);
    QCOMPARE(w.Kunummern[1].at(11), 11);
    QVERIFY(!w.feld("WK1", 9)->isHidden());
    liste->selectRow(1);   // Mat: 21 compulsory courses are counted, 20 rows shown
    QCOMPARE(w.feld("KurseGK")->text(), QStringLiteral("21"));
    QCOMPARE(w.KAnzahl[1], 21);
    QCOMPARE(w.Kunummern[Pflichtbereich].at(0), 21);
    QCOMPARE(w.Kunummern[Pflichtbereich].at(21), 121);
    QCOMPARE(w.feld("GK", 19)->text(), QStringLiteral("Mat"));
    for (int i = 0; i < 20; ++i)
        w.feld("GKL", i)->setText(QStringLiteral("Neu"));
    w.KuLehrer_Action();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE LehrerKuerzel = 'Neu'"), 20);
    QCOMPARE(zeile(121).lehrer, QStringLiteral("L121"));
}

void TstKurseinrichten::hoursPerArea()
{
    // Inf belongs to elective areas 1 and 2; only area 1 has a course.
    kurs(1, "WP1", "Inf", "1", 3);
    KurseEinr w;
    w.FachList()->selectRow(2);
    QCOMPARE(w.feld("WP1Stunden")->text(), QStringLiteral("3"));
    QCOMPARE(w.feld("WP2Stunden")->text(), QStringLiteral("0"));
    QCOMPARE(w.feld("KurseWP2")->text(), QStringLiteral("0"));
    // New courses of area 2 take area 2's hours, not area 1's.
    w.feld("KurseWP2")->setText("1");
    w.KuEinrichten_Action();
    QCOMPARE(f->count("SELECT KursWochenstdn FROM Kurse WHERE KursArt = 'WP2'"), 0);
}

void TstKurseinrichten::wholeCodesOnly()
{
    // "Fr" stands inside "Frz" of area 1 but is no subject of it.
    kurs(1, "WP1", "Fr", "1", 3);
    const Fachkurse fk = lesen(*f->db, kontext(), QStringLiteral("Fr"));
    QVERIFY(!fk.bereich[1].gelistet);
    QVERIFY(lesen(*f->db, kontext(), QStringLiteral("inf")).bereich[1].gelistet);
}

// ---- creating ----------------------------------------------------------------

void TstKurseinrichten::creating()
{
    kurs(7, "K", "Mat", "1", 4);
    kurs(8, "K", "Mat", "2", 4);
    Anforderung a;
    a.anzahl[Pflichtbereich] = QStringLiteral("4");
    a.stunden[Pflichtbereich] = QStringLiteral("5");
    einrichten(*f->db, kontext(), QStringLiteral("Mat"), a);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Mat'"), 4);
    for (qint64 nr : {9, 10}) {
        const KursZeile z = zeile(nr);
        QCOMPARE(z.art, QStringLiteral("K"));
        QCOMPARE(z.kursNr, QString::number(nr - 6));
        QCOMPARE(z.lehrer, QString());
        QCOMPARE(z.stunden, 5);
        QCOMPARE(z.niveau, 0);
    }
    RecordSet rs = f->db->select("SELECT KursKlassen, KursBlock, Jahrgang, Stufe, typeof(KursKlassen) AS t, "
                                 "typeof(KursWochenstdn) AS tw FROM Kurse WHERE KursNummer = 9");
    QCOMPARE(rs.integer("KursKlassen"), 0);
    QCOMPARE(rs.text("t"), QStringLiteral("integer"));
    QCOMPARE(rs.text("tw"), QStringLiteral("integer"));
    QCOMPARE(rs.text("Jahrgang"), kJg);
    QCOMPARE(rs.text("Stufe"), kStufe);
    QVERIFY(f->ui.log.isEmpty());
    // No subject: nothing happens.
    einrichten(*f->db, kontext(), QString(), a);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse"), 4);
}

void TstKurseinrichten::creatingRefusesFewer()
{
    kurs(1, "K", "Mat", "1");
    kurs(2, "K", "Mat", "2");
    kurs(3, "WP5", "Mat", "1");
    Anforderung a;
    a.anzahl[Pflichtbereich] = QStringLiteral("1");
    a.anzahl[5] = QStringLiteral("3");
    einrichten(*f->db, kontext(), QStringLiteral("Mat"), a);
    QCOMPARE(f->ui.messages(),
             QStringList{QStringLiteral("Mat: Kurse können nur in der 'Kursedatei des Jahrgangs' gelöscht werden.")});
    // The elective area after the refused one is still processed.
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE KursArt = 'WP5'"), 3);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE KursArt = 'K'"), 2);
}

void TstKurseinrichten::creatingCases_data()
{
    QTest::addColumn<QStringList>("vorhanden");   // "KursNummer:Art:KursNr"
    QTest::addColumn<int>("bereich");
    QTest::addColumn<int>("wp");
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QStringList>("neu");         // "KursNummer:Art:KursNr"
    QTest::newRow("empty table") << QStringList{} << int(Pflichtbereich) << 0 << "1" << QStringList{"1:K:1"};
    QTest::newRow("2.9 asks for two") << QStringList{} << int(Pflichtbereich) << 0 << "2.9"
                                      << QStringList{"1:K:1", "2:K:2"};
    QTest::newRow("K1 and K2 exist") << QStringList{"5:K1:1", "6:K2:2"} << int(Pflichtbereich) << 0 << "3"
                                     << QStringList{"7:K:3"};
    QTest::newRow("numbers 1 and 3") << QStringList{"1:K:1", "2:K:3"} << int(Pflichtbereich) << 0 << "3"
                                     << QStringList{"3:K:4"};
    QTest::newRow("single elective area") << QStringList{"4:WP:1"} << 1 << 1 << "2" << QStringList{"5:WP:2"};
    QTest::newRow("elective count 0") << QStringList{"4:WP2:1"} << 2 << 0 << "0" << QStringList{};
    QTest::newRow("areas 2-5 without them") << QStringList{} << 2 << 1 << "2" << QStringList{};
}

void TstKurseinrichten::creatingCases()
{
    QFETCH(QStringList, vorhanden);
    QFETCH(int, bereich);
    QFETCH(int, wp);
    QFETCH(QString, anzahl);
    QFETCH(QStringList, neu);
    for (const QString &v : vorhanden) {
        const QStringList t = v.split(':');
        kurs(t[0].toLongLong(), t[1], "Inf", t[2]);
    }
    Faechernamen::Fachfolge[0] += QStringLiteral(",Inf");
    Anforderung a;
    a.anzahl[Pflichtbereich] = QStringLiteral("0");
    a.anzahl[bereich] = anzahl;
    einrichten(*f->db, kontext(true, wp), QStringLiteral("Inf"), a);
    QStringList gefunden;
    RecordSet rs = f->db->select("SELECT KursNummer, KursArt, KursNr FROM Kurse ORDER BY KursNummer");
    for (; !rs.eof(); rs.moveNext())
        gefunden << QStringLiteral("%1:%2:%3").arg(rs.text(0), rs.text(1), rs.text(2));
    QCOMPARE(gefunden, vorhanden + neu);
    QVERIFY(f->ui.log.isEmpty());
}

void TstKurseinrichten::newCourseNumbers_data()
{
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QStringList>("neu");
    QTest::newRow("none") << QStringList{} << 2 << QStringList{"1", "2"};
    QTest::newRow("1 2") << QStringList{"1", "2"} << 2 << QStringList{"3", "4"};
    QTest::newRow("1 3") << QStringList{"1", "3"} << 2 << QStringList{"4", "5"};
    QTest::newRow("3 4 blank") << QStringList{" 3", "4 "} << 1 << QStringList{"5"};
    QTest::newRow("letters") << QStringList{"a", "b"} << 1 << QStringList{"3"};
}

void TstKurseinrichten::newCourseNumbers()
{
    QFETCH(QStringList, vorhanden);
    QFETCH(int, anzahl);
    QFETCH(QStringList, neu);
    QCOMPARE(neueKursnummern(vorhanden, anzahl), neu);
}

// ---- saving ------------------------------------------------------------------

void TstKurseinrichten::saving_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("bereich");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<QString>("art");
    QTest::addColumn<qint64>("gespNiveau");
    QTest::addColumn<qint64>("gespStunden");
    QTest::newRow("StS 1") << true << int(Pflichtbereich) << "1" << "4" << "K1" << qint64(1) << qint64(4);
    QTest::newRow("StS 2") << true << int(Pflichtbereich) << " 2 " << "4.5" << "K2" << qint64(2) << qint64(4);
    QTest::newRow("StS 3") << true << int(Pflichtbereich) << "3" << "2,5" << "K" << qint64(3) << qint64(2);
    QTest::newRow("StS empty") << true << int(Pflichtbereich) << "" << "" << "K" << qint64(0) << qint64(0);
    QTest::newRow("Gy 1") << false << int(Pflichtbereich) << "1" << "x3" << "K" << qint64(1) << qint64(0);
    QTest::newRow("elective") << true << 5 << "2" << "3" << "WP5" << qint64(0) << qint64(3);
}

void TstKurseinrichten::saving()
{
    QFETCH(bool, sts);
    QFETCH(int, bereich);
    QFETCH(QString, niveau);
    QFETCH(QString, stunden);
    QFETCH(QString, art);
    QFETCH(qint64, gespNiveau);
    QFETCH(qint64, gespStunden);
    kurs(1, bereich == Pflichtbereich ? "K" : "WP5", "Mat", "1", 9);
    kurs(2, "K", "Deu", "1", 9);
    Bereichseingabe e;
    e.schluessel = {1, 2};   // key 2 is no Mat course: left alone
    e.zeilen = {{QStringLiteral(" 7a "), QStringLiteral("  Mü "), niveau}, {QStringLiteral("9"), QStringLiteral("X"), {}}};
    e.stunden = stunden;
    QVERIFY(speichern(*f->db, sts, bereich, QStringLiteral("Mat"), e));
    const KursZeile z = zeile(1);
    QCOMPARE(z.art, art);
    QCOMPARE(z.kursNr, QStringLiteral("7a"));
    QCOMPARE(z.lehrer, QStringLiteral("Mü"));
    QCOMPARE(z.niveau, gespNiveau);
    QCOMPARE(z.stunden, gespStunden);
    QCOMPARE(zeile(2).lehrer, QStringLiteral("L2"));
    QVERIFY(f->ui.log.isEmpty());
}

void TstKurseinrichten::savingRefusesBadLevel()
{
    kurs(1, "K", "Mat", "1", 4);
    kurs(2, "K", "Mat", "2", 4);
    Bereichseingabe e;
    e.schluessel = {1, 2};
    e.zeilen = {{"1", "Neu", "1"}, {"2", "Neu", "x"}};
    e.stunden = "5";
    QVERIFY(!speichern(*f->db, true, Pflichtbereich, QStringLiteral("Mat"), e));
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("\"x\" in Zeile 2 (Mat 2)")));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE LehrerKuerzel = 'Neu' OR KursWochenstdn = 5"), 0);
}

void TstKurseinrichten::savingRollsBackOneArea()
{
    kurs(1, "K", "Mat", "1", 4);
    kurs(2, "K", "Mat", "2", 4);
    kurs(3, "WP5", "Mat", "1", 2);
    // The second compulsory write fails; the first must go back with it.
    f->exec("CREATE TRIGGER sperre BEFORE UPDATE ON Kurse WHEN OLD.KursNummer = 2 "
            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    KurseEinr w;
    w.FachList()->selectRow(1);
    w.feld("GKL", 0)->setText("Neu");
    w.feld("GKL", 1)->setText("Neu");
    w.feld("WK5L", 0)->setText("Neu");
    w.KuLehrer_Action();
    QCOMPARE(zeile(1).lehrer, QStringLiteral("L1"));
    QCOMPARE(zeile(3).lehrer, QStringLiteral("Neu"));
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().startsWith(QStringLiteral("Datenbankfehler: ")));
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("gesperrt")));
    QCOMPARE(w.feld("GKL", 0)->text(), QStringLiteral("Neu"));   // the fields keep what was typed
}

// ---- arrow keys ----------------------------------------------------------------

void TstKurseinrichten::arrowKeys_data()
{
    QTest::addColumn<int>("bereich");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("niveau");
    QTest::addColumn<int>("zielSpalte");   // -1: no move
    QTest::addColumn<int>("zielZeile");
    const int K = int(Spalte::Kurs), L = int(Spalte::Lehrer), N = int(Spalte::Niveau), P = Pflichtbereich;
    QTest::newRow("down") << P << L << 4 << int(Qt::Key_Down) << 10 << true << L << 5;
    QTest::newRow("down wraps") << P << L << 9 << int(Qt::Key_Down) << 10 << true << L << 0;
    QTest::newRow("up wraps") << 3 << K << 0 << int(Qt::Key_Up) << 4 << true << K << 3;
    QTest::newRow("one course") << 2 << L << 0 << int(Qt::Key_Down) << 1 << true << L << 0;
    QTest::newRow("15: 9 to 10") << P << L << 9 << int(Qt::Key_Down) << 15 << true << L << 10;
    QTest::newRow("15: 14 to 0") << P << L << 14 << int(Qt::Key_Down) << 15 << true << L << 0;
    QTest::newRow("row without course") << P << K << 7 << int(Qt::Key_Up) << 3 << true << K << 6;
    QTest::newRow("11 electives: up from 0") << 1 << K << 0 << int(Qt::Key_Up) << 11 << true << K << 9;
    QTest::newRow("count 0") << P << L << 0 << int(Qt::Key_Down) << 0 << true << -1 << 0;
    QTest::newRow("count 0 right") << P << K << 0 << int(Qt::Key_Right) << 0 << true << -1 << 0;
    QTest::newRow("right GK to GKL") << P << K << 3 << int(Qt::Key_Right) << 5 << true << L << 3;
    QTest::newRow("right GKL to niv") << P << L << 3 << int(Qt::Key_Right) << 5 << true << N << 3;
    QTest::newRow("right GKL, niv hidden") << P << L << 3 << int(Qt::Key_Right) << 5 << false << -1 << 0;
    QTest::newRow("left niv") << P << N << 2 << int(Qt::Key_Left) << 5 << true << L << 2;
    QTest::newRow("left WK2L") << 2 << L << 5 << int(Qt::Key_Left) << 6 << true << K << 5;
    QTest::newRow("left in GK") << P << K << 1 << int(Qt::Key_Left) << 5 << true << -1 << 0;
    QTest::newRow("right in WK1L") << 1 << L << 1 << int(Qt::Key_Right) << 5 << true << -1 << 0;
    QTest::newRow("a letter") << P << L << 1 << int(Qt::Key_A) << 5 << true << -1 << 0;
}

void TstKurseinrichten::arrowKeys()
{
    QFETCH(int, bereich);
    QFETCH(int, spalte);
    QFETCH(int, zeile);
    QFETCH(int, taste);
    QFETCH(int, anzahl);
    QFETCH(bool, niveau);
    QFETCH(int, zielSpalte);
    QFETCH(int, zielZeile);
    const std::optional<Feld> z = ziel({bereich, Spalte(spalte), zeile}, taste, anzahl, niveau);
    QCOMPARE(z.has_value(), zielSpalte >= 0);
    if (z)
        QVERIFY(*z == (Feld{bereich, Spalte(zielSpalte), zielZeile}));
}

// ---- the window ------------------------------------------------------------------

void TstKurseinrichten::windowLayout()
{
    KurseEinr w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Kurse einrichten"));
    QCOMPARE(w.size(), QSize(1065, 513));
    const QList<QPair<const char *, int>> arrays{{"st", 45}, {"Sep", 6}, {"GK", 20}, {"KuNr", 20}, {"GKL", 20},
                                                 {"niv", 20}};
    int gezaehlt = 0;
    for (const auto &[name, n] : arrays) {
        for (int i = 0; i < n; ++i)
            QVERIFY2(w.ctl(name, i), qPrintable(QStringLiteral("%1(%2)").arg(name).arg(i)));
        QVERIFY(!w.ctl(name, n));
        gezaehlt += n;
    }
    for (int a = 1; a <= 5; ++a) {
        for (const QString &name : {QStringLiteral("WK%1"), QStringLiteral("WK%1L"), QStringLiteral("WP%1KuNr")}) {
            for (int i = 0; i < 10; ++i)
                QVERIFY(qobject_cast<QLineEdit *>(w.ctl(name.arg(a), i)));
            QVERIFY(!w.ctl(name.arg(a), 10));
            gezaehlt += 10;
        }
        QVERIFY(w.feld(QStringLiteral("KurseWP%1").arg(a)));
        QVERIFY(w.feld(QStringLiteral("WP%1Stunden").arg(a)));
        gezaehlt += 2;
    }
    for (const char *name : {"FachList", "Fachnam", "KurseGK", "GKStunden", "KuEinrichten", "KuLehrer", "StaticText37",
                             "Ausg"}) {
        QVERIFY2(w.ctl(name), name);
        ++gezaehlt;
    }
    QCOMPARE(gezaehlt, 299);
    QCOMPARE(w.ctl("ST", 0), w.ctl("st", 0));
    QCOMPARE(w.st(0)->text(), QStringLiteral("Pflichtunterricht"));
    QCOMPARE(w.st(4)->text(), QStringLiteral("Wostdn/\nGewichtng"));
    QCOMPARE(w.ctl("KuNr", 16)->geometry(), QRect(341, 287, 31, 22));
    QCOMPARE(w.ctl("niv", 19)->geometry(), QRect(409, 366, 21, 22));
    QCOMPARE(w.ctl("WK2", 0)->geometry(), QRect(559, 131, 44, 22));
    QVERIFY(w.feld("GK", 0)->isReadOnly() && w.feld("WK3", 4)->isReadOnly() && !w.feld("GKL", 0)->isReadOnly());
    QCOMPARE(qobject_cast<QPushButton *>(w.ctl("KuEinrichten"))->text(), QStringLiteral("neue Kurse einrichten"));
    QCOMPARE(qobject_cast<QPushButton *>(w.ctl("KuLehrer"))->text(), QStringLiteral("Änderungen sichern"));
    QVERIFY(!qobject_cast<AutoButton *>(w.ctl("Ausg"))->Backdrop().isNull());

    // The subject list: the stage's subjects in report order, the code hidden.
    QTableWidget *liste = w.FachList();
    QCOMPARE(liste->rowCount(), 3);
    QCOMPARE(liste->item(1, 0)->text(), QStringLiteral("Mat"));
    QCOMPARE(liste->item(1, 1)->text(), QStringLiteral("Mathematik"));
    QVERIFY(liste->isColumnHidden(0));
    QCOMPARE(liste->horizontalHeaderItem(1)->text(), QStringLiteral("Fächer"));
    QCOMPARE(w.ListIndex(), -1);

    // Focus order among the text fields: the order of creation.
    QStringList folge;
    for (QWidget *n = liste->nextInFocusChain(); n != liste && folge.size() < 9; n = n->nextInFocusChain())
        if (qobject_cast<QLineEdit *>(n))
            folge << n->objectName();
    QCOMPARE(folge, (QStringList{"KurseGK", "KurseWP1", "WK1_0", "WK1L_0", "GK_0", "GKL_0", "WK1_1", "WK1L_1", "GK_1"}));

    // After opening: no area shown, level column shown at a Stadtteilschule.
    for (int s : {0, 2, 3, 4, 5, 6, 14, 37, 39})
        QVERIFY(w.st(s)->isHidden());
    QVERIFY(!w.st(29)->isHidden() && !w.st(1)->isHidden() && !w.ctl("StaticText37")->isHidden());
    QVERIFY(!w.ctl("niv", 7)->isHidden());
    QVERIFY(w.ctl("GK", 0)->isHidden() && w.ctl("KurseGK")->isHidden());
}

void TstKurseinrichten::windowHeadings()
{
    kurs(1, "K", "Mat", "1", 4);
    KurseEinr w;
    w.FachList()->selectRow(1);   // Mat: compulsory area and area 5
    QCOMPARE(qobject_cast<QLabel *>(w.ctl("Fachnam"))->text(), QStringLiteral("Mathematik"));
    for (int s : {0, 3, 4, 37, 38, 39})
        QVERIFY(!w.st(s)->isHidden());
    for (int s : {2, 5, 14, 19, 24})
        QVERIFY(w.st(s)->isHidden());
    QVERIFY(!w.feld("GK", 0)->isHidden() && w.feld("GK", 1)->isHidden());
    QVERIFY(!w.feld("niv", 0)->isHidden() && w.feld("niv", 1)->isHidden());
    QCOMPARE(w.feld("niv", 0)->text(), QStringLiteral("0"));
    QCOMPARE(w.feld("KurseWP5")->text(), QStringLiteral("0"));
    w.FachList()->selectRow(2);   // Inf: areas 1 and 2
    for (int s : {2, 5, 6, 14, 15, 16})
        QVERIFY(!w.st(s)->isHidden());
    for (int s : {0, 3, 4, 37})
        QVERIFY(w.st(s)->isHidden());
    QVERIFY(qobject_cast<QLabel *>(w.ctl("Fachnam"))->text() == QStringLiteral("Informatik"));
    // Removing the selection keeps the grid.
    w.FachList()->clearSelection();
    QCOMPARE(qobject_cast<QLabel *>(w.ctl("Fachnam"))->text(), QStringLiteral("Informatik"));
}

void TstKurseinrichten::windowGymnasium()
{
    arbeitskontext(false);
    kurs(1, "K", "Mat", "1", 4);
    KurseEinr w;
    QVERIFY(w.ctl("StaticText37")->isHidden() && w.st(1)->isHidden() && w.st(44)->isHidden());
    QVERIFY(!w.st(7)->isHidden() && !w.st(30)->isHidden());
    w.FachList()->selectRow(1);
    QVERIFY(!w.feld("GKL", 0)->isHidden());
    QVERIFY(w.feld("niv", 0)->isHidden());
    QCOMPARE(w.feld("niv", 0)->text(), QStringLiteral("0"));
}

void TstKurseinrichten::windowCreatesAndSaves()
{
    KurseEinr w;
    w.KuEinrichten_Action();   // no subject chosen: nothing
    w.FachList()->selectRow(1);
    QCOMPARE(w.feld("KurseGK")->text(), QStringLiteral("0"));
    w.feld("KurseGK")->setText("4");
    w.feld("GKStunden")->setText("4");
    w.KuEinrichten_Action();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Mat' AND KursArt = 'K'"), 4);
    QCOMPARE(w.feld("KurseGK")->text(), QStringLiteral("4"));
    QVERIFY(!w.feld("GK", 3)->isHidden() && w.feld("GK", 4)->isHidden());
    QCOMPARE(w.feld("KuNr", 3)->text(), QStringLiteral("4"));
    w.feld("GKL", 0)->setText(" Ab ");
    w.feld("niv", 0)->setText("1");
    w.feld("niv", 1)->setText("2");
    w.KuLehrer_Action();
    QCOMPARE(zeile(1).lehrer, QStringLiteral("Ab"));
    QCOMPARE(zeile(1).art, QStringLiteral("K1"));
    QCOMPARE(zeile(2).art, QStringLiteral("K2"));
    QCOMPARE(zeile(3).art, QStringLiteral("K"));
    QVERIFY(f->ui.log.isEmpty());
    // Several rows selected: the upper one is the subject of all three.
    f->ui.clear();
    w.FachList()->selectRow(2);
    w.FachList()->selectionModel()->select(w.FachList()->model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(w.fach(), QStringLiteral("Mat"));
    QCOMPARE(w.feld("KurseGK")->text(), QStringLiteral("4"));
    w.feld("KurseGK")->setText("5");
    w.KuEinrichten_Action();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Mat'"), 5);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Inf'"), 0);
}

void TstKurseinrichten::windowArrowKeys()
{
    for (int i = 1; i <= 3; ++i)
        kurs(i, "K", "Mat", QString::number(i));
    KurseEinr w;
    w.FachList()->selectRow(1);
    auto druecke = [&](const char *name, int index, Qt::Key key) {
        QWidget *von = w.ctl(name, index);
        von->setFocus();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(von, &e);
        return w.focusWidget() ? w.focusWidget()->objectName() : QString();
    };
    QCOMPARE(druecke("GKL", 2, Qt::Key_Down), QStringLiteral("GKL_0"));
    QCOMPARE(druecke("GKL", 0, Qt::Key_Up), QStringLiteral("GKL_2"));
    QCOMPARE(druecke("GK", 1, Qt::Key_Right), QStringLiteral("GKL_1"));
    QCOMPARE(druecke("GKL", 1, Qt::Key_Right), QStringLiteral("niv_1"));
    QCOMPARE(druecke("KuNr", 1, Qt::Key_Down), QStringLiteral("KuNr_1"));
    // The key still reaches the field.
    QLineEdit *lehrer = w.feld("GKL", 1);
    lehrer->setFocus();
    QKeyEvent a(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(lehrer, &a);
    QCOMPARE(lehrer->text(), QStringLiteral("L2x"));
}

void TstKurseinrichten::windowRegistry()
{
    WindowRegistry reg;
    WindowRegistry::install(&reg);
    KurseEinr::registrieren();
    QWidget *erstes = reg.window(QStringLiteral("KurseEinr"));
    QVERIFY(qobject_cast<KurseEinr *>(erstes));
    QCOMPARE(reg.window(QStringLiteral("KurseEinr")), erstes);
    static_cast<KurseEinr *>(erstes)->feld("KurseGK")->setText("7");
    QVERIFY(reg.closeWindow(erstes));
    auto *zweites = qobject_cast<KurseEinr *>(reg.window(QStringLiteral("KurseEinr")));
    QVERIFY(zweites && zweites->feld("KurseGK")->text().isEmpty());
    reg.closeWindow(zweites);
    WindowRegistry::install(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstKurseinrichten::furtherMember()
{
    kurs(1, "WP1", "Inf", "1");
    kurs(2, "WP1", "Inf", "2");
    KurseEinr w;
    w.FachList()->selectRow(2);
    auto *neu = qobject_cast<QLineEdit *>(w.Constructor("WK1"));
    QVERIFY(neu && neu->isReadOnly());
    QCOMPARE(neu->geometry(), QRect(436, 132, 44, 22));
    neu->setFocus();
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(neu, &e);
    QCOMPARE(w.focusWidget(), w.ctl("WK1L", 0));
    auto *linie = qobject_cast<QFrame *>(w.Constructor("Sep"));
    QVERIFY(linie);
    QCOMPARE(linie->geometry(), QRect(156, 103, 909, 7));
    QCOMPARE(w.ctl("WK1", 0), w.ctl("WK1_0"));   // the layout's member keeps its place
    QVERIFY(w.ctl("WK1", 0) != neu);
}

QTEST_MAIN(TstKurseinrichten)
#include "tst_kurseinrichten.moc"
