// The grade combination window: layout, loading a student, following the
// student window, checking typed lesson grades.

#include "../schoolyear/SchoolyearFixture.h"
#include "Pruefungskontext.h"

#include "controls/AutoButton.h"
#include "controls/WindowRegistry.h"
#include "qualification/NotenZusammenfassen.h"
#include "qualification/NotenZusammenfassung.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// clang-format off

namespace {
const QString kJg = QStringLiteral("2016");

// Combined subjects of the test students: per student a list of bands, each
// "Code:Gewicht:Note:KursArt,...|U-Note".
QHash<qint64, QStringList> g_kombination;

void testLeser(qint64 nr, const QString &, Zensuren::Notenmatrix &t)
{
    const QStringList baender = g_kombination.value(nr);
    t.set(0, 0, QString::number(baender.size()));
    for (int k = 1; k <= baender.size() && 3 * k <= 15; ++k) {
        const QStringList teile = baender.at(k - 1).section('|', 0, 0).split(',');
        for (int i = 0; i < teile.size(); ++i) {
            const QStringList z = teile.at(i).split(':');
            t.set(3 * k - 2 + i, 1, z.at(0));
            t.set(3 * k - 2 + i, 2, z.at(1));
            t.set(3 * k - 2 + i, 3, z.at(2));
            t.set(3 * k - 2 + i, 7, z.at(3));
        }
        t.set(3 * k - 2, 4, baender.at(k - 1).section('|', 1));
    }
}
} // namespace

class TstNotenZusammenfassen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void heights_data();
    void heights();
    void examLine_data();
    void examLine();
    void basicLevel();
    void nextStudentLeavesNothing();
    void followsStudentWindow();
    void lessonGradeCheck();

private:
    NotenZusammenfassen *fenster();
    QString text(const QString &name, int index = -1) { return m_w->feld(name, index)->text(); }
    bool sichtbar(const QString &name, int index = -1) { return !m_w->ctl(name, index)->isHidden(); }
    void zeige(qint64 nr) { m_w->feld("IDNr")->setText(QString::number(nr)); }
    void schueler(qint64 nr, const QString &prognose, const QString &abschluss = {}, const QString &bla = {});

    std::unique_ptr<SchoolyearFixture> f;
    std::unique_ptr<WindowRegistry> m_registry;
    QPointer<NotenZusammenfassen> m_w;
};

void TstNotenZusammenfassen::init()
{
    f = std::make_unique<SchoolyearFixture>();
    m_registry = std::make_unique<WindowRegistry>();
    WindowRegistry::install(m_registry.get());
    NotenZusammenfassen::registrieren();
    MenueListboxPopup::windowisopen2 = false;
    Pruefungen::setKombinationsleser(testLeser);
    g_kombination.clear();
    Jahrgaenge_Klassen::Jhrg = kJg;
    pruefungsKontext("102", true);
    f->fach(1, "Deu", "Deutsch");
    f->fach(2, "DaZ", "Deutsch als Zweitsprache", {}, "Deu");
    f->fach(3, "Mat", "Mathematik");
    f->fach(4, "Inf", "Informatik", {}, "Mat");
    f->fach(5, "Bio", "Biologie");
    f->fach(6, "Che", "Chemie", {}, "Bio");
    f->fach(7, "Eng", "Englisch");
    f->fach(8, "Phy", "Physik", {}, "Bio");
    f->fach(9, "Kun", "Kunst");
    f->fach(10, "The", "Theater", {}, "Kun");
    m_w = fenster();
}

void TstNotenZusammenfassen::cleanup()
{
    if (m_w)
        m_w->close();
    delete m_w.data();
    WindowRegistry::install(nullptr);
    m_registry.reset();
    Pruefungen::setKombinationsleser({});
    MenueListboxPopup::windowisopen2 = false;
    f.reset();
}

NotenZusammenfassen *TstNotenZusammenfassen::fenster()
{
    return qobject_cast<NotenZusammenfassen *>(WindowRegistry::instance().window("NotenZusammenfassen"));
}

