// The control window opened offscreen: its controls, the visibility of the
// elective inputs, and two of its buttons.

#include "ScriptedUserInteraction.h"
#include "SchoolFixture.h"
#include "TestHome.h"

#include "control/StatistikKontrolle.h"
#include "controls/Autolistbox.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class TestStatistikKontrolle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oeffnen_data()
    {
        QTest::addColumn<int>("wp");
        QTest::newRow("areas") << 0;
        QTest::newRow("one area") << 1;
    }
    void oeffnen()
    {
        QFETCH(int, wp);
        TestHome home;
        ScriptedUserInteraction ui;
        SchoolFixture school;
        QVERIFY(school.ok());
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("2016");
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");
        Jahrgaenge_Klassen::Hj = 1;
        Faechernamen::W_P = wp;
        Faechernamen::Fachreihe = QStringList{"Deu", "Spa"};
        Faechernamen::FachreiheAnz = 1;
        Faechernamen::Fachfolge[0] = QStringLiteral("Deu");
        Faechernamen::Fachfolge[1] = QStringLiteral("Spa");
        for (int g = 0; g <= 6; ++g)
            Faechernamen::fachanzahl[g] = 0;
        Faechernamen::fachanzahl[0] = Faechernamen::fachanzahl[1] = 1;
        Faechernamen::Faechernam[0][1] = QStringLiteral("Deu");
        Faechernamen::Faechernam[1][1] = QStringLiteral("Spa");
        school.kurs(1, "2016", "071", "K", "Deu", "a", "Xy");
        school.kurs(2, "2016", "071", "WP1", "Spa", "b", "Xy");
        StatistikKontrolle w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char *name : {"SchKontr", "KursKontr", "LehrerKontrolle1", "KursSchKontr1", "KursSchKontr11",
                                 "KursKontr1", "NotenKontr", "KursKontr11", "SemLaden1", "SemLaden11", "KursKontr12",
                                 "check_Preview", "KurseList", "KuWahl", "RandOben2", "RandLinks2", "TabPanel1"})
            QVERIFY2(w.ctl(QString::fromLatin1(name)), name);
        QVERIFY(w.ctl("st", 54) && w.ctl("WP", 5));
        QCOMPARE(w.ctl("KursSchKontr11")->isVisible(), wp == 0);
        QCOMPARE(w.ctl("WP", 3)->isVisible(), wp == 0);
        QCOMPARE(w.ctl("PopupMenu2")->isVisible(), wp == 1);

        auto *liste = qobject_cast<QTableWidget *>(w.ctl("KurseList"));
        QCOMPARE(liste->rowCount(), 2);
        qobject_cast<QComboBox *>(w.ctl("KuWahl"))->setCurrentIndex(1);
        QCOMPARE(liste->rowCount(), 1);

        qobject_cast<QPushButton *>(w.ctl("LehrerKontrolle1"))->click();
        QCOMPARE(ui.lastMessage(), QStringLiteral("Fehlender Name bei: Xy"));
        // "Kurszuordnung und Notendatei": every member of the new course gets
        // a grade record, a surplus empty one goes, another year group's stay.
        ui.clear();
        school.schueler(1, "A", "a", "7a", "2016");
        school.schueler(2, "B", "b", "7a", "2016");
        school.schueler(9, "C", "c", "7a", "2015");
        for (qint64 nr : {1, 2})
            school.db().insertRecord("KurseSch", {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                                     {"2016", 1, nr, "071"});
        for (qint64 nr : {2, 9})
            school.db().insertRecord("NotenSch", {"SchNummer", "FachKuerzel", "Stufe", "KursArt"},
                                     {nr, "Bio", "071", "K"});
        qobject_cast<QPushButton *>(w.ctl("KursKontr1"))->click();
        QCOMPARE(ui.messages(), QStringList{"Doppelte bzw. überflüssige Notendatensätze wurden gelöscht."});
        QCOMPARE(school.db().scalar("SELECT COUNT(*) FROM NotenSch WHERE FachKuerzel = 'Deu' AND KursArt = 'K'")
                     .toInt(),
                 2);
        QCOMPARE(school.db().scalar("SELECT COUNT(*) FROM NotenSch WHERE FachKuerzel = 'Bio'").toInt(), 1);
    }
};

QTEST_MAIN(TestStatistikKontrolle)
#include "tst_statistikkontrolle.moc"
