// The print window under the offscreen platform on a small school.

#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Arbeitskontext.h"
#include "core/Clock.h"
#include "core/DateiverwaltungUa.h"
#include "core/Druckeinstellungen.h"
#include "core/Messages.h"
#include "printing/drucken/DruckenFenster.h"
#include "printing/drucken/Hilfetexte.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTabWidget>
#include <QtTest>

class TstDruckenFenster : public QObject {
    Q_OBJECT

private slots:
    void zeugnisTab();
    void weitereKnoepfe();
    void listenUndBilder();
};

void TstDruckenFenster::zeugnisTab()
{
    TestHome home;
    ScriptedUserInteraction ui;
    SchoolFixture school;
    QVERIFY(school.ok());
    school.klasse("7a", "1", "2020");
    school.klasse("7b", "2", "2020");
    school.schueler(11, "Öztürk", "Ayşe", "7a", "2020");
    school.schueler(12, "O'Neill", "Liam", "7b", "2020");
    namespace JK = Jahrgaenge_Klassen;
    JK::Jhrg = "2020";
    JK::stufe = "072";
    JK::KlStufe = 7;
    JK::Hj = 2;
    JK::StS = false;
    JK::AnzKlass = 2;
    Druck::ZAusgabe = QDate(2027, 6, 30);
    Druck::RaOb = 7;

    auto *w = new DruckenFenster;
    w->ziele.einrichten = [] { return std::make_shared<Druck::PrintSetup>(); };
    int dialoge = 0;
    w->ziele.drucker = [&](const Druck::PrintSetup &, const Druck::Document &) { return ++dialoge, true; };
    w->routinen.dokumente.insert("UebersZensuren", [](Druck::GraphicsRef &, int, int, int, const Drucken::ZeugnisKontext &) {});
    auto *tabs = w->findChild<QTabWidget *>("TabPanel1");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Drucken"));
    QCOMPARE(qobject_cast<QLineEdit *>(w->ctl("RandOben2"))->text(), QStringLiteral("7"));
    tabs->setCurrentIndex(2);
    QCOMPARE(qobject_cast<QLineEdit *>(w->ctl("Ausgabe"))->text(), QStringLiteral("30.06.2027"));
    QCOMPARE(qobject_cast<QAbstractButton *>(w->ctl("Klass", 0))->text(), QStringLiteral("a"));
    QVERIFY(w->ctl("Klass", 0)->isHidden());
    QCOMPARE(qobject_cast<QComboBox *>(w->ctl("Unterschrift"))->count(), 6);

    // Overview without a class; then with one.
    qobject_cast<QAbstractButton *>(w->ctl("Ze", 1))->click();
    QVERIFY(!w->ctl("Klass", 1)->isHidden() && w->ctl("Klass", 2)->isHidden());
    QVERIFY(!w->ctl("Alles1")->isHidden() && w->ctl("Tendenz")->isHidden());
    w->Druck(false);
    QCOMPARE(ui.lastMessage(), QStringLiteral("Es ist keine Klasse ausgewählt"));
    qobject_cast<QAbstractButton *>(w->ctl("Klass", 1))->click();
    w->Druck(false);
    QCOMPARE(dialoge, 1);

    QCOMPARE(qobject_cast<QLabel *>(w->ctl("SchZahl"))->text(), QStringLiteral("2"));

    // Report with a bad issue date.
    qobject_cast<QAbstractButton *>(w->ctl("Ze", 0))->click();
    QVERIFY(!w->ctl("Tendenz")->isHidden() && w->ctl("Klass", 0)->isHidden());
    QVERIFY(!qobject_cast<QAbstractButton *>(w->ctl("Ze", 1))->isChecked());
    qobject_cast<QLineEdit *>(w->ctl("Ausgabe"))->setText("31.13.2027");
    w->Druck(true);
    QCOMPARE(ui.lastMessage(), QStringLiteral("Zeugnisdatum nicht korrekt"));

    // Margins saved.
    qobject_cast<QLineEdit *>(w->ctl("RandOben2"))->setText("-3");
    qobject_cast<QAbstractButton *>(w->ctl("export1"))->click();
    QCOMPARE(Druck::RaOb, -3);
    Druck::RaOb = 0;
    DateiverwaltungUa::loadPrefs(); // as at the next start
    QCOMPARE(Druck::RaOb, -3);

    // An end text saved from tab 0, listed again.
    tabs->setCurrentIndex(0);
    auto *combo = qobject_cast<QComboBox *>(w->ctl("ComboBem"));
    combo->setEditText("1:Elternabend");
    qobject_cast<QPlainTextEdit *>(w->ctl("Zusatztext"))->setPlainText("Am Montag");
    qobject_cast<QAbstractButton *>(w->ctl("TexteSichern"))->click();
    QCOMPARE(combo->itemText(0), QStringLiteral("1:Elternabend"));
    QFile f(home.file("Listen_Vorlagen/Zusatztexte.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("(1:Elternabend)Am Montag\n"));

    // A help icon.
    qobject_cast<QAbstractButton *>(w->ctl("InfoKomp14"))->click();
    delete w;
}

void TstDruckenFenster::weitereKnoepfe()
{
    TestHome home;
    ScriptedUserInteraction ui;
    SchoolFixture school;
    QVERIFY(school.ok());
    Clock::setFixedDate(QDate(2027, 1, 7));
    auto *w = new DruckenFenster;
    QStringList gewaehlt;
    w->datumWaehlen = [&](QLineEdit *feld) {
        gewaehlt << feld->objectName();
        feld->setText("29.01.2027");
    };
    int vorschauen = 0, dialoge = 0;
    w->ziele.einrichten = [] { return std::make_shared<Druck::PrintSetup>(); };
    // The targets count the documents drawn to the end.
    const auto zeichne = [](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        Druck::GraphicsRef g;
        doc(g, setup.pageWidth(), setup.pageHeight());
    };
    w->ziele.vorschau = [&](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        zeichne(setup, doc);
        return ++vorschauen, false;
    };
    w->ziele.drucker = [&](const Druck::PrintSetup &setup, const Druck::Document &doc) {
        zeichne(setup, doc);
        return ++dialoge, true;
    };
    qobject_cast<QTabWidget *>(w->ctl("TabPanel1"))->setCurrentIndex(2);

    // Date fields and the calendar button open the picker.
    QCOMPARE(qobject_cast<QAbstractButton *>(w->ctl("dat1"))->text(), QStringLiteral("7"));
    QTest::mousePress(w->ctl("Ausgabe"), Qt::LeftButton);
    QTest::mousePress(w->ctl("dat1"), Qt::LeftButton);
    QCOMPARE(gewaehlt, (QStringList{"Ausgabe", "Konferenz"}));
    QCOMPARE(qobject_cast<QLineEdit *>(w->ctl("Konferenz"))->text(), QStringLiteral("29.01.2027"));

    // "fehlende Noten?": preview while CheckPrev is on, else the printer; the
    // list is not built yet.
    auto *fehlend = qobject_cast<QAbstractButton *>(w->ctl("PushButton1"));
    QCOMPARE(fehlend->text(), QStringLiteral("fehlende Noten?"));
    fehlend->click();
    QCOMPARE(vorschauen, 0); // the unbuilt list ends the run in the preview
    QCOMPARE(ui.lastMessage(), QStringLiteral("Noch nicht verfügbar"));
    qobject_cast<QAbstractButton *>(w->ctl("AutoButton4"))->click();
    fehlend->click();
    QCOMPARE(dialoge, 0);
    QCOMPARE(ui.messages().count("Noch nicht verfügbar"), 2);

    QCOMPARE(w->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(Drucken::rasterZeilenfarbe(0, false), QColor(0xFF, 0xEB, 0xE8));
    QCOMPARE(Drucken::rasterZeilenfarbe(0, true), QColor(Qt::white));
    QCOMPARE(Drucken::rasterZeilenfarbe(1, false), QColor(Qt::white));
    delete w;
    Clock::reset();
}

void TstDruckenFenster::listenUndBilder()
{
    TestHome home;
    ScriptedUserInteraction ui;
    SchoolFixture school;
    QVERIFY(school.ok());
    namespace JK = Jahrgaenge_Klassen;
    JK::Jhrg = "2020";
    JK::stufe = "071";
    JK::KlStufe = 7;
    JK::Hj = 1;
    JK::StS = false;
    JK::AnzKlass = 2;
    school.klasse("7a", "1", "2020");
    school.klasse("7b", "2", "2020");
    for (int i = 0; i < 57; ++i)
        school.schueler(100 + i, i == 30 ? "Neumann" : "Adam", QString::number(i), i < 40 ? "7a" : "7b", "2020");
    Faechernamen::Fachreihe = QStringList{"Deu", "Spa"};
    Faechernamen::FachreiheAnz = 1;
    for (int g = 0; g <= 6; ++g)
        Faechernamen::fachanzahl[g] = 0;
    Faechernamen::fachanzahl[0] = Faechernamen::fachanzahl[1] = 1;
    Faechernamen::Faechernam[0][1] = QStringLiteral("Deu");
    Faechernamen::Faechernam[1][1] = QStringLiteral("Spa");
    school.kurs(1, "2020", "071", "K", "Deu", "a", "Xy");
    school.kurs(2, "2020", "071", "WP1", "Spa", "b", "Zz");
    school.kurs(3, "2019", "071", "K", "Deu", "c", "Qq"); // another year group

    auto *w = new DruckenFenster;
    // Courses of the year group; the kind chosen below the list.
    auto *kurse = qobject_cast<QTableWidget *>(w->ctl("KurseList"));
    QCOMPARE(kurse->rowCount(), 2);
    auto *art = qobject_cast<QComboBox *>(w->ctl("KuWahl"));
    art->setCurrentIndex(2); // "Wahlpflichtkurse 1"
    QCOMPARE(kurse->rowCount(), 1);
    QCOMPARE(kurse->item(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(kurse->item(0, 3)->text(), QStringLiteral("Zz"));
    // The grade-record check recomputes the courses listed.
    QList<qint64> geprueft;
    DruckenFenster::registrieren([&](const QList<qint64> &k) { geprueft = k; });
    qobject_cast<QAbstractButton *>(w->ctl("NoteLoesch2"))->click();
    QCOMPARE(geprueft, QList<qint64>{2});
    DruckenFenster::registrieren({});

    // The group pop-up refills the list and the count; the letter strip
    // shows for more than 56 rows.
    auto *schueler = qobject_cast<QTableWidget *>(w->ctl("SchuelerList"));
    auto *zahl = qobject_cast<QLabel *>(w->ctl("SchZahl"));
    QCOMPARE(zahl->text(), QStringLiteral("57"));
    QVERIFY(!w->ctl("Alpha")->isHidden());
    auto *gruppe = qobject_cast<QComboBox *>(w->ctl("SchWahl"));
    gruppe->setCurrentText("7b");
    QCOMPARE(schueler->rowCount(), 17);
    QCOMPARE(zahl->text(), QStringLiteral("17"));
    QVERIFY(w->ctl("Alpha")->isHidden());
    gruppe->setCurrentText("alle Schüler");
    QCOMPARE(zahl->text(), QStringLiteral("57"));

    // A letter sets bold the surnames with that initial.
    auto *alpha = qobject_cast<QTableWidget *>(w->ctl("Alpha"));
    QCOMPARE(alpha->item(1, 0)->text(), QStringLiteral("N"));
    QCOMPARE(alpha->item(0, 12)->text(), QStringLiteral("M"));
    Q_EMIT alpha->cellClicked(1, 0);
    int fett = 0;
    for (int r = 0; r < schueler->rowCount(); ++r)
        if (schueler->item(r, 1)->font().bold()) {
            ++fett;
            QCOMPARE(schueler->item(r, 1)->text(), QStringLiteral("Neumann"));
        }
    QCOMPARE(fett, 1);

    // Every picture button shows its picture.
    for (const char *n : {"InfoKomp13", "export1", "BemLaden", "TexteSichern", "dat1", "BevelButton1", "BevelButton2"})
        QVERIFY2(!qobject_cast<QAbstractButton *>(w->ctl(n))->icon().isNull(), n);
    QCOMPARE(qobject_cast<QToolButton *>(w->ctl("BevelButton2"))->text(), QStringLiteral("Alle auswählen "));
    delete w;
}

QTEST_MAIN(TstDruckenFenster)
#include "tst_druckenfenster.moc"
