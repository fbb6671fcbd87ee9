#pragma once
// The year-group window's archive and insert commands and the backup and
// restore of a server main database, as plain functions. Messages go to the
// user through ui(); the windows only gather the choices.

#include "db/ProgressView.h"

#include <QString>

#include <memory>

class Database;

namespace globalsModule {

// Copies a year group between two databases with the columns of the main
// database's schema (of the target when no main database is open). Shows
// the refusal or the database error; a successful copy shows nothing.
bool CopyJahrgang(Database &source, Database &target, const QString &jahrgang);

// The archive file's name: school short name, "-", year group, ".rbd", made
// safe for a file name (no folder parts, no characters a file system
// refuses).
QString archiveFileName(const QString &schuleKurz, const QString &jahrgang);

// Writes the year group `jahrgang` of `main` into an archive file in
// `folder` (replacing an older one only once the new one is complete).
// An SQLite main database is copied inside SQLite; a server one into a new
// file with the current schema. Shows "Fehler" when it fails. Returns the
// file written, or the empty text.
QString JahrgangArchivieren(Database &main, const QString &jahrgang, const QString &schuleKurz, const QString &folder);

// Brings the year group of an archive file into `main`. The name is that of
// the first row of the file's Jahrgaenge. Shows "Konnte Datenbank nicht
// öffnen." when the file is no database.
bool JahrgangEinfuegen(Database &main, const QString &file);

// Gives a new, empty database the current schema (the created tables with
// the repair's additions and indexes), so that rows of a current database fit.
bool createCurrentSchema(Database &db);

// Starts the backup of a server main database into the new SQLite file
// `file`. The rows are copied on a worker thread into a temporary file that
// is put in place only when every table arrived whole. Progress and errors
// go to `view` (a progress window of its own when none is given). False when
// the copy could not be started (shown to the user).
bool startServerBackup(const std::shared_ptr<Database> &main, const QString &file, ProgressViewPtr view = {});

// Loads a backup file into the main database: refuses a file that does not
// hold every table of the program; other tables of the database stay. The
// restore is complete or it did not happen: an SQLite main database is
// rebuilt in a copy of its file that replaces it in one rename (done when
// the call returns); a server database is marked as being restored, its
// program tables are dropped and made anew and the rows copied on a worker
// thread, and the mark goes only once every row has arrived.
bool startServerRestore(const std::shared_ptr<Database> &main, const QString &file, ProgressViewPtr view = {});

// At start: when a restore of `main` was interrupted, says so and offers to
// run it again from its backup (waiting for it with a progress window).
// True when a mark of an interrupted restore was found.
bool checkInterruptedRestore(const std::shared_ptr<Database> &main);

} // namespace globalsModule
