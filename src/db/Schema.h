#pragma once
// The schema of the main database: the 23 tables as fixed lists in code
// (table, columns in order with their declared types, primary key), the
// creation of an empty database and the dropping of all tables.
//
// Declared types are written in the program's own notation ("Integer",
// "VarChar(100)", "Date", "Integer (10,0)", bare "VarChar"); each engine
// receives them through SQLManagement::engineColumnType.

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Schema {

struct Column {
    QString name;
    QString type;            // declared type in the program's notation
    bool wideText = false;   // free text that needs more room than its width on a server
};

struct Table {
    QString name;
    QList<Column> columns;
    QStringList key;         // primary key columns

    int indexOf(const QString &column) const; // -1 when absent (case ignored)
};

struct Index {
    QString name;
    QString table;
    QStringList columns;
};

// The tables as a new database receives them, in creation order.
const QList<Table> &createdTables();
// The tables of the current schema: the created tables with the columns
// that the schema repair adds, and the exam table in its rebuilt layout.
const QList<Table> &currentTables();
// The indexes of the current schema.
const QList<Index> &currentIndexes();

// A table of the given list by name (case ignored); nullptr when absent.
const Table *findTable(const QList<Table> &tables, const QString &name);
const Table &createdTable(const QString &name);
const Table &currentTable(const QString &name);

// Type text of one column of a table for the engine.
QString columnSql(DbKind kind, const QString &table, const Column &column);
// "CREATE TABLE <name> (<columns>, primary key (<key>))" for the engine;
// asName replaces the table's name (staging tables of the rebuilds).
QString createStatement(DbKind kind, const Table &table, const QString &asName = QString());
QString createIndexStatement(const Index &index);

// Brings a database that has no tables to the current schema at once:
// the current tables and the indexes, in one unit. Used for new target
// files (year-group archives, backups of a server database). Returns false
// (and reports "Datenbankfehler: ...") when anything failed; then nothing of
// it remains.
bool createCurrent(Database &db);

} // namespace Schema

namespace globalsModule {

// Creates the 23 tables of a new database in one transaction. Tables that
// exist already are left as they are; any other failure rolls the whole
// creation back, reports "Datenbankfehler: " with the engine's message and
// returns false.
bool DBNeu(Database &db);

// Drops every table of the database. Returns false when a table could not
// be dropped (the others are dropped all the same).
bool DBleeren(Database &db);

} // namespace globalsModule
