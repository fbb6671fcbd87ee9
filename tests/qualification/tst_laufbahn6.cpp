// The career recommendation entry in the student notes and the window that
// writes it.

#include "tst_prognosen_fixture.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "qualification/Laufbahn6.h"
#include "qualification/Laufbahnempfehlung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Prognosen;

// Tables of cases read best one case per line.
// clang-format off

class TstLaufbahn6 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writer_data();
    void writer();
    void reader_data();
    void reader();
    void layout();
    void saveAndRemove();
    void showStudent();
    void prognosisFilter();
    void skippedNamed();
    void failingSave();

private:
    void waehle(const QList<qint64> &nummern);
    QString notiz(qint64 nr) { return f->value("SELECT Notiz FROM Schueler WHERE SchNummer = ?", {nr}); }
    std::unique_ptr<PrognosenFixture> f;
    std::unique_ptr<Laufbahn6> w;
};

namespace {
const QString E = QStringLiteral("Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R 101;14:00)");
}

void TstLaufbahn6::init()
{
    f = std::make_unique<PrognosenFixture>();
    f->kontext("062", false);
    for (const auto &[k, id] : {std::pair{"6a", "1"}, {"6b", "2"}, {"6c", "3"}})
        f->exec("INSERT INTO Klassen (KlasseKurz, KlasseID, Jahrgang) VALUES (?, ?, ?)", {k, id, PrognosenFixture::Jg});
    f->schueler(1, "6b", {{"Name", "Adler"}, {"Notiz", "Eltern wünschen Rückruf"}, {"Gebtag", QDate(2013, 4, 2)}});
    f->schueler(2, "6b", {{"Name", "Berg"}});
    f->schueler(3, "6a", {{"Name", "Chen"}});
    f->schueler(4, "6z", {{"Name", "Dorn"}, {"Notiz", "bleibt"}});
    f->prognose(2, "062", "StS");
    f->prognose(3, "062", "sts");
    f->prognose(4, "061", "StS");
}

void TstLaufbahn6::cleanup()
{
    w.reset();
    f.reset();
}

void TstLaufbahn6::writer_data()
{
    QTest::addColumn<QString>("notiz");
    QTest::addColumn<bool>("an");
    QTest::addColumn<QString>("raum");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("raumFeld");
    QTest::newRow("empty note") << "" << true << "R 101" << "14:00" << E + " " << "R 101";
    QTest::newRow("before the text") << "Eltern wünschen Rückruf" << true << "R 101" << "14:00" << E + " Eltern wünschen Rückruf" << "R 101";
    QTest::newRow("saved again, no blanks piling up") << E + " Eltern wünschen Rückruf" << true << "R 101" << "15:00"
        << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R 101;15:00) Eltern wünschen Rückruf" << "R 101";
    QTest::newRow("switch off") << E + " Eltern wünschen Rückruf" << false << "R 101" << "14:00" << "Eltern wünschen Rückruf" << "R 101";
    QTest::newRow("in the middle") << "Vorgespräch am 3.2. " + E + " Rückruf" << false << "" << "" << "Vorgespräch am 3.2. Rückruf" << "";
    QTest::newRow("other letter case") << "laufbahnempfehlung klasse 6/1: sts (1.1.2021;;) x" << false << "" << "" << "x" << "";
    QTest::newRow("room in parentheses") << "" << true << "R 101 (Aula)" << "14:00"
        << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R 101 - Aula;14:00) " << "R 101 - Aula";
    QTest::newRow("closing parenthesis") << "" << true << "Aula)" << "14:00"
        << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;Aula;14:00) " << "Aula";
    QTest::newRow("semicolons") << "" << true << "R1;R2" << "14;00)"
        << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R1,R2;14,00) " << "R1,R2";
    QTest::newRow("entry without its end") << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R 1" << true << "R 101" << "14:00"
        << E + " Laufbahnempfehlung Klasse 6/1: StS (15.02.2021;R 1" << "R 101";
}

void TstLaufbahn6::writer()
{
    QFETCH(QString, notiz);
    QFETCH(bool, an);
    QFETCH(QString, raum);
    QFETCH(QString, zeit);
    QFETCH(QString, ergebnis);
    QFETCH(QString, raumFeld);
    const QString r = LaufbahnRaum(raum);
    QCOMPARE(r, raumFeld);
    const QString neu = LaufbahnNotiz(notiz, an, LaufbahnFeld("15.02.2021"), r, LaufbahnFeld(zeit));
    QCOMPARE(neu, ergebnis);
    // What was written reads back.
    if (an) {
        const LaufbahnEintrag e = LaufbahnLesen(neu);
        QVERIFY(e.gefunden);
        QCOMPARE(e.raum, r);
        QCOMPARE(e.zeit, LaufbahnFeld(zeit));
    }
}

