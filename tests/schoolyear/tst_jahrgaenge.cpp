// The year-group window and its logic: level and half-year, choosing and
// leaving, saving and renaming, deleting, subject lists, exports, archive
// and backup activation.

#include "SchoolyearFixture.h"

#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/Jahrgangsarchiv.h"
#include "core/Zerlege.h"
#include "TestDatabases.h"
#include "schoolyear/JahrgLaden.h"
#include "schoolyear/Jahrgangsdaten.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;
namespace D = Jahrgangsdaten;

namespace {

const char *const kSchuelerTabellen[] = {"NotenSch",   "KurseSch",    "NiveauSch",  "Fremdsprachen", "FehlzSch",
                                         "Pruefungen", "Kompetenzen", "Prognosen",  "ZwNotenSch",    "Foerdern",
                                         "ZusatzLeistungen", "MSAPruefung", "MSAPruefungTeiln", "Vermerke",
                                         "ZBemerkung"};

} // namespace

class TestJahrgaenge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SchoolyearFixture>();
        m_db = f->db.get();
    }
    void cleanup()
    {
        f.reset();
        WindowRegistry::install(nullptr);
    }

    void stand_data();
    void stand();
    void stufeCode();
    void jahresnoten_data();
    void jahresnoten();
    void ausserhalbDerStufen();
    void ausgang_data();
    void ausgang();
    void schulformAbgelehnt();

    void neuAbgelehnt_data();
    void neuAbgelehnt();
    void neuAngelegt();
    void spaltenJeStufe_data();
    void spaltenJeStufe();
    void umbenennen();
    void umbenennenAbgebrochenOderFehlgeschlagen();

    void loeschen();
    void loeschenAbgebrochenOderOhneSicherung();
    void loeschenFehlerRolltZurueck();
    void jeDatenbank_data();
    void jeDatenbank();

    void exporte();
    void aenderungspruefung();
    void aenderungMitNoten();
    void faecherSpeichern();
    void pruefeListe_data();
    void pruefeListe();
    void kopfkorrektur();

    void fensterOeffnenUndVerlassen();
    void archivUndEinfuegen();
    void sicherungAktivieren();

private:
    std::unique_ptr<SchoolyearFixture> f;
    Database *m_db = nullptr;   // the main database the helpers fill

    void schuelerMitDaten(qint64 nr, const QString &jahrgang)
    {
        QVERIFY(m_db->execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (?, ?, ?, ?)"),
                              {nr, QStringLiteral("Name%1").arg(nr), QStringLiteral("Eva"), jahrgang}));
        for (const char *t : kSchuelerTabellen) {
            const QString table = QLatin1String(t);
            QStringList cols{QStringLiteral("SchNummer")};
            QVariantList vals{nr};
            if (m_db->hasColumn(table, QStringLiteral("Jahrgang"))) {
                cols << QStringLiteral("Jahrgang");
                vals << jahrgang;
            }
            if (m_db->hasColumn(table, QStringLiteral("Stufe"))) {
                cols << QStringLiteral("Stufe");
                vals << QStringLiteral("071");
            }
            // Servers refuse empty key columns.
            for (const ColumnInfo &c : m_db->columns(table)) {
                bool set = false;
                for (const QString &have : cols)
                    set = set || have.compare(c.name, Qt::CaseInsensitive) == 0;
                if (!c.primaryKey || set)
                    continue;
                cols << c.name;
                vals << (c.kind == ColumnKind::Int64 ? QVariant(nr) : QVariant(QStringLiteral("x")));
            }
            QVERIFY2(m_db->insertRecord(table, cols, vals), qPrintable(table + m_db->errorMessage()));
        }
    }
    qint64 zeilenVon(qint64 nr)
    {
        qint64 n = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE SchNummer = ?"), {nr}).toLongLong();
        for (const char *t : kSchuelerTabellen)
            n += m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SchNummer = ?").arg(QLatin1String(t)), {nr})
                     .toLongLong();
        return n;
    }
    void klasse(int nr, const QString &kurz, const QString &jahrgang, const QString &t1 = {}, const QString &t2 = {})
    {
        f->exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2) VALUES (?, ?, ?, "
                               "?, ?)"),
                {nr, kurz, jahrgang, t1, t2});
    }
    void kurs(int nr, const QString &jahrgang, const QString &stufe, const QString &art, const QString &fach,
              const QString &lehrer = {}, int klassen = 1)
    {
        f->exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, "
                               "LehrerKuerzel, KursKlassen) VALUES (?, ?, ?, ?, ?, '1', ?, ?)"),
                {nr, jahrgang, stufe, art, fach, lehrer, klassen});
    }
    D::Eingabe eingabe(const QString &name, const QString &beginn, const QString &nummer = {})
    {
        D::Eingabe e;
        e.name = name;
        e.beginn = beginn;
        e.nummer = nummer;
        return e;
    }
};

// ---- Level and half-year ---------------------------------------------------

void TestJahrgaenge::stand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<int>("hj");
    QTest::newRow("31 Jan") << "2019" << 2019 << QDate(2020, 1, 31) << 5 << 1;
    QTest::newRow("1 Feb") << "2019" << 2019 << QDate(2020, 2, 1) << 5 << 2;
    QTest::newRow("1 Aug") << "2019" << 2019 << QDate(2020, 8, 1) << 6 << 1;
    QTest::newRow("Stufe 4 wird 5/1") << "2020" << 2020 << QDate(2020, 3, 10) << 5 << 1;
    QTest::newRow("2017 am 10.3.2020") << "2017" << 2017 << QDate(2020, 3, 10) << 7 << 2;
    QTest::newRow("IVK 8") << "IVK 8" << 2000 << QDate(2020, 3, 10) << 8 << 2;
    QTest::newRow("IVK 10") << "IVK 10" << 2000 << QDate(2020, 3, 10) << 10 << 2;
    QTest::newRow("IVK MSA+") << "IVK MSA+" << 2019 << QDate(2020, 3, 10) << 10 << 2;
    QTest::newRow("IVK ESA1 nach Eintritt") << "IVK ESA1" << 2015 << QDate(2020, 3, 10) << 9 << 2;
    QTest::newRow("Basis") << "Basis" << 2000 << QDate(2020, 9, 1) << 10 << 1;
}

void TestJahrgaenge::stand()
{
    QFETCH(QString, name);
    QFETCH(int, beginn);
    QFETCH(QDate, heute);
    QFETCH(int, stufe);
    QFETCH(int, hj);
    const D::Stand s = D::arbeitsstand(name, beginn, heute);
    QCOMPARE(s.klStufe, stufe);
    QCOMPARE(s.hj, hj);
    QCOMPARE(J::KlStufe, stufe);
}

