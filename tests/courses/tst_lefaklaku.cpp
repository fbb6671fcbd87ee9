// The master data window offscreen: its controls, the opening set-up for
// the kinds of year group, and the pages driving the master data logic.

#include "StammdatenFixture.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/class_iOS_Button.h"
#include "courses/LeFaKlaKu.h"
#include "printing/Druck.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;

class TestLeFaKlaKu : public QObject {
    Q_OBJECT

    template <class T>
    static T *c(const LeFaKlaKu &w, const char *name, int index = -1)
    {
        T *t = w.controls().ctl<T>(QString::fromLatin1(name), index);
        if (!t)
            qFatal("no control %s", name);
        return t;
    }
    static bool gezeigt(const QWidget *w) { return w && !w->isHidden(); }
    static void klassen(StammdatenFixture &fx, int n)
    {
        for (int i = 0; i < n; ++i)
            fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang) VALUES (?, ?, ?, '2016')"),
                    {i + 1, QString::number(J::KlStufe) + QChar('a' + i), QString(QChar('a' + i))});
        J::AnzKlass = n;
    }

private Q_SLOTS:
    void steuerelemente()
    {
        StammdatenFixture fx;
        LeFaKlaKu w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Lehrer - Fächer - Klassen -  Kurse"));
        QCOMPARE(w.size(), QSize(858, 589));
        const ControlRegistry &reg = w.controls();
        QVERIFY(qobject_cast<QToolButton *>(reg.ctl(QStringLiteral("Klass"), 11)));
        QCOMPARE(reg.arraySize(QStringLiteral("Klass")), 12);
        QCOMPARE(reg.array(QStringLiteral("st")).size(), 70);
        QVERIFY(reg.ctl(QStringLiteral("st"), 76) && reg.ctl(QStringLiteral("St"), 76) == reg.ctl(QStringLiteral("st"), 76));
        QCOMPARE(reg.ctl<QRadioButton>(QStringLiteral("niveau"), 3)->text(), QStringLiteral("I/II"));
        QVERIFY(qobject_cast<Autolistbox *>(reg.ctl(QStringLiteral("LehrerList"))));
        QCOMPARE(reg.ctl<QLabel>(QStringLiteral("st"), 37)->parentWidget()->objectName(), QStringLiteral("Seite3"));
        QCOMPARE(reg.ctl(QStringLiteral("InfoKomp113"))->parentWidget(), reg.ctl(QStringLiteral("st"), 37));
        QCOMPARE(w.findChildren<QWidget *>().size() >= 214, true);
        QCOMPARE(c<QTabWidget>(w, "TabPanel1")->count(), 4);
        QCOMPARE(c<QTabWidget>(w, "TabPanel1")->tabText(1), QStringLiteral("Fächer"));
    }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("art");     // "", "IVKI", "Basis", "Gy"
        QTest::addColumn<bool>("einrichten");
        QTest::addColumn<bool>("mitKrzl");
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("rect5");
        QTest::addColumn<bool>("rect6");
        QTest::addColumn<bool>("niveauSch");
        QTest::newRow("071, five classes") << "071" << 5 << "" << true << false << 5 << true << false << true;
        QTest::newRow("072, no class") << "072" << 0 << "" << true << true << 0 << true << false << true;
        QTest::newRow("102, thirteen") << "102" << 13 << "" << false << true << 12 << true << false << true;
        QTest::newRow("IVKI") << "081" << 2 << "IVKI" << true << false << 2 << false << true << true;
        QTest::newRow("basic class") << "081" << 2 << "Basis" << true << false << 2 << false << false << true;
        QTest::newRow("Gymnasium") << "081" << 2 << "Gy" << true << false << 2 << true << false << false;
    }
    void oeffnen()
    {
        QFETCH(QString, stufe);
        QFETCH(int, anzahl);
        QFETCH(QString, art);
        QFETCH(bool, einrichten);
        QFETCH(bool, mitKrzl);
        QFETCH(int, toggles);
        QFETCH(bool, rect5);
        QFETCH(bool, rect6);
        QFETCH(bool, niveauSch);
        StammdatenFixture fx;
        J::stufe = stufe;
        J::Hj = stufe.right(1).toInt();
        J::KlStufe = stufe.left(2).toInt();
        globalsModule::IVKI = art == QLatin1String("IVKI");
        globalsModule::Basisklasse = art == QLatin1String("Basis");
        J::StS = art != QLatin1String("Gy");
        globalsModule::Schulform2 = J::StS ? QStringLiteral("StS") : QStringLiteral("Gy");
        klassen(fx, anzahl);
        LeFaKlaKu w;
        QCOMPARE(gezeigt(c<QWidget>(w, "KursEinrichten")), einrichten);
        QCOMPARE(gezeigt(c<QWidget>(w, "mitKrzl")), mitKrzl);
        QCOMPARE(gezeigt(c<QWidget>(w, "mitKrzlText")), mitKrzl);
        int sichtbar = 0;
        for (int i = 0; i < 12; ++i)
            sichtbar += gezeigt(w.controls().ctl(QStringLiteral("Klass"), i)) ? 1 : 0;
        QCOMPARE(sichtbar, toggles);
        if (toggles > 1)
            QCOMPARE(w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 1)->text(), QStringLiteral("b"));
        QCOMPARE(gezeigt(c<QWidget>(w, "Rectangle5")), rect5);
        QCOMPARE(gezeigt(c<QWidget>(w, "Rectangle6")), rect6);
        QCOMPARE(gezeigt(c<QPushButton>(w, "NiveauSch")), niveauSch);
        QCOMPARE(gezeigt(w.controls().ctl(QStringLiteral("st"), 13)), niveauSch);
        QCOMPARE(c<QLabel>(w, "FuerKlasse")->text(), QString::number(J::KlStufe));
        QCOMPARE(c<QLineEdit>(w, "Schuljahr")->text(), stufe.left(2));
        QVERIFY(!c<QWidget>(w, "LehrerSpeichern")->isEnabled() && !c<QWidget>(w, "FachLoeschen")->isEnabled() && !c<QWidget>(w, "KursSpeichern")->isEnabled());
        QVERIFY(c<QWidget>(w, "KlasSpeichern")->isEnabled() && c<QWidget>(w, "KlasLoesch")->isEnabled());
        QVERIFY(c<class_iOS_Button>(w, "check_Preview")->Value());
        w.AutoButton1_Action();
        w.AutoButton1_Action();
        QVERIFY(c<class_iOS_Button>(w, "check_Preview")->Value());
        QVERIFY(gezeigt(c<QWidget>(w, "KNiveau")) == false);
    }

    // A teacher saved with "(A)" is listed only in the archive view.
    void archivLehrer()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Mül"), QStringLiteral("Müller"));
        LeFaKlaKu w;
        QVERIFY(c<QPushButton>(w, "LehrerArchiv")->isHidden());
        c<QTableWidget>(w, "LehrerList")->selectRow(0);
        QCOMPARE(c<QLineEdit>(w, "LehrerName")->text(), QStringLiteral("Müller"));
        c<QLineEdit>(w, "LehrerKuerzel")->setText(QStringLiteral("Mül(A)"));
        w.LehrerSpeichern_Action();
        QCOMPARE(c<QTableWidget>(w, "LehrerList")->rowCount(), 0);
        QVERIFY(!c<QPushButton>(w, "LehrerArchiv")->isHidden());
        w.LehrerArchiv_Action();
        QCOMPARE(c<QPushButton>(w, "LehrerArchiv")->text(), QStringLiteral("Lehrer zeigen"));
        QCOMPARE(c<QTableWidget>(w, "LehrerList")->rowCount(), 1);
        QCOMPARE(c<QTableWidget>(w, "LehrerList")->item(0, 1)->text(), QStringLiteral("Mül(A)"));
    }

    void kuerzelTippen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("digit first") << "" << "1" << "";
        QTest::newRow("underscore first") << "" << "_" << "_";
        QTest::newRow("bracket after three") << "Mül" << "(" << "Mül";
        QTest::newRow("bracket after four") << "Müll" << "(" << "Müll(";
        QTest::newRow("marker") << "Müll(" << "A)" << "Müll(A)";
    }
    void kuerzelTippen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, getippt);
        QFETCH(QString, ergebnis);
        StammdatenFixture fx;
        LeFaKlaKu w;
        auto *e = c<QLineEdit>(w, "LehrerKuerzel");
        e->setText(vorher);
        e->setCursorPosition(vorher.size());
        for (const QChar c : getippt)
            QTest::keyClicks(e, QString(c));
        QCOMPARE(e->text(), ergebnis);
    }

    // A delete that the database refuses keeps the list rows.
    void loeschenScheitert()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Ab"), QStringLiteral("Abel"));
        fx.lehrer(2, QStringLiteral("Be"), QStringLiteral("Berg"));
        fx.exec(QStringLiteral("CREATE TRIGGER stop BEFORE DELETE ON Lehrer WHEN OLD.LehrerNummer = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        LeFaKlaKu w;
        auto *list = c<QTableWidget>(w, "LehrerList");
        list->selectAll();
        w.LehrerLoeschen_Action();
        QCOMPARE(list->rowCount(), 2);
        QVERIFY(fx.ui.lastMessage().startsWith(QStringLiteral("Datenbankfehler: ")));
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Lehrer")), QStringLiteral("2"));
        fx.exec(QStringLiteral("DROP TRIGGER stop"));
        list->clearSelection();
        list->selectRow(0);
        w.LehrerLoeschen_Action();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Be"));
    }

    // "DaZ" counted to "Deu" keeps its assignment after a page change and a save.
    void zuordnungBleibt()
    {
        StammdatenFixture fx;
        fx.db().insertRecord(QStringLiteral("Faecher"), {"FachNummer", "FachKuerzel", "FachName", "Hauptfach"},
                             {1, QStringLiteral("DaZ"), QStringLiteral("Deutsch als Zweitsprache"), QStringLiteral("Deu")});
        LeFaKlaKu w;
        c<QTabWidget>(w, "TabPanel1")->setCurrentIndex(1);
        c<QTableWidget>(w, "FaecherList")->selectRow(0);
        QVERIFY(gezeigt(c<QToolButton>(w, "Fachkurz11")));
        QCOMPARE(c<QToolButton>(w, "Fachkurz11")->text(), QStringLiteral("Deu"));
        c<QTabWidget>(w, "TabPanel1")->setCurrentIndex(0);
        c<QTabWidget>(w, "TabPanel1")->setCurrentIndex(1);
        QVERIFY(!gezeigt(c<QToolButton>(w, "Fachkurz11")));
        w.FachSpeichern_Action();
        QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach FROM Faecher")), QStringLiteral("Deu"));
    }

    // "neues Schuljahr" turns 7a, 7b and their students into 8a, 8b.
    void neuesSchuljahr()
    {
        StammdatenFixture fx;
        klassen(fx, 2);
        fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
        fx.school.schueler(2, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("7b"), QStringLiteral("2016"));
        LeFaKlaKu w;
        w.Dru1323_Action();
        QCOMPARE(fx.column(QStringLiteral("SELECT Klasse FROM Schueler ORDER BY SchNummer")),
                 (QStringList{QStringLiteral("8a"), QStringLiteral("8b")}));
        QCOMPARE(c<QTableWidget>(w, "KlassenList")->item(0, 1)->text(), QStringLiteral("8a"));
        QCOMPARE(c<QTableWidget>(w, "KlassenList")->item(1, 1)->text(), QStringLiteral("8b"));
    }

    void kursSeite();
    void uebertragen();
    void drucken();
    void ausgang();

    void klassenSeite()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Ab"), QStringLiteral("Abel"));
        klassen(fx, 3);
        fx.exec(QStringLiteral("UPDATE Klassen SET Tutor1 = 'Ab', Tutor2 = 'Zz' WHERE KlassNummer = 2"));
        LeFaKlaKu w;
        QCOMPARE(c<QTableWidget>(w, "KlassenList")->item(1, 2)->text(), QStringLiteral("Ab, Zz"));
        w.PushButton1_Action();
        QVERIFY(w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 2)->isChecked());
        c<QTableWidget>(w, "KlassenList")->selectRow(1);
        QCOMPARE(c<QLineEdit>(w, "Tut1Lang")->text(), QStringLiteral("Frau Abel"));
        QCOMPARE(c<QLineEdit>(w, "Tut2Lang")->text(), QStringLiteral("Zz"));
        QCOMPARE(c<QComboBox>(w, "PopupID")->currentText(), QStringLiteral("b"));
        // Showing a class leaves the course toggles alone.
        QVERIFY(w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 2)->isChecked());
        w.KlasNeu_Action();
        c<QLineEdit>(w, "KlasNam")->setText(QStringLiteral("7d"));
        w.KlasSpeichern_Action();
        QCOMPARE(c<QTableWidget>(w, "KlassenList")->rowCount(), 4);
        QCOMPARE(fx.value(QStringLiteral("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '7d'")), QStringLiteral("b"));
    }
};

