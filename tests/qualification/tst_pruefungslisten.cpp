// Exam grades taken over from the course lists, and the exam list files.

#include "../schoolyear/SchoolyearFixture.h"
#include "Pruefungskontext.h"

#include "core/Blowfish.h"
#include "core/DateiverwaltungUa.h"
#include "qualification/Pruefungslisten.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// clang-format off

namespace {
const QString kJg = QStringLiteral("2016");
} // namespace

class TstPruefungslisten : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gradesFromCourseLists_data();
    void gradesFromCourseLists();
    void courseListFailureRollsBack();
    void listLines();
    void listFiles();
    void listLimits();
    void listSkips();
    void exportFromCourseList();
    void unwritableFolder();

private:
    void kurs(qint64 nr, const QString &fach, const QString &art, const QString &kursNr, const QString &lehrer);
    void schueler(qint64 nr, const QString &name, const QString &vorname, const QString &klasse, qint64 kurs);
    void pruefung(qint64 nr, const QString &kl, const QString &fach, const QString &abschl, const QString &s = {},
                  const QString &m = {});
    QStringList lies(const QString &datei, bool bin = false);
    // Courses 7 (Deu) and 8 (Mat) of stage 101 with one student examined in both.
    void zweiKurse(const QString &abschl);

    std::unique_ptr<SchoolyearFixture> f;
    QString m_ordner;
};

void TstPruefungslisten::init()
{
    f = std::make_unique<SchoolyearFixture>();
    Jahrgaenge_Klassen::Jhrg = kJg;
    Faechernamen::Fachreihe = {"Deu", "Mat", "Eng", "Spa", "Bio"};
    Faechernamen::FachreiheAnz = 4;
    f->fach(1, "Deu", "Deutsch");
    f->fach(2, "Mat", "Mathematik");
    f->fach(3, "Eng", "Englisch");
    f->fach(4, "Spa", "Spanisch");
    f->fach(5, "Bio", "Biologie");
    f->exec("INSERT INTO Lehrer (LehrerKuerzel, LehrerAnrede, LehrerTitel, LehrerName) VALUES ('ABC', 'Frau', 'Dr. ', 'Abel')");
    m_ordner = f->home.beside("Listen");
    QDir().mkpath(m_ordner);
}

void TstPruefungslisten::cleanup()
{
    f.reset();
}

void TstPruefungslisten::kurs(qint64 nr, const QString &fach, const QString &art, const QString &kursNr,
                              const QString &lehrer)
{
    f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {nr, kJg, Jahrgaenge_Klassen::stufe, art, fach, kursNr, lehrer});
}

void TstPruefungslisten::schueler(qint64 nr, const QString &name, const QString &vorname, const QString &klasse,
                                  qint64 kurs)
{
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang) VALUES (?, ?, ?, ?, ?)",
            {nr, name, vorname, klasse, kJg});
    f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (?, ?)", {kurs, nr});
}

void TstPruefungslisten::pruefung(qint64 nr, const QString &kl, const QString &fach, const QString &abschl,
                                  const QString &s, const QString &m)
{
    if (abschl == "Gy")
        f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, sNote, mNote) VALUES (?, ?, ?, ?, ?)",
                {nr, kJg, fach, s, m});
    else
        f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, sNote, mNote) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {nr, kJg, kl, fach, abschl, s, m});
}

QStringList TstPruefungslisten::lies(const QString &datei, bool bin)
{
    const QString pfad = QDir(m_ordner).filePath(datei);
    QFile file(pfad);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bin) {
        Blowfish cipher;
        cipher.Key(DateiverwaltungUa::Austauschschluessel());
        cipher.Decrypt(bytes);
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        return QString::fromUtf8(bytes).split('\r');
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {"BOM"};
    return QString::fromUtf8(bytes).split('\n');
}

void TstPruefungslisten::zweiKurse(const QString &abschl)
{
    pruefungsKontext("101", true);
    kurs(7, "Deu", "K1", "2", "ABC");
    kurs(8, "Mat", "K", "1", "ABC");
    schueler(1, "A", "V", "10a", 7);
    f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (8, 1)");
    pruefung(1, "10", "Deu", abschl);
    pruefung(1, "10", "Mat", abschl);
}

// ---------------------------------------------------------------------------