void TstNotenZusammenfassen::schueler(qint64 nr, const QString &prognose, const QString &abschluss, const QString &bla)
{
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Prognose, Abschluss, BLA) VALUES (?, 'N', 'V', ?, ?, ?, ?)",
            {nr, kJg, prognose, abschluss, bla});
}

// ---------------------------------------------------------------------------

void TstNotenZusammenfassen::layout()
{
    QVERIFY(m_w);
    QCOMPARE(m_w->windowTitle(), QString("Zusammenfassung von Noten im Zeugnis"));
    QCOMPARE(m_w->size(), QSize(452, 358));
    QCOMPARE(m_w->findChildren<QLabel *>().size(), 26);
    QCOMPARE(m_w->findChildren<QLineEdit *>().size(), 47);
    QVERIFY(m_w->ctl("St", 36) && !m_w->ctl("St", 13) && !m_w->ctl("keinAbschl", 3));
    QCOMPARE(m_w->ctl("Fach1", 1)->geometry(), QRect(45, 83, 139, 22));
    QCOMPARE(m_w->ctl("Fach2", 0)->width(), 138);
    QVERIFY(m_w->feld("UNote1")->isReadOnly());
    QVERIFY(!m_w->feld("UNOte2")->isReadOnly());
    QVERIFY(m_w->ctl("IDNr")->isHidden());
    QCOMPARE(m_w->ctl("Ausg")->geometry(), QRect(405, 325, 29, 22));
    QVERIFY(!qobject_cast<AutoButton *>(m_w->ctl("Ausg"))->Backdrop().isNull());
    // The first loading at creation only clears: no exam part is shown.
    QVERIFY(!sichtbar("PrfNote1") && !sichtbar("St", 17) && !sichtbar("keinAbschl", 1));
}

void TstNotenZusammenfassen::heights_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("exitTop");
    QTest::newRow("none")  << 0 << 134 << 102;
    QTest::newRow("one")   << 1 << 134 << 102;
    QTest::newRow("two")   << 2 << 245 << 212;
    QTest::newRow("four")  << 4 << 358 << 325;
}

void TstNotenZusammenfassen::heights()
{
    QFETCH(int, bands);
    QFETCH(int, height);
    QFETCH(int, exitTop);
    Jahrgaenge_Klassen::stufe = "101";
    schueler(1, "MSA");
    const QStringList alle{"Kun:2:2:K,The:1:3:WP1|2-", "Bio:2:3:K,Che:1:2:K,Phy:1:1:K|2-", "Mat:4:2:K,Inf:2:4:WP2|3+",
                           "Deu:4:1:K,DaZ:2:1:K|1"};
    g_kombination[1] = alle.mid(0, bands);
    zeige(1);
    QCOMPARE(m_w->height(), height);
    QCOMPARE(m_w->ctl("Ausg")->y(), exitTop);
    QCOMPARE(m_w->ctl("Ausg")->x(), 405);
    if (bands >= 1) {
        QCOMPARE(text("WP1", 1), QString("WP1"));
        QCOMPARE(text("Fach1", 0), QString("Kunst"));
        QCOMPARE(text("Fach1", 1), QString("Theater"));
        QCOMPARE(m_w->feld("Fach1", 0)->styleSheet(), QString("color: #0000FF;"));   // the main subject
        QCOMPARE(m_w->feld("Fach1", 1)->styleSheet(), QString("color: #000000;"));
        QCOMPARE(text("Gew1", 0), QString("2"));
        QCOMPARE(text("Noten1", 1), QString("3"));
        QCOMPARE(text("Fach1", 2), QString());                                        // no third part
        QCOMPARE(text("UNote1"), QString("2-"));
    }
    if (bands >= 3) {
        QCOMPARE(text("Fach2", 2), QString("Physik"));
        QCOMPARE(text("UNOte3"), QString("3+"));
        QVERIFY(!sichtbar("PrfNote3"));   // not a leaving stage
    }
    // The fourth subject has no band.
    QVERIFY(!QString(text("Fach3", 0)).contains("Deutsch"));
}