// The course page: a course saved reloads with its classes, level and
// timetable text; "ändern" keeps the students' grades; the level button.
void TestLeFaKlaKu::kursSeite()
{
    StammdatenFixture fx;
    namespace F = Faechernamen;
    F::W_P = 0;
    F::Fachreihe = QStringList{QStringLiteral("Eng"), QStringLiteral("Mat")};
    F::FachreiheAnz = 1;
    F::fachanzahl[0] = 2;
    F::Faechernam[0][1] = QStringLiteral("Eng");
    F::Faechernam[0][2] = QStringLiteral("Mat");
    F::Fachfolge[0] = QStringLiteral("Eng,Mat");
    fx.school.fach(QStringLiteral("Eng"), QStringLiteral("Englisch"));
    fx.school.fach(QStringLiteral("Mat"), QStringLiteral("Mathematik"));
    klassen(fx, 3);
    LeFaKlaKu w;
    w.KursNeu_Action();
    c<QToolButton>(w, "Kursart1")->setText(QStringLiteral("Klassenunterricht"));
    c<QToolButton>(w, "Fachkurz1")->setText(QStringLiteral("Eng"));
    c<QLineEdit>(w, "KursNr")->setText(QStringLiteral("1"));
    c<QLineEdit>(w, "KursStundenpl")->setText(QStringLiteral("Mo 3/4"));
    w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 0)->setChecked(true);
    w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 2)->setChecked(true);
    w.KursSpeichern_Action();
    auto *list = c<QTableWidget>(w, "KurseList");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("Englisch 1"));
    w.KursNeu_Action();
    list->selectRow(0);
    QCOMPARE(c<QLineEdit>(w, "KursStundenpl")->text(), QStringLiteral("Mo 3/4"));
    QVERIFY(w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 2)->isChecked());
    QVERIFY(!w.controls().ctl<QToolButton>(QStringLiteral("Klass"), 1)->isChecked());
    QVERIFY(w.controls().ctl<QRadioButton>(QStringLiteral("niveau"), 3)->isChecked());
    QVERIFY(gezeigt(w.controls().ctl(QStringLiteral("niveau"), 1)));   // English at a Stadtteilschule
    QCOMPARE(globalsModule::KursNumber, 1);

    // "ändern" from K to K1 keeps the member's grade.
    fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7a"), QStringLiteral("2016"));
    fx.db().insertRecord(QStringLiteral("KurseSch"), {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                         {QStringLiteral("2016"), 1, 1, QStringLiteral("071")});
    fx.db().insertRecord(QStringLiteral("NotenSch"), {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Note"},
                         {1, QStringLiteral("Eng"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("3")});
    c<QComboBox>(w, "KuANeu")->setCurrentText(QStringLiteral("K2"));
    w.aendern11_Action();
    QCOMPARE(fx.value(QStringLiteral("SELECT KursArt || Note FROM NotenSch")), QStringLiteral("K23"));
    QCOMPARE(c<QToolButton>(w, "Kursart1")->text(), QStringLiteral("Klassenunterricht Kurs II"));

    // The level button gives the K2 course's students level 2.
    w.NiveauSch_Action();
    QCOMPARE(fx.value(QStringLiteral("SELECT Niveau FROM NotenSch")), QStringLiteral("2"));

    // Deleting a course whose delete fails keeps its row.
    fx.exec(QStringLiteral("CREATE TRIGGER stop BEFORE DELETE ON Kurse BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    list->selectRow(0);
    w.KursLoeschen_Action();
    QCOMPARE(list->rowCount(), 1);
}

// "alle Kurse" at 7/2 carries courses and students to 8/1.
void TestLeFaKlaKu::uebertragen()
{
    StammdatenFixture fx;
    J::stufe = QStringLiteral("072");
    J::Hj = 2;
    fx.school.kurs(1, QStringLiteral("2016"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Deu"),
                   QStringLiteral("1"));
    fx.db().insertRecord(QStringLiteral("KurseSch"), {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                         {QStringLiteral("2016"), 1, 5, QStringLiteral("072")});
    LeFaKlaKu w;
    w.Dru1322_Action();
    QCOMPARE(fx.ui.lastMessage(), QStringLiteral("Die Kurse wurden übertragen."));
    QCOMPARE(fx.value(QStringLiteral("SELECT KursNummer || Stufe FROM Kurse WHERE Stufe = '081'")), QStringLiteral("2081"));
    QCOMPARE(fx.value(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE Stufe = '081'")), QStringLiteral("5"));
}

// Without a page format the format dialog comes first; with the preview
// switch off the print dialog opens at once, and cancelling prints nothing.
void TestLeFaKlaKu::drucken()
{
    StammdatenFixture fx;
    fx.lehrer(1, QStringLiteral("Ab"), QStringLiteral("Abel"));
    LeFaKlaKu w;
    auto arten = [&fx] {
        QStringList l;
        for (const auto &e : fx.ui.log)
            l << e.kind;
        return l;
    };
    Druck::gThePrintSettings.clear();
    w.PrintIt(1);
    QCOMPARE(arten(), (QStringList{QStringLiteral("pagesetup"), QStringLiteral("message")}));
    QCOMPARE(fx.ui.lastMessage(), QStringLiteral("Bitte Seitenformat und Zeichensatz wählen."));
    fx.ui.clear();
    Druck::gThePrintSettings = Druck::PrintSetup().setupText();
    w.AutoButton1_Action();
    w.PrintIt(1);
    QCOMPARE(arten(), QStringList{QStringLiteral("print")});
}

// Leaving from the course page works out the class masks of the listed
// courses again; from another page it only closes.
void TestLeFaKlaKu::ausgang()
{
    StammdatenFixture fx;
    Faechernamen::Fachreihe = QStringList{QStringLiteral("Deu")};
    Faechernamen::FachreiheAnz = 0;
    fx.school.fach(QStringLiteral("Deu"), QStringLiteral("Deutsch"));
    klassen(fx, 3);
    fx.school.kurs(1, QStringLiteral("2016"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"),
                   QStringLiteral("1"));
    fx.school.schueler(1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("7c"), QStringLiteral("2016"));
    fx.db().insertRecord(QStringLiteral("KurseSch"), {"Jahrgang", "KursNummer", "SchNummer", "Stufe"},
                         {QStringLiteral("2016"), 1, 1, QStringLiteral("071")});
    for (const int seite : {0, 3}) {
        LeFaKlaKu w;
        w.show();
        c<QTabWidget>(w, "TabPanel1")->setCurrentIndex(seite);
        w.Ausg_Action();
        QVERIFY(!w.isVisible());
        QCOMPARE(fx.value(QStringLiteral("SELECT COALESCE(KursKlassen, 0) FROM Kurse")),
                 seite == 3 ? QStringLiteral("4") : QStringLiteral("0"));
    }
}

QTEST_MAIN(TestLeFaKlaKu)
#include "tst_lefaklaku.moc"
