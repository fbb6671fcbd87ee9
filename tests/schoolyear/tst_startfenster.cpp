// The start window: layout, rows of the school year, choice of a cell.

#include "SchoolyearFixture.h"

#include "controls/GradientBox.h"
#include "controls/RoundRectangle.h"
#include "control/Kontrollen.h"
#include "schoolyear/Startfenster.h"

#include <QLabel>
#include <QPushButton>

namespace J = Jahrgaenge_Klassen;

class TestStartfenster : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutVorDemOeffnen();
    void stufeDerZelle_data();
    void stufeDerZelle();
    void oeffnenZeigtJahrgaenge();
    void wahlEinerZelle();
    void gleichesEintrittsjahrUndAugust();
    void markiereAusDemMenue();
    void elfJahrgaenge();
    void knoepfe();
    void kurskuerzelkontrolle();

private:
    static int redFrames(const Startfenster &w)
    {
        int n = 0;
        for (int r = 1; r <= 6; ++r)
            for (int c = 0; c <= 3; ++c)
                if (w.wahl(r, c)->fillColor() == QColor(QRgb(Startfenster::Gewaehlt)))
                    ++n;
        return n;
    }
};

void TestStartfenster::layoutVorDemOeffnen()
{
    Startfenster w;
    QCOMPARE(w.windowTitle(), QStringLiteral("In Arbeit"));
    QCOMPARE(w.size(), QSize(399, 271));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    auto *ende = qobject_cast<QPushButton *>(w.ctl(QStringLiteral("ZeugnKonf1")));
    QVERIFY(ende);
    QCOMPARE(ende->geometry(), QRect(312, 239, 67, 20));
    QCOMPARE(ende->text(), QStringLiteral("Ende"));
    QCOMPARE(qobject_cast<QPushButton *>(w.ctl(QStringLiteral("ZeugnKonf11")))->text(),
             QStringLiteral("Sicherungskopie + Ende"));
    QCOMPARE(w.ctl(QStringLiteral("RoundRectangle1"))->geometry(), QRect(125, 158, 262, 2));
    QVERIFY(qobject_cast<QLabel *>(w.ctl(QStringLiteral("Label2")))->text().isEmpty());
    QCOMPARE(qobject_cast<QLabel *>(w.ctl(QStringLiteral("Label8")))->text(), QStringLiteral("5"));
    for (int i = 0; i <= 5; ++i) {
        QVERIFY(w.Jhrgang(i)->text().isEmpty());
        QCOMPARE(w.ctl(QStringLiteral("jhrgang"), i), w.Jhrgang(i));
    }
    // Frames and cells by name and index, case ignored; positions as laid out.
    QCOMPARE(w.ctl(QStringLiteral("WAHL1"), 3), w.wahl(1, 3));
    QCOMPARE(w.ctl(QStringLiteral("sem3"), 3), w.Sem(3, 3));
    QCOMPARE(w.wahl(1, 3)->geometry(), QRect(328, 29, 56, 32));
    QCOMPARE(w.wahl(4, 0)->geometry(), QRect(125, 123, 56, 32));
    QCOMPARE(QRect(w.Sem(3, 3)->mapTo(&w, QPoint(0, 0)), w.Sem(3, 3)->size()), QRect(331, 97, 48, 26));
    QCOMPARE(QRect(w.Sem(6, 0)->mapTo(&w, QPoint(0, 0)), w.Sem(6, 0)->size()), QRect(129, 196, 48, 26));
    QCOMPARE(w.Sem(2, 0)->Text(), QStringLiteral("2. Hj"));
    QCOMPARE(w.Sem(2, 1)->Text(), QStringLiteral("1. Hj"));
    QCOMPARE(w.Sem(2, 1)->DefaultFill(), 8);
    QCOMPARE(w.Sem(2, 3)->DefaultFill(), 2);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c <= 3; ++c) {
            QCOMPARE(w.wahl(r, c)->fillColor(), QColor(QRgb(0xFF0000)));
            QVERIFY(!w.wahl(r, c)->isHidden());
            const bool hidden = (r == 1 && c == 3) || (r == 6 && c == 0);
            QCOMPARE(w.Sem(r, c)->isHidden(), hidden);
            QCOMPARE(w.Sem(r, c)->property("index").toInt(), c);
        }
}

