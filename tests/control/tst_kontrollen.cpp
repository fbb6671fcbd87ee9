// The grade record check and its steps, the level transfer and correction,
// the class-10 exam participation, the subject-code check and the number
// cleaning of the absences grid.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"
#include "db/TestDatabases.h"

#include "control/Kontrollen.h"
#include "core/DateiverwaltungUa.h"
#include "core/globalsModule.h"
#include "db/Schema.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"
#include "printing/Druck.h"

#include <QTest>

namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;

namespace {

const QString kMeldung = QStringLiteral("Doppelte bzw. überflüssige Notendatensätze wurden gelöscht.");

// A school in the program's schema on one engine, working year group "2016"
// at stage "071": students 1 and 2 of 2016, student 9 of 2015 (same stage
// codes, another year group).
struct Schule {
    QTemporaryDir dir;
    std::unique_ptr<TestDatabases::Fresh> fresh;
    Database *db = nullptr;

    bool auf(const QString &engine)
    {
        fresh = TestDatabases::make(engine, dir);
        if (!fresh || !fresh->db)
            return false;
        globalsModule::WaboDb = std::shared_ptr<Database>(fresh->db.release());
        db = globalsModule::WaboDb.get();
        if (!Schema::createCurrent(*db))
            return false;
        // A backup folder is set, so no chooser opens; the test database's
        // file name makes every backup fail.
        DateiverwaltungUa::SicherungsPfad = dir.path();
        J::Jhrg = QStringLiteral("2016");
        J::stufe = QStringLiteral("071");
        J::Hj = 1;
        J::StS = true;
        F::W_P = 0;
        gruppe(0, {"Deu", "Mat", "Eng", "Frz"});
        gruppe(1, {"Spa"});
        for (int g = 2; g <= 5; ++g)
            gruppe(g, {});
        gruppe(3, {"Inf"});
        schueler(1, "2016");
        schueler(2, "2016");
        schueler(9, "2015");
        return true;
    }
    ~Schule() { globalsModule::WaboDb.reset(); }

