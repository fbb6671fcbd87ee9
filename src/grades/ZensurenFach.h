#pragma once
// The grade of one subject of one student, read from the grade records of the
// main database (globalsModule::WaboDb) in the working context. Every query
// has bound values; a failed query raises QueryError, so a missing grade can
// never pass for an absent one.

#include "grades/Notenmatrix.h"

#include <QString>
#include <QStringList>

namespace Zensuren {

// The summarised grade of a report subject (a code, or a subject name of more
// than three characters) at a stage, from its component courses weighted by
// weekly hours and half-years.
QString HoleZusgefUNoteFach(int schNummer, const QString &stufe, const QString &fach);
// The student of the working year group is graded at the basic level
// throughout (BLA "G").
bool GNoten(int schNummer);
// The exam grade (PFNote) of the student in the subject for the target; empty
// when there is no exam record.
QString HolePrfNOte(int schNummer, const QString &stufe, const QString &fach, const QString &abschlussziel);
// The final subject grade: at a leaving stage ("102", "092" at a
// Stadtteilschule) the summarised grade combined with the exam grade of the
// student's target, elsewhere the summarised grade.
QString HoleGNote(int schNummer, const QString &stufe, const QString &fach);
// The same for a target the caller names.
QString HoleGNote1(int schNummer, const QString &stufe, const QString &fach, const QString &abschlussziel);

// Reads the grade rows of one subject and its assigned subjects into the
// matrix (rows 1 .. n, row count in (0,0)).
void ZNotenLesenFach(int schNummer, const QString &stufe, const QString &fach, Notenmatrix &zeilen, bool pruefung,
                     const QStringList &faecher);
// The grade of one report subject for the qualification prognosis.
QString ZusammengefUNotenLesenFach(int schNummer, const QString &stufe, const QString &fach, bool pruefung);

// The report grade recorded with the student's MSA exam at a Gymnasium.
QString HoleZeugnNoteMSAGy(int schNummer, const QString &fach);
// The grade code of the subject for the ESA report; `note9` is set when the
// class-9 grade is the better one and taken.
QString ZeugnisnoteESA9_10(int schNummer, const QString &fach, bool &note9);
// 1 when the grade at position 1 is better, 2 when the one at position 2 is,
// 0 when both are equal; tendencies do not count. Positions 1 and 2 are
// replaced by their grade codes without tendency.
int BessereNote(QStringList &noten);

} // namespace Zensuren
