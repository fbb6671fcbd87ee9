#pragma once
// Module properties of globalsModule that the database layer and the shell
// share. Further functions of the module live in their own headers under
// core/ and extend the same namespace.

#include "db/Database.h"

#include <QString>
#include <QVector>

#include <memory>

namespace globalsModule {

// The connection of the main database for the whole run (nullptr while none
// is open). Shared, because the copy thread keeps it alive while it runs.
extern std::shared_ptr<Database> WaboDb;
// The program ends or has to end.
extern bool ok_ende;
// The start was aborted because no database could be opened.
extern bool abbruchende;
// The school's short name (column SchuleKurz of table Schule).
extern QString SchuleKurz1;
// The school type of the school record ("Gy" or "StS").
extern QString SchulForm;
// The work menus are enabled only while the school record is set.
extern bool schuleOk;
// Look for a newer version at start-up (preference key Update).
extern bool UpdateSuchen;
// The school-year start (preference key Beginn).
extern QString Schuljahrbeg;
// The timetable's own lesson labels joined by "," (preference key Zeiten).
extern QString zeiten;
// The number (Kursnummer) of the course last looked up; the report grade
// reading sets it to the last level course of a foreign language it meets.
extern qint64 KursNumber;

// --- Set by the start-up from the school record and the program's state ---
// (definitions in core/ShellState.cpp)
extern QString Schule;          // the school's name (column Schule)
extern QString SchulForm;       // school type of the school record ("StS" / "Gy")
extern QString LeitungGeschl1;  // gender of the first head ("w" / "m")
extern QString Schulform2;      // school type of the working year group
extern QString beginn;          // year of entry into class 5 of the working year group
extern bool tarvel;             // the partner school (name contains Partnerschule)
extern bool schuleOk;           // school record read and start password accepted
extern QString t1[5];           // headings of the three report remark fields (1..3)
// Behaviour tied to particular schools, kept as settings with these defaults:
// the partner school's name part ("TARVEL") and the short name of the school
// whose start window is not marked from the menu ("QMRV").
extern QString Partnerschule;
extern QString SchuleOhneStartfensterMarke;
// Base address (scheme and host) of the update server.
extern QString UpdateServer;
QString standardUpdateServer();

// The key with which older database files were enciphered: a setting,
// "mekla" unless configured otherwise. Tried only for SQLite files.
extern QString AltDateiSchluessel;
QString standardAltDateiSchluessel();   // "mekla"

// The name of a student's text file: the shown name (SchuelerName3) without
// ",", blanks and ".", followed by ".txt".
QString NameFuerSchTextdatei(qint64 schNummer);

// The student window shows the archived copy of the year group.
extern bool archiv2;

// Convenience: the main database; throws std::logic_error when none is open.
Database &db();

} // namespace globalsModule
