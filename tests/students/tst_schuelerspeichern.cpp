// Saving the student record: page "Schülerdaten" (new student, update,
// year-group change, support subjects) and the grade page (grade cells,
// electives, absences, competences, prognosis and qualification records),
// each in one transaction that goes back whole on any failure.

#include "../schoolyear/SchoolyearFixture.h"
#include "FixtureSchool.h"
#include "TestDatabases.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "students/NotenSeite.h"
#include "students/Notenspeichern.h"
#include "students/Personalien.h"
#include "students/Schuelerdaten.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;
namespace N = Notenspeichern;

namespace {

const QString kJg = QStringLiteral("2016");

// The working context: year group 2016, the stage, the school type; the
// compulsory subjects Deu, Mat, Eng.
NotenKontext kontext(const QString &stufe, bool sts)
{
    J::Jhrg = kJg;
    J::stufe = stufe;
    J::stu = stufe.left(2);
    J::KlStufe = stufe.left(2).toInt();
    J::Hj = stufe.right(1).toInt();
    J::StS = sts;
    J::Klassenstufe();
    F::Fachreihe = {QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Eng")};
    F::WPBeginn[1] = 3;
    F::W_P = 0;
    return NotenKontext::aktuell();
}

// The rows of a table as text, for "nothing changed" comparisons.
QString inhalt(Database &db, const QString &tabelle)
{
    RecordSet rs = db.select(QStringLiteral("SELECT * FROM ") + tabelle);
    QStringList zeilen;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList z;
        for (int i = 0; i < rs.columnCount(); ++i)
            z << rs.value(i).toString();
        zeilen << z.join(QLatin1Char('|'));
    }
    zeilen.sort();
    return zeilen.join(QLatin1Char('\n'));
}

QString allesGespeicherte(Database &db)
{
    QString s;
    for (const char *t : {"Schueler", "Fremdsprachen", "Foerdern", "KurseSch", "NotenSch", "FehlzSch", "Prognosen",
                          "Kompetenzen", "Pruefungen"})
        s += QLatin1String(t) + QLatin1Char('\n') + inhalt(db, QLatin1String(t)) + QLatin1Char('\n');
    return s;
}

void waehle(QTableWidget *liste, int zeile)
{
    liste->clearSelection();
    liste->selectionModel()->select(liste->model()->index(zeile, 1),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

Personalien::Daten person(qint64 nr, const QString &name = QStringLiteral("Meier"))
{
    Personalien::Daten d;
    d.schNummer = nr;
    d.name = name;
    d.vorname = QStringLiteral("Eva");
    d.jahrgang = kJg;
    d.klasse = QStringLiteral("8a");
    d.gebtag = QStringLiteral("03.04.2010");
    return d;
}

} // namespace

class TstSchuelerspeichern : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foerderTeilen_data();
    void foerderTeilen();
    void foerderAufJederDatenbank_data();
    void foerderAufJederDatenbank();
    void foerderUmbenannt();
    void kompetenzWert_data();
    void kompetenzWert();
    void kompetenzen();
    void abschlussText_data();
    void abschlussText();
    void neuerSchuelerUndUpdate();
    void abschlussNurWennGeladen();
    void jahrgangswechsel_data();
    void jahrgangswechsel();
    void verschwundenerSchueler();
    void fehlerImLetztenSchritt_data();
    void fehlerImLetztenSchritt();
    void notenzelle_data();
    void notenzelle();
    void wahlzelle();
    void versTage_data();
    void versTage();
    void seiteZweiAbschluss_data();
    void seiteZweiAbschluss();
    void seiteZweiRundreise();
    void fenster();

private:
    void schueler(qint64 nr, const QVariantMap &extra = {});
    std::unique_ptr<SchoolyearFixture> f;
};

void TstSchuelerspeichern::init()
{
    f = std::make_unique<SchoolyearFixture>();
    kontext(QStringLiteral("081"), true);
}

void TstSchuelerspeichern::cleanup()
{
    f.reset();
}

void TstSchuelerspeichern::schueler(qint64 nr, const QVariantMap &extra)
{
    QStringList cols{QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                     QStringLiteral("Jahrgang")};
    QVariantList vals{nr, QStringLiteral("Nam'e"), QStringLiteral("Eva"), kJg};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        cols << it.key();
        vals << it.value();
    }
    QVERIFY(f->db->insertRecord(QStringLiteral("Schueler"), cols, vals));
}

// --- Support subjects ------------------------------------------------------------

