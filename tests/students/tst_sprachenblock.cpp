// The language block of page 3 in the student window: the language menus,
// loading and saving the sequence with the page, entering a language for
// the selected students, choosing a language course's students, and the
// grade field of the language assessment exam.

#include "../qualification/Pruefungskontext.h"
#include "../schoolyear/SchoolyearFixture.h"

#include "controls/Autolistbox.h"
#include "controls/class_iOS_Button.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"
#include "students/Sprachenfolge.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {
const QString kJg = QStringLiteral("2016");
} // namespace

class TstSprachenblock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menue();
    void laden_data();
    void laden();
    void speichern();
    void speichernFehler();
    void spracheintrag();
    void spracheintragFehler();
    void kursauswahl();
    void noteFst_data();
    void noteFst();

private:
    // Opens the window on page 3 with the student `nr` shown.
    void zeige(Schuelerdaten &w, qint64 nr);
    QToolButton *knopf(Schuelerdaten &w, int i) { return w.ctl<QToolButton>(QStringLiteral("Sprache1"), i); }
    class_iOS_Button *schalter(Schuelerdaten &w, const char *n)
    {
        return w.ctl<class_iOS_Button>(QString::fromLatin1(n));
    }
    // Chooses the menu item of a language button, as a click would.
    void waehle(Schuelerdaten &w, int i, const QString &sprache);

    std::unique_ptr<SchoolyearFixture> f;
};

void TstSprachenblock::init()
{
    f = std::make_unique<SchoolyearFixture>();
    Jahrgaenge_Klassen::Jhrg = kJg;
    pruefungsKontext("091", true);
    // "Rus" is on the list but not among the school's subjects: not offered,
    // and no data error.
    Faechernamen::Sprachen = QStringLiteral("Eng,Frz,Rus,Lat,Kre");
    f->fach(1, "Eng", "Englisch");
    f->fach(2, "Frz", "Französisch");
    f->fach(3, "Lat", "Latein");
    f->fach(4, "Kre", "Kreyòl d'Ayiti");
    f->exec("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang) VALUES "
            "(1, 'O''Brien', 'Eva', '9a', ?), (2, 'Berg', 'Udo', '9a', ?), (3, 'Cem', 'Ali', '9a', ?)",
            {kJg, kJg, kJg});
}

void TstSprachenblock::cleanup()
{
    f.reset();
}

void TstSprachenblock::zeige(Schuelerdaten &w, qint64 nr)
{
    w.open();
    w.TabPanel1->setCurrentIndex(2);
    for (int row = 0; row < w.SchuelerList->rowCount(); ++row)
        if (w.SchuelerList->item(row, 0)->text().toLongLong() == nr)
            w.SchuelerList->selectRow(row);
    QCOMPARE(w.SchNumber, nr);
}

void TstSprachenblock::waehle(Schuelerdaten &w, int i, const QString &sprache)
{
    const auto aktionen = knopf(w, i)->menu()->actions();
    for (QAction *a : aktionen)
        if (a->text() == sprache) {
            a->trigger();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + sprache));
}

void TstSprachenblock::menue()
{
    Schuelerdaten w;
    w.open();
    for (int i = 0; i < 4; ++i) {
        QStringList texte;
        for (QAction *a : knopf(w, i)->menu()->actions())
            texte << a->text();
        QCOMPARE(texte, (QStringList{QString(), "Englisch", "Französisch", "Latein", "Kreyòl d'Ayiti"}));
        QCOMPARE(knopf(w, i)->text(), QStringLiteral(" "));
    }
    w.AbschlClearData();
    waehle(w, 2, QStringLiteral("Latein"));
    QCOMPARE(knopf(w, 2)->text(), QStringLiteral("Latein"));
    QVERIFY(schalter(w, "Latinum")->isHidden());   // choosing shows no switch
    waehle(w, 2, QString());
    QCOMPARE(knopf(w, 2)->text(), QString());
    QCOMPARE(schalter(w, "Graec")->xcaption, QStringLiteral("Graecum"));
    QCOMPARE(f->ui.messages(), QStringList());
    // The grade field of the language test, where the exam page lays it out,
    // checks its text when it loses the focus.
    if (auto *note = qobject_cast<QLineEdit *>(w.findCtl(QStringLiteral("NoteFst")))) {
        note->setText(QStringLiteral("x"));
        QFocusEvent weg(QEvent::FocusOut);
        QCoreApplication::sendEvent(note, &weg);
        QCOMPARE(note->text(), QString());
        QCOMPARE(f->ui.messages(), QStringList{QStringLiteral("Ungültige Eingabe")});
    }
}

