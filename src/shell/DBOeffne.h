#pragma once
// Opening the main database at start, the database choice, the schema
// repair on the main database and the backup and remarks folders.

#include "db/Database.h"

#include <QString>

#include <memory>

namespace globalsModule {

// Opens the main database from DateiverwaltungUa::DBPfad into WaboDb,
// creates the schema in an empty database or repairs an existing one.
// An SQLite file that fails SQLite's quick check is not used: the user is
// told what is wrong and where the backups are, and nothing is opened.
// False (with ok_ende and abbruchende set) when no database could be opened;
// the caller then ends the program without a further message.
bool DBOeffne();

// The choice dialog with the reason (its first sentence); returns the open
// connection or nothing.
std::unique_ptr<Database> DBOeffneDialog(const QString &reason);

// The schema repair on the main database, with the subject names, a backup
// copy before clean-up deletes and the report of removed rows.
void DBKorrektur();
void NotenschKorrektur();
void PruefungKorrektur();

// The backup folder as the settings and the main database give it (not
// created here).
QString SicherungsOrdner();
// The same for an SQLite database file that is not (yet) the main database.
QString SicherungsOrdner(const QString &dbFile);
// The message for a damaged database file (what the check found, that the
// last sound backup should be put in its place, and where the backups are).
QString beschaedigtMeldung(const QString &dbFile, const QString &befund);
// Sets (and creates when missing) the backup folder and the remarks folder.
void OrdnerSetzen();

} // namespace globalsModule
