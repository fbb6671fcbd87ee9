#pragma once
// Saving the grid of the course grade window into NotenSch and the course's
// weights into Kurse, in one transaction. Members are found in the grid by
// their student number; the course is the one the grid was loaded for.

#include "grades/Kursnoten.h"

namespace Kursnoten {

// The settings the save and the course grade lists take over from the
// window (Kursdaten).
struct Kursdaten {
    QString GewKlaus1, GewKlaus2, GewichtLfkKl, gewHj, GewPrfg;
    int ArtBerechn = 0;
    int halbjahrOption = -1; // index of the chosen Radio1 button, -1 for none
};

struct Sicherung {
    bool gespeichert = false; // committed
    QString KuA;
    int Kursniveau = 0;
    int ArtBerechn = 0;
};

// The storage code of a grade cell ("" for no valid grade).
QString gradeCode(const QString &zelle);
// The whole number a cell begins with, cut towards zero (2.7 gives 2).
int zellenZahl(const QString &zelle);

// Saves `liste` as the grades of course `kurs` (kursNummer, Fachkrzl,
// lehrerkurz, Kursniveau). Stored exam entries, exam weights and the
// "Neu1" mark of the replaced rows are kept.
Sicherung sichern1(const Kurs &kurs, const Liste &liste, const Kursdaten &daten);

} // namespace Kursnoten
