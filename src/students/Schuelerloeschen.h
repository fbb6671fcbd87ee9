#pragma once
// Students leaving the year group: deleting them with everything stored
// about them, and the year groups a student can be moved to.

#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace Schuelerloeschen {

// The tables holding rows of a student by SchNummer, in the order of deletion.
const QStringList &tabellen();

// Deletes the students and all their rows in one transaction. False (with
// the database's message reported) when any statement failed: then every
// student keeps all rows.
bool loeschen(Database &db, const QList<qint64> &nummern);

// The entries of the year-group menu: the empty entry, the archive of the
// working year group, then every year group by name. A failed read leaves
// the first two.
QStringList jahrgangMenue(Database &db, const QString &jhrg);

// Before a change that touches many students: a backup. When none can be
// made the user decides whether to go on without one (default: no).
bool sicherungVorher(const QString &was);

} // namespace Schuelerloeschen