void TstNotenZusammenfassen::examLine_data()
{
    QTest::addColumn<QString>("abschluss");
    QTest::addColumn<QString>("gesamt");
    QTest::addColumn<bool>("notice");
    QTest::newRow("reached MSA")   << "MSA"    << "E3 " << false;
    QTest::newRow("nothing yet")   << ""       << "E3 " << false;
    QTest::newRow("SEK II")        << "SEK II" << ""   << false;
    QTest::newRow("ESA")           << "ESA"    << "--" << true;
}

void TstNotenZusammenfassen::examLine()
{
    QFETCH(QString, abschluss);
    QFETCH(QString, gesamt);
    QFETCH(bool, notice);
    schueler(1, "MSA", abschluss);
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (1, ?, '10', 'Deu', 'MSA', 'E3')", {kJg});
    g_kombination[1] = {"Deu:4:E2:K1,DaZ:2:E4:K|E3"};
    zeige(1);
    QCOMPARE(text("WP1", 0) + '/' + text("Fach1", 0) + '/' + text("Gew1", 0) + '/' + text("Noten1", 0), QString("K1/Deutsch/4/E2"));
    QCOMPARE(text("WP1", 1) + '/' + text("Fach1", 1) + '/' + text("Gew1", 1) + '/' + text("Noten1", 1),
             QString("K/Deutsch als Zweitsprache/2/E4"));
    QCOMPARE(text("UNote1"), QString("E3"));
    QCOMPARE(text("PrfNote1"), QString("E3"));
    QVERIFY(sichtbar("PrfNote1") && sichtbar("Gesamtnote1") && sichtbar("St", 17) && sichtbar("St", 20));
    QCOMPARE(text("Gesamtnote1"), gesamt);
    QCOMPARE(sichtbar("keinAbschl", 1), notice);
    QVERIFY(!sichtbar("keinAbschl", 2));

    // At a Gymnasium stage 092 has no exam line.
    Jahrgaenge_Klassen::stufe = "092";
    Jahrgaenge_Klassen::StS = false;
    zeige(2);
    g_kombination[2] = g_kombination[1];
    zeige(1);
    QVERIFY(!sichtbar("PrfNote1"));
    QVERIFY(!sichtbar("keinAbschl", 1));
}

void TstNotenZusammenfassen::basicLevel()
{
    schueler(1, "ESA", {}, "G");
    schueler(2, "ESA");
    g_kombination[1] = {"Bio:2:E4-:K,Che:1:E4-:K|E4-"};
    g_kombination[2] = g_kombination[1];
    zeige(1);
    QCOMPARE(text("UNote1"), QString("G1-"));
    QCOMPARE(m_w->zusFaecher.at(1, 4), QString("G1-"));
    zeige(2);
    QCOMPARE(text("UNote1"), QString("E4-"));
    QCOMPARE(Pruefungen::E4alsG1("E4", true), QString("G1"));
    QCOMPARE(Pruefungen::E4alsG1("E4+", true), QString("G1+"));
    QCOMPARE(Pruefungen::E4alsG1("E3", true), QString("E3"));
}

