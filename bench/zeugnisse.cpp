// Benchmark of the school reports: the reports (both pages) of the largest
// year group of a generated school drawn into one PDF file, beside the floor
// measured in the same run: the same drawing calls, taken from the recording
// target, replayed straight onto a PDF writer (no reads, no layout logic).
// Prints the times and their ratio; asserts nothing.
//
//   wabo-bench-zeugnisse [--students N] [--type StS|Gy]

#include "BenchSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "printing/Druck.h"
#include "printing/Graphics.h"
#include "printing/zeugnis/ZeugnisAnfang.h"
#include "printing/zeugnis/ZeugnisKontext.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// Draws the recorded primitives again, onto a PDF file.
bool nachzeichnen(const QVector<Druck::Primitive> &prims, const QString &file)
{
    auto writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(72);
    Druck::PrintSetup().applyTo(*writer);
    Druck::PagedGraphics g(std::move(writer));
    QImage leer(1, 1, QImage::Format_RGB32);
    leer.fill(Qt::white);
    for (const Druck::Primitive &p : prims) {
        if (p.op == QLatin1String("text")) {
            g.textFont = p.font;
            g.textSize = float(p.size);
            g.bold = p.bold;
            g.italic = p.italic;
            g.drawString(p.text, p.x, p.y, p.wrap, p.condensed);
        } else if (p.op == QLatin1String("line")) {
            g.penWidth = p.pen;
            g.drawLine(p.x, p.y, p.x2, p.y2);
        } else if (p.op == QLatin1String("roundrect")) {
            g.penWidth = p.pen;
            g.drawRoundRect(p.x, p.y, p.x2, p.y2, 2, 2);
        } else if (p.op == QLatin1String("rect")) {
            g.drawRect(p.x, p.y, p.x2, p.y2);
        } else if (p.op == QLatin1String("fillrect")) {
            g.fillRect(p.x, p.y, p.x2, p.y2);
        } else if (p.op == QLatin1String("picture")) {
            g.drawPicture(leer, p.x, p.y, p.x2, p.y2, 0, 0, 1, 1);
        } else if (p.op == QLatin1String("newpage")) {
            g.nextPage();
        }
    }
    return g.finish();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixtureSchool::Options vorgabe;
    vorgabe.students = 600;
    vorgabe.yearGroups = 4;
    const FixtureSchool::Options o = benchOptionen(argc, argv, vorgabe);
    TestHome home;
    QTemporaryDir dir;
    ScriptedUserInteraction ui;
    std::shared_ptr<Database> db = benchSchule(dir.filePath("Wabo.rbd"), o, "wabo-bench-zeugnisse");
    if (!db)
        return 1;

    QList<int> schueler;
    RecordSet rs = db->select(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY SchNummer"),
                              {Jahrgaenge_Klassen::Jhrg});
    for (; !rs.eof(); rs.moveNext())
        schueler << int(rs.value(0).toLongLong());

    Druck::RaLi = 20;
    Druck::RaOb = 30;
    Druck::factor = 1;
    Druck::gPrintOkay = true;
    Druck::ZAusgabe = QDate(2025, 1, 31);
    Drucken::ZeugnisKontext k;
    k.duplex = true;
    const Druck::Document doc = [&](Druck::GraphicsRef &g, int w, int h) {
        for (int i = 0; i < schueler.size(); ++i) {
            if (i > 0)
                g->nextPage();
            Drucken::ZeugnisAnfang(g, w, h, schueler[i], k);
        }
    };

    QElapsedTimer t;
    t.start();
    const bool ok = Druck::printToPdf(dir.filePath("zeugnisse.pdf"), Druck::PrintSetup(), doc);
    const double lauf = t.nsecsElapsed() / 1e6;

    Druck::PrintSetup setup;
    auto rec = std::make_shared<Druck::RecordingGraphics>();
    Druck::GraphicsRef g = rec;
    t.restart();
    doc(g, setup.pageWidth(), setup.pageHeight());
    const double lesen = t.nsecsElapsed() / 1e6;
    t.restart();
    const bool okBoden = nachzeichnen(rec->primitives(), dir.filePath("boden.pdf"));
    const double boden = t.nsecsElapsed() / 1e6;

    printf("Zeugnisse, Jahrgang %s, Stufe %s: %lld Schüler, %lld Zeichenaufrufe%s\n", qPrintable(Jahrgaenge_Klassen::Jhrg),
           qPrintable(Jahrgaenge_Klassen::stufe), qlonglong(schueler.size()), qlonglong(rec->primitives().size()),
           ok && okBoden ? "" : " (Fehler beim Schreiben)");
    printf("  %-40s %10.1f ms\n", "Zeugnisse als PDF", lauf);
    printf("  %-40s %10.1f ms\n", "Boden: dieselben Aufrufe direkt ins PDF", boden);
    printf("  %-40s %10.1f ms\n", "davon Lesen und Aufbau (ohne PDF)", lesen);
    printf("  %-40s %10.2f\n", "Verhältnis", boden > 0 ? lauf / boden : 0.0);
    return 0;
}
