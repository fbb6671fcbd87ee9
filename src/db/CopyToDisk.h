#pragma once
// The year-group archive file: an SQLite database of the main database's
// own tables holding one year group (or, with `selected` false, every other
// year group), written from an SQLite main database inside SQLite.

#include <QString>

namespace SQLManagement {
class SqliteDBHandle;
}

namespace globalsModule {

// Writes the archive `file`. The year group is selected by equality: the
// name itself and its archived form (the name followed by "(A)"). The file is
// built under a temporary name beside it and put in place only when it is
// complete, so an earlier archive of that name survives a failed run. A
// keyed main database is read through its plain working copy and stays
// keyed. On failure returns false and, in `error`, why.
bool CopyToDisk(SQLManagement::SqliteDBHandle &source, const QString &jahrgang, const QString &file,
                bool selected, QString *error = nullptr);

} // namespace globalsModule
