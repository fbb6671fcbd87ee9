#pragma once
// The exam checks that the prognoses ask: whether the student's exam target
// is the MSA exam at the Gymnasium, whether the class-9 ESA is granted
// without exam, and whether the ESA and MSA exams were taken. They read the
// exam records of the working year group directly; once the exam-records
// module (qualification/Pruefungen) offers the same checks, each of these
// becomes a call of it.

#include <QString>

namespace Prognosen::Pruefung
{

// At a Gymnasium the student's target (Schueler.Prognose) is "MSAGy".
bool msaGyAktiv(qint64 schNummer);
// The stored prognosis of stage "092" is "MSA" or begins with "SEK".
bool esa9ohnePruefung(qint64 schNummer);
// The student takes the class-9 ESA exam: target "ESA" on record, or three
// ESA exam grades of class 9 (two and a language substitute count as
// three), in which case the target "ESA" is recorded (a unit of its own,
// a savepoint inside an open transaction).
bool tgESA9(qint64 schNummer);
// The student took the class-10 ESA exam.
bool tgESA10(qint64 schNummer);
// The student took the class-10 MSA exam (at a Gymnasium also when
// AbschlPr10MSA is "MSA").
bool tgMSA10(qint64 schNummer);
// More than two MSA exam grades at the Gymnasium.
bool tgMSAGy(qint64 schNummer);

} // namespace Prognosen::Pruefung
