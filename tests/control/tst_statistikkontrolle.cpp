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
        ui.clear();
        qobject_cast<QPushButton *>(w.ctl("KursKontr1"))->click();
        QVERIFY(ui.messages().isEmpty());
    }
};

QTEST_MAIN(TestStatistikKontrolle)
#include "tst_statistikkontrolle.moc"