void TstSchuelerspeichern::foerderTeilen_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QStringList>("faecher");
    QTest::newRow("empty") << "  " << QStringList();
    QTest::newRow("blanks") << "Deu Mat Eng" << QStringList{"Deu", "Mat", "Eng"};
    QTest::newRow("one") << "Deu" << QStringList{"Deu"};
    QTest::newRow("three characters") << "D M" << QStringList{"D M"};
    QTest::newRow("word") << "Deutsch" << QStringList{"Deutsch"};
    QTest::newRow("comma keeps blanks") << "Deu, Mat Eng" << QStringList{"Deu", "Mat Eng"};
    QTest::newRow("empty pieces") << "Deu,,Mat," << QStringList{"Deu", "Mat"};
    QTest::newRow("blanks round comma") << "Deu , Mat" << QStringList{"Deu", "Mat"};
    QTest::newRow("two blanks") << "Deu  Mat" << QStringList{"Deu", "Mat"};
    QTest::newRow("twice") << "Deu, Deu" << QStringList{"Deu", "Deu"};
}

void TstSchuelerspeichern::foerderTeilen()
{
    QFETCH(QString, feld);
    QFETCH(QStringList, faecher);
    QCOMPARE(N::foerderFaecherTeilen(feld), faecher);
}

// Two support subjects and more, saved from page 1 and from the grade page
// (with a grade, an elective of row 25, absences, competences, prognosis),
// on every engine; the rows stay reachable by their key.
void TstSchuelerspeichern::foerderAufJederDatenbank_data()
{
    QTest::addColumn<QString>("engine");
    TestDatabases::addEngineRows();
}

void TstSchuelerspeichern::foerderAufJederDatenbank()
{
    QFETCH(QString, engine);
    QTemporaryDir dir;
    bool mustFail = false;
    auto fr = TestDatabases::makeOptional(engine, dir, &mustFail);
    QVERIFY2(fr || !mustFail, "database not available");
    if (!fr)
        QSKIP("server not available");
    QVERIFY(FixtureSchool::makeCurrent(*fr->db));
    std::shared_ptr<Database> db(fr->db.release());
    globalsModule::WaboDb = db;
    QVERIFY(db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (5, 'A', 'B', ?)"),
                        {kJg}));
    Personalien::Daten d = person(5);
    d.foerderFaecher = QStringLiteral("Deu, Mat");
    const qint64 nr = Personalien::speichern(*db, d, Personalien::Jahrgangswechsel::Keiner);
    const QString seite1 = Personalien::foerderFaecher(*db, 5);
    // The whole grade page, saved twice (the second save updates).
    NotenSeite s;
    s.foerderFaecher = QStringLiteral("Eng Mat Deu");
    s.zelle(1, 3).text = QStringLiteral("E3");
    s.zeilen[25].wpFach = QStringLiteral("Spa");
    s.zeilen[25].wp = QStringLiteral("WP1");
    s.zelle(25, 3).text = QStringLiteral("G2");
    s.fehlzeiten[2].tage = QStringLiteral("2");
    s.kompetenz = {1, 2, 3};
    s.prognose = QStringLiteral("MSA");
    const bool gespeichert = N::speichern(*db, NotenKontext::aktuell(), 5, s);
    s.zelle(1, 3).text = QStringLiteral("E4");
    const bool wieder = N::speichern(*db, NotenKontext::aktuell(), 5, s);
    const QString noten = db->scalar(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = 5")).toString() + '/'
                          + db->scalar(QStringLiteral("SELECT Note FROM NotenSch WHERE FachKuerzel = 'Mat'")).toString();
    const QString seite2 = Personalien::foerderFaecher(*db, 5);
    const qint64 schluessel =
        db->scalar(QStringLiteral("SELECT COUNT(DISTINCT Stufe) FROM Foerdern WHERE SchNummer = 5")).toLongLong();
    const QString neuerSchueler = QString::number(
        Personalien::speichern(*db, [] { auto p = person(0); p.foerderFaecher = QStringLiteral("Bio,Che"); return p; }(),
                               Personalien::Jahrgangswechsel::Keiner));
    const QString neu = Personalien::foerderFaecher(*db, 6);
    globalsModule::WaboDb.reset();
    db->close();
    QCOMPARE(nr, 5);
    QCOMPARE(seite1, QStringLiteral("Deu, Mat"));
    QVERIFY(gespeichert && wieder);
    QCOMPARE(noten, QStringLiteral("2/-5"));
    QCOMPARE(seite2, QStringLiteral("Eng, Mat, Deu"));
    QCOMPARE(schluessel, 3);
    QCOMPARE(neuerSchueler, QStringLiteral("6"));
    QCOMPARE(neu, QStringLiteral("Bio, Che"));
    QVERIFY2(f->ui.messages().isEmpty(), qPrintable(f->ui.messages().join('|')));
}

// The subject rename reaches every support subject of a student by its key.
void TstSchuelerspeichern::foerderUmbenannt()
{
    schueler(1);
    Transaction t(*f->db);
    N::foerderFaecherSpeichern(*f->db, 1, QStringLiteral("Sp2, Mat, Sp2"));
    QVERIFY(t.commit());
    Clock::setFixed(QDateTime(QDate(2021, 3, 10), QTime(9, 5)));
    QVERIFY(F::FachGlobalAendern(QStringLiteral("Sp2"), QStringLiteral("Spa")));
    QCOMPARE(Personalien::foerderFaecher(*f->db, 1), QStringLiteral("Spa, Mat, Spa"));
}