void TestJahrgaenge::stufeCode()
{
    QCOMPARE(D::stufeCode(5, 1), QStringLiteral("051"));
    QCOMPARE(D::stufeCode(5, 2), QStringLiteral("052"));
    QCOMPARE(D::stufeCode(10, 1), QStringLiteral("101"));
    QCOMPARE(D::titel(QStringLiteral("2019"), 7, 2), QStringLiteral("Jahrgang 2019 (7/2)"));
}

void TestJahrgaenge::jahresnoten_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("5 mit 1") << 5 << true;
    QTest::newRow("7 leer") << 7 << false;
    QTest::newRow("8 mit 0") << 8 << false;
    QTest::newRow("6 immer") << 6 << true;
    QTest::newRow("10 immer") << 10 << true;
}

void TestJahrgaenge::jahresnoten()
{
    QFETCH(int, stufe);
    QFETCH(bool, erwartet);
    f->jahrgang(1, QStringLiteral("2019"), 2019, {{QStringLiteral("Jahresnoten5"), 1}, {QStringLiteral("Jahresnoten8"), 0}});
    QCOMPARE(D::HoleJahresnoten(QStringLiteral("2019"), stufe), erwartet);
    QVERIFY(!D::HoleJahresnoten(QStringLiteral("fehlt"), 6));
}

void TestJahrgaenge::ausserhalbDerStufen()
{
    f->jahrgang(1, QStringLiteral("alt"), 2005);
    J::stufe = QStringLiteral("072");
    const D::Auswahl a = D::waehle(QStringLiteral("alt"), QDate(2020, 3, 10));
    QVERIFY(a.gefunden);
    QVERIFY(!a.stufeGueltig);
    QCOMPARE(a.klStufe, 19);
    QVERIFY(J::stufe.isEmpty());   // no stage code, no column built from it
    QVERIFY(D::stufeAusserhalbText(a.name, a.klStufe).contains(QStringLiteral("Klassenstufe 19")));
}

void TestJahrgaenge::ausgang_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("halbjahr1");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titel");
    QTest::newRow("7/2") << 7 << false << "072" << "Jahrgang 2019 (7/2)";
    QTest::newRow("10/1") << 10 << true << "101" << "Jahrgang 2019 (10/1)";
    QTest::newRow("5/2") << 5 << false << "052" << "Jahrgang 2019 (5/2)";
}

void TestJahrgaenge::ausgang()
{
    QFETCH(int, stufe);
    QFETCH(bool, halbjahr1);
    QFETCH(QString, code);
    QFETCH(QString, titel);
    f->jahrgang(1, QStringLiteral("2019"), 2019, {{QStringLiteral("JahrgSchulForm"), QStringLiteral("Gy")}});
    J::Jhrg = QStringLiteral("2019");
    J::KlStufe = stufe;
    J::StS = true;
    QVERIFY(!D::ausgang(QStringLiteral("fehlt"), QStringLiteral("2019"), halbjahr1));
    QCOMPARE(J::Menues.FileMenu, QStringLiteral("&Dateien"));
    QVERIFY(D::ausgang(QStringLiteral("2019"), QStringLiteral("2019"), halbjahr1));
    QCOMPARE(J::stufe, code);
    QCOMPARE(J::Menues.FileMenu, titel);
    QVERIFY(!J::StS);
    QVERIFY(!J::schuljahr.isEmpty());
}

void TestJahrgaenge::schulformAbgelehnt()
{
    f->jahrgang(1, QStringLiteral("R1"), 2018, {{QStringLiteral("JahrgSchulForm"), QStringLiteral("RS")}});
    J::KlStufe = 7;
    const D::Auswahl a = D::waehle(QStringLiteral("R1"), QDate(2020, 3, 10));
    QVERIFY(a.gefunden && a.abgelehnt);
    QCOMPARE(J::Jhrg, QStringLiteral("R1"));
    QCOMPARE(globalsModule::Schulform2, QStringLiteral("RS"));
    QCOMPARE(J::KlStufe, 7);   // no new level
}

// ---- Saving ----------------------------------------------------------------

void TestJahrgaenge::neuAbgelehnt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("vergeben, Gross/klein") << " 7b " << "2019" << "Jahrgangsbezeichnung wird schon benutzt!";
    QTest::newRow("vergeben vor Zeichen") << "7B" << "2019" << "Jahrgangsbezeichnung wird schon benutzt!";
    QTest::newRow("Schrägstrich") << "7/c" << "2019" << "Die Zeichen '/' und ':'";
    QTest::newRow("Doppelpunkt") << "7:c" << "2019" << "Die Zeichen '/' und ':'";
    QTest::newRow("Klammer") << "7 (c)" << "2019" << "Das Zeichen '('";
    QTest::newRow("nur Leerzeichen") << "   " << "2019" << "Jahrgangsbezeichnung fehlt.";
    QTest::newRow("Jahr keine Zahl") << "7c" << "neunzehn" << "Jahr des Eintritts in Klasse 5 ist nicht korrekt.";
}

void TestJahrgaenge::neuAbgelehnt()
{
    QFETCH(QString, name);
    QFETCH(QString, beginn);
    QFETCH(QString, meldung);
    f->jahrgang(1, QStringLiteral("7B"), 2019);
    QCOMPARE(D::speichern(eingabe(name, beginn)), D::Gespeichert::Abgelehnt);
    QVERIFY2(f->ui.lastMessage().startsWith(meldung), qPrintable(f->ui.lastMessage()));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge")), 1);
}

void TestJahrgaenge::neuAngelegt()
{
    f->jahrgang(4, QStringLiteral("7B"), 2019);
    J::stu = QStringLiteral("07");
    D::Eingabe e = eingabe(QStringLiteral(" 8a "), QStringLiteral("2018"));
    e.wp[0] = QStringLiteral("Deu, Mat");
    e.wp[1] = QStringLiteral("Frz");
    QCOMPARE(D::speichern(e), D::Gespeichert::Neu);
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = '8a'")), QStringLiteral("5"));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = '8a'")), e.wp[0]);
    QCOMPARE(f->value(QStringLiteral("SELECT JgWP1_07 FROM Jahrgaenge WHERE Jahrgang = '8a'")), QStringLiteral("Frz"));
    QCOMPARE(J::Jhrg, QStringLiteral("8a"));

    // Fixed preparatory names keep the year 2000 and the default list.
    QCOMPARE(D::speichern(eingabe(QStringLiteral("IVK 9"), QStringLiteral("2019"))), D::Gespeichert::Neu);
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgBeginn FROM Jahrgaenge WHERE Jahrgang = 'IVK 9'")), QStringLiteral("2000"));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'IVK 9'")),
             QStringLiteral("Deu, Eng, Mat, Spo"));
}

