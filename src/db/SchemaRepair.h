#pragma once
// Brings a database written by an earlier version to the current schema and
// cleans up rows that earlier versions left behind; rebuilds the grade and
// exam tables into their current layouts. No window: names of subjects,
// the backup before clean-up deletes and the report of removed rows come in
// through hooks (the program's hooks are in core/DBKorrektur.h).

#include "db/Database.h"
#include "db/Schema.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace SchemaRepair {

struct Hooks {
    // Subject name of a subject code (names courses whose name is "0").
    // Unset: the code itself.
    std::function<QString(const QString &code)> fachname;
    // Takes a backup copy before the first clean-up delete that would remove
    // rows. Returns the path of the copy, or the empty text when it failed;
    // then no row is deleted. Unset: no copy is taken.
    std::function<QString(Database &db)> backup;
    // Shows a text to the user (the report of removed rows, a failed backup).
    std::function<void(const QString &text)> inform;
};

struct Result {
    bool schemaOk = true;        // the schema steps were committed
    bool dataOk = true;          // corrections and deletes were committed
    bool deletesSkipped = false; // rows to remove, but no backup could be taken
    QString backupPath;
    QList<QPair<QString, int>> removed; // table, rows removed (only tables with rows)
    bool gradesRebuilt = false;
    bool examsRebuilt = false;
};

// The whole repair, in this order: compaction (SQLite), schema steps,
// corrections and clean-up deletes, the grade and exam table rebuilds when
// their marker column is missing.
Result run(Database &db, const Hooks &hooks = {});

// Only the schema steps: missing tables and columns, and the five indexes.
// One unit; false (with the database error reported) when it failed.
bool upgradeSchema(Database &db);

// Corrections A to G and the clean-up deletes in one unit.
bool correctData(Database &db, const Hooks &hooks, Result *result);

// Brings any database to the current schema without touching its data
// beyond what the rebuilds do: upgradeSchema plus the rebuilds. A new empty
// database (after DBNeu) ends up exactly in the current schema.
bool bringToCurrentSchema(Database &db);

// The clean-up deletes as (table, condition) for the engine; the conditions
// hold no data. Exposed for tests.
struct Cleanup {
    QString table;
    QString condition;
    QVariantList params;
};
QList<Cleanup> cleanupDeletes(DbKind kind);

} // namespace SchemaRepair

namespace globalsModule {

// The grade table rebuild into the current layout of NotenSch. One unit;
// on any failure the table stays as it was and "Datenbankfehler: ..." is
// reported. Returns true when the table is in the current layout.
bool NotenschKorrektur(Database &db);
// The exam table rebuild into the current layout of Pruefungen.
bool PruefungKorrektur(Database &db);

} // namespace globalsModule
