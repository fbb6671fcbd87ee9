// The print window under the offscreen platform on a small school.

#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Arbeitskontext.h"
#include "core/DateiverwaltungUa.h"
#include "core/Druckeinstellungen.h"
#include "core/Messages.h"
#include "printing/drucken/DruckenFenster.h"
#include "printing/drucken/Hilfetexte.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

class TstDruckenFenster : public QObject {
    Q_OBJECT

private slots:
    void zeugnisTab();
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

QTEST_MAIN(TstDruckenFenster)
#include "tst_druckenfenster.moc"
