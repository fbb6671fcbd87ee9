// Report grades: the collector on a small database, the finder, the printed
// grade text and the remark on grades.

#include "../grades/NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "printing/zeugnis/Zeugnisnoten.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Drucken;

class TstZeugnisnoten : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void collector_data();
    void collector();
    void tooManyRows();
    void failingQueryRaises();
    void finderSearchesAllReportRows();
    void languageLookup_data();
    void languageLookup();

    void gradeText_data();
    void gradeText();
    void zieldiffPlus();
    void remark_data();
    void remark();

private:
    // Runs the steps of a case: "note Fach Stufe Art Note [Niveau]",
    // "pruef Kl Fach Abschl PFNote", "set Spalte Wert" (Schueler),
    // "zus Art Stufe Note Thema", "fs Sprache2 Von2 [Sprache3 Von3]".
    bool schritte(const QStringList &steps);
    std::unique_ptr<NotenFixture> f;
};

void TstZeugnisnoten::init()
{
    // The grade text and the remark need no database.
    if (!QByteArray(QTest::currentTestFunction()).startsWith("collector") &&
        !QByteArray(QTest::currentTestFunction()).contains("Query") &&
        !QByteArray(QTest::currentTestFunction()).contains("Rows") &&
        !QByteArray(QTest::currentTestFunction()).startsWith("language"))
        return;
    f = std::make_unique<NotenFixture>();
    QVERIFY(f->ok());
    Faechernamen::Fachreihe = {"Ges", "Deu", "Mat", "Eng", "Frz", "Spa", "Tur", "Spo"};
    Faechernamen::PflichtFaecher = QStringLiteral("Deu,Mat,Ges,Spo");
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat,Tur");
    QVERIFY(f->fach("Deu", "Deutsch"));
    QVERIFY(f->fach("Mat", "Mathematik"));
    QVERIFY(f->fach("Eng", "Englisch"));
    QVERIFY(f->fach("Frz", "Französisch"));
    QVERIFY(f->fach("Spa", "Spanisch"));
    QVERIFY(f->fach("Tur", "Türkisch", {}, "Herkunftssprache"));
    QVERIFY(f->fach("Ges", "Geschichte"));
    QVERIFY(f->fach("Spo", "Sport"));
    QVERIFY(f->schueler(1));
}

void TstZeugnisnoten::cleanup()
{
    f.reset();
}

bool TstZeugnisnoten::schritte(const QStringList &steps)
{
    for (const QString &s : steps) {
        const QStringList w = s.split(QLatin1Char(' '));
        bool ok = false;
        if (w[0] == "note")
            ok = f->note(1, w[1], w[2], w[3], w[4], {}, w.value(5));
        else if (w[0] == "pruef")
            ok = f->pruefung(1, w[1], w[2], w[3], w[4]);
        else if (w[0] == "set" &&
                 QStringList({"Abschluss", "Abschluss9", "AbschlussPr9", "Prognose", "Att092"}).contains(w[1]))
            ok = f->exec("UPDATE Schueler SET " + w[1] + " = ?", {w.mid(2).join(' ')});
        else if (w[0] == "zus")
            ok = f->exec("INSERT INTO ZusatzLeistungen (SchNummer, Art, Stufe, Note, Thema) VALUES (1, ?, ?, ?, ?)",
                         {w[1], w[2], w[3], w.mid(4).join(' ')});
        else if (w[0] == "fs")
            ok = f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von, Sprache2, Spr2Von, Sprache3, "
                         "Spr3Von) VALUES (1, 'Englisch', '5', ?, ?, ?, ?)",
                         {w[1], w[2], w.value(3), w.value(4)});
        if (!ok) {
            qWarning("step failed: %s", qPrintable(s));
            return false;
        }
    }
    return true;
}

// Rows as "subject|grade|level|kind|from|exam", then the header cells (0,2)
// and (0,4) and the company learning task and practice-oriented exam.
static QStringList ergebnis(const ReportGradeMatrix &m, const ZeugnisKontext &k)
{
    QStringList out;
    for (int r = 1; r <= zeilenzahl(m); ++r)
        out << QStringList{m.at(r, ColSubject),    m.at(r, ColGrade),        m.at(r, ColLevel),
                           m.at(r, ColCourseType), m.at(r, ColLanguageFrom), m.at(r, ColExamGrade)}
                   .join('|');
    out << "hdr " + m.at(0, HdrNiveaukurse) + "|" + m.at(0, HdrWeitereSprachen);
    if (k.BLA)
        out << "BLA " + k.BLANote + "|" + k.BLAThema;
    if (k.PHS)
        out << "PoP " + k.PNote + "|" + k.PThema;
    return out;
}