void TestJahrgaenge::spaltenJeStufe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stu");
    QTest::addColumn<QString>("jahresnotenSpalte");   // empty: none written
    QTest::addColumn<bool>("wpUndDatum");
    QTest::newRow("05") << "2019" << "05" << "Jahresnoten5" << true;
    QTest::newRow("06") << "2019" << "06" << "" << true;
    QTest::newRow("IVK") << "IVK 7-8" << "07" << "" << false;
}

void TestJahrgaenge::spaltenJeStufe()
{
    QFETCH(QString, name);
    QFETCH(QString, stu);
    QFETCH(QString, jahresnotenSpalte);
    QFETCH(bool, wpUndDatum);
    f->jahrgang(3, name, 2019, {{QStringLiteral("Jahresnoten5"), 0}});
    J::Jhrg = name;
    J::stu = stu;
    J::KlStufe = stu.toInt();
    J::Hj = 2;
    J::StS = true;
    D::Eingabe e = eingabe(name, QStringLiteral("2019"), QStringLiteral("3"));
    e.schulform = QStringLiteral("StS");
    e.lbn = true;
    e.jahrNoten = true;
    e.zAusgabe = QStringLiteral("31.01.2020");
    e.wp[0] = QStringLiteral("Deu, Mat, Eng");
    e.wp[2] = QStringLiteral("Spa");
    QCOMPARE(D::speichern(e), D::Gespeichert::Gespeichert);
    const QString sel = QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE JahrgNummer = 3");
    QCOMPARE(f->value(sel.arg(QStringLiteral("JahrgFaecher") + stu)), e.wp[0]);
    QCOMPARE(f->value(sel.arg(QStringLiteral("Lb") + stu)), QStringLiteral("ja"));
    QCOMPARE(f->value(sel.arg(QStringLiteral("JgWP2_") + stu)), wpUndDatum ? QStringLiteral("Spa") : QString());
    QCOMPARE(f->value(sel.arg(QStringLiteral("ZA") + stu + QStringLiteral("2"))),
             wpUndDatum ? QStringLiteral("31.01.2020") : QString());
    if (!jahresnotenSpalte.isEmpty())
        QCOMPARE(f->value(sel.arg(jahresnotenSpalte)), QStringLiteral("1"));
    else
        QCOMPARE(f->value(sel.arg(QStringLiteral("Jahresnoten5"))), QStringLiteral("0"));
    QCOMPARE(f->value(sel.arg(QStringLiteral("HjVersetzt"))), QStringLiteral("0"));
}

void TestJahrgaenge::umbenennen()
{
    f->jahrgang(1, QStringLiteral("7b"), 2019);
    f->jahrgang(2, QStringLiteral("8a"), 2018);
    schuelerMitDaten(1, QStringLiteral("7b"));
    klasse(1, QStringLiteral("7b1"), QStringLiteral("7b"));
    kurs(1, QStringLiteral("7b"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"));
    J::Jhrg = QStringLiteral("7b");
    J::stu = QStringLiteral("07");
    J::KlStufe = 7;

    // A name another year group bears is refused.
    QCOMPARE(D::speichern(eingabe(QStringLiteral("8A"), QStringLiteral("2019"), QStringLiteral("1"))),
             D::Gespeichert::Abgelehnt);
    QCOMPARE(f->ui.lastMessage(), QStringLiteral("Jahrgangsbezeichnung wird schon benutzt!"));
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7/b"), QStringLiteral("2019"), QStringLiteral("1"))),
             D::Gespeichert::Abgelehnt);

    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Ändern"));
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7B"), QStringLiteral("2019"), QStringLiteral("1"))),
             D::Gespeichert::Umbenannt);
    QVERIFY(f->ui.questions().value(0).contains(QStringLiteral("von '7b' in '7B' geändert werden?")));
    QCOMPARE(f->ui.lastMessage(), QStringLiteral("Das Programm muss neu gestartet werden."));
    for (const char *t : {"Jahrgaenge", "Klassen", "Kurse", "KurseSch", "Schueler", "MSAPruefung", "ZwNotenSch",
                          "Pruefungen", "MSAPruefungTeiln"}) {
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Jahrgang = '7b'").arg(QLatin1String(t))), 0);
        QVERIFY(f->count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Jahrgang = '7B'").arg(QLatin1String(t))) > 0);
    }
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge WHERE Jahrgang = '8a'")), 1);
    QCOMPARE(J::Jhrg, QStringLiteral("7B"));
    // Saving again asks nothing.
    f->ui.clear();
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7B"), QStringLiteral("2019"), QStringLiteral("1"))),
             D::Gespeichert::Gespeichert);
    QVERIFY(f->ui.questions().isEmpty());
}

void TestJahrgaenge::umbenennenAbgebrochenOderFehlgeschlagen()
{
    f->jahrgang(1, QStringLiteral("7b"), 2019);
    schuelerMitDaten(1, QStringLiteral("7b"));
    J::Jhrg = QStringLiteral("7b");
    J::stu = QStringLiteral("07");

    f->ui.answerButton(QStringLiteral("Abbruch"));
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7c"), QStringLiteral("2011"), QStringLiteral("1"))),
             D::Gespeichert::Gespeichert);
    QCOMPARE(f->value(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")), QStringLiteral("7b"));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgBeginn FROM Jahrgaenge")), QStringLiteral("2011"));

    // A statement that fails takes the whole save back.
    f->exec(QStringLiteral("DROP TABLE Pruefungen"));
    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Ändern"));
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7c"), QStringLiteral("2012"), QStringLiteral("1"))),
             D::Gespeichert::Fehler);
    QVERIFY(f->ui.saw(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(f->value(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")), QStringLiteral("7b"));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgBeginn FROM Jahrgaenge")), QStringLiteral("2011"));
    QCOMPARE(f->value(QStringLiteral("SELECT Jahrgang FROM Schueler")), QStringLiteral("7b"));
    QCOMPARE(J::Jhrg, QStringLiteral("7b"));
}

// ---- Deleting --------------------------------------------------------------