void TstSprachenblock::laden_data()
{
    QTest::addColumn<QString>("sprache2");   // "-": the student has no row
    QTest::addColumn<QString>("latinum");
    QTest::addColumn<QString>("erwartet");   // shown switches, "+" after one switched on
    QTest::newRow("Latinum") << "Latein" << "Latinum" << "Latinum+";
    QTest::newRow("Graecum") << "Altgriechisch" << "Graecum" << "Graec+";
    QTest::newRow("nicht erworben") << "Latein" << "" << "Latinum";
    QTest::newRow("Latinum ohne Latein") << "Französisch" << "Latinum" << "";
    QTest::newRow("keine Zeile") << "-" << "" << "";
}

void TstSprachenblock::laden()
{
    QFETCH(QString, sprache2);
    QFETCH(QString, latinum);
    QFETCH(QString, erwartet);
    if (sprache2 != QLatin1String("-"))
        f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von, Sprache2, Spr2Von, Spr2Bis, Latinum) "
                "VALUES (1, 'Englisch', '5', ?, '7', '9', ?)",
                {sprache2, latinum});
    f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von, Latinum) VALUES (2, 'Latein', '5', 'Latinum')");
    Schuelerdaten w;
    zeige(w, 2);   // the block of another student first: nothing of it may stay
    zeige(w, 1);
    const bool zeile = sprache2 != QLatin1String("-");
    QCOMPARE(knopf(w, 0)->text(), zeile ? QStringLiteral("Englisch") : QString());
    QCOMPARE(knopf(w, 1)->text(), zeile ? sprache2 : QString());
    QCOMPARE(w.ctl<QLineEdit>("SprVon", 0)->text(), zeile ? QStringLiteral("5") : QString());
    QCOMPARE(w.ctl<QLineEdit>("SprBis", 1)->text(), zeile ? QStringLiteral("9") : QString());
    QCOMPARE(w.ctl<QLineEdit>("SprVon", 2)->text(), QString());
    QString gezeigt;
    for (const char *n : {"Latinum", "Graec"})
        if (!schalter(w, n)->isHidden())
            gezeigt += QString::fromLatin1(n) + (schalter(w, n)->Value() ? QStringLiteral("+") : QString());
    QCOMPARE(gezeigt, erwartet);
    QVERIFY(!(schalter(w, "Latinum")->Value() && schalter(w, "Graec")->Value()));
}