void TstPruefungslisten::gradesFromCourseLists_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("msaGy");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("prf");          // NotenSch.Prf of the Deu row
    QTest::addColumn<QString>("expected");     // "KlStufe/Abschl=PFNote" of every Deu row, "Gy=" for MSAPruefung

    QTest::newRow("code 9")            << true  << false << "102" << "9"   << "09/ESA=alt 10/ESA=3+ 10/MSA=alt Gy=alt";
    QTest::newRow("code 8 keeps blank")<< true  << false << "102" << "8"   << "09/ESA=alt 10/ESA=3  10/MSA=alt Gy=alt";
    QTest::newRow("level code")        << true  << false << "102" << "108" << "09/ESA=alt 10/ESA=G3  10/MSA=alt Gy=alt";
    QTest::newRow("kB copied")         << true  << false << "102" << "kB"  << "09/ESA=alt 10/ESA=kB 10/MSA=alt Gy=alt";
    QTest::newRow("nb untouched")      << true  << false << "102" << "nb"  << "09/ESA=alt 10/ESA=alt 10/MSA=alt Gy=alt";
    QTest::newRow("star untouched")    << true  << false << "102" << "*3"  << "09/ESA=alt 10/ESA=alt 10/MSA=alt Gy=alt";
    QTest::newRow("empty untouched")   << true  << false << "102" << ""    << "09/ESA=alt 10/ESA=alt 10/MSA=alt Gy=alt";
    // At a Gymnasium at stage 102 any class level: the class-10 row first.
    QTest::newRow("Gy 102")            << false << false << "102" << "0"   << "09/ESA=alt 10/ESA=6 10/MSA=alt Gy=alt";
    QTest::newRow("Gy class 9")        << false << false << "092" << "0"   << "09/ESA=6 10/ESA=alt 10/MSA=alt Gy=alt";
    QTest::newRow("Gy MSA switch")     << false << true  << "092" << "7"   << "09/ESA=alt 10/ESA=alt 10/MSA=alt Gy=3-";
}

void TstPruefungslisten::gradesFromCourseLists()
{
    QFETCH(bool, sts);
    QFETCH(bool, msaGy);
    QFETCH(QString, stufe);
    QFETCH(QString, prf);
    QFETCH(QString, expected);
    pruefungsKontext(stufe, sts);
    kurs(1, "Deu", "K", "1", "ABC");
    kurs(2, "Bio", "K", "1", "ABC");
    schueler(1, "Berg", "Anna", "10a", 1);
    f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (2, 1)");
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Prf) VALUES (1, 'Deu', ?, 'K', '8', ?), "
            "(1, 'Bio', ?, 'K', '8', '9')", {stufe, prf, stufe});
    for (const char *z : {"09 ESA", "10 ESA", "10 MSA"}) {
        const QStringList t = QString(z).split(' ');
        f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (1, ?, ?, 'Deu', ?, 'alt')",
                {kJg, t[0], t[1]});
    }
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (1, ?, '10', 'Bio', 'ESA', 'alt')", {kJg});
    f->exec("INSERT INTO MSAPruefung (SchNummer, Jahrgang, Fach, PFNote) VALUES (1, ?, 'Deu', 'alt')", {kJg});
    Pruefungen::PruefNoteAusKursliste(msaGy);
    QStringList ist;
    RecordSet rs = f->db->select("SELECT KlStufe, Abschl, PFNote FROM Pruefungen WHERE Fach = 'Deu' ORDER BY KlStufe, Abschl");
    for (; !rs.eof(); rs.moveNext())
        ist << rs.text(0) + '/' + rs.text(1) + '=' + rs.text(2);
    ist << "Gy=" + f->value("SELECT PFNote FROM MSAPruefung");
    QCOMPARE(ist.join(' '), expected);
    QCOMPARE(f->value("SELECT PFNote FROM Pruefungen WHERE Fach = 'Bio'"), QString("alt"));   // no exam subject
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen"), 4);                                   // no row created
}

void TstPruefungslisten::courseListFailureRollsBack()
{
    pruefungsKontext("102", true);
    kurs(1, "Deu", "K", "1", "ABC");
    schueler(1, "Berg", "Anna", "10a", 1);
    schueler(2, "Cohn", "Ben", "10a", 1);
    f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Prf) VALUES "
            "(1, 'Deu', '102', 'K', '8', '9'), (2, 'Deu', '102', 'K', '8', '9')");
    pruefung(1, "10", "Deu", "MSA");
    pruefung(2, "10", "Deu", "MSA");
    // The second student's row cannot be written: the first write goes back too.
    f->exec("CREATE TRIGGER nein BEFORE UPDATE ON Pruefungen WHEN NEW.SchNummer = 2 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    Pruefungen::PruefNoteAusKursliste(false);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Pruefungen WHERE PFNote IS NOT NULL AND PFNote <> ''"), 0);
}

