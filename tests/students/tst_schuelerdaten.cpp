// The student window's shell: the page set-up by school type, the grade
// grid, the list panel, choosing a student, tab switching, grid size,
// printing, closing, and the exam-target correction at a Gymnasium.

#include "ScriptedUserInteraction.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "controls/Autolistbox.h"
#include "controls/SelectCellLB.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "core/Druckeinstellungen.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/PrintPreview.h"
#include "qualification/PruefungenKorrektur.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "shell/AppSchuelerfenster.h"
#include "shell/Menu.h"
#include "students/Preview1.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace SchuelerdatenRegeln;
namespace J = Jahrgaenge_Klassen;
namespace F = Faechernamen;

namespace {

// A main database in the program's schema with one year group "2018".
class Schule {
public:
    Schule()
    {
        auto id = SQLManagement::makeConnectID(QStringLiteral("sqlite:") + m_dir.filePath("Wabo.rbd"));
        auto db = std::make_shared<SQLManagement::SqliteDBHandle>(id, true);
        m_ok = db->connect() && Schema::createCurrent(*db);
        globalsModule::WaboDb = db;
        globalsModule::archiv2 = false;
        kontext(false, 9, 1);
        F::Fachreihe.clear();
        F::WPBeginn[1] = 0;
        for (int g = 0; g < 7; ++g)
            F::fachanzahl[g] = 0;
    }
    ~Schule()
    {
        globalsModule::WaboDb->close();
        globalsModule::WaboDb.reset();
    }
    bool ok() const { return m_ok; }
    Database &db() { return *globalsModule::WaboDb; }
    void exec(const QString &sql, const QVariantList &p = {}) { QVERIFY2(db().execute(sql, p), qPrintable(sql)); }
    void schueler(qint64 nr, const QString &name, const QString &klasse = QStringLiteral("9a"),
                  const QString &jg = QStringLiteral("2018"))
    {
        exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Klasse, Jahrgang) VALUES (?, ?, ?, ?, ?)"),
             {nr, name, QStringLiteral("V%1").arg(nr), klasse, jg});
    }
    static void kontext(bool sts, int level, int hj)
    {
        J::Jhrg = QStringLiteral("2018");
        J::StS = sts;
        J::KlStufe = level;
        J::Hj = hj;
        J::stufe = QStringLiteral("%1%2").arg(level, 2, 10, QLatin1Char('0')).arg(hj);
        const int low = level <= 6 ? 5 : level - 1;
        for (int i = 0; i < 4; ++i)
            J::Kls[i + 1] = QStringLiteral("%1%2").arg(low + i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 + 1);
        J::AnzKlass = 0;
        globalsModule::IVK = globalsModule::IVKI = globalsModule::Basisklasse = false;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// A window whose pages record what the shell asks of them.
class Aufzeichnend : public Schuelerdaten {
public:
    QStringList log;
    void SchClearData() override { log << QStringLiteral("SchClearData"); }
    void SchDaten() override
    {
        Schuelerdaten::SchDaten();
        log << QStringLiteral("SchDaten %1").arg(SchNumber);
    }
    void VersClear() override { log << QStringLiteral("VersClear"); }
    void VersDaten() override
    {
        Schuelerdaten::VersDaten();
        log << QStringLiteral("VersDaten %1").arg(SchNumber);
    }
    void NotenClear() override { log << QStringLiteral("NotenClear"); }
    void NotenDaten() override { log << QStringLiteral("NotenDaten %1").arg(SchNumber); }
    void AbschlClearData() override { log << QStringLiteral("AbschlClearData"); }
    void AbschlussDaten() override
    {
        log << QStringLiteral("AbschlussDaten %1 %2").arg(SchNumber).arg(SchuelerNeu);
        if (failLoad)
            throw std::runtime_error("load failed");
    }
    void NiveauClear() override { log << QStringLiteral("NiveauClear"); }
    void NiveauDaten() override { log << QStringLiteral("NiveauDaten %1").arg(SchNumber); }
    void AbschlussSpeichern() override { log << QStringLiteral("AbschlussSpeichern %1").arg(SchNumber); }
    void NiveauSpeichern() override { log << QStringLiteral("NiveauSpeichern %1").arg(SchNumber); }
    bool failLoad = false;
};

// "name(i)=value" of a change list, for the controls asked about.
QString wertText(const QList<Einstellung> &l, const QString &was)
{
    const int klammer = was.indexOf(QLatin1Char('('));
    const QString name = klammer < 0 ? was.section(QLatin1Char('.'), 0, 0) : was.left(klammer);
    const int index = klammer < 0 ? -1 : was.mid(klammer + 1, was.indexOf(QLatin1Char(')')) - klammer - 1).toInt();
    const QString art = was.section(QLatin1Char('.'), -1);
    const Einstellung::Art a = art == QLatin1String("text")    ? Einstellung::Text
                               : art == QLatin1String("bild")  ? Einstellung::Bild
                               : art == QLatin1String("breite") ? Einstellung::Breite
                                                               : Einstellung::Sichtbar;
    const QVariant v = wert(l, name, index, a);
    if (!v.isValid())
        return QStringLiteral("-");
    if (a == Einstellung::Sichtbar)
        return v.toBool() ? QStringLiteral("an") : QStringLiteral("aus");
    return v.toString();
}

void waehleZeilen(QTableWidget *liste, const QList<int> &zeilen)
{
    liste->clearSelection();
    for (int z : zeilen)
        liste->selectionModel()->select(liste->model()->index(z, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TstSchuelerdaten : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { globalsModule::archiv2 = false; }

    // --- page set-up by school type ---
    void seiten_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("art");   // "", "IVKI", "Basis"
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Gy 9: no exam block") << false << "091" << ""
            << QStringList{"Rectangle12.sichtbar=aus", "Abschl1.sichtbar=-", "st(33).text=-",
                           "TextAbschlZiel.sichtbar=aus", "Latinum.sichtbar=-", "Label41.text=E/G-\nNote\nschriftl."};
        QTest::newRow("Gy 10: Überprüfungen") << false << "101" << ""
            << QStringList{"Rectangle12.sichtbar=an", "st(33).text=Überprüfungen", "Canvas2.bild=Kugelblau2.png",
                           "Abschl1.sichtbar=aus", "zusaetzlPruefung.sichtbar=aus", "PrxNote.sichtbar=aus",
                           "Label38.text=MSA-\nZeugnis\nnote", "class_iOS_Button1.sichtbar=an"};
        QTest::newRow("StS 9, 091") << true << "091" << ""
            << QStringList{"Rectangle12.sichtbar=an", "st(33).text=Prüfungen", "Abschl1.sichtbar=an",
                           "zusaetzlPruefung.sichtbar=aus", "st(89).text=ESA-Prüfung", "Canvas3.bild=Kugelgelb2.png",
                           "ESAPr9.sichtbar=aus", "PoPNote10.sichtbar=aus", "BLANote10.sichtbar=aus",
                           "Label39.text=\nUnterr.\nnote", "TextAbschlZiel.sichtbar=an"};
        QTest::newRow("StS 9, 092") << true << "092" << ""
            << QStringList{"ESAPr9.sichtbar=an", "PoPNote10.sichtbar=an", "BLANote10.sichtbar=an"};
        QTest::newRow("StS 8") << true << "081" << ""
            << QStringList{"Rectangle12.sichtbar=aus", "K1(4).sichtbar=an", "st(68).sichtbar=an",
                           "Rectangle10.sichtbar=an", "Latinum.sichtbar=aus", "Progn(5).sichtbar=an",
                           "Label47.sichtbar=aus", "Canvas3.bild=Kugelgruen2.png"};
        QTest::newRow("StS 10 basic class") << true << "101" << "Basis"
            << QStringList{"Rectangle12.sichtbar=aus", "Rectangle10.sichtbar=aus", "K1(0).sichtbar=aus",
                           "FoerderFaecher1.sichtbar=aus", "SchSprachen.sichtbar=an",
                           "st(12).text=Erste Einschulung in D", "st(10).text=Herkunftsland", "Abschl1.sichtbar=aus",
                           "Rectangle7.breite=630"};
        QTest::newRow("StS 10 IVK without target") << true << "101" << "IVKI"
            << QStringList{"Rectangle7.breite=630", "st(10).text=Herkunftsland", "Rectangle12.sichtbar=an"};
        QTest::newRow("Gy 6, 062") << false << "062" << ""
            << QStringList{"Rectangle10.sichtbar=an", "kommentar.sichtbar=an", "Progno.sichtbar=an",
                           "Progn(0).sichtbar=aus", "AutoButton8.sichtbar=aus", "PushButton1.text=Verbleib",
                           "st(12).text=wiederholte Klassenstufe", "Rectangle7.breite=819"};
        QTest::newRow("Gy 6, 061") << false << "061" << "" << QStringList{"PushButton1.text=Prognose"};
        QTest::newRow("Gy 10, 102") << false << "102" << ""
            << QStringList{"PushButton1.text=Abschluss", "st(97).sichtbar=an", "Label47.sichtbar=an"};
        QTest::newRow("StS 10, 102") << true << "102" << ""
            << QStringList{"PushButton1.text=Abschluss", "st(97).sichtbar=an", "Label47.sichtbar=aus",
                           "zusaetzlPruefung.sichtbar=an"};
    }
    void seiten()
    {
        QFETCH(bool, sts);
        QFETCH(QString, stufe);
        QFETCH(QString, art);
        QFETCH(QStringList, erwartet);
        Kontext k;
        k.StS = sts;
        k.stufe = stufe;
        k.KlStufe = stufe.left(2).toInt();
        k.IVK = !art.isEmpty();
        k.IVKI = art == QLatin1String("IVKI");
        k.Basis = art == QLatin1String("Basis");
        const QList<Einstellung> l = seitenEinstellung(k);
        for (const QString &e : erwartet) {
            const QString was = e.section(QLatin1Char('='), 0, 0);
            QCOMPARE(was + QLatin1Char('=') + wertText(l, was), e);
        }
    }
    void hinweisJeSchulform()
    {
        Kontext k;
        k.StS = true;
        k.stufe = QStringLiteral("091");
        k.KlStufe = 9;
        QVERIFY(wert(seitenEinstellung(k), "TextAbschluss", -1, Einstellung::Text)
                    .toString()
                    .contains(QStringLiteral("Teilnahme an den Prüfungen ergibt")));
        k.StS = false;
        QVERIFY(wert(seitenEinstellung(k), "TextAbschluss", -1, Einstellung::Text)
                    .toString()
                    .contains(QStringLiteral("Teilnahme an Überprüfung/MSA-Prüfung")));
    }
    void tabRegeln()
    {
        Kontext k;
        k.StS = false;
        k.KlStufe = 10;
        k.stufe = QStringLiteral("102");
        int gewaehlt = 0;
        QCOMPARE(abschlussziele(k, &gewaehlt), (QStringList{QString(), "ESA", "MSA"}));
        QCOMPARE(gewaehlt, 2);
        QCOMPARE(wertText(tabEinstellung(k, 1), "FoerderFaecher1.sichtbar"), QStringLiteral("aus"));
        QCOMPARE(wertText(tabEinstellung(k, 2), "GleichHj1.sichtbar"), QStringLiteral("an"));
        QCOMPARE(wertText(tabEinstellung(k, 0), "InfoNoten.sichtbar"), QStringLiteral("aus"));
        k.StS = true;
        k.KlStufe = 9;
        k.stufe = QStringLiteral("091");
        QCOMPARE(abschlussziele(k, &gewaehlt), (QStringList{QString(), "ESA"}));
        QCOMPARE(gewaehlt, -1);
        QCOMPARE(wertText(tabEinstellung(k, 1), "st(73).sichtbar"), QStringLiteral("an"));
        QCOMPARE(wertText(tabEinstellung(k, 2), "vlJahr(2).sichtbar"), QStringLiteral("aus"));
        QCOMPARE(wertText(tabEinstellung(k, 1), "AutoButton1.sichtbar"), QStringLiteral("an"));
    }

    // --- grade grid ---
    void raster_data()
    {
        QTest::addColumn<int>("pflicht");
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QList<int>>("mitFeldern");
        QTest::addColumn<bool>("textWP");
        QTest::addColumn<bool>("rechts");
        QTest::addColumn<bool>("mitte");
        QList<int> neun{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23};
        QList<int> vierzehn;
        for (int r = 0; r < 14; ++r)
            vierzehn << r;
        vierzehn << 20 << 21 << 22 << 23;
        QList<int> zwanzig;
        for (int r = 0; r < 24; ++r)
            zwanzig << r;
        QTest::newRow("9 compulsory, electives") << 9 << 4 << neun << true << false << true;
        QTest::newRow("14 compulsory, none") << 14 << 0 << vierzehn << false << false << false;
        QTest::newRow("23 compulsory") << 23 << 2 << zwanzig << true << true << true;
    }
    void raster()
    {
        QFETCH(int, pflicht);
        QFETCH(int, wahl);
        QFETCH(QList<int>, mitFeldern);
        QStringList reihe;
        for (int i = 0; i < pflicht; ++i)
            reihe << QStringLiteral("F%1").arg(i);
        const Notenraster r = notenraster(
            rasterEntwurf(), reihe, pflicht, wahl, [](const QString &c) { return QStringLiteral("Fach ") + c; },
            [](const QString &c) { return c == QLatin1String("F1"); });
        QList<int> sichtbar;
        for (int row = 0; row < Rasterzeilen; ++row)
            if (r.felderSichtbar(row))
                sichtbar << row;
        QCOMPARE(sichtbar, mitFeldern);
        QTEST(r.textWP, "textWP");
        QTEST(r.koepfeRechts, "rechts");
        QTEST(r.koepfeMitte, "mitte");
        QCOMPARE(r.faecher.at(0), QStringLiteral("Fach F0"));
        QCOMPARE(r.bilingual.count(true), 1);
        QVERIFY(r.bilingual.at(1));
        QCOMPARE(r.faecher.at(19), pflicht > 19 ? QStringLiteral("Fach F19") : QString());
    }
    void koepfeUndMitte()
    {
        Schule::kontext(true, 9, 1);
        QCOMPARE(spaltenkoepfe(), (QStringList{"8/1", "8/2", "9/1", "9/2"}));
        Schule::kontext(true, 10, 2);
        QCOMPARE(spaltenkoepfe(), (QStringList{"9/1", "9/2", "10/1", "10/2"}));
        QCOMPARE(fensterMitte({1440, 900}, {1040, 610}), QPoint(200, 145));
        QCOMPARE(fensterMitte({1367, 768}, {1040, 610}), QPoint(163, 79));
        QVERIFY(!buchstabenZeigen(60));
        QVERIFY(buchstabenZeigen(61));
    }

    // --- the window on a database ---
    void oeffnen()
    {
        Schule s;
        QVERIFY(s.ok());
        ScriptedUserInteraction ui;
        s.exec("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachZusatz) VALUES (1, 'Deutsch', 'De', '')");
        s.exec("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachZusatz) "
               "VALUES (2, 'Biologie', 'Bio', 'bilingual')");
        F::Fachreihe = QStringList{"De", "Bio", "Xy"};
        F::WPBeginn[1] = 3;
        F::fachanzahl[1] = 1;
        s.schueler(1, "Adam");
        Aufzeichnend w;
        w.open();
        QCOMPARE(w.ctl<QLabel>("FA", 0)->text(), QStringLiteral("Deutsch"));
        QCOMPARE(w.ctl<QLabel>("FA", 2)->text(), QStringLiteral("Xy"));   // no such subject: the code
        QVERIFY(ui.saw(QStringLiteral("Konnte den Fachnamen zu 'Xy' nicht finden.")));
        QVERIFY(!w.ctl("Recbil", 0)->isVisibleTo(&w));
        QVERIFY(w.ctl("Recbil", 1)->isVisibleTo(w.ctl("Recbil", 1)->parentWidget()));
        QCOMPARE(w.ctl<QLabel>("S1", 0)->text(), QStringLiteral("8/1"));
        QCOMPARE(w.ctl<QLabel>("S4", 3)->text(), QStringLiteral("9/2"));
        QCOMPARE(w.ctl<QLabel>("st", 38)->text(), QStringLiteral("Schüler\nlöschen"));
        QCOMPARE(w.ctl("St", 38), w.ctl("st", 38));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w.ctl("st", 107));
        QCOMPARE(w.SchNumber, 0);
        QCOMPARE(w.size, 12);
        QVERIFY(!w.SchSpeichern->isEnabled());
        QVERIFY(!w.SchLoesch->isEnabled());
        QVERIFY(w.ctl("InfoNoten")->isHidden());
        QCOMPARE(w.SchZahl->text(), QStringLiteral("1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Schüler"));
        for (const char *bild : {"InfominiRot2.png", "DataDel.png", "print.png", "Screen.png", "Exit.png", "DataIn.png",
                                 "minus2mini1.png", "plus2mini.png", "Kugelgelb2.png", "Kugelblau2.png"})
            QVERIFY2(!PictureCache::pixmap(QString::fromLatin1(bild)).isNull(), bild);
        // Opened on the grade page: the grade-page buttons show, nothing is loaded.
        w.log.clear();
        w.TabPanel1->setCurrentIndex(1);
        QVERIFY(!w.ctl("AutoButton1")->isHidden());
        QCOMPARE(w.log, (QStringList{"VersClear", "VersDaten 0", "NotenClear", "NotenDaten 0"}));
    }

    void liste()
    {
        Schule s;
        QVERIFY(s.ok());
        s.exec("INSERT INTO Klassen (KlasseKurz, KlasseID, Jahrgang) VALUES ('9a', 'a', '2018')");
        s.exec("INSERT INTO Klassen (KlasseKurz, KlasseID, Jahrgang) VALUES ('9b', 'b', '2018')");
        for (int i = 1; i <= 61; ++i)
            s.schueler(i, QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')),
                       i <= 25 ? QStringLiteral("9a") : QStringLiteral("9b"));
        s.schueler(100, "Andere", "9a", "2018b");
        s.schueler(101, "Archiviert", "9a", "2018(A)");
        QString klassen;
        J::SuchKlassen(klassen);
        Aufzeichnend w;
        w.open();
        QCOMPARE(w.SchuelerList->rowCount(), 61);
        QVERIFY(!w.Alpha->isHidden());
        w.PopupWahl->setCurrentIndex(2);   // class 9a
        QCOMPARE(w.SchZahl->text(), QStringLiteral("25"));
        QVERIFY(w.Alpha->isHidden());
        // A refill lists the whole year group, never "2018b" nor the archive.
        w.FuelleSchListbox();
        QCOMPARE(w.SchZahl->text(), QStringLiteral("61"));
        QCOMPARE(w.PopupWahl->currentIndex(), 2);
        QVERIFY(w.Alpha->isHidden());
        globalsModule::archiv2 = true;
        w.FuelleSchListbox();
        QCOMPARE(w.SchuelerList->rowCount(), 1);
        QCOMPARE(w.SchuelerList->item(0, 0)->text(), QStringLiteral("101"));
        globalsModule::archiv2 = false;
    }

    void buchstabe()
    {
        Schule s;
        QVERIFY(s.ok());
        // Rows 0..9 "A..", rows 10 and 11 "m.." and "M..", then "Z..".
        for (int i = 0; i < 60; ++i)
            s.schueler(i + 1, (i < 10 ? QStringLiteral("A") : i == 10 ? QStringLiteral("m") : i == 11 ? QStringLiteral("M")
                                                                                            : QStringLiteral("Z"))
                                  + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        Aufzeichnend w;
        w.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.log.clear();
        QTest::keyClick(w.SchuelerList, Qt::Key_M);
        QVERIFY(w.SchuelerList->item(10, 1)->font().bold());
        QVERIFY(w.SchuelerList->item(11, 1)->font().bold());
        QVERIFY(!w.SchuelerList->item(12, 1)->font().bold());
        QVERIFY(!w.SchuelerList->item(9, 1)->font().bold());
        QCOMPARE(w.SchuelerList->verticalScrollBar()->value(), 8);
        QVERIFY(w.log.isEmpty());   // a letter loads no student
        QTest::keyClick(w.SchuelerList, Qt::Key_1);
        QVERIFY(!w.SchuelerList->item(10, 1)->font().bold());
        QCOMPARE(w.Alpha_CellClick(1, 12), false);   // "Z"
        QVERIFY(w.SchuelerList->item(12, 1)->font().bold());
        QVERIFY(!w.SchuelerList->item(10, 1)->font().bold());
    }

    void waehlen()
    {
        Schule s;
        QVERIFY(s.ok());
        for (int i = 1; i <= 10; ++i)
            s.schueler(i, QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("7b"));
        Aufzeichnend w;
        w.open();
        w.log.clear();
        waehleZeilen(w.SchuelerList, {7});
        QCOMPARE(w.SchNumber, 8);
        QCOMPARE(globalsModule::SchuelNumber, 8);
        QCOMPARE(w.NameSchueler->text(), QStringLiteral("S08, V8 (7b)"));
        QCOMPARE(w.log, (QStringList{"SchClearData", "SchDaten 8"}));
        QVERIFY(w.SchSpeichern->isEnabled());
        // Adding a lower row makes its student the current one; a higher one does not.
        w.log.clear();
        w.SchuelerList->selectionModel()->select(w.SchuelerList->model()->index(3, 1),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(w.SchNumber, 4);
        w.SchuelerList->selectionModel()->select(w.SchuelerList->model()->index(9, 1),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(w.SchNumber, 4);
        // No row selected: everything stays.
        w.log.clear();
        w.SchuelerList->clearSelection();
        QCOMPARE(w.SchNumber, 4);
        QVERIFY(w.log.isEmpty());
        // Grade page in front: only it is loaded.
        w.TabPanel1->setCurrentIndex(1);
        w.log.clear();
        waehleZeilen(w.SchuelerList, {1});
        QCOMPARE(w.log, (QStringList{"VersClear", "VersDaten 2", "NotenClear", "NotenDaten 2"}));
        // Exam page with course members selected: not reloaded, SchuelerNeu stays.
        w.TabPanel1->setCurrentIndex(2);
        QVERIFY(!w.SchuelerNeu);
        w.aufbau = true;
        w.log.clear();
        waehleZeilen(w.SchuelerList, {2});
        QVERIFY(w.log.isEmpty());
        QVERIFY(w.SchuelerNeu);
        w.aufbau = false;
        w.log.clear();
        w.TabPanel1->setCurrentIndex(3);
        QCOMPARE(w.log, (QStringList{"NiveauClear"}));   // Gymnasium: the level grid stays empty
        // Saving goes to the tab in front, for the shown student.
        w.log.clear();
        w.SchSpeichern_Action();
        QCOMPARE(w.log, (QStringList{"NiveauSpeichern 3"}));
    }

    void tabwechsel()
    {
        Schule s;
        QVERIFY(s.ok());
        s.schueler(5, "Eva");
        Aufzeichnend w;
        w.open();
        waehleZeilen(w.SchuelerList, {0});
        // A failing load of the exam page leaves SchuelerNeu False.
        w.failLoad = true;
        w.log.clear();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, w.TabPanel1->setCurrentIndex(2));
        QCOMPARE(w.log, (QStringList{"AbschlClearData", "AbschlussDaten 5 1"}));
        QVERIFY(!w.SchuelerNeu);
        w.failLoad = false;
        // Every switch closes the text window.
        Preview1::instance()->show();
        QVERIFY(MenueListboxPopup::windowisopen);
        w.TabPanel1->setCurrentIndex(0);
        QVERIFY(!MenueListboxPopup::windowisopen);
        QVERIFY(!globalsModule::fuebZusatz);
        QVERIFY(w.ctl("InfoNoten")->isHidden());
    }

    void groesse()
    {
        Schule s;
        QVERIFY(s.ok());
        {
            Aufzeichnend w;
            w.open();
            w.AutoButton1_Action();
            QCOMPARE(w.ctl("N3", 26)->font().pointSize(), 13);
            QCOMPARE(w.ctl("FA", 0)->font().pointSize(), 13);
            w.AutoButton2_Action();
            w.AutoButton2_Action();
            QCOMPARE(w.ctl("N1", 0)->font().pointSize(), 11);
            for (int i = 0; i < 4; ++i)
                w.AutoButton1_Action();
            w.TabPanel1->setCurrentIndex(1);
            w.TabPanel1->setCurrentIndex(0);
            QCOMPARE(w.ctl("N4", 5)->font().pointSize(), 15);
        }
        Aufzeichnend w;
        w.open();
        QCOMPARE(w.size, 12);
        w.AutoButton1_Action();
        QCOMPARE(w.ctl("N1", 0)->font().pointSize(), 13);
    }

    void drucken()
    {
        // Three selected rows on the first tab: three sheets in list order,
        // each after the first on a new page.
        auto rec = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef g = rec;
        QStringList blaetter;
        druckeBlaetter(g, 595, 842, {7, 3, 9}, [&](Druck::GraphicsRef &gg, int, int, int nr) {
            blaetter << QStringLiteral("%1 nach %2 Seitenwechseln").arg(nr).arg(
                            static_cast<Druck::RecordingGraphics *>(gg.get())->lines({"newpage"}).size());
        });
        QCOMPARE(blaetter, (QStringList{"7 nach 0 Seitenwechseln", "3 nach 1 Seitenwechseln",
                                         "9 nach 2 Seitenwechseln"}));
        QVERIFY(blattFuerTab(0));
        QVERIFY(blattFuerTab(1));
        QVERIFY(!blattFuerTab(2));
        QVERIFY(!blattFuerTab(3));
        // The selected numbers in list order, whatever order they were chosen in.
        QTableWidget liste(4, 3);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                liste.setItem(r, c, new QTableWidgetItem(QString::number(10 + r)));
        liste.setSelectionBehavior(QAbstractItemView::SelectRows);
        liste.setSelectionMode(QAbstractItemView::MultiSelection);
        liste.selectRow(3);
        liste.selectRow(1);
        QCOMPARE(gewaehlteNummern(&liste), (QList<qint64>{11, 13}));
    }

    void druckenAusDemFenster()
    {
        Schule s;
        QVERIFY(s.ok());
        ScriptedUserInteraction sui;
        Druck::gThePrintSettings = Druck::PrintSetup().setupText();
        for (int i = 1; i <= 3; ++i)
            s.schueler(i, QStringLiteral("S%1").arg(i));
        Aufzeichnend w;
        w.open();
        waehleZeilen(w.SchuelerList, {0, 2});
        // The preview shows the shown student's sheet; closed, nothing is printed.
        int seiten = 0;
        QTimer::singleShot(0, [&] {
            seiten = Druck::Seitenzahl;
            PrintPreview::openWindow()->exitCommand();
        });
        w.AutoButton9_Action();
        QCOMPARE(seiten, 1);
        QVERIFY(sui.log.isEmpty());
        QCOMPARE(Druck::factor, 2.0);
        // No sheet on the exam and level pages.
        w.TabPanel1->setCurrentIndex(2);
        w.AutoButton5_Action();
        QVERIFY(sui.log.isEmpty());
        // Printing at once asks the printer dialog (cancelled here).
        w.TabPanel1->setCurrentIndex(0);
        sui.answer(false);
        w.AutoButton5_Action();
        QCOMPARE(sui.log.size(), 1);
        QCOMPARE(sui.log.first().kind, QStringLiteral("print"));
        QCOMPARE(w.SchNumber, 1);
        Druck::gThePrintSettings.clear();
    }

    void menueUndSchliessen()
    {
        Schule s;
        QVERIFY(s.ok());
        Menu &m = Menu::instance();
        auto *w = new Aufzeichnend;
        w->open();
        App::schuelerfensterFreigaben(m, w);
        QVERIFY(!m.isEnabled("DateienJhrg"));
        QVERIFY(!m.isEnabled("DateiJgladen"));
        QWidget anderes;
        m.setEnabled("DateiJgladen", true);
        App::schuelerfensterFreigaben(m, &anderes);
        QVERIFY(m.isEnabled("DateiJgladen"));
        m.setEnabled("DateiJgladen", false);
        Schuelerdaten::setClosedHook([&m] { App::schuelerfensterGeschlossen(m); });
        Preview1::instance()->show();
        w->Ausgang1_Action();
        QVERIFY(m.isEnabled("DateienJhrg"));
        QVERIFY(m.isEnabled("DateiJgladen"));
        QVERIFY(!MenueListboxPopup::windowisopen);
        Schuelerdaten::setClosedHook({});
        delete w;
    }

    // --- exam-record corrections ---
    void pruefungszielGymnasium()
    {
        Schule s;
        QVERIFY(s.ok());
        Schule::kontext(false, 10, 1);
        s.schueler(1, "Eins", "10a");
        const char *ins = "INSERT INTO Pruefungen (SchNummer, Jahrgang, Fach, Abschl) VALUES (?, ?, ?, ?)";
        s.exec(QString::fromLatin1(ins), {1, "2018", "De", "ESA"});
        s.exec(QString::fromLatin1(ins), {1, "2017", "De", "ESA"});
        s.exec(QString::fromLatin1(ins), {2, "2018", "De", "ESA"});
        Aufzeichnend w;
        w.open();
        RecordSet vorher = s.db().select("SELECT COUNT(*) FROM Pruefungen WHERE Abschl = 'MSA'");
        QCOMPARE(vorher.integer(0), 0);   // the opening corrects nobody
        waehleZeilen(w.SchuelerList, {0});
        RecordSet rs = s.db().select("SELECT SchNummer, Jahrgang FROM Pruefungen WHERE Abschl = 'MSA'");
        QVERIFY(!rs.eof());
        QCOMPARE(rs.integer(0), 1);
        QCOMPARE(rs.text(1), QStringLiteral("2018"));
        rs.moveNext();
        QVERIFY(rs.eof());
    }
};

QTEST_MAIN(TstSchuelerdaten)
#include "tst_schuelerdaten.moc"
