// The level page of the student window opened offscreen: its layout, and
// marking, saving, transferring and clearing applications through it.

#include "ScriptedUserInteraction.h"

#include "controls/Autolistbox.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/NiveauZelle.h"
#include "students/Schuelerdaten.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace J = Jahrgaenge_Klassen;
using Niveaus::Marker;

namespace {

// A main database in the program's schema; year group "2018", class 8,
// second half-year, at a Stadtteilschule.
class Schule {
public:
    Schule()
    {
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath("Wabo.rbd"));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        m_ok = db->connect() && Schema::createCurrent(*db);
        globalsModule::WaboDb = db;
        globalsModule::archiv2 = false;
        J::Jhrg = QStringLiteral("2018");
        J::StS = true;
        J::KlStufe = 8;
        J::Hj = 2;
        J::stufe = QStringLiteral("082");
        J::AnzKlass = 0;
        globalsModule::IVK = globalsModule::IVKI = globalsModule::Basisklasse = false;
    }
    ~Schule()
    {
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }
    bool ok() const { return m_ok; }
    Database &db() { return *globalsModule::WaboDb; }
    void schueler(qint64 nr, const QString &name)
    {
        QVERIFY(db().execute("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang) VALUES (?, ?, ?, "
                             "'8a', '2018')",
                             {nr, name, QStringLiteral("V")}));
    }
    QStringList niveaus(qint64 nr)
    {
        QStringList out;
        RecordSet rs = db().select("SELECT FachKuerzel, Stufe, Niveau FROM NiveauSch WHERE SchNummer = ? ORDER BY "
                                   "FachKuerzel, Stufe",
                                   {nr});
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(0) + "/" + rs.text(1) + "/" + rs.text(2);
        return out;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

void waehle(QTableWidget *liste, const QList<int> &zeilen)
{
    liste->clearSelection();
    for (int z : zeilen)
        liste->selectionModel()->select(liste->model()->index(z, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QRect fensterRect(Schuelerdaten &w, QWidget *c)
{
    return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
}

void stufeWaehlen(QToolButton *sem, const QString &stufe)
{
    for (QAction *a : sem->menu()->actions())
        if (a->text() == stufe)
            a->trigger();
    QCOMPARE(sem->text(), stufe);
}

} // namespace

class TstNiveauseite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout()
    {
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.ok());
        Schuelerdaten w;
        w.open();
        w.show();
        w.TabPanel1->setCurrentIndex(0);
        int zellen = 0;
        for (const QString &a : {"An51", "An52", "An61", "An62", "An71", "An72", "An81", "An82", "An91", "An92",
                                 "An01", "An02"})
            for (int r = 0; r < 12; ++r) {
                auto *z = w.ctl<NiveauZelle>(a, r);
                QVERIFY(z);
                QCOMPARE(z->marker(), Marker::Keins);   // blank until cleared
                QCOMPARE(z->focusPolicy(), Qt::NoFocus);
                ++zellen;
            }
        QCOMPARE(zellen, 144);
        QVERIFY(!w.findCtl("An51", 12));
        w.TabPanel1->setCurrentIndex(3);
        for (int r = 0; r < 12; ++r) {
            const QRect zelle = fensterRect(w, w.ctl("An51", r));
            const QRect fach = fensterRect(w, w.ctl("FachNiv", 23 - r));
            QVERIFY2(zelle.top() - fach.top() >= 0 && zelle.top() - fach.top() <= 4, qPrintable(QString::number(r)));
            QVERIFY(fach.right() < zelle.left());
        }
        QCOMPARE(w.ctl<QLabel>("FachNiv", 23)->text(), QStringLiteral("Deutsch"));
        QCOMPARE(w.ctl<QLabel>("n", 4)->text(), QStringLiteral("082"));
        const QRect kopf = fensterRect(w, w.ctl("n", 4));
        const QRect spalte = fensterRect(w, w.ctl("An82", 0));
        QVERIFY(qAbs(kopf.center().x() - spalte.center().x()) <= 4);
        QVERIFY(kopf.bottom() < spalte.top());
        QCOMPARE(w.ctl<QLabel>("n", 8)->text(), QStringLiteral("102"));
        QCOMPARE(w.ctl("PushButton3")->toolTip(),
                 QStringLiteral("Löscht bei allen Schülern den Zusatz 'A' (Niveau I auf Antrag)."));
        QVERIFY(w.ctl("PushButton3")->isEnabled());
        // The cells are in front only with their page.
        QVERIFY(w.ctl("An72", 5)->isVisible());
        w.TabPanel1->setCurrentIndex(0);
        QVERIFY(!w.ctl("An72", 5)->isVisible());
        // A legend marker keeps its picture when pressed.
        w.TabPanel1->setCurrentIndex(3);
        const QPixmap vorher = w.ctl<QLabel>("gelbe")->pixmap();
        QTest::mouseClick(w.ctl("gelbe"), Qt::LeftButton);
        QCOMPARE(w.ctl<QLabel>("gelbe")->pixmap().cacheKey(), vorher.cacheKey());
    }

    void markierenUndSpeichern()
    {
        ScriptedUserInteraction ui;
        Schule s;
        QVERIFY(s.ok());
        s.schueler(1, "A");
        s.schueler(2, "B");
        Schuelerdaten w;
        w.open();
        w.show();
        waehle(w.SchuelerList, {0});
        const qint64 erster = w.SchNumber;
        QVERIFY(erster > 0);
        w.TabPanel1->setCurrentIndex(3);
        QCOMPARE(w.ctl<NiveauZelle>("An51", 0)->marker(), Marker::Weiss);
        QTest::mouseClick(w.ctl("An51", 0), Qt::LeftButton);                // Deu 051: blue
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(w.ctl("An82", 1), Qt::LeftButton);            // Eng 082: yellow
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(w.ctl("An62", 10), Qt::LeftButton);           // PGW 062: red
        QCOMPARE(w.ctl<NiveauZelle>("An52", 0)->marker(), Marker::Weiss);   // no other cell
        w.SchSpeichern_Action();
        QVERIFY(ui.messages().isEmpty());
        QCOMPARE(s.niveaus(erster), (QStringList{"Deu/051/1", "Eng/082/2", "PGW/062/1A"}));
        waehle(w.SchuelerList, {1});
        QCOMPARE(w.ctl<NiveauZelle>("An51", 0)->marker(), Marker::Weiss);
        waehle(w.SchuelerList, {0});
        QCOMPARE(w.ctl<NiveauZelle>("An51", 0)->marker(), Marker::Blau);
        QCOMPARE(w.ctl<NiveauZelle>("An82", 1)->marker(), Marker::Gelb);
        QCOMPARE(w.ctl<NiveauZelle>("An62", 10)->marker(), Marker::Rot);

        // "Niveau übertragen" 081 -> 082 for both students; "Abbruch" first.
        s.db().execute("INSERT INTO NiveauSch (SchNummer, FachKuerzel, Stufe, Niveau) VALUES (?, 'Mat', '081', '1A')",
                       {erster});
        waehle(w.SchuelerList, {0, 1});
        stufeWaehlen(w.ctl<QToolButton>("Sem1"), "081");
        stufeWaehlen(w.ctl<QToolButton>("Sem2"), "082");
        ui.answerButton("Abbruch");
        w.ctl<QPushButton>("PushButton5")->click();
        QCOMPARE(s.niveaus(erster), (QStringList{"Deu/051/1", "Eng/082/2", "Mat/081/1A", "PGW/062/1A"}));
        ui.answerButton("Übertragen");
        w.ctl<QPushButton>("PushButton5")->click();
        QCOMPARE(s.niveaus(erster), (QStringList{"Deu/051/1", "Mat/081/1A", "Mat/082/1A", "PGW/062/1A"}));
        QCOMPARE(w.ctl<NiveauZelle>("An82", 1)->marker(), Marker::Weiss);
        QCOMPARE(w.ctl<NiveauZelle>("An82", 2)->marker(), Marker::Rot);

        // "Antrag löschen": red of the working half-year becomes blue.
        ui.answerButton("Löschen");
        w.ctl<QPushButton>("PushButton3")->click();
        QCOMPARE(w.ctl<NiveauZelle>("An82", 2)->marker(), Marker::Blau);
        QCOMPARE(w.ctl<NiveauZelle>("An81", 2)->marker(), Marker::Rot);
        QVERIFY(ui.messages().isEmpty());

        // "Niveau holen": E grades of the working half-year blue, G grades yellow.
        for (const auto &[fach, note] : {std::pair{"Bio", "-8"}, std::pair{"Che", "108"}})
            QVERIFY(s.db().insertRecord("NotenSch", {"SchNummer", "FachKuerzel", "Stufe", "KursArt", "Niveau", "Note"},
                                        {erster, fach, "082", "K", "0", note}));
        waehle(w.SchuelerList, {0});
        ui.answerButton("Lesen");
        w.ctl<QPushButton>("PushButton6")->click();
        QCOMPARE(w.ctl<NiveauZelle>("An82", 3)->marker(), Marker::Blau);
        QCOMPARE(w.ctl<NiveauZelle>("An82", 4)->marker(), Marker::Gelb);
        // Nobody selected: the list's message, no question.
        w.SchuelerList->clearSelection();
        ui.clear();
        w.ctl<QPushButton>("PushButton6")->click();
        QVERIFY(ui.questions().isEmpty());
        QCOMPARE(ui.lastMessage(), QStringLiteral("Es sind keine Schüler ausgewählt"));

        // The info symbols explain and keep nothing.
        ui.clear();
        QTest::mouseClick(w.ctl("InfoNiv211"), Qt::LeftButton);
        QVERIFY(ui.lastMessage().startsWith("\nDas Niveau wird übertragen"));
        QVERIFY(ui.lastMessage().endsWith("angepasst wird.\n."));
    }
};

QTEST_MAIN(TstNiveauseite)
#include "tst_niveauseite.moc"