// --- Competences -------------------------------------------------------------------

void TstSchuelerspeichern::kompetenzWert_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("bewertung");
    QTest::addColumn<QString>("neu");
    QTest::newRow("empty") << "" << 0 << "000000000";
    QTest::newRow("ninth replaced") << "123456782" << 4 << "123456784";
    QTest::newRow("short padded") << "12" << 5 << "120000005";
    QTest::newRow("long cut") << "12345678901" << 1 << "123456781";
}

void TstSchuelerspeichern::kompetenzWert()
{
    QFETCH(QString, gespeichert);
    QFETCH(int, bewertung);
    QFETCH(QString, neu);
    QCOMPARE(N::kompetenzWert(gespeichert, bewertung), neu);
}

void TstSchuelerspeichern::kompetenzen()
{
    const QString sql = QStringLiteral("SELECT Komp1 || '/' || Komp2 || '/' || Komp3 || '/' || Komp4 || '/' || Zusatz "
                                       "FROM Kompetenzen WHERE SchNummer = ? AND Stufe = ? AND KompArt = 'Fueb'");
    NotenKontext k = kontext(QStringLiteral("071"), true);
    N::kompetenzenSpeichern(*f->db, k, 1, {3, 0, 5});
    QCOMPARE(f->value(sql, {1, "071"}), QStringLiteral("000000003/000000000/000000005//"));
    f->exec("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1, Komp2, Komp3, Komp4, Zusatz) "
            "VALUES (2, '071', 'Fueb', '123456782', '', '12', '777777771', 'z')");
    N::kompetenzenSpeichern(*f->db, k, 2, {4, 0, 1});
    QCOMPARE(f->value(sql, {2, "071"}), QStringLiteral("123456784/000000000/120000001/777777771/z"));
    // Class levels 9 and 10: nothing read or written.
    k = kontext(QStringLiteral("091"), true);
    N::kompetenzenSpeichern(*f->db, k, 3, {1, 1, 1});
    QCOMPARE(f->count("SELECT COUNT(*) FROM Kompetenzen WHERE SchNummer = 3"), 0);
}

// --- Page "Schülerdaten" -----------------------------------------------------------

void TstSchuelerspeichern::abschlussText_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("ka") << "ka" << "oA";
    QTest::newRow("KA") << "KA" << "oA";
    QTest::newRow("dash") << "-" << "oA";
    QTest::newRow("k A") << "k A" << "oA";
    QTest::newRow("SEK II") << "SEK II" << "SEKII";
    QTest::newRow("blank dash blank") << " - " << "- ";
    QTest::newRow("MSA") << "MSA" << "MSA";
}

void TstSchuelerspeichern::abschlussText()
{
    QFETCH(QString, feld);
    QFETCH(QString, gespeichert);
    QCOMPARE(Personalien::abschlussText(feld), gespeichert);
}

// A new student gets the next number, every column, his language row and
// his support subjects; saved again under that number he is updated, not
// added twice.
void TstSchuelerspeichern::neuerSchuelerUndUpdate()
{
    schueler(3);
    Personalien::Daten d = person(0);
    d.vorname = QStringLiteral("  Eva ");
    d.gNoten = true;
    d.sprachen = QStringLiteral("Eng Frz");
    d.verbleib = QStringLiteral("SEK II");
    d.status = 2;
    d.pfbArt = 2;
    d.profilname = QStringLiteral("Sport");
    d.profiltext = QStringLiteral("Text");
    d.abschlZiel = QStringLiteral("MSA");
    d.abschlZiel09 = QStringLiteral("ESA");
    d.foerderFaecher = QStringLiteral("Deu Mat");
    const qint64 nr = Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner);
    QCOMPARE(nr, 4);
    const QString sql = QStringLiteral("SELECT Vorname || '/' || BLA || '/' || SchSprachen || '/' || SEKII || '/' || "
                                       "Status || '/' || StatusArt || '/' || PF1 || '/' || PF2 || '/' || Prognose || "
                                       "'/' || AbschlussPr9 || '/' || Ausland FROM Schueler WHERE SchNummer = ?");
    QCOMPARE(f->value(sql, {4}), QStringLiteral("Eva/G/Eng Frz/SEK II/2/2/Sport/Text/MSA/ESA/"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = 4 AND Sprache1 = ''"), 1);
    QCOMPARE(Personalien::foerderFaecher(*f->db, 4), QStringLiteral("Deu, Mat"));
    // An empty or unreadable date is the empty date.
    QCOMPARE(f->value("SELECT Eintritt FROM Schueler WHERE SchNummer = 4"), QStringLiteral("1900-01-01"));

    d.schNummer = nr;
    d.status = 0;
    d.foerderFaecher.clear();
    QCOMPARE(Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner), 4);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Schueler"), 2);
    QCOMPARE(f->value("SELECT Status || '/' || StatusArt FROM Schueler WHERE SchNummer = 4"), QStringLiteral("/0"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Foerdern WHERE SchNummer = 4"), 0);
    QVERIFY2(f->ui.messages().isEmpty(), qPrintable(f->ui.messages().join('|')));
}

// Abschluss and Abschluss9 are written only where the page loaded them.
void TstSchuelerspeichern::abschlussNurWennGeladen()
{
    schueler(1, {{"Abschluss", "MSA"}, {"Abschluss9", "ESA"}});
    Personalien::Daten d = person(1);
    QCOMPARE(Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner), 1);
    QCOMPARE(f->value("SELECT Abschluss || '/' || Abschluss9 FROM Schueler"), QStringLiteral("MSA/ESA"));
    d.abschluss10 = QStringLiteral("k A");
    d.abschluss9 = QString();
    QCOMPARE(Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner), 1);
    QCOMPARE(f->value("SELECT Abschluss || '/' || Abschluss9 FROM Schueler"), QStringLiteral("oA/"));
}

