#pragma once
// Module properties of globalsModule that the database layer and the shell
// share. Further functions of the module live in their own headers under
// core/ and extend the same namespace.

#include "core/db/Database.h"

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

// The school form of the working year group ("StS" or "Gy").
extern QString Schulform2;

// The student window shows the archived copy of the year group.
extern bool archiv2;

// Convenience: the main database; throws std::logic_error when none is open.
Database &db();

} // namespace globalsModule
