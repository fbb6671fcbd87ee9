// The extras of the grade page: the absences block (clearing, loading, the
// one marker of a half-year), the prognosis balls, legend and class-10
// switches, the competence ratings read from the ninth digit and the
// home-language look-up.

#include "SchemaSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "controls/PictureCache.h"
#include "controls/class_iOS_Button.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/Notenextras.h"
#include "students/Schuelerdaten.h"
#include "students/SchuelerdatenRegeln.h"

#include "controls/Autolistbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTest>

namespace J = Jahrgaenge_Klassen;

namespace {

void kontext(bool sts, int klStufe, int hj)
{
    J::Jhrg = QStringLiteral("2016");
    J::StS = sts;
    J::KlStufe = klStufe;
    J::Hj = hj;
    J::stufe = QStringLiteral("%1%2").arg(klStufe, 2, 10, QLatin1Char('0')).arg(hj);
    J::stu = J::stufe.left(2);
    const int unten = klStufe <= 6 ? 5 : klStufe - 1;
    for (int i = 0; i < 4; ++i)
        J::Kls[i + 1] = QStringLiteral("%1%2").arg(unten + i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 + 1);
}

// The window with one listed student, chosen without loading the pages.
void waehle(Schuelerdaten &w, qint64 nr)
{
    const QSignalBlocker b(w.SchuelerList);
    w.SchuelerList->setRowCount(1);
    w.SchuelerList->setItem(0, 0, new QTableWidgetItem(QString::number(nr)));
    w.SchuelerList->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Muster")));
    w.SchuelerList->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Eva")));
    w.SchuelerList->selectRow(0);
}

class_iOS_Button *schalter(Schuelerdaten &w, const char *name, int i = -1)
{
    return w.ctl<class_iOS_Button>(QString::fromLatin1(name), i);
}

QString bildVon(QWidget *c)
{
    const qint64 key = static_cast<QLabel *>(c)->pixmap().cacheKey();
    for (const char *n : {"Kugelblau2.png", "Kugelgruen2.png", "Kugelgelb2.png", "Kugelrot2.png", "Kugelweiss.png"})
        if (PictureCache::pixmap(QString::fromLatin1(n)).cacheKey() == key)
            return QString::fromLatin1(n);
    return QStringLiteral("?");
}

} // namespace

class TstNotenextras : public QObject {
    Q_OBJECT
private slots:
    void init() { kontext(true, 10, 2); }

    void versaeumnisse_data()
    {
        QTest::addColumn<QVariant>("att");        // column Att091 (invalid: no student row)
        QTest::addColumn<QVariantList>("zahlen"); // Tage, TageU, Stunden, StundenU, Versp of "091"
        QTest::addColumn<QString>("felder");      // the five fields of column 0, joined by "|"
        QTest::addColumn<bool>("attest");
        QTest::addColumn<bool>("aufl");
        const QVariant null(QMetaType::fromType<qint64>());
        QTest::newRow("A") << QVariant("A") << QVariantList{3, 1, 12, 2, 4} << "3|1|12|2|4" << true << false;
        QTest::newRow("AA") << QVariant("AA") << QVariantList{} << "||||" << false << true;
        QTest::newRow("aa") << QVariant("aa") << QVariantList{} << "||||" << false << true;
        QTest::newRow("anderes") << QVariant("X") << QVariantList{0, -2, null, 5, 0} << "|||5|" << false << false;
        QTest::newRow("leer") << QVariant("") << QVariantList{} << "||||" << false << false;
        QTest::newRow("kein Schueler") << QVariant() << QVariantList{7, 0, 0, 0, 0} << "7||||" << false << false;
    }

