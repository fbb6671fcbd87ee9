#pragma once
// Small pieces shared by the prognosis files.

#include <QString>

class Database;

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

} // namespace Prognosen::intern