void TestStartfenster::stufeDerZelle_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stage");
    QTest::newRow("(4,0)") << 4 << 0 << "062";
    QTest::newRow("(1,1)") << 1 << 1 << "101";
    QTest::newRow("(2,3)") << 2 << 3 << "101";
    QTest::newRow("(6,2)") << 6 << 2 << "052";
    QTest::newRow("(3,0)") << 3 << 0 << "072";
}

void TestStartfenster::stufeDerZelle()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, stage);
    QCOMPARE(Startfenster::stufeDerZelle(column, row - 1), stage);
}

void TestStartfenster::oeffnenZeigtJahrgaenge()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 15));   // school year 2020/2021
    fx.jahrgang(1, QStringLiteral("2015"), 2015);
    fx.jahrgang(2, QStringLiteral("2017"), 2017);
    fx.jahrgang(3, QStringLiteral("ivk 2019"), 2019);
    fx.jahrgang(4, QStringLiteral("2019"), 2019);
    fx.jahrgang(5, QStringLiteral("2014"), 2014);   // left the school
    J::Hj = 2;
    Startfenster w;
    w.Event_Open();
    QCOMPARE(qobject_cast<QLabel *>(w.ctl(QStringLiteral("Label2")))->text(), QStringLiteral("2020/2021"));
    QCOMPARE(w.Jhrgang(0)->text(), QStringLiteral("2015"));
    QCOMPARE(w.Jhrgang(2)->text(), QStringLiteral("2017"));
    QCOMPARE(w.Jhrgang(4)->text(), QStringLiteral("2019"));
    for (int r : {2, 4, 6}) {
        QVERIFY(w.Jhrgang(r - 1)->isHidden());
        for (int c = 0; c <= 3; ++c)
            QVERIFY(w.wahl(r, c)->isHidden() && w.Sem(r, c)->isHidden());
    }
    QVERIFY(!w.ctl(QStringLiteral("Label4"))->isHidden());   // level labels stay
    for (int r : {1, 3, 5}) {
        QCOMPARE(w.Sem(r, 2)->DefaultFill(), 7);
        QCOMPARE(w.Sem(r, 2)->TextColor, QColor(QRgb(0xFFFFFF)));
        QCOMPARE(w.Sem(r, 1)->DefaultFill(), 8);
        QCOMPARE(w.Sem(r, 0)->DefaultFill(), 2);
    }
    QCOMPARE(redFrames(w), 0);
    QCOMPARE(w.wahl(1, 1)->fillColor(), QColor(QRgb(Startfenster::Neutral)));
    QVERIFY(fx.ui.messages().isEmpty());
}

