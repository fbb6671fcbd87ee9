#pragma once
// The support subjects of a student (table Foerdern): one row per subject,
// read by SchNummer alone, in the order they were typed.
//
// The table's key is (SchNummer, Stufe), while the subjects belong to the
// student as a whole, not to a stage. A NULL Stufe would repeat the key only
// on SQLite (PostgreSQL and MariaDB refuse NULL in a key), and an empty Stufe
// admits a single row per student. So Stufe carries the subject's place in
// the student's list ("F001", "F002", …): never a stage, never NULL, the
// same on every engine, and a row stays reachable by its key (the subject
// rename updates by SchNummer and Stufe). Rows of older versions with an
// empty Stufe are read alike and replaced at the next save.

#include <QString>
#include <QStringList>

class Database;

namespace Foerdern {

// The Stufe of the subject at `position` (1 for the first) of a student's list.
QString zeilenSchluessel(int position);

// Replaces the student's rows by one row per subject, in order. Runs inside
// the caller's unit (no transaction of its own); false when a statement failed.
bool ersetzen(Database &db, qint64 schNummer, const QStringList &faecher);

// The student's subjects in list order; empty when there are none or the
// read fails.
QStringList lesen(Database &db, qint64 schNummer);

} // namespace Foerdern
