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

// The school form of the school record ("Gy" or "StS"), read at start-up.
extern QString SchulForm;
// The student window shows the archived copy of the year group.
extern bool archiv2;
// The working year group is an international preparatory class without a
// leaving target at this level / a basic class.
extern bool IVKI;
extern bool Basisklasse;

// Convenience: the main database; throws std::logic_error when none is open.
Database &db();

} // namespace globalsModule
