// The course grade window under the offscreen platform: opening with the
// stage's first course, the protection of unsaved edits, the settings and
// the proposal and check commands.

#include "NotenFixture.h"
#include "ScriptedUserInteraction.h"

#include "controls/ListBoxHeader.h"
#include "controls/WindowRegistry.h"
#include "core/Clock.h"
#include "grades/NotenSEKI.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Kursnoten;

class TestNotenSEKI : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oeffnetErstenKurs();
    void ungesicherteAenderungen();
    void vorschlagUndKontrolle();
    void einstellungen();
    void hidesem1_data();
    void hidesem1();
    void schriftgroesse();
    void tastenImEditor();

private:
    std::unique_ptr<NotenFixture> m_f;
    NotenSEKI *oeffnen();
};

void TestNotenSEKI::init()
{
    m_f = std::make_unique<NotenFixture>();
    QVERIFY(m_f->ok());
    NotenFixture::kontext(QStringLiteral("102"), false);
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Spa,Rus,Lat");
    Faechernamen::Fachreihe = {QStringLiteral("Deu"), QStringLiteral("Mat")};
    Faechernamen::FachreiheAnz = 1;
    QVERIFY(m_f->fach(QStringLiteral("Deu"), QStringLiteral("Deutsch")));
    QVERIFY(m_f->fach(QStringLiteral("Mat"), QStringLiteral("Mathematik")));
    QVERIFY(m_f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                      "Gewichtung, GewichtKl) VALUES (11, ?, '102', 'K', 'Mat', '1', 'Ba', '40:60', '20:40:40'), "
                      "(12, ?, '102', 'K', 'Deu', '2', 'Ce', '40:60', '')",
                      {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(m_f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (1, 'Abel', 'Anna', ?), "
                      "(2, 'Berg', 'Ben', ?)",
                      {NotenFixture::kJg, NotenFixture::kJg}));
    QVERIFY(m_f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (11, 1), (11, 2), (12, 1)"));
    Clock::setFixedDate(QDate(2027, 1, 20));
}

void TestNotenSEKI::cleanup()
{
    if (QWidget *w = WindowRegistry::instance().existing(QStringLiteral("NotenSEKI"))) {
        qobject_cast<NotenSEKI *>(w)->sicher = true;
        WindowRegistry::instance().closeWindow(w);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::reset();
    m_f.reset();
}

NotenSEKI *TestNotenSEKI::oeffnen()
{
    NotenSEKI::registrieren();
    return qobject_cast<NotenSEKI *>(WindowRegistry::instance().open(QStringLiteral("NotenSEKI")));
}

void TestNotenSEKI::oeffnetErstenKurs()
{
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Noteneingabe SEK I"));
    QCOMPARE(w->size(), QSize(1156, 706));
    auto *kurse = qobject_cast<QComboBox *>(w->ctl(QStringLiteral("Kurse")));
    QCOMPARE(kurse->count(), 2);
    QCOMPARE(kurse->itemText(0), QStringLiteral("12: K Deutsch 2 (Ce)"));
    QCOMPARE(globalsModule::KursNumber, qint64(12));
    QVERIFY(w->sicher);
    // The German course of stage 102 is an exam course: 25 columns, "Prüf." last.
    QCOMPARE(w->Listb()->columnCount(), 25);
    auto *kopf = qobject_cast<ListBoxHeader *>(w->ctl(QStringLiteral("ListBoxHeader1")));
    QCOMPARE(kopf->titles().at(24), QStringLiteral("Prüf."));
    QVERIFY(w->ctl(QStringLiteral("InfoKomp22"))->isVisibleTo(w));
    QVERIFY(!w->ctl(QStringLiteral("infoNivo"))->isVisibleTo(w));
    QCOMPARE(w->Listb()->item(0, 0)->text(), QStringLiteral("Abel, Anna"));
    // The maths course of stage 102 too; the exam column explains itself.
    kurse->setCurrentIndex(1);
    QCOMPARE(globalsModule::KursNumber, qint64(11));
    QCOMPARE(w->Listb()->columnCount(), 25);
    QCOMPARE(w->Listb()->rowCount(), 2);
    QCOMPARE(qobject_cast<QLineEdit *>(w->ctl(QStringLiteral("gewichtS2")))->text(), QStringLiteral("20:40:40"));
    w->Listb_CellClick(0, 24);
    QVERIFY(ui.lastMessage().startsWith(QStringLiteral("Prüfungsnoten können hier nicht eingegeben")));
    QCOMPARE(ControlRegistry::indexOf(w->ctl(QStringLiteral("Radio1"), 2)), 2);
    QVERIFY(!w->ctl(QStringLiteral("Radio1"), 3));
    QVERIFY(!w->ctl(QStringLiteral("Label3"), 0));
}

// After an edit, changing the course or closing the window asks first.
void TestNotenSEKI::ungesicherteAenderungen()
{
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    auto *kurse = qobject_cast<QComboBox *>(w->ctl(QStringLiteral("Kurse")));
    w->Listb_CellTextChange(0, 11);
    w->Listb_CellLostFocus(0, 11, QStringLiteral("2"));
    QVERIFY(!w->sicher);

    ui.answerButton(QStringLiteral("Daten sichern"));
    kurse->setCurrentIndex(1);
    QVERIFY(ui.saw(QStringLiteral("Wollen Sie den Kurs wirklich wechseln")));
    QCOMPARE(globalsModule::KursNumber, qint64(12));
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2"));

    ui.answerButton(QStringLiteral("Daten sichern"));
    QVERIFY(!w->close());
    QVERIFY(ui.saw(QStringLiteral("Wollen Sie das Fenster wirklich schließen?")));
    QVERIFY(WindowRegistry::instance().existing(QStringLiteral("NotenSEKI")));

    ui.clear();
    ui.answerButton(QStringLiteral("Wechseln"));
    kurse->setCurrentIndex(0);
    kurse->setCurrentIndex(1);
    QCOMPARE(globalsModule::KursNumber, qint64(11));
    QVERIFY(w->sicher);
    QVERIFY(w->close());
}

// At a Gymnasium with 40:60, 20:40:40, tests 2, 3, 3- and M1 2+ the proposal
// gives Hj1 "2-"; the check shows an entered "2" red.
void TestNotenSEKI::vorschlagUndKontrolle()
{
    NotenFixture::kontext(QStringLiteral("101"), false);
    QVERIFY(m_f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, Gewichtung, "
                      "GewichtKl) VALUES (21, ?, '101', 'K', 'Mat', '1', '40:60', '20:40:40')",
                      {NotenFixture::kJg}));
    QVERIFY(m_f->exec("INSERT INTO KurseSch (KursNummer, SchNummer) VALUES (21, 1)"));
    QVERIFY(m_f->exec("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, schr1, schr2, Mndl1, Mndl, Note) "
                      "VALUES (1, 'Mat', '101', 'K', '11', '8', '7', '12', '11')"));
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    QCOMPARE(globalsModule::KursNumber, qint64(21));
    QCOMPARE(w->Listb()->columnCount(), 24);
    QVERIFY(!w->ctl(QStringLiteral("InfoKomp22"))->isVisibleTo(w));
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2 "));
    w->hidesem1();
    QVERIFY(qobject_cast<QRadioButton *>(w->ctl(QStringLiteral("Radio1"), 0))->isChecked());
    w->Kontrolle_Action();
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2"));
    QVERIFY(w->liste().zeilen[0][Hj1].fett);
    QVERIFY(w->sicher);

    // In February the first half-year asks first.
    Clock::setFixedDate(QDate(2027, 2, 1));
    ui.answerButton(QStringLiteral("Abbruch"));
    w->Vorschlag_Action();
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2"));
    QVERIFY(w->sicher);
    ui.answerButton(QStringLiteral("Berechnen"));
    w->Vorschlag_Action();
    QCOMPARE(w->liste().text(0, Schr1), QStringLiteral("3 "));
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2-"));
    QVERIFY(!w->liste().zeilen[0][Hj1].fett);
    QVERIFY(!w->sicher);
    QCOMPARE(w->Listb()->item(0, Hj1)->text(), QStringLiteral("2-"));
}

void TestNotenSEKI::einstellungen()
{
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    auto radio = [w](int i) { return qobject_cast<QRadioButton *>(w->ctl(QStringLiteral("Radio1"), i)); };
    auto box = [w](const char *n) { return qobject_cast<QCheckBox *>(w->ctl(QString::fromLatin1(n))); };
    QCOMPARE(w->ArtderBerechnung(), 0);
    radio(0)->setChecked(true);
    box("ausTeilnoten")->setChecked(true);
    QCOMPARE(w->ArtderBerechnung(), 12);
    radio(1)->setChecked(true);
    QCOMPARE(box("ausTeilnoten")->text(), QStringLiteral("aus den Noten S2 und M2"));
    QCOMPARE(w->ArtderBerechnung(), 22);
    radio(2)->setChecked(true);
    QVERIFY(box("ausTeilnoten")->isHidden());
    box("ausHj")->setChecked(true);
    QVERIFY(!w->ctl(QStringLiteral("Gewauf2"))->isHidden());
    box("ausHj12")->setChecked(true);
    QVERIFY(!box("ausHj")->isChecked());
    QCOMPARE(w->ArtderBerechnung(), 32);
    box("gleichHj2")->setChecked(true);
    QVERIFY(w->ctl(QStringLiteral("Gewauf2"))->isHidden());
    QCOMPARE(w->ArtderBerechnung(), 30);

    auto *feld = qobject_cast<QLineEdit *>(w->ctl(QStringLiteral("gewichtS")));
    auto *muster = qobject_cast<QLabel *>(w->ctl(QStringLiteral("StaticText191")));
    feld->setText(QStringLiteral("50:50"));
    QCOMPARE(w->KlausAnz, 2);
    QCOMPARE(muster->text(), QStringLiteral("s1 : s2"));
    feld->setText(QStringLiteral("   "));
    QCOMPARE(feld->text(), QString());
    QCOMPARE(w->KlausAnz, 4);
    QCOMPARE(muster->text(), QStringLiteral("gleiche Gew."));
}

void TestNotenSEKI::hidesem1_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::newRow("1. Halbjahr") << "101";
    QTest::newRow("2. Halbjahr") << "102";
}

void TestNotenSEKI::hidesem1()
{
    QFETCH(QString, stufe);
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    NotenFixture::kontext(stufe, false);
    const bool zwei = stufe.endsWith(QLatin1Char('2'));
    auto radio = [w](int i) { return qobject_cast<QRadioButton *>(w->ctl(QStringLiteral("Radio1"), i)); };
    radio(2)->setChecked(true);
    qobject_cast<QCheckBox *>(w->ctl(QStringLiteral("ausHj12")))->setChecked(true);
    w->hidesem1();
    QVERIFY(radio(zwei ? 1 : 0)->isChecked());
    QCOMPARE(radio(1)->isHidden(), !zwei);
    QCOMPARE(radio(2)->isHidden(), !zwei);
    QCOMPARE(w->ctl(QStringLiteral("gewichtS2"))->isHidden(), !zwei);
    QCOMPARE(w->ctl(QStringLiteral("InfoKomp2"))->isHidden(), !zwei);
    QVERIFY(!qobject_cast<QCheckBox *>(w->ctl(QStringLiteral("ausHj12")))->isChecked());
    QCOMPARE(qobject_cast<QCheckBox *>(w->ctl(QStringLiteral("ausTeilnoten")))->text(),
             zwei ? QStringLiteral("aus den Noten S2 und M2") : QStringLiteral("aus den Noten S1 und M1"));
    QVERIFY(w->ctl(QStringLiteral("ausallem1"))->isHidden());
    QCOMPARE(w->ArtderBerechnung(), zwei ? 21 : 11);
}

// The text size moves by whole points and stays within 8 .. 24.
void TestNotenSEKI::schriftgroesse()
{
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    const int vorher = w->textgroesse();
    w->Groesse(true);
    w->Groesse(true);
    w->Groesse(false);
    QCOMPARE(w->textgroesse(), vorher + 1);
    for (int i = 0; i < 40; ++i)
        w->Groesse(true);
    QCOMPARE(w->textgroesse(), 24);
    for (int i = 0; i < 40; ++i)
        w->Groesse(false);
    QCOMPARE(w->textgroesse(), 8);
}

// Typing into a cell and moving on with the arrow keys: the old cell is
// checked and normalised, the editor opens in the target cell.
void TestNotenSEKI::tastenImEditor()
{
    ScriptedUserInteraction ui;
    NotenSEKI *w = oeffnen();
    qobject_cast<QComboBox *>(w->ctl(QStringLiteral("Kurse")))->setCurrentIndex(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTableWidget *t = w->Listb();
    w->Listb_CellClick(0, Hj1);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral(" 2."));
    QVERIFY(!w->sicher);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(w->liste().text(0, Hj1), QStringLiteral("2"));
    QCOMPARE(t->item(0, Hj1)->text(), QStringLiteral("2"));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(t->currentColumn(), int(S1_1));
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(ui.lastMessage(), QStringLiteral("Ungültige Eingabe"));
    QCOMPARE(w->liste().text(1, S1_1), QString());
    QCOMPARE(t->currentRow(), 0);
    QCOMPARE(t->currentColumn(), int(S1_1));
}

QTEST_MAIN(TestNotenSEKI)
#include "tst_notenseki.moc"
