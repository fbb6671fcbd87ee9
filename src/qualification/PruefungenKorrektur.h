#pragma once
// The exam target of a Gymnasium student in class 10, corrected when the
// student window loads his record.

#include <QString>

class Database;

namespace Pruefungen {

// Sets the target of every exam row of the student in the year group to
// "MSA" (the only target at a Gymnasium in class 10). One transaction.
bool AbschlussZielMSA(Database &db, qint64 schNummer, const QString &jahrgang);

} // namespace Pruefungen