void TstNotenZusammenfassen::nextStudentLeavesNothing()
{
    schueler(1, "MSA", "ESA");
    schueler(2, "MSA");
    f->exec("INSERT INTO Pruefungen (SchNummer, Jahrgang, KlStufe, Fach, Abschl, PFNote) VALUES (1, ?, '10', 'Deu', 'MSA', '2')", {kJg});
    g_kombination[1] = {"Deu:4:2:K,DaZ:2:3:K|2", "Bio:2:3:K,Che:1:2:K,Phy:1:1:K|2-", "Mat:4:2:K,Inf:2:4:WP2,Kun:1:1:K|3+"};
    g_kombination[2] = {"Kun:2:2:K,The:1:3:WP1|2-"};
    zeige(1);
    QVERIFY(sichtbar("keinAbschl", 1));
    QCOMPARE(text("Fach3", 2), QString("Kunst"));
    zeige(2);
    QCOMPARE(m_w->height(), 134);
    QVERIFY(!sichtbar("keinAbschl", 1) && !sichtbar("PrfNote1") && !sichtbar("Gesamtnote1"));
    for (const QString &name : {"WP2", "Fach2", "Noten2", "Gew2", "WP3", "Fach3", "Noten3", "Gew3"})
        for (int i = 0; i < 3; ++i)
            QCOMPARE(text(name, i), QString());
    QCOMPARE(m_w->feld("Fach3", 0)->styleSheet(), QString("color: #000000;"));
    QCOMPARE(text("UNOte2") + text("UNOte3") + text("PrfNote1") + text("Gesamtnote1"), QString());
    for (int i = 0; i <= 15; ++i)
        QVERIFY(i <= 3 || m_w->zusFaecher.at(i, 1).isEmpty());
    // An empty IDNr empties every band and keeps the height.
    m_w->feld("IDNr")->clear();
    QCOMPARE(text("Fach1", 0), QString());
    QCOMPARE(m_w->height(), 134);
}

void TstNotenZusammenfassen::followsStudentWindow()
{
    qobject_cast<AutoButton *>(m_w->ctl("Ausg"))->Action();
    QVERIFY(!MenueListboxPopup::windowisopen2);
    schueler(1, "MSA");
    schueler(2, "MSA");
    g_kombination[1] = {"Kun:2:2:K,The:1:3:WP1|2-"};
    g_kombination[2] = {"Bio:2:3:K,Che:1:2:K|3+"};
    // Without a student nothing opens.
    NotenZusammenfassen::ZeigeZusammenfassungen(0, QString());
    QVERIFY(!WindowRegistry::instance().existing("NotenZusammenfassen"));
    NotenZusammenfassen::ZeigeZusammenfassungen(1, "Vera Nolte");
    QVERIFY(MenueListboxPopup::windowisopen2);
    m_w = fenster();
    QVERIFY(m_w->isVisible());
    QCOMPARE(text("SchName"), QString("Vera Nolte"));
    QCOMPARE(text("Fach1", 0), QString("Kunst"));
    NotenZusammenfassen::ZeigeZusammenfassungen(2, "Tim Nolte");
    QCOMPARE(fenster(), m_w.data());
    QCOMPARE(text("Fach1", 0), QString("Biologie"));
    NotenZusammenfassen::ZeigeZusammenfassungen(0, QString());
    QCOMPARE(text("SchName") + text("IDNr") + text("Fach1", 0), QString());
    qobject_cast<AutoButton *>(m_w->ctl("Ausg"))->Action();
    QVERIFY(!MenueListboxPopup::windowisopen2);
}

void TstNotenZusammenfassen::lessonGradeCheck()
{
    m_w->show();
    QLineEdit *u = m_w->feld("UNOte2");
    QLineEdit *g = m_w->feld("Gew2", 0);
    for (const auto &[eingabe, ergebnis, meldung] : {std::tuple<QString, QString, bool>{"e2+", "E2+", false},
                                                    {"Quatsch", "", true}, {"   ", "", true}, {"", "", false}}) {
        f->ui.clear();
        u->setText(eingabe);
        QCOMPARE(u->cursorPosition(), int(eingabe.size()));
        QFocusEvent aus(QEvent::FocusOut);
        QApplication::sendEvent(u, &aus);
        QCOMPARE(u->text(), ergebnis);
        QCOMPARE(f->ui.messages(), meldung ? QStringList{"Ungültige Eingabe"} : QStringList{});
    }
    Q_UNUSED(g);
}

QTEST_MAIN(TstNotenZusammenfassen)
#include "tst_notenzusammenfassen.moc"