void TestJahrgaenge::loeschen()
{
    for (auto [nr, name] : {std::pair{1, "7b"}, {2, "7B"}, {3, "7b2"}, {4, "17b"}}) {
        f->jahrgang(nr, QLatin1String(name), 2019);
        schuelerMitDaten(nr * 10, QLatin1String(name));
        schuelerMitDaten(nr * 10 + 1, QLatin1String(name));
        klasse(nr, QLatin1String(name) + QStringLiteral("x"), QLatin1String(name));
        kurs(nr, QLatin1String(name), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"));
    }
    const qint64 vorher = zeilenVon(20);
    J::Jhrg = QStringLiteral("7b");
    J::stufe = QStringLiteral("071");
    f->ui.answerButton(QStringLiteral("Löschen"));
    QCOMPARE(D::loeschen(QStringLiteral("7b")), D::Geloescht::Geloescht);
    QCOMPARE(f->ui.questions().value(0), QStringLiteral("Soll der Jahrgang '7b' wirklich gelöscht werden?\n\nSie sind "
                                                        "dabei, den Jahrgang komplett zulöschen!"));
    QCOMPARE(zeilenVon(10) + zeilenVon(11), 0);
    for (const char *t : {"Jahrgaenge", "Klassen", "Kurse"})
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Jahrgang = '7b'").arg(QLatin1String(t))), 0);
    for (int nr : {20, 21, 30, 31, 40, 41})
        QCOMPARE(zeilenVon(nr), vorher);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge")), 3);
    // A backup copy was taken first; the working year group is gone.
    QCOMPARE(QDir(DateiverwaltungUa::SicherungsPfad).entryList({QStringLiteral("*.rbd")}).size(), 1);
    QVERIFY(J::Jhrg.isEmpty());
    QCOMPARE(J::Menues.FileMenu, QStringLiteral("&Dateien"));
}

void TestJahrgaenge::loeschenAbgebrochenOderOhneSicherung()
{
    f->jahrgang(1, QStringLiteral("7b"), 2019);
    schuelerMitDaten(1, QStringLiteral("7b"));
    const qint64 vorher = zeilenVon(1);
    f->ui.answerButton(QStringLiteral("Abbruch"));
    QCOMPARE(D::loeschen(QStringLiteral("7b")), D::Geloescht::Abgebrochen);
    QCOMPARE(zeilenVon(1), vorher);

    // The backup folder cannot be made: nothing is deleted.
    QFile blocker(f->home.file(QStringLiteral("blockiert")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DateiverwaltungUa::SicherungsPfad = blocker.fileName() + QStringLiteral("/Sicherungskopien");
    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Löschen"));
    QCOMPARE(D::loeschen(QStringLiteral("7b")), D::Geloescht::Abgelehnt);
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("keine Sicherungskopie")));
    QCOMPARE(zeilenVon(1), vorher);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge")), 1);
}

// "7b" beside "7B" (an older database): deleting and renaming touch only the
// one named, on every engine.
void TestJahrgaenge::jeDatenbank_data()
{
    QTest::addColumn<QString>("engine");
    TestDatabases::addEngineRows();
}

void TestJahrgaenge::jeDatenbank()
{
    QFETCH(QString, engine);
    QTemporaryDir dir;
    std::unique_ptr<TestDatabases::Fresh> fresh;
    std::shared_ptr<Database> main = f->db;   // SQLite: the fixture's Wabo.rbd
    if (engine != QLatin1String("sqlite")) {
        bool mustFail = false;
        fresh = TestDatabases::makeOptional(engine, dir, &mustFail);
        if (!fresh) {
            QVERIFY2(!mustFail, qPrintable(engine));
            QSKIP("server not running");
        }
        main.reset(fresh->db.release());
        QVERIFY(Schema::createCurrent(*main));
    }
    globalsModule::WaboDb = main;
    m_db = main.get();
    int nr = 0;
    for (const char *name : {"7b", "7B", "7b2", "17b"}) {
        ++nr;
        QVERIFY(main->insertRecord(QStringLiteral("Jahrgaenge"), {QStringLiteral("JahrgNummer"), QStringLiteral("Jahrgang")},
                                   {nr, QLatin1String(name)}));
        schuelerMitDaten(nr, QLatin1String(name));
    }
    const qint64 vorher = zeilenVon(2);
    QVERIFY(vorher > 10);
    f->ui.answerButton(QStringLiteral("Löschen"));
    QCOMPARE(D::loeschen(QStringLiteral("7b")), D::Geloescht::Geloescht);
    QCOMPARE(zeilenVon(1), 0);
    for (int other : {2, 3, 4})
        QCOMPARE(zeilenVon(other), vorher);

    J::Jhrg = QStringLiteral("7b2");
    f->ui.answerButton(QStringLiteral("Ändern"));
    QCOMPARE(D::speichern(eingabe(QStringLiteral("7c"), QStringLiteral("2019"), QStringLiteral("3"))),
             D::Gespeichert::Umbenannt);
    QCOMPARE(main->scalar(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = '7c'")).toLongLong(), 1);
    QCOMPARE(main->scalar(QStringLiteral("SELECT Jahrgang FROM Schueler WHERE SchNummer = 2")).toString(),
             QStringLiteral("7B"));
    if (main != f->db) {
        // A backup activated into a server database: its tables are refilled
        // from the file, which stays where it is.
        const QString kopie = dir.filePath(QStringLiteral("Kopie.rbd"));
        {
            SQLManagement::SqliteDBHandle k(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + kopie), true);
            QVERIFY(k.connect());
            QVERIFY(Schema::createCurrent(k));
            QVERIFY(k.execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (1, 'neu')")));
            QVERIFY(k.execute(QStringLiteral("INSERT INTO Schule (SchuleNummer, Schule) VALUES (1, 'S')")));
            k.close();
        }
        QVERIFY(D::sicherungAktivieren(kopie));
        QTRY_COMPARE_WITH_TIMEOUT(main->scalar(QStringLiteral("SELECT COUNT(*) FROM Schule")).toLongLong(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(main->scalar(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge")).toLongLong(), 1, 60000);
        QCOMPARE(main->scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")).toString(), QStringLiteral("neu"));
        QVERIFY(QFile::exists(kopie));
        globalsModule::WaboDb = f->db;
        QTRY_VERIFY(main.use_count() == 1);
        main->close();
    }
    globalsModule::WaboDb = f->db;
}

void TestJahrgaenge::loeschenFehlerRolltZurueck()
{
    f->jahrgang(1, QStringLiteral("7b"), 2019);
    schuelerMitDaten(1, QStringLiteral("7b"));
    f->exec(QStringLiteral("DROP TABLE Vermerke"));
    const qint64 noten = f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch"));
    f->ui.answerButton(QStringLiteral("Löschen"));
    QCOMPARE(D::loeschen(QStringLiteral("7b")), D::Geloescht::Fehler);
    QVERIFY(f->ui.saw(QStringLiteral("Datenbankfehler: ")));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch")), noten);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 1);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge")), 1);
}

// ---- Exports ---------------------------------------------------------------

void TestJahrgaenge::exporte()
{
    f->jahrgang(1, QStringLiteral("2019"), 2019);
    f->jahrgang(2, QStringLiteral("2018"), 2018);
    f->jahrgang(3, QStringLiteral("leer"), 2018);
    klasse(1, QStringLiteral("7b"), QStringLiteral("2019"), QStringLiteral("Mü"));
    klasse(2, QStringLiteral("7a"), QStringLiteral("2019"), QString(), QStringLiteral("Sch Kl"));
    klasse(3, QStringLiteral("8a"), QStringLiteral("2018"), QStringLiteral("Ab"), QStringLiteral("Cd"));
    f->fach(1, QStringLiteral("Deu"), QStringLiteral("Deutsch"));
    f->fach(2, QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    f->fach(3, QStringLiteral("Bio"), QStringLiteral("Biologie"));
    kurs(1, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Deu"), QStringLiteral("Le"), 0b11);
    kurs(2, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Deu"), QStringLiteral("Le"), 0b01);
    kurs(3, QStringLiteral("2019"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Mat"), QStringLiteral("Ma"), 0b11);
    kurs(4, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("WP1"), QStringLiteral("Bio"), QStringLiteral("Bi"), 0b10);

    QCOMPARE(D::klassenZeilen({QStringLiteral("2019"), QStringLiteral("2018"), QStringLiteral("fehlt")}),
             QStringList({QStringLiteral("7a;;Sch Kl"), QStringLiteral("7b;Mü;"), QStringLiteral("8a;Ab;Cd")}));

    QString hinweis = QStringLiteral("x");
    const QStringList zeilen = D::unterrVertZeilen(QStringLiteral("2019"), QStringLiteral("072"), &hinweis);
    QCOMPARE(zeilen, QStringList({QStringLiteral("Sch;Tut;7a"), QStringLiteral("Kl;Tut;7a"), QStringLiteral("Le;Deu;7a"),
                                  QStringLiteral("Le;Deu;7a"), QStringLiteral("Mü;Tut;7b"), QStringLiteral("Le;Deu;7b"),
                                  QStringLiteral("Bi;Bio;7b")}));
    QVERIFY(hinweis.isEmpty());
    QVERIFY(D::unterrVertZeilen(QStringLiteral("leer"), QStringLiteral("072")).isEmpty());

    // More classes than the school-dates program reads: all written, noted.
    for (int i = 0; i < 13; ++i)
        klasse(10 + i, QStringLiteral("9%1").arg(QChar(QLatin1Char('a' + i))), QStringLiteral("2018"), QStringLiteral("T%1").arg(i));
    const QStringList viele = D::unterrVertZeilen(QStringLiteral("2018"), QStringLiteral("072"), &hinweis);
    QCOMPARE(viele.size(), 15);
    QVERIFY(hinweis.contains(QStringLiteral("14 Klassen")));

    const QString datei = f->home.file(QStringLiteral("Klassen.txt"));
    QVERIFY(D::schreibeZeilen(datei, zeilen.mid(0, 2)));
    QFile in(datei);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("Sch;Tut;7a\nKl;Tut;7a\n"));
    QVERIFY(!D::schreibeZeilen(f->home.file(QStringLiteral("fehlt/x.txt")), zeilen));
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("konnte nicht geschrieben werden")));
}

// ---- Subject lists ---------------------------------------------------------

void TestJahrgaenge::aenderungspruefung()
{
    f->jahrgang(1, QStringLiteral("2019"), 2019);
    J::Jhrg = QStringLiteral("2019");
    J::stufe = QStringLiteral("072");
    kurs(1, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Bio"));
    kurs(2, QStringLiteral("2019"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Phy"));
    const QStringList alt{QStringLiteral("Deu"), QStringLiteral("Mat"), QStringLiteral("Bio"), QStringLiteral("Phy")};

    // Case and order alone remove nothing.
    QVERIFY(D::FachKzlListeAendern(QStringLiteral("K"), alt, QStringLiteral("phy, bio,mat,  deu,")));
    QVERIFY(f->ui.log.isEmpty());
    // A code with courses at the stage is refused; one at another stage is not.
    QVERIFY(!D::FachKzlListeAendern(QStringLiteral("K"), alt, QStringLiteral("Deu, Mat")));
    QCOMPARE(f->ui.messages(), QStringList{QStringLiteral("Es gibt Kurse in Bio. Zuerst die Kurse löschen!")});
    // Another kind does not count.
    f->ui.clear();
    QVERIFY(D::FachKzlListeAendern(QStringLiteral("WP1"), alt, QStringLiteral("Deu")));
    // Three characters: a warning only.
    f->ui.clear();
    QVERIFY(D::FachKzlListeAendern(QStringLiteral("K"), {}, QStringLiteral("Deu Mat, Bi")));
    QCOMPARE(f->ui.messages(), QStringList{QStringLiteral("Fehler: Fachkürzel müssen 3-stellig sein.")});
    // More than 40 entries are refused.
    f->ui.clear();
    QStringList lang;
    for (int i = 0; i < 41; ++i)
        lang << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    QVERIFY(!D::FachKzlListeAendern(QStringLiteral("K"), {}, lang.join(QStringLiteral(", "))));
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("höchstens 40")));
}

void TestJahrgaenge::aenderungMitNoten()
{
    f->jahrgang(1, QStringLiteral("2019"), 2019);
    J::Jhrg = QStringLiteral("2019");
    J::stufe = QStringLiteral("072");
    for (int nr = 1; nr <= 3; ++nr) {
        f->exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (?, ?, 'Eva', '2019')"),
                {nr, QStringLiteral("Name%1").arg(nr)});
        f->exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (?, 'Bio', "
                               "'072', 'K', '')"),
                {nr});
    }
    f->exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES (1, 'Bio', '071', "
                           "'K', '3')"));
    f->ui.answerButton(QStringLiteral("Löschen"));
    f->ui.answerButton(QStringLiteral("Abbruch"));
    int geloescht = 0;
    QVERIFY(!D::FachKzlListeAendern(QStringLiteral("K"), {QStringLiteral("Bio")}, QString(), &geloescht));
    QCOMPARE(geloescht, 1);
    QCOMPARE(f->ui.questions().size(), 2);
    QVERIFY(f->ui.questions().value(0).endsWith(QStringLiteral(" ist eine Note eingetragen. Löschen?")));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = '072'")), 2);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = '071'")), 1);

    // Through the save: the confirmed deletion stays, the lists are not
    // saved, and the user is told so.
    f->exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher07 = 'Deu, Bio'"));
    J::stu = QStringLiteral("07");
    J::KlStufe = 7;
    globalsModule::zerlegeWP(QStringLiteral("Deu, Bio"), 0);
    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Löschen"));
    f->ui.answerButton(QStringLiteral("Abbruch"));
    const QString wp[6] = {QStringLiteral("Deu")};
    QVERIFY(!D::FaecherSpeichern(QStringLiteral("1"), wp));
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("nicht gespeichert")));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE Stufe = '072'")), 1);
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge")), QStringLiteral("Deu, Bio"));
}

