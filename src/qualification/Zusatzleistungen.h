#pragma once
// Additional achievements of a student of class 9 or 10 (table
// ZusatzLeistungen, one row per student, stage and kind): the
// practice-oriented exam ("PoP"), the company learning task ("BLA") and the
// language assessment exam ("Spr").

#include <QString>

namespace Zensuren
{
// Stores one achievement: updates the matching row (a "PoP" row matches any
// stage of the class level and moves to the given stage), inserts one when
// there is none, deletes the matching rows when topic, grade and extra are
// all empty. An empty topic or extra keeps the stored one; the grade "xx"
// keeps the stored grade. One unit of work (a savepoint inside the caller's
// transaction); a database error is reported and rolled back.
void ZusatzSpeichern(qint64 schNummer, const QString &thema, const QString &note, const QString &stufe,
                     const QString &zusatz, const QString &art);
} // namespace Zensuren

namespace Pruefungen
{
// Removes duplicate "PoP" and "BLA" rows of the working year group's
// students (one row per class level and kind is kept: the one with a grade,
// else the later stage; one row per group and run) and every row of
// student number 0.
void KorrekturZusatzleistung();
} // namespace Pruefungen
