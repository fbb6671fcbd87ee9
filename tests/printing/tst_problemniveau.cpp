#include "printing/ProblemNiveau.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"

#include <QtTest>

using namespace DateiverwaltungUa;

class TestProblemNiveau : public QObject {
    Q_OBJECT

    static QStringList entries(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QStringLiteral("Eintrag %1").arg(i);
        return l;
    }
    static int pages(const QList<ProblemNiveauZeile> &lines) { return lines.isEmpty() ? 0 : lines.last().seite + 1; }

private Q_SLOTS:
    void headingsOnly()
    {
        const auto lines = ProblemNiveauLayout({}, 30, 0);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).text, QStringLiteral("Note mit abweichendem Kursniveau wurde gespeichert bei:"));
        QCOMPARE(lines.at(0).y, 50);
        QCOMPARE(lines.at(1).text, QStringLiteral("(Bitte das Niveau auch in den Schülerdaten korrigieren)"));
        QCOMPARE(lines.at(1).y, 66);
    }

    void firstEntriesFromLine3()
    {
        const auto lines = ProblemNiveauLayout(entries(3), 0, 0);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(2).y, 20 + 48);
        QCOMPARE(lines.at(3).y, 20 + 64);
        QCOMPARE(lines.at(4).y, 20 + 80);
        QCOMPARE(lines.at(4).text, QStringLiteral("Eintrag 2"));
    }

    // Without a page height: 61 entries on page 1, 60 on every further page
    // from line 2 on; no empty page after the last entry.
    void countBreaks()
    {
        QCOMPARE(pages(ProblemNiveauLayout(entries(61), 0, 0)), 1);
        const auto lines = ProblemNiveauLayout(entries(62), 0, 0);
        QCOMPARE(pages(lines), 2);
        QCOMPARE(lines.last().seite, 1);
        QCOMPARE(lines.last().y, 20 + 32);
        QCOMPARE(lines.last().text, QStringLiteral("Eintrag 61"));
        const auto many = ProblemNiveauLayout(entries(61 + 60 + 1), 0, 0);
        QCOMPARE(pages(many), 3);
        QCOMPARE(many.at(2 + 61 + 59).seite, 1);
        QCOMPARE(many.at(2 + 61 + 60).seite, 2);
    }

    // On an A4 page no line comes closer than one line height to the foot.
    void heightBreaks()
    {
        const int height = 842;
        const auto lines = ProblemNiveauLayout(entries(200), 10, height);
        int perPage[10] = {};
        for (const auto &l : lines) {
            QVERIFY2(l.y <= height - 16, qPrintable(QStringLiteral("%1 at %2").arg(l.text).arg(l.y)));
            ++perPage[l.seite];
        }
        QCOMPARE(lines.size(), 202);
        QCOMPARE(lines.at(2).text, QStringLiteral("Eintrag 0"));
        // The last line that fits: 30 + 16 * 49 = 814 <= 826 < 830.
        QCOMPARE(perPage[0], 2 + 47);   // headings, entries on lines 3..49
        QCOMPARE(perPage[1], 48);       // entries on lines 2..49
    }

    // The list drawn on a recording printer context: headings, entries at
    // x 50 in 12 points, a new page after a full first page.
    void drawnOnThePrinter()
    {
        Druck::factor = 1;
        Druck::gPrintOkay = true;
        Druck::RaOb = 30;
        auto rec = std::make_shared<Druck::RecordingGraphics>();
        Druck::GraphicsRef g = rec;
        QStringList entries;
        for (int i = 0; i < 62; ++i)
            entries << QStringLiteral("Schüler %1: Mat E statt G").arg(i);
        DateiverwaltungUa::ProblemNiveauListe(g, 595, 842, entries);
        QStringList texts;
        int pages = 1;
        for (const Druck::Primitive &p : rec->primitives()) {
            if (p.op == QLatin1String("newpage"))
                ++pages;
            if (p.op == QLatin1String("text")) {
                texts << p.text;
                QCOMPARE(p.x, 50.0);
                QCOMPARE(p.size, 12.0);
            }
        }
        QCOMPARE(texts.size(), 64);
        QCOMPARE(texts.first(), QStringLiteral("Note mit abweichendem Kursniveau wurde gespeichert bei:"));
        QCOMPARE(texts.at(2), QStringLiteral("Schüler 0: Mat E statt G"));
        QVERIFY(pages >= 2);
        const Druck::Primitive *third = nullptr;
        for (const Druck::Primitive &p : rec->primitives())
            if (p.op == QLatin1String("text") && p.text == QStringLiteral("Schüler 2: Mat E statt G"))
                third = &p;
        QVERIFY(third);
        QCOMPARE(third->y, 30.0 + 20 + 80);
    }
};

QTEST_MAIN(TestProblemNiveau)
#include "tst_problemniveau.moc"
