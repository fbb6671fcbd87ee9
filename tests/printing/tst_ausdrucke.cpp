// The standard printouts against a small fixture database, checked on the
// display lists of the recording target.

#include "ScriptedUserInteraction.h"

#include "core/Clock.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/globalsModule.h"
#include "printing/Ausdrucke.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Druck;

namespace {


} // namespace

class TstAusdrucke : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void exec(const QString &sql, const QVariantList &values = {})
    {
        QVERIFY2(globalsModule::WaboDb->execute(sql, values), qPrintable(globalsModule::WaboDb->errorMessage()));
    }
    void kurs(int nr, const QString &jg, const QString &stufe, int klassen, const QString &art, const QString &name,
              const QString &fach, const QString &kursNr, const QString &lehrer, int std, const QString &plan,
              int block, int niveau, const QString &uebergr)
    {
        exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursKlassen, KursArt, Kursname, "
                            "FachKuerzel, KursNr, LehrerKuerzel, KursWochenstdn, KursStundenpl, KursBlock, Niveau, "
                            "Epoche, KursJgUebergr) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,'',?)"),
             {nr, jg, stufe, klassen, art, name, fach, kursNr, lehrer, std, plan, block, niveau, uebergr});
    }

    // A recording context on the printer path at factor 1.
    GraphicsRef recorder()
    {
        factor = 1;
        gPrintOkay = true;
        auto g = std::make_shared<RecordingGraphics>();
        return g;
    }
    static const QVector<Primitive> &prims(const GraphicsRef &g)
    {
        return static_cast<RecordingGraphics *>(g.get())->primitives();
    }
    static QStringList lines(const GraphicsRef &g, const QStringList &ops = {})
    {
        return static_cast<RecordingGraphics *>(g.get())->lines(ops);
    }
    // The text primitive with that text (the n-th one).
    static const Primitive *text(const GraphicsRef &g, const QString &t, int nth = 0)
    {
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("text") && p.text == t && nth-- == 0)
                return &p;
        }
        return nullptr;
    }
    // x at which a text right-aligned at `right` starts (size in points).
    static double rightX(const QString &t, int right, double size, bool bold = false)
    {
        RecordingGraphics m;
        m.textSize = float(size);
        m.bold = bold;
        return std::trunc(right - m.stringWidth(t));
    }
    // x at which a text centred between left and right starts.
    static double centreX(const QString &t, int left, int right, double size)
    {
        RecordingGraphics m;
        m.textSize = float(size);
        return std::trunc(((left + right + 1) - m.stringWidth(t)) / 2);
    }
    // The vertical lines of a display list as "x:top-bottom".
    static QStringList columnLines(const GraphicsRef &g)
    {
        QStringList out;
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("line") && p.x == p.x2)
                out << QStringLiteral("%1:%2-%3").arg(p.x).arg(p.y).arg(p.y2);
        }
        return out;
    }
    static QVector<Ausdrucke::KursEintrag> courseEntries(int count, bool headingAfter)
    {
        QVector<Ausdrucke::KursEintrag> e;
        for (int i = 1; i <= count; ++i) {
            Ausdrucke::KursEintrag k;
            k.art = QStringLiteral("K");
            k.label = QStringLiteral("Kurs %1").arg(i);
            e << k;
        }
        if (headingAfter) {
            Ausdrucke::KursEintrag h;
            h.ueberschrift = true;
            h.art = QStringLiteral("7a");
            e << h;
        }
        return e;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString file = m_dir.filePath(QStringLiteral("fixture.rbd"));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(
            SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file), true);
        QVERIFY(db->connect());
        globalsModule::WaboDb = db;
        QVERIFY2(Schema::createCurrent(*db), qPrintable(db->errorMessage()));
        exec(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel) VALUES (1,'Mathematik','Mat'),(2,'Deutsch','Deu'),"
                            "(3,'Spanisch','Spa'),(4,'Naturwissenschaften','NW')"));
        exec(QStringLiteral("INSERT INTO Lehrer VALUES (1,'MEI','Herr','Dr. ','Meier','Max'),"
                            "(2,'SCH','Frau','','Schulz','Sara')"));
        exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2, Tutor3) "
                            "VALUES (1,'7a','J2018','AB','','CD')"));
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Vorname, Name, Gebtag, Gebort, Jahrgang, Klasse, "
                            "Telefon, Eintritt, Abgang, Schule, Notiz, Whl, SprFoerdern, Status, Att072, Ausland) "
                            "VALUES (1,'Anna','Becker','2012-03-04','Hamburg','J2018','7a','040 123',"
                            "'2018-08-01',NULL,'GS Nord','Allergie','6','ja','x','AA','')"));
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Vorname, Name, Jahrgang, Klasse, Ausland, Att072) "
                            "VALUES (2,'Ben','von der Heide','J2018','7b','USA','A')"));
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Vorname, Name, Jahrgang, Klasse, Abgang, Status) "
                            "VALUES (3,'Can','Özdemir','J2018','7a','1900-01-01','')"));
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Vorname, Name, Jahrgang, Klasse) "
                            "VALUES (4,'Dora','Oelze','J2018','7a'),(5,'Emil','Opitz','J2017','8a')"));
        kurs(10, QStringLiteral("J2018"), QStringLiteral("072"), 3, QStringLiteral("K"), QString(),
             QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("MEI"), 4,
             QStringLiteral("Mo 3/4(R12),Di 5-7,"), 0, 3, QString());
        kurs(11, QStringLiteral("J2018"), QStringLiteral("072"), 1, QStringLiteral("WP1"),
             QStringLiteral("Spanisch Anfänger"), QStringLiteral("Spa"), QStringLiteral("1"), QStringLiteral("SCH"), 3,
             QString(), 2, 0, QStringLiteral("  "));
        kurs(12, QStringLiteral("J2018"), QStringLiteral("072"), 2, QStringLiteral("K"), QString(),
             QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("SCH"), 4, QString(), 1, 1, QString());
        kurs(13, QStringLiteral("J2018"), QStringLiteral("072"), 0, QStringLiteral("K"), QString(),
             QStringLiteral("Spa"), QStringLiteral("2"), QStringLiteral("SCH"), 2, QString(), 0, 0,
             QStringLiteral("J2017, Jxxx,"));
        kurs(14, QStringLiteral("J2017"), QStringLiteral("082"), 1, QStringLiteral("K"), QString(),
             QStringLiteral("Spa"), QStringLiteral("2"), QStringLiteral("SCH"), 2, QString(), 0, 0,
             QStringLiteral("J2018"));
        kurs(15, QStringLiteral("J2018"), QStringLiteral("072"), 1, QStringLiteral("K"), QString(),
             QStringLiteral("NW"), QStringLiteral("1"), QStringLiteral("MEI"), 2, QString(), 0, 0, QString());
        for (int s : {1, 2, 3, 4})
            exec(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) "
                                "VALUES ('J2018','072',?,10)"),
                 {s});
        exec(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) VALUES "
                            "('J2018','072',1,11),('J2017','082',5,14)"));
        exec(QStringLiteral("INSERT INTO NiveauSch VALUES (1,'Mat','1','072'),(3,'Mat','1A','072'),"
                            "(4,'Mat','2','072')"));
        // A student of another year group whose class has no row, with courses
        // of all levels and no weekly hours.
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Vorname, Name, Jahrgang, Klasse) "
                            "VALUES (6,'Fritz','Fuchs','J2016','9c')"));
        kurs(20, QStringLiteral("J2016"), QStringLiteral("092"), 4, QStringLiteral("K"), QString(),
             QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("SCH"), 0, QString(), 0, 2, QString());
        kurs(21, QStringLiteral("J2016"), QStringLiteral("092"), 4, QStringLiteral("K"), QString(),
             QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("MEI"), 0, QString(), 0, 3, QString());
        kurs(22, QStringLiteral("J2016"), QStringLiteral("092"), 4, QStringLiteral("K"), QString(),
             QStringLiteral("Spa"), QStringLiteral("1"), QStringLiteral("SCH"), 0, QString(), 0, 3, QString());
        kurs(23, QStringLiteral("J2016"), QStringLiteral("092"), 4, QStringLiteral("K"), QString(),
             QStringLiteral("NW"), QStringLiteral("1"), QStringLiteral("MEI"), 0, QString(), 0, 0, QString());
        for (int k : {20, 21, 22, 23})
            exec(QStringLiteral("INSERT INTO KurseSch (Jahrgang, Stufe, SchNummer, KursNummer) "
                                "VALUES ('J2016','092',6,?)"),
                 {k});
        exec(QStringLiteral("INSERT INTO NiveauSch VALUES (6,'Mat','2','092')"));
        exec(QStringLiteral("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note, Fehlzeit, "
                            "ueFehlzeit, Versp, LehrerKuerzel) VALUES "
                            "(1,'Mat','072','K','13',4,1,2,'MEI'),(1,'Mat','071','K','10',6,0,0,'MEI'),"
                            "(1,'Spa','072','WP1','',2,0,1,'SCH'),(1,'Deu','081','K','9',5,5,5,'SCH'),"
                            "(1,'Mat','072','WP1','7',9,9,9,'XX')"));
    }

    void init()
    {
        Clock::setFixedDate(QDate(2025, 3, 15));
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("J2018");
        Jahrgaenge_Klassen::stufe = QStringLiteral("072");
        Jahrgaenge_Klassen::Hj = 2;
        Jahrgaenge_Klassen::StS = true;
        Jahrgaenge_Klassen::schuljahr = QStringLiteral("2024/2025");
        Jahrgaenge_Klassen::AnzKlass = 2;
        Jahrgaenge_Klassen::neuesSchuljahr = false;
        const char *kls[] = {"", "061", "062", "071", "072", ""};
        for (int i = 0; i < 6; ++i)
            Jahrgaenge_Klassen::Kls[i] = QString::fromLatin1(kls[i]);
        Faechernamen::W_P = 0;
        for (int g = 0; g < 7; ++g)
            Faechernamen::fachanzahl[g] = 0;
        Faechernamen::Faechernam[0][1] = QStringLiteral("Mat");
        Faechernamen::Faechernam[0][2] = QStringLiteral("Deu");
        Faechernamen::fachanzahl[0] = 2;
        Faechernamen::Faechernam[1][1] = QStringLiteral("Spa");
        Faechernamen::fachanzahl[1] = 1;
        FontSize = 10;
        PenW = 1;
        RaLi = 0;
        RaOb = 0;
        globalsModule::SchuleKurz1 = QStringLiteral("STS Nord");
    }
    void cleanupTestCase()
    {
        Clock::reset();
        globalsModule::WaboDb.reset();
    }

    void participantRowsGathered()
    {
        const auto rows = Ausdrucke::teilnehmerZeilen(10, QStringLiteral("Mat"));
        QStringList names;
        for (const auto &r : rows)
            names << r.name;
        // Umlauts folded: Özdemir sorts as Oezdemir, after Oelze.
        QCOMPARE(names, (QStringList{QStringLiteral("Becker, Anna "), QStringLiteral("v.d.Heide, Ben "),
                                     QStringLiteral("Oelze, Dora "), QStringLiteral("Özdemir, Can ")}));
        QVERIFY(rows[0].inklusion && rows[0].attest && !rows[0].ausland);
        QCOMPARE(rows[0].note, QStringLiteral("1-"));
        QVERIFY(rows[1].ausland && !rows[1].attest);
        QCOMPARE(rows[1].klasse, QStringLiteral("Ausl"));
        QCOMPARE(rows[3].niveau, QStringLiteral("1A"));
        QVERIFY(!rows[3].hatNote);
        // First half-year: no grade even where a record exists.
        Jahrgaenge_Klassen::Hj = 1;
        QVERIFY(!Ausdrucke::teilnehmerZeilen(10, QStringLiteral("Mat"))[0].hatNote);
    }

    void participantListSecondHalfYear()
    {
        GraphicsRef g = recorder();
        Ausdrucke::Teilnehmer(g, 595, 842, 10, 0, QStringLiteral("Bitte bis Freitag abgeben."));
        const QStringList l = lines(g);
        QVERIFY(l.contains(QStringLiteral("text \"Kursteilnehmerliste \" 50,25 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"Kurs: Mathematik 1 (I/II)\" 50,50 Arial 14 b")));
        QVERIFY(l.contains(QStringLiteral("text \"Herr Dr. Meier\" 50,70 Arial 14 b")));
        const Primitive *jg = text(g, QStringLiteral("Jahrgang J2018/2"));
        QVERIFY(jg);
        QCOMPARE(jg->x, rightX(jg->text, 550, 10));
        const Primitive *plan = text(g, QStringLiteral("Mo3/4(R12),Di5-7"));
        QVERIFY(plan && plan->y == 50);
        QVERIFY(text(g, QStringLiteral("Stand: 15.03.2025")));
        QVERIFY(text(g, QStringLiteral("Jahr.-")) && text(g, QStringLiteral("jahre")));
        QVERIFY(!text(g, QStringLiteral("jahres")));
        // Rows: 15 points apart from 150, row text 8 points.
        QStringList rowLines;
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("text") && p.y >= 140 && p.y < 210)
                rowLines << QStringLiteral("%1@%2 %3%4").arg(p.text).arg(p.y).arg(p.size).arg(p.bold ? " b" : "");
        }
        QCOMPARE(rowLines,
                 (QStringList{QStringLiteral("1.@150 8"), QStringLiteral("*@150 5"),
                              QStringLiteral("Becker, Anna @150 8"), QStringLiteral("7a@150 8"),
                              QStringLiteral("(F)@150 8"), QStringLiteral("(Att)@150 8"),
                              QStringLiteral("1-@150 8"), QStringLiteral("2.@165 8"),
                              QStringLiteral("v.d.Heide, Ben @165 8"), QStringLiteral("(A)@165 8"),
                              QStringLiteral("3.@180 8"), QStringLiteral("Oelze, Dora @180 8"),
                              QStringLiteral("7a@180 8"), QStringLiteral("4.@195 8"), QStringLiteral("+@192 5 b"),
                              QStringLiteral("Özdemir, Can @195 8"), QStringLiteral("7a@195 8")}));
        QCOMPARE(text(g, QStringLiteral("1-"))->x, 425.0);
        QCOMPARE(text(g, QStringLiteral("(A)"))->x, rightX(QStringLiteral("(A)"), 180, 8));
        QVERIFY(l.contains(QStringLiteral("line 45,152 550,152")));
        // Column lines of the second half-year down to 160 + 4 x 15.
        QStringList columns;
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("line") && p.x == p.x2)
                columns << QStringLiteral("%1:%2-%3").arg(p.x).arg(p.y).arg(p.y2);
        }
        QCOMPARE(columns, (QStringList{QStringLiteral("195:75-220"), QStringLiteral("230:102-220"),
                                       QStringLiteral("265:102-220"), QStringLiteral("300:75-220"),
                                       QStringLiteral("319:120-220"), QStringLiteral("338:120-220"),
                                       QStringLiteral("357:120-220"), QStringLiteral("388:102-220"),
                                       QStringLiteral("421:102-220"), QStringLiteral("439:125-220"),
                                       QStringLiteral("457:102-220"), QStringLiteral("479:75-220")}));
        QCOMPARE(l.last(), QStringLiteral("text \"Bitte bis Freitag abgeben.\" 45,240 w450 Arial 10"));
    }

    void participantListFirstHalfYearAndMargins()
    {
        Jahrgaenge_Klassen::Hj = 1;
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");
        Jahrgaenge_Klassen::StS = false;
        RaLi = 10;
        RaOb = 20;
        GraphicsRef g = recorder();
        Ausdrucke::Teilnehmer(g, 595, 842, 11, 24, QString());
        const QStringList l = lines(g);
        QVERIFY(l.contains(QStringLiteral("text \"WP1-Kurs: Spanisch Anfänger 1\" 60,70 Arial 14 b")));
        QVERIFY(text(g, QStringLiteral("Jahrgang J2018/1")));
        QVERIFY(text(g, QStringLiteral("jahres")) && !text(g, QStringLiteral("Jahr.-")));
        // Course 11 has no members at stage 071? Memberships are read by course number only.
        QCOMPARE(text(g, QStringLiteral("1."), 1)->y, 20 + 135 + 24.0);
        QVERIFY(!text(g, QStringLiteral("1-")));
        QVERIFY(l.contains(QStringLiteral("line 482,95 482,204")));   // 472 + RaLi, 75 + RaOb to 160 + 24 + RaOb
        // All column lines of the first half-year, shifted by the margins.
        QCOMPARE(columnLines(g),
                 (QStringList{QStringLiteral("205:95-204"), QStringLiteral("240:122-204"),
                              QStringLiteral("275:122-204"), QStringLiteral("310:95-204"),
                              QStringLiteral("332:140-204"), QStringLiteral("354:140-204"),
                              QStringLiteral("376:140-204"), QStringLiteral("410:122-204"),
                              QStringLiteral("446:122-204"), QStringLiteral("482:95-204")}));
        // The half-year column and the remarks, centred in their columns.
        const struct {
            const char *t;
            int left, right, y;
            double size;
        } headings[] = {{"Halb-", 436, 472, 116, 7}, {"jahres", 436, 472, 124, 7}, {"note", 436, 472, 132, 7},
                        {"Bemerkungen", 472, 550, 116, 10}, {"Arbeiten", 300, 400, 116, 10},
                        {"schrftl.", 366, 400, 132, 7}, {"Versäumnisse", 195, 300, 95, 12},
                        {"N o t e n", 300, 472, 95, 12}};
        for (const auto &h : headings) {
            const Primitive *pr = text(g, QString::fromUtf8(h.t));
            QVERIFY2(pr, h.t);
            QCOMPARE(pr->x, centreX(pr->text, 10 + h.left, 10 + h.right, h.size));
            QCOMPARE(pr->y, 20.0 + h.y);
            QCOMPARE(pr->size, h.size);
        }
        // No additional text: the column lines are the last thing drawn.
        QVERIFY(l.last().startsWith(QStringLiteral("line 482,")));
    }

    void participantListWithoutStudents_data()
    {
        QTest::addColumn<int>("kurs");
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("label");
        QTest::newRow("Gymnasium, level 1") << 12 << false << QStringLiteral("Kurs: Deutsch 1");
        QTest::newRow("Stadtteilschule, level 1") << 12 << true << QStringLiteral("Kurs: Deutsch 1 (I)");
        QTest::newRow("Stadtteilschule, level 0") << 15 << true << QStringLiteral("Kurs: Naturwissenschaften 1");
    }
    void participantListWithoutStudents()
    {
        QFETCH(int, kurs);
        QFETCH(bool, sts);
        QFETCH(QString, label);
        Jahrgaenge_Klassen::Hj = 1;
        Jahrgaenge_Klassen::StS = sts;
        GraphicsRef g = recorder();
        Ausdrucke::Teilnehmer(g, 595, 842, kurs, 0, QString());
        QVERIFY(text(g, label));
        QVERIFY(!text(g, QStringLiteral("1."), 1));   // only the heading of the first test
        // No rows: the column lines end at 160.
        for (const QString &c : columnLines(g))
            QVERIFY2(c.endsWith(QStringLiteral("-160")), qPrintable(c));
        QCOMPARE(columnLines(g).size(), 10);
    }

    void participantRowsContinueTheCounter()
    {
        GraphicsRef g = recorder();
        int n = 12;
        Ausdrucke::TeilnSchDruck(g, n, 0, QStringLiteral("Mat"), 10, 20);
        QCOMPARE(n, 16);
        // Numbered from 1 in every call, 20 points apart from row 13 on.
        for (int i = 0; i < 4; ++i) {
            const Primitive *nr = text(g, QStringLiteral("%1.").arg(i + 1));
            QVERIFY(nr);
            QCOMPARE(nr->y, 135.0 + (13 + i) * 20);
            QCOMPARE(nr->x, rightX(nr->text, 60, 8));
        }
        QVERIFY(lines(g).contains(QStringLiteral("line 45,397 550,397")));
        // A course without members draws nothing and keeps the counter.
        GraphicsRef empty = recorder();
        Ausdrucke::TeilnSchDruck(empty, n, 0, QStringLiteral("Deu"), 12, 20);
        QCOMPARE(n, 16);
        QVERIFY(prims(empty).isEmpty());
    }

    void newSchoolYearMenu()
    {
        QMenu loaded;
        loaded.setObjectName(QStringLiteral("DateienJhrg"));
        loaded.addAction(QStringLiteral("J2017 (8/2)"));
        QMenu fresh;
        fresh.setObjectName(QStringLiteral("SchJNeu"));
        fresh.addAction(QStringLiteral("J2017 (9/1)"));
        Jahrgaenge_Klassen::neuesSchuljahr = true;
        QCOMPARE(Ausdrucke::stufeAusMenue(QStringLiteral("J2017"), Ausdrucke::jahrgangsMenueEintraege()),
                 QStringLiteral("091"));
        Jahrgaenge_Klassen::neuesSchuljahr = false;
        QCOMPARE(Ausdrucke::stufeAusMenue(QStringLiteral("J2017"), Ausdrucke::jahrgangsMenueEintraege()),
                 QStringLiteral("082"));
    }

    void crossYearCourse()
    {
        QMenu menu;
        menu.setObjectName(QStringLiteral("DateienJhrg"));
        menu.addAction(QStringLiteral("J2018 (7/2)"));
        menu.addAction(QStringLiteral("J2017 (8/2)"));
        QCOMPARE(Ausdrucke::stufeAusMenue(QStringLiteral("J2017"), Ausdrucke::jahrgangsMenueEintraege()),
                 QStringLiteral("082"));
        QCOMPARE(Ausdrucke::stufeAusMenue(QStringLiteral("J2011"), {QStringLiteral("J2011 (10/1)")}),
                 QStringLiteral("101"));
        GraphicsRef g = recorder();
        Ausdrucke::Teilnehmer(g, 595, 842, 13, 0, QStringLiteral("Zusatz"));
        QVERIFY(text(g, QStringLiteral("Kursteilnehmerliste - jahrgangsübergr. Kurs")));
        QVERIFY(text(g, QStringLiteral("Jahrgang J2018, J2017, Jxxx,")));
        const QStringList l = lines(g, {QStringLiteral("line")});
        // No rows of its own; each other group gets its separator rule.
        QCOMPARE(l.count(QStringLiteral("line 45,137 550,137")), 1);
        QVERIFY(l.contains(QStringLiteral("line 45,152 550,152")));   // rule under Opitz' row, also the 2nd separator
        const Primitive *opitz = text(g, QStringLiteral("Opitz, Emil "));
        QVERIFY(opitz && opitz->y == 150);
        QCOMPARE(prims(g).last().toString(), QStringLiteral("text \"Zusatz\" 45,195 w450 Arial 8"));
    }

    void kursVorwahl()
    {
        ScriptedUserInteraction sui;
        QListWidget list;
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        QVERIFY(!Ausdrucke::KursVorwahl(&list));
        list.addItems({QStringLiteral("Mat 1"), QStringLiteral("Deu 1")});
        QVERIFY(!Ausdrucke::KursVorwahl(&list));
        QCOMPARE(sui.messages(), (QStringList{QStringLiteral("Es sind keine Kurse ausgewählt"),
                                              QStringLiteral("Es sind keine Kurse ausgewählt")}));
        list.item(1)->setSelected(true);
        QVERIFY(Ausdrucke::KursVorwahl(&list));
        QCOMPARE(sui.messages().size(), 2);
    }

    void timetableText()
    {
        QString t = QStringLiteral("Mo 3/4(R12),Di 5-7,");
        Ausdrucke::korrigiereStuplan(t, true);
        QCOMPARE(t, QStringLiteral("Mo3/4(R12),Di5-7"));
        t = QStringLiteral(",,");
        Ausdrucke::korrigiereStuplan(t, true);
        QCOMPARE(t, QStringLiteral(",,"));
    }

    void dataSheetBothFlags()
    {
        GraphicsRef g = recorder();
        Ausdrucke::SchuelerDatendruck(g, 595, 842, 1, QStringLiteral("Zusatztext"));
        const QStringList l = lines(g);
        QCOMPARE(l.first(), QStringLiteral("text \"Schülerdatei\" 30,40 Arial 10"));
        QVERIFY(l.contains(QStringLiteral("text \"Becker, Anna\" 38,75 Arial 12 b")));
        QVERIFY(text(g, QStringLiteral("Tutor(en): AB, CD")));
        QVERIFY(l.contains(QStringLiteral("text \"04.03.2012\" 110,119 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"Eintritt in die STS Nord: \" 268,119 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"\" 410,133 Arial 10")));   // no leaving date
        QVERIFY(l.contains(QStringLiteral("text \"Notizen:\" 38,183 Arial 10 b")));
        QVERIFY(l.contains(QStringLiteral("text \"Sprachförderung\" 38,197 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"I-Status\" 38,211 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"Allergie\" 38,225 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("line 29,267 550,267")));
        QVERIFY(l.contains(QStringLiteral("line 29,105 29,267")));
        QVERIFY(l.contains(QStringLiteral("text \"Kurse: \" 30,295 Arial 10")));
        // Courses in membership order: Mat (level 3, student level 1), Spa.
        QVERIFY(l.contains(QStringLiteral("text \"Mathematik 1\" 110,309 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"( 1 )\" 230,309 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"Herr Dr. Meier\" 320,309 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"WP1\" 80,323 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"7 Wochenstunden\" 30,351 Arial 10")));
        QCOMPARE(l.last(), QStringLiteral("text \"Zusatztext\" 45,399 w450 Arial 10"));
    }

    void dataSheetNoFlags()
    {
        GraphicsRef g = recorder();
        Ausdrucke::SchuelerDatendruck(g, 595, 842, 3, QString());
        const QStringList l = lines(g);
        QVERIFY(l.contains(QStringLiteral("text \"\" 410,133 Arial 10")));   // 01.01.1900 prints blank
        QVERIFY(l.contains(QStringLiteral("text \"\" 38,197 Arial 10")));    // the note row
        QVERIFY(l.contains(QStringLiteral("line 29,239 550,239")));
        QVERIFY(l.contains(QStringLiteral("text \"Kurse: \" 30,267 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"( 1 )\" 230,281 Arial 10")));   // level "1A" -> 1
        QCOMPARE(l.last(), QStringLiteral("text \"4 Wochenstunden\" 30,309 Arial 10"));
        QVERIFY(text(g, QStringLiteral("Tutor(en): AB, CD")));
    }

    void dataSheetWithoutCoursesOrStudent()
    {
        Jahrgaenge_Klassen::stufe = QStringLiteral("081");
        GraphicsRef g = recorder();
        Ausdrucke::SchuelerDatendruck(g, 595, 842, 4, QStringLiteral("Z"));
        const QStringList l = lines(g);
        QVERIFY(text(g, QStringLiteral("Tutor(en): AB, CD")));
        QCOMPARE(l.last(), QStringLiteral("text \"Z\" 45,315 w450 Arial 10"));   // two rows below the heading + 20
        QVERIFY(!text(g, QStringLiteral("0 Wochenstunden")));
        GraphicsRef none = recorder();
        Ausdrucke::SchuelerDatendruck(none, 595, 842, 99, QString());
        QVERIFY(prims(none).isEmpty());
    }

    void dataSheetLevelsWithoutHoursOrClass()
    {
        Jahrgaenge_Klassen::stufe = QStringLiteral("092");
        GraphicsRef g = recorder();
        Ausdrucke::SchuelerDatendruck(g, 595, 842, 6, QStringLiteral("Z"));
        const QStringList l = lines(g);
        QVERIFY(text(g, QStringLiteral("Tutor(en): ")));   // no class row
        // Level 2; level 3 with the student's level 2; level 3 without a stored
        // level and level 0 give nothing.
        QVERIFY(l.contains(QStringLiteral("text \"( 2 )\" 230,281 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"( 2 )\" 230,295 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"\" 230,309 Arial 10")));
        QVERIFY(l.contains(QStringLiteral("text \"\" 230,323 Arial 10")));
        // No total, yet the additional text is handed the y four rows below
        // the last course row.
        QVERIFY(l.filter(QStringLiteral("Wochenstunden")).isEmpty());
        QCOMPARE(l.last(), QStringLiteral("text \"Z\" 45,399 w450 Arial 10"));
    }

    void courseOverviewByClasses()
    {
        GraphicsRef g = recorder();
        Ausdrucke::drawKurse(g, 595, 842, QStringLiteral("Klassen"), true);
        const QStringList l = lines(g);
        QVERIFY(l.contains(QStringLiteral("text \"Kurse in Klassenstufe 7 - Schuljahr 2024/2025\" 50,35 Arial 10 b")));
        QVERIFY(l.contains(QStringLiteral("text \"(Stand: 15.03.2025)\" 400,35 Arial 10")));
        QVERIFY(!text(g, QStringLiteral("Seite 1")));
        QStringList rows;
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("text") && p.y >= 80)
                rows << QStringLiteral("%1@%2").arg(p.text).arg(p.y);
        }
        QCOMPARE(rows, (QStringList{QStringLiteral("7a@80"),
                                    QStringLiteral("K@92"), QStringLiteral("Mathematik 1@92"),
                                    QStringLiteral("E/G@92"), QStringLiteral("MEI@92"), QStringLiteral("4@92"),
                                    QStringLiteral("7 ab@92"), QStringLiteral("Mo 3/4(R12),Di 5-7,@92"),
                                    // Niveau 0: the level cell is drawn empty.
                                    QStringLiteral("K@104"), QStringLiteral("Naturwissenschaften 1@104"),
                                    QStringLiteral("@104"), QStringLiteral("MEI@104"), QStringLiteral("7 a@104"),
                                    QStringLiteral("WP1@116"), QStringLiteral("Spanisch 1@116"), QStringLiteral("@116"),
                                    QStringLiteral("SCH@116"), QStringLiteral("1@116"), QStringLiteral("2@116"),
                                    QStringLiteral("7 a@116"),
                                    QStringLiteral("7b@140"),
                                    QStringLiteral("K@152"), QStringLiteral("Mathematik 1@152"),
                                    QStringLiteral("E/G@152"), QStringLiteral("MEI@152"), QStringLiteral("4@152"),
                                    QStringLiteral("7 ab@152"), QStringLiteral("Mo 3/4(R12),Di 5-7,@152"),
                                    QStringLiteral("K@164"), QStringLiteral("Deutsch 1@164"), QStringLiteral("E@164"),
                                    QStringLiteral("SCH@164"), QStringLiteral("1@164"), QStringLiteral("7 b@164")}));
        QVERIFY(l.contains(QStringLiteral("line 25,142 550,142")));
        QCOMPARE(text(g, QStringLiteral("4"))->x, rightX(QStringLiteral("4"), 260, 10));
        QCOMPARE(l.last(), QStringLiteral("line 498,50 498,168"));
    }

    void courseOverviewPageBreak()
    {
        // Page height 200: h = 12, maxSlot = 3, so four rows per page.
        GraphicsRef g = recorder();
        Ausdrucke::drawKurse(g, 595, 200, QStringLiteral("FachKuerzel"), false);
        const QStringList l = lines(g);
        const int np = l.indexOf(QStringLiteral("newpage"));
        QVERIFY(np > 0);
        QCOMPARE(l.at(np - 1), QStringLiteral("line 498,50 498,132"));
        QVERIFY(l.mid(np).contains(QStringLiteral("text \"Seite 2\" 475,20 Arial 10")));
        // The entry that broke the page stands in slot 0 of the next one.
        QCOMPARE(l.mid(np).filter(QRegularExpression(QStringLiteral("^text \"Spanisch \\d\" 55,80 w122 c Arial 10$"))).size(), 1);
        QVERIFY(!text(g, QStringLiteral("Mo 3/4(R12),Di 5-7,")));   // without timetable
        QVERIFY(text(g, QStringLiteral("Stundenplan")));
        QCOMPARE(l.last(), QStringLiteral("line 498,50 498,84"));
    }

    void courseOverviewSlots_data()
    {
        QTest::addColumn<int>("courses");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("last");       // the last entry's text
        QTest::addColumn<double>("lastY");
        QTest::addColumn<QString>("closing");    // column line drawn before the page break
        // Page height 842, size 10: h = 12, maxSlot = 56.
        QTest::newRow("heading reaches slot 47") << 47 << true << 2 << QStringLiteral("7a") << 80.0
                                                 << QStringLiteral("line 498,50 498,648");
        QTest::newRow("heading reaches slot 46") << 46 << true << 1 << QStringLiteral("7a") << 644.0 << QString();
        QTest::newRow("57 rows per page") << 58 << false << 2 << QStringLiteral("Kurs 58") << 80.0
                                          << QStringLiteral("line 498,50 498,768");
    }
    void courseOverviewSlots()
    {
        QFETCH(int, courses);
        QFETCH(bool, heading);
        QFETCH(int, pages);
        QFETCH(QString, last);
        QFETCH(double, lastY);
        QFETCH(QString, closing);
        GraphicsRef g = recorder();
        Ausdrucke::zeichneKurse(g, 595, 842, courseEntries(courses, heading), QDate(2025, 3, 15));
        const QStringList l = lines(g);
        QCOMPARE(l.count(QStringLiteral("newpage")), pages - 1);
        QCOMPARE(text(g, last)->y, lastY);
        if (!closing.isEmpty())
            QCOMPARE(l.at(l.indexOf(QStringLiteral("newpage")) - 1), closing);
        if (courses == 58)
            QCOMPARE(text(g, QStringLiteral("Kurs 57"))->y, 752.0);
        if (heading && pages == 1)
            QVERIFY(l.contains(QStringLiteral("line 25,646 550,646")));
    }

    void courseOverviewHeadingOnShortPage()
    {
        // Page height 258: maxSlot = 8. A heading that arrives with a page
        // break breaks once more; the page between keeps only its head.
        GraphicsRef g = recorder();
        Ausdrucke::zeichneKurse(g, 595, 258, courseEntries(9, true), QDate(2025, 3, 15));
        const QStringList l = lines(g);
        QCOMPARE(l.count(QStringLiteral("newpage")), 2);
        const int first = l.indexOf(QStringLiteral("newpage"));
        const int second = l.indexOf(QStringLiteral("newpage"), first + 1);
        const QStringList between = l.mid(first + 1, second - first - 1);
        QVERIFY(between.contains(QStringLiteral("text \"Seite 2\" 475,20 Arial 10")));
        QVERIFY(between.filter(QRegularExpression(QStringLiteral("^text .* \\d+,([89]\\d|\\d{3}) "))).isEmpty());
        QCOMPARE(between.last(), QStringLiteral("line 498,50 498,84"));
        QVERIFY(l.mid(second).contains(QStringLiteral("text \"Seite 3\" 475,20 Arial 10")));
        QVERIFY(l.mid(second).contains(QStringLiteral("text \"7a\" 30,80 Arial 10")));
    }

    void courseOverviewOhneAndKeys()
    {
        auto numbers = [](const QVector<Ausdrucke::KursEintrag> &e) {
            QStringList out;
            for (const auto &k : e)
                out << (k.ueberschrift ? k.art : k.nummer);
            return out;
        };
        const auto ohne = Ausdrucke::kursUebersicht(QStringLiteral("ohne"), false);
        QCOMPARE(numbers(ohne), (QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("15")}));
        QCOMPARE(numbers(Ausdrucke::kursUebersicht(QStringLiteral("KursArt"), false)),
                 (QStringList{QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("11")}));
        QCOMPARE(numbers(Ausdrucke::kursUebersicht(QStringLiteral("KursArtWP"), false)),
                 QStringList{QStringLiteral("11")});
        // A key that is no column of Kurse gives no rows and runs no SQL from it.
        QVERIFY(Ausdrucke::kursUebersicht(QStringLiteral("KursNr; DROP TABLE Kurse"), false).isEmpty());
        QVERIFY(globalsModule::WaboDb->hasTable(QStringLiteral("Kurse")));
        GraphicsRef g = recorder();
        Ausdrucke::drawKurse(g, 595, 842, QStringLiteral("Klassen"), true);
        Jahrgaenge_Klassen::AnzKlass = 0;
        GraphicsRef empty = recorder();
        Ausdrucke::drawKurse(empty, 595, 842, QStringLiteral("Klassen"), true);
        QCOMPARE(lines(empty).last(), QStringLiteral("line 498,50 498,72"));
    }

    void absenceOverview()
    {
        GraphicsRef g = recorder();
        Ausdrucke::SchVersaumnisse(g, 595, 842, 1, QStringLiteral("Ende"));
        const QStringList l = lines(g);
        QCOMPARE(l.first(), QStringLiteral("text \"Versäumnisübersicht\" 30,15 Arial 10"));
        QVERIFY(text(g, QStringLiteral("Jahrgang: J2018")));
        QVERIFY(l.contains(QStringLiteral("text \"Becker, Anna\" 30,40 Arial 12 b")));
        QVERIFY(text(g, QStringLiteral("Klasse: 7a")));
        for (const char *h : {"06/1", "06/2", "07/1", "07/2"})
            QVERIFY(text(g, QString::fromLatin1(h)) && text(g, QString::fromLatin1(h))->size == 8);
        QVERIFY(text(g, QStringLiteral("spät."))->size == 6);
        QStringList rows;
        for (const Primitive &p : prims(g)) {
            if (p.op == QLatin1String("text") && p.y > 110)
                rows << QStringLiteral("%1@%2,%3").arg(p.text).arg(p.x).arg(p.y);
        }
        auto r = [](const QString &t, int right, int y) {
            return QStringLiteral("%1@%2,%3").arg(t).arg(rightX(t, right, 10)).arg(y);
        };
        RecordingGraphics m;
        m.textSize = 10;
        const int mei = int(std::trunc(((451 + 476 + 1) - m.stringWidth(QStringLiteral("MEI"))) / 2));
        const int mei3 = int(std::trunc(((372 + 397 + 1) - m.stringWidth(QStringLiteral("MEI"))) / 2));
        const int sch = int(std::trunc(((451 + 476 + 1) - m.stringWidth(QStringLiteral("SCH"))) / 2));
        QCOMPARE(rows, (QStringList{QStringLiteral("Mathematik@35,122"), r(QStringLiteral("6"), 332, 122),
                                    QStringLiteral("MEI@%1,122").arg(mei3), r(QStringLiteral("4"), 411, 122),
                                    r(QStringLiteral("1"), 429, 122), r(QStringLiteral("2"), 447, 122),
                                    QStringLiteral("MEI@%1,122").arg(mei),
                                    QStringLiteral("Deutsch@35,140"),
                                    QStringLiteral("Spanisch@35,176"), r(QStringLiteral("2"), 411, 176),
                                    r(QStringLiteral("1"), 447, 176), QStringLiteral("SCH@%1,176").arg(sch),
                                    r(QStringLiteral("6"), 334, 194), r(QStringLiteral("6"), 413, 194),
                                    r(QStringLiteral("1"), 431, 194), r(QStringLiteral("3"), 449, 194),
                                    QStringLiteral("Ende@45,218")}));
        const QStringList ls = lines(g, {QStringLiteral("line")});
        for (const char *rule : {"line 29,124 550,124", "line 29,142 550,142", "line 29,160 550,160",
                                 "line 29,178 550,178", "line 29,180 550,180", "line 29,196 550,196",
                                 "line 29,68 29,196", "line 474,68 474,196", "line 178,88 178,196",
                                 "line 451,88 451,196"})
            QVERIFY2(ls.contains(QString::fromLatin1(rule)), rule);
    }

    void absenceOverviewEmptyAndSingleElectiveArea()
    {
        Faechernamen::W_P = 1;
        GraphicsRef g = recorder();
        Ausdrucke::SchVersaumnisse(g, 595, 842, 3, QString());
        // No rows: the separator row, the double rule and an empty totals row.
        const QStringList ls = lines(g, {QStringLiteral("line")});
        QVERIFY(ls.contains(QStringLiteral("line 29,124 550,124")));
        QVERIFY(ls.contains(QStringLiteral("line 29,126 550,126")));
        QVERIFY(ls.contains(QStringLiteral("line 29,142 550,142")));
        QVERIFY(ls.contains(QStringLiteral("line 550,68 550,142")));
        QVERIFY(lines(g, {QStringLiteral("text")}).filter(QStringLiteral(",140 ")).isEmpty());
        // Kind "WP" only: Spanisch with WP1 rows is not listed.
        const auto v = Ausdrucke::versaeumnisse(1);
        QCOMPARE(v.wahl.size(), 1);
        QVERIFY(v.wahl.first().isEmpty());
        GraphicsRef none = recorder();
        Ausdrucke::SchVersaumnisse(none, 595, 842, 99, QString());
        QVERIFY(prims(none).isEmpty());
    }

    void subjectGroupRowsAndTotals()
    {
        GraphicsRef g = recorder();
        int n = 1;
        int fehl[6] = {}, unent[6] = {}, versp[6] = {};
        Ausdrucke::Fehlz(*g, 1, 2, QString(), 0, n, 106, 18, fehl, unent, versp);
        QCOMPARE(n, 3);   // Mathematik and Deutsch
        QCOMPARE(text(g, QStringLiteral("Deutsch"))->y, 140.0);
        QCOMPARE(QList<int>(fehl, fehl + 6), (QList<int>{0, 0, 0, 6, 4, 0}));
        QCOMPARE(QList<int>(unent, unent + 6), (QList<int>{0, 0, 0, 0, 1, 0}));
        QCOMPARE(QList<int>(versp, versp + 6), (QList<int>{0, 0, 0, 0, 2, 0}));
        // Elective area 1: only rows of kind WP1, added to the same totals.
        Ausdrucke::Fehlz(*g, 1, 1, QStringLiteral("WP1"), 1, n, 106, 18, fehl, unent, versp);
        QCOMPARE(n, 4);
        QCOMPARE(fehl[4], 6);
        QCOMPARE(versp[4], 3);
        // Only the first subject of the group is looked at.
        GraphicsRef one = recorder();
        int m = 1;
        int f2[6] = {}, u2[6] = {}, v2[6] = {};
        Ausdrucke::Fehlz(*one, 1, 1, QString(), 0, m, 106, 18, f2, u2, v2);
        QCOMPARE(m, 2);
        QVERIFY(!text(one, QStringLiteral("Deutsch")));
    }

    void previewPassDoublesPositions()
    {
        factor = 2;
        gPrintOkay = false;
        QVector<Primitive> log;
        auto start = std::make_shared<RecordingGraphics>();
        start->setLog(&log);
        GraphicsRef g = start;
        Ausdrucke::SchuelerDatendruck(g, 595, 842, 3, QString());
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0)->size(), QSize(1190, 1684));
        QCOMPARE(log.first().toString(), QStringLiteral("text \"Schülerdatei\" 60,80 Arial 20"));
        bool boldName = false;
        for (const Primitive &pr : log)
            boldName |= pr.text == QStringLiteral("Özdemir, Can") && pr.size == 24 && pr.bold && pr.x == 76;
        QVERIFY(boldName);
    }
};

QTEST_MAIN(TstAusdrucke)
#include "tst_ausdrucke.moc"
