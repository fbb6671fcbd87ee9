#pragma once
// Adapting the program's SQLite dialect for the server handles.

#include <QString>

namespace ServerSql {

// Strips trailing blanks and one trailing ";".
QString stripTrailingSemicolon(const QString &sql);

// Replaces the word "rowid" (any case, whole word, outside quotes) by "1" in
// the select list of a query, i.e. between its leading SELECT and its first
// FROM. Elsewhere (WHERE, UPDATE, DELETE) "rowid" is left alone, so that a
// statement that selects or changes rows by rowid fails on a server instead
// of touching the wrong rows.
QString replaceRowidInSelectList(const QString &sql);

// True when the statement starts with "select rowid, *" (any case and
// spacing): the one select list MySQL cannot take as it stands.
bool startsWithRowidStar(const QString &sql);

// Replaces "?" placeholders outside quotes by $1, $2, ... (PostgreSQL).
QString numberPlaceholders(const QString &sql);

// Position of the first occurrence of a word outside quotes (case ignored),
// or -1. The word must stand alone (not inside a longer identifier).
int findWord(const QString &sql, const QString &word, int from = 0);

} // namespace ServerSql
