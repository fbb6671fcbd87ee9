// The course member lists on the recording target: one page, a second page
// for a long course, the school year around 1 August, and the working
// context left alone.

#include "core/Druckeinstellungen.h"
#include "grades/Kursteilnehmerliste.h"
#include "printing/Druck.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QTest>

using namespace Kursnoten;

namespace {

Liste mitglieder(int anzahl)
{
    Liste l;
    for (int i = 0; i < anzahl; ++i) {
        Zeile z;
        z[Name].text = QStringLiteral("Name %1, Kim").arg(i + 1);
        z[Hj1].text = QStringLiteral("2");
        z[Hj2].text = QStringLiteral("3-");
        z[Jahr].text = QStringLiteral("3");
        l.zeilen << z;
    }
    return l;
}

struct Ergebnis {
    int seiten = 1;
    QStringList texte;
};

Ergebnis zeichne(bool jahr, int anzahl, const QDate &heute, int halbjahr = 2)
{
    Druck::factor = 1;
    Druck::gPrintOkay = true;
    Druck::RaLi = 20;
    Druck::RaOb = 30;
    Druck::FontSize = 10;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    Kurs k;
    k.KuA = QStringLiteral("K");
    k.KursNam = QStringLiteral("Mathematik 1");
    k.Lehrernam = QStringLiteral("Frau A");
    if (jahr)
        TeilnehmerMS12(g, 595, 842, k, mitglieder(anzahl), heute);
    else
        TeilnehmerMS(g, 595, 842, halbjahr, k, mitglieder(anzahl), heute);
    Ergebnis e;
    for (const Druck::Primitive &p : rec->primitives()) {
        if (p.op == QLatin1String("newpage"))
            ++e.seiten;
        if (p.op == QLatin1String("text"))
            e.texte << p.text;
    }
    return e;
}

} // namespace

class TestKursteilnehmerliste : public QObject {
    Q_OBJECT
private slots:
    void seiten_data();
    void seiten();
    void schuljahr_data();
    void schuljahr();
};

void TestKursteilnehmerliste::seiten_data()
{
    QTest::addColumn<bool>("jahr");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("seiten");
    QTest::newRow("Halbjahr, 10") << false << 10 << 1;
    QTest::newRow("Halbjahr, 45") << false << 45 << 2;
    QTest::newRow("Jahr, 45") << true << 45 << 2;
}

// Every member is listed; a long course goes on to a second page.
void TestKursteilnehmerliste::seiten()
{
    QFETCH(bool, jahr);
    QFETCH(int, anzahl);
    QFETCH(int, seiten);
    Jahrgaenge_Klassen::KlStufe = 8;
    Jahrgaenge_Klassen::Hj = 1;
    Jahrgaenge_Klassen::schuljahr = QStringLiteral("unverändert");
    const Ergebnis e = zeichne(jahr, anzahl, QDate(2027, 3, 1));
    QCOMPARE(e.seiten, seiten);
    for (int i = 1; i <= anzahl; ++i)
        QVERIFY2(e.texte.contains(QStringLiteral("Name %1, Kim").arg(i)), qPrintable(QString::number(i)));
    QCOMPARE(e.texte.count(QStringLiteral("Kursteilnehmerliste") + QString(jahr ? " " : "")), seiten);
    QCOMPARE(Jahrgaenge_Klassen::Hj, 1);
    QCOMPARE(Jahrgaenge_Klassen::schuljahr, QStringLiteral("unverändert"));
}

void TestKursteilnehmerliste::schuljahr_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QString>("text");
    QTest::newRow("31. Juli") << QDate(2027, 7, 31) << "Schuljahr 2026 / 2027";
    QTest::newRow("1. August") << QDate(2027, 8, 1) << "Schuljahr 2027 / 2028";
}

void TestKursteilnehmerliste::schuljahr()
{
    QFETCH(QDate, heute);
    QFETCH(QString, text);
    Jahrgaenge_Klassen::KlStufe = 8;
    const Ergebnis e = zeichne(false, 1, heute, 1);
    QVERIFY(e.texte.contains(text));
    QVERIFY(e.texte.contains(QStringLiteral("Jahrgang 8 / 1. Halbjahr")));
    QVERIFY(e.texte.contains(QStringLiteral("N o t e n")));
    QVERIFY(e.texte.contains(QStringLiteral("Kurs: K Mathematik 1")));
}

QTEST_MAIN(TestKursteilnehmerliste)
#include "tst_kursteilnehmerliste.moc"
