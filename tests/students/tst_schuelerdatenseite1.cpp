// Page "Schülerdaten" in the student window: loading a chosen student,
// a new student, deleting students from the list, the archive view.

#include "SchemaSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "controls/AutoButton.h"
#include "controls/Autolistbox.h"
#include "controls/WindowRegistry.h"
#include "controls/class_iOS_Button.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Schuelerdaten.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;

namespace {

// The year group "2018" (class level 9, Gymnasium) with three students and
// one archived student.
class Schule : public SchemaSchule {
public:
    Schule()
    {
        globalsModule::archiv2 = false;
        J::Jhrg = QStringLiteral("2018");
        J::StS = false;
        J::KlStufe = 9;
        J::Hj = 1;
        J::stufe = QStringLiteral("091");
        for (int i = 0; i < 4; ++i)
            J::Kls[i + 1] = QStringLiteral("%1%2").arg(8 + i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 + 1);
        for (int nr = 1; nr <= 3; ++nr)
            db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang, email) "
                                        "VALUES (?, ?, 'Jo ', '9a', '2018', ?)"),
                         {nr, QStringLiteral("Name%1").arg(nr), QStringLiteral("s%1@x").arg(nr)});
        db().execute(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Jahrgang) VALUES (9, 'Alt', '2018(A)')"));
        db().execute(QStringLiteral("INSERT INTO NotenSch (SchNummer) VALUES (1), (2), (3)"));
    }
    ~Schule() { globalsModule::archiv2 = false; }
};

// Records the windows asked for.
class Register : public WindowRegistry {
public:
    QStringList geoeffnet;
    QWidget *open(const QString &name, int tab) override
    {
        geoeffnet << QStringLiteral("%1 %2").arg(name).arg(tab);
        return nullptr;
    }
};

int zeileVon(QTableWidget *liste, qint64 nr)
{
    for (int r = 0; r < liste->rowCount(); ++r)
        if (liste->item(r, 0) && liste->item(r, 0)->text().toLongLong() == nr)
            return r;
    return -1;
}

