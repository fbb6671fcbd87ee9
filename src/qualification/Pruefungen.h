#pragma once
// Exam records: the student's qualification target.

#include <QString>

namespace Pruefungen {

// The student's qualification target for the stage: for "092" the class-9
// exam target, else the prognosis ("MSA" when it is empty at a Gymnasium in
// class 10). Empty when the student has no row. A failed query raises
// QueryError.
QString HoleAbschlZiel1(int schNummer, const QString &stufe);
// The same for the working stage.
QString HoleAbschlZiel(int schNummer);

} // namespace Pruefungen
