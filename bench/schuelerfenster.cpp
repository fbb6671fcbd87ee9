// Benchmark of the student window: opens it offscreen on a year group of a
// generated school and switches through its students on the grade page
// ("Noten des Schülers"), beside a floor measured in the same run: the
// reads the grade page makes for one student, issued bare without the
// window (see boden()). Prints the mean per student (median of three
// rounds); asserts nothing.
//
//   wabo-bench-schueler [--students N] [--type StS|Gy]

#include "BenchSchule.h"
#include "ScriptedUserInteraction.h"
#include "TestHome.h"

#include "controls/Autolistbox.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "shell/AppStart.h"
#include "students/NotenSeite.h"
#include "students/Schuelerdaten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Every row the grade page reads for one student when he is chosen, each
// read once, in the page's order, with the page's statements: the name line,
// the absences of the four columns, the side blocks (support subjects, the
// student's row, competences), the prognoses (class 8 on, Gymnasium 6), the
// subject catalogue, the courses of the stage and of the first half-year
// with their course and teacher rows, and the grade rows of the four
// columns. (The exam blocks of classes 9 and 10 are not in it: the
// generated school has no such year group.)
void boden(Database &db, qint64 nr, const NotenKontext &k)
{
    auto lies = [&db](const QString &sql, const QVariantList &werte) {
        RecordSet rs = db.select(sql, werte);
        for (; rs.isValid() && !rs.eof(); rs.moveNext()) {
        }
        rs.moveFirst();
        return rs;
    };
    QSet<QString> lehrer;
    auto kurse = [&](const QString &stufe) {
        RecordSet ks = lies(QStringLiteral("SELECT KursNummer FROM KurseSch WHERE SchNummer = ? AND Stufe = ?"), {nr, stufe});
        for (; ks.isValid() && !ks.eof(); ks.moveNext()) {
            const RecordSet kurs = lies(QStringLiteral("SELECT * FROM Kurse WHERE KursNummer = ?"), {ks.integer("KursNummer")});
            if (kurs.eof())
                continue;
            const QString l = kurs.text("LehrerKuerzel");
            if (stufe == k.stufe && !lehrer.contains(l)) {
                lehrer.insert(l);
                lies(QStringLiteral("SELECT LehrerAnrede, LehrerTitel, LehrerName FROM Lehrer WHERE LehrerKuerzel = ?"), {l});
            }
        }
    };

    lies(QStringLiteral("SELECT Name, Vorname, Klasse, Ausland FROM Schueler WHERE SchNummer = ?"), {nr});
    QStringList att;
    for (const QString &stufe : k.kls)
        att << QStringLiteral("Att") + stufe;
    lies(QStringLiteral("SELECT %1 FROM Schueler WHERE SchNummer = ?").arg(att.join(QStringLiteral(", "))), {nr});
    for (const QString &stufe : k.kls)
        lies(QStringLiteral("SELECT Tage, TageU, Stunden, StundenU, Versp FROM FehlzSch WHERE Stufe = ? AND SchNummer = ?"),
             {stufe, nr});
    lies(QStringLiteral("SELECT Fach FROM Foerdern WHERE SchNummer = ? ORDER BY Stufe"), {nr});
    lies(QStringLiteral("SELECT * FROM Schueler WHERE SchNummer = ?"), {nr});
    lies(QStringLiteral("SELECT Komp1, Komp2, Komp3 FROM Kompetenzen WHERE SchNummer = ? AND Stufe = ? AND KompArt = 'Fueb'"),
         {nr, k.stufe});
    if (k.klStufe >= 8 || (!k.sts && k.klStufe == 6))
        lies(QStringLiteral("SELECT * FROM Prognosen WHERE SchNummer = ?"), {nr});
    // The subject catalogue, once for all look-ups of subject names and kinds.
    lies(QStringLiteral("SELECT * FROM Faecher"), {});
    kurse(k.stufe);
    kurse(k.hj == 2 ? k.stufe.left(2) + QLatin1Char('1') : QString());
    for (const QString &stufe : k.kls) {
        lies(QStringLiteral("SELECT FachKuerzel, KursArt, NoteJahr, Note, Niveau FROM NotenSch "
                            "WHERE Stufe = ? AND SchNummer = ?"),
             {stufe, nr});
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own look: font size and style, as the program starts.
    AppStart::vorDerAnwendung();
    QApplication app(argc, argv);
    AppStart::darstellung();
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
    QList<qint64> nummern;
    for (int row = 0; row < n; ++row)
        nummern << w->SchuelerList->item(row, 0)->text().toLongLong();
    const NotenKontext k = NotenKontext::aktuell();

    // Three rounds through the list; each switch is followed by the floor of
    // the same student, so that both meet the machine in the same state. The
    // median round of each is printed, so that a burst of other work on the
    // machine does not decide the comparison.
    QElapsedTimer t;
    QList<double> fensterRunden, bodenRunden;
    for (int runde = 0; runde < 3; ++runde) {
        qint64 fensterNs = 0, bodenNs = 0;
        for (int row = 0; row < n; ++row) {
            t.start();
            w->SchuelerList->selectRow(row);
            app.processEvents();
            fensterNs += t.nsecsElapsed();
            t.start();
            boden(*db, nummern.at(row), k);
            bodenNs += t.nsecsElapsed();
        }
        fensterRunden << fensterNs / 1e6 / std::max(n, 1);
        bodenRunden << bodenNs / 1e6 / std::max(n, 1);
    }
    std::sort(fensterRunden.begin(), fensterRunden.end());
    std::sort(bodenRunden.begin(), bodenRunden.end());
    const double fenster = fensterRunden.at(1);
    const double bodenMs = bodenRunden.at(1);
    printf("Schülerfenster, Notenseite: %d Schüler (Jahrgang %s)\n", n, qPrintable(Jahrgaenge_Klassen::Jhrg));
    printf("  Wechsel je Schüler   %8.2f ms   (Ziel: <= 50 ms und <= 3 x Boden)\n", fenster);
    printf("  Boden (Lesen allein) %8.2f ms   Faktor %.1f\n", bodenMs, bodenMs > 0 ? fenster / bodenMs : 0.0);
    delete w;
    globalsModule::WaboDb.reset();
    return 0;
}