    static void gruppe(int g, const QStringList &codes)
    {
        F::fachanzahl[g] = codes.size();
        for (int i = 0; i < codes.size(); ++i)
            F::Faechernam[g][i + 1] = codes.at(i);
        F::Fachfolge[g] = codes.join(QLatin1Char(','));
    }
    void schueler(qint64 nr, const QString &jg)
    {
        db->insertRecord(QStringLiteral("Schueler"), {"SchNummer", "Name", "Vorname", "Jahrgang"},
                         {nr, QStringLiteral("Name%1").arg(nr), QStringLiteral("V"), jg});
    }
    void kurs(qint64 nr, const QString &art, const QString &fach, const QString &epoche = {},
              const QString &jg = QStringLiteral("2016"))
    {
        db->insertRecord(QStringLiteral("Kurse"),
                         {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "LehrerKuerzel", "Epoche"},
                         {nr, jg, J::stufe, art, fach, QStringLiteral("L%1").arg(nr), epoche});
    }
    void mitglied(qint64 kurs, qint64 sch, const QString &jg = QStringLiteral("2016"))
    {
        db->insertRecord(QStringLiteral("KurseSch"), {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                         {jg, kurs, sch, J::stufe});
    }
    void note(qint64 sch, const QString &fach, const QString &art, const QString &wert = {},
              const QString &niveau = {})
    {
        db->insertRecord(QStringLiteral("NotenSch"), {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Note", "Niveau"},
                         {sch, fach, J::stufe, art, wert, niveau});
    }
    void niveau(qint64 sch, const QString &fach, const QString &n)
    {
        db->insertRecord(QStringLiteral("NiveauSch"), {"SchNummer", "FachKuerzel", "Stufe", "Niveau"},
                         {sch, fach, J::stufe, n});
    }
    // The grade records of a student as "Art Fach[=Note][/Niveau]", sorted.
    QStringList noten(qint64 sch, bool mitNiveau = false)
    {
        QStringList out;
        RecordSet rs = db->select(QStringLiteral("SELECT KursArt, FachKuerzel, Note, Niveau, LehrerKuerzel FROM NotenSch "
                                                 "WHERE SchNummer = ? AND Stufe = ?"),
                                  {sch, J::stufe});
        for (; !rs.eof(); rs.moveNext()) {
            QString e = rs.text(0) + QLatin1Char(' ') + rs.text(1);
            if (!rs.text(2).isEmpty())
                e += QLatin1Char('=') + rs.text(2);
            if (mitNiveau)
                e += QLatin1Char('/') + rs.text(3);
            out << e;
        }
        out.sort();
        return out;
    }
    qint64 zahl(const QString &sql, const QVariantList &p = {}) { return db->scalar(sql, p).toLongLong(); }
};

} // namespace

class TestKontrollen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The grade record check on one fixture per case: `aufbau` names the
    // case, `mit` the argument, the expected records of students 1 and 9
    // and whether the closing notice comes.
    void notendatei_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("mit");
        QTest::addColumn<QStringList>("erwartet1");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("record created StS") << "neu" << false << QStringList{"K Deu/0", "K1 Mat/1"} << false;
        QTest::newRow("K1 removes K and K2") << "k1" << false << QStringList{"K1 Mat/1"} << false;
        QTest::newRow("empty surplus deleted") << "leer" << false << QStringList{} << true;
        QTest::newRow("graded kept with False") << "benotet" << false << QStringList{"K Bio=2/"} << false;
        QTest::newRow("graded deleted with True") << "benotet" << true << QStringList{} << true;
        QTest::newRow("other half-year") << "epoche" << false << QStringList{} << true;
        QTest::newRow("foreign kind") << "fremd" << false << QStringList{} << false;
        QTest::newRow("WP with five areas") << "wp" << false << QStringList{"WP1 Spa=3/0"} << false;
        QTest::newRow("WP1 with one area") << "wp1" << false << QStringList{"WP Spa=3/0"} << false;
        QTest::newRow("duplicate: the backed record stays") << "doppelt" << false << QStringList{"K Deu=3/"} << true;
        QTest::newRow("unlisted subject") << "ungelistet" << false << QStringList{} << false;
    }
    void notendatei()
    {
        QFETCH(QString, fall);
        QFETCH(bool, mit);
        QFETCH(QStringList, erwartet1);
        QFETCH(bool, meldung);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        // the other year group at the same stage codes: never touched
        s.note(9, QStringLiteral("Bio"), QStringLiteral("K"));
        s.note(9, QStringLiteral("Xyz"), QStringLiteral("Z"));
        s.note(9, QStringLiteral("Spa"), QStringLiteral("WP"), QStringLiteral("1"));
        if (fall == "neu") {
            s.kurs(1, "K", "Deu");
            s.kurs(2, "K1", "Mat");
            s.mitglied(1, 1);
            s.mitglied(2, 1);
        } else if (fall == "k1") {
            s.kurs(2, "K1", "Mat");
            s.mitglied(2, 1);
            s.note(1, "Mat", "K");
            s.note(1, "Mat", "K2");
        } else if (fall == "leer" || fall == "benotet") {
            s.note(1, "Bio", "K", fall == "benotet" ? "2" : "");
        } else if (fall == "epoche") {
            s.kurs(1, "K", "Deu", "2");
            s.mitglied(1, 1);
            s.note(1, "Deu", "K");
        } else if (fall == "fremd") {
            s.note(1, "Deu", "");
            s.note(1, "Deu", "X1", "2");
        } else if (fall == "wp" || fall == "wp1") {
            F::W_P = fall == "wp1" ? 1 : 0;
            s.kurs(1, fall == "wp" ? "WP1" : "WP", "Spa");
            s.mitglied(1, 1);
            s.note(1, "Spa", "WP1", "3");
            s.note(1, "Spa", "WP", "3");
        } else if (fall == "doppelt") {
            J::StS = false;
            s.kurs(2, "K", "Deu");
            s.mitglied(2, 1);
            s.note(1, "Deu", "K1", "2");   // graded, but no course backs it
            s.note(1, "Deu", "K", "3");
        } else if (fall == "ungelistet") {
            s.kurs(1, "K", "Che");
            s.mitglied(1, 1);
            s.mitglied(1, 2);
        }
        const QStringList vorher9 = s.noten(9, true);
        if (mit)
            ui.answer(0);   // the test database has no backup name: go on without
        Kontrollen::NotendateiPruefen(mit);
        QCOMPARE(s.noten(1, true), erwartet1);
        QCOMPARE(s.noten(9, true), vorher9);
        QCOMPARE(ui.messages().contains(kMeldung), meldung);
        if (fall == "ungelistet") {
            QCOMPARE(s.zahl("SELECT COUNT(*) FROM Kurse"), 0);
            QCOMPARE(s.zahl("SELECT COUNT(*) FROM KurseSch"), 0);
        }
    }