void TstZeugnisnoten::collector_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("esa");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no rows, still reads the learning task")
        << "092" << true << false << QStringList{"zus BLA 092 2- Werkstatt"} << QStringList{"hdr |", "BLA 2|Werkstatt"};
    QTest::newRow("Gymnasium: no level mark, no learning task")
        << "092" << false << false
        << QStringList{"note Deu 092 K1 -8 1", "zus BLA 092 2 Werkstatt", "zus PoP 091 1 Praxis"}
        << QStringList{"Deu|-8|1|K1||", "hdr |"};
    QTest::newRow("091: grades unchanged")
        << "091" << true << false << QStringList{"set AbschlussPr9 ESA", "note Deu 091 K 108", "pruef 09 Deu ESA G5"}
        << QStringList{"Deu|108||K||", "hdr |"};
    QTest::newRow("102 MSA, SEK II: overall grade")
        << "102" << true << false
        << QStringList{"set Prognose MSA", "set Abschluss SEK II", "note Deu 102 K -8", "pruef 10 Deu MSA E1",
                       "note Ges 102 K 8"}
        << QStringList{"Ges|8||K||", "Deu|-10||K||E1", "hdr |"};
    QTest::newRow("102 MSA, eESA: exam column emptied, overall grade")
        << "102" << true << false
        << QStringList{"set Prognose MSA", "set Abschluss eESA", "note Deu 102 K -8", "pruef 10 Deu MSA E1"}
        << QStringList{"Deu|-10||K||", "hdr |"};
    QTest::newRow("MSAGy: grades stay") << "102" << false << false
                                        << QStringList{"set Prognose MSAGy", "set Abschluss MSA", "note Mat 102 K 8"}
                                        << QStringList{"Mat|8||K||", "hdr |"};
    QTest::newRow("092 without class-9 exam: no overall grade")
        << "092" << true << false << QStringList{"set Abschluss9 ESA", "note Deu 092 K 108", "pruef 09 Deu ESA G1"}
        << QStringList{"Deu|108||K||", "hdr |"};
    QTest::newRow("092 with class-9 exam: overall grade")
        << "092" << true << false
        << QStringList{"set AbschlussPr9 ESA", "set Abschluss9 ESA", "note Deu 092 K 108", "pruef 09 Deu ESA G1"}
        << QStringList{"Deu|110||K||G1", "hdr |"};
    QTest::newRow("befreit is never rewritten")
        << "092" << true << false << QStringList{"set Att092 A", "note Spo 092 K 11", "note Deu 092 K 8"}
        << QStringList{"Deu|8||K||", "Spo|befreit||||", "hdr |"};
    QTest::newRow("one further language")
        << "082" << true << false << QStringList{"fs Französisch 6", "note Ges 082 K 8", "note Frz 082 K2 -8 2",
                                                 "note Mat 082 K 5", "note Eng 082 K 9", "note Deu 082 K 7"}
        << QStringList{"Deu|7||K||",     "Eng|9||K||", "Mat|5||K||", "Ges|8||K||", "weitere Sprache:||1|||",
                       "Frz|-8|2|K2|6|", "hdr 1|1"};
    QTest::newRow("two further languages, one not in the sequence")
        << "082" << true << false
        << QStringList{"fs Französisch 6", "note Frz 082 K 8", "note Spa 082 K 9", "note Deu 082 K 7"}
        << QStringList{"Deu|7||K||", "weitere Sprachen:|||||", "Frz|8||K|6|", "Spa|9||K|200|", "hdr |2"};
    QTest::newRow("final certificate of the ESA: ESA report grade")
        << "102" << true << true
        << QStringList{"set Prognose ESA", "set Abschluss ESA", "note Deu 102 K 108", "pruef 10 Deu ESA G1",
                       "note Ges 102 K 8"}
        << QStringList{"Ges|8||K||", "Deu|110||K||110", "hdr |"};
    QTest::newRow("learning task 2- from half-year 1, exam of either half-year")
        << "102" << true << false << QStringList{"zus BLA 101 2- Werkstatt", "zus PoP 101 3+ Praxis"}
        << QStringList{"hdr |", "BLA 2|Werkstatt", "PoP 3|Praxis"};
}