    void versaeumnisse()
    {
        QFETCH(QVariant, att);
        QFETCH(QVariantList, zahlen);
        TestHome home;
        ScriptedUserInteraction sui;
        SchemaSchule s;
        QVERIFY(s.ok());
        if (att.isValid())
            QVERIFY(s.db().execute("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Att091, Att102) VALUES (7, 'M', "
                                   "'2016', ?, 'AA')",
                                   {att}));
        if (!zahlen.isEmpty())
            QVERIFY(s.db().execute("INSERT INTO FehlzSch (SchNummer, Stufe, Tage, TageU, Stunden, StundenU, Versp) "
                                   "VALUES (7, '091', ?, ?, ?, ?, ?)",
                                   zahlen));
        Schuelerdaten w;
        w.open();
        // What the student shown before left behind is cleared first.
        for (int k = 0; k < 4; ++k) {
            w.ctl<QLineEdit>("SuV", k)->setText("9");
            schalter(w, "Attest", k)->setValue(true);
        }
        waehle(w, 7);
        w.VersClear();
        w.VersDaten();
        QCOMPARE(w.SchNumber, 7);
        QStringList felder;
        for (const char *n : {"SuTage", "SuTageu", "SuF", "SuU", "SuV"})
            felder << w.ctl<QLineEdit>(QString::fromLatin1(n), 0)->text();
        QTEST(felder.join('|'), "felder");
        QTEST(schalter(w, "Attest", 0)->Value(), "attest");
        QTEST(schalter(w, "AAufl", 0)->Value(), "aufl");
        // Column 3 is stage "102": its marker, no counts.
        QCOMPARE(schalter(w, "AAufl", 3)->Value(), att.isValid());
        QCOMPARE(w.ctl<QLineEdit>("SuV", 3)->text(), QString());
        QVERIFY(sui.messages().isEmpty());
    }

    // A switch of student shows the absences of the one chosen and nothing
    // of the one before, both ways.
    void wechsel()
    {
        TestHome home;
        ScriptedUserInteraction sui;
        SchemaSchule s;
        QVERIFY(s.ok());
        QVERIFY(s.db().execute("INSERT INTO Schueler (SchNummer, Name, Jahrgang, Att091) VALUES (7, 'M', '2016', 'A'), "
                               "(8, 'N', '2016', NULL)"));
        QVERIFY(s.db().execute("INSERT INTO FehlzSch (SchNummer, Stufe, Tage, TageU, Stunden, StundenU, Versp) "
                               "VALUES (7, '091', 3, 1, 12, 2, 4)"));
        Schuelerdaten w;
        w.open();
        {
            const QSignalBlocker b(w.SchuelerList);
            w.SchuelerList->setRowCount(2);
            for (int row = 0; row < 2; ++row) {
                w.SchuelerList->setItem(row, 0, new QTableWidgetItem(QString::number(7 + row)));
                w.SchuelerList->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Muster")));
                w.SchuelerList->setItem(row, 2, new QTableWidgetItem(QStringLiteral("Eva")));
            }
        }
        w.TabPanel1->setCurrentIndex(1);
        auto felder = [&w] {
            QStringList f;
            for (const char *n : {"SuTage", "SuTageu", "SuF", "SuU", "SuV"})
                f << w.ctl<QLineEdit>(QString::fromLatin1(n), 0)->text();
            return f.join('|');
        };
        for (int runde = 0; runde < 2; ++runde) {
            w.SchuelerList->selectRow(0);
            QCOMPARE(w.SchNumber, 7);
            QCOMPARE(felder(), QStringLiteral("3|1|12|2|4"));
            QVERIFY(schalter(w, "Attest", 0)->Value());
            w.SchuelerList->selectRow(1);
            QCOMPARE(w.SchNumber, 8);
            QCOMPARE(felder(), QStringLiteral("||||"));
            QVERIFY(!schalter(w, "Attest", 0)->Value());
        }
        QVERIFY(sui.messages().isEmpty());
    }

    void einMarkerJeHalbjahr()
    {
        TestHome home;
        SchemaSchule s;
        Schuelerdaten w;
        w.open();
        auto *attest = schalter(w, "Attest", 1);
        auto *aufl = schalter(w, "AAufl", 1);
        QCOMPARE(attest->xcaption, QStringLiteral("+ L."));
        QTest::mouseClick(attest, Qt::LeftButton);
        QTest::mouseClick(aufl, Qt::LeftButton);
        QVERIFY(aufl->Value());
        QVERIFY(!attest->Value());
        QTest::mouseClick(attest, Qt::LeftButton);
        QVERIFY(attest->Value());
        QVERIFY(!aufl->Value());
        QVERIFY(!schalter(w, "AAufl", 0)->Value());
        QTest::mouseClick(attest, Qt::LeftButton);
        QVERIFY(!attest->Value() && !aufl->Value());
    }