void TstPruefungslisten::listLines()
{
    pruefungsKontext("101", true);
    kurs(7, "Deu", "K1", "2", "ABC");
    // 25 members, 3 candidates (one abroad), one only for another target.
    for (int i = 1; i <= 25; ++i)
        schueler(i, QString("Name%1").arg(i, 2, 10, QChar('0')), "V", "10b", 7);
    f->exec("UPDATE Schueler SET Name = 'Özdemir', Vorname = 'Ali' WHERE SchNummer = 3");
    f->exec("UPDATE Schueler SET Name = 'Ahrens', Vorname = 'Eva', Ausland = 'USA' WHERE SchNummer = 9");
    f->exec("UPDATE Schueler SET Name = 'von Bach', Vorname = 'Jo' WHERE SchNummer = 20");
    pruefung(3, "10", "Deu", "ESA", "2", "3-");
    pruefung(9, "10", "Deu", "ESA");
    pruefung(20, "10", "Deu", "ESA", "4", "");
    pruefung(21, "10", "Deu", "MSA", "1", "1");
    pruefung(22, "10", "Mat", "ESA", "1", "1");
    const Pruefungen::Pruefungsliste l = Pruefungen::PruefungslisteKurs(7, "ESA", false);
    QCOMPARE(l.dateiname, QString("Pr-101-K1 Deu 2 (ABC)-ESA.txt"));
    QCOMPARE(l.zeilen.size(), 26);
    QCOMPARE(l.zeilen.mid(0, 4), QStringList({
        "StS;101;K1;Deutsch 2;Frau Dr. Abel;Pr;ESA",
        "Ahrens, Eva (Ausl),;;;;;;;;;;ESA",
        "v.Bach, Jo (10b),;;;4;;;;;;;ESA",
        "Özdemir, Ali (10b),;;;2;;;3-;;;;ESA"}));
    QCOMPARE(l.zeilen.mid(4), QStringList(22, QString()));
}

void TstPruefungslisten::listFiles()
{
    pruefungsKontext("101", true);
    kurs(7, "Deu", "K1", "2", "ABC");
    for (int i = 1; i <= 5; ++i)
        schueler(i, QString("N%1").arg(i), "V", "10b", 7);
    pruefung(2, "10", "Deu", "ESA", "2", "3");
    Pruefungen::PruefungslistenSchreiben({7}, "ESA", false, m_ordner);
    const QStringList txt = lies("Pr-101-K1 Deu 2 (ABC)-ESA.txt");
    QCOMPARE(txt, QStringList({"StS;101;K1;Deutsch 2;Frau Dr. Abel;Pr;ESA", "N2, V (10b),;;;2;;;3;;;;ESA", "", "", "", "", ""}));
    Pruefungen::PruefungslistenSchreiben({7}, "ESA", true, m_ordner);
    QStringList bin = lies("Pr-101-K1 Deu 2 (ABC)-ESA.bin", true);
    // Every line ends with CR; the plain file ends every line with LF.
    QCOMPARE(bin, txt);
    // Writing again replaces the file.
    f->exec("UPDATE Pruefungen SET sNote = '1'");
    Pruefungen::PruefungslistenSchreiben({7}, "ESA", false, m_ordner);
    QCOMPARE(lies("Pr-101-K1 Deu 2 (ABC)-ESA.txt").at(1), QString("N2, V (10b),;;;1;;;3;;;;ESA"));
    QVERIFY(f->ui.messages().isEmpty());

    // A teacher code with "/" cannot leave the folder.
    f->exec("UPDATE Kurse SET LehrerKuerzel = '../X'");
    Pruefungen::PruefungslistenSchreiben({7}, "ESA", false, m_ordner);
    QVERIFY(QFile::exists(QDir(m_ordner).filePath("Pr-101-K1 Deu 2 (.._X)-ESA.txt")));
}

void TstPruefungslisten::listLimits()
{
    pruefungsKontext("101", true);
    kurs(7, "Eng", "K", "1", "ABC");
    for (int i = 1; i <= 46; ++i) {
        schueler(i, QString("N%1").arg(i, 2, 10, QChar('0')), "V", "10b", 7);
        pruefung(i, "10", "Eng", "MSA");
    }
    const Pruefungen::Pruefungsliste l = Pruefungen::PruefungslisteKurs(7, "MSA", false);
    QCOMPARE(l.zeilen.size(), 46);                 // header, 44 candidates, one empty line
    QCOMPARE(l.zeilen.at(44), QString("N44, V (10b),;;;;;;;;;;MSA"));
    QCOMPARE(l.zeilen.at(45), QString());
    QCOMPARE(l.ohneZeile, QStringList({"N45, V (10b)", "N46, V (10b)"}));
    Pruefungen::PruefungslistenSchreiben({7}, "MSA", false, m_ordner);
    QVERIFY(f->ui.lastMessage().contains("N46, V (10b)"));
}

