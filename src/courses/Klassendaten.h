#pragma once
// The classes of a year group (table Klassen): list, saving, deleting, the
// class file, classes taken from the students' records, the order letters
// and the two operations of the new school year.

#include <QList>
#include <QString>
#include <QStringList>

#include "courses/Stammdatei.h"

class Database;

namespace Klassendaten {

// A year group holds at most twelve classes (order letters "a" to "l").
constexpr int MaxKlassen = 12;

struct Klasse {
    qint64 nummer = 0;   // 0: a class not saved yet
    QString kurz, lang, id, raum, tutor1, tutor2, tutor3;
};

using Ergebnis = Stammdatei::Ergebnis;

// The classes of the year group ordered by short name.
QList<Klasse> liste(Database &db, const QString &jahrgang);
bool lesen(Database &db, qint64 nummer, const QString &jahrgang, Klasse *out);
// "Tutor1", then ", Tutor2" when set, then ", Tutor3" when that is set too.
QString tutoren(const Klasse &k);
// The row of the order-letter pop-up (0 empty, 1 "a" … 12 "l") for a class:
// its letter, else the letter after the class level in a name of the level
// and one more character.
int ordnungsZeile(const QString &klasseId, const QString &kurz, const QString &stufe);

// Saves the form for the year group; listenZeilen is the number of classes
// listed (a new class is refused at twelve). Messages of the checks first.
Ergebnis speichern(Database &db, const Klasse &form, const QString &jahrgang, int listenZeilen,
                   qint64 *nummer = nullptr);
Ergebnis loeschen(Database &db, const QList<qint64> &nummern);

// The class file (Windows-1252): Klasse;Tutor1;Tutor2;Tutor3;Raum;Langname;
// Ordnungsbuchstabe. All lines or none.
Ergebnis importieren(Database &db, const QString &pfad, const QString &jahrgang);
// A class record for every class name of the year group's students that has
// none yet.
Ergebnis ausSchuelerdaten(Database &db, const QString &jahrgang);
// The order letters "a", "b", … in the order of the short names.
Ergebnis ordnungsbuchstaben(Database &db, const QString &jahrgang);

// The class name with its class level raised ("7b" -> "8b", "09c" -> "10c",
// "R7a" -> "R8a"). Names of level 10 and above and names without a digit
// come back unchanged with *erhoeht false.
QString stufeErhoehen(const QString &name, bool *erhoeht = nullptr);
// Raises the level in the names of the year group's classes and in the class
// of its students (after a backup copy); the names left as they were are
// listed in the messages.
Ergebnis neuesSchuljahr(Database &db, const QString &jahrgang);
// Moves the grade records of the students of the year group from both
// half-years of the level of `stufe` to the level below. Nothing moves when
// a target row exists already or there is no level below.
Ergebnis notenVerschieben(Database &db, const QString &jahrgang, const QString &stufe);

} // namespace Klassendaten
