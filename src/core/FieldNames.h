#pragma once
// The columns of a table of the main database, for the routines that copy
// whole rows column by column.

#include <QList>
#include <QString>
#include <QStringList>

namespace globalsModule {

// Row 0, column 0: the number n of columns; rows 1..n: column 0 the name,
// column 1 the kind code in decimal ("19" = 64-bit integer), in the order of
// the table's definition. Other cells are not touched; the table grows when
// it has too few rows or columns. A table that the database does not have
// leaves fields unchanged.
void GetFieldNames(const QString &table, QList<QStringList> &fields);

} // namespace globalsModule
