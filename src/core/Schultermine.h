#pragma once
// The school's dates of a calendar year and the report issue date of a stage.

#include <QString>
#include <QStringList>

namespace globalsModule {

// One date text (dd.MM.yyyy) per school day, in the order read; ranges are
// spread into their days. Replaced only when a dates file is found.
extern QStringList schuldat1;

// Reads "Termine <year>.txt" (UTF-8) from the program folder, else from the
// folder "Termine" beside it. Line 1 is the list's name; every further line
// is "name;date" or "name;start;end". A range gives its start and the days up
// to its end, at most 60 days after the start; an end before the start, or
// one that is no date, gives the start only. A date that is no valid date is taken as written, without
// a range; a line without date adds nothing.
void Leseschuldaten(int year);
// The same from lines already read (line 1 is skipped).
QStringList schultermineAusZeilen(const QStringList &lines);

// The stored issue date (column ZA<stage> of table Jahrgaenge) of the working
// year group Jahrgaenge_Klassen::Jhrg; empty when the working year group or
// the stage is empty, the stage is not one of the twelve stage codes, or no
// row is found.
QString HoleZeugnisdatum(const QString &stage);

// The twelve stage codes "051" to "102".
const QStringList &stufenCodes();

} // namespace globalsModule
