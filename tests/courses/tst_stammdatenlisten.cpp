// The printed lists of the master data window, drawn on a recording
// printer context.

#include "StammdatenFixture.h"

#include "core/Clock.h"
#include "courses/Stammdatenlisten.h"
#include "printing/Druck.h"

namespace S = Stammdatenlisten;

class TestStammdatenlisten : public QObject {
    Q_OBJECT

    static std::shared_ptr<Druck::RecordingGraphics> drucker()
    {
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        Druck::FontSize = 10;
        return std::make_shared<Druck::RecordingGraphics>();
    }
    static QStringList texte(const Druck::RecordingGraphics &g)
    {
        QStringList out;
        for (const auto &p : g.primitives())
            if (p.op == QLatin1String("text"))
                out << QStringLiteral("%1@%2,%3").arg(p.text).arg(p.x).arg(p.y);
        return out;
    }
    static int seiten(const Druck::RecordingGraphics &g)
    {
        int n = 1;
        for (const auto &p : g.primitives())
            n += p.op == QLatin1String("newpage") ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void init() { Clock::setFixedDate(QDate(2026, 12, 17)); }

    // Five teachers: three rows, the first three on the left.
    void lehrerInZweiBloecken()
    {
        StammdatenFixture fx;
        const QStringList namen{"Adam", "Berg", "Cram", "Dorn", "Ernst"};
        for (int i = 0; i < namen.size(); ++i)
            fx.lehrer(i + 1, namen.at(i).left(2), namen.at(i));
        auto rec = drucker();
        Druck::GraphicsRef g = rec;
        S::drawL(g, 595, 842, S::lehrerZeilen(fx.db(), QStringLiteral("Namen"), QStringLiteral("2016")));
        const QStringList t = texte(*rec);
        QVERIFY(t.contains(QStringLiteral("(Stand: 17.12.2026)@400,35")));
        QVERIFY(t.contains(QStringLiteral("Ad@40,80")));
        QVERIFY(t.contains(QStringLiteral("Frau Cram@70,104")));
        QVERIFY(t.contains(QStringLiteral("Do@260,80")));
        QVERIFY(t.contains(QStringLiteral("Er@260,92")));
        QCOMPARE(seiten(*rec), 1);
    }

    void kuerzelOhneNamen()
    {
        StammdatenFixture fx;
        fx.lehrer(1, QStringLiteral("Mül"), QStringLiteral("Müller"));
        fx.school.kurs(1, QStringLiteral("2016"), QStringLiteral("071"), QStringLiteral("K"), QStringLiteral("Deu"),
                       QStringLiteral("1"), QStringLiteral("Mül"));
        fx.school.kurs(2, QStringLiteral("2016"), QStringLiteral("072"), QStringLiteral("K"), QStringLiteral("Mat"),
                       QStringLiteral("1"), QStringLiteral("Xy"));
        fx.school.kurs(3, QStringLiteral("2015"), QStringLiteral("081"), QStringLiteral("K"), QStringLiteral("Mat"),
                       QStringLiteral("1"), QStringLiteral("Zz"));
        QCOMPARE(S::lehrerZeilen(fx.db(), QStringLiteral("Kürzel ohne Namen"), QStringLiteral("2016")),
                 (QList<S::Zeile>{{QStringLiteral("Xy"), QString(), QString()}}));
    }

    // A4 and size 10: 64 lines on the first page (y 80 to 836), the
    // subjects of the year group 55 (line height 14).
    void seitenumbruch()
    {
        QCOMPARE(S::zeilenJeSeite(842, 12) + 1, 64);
        QCOMPARE(S::zeilenJeSeite(842, 14) + 1, 55);
        QList<S::Zeile> zeilen;
        for (int i = 0; i < 65; ++i)
            zeilen << S::Zeile{QStringLiteral("K%1").arg(i), QStringLiteral("Fach %1").arg(i), QString(), QString()};
        auto rec = drucker();
        Druck::GraphicsRef g = rec;
        S::drawF(g, 595, 842, zeilen);
        const QStringList t = texte(*rec);
        QVERIFY(t.contains(QStringLiteral("K63@50,836")));
        QVERIFY(t.contains(QStringLiteral("K64@50,80")));
        QVERIFY(t.contains(QStringLiteral("(Seite 2)@450,35")));
        QCOMPARE(seiten(*rec), 2);
    }

    void klassenliste()
    {
        StammdatenFixture fx;
        fx.exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseKurz, Jahrgang, Tutor1, Tutor2, Tutor3, KlassRaum) "
                               "VALUES (1, '7a', '2016', '', 'Ab', '', 'R1')"));
        auto rec = drucker();
        Druck::GraphicsRef g = rec;
        S::drawKl(g, S::klassenZeilen(fx.db(), QStringLiteral("2016")), QStringLiteral("2016"));
        const QStringList t = texte(*rec);
        QVERIFY(t.contains(QStringLiteral("Klassen - Jahrgang 2016@50,40")));
        QVERIFY(t.contains(QStringLiteral(", Ab@110,96")));
        QVERIFY(t.contains(QStringLiteral("R1@400,96")));
    }
};

QTEST_MAIN(TestStammdatenlisten)
#include "tst_stammdatenlisten.moc"
