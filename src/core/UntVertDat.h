#pragma once
// The teaching distribution of a year group: one row per class (row r = bit
// r - 1 of a course's class mask), one column per subject, the teachers'
// abbreviations in the cells. Row 0 holds the subject codes, columns 0 to 2
// belong to the caller.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace globalsModule {

using Verteilung = QList<QStringList>;

// Adds one column per subject of the group kind ("K", "WP", "WP1".."WP5",
// "A"; case ignored) that has courses of the year group at the working stage
// Jahrgaenge_Klassen::stufe. count is the number of subject columns so far
// (the next one goes to column count + 3). Any other kind changes nothing.
// The grid grows where it is too small.
void UntVertDat(const QString &kind, int &count, Verteilung &grid, const QString &jahrgang);

// Adds the column of one subject when the query (SQL with bound values)
// yields courses with LehrerKuerzel and KursKlassen.
void UntVertDatLes(const QString &sql, const QVariantList &params, const QString &fach, int &count,
                   Verteilung &grid);

} // namespace globalsModule
