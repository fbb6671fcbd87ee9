#pragma once
// Builds a test database with the program's own schema code and fills it,
// deterministically from a seed, with a generated school of a chosen size:
// the school record, year groups with their subject lists, classes,
// teachers, subjects, courses, students with their class and course
// memberships and grades, absences and remarks over several half-years.

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace FixtureSchool {

struct Options {
    int students = 40;        // in all year groups together
    int yearGroups = 2;       // year groups, class levels 7, 8, ...
    int classesPerYearGroup = 2;
    int halfYears = 4;        // half-years with grades per year group
    quint32 seed = 1;
    QString schoolType = QStringLiteral("StS");
    int schoolYear = 2024;    // calendar year in which the current school year begins
};

struct Summary {
    QStringList yearGroups;   // names, e.g. "2018"
    int students = 0;
    int teachers = 0;
    int subjects = 0;
    int classes = 0;
    int courses = 0;
    int memberships = 0;
    int grades = 0;
};

// Fills a database that has the current schema. One transaction.
Summary fill(Database &db, const Options &options);

// A new SQLite file with the current schema (created, then repaired as at
// the next start) and the generated school in it.
std::unique_ptr<Database> createSqlite(const QString &file, const Options &options, Summary *summary = nullptr);

// Overwrites `bytes` bytes in the middle of a closed SQLite file with
// garbage, inside a page (the header stays): SQLite still opens the file,
// but its quick check reports errors.
bool damageFile(const QString &file, int bytes = 3000);

// Brings an empty database of any engine to the current schema the way the
// program does (creation, then the repair's schema steps and rebuilds).
bool makeCurrent(Database &db);

} // namespace FixtureSchool
