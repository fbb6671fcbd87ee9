#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QTableWidget>
#include <QTest>

using namespace MenueListboxPopup;

namespace {
// Subject order: compulsory Mat, Deu, Eng, Dar; area 1 Spa, Mat (twice);
// area 2 Inf, "" (empty entry). Bio is in no list.
void subjectLists()
{
    using namespace Faechernamen;
    for (auto &row : Faechernam)
        for (auto &e : row)
            e.clear();
    for (int &n : fachanzahl)
        n = 0;
    const QStringList rows[3] = {{"Mat", "Deu", "Eng", "Dar"}, {"Spa", "Mat"}, {"Inf", ""}};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < rows[r].size(); ++i)
            Faechernam[r][i + 1] = rows[r].at(i);
        fachanzahl[r] = rows[r].size();
    }
    Fachreihe = QStringList{"Mat", "Deu", "Eng", "Dar", "Spa", "Inf"};
    FachreiheAnz = Fachreihe.size() - 1;
}

struct Result {
    QStringList nummern, arten, bez, lehrer, bloecke;
};
Result ordne(int modus, int filter, bool beide)
{
    Result r;
    OrdneKurse2(modus, filter, r.nummern, r.arten, r.bez, r.lehrer, r.bloecke, beide);
    return r;
}
} // namespace

class TstKurse : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SchoolFixture> fx;
    std::unique_ptr<ScriptedUserInteraction> sui;