void TstZeugnisnoten::collector()
{
    QFETCH(QString, stufe);
    QFETCH(bool, sts);
    QFETCH(bool, esa);
    QFETCH(QStringList, steps);
    NotenFixture::kontext(stufe, sts);
    QVERIFY(schritte(steps));
    ReportGradeMatrix m = neueZeugnismatrix();
    ZeugnisKontext k;
    k.BLA = k.PHS = true; // left over from the student before
    QVERIFY(ZeugnisNotenerfassen(1, m, esa, k));
    QTEST(ergebnis(m, k), "expected");
}

void TstZeugnisnoten::tooManyRows()
{
    ScriptedUserInteraction ui;
    NotenFixture::kontext("082", true);
    QVERIFY(f->exec("UPDATE Schueler SET Vorname = 'Jan', Name = 'O''Brien'"));
    for (int i = 0; i < 31; ++i) {
        const QString code = QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(f->fach(code, code));
        Faechernamen::Fachreihe << code;
        Faechernamen::PflichtFaecher += "," + code;
        QVERIFY(f->note(1, code, "082", "K", "8"));
    }
    ReportGradeMatrix m = neueZeugnismatrix();
    ZeugnisKontext k;
    QVERIFY(!ZeugnisNotenerfassen(1, m, false, k));
    QCOMPARE(zeilenzahl(m), 0);
    QCOMPARE(ui.messages().size(), 1);
    QVERIFY(ui.lastMessage().contains("Jan O'Brien"));
    QVERIFY(ui.lastMessage().contains("31"));

    // 30 rows fit.
    QVERIFY(f->exec("DELETE FROM NotenSch WHERE FachKuerzel = 'F30'"));
    ReportGradeMatrix m2 = neueZeugnismatrix();
    QVERIFY(ZeugnisNotenerfassen(1, m2, false, k));
    QCOMPARE(zeilenzahl(m2), 30);
    QCOMPARE(m2.at(30, ColSubject), QString("F29"));
}

void TstZeugnisnoten::failingQueryRaises()
{
    NotenFixture::kontext("092", true);
    QVERIFY(f->exec("DROP TABLE ZusatzLeistungen"));
    ReportGradeMatrix m = neueZeugnismatrix();
    ZeugnisKontext k;
    QVERIFY_THROWS_EXCEPTION(QueryError, ZeugnisNotenerfassen(1, m, false, k));
}

void TstZeugnisnoten::finderSearchesAllReportRows()
{
    ReportGradeMatrix m = neueZeugnismatrix();
    m.set(0, HdrZeilen, "22");
    for (int r = 1; r <= 22; ++r) {
        m.set(r, ColSubject, QStringLiteral("F%1").arg(r));
        m.set(r, ColCourseType, "K1");
    }
    m.set(0, ColSubject, "F21"); // the header row is no report row
    QVERIFY(suchedatsatz11("f21", m));
    QCOMPARE(suchedatsatz("f21", m, "K"), 21);
    QVERIFY(m.at(21, ColSubject).isEmpty());
    QVERIFY(!suchedatsatz11("F21", m));
    QCOMPARE(suchedatsatz("F22", m, "WP"), -1);
    QCOMPARE(m.at(22, ColSubject), QString("F22"));
    m.set(3, ColSubject, "F22");
    QCOMPARE(suchedatsatz("F22", m, "K1"), 22);
    QVERIFY(m.at(3, ColSubject).isEmpty());
}

void TstZeugnisnoten::languageLookup_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("spr2Von");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("stunden");
    QTest::newRow("no language") << "Ges"
                                 << "7"
                                 << ""
                                 << "4";
    QTest::newRow("heritage language") << "Tur"
                                       << "7"
                                       << "100"
                                       << "S";
    QTest::newRow("second language") << "Frz"
                                     << "7"
                                     << "7"
                                     << "S";
    QTest::newRow("English") << "Eng"
                             << "7"
                             << "5"
                             << "S";
    QTest::newRow("not in the sequence") << "Spa"
                                         << "7"
                                         << "0"
                                         << "S";
    QTest::newRow("empty start") << "Frz"
                                 << ""
                                 << ""
                                 << "S";
    QTest::newRow("part of an entry") << "Fr"
                                      << "7"
                                      << ""
                                      << "4";
}

