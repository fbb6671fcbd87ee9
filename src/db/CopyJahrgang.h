#pragma once
// Copying one year group (cohort) with everything that belongs to it from a
// source database into a target that may hold other year groups. The year
// group, its classes, courses and students get new numbers above the
// target's highest ones; rows that refer to a student or course carry the
// new number. The whole copy is one transaction on the target: it arrives
// whole or not at all. The source is only read.

#include "db/Database.h"

#include <QString>

namespace globalsModule {

struct JahrgangKopie {
    bool ok = false;
    QString message;   // the text to show the user when ok is false
};

// Copies the year group named `jahrgang` (selected by equality). The columns
// copied per table are those `schema` has (the main database's schema).
// Nothing is shown here; the outcome says what to tell the user.
JahrgangKopie CopyJahrgang(Database &source, Database &target, const QString &jahrgang, Database &schema);

// The name by which a connection's database is shown to the user: the file
// name of an SQLite file, the database name on a server.
QString databaseName(Database &db);

} // namespace globalsModule