void TstLaufbahn6::reader_data()
{
    QTest::addColumn<QString>("notiz");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("raum");
    QTest::addColumn<QString>("zeit");
    QTest::newRow("none") << "Eltern wünschen Rückruf" << false << "" << "" << "";
    QTest::newRow("entry") << "x " + E + " y" << true << "15.02.2021" << "R 101" << "14:00";
    QTest::newRow("short date") << "Laufbahnempfehlung Klasse 6/1: StS (5.2.2021;A;B)" << true << "05.02.2021" << "A" << "B";
    QTest::newRow("empty fields") << "Laufbahnempfehlung Klasse 6/1: StS (;;)" << true << " " << "" << "";
    QTest::newRow("no date") << "Laufbahnempfehlung Klasse 6/1: StS (morgen;A;B)" << true << " " << "A" << "B";
    QTest::newRow("broken by hand") << "Laufbahnempfehlung Klasse 6/1: StS (15.02.2021" << true << " " << "" << "";
}

void TstLaufbahn6::reader()
{
    QFETCH(QString, notiz);
    QFETCH(bool, gefunden);
    QFETCH(QString, datum);
    QFETCH(QString, raum);
    QFETCH(QString, zeit);
    const LaufbahnEintrag e = LaufbahnLesen(notiz);
    QCOMPARE(e.gefunden, gefunden);
    QCOMPARE(e.datum, datum);
    QCOMPARE(e.raum, raum);
    QCOMPARE(e.zeit, zeit);
}