void TstSchuelerspeichern::jahrgangswechsel_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QString>("kurse");   // stages of the remaining memberships
    QTest::addColumn<QString>("noten");   // stages of the remaining grade rows
    QTest::newRow("change 081") << "081" << "2017" << "Löschen" << "wechselt den Jahrgang" << "082" << "082";
    QTest::newRow("change 082") << "082" << "2017" << "Löschen" << "wechselt den Jahrgang" << "" << "";
    QTest::newRow("archive 082") << "082" << "2016(A)" << "Löschen" << "wird archiviert" << "" << "081 082";
    QTest::newRow("keep") << "082" << "" << "Nicht löschen" << "wechselt den Jahrgang" << "081 082" << "081 082";
    QTest::newRow("same year group") << "082" << "2016" << "" << "" << "081 082" << "081 082";
}

void TstSchuelerspeichern::jahrgangswechsel()
{
    QFETCH(QString, stufe);
    QFETCH(QString, jahrgang);
    QFETCH(QString, knopf);
    QFETCH(QString, frage);
    QFETCH(QString, kurse);
    QFETCH(QString, noten);
    kontext(stufe, true);
    schueler(1);
    schueler(2);
    for (qint64 nr : {1, 2})
        for (const char *st : {"081", "082"}) {
            f->exec("INSERT INTO KurseSch (SchNummer, KursNummer, Stufe, Jahrgang) VALUES (?, ?, ?, ?)",
                    {nr, QString::fromLatin1(st).toInt(), QString::fromLatin1(st), kJg});
            f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (?, 'Deu', ?, 'K', '2')",
                    {nr, QString::fromLatin1(st)});
        }
    Personalien::Daten d = person(1);
    d.jahrgang = jahrgang;
    if (!knopf.isEmpty())
        f->ui.answerButton(knopf);
    const auto wechsel = Personalien::frageJahrgangswechsel(d.jahrgang, false);
    QCOMPARE(Personalien::speichern(*f->db, d, wechsel), 1);
    QCOMPARE(f->ui.questions().size(), frage.isEmpty() ? 0 : 1);
    if (!frage.isEmpty())
        QVERIFY(f->ui.questions().first().contains(frage));
    auto stufen = [&](const char *tabelle, qint64 nr) {
        RecordSet rs = f->db->select(QStringLiteral("SELECT Stufe FROM ") + QLatin1String(tabelle)
                                         + QStringLiteral(" WHERE SchNummer = ? ORDER BY Stufe"),
                                     {nr});
        QStringList s;
        for (; !rs.eof(); rs.moveNext())
            s << rs.text(0);
        return s.join(QLatin1Char(' '));
    };
    QCOMPARE(stufen("KurseSch", 1), kurse);
    QCOMPARE(stufen("NotenSch", 1), noten);
    QCOMPARE(stufen("KurseSch", 2), QStringLiteral("081 082"));   // nobody else's rows
    QCOMPARE(f->value("SELECT Jahrgang FROM Schueler WHERE SchNummer = 1"), jahrgang);
}

// A student deleted meanwhile: a message, and nothing is written for him.
void TstSchuelerspeichern::verschwundenerSchueler()
{
    Personalien::Daten d = person(7);
    d.foerderFaecher = QStringLiteral("Deu");
    QCOMPARE(Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner), 0);
    QVERIFY(f->ui.saw(QStringLiteral("nicht mehr vorhanden")));
    NotenSeite s;
    s.foerderFaecher = QStringLiteral("Deu");
    s.zelle(0, 1).text = QStringLiteral("2");
    QVERIFY(!N::speichern(*f->db, NotenKontext::aktuell(), 7, s));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Foerdern"), 0);
    QCOMPARE(f->count("SELECT COUNT(*) FROM NotenSch"), 0);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Schueler"), 0);
}

