#pragma once
// The foreign-language sequence of students (table Fremdsprachen, one row per
// student): entering one row of the sequence for several students at once.

#include <QList>
#include <QString>

class Database;

namespace Sprachenfolge {

// The question before entering row `reihe` with this language for all
// selected students (the empty language deletes it).
QString frage(const QString &sprache);

// Writes language `reihe` (1..4) into the records of the students in one
// transaction. A student without a row gets a new one with the texts as
// given; a stored row gets the language trimmed and the levels that are not
// empty (an empty language empties both levels). False, with the database's
// message reported and nothing changed, when a statement failed or the row
// number is outside 1..4.
bool eintragen(Database &db, const QList<qint64> &nummern, int reihe, const QString &sprache, const QString &von,
               const QString &bis);

} // namespace Sprachenfolge
