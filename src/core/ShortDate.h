#pragma once
// The program's short date: always dd.MM.yyyy, whatever the system locale.
// The empty date is 01.01.1900.

#include <QDate>
#include <QString>

namespace ShortDate {
inline const QDate kEmptyDate(1900, 1, 1);
QString format(const QDate &date);          // "" for an invalid date
QDate parse(const QString &text);           // accepts d.M.yyyy and dd.MM.yyyy; invalid otherwise
bool isEmptyDate(const QDate &date);        // invalid or 01.01.1900
} // namespace ShortDate
