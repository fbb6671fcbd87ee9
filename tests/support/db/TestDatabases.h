#pragma once
// The engines a database test runs against. SQLite always; PostgreSQL and
// MariaDB when the test command started their throwaway servers and said so
// in the environment (WABO_TEST_PG_*, WABO_TEST_MYSQL_*). With
// WABO_REQUIRE_SERVERS=1 (set by scripts/test.sh) a missing server is a
// failure, not a skip.

#include "db/SQLManagement.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace TestDatabases {

// "sqlite", "postgre", "mysql": those available in this run.
QStringList engines();
bool serversRequired();

// A fresh, connected, empty database of the engine. For servers a new
// database (schema) with a unique name is created and dropped again when
// the returned handle's holder (Fresh) goes.
struct Fresh {
    std::unique_ptr<Database> db;
    QString url;       // connection URL
    QString user, password;
    QString cleanupName;
    QString engine;
    ~Fresh();
};
std::unique_ptr<Fresh> make(const QString &engine, const QTemporaryDir &dir);

// The same, but a server that is not running gives nullptr instead of a
// failure unless the run requires the servers; the caller then skips.
// SQLite never may be missing.
std::unique_ptr<Fresh> makeOptional(const QString &engine, const QTemporaryDir &dir, bool *mustFail);

// Adds the engines as Qt Test data rows (column "engine"). Call inside a
// _data() function after QTest::addColumn<QString>("engine").
void addEngineRows();

} // namespace TestDatabases