// A failure in the last statement of a save leaves the database as it was,
// with one "Datenbankfehler".
void TstSchuelerspeichern::fehlerImLetztenSchritt_data()
{
    QTest::addColumn<int>("seite");
    QTest::newRow("personal data, existing") << 1;
    QTest::newRow("personal data, new") << 0;
    QTest::newRow("grades") << 2;
}

void TstSchuelerspeichern::fehlerImLetztenSchritt()
{
    QFETCH(int, seite);
    const NotenKontext k = kontext(QStringLiteral("092"), true);
    schueler(1, {{"AbschlussPr9", ""}});
    f->exec("INSERT INTO Foerdern (SchNummer, Stufe, Fach) VALUES (1, '', 'Alt')");
    const QString vorher = allesGespeicherte(*f->db);
    if (seite < 2) {
        f->exec("CREATE TRIGGER kaputt BEFORE INSERT ON Foerdern BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
        Personalien::Daten d = person(seite);
        d.foerderFaecher = QStringLiteral("Deu, Mat");
        QCOMPARE(Personalien::speichern(*f->db, d, Personalien::Jahrgangswechsel::Keiner), 0);
    } else {
        f->exec("CREATE TRIGGER kaputt BEFORE UPDATE OF Abschluss9 ON Schueler BEGIN SELECT RAISE(ABORT, 'kaputt'); END");
        NotenSeite s;
        s.foerderFaecher = QStringLiteral("Eng");
        s.zelle(1, 3).text = QStringLiteral("E3");
        s.fehlzeiten[0].tage = QStringLiteral("3");
        s.prognose = QStringLiteral("ESA");
        s.esaPr9 = true;
        s.esa9okSichtbar = true;
        QVERIFY(!N::speichern(*f->db, k, 1, s));
    }
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY2(f->ui.messages().first().startsWith(QStringLiteral("Datenbankfehler: ")), qPrintable(f->ui.messages().first()));
    QCOMPARE(allesGespeicherte(*f->db), vorher);
}

// --- Grade cells ---------------------------------------------------------------------

// One compulsory cell (Mat, row 1): stored rows before and after as
// "KursArt/Note/NoteJahr/Niveau", ordered by kind.
void TstSchuelerspeichern::notenzelle_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("bearbeitet");
    QTest::addColumn<QStringList>("nachher");
    const QStringList zwei{"K1/4/6/1", "K2/3//2"};
    QTest::newRow("first of two updated") << zwei << 3 << "2+" << -1 << true << QStringList{"K1/12/6/1", "K2/3//2"};
    QTest::newRow("even column: NoteJahr") << zwei << 4 << "1" << -1 << true << QStringList{"K1/4/14/1", "K2/3//2"};
    QTest::newRow("emptied keeps row") << zwei << 3 << "" << -1 << true << QStringList{"K1//6/1", "K2/3//2"};
    QTest::newRow("year grade shown, not edited") << zwei << 3 << "4+" << -1 << false << zwei;
    QTest::newRow("year grade shown, edited") << zwei << 3 << "5" << -1 << true << QStringList{"K1/2/6/1", "K2/3//2"};
    QTest::newRow("empty, no row") << QStringList() << 3 << " " << -1 << true << QStringList();
    QTest::newRow("deleted since loaded") << QStringList() << 3 << "2" << -1 << false << QStringList();
    QTest::newRow("new, course kind and level") << QStringList() << 3 << "E3" << -1 << true << QStringList{"K2/-8//G"};
    QTest::newRow("new, blue") << QStringList() << 1 << "G2" << 1 << true << QStringList{"K/111//1"};
}

void TstSchuelerspeichern::notenzelle()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, spalte);
    QFETCH(QString, text);
    QFETCH(int, niveau);
    QFETCH(bool, bearbeitet);
    QFETCH(QStringList, nachher);
    const NotenKontext k = kontext(QStringLiteral("081"), true);
    for (const QString &z : vorher) {
        const QStringList t = z.split('/');
        f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, NoteJahr, Niveau, LehrerKuerzel) "
                "VALUES (1, 'Mat', ?, ?, ?, ?, ?, 'Lx')",
                {k.kls[spalte - 1], t[0], t[1], t[2], t[3]});
    }
    // The student's level course in Mat at the stage of column 3 (081) is K2.
    f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel) VALUES (9, ?, '081', 'K2', 'MAT')",
            {kJg});
    f->exec("INSERT INTO KurseSch (SchNummer, KursNummer, Stufe, Jahrgang) VALUES (1, 9, '081', ?)", {kJg});
    f->exec("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'Mat', '081', 'G')");
    N::NotenSpeichern(*f->db, k, 1, text, spalte, 1, niveau, bearbeitet);
    RecordSet rs = f->db->select("SELECT KursArt, Note, NoteJahr, Niveau, LehrerKuerzel, Fehlzeit FROM NotenSch "
                                 "ORDER BY KursArt");
    QStringList ist;
    for (; !rs.eof(); rs.moveNext())
        ist << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join('/');
    QCOMPARE(ist, nachher);
    if (vorher.isEmpty() && !nachher.isEmpty())
        QCOMPARE(f->value("SELECT LehrerKuerzel || '/' || Fehlzeit || '/' || ueFehlzeit FROM NotenSch"),
                 QStringLiteral("/0/0"));
}

