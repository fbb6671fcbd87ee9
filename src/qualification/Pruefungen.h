#pragma once
// Exam records: the qualification target of a student and whether an exam
// is on record in a subject.

#include <QString>
#include <QStringList>

namespace Pruefungen {

// The student's qualification target: at stage "092" the column
// AbschlussPr9, otherwise Prognose ("MSA" when empty at a Gymnasium in class
// level 10). Empty when the student has no row.
QString HoleAbschlZiel1(qint64 schNummer, const QString &stufe);
// The same for the working stage.
QString HoleAbschlZiel(qint64 schNummer);
// Subject codes of the student's oral exams of his target at the working level.
QStringList suchePfKuerzel(qint64 schNummer);

bool PruefungInFach(qint64 schNummer, const QString &fach);
bool mPruefungInFach(qint64 schNummer, const QString &fach);
bool PruefungInFachESA(qint64 schNummer, const QString &fach, const QString &jahrgang, const QString &stufe);
bool PruefungInFachMSA(qint64 schNummer, const QString &fach, bool alwaysPruefungen);

} // namespace Pruefungen