void TstLaufbahn6::waehle(const QList<qint64> &nummern)
{
    Autolistbox *l = w->SchuelerList();
    l->clearSelection();
    for (int r = 0; r < l->rowCount(); ++r)
        if (nummern.contains(l->item(r, 0)->text().toLongLong()))
            l->selectionModel()->select(l->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TstLaufbahn6::layout()
{
    w = std::make_unique<Laufbahn6>();
    QCOMPARE(w->windowTitle(), QString("Schullaufbahnempfehlungen"));
    QCOMPARE(w->size(), QSize(757, 538));
    QCOMPARE(w->minimumSize(), QSize(530, 300));
    QCOMPARE(w->Kl(1)->text(), QString("6a"));
    QCOMPARE(w->Kl(3)->text(), QString("6c"));
    QCOMPARE(w->Kl(4)->text(), QString(" "));
    QVERIFY(!w->Kl(0) && !w->Raum(10) && !w->St(10) && w->St(12));
    QCOMPARE(w->Termin(9)->geometry(), QRect(454, 386, 101, 22));
    QCOMPARE(w->zeit(8)->geometry(), QRect(570, 361, 61, 22));
    QVERIFY(w->Stand(1)->Value());
    QVERIFY(!w->Progno()->Value());
    QCOMPARE(w->SchuelerList()->rowCount(), 4);
    QCOMPARE(w->SchuelerList()->item(0, 1)->text(), QString("Adler"));
    QVERIFY(w->SchuelerList()->selectedItems().isEmpty());
    QCOMPARE(w->PopupWahl()->itemText(1), QString("alle Schüler"));
    // Widening moves what hangs on the right edge and stretches the list.
    w->show();
    w->resize(857, 600);
    QTRY_COMPARE(w->Raum(1)->x(), 746);
    QCOMPARE(w->SchuelerList()->size(), QSize(321, 527));
    QCOMPARE(w->Stand(1)->pos(), QPoint(409, 138));
    QCOMPARE(w->Ausg()->pos(), QPoint(806, 564));
    QCOMPARE(w->St(11)->pos(), QPoint(390, 492));

    // The menu and the context menu reach it through the registry.
    Laufbahn6::registrieren();
    QWidget *aus = WindowRegistry::instance().window("laufbahn6");
    QVERIFY(qobject_cast<Laufbahn6 *>(aus));
    QVERIFY(WindowRegistry::instance().closeWindow(aus));
}

void TstLaufbahn6::saveAndRemove()
{
    w = std::make_unique<Laufbahn6>();
    waehle({1, 2});
    w->Termin(2)->setText("15.02.2021");
    w->zeit(2)->setText("14:00");
    w->Raum(2)->setText("R 101");
    w->Stand(1)->setValue(true);
    w->Eintragen();
    QCOMPARE(notiz(1), E + " Eltern wünschen Rückruf");
    QCOMPARE(notiz(2), E + " ");
    QCOMPARE(notiz(3), QString());
    w->Stand(1)->setValue(false);
    w->Eintragen();
    QCOMPARE(notiz(1), QString("Eltern wünschen Rückruf"));
    QCOMPARE(notiz(2), QString());
    QVERIFY(f->ui.messages().isEmpty());
    // The room is cleaned in its field too.
    w->Raum(2)->setText("R 101 (Aula)");
    w->Stand(1)->setValue(true);
    w->Eintragen();
    QCOMPARE(w->Raum(2)->text(), QString("R 101 - Aula"));
}

void TstLaufbahn6::showStudent()
{
    f->exec("UPDATE Schueler SET Notiz = ? WHERE SchNummer = 1", {E + " Eltern"});
    w = std::make_unique<Laufbahn6>();
    waehle({1});
    QCOMPARE(w->SchName()->text(), QString("Adler"));
    QCOMPARE(w->SchKlasse()->text(), QString("6b"));
    QCOMPARE(w->SchGebtag()->text(), QString("02.04.2013"));
    QVERIFY(w->Stand(1)->Value());
    QCOMPARE(w->Termin(2)->text(), QString("15.02.2021"));
    QCOMPARE(w->Raum(2)->text(), QString("R 101"));
    QCOMPARE(w->zeit(2)->text(), QString("14:00"));
    w->zeit(1)->setText("9:00");
    waehle({3});
    QCOMPARE(w->SchName()->text(), QString("Chen"));
    QCOMPARE(w->SchGebtag()->text(), QString());
    QVERIFY(!w->Stand(1)->Value());
    QCOMPARE(w->zeit(1)->text(), QString("9:00"));
    QCOMPARE(w->zeit(2)->text(), QString("14:00"));
}

void TstLaufbahn6::prognosisFilter()
{
    w = std::make_unique<Laufbahn6>();
    w->Progno()->setValue(true);
    w->Progno_ValueChanged();
    QCOMPARE(w->SchuelerList()->rowCount(), 2);
    QCOMPARE(w->SchuelerList()->item(0, 1)->text(), QString("Berg"));
    QCOMPARE(w->SchuelerList()->item(1, 1)->text(), QString("Chen"));
    w->Progno()->setValue(false);
    w->Progno_ValueChanged();
    QCOMPARE(w->SchuelerList()->rowCount(), 2);
    // Choosing the group again brings everybody back, the switch off.
    w->Progno()->setValue(true);
    w->PopupWahl()->setCurrentIndex(1);
    QCOMPARE(w->SchuelerList()->rowCount(), 4);
    QVERIFY(!w->Progno()->Value());
}

void TstLaufbahn6::skippedNamed()
{
    w = std::make_unique<Laufbahn6>();
    waehle({1, 3, 4});
    f->exec("DELETE FROM Schueler WHERE SchNummer = 3");
    w->Termin(2)->setText("15.02.2021");
    w->Raum(2)->setText("R 101");
    w->zeit(2)->setText("14:00");
    w->Stand(1)->setValue(true);
    w->Eintragen();
    QCOMPARE(notiz(1), E + " Eltern wünschen Rückruf");
    QCOMPARE(notiz(4), QString("bleibt"));
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().contains("Chen, Vorname3"));
    QVERIFY(f->ui.lastMessage().contains("Dorn, Vorname4"));
    QVERIFY(!f->ui.lastMessage().contains("Adler"));
}

void TstLaufbahn6::failingSave()
{
    w = std::make_unique<Laufbahn6>();
    waehle({1, 2});
    w->Termin(2)->setText("15.02.2021");
    f->schreibsperre("Schueler");
    w->Eintragen();
    QCOMPARE(f->ui.messages().size(), 1);
    QVERIFY(f->ui.lastMessage().startsWith("Datenbankfehler: "));
    QCOMPARE(notiz(1), QString("Eltern wünschen Rückruf"));
    QCOMPARE(notiz(2), QString());
}

QTEST_MAIN(TstLaufbahn6)
#include "tst_laufbahn6.moc"