// Elective cells: checked at the working stage only; the level of a
// language from the level records, "0" otherwise.
void TstSchuelerspeichern::wahlzelle()
{
    const NotenKontext k = kontext(QStringLiteral("082"), true);
    f->exec("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'Spa', '082', 'E')");
    N::NotenSpeichernWP(*f->db, k, 1, "x7", 4, "Spa", "WP1", -1);   // working stage: invalid, nothing
    N::NotenSpeichernWP(*f->db, k, 1, "E2", 4, "Spa", "WP1", -1);
    N::NotenSpeichernWP(*f->db, k, 1, "3", 3, "Inf", "WP2", -1);    // another stage: not checked
    N::NotenSpeichernWP(*f->db, k, 1, "3", 1, "Sp", "WP3", 1);
    RecordSet rs = f->db->select("SELECT FachKuerzel, Stufe, KursArt, Note, NoteJahr, Niveau FROM NotenSch ORDER BY "
                                 "KursArt");
    QStringList ist;
    for (; !rs.eof(); rs.moveNext())
        ist << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5)}.join('/');
    QCOMPARE(ist, (QStringList{"Spa/082/WP1//-11/E", "Inf/081/WP2/8//0", "Sp/071/WP3/8//1"}));
    // Saved again with an invalid grade at the working stage: the grade goes, the row stays.
    N::NotenSpeichernWP(*f->db, k, 1, "x", 4, "Spa", "WP1", 1);
    QCOMPARE(f->value("SELECT NoteJahr || '/' || Niveau FROM NotenSch WHERE KursArt = 'WP1'"), QStringLiteral("/1"));
}

void TstSchuelerspeichern::versTage_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QList<int>>("werte");
    QTest::addColumn<bool>("attest");
    QTest::addColumn<bool>("auflage");
    QTest::addColumn<QString>("zeile");   // stored absences, empty for none
    QTest::addColumn<QString>("mark");
    QTest::newRow("nothing") << false << QList<int>{0, 0, 0, 0, 0} << false << false << "" << "";
    QTest::newRow("only late") << false << QList<int>{0, 0, 0, 0, 2} << false << true << "0/0/0/0/2" << "AA";
    QTest::newRow("only unexcused") << false << QList<int>{0, 1, 0, 0, 0} << true << true << "0/1/0/0/0" << "A";
    QTest::newRow("new") << false << QList<int>{3, 1, 12, 2, 0} << false << false << "3/1/12/2/0" << "";
    QTest::newRow("zeros overwrite") << true << QList<int>{0, 0, 0, 0, 0} << false << false << "0/0/0/0/0" << "";
}

void TstSchuelerspeichern::versTage()
{
    QFETCH(bool, vorhanden);
    QFETCH(QList<int>, werte);
    QFETCH(bool, attest);
    QFETCH(bool, auflage);
    QFETCH(QString, zeile);
    QFETCH(QString, mark);
    const NotenKontext k = kontext(QStringLiteral("081"), true);
    schueler(1, {{"Att071", "x"}});
    if (vorhanden)
        f->exec("INSERT INTO FehlzSch (SchNummer, Stufe, Tage, TageU, Stunden, StundenU, Versp) "
                "VALUES (1, '071', 5, 5, 5, 5, 5)");
    N::VersTage(*f->db, k, 1, werte[0], werte[1], werte[2], werte[3], werte[4], 1, attest, auflage);
    QCOMPARE(f->value("SELECT Tage || '/' || TageU || '/' || Stunden || '/' || StundenU || '/' || Versp FROM FehlzSch "
                      "WHERE SchNummer = 1 AND Stufe = '071'"),
             zeile);
    QCOMPARE(f->value("SELECT Att071 FROM Schueler"), mark);
}

// --- The grade page as a whole ----------------------------------------------------------