    void prognoseBild_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("bild");
        QTest::newRow("S") << "S" << "Kugelblau2.png";
        QTest::newRow("s") << "s" << "Kugelblau2.png";
        QTest::newRow("M") << "M" << "Kugelgruen2.png";
        QTest::newRow("E") << "E" << "Kugelgelb2.png";
        QTest::newRow("e aus eESA") << "e" << "Kugelgelb2.png";
        QTest::newRow("-") << "-" << "Kugelrot2.png";
        QTest::newRow("o aus oA") << "o" << "Kugelrot2.png";
        QTest::newRow("leer") << "" << "Kugelweiss.png";
        QTest::newRow("x") << "x" << "Kugelweiss.png";
        QTest::newRow("ganzer Text") << "SEK II" << "Kugelweiss.png";
    }

    void prognoseBild()
    {
        QFETCH(QString, code);
        QFETCH(QString, bild);
        QCOMPARE(Notenextras::prognoseBild(code), bild);
        Schuelerdaten w;
        QCOMPARE(bildVon(w.ctl("Progn", 4)), QStringLiteral("Kugelweiss.png"));
        w.PrognFarben(code, 4);
        QCOMPARE(bildVon(w.ctl("Progn", 4)), bild);
        QCOMPARE(bildVon(w.ctl("Progn", 3)), QStringLiteral("Kugelweiss.png"));
    }

    void legende_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("erster");   // legend entries shown after the first press
        QTest::newRow("Stadtteilschule") << true << "1111";
        QTest::newRow("Gymnasium") << false << "1011";
    }

    void legende()
    {
        QFETCH(bool, sts);
        kontext(sts, 9, 1);
        TestHome home;
        SchemaSchule s;
        Schuelerdaten w;
        w.open();
        auto gezeigt = [&] {
            QString z;
            for (int i = 0; i < 4; ++i) {
                if (w.ctl("erl", i)->isHidden() != w.ctl("prgn", i)->isHidden())
                    z += QLatin1Char('?');
                z += w.ctl("erl", i)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
            }
            return z;
        };
        QCOMPARE(gezeigt(), QStringLiteral("0000"));
        QCOMPARE(bildVon(w.ctl("prgn", 2)), QStringLiteral("Kugelgruen2.png"));
        w.AutoButton8_Action();
        QTEST(gezeigt(), "erster");
        w.AutoButton8_Action();
        QCOMPARE(gezeigt(), QStringLiteral("0000"));
    }

    void pruefungsschalter_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::addColumn<QString>("esaText");
        QTest::newRow("Stadtteilschule") << true << "ESA-Prfg";
        QTest::newRow("Gymnasium") << false << "Überprfg";
    }

    void pruefungsschalter()
    {
        QFETCH(bool, sts);
        kontext(sts, 10, 2);
        TestHome home;
        SchemaSchule s;
        Schuelerdaten w;
        w.open();
        auto *esa = schalter(w, "ESAPr10");
        auto *msa = schalter(w, "MSAPr10");
        QTEST(esa->xcaption, "esaText");
        QCOMPARE(msa->xcaption, QStringLiteral("MSA-Prfg"));
        QCOMPARE(schalter(w, "ESA9OK")->xcaption, QStringLiteral("ESA in 9"));
        QVERIFY(!esa->isHidden() && !msa->isHidden());
        QTest::mouseClick(msa, Qt::LeftButton);
        QTest::mouseClick(esa, Qt::LeftButton);
        QVERIFY(esa->Value() && !msa->Value());
        QTest::mouseClick(esa, Qt::LeftButton);
        QVERIFY(!esa->Value() && !msa->Value());
        QTest::mouseClick(esa, Qt::LeftButton);
        QTest::mouseClick(msa, Qt::LeftButton);
        QVERIFY(msa->Value() && !esa->Value());
        // Outside stage "102" the switches stay hidden; the class-6 note only at a Gymnasium in "062".
        kontext(sts, 6, 2);
        Schuelerdaten w6;
        w6.open();
        QVERIFY(schalter(w6, "ESAPr10")->isHidden());
        QCOMPARE(w6.ctl("AutoButton10")->isHidden(), sts);
    }

    void prognoseKnopf()
    {
        kontext(true, 9, 2);
        TestHome home;
        ScriptedUserInteraction sui;
        SchemaSchule s;
        for (int nr = 1; nr <= 3; ++nr)
            QVERIFY(s.db().execute("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang) VALUES (?, 'M', 'E', "
                                   "'2016')",
                                   {nr}));
        Schuelerdaten w;
        int geladen = 0;
        connect(w.SchuelerList, &QTableWidget::itemSelectionChanged, this, [&] { ++geladen; });
        {
            const QSignalBlocker b(w.SchuelerList);
            w.SchuelerList->setRowCount(3);
            for (int r = 0; r < 3; ++r)
                w.SchuelerList->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        }
        // None selected: nothing computed, the first row chosen.
        w.PushButton1_Action();
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM Prognosen"), 0);
        QCOMPARE(SchuelerdatenRegeln::gewaehlteNummern(w.SchuelerList), (QList<qint64>{1}));
        {
            const QSignalBlocker b(w.SchuelerList);
            w.SchuelerList->selectRow(0);
            w.SchuelerList->selectionModel()->select(w.SchuelerList->model()->index(2, 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        geladen = 0;
        w.PushButton1_Action();
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM Prognosen WHERE Stufe = '092' AND SchNummer IN (1, 3)"), 2);
        QCOMPARE(s.anzahl("SELECT COUNT(*) FROM Prognosen WHERE SchNummer = 2"), 0);
        QCOMPARE(SchuelerdatenRegeln::gewaehlteNummern(w.SchuelerList), (QList<qint64>{3}));
        QVERIFY(geladen > 0);
    }

    void kompetenzen_data()
    {
        QTest::addColumn<QString>("komp");
        QTest::addColumn<int>("bewertung");
        QTest::newRow("4") << "000000004" << 4;
        QTest::newRow("1") << "123451231" << 1;
        QTest::newRow("0") << "000000000" << 0;
        QTest::newRow("6") << "000000006" << 0;
        QTest::newRow("Buchstabe") << "00000000x" << 0;
        QTest::newRow("kurz") << "0004" << 0;
        QTest::newRow("leer") << "" << 0;
    }

    void kompetenzen()
    {
        QFETCH(QString, komp);
        QFETCH(int, bewertung);
        QCOMPARE(Notenextras::kompetenzBewertung(komp), bewertung);
    }

    void kompetenzenLesen()
    {
        TestHome home;
        SchemaSchule s;
        QVERIFY(s.db().execute("INSERT INTO Kompetenzen (SchNummer, Stufe, KompArt, Komp1, Komp2, Komp3) VALUES "
                               "(7, '071', 'Fueb', '000000004', '', '111111115'), "
                               "(7, '071', 'Fach', '000000002', '000000002', '000000002'), "
                               "(7, '072', 'Fueb', '000000001', '000000001', '000000001')"));
        QCOMPARE(Notenextras::kompetenzenLesen(s.db(), 7, "071"), (std::array<int, 3>{4, 0, 5}));
        QCOMPARE(Notenextras::kompetenzenLesen(s.db(), 8, "071"), (std::array<int, 3>{0, 0, 0}));
        // The markers of the shown student light the stored ratings.
        J::stufe = QStringLiteral("071");
        Schuelerdaten w;
        w.setzeKompetenz(2, 3);
        w.SchNumber = 7;
        w.kompetenzenLaden();
        QCOMPARE(w.kompetenz(1), 4);
        QCOMPARE(w.kompetenz(2), 0);
        QCOMPARE(w.ctl<QLabel>("K3", 4)->pixmap().cacheKey(), PictureCache::pixmap("Kugelrot1.png").cacheKey());
        QCOMPARE(w.ctl<QLabel>("K2", 2)->pixmap().cacheKey(), PictureCache::pixmap("Kugelweiss3.png").cacheKey());
    }

    void herkunftssprache_data()
    {
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<bool>("ohneKurs");
        QTest::newRow("Zeile in der Stufe") << "102" << "Tür" << false;
        QTest::newRow("andere Kursart, ohne Note") << "102" << "Rus" << false;
        QTest::newRow("nur andere Stufe") << "101" << "Tür" << true;
        QTest::newRow("kein Fach") << "102" << "Pol" << true;
    }

    void herkunftssprache()
    {
        QFETCH(QString, stufe);
        QFETCH(QString, fach);
        TestHome home;
        SchemaSchule s;
        QVERIFY(s.db().execute("INSERT INTO NotenSch (SchNummer, FachKuerzel, Stufe, KursArt, Note) VALUES "
                               "(7, 'Tür', '102', 'K', '10'), (7, 'Rus', '102', 'WP1', ''), (8, 'Tür', '101', 'K', '9')"));
        J::stufe = stufe;
        Schuelerdaten w;
        QTEST(w.HerkSprOhneKurs(7, fach), "ohneKurs");
    }
};

QTEST_MAIN(TstNotenextras)
#include "tst_notenextras.moc"