void TestStartfenster::wahlEinerZelle()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 15));
    for (int y = 2015; y <= 2020; ++y)
        fx.jahrgang(y, QString::number(y), y);
    J::Hj = 2;
    Startfenster w;
    w.Event_Open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QWidget student;
    student.setWindowTitle(QStringLiteral("Schüler"));
    student.show();
    QWidget hidden;
    hidden.setWindowTitle(QStringLiteral("versteckt"));
    QWidget tool(nullptr, Qt::Tool);
    tool.setWindowTitle(QStringLiteral("Werkzeug"));
    tool.show();
    QWidget frame;
    frame.setProperty("waboRahmen", true);
    frame.show();

    // Row 4 (level 7, year group 2018), column 0: its second half-year in class 6.
    QTest::mouseClick(w.Sem(4, 0), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(J::Hj, 2);
    QCOMPARE(J::Jhrg, QStringLiteral("2018"));
    QCOMPARE(J::stufe, QStringLiteral("062"));
    QCOMPARE(J::Menues.FileMenu, QStringLiteral("Jahrgang 2018 (6/2)"));
    QCOMPARE(redFrames(w), 1);
    QCOMPARE(w.wahl(4, 0)->fillColor(), QColor(QRgb(Startfenster::Gewaehlt)));
    QVERIFY(!student.isVisible());
    QVERIFY(tool.isVisible());
    QVERIFY(frame.isVisible());
    QVERIFY(w.isVisible());

    // Only "Jahrgang laden" and the year-group window end the work in the
    // coming school year; a choice here leaves that flag as it is.
    J::neuesSchuljahr = true;
    QTest::mouseClick(w.Sem(1, 1), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(J::neuesSchuljahr);
    J::neuesSchuljahr = false;
    QCOMPARE(J::stufe, QStringLiteral("101"));
    QCOMPARE(J::Hj, 1);
    QCOMPARE(J::KlStufe, 10);
    QCOMPARE(redFrames(w), 1);
    QCOMPARE(w.wahl(4, 0)->fillColor(), QColor(QRgb(Startfenster::Neutral)));
    QCOMPARE(w.wahl(1, 1)->fillColor(), QColor(QRgb(Startfenster::Gewaehlt)));
}

void TestStartfenster::gleichesEintrittsjahrUndAugust()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 8, 1));   // school year 2021/2022
    fx.jahrgang(1, QStringLiteral("2016 A"), 2016);
    fx.jahrgang(2, QStringLiteral("2016 B"), 2016);
    fx.jahrgang(3, QStringLiteral("2015"), 2015);   // left after class 10
    fx.jahrgang(4, QStringLiteral("2021"), 2021);
    J::Hj = 1;
    Startfenster w;
    w.Event_Open();
    QCOMPARE(qobject_cast<QLabel *>(w.ctl(QStringLiteral("Label2")))->text(), QStringLiteral("2021/2022"));
    QCOMPARE(w.Jhrgang(0)->text(), QStringLiteral("2016 B"));   // the later row wins
    QCOMPARE(w.Jhrgang(5)->text(), QStringLiteral("2021"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(w.Jhrgang(i)->isHidden());
    QCOMPARE(w.Sem(6, 1)->DefaultFill(), 7);
    QCOMPARE(w.Sem(6, 1)->TextColor, QColor(QRgb(0xFFFFFF)));
    QCOMPARE(w.Sem(6, 2)->DefaultFill(), 8);
    QCOMPARE(w.Sem(6, 2)->TextColor, QColor(QRgb(0x000000)));
}

void TestStartfenster::markiereAusDemMenue()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 15));
    fx.jahrgang(1, QStringLiteral("2017"), 2017);
    Startfenster w;
    w.Event_Open();
    w.markiere(QStringLiteral("2017"), QStringLiteral("8"), 2);
    QCOMPARE(redFrames(w), 1);
    QCOMPARE(w.wahl(3, 2)->fillColor(), QColor(QRgb(Startfenster::Gewaehlt)));
    w.markiere(QStringLiteral("2017"), QStringLiteral("8"), 1);   // the half-year moves the mark
    QCOMPARE(redFrames(w), 1);
    QCOMPARE(w.wahl(3, 1)->fillColor(), QColor(QRgb(Startfenster::Gewaehlt)));
    fx.jahrgang(2, QStringLiteral("Neu 2018"), 2018);
    Startfenster w2;
    w2.Event_Open();
    w2.markiere(QStringLiteral("neu 2018"), QStringLiteral("7"), 2);   // names compared without case
    QCOMPARE(redFrames(w2), 1);
    w.markiere(QStringLiteral("2099"), QStringLiteral("8"), 1);
    QCOMPARE(redFrames(w), 0);
    w.markiere(QStringLiteral("2017"), QStringLiteral("11"), 1);
    QCOMPARE(redFrames(w), 0);
}

void TestStartfenster::elfJahrgaenge()
{
    SchoolyearFixture fx;
    Clock::setFixedDate(QDate(2021, 3, 15));
    for (int i = 0; i < 11; ++i)
        fx.jahrgang(i + 1, QStringLiteral("J%1").arg(i, 2, 10, QLatin1Char('0')), 2015 + i % 6);
    J::Hj = 1;
    Startfenster w;
    w.Event_Open();
    QVERIFY(fx.ui.saw(QStringLiteral("mehr als zehn Jahrgänge")));
    // The first ten (by entry year) are shown, the window is set up completely.
    for (int i = 0; i <= 4; ++i)
        QVERIFY(!w.Jhrgang(i)->text().isEmpty());
    QVERIFY(w.Jhrgang(5)->text().isEmpty());
    QCOMPARE(w.Sem(1, 1)->DefaultFill(), 7);
    QCOMPARE(w.wahl(1, 1)->fillColor(), QColor(QRgb(Startfenster::Neutral)));
}

