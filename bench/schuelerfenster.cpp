// Benchmark of the student window: opens it offscreen on a year group of a
// generated school and switches through its students on the grade page
// ("Noten des Schülers"), beside a floor measured in the same run: the
// reads the grade page makes for one student (name and grade rows of the
// two-year band), without the window. Prints the means; asserts nothing.
//
//   wabo-bench-schueler [--students N] [--type StS|Gy]

#include "BenchSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "controls/Autolistbox.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"
#include "students/Schuelerdaten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixtureSchool::Options vorgabe;
    vorgabe.students = 500;
    const FixtureSchool::Options o = benchOptionen(argc, argv, vorgabe);
    TestHome home;
    QTemporaryDir dir;
    ScriptedUserInteraction ui;
    // The year group with the most students, in its latest half-year.
    std::shared_ptr<Database> db = benchSchule(dir.filePath("Wabo.rbd"), o, "wabo-bench-schueler");
    if (!db)
        return 1;

    auto *w = new Schuelerdaten;
    w->open();
    w->show();
    w->TabPanel1->setCurrentIndex(1);
    app.processEvents();
    const int n = std::min(200, w->SchuelerList->rowCount());
    QElapsedTimer t;
    t.start();
    for (int row = 0; row < n; ++row) {
        w->SchuelerList->selectRow(row);
        app.processEvents();
    }
    const double fenster = t.nsecsElapsed() / 1e6 / std::max(n, 1);

    QList<qint64> nummern;
    for (int row = 0; row < n; ++row)
        nummern << w->SchuelerList->item(row, 0)->text().toLongLong();
    t.restart();
    for (qint64 nr : nummern) {
        Schuelerdat::Schuelername2(nr);
        for (int i = 1; i <= 4; ++i) {
            RecordSet rs = db->select(QStringLiteral("SELECT * FROM NotenSch WHERE SchNummer = ? AND Stufe = ?"),
                                      {nr, Jahrgaenge_Klassen::Kls[i]});
            for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
            }
        }
    }
    const double boden = t.nsecsElapsed() / 1e6 / std::max(n, 1);
    printf("Schülerfenster, Notenseite: %d Schüler (Jahrgang %s)\n", n, qPrintable(Jahrgaenge_Klassen::Jhrg));
    printf("  Wechsel je Schüler   %8.2f ms   (Ziel: <= 50 ms und <= 3 x Boden)\n", fenster);
    printf("  Boden (Lesen allein) %8.2f ms   Faktor %.1f\n", boden, boden > 0 ? fenster / boden : 0.0);
    delete w;
    globalsModule::WaboDb.reset();
    return 0;
}