private Q_SLOTS:
    void init()
    {
        sui = std::make_unique<ScriptedUserInteraction>();
        fx = std::make_unique<SchoolFixture>();
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("J");
        Jahrgaenge_Klassen::stufe = QStringLiteral("091");
        Jahrgaenge_Klassen::Hj = 1;
        subjectLists();
        fx->fach("Deu", "Deutsch");
        fx->fach("Mat", "Mathematik");
        fx->fach("Eng", "Englisch");
        fx->fach("Spa", "Spanisch");
        fx->fach("Inf", "Informatik");
        fx->fach("Dar", "Darstellendes Spiel");
        fx->kurs(1, "J", "091", "WP1", "Spa", "1", "Sp", 4);
        fx->kurs(2, "J", "091", "K", "Deu", "2", "De", 4);
        fx->kurs(3, "J", "091", "K1", "Mat", "1", "Ma", 105206);
        fx->kurs(4, "J", "091", "K", "Mat", "1", "Mb");
        fx->kurs(5, "J", "091", "WP2", "Inf", "1", "In", 4, "2");
        fx->kurs(6, "J", "091", "K2", "Eng", "1", "En", {}, "1");
        fx->kurs(7, "J", "091", "K", "Bio", "1", "Bi", 4);
        fx->kurs(8, "J", "091", "K", "Dar", "2", "Da");
        fx->kurs(9, "J", "092", "K", "Deu", "9", "X");
        fx->kurs(10, "Other", "091", "K", "Deu", "9", "X");
    }
    void cleanup()
    {
        fx.reset();
        sui.reset();
    }

    void modes_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("beide");
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<QStringList>("bez");
        QTest::newRow("report order, code labels") << 1 << 0 << false << QStringList{"4", "3", "2", "6", "8", "1"}
                                                   << QStringList{"Mat 1", "Mat 1", "Deu 2", "Eng 1", "Darst.Spiel 2", "Spa 1"};
        QTest::newRow("both half-years keep period course") << 4 << 0 << true
                                                            << QStringList{"4", "3", "2", "6", "8", "1", "5"}
                                                            << QStringList{"Mat 1", "Mat 1", "Deu 2", "Eng 1", "Dar 2", "Spa 1", "Inf 1"};
        QTest::newRow("names") << 2 << 0 << false << QStringList{"4", "3", "2", "6", "8", "1"}
                               << QStringList{"Mathematik 1", "Mathematik 1", "Deutsch 2", "Englisch 1",
                                              "Darstellendes Spiel 2", "Spanisch 1"};
        QTest::newRow("kind K*") << 3 << 1 << true << QStringList{"4", "3", "2", "6", "8"}
                                 << QStringList{"Mat 1", "Mat 1", "Deu 2", "Eng 1", "Darst.Spiel 2"};
        QTest::newRow("kind WP/WP1") << 5 << 2 << true << QStringList{"1"} << QStringList{"Spanisch 1"};
        QTest::newRow("mode 2 ignores kind filter") << 2 << 3 << true << QStringList{"4", "3", "2", "6", "8", "1", "5"}
                                                    << QStringList{"Mathematik 1", "Mathematik 1", "Deutsch 2", "Englisch 1",
                                                                   "Darstellendes Spiel 2", "Spanisch 1", "Informatik 1"};
        QTest::newRow("filter 7 keeps none") << 3 << 7 << true << QStringList{} << QStringList{};
        QTest::newRow("negative filter keeps none") << 3 << -1 << true << QStringList{} << QStringList{};
        QTest::newRow("block 4") << 4 << 100 << true << QStringList{"2", "1", "5"}
                                 << QStringList{"Deutsch 2", "Spanisch 1", "Informatik 1"};
        QTest::newRow("combined block 5/6 -> 5") << 105206 << 100 << true << QStringList{} << QStringList{};
    }
    void modes()
    {
        QFETCH(int, modus);
        QFETCH(int, filter);
        QFETCH(bool, beide);
        QFETCH(QStringList, nummern);
        QFETCH(QStringList, bez);
        const Result r = ordne(modus, filter, beide);
        QCOMPARE(r.nummern, nummern);
        QCOMPARE(r.bez, bez);
        QCOMPARE(r.arten.size(), nummern.size());
        QCOMPARE(r.lehrer.size(), nummern.size());
        QCOMPARE(r.bloecke.size(), nummern.size());
    }

    void listsAndBlocks()
    {
        const Result r = ordne(4, 0, true);
        QCOMPARE(r.arten, (QStringList{"K", "K1", "K", "K2", "K", "WP1", "WP2"}));
        QCOMPARE(r.lehrer.first(), QStringLiteral("Mb"));
        QCOMPARE(r.bloecke, (QStringList{"", "105206", "4", "", "", "4", "4"}));
    }

    void appendsToLists()
    {
        Result r;
        r.nummern << "x";
        r.arten << "x";
        r.bez << "x";
        r.lehrer << "x";
        r.bloecke << "x";
        OrdneKurse2(5, 1, r.nummern, r.arten, r.bez, r.lehrer, r.bloecke, true);
        OrdneKurse2(5, 2, r.nummern, r.arten, r.bez, r.lehrer, r.bloecke, true);
        QCOMPARE(r.nummern, (QStringList{"x", "4", "3", "2", "6", "8", "1"}));
        QCOMPARE(r.bloecke.size(), r.nummern.size());
    }

    void unknownSubjectNameReportedOnce()
    {
        fx->db().execute(QStringLiteral("DELETE FROM Faecher WHERE FachKuerzel = 'Bio'"));
        ordne(2, 0, true);
        QCOMPARE(sui.get()->messages().filter(QStringLiteral("'Bio'")).size(), 1);
    }

    void ordneKurseList()
    {
        QTableWidget list;
        list.setRowCount(3);
        OrdneKurse(&list, 3, 2, false);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(list.item(0, 1)->text(), QStringLiteral("WP1"));
        QCOMPARE(list.item(0, 2)->text(), QStringLiteral("Spa 1"));
        QCOMPARE(list.item(0, 3)->text(), QStringLiteral("Sp"));
        Jahrgaenge_Klassen::stufe = QStringLiteral("101");
        OrdneKurse(&list, 0, 0, false);
        QCOMPARE(list.rowCount(), 0);
    }

    void block()
    {
        QCOMPARE(Kurse::StuPlaZahlNachBlock(4), QStringLiteral("4"));
        QCOMPARE(Kurse::StuPlaZahlNachBlock(105206), QStringLiteral("5/6"));
    }

    void klassenFelder()
    {
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");
        fx->klasse("7a", "c", "J");
        fx->klasse("7b", "a", "J");
        fx->klasse("7c", "b", "J");
        fx->klasse("Sonder", "d", "J");
        QStringList names(14, QStringLiteral("old"));
        KlassenFelder(names);
        QCOMPARE(names.mid(0, 5), (QStringList{"b", "c", "a", "Sonder", "old"}));

        // At a stage of class 10 the level text is "10".
        Jahrgaenge_Klassen::stufe = QStringLiteral("102");
        fx->klasse("10b", "a", "J10");
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("J10");
        QStringList ten(14, QStringLiteral("old"));
        KlassenFelder(ten);
        QCOMPARE(ten.mid(0, 2), (QStringList{"b", "old"}));
        Jahrgaenge_Klassen::Jhrg = QStringLiteral("J");
        Jahrgaenge_Klassen::stufe = QStringLiteral("071");

        // More classes than entries: the list is not overrun.
        for (int i = 0; i < 12; ++i)
            fx->klasse(QStringLiteral("7x%1").arg(i), QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0')), "J");
        QStringList small(3);
        KlassenFelder(small);
        QCOMPARE(small.size(), 3);
        QStringList full(14);
        KlassenFelder(full);
        QCOMPARE(full.size(), 14);
        QCOMPARE(full.at(13), QStringLiteral("x9"));
    }
};

QTEST_MAIN(TstKurse)
#include "tst_kurse.moc"