// Prognosis and qualification records by stage and school type. Stored
// before: every column "alt"; the columns after as
// Prognose/Abschluss/Abschluss9/AbschlussPr9/MSAPruefung/AbschlPr10MSA.
void TstSchuelerspeichern::seiteZweiAbschluss_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("progno");
    QTest::addColumn<QString>("schalter");   // letters: 9 ESAPr9, e ESAPr10, m MSAPr10, o ESA9OK, v ESA9OK visible
    QTest::addColumn<QString>("schueler");
    QTest::newRow("081") << "081" << true << "" << "" << "alt/alt/alt/alt/alt/alt";
    QTest::newRow("092 ESA with exam") << "092" << true << "ESA" << "9v" << "alt/ESA//ESA/alt/alt";
    QTest::newRow("092 ESA without exam") << "092" << true << "ESA" << "v" << "alt/alt///alt/alt";
    QTest::newRow("092 MSA") << "092" << true << "msa" << "" << "alt/msa/alt/alt/alt/alt";
    QTest::newRow("101 year-9 records") << "101" << true << "MSA" << "ov" << "alt/alt/ESA//alt/alt";
    QTest::newRow("102 StS oA, exam in 9") << "102" << true << "oA" << "9" << "/ESA/alt/alt/alt/alt";
    QTest::newRow("102 StS SEK II, MSA exam") << "102" << true << "SEK II" << "m" << "MSA/SEK II/alt/alt/alt/alt";
    QTest::newRow("102 StS SEK II, no exam") << "102" << true << "SEK II" << "" << "/alt/alt/alt/alt/alt";
    QTest::newRow("102 StS ESA, no switch") << "102" << true << "ESA" << "" << "/alt/alt/alt/alt/alt";
    QTest::newRow("102 StS ESA exam") << "102" << true << "ESA" << "e" << "ESA/ESA/alt/alt/alt/alt";
    QTest::newRow("102 Gy MSA exam") << "102" << false << "MSA" << "m" << "MSAGy/MSA/alt/alt/MSA/";
    QTest::newRow("102 Gy check") << "102" << false << "" << "e" << "MSA/alt/alt/alt//MSA";
    QTest::newRow("102 Gy none") << "102" << false << "" << "" << "MSA/alt/alt/alt//";
}

void TstSchuelerspeichern::seiteZweiAbschluss()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(QString, progno);
    QFETCH(QString, schalter);
    QFETCH(QString, schueler);
    const NotenKontext k = kontext(stufe, sts);
    this->schueler(1, {{"Prognose", "alt"}, {"Abschluss", "alt"}, {"Abschluss9", "alt"}, {"AbschlussPr9", "alt"},
                       {"MSAPruefung", "alt"}, {"AbschlPr10MSA", "alt"}});
    NotenSeite s;
    s.prognose = progno;
    s.kommentar = QStringLiteral("weil");
    s.esaPr9 = schalter.contains('9');
    s.esaPr10 = schalter.contains('e');
    s.msaPr10 = schalter.contains('m');
    s.esa9ok = schalter.contains('o');
    s.esa9okSichtbar = schalter.contains('v');
    QVERIFY(N::speichern(*f->db, k, 1, s));
    QCOMPARE(f->value("SELECT Prognose || '/' || Abschluss || '/' || Abschluss9 || '/' || AbschlussPr9 || '/' || "
                      "MSAPruefung || '/' || AbschlPr10MSA FROM Schueler"),
             schueler);
    // The prognosis row of the working stage keeps what the field shows.
    QCOMPARE(f->value("SELECT Prognose || '/' || Erlaeuterung FROM Prognosen WHERE SchNummer = 1 AND Stufe = ?", {stufe}),
             progno + QStringLiteral("/weil"));
    QVERIFY2(f->ui.messages().isEmpty(), qPrintable(f->ui.messages().join('|')));
}

// Grades of compulsory and six elective rows, level flags, absences and
// support subjects typed, saved and loaded again show the same; learning
// areas go; the level correction runs inside the save.
void TstSchuelerspeichern::seiteZweiRundreise()
{
    const NotenKontext k = kontext(QStringLiteral("082"), true);
    schueler(1);
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (1, 'LbA', '071', 'K', '3'), "
            "(1, 'LbN', '082', 'K', '3'), (2, 'LbN', '082', 'K', '3')");
    // The level course K1 in Deu: the correction gives its grade record level 1.
    f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel) VALUES (1, ?, '082', 'K1', 'Deu')",
            {kJg});
    f->exec("INSERT INTO KurseSch (SchNummer, KursNummer, Stufe, Jahrgang) VALUES (1, 1, '082', ?)", {kJg});
    NotenSeite s;
    s.zelle(0, 4).text = QStringLiteral("E2");
    s.zelle(1, 1).text = QStringLiteral("G3+");
    s.zelle(1, 1).niveau1 = true;
    s.zelle(2, 3).text = QStringLiteral("kB");
    const QStringList wahl{"Spa", "Inf", "The", "Bio", "Mus", "Kun"};
    const QStringList wahlNoten{"E1", "E2", "E3", "E4", "G1", "G2"};
    for (int i = 0; i < 6; ++i) {
        NotenSeite::Zeile &z = s.zeilen[20 + i];
        z.wpFach = wahl[i];
        z.wp = QStringLiteral("WP%1").arg(i % 5 + 1);
        z.n[3].text = wahlNoten[i];
    }
    s.fehlzeiten[3] = {QStringLiteral("2.7"), QStringLiteral("1 Tag"), QString(), QStringLiteral("x"), QString(),
                       true, false};
    s.foerderFaecher = QStringLiteral("Deu Mat");
    s.kompetenz = {2, 0, 0};
    QVERIFY(N::speichern(*f->db, k, 1, s));
    QVERIFY2(f->ui.messages().isEmpty(), qPrintable(f->ui.messages().join('|')));

    NotenSeite wieder;
    for (int r = 20; r <= 25; ++r) {
        wieder.zeilen[r].wpFach = s.zeilen[r].wpFach;
        wieder.zeilen[r].wp = s.zeilen[r].wp;
    }
    NotenSeiteLaden::noten(*f->db, k, 1, wieder);
    for (int r = 0; r < NotenSeite::Zeilen; ++r)
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(wieder.zelle(r, c).text.trimmed(), s.zelle(r, c).text);
    QVERIFY(wieder.zelle(1, 1).niveau1);
    QVERIFY(wieder.zelle(0, 4).niveau1);   // corrected from the K1 course
    QVERIFY(!wieder.zelle(2, 3).niveau1);
    QCOMPARE(f->count("SELECT COUNT(*) FROM NotenSch WHERE FachKuerzel LIKE 'Lb%'"), 1);   // another student's
    QCOMPARE(f->value("SELECT Tage || '/' || TageU || '/' || Stunden || '/' || StundenU FROM FehlzSch "
                      "WHERE Stufe = '082'"),
             QStringLiteral("2/1/0/0"));
    QCOMPARE(f->value("SELECT Att082 FROM Schueler"), QStringLiteral("A"));
    QCOMPARE(Personalien::foerderFaecher(*f->db, 1), QStringLiteral("Deu, Mat"));
    QCOMPARE(f->value("SELECT Komp1 FROM Kompetenzen WHERE Stufe = '082'"), QStringLiteral("000000002"));
}