    // Memberships: missing courses go; the first membership row of a course
    // gets the year group.
    void mitgliedschaften()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        s.kurs(1, "K", "Deu");
        s.mitglied(1, 1, "2099");
        s.mitglied(1, 2, "2098");
        s.mitglied(7, 1);   // course 7 does not exist
        s.mitglied(7, 9, "2015");
        Kontrollen::NotendateiPruefen(false);
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM KurseSch WHERE KursNummer = 7"), 0);
        QCOMPARE(s.db->scalar("SELECT Jahrgang FROM KurseSch WHERE SchNummer = 1").toString(), QStringLiteral("2016"));
        QCOMPARE(s.db->scalar("SELECT Jahrgang FROM KurseSch WHERE SchNummer = 2").toString(), QStringLiteral("2098"));
    }

    // The language message comes once per run.
    void sprachmeldung()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        s.db->insertRecord("Faecher", {"FachKuerzel", "FachName", "FachKennung"}, {"Frz", "Französisch", 1});
        s.db->insertRecord("Faecher", {"FachKuerzel", "FachName", "Hauptfach"}, {"FrzK", "Französisch Konv", "Frz"});
        for (qint64 nr : {1, 2}) {
            s.kurs(10 + nr, "K", "FrzK");
            s.mitglied(10 + nr, nr);
        }
        Faechernamen::Fachfolge[0] += QStringLiteral(",FrzK");
        Kontrollen::NotendateiPruefen(false);
        QCOMPARE(ui.messages().filter(QStringLiteral("Zum Fach Französisch Konv")).size(), 1);
    }

    // Duplicates on every engine: the graded record that a course backs
    // stays, whatever the engine's row order.
    void dubletten_data()
    {
        QTest::addColumn<QString>("engine");
        TestDatabases::addEngineRows();
    }
    void dubletten()
    {
        QFETCH(QString, engine);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        if (!s.auf(engine))
            QSKIP("engine not available");
        J::StS = false;
        s.kurs(3, "K2", "Mat");
        s.mitglied(3, 1);
        s.note(1, "Mat", "K", "2");
        s.note(1, "Mat", "K2", "4");
        s.note(1, "Mat", "K1", "3");
        s.note(9, "Mat", "K", "1");
        s.note(9, "Mat", "K2", "1");
        bool entfernt = false;
        const QStringList liste = Kontrollen::Kursliste(1);
        QCOMPARE(liste, QStringList{"K2 Mat"});
        Kontrollen::PruefeDoppelteNoten(1, QStringLiteral("K"), entfernt, liste);
        Kontrollen::PruefeDoppelteNoten(1, QStringLiteral("K"), entfernt, liste);
        QVERIFY(entfernt);
        QCOMPARE(s.noten(1), QStringList{"K2 Mat=4"});
        QCOMPARE(s.noten(9).size(), 2);
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM NotenSch WHERE SchNummer = 0"), 0);
    }

    // With True a run that would delete takes a backup first; when none can
    // be made and the user keeps the default answer, nothing is deleted.
    void ohneSicherungNichts()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        s.note(1, "Bio", "K", "2");
        s.note(1, "Deu", "Z");
        Kontrollen::NotendateiPruefen(true);
        QCOMPARE(ui.questions().size(), 1);
        QCOMPARE(s.noten(1), (QStringList{"K Bio=2", "Z Deu"}));
        QVERIFY(!ui.messages().contains(kMeldung));
        // nothing to delete: no backup, no question
        ui.clear();
        s.db->execute("DELETE FROM NotenSch");
        Kontrollen::NotendateiPruefen(true);
        QVERIFY(ui.questions().isEmpty());
        QVERIFY(ui.messages().isEmpty());
    }

    // Level transfer and correction side by side.
    void niveaus_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("gespeichert");   // NiveauSch, empty: none
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("korrektur");
        QTest::newRow("K2 with 1A") << "K2" << "Mat" << "1A" << "1" << "2";
        QTest::newRow("K2 without level") << "K2" << "Mat" << "" << "0" << "2";
        QTest::newRow("K1 with 2") << "K1" << "Mat" << "2" << "2" << "1";
        QTest::newRow("K Deu") << "K" << "Deu" << "1A" << "1" << "1";
        QTest::newRow("WP Spa") << "WP" << "Spa" << "2" << "2" << "2";
        QTest::newRow("WP1 Inf") << "WP1" << "Inf" << "2" << "0" << "2";
        QTest::newRow("WP Eng") << "WP" << "Eng" << "1" << "0" << "1";
        QTest::newRow("WP Spanish-like code") << "WP" << "Sp" << "1" << "0" << "1";
    }
    void niveaus()
    {
        QFETCH(QString, art);
        QFETCH(QString, fach);
        QFETCH(QString, gespeichert);
        QFETCH(QString, transfer);
        QFETCH(QString, korrektur);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        s.kurs(1, art, fach);
        s.mitglied(1, 1);
        if (!gespeichert.isEmpty())
            s.niveau(1, fach, gespeichert);
        Kontrollen::KontrolleNotenNiveau();
        QCOMPARE(s.noten(1, true), QStringList{art + ' ' + fach + '/' + transfer});
        QCOMPARE(s.db->scalar("SELECT LehrerKuerzel FROM NotenSch WHERE SchNummer = 1").toString(),
                 QStringLiteral("L1"));
        {
            // the correction inside the caller's open transaction
            Transaction t(*s.db);
            Kontrollen::KorrigiereNiveau(1);
            QVERIFY(t.commit());
        }
        QCOMPARE(s.noten(1, true), QStringList{art + ' ' + fach + '/' + korrektur});
        QVERIFY(ui.messages().isEmpty());
        J::StS = false;
        s.db->execute("UPDATE NotenSch SET Niveau = 'x'");
        Kontrollen::KorrigiereNiveau(1);
        QCOMPARE(s.noten(1, true), QStringList{art + ' ' + fach + "/x"});
    }

    // Class-10 exam participation: `pruefung` names the exam rows of student
    // 1 (three graded MSA rows, three graded ESA rows, both).
    void pruefungsteilnahme_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("pruefung");
        QTest::addColumn<QString>("esa");
        QTest::addColumn<QString>("msa");
        QTest::addColumn<QString>("esaDanach");
        QTest::addColumn<QString>("msaDanach");
        QTest::newRow("not 102") << "101" << true << "MSA" << "" << "" << "" << "";
        QTest::newRow("entered ESA left alone") << "102" << true << "MSA" << "x" << "" << "x" << "";
        QTest::newRow("entered MSA left alone") << "102" << true << "ESA" << "" << "MSA" << "" << "MSA";
        QTest::newRow("no exam") << "102" << true << "" << "" << "" << "" << "";
        QTest::newRow("StS MSA before ESA") << "102" << true << "beide" << "" << "" << "" << "MSA";
        QTest::newRow("StS ESA") << "102" << true << "ESA" << "" << "" << "ESA" << "";
        QTest::newRow("Gymnasium MSA") << "102" << false << "MSA" << "" << "" << "" << "MSA";
        QTest::newRow("Gymnasium never ESA") << "102" << false << "ESA" << "" << "" << "" << "";
    }
    void pruefungsteilnahme()
    {
        QFETCH(QString, stufe);
        QFETCH(bool, sts);
        QFETCH(QString, pruefung);
        QFETCH(QString, esa);
        QFETCH(QString, msa);
        QFETCH(QString, esaDanach);
        QFETCH(QString, msaDanach);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        J::stufe = stufe;
        J::StS = sts;
        s.db->execute("UPDATE Schueler SET AbschlPr10ESA = ?, AbschlPr10MSA = ? WHERE SchNummer = 1", {esa, msa});
        for (const QString &abschl : {QStringLiteral("MSA"), QStringLiteral("ESA")})
            if (pruefung == abschl || pruefung == "beide")
                for (const char *fach : {"Deu", "Mat", "Eng"})
                    s.db->insertRecord("Pruefungen", {"SchNummer", "Jahrgang", "KlStufe", "Fach", "Abschl", "PFNote"},
                                       {1, "2016", "10", fach, abschl, "3"});
        Kontrollen::Puefungsteilnahme10();
        QCOMPARE(s.db->scalar("SELECT COALESCE(AbschlPr10ESA, '') FROM Schueler WHERE SchNummer = 1").toString(),
                 esaDanach);
        QCOMPARE(s.db->scalar("SELECT COALESCE(AbschlPr10MSA, '') FROM Schueler WHERE SchNummer = 1").toString(),
                 msaDanach);
        QVERIFY(ui.messages().isEmpty());
    }

    // The exam record check: rows "Fach" of student 1 (target, level of the
    // case) before and after, at StS or Gymnasium.
    void pruefdatei_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("abschl");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("nachher");
        QTest::newRow("MSA complete") << "101" << true << "MSA" << QStringList{"Deu", "Mat", "Eng"}
                                      << QStringList{"Deu", "Eng", "Mat"};
        QTest::newRow("MSA three, Mat added") << "101" << true << "MSA" << QStringList{"Deu", "Eng", "Frz"}
                                              << QStringList{"Deu", "Eng", "Frz", "Mat"};
        QTest::newRow("MSA four, later language goes") << "101" << true << "MSA"
                                                       << QStringList{"Deu", "Eng", "Frz", "Mat"}
                                                       << QStringList{"Deu", "Eng", "Mat"};
        QTest::newRow("MSA two languages") << "101" << false << "MSA" << QStringList{"Eng", "Frz"}
                                           << QStringList{"Deu", "Eng", "Mat"};
        QTest::newRow("MSA Deu only") << "102" << true << "MSA" << QStringList{"Deu"} << QStringList{"Deu", "Mat"};
        QTest::newRow("MSA at 09 removed") << "091" << true << "MSA" << QStringList{"Deu"} << QStringList{};
        QTest::newRow("ESA 09 adds Mat") << "091" << true << "ESA" << QStringList{"Deu", "Eng"}
                                         << QStringList{"Deu", "Eng", "Mat"};
        QTest::newRow("ESA 09 three left") << "092" << true << "ESA" << QStringList{"Eng", "Frz", "Deu"}
                                           << QStringList{"Deu", "Eng", "Frz"};
        QTest::newRow("ESA 10 surplus language") << "101" << true << "ESA" << QStringList{"Deu", "Mat", "Eng", "Frz"}
                                                 << QStringList{"Deu", "Eng", "Mat"};
        QTest::newRow("ESA 10 nothing added") << "101" << true << "ESA" << QStringList{"Eng"} << QStringList{"Eng"};
        QTest::newRow("ESA at Gymnasium untouched") << "091" << false << "ESA" << QStringList{"Eng", "Frz"}
                                                    << QStringList{"Eng", "Frz"};
        QTest::newRow("other subject stays") << "101" << true << "MSA" << QStringList{"Bio", "Bio2", "Deu", "Deu2"}
                                             << QStringList{"Bio", "Bio2", "Deu", "Deu2", "Mat"};
        QTest::newRow("Sp is no language") << "101" << true << "MSA" << QStringList{"Eng", "Sp"}
                                           << QStringList{"Deu", "Eng", "Mat", "Sp"};
    }
    void pruefdatei()
    {
        QFETCH(QString, stufe);
        QFETCH(bool, sts);
        QFETCH(QString, abschl);
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, nachher);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        J::stufe = stufe;
        J::StS = sts;
        F::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
        auto zeile = [&](qint64 nr, const QString &jg, const QString &fach, const QString &a) {
            s.db->insertRecord("Pruefungen", {"SchNummer", "Jahrgang", "KlStufe", "Fach", "Abschl", "muendl"},
                               {nr, jg, stufe.left(2), fach, a, 0});
        };
        for (const QString &f : vorher)
            zeile(1, "2016", f, abschl);
        for (const QString &f : vorher)   // student 2 alike: surplus rows of two students
            zeile(2, "2016", f, abschl);
        zeile(9, "2015", "Eng", "MSA");
        zeile(9, "2015", "Frz", "MSA");
        zeile(9, "2015", "Mat", "");   // no exam: removed in every year group
        auto faecher = [&](qint64 nr) {
            QStringList out;
            for (RecordSet rs = s.db->select("SELECT Fach FROM Pruefungen WHERE SchNummer = ?", {nr}); !rs.eof();
                 rs.moveNext())
                out << rs.text(0);
            out.sort();
            return out;
        };
        Kontrollen::PruefdateiPruefen();
        QCOMPARE(faecher(1), nachher);
        QCOMPARE(faecher(2), nachher);
        QCOMPARE(faecher(9), stufe.startsWith("09") ? QStringList{} : (QStringList{"Eng", "Frz"}));
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 0 OR Fach = ''"), 0);
        qint64 neu = 0;
        for (const QString &f : nachher)
            neu += vorher.contains(f) ? 0 : 1;
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM Pruefungen WHERE SchNummer = 1 AND muendl = 1"), neu);
        QVERIFY(ui.messages().isEmpty());
    }

    void lehrerdatei_data()
    {
        QTest::addColumn<QStringList>("kuerzel");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("all known") << QStringList{"Mü", "Mü"} << "";
        QTest::newRow("unknown once") << QStringList{"Xy", "Mü", "Xy"} << "Fehlender Name bei: Xy";
        QTest::newRow("empty abbreviation") << QStringList{""} << "Fehlender Name bei: ";
        QTest::newRow("two unknown") << QStringList{"Zz", "Ab"} << "Fehlender Name bei: Ab, Zz";
    }
    void lehrerdatei()
    {
        QFETCH(QStringList, kuerzel);
        QFETCH(QString, meldung);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        s.db->insertRecord("Lehrer", {"LehrerNummer", "LehrerKuerzel", "LehrerAnrede", "LehrerName"},
                           {1, "Mü", "Herr", "Müller"});
        int nr = 0;
        for (const QString &k : kuerzel)
            s.db->insertRecord("Kurse", {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "LehrerKuerzel"},
                               {++nr, "2016", "072", "K", "Deu", k});
        s.db->insertRecord("Kurse", {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "LehrerKuerzel"},
                           {99, "2015", "071", "K", "Deu", "Qq"});
        Kontrollen::LehrerKontrolle1();
        QCOMPARE(ui.messages(), meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    }


    // The course data check: messages in order, repairs, the user's choice
    // for an unlisted subject; without a backup (default answer) nothing.
    void kursdaten_data()
    {
        QTest::addColumn<bool>("ohneSicherungWeiter");
        QTest::newRow("go on without backup") << true;
        QTest::newRow("no backup, nothing deleted") << false;
    }
    void kursdaten()
    {
        QFETCH(bool, ohneSicherungWeiter);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        F::Fachreihe = QStringList{"Deu", "Mat", "Spa"};
        F::FachreiheAnz = 2;
        Schule::gruppe(0, {"Deu", "Mat"});
        Schule::gruppe(3, {});
        auto kurs = [&](qint64 nr, const QString &jg, const QString &fach, const QString &kursNr, int klassen) {
            s.db->insertRecord("Kurse", {"KursNummer", "Jahrgang", "Stufe", "KursArt", "FachKuerzel", "KursNr",
                                         "KursKlassen"},
                               {nr, jg, "071", "K", fach, kursNr, klassen});
        };
        kurs(1, "2016", "Deu", "a", 1);
        kurs(2, "2016", "Deu", "A", 0);
        kurs(3, "2016", "Che", "1", 1);
        kurs(4, "2015", "Mathe", "1", 1);
        s.mitglied(1, 1);
        s.mitglied(1, 0);
        s.mitglied(3, 2);
        s.mitglied(77, 2);
        s.db->execute("INSERT INTO KurseSch (Jahrgang, KursNummer, SchNummer, Stufe) VALUES ('2016', NULL, 5, '071')");
        if (ohneSicherungWeiter)
            ui.answer(0);
        ui.answerButton("Nicht löschen");
        Kontrollen::KursKontr({});
        if (!ohneSicherungWeiter) {
            QCOMPARE(s.zahl("SELECT COUNT(*) FROM Kurse"), 4);
            QCOMPARE(s.zahl("SELECT COUNT(*) FROM KurseSch"), 5);
            QCOMPARE(ui.questions().size(), 1);
            return;
        }
        QStringList m = ui.messages();
        QVERIFY(m.takeFirst().startsWith("Die Datenbank hat eine falsche Bezeichnung"));
        QCOMPARE(m, (QStringList{
                        "Bei den Kursen in Deu gibt es identische Kurskennzeichnungen ('Kursnr.'). Bitte ändern Sie das, "
                        "da es beim Kursdatenex- und -import zu Problemen führen kann.",
                        "Beim Kurs Deu A fehlen die zugeordneten Klassen.",
                        "Im Kurs Deu A sind keine Schüler.",
                        "Keine Kurse in: Kl:Mat, WP1:Spa",
                        "1 leere Schüler-Kurs-Datensätze wurden gelöscht."}));
        QCOMPARE(ui.questions().last(), QStringLiteral("Soll Che gelöscht werden?\n\nChe fehlt in der Fachürzelliste des "
                                                       "Jahrgangs."));
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM Kurse"), 3);
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM KurseSch"), 2);   // course 1 student 1, course 3 student 2
    }


    // Class lessons: a student outside his class's maths course, one in both
    // level courses; a class without students or courses gives nothing.
    void klassenkurse()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        J::AnzKlass = 3;
        J::Klassen[1] = QStringLiteral("7a");
        J::Klassen[2] = QStringLiteral("7b");
        J::Klassen[3] = QStringLiteral("7c");
        QCOMPARE(Kontrollen::Klassenkurse(), QStringList{"Die Daten sind in Ordnung."});
        s.schueler(3, "2016");
        s.db->execute("UPDATE Schueler SET Klasse = '7a' WHERE SchNummer IN (1, 2)");
        s.db->execute("UPDATE Schueler SET Klasse = '7b' WHERE SchNummer = 3");
        auto kurs = [&](qint64 nr, const QString &art, const QString &fach, int klassen) {
            s.kurs(nr, art, fach);
            s.db->execute("UPDATE Kurse SET KursKlassen = ? WHERE KursNummer = ?", {klassen, nr});
        };
        kurs(1, "K", "Mat", 1);
        kurs(2, "K", "Mat", 2);
        kurs(3, "K1", "Deu", 3);
        kurs(4, "K2", "Deu", 3);
        kurs(5, "WP1", "Spa", 3);
        s.mitglied(1, 1);
        s.mitglied(3, 1);
        s.mitglied(4, 1);
        s.mitglied(2, 2);   // maths course of 7b
        s.mitglied(3, 2);
        s.mitglied(2, 3);
        s.mitglied(4, 3);
        QCOMPARE(Kontrollen::Klassenkurse(),
                 (QStringList{"Mehrere Kurse in Deu bei " + Schuelerdat::Schuelername2(1),
                              "Mat fehlt bei " + Schuelerdat::Schuelername2(2)}));
        QVERIFY(ui.messages().isEmpty());
        for (int nr = 10; nr < 16; ++nr)
            kurs(nr, "K", "Mat", 2);
        Kontrollen::Klassenkurse();
        QCOMPARE(ui.messages().size(), 2);   // courses 6 and 7 of maths in 7b
    }


    void wahlpflicht_data()
    {
        QTest::addColumn<int>("wp");
        QTest::addColumn<int>("bereich");
        QTest::addColumn<int>("soll");
        QTest::addColumn<QStringList>("befund");
        const QString n1 = QStringLiteral("Name1, V"), n2 = QStringLiteral("Name2, V");
        QTest::newRow("single area, 0 required") << 1 << 0 << 0
                                                 << QStringList{"Mehr WP-Kurse als vorgesehen bei Schüler " + n1};
        QTest::newRow("single area, 2 required")
            << 1 << 0 << 2
            << QStringList{"Weniger WP-Kurse als vorgesehen bei Schüler " + n1,
                           "Weniger WP-Kurse als vorgesehen bei Schüler " + n2};
        QTest::newRow("no area chosen") << 0 << 0 << 0 << QStringList{"Die Daten sind in Ordnung."};
        QTest::newRow("area without courses") << 0 << 4 << 0 << QStringList{"Die Daten sind in Ordnung."};
        QTest::newRow("area 2") << 0 << 2 << 0
                                << QStringList{"Fach Ch fehlt in der WP2-Kürzelliste.",
                                               "Fach Ch fehlt in der WP2-Kürzelliste.", "Mehrere WP2-Kurse  bei @1",
                                               "WP2-Fach fehlt bei @2"};
    }
    void wahlpflicht()
    {
        QFETCH(int, wp);
        QFETCH(int, bereich);
        QFETCH(int, soll);
        QFETCH(QStringList, befund);
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        F::W_P = wp;
        Schule::gruppe(2, {"Che", "Phy"});
        s.note(1, "Spa", "WP", "2");
        s.kurs(1, "WP2", "Ch");
        s.kurs(2, "WP2", "Ch");
        s.kurs(3, "WP2", "phy");
        s.mitglied(1, 1);
        s.mitglied(3, 1);
        for (QString &b : befund)
            b.replace("@1", Schuelerdat::Schuelername2(1)).replace("@2", Schuelerdat::Schuelername2(2));
        QCOMPARE(Kontrollen::Wahlpflichtkurse(bereich, soll), befund);
    }

    // Findings beyond the page's end go on further pages; the title heads
    // each page.
    void befunddruck()
    {
        J::Jhrg = QStringLiteral("2016");
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        Druck::FontSize = 10;
        QStringList befund;
        for (int i = 1; i <= 60; ++i)
            befund << QStringLiteral("Befund %1").arg(i);
        Druck::GraphicsRef g = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef erste = g;
        Kontrollen::DruckeBefund(g, 595, 500, befund, QStringLiteral("Klasse"));
        const QStringList zeilen = static_cast<Druck::RecordingGraphics *>(erste.get())->lines({"text", "newpage"});
        QCOMPARE(zeilen.filter("Befund").size(), 60);
        QCOMPARE(zeilen.filter("newpage").size(), 1);
        QCOMPARE(zeilen.filter("Jahrgang 2016 - Prüfung der Klassenkurse").size(), 2);
        const int umbruch = zeilen.indexOf(zeilen.filter("newpage").first());
        QVERIFY(zeilen.at(umbruch - 1).contains("\"Befund 41\" 50,460"));   // the last line above 500 - 40
        QVERIFY(zeilen.at(umbruch + 2).contains("\"Befund 42\" 50,60"));
    }


    // Student data: the findings of the birth-year table, names cut once
    // over preview and print, empty records deleted after a backup.
    void schuelerdaten()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        globalsModule::beginn = QStringLiteral("2015");
        s.db->execute("DELETE FROM Schueler");
        auto sch = [&](qint64 nr, const QString &name, const QVariant &geb, const QString &ort, const QString &g) {
            s.db->insertRecord("Schueler", {"SchNummer", "Name", "Vorname", "Jahrgang", "Gebtag", "Gebort", "Geschl"},
                               {nr, name, "V", "2016", geb, ort, g});
        };
        sch(1, "A", QDate(2007, 5, 1), "Hamburg", "W");
        sch(2, "B", QDate(2008, 5, 1), "Hamburg", "m");
        sch(3, "C", QDate(2003, 5, 1), "Hamburg", "M");
        sch(4, "D", QDate(2002, 5, 1), "", "X");
        sch(5, "  X-Meier", QVariant(), "Kiel", "W");
        sch(6, "Meier-Schulz", QDate(1900, 1, 1), " ", "w");
        sch(7, "", QDate(1900, 1, 1), "", "");
        s.note(7, "Deu", "K");
        s.note(1, "", "K");
        s.note(9, "", "K");   // another year group: untouched
        ui.answer(0);         // no backup possible here: go on
        const Kontrollen::Schuelerbefund b = Kontrollen::Schuelerdaten();
        QCOMPARE(b.zeilen, (QStringList{"Bitte Geburtstag prüfen bei Schüler B",
                                        "Bitte Geburtstag prüfen bei Schüler D", "Geburtsort fehlt bei Schüler D",
                                        "m/w fehlt bei Schüler D", "Geburtstag fehlt bei Schüler X-Meier",
                                        "Geburtstag fehlt bei Schüler Meier-Schulz",
                                        "Geburtstag fehlt bei Schüler ", "Geburtsort fehlt bei Schüler ",
                                        "m/w fehlt bei Schüler "}));
        QCOMPARE(b.geloescht, 1);
        QCOMPARE(s.db->scalar("SELECT Name FROM Schueler WHERE SchNummer = 5").toString(), QStringLiteral("Meier"));
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM Schueler WHERE SchNummer = 7"), 0);
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM NotenSch"), 1);   // student 9's
        // Preview and print draw what was found; no second cut.
        for (bool druck : {false, true}) {
            Druck::factor = druck ? 1 : 2;
            Druck::gPrintOkay = druck;
            Druck::GraphicsRef g = druck ? Druck::GraphicsRef(std::make_shared<Druck::RecordingGraphics>())
                                         : Druck::GraphicsRef();
            Kontrollen::DruckeSchuelerdaten(g, 595, 842, b);
        }
        QCOMPARE(s.db->scalar("SELECT Name FROM Schueler WHERE SchNummer = 5").toString(), QStringLiteral("Meier"));
        // A failing backup without consent deletes nothing.
        sch(8, "", QDate(1900, 1, 1), "", "");
        QCOMPARE(Kontrollen::Schuelerdaten().geloescht, 0);
        QCOMPARE(s.zahl("SELECT COUNT(*) FROM Schueler WHERE SchNummer = 8"), 1);
    }

    void schuelerdatenDruck()
    {
        J::Jhrg = QStringLiteral("2016");
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        Druck::FontSize = 8;
        Kontrollen::Schuelerbefund b;
        for (int i = 1; i <= 60; ++i)
            b.zeilen << QStringLiteral("Zeile %1").arg(i);
        Druck::GraphicsRef g = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef erste = g;
        Kontrollen::DruckeSchuelerdaten(g, 595, 842, b);
        Druck::FontSize = 10;
        const QStringList z = static_cast<Druck::RecordingGraphics *>(erste.get())->lines({"text", "newpage"});
        QCOMPARE(z.filter("Zeile").size(), 60);
        QCOMPARE(z.filter("newpage").size(), 1);
        for (const QString &l : z.filter("Zeile")) {
            const int y = l.section(',', -1).section(' ', 0, 0).toInt();
            QVERIFY2(y <= 842 - 40, qPrintable(l));
        }
        Druck::GraphicsRef leer = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef leer1 = leer;
        Kontrollen::DruckeSchuelerdaten(leer, 595, 842, {});
        QVERIFY(static_cast<Druck::RecordingGraphics *>(leer1.get())->lines({"text"}).last().contains(
            "\"Keine Beanstandungen.\" 45,101"));
    }

    void kurskuerzel()
    {
        TestHome home;
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.auf(QStringLiteral("sqlite")));
        QVERIFY(Kontrollen::Kurskuerzelkontrolle());
        s.kurs(1, "K", "Spa");
        s.kurs(2, "K1", "spa");
        s.kurs(3, "WP2", "Spa");
        s.kurs(4, "WP", "mat");
        s.kurs(5, "K", "deu");
        QVERIFY(!Kontrollen::Kurskuerzelkontrolle());
        QCOMPARE(ui.lastMessage(),
                 QStringLiteral("Es gibt Kurse, zu denen es kein Fachkürzel in den Jahrgangslisten gibt: \n"
                                "Spa (Pflichtunterricht), Spa (Bereich WP2), mat (Bereich WP), \n\n"
                                "Bitte fügen Sie die Fachkürzel in 'Jahrgangsdaten' in die Listen ein oder gehen "
                                "Sie in 'Kontrolle' und löschen Sie die Kurse über die Kontrolle der Kursdaten."));
    }

    void zahl_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("12") << "12" << "12";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("0 blank") << "0 " << "";
        QTest::newRow("00") << "00" << "00";
        QTest::newRow("-3") << "-3" << "3";
        QTest::newRow("comma") << "1,5" << "15";
        QTest::newRow("blank before") << " 7" << "7";
        QTest::newRow("every non-digit") << "1a2b" << "12";
    }
    void zahl()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(Kontrollen::korrekteZahl(ein), aus);
    }
};

QTEST_MAIN(TestKontrollen)
#include "tst_kontrollen.moc"