void TestJahrgaenge::faecherSpeichern()
{
    f->jahrgang(7, QStringLiteral("2019"), 2019, {{QStringLiteral("JahrgFaecher07"), QStringLiteral("Deu, Bio")}});
    J::Jhrg = QStringLiteral("2019");
    J::KlStufe = 7;
    J::stu = QStringLiteral("07");
    J::stufe = QStringLiteral("072");
    F::JhrgFaecherNam = J::HoleJahrgFaecher(7);
    const D::Listen geladen = D::HoleJahrgangsFaecher();
    QCOMPARE(geladen.wp[0], QStringLiteral("Deu, Bio"));
    kurs(1, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Bio"));

    QString wp[6] = {QStringLiteral("Deu"), QStringLiteral("Frz"), {}, {}, {}, {}};
    QVERIFY(!D::FaecherSpeichern(QStringLiteral("7"), wp));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge")), QStringLiteral("Deu, Bio"));
    QCOMPARE(f->value(QStringLiteral("SELECT JgWP1_07 FROM Jahrgaenge")), QString());

    wp[0] = QStringLiteral("Deu, Bio, Mat");
    QVERIFY(D::FaecherSpeichern(QStringLiteral("7"), wp));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge")), wp[0]);
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge")), wp[0]);
    QCOMPARE(f->value(QStringLiteral("SELECT JgWP1_07 FROM Jahrgaenge")), QStringLiteral("Frz"));

    // A single elective area: its courses of kind "WP" guard list 1.
    F::W_P = 1;
    F::Fachfolge[1] = QStringLiteral("Frz");
    globalsModule::zerlegeWP(QStringLiteral("Frz"), 1);
    kurs(2, QStringLiteral("2019"), QStringLiteral("072"), QStringLiteral("WP"), QStringLiteral("Frz"));
    wp[1].clear();
    f->ui.clear();
    QVERIFY(!D::FaecherSpeichern(QStringLiteral("7"), wp));
    QCOMPARE(f->ui.lastMessage(), QStringLiteral("Es gibt Kurse in Frz. Zuerst die Kurse löschen!"));

    // A row deleted meanwhile: nothing written, no transaction left open.
    f->ui.clear();
    QVERIFY(!D::FaecherSpeichern(QStringLiteral("99"), wp));
    QVERIFY(!f->db->inTransaction());
    QVERIFY(f->ui.lastMessage().contains(QStringLiteral("nicht gespeichert")));
}

void TestJahrgaenge::pruefeListe_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QStringList>("meldungen");   // beginnings of the findings
    QTest::newRow("Gymnasium") << "Deu, Mat, Eng" << 7 << false << QStringList{"Keine Probleme gefunden."};
    QTest::newRow("leer StS 6") << "" << 6 << true
                                << QStringList{"Fehler: Geographie (Geo) und/oder", "Fehler: Die naturwissenschaftlichen",
                                               "Das Fach Arbeit und Beruf"};
    QTest::newRow("leer StS 8") << "" << 8 << true
                                << QStringList{"Fehler: Geographie (Geo), Geschichte (Ges), Politik",
                                               "Fehler: Die naturwissenschaftlichen", "Das Fach Arbeit und Beruf"};
    QTest::newRow("NuT mit Phy") << "Geo, NuT, Phy, AuB" << 8 << true
                                 << QStringList{"Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                                "Naturwissenschaft"};
    QTest::newRow("GWi mit Geo, 6") << "GWi, Geo, NuT, AuB" << 6 << true
                                    << QStringList{"Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                                   "Gesellschaftswissenschaften (GWi) geben oder die Einzelfächer "
                                                   "Geographie (Geo), Geschichte (Ges)."};
    QTest::newRow("GWi mit PGW, 8") << "GWi, PGW, Bio, AuB" << 8 << true
                                    << QStringList{"Fehler: Es darf im Pflichtbereich nur entweder das umfassende Fach "
                                                   "Gesellschaftswissenschaften (GWi) geben oder die Einzelfächer "
                                                   "Geographie (Geo), Geschichte (Ges), Politik"};
    QTest::newRow("nur PGW, 8") << "PGW, Bio, AuB" << 8 << true << QStringList{"Keine Probleme gefunden."};
    QTest::newRow("Ges falsch benannt") << "Ges" << 8 << false
                                        << QStringList{"Fehler: Das Fachkürzel 'Ges' muss dem Fach Geschichte"};
}

void TestJahrgaenge::pruefeListe()
{
    QFETCH(QString, liste);
    QFETCH(int, stufe);
    QFETCH(bool, sts);
    QFETCH(QStringList, meldungen);
    f->fach(1, QStringLiteral("Ges"), QStringLiteral("Gesellschaft"));
    QStringList text = D::pruefeListe(liste, stufe, sts, true).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(text.size(), meldungen.size());
    for (int i = 0; i < meldungen.size(); ++i)
        QVERIFY2(text.at(i).startsWith(meldungen.at(i)), qPrintable(text.at(i)));
    if (meldungen.value(0).startsWith(QLatin1String("Keine")))
        QCOMPARE(D::pruefeListe(liste, stufe, sts, false), QStringLiteral("Keine weiteren Probleme gefunden."));
}

void TestJahrgaenge::kopfkorrektur()
{
    QVERIFY(D::kopfKorrekt(QStringLiteral("deu,MAT,eng,Bio")));
    QVERIFY(!D::kopfKorrekt(QStringLiteral("Mat, Deu, Eng, Bio")));
    f->jahrgang(1, QStringLiteral("2019"), 2019, {{QStringLiteral("JahrgFaecher07"), QStringLiteral("Mat, Deu, Eng, Bio")}});
    J::Jhrg = QStringLiteral("2019");
    F::JhrgFaecherNam = QStringLiteral("JahrgFaecher07");
    globalsModule::zerlegeWP(QStringLiteral("Mat, Deu, Eng, Bio"), 0);
    QCOMPARE(D::KorrekturPflichtfaecher(QStringLiteral("x")), QStringLiteral("Deu, Mat, Eng, Bio"));
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgFaecher07 FROM Jahrgaenge")), QStringLiteral("Deu, Mat, Eng, Bio"));
    QCOMPARE(D::kopfKorrigiert({}), QStringLiteral("Deu, Mat, Eng"));
    J::Jhrg = QStringLiteral("fehlt");
    QCOMPARE(D::KorrekturPflichtfaecher(QStringLiteral("x")), QStringLiteral("x"));
}

// ---- The window ------------------------------------------------------------

void TestJahrgaenge::fensterOeffnenUndVerlassen()
{
    WindowRegistry registry;
    WindowRegistry::install(&registry);
    JahrgLaden::registrieren();
    f->jahrgang(1, QStringLiteral("2017"), 2017, {{QStringLiteral("JahrgSchulForm"), QStringLiteral("StS")}});
    f->jahrgang(2, QStringLiteral("2020"), 2020);
    Clock::setFixedDate(QDate(2020, 3, 10));
    QString titel;
    J::menuesGeaendert = nullptr;

    auto *andere = registry.open(QStringLiteral("Schuelerdaten"));
    auto *w = qobject_cast<JahrgLaden *>(registry.open(QStringLiteral("JahrgLaden")));
    QVERIFY(w);
    QVERIFY(!andere->isVisible());   // the other window was asked to close
    QCOMPARE(w->windowTitle(), QStringLiteral("Jahrgänge"));
    QCOMPARE(w->JgList()->rowCount(), 2);
    QVERIFY(!w->ctl(QStringLiteral("Archivieren"))->isEnabled());
    for (const char *n : {"Rectangle1", "JgSpeichern", "JgLoeschen", "Rectangle2", "StaticText1611"})
        QVERIFY2(w->ctl(QLatin1String(n))->isHidden(), n);
    QVERIFY(w->ctl(QStringLiteral("TabellenBearbeiten"))->isHidden());
    for (const char *mark : {"InfoKomp1121", "InfoKomp11211", "InfoKompLB", "InfoKomp112", "InfoKomp111", "InfoKomp11"})
        QVERIFY2(JahrgLaden::hilfetext(QLatin1String(mark)).endsWith(QStringLiteral("\n.")), mark);
    QCOMPARE(w->SchulformPopup()->currentIndex(), 0);

    // A year group entering class 5 next August: 5/1, held.
    w->waehleZeile(QStringLiteral("2020"));
    QCOMPARE(w->KlassePopup()->currentText(), QStringLiteral("5"));
    QVERIFY(w->halbjahr(1)->Value());
    QVERIFY(!w->halbjahr(2)->Value());
    QCOMPARE(w->StufeIst, QStringLiteral("5"));

    w->waehleZeile(QStringLiteral("2017"));
    QCOMPARE(w->JgBezeichnung()->text(), QStringLiteral("2017"));
    QCOMPARE(w->KlassePopup()->currentText(), QStringLiteral("7"));
    QVERIFY(w->halbjahr(2)->Value());
    QCOMPARE(w->SchulformPopup()->currentText(), QStringLiteral("StS"));
    QVERIFY(w->ctl(QStringLiteral("Archivieren"))->isEnabled());
    QCOMPARE(J::stufe, QStringLiteral("072"));

    // The user's level and half-year.
    w->KlassePopup()->setCurrentIndex(4);
    emit w->KlassePopup()->activated(4);
    QCOMPARE(J::stufe, QStringLiteral("092"));
    QVERIFY(Zensuren::Jahresnoten);
    w->halbjahr(1)->setValue(true);
    w->class_iOS_Button1_ValueChanged(1);
    QCOMPARE(J::stufe, QStringLiteral("091"));
    QVERIFY(!w->halbjahr(2)->Value());
    w->KlassePopup()->setCurrentIndex(2);
    emit w->KlassePopup()->activated(2);
    w->halbjahr(2)->setValue(true);
    w->class_iOS_Button1_ValueChanged(2);

    // Saving keeps the values in the window.
    w->ZAusgabe()->setText(QStringLiteral("28.01.2020"));
    w->JgSpeichern_Action();
    QCOMPARE(f->value(QStringLiteral("SELECT ZA072 FROM Jahrgaenge WHERE Jahrgang = '2017'")), QStringLiteral("28.01.2020"));
    QCOMPARE(w->JgBegin()->text(), QStringLiteral("2017"));
    QCOMPARE(w->JgNummer()->text(), QStringLiteral("1"));

    // The class list of the selected year groups.
    w->waehleZeile(QStringLiteral("2017"));
    klasse(1, QStringLiteral("7a"), QStringLiteral("2017"), QStringLiteral("Ab"));
    const QString datei = f->home.file(QStringLiteral("Klassen.txt"));
    f->ui.answer(datei);
    w->PushButton1_Action();
    QFile klassen(datei);
    QVERIFY(klassen.open(QIODevice::ReadOnly));
    QCOMPARE(klassen.readAll(), QByteArray("7a;Ab;\n"));

    // Leaving makes it the working year group.
    QVERIFY(registry.closeWindow(w));
    QCOMPARE(J::Menues.FileMenu, QStringLiteral("Jahrgang 2017 (7/2)"));
    QCOMPARE(J::Jhrg, QStringLiteral("2017"));
    QCOMPARE(J::stufe, QStringLiteral("072"));
    QVERIFY(J::StS);
}

void TestJahrgaenge::archivUndEinfuegen()
{
    WindowRegistry registry;
    WindowRegistry::install(&registry);
    JahrgLaden::registrieren();
    const QString name = QStringLiteral("7'b");
    f->jahrgang(5, name, 2019);
    schuelerMitDaten(8, name);
    klasse(3, QStringLiteral("7'b1"), name);
    Clock::setFixedDate(QDate(2020, 3, 10));
    globalsModule::SchuleKurz1 = QStringLiteral("ABC");
    auto *w = qobject_cast<JahrgLaden *>(registry.open(QStringLiteral("JahrgLaden")));
    w->waehleZeile(name);
    const QString ordner = f->home.file(QStringLiteral("Archiv"));
    QVERIFY(QDir().mkpath(ordner));
    f->ui.answer(ordner);
    w->Archivieren_Action();
    const QString archiv = QDir(ordner).filePath(QStringLiteral("ABC-7'b.rbd"));
    QVERIFY(QFile::exists(archiv));

    // The name is in use here: refused, nothing inserted.
    f->ui.clear();
    f->ui.answer(archiv);
    w->Einfuegen_Action();
    QVERIFY(f->ui.saw(QStringLiteral("Den Jahrgang gibt es in ")));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 1);

    // Deleted and inserted again: whole, with new numbers.
    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Löschen"));
    QCOMPARE(D::loeschen(name), D::Geloescht::Geloescht);
    f->jahrgang(9, QStringLiteral("anderer"), 2018);
    schuelerMitDaten(20, QStringLiteral("anderer"));
    f->ui.answer(archiv);
    w->Einfuegen_Action();
    QCOMPARE(f->value(QStringLiteral("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = ?"), {name}), QStringLiteral("10"));
    QCOMPARE(f->value(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"), {name}), QStringLiteral("21"));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = 21")), 1);
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Klassen WHERE Jahrgang = ?"), {name}), 1);
    QCOMPARE(w->JgList()->rowCount(), 2);

    // An archive enciphered with the old key is read through the converter;
    // the main database stays plain.
    if (!SQLManagement::keyConverterPath().isEmpty()) {
        const QString verschl = QDir(ordner).filePath(QStringLiteral("verschl.rbd"));
        QString error;
        QVERIFY2(SQLManagement::runKeyConverter(QStringLiteral("encrypt"), archiv, verschl,
                                                globalsModule::AltDateiSchluessel, &error),
                 qPrintable(error));
        f->ui.clear();
        f->ui.answerButton(QStringLiteral("Löschen"));
        QCOMPARE(D::loeschen(name), D::Geloescht::Geloescht);
        f->ui.answer(verschl);
        w->Einfuegen_Action();
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE Jahrgang = ?"), {name}), 1);
        QVERIFY(SQLManagement::isPlainSqliteFile(f->db->databaseFile()));
    }
    registry.closeWindow(w);
}