void TstPruefungslisten::listSkips()
{
    pruefungsKontext("102", false);
    kurs(7, "Bio", "K", "1", "ABC");
    kurs(8, "eng", "K", "1", "ABC");
    kurs(9, "Mat", "K", "1", "ABC");
    schueler(1, "A", "V", "10a", 7);
    f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (8, 1), (9, 1)");
    pruefung(1, "10", "Bio", "MSA");
    pruefung(1, "10", "eng", "MSA");
    pruefung(1, "10", "Mat", "Gy");
    QVERIFY(Pruefungen::PruefungslisteKurs(7, "MSA", false).dateiname.isEmpty());   // Bio has no exam list
    QVERIFY(Pruefungen::PruefungslisteKurs(8, "", false).dateiname.isEmpty());      // empty target
    QVERIFY(Pruefungen::PruefungslisteKurs(99, "MSA", false).dateiname.isEmpty());  // no such course
    QVERIFY(Pruefungen::PruefungslisteKurs(9, "MSA", false).dateiname.isEmpty());   // no candidate
    // At a Gymnasium the upper-stage list holds the MSA candidates.
    const Pruefungen::Pruefungsliste sek = Pruefungen::PruefungslisteKurs(8, "SEKII", false);
    QCOMPARE(sek.dateiname, QString("Pr-102-K eng 1 (ABC)-SEKII.txt"));
    QCOMPARE(sek.zeilen.at(0).section(';', 0, 0) + ';' + sek.zeilen.at(0).section(';', 6), QString("Gy;SEKII"));
    QVERIFY(sek.zeilen.at(1).endsWith(";SEKII"));
    // "MSAGy" reads MSAPruefung.
    QCOMPARE(Pruefungen::PruefungslisteKurs(9, "MSAGy", false).zeilen.size(), 2);
}

void TstPruefungslisten::exportFromCourseList()
{
    zweiKurse("MSA");
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem("7"));
    model.setItem(1, 0, new QStandardItem("8.0"));
    QTableView list;
    list.setModel(&model);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);

    Pruefungen::DatenFuerPrfgProgramm(&list, "MSA", false);
    QCOMPARE(f->ui.messages(), QStringList({"Es sind keine Kurse ausgewählt",
                                            "Bitte die Kurse auswählen, (einzelne Kurse oder alle)."}));
    list.selectRow(1);
    f->ui.clear();
    Pruefungen::DatenFuerPrfgProgramm(&list, "MSA", false);   // folder chooser cancelled
    QCOMPARE(QDir(m_ordner).entryList(QDir::Files), QStringList());
    f->ui.answer(m_ordner);
    Pruefungen::DatenFuerPrfgProgramm(&list, "MSA", false);
    QCOMPARE(QDir(m_ordner).entryList(QDir::Files), QStringList({"Pr-101-K Mat 1 (ABC)-MSA.txt"}));
}

void TstPruefungslisten::unwritableFolder()
{
    zweiKurse("ESA");
    const QString meldung("Speichern nicht möglich: Fehlerhafter Dateiname, Speicherplatz reicht nicht bzw. "
                          "ist schreibgeschützt?");
    // A folder that cannot take the files: a message per course, nothing written.
    Pruefungen::PruefungslistenSchreiben({7, 8}, "ESA", false, QDir(m_ordner).filePath("fehlt"));
    QCOMPARE(f->ui.messages(), QStringList({meldung, meldung}));
    QVERIFY(!QFileInfo::exists(QDir(m_ordner).filePath("fehlt")));
    // A file that cannot be replaced: the message, and the next course is still written.
    f->ui.clear();
    QDir(m_ordner).mkpath("Pr-101-K1 Deu 2 (ABC)-ESA.txt");
    Pruefungen::PruefungslistenSchreiben({7, 8}, "ESA", false, m_ordner);
    QCOMPARE(f->ui.messages(), QStringList({meldung}));
    QCOMPARE(QDir(m_ordner).entryList(QDir::Files | QDir::Hidden), QStringList({"Pr-101-K Mat 1 (ABC)-ESA.txt"}));
}

QTEST_MAIN(TstPruefungslisten)
#include "tst_pruefungslisten.moc"
