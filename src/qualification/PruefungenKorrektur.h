#pragma once
// Corrections of exam records that the student window runs: duplicate
// additional achievements of the working year group, and the exam target of
// a Gymnasium student in class 10.

#include <QString>

class Database;

namespace Pruefungen {

// Of every student of the year group jahrgang, keeps one practice-oriented
// exam ("PoP") and one company learning task ("BLA") each in class 9 and in
// class 10 (the later stage stays), and deletes rows stored under student
// number 0. One transaction; false (message reported) on a database error.
bool KorrekturZusatzleistung(Database &db, const QString &jahrgang);
// The same for the working year group on the main database.
void KorrekturZusatzleistung();

// Sets the target of every exam row of the student in the year group to
// "MSA" (the only target at a Gymnasium in class 10). One transaction.
bool AbschlussZielMSA(Database &db, qint64 schNummer, const QString &jahrgang);

} // namespace Pruefungen
