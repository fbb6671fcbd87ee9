#pragma once
// Exam records of the leaving qualifications (tables Pruefungen and, for the
// MSA exam at a Gymnasium, MSAPruefung): whether a student is registered for
// an exam or took it, the qualification the exam is for, the exam subjects,
// the stored exam grades and the exam grade formed from its written and oral
// parts. Every answer is read afresh from the working year group
// (Jahrgaenge_Klassen::Jhrg); all values are bound.
//
// The exam list files and the exam grades taken over from the course lists
// are in qualification/Pruefungslisten.h; the additional achievements in
// qualification/Zusatzleistungen.h.

#include <QString>
#include <QStringList>

namespace Pruefungen
{

// --- Participation ------------------------------------------------------------
// Registered: the exam's rows exist, whatever their grades. The ESA exams
// need one row or more, the MSA exams exactly three.
bool pruefung_fuerESA9(qint64 schNummer);
bool pruefung_fuerESA10(qint64 schNummer);
bool pruefung_fuerMSA10(qint64 schNummer);
bool MSAGyTG(qint64 schNummer);
// Taken: enough rows carry an exam grade (PFNote neither "kB" nor empty).
// A graded language substitute at the working stage raises two taken rows to
// three where the rules allow it. pruefung_tgESA9 records a participation it
// finds in AbschlussPr9 (inside the caller's transaction when one is open).
// A failed query raises QueryError.
bool pruefung_tgESA9(qint64 schNummer);
bool pruefung_tgESA10(qint64 schNummer);
bool pruefung_tgMSA10(qint64 schNummer);
bool Pruefung_tgMSAGy(qint64 schNummer);
// The ESA of class 9 without exam: the prognosis of stage "092" begins with
// "SEK" or is "MSA".
bool ESA9ohnePruefung(qint64 schNummer);
// The MSA exam at a Gymnasium applies: a Gymnasium and the target "MSAGy".
bool MSAGyAktiv(qint64 schNummer);

// --- Target and subjects ------------------------------------------------------
// The student's exam target at the working class level: AbschlussPr9 in class
// 9, otherwise Prognose ("MSA" when empty at a Gymnasium in class 10). Empty
// when the student has no row. A failed query raises QueryError.
QString HoleAbschlZiel(qint64 schNummer);
// The same for a stage: "092" reads AbschlussPr9, every other stage Prognose.
QString HoleAbschlZiel1(qint64 schNummer, const QString &stufe);
// The exam subjects of the student's target (of the named target) at the
// working class level, in three slots: 1 "Deu", 2 "Mat", 3 the further
// subject; `muendl` holds the code in the slot of an oral exam. Both lists
// are grown to at least four entries; slots 1..3 are cleared first, slot 0
// is left alone.
void suchePfKuerzel(qint64 schNummer, QStringList &faecher, QStringList &muendl);
void SuchePfKuerzelAbschl(qint64 schNummer, const QString &abschlussziel, QStringList &faecher, QStringList &muendl);
// The subjects of the class-10 ESA exam of a student who repeats it: entry 0
// of `namen` the count n, entries 1..n the subject names; entry i of `jahre`
// the school year of the better of the subject's class-9 and class-10 grade.
// Both lists are grown to hold every subject found (at least five entries).
void HoleWiederhPruefFaecherESA10(qint64 schNummer, QStringList &namen, QStringList &jahre);

// --- Lookups --------------------------------------------------------------------
// An exam of the student's target in the subject at the working class level
// (target "MSAGy": a row of MSAPruefung).
bool PruefungInFach(qint64 schNummer, const QString &fach);
// The same for the class level and target of a stage.
bool PruefungInFach1(qint64 schNummer, const QString &fach, const QString &stufe);
// An oral exam of the student's target in the subject.
bool mPruefungInFach(qint64 schNummer, const QString &fach);
// An ESA exam in the subject for the year group and the class level of the stage.
bool PruefungInFachESA(qint64 schNummer, const QString &fach, const QString &jahrgang, const QString &stufe);
// An MSA exam in the subject: in Pruefungen at a Stadtteilschule or when
// `alwaysPruefungen` is set, else in MSAPruefung.
bool PruefungInFachMSA(qint64 schNummer, const QString &fach, bool alwaysPruefungen);
// The stored exam grade (PFNote) of the student's target in the subject;
// empty without a row. A failed query raises QueryError.
QString HolePruefungsnote(const QString &fach, qint64 schNummer);

// --- Exam grade -------------------------------------------------------------------
// The exam grade from two part grades (written and oral, in either order):
// the rounded mean, halves to the better grade, without tendency. "kB" wins,
// "nb" gives empty. Both grades are needed, except at a Gymnasium in mode 0,
// where a first grade alone is the exam grade. The result carries a level
// when the grades do; a plain grade mixed with a level grade gives empty.
// Blanks around a grade are ignored (a grade of blanks is no grade).
QString BerechneNotePruefungausMS(const QString &note1, const QString &note2, int modus, bool sts);
// The same for the working year group's school type.
QString BerechneNotePruefungausMS(const QString &note1, const QString &note2, int modus);

} // namespace Pruefungen