void TstSprachenblock::speichern()
{
    // Student 2 has no row: saving the page makes one, then changes it.
    Schuelerdaten w;
    zeige(w, 2);
    waehle(w, 0, QStringLiteral("Kreyòl d'Ayiti"));
    w.ctl<QLineEdit>("SprVon", 0)->setText(QStringLiteral("5"));
    w.ctl<QLineEdit>("SprBis", 3)->setText(QStringLiteral(" 8"));
    schalter(w, "Latinum")->setValue(true);
    schalter(w, "Graec")->setValue(true);   // both on: only the Latinum is stored
    f->ui.answerButton(QStringLiteral("Löschen"));   // the page asks about the empty exam target first
    w.AbschlussSpeichern();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = 2"), 1);
    QCOMPARE(f->value("SELECT Sprache1 FROM Fremdsprachen WHERE SchNummer = 2"), QStringLiteral("Kreyòl d'Ayiti"));
    QCOMPARE(f->value("SELECT Spr4Bis FROM Fremdsprachen WHERE SchNummer = 2"), QStringLiteral(" 8"));
    QCOMPARE(f->value("SELECT Latinum FROM Fremdsprachen WHERE SchNummer = 2"), QStringLiteral("Latinum"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = 2 AND Sprache2 = ''"), 1);
    // The block shows what is stored.
    QCOMPARE(knopf(w, 0)->text(), QStringLiteral("Kreyòl d'Ayiti"));
    QVERIFY(!schalter(w, "Graec")->Value());

    // A level emptied on the page is emptied in the row; the other students stay as they were.
    w.ctl<QLineEdit>("SprVon", 0)->clear();
    schalter(w, "Latinum")->setValue(false);
    f->ui.answerButton(QStringLiteral("Löschen"));   // the page asks about the empty exam target first
    w.AbschlussSpeichern();
    QCOMPARE(f->value("SELECT Spr1Von FROM Fremdsprachen WHERE SchNummer = 2"), QString());
    QCOMPARE(f->value("SELECT Latinum FROM Fremdsprachen WHERE SchNummer = 2"), QString());
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen"), 1);
    QCOMPARE(f->ui.messages(), QStringList());
}

void TstSprachenblock::speichernFehler()
{
    f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1) VALUES (2, 'Englisch')");
    f->exec("CREATE TRIGGER stop BEFORE UPDATE ON Fremdsprachen BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    Schuelerdaten w;
    zeige(w, 2);
    waehle(w, 0, QStringLiteral("Latein"));
    f->ui.answerButton(QStringLiteral("Löschen"));   // the page asks about the empty exam target first
    w.AbschlussSpeichern();
    QCOMPARE(f->value("SELECT Sprache1 FROM Fremdsprachen WHERE SchNummer = 2"), QStringLiteral("Englisch"));
    QCOMPARE(f->ui.messages().filter(QStringLiteral("Datenbankfehler")).size(), 1);
    QCOMPARE(knopf(w, 0)->text(), QStringLiteral("Englisch"));
}

void TstSprachenblock::spracheintrag()
{
    f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache2, Spr2Von, Spr2Bis) VALUES (1, 'Englisch', '6', '8')");
    Schuelerdaten w;
    zeige(w, 2);
    // Students 1 (with a row) and 3 (without) are selected; 2 is shown but not selected.
    w.SchuelerList->clearSelection();
    for (int row = 0; row < w.SchuelerList->rowCount(); ++row)
        if (w.SchuelerList->item(row, 0)->text() != QLatin1String("2"))
            w.SchuelerList->selectionModel()->select(w.SchuelerList->model()->index(row, 1),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    waehle(w, 1, QStringLiteral("Französisch"));
    w.ctl<QLineEdit>("SprBis", 1)->setText(QStringLiteral("9"));

    f->ui.answerButton(QStringLiteral("Abbruch"));
    w.ctl<QPushButton>("BevelButton7")->click();
    QCOMPARE(f->ui.questions().value(0),
             QStringLiteral("Soll die Sprache wirklich bei allen ausgewählten Schülern eingetragen werden?\n\n"
                            "Dieser Vorgang kann nicht rückgängig gemacht werden."));
    QCOMPARE(f->value("SELECT Sprache2 FROM Fremdsprachen WHERE SchNummer = 1"), QStringLiteral("Englisch"));

    f->ui.answerButton(QStringLiteral("Eintragen"));
    w.ctl<QPushButton>("BevelButton7")->click();
    QCOMPARE(f->value("SELECT Sprache2 || '|' || Spr2Von || '|' || Spr2Bis FROM Fremdsprachen WHERE SchNummer = 1"),
             QStringLiteral("Französisch|6|9"));   // the empty start keeps the stored level
    QCOMPARE(f->value("SELECT Sprache2 || '|' || Spr2Von || '|' || Spr2Bis FROM Fremdsprachen WHERE SchNummer = 3"),
             QStringLiteral("Französisch||9"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = 3 AND Sprache1 IS NULL"), 1);
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer = 2"), 0);
}

void TstSprachenblock::spracheintragFehler()
{
    // The row of student 1 is changed before the new row of student 3 fails:
    // both stay as they were.
    f->exec("INSERT INTO Fremdsprachen (SchNummer, Sprache1, Spr1Von) VALUES (1, 'Englisch', '5')");
    f->exec("CREATE TRIGGER stop BEFORE INSERT ON Fremdsprachen BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    QVERIFY(!Sprachenfolge::eintragen(*f->db, {1, 3}, 1, QStringLiteral("Latein"), QStringLiteral("6"), QString()));
    QCOMPARE(f->value("SELECT Sprache1 || Spr1Von FROM Fremdsprachen WHERE SchNummer = 1"), QStringLiteral("Englisch5"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen"), 1);
    QCOMPARE(f->ui.messages().filter(QStringLiteral("Datenbankfehler")).size(), 1);
}

void TstSprachenblock::kursauswahl()
{
    f->exec("INSERT INTO Kurse (KursNummer, Jahrgang, Stufe, KursArt, FachKuerzel, KursNr, LehrerKuerzel) VALUES "
            "(7, ?, '091', 'K2', 'Frz', '1', 'ABC'), (8, ?, '091', 'K2', 'Frz', '2', 'ABC'), "
            "(9, ?, '091', 'K', 'Deu', '1', 'X'), (10, ?, '092', 'K2', 'Frz', '1', 'ABC')",
            {kJg, kJg, kJg, kJg});
    f->exec("INSERT INTO KurseSch (SchNummer, KursNummer) VALUES (1, 7), (3, 7), (99, 7), (2, 8)");
    Schuelerdaten w;
    zeige(w, 2);
    auto *popup = w.ctl<QComboBox>("PopupKurs");
    QStringList eintraege;
    for (int i = 0; i < popup->count(); ++i)
        eintraege << popup->itemText(i);
    QCOMPARE(eintraege, (QStringList{QString(), "K2 Frz1(ABC)", "K2 Frz2(ABC)"}));

    // The empty entry leaves the selection alone.
    w.ctl<QPushButton>("BevelButton10")->click();
    QCOMPARE(SchuelerdatenRegeln::gewaehlteNummern(w.SchuelerList), QList<qint64>{2});

    popup->setCurrentIndex(1);
    w.ctl<QLineEdit>("SprVon", 0)->setText(QStringLiteral("getippt"));
    w.ctl<QPushButton>("BevelButton10")->click();
    QList<qint64> gewaehlt = SchuelerdatenRegeln::gewaehlteNummern(w.SchuelerList);
    std::sort(gewaehlt.begin(), gewaehlt.end());
    QCOMPARE(gewaehlt, (QList<qint64>{1, 3}));   // member 99 has no row
    QVERIFY(!w.aufbau);
    // The page still belongs to the student it shows, typing included.
    QCOMPARE(w.SchNumber, 2);
    QCOMPARE(w.ctl<QLineEdit>("SprVon", 0)->text(), QStringLiteral("getippt"));
    f->ui.answerButton(QStringLiteral("Löschen"));   // the page asks about the empty exam target first
    w.AbschlussSpeichern();
    QCOMPARE(f->value("SELECT Spr1Von FROM Fremdsprachen WHERE SchNummer = 2"), QStringLiteral("getippt"));
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer <> 2"), 0);
    // "< eintragen" then serves the course's students.
    waehle(w, 0, QStringLiteral("Französisch"));
    f->ui.answerButton(QStringLiteral("Eintragen"));
    w.ctl<QPushButton>("BevelButton6")->click();
    QCOMPARE(f->count("SELECT COUNT(*) FROM Fremdsprachen WHERE SchNummer IN (1, 3) AND Sprache1 = 'Französisch'"), 2);
}

void TstSprachenblock::noteFst_data()
{
    QTest::addColumn<bool>("sts");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leer") << true << "" << "";
    QTest::newRow("Niveau StS") << true << "e 3." << "E3";
    QTest::newRow("ohne Niveau StS") << true << "3-" << "";
    QTest::newRow("Gymnasium") << false << "2 +" << "2+";
    QTest::newRow("Niveau Gymnasium") << false << "G3" << "";
}

void TstSprachenblock::noteFst()
{
    QFETCH(bool, sts);
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    pruefungsKontext("101", sts);
    Schuelerdaten w;
    QLineEdit feld;
    feld.setText(eingabe);
    w.NoteFst_LostFocus(&feld);
    QCOMPARE(feld.text(), erwartet);
    const bool ungueltig = !eingabe.isEmpty() && erwartet.isEmpty();
    QCOMPARE(f->ui.messages(), ungueltig ? QStringList{QStringLiteral("Ungültige Eingabe")} : QStringList());
    feld.setText(QStringLiteral("12"));
    feld.setCursorPosition(0);
    feld.insert(QStringLiteral("x"));
    w.NoteFst_TextChange(&feld);
    QCOMPARE(feld.cursorPosition(), 3);
}

QTEST_MAIN(TstSprachenblock)
#include "tst_sprachenblock.moc"
