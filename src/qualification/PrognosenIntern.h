#pragma once
// Small pieces shared by the prognosis files.

#include "grades/Notenmatrix.h"
#include "qualification/Prognosen.h"

#include <QString>

class Database;

namespace Pruefungen
{
class Pruefungsquelle;
}

namespace Prognosen
{
class Prognosevorrat;
}

namespace Prognosen::intern
{

// The row of a core subject: 1 Deutsch, 2 Mathematik, 3 Englisch (with its
// name), 0 for any other subject code.
int kernzeile(const QString &fach, QString *name);

// Writes prognosis and explanation of the student and stage key (updates
// the row or inserts it) inside the caller's unit. False when the selection
// failed: the unit has failed then, and its commit reports it.
bool prognoseZeile(Database &db, qint64 schNummer, const QString &stufe, const QString &prognose,
                   const QString &erlaeuterung);
// The write of it when the caller knows whether the row exists.
void prognoseZeileSchreiben(Database &db, qint64 schNummer, const QString &stufe, const QString &prognose,
                            const QString &erlaeuterung, bool vorhanden);

// The readings and the storage of Prognosen.h on the rows of a Prognosevorrat
// that holds the student; the forms there load one for the one student.
void notenEMSA(Prognosevorrat &v, int schNummer, Zensuren::Notenmatrix &matrix, bool &kB, bool &zielDiff,
               bool &nb);
void spracheErsatz(Prognosevorrat &v, qint64 schNummer, QString &note, QString &sprache);
// Stores the result in one unit (a savepoint inside an open one).
void speichern(Prognosevorrat &v, qint64 schNummer, int ergebnis, const QString &stufe,
               const Meldungsmatrix &meldungen);
// ESAin9 and AbschlussESA9 on the rows of a source.
bool esaIn9(Pruefungen::Pruefungsquelle &q, qint64 schNummer);
bool abschlussESA9(Pruefungen::Pruefungsquelle &q, qint64 schNummer);

} // namespace Prognosen::intern