void TstZeugnisnoten::languageLookup()
{
    QFETCH(QString, fach);
    QFETCH(QString, spr2Von);
    QVERIFY(schritte({"fs Französisch " + spr2Von}));
    ReportGradeMatrix m = neueZeugnismatrix();
    m.set(3, ColLanguageFrom, "alt");
    m.set(3, ColWeeklyHours, "4");
    SucheSpracheVon1(fach, 1, 3, m);
    QTEST(m.at(3, ColLanguageFrom), "von");
    QTEST(m.at(3, ColWeeklyHours), "stunden");

    QVERIFY(f->exec("DROP TABLE Fremdsprachen"));
    if (fach == "Frz")
        QVERIFY_THROWS_EXCEPTION(QueryError, SucheSpracheVon1(fach, 1, 3, m));
}

void TstZeugnisnoten::gradeText_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("tendenz");
    QTest::addColumn<bool>("sts");
    QTest::addColumn<int>("kl");
    QTest::addColumn<bool>("zieldiff");
    QTest::addColumn<bool>("gNote");
    QTest::addColumn<QString>("expected");

    const QStringList an{"1", "1 ", "1-", "2+", "2 ", "2-", "3+", "3 ", "3-", "4+", "4 ", "4-", "5+", "5 ", "5-", "6"};
    const QStringList aus{"1", "1 ", "1", "2", "2 ", "2", "3", "3 ", "3", "4", "4 ", "4", "5", "5 ", "5", "6"};
    for (int p = 15; p >= 0; --p) {
        QTest::addRow("%d on", p) << QString::number(p) << true << true << 8 << false << false << an[15 - p];
        QTest::addRow("%d off", p) << QString::number(p) << false << true << 8 << false << false << aus[15 - p];
    }
    struct Fall {
        const char *name, *note;
        bool tendenz, sts;
        int kl;
        bool zieldiff, gNote;
        const char *expected;
    };
    const Fall faelle[] = {
        {"empty", "", true, true, 8, false, false, ""},
        {"star with blanks", " * ", true, true, 8, false, false, " * "},
        {"kB StS 8", "kB", true, true, 8, false, false, "G6"},
        {"KB StS 8", "KB", true, true, 8, false, false, "G6"},
        {"kB StS 6", "kB", true, true, 6, false, false, "6"},
        {"kB StS 9 zieldiff", "kB", true, true, 9, true, false, "6"},
        {"kB Gy 8", "kB", true, false, 8, false, false, "6"},
        {"nb", "nb", false, true, 5, false, false, "nicht bewertbar"},
        {"*G3+ on 8", "*G3+", true, true, 8, true, false, "  3+"},
        {"*G3+ off 8", "*G3+", false, true, 8, true, false, "  3"},
        {"*E1+ on 8", "*E1+", true, true, 8, true, false, "  1"},
        {"*E1+ off 8", "*E1+", false, true, 8, true, false, "  1"},
        {"*1+ on 8", "*1+", true, true, 8, true, false, "  1"},
        {"*1+ off 8", "*1+", false, true, 8, true, false, "1"},
        {"*3- on 8", "*3-", true, true, 8, true, false, "3-"},
        {"*3- off 8", "*3-", false, true, 8, true, false, "3"},
        {"*4 8", "*4", true, true, 8, true, false, "4"},
        {"*G3+ on 6", "*G3+", true, true, 6, true, false, "  3+*"},
        {"*G3+ off 6", "*G3+", false, true, 6, true, false, "  3*"},
        {"*1+ on 6", "*1+", true, true, 6, true, false, "  1*"},
        {"*1+ off 6", "*1+", false, true, 6, true, false, "1*"},
        {"*4 6", "*4", true, true, 6, true, false, "4*"},
        {"100", "100", true, true, 8, false, false, "G6"},
        {"115", "115", true, true, 8, false, false, "G1"},
        {"-15", "-15", true, true, 8, false, false, "E1"},
        {"-6", "-6", true, true, 8, false, false, "E4+"},
        {"GNote -6 on", "-6", true, true, 8, false, true, "G1"},
        {"GNote -6 off", "-6", false, true, 8, false, true, "G1"},
        {"GNote -4 on", "-4", true, true, 8, false, true, "G1-"},
        {"GNote -5", "-5", true, true, 8, false, true, "G1 "},
        {"GNote -13", "-13", true, true, 8, false, true, "E1-"},
        {"befreit", "befreit", true, true, 8, false, false, "befreit"},
        {"nicht bewertbar", "nicht bewertbar", true, true, 8, false, false, "nicht bewertbar"},
    };
    for (const Fall &c : faelle)
        QTest::newRow(c.name) << QString(c.note) << c.tendenz << c.sts << c.kl << c.zieldiff << c.gNote
                              << QString(c.expected);
}

