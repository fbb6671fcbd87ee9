#pragma once
// Subject catalogue look-ups and the subject lists of the working year group.

#include <QString>
#include <QStringList>

namespace Faechernamen {

// Subject name of a subject code ("BLA" -> "Betriebliche Lernaufgabe").
// Unknown code: the message "Datenfehler ..." and the code itself.
QString Fachname(const QString &code);

// The subject codes of the working stage in report order.
extern QStringList Fachreihe;
// The main subject a subject is assigned to; the code itself when it is
// assigned to none (no row, empty, "SFx"). Codes compare without regard to
// case; a failed query raises QueryError.
QString HoleHauptfach(const QString &code);

extern int W_P;                  // non-zero: the electives form one single area
extern QString Faechernam[7][51];// group 0 = compulsory, 1..5 = WP1..WP5; codes from position 1
extern int fachanzahl[7];
extern QString Sprachen;         // comma list of foreign-language subject codes
extern QString PflichtFaecher;   // comma list of the compulsory-subject codes of the school type

// The look-ups below compare subject codes and names without regard to case,
// in the database as in the program. A failed query raises QueryError.

// The code of the first subject whose name equals the given one; empty when
// there is none.
QString holeFachKuerzel(const QString &name);
// The subject is assigned to a main subject in which the student has a grade
// row at the working stage.
bool IstNebenfach(const QString &code, int schNummer);
// The subject has a place on the report.
bool ImZeugnis(const QString &code);

} // namespace Faechernamen