void waehle(QTableWidget *liste, const QList<qint64> &nummern)
{
    liste->clearSelection();
    for (qint64 nr : nummern)
        liste->selectionModel()->select(liste->model()->index(zeileVon(liste, nr), 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TstSchuelerdatenSeite1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ladenUndNeu();
    void loeschen();
    void archiv();
    void importieren();
};

void TstSchuelerdatenSeite1::ladenUndNeu()
{
    Schule s;
    QVERIFY(s.ok());
    TestHome home;
    ScriptedUserInteraction dialog;
    Schuelerdaten w;
    w.open();
    QCOMPARE(w.SchuelerList->rowCount(), 3);
    waehle(w.SchuelerList, {2});
    QCOMPARE(w.SchNumber, 2);
    QCOMPARE(w.ctl<QLineEdit>("SchName")->text(), QStringLiteral("Name2"));
    QCOMPARE(w.ctl<QLineEdit>("SchVorname")->text(), QStringLiteral("Jo#"));
    QCOMPARE(w.ctl<QLabel>("SchNummer")->text(), QStringLiteral("2"));
    QCOMPARE(w.ctl<QToolButton>("SchJahrg")->text(), QStringLiteral("2018"));
    // A new student takes nothing over, e-mail included.
    w.SchLoesch2_Action();
    QCOMPARE(w.ctl<QLineEdit>("SchName")->text(), QString());
    QCOMPARE(w.ctl<QLineEdit>("Schemail")->text(), QString());
    QCOMPARE(w.ctl<QLabel>("SchNummer")->text(), QString());
    QCOMPARE(w.ctl<QToolButton>("SchJahrg")->text(), QStringLiteral("2018"));
    QVERIFY(!w.SchLoesch->isEnabled());
    // The need switches exclude each other.
    auto *gleich = w.ctl<class_iOS_Button>("PFBed", 0);
    auto *differenz = w.ctl<class_iOS_Button>("PFBed", 1);
    QCOMPARE(gleich->xcaption, QStringLiteral("zielgleich"));
    QTest::mouseClick(gleich, Qt::LeftButton);
    QVERIFY(gleich->Value());
    QTest::mouseClick(differenz, Qt::LeftButton);
    QVERIFY(differenz->Value() && !gleich->Value());
    // The timetable: the absences window on its third page, following the list.
    Register reg;
    WindowRegistry::install(&reg);
    globalsModule::opensch2 = false;
    w.Stupl_Action();
    WindowRegistry::install(nullptr);
    QCOMPARE(reg.geoeffnet, QStringList{QStringLiteral("SchuelerDaten2 2")});
    QVERIFY(globalsModule::opensch2);
    globalsModule::opensch2 = false;
    w.close();
}

void TstSchuelerdatenSeite1::loeschen()
{
    Schule s;
    QVERIFY(s.ok());
    TestHome home;
    QVERIFY(QDir().mkpath(home.beside(QStringLiteral("Sicherung"))));
    ScriptedUserInteraction dialog;
    Schuelerdaten w;
    w.open();
    // A failing statement: both students stay, in the database and the list.
    QVERIFY(s.db().execute(QStringLiteral("ALTER TABLE Vermerke RENAME TO VermerkeWeg")));
    auto loesche = [&] {
        waehle(w.SchuelerList, {1, 2});
        dialog.clear();
        dialog.answerButton(QStringLiteral("Löschen"));
        dialog.answer(home.beside(QStringLiteral("Sicherung")));   // the backup folder
        dialog.answerButton(QStringLiteral("Ja"));
        w.SchLoesch_Action();
    };
    loesche();
    QVERIFY2(dialog.saw(QStringLiteral("Datenbankfehler")), qPrintable(dialog.messages().join(QLatin1Char('|'))));
    QCOMPARE(w.SchuelerList->rowCount(), 3);
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler")), 4);
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM NotenSch")), 3);

    QVERIFY(s.db().execute(QStringLiteral("ALTER TABLE VermerkeWeg RENAME TO Vermerke")));
    loesche();
    QCOMPARE(w.SchuelerList->rowCount(), 1);
    QCOMPARE(zeileVon(w.SchuelerList, 3), 0);
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM NotenSch")), 1);
    QCOMPARE(s.anzahl(QStringLiteral("SELECT COUNT(*) FROM Schueler WHERE SchNummer IN (1, 2)")), 0);
    // The shown student was deleted: the page is empty and cannot be saved back.
    QCOMPARE(w.SchNumber, 0);
    QCOMPARE(w.ctl<QLineEdit>("SchName")->text(), QString());
    QVERIFY(!w.SchSpeichern->isEnabled());
    w.close();
}

void TstSchuelerdatenSeite1::archiv()
{
    Schule s;
    QVERIFY(s.ok());
    TestHome home;
    ScriptedUserInteraction dialog;
    Schuelerdaten w;
    w.open();
    auto *archiv = w.ctl<QPushButton>("Archiv");
    w.Archiv_Action();
    QVERIFY(globalsModule::archiv2);
    QCOMPARE(archiv->text(), QStringLiteral("zum Jahrgang"));
    QCOMPARE(w.SchuelerList->rowCount(), 1);
    w.Archiv_Action();
    QVERIFY(!globalsModule::archiv2);
    QCOMPARE(w.SchuelerList->rowCount(), 3);
    QStringList menue;
    for (QAction *a : w.ctl<QToolButton>("SchJahrg")->menu()->actions())
        menue << a->text();
    QVERIFY(menue.contains(QStringLiteral("2018(A)")));
    w.close();
}

void TstSchuelerdatenSeite1::importieren()
{
    Schule s;
    QVERIFY(s.ok());
    TestHome home;
    ScriptedUserInteraction dialog;
    Schuelerdaten w;
    w.open();
    const QString datei = home.beside(QStringLiteral("neu.txt"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("9a;M\xfcller;J\xfcrgen\r\n9a;Bauer;Eva\r\n9b;Wei\xdf;Ole\r\n9b;Kr\xfcger;Ina\r\n");
    f.close();
    dialog.answerButton(QStringLiteral("Import"));
    dialog.answer(datei);
    w.BevelButton1_Action();   // "WindowsLatin1" is chosen when the window opens
    QCOMPARE(w.SchuelerList->rowCount(), 7);
    RecordSet rs = s.db().select(QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = 10"));
    QCOMPARE(rs.text("Name"), QStringLiteral("Müller"));
    QCOMPARE(rs.text("Gebort"), QStringLiteral("Hamburg"));
    w.close();
}

QTEST_MAIN(TstSchuelerdatenSeite1)
#include "tst_schuelerdatenseite1.moc"