// The window: page 1 of a new student saved twice gives one student; the
// grade page with no student selected saves nothing.
void TstSchuelerspeichern::fenster()
{
    kontext(QStringLiteral("081"), true);
    schueler(1);
    Schuelerdaten w;
    w.open();
    w.TabPanel1->setCurrentIndex(0);
    w.SchLoesch2_Action();
    w.ctl<QLineEdit>("SchName")->setText(QStringLiteral(" Neu "));
    w.SchSpeichern_Action();
    QVERIFY(f->ui.saw(QStringLiteral("Vorname")));   // the first name is missing: nothing trimmed or saved
    QCOMPARE(w.ctl<QLineEdit>("SchName")->text(), QStringLiteral(" Neu "));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Schueler"), 1);
    f->ui.clear();
    w.ctl<QLineEdit>("SchVorname")->setText(QStringLiteral("Ida"));
    w.ctl<QLineEdit>("FoerderFaecher")->setText(QStringLiteral("Deu, Eng"));
    w.SchSpeichern_Action();
    QCOMPARE(w.ctl<QLabel>("SchNummer")->text(), QStringLiteral("2"));
    QCOMPARE(w.ctl<QLineEdit>("SchName")->text(), QStringLiteral("Neu"));
    w.ctl<QLineEdit>("SchKlasse")->setText(QStringLiteral("8b"));
    w.SchSpeichern_Action();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Schueler"), 2);
    QCOMPARE(f->value("SELECT Name || '/' || Klasse FROM Schueler WHERE SchNummer = 2"), QStringLiteral("Neu/8b"));
    QCOMPARE(w.SchuelerList->rowCount(), 2);
    QCOMPARE(Personalien::foerderFaecher(*f->db, 2), QStringLiteral("Deu, Eng"));
    // The grade page of the chosen student: what the controls show is saved.
    waehle(w.SchuelerList, 0);   // "Nam'e", number 1
    w.TabPanel1->setCurrentIndex(1);
    QCOMPARE(w.SchNumber, 1);
    w.ctl<QLineEdit>("N3", 1)->setText(QStringLiteral("E3"));
    w.ctl<QLineEdit>("FoerderFaecher1")->setText(QStringLiteral("Mat"));
    w.SchSpeichern_Action();
    QCOMPARE(f->value("SELECT Note || '/' || KursArt FROM NotenSch WHERE SchNummer = 1 AND Stufe = '081' AND "
                      "FachKuerzel = 'Mat'"),
             QStringLiteral("-8/K"));
    QCOMPARE(Personalien::foerderFaecher(*f->db, 1), QStringLiteral("Mat"));
    // Grade page without a stored student: nothing.
    w.SchuelerList->clearSelection();
    w.SchNumber = 0;
    w.TabPanel1->setCurrentIndex(1);
    const QString vorher = allesGespeicherte(*f->db);
    w.SchSpeichern_Action();
    QCOMPARE(allesGespeicherte(*f->db), vorher);
    QVERIFY2(f->ui.messages().isEmpty(), qPrintable(f->ui.messages().join('|')));
    w.close();
}

QTEST_MAIN(TstSchuelerspeichern)
#include "tst_schuelerspeichern.moc"