void TestJahrgaenge::sicherungAktivieren()
{
    WindowRegistry registry;
    WindowRegistry::install(&registry);
    JahrgLaden::registrieren();
    f->jahrgang(1, QStringLiteral("alt"), 2019);
    auto *w = qobject_cast<JahrgLaden *>(registry.open(QStringLiteral("JahrgLaden")));
    const QString haupt = f->db->databaseFile();

    // Declined, cancelled, not a database name: nothing happens.
    f->ui.answerButton(QStringLiteral("Abbruch"));
    w->Archivladen1_Action();
    f->ui.answerButton(QStringLiteral("Aktivieren"));
    w->Archivladen1_Action();   // no file chosen
    const QString text = f->home.file(QStringLiteral("notiz.txt"));
    QFile(text).open(QIODevice::WriteOnly);
    QVERIFY(!D::sicherungAktivieren(text));
    QCOMPARE(f->ui.lastMessage(), QStringLiteral("Bitte eine Datenbank wählen."));
    const QString kaputt = f->home.file(QStringLiteral("kaputt.rbd"));
    {
        QFile k(kaputt);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write("keine Datenbank");
    }
    QVERIFY(!D::sicherungAktivieren(kaputt));
    QVERIFY(QDir(DateiverwaltungUa::SicherungsPfad).entryList({QStringLiteral("*.rbd")}).isEmpty());

    // A backup of another school with the year group "neu".
    const QString kopie = f->home.file(QStringLiteral("Kopie.rbd"));
    {
        SQLManagement::SqliteDBHandle k(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + kopie), true);
        QVERIFY(k.connect());
        QVERIFY(Schema::createCurrent(k));
        QVERIFY(k.execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (1, 'neu')")));
        k.close();
    }
    // No backup of the current database: nothing replaced.
    const QString sicherung = DateiverwaltungUa::SicherungsPfad;
    QFile blocker(f->home.file(QStringLiteral("blockiert")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DateiverwaltungUa::SicherungsPfad = blocker.fileName() + QStringLiteral("/x");
    QVERIFY(!D::sicherungAktivieren(kopie));
    QVERIFY(QFile::exists(kopie));
    QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge WHERE Jahrgang = 'alt'")), 1);

    DateiverwaltungUa::SicherungsPfad = sicherung;
    f->ui.clear();
    f->ui.answerButton(QStringLiteral("Aktivieren"));
    f->ui.answer(kopie);
    w->Archivladen1_Action();
    QVERIFY(QFile::exists(kopie));
    QCOMPARE(QDir(sicherung).entryList({QStringLiteral("*.rbd")}).size(), 1);
    QVERIFY(globalsModule::WaboDb);
    QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")).toString(),
             QStringLiteral("neu"));
    QCOMPARE(w->JgList()->rowCount(), 1);
    QCOMPARE(QFileInfo(haupt).exists(), true);
    registry.closeWindow(w);

    // A copy enciphered with the old key is taken in the same pass and
    // stored plain.
    if (!SQLManagement::keyConverterPath().isEmpty()) {
        const QString klar = f->home.file(QStringLiteral("klar.rbd"));
        const QString verschl = f->home.file(QStringLiteral("verschl.rbd"));
        {
            SQLManagement::SqliteDBHandle k(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + klar), true);
            QVERIFY(k.connect());
            QVERIFY(Schema::createCurrent(k));
            QVERIFY(k.execute(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (1, 'kodiert')")));
            k.close();
        }
        QString error;
        QVERIFY2(SQLManagement::runKeyConverter(QStringLiteral("encrypt"), klar, verschl,
                                                globalsModule::AltDateiSchluessel, &error),
                 qPrintable(error));
        QVERIFY(!SQLManagement::isPlainSqliteFile(verschl));
        QVERIFY(D::sicherungAktivieren(verschl));
        QCOMPARE(globalsModule::WaboDb->scalar(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge")).toString(),
                 QStringLiteral("kodiert"));
        QVERIFY(SQLManagement::isPlainSqliteFile(haupt));
        QVERIFY(!SQLManagement::isPlainSqliteFile(verschl));
    }
    globalsModule::WaboDb->close();
    globalsModule::WaboDb = f->db;
}

QTEST_MAIN(TestJahrgaenge)
#include "tst_jahrgaenge.moc"
