#pragma once
// Checks for names and statements that come from a database or a file the
// user chose, before they go into a statement of our own.

#include <QString>

namespace SqlNames {

// A plain identifier: a letter or "_", then letters, digits or "_", at most
// 64 characters. Nothing else may be put into a statement's text.
bool isSafeIdentifier(const QString &name);

// True when the text is exactly one CREATE TABLE statement (an optional ";"
// at its end), as stored in a schema table.
bool isSingleCreateTable(const QString &sql);

} // namespace SqlNames