void TestStartfenster::knoepfe()
{
    SchoolyearFixture fx;
    int ended = 0;
    Startfenster::beenden = [&ended] { ++ended; };
    Startfenster w;
    qobject_cast<QPushButton *>(w.ctl(QStringLiteral("ZeugnKonf1")))->click();
    QCOMPARE(ended, 1);
    QVERIFY(globalsModule::ok_ende);
    QVERIFY(fx.ui.messages().isEmpty());
    globalsModule::ok_ende = false;
    qobject_cast<QPushButton *>(w.ctl(QStringLiteral("ZeugnKonf11")))->click();
    QCOMPARE(ended, 2);
    QVERIFY(globalsModule::ok_ende);
    QCOMPARE(fx.ui.messages(), QStringList{QStringLiteral("Eine Sicherungskopie von Wabo.rbd wurde gespeichert.")});
    QCOMPARE(QDir(DateiverwaltungUa::SicherungsPfad).entryList(QDir::Files).size(), 1);

    // A failed copy is reported, and the program still ends.
    fx.ui.clear();
    globalsModule::ok_ende = false;
    DateiverwaltungUa::SicherungsPfad = fx.home.file(QStringLiteral("gibt es nicht"));
    qobject_cast<QPushButton *>(w.ctl(QStringLiteral("ZeugnKonf11")))->click();
    QCOMPARE(ended, 3);
    QVERIFY(globalsModule::ok_ende);
    QCOMPARE(fx.ui.messages().size(), 1);
    QVERIFY(fx.ui.saw(QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen.")));
    Startfenster::beenden = [] { QCoreApplication::quit(); };
}

void TestStartfenster::kurskuerzelkontrolle()
{
    SchoolyearFixture fx;
    J::Jhrg = QStringLiteral("2018");
    J::stufe = QStringLiteral("071");
    Faechernamen::Fachfolge[0] = QStringLiteral("Deu,Mat");
    Faechernamen::Fachfolge[1] = QStringLiteral("Spa");
    Faechernamen::Fachfolge[2] = QStringLiteral("Inf");
    const QList<QStringList> kurse{
        {QStringLiteral("2018"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu")},
        {QStringLiteral("2018"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Bio")},
        {QStringLiteral("2018"), QStringLiteral("071"), QStringLiteral("WP1"), QStringLiteral("Frz")},
        {QStringLiteral("2018"), QStringLiteral("071"), QStringLiteral("WP2"), QStringLiteral("Inf")},
        {QStringLiteral("2018"), QStringLiteral("071"), QStringLiteral("WP"), QStringLiteral("Xyz")},
        {QStringLiteral("2018"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Abc")},   // other stage
        {QStringLiteral("2017"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Abc")},   // other year group
    };
    int nr = 0;
    for (const QStringList &k : kurse)
        fx.exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel) VALUES (?, ?, ?, ?, ?)"),
                {++nr, k.at(0), k.at(1), k.at(2), k.at(3)});
    QVERIFY(!Kontrollen::Kurskuerzelkontrolle());
    QCOMPARE(fx.ui.messages().size(), 1);
    const QString m = fx.ui.messages().first();
    QVERIFY(m.startsWith(QStringLiteral("Es gibt Kurse, zu denen es kein Fachkürzel in den Jahrgangslisten gibt: \n"
                                        "Bio (Pflichtunterricht), Frz (Bereich WP1), Xyz (Bereich WP), \n\n")));
    QVERIFY(m.endsWith(QStringLiteral("Bitte fügen Sie die Fachkürzel in 'Jahrgangsdaten' in die Listen ein oder gehen "
                                      "Sie in 'Kontrolle' und löschen Sie die Kurse über die Kontrolle der Kursdaten.")));

    fx.ui.clear();
    fx.exec(QStringLiteral("DELETE FROM Kurse WHERE FachKuerzel IN ('Bio', 'Frz', 'Xyz')"));
    QVERIFY(Kontrollen::Kurskuerzelkontrolle());
    QVERIFY(fx.ui.messages().isEmpty());
}

QTEST_MAIN(TestStartfenster)
#include "tst_startfenster.moc"
