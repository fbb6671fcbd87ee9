#include "SchoolFixture.h"
#include "ScriptedUserInteraction.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

using namespace MenueListboxPopup;

namespace {
void context(const QString &jhrg, int level, bool sts, int hj = 1)
{
    Jahrgaenge_Klassen::Jhrg = jhrg;
    Jahrgaenge_Klassen::KlStufe = level;
    Jahrgaenge_Klassen::StS = sts;
    Jahrgaenge_Klassen::Hj = hj;
    Jahrgaenge_Klassen::stufe = QStringLiteral("%1%2").arg(level, 2, 10, QLatin1Char('0')).arg(hj);
}

QStringList items(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out.append(box.itemText(i));
    return out;
}

QList<qint64> numbersOf(const QTableWidget &list)
{
    QList<qint64> out;
    for (int r = 0; r < list.rowCount(); ++r)
        out.append(list.item(r, 0)->text().toLongLong());
    return out;
}
} // namespace

class TstStudentLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popupEntries_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("classes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("Gy 10, four classes") << false << 10 << 4 << 12 << QStringLiteral("MSA-Prüflinge");
        QTest::newRow("StS 7, three classes") << true << 7 << 3 << 7 << QStringLiteral("Inklusionssch.");
        QTest::newRow("Gy 9") << false << 9 << 2 << 9 << QStringLiteral("ohne Abschluss");
        QTest::newRow("Gy 6") << false << 6 << 2 << 5 << QStringLiteral("Förderbedarf");
        QTest::newRow("StS 8") << true << 8 << 1 << 9 << QStringLiteral("Inklusionssch.");
        QTest::newRow("14 classes: 12 shown") << false << 6 << 14 << 15 << QStringLiteral("Förderbedarf");
    }
    void popupEntries()
    {
        QFETCH(bool, sts);
        QFETCH(int, level);
        QFETCH(int, classes);
        QFETCH(int, count);
        QFETCH(QString, last);
        SchoolFixture fx;
        ScriptedUserInteraction sui;
        context(QStringLiteral("J"), level, sts);
        for (int i = classes - 1; i >= 0; --i)
            fx.klasse(QString::number(level) + QChar(u'a' + i), QString(QChar(u'a' + i)), QStringLiteral("J"));
        QComboBox pop;
        PopFuellSch(&pop);
        QCOMPARE(pop.count(), count);
        QCOMPARE(pop.itemText(count - 1), last);
        QCOMPARE(pop.currentIndex(), 0);
        QCOMPARE(pop.itemText(0), QString());
        QCOMPARE(pop.itemText(1), QStringLiteral("alle Schüler"));
        QCOMPARE(pop.itemText(2), QString::number(level) + QLatin1Char('a'));
        QCOMPARE(pop.findText(QStringLiteral("Förderbedarf")), qMin(classes, 12) + 2);
    }

    void groups_data()
    {
        QTest::addColumn<bool>("sts");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<qint64>>("expected");
        // Students in name order: Abel 1, Berg 2, Cramer 3, Dorn 4.
        QTest::newRow("empty entry") << false << 10 << "" << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("alle") << false << 10 << QStringLiteral("alle Schüler") << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("class, case ignored") << false << 10 << "10a" << QList<qint64>{1, 3};
        QTest::newRow("support, earlier stage") << false << 10 << QStringLiteral("Förderbedarf") << QList<qint64>{2};
        QTest::newRow("ESA takes eESA and fall-back") << false << 10 << "ESA" << QList<qint64>{3, 4};
        QTest::newRow("SEK II") << false << 10 << "SEK II" << QList<qint64>{1};
        QTest::newRow("MSA candidates") << false << 10 << QStringLiteral("MSA-Prüflinge") << QList<qint64>{2};
        QTest::newRow("inclusion at 7") << true << 7 << "Inklusionssch." << QList<qint64>{4};
        QTest::newRow("inclusion at 10") << true << 10 << "Inklusionssch." << QList<qint64>{4};
    }
    void groups()
    {
        QFETCH(bool, sts);
        QFETCH(int, level);
        QFETCH(QString, entry);
        QFETCH(QList<qint64>, expected);
        SchoolFixture fx;
        const QString l = QString::number(level);
        context(QStringLiteral("J"), level, sts, 2);
        fx.klasse(l + "a", "a", "J");
        fx.klasse(l + "b", "b", "J");
        fx.schueler(3, "Cramer", "Cem", l + "A", "J");
        fx.schueler(1, "Abel", "Anna", l + "a", "J");
        fx.schueler(4, "Dorn", "Dana", l + "b", "J", "I");
        fx.schueler(2, "Berg", "Bea", l + "b", "J", {}, "ja");
        fx.schueler(5, "Aal", "Axel", l + "a", "Other");
        fx.foerdern(2, "051");
        const QString stage = l.rightJustified(2, u'0');
        fx.prognose(1, stage + "2", "SEK II");
        fx.prognose(3, stage + "2", "eESA");
        fx.prognose(4, stage + "1", "ESA");   // only at the previous half-year
        QComboBox pop;
        PopFuellSch(&pop);
        const int at = pop.findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        QVERIFY2(at >= 0, qPrintable(items(pop).join('|')));
        pop.setCurrentIndex(at);
        QTableWidget list;
        PopSchAuswahl(&pop, &list);
        QCOMPARE(numbersOf(list), expected);
    }

    void listFuellSchAndArchive()
    {
        SchoolFixture fx;
        context(QStringLiteral("J"), 7, true);
        fx.schueler(1, "von der Heide", "Anna", "7a", "J");
        fx.schueler(2, "Abel", "Bert", "7a", "J");
        fx.schueler(3, "Zorn", "Zoe", "7a", "J(A)");
        QTableWidget list;
        int count = -1;
        ListFuellSch(&list, count);
        QCOMPARE(count, 2);
        QCOMPARE(numbersOf(list), (QList<qint64>{2, 1}));
        QCOMPARE(list.item(1, 1)->text(), QStringLiteral("v.d.Heide"));
        QCOMPARE(list.item(1, 2)->text(), QStringLiteral("Anna"));
        globalsModule::archiv2 = true;
        ListFuellSch(&list, count);
        globalsModule::archiv2 = false;
        QCOMPARE(count, 1);
        QCOMPARE(numbersOf(list), QList<qint64>{3});
    }

    void schVorwahl()
    {
        ScriptedUserInteraction sui;
        QTableWidget list(2, 3);
        QVERIFY(!SchVorwahl(&list));
        QCOMPARE(sui.lastMessage(), QStringLiteral("Es sind keine Schüler ausgewählt"));
        list.setItem(1, 0, new QTableWidgetItem("7"));
        list.item(1, 0)->setSelected(true);
        sui.clear();
        QVERIFY(SchVorwahl(&list));
        QVERIFY(sui.messages().isEmpty());
    }

    void eintrag2Limits()
    {
        SchoolFixture fx;
        QList<qint64> numbers;
        for (int i = 1; i <= 40; ++i) {
            fx.schueler(i, i == 1 ? QStringLiteral("von Bülow") : i == 2 ? "von der Heide" : "Vonhoff", "X", "7a", "J");
            numbers.append(i);
        }
        numbers.insert(3, 999);   // no student row: skipped, no crash
        QTableWidget a, b, c;
        int index = -1;
        eintrag2(34, numbers, &a, index);
        eintrag2(69, numbers, &b, index);
        eintrag2(104, numbers, &c, index);
        QCOMPARE(a.rowCount(), 34);
        QCOMPARE(b.rowCount(), 6);
        QCOMPARE(c.rowCount(), 0);
        QCOMPARE(a.item(0, 1)->text(), QStringLiteral("v.Bülow"));
        QCOMPARE(a.item(1, 1)->text(), QStringLiteral("v.d.Heide"));
        QCOMPARE(a.item(2, 1)->text(), QStringLiteral("Vonhoff"));
        // An index beyond the list (a caller's stale counter) adds nothing.
        index = 500;
        eintrag2(600, numbers, &a, index);
        QCOMPARE(a.rowCount(), 0);
        QList<qint64> none;
        index = -1;
        eintrag2(34, none, &a, index);
        QCOMPARE(a.rowCount(), 0);
    }

    void eintragRecords()
    {
        SchoolFixture fx;
        for (int i = 1; i <= 40; ++i)
            fx.schueler(i, "von Name", "V", "7a", "J");
        RecordSet rs = fx.db().select(QStringLiteral("SELECT * FROM Schueler ORDER BY SchNummer"));
        QTableWidget a, b;
        int counter = -1;
        eintrag(34, rs, &a, counter);
        eintrag(69, rs, &b, counter);
        QCOMPARE(a.rowCount(), 35);
        QCOMPARE(b.rowCount(), 5);
        QCOMPARE(a.item(0, 1)->text(), QStringLiteral("von Name"));
        QCOMPARE(b.item(4, 0)->text(), QStringLiteral("40"));
    }
};

QTEST_MAIN(TstStudentLists)
#include "tst_studentlists.moc"