void TstZeugnisnoten::gradeText()
{
    QFETCH(QString, note);
    QFETCH(bool, tendenz);
    QFETCH(bool, sts);
    QFETCH(int, kl);
    QFETCH(bool, zieldiff);
    QFETCH(bool, gNote);
    ZeugnisKontext k;
    k.neuerSchueler(zieldiff, gNote);
    k.Tendenz = tendenz;
    NoteAufbereiten(note, k, sts, kl);
    QTEST(note, "expected");
}

void TstZeugnisnoten::zieldiffPlus()
{
    ZeugnisKontext k;
    k.neuerSchueler(true, false);
    for (QString n : {QString("*G3"), QString("kB"), QString("nb"), QString("*"), QString(), QString("befreit")}) {
        NoteAufbereiten(n, k, true, 8);
        QVERIFY2(!k.ZieldiffPlus, qPrintable(n));
    }
    QString n = "8";
    NoteAufbereiten(n, k, true, 8);
    QVERIFY(k.ZieldiffPlus);
    n = "*G2";
    NoteAufbereiten(n, k, true, 8);
    QVERIFY(k.ZieldiffPlus);
    k.neuerSchueler(false, false);
    QVERIFY(!k.ZieldiffPlus);
    n = "8";
    NoteAufbereiten(n, k, true, 8);
    QVERIFY(!k.ZieldiffPlus);
}

static const QString kAllgemein = "Die Noten beziehen sich abweichend von § 2 Absatz 1 Satz 2 der APO-GrundStGy nicht ";
static const QString kOhneNiveau =
    "Noten ohne Angabe eines Anforderungsniveaus beziehen sich abweichend von § 2 Absatz 1 Satz 2 der "
    "APO-GrundStGy nicht ";
static const QString kMitte = "auf die Anforderungen der allgemeinen Bildungspläne, sondern gemäß § 22 Absatz 3 der "
                              "AO-SF auf die Anforderungen des individuellen sonderpädagogischen Förderplans. ";
static const QString kAb7 = "Die erteilten Noten führen nicht zu einer Übergangsberechtigung nach den §§ 13, 31 und "
                            "32 APO-GrundStGy und nicht zum ersten allgemeinbildenden Schulabschluss, mittleren "
                            "Schulabschluss und zur fachgebundenen oder allgemeinen Hochschulreife.";

void TstZeugnisnoten::remark_data()
{
    QTest::addColumn<QString>("bemerkung");
    QTest::addColumn<bool>("zieldiff");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("kl");
    QTest::addColumn<QString>("expected");
    QTest::newRow("regular") << " Gut.\r\n" << false << false << 8 << "Gut.";
    QTest::newRow("regular placeholder") << " - - -" << false << false << 8 << "- - -";
    QTest::newRow("regular ---") << "---" << false << false << 8 << "---";
    QTest::newRow("target-different empty") << "" << true << false << 8 << kAllgemein + kMitte + kAb7 + "\n";
    QTest::newRow("target-different placeholder")
        << " - - -" << true << true << 8 << kOhneNiveau + kMitte + kAb7 + "\n";
    QTest::newRow("target-different ---") << "---" << true << false << 8 << kAllgemein + kMitte + kAb7 + "\n";
    QTest::newRow("class 6") << "Fleißig." << true << true << 6 << kAllgemein + kMitte + "\nFleißig.";
    QTest::newRow("class 8, two lines") << "Eins\r\nZwei\rDrei" << true << false << 8
                                        << kAllgemein + kMitte + kAb7 + "\nEins\nZwei\nDrei";
}

void TstZeugnisnoten::remark()
{
    QFETCH(QString, bemerkung);
    QFETCH(bool, zieldiff);
    QFETCH(bool, plus);
    QFETCH(int, kl);
    ZeugnisKontext k;
    k.neuerSchueler(zieldiff, false);
    k.ZieldiffPlus = plus;
    ZeugnisNotenbemerkung(bemerkung, k, kl);
    QTEST(bemerkung, "expected");
}

QTEST_MAIN(TstZeugnisnoten)
#include "tst_zeugnisnoten.moc"
