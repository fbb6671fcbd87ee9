// Look-ups of students and courses, the course-student assignment file and
// the school record window, on a small fixture database.

#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/DateiverwaltungUa.h"
#include "core/Lesesitzung.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"
#include "grades/Zensuren.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/Schuelerdat.h"
#include "schoolyear/Schuldaten.h"

#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTest>

#include <tuple>


class TestLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<TestHome> m_home;

    Database &db() { return *globalsModule::WaboDb; }
    void student(qint64 nr, const QString &name, const QString &vorname, const QString &klasse = QStringLiteral("7b"),
                 const QString &jg = QStringLiteral("2016"))
    {
        QVERIFY(db().insertRecord(QStringLiteral("Schueler"),
                                  {QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                                   QStringLiteral("Klasse"), QStringLiteral("Jahrgang")},
                                  {nr, name, vorname, klasse, jg}));
    }
    void course(qint64 nr, const QString &fach, const QString &art, const QString &kursNr, const QString &lehrer,
                const QString &stufe = QStringLiteral("071"), const QString &jg = QStringLiteral("2016"),
                const QVariant &hours = QVariant(), const QString &plan = QString(), const QString &uebergr = QString())
    {
        QVERIFY(db().insertRecord(QStringLiteral("Kurse"),
                                  {QStringLiteral("KursNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("KursArt"),
                                   QStringLiteral("KursNr"), QStringLiteral("LehrerKuerzel"), QStringLiteral("Stufe"),
                                   QStringLiteral("Jahrgang"), QStringLiteral("KursWochenstdn"),
                                   QStringLiteral("KursStundenpl"), QStringLiteral("KursJgUebergr")},
                                  {nr, fach, art, kursNr, lehrer, stufe, jg, hours, plan, uebergr}));
    }
    void member(qint64 sch, qint64 kurs, const QString &stufe = QStringLiteral("071"), const QString &jg = QStringLiteral("2016"))
    {
        QVERIFY(db().insertRecord(QStringLiteral("KurseSch"),
                                  {QStringLiteral("SchNummer"), QStringLiteral("KursNummer"), QStringLiteral("Stufe"),
                                   QStringLiteral("Jahrgang")},
                                  {sch, kurs, stufe, jg}));
    }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        auto d = SQLManagement::DBFactory().getDatabase(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_home->file(QStringLiteral("Wabo.rbd"))), true);
        QVERIFY(d->connect());
        QVERIFY2(Schema::createCurrent(*d), qPrintable(d->errorMessage()));
        globalsModule::WaboDb = std::move(d);
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("2016");
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");
        Jahrgaenge_Klassen::KlStufe = 7;
        Jahrgaenge_Klassen::StS = true;
        Faechernamen::W_P = 0;
        Faechernamen::Fachreihe.clear();
        Zensuren::Jahresnoten = false;
        db().execute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, Hauptfach) VALUES "
                                    "(1, 'Deutsch', 'Deu', ''), (2, 'Mathematik', 'Mat', ''), (3, 'Englisch', 'Eng', ''), "
                                    "(4, 'Physik', 'Phy', 'NW'), (5, 'Naturwissenschaften', 'NW', ''), (6, 'Sport', 'Spo', 'SFx')"));
    }
    void cleanup()
    {
        globalsModule::WaboDb.reset();
        m_home.reset();
    }

    // --- course labels and kinds ---------------------------------------------
    void kindCodes_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("kurz");
        QTest::newRow("K2") << "K2" << "K2";
        QTest::newRow("Kurs II") << "Klassenunterricht Kurs II" << "K2";
        QTest::newRow("Kurs I") << "Klassenunterricht Kurs I" << "K1";
        QTest::newRow("Klassenunterricht") << "Klassenunterricht" << "K";
        QTest::newRow("WP5 label") << "Wahlpflichtbereich 5" << "WP5";
        QTest::newRow("WP label") << "Wahlpflichtbereich" << "WP";
        QTest::newRow("WP") << "WP" << "WP";
        QTest::newRow("Deu") << "Deu" << "";
        QTest::newRow("empty") << "" << "";
    }
    void kindCodes()
    {
        QFETCH(QString, in);
        QFETCH(QString, kurz);
        QCOMPARE(Kurse::KursartKurz(in), kurz);
    }

    void kindLabels()
    {
        Faechernamen::W_P = 0;
        QCOMPARE(Kurse::KursArtKurz2(QStringLiteral("wp2")), QStringLiteral("Wahlpflichtbereich 2"));
        QCOMPARE(Kurse::KurArt(QStringLiteral("Wahlpflichtbereich 3")), QStringLiteral("WP3"));
        QCOMPARE(Kurse::KurArt(QStringLiteral("Wahlpflichtbereich")), QStringLiteral("WP"));
        Faechernamen::W_P = 1;
        QCOMPARE(Kurse::KursArtKurz2(QStringLiteral("wp2")), QStringLiteral("Wahlpflichtbereich"));
        QCOMPARE(Kurse::KurArt(QStringLiteral("Wahlpflichtbereich 3")), QStringLiteral("WP"));
        QCOMPARE(Kurse::KursArtKurz2(QStringLiteral("K1")), QStringLiteral("Klassenunterricht Kurs I"));
        QCOMPARE(Kurse::KursArtKurz2(QStringLiteral("K")), QStringLiteral("Klassenunterricht"));
        QCOMPARE(Kurse::KursArtKurz2(QStringLiteral("X9")), QStringLiteral("X9"));
        QCOMPARE(Kurse::KurArt(QStringLiteral("Sonstiges")), QString());
        // Back and forth for every code.
        for (const QString &c : {QStringLiteral("K"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("WP1"),
                                 QStringLiteral("WP3"), QStringLiteral("WP5"), QStringLiteral("WP")}) {
            Faechernamen::W_P = c == QLatin1String("WP") ? 1 : 0;
            QCOMPARE(Kurse::KurArt(Kurse::KursArtKurz2(c)), c);
        }
    }

    void courseNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("0") << "0" << "";
        QTest::newRow("-") << "-" << "";
        QTest::newRow("7") << "7" << "7";
        QTest::newRow("a") << "a" << "a";
        QTest::newRow("a0") << "a0" << "a0";
        QTest::newRow("a-") << "a-" << "a-";
        QTest::newRow("a#") << "a#" << "a";
        QTest::newRow("ab blank") << "ab " << "ab";
        QTest::newRow("abcä") << "abcä" << "abc";
        QTest::newRow("five") << "abcd#" << "abcd#";
        QTest::newRow("empty") << "" << "";
    }
    void courseNumber()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Kurse::KorrekteKursnr(in), out);
    }

    void courseLabelsAndHours()
    {
        course(1, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral(" 2 "), QStringLiteral("AB"));
        course(2, QStringLiteral("Mat"), QStringLiteral("K2"), QStringLiteral("1"), QStringLiteral("CD"), QStringLiteral("071"),
               QStringLiteral("2016"), 4);
        course(3, QStringLiteral("Mat"), QStringLiteral("K1"), QStringLiteral("2"), QStringLiteral("EF"), QStringLiteral("071"),
               QStringLiteral("2016"), 5);
        course(4, QStringLiteral("Eng"), QStringLiteral("K"), QString(), QStringLiteral("GH"), QStringLiteral("071"),
               QStringLiteral("2016"), 0);
        QVERIFY(db().execute(QStringLiteral("UPDATE Kurse SET Kursname = 'Robotik' WHERE KursNummer = 3")));
        QCOMPARE(Kurse::Kursname3(1), QStringLiteral("Deu2(AB)"));
        QCOMPARE(Kurse::Kursname3(4), QStringLiteral("Eng(GH)"));
        QCOMPARE(Kurse::Kursname2(2), QStringLiteral("Mathematik 1"));
        QCOMPARE(Kurse::Kursname2(3), QStringLiteral("Robotik 2"));
        QCOMPARE(Kurse::Kursname2(99), QString());
        QCOMPARE(Kurse::KursFachKuerzel(2), QStringLiteral("Mat"));
        QCOMPARE(Kurse::holeKursArt(3), QStringLiteral("K1"));
        QCOMPARE(Kurse::HoleWostu(QStringLiteral("Mat"), QStringLiteral("K"), QStringLiteral("071")), QStringLiteral("4"));
        QCOMPARE(Kurse::HoleWostu(QStringLiteral("Deu"), QStringLiteral("K1"), QStringLiteral("071")), QString());
        QCOMPARE(Kurse::HoleWostu(QStringLiteral("Eng"), QStringLiteral("K"), QStringLiteral("071")), QString());
        // Two matching courses: the first row returned decides.
        course(5, QStringLiteral("Bio"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("071"),
               QStringLiteral("2016"), 2);
        course(6, QStringLiteral("Bio"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("CD"), QStringLiteral("071"),
               QStringLiteral("2016"), 3);
        QCOMPARE(Kurse::HoleWostu(QStringLiteral("Bio"), QStringLiteral("K"), QStringLiteral("071")),
                 db().select(QStringLiteral("SELECT KursWochenstdn FROM Kurse WHERE FachKuerzel = 'Bio'")).text(0));
        {
            // Kept in a read session, the hours answer the same.
            const Lesesitzung sitzung;
            for (const auto &[fach, art, stunden] : {std::tuple{"Mat", "K", "4"}, {"mat", "k2", "4"}, {"Mat", "K1", "5"},
                                                    {"Deu", "K1", ""}, {"Eng", "K", ""}, {"Bio", "K", "2"}})
                QCOMPARE(Kurse::HoleWostu(QString::fromUtf8(fach), QString::fromUtf8(art), QStringLiteral("071")),
                         QString::fromUtf8(stunden));
            QCOMPARE(Kurse::HoleWostu(QStringLiteral("Mat"), QStringLiteral("K"), QStringLiteral("072")), QString());
        }
        // A subject the catalogue lacks: reported, and its code stands in the label.
        ScriptedUserInteraction ui;
        course(7, QStringLiteral("Xyz"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        QCOMPARE(Kurse::Kursname2(7), QStringLiteral("Xyz 1"));
        QVERIFY(ui.saw(QStringLiteral("Konnte den Fachnamen zu 'Xyz' nicht finden.")));
    }

    // --- size of shared courses ---------------------------------------------------
    void sharedCourseSize()
    {
        course(10, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("1"), QStringLiteral("AB"),
               QStringLiteral("071"), QStringLiteral("2020"), QVariant(), QString(), QStringLiteral("2019 , 2021,"));
        course(11, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("1"), QStringLiteral("AB"),
               QStringLiteral("082"), QStringLiteral("2019"));
        course(12, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("2"), QStringLiteral("AB"),
               QStringLiteral("062"), QStringLiteral("2021"));
        for (int i = 1; i <= 10; ++i)
            member(100 + i, 10);
        for (int i = 1; i <= 8; ++i)
            member(200 + i, 11);
        member(301, 12);
        const QList<Kurse::YearGroupStage> sj{{QStringLiteral("2019"), QStringLiteral("082")},
                                              {QStringLiteral("2021"), QStringLiteral("062")}};
        QCOMPARE(Kurse::schuelerZahl(10, sj), 18);
        QCOMPARE(Kurse::schuelerZahl(11, sj), 8);
        QCOMPARE(Kurse::schuelerZahl(77, sj), 0);
        // Overlong lists are cut, not overrun.
        QVERIFY(db().execute(QStringLiteral("UPDATE Kurse SET KursJgUebergr = ? WHERE KursNummer = 10"),
                             {QStringLiteral("a,b,c,d,e,f,g,h,i,2019")}));
        QCOMPARE(Kurse::schuelerZahl(10, sj), 10);
    }

    void sharedCourseSizeFromYearMenu()
    {
        // The school-year table is filled afresh from the year menu.
        course(10, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("1"), QStringLiteral("AB"),
               QStringLiteral("071"), QStringLiteral("2020"), QVariant(), QString(), QStringLiteral("2019,2021"));
        course(11, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("1"), QStringLiteral("AB"),
               QStringLiteral("082"), QStringLiteral("2019"));
        course(12, QStringLiteral("Spa"), QStringLiteral("WP1"), QStringLiteral("1"), QStringLiteral("AB"),
               QStringLiteral("061"), QStringLiteral("2021"));
        for (int i = 1; i <= 3; ++i)
            member(100 + i, 10);
        for (int i = 1; i <= 2; ++i)
            member(200 + i, 11);
        member(301, 12);
        Jahrgaenge_Klassen::neuesSchuljahr = false;
        Jahrgaenge_Klassen::jahrgangItems = {{QStringLiteral("IVK 2019"), QStringLiteral("082"), QStringLiteral("IVK 2019 (8/2)")},
                                            {QStringLiteral("2021"), QStringLiteral("062"), QStringLiteral("2021 (6/2)")}};
        for (int r = 0; r <= 10; ++r)
            Jahrgaenge_Klassen::jg[r][0].clear();
        // 2019 is contained in "IVK 2019" (stage 082); 2021 is at 062, where
        // its course (at 061) is not.
        QCOMPARE(Kurse::schuelerZahl(10), 5);
        QCOMPARE(Jahrgaenge_Klassen::jg[0][0], QStringLiteral("2"));
        Jahrgaenge_Klassen::jahrgangItems.clear();
    }

    void examParticipation()
    {
        course(20, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("101"));
        Jahrgaenge_Klassen::stufe = QStringLiteral("101");
        Jahrgaenge_Klassen::KlStufe = 10;
        for (int i = 1; i <= 5; ++i) {
            student(i, QStringLiteral("S%1").arg(i), QStringLiteral("V"));
            member(i, 20, QStringLiteral("101"));
            db().execute(QStringLiteral("UPDATE Schueler SET Prognose = 'MSA' WHERE SchNummer = ?"), {i});
        }
        db().execute(QStringLiteral("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, muendl) VALUES "
                                    "(2, '2016', '10', 'Deu', 'MSA', 1), (3, '2016', '10', 'Deu', 'MSA', 0), "
                                    "(4, '2016', '10', 'Mat', 'MSA', 1), (5, '2016', '09', 'Deu', 'ESA', 0)"));
        QCOMPARE(Kurse::KursMitPruefungMSA(20), 2);
        QVERIFY(Kurse::KursMitPruefung(20));
        QVERIFY(Kurse::KursMitPruefungM(20));
        QVERIFY(Kurse::KursMitPruefungESA(20, QStringLiteral("2016"), QStringLiteral("092")));
        QVERIFY(!Kurse::KursMitPruefungESA(20, QStringLiteral("2016"), QStringLiteral("101")));
        // Exam records only in another subject: none for this course.
        course(21, QStringLiteral("Eng"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("101"));
        member(4, 21, QStringLiteral("101"));
        QCOMPARE(Kurse::KursMitPruefungMSA(21), 0);
        QVERIFY(!Kurse::KursMitPruefung(21));
        QVERIFY(!Kurse::KursMitPruefungM(21));
        // A course without members or without a course row.
        QCOMPARE(Kurse::KursMitPruefungMSA(77), 0);
        QVERIFY(!Kurse::KursMitPruefung(77));
    }

    // --- timetable --------------------------------------------------------------------
    void timetable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("cells");   // "day/lesson=label"
        const QString l = QStringLiteral("Eng2 (AB)");
        QTest::newRow("rooms and runs") << "Mo 3/4(R12),Di 5-7,"
                                        << QStringList{"1,3,R12", "1,4,R12", "2,5,", "2,7,", "2,6,"}
                                        << QStringList{"1/3=" + l + "R12", "1/4=" + l + "R12", "2/5=" + l, "2/6=" + l, "2/7=" + l};
        QTest::newRow("case") << "mo 3,FR 1" << QStringList{"1,3,", "5,1,"} << QStringList{"1/3=" + l, "5/1=" + l};
        QTest::newRow("from zero") << "Mo0-3" << QStringList{"1,0,", "1,3,", "1,1,", "1,2,"}
                                   << QStringList{"1/0=" + l, "1/1=" + l, "1/2=" + l, "1/3=" + l};
        QTest::newRow("seventh not placed") << "Mo 1-4,Di 1-3,"
                                            << QStringList{"1,1,", "1,4,", "1,2,", "1,3,", "2,1,", "2,3,", "2,2,"}
                                            << QStringList{"1/1=" + l, "1/2=" + l, "1/3=" + l, "1/4=" + l, "2/1=" + l, "2/3=" + l};
        QTest::newRow("saturday") << "Sa 1-6,Mo 2," << QStringList{"0,1,", "0,6,", "0,2,", "0,3,", "0,4,", "0,5,", "1,2,"}
                                  << QStringList{};
        QTest::newRow("room blanks") << "Mo 3/5 ( R 1 )" << QStringList{"1,3, R 1 ", "1,5, R 1 ", "1,4, R 1 "}
                                     << QStringList{"1/3=" + l + "R 1", "1/4=" + l + "R 1", "1/5=" + l + "R 1"};
        QTest::newRow("open paren") << "Mo 3(R12" << QStringList{"1,3,"} << QStringList{"1/3=" + l};
        QTest::newRow("no lesson") << "Mo (R12)" << QStringList{} << QStringList{};
        QTest::newRow("no number") << "Mo x" << QStringList{"1,x,"} << QStringList{"1/0=" + l};
        QTest::newRow("beyond grid") << "Mo 20" << QStringList{"1,20,"} << QStringList{};
    }
    void timetable()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, cells);
        QStringList e;
        Kurse::StuplaLesen(text, e);
        QCOMPARE(e, entries);
        course(30, QStringLiteral("Eng"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("AB"),
               QStringLiteral("071"), QStringLiteral("2016"), QVariant(), text);
        member(1, 30);
        Kurse::StundenplanGrid g = Kurse::emptyGrid();
        g[4][9] = QStringLiteral("bleibt");
        Kurse::Stupla(1, g);
        QStringList got;
        for (int d = 0; d < g.size(); ++d)
            for (int s = 0; s < g[d].size(); ++s)
                if (!g[d][s].isEmpty() && !(d == 4 && s == 9))
                    got << QStringLiteral("%1/%2=%3").arg(d).arg(s).arg(g[d][s]);
        QCOMPARE(got, cells);
        QCOMPARE(g[4][9], QStringLiteral("bleibt"));
    }

    void timetableTwoCourses()
    {
        course(30, QStringLiteral("Eng"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("AB"),
               QStringLiteral("071"), QStringLiteral("2016"), QVariant(), QStringLiteral("Mo 3,"));
        course(31, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("CD"),
               QStringLiteral("071"), QStringLiteral("2016"), QVariant(), QStringLiteral("Mo 3(R4),"));
        course(32, QStringLiteral("Mat"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("EF"),
               QStringLiteral("071"), QStringLiteral("2016"), QVariant(), QStringLiteral("   "));
        course(33, QStringLiteral("Bio"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("GH"),
               QStringLiteral("072"), QStringLiteral("2016"), QVariant(), QStringLiteral("Di 1,"));
        member(1, 30);
        member(1, 31);
        member(1, 32);               // blank timetable
        member(1, 99);               // no course row
        member(1, 33, QStringLiteral("072"));   // another stage
        Kurse::StundenplanGrid g = Kurse::emptyGrid();
        Kurse::Stupla(1, g);
        const QString later = db().select(QStringLiteral("SELECT KursNummer FROM KurseSch WHERE SchNummer = 1 AND Stufe = '071' "
                                                         "AND KursNummer IN (30, 31)"))
                                  .rows()
                                  .last()
                                  .at(0)
                                  .toString();
        QCOMPARE(g[1][3], later == QLatin1String("31") ? QStringLiteral("Deu1 (CD)R4") : QStringLiteral("Eng2 (AB)"));
        int filled = 0;
        for (const auto &day : g)
            for (const QString &c : day)
                filled += c.isEmpty() ? 0 : 1;
        QCOMPARE(filled, 1);
    }

    // Numbers that no timetable or block the program wrote can hold: reported,
    // nothing of them stored, and no hang however long the run.
    void badTimetableNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("endless run") << "Mo 1-99999999999" << QStringList{};
        QTest::newRow("overflowing run") << "Mo -9000000000000000000/9000000000000000000" << QStringList{};
        QTest::newRow("run past the day") << "Mo 3-20" << QStringList{};
        QTest::newRow("other days stay") << "Mo 2-15,Di 1/2" << QStringList{"2,1,", "2,2,"};
    }
    void badTimetableNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QStringList e;
        QString meldung;
        QVERIFY(!Kurse::StuplaLesen(text, e, &meldung));
        QCOMPARE(e, entries);
        QVERIFY(meldung.startsWith(QStringLiteral("Ungültige Stunden")));
        QVERIFY(meldung.contains(QStringLiteral("von 0 bis 14")));
        // A good text gives no message.
        meldung.clear();
        QVERIFY(Kurse::StuplaLesen(QStringLiteral("Mo 0-14"), e, &meldung));
        QVERIFY(meldung.isEmpty());
    }

    void badBlockNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("huge pair") << "9999999999999999/1" << "Ungültige Blocknummer \"9999999999999999/1\"";
        QTest::newRow("pair of 100") << "100/1" << "Ungültige Blocknummer";
        QTest::newRow("huge single") << "99999999999999999999" << "Blocknummer zu groß";
    }
    void badBlockNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ScriptedUserInteraction ui;
        QCOMPARE(Kurse::StuPlaBlockNachZahl(text), qint64(0));
        QVERIFY(ui.saw(message));
    }

    void blocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("message");
        QTest::newRow("7") << "7" << qint64(7) << "7" << false;
        QTest::newRow("36") << "36" << qint64(36) << "36" << false;
        QTest::newRow("40") << "40" << qint64(40) << "40" << true;
        QTest::newRow("3/5") << "3/5" << qint64(103205) << "3/5" << false;
        QTest::newRow("03/05") << "03/05" << qint64(103205) << "3/5" << false;
        QTest::newRow("12/34") << "12/34" << qint64(112234) << "12/34" << false;
        QTest::newRow("empty") << "" << qint64(0) << "0" << false;
    }
    void blocks()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QFETCH(QString, back);
        QFETCH(bool, message);
        ScriptedUserInteraction ui;
        QCOMPARE(Kurse::StuPlaBlockNachZahl(text), number);
        QCOMPARE(Kurse::StuPlaZahlNachBlock(number), back);
        QCOMPARE(ui.saw(QStringLiteral("Blocknummer zu groß")), message);
        QCOMPARE(Kurse::StuPlaZahlNachBlock(100), QStringLiteral("100"));
        QCOMPARE(Kurse::StuPlaZahlNachBlock(101), QStringLiteral("1/0"));
    }

    // --- the assignment file ---------------------------------------------------------
    void assignmentRoundTrip()
    {
        ScriptedUserInteraction ui;
        student(5, QStringLiteral("A"), QStringLiteral("B"));
        student(6, QStringLiteral("C"), QStringLiteral("D"));
        student(7, QStringLiteral("Anderer"), QStringLiteral("Jahrgang"), QStringLiteral("8a"), QStringLiteral("2015"));
        course(12, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        course(13, QStringLiteral("Mat"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        member(5, 12, QStringLiteral("051"));
        member(5, 13, QStringLiteral("052"));
        member(6, 12, QStringLiteral("071"), QStringLiteral("2016;x"));
        member(7, 13, QStringLiteral("081"), QStringLiteral("2015"));

        const QString folder = m_home->path();
        ui.answer(folder);
        Kurse::KursSchuelerSpeichern();
        const QString file = folder + QStringLiteral("/2016 Kurs-Schueler-Zuordnung.txt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.close();
        QCOMPARE(lines, QStringList({"5;12;051;2016", "5;13;052;2016", "6;12;071;2016x"}));

        // Unchanged database: nothing added.
        ui.answer(file);
        Kurse::KursSchuelerEinfuegen();
        QVERIFY(ui.lastMessage().startsWith(QStringLiteral("Fertig!")));
        QVERIFY(ui.lastMessage().contains(QStringLiteral("0 Zuordnung")));

        // Delete one membership: exactly that one comes back.
        QVERIFY(db().execute(QStringLiteral("DELETE FROM KurseSch WHERE SchNummer = 5 AND KursNummer = 13")));
        ui.answer(file);
        Kurse::KursSchuelerEinfuegen();
        QVERIFY(ui.lastMessage().contains(QStringLiteral("1 Zuordnung")));
        RecordSet rs = db().select(QStringLiteral("SELECT Stufe, Jahrgang, Antrag FROM KurseSch WHERE SchNummer = 5 AND KursNummer = 13"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(0), QStringLiteral("052"));
        QCOMPARE(rs.text(1), QStringLiteral("2016"));
        QVERIFY(rs.isNull(2));
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KurseSch")).toInt(), 4);

        // Cancelling changes nothing and says nothing.
        const int before = ui.messages().size();
        Kurse::KursSchuelerEinfuegen();
        Kurse::KursSchuelerSpeichern();
        QCOMPARE(ui.messages().size(), before);
    }

    void assignmentEmptyAndReplaced()
    {
        ScriptedUserInteraction ui;
        const QString folder = m_home->path();
        const QString file = folder + QStringLiteral("/2016 Kurs-Schueler-Zuordnung.txt");
        // A year group without students: an empty file; importing it adds
        // nothing and says "Fertig!".
        ui.answer(folder);
        Kurse::KursSchuelerSpeichern();
        QCOMPARE(QFileInfo(file).size(), 0);
        ui.answer(file);
        Kurse::KursSchuelerEinfuegen();
        QVERIFY(ui.lastMessage().startsWith(QStringLiteral("Fertig!")));
        QVERIFY(ui.saw(QStringLiteral("Wählen Sie die Datei: 2016 Kurs-Schueler-Zuordnung.txt")));
        // Exporting again replaces the file.
        student(5, QStringLiteral("A"), QStringLiteral("B"));
        course(12, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        member(5, 12, QStringLiteral("051"));
        ui.answer(folder);
        Kurse::KursSchuelerSpeichern();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("5;12;051;2016"));
        // A year-group name never leads the file out of the chosen folder.
        QCOMPARE(Kurse::assignmentFileName(QStringLiteral("../x")).contains(QLatin1Char('/')), false);
        QVERIFY(ui.messages().size() == 1);
        // A folder that cannot take the file.
        ui.answer(m_home->path() + QStringLiteral("/fehlt/gar"));
        Kurse::KursSchuelerSpeichern();
        QCOMPARE(ui.lastMessage(), QStringLiteral("Speichern nicht möglich: Speicherplatz reicht nicht bzw. ist schreibgeschützt."));
    }

    // The whole file is checked first: unknown students or courses are
    // listed with their line numbers, and nothing is imported unless the
    // user confirms importing the rest.
    void assignmentImportChecks_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("added");
        QTest::newRow("rest imported") << "Ja" << true << 1;
        QTest::newRow("nothing imported") << "Nein" << false << 0;
    }
    void assignmentImportChecks()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, ok);
        QFETCH(int, added);
        ScriptedUserInteraction ui;
        student(5, QStringLiteral("A"), QStringLiteral("B"));
        course(12, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        course(13, QStringLiteral("Mat"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        member(5, 12, QStringLiteral("051"));
        const QString file = m_home->file(QStringLiteral("andere.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("  5;12;051  \r\n\r\n5;12;051;2016;x\n0;12;051;2016\n5;0;051;2016\n5;12;;2016\n"
                "99;12;051;2016\n5;77;051;2016\n5;12;052;2016\n5;13;051;2016\n");
        f.close();
        ui.answerButton(antwort);
        const auto r = Kurse::importAssignmentFile(file);
        QCOMPARE(ui.questions().size(), 1);
        const QString frage = ui.questions().first();
        QVERIFY2(frage.contains(QStringLiteral("Zeile 7: Schüler Nr. 99 gibt es nicht")), qPrintable(frage));
        QVERIFY(frage.contains(QStringLiteral("Zeile 8: Kurs Nr. 77 gibt es nicht")));
        QVERIFY(!frage.contains(QStringLiteral("Zeile 10")));
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.added, added);
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KurseSch")).toInt(), 1 + added);
        if (ok) {
            QCOMPARE(r.skipped, 4);
            QCOMPARE(r.problems.size(), 3);   // unknown student, unknown course, other stage
            QVERIFY(r.problems.at(0).contains(QStringLiteral("Schüler Nr. 99")));
            QVERIFY(r.problems.at(1).contains(QStringLiteral("Kurs Nr. 77")));
            QVERIFY(r.problems.at(2).startsWith(QStringLiteral("Zeile 9: Schüler Nr. 5 ist schon im Kurs Nr. 12")));
        } else {
            QCOMPARE(r.problems.value(0), QStringLiteral("Es wurde nichts eingefügt."));
        }
    }

    void assignmentImportRefusesHugeNumbers()
    {
        ScriptedUserInteraction ui;
        student(5, QStringLiteral("A"), QStringLiteral("B"));
        course(12, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("AB"));
        const QString file = m_home->file(QStringLiteral("kaputt.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("5;12;051;2016\n99999999999999999999;12;051;2016\n");
        f.close();
        const auto r = Kurse::importAssignmentFile(file);
        QVERIFY(!r.ok);
        QCOMPARE(r.added, 0);
        QVERIFY(r.problems.join(QLatin1Char('\n')).contains(QStringLiteral("Zeile 2, Feld 1")));
        QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KurseSch")).toInt(), 0);   // the good line neither
    }

    // --- name forms ------------------------------------------------------------------------
    void nameForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("ausland");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("f3");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f4");
        QTest::newRow("von der") << "von der Linde" << "Eva" << "" << "7b" << "v.d.Linde, Eva" << "v.d.Linde, Eva (7b)"
                                 << "v.d.Linde, E." << "Linde, v.d., Eva";
        QTest::newRow("von") << "von Berg" << "Eva" << "" << "7b" << "v.Berg, Eva" << "v.Berg, Eva (7b)" << "v.Berg, E."
                             << "Berg, v., Eva";
        QTest::newRow("capitals") << "VON DER LINDE" << "Eva" << "" << "7b" << "v.d.LINDE, Eva" << "v.d.LINDE, Eva (7b)"
                                  << "v.d.LINDE, E." << "LINDE, v.d., Eva";
        QTest::newRow("Dernau") << "von Dernau" << "Eva" << "" << "7b" << "v.Dernau, Eva" << "v.Dernau, Eva (7b)"
                                << "v.Dernau, E." << "Dernau, v., Eva";
        QTest::newRow("two blanks") << "von der  Linde" << "Eva" << "" << "7b" << "v.d. Linde, Eva" << "v.d. Linde, Eva (7b)"
                                    << "v.d. Linde, E." << " Linde, v.d., Eva";
        QTest::newRow("only von der") << "von der " << "Eva" << "" << "7b" << "v.der, Eva" << "v.der, Eva (7b)" << "v.der, E."
                                      << "der, v., Eva";
        QTest::newRow("mixed case") << "Von der Linde" << "Eva" << "" << "7b" << "v.d.Linde, Eva" << "v.d.Linde, Eva (7b)"
                                    << "v.d.Linde, E." << "Linde, v.d., Eva";
        QTest::newRow("vom") << "vom Bach" << "Eva" << "" << "7b" << "vom Bach, Eva" << "vom Bach, Eva (7b)" << "vom Bach, E."
                             << "vom Bach, Eva";
        QTest::newRow("Vonberg") << "Vonberg" << "Eva" << "" << "7b" << "Vonberg, Eva" << "Vonberg, Eva (7b)" << "Vonberg, E."
                                 << "Vonberg, Eva";
        QTest::newRow("blanks around") << "  von Berg " << " Eva " << "" << " 7b " << "v.Berg, Eva" << "v.Berg, Eva (7b)"
                                       << "v.Berg,  ." << "Berg, v., Eva";
        QTest::newRow("van") << "van Berg" << "Eva" << "" << "7b" << "van Berg, Eva" << "van Berg, Eva (7b)" << "van Berg, E."
                             << "van Berg, Eva";
        QTest::newRow("empty first name") << "Linde" << "" << "" << "7b" << "Linde, " << "Linde,  (7b)" << "Linde, ."
                                          << "Linde, ";
        QTest::newRow("leading blank") << "Linde" << " Eva" << "" << "7b" << "Linde, Eva" << "Linde, Eva (7b)" << "Linde,  ."
                                       << "Linde, Eva";
        QTest::newRow("abroad") << "von der Linde" << "Eva" << "A" << "7b" << "v.d.Linde, Eva" << "v.d.Linde, Eva (Ausl)"
                                << "v.d.Linde, E." << "Linde, v.d., Eva";
        QTest::newRow("blank abroad") << "Linde" << "Eva" << "  " << "7b" << "Linde, Eva" << "Linde, Eva (7b)" << "Linde, E."
                                      << "Linde, Eva";
        QTest::newRow("no class") << "Linde" << "Eva" << "" << "" << "Linde, Eva" << "Linde, Eva ()" << "Linde, E."
                                  << "Linde, Eva";
        QTest::newRow("empty surname") << "" << "Eva" << "" << "7b" << ", Eva" << ", Eva (7b)" << ", E." << ", Eva";
    }
    void nameForms()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, ausland);
        QFETCH(QString, klasse);
        student(1, name, vorname, klasse);
        db().execute(QStringLiteral("UPDATE Schueler SET Ausland = ? WHERE SchNummer = 1"), {ausland});
        QTEST(Schuelerdat::SchuelerName3(1), "f3");
        QTEST(Schuelerdat::Schuelername2(1), "f2");
        QTEST(Schuelerdat::SchuelerName(1), "f1");
        QTEST(Schuelerdat::SchuelerName4(1), "f4");
    }

    void genderAndMissing()
    {
        ScriptedUserInteraction ui;
        student(1, QStringLiteral("A"), QStringLiteral("B"));
        for (const auto &[g, e] : {std::pair{"W", "sie"}, {"w", "sie"}, {"m", "er"}, {"", "er"}, {" w", "er"}, {"weiblich", "er"}}) {
            db().execute(QStringLiteral("UPDATE Schueler SET Geschl = ? WHERE SchNummer = 1"), {QString::fromUtf8(g)});
            QCOMPARE(Schuelerdat::SchGeschlecht(1), QString::fromUtf8(e));
        }
        QVERIFY(ui.messages().isEmpty());
        // A student number without a row is reported, not a crash.
        QCOMPARE(Schuelerdat::SchuelerName3(4711), QStringLiteral(", "));
        QVERIFY(ui.saw(QStringLiteral("4711")));
    }

    // --- courses of a student ----------------------------------------------------------
    void coursesOfStudent()
    {
        ScriptedUserInteraction ui;
        course(1, QStringLiteral("Deu"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("AB"));
        course(2, QStringLiteral("Spa"), QStringLiteral("WP2"), QStringLiteral("1"), QStringLiteral("CD"));
        course(3, QStringLiteral("Mat"), QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("EF"));
        course(4, QStringLiteral("Frz"), QStringLiteral("wp1"), QStringLiteral("1"), QStringLiteral("GH"));
        course(5, QStringLiteral("Inf"), QStringLiteral("WP"), QStringLiteral("1"), QStringLiteral("IJ"));
        course(6, QString(), QStringLiteral("WP3"), QStringLiteral("1"), QStringLiteral("KL"));
        course(7, QStringLiteral("Eng"), QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("MN"), QStringLiteral("072"));
        for (int k : {1, 2, 3, 4, 5, 6})
            member(1, k);
        member(1, 7, QStringLiteral("072"));
        member(1, 99);   // a course that no longer exists
        Faechernamen::W_P = 0;
        auto r = Schuelerdat::KurseSch(1, 4);
        QCOMPARE(r.kursArten, QStringList({"K", "K1", "wp1", "WP2"}));
        QCOMPARE(r.labels, QStringList({"Deu 2", "Mat 1", "Frz 1", "Spa 1"}));
        QCOMPARE(r.kursNummern, QStringList({"1", "3", "4", "2"}));
        QCOMPARE(r.lehrer.size(), 4);
        QCOMPARE(r.bloecke.size(), 4);
        QVERIFY(ui.saw(QStringLiteral("99")));
        Faechernamen::W_P = 1;
        r = Schuelerdat::KurseSch(1, 2);
        QCOMPARE(r.kursArten, QStringList({"K", "K1", "WP2", "wp1", "WP"}));
        QCOMPARE(r.labels.first(), QStringLiteral("Deutsch 2"));
        for (int form : {0, 1, 3})
            QCOMPARE(Schuelerdat::KurseSch(1, form).labels, r.labels);
        // An empty course number leaves the blank behind the subject.
        QVERIFY(db().execute(QStringLiteral("UPDATE Kurse SET KursNr = '' WHERE KursNummer = 1")));
        QCOMPARE(Schuelerdat::KurseSch(1, 4).labels.first(), QStringLiteral("Deu "));
        QCOMPARE(Schuelerdat::KurseSch(1, 2).labels.first(), QStringLiteral("Deutsch "));
        // Lists that held entries come back empty for a student without courses.
        QStringList a{"x"}, b{"x"}, c{"x"}, d{"x"}, e{"x"};
        Schuelerdat::KurseSch(4711, 4, a, b, c, d, e);
        QVERIFY(a.isEmpty() && b.isEmpty() && c.isEmpty() && d.isEmpty() && e.isEmpty());
    }

    void levels()
    {
        student(1, QStringLiteral("A"), QStringLiteral("B"));
        db().execute(QStringLiteral("UPDATE Schueler SET Status = 'LSE', Telefon = '040 123' WHERE SchNummer = 1"));
        db().execute(QStringLiteral("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'Mat', '071', '1A'), "
                                    "(1, 'Inf', '071', '2'), (1, 'Eng', '072', '2')"));
        QCOMPARE(Schuelerdat::holeNiveau(QStringLiteral("Deu"), 1), QStringLiteral("0"));
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("Deu")), QString());
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("Mat")), QStringLiteral("1"));
        QCOMPARE(Schuelerdat::holeNiveau(QStringLiteral("Mat"), 1), QStringLiteral("1"));
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("mat")), QString());   // the query compares exactly
        QVERIFY(db().execute(QStringLiteral("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (1, 'deu', '071', '2')")));
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("deu")), QStringLiteral("2"));
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("Eng")), QString());
        QCOMPARE(Schuelerdat::LeseNiveau(1, QStringLiteral("Inf")), QString());
        QCOMPARE(Schuelerdat::holeNiveau(QStringLiteral("Inf"), 1), QStringLiteral("2"));
        QVERIFY(Schuelerdat::InklusionsSchueler(1));
        QVERIFY(!Schuelerdat::InklusionsSchueler(2));
        QCOMPARE(Schuelerdat::Holetelefon(1), QStringLiteral("040 123"));
        QCOMPARE(Schuelerdat::HoleAusland(1), QString());
        QCOMPARE(Schuelerdat::SchNrKlasse(1), QStringLiteral("7b"));
    }

    // --- matching imported names -----------------------------------------------------------
    void matching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("class in parentheses") << "Müller" << "Anna (7b)" << qint64(1);
        QTest::newRow("class after comma") << "Müller" << "Anna, 7b" << qint64(1);
        QTest::newRow("v.d.") << "v.d.Berg" << "Eva" << qint64(2);
        QTest::newRow("v.d. blank") << "v.d. Berg" << "Eva" << qint64(2);
        QTest::newRow("v. to van") << "v. Hoek" << "Jan" << qint64(3);
        QTest::newRow("V. capital") << "V.Hoek" << "Jan" << qint64(3);
        QTest::newRow("apostrophe ends-with") << "O'Neill" << "Liam" << qint64(4);
        QTest::newRow("apostrophe no match") << "D'Arcy" << "Liam" << qint64(0);
        QTest::newRow("apostrophe last") << "Neill'" << "Liam" << qint64(0);
        QTest::newRow("percent is literal") << "x'%" << "Liam" << qint64(0);
        QTest::newRow("underscore is literal") << "x'_eill" << "Liam" << qint64(0);
        QTest::newRow("apostrophe in first name") << "Dubois" << "Jean-D'Arc" << qint64(5);
        QTest::newRow("other year group") << "Schmidt" << "Tom" << qint64(0);
        QTest::newRow("latin1 bytes") << "Jürgens" << "Björn" << qint64(7);
        QTest::newRow("macroman bytes") << "Özdemir" << "Ayşe" << qint64(0);
        QTest::newRow("macroman bytes 2") << "Öztürk" << "Can" << qint64(8);
        QTest::newRow("empty") << "" << "Anna" << qint64(0);
        QTest::newRow("von before van") << "v.Hoek" << "Mia" << qint64(13);
        QTest::newRow("apostrophe finds ONeill") << "O'Neill" << "Finn" << qint64(11);
        QTest::newRow("apostrophe finds McNeill") << "O'Neill" << "Ida" << qint64(12);
        QTest::newRow("no form in the set") << "Yilmaz" << "Ayşe" << qint64(0);
    }
    void matching()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(qint64, expected);
        student(1, QStringLiteral("Müller"), QStringLiteral("Anna"));
        student(2, QStringLiteral("von der Berg"), QStringLiteral("Eva"));
        student(3, QStringLiteral("van Hoek"), QStringLiteral("Jan"));
        student(4, QStringLiteral("O'Neill"), QStringLiteral("Liam"));
        student(5, QStringLiteral("Dubois"), QStringLiteral("Jean-D'Arc"));
        student(6, QStringLiteral("Schmidt"), QStringLiteral("Tom"), QStringLiteral("8a"), QStringLiteral("2015"));
        // Names an old import stored in another character set.
        auto raw = [this](qint64 nr, const QByteArray &n, const QByteArray &v) {
            QVERIFY(db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) "
                                                "VALUES (?, CAST(? AS TEXT), CAST(? AS TEXT), '2016')"),
                                 {nr, n, v}));
        };
        raw(7, QStringEncoder("windows-1252").encode(QStringLiteral("Jürgens")),
            QStringEncoder("windows-1252").encode(QStringLiteral("Björn")));
        raw(8, QStringEncoder("macintosh").encode(QStringLiteral("Öztürk")), QByteArray("Can"));
        student(9, QStringLiteral("Yilmaz"), QStringLiteral("Ay?e"));
        student(10, QStringLiteral("van Hoek"), QStringLiteral("Mia"));
        student(13, QStringLiteral("von Hoek"), QStringLiteral("Mia"));
        student(11, QStringLiteral("ONeill"), QStringLiteral("Finn"));
        student(12, QStringLiteral("McNeill"), QStringLiteral("Ida"));
        QCOMPARE(Schuelerdat::LeseSchNummer(name, vorname), expected);
    }

    // --- report subjects ---------------------------------------------------------------------
    void reportSubjects()
    {
        auto grade = [this](const QString &fach, const QString &stufe) {
            QVERIFY(db().execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, ?, ?, 'K')"),
                                 {fach, stufe}));
        };
        QStringList list{QStringLiteral("alt")};
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Spo"}));

        Faechernamen::Fachreihe = QStringList{"Deu", "Eng", "Mat", "NW", "Spo"};
        grade(QStringLiteral("mat"), QStringLiteral("071"));
        grade(QStringLiteral("Deu"), QStringLiteral("071"));
        QVERIFY(db().execute(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt) VALUES (1, 'Deu', '071', 'K1')")));
        grade(QStringLiteral("Phy"), QStringLiteral("071"));
        grade(QStringLiteral("Eng"), QStringLiteral("072"));
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Deu", "Mat", "NW", "Spo"}));

        // Year reports: a first-half-year subject counts at "xx2".
        Jahrgaenge_Klassen::stufe = QStringLiteral("072");
        Zensuren::Jahresnoten = true;
        grade(QStringLiteral("Spo"), QStringLiteral("072"));
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Deu", "Eng", "Mat", "Spo"}));
        Zensuren::Jahresnoten = false;
        Faechernamen::Fachreihe = QStringList{"Deu", "Eng"};
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Eng", "Spo"}));
        // A Sport row: "Spo" at its report-order position; a subject standing
        // twice in the report order comes once, at its first position.
        Faechernamen::Fachreihe = QStringList{"Spo", "Deu", "Spo"};
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Spo"}));
        Faechernamen::Fachreihe = QStringList{"Mat", "Eng", "Mat"};
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Eng", "Spo"}));
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");
        Schuelerdat::SchFaecher(1, list);
        QCOMPARE(list, QStringList({"Mat", "Spo"}));
    }

    // --- the school record window -------------------------------------------------------------
    void schoolRecordWindow()
    {
        ScriptedUserInteraction ui;
        DateiverwaltungUa::DBPfad = m_home->file(QStringLiteral("Wabo.rbd"));
        bool hooked = false;
        Schuldaten::setAfterSaveHook([&hooked] { hooked = true; });
        {
            auto *w = new Schuldaten;
            QCOMPARE(w->record().nummer, QString());
            // No school name: refused, the window keeps the input.
            w->findChild<QLineEdit *>(QStringLiteral("SchuleKurz"))->setText(QStringLiteral("GSO"));
            QVERIFY(!w->SchuleSichern_Action());
            QVERIFY(ui.saw(QStringLiteral("Schulname")));
            w->findChild<QLineEdit *>(QStringLiteral("Schule"))->setText(QStringLiteral("  Schule am Öjendorfer Park "));
            w->findChild<QLineEdit *>(QStringLiteral("Kennzahl"))->setText(QStringLiteral(" 5123 "));
            w->findChild<QComboBox *>(QStringLiteral("Schulform1"))->setCurrentIndex(2);
            w->findChild<QLineEdit *>(QStringLiteral("SchuleLtng1"))->setText(QStringLiteral("D'Angelo-Özdemir"));
            w->findChild<QLineEdit *>(QStringLiteral("AdminPW"))->setText(QStringLiteral("Geheim123"));
            QVERIFY(w->SchuleSichern_Action());
        }
        QVERIFY(hooked);
        QVERIFY(globalsModule::schuleOk);
        QCOMPARE(globalsModule::SchuleKurz1, QStringLiteral("GSO"));
        RecordSet rs = db().select(QStringLiteral("SELECT * FROM Schule"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.integer(QStringLiteral("SchuleNummer")), 1);
        QCOMPARE(rs.text(QStringLiteral("Schule")), QStringLiteral("Schule am Öjendorfer Park"));
        QCOMPARE(rs.text(QStringLiteral("Kennzahl")), QStringLiteral("5123"));
        QCOMPARE(rs.text(QStringLiteral("SchulForm")), QStringLiteral("StS"));
        QCOMPARE(rs.text(QStringLiteral("SchuleLtng1")), QStringLiteral("D'Angelo-Özdemir"));
        QCOMPARE(rs.text(QStringLiteral("AMP")), Schuldaten::passwordDigest(QStringLiteral("Geheim123")));
        QCOMPARE(rs.text(QStringLiteral("AMP")).size(), 24);

        // Reopened: the record is shown, the password row hidden; a change
        // keeps the stored password and stores the name as typed.
        auto *w = new Schuldaten;
        QCOMPARE(w->record().nummer, QStringLiteral("1"));
        QCOMPARE(w->record().ltng1, QStringLiteral("D'Angelo-Özdemir"));
        QCOMPARE(w->record().schulForm, QStringLiteral("StS"));
        QVERIFY(w->record().passwordStored);
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("Pfad"))->toPlainText(), DateiverwaltungUa::DBPfad);
        w->findChild<QLineEdit *>(QStringLiteral("Schule"))->setText(QStringLiteral(" Neu "));
        QVERIFY(w->SchuleSichern_Action());
        QCOMPARE(db().scalar(QStringLiteral("SELECT Schule FROM Schule")).toString(), QStringLiteral(" Neu "));
        QCOMPARE(db().scalar(QStringLiteral("SELECT AMP FROM Schule")).toString(),
                 Schuldaten::passwordDigest(QStringLiteral("Geheim123")));

        // A save that fails keeps the window and the input.
        auto *w2 = new Schuldaten;
        w2->show();
        QVERIFY(db().execute(QStringLiteral("DELETE FROM Schule")));
        w2->findChild<QLineEdit *>(QStringLiteral("SchuleOrt"))->setText(QStringLiteral("Hamburg"));
        QVERIFY(!w2->SchuleSichern_Action());
        QVERIFY(w2->isVisible());
        QCOMPARE(w2->record().schuleOrt, QStringLiteral("Hamburg"));
        QVERIFY(ui.lastMessage().contains(QStringLiteral("Could not find")));
        delete w2;
    }

    void schoolRecordEmptyTable()
    {
        ScriptedUserInteraction ui;
        DateiverwaltungUa::DBPfad = QStringLiteral("sqlite:/irgendwo/Wabo.rbd");
        DateiverwaltungUa::SicherungsPfad = QStringLiteral("/irgendwo/Sicherungskopien");
        Schuldaten::setAfterSaveHook({});
        auto *w = new Schuldaten;
        // Nothing read: every field empty, the path areas too, the empty
        // school type and the password row shown.
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Schulform1"))->currentIndex(), 0);
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("Pfad"))->toPlainText(), QString());
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("PfadSichern"))->toPlainText(), QString());
        QVERIFY(!w->record().passwordStored);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("InfoKomp"))->isVisibleTo(w));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("StaticText61"))->isVisibleTo(w));
        // Return in a text field presses the save button: the empty school
        // type and the empty password are stored as empty texts.
        w->findChild<QLineEdit *>(QStringLiteral("Schule"))->setText(QStringLiteral("   "));
        QTest::keyClick(w->findChild<QLineEdit *>(QStringLiteral("Klas22")), Qt::Key_Return);
        RecordSet rs = db().select(QStringLiteral("SELECT * FROM Schule"));
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Schule")), QString());
        QCOMPARE(rs.text(QStringLiteral("SchulForm")), QString());
        QCOMPARE(rs.text(QStringLiteral("AMP")), QString());

        // A stored school type that the pop-up lacks is replaced by the
        // empty text; a stored type in other letter case is selected.
        QVERIFY(db().execute(QStringLiteral("UPDATE Schule SET SchulForm = 'GS'")));
        w = new Schuldaten;
        QCOMPARE(globalsModule::SchulForm, QStringLiteral("GS"));
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("AdminPW"))->isVisibleTo(w));
        // The stored name is the empty text: the input check asks for it.
        QVERIFY(!w->SchuleSichern_Action());
        QVERIFY(ui.saw(QStringLiteral("Schulname")));
        w->findChild<QLineEdit *>(QStringLiteral("Schule"))->setText(QStringLiteral("S"));
        QVERIFY(w->SchuleSichern_Action());
        QCOMPARE(db().scalar(QStringLiteral("SELECT SchulForm FROM Schule")).toString(), QString());
        QVERIFY(db().execute(QStringLiteral("UPDATE Schule SET SchulForm = 'sts'")));
        w = new Schuldaten;
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Schulform1"))->currentText(), QStringLiteral("StS"));
        delete w;
    }

    void schoolRecordInsertFails()
    {
        // The record was inserted elsewhere after the window opened: the
        // insert fails, the user is told, nothing changes and the window
        // keeps what was typed.
        ScriptedUserInteraction ui;
        bool hooked = false;
        Schuldaten::setAfterSaveHook([&hooked] { hooked = true; });
        globalsModule::schuleOk = false;
        auto *w = new Schuldaten;
        w->show();
        QVERIFY(db().execute(QStringLiteral("INSERT INTO Schule (SchuleNummer, Schule) VALUES (1, 'Alt')")));
        w->findChild<QLineEdit *>(QStringLiteral("Schule"))->setText(QStringLiteral("Neu"));
        QVERIFY(!w->SchuleSichern_Action());
        QVERIFY(ui.lastMessage().startsWith(QStringLiteral("Datenbankfehler: ")));
        QVERIFY(w->isVisible());
        QCOMPARE(w->record().schule, QStringLiteral("Neu"));
        QVERIFY(!hooked);
        QVERIFY(!globalsModule::schuleOk);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Schule FROM Schule")).toString(), QStringLiteral("Alt"));
        delete w;
        Schuldaten::setAfterSaveHook({});
    }

    void schoolRecordControls()
    {
        ScriptedUserInteraction ui;
        auto *w = new Schuldaten;
        QCOMPARE(w->windowTitle(), QStringLiteral("Schuldaten"));
        QCOMPARE(w->size(), QSize(844, 415));
        // Keyboard focus order.
        const QStringList order{"Schule", "SchuleKurz", "SchuleStrasse", "SchuleOrt", "Kennzahl", "SchuleTelefon",
                                "SchuleLtng1", "Geschl1", "Klas11", "Klas12", "SchuleLtng2", "Geschl2", "Klas21",
                                "Klas22", "SchuleSichern", "Pfad", "Sichernsichern", "PfadSichern", "Schulform1",
                                "Sichernsichern1", "AdminPW"};
        QStringList got;
        QWidget *start = w->findChild<QWidget *>(QStringLiteral("Schule"));
        QWidget *x = start;
        do {
            if (order.contains(x->objectName()) && (x->focusPolicy() & Qt::TabFocus))
                got << x->objectName();
            x = x->nextInFocusChain();
        } while (x != start);
        QCOMPARE(got, order);
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("InfoKomp"))->focusPolicy(), Qt::NoFocus);
        QVERIFY(w->findChild<QPlainTextEdit *>(QStringLiteral("Pfad"))->isReadOnly());
        QVERIFY(w->findChild<QPlainTextEdit *>(QStringLiteral("PfadSichern"))->isReadOnly());
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("AdminPW"))->echoMode(), QLineEdit::Password);
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("SchuleNummer"))->isEnabled());
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("StaticText61"))->isEnabled());
        // A press on the info icon shows the password rules.
        QVERIFY(!w->InfoKomp_MouseDown(3, 3));
        QVERIFY(ui.saw(QStringLiteral("Das Passwort muss mindestens 8 Zeichen, Groß- und Kleinbuchstaben und Zahlen enthalten.")));
        QVERIFY(ui.saw(QStringLiteral("Merken Sie sich das Passwort gut, da sich die Daten ohne Passwort nicht rekonstruieren lassen.")));
        delete w;
    }

    void chooseBackupFolder()
    {
        ScriptedUserInteraction ui;
        DateiverwaltungUa::SicherungsPfad.clear();
        QVERIFY(db().execute(QStringLiteral("INSERT INTO Schule (SchuleNummer, Schule) VALUES (1, 'S')")));
        auto *w = new Schuldaten;
        auto *area = w->findChild<QPlainTextEdit *>(QStringLiteral("PfadSichern"));
        // Cancelled: nothing changes.
        w->Sichernsichern_Action();
        QCOMPARE(area->toPlainText(), QString());
        QCOMPARE(DateiverwaltungUa::SicherungsPfad, QString());
        // A folder without the child: "Sicherungskopien" is made in it.
        ui.answer(m_home->path());
        w->Sichernsichern_Action();
        const QString child = QDir::toNativeSeparators(m_home->path() + QStringLiteral("/Sicherungskopien"));
        QVERIFY(QFileInfo(child).isDir());
        QCOMPARE(DateiverwaltungUa::SicherungsPfad, child);
        QCOMPARE(area->toPlainText(), child);
        // The folder itself chosen: the same folder.
        ui.answer(child);
        w->Sichernsichern_Action();
        QCOMPARE(area->toPlainText(), child);
        delete w;
    }

    void chooseDatabaseFile()
    {
        ScriptedUserInteraction ui;
        DateiverwaltungUa::DBPfad = QStringLiteral("sqlite:/alt/Wabo.rbd");
        auto *w = new Schuldaten;
        // Not a database of this program: refused, nothing stored.
        const QString other = m_home->file(QStringLiteral("fremd.rbd"));
        {
            SQLManagement::SqliteDBHandle h(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + other), true);
            QVERIFY(h.connect());
            h.execute(QStringLiteral("CREATE TABLE Irgendwas (x Integer)"));
        }
        ui.answer(other);
        w->Sichernsichern1_Action();
        QCOMPARE(DateiverwaltungUa::DBPfad, QStringLiteral("sqlite:/alt/Wabo.rbd"));
        QVERIFY(ui.lastMessage().contains(QStringLiteral("keine Wabo-Datenbank")));
        // The fixture database is one: stored as a plain path.
        ui.answer(m_home->file(QStringLiteral("Wabo.rbd")));
        w->Sichernsichern1_Action();
        QCOMPARE(DateiverwaltungUa::DBPfad, m_home->file(QStringLiteral("Wabo.rbd")));
        QFile pref(m_home->file(QStringLiteral("Wabo.pref")));
        QVERIFY(pref.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(pref.readAll()).contains(QStringLiteral("#DB ") + m_home->file(QStringLiteral("Wabo.rbd"))));
        delete w;
    }

    void passwordRules()
    {
        const QStringList lines = Schuldaten::passwordRules().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(), QString());
        QCOMPARE(lines.last(), QStringLiteral("."));
        QCOMPARE(Schuldaten::passwordDigest(QStringLiteral("abc")), QStringLiteral("kAFQmDzST7DWlj99KOF/cg=="));
    }
};

QTEST_MAIN(TestLookups)
#include "tst_lookups.moc"
